#include "streams/curves/CompositeCurveBuild.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "properties/state/StreamState.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "streams/curves/HeatLoadCurves.hpp"
#include "tests/common/HeatLoadStreamFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

const CompositeCurves& cc = compositeCurves;

//! One stream of a build: its fixture stream number, direction, end
//! temperatures [K] at its inlet pressure, mass flow [kg/s], step code,
//! pressure drop and inlet pressure [Pa].
struct StreamSpec {
    Int stream;
    Int direction;
    Real inlet_K, outlet_K;
    Real flow;
    Int stepCode = kStepCodeTemperature;
    Real pressureDrop = 0.0;
    Real pressure = 1.0e5;
};

//! The flows [kg/s] of the analytic streams at a heat-capacity rate [W/K].
Real VapourFlow(Real rate_W_K) { return rate_W_K / kVapourCp; }
Real LiquidFlow(Real rate_W_K) { return rate_W_K / kLiquidCp; }

//! The stream's specific enthalpy [J/kg] at p [Pa] and T [K].
Real EnthalpyAt(Int s, Real p, Real T_K) {
    Real h = 0.0;
    Real x = 0.0;
    Real slope = 0.0;
    Int status = 0;
    ComputeStreamState(s, 1, kStateGivenTemperature, p, T_K, h, x, slope, status);
    return h;
}

//! The arguments of a build, streams not named absent, and what it returns.
struct Build : CompositeBuildWork {
    StreamEndFlags atEnd{};
    RunStatus status{};

    explicit Build(const std::vector<StreamSpec>& streams, Int requested = 100) {
        requestedPoints = requested;
        for (const StreamSpec& x : streams) {
            const Int s = x.stream;
            streamCount = std::max(streamCount, s);
            direction(s) = x.direction;
            flow(s) = x.flow;
            inletEnthalpy(s) = EnthalpyAt(s, x.pressure, x.inlet_K);
            load(s) = flow(s) * (EnthalpyAt(s, x.pressure, x.outlet_K) - inletEnthalpy(s));
            inletPressure(s) = x.pressure;
            pressureDrop(s) = x.pressureDrop;
            stepCode(s) = x.stepCode;
        }
    }
    //! The whole build: step codes and sides come back into the arguments.
    void Run(Int calculationMode = 1) {
        PrintControl pc{};
        ClearMessageLog(status);
        BuildHeatBalanceAndCompositeCurves(pc, requestedPoints, streamCount, direction, flow, inletEnthalpy, load,
                                           inletPressure, pressureDrop, calculationMode, stepCode, side, atEnd, status);
    }
    //! The work of stage 1 alone, run.
    CompositeBuildWork SideLists() const {
        CompositeBuildWork w = *this;
        BuildCompositeSideLists(w);
        return w;
    }
};

class CompositeCurvesTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildHeatLoadStreamFixtures();
        ResetStore(compositeCurves);
    }
};

Int Points() { return cc.CompositePointCount; }
Real F(Int k) { return cc.LoadFraction(k); }
Real Th(Int k) { return cc.HotCompositeTemperature(k); }
Real Tc(Int k) { return cc.ColdCompositeTemperature(k); }

// The reference: a hot ideal gas from 400 K to 340 K at 1000 W/K against a
// liquid from 300 K to 330 K at 2000 W/K, counter-current. On the load
// fraction F the composites are the lines Th = 400 - 60 F and Tc = 330 - 30 F;
// the temperature differences run from 70 K to 40 K, LMTD = 30/ln(70/40) =
// 53.6082 K and Q/LMTD = 60 kW / 53.6082 K = 1119.2316 W/K.
constexpr Real kReferenceLoad = 60000.0;  // [W]
constexpr Real kReferenceUA = 1119.2316;  // [W/K]
// The build keeps each stream's enthalpies strictly monotone along its side's
// list with small steps (0.001 J/kg times the point number at the list points,
// 0.1 J/kg times it at the split points), and the cumulative loads take them
// in: at the 31st hot split point about 0.1 x 31^2/2 J/kg x 0.96 kg/s = 46 W of
// the 60 kW. The load fractions move by up to 8e-4, the points by up to
// 0.05 K off the lines and the sum of load over LMTD by up to 4e-4 of it.
constexpr Real kOffsetShift_K = 0.06;
constexpr Real kOffsetShareOfUA = 5e-4;

std::vector<StreamSpec> ReferenceStreams() {
    return {{kIdealGasVapour, 1, 400.0, 340.0, VapourFlow(1000.0)},
            {kConstantCpLiquid, -1, 300.0, 330.0, LiquidFlow(2000.0)}};
}
class ReferenceCurves : public CompositeCurvesTest, public ::testing::WithParamInterface<Int> {};

TEST_P(ReferenceCurves, LieOnTheAnalyticLinesAndIntegrateToTheExchangerUA) {
    Build b(ReferenceStreams(), GetParam());
    b.Run();
    EXPECT_EQ(b.status(kRunErrors), 0);
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_EQ(cc.TemperatureCrossFlag, 0);
    const Int n = Points();
    ASSERT_GE(n, 2);
    ASSERT_LE(n, CompositeCurves::MaxPoints);
    EXPECT_EQ(F(1), 0.0);
    EXPECT_EQ(F(n), 1.0);

    Real loadSum = 0.0;
    Real uaSum = 0.0;
    Real worst = 0.0;
    for (Int k = 1; k <= n; ++k) {
        worst = std::max({worst, std::abs(Th(k) - (400.0 - 60.0 * F(k))), std::abs(Tc(k) - (330.0 - 30.0 * F(k)))});
        if (k == n) break;
        EXPECT_GT(F(k + 1), F(k));
        EXPECT_LE(F(k + 1) - F(k), 0.05 + 1e-12);
        loadSum += cc.IntervalLoad(k);
        uaSum += cc.IntervalLoad(k) / cc.IntervalLmtd(k);
        EXPECT_EQ(cc.IntervalStreamCount(k), 2);
        EXPECT_EQ(cc.IntervalTwoPhaseCount(k), 0);
        EXPECT_EQ(cc.IntervalMeanTemperature(k), 0.5 * (Th(k) + Tc(k)));
    }
    EXPECT_LE(worst, kOffsetShift_K);
    EXPECT_NEAR(cc.TotalLoad, kReferenceLoad, 1e-6 * kReferenceLoad);
    EXPECT_NEAR(loadSum, kReferenceLoad, 1e-6 * kReferenceLoad);
    EXPECT_NEAR(uaSum, kReferenceUA, kOffsetShareOfUA * kReferenceUA);
    for (const Int s : {kIdealGasVapour, kConstantCpLiquid}) {
        EXPECT_EQ(b.atEnd(s, 1), 1);
        EXPECT_EQ(b.atEnd(s, 2), 1);
    }
    EXPECT_EQ(b.side(kIdealGasVapour), kCompositeHotSide);
    EXPECT_EQ(b.side(kConstantCpLiquid), kCompositeColdSide);
    EXPECT_EQ(b.side(kWaterOneLevel), kCompositeAbsent);
}

INSTANTIATE_TEST_SUITE_P(RequestedPoints, ReferenceCurves, ::testing::Values(80, 100, 150, 201),
                         [](const auto& info) { return "Points" + std::to_string(info.param); });

// A second hot stream of half the heat-capacity rate from 370 K to 340 K: the
// hot composite is the line Th = 400 - 75 F above 370 K (1000 W/K of 75 kW, to
// F = 0.4) and Th = 370 - 50 (F - 0.4) below it (1500 W/K), its only kink at
// 370 K; the cold one stays Tc = 330 - 30 F.
TEST_F(CompositeCurvesTest, ASecondHotStreamPutsTheOnlyKinkAtItsEndTemperature) {
    Build b({{kIdealGasVapour, 1, 400.0, 340.0, VapourFlow(1000.0)},
             {kSecondVapour, 1, 370.0, 340.0, VapourFlow(500.0)},
             {kConstantCpLiquid, -1, 300.0, 330.0, LiquidFlow(2500.0)}});
    b.Run();
    EXPECT_NEAR(cc.TotalLoad, 75000.0, 1e-6 * 75000.0);
    bool kinkPoint = false;
    for (Int k = 1; k <= Points(); ++k) {
        kinkPoint = kinkPoint || std::abs(Th(k) - 370.0) < 1e-6;
        const Real hot = F(k) <= 0.4 ? 400.0 - 75.0 * F(k) : 370.0 - 50.0 * (F(k) - 0.4);
        EXPECT_NEAR(Th(k), hot, kOffsetShift_K) << k;
        EXPECT_NEAR(Tc(k), 330.0 - 30.0 * F(k), kOffsetShift_K) << k;
    }
    EXPECT_TRUE(kinkPoint);
    EXPECT_EQ(b.atEnd(kSecondVapour, 1), 0);  // it starts at 370 K, inside the axis
    EXPECT_EQ(b.atEnd(kSecondVapour, 2), 1);
}

// Each side's total is the sum of flow x (outlet - inlet enthalpy) of its
// streams (hot 60 kW + 12.5 kW, cold 75 kW).
TEST_F(CompositeCurvesTest, EachSideTotalIsTheSumOfItsStreamLoads) {
    Build b({{kIdealGasVapour, 1, 400.0, 340.0, VapourFlow(1000.0)},
             {kSecondVapour, 1, 370.0, 345.0, VapourFlow(500.0)},
             {kConstantCpLiquid, -1, 300.0, 330.0, LiquidFlow(2500.0)}});
    const CompositeBuildWork w = b.SideLists();
    const Real hot = b.load(kIdealGasVapour) + b.load(kSecondVapour);
    EXPECT_NEAR(hot, -72500.0, 1e-6);
    EXPECT_NEAR(std::abs(w.hot.load(w.hot.count)), std::abs(hot), 1e-6 * std::abs(hot));
    EXPECT_NEAR(std::abs(w.cold.load(w.cold.count)), b.load(kConstantCpLiquid), 1e-6 * b.load(kConstantCpLiquid));
    EXPECT_EQ(w.outletEnthalpy(kSecondVapour),
              b.inletEnthalpy(kSecondVapour) + b.load(kSecondVapour) / b.flow(kSecondVapour));
}

struct PressureCase {
    const char* label;
    Real drop_Pa;
    Real outlet_Pa;
};

const PressureCase kPressureCases[] = {
    {"HalfTheInletPressure", 0.5e5, 0.5e5},
    {"BeyondEightyPercentIsAFifth", 0.9e5, 0.2e5},
};

class OutletPressure : public CompositeCurvesTest, public ::testing::WithParamInterface<PressureCase> {};

TEST_P(OutletPressure, IsAtLeastAFifthOfTheInletPressure) {
    const PressureCase& c = GetParam();
    Build b({{kConstantCpLiquid, -1, 300.0, 330.0, LiquidFlow(2000.0), kStepCodeTemperature, c.drop_Pa}});
    const CompositeBuildWork w = b.SideLists();
    EXPECT_EQ(w.outletPressure(kConstantCpLiquid), c.outlet_Pa);
    EXPECT_EQ(w.outlet(kConstantCpLiquid).Pressure, c.outlet_Pa);
}

INSTANTIATE_TEST_SUITE_P(Drops, OutletPressure, ::testing::ValuesIn(kPressureCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct StepCodeCase {
    const char* label;
    Int stream;
    Real inlet_K, outlet_K;
    Int passed, returned;
};

// A stream whose temperature changes by less than 1 K is built in enthalpy
// steps; 3 comes back as 1.
const StepCodeCase kStepCodeCases[] = {
    {"HotCooledByHalfAKelvin", kIdealGasVapour, 400.0, 399.5, kStepCodeTemperature, kStepCodeEnthalpy},
    {"HotCooledByTwoKelvin", kIdealGasVapour, 400.0, 398.0, kStepCodeTemperature, kStepCodeTemperature},
    {"ColdHeatedByHalfAKelvin", kConstantCpLiquid, 300.0, 300.5, kStepCodeTemperature, kStepCodeEnthalpy},
    {"ThreeIsTemperatureSteps", kConstantCpLiquid, 300.0, 330.0, kStepCodeTemperatureAsThree, kStepCodeTemperature},
    {"ThreeWithinAKelvinIsEnthalpySteps", kConstantCpLiquid, 300.0, 300.5, kStepCodeTemperatureAsThree,
     kStepCodeEnthalpy},
    {"EnthalpyStepsStay", kConstantCpLiquid, 300.0, 330.0, kStepCodeEnthalpy, kStepCodeEnthalpy},
};

class StepCode : public CompositeCurvesTest, public ::testing::WithParamInterface<StepCodeCase> {};

TEST_P(StepCode, FollowsTheOneKelvinRule) {
    const StepCodeCase& c = GetParam();
    const Real flow = c.stream == kIdealGasVapour ? VapourFlow(1000.0) : LiquidFlow(1000.0);
    Build b({{c.stream, 1, c.inlet_K, c.outlet_K, flow, c.passed}});
    b.Run();
    EXPECT_EQ(b.stepCode(c.stream), c.returned);
}

INSTANTIATE_TEST_SUITE_P(Streams, StepCode, ::testing::ValuesIn(kStepCodeCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Two hot streams, A from 400 K to 340 K (1000 W/K) and B from 340 K + d to
// 300 K (500 W/K): B's inlet and A's outlet are one point when d is 0.004 K
// (their loads 6 W apart, within 1e-4 of 80 kW), two when it is 0.006 K.
struct DuplicateCase {
    const char* label;
    Real apart_K;
    Int count;
};

const DuplicateCase kDuplicateCases[] = {
    {"FourThousandthsMerge", 0.004, 3},
    {"SixThousandthsStay", 0.006, 4},
};

class NearDuplicatePoints : public CompositeCurvesTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(NearDuplicatePoints, MergeWithinFiveThousandthsOfAKelvin) {
    const DuplicateCase& c = GetParam();
    CompositeCurves& store = compositeCurves;
    CompositeBuildWork w;
    w.streamCount = 2;
    w.side(1) = w.side(2) = kCompositeHotSide;
    w.hot.count = 4;
    const Real T[] = {400.0, 340.0 + c.apart_K, 340.0, 300.0};
    const Real Q[] = {0.0, -59996.0, -60002.0, -80002.0};
    for (Int k = 1; k <= 4; ++k) {
        store.HotCompositeTemperature(k) = T[k - 1];
        w.hot.load(k) = Q[k - 1];
        w.hot.kind(k) = kPointStreamEnd;
        store.StreamEnthalpy(k, 1) = 1000.0 + static_cast<Real>(k);
        store.StreamEnthalpy(k, 2) = 2000.0 + static_cast<Real>(k);
    }
    store.StreamFirstPoint(1) = 1;
    store.StreamLastPoint(1) = 3;
    store.StreamFirstPoint(2) = 2;
    store.StreamLastPoint(2) = 4;
    RemoveDuplicateCompositePoints(w.side, w.streamCount, w.hot, w.cold);

    ASSERT_EQ(w.hot.count, c.count);
    if (c.count == 4) return;
    // Point 2 is A's outlet at 340 K; B keeps its inlet there.
    EXPECT_EQ(store.HotCompositeTemperature(2), 340.0);
    EXPECT_EQ(store.HotCompositeTemperature(3), 300.0);
    EXPECT_EQ(w.hot.load(2), -60002.0);
    EXPECT_EQ(w.hot.load(3), -80002.0);
    EXPECT_EQ(store.StreamEnthalpy(2, 1), 1003.0);
    EXPECT_EQ(store.StreamEnthalpy(2, 2), 2002.0);
    EXPECT_EQ(store.StreamEnthalpy(3, 2), 2004.0);
    EXPECT_EQ(store.StreamLastPoint(1), 2);
    EXPECT_EQ(store.StreamFirstPoint(2), 2);
    EXPECT_EQ(store.StreamLastPoint(2), 3);
    EXPECT_EQ(w.hot.kind(4), kPointInterpolated);
}

INSTANTIATE_TEST_SUITE_P(Distances, NearDuplicatePoints, ::testing::ValuesIn(kDuplicateCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Four streams (eight end temperatures): hot 450 K to 310 K and 449 K to
// 311 K, cold 280 K to 350 K and 281 K to 349 K. The requested points, held
// within 80 and 201, give extra = (N - 8)/4 split points a side: the first
// hot split lies (310 - 450)/(extra + 1) below 449 K, the first cold one
// (280 - 350)/extra below 349 K, a step under 2 K made 2 K.
struct SplitCase {
    Int requested;
    Int extra;
};

const SplitCase kSplitCases[] = {{50, 18}, {100, 23}, {201, 48}, {500, 48}};

class SplitPoints : public CompositeCurvesTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitPoints, FollowTheRequestedPointsHeldWithinEightyAndTwoHundredOne) {
    const SplitCase& c = GetParam();
    Build b({{kIdealGasVapour, 1, 450.0, 310.0, VapourFlow(1000.0)},
             {kSecondVapour, 1, 449.0, 311.0, VapourFlow(1000.0)},
             {kConstantCpLiquid, -1, 280.0, 350.0, LiquidFlow(1000.0)},
             {kDrawOff, -1, 281.0, 349.0, LiquidFlow(1000.0)}},
            c.requested);
    const CompositeBuildWork w = b.SideLists();
    const Real hotStep = -140.0 / static_cast<Real>(c.extra + 1);
    const Real coldStep = std::min(-70.0 / static_cast<Real>(c.extra), -2.0);
    EXPECT_NEAR(cc.HotCompositeTemperature(3), 449.0 + hotStep, 1e-9);
    EXPECT_NEAR(cc.HotCompositeTemperature(4), 449.0 + 2.0 * hotStep, 1e-9);
    EXPECT_EQ(w.hot.kind(3), kPointSplit);
    EXPECT_NEAR(cc.ColdCompositeTemperature(3), 349.0 + coldStep, 1e-9);
    EXPECT_LE(w.hot.count + w.cold.count, CompositeCurves::MaxPoints);
}

INSTANTIATE_TEST_SUITE_P(Requested, SplitPoints, ::testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return "Requested" + std::to_string(info.param.requested); });

// Two streams and 80 points requested: extra = 19. A cold span of 9.5 K gives a
// step of 0.5 K, made 2 K (the last split stops halfway); one of 0.5 K a step
// under 0.1 K, and no split.
TEST_F(CompositeCurvesTest, AHalfKelvinSplitStepBecomesTwoAndATinyOneNone) {
    Build wide({{kIdealGasVapour, 1, 400.0, 340.0, VapourFlow(1000.0)},
                {kConstantCpLiquid, -1, 320.5, 330.0, LiquidFlow(6000.0)}},
               80);
    const CompositeBuildWork w = wide.SideLists();
    const std::vector<Real> expected{330.0, 328.0, 326.0, 324.0, 322.25, 320.5};
    ASSERT_EQ(w.cold.count, static_cast<Int>(expected.size()));
    for (Int k = 1; k <= w.cold.count; ++k) EXPECT_NEAR(cc.ColdCompositeTemperature(k), expected[k - 1], 1e-9) << k;

    Build narrow({{kIdealGasVapour, 1, 400.0, 340.0, VapourFlow(1000.0)},
                  {kConstantCpLiquid, -1, 329.5, 330.0, LiquidFlow(60000.0)}},
                 80);
    EXPECT_EQ(narrow.SideLists().cold.count, 2);
}

// The spacing pass on straight curves of evenly spaced points (no stream
// inside them, so each new point lies on the lines): the first pass puts a
// point every 0.05 of the load, and 10 points requested end the passes there
// (the step left 0.04); 500 requested take ten passes, after which no interval
// is as wide as the tenth pass's step 0.05 x 0.8^9; from 120 points they stop
// at 200.
struct SpacingCase {
    const char* label;
    Int startPoints;
    Int requested;
    Int leastPoints, mostPoints;
    Real widest;  // the widest interval left is narrower
    Real stepLeft;
};

const SpacingCase kSpacingCases[] = {
    {"OnePassOfOneTwentieth", 2, 10, 21, 22, 0.05 + 1e-12, 0.04},
    {"TenPasses", 2, 500, 21, 199, 0.05 * std::pow(0.8, 9), 0.05 * std::pow(0.8, 10)},
    {"StopsAtTwoHundred", 120, 500, 200, 200, 1.0 / 119.0 + 1e-12, 0.05 * std::pow(0.8, 8)},
};

class SpacingPass : public CompositeCurvesTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(SpacingPass, FillsTheAxisInShrinkingSteps) {
    const SpacingCase& c = GetParam();
    CompositeCurves& store = compositeCurves;
    CompositeBuildWork w;
    w.requestedPoints = c.requested;
    store.CompositePointCount = c.startPoints;
    for (Int k = 1; k <= c.startPoints; ++k) {
        const Real f = static_cast<Real>(k - 1) / static_cast<Real>(c.startPoints - 1);
        store.LoadFraction(k) = f;
        store.HotCompositeTemperature(k) = 400.0 - 60.0 * f;
        store.ColdCompositeTemperature(k) = 330.0 - 30.0 * f;
        w.hot.kind(k) = w.cold.kind(k) = kPointStreamEnd;
    }
    SpaceCompositePoints(w);

    const Int n = Points();
    EXPECT_GE(n, c.leastPoints);
    EXPECT_LE(n, c.mostPoints);
    EXPECT_NEAR(w.spacingStep, c.stepLeft, 1e-15);
    EXPECT_EQ(F(n), 1.0);
    for (Int k = 2; k <= n; ++k) {
        EXPECT_GT(F(k), F(k - 1));
        EXPECT_LT(F(k) - F(k - 1), c.widest) << k;
        EXPECT_NEAR(Th(k), 400.0 - 60.0 * F(k), 1e-9) << k;
        EXPECT_NEAR(Tc(k), 330.0 - 30.0 * F(k), 1e-9) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Passes, SpacingPass, ::testing::ValuesIn(kSpacingCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A new point between two points of the hot side where the vapour (1 kg/s,
// 1040 J/(kg K)) would be at 370 K and the liquid (0.5 kg/s, 4000 J/(kg K))
// at 342.5 K by their interpolated enthalpies: both are brought to one
// temperature without changing the heat they carry together, so that
// temperature is the heat-capacity-weighted mean (1040 x 370 + 2000 x 342.5)
// / 3040 K.
TEST_F(CompositeCurvesTest, ANewPointBringsItsSidesStreamsToOneTemperature) {
    CompositeCurves& store = compositeCurves;
    for (const auto& [s, from, to] : {std::tuple{kIdealGasVapour, 310.0, 440.0}, {kConstantCpLiquid, 290.0, 355.0}}) {
        CurveState a{1.0e5, from, EnthalpyAt(s, 1.0e5, from), s == kIdealGasVapour ? 1.0 : 0.0};
        CurveState b{1.0e5, to, EnthalpyAt(s, 1.0e5, to), a.Quality};
        BuildHeatLoadCurve(kCurveTemperatureSteps, s, a, b);
    }
    StreamInts side{};
    StreamReals flow{};
    StreamReals inlet{};
    StreamReals outlet{};
    side.fill(kCompositeAbsent);
    side(kIdealGasVapour) = side(kConstantCpLiquid) = kCompositeHotSide;
    flow(kIdealGasVapour) = 1.0;
    flow(kConstantCpLiquid) = 0.5;
    inlet(kIdealGasVapour) = VapourEnthalpy(410.0);
    outlet(kIdealGasVapour) = VapourEnthalpy(330.0);
    inlet(kConstantCpLiquid) = LiquidEnthalpy(360.0);
    outlet(kConstantCpLiquid) = LiquidEnthalpy(325.0);
    store.HotCompositeTemperature(1) = 380.0;
    store.HotCompositeTemperature(3) = 335.0;
    store.StreamEnthalpy(1, kIdealGasVapour) = VapourEnthalpy(400.0);
    store.StreamEnthalpy(3, kIdealGasVapour) = VapourEnthalpy(340.0);
    store.StreamEnthalpy(1, kConstantCpLiquid) = LiquidEnthalpy(355.0);
    store.StreamEnthalpy(3, kConstantCpLiquid) = LiquidEnthalpy(330.0);
    for (const Int k : {1, 3}) {
        store.StreamQuality(k, kIdealGasVapour) = 1.0;
        store.StreamQuality(k, kConstantCpLiquid) = 0.0;
    }
    UpdateCompositePointIndices(1, side, kIdealGasVapour, 2, 1, 3, flow, inlet, outlet, 0.5,
                                store.HotCompositeTemperature);

    const Real mean = (1040.0 * 370.0 + 2000.0 * 342.5) / 3040.0;
    EXPECT_NEAR(Th(2), mean, 1e-9);
    const Real carried = 1.0 * (store.StreamEnthalpy(2, kIdealGasVapour) - VapourEnthalpy(370.0)) +
                         0.5 * (store.StreamEnthalpy(2, kConstantCpLiquid) - LiquidEnthalpy(342.5));
    EXPECT_NEAR(carried, 0.0, 1e-6);
    for (const Int s : {kIdealGasVapour, kConstantCpLiquid}) {
        Real p = 0.0;
        Real T = 0.0;
        Real h = store.StreamEnthalpy(2, s);
        Real x = 0.0;
        Real slope = 0.0;
        LookUpHeatLoadCurve(s, kLookUpAtEnthalpy, p, T, h, x, slope);
        EXPECT_NEAR(T, mean, 1e-9) << "stream " << s;
        EXPECT_EQ(store.StreamQuality(2, s), s == kIdealGasVapour ? 1.0 : 0.0);
    }
}

// A stream end crowding its predecessor on the load-fraction axis (at 0.3 +
// d, 0.05 K from it) goes when d is 0.0005 and stays when d is 0.002; the
// stream that began there begins at the predecessor, with its values.
struct ThinCase {
    const char* label;
    Real apart;
    Int count;
};

const ThinCase kThinCases[] = {{"FiveTenThousandthsGoes", 0.0005, 4}, {"TwoThousandthsStays", 0.002, 5}};

class Thinning : public CompositeCurvesTest, public ::testing::WithParamInterface<ThinCase> {};

TEST_P(Thinning, RemovesAStreamEndCrowdingItsPredecessor) {
    const ThinCase& c = GetParam();
    CompositeCurves& store = compositeCurves;
    CompositeBuildWork w;
    w.streamCount = 1;
    w.side(1) = kCompositeHotSide;
    w.spacingStep = 0.3;
    const Real fractions[] = {0.0, 0.3, 0.3 + c.apart, 0.6, 1.0};
    const Real hot[] = {400.0, 380.0, 379.95, 360.0, 340.0};
    const Real cold[] = {330.0, 320.0, 319.99, 310.0, 300.0};
    store.CompositePointCount = 5;
    for (Int k = 1; k <= 5; ++k) {
        store.LoadFraction(k) = fractions[k - 1];
        store.HotCompositeTemperature(k) = hot[k - 1];
        store.ColdCompositeTemperature(k) = cold[k - 1];
        store.StreamEnthalpy(k, 1) = 100.0 * static_cast<Real>(k);
        w.hot.kind(k) = kPointStreamEnd;
        w.cold.kind(k) = k == 3 ? kPointInterpolated : kPointStreamEnd;
    }
    store.StreamFirstPoint(1) = 3;
    store.StreamLastPoint(1) = 5;
    ThinCompositePoints(w);

    ASSERT_EQ(Points(), c.count);
    if (c.count == 5) return;
    EXPECT_EQ(F(3), 0.6);
    EXPECT_EQ(Th(3), 360.0);
    EXPECT_EQ(store.StreamFirstPoint(1), 2);
    EXPECT_EQ(store.StreamLastPoint(1), 4);
    EXPECT_EQ(store.StreamEnthalpy(2, 1), 300.0);
}

INSTANTIATE_TEST_SUITE_P(Distances, Thinning, ::testing::ValuesIn(kThinCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Hot 400 K to 340 K against cold 350 K to 410 K, both 1000 W/K: the hot
// composite lies 10 K below the cold one everywhere. ERROR 15 is logged once,
// with the first point's temperatures; every interval's LMTD is 0.1 K. A
// design run also writes the curves into the result point table.
TEST_F(CompositeCurvesTest, ACrossGivesErrorFifteenOnce) {
    ResetStore(arrayModel);
    ResetStore(simulationResults());
    arrayModel.Ioption(kIoptionCalculationMode) = kCalculationModeDesign;
    Build b({{kIdealGasVapour, 1, 400.0, 340.0, VapourFlow(1000.0)},
             {kSecondVapour, -1, 350.0, 410.0, VapourFlow(1000.0)}});
    b.Run(kCalculationModeDesign);

    EXPECT_EQ(b.status(kRunErrors), 1);
    EXPECT_EQ(CountLoggedMessages(msg::TemperatureCross, b.status), 1);
    EXPECT_EQ(messageLog.realParameters(1, 1), Th(1));
    EXPECT_EQ(messageLog.realParameters(2, 1), Tc(1));
    EXPECT_NEAR(Th(1) - Tc(1), -10.0, 1e-3);
    EXPECT_EQ(cc.TemperatureCrossFlag, 1);
    for (Int k = 1; k < Points(); ++k) EXPECT_EQ(cc.IntervalLmtd(k), 0.1) << k;
    EXPECT_EQ(simulationResults().ResultPointTable(kResultPointDistanceFromA, Points()), 10.0);
}

// Cold 339.9995 K to 369.9995 K at 2000 W/K against the reference's hot
// stream: the hot composite ends 0.0005 K above the cold one.
TEST_F(CompositeCurvesTest, APinchBelowAThousandthOfAKelvinIsACross) {
    ResetStore(arrayModel);
    ResetStore(simulationResults());
    Build b({{kIdealGasVapour, 1, 400.0, 340.0, VapourFlow(1000.0)},
             {kSecondVapour, -1, 339.9995, 369.9995, VapourFlow(2000.0)}});
    b.Run();
    const Int n = Points();
    EXPECT_EQ(CountLoggedMessages(msg::TemperatureCross, b.status), 1);
    EXPECT_EQ(messageLog.realParameters(1, 1), 340.0);
    EXPECT_NEAR(messageLog.realParameters(2, 1), 339.9995, 1e-9);
    EXPECT_EQ(cc.TemperatureCrossFlag, 1);
    EXPECT_EQ(cc.IntervalLmtd(n - 1), 0.1);
    EXPECT_GT(cc.IntervalLmtd(1), 29.0);
    // Not a design run: the result point table is left alone.
    EXPECT_EQ(simulationResults().ResultPointTable(kResultPointDistanceFromA, n), NotGivenReal);
}

// Balanced streams (1000 W/K each, hot 400 K to 340 K, cold 330 K to 390 K)
// keep 10 K apart: every interval's LMTD is that difference.
TEST_F(CompositeCurvesTest, EqualEndDifferencesGiveThatDifference) {
    Build b({{kIdealGasVapour, 1, 400.0, 340.0, VapourFlow(1000.0)},
             {kSecondVapour, -1, 330.0, 390.0, VapourFlow(1000.0)}});
    b.Run();
    for (Int k = 1; k < Points(); ++k) EXPECT_NEAR(cc.IntervalLmtd(k), 10.0, kOffsetShift_K) << k;
}

// Three points 10 K, 10 K and 20 K apart: the first interval's LMTD is 10 K,
// the second's 10 K/ln 2 = 14.4269504 K. A hot stream, two-phase, over both
// intervals and a cold one over the first: the second exchanges no load.
TEST_F(CompositeCurvesTest, IntervalQuantitiesOfThreePoints) {
    CompositeCurves& store = compositeCurves;
    CompositeBuildWork w;
    w.streamCount = 2;
    w.side(1) = kCompositeHotSide;
    w.side(2) = kCompositeColdSide;
    store.CompositePointCount = 3;
    store.TotalLoad = 1000.0;
    const Real fractions[] = {0.0, 0.5, 1.0};
    const Real hot[] = {400.0, 390.0, 380.0};
    const Real cold[] = {390.0, 380.0, 360.0};
    for (Int k = 1; k <= 3; ++k) {
        store.LoadFraction(k) = fractions[k - 1];
        store.HotCompositeTemperature(k) = hot[k - 1];
        store.ColdCompositeTemperature(k) = cold[k - 1];
        store.StreamQuality(k, 1) = 0.5;
        store.StreamQuality(k, 2) = 0.0;
    }
    store.StreamFirstPoint(1) = 1;
    store.StreamLastPoint(1) = 3;
    store.StreamFirstPoint(2) = 1;
    store.StreamLastPoint(2) = 2;
    StreamEndFlags ends{};
    ComputeCompositeIntervals(w, 0.0, ends);

    EXPECT_EQ(store.IntervalLmtd(1), 10.0);
    EXPECT_NEAR(store.IntervalLmtd(2), 14.4269504, 1e-7);
    EXPECT_EQ(store.IntervalLoad(1), 500.0);
    EXPECT_EQ(store.IntervalLoad(2), 0.0);
    EXPECT_EQ(store.IntervalStreamCount(1), 2);
    EXPECT_EQ(store.IntervalStreamCount(2), 1);
    EXPECT_EQ(store.IntervalTwoPhaseCount(1), 1);
    EXPECT_EQ(store.IntervalTwoPhaseCount(2), 1);
    EXPECT_EQ(store.IntervalMeanTemperature(1), 395.0);
    EXPECT_EQ(store.IntervalMeanTemperature(2), 385.0);
    EXPECT_EQ(ends(1, 1), 1);
    EXPECT_EQ(ends(1, 2), 1);
    EXPECT_EQ(ends(2, 1), 1);
    EXPECT_EQ(ends(2, 2), 0);
}

// Curves of one side only: the other side 10 K away, every LMTD 10 K, no load
// exchanged, each interval holding the one stream, and the cross flag and end
// flags set afresh after a build that crossed.
struct OneSideCase {
    const char* label;
    StreamSpec stream;
    Real offset_K;  // the missing side's temperature minus the side's
};

const OneSideCase kOneSideCases[] = {
    {"HotOnly", {kIdealGasVapour, 1, 400.0, 340.0, VapourFlow(1000.0)}, -10.0},
    {"ColdOnly", {kConstantCpLiquid, -1, 300.0, 330.0, LiquidFlow(2000.0)}, 10.0},
};

class OneSidedCurves : public CompositeCurvesTest, public ::testing::WithParamInterface<OneSideCase> {};

TEST_P(OneSidedCurves, SetTheOtherSideTenKelvinAwayAndEveryIntervalQuantity) {
    const OneSideCase& c = GetParam();
    Build crossing({{kIdealGasVapour, 1, 400.0, 340.0, VapourFlow(1000.0)},
                    {kSecondVapour, -1, 350.0, 410.0, VapourFlow(1000.0)}});
    crossing.Run();
    ASSERT_EQ(cc.TemperatureCrossFlag, 1);

    Build b({c.stream});
    b.Run();
    const Int s = c.stream.stream;
    const bool hot = c.offset_K < 0.0;
    const Int n = Points();
    ASSERT_GE(n, 2);
    EXPECT_EQ(b.status(kRunErrors), 0);
    EXPECT_EQ(cc.TemperatureCrossFlag, 0);
    EXPECT_NEAR(cc.TotalLoad, 60000.0, 1e-6 * 60000.0);
    EXPECT_EQ(F(1), 0.0);
    EXPECT_EQ(F(n), 1.0);
    for (Int k = 1; k <= n; ++k) {
        const Real side = hot ? Th(k) : Tc(k);
        const Real other = hot ? Tc(k) : Th(k);
        EXPECT_EQ(other, side + c.offset_K) << k;
        if (k == n) break;
        EXPECT_EQ(cc.IntervalLmtd(k), 10.0);
        EXPECT_EQ(cc.IntervalLoad(k), 0.0);
        EXPECT_EQ(cc.IntervalStreamCount(k), 1);
        EXPECT_EQ(cc.IntervalTwoPhaseCount(k), 0);
        EXPECT_EQ(cc.IntervalMeanTemperature(k), side + 0.5 * c.offset_K);
    }
    EXPECT_EQ(b.atEnd(s, 1), 1);
    EXPECT_EQ(b.atEnd(s, 2), 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, OneSidedCurves, ::testing::ValuesIn(kOneSideCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A present stream of 1e-10 kg/s is left out as an absent one: the curves are
// those of the other streams, with no value that is not a number.
TEST_F(CompositeCurvesTest, AStreamWithoutFlowIsLeftOut) {
    Build reference(ReferenceStreams());
    reference.Run();
    const Int points = Points();
    const Real total = cc.TotalLoad;

    std::vector<StreamSpec> streams = ReferenceStreams();
    streams.push_back({kWaterOneLevel, 1, 400.0, 360.0, 1e-10, kStepCodeTemperature, 0.0, kWater1atm.p_Pa});
    Build b(streams);
    b.load(kWaterOneLevel) = -1000.0;
    b.Run();
    EXPECT_EQ(b.side(kWaterOneLevel), kCompositeAbsent);
    EXPECT_EQ(cc.StreamFirstPoint(kWaterOneLevel), 0);
    EXPECT_EQ(cc.StreamLastPoint(kWaterOneLevel), 0);
    EXPECT_EQ(b.atEnd(kWaterOneLevel, 1), 0);
    EXPECT_EQ(b.atEnd(kWaterOneLevel, 2), 0);
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(cc.TotalLoad, total);
    for (Int k = 1; k <= Points(); ++k) {
        EXPECT_TRUE(std::isfinite(Th(k)) && std::isfinite(Tc(k)) && std::isfinite(F(k))) << k;
        EXPECT_EQ(cc.StreamQuality(k, kWaterOneLevel), -1.0);
    }
}

// The single hot stream's temperatures are read from its enthalpies at a
// pressure interpolated by enthalpy between its ends (its step code as passed
// is 2); a stream without duty has no enthalpy range to interpolate in and
// keeps the temperatures of its list.
TEST_F(CompositeCurvesTest, ASingleStreamWithoutDutyKeepsItsListTemperatures) {
    // The binary's vapour at 1.5 MPa, between its two pressure levels.
    Build b({{kBinaryGlide, 1, 310.0, 310.0, 1.0, kStepCodeEnthalpy, 0.0, 1.5e6},
             {kConstantCpLiquid, -1, 250.0, 260.0, LiquidFlow(2000.0)}});
    b.Run();
    ASSERT_GE(Points(), 2);
    for (Int k = 1; k <= Points(); ++k) {
        EXPECT_TRUE(std::isfinite(Th(k))) << k;
        EXPECT_NEAR(Th(k), 310.0, 0.1) << k;
    }
    for (Int k = 1; k < Points(); ++k) EXPECT_TRUE(std::isfinite(cc.IntervalLmtd(k))) << k;
}

// Water boiling alone on the cold side with a drop in pressure: in at 2 atm
// a tenth vapour, out at 1 atm nine tenths vapour. Its side's temperature at
// each point is its own at the pressure that falls from the inlet's to the
// outlet's in step with its enthalpy: p = p_in + f (p_out - p_in), f the share
// of its enthalpy rise done there. At its inlet that is the saturation
// temperature at 2 atm, 393.778 K, at its outlet that at 1 atm, 373.124 K:
// the stream cools as it boils.
TEST_F(CompositeCurvesTest, AOneStreamSideIsReadAtThePressureOfEachPoint) {
    const Real pIn = kWater2atm.p_Pa, pOut = kWater1atm.p_Pa;
    const Real hIn = kWater2atm.hf + 0.1 * (kWater2atm.hg - kWater2atm.hf);
    const Real hOut = kWater1atm.hf + 0.9 * (kWater1atm.hg - kWater1atm.hf);
    constexpr Real kWaterFlow = 0.01;  // [kg/s]: 17.2 kW
    const Real load = kWaterFlow * (hOut - hIn);
    Build b({{kIdealGasVapour, 1, 450.0, 420.0, VapourFlow(load / 30.0)},
             {kWaterTwoLevels, -1, 380.0, 380.0, kWaterFlow, kStepCodeEnthalpy, pIn - pOut, pIn}});
    b.inletEnthalpy(kWaterTwoLevels) = hIn;
    b.load(kWaterTwoLevels) = load;
    b.Run();
    ASSERT_GE(Points(), 10);
    ASSERT_EQ(cc.TemperatureCrossFlag, 0);
    Real coldest = 1e9, warmest = 0.0;
    for (Int k = 1; k <= Points(); ++k) {
        const Real h = cc.StreamEnthalpy(k, kWaterTwoLevels);
        const Real p = pIn + (h - hIn) / (hOut - hIn) * (pOut - pIn);
        Real T = 0.0, x = 0.0, slope = 0.0;
        Int status = 0;
        Real hAt = h;
        ComputeStreamState(kWaterTwoLevels, 1, kStateGivenEnthalpy, p, T, hAt, x, slope, status);
        EXPECT_NEAR(Tc(k), T, 1e-9) << "point " << k;
        coldest = std::min(coldest, Tc(k));
        warmest = std::max(warmest, Tc(k));
    }
    EXPECT_NEAR(warmest, kWater2atm.Ts_K, 1e-4);
    EXPECT_NEAR(coldest, kWater1atm.Ts_K, 1e-4);
}

TEST_F(CompositeCurvesTest, NoStreamGivesEmptyCurves) {
    Build b({{kIdealGasVapour, 0, 400.0, 340.0, VapourFlow(1000.0)}});
    b.Run();
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(cc.TotalLoad, 0.0);
    EXPECT_EQ(cc.TemperatureCrossFlag, 0);
    EXPECT_EQ(b.side(kIdealGasVapour), kCompositeAbsent);
    EXPECT_EQ(b.atEnd(kIdealGasVapour, 2), 0);
}

// The bubble and dew temperatures a stream passes join its side's list (water
// at 1 atm condensing: the dew point 1e-4 K above the saturation temperature);
// a bubble point at the outlet's enthalpy does not, and neither do the bubble
// and dew points of a stream that has none.
struct PhaseListCase {
    const char* label;
    StreamSpec stream;
    Real outlet_h;  // [J/kg], when not 0 in place of the outlet temperature's
    std::vector<Real> list;
};

const PhaseListCase kPhaseListCases[] = {
    {"WaterCondensedToLiquid",
     {kWaterOneLevel, 1, 400.0, 360.0, 0.1, kStepCodeTemperature, 0.0, kWater1atm.p_Pa},
     0.0,
     {400.0, kWater1atm.Ts_K + 1e-4, kWater1atm.Ts_K, 360.0}},
    {"WaterCondensedToItsBubblePoint",
     {kWaterOneLevel, 1, 400.0, 360.0, 0.1, kStepCodeTemperature, 0.0, kWater1atm.p_Pa},
     kWater1atm.hf,
     {400.0, kWater1atm.Ts_K + 1e-4, kWater1atm.Ts_K}},
    {"NoBubbleOrDewPointInTheData", {kNoSaturationStates, -1, 302.0, 328.0, 0.1}, 0.0, {328.0, 302.0}},
};

class PhaseChangePoints : public CompositeCurvesTest, public ::testing::WithParamInterface<PhaseListCase> {};

TEST_P(PhaseChangePoints, JoinTheSideListWhenInsideTheStreamsRange) {
    const PhaseListCase& c = GetParam();
    Build b({c.stream});
    const Int s = c.stream.stream;
    if (c.outlet_h != 0.0) b.load(s) = b.flow(s) * (c.outlet_h - b.inletEnthalpy(s));
    const CompositeBuildWork w = b.SideLists();
    const bool hot = w.side(s) == kCompositeHotSide;
    const CompositeSideList& list = hot ? w.hot : w.cold;
    std::vector<Real> ends;  // the list's points other than its splits
    for (Int k = 1; k <= list.count; ++k) {
        if (list.kind(k) == kPointStreamEnd)
            ends.push_back(hot ? cc.HotCompositeTemperature(k) : cc.ColdCompositeTemperature(k));
    }
    ASSERT_EQ(ends.size(), c.list.size());
    // The end temperatures are read back from the end enthalpies, which a state
    // given by its temperature matches within 0.01 K.
    for (std::size_t k = 0; k < ends.size(); ++k) EXPECT_NEAR(ends[k], c.list[k], 0.01) << k;
}

INSTANTIATE_TEST_SUITE_P(Streams, PhaseChangePoints, ::testing::ValuesIn(kPhaseListCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The profile of the curves in the result point table: each stream's side
// temperature over its range, the distance from end A the load fraction times
// the core length (10 m in a design run); a stream absent from the curves or
// without flow through the exchanger writes nothing.
TEST_F(CompositeCurvesTest, TheProfileGoesIntoTheResultPointTable) {
    Build b(ReferenceStreams());
    b.Run();
    ResetStore(arrayModel);
    ResetStore(simulationResults());
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionStreamCount) = b.streamCount;
    am.AgeomPF(kAgeomPFCoreLength) = 2.5;
    for (Int s = 1; s <= b.streamCount; ++s) am.Istream(kIstreamFlowDirection, s) = kFlowFromEndA;
    am.Istream(kIstreamType, kIdealGasVapour) = kHotStream;
    am.Istream(kIstreamType, kConstantCpLiquid) = kColdStream;
    WriteCompositeCurveProfile();

    const auto& table = simulationResults().ResultPointTable;
    auto column = [](Int s) { return kResultPointFirstStreamTemperature + s - 1; };
    for (Int k = 1; k <= Points(); ++k) {
        EXPECT_EQ(table(kResultPointDistanceFromA, k), 2.5 * F(k));
        EXPECT_EQ(table(column(kIdealGasVapour), k), Th(k));
        EXPECT_EQ(table(column(kConstantCpLiquid), k), Tc(k));
        EXPECT_EQ(table(column(kWaterOneLevel), k), NotGivenReal);
    }

    ResetStore(simulationResults());
    am.Ioption(kIoptionCalculationMode) = kCalculationModeDesign;
    am.Istream(kIstreamFlowDirection, kConstantCpLiquid) = kFlowNoExchange;
    WriteCompositeCurveProfile();
    EXPECT_EQ(table(kResultPointDistanceFromA, Points()), 10.0);
    EXPECT_EQ(table(column(kIdealGasVapour), 1), Th(1));
    EXPECT_EQ(table(column(kConstantCpLiquid), 1), NotGivenReal);
}

// A re-sort of the points carries the chosen side's temperatures, its
// streams' values and ranges, and the values array.
TEST_F(CompositeCurvesTest, SortingThePointsCarriesTheChosenSide) {
    CompositeCurves& store = compositeCurves;
    StreamInts side{};
    side(1) = kCompositeHotSide;
    side(2) = kCompositeColdSide;
    const std::vector<Real> keysBefore{0.4, 0.1, 0.3, 0.2};
    PointReals keys{};
    PointReals values{};
    for (Int k = 1; k <= 4; ++k) {
        keys(k) = keysBefore[static_cast<std::size_t>(k - 1)];
        values(k) = static_cast<Real>(k);
        store.HotCompositeTemperature(k) = 10.0 * static_cast<Real>(k);
        store.ColdCompositeTemperature(k) = static_cast<Real>(k);
        store.StreamEnthalpy(k, 1) = 100.0 * static_cast<Real>(k);
        store.StreamEnthalpy(k, 2) = 200.0 * static_cast<Real>(k);
    }
    store.StreamFirstPoint(1) = 2;
    store.StreamLastPoint(1) = 4;
    store.StreamFirstPoint(2) = 1;
    store.StreamLastPoint(2) = 3;
    SortCompositePoints(1, side, 2, 4, values, keys);  // ascending, hot side

    // Old points 2, 4, 3, 1 in the new order.
    const std::vector<Real> order{2, 4, 3, 1};
    for (Int k = 1; k <= 4; ++k) {
        const Real old = order[k - 1];
        EXPECT_EQ(keys(k), keysBefore[static_cast<std::size_t>(old) - 1]);
        EXPECT_EQ(values(k), old);
        EXPECT_EQ(store.HotCompositeTemperature(k), 10.0 * old);
        EXPECT_EQ(store.StreamEnthalpy(k, 1), 100.0 * old);
        EXPECT_EQ(store.ColdCompositeTemperature(k), static_cast<Real>(k));
        EXPECT_EQ(store.StreamEnthalpy(k, 2), 200.0 * static_cast<Real>(k));
    }
    EXPECT_EQ(store.StreamFirstPoint(1), 1);
    EXPECT_EQ(store.StreamLastPoint(1), 2);
    EXPECT_EQ(store.StreamFirstPoint(2), 1);
    EXPECT_EQ(store.StreamLastPoint(2), 3);
}

}  // namespace
}  // namespace pf
