// Tests of the heat-balance convergence test over small hand-built control
// blocks and sides: the histories, the measure by class, the criteria and
// trends, the finishing stage and runaway guard, the relaxation with its
// damping and maximum-load clamp, and the relaxation as a fixed-point
// iteration towards the exchanged heat.
#include "simulation/steps/HeatBalanceConvergence.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "services/values/ValueGiven.hpp"
#include "stores/run/words/IstreamWords.hpp"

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
// the heat balance) and the pressures, the history each phase tests, and the
// end flag they give.
struct CriterionCase {
    std::string label;
    Int criterion;
    bool flatSlope;  //!< the tested history is flat
    bool smallMeasure;
    Int pressureOk;
    Int runWord;
    Int selector;
    Int phaseFollow;
    Int status;
    Int endFlag;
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
    if (c.selector == kHistoryMaximumLoad) tested = &control.HeatLoadHistory;
    if (c.selector == kHistoryWorkingDuty) tested = &control.DutyHistory;
    if (c.flatSlope)
        for (Int i = 1; i <= 5; ++i) (*tested)(i) = 2.0;
    // A measure with no trend: alternately up and down.
    const Real m = c.smallMeasure ? 0.5 * kTolerance : 0.5;
    for (Int i = 1; i <= 5; ++i) control.ConvergenceHistory(i) = m * (i % 2 == 1 ? 1.0 : 1.1);
    DecideConvergence(c.pressureOk, c.balanceOk, control);
    EXPECT_EQ(control.IterationStatus, c.status);
    EXPECT_EQ(control.EndFlag, c.endFlag);
}

constexpr Int kMain = kRunWordPhaseTwo;
constexpr Int kRate = kRunWordRating;
const CriterionCase kCriterionCases[] = {
    {"Crit1SlopeOnly", 1, true, false, 0, kMain, 0, 1, 1, 2},
    {"Crit1NoSlope", 1, false, true, 1, kMain, 0, 1, 0, 0},
    {"Crit2NeedsMeasure", 2, true, false, 1, kMain, 0, 1, 0, 0},
    {"Crit2SlopeAndMeasure", 2, true, true, 0, kMain, 0, 1, 1, 2},
    {"Crit3NeedsPressure", 3, true, true, 0, kMain, 0, 1, 0, 0},
    {"Crit3SlopeAndPressure", 3, true, false, 1, kMain, 0, 1, 1, 2},
    {"Crit4All", 4, true, true, 1, kMain, 0, 2, 1, 2},
    {"Crit4NoPressure", 4, true, true, 0, kMain, 0, 1, 0, 0},
    // An open heat balance fails the measure: the criteria that take it.
    {"Crit2OpenBalance", 2, true, true, 1, kMain, 0, 1, 0, 0, 0},
    {"Crit4OpenBalance", 4, true, true, 1, kMain, 0, 1, 0, 0, 0},
    {"Crit3IgnoresTheBalance", 3, true, true, 1, kMain, 0, 1, 1, 2, 0},
    {"Crit5LastPhaseRunsOn", 5, true, true, 1, kMain, 0, 2, 1, 0},
    {"Crit5FirstPhaseRunsOn", 5, true, true, 1, kRate, 0, 0, 1, 0},
    {"Crit5FurtherPhaseFinishes", 5, true, true, 1, kMain, 0, 1, 1, 2},
    {"CritOutsideNever", 6, true, true, 1, kMain, 0, 1, 0, 0},
    // Phase 1 tests the area ratios, the switch the loads, the correction the duties.
    {"Phase1TestsAreaRatios", 1, true, false, 1, kRate, 0, 0, 1, 2},
    {"SwitchTestsLoads", 1, true, false, 1, kRate, kHistoryMaximumLoad, 0, 1, 2},
    {"CorrectionTestsDuties", 1, true, false, 1, kMain, kHistoryWorkingDuty, 0, 1, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, Criteria, ::testing::ValuesIn(kCriterionCases),
                         [](const auto& info) { return info.param.label; });

// The trend of an unconverged measure: rising, falling, or flat in the main
// phases after 10 iterations (which overrides).
TEST_F(HeatBalanceConvergenceTest, TrendsOfTheMeasureGiveStatus234) {
    struct Case {
        const char* label;
        Real h[5];
        Int iteration;
        Int runWord;
        Int status;
    };
    const Case cases[] = {
        {"rising", {0.5, 0.4, 0.3, 0.35, 0.2}, 6, kMain, kIterationDiverging},
        {"falling", {0.2, 0.3, 0.4, 0.35, 0.5}, 6, kMain, kIterationConverging},
        {"flat", {0.3, 0.3, 0.3, 0.3, 0.3}, 11, kMain, kIterationNotConverging},
        {"flatTooEarly", {0.3, 0.3, 0.3, 0.3, 0.3}, 10, kMain, kIterationNotConverged},
        {"flatFirstPhase", {0.3, 0.3, 0.3, 0.3, 0.3}, 11, kRate, kIterationNotConverged},
        {"risingBeforeTests", {0.5, 0.4, 0.3, 0.35, 0.2}, 5, kMain, kIterationNotConverged},
    };
    for (const Case& c : cases) {
        FillControlHistories(1.0);
        for (Int i = 1; i <= 5; ++i) control.HeatLoadHistory(i) = static_cast<Real>(i);  // no slope
        for (Int i = 1; i <= 5; ++i) control.ConvergenceHistory(i) = c.h[i - 1];
        control.Iteration = c.iteration;
        control.RunWord = c.runWord;
        control.SlopeMeasure = -3.0;
        DecideConvergence(1, 1, control);
        EXPECT_EQ(control.IterationStatus, c.status) << c.label;
        if (c.iteration <= 5) EXPECT_EQ(control.SlopeMeasure, -3.0) << c.label;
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
        EXPECT_EQ(control.EndFlag, finished + 1 >= 40 ? kEndFlagEndPhase : kEndFlagFinishing) << finished;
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
    Stage({{kColdStream, 1000.0, 7000.0}, {kHotStream, -1000.0, -1000.0}});
    for (Int k = 1; k <= 2; ++k) Side(k).Ifirst = k;
    Side(1).MaxLoadEstimate = 1000.0;
    Side(2).MaxLoadEstimate = -1000.0;
    control.RunWord = kMain;
    control.Iteration = 6;
    // Both loads at their maximum: the convergence test's own step is its
    // floor 0.01, and 0.99 x 1000 + 0.01 x 7000 = 1060 passes 1000; the
    // step of side 1 is cut to g = (1000 - 990) / 70.
    EvaluateHeatBalanceConvergence(control, *sides);
    EXPECT_EQ(control.HistorySelector, kHistoryMaximumLoad);
    EXPECT_TRUE(SidesHeldAtMaximumLoads(control));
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
    EXPECT_EQ(control.HistorySelector, kHistoryMaximumLoad);
    EXPECT_FALSE(DiffersFromNotGiven(Side(1).LoadBound));
    EXPECT_DOUBLE_EQ(Side(2).LoadBound, -700.0);
    EXPECT_DOUBLE_EQ(Side(3).LoadBound, -800.0);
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
    EXPECT_EQ(control.HistorySelector, kHistoryDefault);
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
        control.HistorySelector = kHistoryDefault;
        EvaluateHeatBalanceConvergence(control, *sides);
        const bool switched = runWord != kMain;
        EXPECT_EQ(control.HistorySelector, switched ? kHistoryMaximumLoad : kHistoryDefault);
        for (Int k = 1; k <= 2; ++k) {
            EXPECT_EQ(Side(k).AreaScale, switched ? kMaximumLoadAreaScale : 1.0) << k;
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
        DecideConvergence(1, 1, control);
        EXPECT_NEAR(control.SlopeMeasure, c.slope, 1e-14) << c.label;
    }
}

}  // namespace
}  // namespace pf
