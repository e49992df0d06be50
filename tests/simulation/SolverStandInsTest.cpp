// Tests of the stand-ins of the simulation steps not built yet: each is
// silent in a run that does not need it and stops a run that does with
// NotAvailable, so no result is made up.
#include <gtest/gtest.h>

#include "simulation/ThermosiphonCircuits.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/IoptionWords.hpp"
#include "stores/run/IstreamWords.hpp"
#include "stores/run/ThermosiphonCircuitCodesWords.hpp"

namespace pf {
namespace {

class SolverStandIns : public ::testing::Test {
protected:
    void SetUp() override { ClearArrayModel(); }
    void TearDown() override { ClearArrayModel(); }
    NetworkModel& m = networkModel();
};

void StartCircuits() {
    RunStatus status{};
    ClearCircuitWorkArea();
    SetThermosiphonInletEnthalpies();
    StartThermosiphonCircuits(status);
}

TEST_F(SolverStandIns, CircuitStartDoesNothingWithoutAThermosiphonCircuit) {
    EXPECT_NO_THROW(StartCircuits());
    // A circuit whose stream is not of thermosiphon type is no circuit.
    arrayModel.Ioption(kIoptionThermosiphonStreamCount) = 1;
    arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1) = 2;
    arrayModel.Istream(kIstreamType, 2) = kColdStream;
    EXPECT_NO_THROW(StartCircuits());
    // A circuit count past the table's three circuits reads no further.
    arrayModel.Ioption(kIoptionThermosiphonStreamCount) = 9;
    EXPECT_NO_THROW(StartCircuits());
}

TEST_F(SolverStandIns, CircuitStepsRefuseARunWithAThermosiphonCircuit) {
    arrayModel.Ioption(kIoptionThermosiphonStreamCount) = 2;
    arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 2) = 3;
    arrayModel.Istream(kIstreamType, 3) = kThermosiphonStream;
    RunStatus status{};
    EXPECT_THROW(ClearCircuitWorkArea(), NotAvailable);
    EXPECT_THROW(SetThermosiphonInletEnthalpies(), NotAvailable);
    EXPECT_THROW(StartThermosiphonCircuits(status), NotAvailable);
    EXPECT_THROW(FinishThermosiphonStream(3, RealArray1<4>{}, status), NotAvailable);
}

}  // namespace
}  // namespace pf
