// Tests of the stand-ins of the simulation steps not built yet: each is
// silent in a run that does not need it and stops a run that does with
// NotAvailable, so no result is made up.
#include <gtest/gtest.h>

#include "simulation/SolverTrace.hpp"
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
    void TearDown() override {
        ClearArrayModel();
        networkModel().Control.TraceFlag = 0;
    }
    NetworkModel& m = networkModel();
};

// Every trace writer the start stage and the solver loop call.
void WriteEveryTraceTable(NetworkModel& m) {
    WritePathTable(1, 1, m.Paths);
    WriteSectorTable(1, 1, m.Sectors);
    WritePointTable(1, 1, m.Points);
    WriteSampledPointRows(kSampledPointTable, kSelectByLayerType, 1, 1, 1, 1, kSampledRows, m.Points);
    WriteIterationTrace(kIterationTraceBanner, m.Control, m.Sides(1));
    WriteSideProfileTable(kProfileTemperature, m.Control, m.Sides(1), m.Sectors, m.Points);
    WriteSectorAreaRatioLine(m.Control, m.Sectors);
}

TEST_F(SolverStandIns, TraceWritersAreSilentWithTracingOffAndRefuseWithItOn) {
    m.Control.TraceFlag = 0;
    EXPECT_NO_THROW(WriteEveryTraceTable(m));
    m.Control.TraceFlag = kTraceOn;
    EXPECT_THROW(WritePathTable(1, 1, m.Paths), NotAvailable);
    EXPECT_THROW(WritePointTable(1, 1, m.Points), NotAvailable);
    EXPECT_THROW(WriteIterationTrace(kIterationTraceBanner, m.Control, m.Sides(1)), NotAvailable);
    EXPECT_THROW(WriteSectorAreaRatioLine(m.Control, m.Sectors), NotAvailable);
}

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
