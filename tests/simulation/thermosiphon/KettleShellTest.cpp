// The kettle check: the vapour space of the shell, the entrainment against
// Kutateladze's critical velocity, the diameter search and message 482.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "properties/state/EvaluateLocalStreamState.hpp"
#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "simulation/thermosiphon/ThermosiphonCircuits.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/ThermosiphonResultWords.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

// Liquid surface width and vapour space of a shell of D filled to h.
struct SpaceCase {
    const char* label;
    Real diameter;
    Real liquidHeight;
    Real width;  // [m]
    Real area;   // [m2]
};

void PrintTo(const SpaceCase& c, std::ostream* os) { *os << c.label; }

const SpaceCase kSpaceCases[] = {
    // The circular segment above a chord at h - R = 0.25 m above the axis:
    // R^2 acos(d/R) - d sqrt(R^2 - d^2) = 0.5156380 m2, chord 2 sqrt(R^2 - d^2).
    {"surface_above_the_axis", 1.5, 1.0, 1.4142136, 0.5156380},
    // Half full or less, and full or more: half the section, the full width.
    {"half_full", 1.5, 0.75, 1.5, 0.125 * 3.14159 * 2.25},
    {"below_the_axis", 1.5, 0.5, 1.5, 0.125 * 3.14159 * 2.25},
    {"liquid_above_the_top", 1.5, 1.6, 1.5, 0.125 * 3.14159 * 2.25},
};

class KettleVapourSpace : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(KettleVapourSpace, IsTheSegmentAboveTheLiquidSurface) {
    const SpaceCase& c = GetParam();
    Real width = 0.0;
    Real area = 0.0;
    ComputeKettleVapourSpace(c.diameter, c.liquidHeight, width, area);
    EXPECT_NEAR(width, c.width, 1.0e-7);
    EXPECT_NEAR(area, c.area, 1.0e-7);
}

INSTANTIATE_TEST_SUITE_P(Shell, KettleVapourSpace, ::testing::ValuesIn(kSpaceCases),
                         [](const auto& info) { return std::string(info.param.label); });

constexpr Int kStream = fixtures::kBinaryGlide;

class Kettle : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::BuildLocalStateFixtures();
        ClearArrayModel();
        ClearMessageLog(status);
        ResetStore(simulationResults());
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionThermosiphonStreamCount) = 1;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1) = kStream;
        am.Istream(kIstreamType, kStream) = kThermosiphonStream;
        am.Astream(kAstreamMassFlow, kStream) = 2.0;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 1;
        am.IgeomPF(kIgeomPFKettleNozzles) = 2;
        am.AgeomPF(kAgeomPFCoreLength) = 3.0;
        am.AgeomPF(kAgeomPFCoreWidth) = 1.0;
        am.AgeomPF(kAgeomPFStackHeight) = 0.75;
        am.AgeomPF(kAgeomPFKettleLiquidHeight) = 0.8;

        // The boiling stream leaves its path three tenths vaporised.
        FlowState& end = paths(kStream).StartOutletState;
        end.Pressure = 1.5e6;
        Real T = 0.0;
        Real x = 0.3;
        Real slope = 0.0;
        Int st = 0;
        ComputeStreamState(kStream, 1, kStateGivenQuality, end.Pressure, T, end.SpecificEnthalpy, x, slope, st);
        state(lss::Pressure) = end.Pressure;
        state(lss::SpecificEnthalpy) = end.SpecificEnthalpy;
        EvaluateLocalStreamState(kStream, kEndModePhasesAtTemperature, kStateGivenEnthalpy, 0, kDetailFull, state, st);
    }
    void TearDown() override {
        ResetStore(propertyWorkArrays());
        ClearArrayModel();
        ClearMessageLog(status);
        ResetStore(simulationResults());
    }
    Real EntrainmentAt(Real diameter) const {
        Real u = 0.0;
        Real e = 0.0;
        ComputeKettleEntrainment(kStream, diameter, state, u, e);
        return e;
    }
    Real Result() const { return simulationResults().ThermosiphonResults(kTSTotalHeight, 1); }

    PathTable paths{};
    LocalStreamState state{FillWith, NotGivenReal};
    RunStatus status{};
};

TEST_F(Kettle, EntrainmentIsTheCubeOfTheVelocityOverKutateladzesCriticalVelocity) {
    // Saturated water at 1 atm, IAPWS-IF97 by python3-iapws 1.5.2: rhoL
    // 958.37, rhoV 0.59762 kg/m3, sigma 0.058917 N/m. Kutateladze's velocity
    // (g sigma (rhoL - rhoV) / rhoV^2)^0.25 with g 9.8062 is 6.273911 m/s.
    LocalStreamState water{FillWith, NotGivenReal};
    water(lss::LiquidDensity) = 958.37;
    water(lss::VapourDensity) = 0.59762;
    water(lss::LiquidSurfaceTension) = 0.058917;
    water(lss::VapourFraction) = 0.5;
    arrayModel.AgeomPF(kAgeomPFCoreLength) = 1.0;
    arrayModel.AgeomPF(kAgeomPFKettleLiquidHeight) = 1.2;  // above the top: full width
    arrayModel.IgeomPF(kIgeomPFKettleNozzles) = 3;
    Real u = 0.0;
    Real e = 0.0;
    ComputeKettleEntrainment(kStream, 1.0, water, u, e);
    // 1 kg/s of vapour leaving a surface 1 m by 1 m; the vapour space is wider.
    const Real u1 = 1.0 / 0.59762;
    EXPECT_NEAR(u, u1, 1.0e-12);
    EXPECT_NEAR(e, std::pow(u1 / (1.77 * 6.273911), 3), 1.0e-8);

    // Through one nozzle the vapour space governs with the mean sqrt(u1 u2).
    arrayModel.IgeomPF(kIgeomPFKettleNozzles) = 1;
    ComputeKettleEntrainment(kStream, 1.0, water, u, e);
    EXPECT_NEAR(u, std::sqrt(u1 * u1 / (0.125 * 3.14159)), 1.0e-9);

    water(lss::VapourFraction) = 0.0;  // no vapour, nothing entrained
    ComputeKettleEntrainment(kStream, 1.0, water, u, e);
    EXPECT_EQ(e, 0.0);
}

TEST_F(Kettle, GivenDiameterAboveTheLimitRecordsAnUncountedMessage) {
    arrayModel.AgeomPF(kAgeomPFKettleDiameter) = 1.2;
    const Real e = EntrainmentAt(1.2);
    ASSERT_GT(e, 0.0);
    arrayModel.Aoption(kAoptionMaxEntrainment) = 0.5 * e;
    SizeKettleShell(paths, status);
    EXPECT_DOUBLE_EQ(Result(), e);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 482);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), e);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 1), 0.5 * e);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(3, 1), 1.2);  // the diameter
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(status(kRunWarnings), 0);
}

// An unconverged solution gives no vapour flow to estimate the entrainment
// from: it stays not given, and the run says why (483).
TEST_F(Kettle, UnconvergedSolutionGivesNoEntrainment) {
    arrayModel.AgeomPF(kAgeomPFKettleDiameter) = 1.2;
    arrayModel.Aoption(kAoptionMaxEntrainment) = 1.0e-9;
    simulationResults().SolutionNotConverged = 1;
    SizeKettleShell(paths, status);
    EXPECT_EQ(Result(), NotGivenReal);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 483);
    EXPECT_EQ(status(kRunWarnings), 1);
}

TEST_F(Kettle, SearchStartsOneStepAboveItsStartSizeLessATenth) {
    // Core diagonal sqrt(1 + 0.75^2) = 1.25 m above the liquid height 0.8 m:
    // a start size of 1.2 x 1.25 = 1.5 m, the first trial 1.4 + 0.01 m.
    const Real first = EntrainmentAt(1.41);
    ASSERT_GT(EntrainmentAt(1.40), first);
    arrayModel.Aoption(kAoptionMaxEntrainment) = first * (1.0 + 1.0e-12);
    SizeKettleShell(paths, status);
    EXPECT_DOUBLE_EQ(Result(), first);
    EXPECT_EQ(messageLog.entryCount, 0);
    // The diameter found goes back with the kettle's input.
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFKettleDiameter), 1.41, 1.0e-9);
    arrayModel.AgeomPF(kAgeomPFKettleDiameter) = NotGivenReal;

    // A limit of 1 or more ends the search at once.
    arrayModel.Aoption(kAoptionMaxEntrainment) = 1.0;
    SizeKettleShell(paths, status);
    EXPECT_EQ(Result(), 1.0);
    EXPECT_EQ(messageLog.entryCount, 0);
}

TEST_F(Kettle, SearchEndingAboveTheLimitSaysSo) {
    // The last trial is 3 start sizes (4.5 m); the entrainment there stays
    // above a limit this small.
    const Real last = EntrainmentAt(4.5);
    arrayModel.Aoption(kAoptionMaxEntrainment) = 0.5 * last;
    SizeKettleShell(paths, status);
    EXPECT_NEAR(Result(), last, 1.0e-6 * last);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 482);
    // The message and the kettle's diameter key give the largest diameter tried.
    EXPECT_NEAR(messageLog.realParameters(3, 1), 4.5, 1.0e-9);
    EXPECT_NEAR(arrayModel.AgeomPF(kAgeomPFKettleDiameter), 4.5, 1.0e-9);
}

TEST_F(Kettle, WithoutAThermosiphonStreamIsNotChecked) {
    arrayModel.Aoption(kAoptionMaxEntrainment) = 1.0e-9;
    arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1) = 0;
    SizeKettleShell(paths, status);
    EXPECT_EQ(Result(), NotGivenReal);
    arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1) = kStream;
    arrayModel.Ioption(kIoptionThermosiphonStreamCount) = 0;
    SizeKettleShell(paths, status);
    EXPECT_EQ(Result(), NotGivenReal);
    EXPECT_EQ(messageLog.entryCount, 0);
}

}  // namespace
}  // namespace pf
