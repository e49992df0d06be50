// Tests of the heat-balance convergence test over small hand-built control
// blocks and sides: the histories, the measure by class, the criteria and
// trends, the finishing stage and runaway guard, the relaxation with its
// damping and maximum-load clamp, and the relaxation as a fixed-point
// iteration towards the exchanged heat.
#include "simulation/steps/HeatBalanceConvergence.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "properties/state/StreamState.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "simulation/steps/SolverPhases.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/simulation/CoupledMarchWork.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"

namespace pf {
namespace {

constexpr Real kTolerance = 1.0e-4;
constexpr Real kRelaxation = 0.1;
constexpr Real kStepSize = 0.01;

struct SideSpec {
    Int kind = kColdStream;
    Real load = 1000.0;  //!< HeatLoad [W]
    Real duty = 1000.0;  //!< exchanged heat [W]
};

class HeatBalanceConvergenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        control.ToleranceQ = control.ToleranceP = kTolerance;
        control.Relaxation = kRelaxation;
        control.StepSize = kStepSize;
        control.IterationLimit = 500;
        control.Criterion = 4;
        control.RunWord = kRunWordRating;
    }

    //! Sides 1.. as given: unit scales and area ratios, settled pressures, a
    //! maximum load far above the load.
    void Stage(const std::vector<SideSpec>& specs) {
        control.SideCount = static_cast<Int>(specs.size());
        for (Int k = 1; k <= control.SideCount; ++k) {
            const SideSpec& spec = specs[static_cast<std::size_t>(k - 1)];
            SideRecord& side = (*sides)(k);
            side.Kind = spec.kind;
            side.KsimulQ = kLoadChangeByInletEnthalpy;
            side.Qscale = side.LoadCorrection = side.AreaRatio = side.AreaScale = 1.0;
            side.InletVector(kVectorHeat) = 0.0;
            side.OutletVector(kVectorHeat) = spec.duty;
            side.HeatLoad = spec.load;
            side.ConvergenceP = 0.0;
            side.MaxLoadEstimate = 100.0 * spec.load;
        }
    }
    //! A cold side loaded 1000 W that exchanges 7000 W against a hot side at
    //! -1000 W, each with a maximum load of 1000 W, in a main phase at
    //! `iteration`: the next call holds them at their maximum loads.
    void StagePairPastItsMaximum(Int iteration) {
        Stage({{kColdStream, 1000.0, 7000.0}, {kHotStream, -1000.0, -1000.0}});
        for (Int k = 1; k <= 2; ++k) Side(k).Ifirst = k;
        Side(1).MaxLoadEstimate = 1000.0;
        Side(2).MaxLoadEstimate = -1000.0;
        control.RunWord = kRunWordPhaseTwo;  // a main phase
        control.Iteration = iteration;
    }
    //! Every control history filled with `value`.
    void FillControlHistories(Real value) {
        for (Int i = 1; i <= 5; ++i)
            control.ConvergenceHistory(i) = control.HeatLoadHistory(i) = control.DutyHistory(i) =
                control.AreaRatioHistory(i) = value;
    }
    SideRecord& Side(Int k) { return (*sides)(k); }

    SolverControlBlock control;
    std::unique_ptr<SideTable> sides = std::make_unique<SideTable>();
};

//! The criteria's verdict from the control block's histories, with the
//! sides' pressures and balance met or not, on the road given.
IterationVerdict Decide(const SolverControlBlock& control, Int pressureOk, Int balanceOk,
                        LoadUpdate update = LoadUpdate::Relaxed) {
    return DecideConvergence(control, {TestFinding{pressureOk == 1}, TestFinding{balanceOk == 1}, update});
}

// A new value enters entry 1, entries 1 to 4 move to 2 to 5 and entry 5 is
// dropped: in the control block and in each side.
TEST_F(HeatBalanceConvergenceTest, HistoriesTakeTheNewestFirstAndDropTheOldest) {
    Stage({{kColdStream, 1000.0, 1020.0}});
    for (Int i = 1; i <= 5; ++i) {
        control.ConvergenceHistory(i) = 10.0 * static_cast<Real>(i);
        Side(1).SideDutyHistory(i) = static_cast<Real>(i);
    }
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_EQ(control.Iteration, 1);
    EXPECT_NEAR(control.ConvergenceHistory(1), 0.02, 1e-15);
    for (Int i = 2; i <= 5; ++i) {
        EXPECT_EQ(control.ConvergenceHistory(i), 10.0 * static_cast<Real>(i - 1)) << i;
        EXPECT_EQ(Side(1).SideDutyHistory(i), static_cast<Real>(i - 1)) << i;
    }
    EXPECT_EQ(Side(1).SideDutyHistory(1), 1020.0);
    EXPECT_EQ(Side(1).SideHeatLoadHistory(1), 1000.0);
    EXPECT_EQ(control.HeatLoadHistory(1), 1000.0);
    EXPECT_EQ(control.DutyHistory(1), 1020.0);
}

// The measure is the mean of |E - 1| of the hot and cold classes, E the
// class's exchanged heat over its load; one class alone stands for both.
struct MeasureCase {
    std::string label;
    std::vector<SideSpec> sides;
    Real measure;
};

class HeatBalanceMeasure : public HeatBalanceConvergenceTest, public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(HeatBalanceMeasure, IsTheMeanClassError) {
    Stage(GetParam().sides);
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_NEAR(control.ConvergenceHistory(1), GetParam().measure, 1e-14);
    EXPECT_TRUE(std::isfinite(Side(1).NextHeatLoad));
}

// By hand: a duty 1 % above its load gives |E - 1| = 0.01, one 1 % below
// also 0.01, so their mean is 0.01; exact duties give 0.
const MeasureCase kMeasureCases[] = {
    {"OnePercentAboveAndBelow", {{kHotStream, -1000.0, -1010.0}, {kColdStream, 2000.0, 1980.0}}, 0.01},
    {"ExactDuties", {{kHotStream, -1000.0, -1000.0}, {kColdStream, 2000.0, 2000.0}}, 0.0},
    // Only cold sides: (1020 + 1980) / (1000 + 2000) = 1, and 1.03 alone.
    {"OnlyColdSidesPooled", {{kColdStream, 1000.0, 1020.0}, {kColdStream, 2000.0, 1980.0}}, 0.0},
    {"OnlyColdSides", {{kColdStream, 1000.0, 1030.0}}, 0.03},
    {"OnlyHotSides", {{kHotStream, -1000.0, -970.0}}, 0.03},
    // A class of zero total load counts as balanced: no quotient by zero.
    {"ZeroClassLoad", {{kHotStream, 500.0, 600.0}, {kHotStream, -500.0, -400.0}, {kColdStream, 100.0, 102.0}}, 0.01},
    {"ZeroSideLoad", {{kColdStream, 0.0, 50.0}}, 0.0},
};

INSTANTIATE_TEST_SUITE_P(Cases, HeatBalanceMeasure, ::testing::ValuesIn(kMeasureCases),
                         [](const auto& info) { return info.param.label; });

// A side with zero heat load counts as converged on heat, and every history
// and load stays finite.
TEST_F(HeatBalanceConvergenceTest, ZeroSideLoadCountsAsConvergedOnHeat) {
    Stage({{kColdStream, 0.0, 50.0}, {kHotStream, -1000.0, -1000.0}});
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_EQ(Side(1).ConvergenceQ, 0.0);
    EXPECT_TRUE(std::isfinite(control.AreaRatioHistory(1)));
    for (Int k = 1; k <= 2; ++k) EXPECT_TRUE(std::isfinite(Side(k).NextHeatLoad)) << k;
}

// The criteria against the slope of the tested history, the measure (with
// the heat balance) and the pressures, the history each phase tests, the
// end flag they give and the way: the first test of the criterion not met,
// none where it is met and the finishing stage opens (its test gives the
// way), met and held to the limit by criterion 5.
struct CriterionCase {
    std::string label;
    Int criterion;
    bool flatSlope;  //!< the tested history is flat
    bool smallMeasure;
    Int pressureOk;
    Int runWord;
    HistoryChoice selector;
    Int phaseFollow;
    Int status;
    Int endFlag;
    SolveReason reason;
    Int balanceOk = 1;
};

class Criteria : public HeatBalanceConvergenceTest, public ::testing::WithParamInterface<CriterionCase> {};

TEST_P(Criteria, GiveTheStatusAndEndFlag) {
    const CriterionCase& c = GetParam();
    control.Iteration = 20;
    control.Criterion = c.criterion;
    control.RunWord = c.runWord;
    control.HistorySelector = c.selector;
    control.PhaseFollowWord = c.phaseFollow;
    // Every history changes by 1 % per entry; the one tested is made flat.
    for (Int i = 1; i <= 5; ++i) {
        const Real v = 1.0 + 0.01 * static_cast<Real>(i);
        control.HeatLoadHistory(i) = control.DutyHistory(i) = control.AreaRatioHistory(i) = v;
    }
    RealArray1<5>* tested = &control.HeatLoadHistory;
    if (c.runWord != kRunWordPhaseTwo) tested = &control.AreaRatioHistory;
    if (c.selector == HistoryChoice::MaximumLoadSwitch) tested = &control.HeatLoadHistory;
    if (c.selector == HistoryChoice::WorkingDuty) tested = &control.DutyHistory;
    if (c.flatSlope)
        for (Int i = 1; i <= 5; ++i) (*tested)(i) = 2.0;
    // A measure with no trend: alternately up and down.
    const Real m = c.smallMeasure ? 0.5 * kTolerance : 0.5;
    for (Int i = 1; i <= 5; ++i) control.ConvergenceHistory(i) = m * (i % 2 == 1 ? 1.0 : 1.1);
    const IterationVerdict v = Decide(control, c.pressureOk, c.balanceOk);
    EXPECT_EQ(v.status, c.status);
    EXPECT_EQ(v.endFlag, c.endFlag);
    EXPECT_EQ(v.why.reason, c.reason);
}

constexpr Int kMain = kRunWordPhaseTwo;
constexpr Int kRate = kRunWordRating;
constexpr HistoryChoice kOwn = HistoryChoice::Default;
using R = SolveReason;
const CriterionCase kCriterionCases[] = {
    {"Crit1SlopeOnly", 1, true, false, 0, kMain, kOwn, 1, 1, 2, R::None},
    {"Crit1NoSlope", 1, false, true, 1, kMain, kOwn, 1, 0, 0, R::SlopeNotMet},
    {"Crit2NeedsMeasure", 2, true, false, 1, kMain, kOwn, 1, 0, 0, R::MeasureNotMet},
    {"Crit2SlopeAndMeasure", 2, true, true, 0, kMain, kOwn, 1, 1, 2, R::None},
    {"Crit3NeedsPressure", 3, true, true, 0, kMain, kOwn, 1, 0, 0, R::PressureNotMet},
    {"Crit3SlopeAndPressure", 3, true, false, 1, kMain, kOwn, 1, 1, 2, R::None},
    {"Crit4All", 4, true, true, 1, kMain, kOwn, 2, 1, 2, R::None},
    {"Crit4NoPressure", 4, true, true, 0, kMain, kOwn, 1, 0, 0, R::PressureNotMet},
    {"Crit4NoSlopeNorPressure", 4, false, true, 0, kMain, kOwn, 1, 0, 0, R::SlopeNotMet},
    // An open heat balance fails the measure: the criteria that take it.
    {"Crit2OpenBalance", 2, true, true, 1, kMain, kOwn, 1, 0, 0, R::BalanceOpen, 0},
    {"Crit4OpenBalance", 4, true, true, 1, kMain, kOwn, 1, 0, 0, R::BalanceOpen, 0},
    {"Crit3IgnoresTheBalance", 3, true, true, 1, kMain, kOwn, 1, 1, 2, R::None, 0},
    {"Crit5LastPhaseRunsOn", 5, true, true, 1, kMain, kOwn, 2, 1, 0, R::MetHeldToLimit},
    {"Crit5FirstPhaseRunsOn", 5, true, true, 1, kRate, kOwn, 0, 1, 0, R::MetHeldToLimit},
    {"Crit5FurtherPhaseFinishes", 5, true, true, 1, kMain, kOwn, 1, 1, 2, R::None},
    {"CritOutsideNever", 6, true, true, 1, kMain, kOwn, 1, 0, 0, R::CriterionNeverMet},
    // Phase 1 tests the area ratios, the switch the loads, the correction the duties.
    {"Phase1TestsAreaRatios", 1, true, false, 1, kRate, kOwn, 0, 1, 2, R::None},
    {"SwitchTestsLoads", 1, true, false, 1, kRate, HistoryChoice::MaximumLoadSwitch, 0, 1, 2, R::None},
    {"CorrectionTestsDuties", 1, true, false, 1, kMain, HistoryChoice::WorkingDuty, 0, 1, 2, R::None},
};

INSTANTIATE_TEST_SUITE_P(Cases, Criteria, ::testing::ValuesIn(kCriterionCases),
                         [](const auto& info) { return info.param.label; });

// The trend of an unconverged measure: rising, falling, or flat outside the
// tolerance in the main phases after 10 iterations (which overrides, a stall
// its way); a rise or fall keeps the way of the test not met (here the
// slope), and the first five iterations test nothing and find no slope.
TEST_F(HeatBalanceConvergenceTest, TrendsOfTheMeasureGiveStatus234) {
    struct Case {
        const char* label;
        Real h[5];
        Int iteration;
        Int runWord;
        Int status;
        SolveReason reason;
    };
    const Case cases[] = {
        {"rising", {0.5, 0.4, 0.3, 0.35, 0.2}, 6, kMain, kIterationDiverging, R::SlopeNotMet},
        {"falling", {0.2, 0.3, 0.4, 0.35, 0.5}, 6, kMain, kIterationConverging, R::SlopeNotMet},
        {"flat", {0.3, 0.3, 0.3, 0.3, 0.3}, 11, kMain, kIterationNotConverging, R::Stalled},
        // Flat within the tolerance with the loads balanced: the measure has
        // met its test, and what the phase waits for (here the slope) is
        // still settling, not stalled.
        {"flatWithinTolerance", {1e-6, 1e-6, 1e-6, 1e-6, 1e-6}, 11, kMain, kIterationNotConverged, R::SlopeNotMet},
        {"flatTooEarly", {0.3, 0.3, 0.3, 0.3, 0.3}, 10, kMain, kIterationNotConverged, R::SlopeNotMet},
        // The preliminary phase tests its area ratios, flat here: its measure holds it.
        {"flatFirstPhase", {0.3, 0.3, 0.3, 0.3, 0.3}, 11, kRate, kIterationNotConverged, R::MeasureNotMet},
        {"risingBeforeTests", {0.5, 0.4, 0.3, 0.35, 0.2}, 5, kMain, kIterationNotConverged, R::FirstIterations},
    };
    for (const Case& c : cases) {
        FillControlHistories(1.0);
        for (Int i = 1; i <= 5; ++i) control.HeatLoadHistory(i) = static_cast<Real>(i);  // no slope
        for (Int i = 1; i <= 5; ++i) control.ConvergenceHistory(i) = c.h[i - 1];
        control.Iteration = c.iteration;
        control.RunWord = c.runWord;
        const IterationVerdict v = Decide(control, 1, 1);
        EXPECT_EQ(v.status, c.status) << c.label;
        EXPECT_EQ(v.why.reason, c.reason) << c.label;
        EXPECT_EQ(v.slopeMeasure.has_value(), c.iteration > 5) << c.label;
    }
}

// During the first five iterations the status stays 0 however well the
// histories agree, and the limit alone ends the phase.
TEST_F(HeatBalanceConvergenceTest, FirstFiveIterationsNeverConverge) {
    Stage({{kColdStream, 1000.0, 1000.0}});
    FillControlHistories(1.0);
    control.IterationLimit = 4;
    for (Int i = 1; i <= 5; ++i) {
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.IterationStatus, kIterationNotConverged) << i;
        EXPECT_EQ(control.EndFlag, i >= 4 ? kEndFlagEndPhase : kEndFlagContinue) << i;
    }
}

// The finishing stage ends when no side changes by more than the tolerance,
// which is doubled once 40 finishing iterations have passed.
TEST_F(HeatBalanceConvergenceTest, FinishingToleranceDoublesAfterFortyIterations) {
    for (Int finished : {0, 38, 39}) {
        Stage({{kColdStream, 1000.0, 1000.0}});
        FillControlHistories(1000.0);
        control.AreaRatioHistory.fill(1.0);
        control.ConvergenceHistory.fill(0.0);
        control.RunWord = kMain;
        control.Iteration = 50;
        control.FinishCount = finished;
        // The side's load moved by 1.99 x the tolerance, relatively.
        Side(1).SideHeatLoadHistory(1) = 1000.0 * (1.0 - 1.99 * kTolerance);
        Side(1).SideDutyHistory(1) = 1000.0;
        Side(1).SideAreaRatioHistory(1) = 1.0;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.IterationStatus, kIterationConverged) << finished;
        EXPECT_EQ(control.FinishCount, finished + 1);
        const bool ends = finished + 1 >= 40;
        EXPECT_EQ(control.EndFlag, ends ? kEndFlagEndPhase : kEndFlagFinishing) << finished;
        // The way, with the load's change against the tolerance of the finishing iteration.
        const SolveVerdict& why = control.Phase.Verdict;
        EXPECT_EQ(why.reason, ends ? R::SettledLoadsDutiesAreaRatios : R::LoadsStillMove) << finished;
        EXPECT_NEAR(why.figure, 1.99 * kTolerance, 1e-12) << finished;
        EXPECT_DOUBLE_EQ(why.threshold, std::max(1.0, 0.05 * static_cast<Real>(finished + 1)) * kTolerance);
        EXPECT_EQ(why.side, 1);
    }
}

// A converged iteration at the phase's limit takes the finishing stage's
// test: the phase ends converged only where it would have ended so without
// the limit, and is not converged where a side still moves by more than the
// tolerance (its load by 1.99 x it here); before the limit such a phase
// goes on finishing. Criterion 5, holding the last phase to its limit,
// opens no finishing stage: its limit ends it converged.
TEST_F(HeatBalanceConvergenceTest, AtItsLimitAPhaseEndsConvergedOnlyWhereItsFinishingTestHolds) {
    const struct Case {
        const char* label;
        Int limit;
        Real move;  //!< the side's load change, in tolerances
        Int criterion;
        Int status;
        Int endFlag;
        SolveReason reason;
    } cases[] = {
        {"settled at the limit", 50, 0.5, 4, kIterationConverged, kEndFlagEndPhase, R::SettledLoadsDutiesAreaRatios},
        {"moving at the limit", 50, 1.99, 4, kIterationNotConverged, kEndFlagEndPhase, R::LoadsStillMove},
        {"moving before the limit", 51, 1.99, 4, kIterationConverged, kEndFlagFinishing, R::LoadsStillMove},
        {"criterion 5 at the limit", 50, 1.99, 5, kIterationConverged, kEndFlagEndPhase, R::MetHeldToLimit},
    };
    for (const Case& c : cases) {
        Stage({{kColdStream, 1000.0, 1000.0}});
        FillControlHistories(1000.0);
        control.AreaRatioHistory.fill(1.0);
        control.ConvergenceHistory.fill(0.0);
        control.RunWord = kRunWordPhaseTwo;
        control.PhaseFollowWord = kPhaseFollowLast;
        control.Criterion = c.criterion;
        control.Iteration = 49;
        control.IterationLimit = c.limit;
        control.FinishCount = 0;
        Side(1).SideHeatLoadHistory(1) = 1000.0 * (1.0 - c.move * kTolerance);
        Side(1).SideDutyHistory(1) = 1000.0;
        Side(1).SideAreaRatioHistory(1) = 1.0;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.IterationStatus, c.status) << c.label;
        EXPECT_EQ(control.EndFlag, c.endFlag) << c.label;
        EXPECT_EQ(control.Phase.Verdict.reason, c.reason) << c.label;
    }
}

// With more than two sides each class can meet its own measure while the
// classes do not add up: the loads must balance within the tolerance too
// (a hot side of 1000 W against cold sides of 600 W and 400 W or 450 W;
// the load history flat at the newest mean load, so that only the balance
// tells the cases apart).
TEST_F(HeatBalanceConvergenceTest, MoreThanTwoSidesConvergeOnlyWithTheirLoadsBalanced) {
    for (const Real third : {400.0, 450.0}) {
        Stage({{kHotStream, -1000.0, -1000.0}, {kColdStream, 600.0, 600.0}, {kColdStream, third, third}});
        for (Int k = 1; k <= 3; ++k) Side(k).Ifirst = k;
        FillControlHistories(0.5 * (1000.0 + 600.0 + third));
        control.AreaRatioHistory.fill(1.0);
        control.RunWord = kMain;
        control.Iteration = 50;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.ConvergenceHistory(1), 0.0) << third;
        EXPECT_EQ(control.IterationStatus, third == 400.0 ? kIterationConverged : kIterationNotConverged) << third;
        if (third == 400.0) continue;
        // The balance holds it: 50 W open over the mean class load of 1025 W.
        EXPECT_EQ(control.Phase.Verdict.reason, R::BalanceOpen);
        EXPECT_DOUBLE_EQ(control.Phase.Verdict.figure, 50.0 / 1025.0);
    }
}

// With more than two sides whose exchanged heat does not add up (hot 1000 W,
// cold 600 W and 440 W), each class's duty is corrected to the balanced mean
// of 1020 W, less and plus half a heat leak of 20 W: hot 1010 W, cold
// 1030 W. The relaxed loads go towards the corrected duties; two sides are
// never corrected.
TEST_F(HeatBalanceConvergenceTest, MoreThanTwoSidesRelaxTowardsBalancedDuties) {
    Stage({{kHotStream, -1000.0, -1000.0}, {kColdStream, 600.0, 600.0}, {kColdStream, 440.0, 440.0}});
    for (Int k = 1; k <= 3; ++k) Side(k).Ifirst = k;
    control.HeatLeak = 20.0;
    control.RunWord = kMain;
    control.Iteration = 6;
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_DOUBLE_EQ(Side(1).LoadCorrection, 1.01);
    EXPECT_DOUBLE_EQ(Side(2).LoadCorrection, 1030.0 / 1040.0);
    EXPECT_DOUBLE_EQ(Side(3).LoadCorrection, 1030.0 / 1040.0);
    const Real r = Side(2).RelaxFactor;
    EXPECT_DOUBLE_EQ(Side(2).NextHeatLoad, (1.0 - r) * 600.0 + r * 600.0 * 1030.0 / 1040.0);

    Stage({{kHotStream, -1000.0, -1000.0}, {kColdStream, 900.0, 900.0}});
    for (Int k = 1; k <= 2; ++k) Side(k).Ifirst = k;
    EvaluateHeatBalanceConvergence(control, *sides);
    for (Int k = 1; k <= 2; ++k) EXPECT_EQ(Side(k).LoadCorrection, 1.0) << k;
}

// The finishing count restarts while the iteration is at most 10.
TEST_F(HeatBalanceConvergenceTest, FinishCountRestartsEarly) {
    Stage({{kColdStream, 1000.0, 1030.0}});
    control.Iteration = 3;
    control.FinishCount = 17;
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_EQ(control.FinishCount, 0);
}

// A measure above 100 after 10 iterations ends the phase before any load is relaxed.
TEST_F(HeatBalanceConvergenceTest, RunawayGuardEndsThePhaseAfterTenIterations) {
    for (Int before : {9, 10}) {
        Stage({{kColdStream, 1000.0, 1000.0 * 102.0}});
        Side(1).NextHeatLoad = -1.0;
        control.Iteration = before;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_NEAR(control.ConvergenceHistory(1), 101.0, 1e-9);
        const bool guarded = before + 1 > 10;
        EXPECT_EQ(control.EndFlag, guarded ? kEndFlagEndPhase : kEndFlagContinue) << before;
        EXPECT_EQ(Side(1).NextHeatLoad == -1.0, guarded) << before;
        EXPECT_EQ(control.Phase.Verdict.reason == R::Runaway, guarded) << before;
    }
}

// Area ratios alternating around 1 halve the relaxation for each run of four.
TEST_F(HeatBalanceConvergenceTest, AlternatingAreaRatiosDampTheRelaxation) {
    struct Case {
        Real y2to5[4];
        Real relax;
    };
    // The side's area ratio 1.2 enters as Y1; a side whose flow sets its load
    // takes no part in the load limit, so r is the base step 0.5 x 0.1.
    const Case cases[] = {
        {{1.1, 1.2, 0.8, 1.2}, 0.05},
        {{0.8, 1.2, 0.8, 0.9}, 0.025},
        {{0.8, 1.2, 0.8, 1.2}, 0.0125},
    };
    for (const Case& c : cases) {
        Stage({{kColdStream, 1000.0, 1001.0}});
        Side(1).AreaRatio = 1.2;
        Side(1).KsimulQ = kLoadChangeByFlow;
        control.Iteration = 6;
        for (Int i = 2; i <= 5; ++i) control.AreaRatioHistory(i - 1) = c.y2to5[i - 2];
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_DOUBLE_EQ(Side(1).RelaxFactor, c.relax);
        EXPECT_DOUBLE_EQ(Side(1).RelaxFactor1, c.relax);
        EXPECT_DOUBLE_EQ(Side(1).NextHeatLoad, 1000.0 + c.relax * 1.0);
    }
}

// In the main phases a relaxed load past its maximum load holds every side at
// its maximum load for the rest of the phase: each side's march gets its bound
// (the duty both sides of a two-stream exchanger share) and the relaxed load
// of the side that passed stops at it. The relaxation starts from the
// convergence test's own step, then grows by a tenth an iteration towards the
// base step, and halves when a balance residual swings up.
TEST_F(HeatBalanceConvergenceTest, MaximumLoadHoldBoundsEverySideAndFreesItsRelaxation) {
    StagePairPastItsMaximum(6);
    // Both loads at their maximum: the convergence test's own step is its
    // floor 0.01, and 0.99 x 1000 + 0.01 x 7000 = 1060 passes 1000; the
    // step of side 1 is cut to g = (1000 - 990) / 70.
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_EQ(control.HistorySelector, HistoryChoice::HeldAtMaximumLoads);
    EXPECT_TRUE(SidesHeldAtMaximumLoads(control));
    // The plain road's hold begins as every road's does, with its reason:
    // side 1's relaxed load 6 % past its maximum.
    EXPECT_EQ(control.Phase.HoldChange.reason, R::HoldBegunPastMaximum);
    EXPECT_EQ(control.Phase.HoldChange.side, 1);
    EXPECT_NEAR(control.Phase.HoldChange.figure, 0.06, 1e-12);
    EXPECT_EQ(control.Phase.HoldBegan, 7);
    EXPECT_EQ(control.Phase.HoldIteration, 7);
    EXPECT_DOUBLE_EQ(Side(1).LoadBound, 1000.0);
    EXPECT_DOUBLE_EQ(Side(2).LoadBound, -1000.0);
    EXPECT_DOUBLE_EQ(Side(1).NextHeatLoad, 1000.0);
    EXPECT_DOUBLE_EQ(Side(1).RelaxFactor, 0.01 / 7.0);
    EXPECT_DOUBLE_EQ(Side(1).RelaxFactor1, 0.01);
    EXPECT_DOUBLE_EQ(Side(2).NextHeatLoad, -1000.0);
    EXPECT_DOUBLE_EQ(Side(2).RelaxFactor, 0.01);

    // Held, the step grows by a tenth: 0.011, 0.0121.
    for (const Real step : {0.011, 0.0121}) {
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_DOUBLE_EQ(Side(2).RelaxFactor1, step);
    }
    // Residuals 40, -20, 10 W newest first (the duties -960, -1020, -990 W
    // against loads of -1000 W) swing up: the step halves.
    for (Int i = 1; i <= 2; ++i) Side(2).SideHeatLoadHistory(i) = -1000.0;
    Side(2).SideDutyHistory(1) = -1020.0;
    Side(2).SideDutyHistory(2) = -990.0;
    Side(2).OutletVector(kVectorHeat) = -960.0;
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_DOUBLE_EQ(Side(2).RelaxFactor1, 0.5 * 0.0121);

    // The hold lasts while the phase does, even once every load is back
    // within its limit; with three sides each side has its own maximum load,
    // and a side whose flow carries its load change has none.
    Stage({{kColdStream, 900.0, 900.0}, {kHotStream, -400.0, -400.0}, {kHotStream, -500.0, -500.0}});
    Side(1).KsimulQ = kLoadChangeByFlow;
    Side(2).MaxLoadEstimate = -700.0;
    Side(3).MaxLoadEstimate = -800.0;
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_EQ(control.HistorySelector, HistoryChoice::HeldAtMaximumLoads);
    EXPECT_FALSE(DiffersFromNotGiven(Side(1).LoadBound));
    EXPECT_DOUBLE_EQ(Side(2).LoadBound, -700.0);
    EXPECT_DOUBLE_EQ(Side(3).LoadBound, -800.0);
}

// The held step halves on area ratios swinging around 1 only where the four
// it reads lie on one side of the hold's entry. The free iterations' ratios
// rise through 1 towards the bounds (0.85 to 0.99, then 1.03 at the hold's
// first iteration, whose march ran on the free loads), the loads jump to
// their bounds and the ratio with them once (0.97): read across that jump,
// 1.01, 0.97, 1.03, 0.99 would halve the step, which otherwise grows by a
// tenth an iteration from the floor 0.01; four held ratios swinging, 1.01,
// 0.97, 1.01, 0.97, halve it. Free ratios swinging before the hold halve
// its first step twice, as they did the free road's step it starts from
// (0.01 / 4 / 4).
TEST_F(HeatBalanceConvergenceTest, AreaRatiosAcrossTheHoldsEntryDoNotHalveItsStep) {
    struct Step {
        Real areaRatio;
        Real step;
    };
    struct Case {
        Real before[5];  //!< the free iterations' area ratios, newest first
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {{0.99, 0.95, 0.9, 0.85, 0.8},
         {{1.03, 0.01}, {0.97, 0.011}, {1.01, 0.0121}, {0.97, 0.01331}, {1.01, 0.5 * 0.014641}}},
        {{1.02, 0.98, 1.02, 0.98, 1.02}, {{0.97, 0.01 / 16.0}}},
    };
    for (const Case& c : cases) {
        control = SolverControlBlock{};
        SetUp();
        StagePairPastItsMaximum(5);
        for (Int i = 1; i <= 5; ++i) control.AreaRatioHistory(i) = c.before[i - 1];
        for (const Step& s : c.steps) {
            for (Int k = 1; k <= 2; ++k) Side(k).AreaRatio = s.areaRatio;
            EvaluateHeatBalanceConvergence(control, *sides);
            EXPECT_TRUE(SidesHeldAtMaximumLoads(control));
            EXPECT_EQ(control.Phase.HoldBegan, 6);
            EXPECT_NEAR(Side(2).RelaxFactor1, s.step, 1e-15) << control.Iteration;
        }
    }
}

// Within the maximum loads the main phases hold nothing: no bound, and the
// relaxation the convergence test chose stays.
TEST_F(HeatBalanceConvergenceTest, LoadsWithinTheirMaximumAreNotHeld) {
    Stage({{kColdStream, 1000.0, 1800.0}, {kHotStream, -1000.0, -1000.0}});
    Side(1).MaxLoadEstimate = 2000.0;
    Side(2).MaxLoadEstimate = -2000.0;
    control.RunWord = kMain;
    control.Iteration = 6;
    EvaluateHeatBalanceConvergence(control, *sides);
    // Load fraction 0.5: r = 0.01 / 0.8 = 0.0125, and 0.9875 x 1000 + 0.0125 x 1800 = 1010.
    EXPECT_EQ(control.HistorySelector, HistoryChoice::Default);
    EXPECT_FALSE(SidesHeldAtMaximumLoads(control));
    for (Int k = 1; k <= 2; ++k) {
        EXPECT_FALSE(DiffersFromNotGiven(Side(k).LoadBound)) << k;
        EXPECT_DOUBLE_EQ(Side(k).RelaxFactor, 0.0125) << k;
        EXPECT_DOUBLE_EQ(Side(k).RelaxFactor1, 0.0125) << k;
    }
    EXPECT_DOUBLE_EQ(Side(1).NextHeatLoad, 1010.0);
}

// Outside the main phases a side at its maximum load switches every side to
// the outlet-enthalpy load with area scale 5 and the load history.
TEST_F(HeatBalanceConvergenceTest, MaximumLoadSwitchOutsideTheMainPhases) {
    for (Int runWord : {kRate, kMain}) {
        Stage({{kColdStream, 1000.0, 1000.0}, {kHotStream, -1000.0, -1000.0}});
        Side(1).MaxLoadEstimate = 1000.0;
        control.RunWord = runWord;
        control.HistorySelector = HistoryChoice::Default;
        EvaluateHeatBalanceConvergence(control, *sides);
        const bool switched = runWord != kMain;
        EXPECT_EQ(control.HistorySelector, switched ? HistoryChoice::MaximumLoadSwitch : HistoryChoice::Default);
        for (Int k = 1; k <= 2; ++k) {
            EXPECT_EQ(Side(k).AreaScale, switched ? 5.0 : 1.0) << k;
            EXPECT_EQ(Side(k).KsimulQ == kLoadChangeByOutletEnthalpy, switched) << k;
        }
    }
}

// The relaxation is a fixed-point iteration H(k+1) = (1 - r) H(k) + r D
// towards the exchanged heat D: with D held and the load set to the relaxed
// load between calls, H(k+1) - D = (1 - r(k)) (H(k) - D) with each call's own
// factor, and the distance to D shrinks every call.
TEST_F(HeatBalanceConvergenceTest, RelaxationIsAFixedPointIterationTowardsTheDuty) {
    const Real duty = 1250.0;
    Stage({{kColdStream, 1000.0, duty}});
    Side(1).MaxLoadEstimate = 1.0e9;
    Real h = 1000.0;
    for (Int call = 1; call <= 20; ++call) {
        Side(1).HeatLoad = h;
        EvaluateHeatBalanceConvergence(control, *sides);
        const Real r = Side(1).RelaxFactor;
        ASSERT_GT(r, 0.0);
        ASSERT_LT(r, 1.0);
        const Real next = Side(1).NextHeatLoad;
        EXPECT_NEAR(next - duty, (1.0 - r) * (h - duty), 1e-12 * duty) << call;
        EXPECT_LT(std::abs(next - duty), std::abs(h - duty)) << call;
        h = next;
    }
}

TEST(RelativeChange, IsTheChangeOverTheLargerMagnitude) {
    EXPECT_DOUBLE_EQ(RelativeChange(2.0, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(RelativeChange(1.0, 2.0), 0.5);
    EXPECT_DOUBLE_EQ(RelativeChange(-1.0, 1.0), 2.0);
    EXPECT_EQ(RelativeChange(0.0, 0.0), 0.0);
}

// The two-side variant: the measure is the mean of the sides' errors and the
// relaxation min(r1, s) has no floor.
TEST_F(HeatBalanceConvergenceTest, TwoSideVariantMeansTheSidesAndHasNoFloor) {
    Stage({{kHotStream, -1000.0, -1010.0}, {kColdStream, 1000.0, 1030.0}});
    control.Iteration = 6;
    control.StepSize = 0.001;
    EvaluateTwoSideHeatBalanceConvergence(control, Side(1), Side(2));
    EXPECT_NEAR(control.ConvergenceHistory(1), 0.5 * (0.01 + 0.03), 1e-14);
    EXPECT_DOUBLE_EQ(control.HeatLoadHistory(1), 0.0);
    // r0 = min(0.5 (1 / 0.01 - 1), 0.001) = 0.001; r1 = 0.001 / 0.03 below s = 0.05.
    EXPECT_NEAR(Side(1).RelaxFactor, 0.001 / 0.03, 1e-15);
    EXPECT_NEAR(Side(2).NextHeatLoad, 1000.0 + 30.0 * 0.001 / 0.03, 1e-12);
    Stage({{kHotStream, -1000.0, -1010.0}, {kColdStream, 1000.0, 1030.0}});
    Side(1).MaxLoadEstimate = Side(2).MaxLoadEstimate = 1.0e9;
    control.StepSize = 1.0e-4;
    control.Iteration = 6;
    EvaluateTwoSideHeatBalanceConvergence(control, Side(1), Side(2));
    EXPECT_NEAR(Side(1).RelaxFactor, 1.0e-4 / 0.03, 1e-15);  // below the 0.2 s floor of the full test
}

// A side's load correction scales its exchanged heat in both measures: the
// side's error |duty x correction / load - 1| and its class's ratio of the
// corrected duties to the loads (one class alone standing for both). By
// hand: a correction of 1.1 on an exact duty is 10 % out; 0.9 on a hot side
// too; two cold sides of 1 and 2 kW, the first corrected by 1.2, give
// (1200 + 2000) / 3000 = 1.0667.
struct CorrectionCase {
    std::string label;
    std::vector<SideSpec> sides;
    std::vector<Real> corrections;
    Real firstSideError;
    Real measure;
};

class LoadCorrectionTerm : public HeatBalanceConvergenceTest, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(LoadCorrectionTerm, ScalesTheExchangedHeat) {
    const CorrectionCase& c = GetParam();
    Stage(c.sides);
    for (Int k = 1; k <= control.SideCount; ++k)
        Side(k).LoadCorrection = c.corrections[static_cast<std::size_t>(k - 1)];
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_NEAR(Side(1).ConvergenceQ, c.firstSideError, 1e-14);
    EXPECT_NEAR(control.ConvergenceHistory(1), c.measure, 1e-14);
}

const CorrectionCase kCorrectionCases[] = {
    {"ColdSideAboveByItsCorrection", {{kColdStream, 1000.0, 1000.0}}, {1.1}, 0.1, 0.1},
    {"HotSideBelowByItsCorrection", {{kHotStream, -1000.0, -1000.0}}, {0.9}, 0.1, 0.1},
    {"ClassOfTwoColdSides",
     {{kColdStream, 1000.0, 1000.0}, {kColdStream, 2000.0, 2000.0}},
     {1.2, 1.0},
     0.2,
     200.0 / 3000.0},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoadCorrectionTerm, ::testing::ValuesIn(kCorrectionCases),
                         [](const auto& info) { return info.param.label; });

// The two-side test takes each side's correction into its error and into
// the ratios that limit its relaxation: r0 = min(0.5, 0.001) over the larger
// error 0.05 gives 0.02, below the base step 0.5 x 0.1 (by hand).
TEST_F(HeatBalanceConvergenceTest, TwoSideErrorsTakeTheLoadCorrection) {
    Stage({{kHotStream, -1000.0, -1000.0}, {kColdStream, 1000.0, 1000.0}});
    Side(1).LoadCorrection = 1.05;
    Side(2).LoadCorrection = 0.98;
    control.Iteration = 6;
    control.StepSize = 0.001;
    EvaluateTwoSideHeatBalanceConvergence(control, Side(1), Side(2));
    EXPECT_NEAR(Side(1).ConvergenceQ, 0.05, 1e-14);
    EXPECT_NEAR(Side(2).ConvergenceQ, 0.02, 1e-14);
    EXPECT_NEAR(control.ConvergenceHistory(1), 0.035, 1e-14);
    EXPECT_NEAR(Side(1).RelaxFactor, 0.02, 1e-15);
}

// The slope measure is the larger of the newest two relative steps of the
// tested history over the mean of its newest two entries, whichever step is
// the larger: 1.00, 1.02, 1.05 gives 0.03 / 1.01; 1.00, 1.03, 1.04 gives
// 0.03 / 1.015 (by hand).
TEST_F(HeatBalanceConvergenceTest, SlopeMeasureIsTheLargerOfUnequalSteps) {
    struct Case {
        const char* label;
        Real h[3];
        Real slope;
    };
    for (const Case& c : {Case{"older step larger", {1.00, 1.02, 1.05}, 0.03 / 1.01},
                          Case{"newer step larger", {1.00, 1.03, 1.04}, 0.03 / 1.015}}) {
        FillControlHistories(1.0);
        for (Int i = 1; i <= 3; ++i) control.HeatLoadHistory(i) = c.h[i - 1];
        control.Iteration = 20;
        control.RunWord = kRunWordPhaseTwo;
        const IterationVerdict v = Decide(control, 1, 1);
        ASSERT_TRUE(v.slopeMeasure) << c.label;
        EXPECT_NEAR(*v.slopeMeasure, c.slope, 1e-14) << c.label;
        // Written, the slope measure is the control block's.
        WriteVerdict(control, v);
        EXPECT_NEAR(control.SlopeMeasure, c.slope, 1e-14) << c.label;
    }
}

// ---------------------------------------------------------------------------
// The stop test of two sides, the change still to come, the preliminary
// phase's hand-over and the accelerated update of the loads.

// Two sides converge only with their loads balanced within the tolerance,
// as more than two do: a crossflow side split into strips need not take
// the heat its wall passes to the other side.
TEST_F(HeatBalanceConvergenceTest, TwoSidesConvergeOnlyWithTheirLoadsBalanced) {
    for (const Real cold : {1000.0, 1010.0}) {
        Stage({{kHotStream, -1000.0, -1000.0}, {kColdStream, cold, cold}});
        for (Int k = 1; k <= 2; ++k) Side(k).Ifirst = k;
        FillControlHistories(0.5 * (1000.0 + cold));
        control.AreaRatioHistory.fill(1.0);
        control.RunWord = kMain;
        control.Iteration = 50;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.ConvergenceHistory(1), 0.0) << cold;
        EXPECT_EQ(control.IterationStatus, cold == 1000.0 ? kIterationConverged : kIterationNotConverged) << cold;
    }
}

// The change still to come: changes of 0.001, 0.002, 0.004 and 0.008
// (newest first) over the newest mean 1.0005 contract by 0.5, so twice the
// larger newest change is left; a change that grew, or one after none,
// leaves a hundred times it (the rate capped at 0.99); a flat history or a
// zero mean leaves none.
TEST(RemainingChange, IsTheLargerNewestChangeOverOneLessTheSlowestRate) {
    RealArray1<5> h{};
    const Real contracting[] = {1.0, 1.001, 1.003, 1.007, 1.015};
    for (Int i = 1; i <= 5; ++i) h(i) = contracting[i - 1];
    EXPECT_NEAR(RemainingChange(h), 0.002 / 1.0005 / 0.5, 1e-12);
    const Real growing[] = {1.0, 1.002, 1.003, 1.007, 1.015};  // c = 0.002 after 0.001
    for (Int i = 1; i <= 5; ++i) h(i) = growing[i - 1];
    EXPECT_NEAR(RemainingChange(h), 0.002 / 1.001 / (1.0 - 0.99), 1e-9);
    const Real afterNone[] = {1.0, 1.001, 1.001, 1.001, 1.001};  // a change after none
    for (Int i = 1; i <= 5; ++i) h(i) = afterNone[i - 1];
    EXPECT_NEAR(RemainingChange(h), 0.001 / 1.0005 / (1.0 - 0.99), 1e-9);
    h.fill(2.0);
    EXPECT_EQ(RemainingChange(h), 0.0);
    const Real zeroMean[] = {1.0, -1.0, 0.5, 0.2, 0.1};
    for (Int i = 1; i <= 5; ++i) h(i) = zeroMean[i - 1];
    EXPECT_EQ(RemainingChange(h), 0.0);
}

// The change still to come from changes per iteration themselves (a side's
// pressure measure, signed): 1e-5 after 2e-5, 4e-5 and 8e-5, one sign,
// contract by 0.5 and leave twice the larger newest one; a change that grew
// leaves a hundred times it. Changes of both signs swing about the value,
// and fewer than four given tell no rate: the newest change alone.
TEST(RemainingOfChanges, IsTheLargerNewestChangeOverOneLessTheSlowestRate) {
    RealArray1<5> c{FillWith, NotGivenReal};
    const Real contracting[] = {-1e-5, -2e-5, -4e-5, -8e-5, 1.6e-4};
    for (Int i = 1; i <= 5; ++i) c(i) = contracting[i - 1];
    EXPECT_NEAR(RemainingOfChanges(c), 2e-5 / 0.5, 1e-15);
    c(2) = -0.5e-5;  // 1e-5 after 0.5e-5: grew
    EXPECT_NEAR(RemainingOfChanges(c), 1e-5 / (1.0 - 0.99), 1e-12);
    c(3) = 4e-5;  // a swing
    EXPECT_EQ(RemainingOfChanges(c), 1e-5);
    c = RealArray1<5>{FillWith, NotGivenReal};
    c(1) = -3e-5;
    c(2) = -1e-4;
    c(3) = -1e-4;
    EXPECT_EQ(RemainingOfChanges(c), 3e-5);
}

// Whether an outlet pressure still moves, from its four newest changes
// (newest first; tolerance 1e-4). The turn is a condenser's steam outlet
// pressure in a slow swing (the shipped steam condenser at 2 and 0.3 times
// its flows): read by the magnitudes' contraction alone, it stopped there
// 4e-4 off its fixed point. Each rule has a case only it holds: the turn,
// the drifts (their sum), the standing swing of 5e-5 (its magnitudes) and
// the gathering speed (a held condenser's steam outlet pressure as its
// condensation front nears a profile point, 3.9 % from its fixed point
// where it ended before; growing changes below 1e-3 of the tolerance are
// too small to tell a pace, as the start of 2e-8 shows).
TEST(PressureStillMoves, HoldsATurnADriftAndASwingAndPassesASettledPressure) {
    struct Case {
        const char* what;
        Real c[5];
        bool moves;
    };
    const Case cases[] = {
        {"gathering speed past a turn", {-7.41e-7, -2.94e-7, 1.96e-7, 7.4e-7, 1.08e-6}, true},
        {"a drift of 2e-6 an iteration", {2e-6, 2.5e-6, 3e-6, 3.5e-6, 4e-6}, true},
        {"a contracting swing about a drift", {1e-6, -2e-6, 4e-6, -8e-6, 1.6e-5}, true},
        {"a standing swing of 5e-5", {5e-5, -5e-5, 5e-5, -5e-5, 5e-5}, true},
        {"a standing swing of 1e-7", {1e-7, -1e-7, 1e-7, -1e-7, 1e-7}, false},
        {"a start of 2e-8 after 1e-8, one sign", {2e-8, 1e-8, 5e-9, 2.5e-9, 1.25e-9}, false},
        {"gathering speed towards a jump", {1.34e-7, 1.21e-7, 1.09e-7, 9.83e-8, 8.88e-8}, true},
        {"gathering speed, the newest within 1e-3 of it", {9.83e-8, 8.88e-8, 8.62e-8, 7.86e-8, 7.11e-8}, false},
        {"gathering speed, the newest 1.1e-3 of it", {1.1e-7, 1.0e-7, 0.9e-7, 0.8e-7, 0.7e-7}, true},
        {"settling at 0.92", {-1e-7, -1.1e-7, -1.2e-7, -1.3e-7, -1.4e-7}, false},
        {"no change at all", {0.0, 0.0, 0.0, 0.0, 0.0}, false},
        {"three changes given", {1e-9, 1e-9, 1e-9, NotGivenReal, NotGivenReal}, true},
    };
    for (const Case& k : cases) {
        RealArray1<5> c{FillWith, NotGivenReal};
        for (Int i = 1; i <= 5; ++i) c(i) = k.c[i - 1];
        EXPECT_EQ(PressureStillMoves(c, 1e-4), k.moves) << k.what;
    }
    // At a tolerance of 1e-8, a held condenser settled to a measure of 1e-14
    // still moves its outlet pressure by the rounding of its pinched march:
    // no change at all; a change of 2e-9 beside it is one. Each side of
    // kPressureRounding: 0.9e-9 is rounding, 1.1e-9 a change.
    RealArray1<5> rounding{FillWith, NotGivenReal};
    const Real noise[] = {3.7e-10, -4.0e-10, 2.0e-10, 3.9e-10, -1.0e-10};
    for (Int i = 1; i <= 5; ++i) rounding(i) = noise[i - 1];
    EXPECT_FALSE(PressureStillMoves(rounding, 1e-8));
    for (const Real change : {-2.0e-9, -1.1e-9, -0.9e-9}) {
        rounding(2) = change;
        EXPECT_EQ(PressureStillMoves(rounding, 1e-8), change < -1.0e-9) << change;
    }
}

// On the accelerated road the pressure test holds a side's outlet pressure
// change still to come to the tolerance: changes of 1e-5 an iteration,
// each below the tolerance, contracting by 0.97 (a pressure following a
// profile that settles slowly) leave 3e-4 to go, and the stop waits; with
// changes contracting by 0.5 it does not. The plain road tests the newest
// change alone.
TEST_F(HeatBalanceConvergenceTest, ThePressureChangeStillToComeHoldsTheStop) {
    struct Case {
        const char* label;
        Int loadChange;  //!< the sides' load change code
        Real rate;       //!< of the pressure changes, newest to oldest
        bool converged;
    };
    for (const Case& c : {Case{"slow on the accelerated road", kLoadChangeByOutletEnthalpy, 0.97, false},
                          Case{"fast on the accelerated road", kLoadChangeByOutletEnthalpy, 0.5, true},
                          Case{"slow on the plain road", kLoadChangeByInletEnthalpy, 0.97, true}}) {
        Stage({{kHotStream, -1000.0, -1000.0}, {kColdStream, 1000.0, 1000.0}});
        FillControlHistories(1000.0);
        control.AreaRatioHistory.fill(1.0);
        control.ConvergenceHistory.fill(0.0);
        control.RunWord = kMain;
        control.Iteration = 20;
        for (Int k = 1; k <= 2; ++k) {
            SideRecord& side = Side(k);
            side.Ifirst = k;
            side.KsimulQ = c.loadChange;
            side.SideHeatLoadHistory.fill(side.HeatLoad);
            side.SideDutyHistory.fill(side.HeatLoad);
            side.SideAreaRatioHistory.fill(1.0);
            // The newest change enters with this evaluation.
            side.ConvergenceP = 1.0e-5;
            for (Int i = 1; i <= 4; ++i) side.PressureChangeHistory(i) = 1.0e-5 / std::pow(c.rate, i);
        }
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.IterationStatus == kIterationConverged, c.converged) << c.label;
    }
}

// On the accelerated update the slope test takes the change still to come: a
// history whose newest changes (1e-5 relative) are below the tolerance but
// contract by only 0.9 leaves 1e-4 and more to go, and does not converge.
TEST_F(HeatBalanceConvergenceTest, TheEstimatedRemainingChangeHoldsTheStop) {
    for (const bool estimate : {false, true}) {
        FillControlHistories(0.5 * kTolerance);
        Real value = 1.0, change = 1.0e-5;
        for (Int i = 1; i <= 5; ++i) {
            control.HeatLoadHistory(i) = value;
            value += change;
            change /= 0.9;
        }
        control.Iteration = 20;
        control.RunWord = kMain;
        const IterationVerdict v = Decide(control, 1, 1, estimate ? LoadUpdate::Accelerated : LoadUpdate::Relaxed);
        EXPECT_EQ(v.status == kIterationConverged, !estimate) << estimate;
        EXPECT_NEAR(*v.slopeMeasure, 1.0e-5 / 0.9, 1e-9) << estimate;
        // Held by the change still to come, the slope test's figure is it.
        if (estimate) EXPECT_EQ(v.why.reason, R::SlopeNotMet);
        if (estimate) EXPECT_DOUBLE_EQ(v.why.figure, RemainingChange(control.HeatLoadHistory));
    }
}

// Loads settled while the brakes held points (the clamp to their wall
// temperatures, the flux limit) are not the answer: the main phase goes on
// with the brakes released, once; the preliminary phase, an iteration the
// brakes left alone and a core with a side crossing its two-phase region end
// as before.
TEST_F(HeatBalanceConvergenceTest, LoadsSettledUnderTheBrakesReleaseThemAndGoOn) {
    struct Case {
        const char* what;
        Int runWord, moves, cuts, released;
        bool twoPhase;  //!< a side crosses its two-phase region: no profile mismatch entered
        Int status, endFlag, releasedAfter;
    };
    const Case cases[] = {
        {"main phase, points held to the wall", kMain, 3, 0, 0, false, kIterationConverging, kEndFlagContinue, 1},
        {"main phase, fluxes cut", kMain, 0, 1, 0, false, kIterationConverging, kEndFlagContinue, 1},
        {"main phase, no point held", kMain, 0, 0, 0, false, kIterationConverged, kEndFlagFinishing, 0},
        {"main phase, released before", kMain, 3, 1, 1, false, kIterationConverged, kEndFlagFinishing, 1},
        {"preliminary phase", kRate, 3, 1, 0, false, kIterationConverged, kEndFlagFinishing, 0},
        {"a side crossing its two-phase region", kMain, 3, 1, 0, true, kIterationConverged, kEndFlagFinishing, 0},
    };
    for (const Case& c : cases) {
        FillControlHistories(0.5 * kTolerance);
        control.Iteration = 20;
        control.RunWord = c.runWord;
        control.PhaseFollowWord = kPhaseFollowFurther;
        control.Phase.WallClampMoves = c.moves;
        control.Phase.FluxLimitCuts = c.cuts;
        control.Phase.BrakesReleased = c.released == 1;
        control.Phase.ProfileMismatchHistory.fill(c.twoPhase ? NotGivenReal : 1.0e-6);
        const IterationVerdict v = Decide(control, 1, 1, LoadUpdate::Accelerated);
        WriteVerdict(control, v);
        EXPECT_EQ(control.IterationStatus, c.status) << c.what;
        EXPECT_EQ(control.EndFlag, c.endFlag) << c.what;
        EXPECT_EQ(control.Phase.BrakesReleased, c.releasedAfter == 1) << c.what;
        // The release is the way; a converged iteration's way is its finishing stage's.
        EXPECT_EQ(control.Phase.Verdict.reason, v.releaseBrakes ? R::BrakesReleased : R::None) << c.what;
    }
    // A stalled main phase (flat measure above the tolerance) goes on too.
    FillControlHistories(0.5 * kTolerance);
    control.ConvergenceHistory.fill(10.0 * kTolerance);
    control.Iteration = 20;
    control.RunWord = kMain;
    control.Phase.WallClampMoves = 1;
    control.Phase.FluxLimitCuts = 0;
    control.Phase.BrakesReleased = false;
    control.Phase.ProfileMismatchHistory.fill(1.0e-6);
    const IterationVerdict stalled = Decide(control, 1, 1, LoadUpdate::Accelerated);
    EXPECT_EQ(stalled.status, kIterationConverging);
    EXPECT_TRUE(stalled.releaseBrakes);
    // Fluxes cut in 50 wall solves in a row release the brakes while the
    // loads still move; 49 do not.
    for (const Int streak : {49, 50}) {
        FillControlHistories(0.5 * kTolerance);
        // Far from settled, with no trend: alternately up and down.
        for (Int i = 1; i <= 5; ++i) control.ConvergenceHistory(i) = 0.5 * (i % 2 == 1 ? 1.0 : 1.1);
        control.Iteration = 60;
        control.RunWord = kMain;
        control.Phase.WallClampMoves = 0;
        control.Phase.FluxLimitCuts = streak;
        control.Phase.BrakesReleased = false;
        control.Phase.ProfileMismatchHistory.fill(1.0e-6);
        const IterationVerdict v = Decide(control, 1, 1, LoadUpdate::Accelerated);
        EXPECT_EQ(v.releaseBrakes, streak == 50) << streak;
        EXPECT_EQ(v.status, streak == 50 ? kIterationConverging : kIterationNotConverged) << streak;
        EXPECT_EQ(v.why.reason, streak == 50 ? R::BrakesReleased : R::MeasureNotMet) << streak;
    }
}

// The step of a stiff side, 1.5 / (1 + stiffness): only with more than two
// sides, only beyond a stiffness of 20, and never above the others' step.
TEST(StiffSideStep, HoldsAStiffSideOfAManySideCoreWithinItsStableStep) {
    struct Case {
        Int sides;
        Real stiffness, step, expected;
    };
    const Case cases[] = {
        {2, 40.0, 0.5, 0.5},                                 // two sides: the level step's road
        {3, NotGivenReal, 0.5, 0.5},                         // not worked out
        {3, 20.0, 0.5, 0.5},                                 // at the threshold
        {3, 20.5, 0.5, 1.5 / 21.5},                          // just past it
        {3, 25.0, 0.5, 1.5 / 26.0},                          // past it
        {6, 40.0, 0.5, 1.5 / 41.0},  {6, 40.0, 0.01, 0.01},  // the step is smaller already
    };
    for (const Case& c : cases) {
        SideRecord side;
        side.Stiffness = c.stiffness;
        EXPECT_DOUBLE_EQ(StiffSideStep(c.sides, side, c.step), c.expected) << c.sides << " " << c.stiffness;
    }
}

// The profile mismatch still to fall, over steps of two iterations: a
// mismatch falling by 0.9 per iteration (0.81 per two) leaves about itself;
// one settled on a floor leaves nothing; a fall after none leaves a hundred
// times it (the rate capped at 0.99). Only a history falling at each entry
// falls steadily.
TEST(RemainingMismatch, IsTheNewestFallOverOneLessItsRate) {
    struct Case {
        const char* label;
        Real h[5];
        Real remaining;
        bool falling;
    };
    const Real g[] = {1.0e-3, 1.0e-3 / 0.9, 1.0e-3 / 0.81, 1.0e-3 / 0.729, 1.0e-3 / 0.6561};
    const Case cases[] = {
        {"geometric", {g[0], g[1], g[2], g[3], g[4]}, (g[2] - g[0]) / (1.0 - 0.81), true},
        {"onItsFloor", {5.0e-4, 5.0e-4, 5.0e-4, 5.0e-4, 5.0e-4}, 0.0, false},
        {"fallAfterNone", {4.0e-4, 4.5e-4, 5.0e-4, 5.0e-4, 5.0e-4}, 1.0e-4 / (1.0 - 0.99), false},
        {"oneRise", {1.0e-4, 2.0e-4, 1.5e-4, 4.0e-4, 5.0e-4}, 5.0e-5 / (1.0 - 5.0e-5 / 3.5e-4), false},
        {"beforeFiveEntries", {1.0e-4, 2.0e-4, 3.0e-4, 4.0e-4, NotGivenReal}, 2.0e-4 / (1.0 - 2.0e-4 / 3.0e-4), false},
    };
    for (const Case& c : cases) {
        RealArray1<5> h{};
        for (Int i = 1; i <= 5; ++i) h(i) = c.h[i - 1];
        EXPECT_NEAR(RemainingMismatch(h), c.remaining, 1e-12) << c.label;
        EXPECT_EQ(MismatchFallsSteadily(h), c.falling) << c.label;
    }
}

// Loads that stand still while their profile still falls towards its march
// (a mismatch falling by 0.9 per iteration, more than twice the tolerance
// still to fall) do not converge, nor are
// they taken as not converging when their measure is flat; a mismatch
// settled on a floor, or the road without the estimate, leaves the stop to
// the loads.
TEST_F(HeatBalanceConvergenceTest, AProfileStillFallingHoldsTheStop) {
    struct Case {
        const char* label;
        bool estimate;
        bool floor;
        Real newest;  //!< the newest mismatch
        Int status;
    };
    // Falling by 0.9 per iteration from m, 1.2346 m is still to fall: from
    // 1e-3 far more than twice the tolerance, from 1.2e-4 within it.
    const Case cases[] = {
        {"falling", true, false, 1.0e-3, kIterationNotConverged},
        {"fallingWithinTwiceTheTolerance", true, false, 1.2e-4, kIterationConverged},
        {"fallingBeyondTwiceTheTolerance", true, false, 1.7e-4, kIterationNotConverged},
        {"floor", true, true, 1.0e-3, kIterationConverged},
        {"withoutEstimate", false, false, 1.0e-3, kIterationConverged},
    };
    for (const Case& c : cases) {
        FillControlHistories(1.0);
        for (Int i = 1; i <= 5; ++i) {
            control.ConvergenceHistory(i) = 0.5 * kTolerance;
            control.Phase.ProfileMismatchHistory(i) =
                c.floor ? c.newest : c.newest / std::pow(0.9, static_cast<Real>(i - 1));
        }
        control.Iteration = 20;
        control.RunWord = kMain;
        const IterationVerdict v = Decide(control, 1, 1, c.estimate ? LoadUpdate::Accelerated : LoadUpdate::Relaxed);
        EXPECT_EQ(v.status, c.status) << c.label;
        // Held by the profile, with the mismatch still to fall against twice the tolerance.
        if (c.status == kIterationConverged) continue;
        EXPECT_EQ(v.why.reason, R::ProfileStillFalling) << c.label;
        EXPECT_DOUBLE_EQ(v.why.figure, RemainingMismatch(control.Phase.ProfileMismatchHistory)) << c.label;
        EXPECT_DOUBLE_EQ(v.why.threshold, 2.0 * kTolerance) << c.label;
    }
    // A flat measure that would end the phase as not converging goes on
    // while the profile falls.
    for (const bool floor : {false, true}) {
        FillControlHistories(1.0);
        for (Int i = 1; i <= 5; ++i) {
            control.HeatLoadHistory(i) = static_cast<Real>(i);  // no slope
            control.ConvergenceHistory(i) = 0.3;
            control.Phase.ProfileMismatchHistory(i) = floor ? 1.0e-3 : 1.0e-3 / std::pow(0.9, static_cast<Real>(i - 1));
        }
        control.Iteration = 20;
        control.RunWord = kMain;
        const IterationVerdict v = Decide(control, 1, 1, LoadUpdate::Accelerated);
        EXPECT_EQ(v.status, floor ? kIterationNotConverging : kIterationNotConverged) << floor;
        EXPECT_EQ(v.why.reason, floor ? R::Stalled : R::SlopeNotMet) << floor;
    }
}

// The preliminary phase of a rating hands its state to the main phase once
// it diverges after its tenth iteration, rather than run to its limit; a
// checking calculation (no main phase follows) and the main phase run on.
TEST_F(HeatBalanceConvergenceTest, PreliminaryPhaseHandsOverWhenItDiverges) {
    struct Case {
        const char* label;
        Int phaseFollow, calcMode, before;
        Int endFlag;
    };
    const Case cases[] = {
        {"preliminary", kPhaseFollowFirst, 1, 10, kEndFlagEndPhase},
        {"tooEarly", kPhaseFollowFirst, 1, 9, kEndFlagContinue},
        {"checking", kPhaseFollowFirst, kCalculationModeChecking, 10, kEndFlagContinue},
        {"mainPhase", kPhaseFollowLast, 1, 10, kEndFlagContinue},
    };
    for (const Case& c : cases) {
        Stage({{kColdStream, 1000.0, 1500.0}});  // measure 0.5
        const Real older[] = {0.4, 0.3, 0.35, 0.2};
        for (Int i = 1; i <= 4; ++i) control.ConvergenceHistory(i) = older[i - 1];
        control.PhaseFollowWord = c.phaseFollow;
        control.CalcMode = c.calcMode;
        control.Iteration = c.before;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.IterationStatus, c.before + 1 > 5 ? kIterationDiverging : kIterationNotConverged) << c.label;
        EXPECT_EQ(control.EndFlag, c.endFlag) << c.label;
        // Handed over, the measure 0.5 against the one four iterations before, 0.2.
        const SolveVerdict& why = control.Phase.Verdict;
        EXPECT_EQ(why.reason == R::PreliminaryDiverging, c.endFlag == kEndFlagEndPhase) << c.label;
        if (c.endFlag == kEndFlagEndPhase) EXPECT_DOUBLE_EQ(why.threshold, 0.2);
    }
}

class AcceleratedUpdate : public HeatBalanceConvergenceTest {
protected:
    //! Two sides of the main phase whose loads follow their outlet
    //! enthalpies: hot -1000 W and cold 1000 W, both exchanging `duty` W,
    //! from a fresh control block and fresh sides (no hold, no growth).
    void StageTwo(Real duty) {
        control = SolverControlBlock{};
        *sides = SideTable{};
        SetUp();
        Stage({{kHotStream, -1000.0, -duty}, {kColdStream, 1000.0, duty}});
        for (Int k = 1; k <= 2; ++k) {
            Side(k).Ifirst = k;
            Side(k).KsimulQ = kLoadChangeByOutletEnthalpy;
        }
        control.RunWord = kMain;
        control.Iteration = 20;
    }
    //! The cold side's step after one evaluation from the staged state,
    //! with the growth and the previous measure given.
    Real StepAfter(Real duty, Real growth, std::optional<Real> previousMeasure) {
        StageTwo(duty);
        control.Phase.StepGrowth = growth;
        control.Phase.GrowthMeasure = previousMeasure;
        EvaluateHeatBalanceConvergence(control, *sides);
        return Side(2).RelaxFactor;
    }
};

// Each evaluation enters the largest profile mismatch of the sides taking
// part; a phase starts the history afresh.
TEST_F(AcceleratedUpdate, EntersTheLargestProfileMismatchOfTheSidesTakingPart) {
    for (const bool starts : {false, true}) {
        StageTwo(1000.0);
        control.Phase.ProfileMismatchHistory.fill(7.0e-4);
        if (starts) StartSolverPhase(control, *sides);
        Side(1).MaxVarianceQ = 2.0e-4;
        Side(2).MaxVarianceQ = 3.0e-4;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.Phase.ProfileMismatchHistory(1), 3.0e-4) << starts;
        EXPECT_EQ(control.Phase.ProfileMismatchHistory(2), starts ? NotGivenReal : 7.0e-4) << starts;
        StageTwo(1000.0);
        Side(1).MaxVarianceQ = 2.0e-4;
        Side(2).MaxVarianceQ = 3.0e-4;
        Side(2).Ifirst = 0;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.Phase.ProfileMismatchHistory(1), 2.0e-4) << starts;
    }
    // A side crossing its two-phase region enters none.
    StageTwo(1000.0);
    Side(1).MaxVarianceQ = 2.0e-4;
    Side(1).InletState.VapourFraction = 1.0;
    Side(1).OutletState.VapourFraction = 0.0;
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_EQ(control.Phase.ProfileMismatchHistory(1), NotGivenReal);
}

// A side crosses its two-phase region where it enters and leaves with
// different vapour fractions, or with one between 0 and 1; a side taking no
// part is left out.
TEST_F(AcceleratedUpdate, SidesKeepOnePhaseUnlessOneCrossesItsTwoPhaseRegion) {
    struct Case {
        const char* label;
        Real in, out;
        Int first;
        bool onePhase;
    };
    const Case cases[] = {
        {"liquid", 0.0, 0.0, 1, true},
        {"vapour", 1.0, 1.0, 1, true},
        {"notGiven", NotGivenReal, NotGivenReal, 1, true},
        {"condensing", 1.0, 0.0, 1, false},
        {"boiling", 0.0, 1.0, 1, false},
        {"wetThroughout", 0.4, 0.4, 1, false},
        {"condensingNotTakingPart", 1.0, 0.0, 0, true},
    };
    for (const Case& c : cases) {
        StageTwo(1000.0);
        Side(1).InletState.VapourFraction = c.in;
        Side(1).OutletState.VapourFraction = c.out;
        Side(1).Ifirst = c.first;
        EXPECT_EQ(SidesKeepOnePhase(*sides, 2), c.onePhase) << c.label;
    }
}

// Only the main phases, and only loads that follow their outlet enthalpies
// with no thermosiphon side, take the accelerated update.
TEST_F(AcceleratedUpdate, IsTakenByOutletEnthalpyLoadsOfTheMainPhase) {
    StageTwo(1010.0);
    EXPECT_TRUE(LoadsTakeAcceleratedUpdate(control, *sides));
    Side(1).KsimulQ = kLoadChangeByInletEnthalpy;
    EXPECT_FALSE(LoadsTakeAcceleratedUpdate(control, *sides));
    Side(1).Ifirst = 0;  // an inactive side takes no part
    EXPECT_TRUE(LoadsTakeAcceleratedUpdate(control, *sides));
    Side(2).Kind = kThermosiphonStream;
    EXPECT_FALSE(LoadsTakeAcceleratedUpdate(control, *sides));
    StageTwo(1010.0);
    control.RunWord = kRate;
    EXPECT_FALSE(LoadsTakeAcceleratedUpdate(control, *sides));
}

// The step grows by 1.25 at each iteration whose measure fell below the one
// before, up to 0.7, and drops back to the convergence test's own step the
// moment it did not; the load and its profile move by it towards the duty.
TEST_F(AcceleratedUpdate, StepGrowsWhileTheMeasureFallsAndDropsBackWhenItRises) {
    // Duty 1010 W: measure 0.01.
    const Real own = StepAfter(1010.0, 1.0, std::nullopt);
    EXPECT_EQ(control.Phase.StepGrowth, 1.0);
    EXPECT_EQ(control.Phase.GrowthMeasure, control.ConvergenceHistory(1));
    ASSERT_GT(own, 0.0);
    ASSERT_LT(own * 1.5625, 0.7);
    EXPECT_DOUBLE_EQ(StepAfter(1010.0, 1.25, 0.02), own * 1.5625);
    EXPECT_EQ(control.Phase.StepGrowth, 1.5625);
    EXPECT_DOUBLE_EQ(Side(2).RelaxFactor1, own * 1.5625);
    EXPECT_DOUBLE_EQ(Side(2).NextHeatLoad, 1000.0 + own * 1.5625 * 10.0);
    EXPECT_DOUBLE_EQ(StepAfter(1010.0, 1.25, 0.005), own);  // the measure rose
    EXPECT_EQ(control.Phase.StepGrowth, 1.0);
    EXPECT_DOUBLE_EQ(StepAfter(1010.0, 1.0e6, 0.02), 0.7);
    // A phase starts afresh.
    StageTwo(1010.0);
    control.Phase.StepGrowth = 100.0;
    control.Phase.HoldReleased = true;
    StartSolverPhase(control, *sides);
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_EQ(control.Phase.StepGrowth, 1.0);
    EXPECT_FALSE(control.Phase.HoldReleased);
}

// Of three sides, the stiff one moves its load and profile by its own
// stable step; the others by the grown step.
TEST_F(AcceleratedUpdate, AStiffSideOfThreeTakesItsOwnStep) {
    const Real own = StepAfter(1010.0, 1.25, 0.02);
    StageTwo(1010.0);
    Stage({{kHotStream, -1000.0, -1010.0}, {kColdStream, 900.0, 909.0}, {kColdStream, 100.0, 101.0}});
    for (Int k = 1; k <= 3; ++k) {
        Side(k).Ifirst = k;
        Side(k).KsimulQ = kLoadChangeByOutletEnthalpy;
        Side(k).Stiffness = k == 3 ? 59.0 : 5.0;
    }
    control.Phase.StepGrowth = 1.25;
    control.Phase.GrowthMeasure = 0.02;
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_DOUBLE_EQ(Side(1).RelaxFactor, own);
    EXPECT_DOUBLE_EQ(Side(2).RelaxFactor1, own);
    EXPECT_DOUBLE_EQ(Side(3).RelaxFactor, 1.5 / 60.0);
    EXPECT_DOUBLE_EQ(Side(3).RelaxFactor1, 1.5 / 60.0);
    EXPECT_DOUBLE_EQ(Side(3).NextHeatLoad, 100.0 + 1.5 / 60.0 * 1.0);
    // Under the coupled march a stiff side takes the step of the others.
    Side(3).MaxVarianceQ = 0.0;
    control.Phase.StepGrowth = 1.25;
    control.Phase.GrowthMeasure = 0.02;
    control.Iteration = 20;
    control.Phase.CoupledMarch = true;
    for (Int k = 1; k <= 3; ++k) Side(k).Stiffness = k == 3 ? 59.0 : 5.0;
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_DOUBLE_EQ(Side(3).RelaxFactor, Side(1).RelaxFactor);
    EXPECT_GT(Side(3).RelaxFactor, 1.5 / 60.0);
}

// Under the coupled march the step moves no point's temperature further
// than 10 K along the latest solve's prediction (its largest change 1000 K:
// a step of 0.01); a prediction within reach leaves the grown step, and so
// does the plain march whatever the last prediction.
TEST_F(AcceleratedUpdate, UnderTheCoupledMarchNoPointStepsFurtherThanTenKelvin) {
    const Real own = StepAfter(1010.0, 1.25, 0.02);
    ASSERT_GT(own, 0.01);
    struct Case {
        Int coupled;
        Real predicted;  //!< [K]
        Real step;
    };
    // Each side of the reach: a prediction of 10 K over 0.99 and 1.01 times the grown step.
    const Real atReach = 10.0 / own;
    for (const Case& c : {Case{1, 1000.0, 0.01}, Case{1, 5.0, own}, Case{0, 1000.0, own}, Case{1, 0.99 * atReach, own},
                          Case{1, 1.01 * atReach, 10.0 / (1.01 * atReach)}}) {
        StageTwo(1010.0);
        control.Phase.StepGrowth = 1.25;
        control.Phase.GrowthMeasure = 0.02;
        control.Phase.CoupledMarch = c.coupled == 1;
        coupledMarchWork().LargestTemperatureChange = c.predicted;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_DOUBLE_EQ(Side(2).RelaxFactor, c.step) << c.coupled << " " << c.predicted;
        EXPECT_DOUBLE_EQ(Side(1).RelaxFactor1, c.step) << c.coupled << " " << c.predicted;
        EXPECT_DOUBLE_EQ(Side(2).NextHeatLoad, 1000.0 + c.step * 10.0);
    }
    ClearCoupledMarchWork();
}

// Loads settled past their maximum (estimated on profiles of 101 states) by
// more than the tolerance are no solution on the plain road: not converging,
// and held there. The coupled march finds the maximum by itself and may pass
// the estimate: it converges.
TEST_F(AcceleratedUpdate, OnlyThePlainRoadTakesLoadsPastTheirMaximumForNoSolution) {
    for (const Int coupled : {0, 1}) {
        StageTwo(1000.0);
        FillControlHistories(0.0);
        control.HeatLoadHistory.fill(1000.0);
        Side(1).MaxLoadEstimate = -999.0;
        Side(2).MaxLoadEstimate = 999.0;
        control.Phase.CoupledMarch = coupled == 1;
        EvaluateHeatBalanceConvergence(control, *sides);
        if (coupled == 0) EXPECT_EQ(control.Phase.Verdict.reason, R::HoldBegunStalled);
        EXPECT_EQ(control.IterationStatus, coupled == 1 ? kIterationConverged : kIterationNotConverged) << coupled;
        EXPECT_EQ(control.HistorySelector, coupled == 1 ? HistoryChoice::Default : HistoryChoice::HeldAtMaximumLoads)
            << coupled;
    }
}

// A two-side exchanger whose measure is below 0.05 takes its level step
// where the relaxed step stalls (its measure not falling steadily) and the
// level target lies beyond twice the relaxed step (or short of half of it):
// each load goes to its target and both profiles are scaled to it, the
// current one by 1 - RelaxFactor1 and the march's by RelaxFactor, with the
// relaxed step s between them: (1 - s) T / L and s T / D. A target within
// reach of the relaxed step, or a measure falling steadily, leaves the
// relaxed step.
TEST_F(AcceleratedUpdate, LevelStepWhereTheRelaxedStepFallsShort) {
    const auto run = [this](Real coldTarget, Int trend) {
        StageTwo(1010.0);
        Side(1).LevelTarget = -coldTarget;
        Side(2).LevelTarget = coldTarget;
        // Entries 2 to 5 after the new measure 0.01 enters (newest first).
        const Real falling[] = {0.02, 0.03, 0.04, 0.05};
        const Real swinging[] = {0.005, 0.02, 0.005, 0.02};
        for (Int i = 1; i <= 4; ++i) control.ConvergenceHistory(i) = trend == 1 ? falling[i - 1] : swinging[i - 1];
        EvaluateHeatBalanceConvergence(control, *sides);
        return Side(2).NextHeatLoad;
    };
    // Far beyond the relaxed step (half the way to the duty): the target.
    EXPECT_DOUBLE_EQ(run(1005.0, 0), 1005.0);
    EXPECT_NE(control.IterationStatus, kIterationConverging);
    const Real s = Side(2).RelaxFactor * 1010.0 / 1005.0;
    EXPECT_GT(s, 0.0);
    EXPECT_NEAR(1.0 - Side(2).RelaxFactor1, (1.0 - s) * 1005.0 / 1000.0, 1e-12);
    // Within reach of it: the relaxed step.
    const Real near = 1000.0 + 10.0 * s;
    EXPECT_DOUBLE_EQ(run(near, 0), near);
    EXPECT_DOUBLE_EQ(Side(2).RelaxFactor, Side(2).RelaxFactor1);
    // A measure falling steadily: the relaxed step.
    EXPECT_LT(run(1005.0, 1), 1005.0);
    EXPECT_EQ(control.IterationStatus, kIterationConverging);
    EXPECT_DOUBLE_EQ(Side(2).RelaxFactor, Side(2).RelaxFactor1);
    // Each side of kLevelStepMeasure: duties 4.9 % over the loads take the
    // level step to a target of 1020 W, 5.1 % over do not.
    for (const Real duty : {1049.0, 1051.0}) {
        StageTwo(duty);
        Side(1).LevelTarget = -1020.0;
        Side(2).LevelTarget = 1020.0;
        const Real swinging[] = {0.005, 0.02, 0.005, 0.02};
        for (Int i = 1; i <= 4; ++i) control.ConvergenceHistory(i) = swinging[i - 1];
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(Side(2).NextHeatLoad == 1020.0, duty < 1050.0) << duty;
    }
}

// A level target past a side's load bound goes half the way from the load
// to the bound instead: loads of 1000 W, bounds of 1004 W, targets of
// 1006 W.
TEST_F(AcceleratedUpdate, ALevelTargetPastTheBoundGoesHalfWayToIt) {
    StageTwo(1010.0);
    for (Int k = 1; k <= 2; ++k) {
        const Real sign = k == 1 ? -1.0 : 1.0;
        Side(k).MaxLoadEstimate = 1004.0 * sign;
        Side(k).LevelTarget = 1006.0 * sign;
    }
    const Real swinging[] = {0.005, 0.02, 0.005, 0.02};
    for (Int i = 1; i <= 4; ++i) control.ConvergenceHistory(i) = swinging[i - 1];
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_DOUBLE_EQ(Side(1).NextHeatLoad, -1002.0);
    EXPECT_DOUBLE_EQ(Side(2).NextHeatLoad, 1002.0);
}

// A stalled iteration (a flat measure, status 4) with a load within 1e-3 of
// its maximum load holds the sides at their maximum loads and goes on,
// noting the iteration and the measure; away from the maximum (a load of
// 1000 W is within 1e-3 of 1000.9 W, not of 1001.1 W), or once a hold was
// released in the phase, it finishes as the stop test says.
TEST_F(AcceleratedUpdate, StallAtTheMaximumLoadHoldsTheSides) {
    const Real kMeasure = std::abs(1003.0 / 1000.0 - 1.0);  // the measure of a duty of 1003 W
    for (const Real maximum : {1000.5, 1000.9, 1001.1, 2000.0}) {
        for (const Int released : {0, 1, 2}) {
            StageTwo(1003.0);
            Side(1).MaxLoadEstimate = -maximum;
            Side(2).MaxLoadEstimate = maximum;
            control.ConvergenceHistory.fill(kMeasure);
            // 2: no hold released, but the marches coupled, which find the
            // maximum loads by themselves.
            control.Phase.HoldReleased = released == 1;
            control.Phase.CoupledMarch = released == 2;
            EvaluateHeatBalanceConvergence(control, *sides);
            const bool held = maximum < 1001.0 && released == 0;
            EXPECT_EQ(control.HistorySelector, held ? HistoryChoice::HeldAtMaximumLoads : HistoryChoice::Default)
                << maximum << released;
            EXPECT_EQ(control.IterationStatus, held ? kIterationNotConverged : kIterationNotConverging);
            EXPECT_EQ(control.EndFlag, held ? kEndFlagContinue : kEndFlagFinishing);
            // Held, the hold began on the stall with its load at its maximum
            // (0.5 W short of 1000.5 W), else the flat measure is the way.
            EXPECT_EQ(control.Phase.Verdict.reason, held ? R::HoldBegunStalled : R::Stalled);
            EXPECT_EQ(control.Phase.HoldChange.reason, held ? R::HoldBegunStalled : R::None);
            if (held) {
                EXPECT_EQ(control.Phase.HoldIteration, 21);
                EXPECT_DOUBLE_EQ(control.Phase.HoldMeasure.value_or(0.0), kMeasure);
                EXPECT_EQ(control.Phase.HoldChange.side, 1);
                EXPECT_DOUBLE_EQ(control.Phase.HoldChange.figure, 1.0 - 1000.0 / maximum);
                EXPECT_EQ(control.Phase.HoldChange.threshold, 1.0e-3);
                EXPECT_EQ(control.Phase.Verdict.hold, SolveHold::Held);
            }
        }
    }
}

// A hold begins from the larger of the measure and the balance residual of
// the loads: the cold load 1030 W against the hot 1000 W (each meeting its
// own duty within 0.003) stands 30 / 1015 open.
TEST_F(AcceleratedUpdate, AHoldBeginsFromTheOpenBalanceWhereItExceedsTheMeasure) {
    for (const Real coldLoad : {1000.0, 1030.0}) {
        StageTwo(1003.0);
        Side(2).HeatLoad = Side(2).OutletVector(kVectorHeat) = coldLoad;
        Side(1).MaxLoadEstimate = -1000.5;
        Side(2).MaxLoadEstimate = 1000.5;
        const Real measure = 0.5 * std::abs(1003.0 / 1000.0 - 1.0);
        control.ConvergenceHistory.fill(measure);
        EvaluateHeatBalanceConvergence(control, *sides);
        ASSERT_EQ(control.HistorySelector, HistoryChoice::HeldAtMaximumLoads) << coldLoad;
        EXPECT_DOUBLE_EQ(control.Phase.HoldMeasure.value_or(0.0), coldLoad == 1000.0 ? measure : 30.0 / 1015.0)
            << coldLoad;
    }
}

// A hold that has neither converged nor brought the measure below a tenth of
// the one it began with in the last 100 iterations is released for the rest
// of the phase: the bounds go and the loads take the accelerated update
// again. A hold that has brought it there counts its 100 iterations from
// the latest such iteration: a setback of one iteration (the wall clamp of
// the phase's first 200 iterations letting go) does not release a hold that
// converges. Under the coupled march a hold goes at once.
TEST_F(AcceleratedUpdate, HoldWithoutProgressIsReleasedAfterAHundredIterations) {
    struct Case {
        Int heldFor;       //!< iterations since the hold began, after this one
        Real holdMeasure;  //!< the measure it began with
        bool released;
        Real coldLoad = 1000.0;  //!< [W] against the hot side's 1000 W
        Int coupled = 0;         //!< the marches coupled: the hold goes at once
    };
    // The hot side 0.003 off its duty, the cold side on it: the measure
    // 0.0015 with the loads balanced, a tenth of 0.05 and better. With the
    // cold load at 1030 W (and its duty too) the measure is as small, but
    // the balance stands 30 / 1015 open: a measure fallen with the balance
    // open is no progress.
    for (const Case& c :
         {Case{101, 0.01, true}, Case{100, 0.01, false}, Case{101, 0.05, false}, Case{101, 0.05, true, 1030.0},
          // Each side of kHoldProgress: the distance 0.0015 is a tenth of 0.016 and better, not of 0.014.
          Case{101, 0.014, true}, Case{101, 0.016, false}, Case{101, 0.3, false, 1030.0},
          Case{10, 0.05, true, 1000.0, 1}}) {
        StageTwo(1003.0);
        Side(2).HeatLoad = Side(2).OutletVector(kVectorHeat) = c.coldLoad;
        control.Phase.CoupledMarch = c.coupled == 1;
        Side(1).MaxLoadEstimate = -1.0e5;
        Side(2).MaxLoadEstimate = 1.0e5;
        control.HistorySelector = HistoryChoice::HeldAtMaximumLoads;
        control.Phase.HoldIteration = 21 - c.heldFor;
        control.Phase.HoldMeasure = c.holdMeasure;
        for (Int k = 1; k <= 2; ++k) Side(k).LoadBound = 1.0e5 * (k == 1 ? -1.0 : 1.0);
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.Phase.HoldReleased, c.released) << c.heldFor << " " << c.holdMeasure << " " << c.coldLoad;
        // A hold that progressed has its hundred iterations from here.
        const Real distance = c.coldLoad == 1000.0 ? 0.0015 : 30.0 / 1015.0;  // the balance residual beats 0.0015
        const bool progressed = distance < 0.1 * c.holdMeasure;
        if (!c.released) EXPECT_EQ(control.Phase.HoldIteration, progressed ? 21 : 21 - c.heldFor) << c.heldFor;
        EXPECT_EQ(control.HistorySelector, c.released ? HistoryChoice::Default : HistoryChoice::HeldAtMaximumLoads);
        EXPECT_EQ(DiffersFromNotGiven(Side(2).LoadBound), !c.released);
        // Released through the one release, with its reason: after its window, or under the coupled march.
        const SolveVerdict& change = control.Phase.HoldChange;
        const SolveReason released = c.coupled == 1 ? R::HoldReleasedCoupled : R::HoldReleasedNoProgress;
        EXPECT_EQ(change.reason, c.released ? released : R::None) << c.heldFor;
        if (c.released && c.coupled == 0) EXPECT_EQ(change.figure, 101.0);
        if (c.released) EXPECT_EQ(change.hold, SolveHold::Released);
    }
}

// A hold of two sides whose marches have left their bounds holds nothing:
// the partial condenser held at its dew-point pinch (3,774 W) whose march
// fell below its bound followed it down at the held step to its answer
// (3,624 W) in a hundred iterations; let go, the accelerated update took it
// there in twenty-two. Here the bounds stand at 1000 W and the sides
// exchange 950 W: five marches made in the hold that held nothing back let
// the loads go, to be held again should they pass their maximum. A march
// among the five that reached its bound, duties within 1e-3 of the bounds
// (999.5 W), four marches made in the hold, or three sides (each held at
// its own maximum) keep the hold.
TEST_F(AcceleratedUpdate, AHoldWhoseMarchesLeftTheirBoundsLetsTheLoadsGo) {
    struct Case {
        const char* label;
        Real duty = 950.0;    //!< [W] each side's exchanged heat
        Real heldBack = 0.0;  //!< [W] held back from the third newest march
        Int holdBegan = 15;   //!< the call is iteration 21
        bool threeSides = false;
        bool letGo = false;
    };
    for (const Case& c : {Case{"left", 950.0, 0.0, 15, false, true}, Case{"one march at its bound", 950.0, 50.0},
                          Case{"within 1e-3 of the bounds", 999.5}, Case{"four marches in the hold", 950.0, 0.0, 17},
                          Case{"three sides", 950.0, 0.0, 15, true}}) {
        StageTwo(c.duty);
        if (c.threeSides) {
            Stage({{kHotStream, -1000.0, -c.duty},
                   {kColdStream, 500.0, 0.5 * c.duty},
                   {kColdStream, 500.0, 0.5 * c.duty}});
            for (Int k = 1; k <= 3; ++k) {
                Side(k).Ifirst = k;
                Side(k).KsimulQ = kLoadChangeByOutletEnthalpy;
            }
        }
        for (Int k = 1; k <= control.SideCount; ++k) {
            SideRecord& side = Side(k);
            side.MaxLoadEstimate = side.LoadBound = side.HeatLoad;
            side.HeldBackHeat = 0.0;
            side.HeldBackHistory.fill(0.0);
            side.HeldBackHistory(2) = c.heldBack;
        }
        control.HistorySelector = HistoryChoice::HeldAtMaximumLoads;
        control.Phase.HoldBegan = c.holdBegan;
        control.Phase.HoldIteration = 20;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.HistorySelector, c.letGo ? HistoryChoice::Default : HistoryChoice::HeldAtMaximumLoads)
            << c.label;
        EXPECT_FALSE(control.Phase.HoldReleased) << c.label;
        EXPECT_EQ(DiffersFromNotGiven(Side(2).LoadBound), !c.letGo) << c.label;
        if (!c.letGo) continue;
        // The hold change says why, with the least shortfall: 50 W of 1000.
        EXPECT_EQ(control.Phase.HoldChange.reason, SolveReason::HoldLeftBelowBounds) << c.label;
        EXPECT_EQ(control.Phase.HoldChange.hold, SolveHold::Free) << c.label;
        EXPECT_NEAR(control.Phase.HoldChange.figure, 0.05, 1e-12) << c.label;
    }
}

// In the layer-by-layer phase of more than two sides, the third rise of the
// measure (below 5 %) after a step grown past three times the relaxation
// chosen (0.05),
// the measure no lower than 0.9 of the one at the rise before (a cycle),
// sets the ceiling of the growth at half the step that rose (0.4 here): the
// next falling iteration, its growth far past 0.7, steps 0.2. The first two
// such rises pass as transients, a rise after progress (from 0.01 to 0.003)
// or after a step hardly grown (0.12) is the growth's own cost, and the
// stream-by-stream phase (which has the coupled march) and two sides (which
// have the level step) take no ceiling: the step grows to 0.7.
TEST_F(AcceleratedUpdate, AStepThatRoseCapsTheGrowthOfManySides) {
    struct Case {
        const char* label;
        Int sideCount;
        Int collapses;       //!< rises after a grown step before this one
        Real measureBefore;  //!< at the rise before
        Real rose;           //!< the step the measure rose after
        Real step;           //!< of the falling iteration after it
        Int solverWord = kSolverLayerByLayerActive;
    };
    for (const Case& c : {Case{"third rise of three sides", 3, 2, 0.003, 0.4, 0.2},
                          Case{"second rise of three sides", 3, 1, 0.003, 0.4, 0.7},
                          Case{"third rise after progress", 3, 2, 0.01, 0.4, 0.7},
                          Case{"third rise after a step hardly grown", 3, 2, 0.003, 0.12, 0.7},
                          // Each side of kGrownStep (three times 0.05) and of kCycleProgress (0.9 x 0.0033...).
                          Case{"third rise after a step grown 3.2 times", 3, 2, 0.003, 0.16, 0.08},
                          Case{"third rise after a step grown 2.8 times", 3, 2, 0.003, 0.14, 0.7},
                          Case{"third rise after a rise at 0.0032", 3, 2, 0.0032, 0.4, 0.2},
                          Case{"third rise after a rise at 0.0034", 3, 2, 0.0034, 0.4, 0.7},
                          Case{"third rise of two sides", 2, 2, 0.003, 0.4, 0.7},
                          Case{"third rise stream by stream", 3, 2, 0.003, 0.4, 0.7, kSolverMultiLayer}}) {
        StageTwo(1003.0);
        if (c.sideCount == 3) {
            Stage({{kHotStream, -1000.0, -1003.0}, {kColdStream, 600.0, 601.8}, {kColdStream, 400.0, 401.2}});
            for (Int k = 1; k <= 3; ++k) {
                Side(k).Ifirst = k;
                Side(k).KsimulQ = kLoadChangeByOutletEnthalpy;
            }
        }
        // The measure of 0.003 rises from 0.002 after the step.
        control.ConvergenceHistory.fill(0.002);
        control.Phase.GrowthMeasure = 0.002;
        control.Phase.StepGrowth = 8.0;
        control.Phase.LatestStep = c.rose;
        control.Phase.StepCollapses = c.collapses;
        control.Phase.CollapseMeasure = c.measureBefore;
        control.LayerByLayerWord = c.solverWord;
        EvaluateHeatBalanceConvergence(control, *sides);
        // The next iteration's measure falls, with the growth far past 0.7.
        control.Phase.GrowthMeasure = 0.01;
        control.Phase.StepGrowth = 100.0;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_DOUBLE_EQ(Side(2).RelaxFactor1, c.step) << c.label;
    }
}

// A measure that zigzags (each fall grows the step 1.25 times) on a trend
// that rises 3 % per iteration, below 5 %, for three blocks of 20
// iterations in a row is a mode the grown step feeds: the step grows no
// more, and the falling iteration after steps the relaxation chosen. A
// zigzag falling 2 % per iteration keeps its growth, and so do one growing
// above 5 % (still finding its level) and a single setback of ten times
// that then falls again (its blocks rise twice, not three times).
TEST_F(AcceleratedUpdate, AMeasureGrowingForThreeBlocksStopsTheGrowth) {
    struct Case {
        const char* label;
        Real first;    //!< the measure of the first iteration
        Real trend;    //!< its factor per iteration
        Int setback;   //!< from this iteration on ten times higher; 0 none
        bool growing;  //!< the falling iteration's step is grown
    };
    for (const Case& c :
         {Case{"rising 3 %", 2.0e-3, 1.03, 0, false}, Case{"falling 2 %", 2.0e-3, 0.98, 0, true},
          Case{"rising above 5 %", 0.1, 1.005, 0, true}, Case{"a single setback", 2.0e-3, 0.98, 30, true}}) {
        StageTwo(1000.0);
        Real chosen = 0.0;
        Real afterFall = 0.0;
        for (Int i = 1; i <= 82; ++i) {
            Real measure = c.first * std::pow(c.trend, i) * (i % 2 == 1 ? 0.6 : 1.0);
            if (c.setback != 0 && i >= c.setback) measure *= 10.0;
            for (Int k = 1; k <= 2; ++k)
                Side(k).OutletVector(kVectorHeat) = (k == 1 ? -1000.0 : 1000.0) * (1.0 + measure);
            EvaluateHeatBalanceConvergence(control, *sides);
            (i % 2 == 1 ? afterFall : chosen) = Side(2).RelaxFactor;
        }
        EXPECT_DOUBLE_EQ(afterFall, c.growing ? 1.25 * chosen : chosen) << c.label;
    }
}

// Where a side crosses its two-phase region, a relaxed load more than 10 %
// past its maximum after the phase's tenth iteration begins the hold even
// while the measure swings without a trend (the two sides of an oversized
// condenser, each settled at its own end, their loads twice apart): not
// for one-phase sides, which pass their maximum on the way, nor in the
// first ten iterations, nor while the measure falls steadily, nor 5 %
// past.
TEST_F(AcceleratedUpdate, ALoadFarPastItsMaximumWhereASideCondensesHoldsTheSides) {
    struct Case {
        const char* label;
        Real maximum;  //!< [W], against loads of 1000 W
        bool condensing;
        Int iteration;
        bool falling;
        bool held;
    };
    for (const Case& c : {Case{"condenser 25 % past", 800.0, true, 20, false, true},
                          Case{"one phase 25 % past", 800.0, false, 20, false, false},
                          Case{"condenser early", 800.0, true, 9, false, false},
                          Case{"condenser converging", 800.0, true, 20, true, false},
                          Case{"condenser 5 % past", 950.0, true, 20, false, false},
                          // Each side of kFarPastShare: the relaxed load, 1000 W and a little, 10.5 % past 905 W
                          // and 9.3 % past 915 W.
                          Case{"condenser 10.5 % past", 905.0, true, 20, false, true},
                          Case{"condenser 9.3 % past", 915.0, true, 20, false, false}}) {
        StageTwo(1003.0);
        for (Int k = 1; k <= 2; ++k) Side(k).MaxLoadEstimate = k == 1 ? -c.maximum : c.maximum;
        Side(1).InletState.VapourFraction = 1.0;
        Side(1).OutletState.VapourFraction = c.condensing ? 0.0 : 1.0;
        Side(2).InletState.VapourFraction = Side(2).OutletState.VapourFraction = 0.0;
        control.Iteration = c.iteration;
        // The entries before the new measure 0.003, newest first: falling
        // steadily, or swinging.
        const Real falling[] = {0.004, 0.005, 0.006, 0.007};
        const Real swinging[] = {0.03, 0.003, 0.03, 0.003};
        for (Int i = 1; i <= 4; ++i) control.ConvergenceHistory(i) = c.falling ? falling[i - 1] : swinging[i - 1];
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.HistorySelector, c.held ? HistoryChoice::HeldAtMaximumLoads : HistoryChoice::Default)
            << c.label;
    }
}

// A two-stream core split into cells across its width holds the march of
// each strip of a side within the load that takes its own flow to the other
// stream's inlet temperature: the strips by the other inlet take several
// times their flow's share of the shared duty. The fixtures' ideal-gas
// vapour (cp 1040 J/(kg K)) at 0.2 kg/s and 400 K against their constant-cp
// liquid (cp 4000 J/(kg K)) at 0.05 kg/s and 300 K, with a shared duty of
// 19000 W (as if another limit held it there): the vapour's march is held
// within 0.2 x 1040 x (300 - 400) = -20800 W, the liquid's within
// 0.05 x 4000 x (400 - 300) = 20000 W. A core not split into cells holds
// both at the shared duty, and either way the relaxed loads stop there.
class StripBound : public HeatBalanceConvergenceTest {
protected:
    void SetUp() override {
        HeatBalanceConvergenceTest::SetUp();
        fixtures::BuildNetworkStreamFixtures();
    }
    void TearDown() override { fixtures::ClearNetworkStreamFixtures(); }

    //! Side 1 the hot vapour and side 2 the cold liquid above, at 1 bar, their
    //! inlet states evaluated.
    void SetVapourAndLiquid() {
        const Int streams[] = {fixtures::kIdealGasVapour, fixtures::kConstantCpLiquid};
        const Real flows[] = {0.2, 0.05};
        const Real inlets[] = {400.0, 300.0};
        for (Int k = 1; k <= 2; ++k) {
            SideRecord& side = Side(k);
            side.Ifirst = k;
            side.Istream = streams[k - 1];
            side.InletState.MassFlow = side.OutletState.MassFlow = flows[k - 1];
            side.InletState.Pressure = side.OutletState.Pressure = 1.0e5;
            side.InletState.Temperature = inlets[k - 1];
            EvaluateFlowState(side.Istream, kStateGivenTemperature, side.InletState);
        }
    }

    //! The sides held at their maximum loads since `holdIteration`, in the
    //! last phase of the main run at `iteration`, the phase going on.
    void HeldInTheLastPhase(Int iteration, Int holdIteration) {
        control.RunWord = kMain;
        control.PhaseFollowWord = kPhaseFollowLast;
        control.HistorySelector = HistoryChoice::HeldAtMaximumLoads;
        control.Iteration = iteration;
        control.Phase.HoldIteration = holdIteration;
        control.EndFlag = kEndFlagContinue;
    }
};

TEST_F(StripBound, EachStripIsHeldAtTheLoadThatTakesItsFlowToTheOtherInlet) {
    for (const Int cells : {0, 2}) {
        Stage({{kHotStream, -19000.0, -21000.0}, {kColdStream, 19000.0, 21000.0}});
        SetVapourAndLiquid();
        for (Int k = 1; k <= 2; ++k) {
            SideRecord& side = Side(k);
            side.MaxLoadEstimate = k == 1 ? -19000.0 : 19000.0;
        }
        control.RunWord = kMain;
        control.Iteration = 6;
        control.CellsPerLayerGroup = cells;
        EvaluateHeatBalanceConvergence(control, *sides);
        ASSERT_EQ(control.HistorySelector, HistoryChoice::HeldAtMaximumLoads) << cells;
        EXPECT_NEAR(Side(1).LoadBound, cells > 0 ? -20800.0 : -19000.0, 1.0e-6) << cells;
        EXPECT_NEAR(Side(2).LoadBound, cells > 0 ? 20000.0 : 19000.0, 1.0e-6) << cells;
        EXPECT_DOUBLE_EQ(Side(1).NextHeatLoad, -19000.0) << cells;
        EXPECT_DOUBLE_EQ(Side(2).NextHeatLoad, 19000.0) << cells;
    }
}

// The finishing stage of sides held at their maximum loads: where the hot
// vapour's load takes it to the liquid's inlet temperature (0.2 kg/s x 1040
// J/(kg K) x (300 - 400) K = -20800 W), the bound is exact and the area
// ratio, which swings with the pinched steps, has no say: the phase ends
// on its settled loads and duties; so too once a hold was released in the
// phase, its sides left free where they were held (the multi-layer example
// at 1.11/0.47/0.45 times its flows, its loads and duties settled within
// 1e-6 for 350 iterations while the area ratios swung by 1-7 %). Held at a
// pinch inside the exchanger, the loads at their bounds, the outlet
// pressures tell in its place: settled, the phase ends; still drifting by
// 1e-5 an iteration, or the loads 0.1 % short of their bounds, the swinging
// area ratio keeps it finishing, as it does a core never held. Held at
// either pinch, outlet pressures that jumped (a condensate front passing a
// point) 10 iterations ago, where jumps came up to 20 apart in the hold,
// keep it finishing however settled they look since; 20 after, it ends.
// Held at the end with the vapour condensing, the outlet pressures tell too:
// the steam condenser at four times its area, its loads exact, drifted
// 1e-5 an iteration with a held march's collapse jittering the changes
// (newest -7.26e-6, 5.71e-6, -2.77e-5, 1.1e-9, -2.2e-5) and ended there,
// 7.2e-4 below its fixed point; a pressure gathering speed towards its next
// jump (a condenser at 1.8 times its steam, 3.9 % off) keeps it finishing
// as well, and so does a drift that paused for two iterations after a
// collapse (nine times the area: its two newest changes, 8.4e-7 and 9e-8,
// would have ended it 2.3e-4 off); a drift contracting by 0.8 an
// iteration, 6e-6 to come by its rate, ends. Sides that keep one phase end
// on their loads as before.
TEST_F(StripBound, AHoldAtAnEndPinchFinishesWithoutItsAreaRatio) {
    static constexpr Real kJittered[] = {-7.26e-6, 5.71e-6, -2.77e-5, 1.11e-9, -2.2e-5};
    static constexpr Real kGathering[] = {1.34e-7, 1.21e-7, 1.09e-7, 9.83e-8, 8.88e-8};
    static constexpr Real kContracting[] = {-1e-6, -1.25e-6, -1.5625e-6, -1.953125e-6, -2.44140625e-6};
    static constexpr Real kPaused[] = {-8.41e-7, 9.06e-8, -4.57e-6, -2.5e-6, -3.82e-6};
    struct Case {
        const char* label;
        Real load;  //!< [W] of the cold side; the hot side's is its negative
        bool held;
        Int endFlag;
        SolveReason reason;  //!< how it settled, or what holds it
        Int released = 0;
        Real pressureChange = 0.0;      //!< each side's outlet pressure change per iteration
        Real boundShare = 1.0;          //!< the load bound over the load
        Int sinceJump = 0;              //!< iterations since the outlet pressures' latest jump
        Int jumpInterval = 0;           //!< the longest interval between two jumps of the hold
        const Real* changes = nullptr;  //!< the pressure changes, newest first, in place of the fill
        bool onePhase = false;          //!< the vapour leaves as vapour
    };
    constexpr Int kEnd = kEndFlagEndPhase;
    constexpr Int kOn = kEndFlagFinishing;
    for (const Case& c :
         {Case{"held at the end", 20800.0, true, kEnd, R::SettledLoadsDutiesPressures},
          Case{"held at the end, a jump 10 ago, 20 between", 20800.0, true, kOn, R::FrontMayStillMove, 0, 0.0, 1.0, 10,
               20},
          Case{"held inside, a jump 10 ago, 20 between", 19000.0, true, kOn, R::FrontMayStillMove, 0, 0.0, 1.0, 10, 20},
          Case{"held at the end, a jump 20 ago, 20 between", 20800.0, true, kEnd, R::SettledLoadsDutiesPressures, 0,
               0.0, 1.0, 20, 20},
          Case{"held inside, pressures settled", 19000.0, true, kEnd, R::SettledLoadsDutiesPressures},
          Case{"held inside, a pressure drifting", 19000.0, true, kOn, R::PressureStillMoves, 0, 1e-5},
          Case{"held inside, loads short of their bounds", 19000.0, true, kOn, R::AreaRatiosStillMove, 0, 0.0, 1.001},
          Case{"not held", 20800.0, false, kOn, R::AreaRatiosStillMove},
          Case{"released", 19000.0, false, kEnd, R::SettledLoadsDuties, 1},
          Case{"held at the end, a drift jittered by a collapse", 20800.0, true, kOn, R::PressureStillDrifts, 0, 0.0,
               1.0, 0, 0, kJittered},
          Case{"held at the end, a pressure gathering speed", 20800.0, true, kOn, R::PressureStillDrifts, 0, 0.0, 1.0,
               0, 0, kGathering},
          Case{"held at the end, one phase, a drift jittered", 20800.0, true, kEnd, R::SettledLoadsDuties, 0, 0.0, 1.0,
               0, 0, kJittered, true},
          Case{"held at the end, a drift leaving 6e-6", 20800.0, true, kEnd, R::SettledLoadsDutiesPressures, 0, 0.0,
               1.0, 0, 0, kContracting},
          Case{"held at the end, a drift paused after a collapse", 20800.0, true, kOn, R::PressureStillDrifts, 0, 0.0,
               1.0, 0, 0, kPaused}}) {
        Stage({{kHotStream, -c.load, -c.load}, {kColdStream, c.load, c.load}});
        SetVapourAndLiquid();
        for (Int k = 1; k <= 2; ++k) {
            SideRecord& side = Side(k);
            side.KsimulQ = kLoadChangeByOutletEnthalpy;
            side.MaxLoadEstimate = side.LoadBound = side.HeatLoad * c.boundShare;
            side.SideHeatLoadHistory.fill(side.HeatLoad);
            side.SideDutyHistory.fill(side.HeatLoad);
            side.PressureChangeHistory.fill(c.pressureChange);
            // The call enters the newest change, the side's measure, before the older four.
            if (c.changes != nullptr) {
                side.ConvergenceP = c.changes[0];
                for (Int i = 1; i <= 4; ++i) side.PressureChangeHistory(i) = c.changes[i];
            }
            // The vapour condenses (leaves as liquid) unless it keeps one phase.
            side.OutletState.VapourFraction = c.onePhase ? side.InletState.VapourFraction : 0.0;
            // The area ratio swings by a third from one iteration to the next.
            side.AreaRatio = 0.6;
            side.SideAreaRatioHistory.fill(0.9);
        }
        FillControlHistories(c.load);
        control.ConvergenceHistory.fill(0.0);
        control.AreaRatioHistory.fill(0.9);
        control.RunWord = kMain;
        control.PhaseFollowWord = kPhaseFollowLast;
        control.HistorySelector = c.held ? HistoryChoice::HeldAtMaximumLoads : HistoryChoice::Default;
        control.Phase.HoldReleased = c.released == 1;
        control.Iteration = 50;
        control.EndFlag = kEndFlagFinishing;
        control.FinishCount = 20;
        control.Phase.PressureJumpAt = c.jumpInterval > 0 ? std::optional<Int>(51 - c.sinceJump) : std::nullopt;
        control.Phase.PressureJumpInterval = c.jumpInterval;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.IterationStatus, kIterationConverged) << c.label;
        EXPECT_EQ(control.EndFlag, c.endFlag) << c.label;
        EXPECT_EQ(control.Phase.Verdict.reason, c.reason) << c.label;
        EXPECT_EQ(control.Phase.Verdict.hold,
                  c.held ? SolveHold::Held : (c.released == 1 ? SolveHold::Released : SolveHold::Free))
            << c.label;
    }
}

// The record the finish above reads: held since the iteration before, an
// iteration whose outlet pressure changed by more than the tolerance is a
// jump, and the longest interval between two jumps of the hold is kept (a
// shorter one leaves it); the first jump of a hold has no interval, a change
// within the tolerance is none, and sides not held forget both. A jump more
// than five iterations after the change before it and after the hold's entry
// (the pressures stood still, then a front passed a point) counts, signed by
// its way, in a row of jumps one way: one the other way starts a new row; a
// change three after the one before (the pressure settling after a jump) or
// three after the hold's entry (the loads' own jump to their bounds) does
// not count, and sides not held forget the row.
TEST_F(StripBound, AHoldNotesItsOutletPressuresJumps) {
    struct Case {
        const char* label;
        bool held;
        Real change;   //!< side 1's outlet pressure change this iteration, over the tolerance
        Int jumpAt;    //!< the latest jump before the call
        Int interval;  //!< the longest interval before the call
        Int jumpAtAfter;
        Int intervalAfter;
        Int rowAfter;       //!< the jumps one way in a row after the call
        Int holdBegan = 0;  //!< the iteration the hold began
        Int row = 0;        //!< the jumps one way in a row before the call
    };
    // The call is iteration 51.
    for (const Case& c : {Case{"a jump after a longer interval", true, 2.0, 40, 5, 51, 11, 1},
                          Case{"a jump after a shorter interval", true, -2.0, 48, 20, 51, 20, 0},
                          Case{"the hold's first jump", true, 2.0, 0, 0, 51, 0, 1},
                          Case{"the hold's first jump, at its entry", true, 2.0, 0, 0, 51, 0, 0, 48},
                          // Each side of kDriftQuiet: five iterations still is no stillness, six is.
                          Case{"a jump five after the one before", true, -2.0, 46, 20, 51, 20, 0},
                          Case{"a jump six after the one before", true, -2.0, 45, 20, 51, 20, -1},
                          Case{"the hold's first jump, five after its entry", true, 2.0, 0, 0, 51, 0, 0, 46},
                          Case{"the hold's first jump, six after its entry", true, 2.0, 0, 0, 51, 0, 1, 45},
                          Case{"a second jump one way", true, -2.0, 40, 5, 51, 11, -2, 0, -1},
                          Case{"a jump the other way", true, 2.0, 40, 5, 51, 11, 1, 0, -2},
                          Case{"a change within the tolerance", true, 0.5, 40, 5, 40, 5, 1, 0, 1},
                          Case{"not held", false, 2.0, 40, 5, 0, 0, 0, 0, 2}}) {
        Stage({{kHotStream, -19000.0, -19000.0}, {kColdStream, 19000.0, 19000.0}});
        SetVapourAndLiquid();
        for (Int k = 1; k <= 2; ++k) Side(k).MaxLoadEstimate = Side(k).LoadBound = Side(k).HeatLoad;
        HeldInTheLastPhase(50, 10);
        if (!c.held) control.HistorySelector = HistoryChoice::Default;
        control.Phase.HoldBegan = c.holdBegan;
        control.Phase.FrontDriftJumps = c.row;
        control.Phase.PressureJumpAt = c.jumpAt > 0 ? std::optional<Int>(c.jumpAt) : std::nullopt;
        control.Phase.PressureJumpInterval = c.interval;
        Side(1).ConvergenceP = c.change * control.ToleranceP;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.Phase.PressureJumpAt.value_or(0), c.jumpAtAfter) << c.label;
        EXPECT_EQ(control.Phase.PressureJumpInterval, c.intervalAfter) << c.label;
        EXPECT_EQ(control.Phase.FrontDriftJumps, c.rowAfter) << c.label;
    }
}

// The finish of a hold whose loads, duties and outlet pressures stand
// settled at their bounds (a pinch inside, 19000 W) asks also whether the
// core's area bears the held duty out, by the heat the bound held back from
// the sides' marches in the hold. A partial condenser held at its dew-point
// pinch with the profiles of loads past the maximum, its march meeting the
// bound on them while they relaxed (365, 304, 249, 199, 155 W held back),
// keeps finishing, from its third held march on: its march fell below the
// bound five iterations later and its loads to its answer, 4 % lower.
// Held back and settled (the steam condenser with ten times its area: 56 kW
// of 145), settling geometrically to 1000 W, shrinking by 10 W an iteration
// (under ten tolerances of the load, 19 W), or steady but for one march that
// collapsed below its bound, the hold ends; so it does where no march reached
// its bound. Two marches made in the hold tell nothing yet.
TEST_F(StripBound, AHeldDutyEndsOnlyWhereTheCoresAreaBearsItOut) {
    static constexpr Real kShrinking[] = {155.0, 199.0, 249.0, 304.0, 365.0};
    static constexpr Real kSettled[] = {55800.0, 55800.0, 55800.0, 55800.0, 55800.0};
    static constexpr Real kSettling[] = {1025.0, 1050.0, 1100.0, 1200.0, 1400.0};
    static constexpr Real kCollapsedOnce[] = {500.0, 500.0, 0.0, 500.0, 500.0};
    static constexpr Real kNone[] = {0.0, 0.0, 0.0, 0.0, 0.0};
    static constexpr Real kSlowlyShrinking[] = {150.0, 160.0, 170.0, 180.0, 190.0};
    struct Case {
        const char* label;
        const Real* heldBack;  //!< each side's held-back heat [W], newest (this iteration's march) first
        Int holdBegan;         //!< the call is iteration 51
        Int endFlag;
    };
    for (const Case& c :
         {Case{"shrinking towards nothing", kShrinking, 40, kEndFlagFinishing},
          Case{"shrinking, three marches in the hold", kShrinking, 48, kEndFlagFinishing},
          Case{"settled", kSettled, 40, kEndFlagEndPhase}, Case{"settling to 1000 W", kSettling, 40, kEndFlagEndPhase},
          Case{"shrinking by 10 W an iteration", kSlowlyShrinking, 40, kEndFlagEndPhase},
          Case{"steady but for one collapse", kCollapsedOnce, 40, kEndFlagEndPhase},
          Case{"settled, two marches in the hold", kSettled, 49, kEndFlagFinishing},
          Case{"nothing held back, two marches in the hold", kNone, 49, kEndFlagEndPhase}}) {
        Stage({{kHotStream, -19000.0, -19000.0}, {kColdStream, 19000.0, 19000.0}});
        SetVapourAndLiquid();
        for (Int k = 1; k <= 2; ++k) {
            SideRecord& side = Side(k);
            side.KsimulQ = kLoadChangeByOutletEnthalpy;
            side.MaxLoadEstimate = side.LoadBound = side.HeatLoad;
            side.SideHeatLoadHistory.fill(side.HeatLoad);
            side.SideDutyHistory.fill(side.HeatLoad);
            side.PressureChangeHistory.fill(0.0);
            side.OutletState.VapourFraction = 0.0;
            side.HeldBackHeat = c.heldBack[0];
            for (Int i = 1; i <= 4; ++i) side.HeldBackHistory(i) = c.heldBack[i];
        }
        FillControlHistories(19000.0);
        control.ConvergenceHistory.fill(0.0);
        control.AreaRatioHistory.fill(1.0);
        HeldInTheLastPhase(50, 10);
        control.Phase.HoldBegan = c.holdBegan;
        control.EndFlag = kEndFlagFinishing;
        control.FinishCount = 20;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.IterationStatus, kIterationConverged) << c.label;
        EXPECT_EQ(control.EndFlag, c.endFlag) << c.label;
        // The verdict of a held duty not borne out says so.
        EXPECT_EQ(control.Phase.Verdict.reason == SolveReason::HeldDutyNotBorneOut, c.endFlag == kEndFlagFinishing)
            << c.label;
    }
}

// The held step where a front drifts: the steam condenser at 1.5 times its
// steam and 0.8 times its water, held at its steam's dew point inside the
// core, its loads at their bounds, crawled its condensate front a grid
// point in some forty iterations at the step of 0.05 and ended 442 after
// 500. Once the hold's pressures jumped after standing still twice one way
// in a row (either way), the held step's base grows fourfold, to 0.2: a held
// step of 0.18 grows by a tenth, to 0.198, where after a single jump, or
// held at an end pinch (the vapour taken to the liquid's inlet, 20800 W),
// it falls to the base 0.05 (0.5 x the relaxation 0.1).
TEST_F(StripBound, AFrontDriftingAtAnInnerPinchGrowsTheHeldStep) {
    struct Case {
        const char* label;
        Real load;  //!< [W] of the cold side; the hot side's is its negative
        Int row;    //!< the jumps one way in a row
        Real step;
    };
    for (const Case& c :
         {Case{"held inside, two jumps up", 19000.0, 2, 0.198}, Case{"held inside, two jumps down", 19000.0, -2, 0.198},
          Case{"held inside, a single jump", 19000.0, 1, 0.05}, Case{"held at the end, two jumps", 20800.0, 2, 0.05}}) {
        control = SolverControlBlock{};
        HeatBalanceConvergenceTest::SetUp();
        sides = std::make_unique<SideTable>();
        Stage({{kHotStream, -c.load, -c.load}, {kColdStream, c.load, c.load}});
        SetVapourAndLiquid();
        for (Int k = 1; k <= 2; ++k) {
            SideRecord& side = Side(k);
            side.KsimulQ = kLoadChangeByOutletEnthalpy;
            side.MaxLoadEstimate = side.LoadBound = side.HeatLoad;
            side.SideHeatLoadHistory.fill(side.HeatLoad);
            side.SideDutyHistory.fill(side.HeatLoad);
            side.RelaxFactor1 = side.RelaxFactor = 0.18;
        }
        FillControlHistories(c.load);
        control.ConvergenceHistory.fill(0.0);
        control.AreaRatioHistory.fill(1.0);
        HeldInTheLastPhase(50, 10);
        control.Phase.HoldBegan = 10;
        control.Phase.FrontDriftJumps = c.row;
        // A jump five iterations ago, where jumps came 20 apart, keeps the
        // phase going.
        control.Phase.PressureJumpAt = 46;
        control.Phase.PressureJumpInterval = 20;
        EvaluateHeatBalanceConvergence(control, *sides);
        ASSERT_NE(control.EndFlag, kEndFlagEndPhase) << c.label;
        for (Int k = 1; k <= 2; ++k) EXPECT_NEAR(Side(k).RelaxFactor1, c.step, 1e-12) << c.label << " side " << k;
    }
}

// A held march that collapses for one iteration: the steam condenser with
// five times its area, held at the end pinch (steam cooled to the water's
// inlet), reaches its bound for a hundred iterations and then exchanges 30 %
// less for one (the wall clamp of the first iterations letting go); the
// loads that followed it crept back for hundreds of iterations (the area
// ratios of the pinched steps, swinging, halving the held step), and at
// 5,000 iterations the steam's load stood 3.6 % short. At the end pinch
// (20800 W here), the hot side condensing, a march that was at its bound
// the iteration before and falls short of it by more than ten times the
// tolerance moves neither load nor profile; one that stays short, one short
// by less, any march held at an estimated bound (19000 W, a pinch inside)
// and the marches of sides that keep one phase are followed.
TEST_F(StripBound, AtAnEndPinchAOneIterationCollapseOfTheHeldMarchIsNotFollowed) {
    struct Case {
        const char* label;
        Real load;               //!< [W] of the cold side, its bound; the hot side's is its negative
        Real dutyBefore;         //!< [W] the cold side's exchanged heat the iteration before
        Real duty;               //!< [W] its exchanged heat now
        bool followed;           //!< the loads move towards the duty
        Real step;               //!< the held step taken
        bool condensing = true;  //!< the hot side enters as vapour and leaves as liquid
    };
    for (const Case& c : {Case{"collapse at the end", 20800.0, 20800.0, 14000.0, false, 0.0},
                          Case{"short twice at the end", 20800.0, 14000.0, 14000.0, true, 0.05},
                          Case{"short by five tolerances", 20800.0, 20800.0, 20790.0, true, 0.05},
                          // Each side of kFallTolerances: nine tolerances short is followed, eleven is a collapse.
                          Case{"short by nine tolerances", 20800.0, 20800.0, 20800.0 * (1.0 - 9.0e-4), true, 0.05},
                          Case{"short by eleven tolerances", 20800.0, 20800.0, 20800.0 * (1.0 - 1.1e-3), false, 0.0},
                          Case{"collapse inside", 19000.0, 19000.0, 14000.0, true, 0.05},
                          Case{"one phase", 20800.0, 20800.0, 14000.0, true, 0.05, false}}) {
        Stage({{kHotStream, -c.load, -c.duty}, {kColdStream, c.load, c.duty}});
        SetVapourAndLiquid();
        for (Int k = 1; k <= 2; ++k) {
            SideRecord& side = Side(k);
            const Real sign = k == 1 ? -1.0 : 1.0;
            side.KsimulQ = kLoadChangeByOutletEnthalpy;
            side.MaxLoadEstimate = side.LoadBound = side.HeatLoad;
            side.SideHeatLoadHistory.fill(side.HeatLoad);
            side.SideDutyHistory.fill(sign * c.dutyBefore);
            side.PressureChangeHistory.fill(0.0);
            // The hold's earlier marches reached the bound: it still holds them.
            side.HeldBackHistory.fill(100.0);
            side.RelaxFactor1 = side.RelaxFactor = 0.05;
            side.OutletState.VapourFraction = side.InletState.VapourFraction;
        }
        if (c.condensing) {
            Side(1).InletState.VapourFraction = 1.0;
            Side(1).OutletState.VapourFraction = 0.0;
        }
        FillControlHistories(c.load);
        control.ConvergenceHistory.fill(0.0);
        control.AreaRatioHistory.fill(1.0);
        HeldInTheLastPhase(150, 100);
        EvaluateHeatBalanceConvergence(control, *sides);
        ASSERT_EQ(control.HistorySelector, HistoryChoice::HeldAtMaximumLoads) << c.label;
        for (Int k = 1; k <= 2; ++k) {
            const SideRecord& side = Side(k);
            EXPECT_NEAR(side.RelaxFactor, c.step, 1.0e-12) << c.label << " side " << k;
            if (c.followed)
                EXPECT_LT(std::abs(side.NextHeatLoad), c.load) << c.label << " side " << k;
            else
                EXPECT_DOUBLE_EQ(side.NextHeatLoad, side.HeatLoad) << c.label << " side " << k;
        }
    }
}

// A hold whose sides each meet their own march while the balance stays open
// does not progress, however far below its start it stands: a four-pass
// co-current core, held from a distance of 0.119 at a hot bound its cold
// strips cannot take, stood so (measure nothing, balance 0.31 % open) to its
// limit, the hold refreshed at every iteration. Here the hot vapour's load
// and duty are 1000 W, the cold liquid's 1003 W: the balance 3 / 1001.5
// stands open below a tenth of 0.119, and the hold goes after its hundred
// iterations; so too with the hot duty 1000.1 W (measure 5e-5, within the
// tolerance). With the hot duty at 1000.6 or 1003 W the hot side is still
// moving (measure 3e-4 or 0.0015, over the tolerance): that hold
// progresses and has its hundred iterations from here, as has one at its
// answer (balance 5e-5) whose outlet pressures still move.
TEST_F(StripBound, AHoldAtItsOwnMarchesWithTheBalanceOpenIsReleased) {
    struct Case {
        const char* label;
        Real hotDuty;  //!< [W] against its load of 1000 W
        Int heldFor;   //!< iterations since the hold's latest progress, after this one
        bool released;
        bool progresses;
        Real cold = 1003.0;   //!< [W] the cold side's load and duty
        Real pressure = 0.0;  //!< each side's outlet pressure change, relative
    };
    for (const Case& c : {Case{"own marches, at the window", 1000.0, 100, false, false},
                          Case{"at its answer, its pressures settling", 1000.0, 101, false, true, 1000.05, 1.0e-3},
                          Case{"own marches, past it", 1000.0, 101, true, false},
                          Case{"own marches within the tolerance", 1000.1, 101, true, false},
                          Case{"moving by three tolerances", 1000.6, 101, false, true},
                          Case{"still moving, past it", 1003.0, 101, false, true}}) {
        control = SolverControlBlock{};
        *sides = SideTable{};
        HeatBalanceConvergenceTest::SetUp();
        Stage({{kHotStream, -1000.0, -c.hotDuty}, {kColdStream, c.cold, c.cold}});
        SetVapourAndLiquid();
        for (Int k = 1; k <= 2; ++k) {
            SideRecord& side = Side(k);
            side.KsimulQ = kLoadChangeByOutletEnthalpy;
            side.MaxLoadEstimate = side.LoadBound = k == 1 ? -1.0e5 : 1.0e5;
            side.ConvergenceP = c.pressure;
        }
        control.ConvergenceHistory.fill(0.0);
        HeldInTheLastPhase(20, 21 - c.heldFor);
        control.Phase.HoldReleased = false;
        control.Phase.HoldMeasure = 0.119;
        EvaluateHeatBalanceConvergence(control, *sides);
        EXPECT_EQ(control.Phase.HoldReleased, c.released) << c.label;
        EXPECT_EQ(control.HistorySelector, c.released ? HistoryChoice::Default : HistoryChoice::HeldAtMaximumLoads)
            << c.label;
        if (!c.released) EXPECT_EQ(control.Phase.HoldIteration, c.progresses ? 21 : 21 - c.heldFor) << c.label;
    }
}

}  // namespace
}  // namespace pf
