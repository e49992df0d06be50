// The layer-count rules of one design iteration: the judgement of the
// iteration, the width targets of the next sizing, the rules for fixed layer
// counts and widths, and the widening targets.

#include "design/sizing/ApplyLayerCountRules.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/sizing/LayerCounts.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;

constexpr Int kHot = 1;
constexpr Int kCold = 0;
constexpr Int kAbsent = -1;

//! One call: streams added one by one, width 0.5 m, two exchangers in
//! parallel, area design factor 1, comfortable margins.
struct Rules {
    Int streams = 0;
    Int mode = kSeriesAvoidanceOff;
    DesignStreamInts hotCold{};
    DesignStreamInts layerSet{};
    DesignStreamInts fixed{};
    Int fixedCount = 0;
    Int balance = kLayersBalanced;
    Int widthFixed = 0;
    Real areaFactor = 1.0;
    Real parallel = 2.0;
    Real width = 0.5;
    DesignStreamReals length{};
    DesignStreamReals layers{};
    DesignStreamReals drop{};
    DesignStreamReals margin{};
    DesignStreamReals deltaT{};
    DesignStreamInts trend{};
    LayerGainMemory gains{};
    DesignStreamReals total{};
    DesignStreamReals dropMargin{};
    Int outcome = 99;

    Int Add(Int hot, Real L, Real fraction, Real areaMargin = 1.5, bool layersFixed = false) {
        ++streams;
        hotCold(streams) = hot;
        layers(streams) = L;
        drop(streams) = fraction;
        margin(streams) = areaMargin;
        length(streams) = 1.0;
        if (layersFixed) {
            fixed(streams) = 1;
            ++fixedCount;
        }
        return streams;
    }
    void Run(Int traceUnit = 0) {
        DesignIterationState st;
        st.SeriesAvoidanceMode = mode;
        st.LayerBalanceState = balance;
        st.FractionOfMaxDp = drop;
        st.StreamAreaMargin = margin;
        st.StreamMeanDeltaT = deltaT;
        st.MarginTrend = trend;
        st.LayerGains = gains;
        st.StreamTotalWidth = total;
        st.DesignOutcome = outcome;
        ApplyLayerCountRules(streams, traceUnit,
                             {.hotCold = hotCold,
                              .layerSet = layerSet,
                              .layersFixed = fixed,
                              .fixedLayerStreamCount = fixedCount,
                              .widthFixed = widthFixed},
                             {.areaDesignFactor = areaFactor,
                              .parallelCount = parallel,
                              .effectiveWidth = width,
                              .effectiveMainFin = length,
                              .streamLayers = layers,
                              .dropMargin = dropMargin},
                             st);
        trend = st.MarginTrend;
        gains = st.LayerGains;
        total = st.StreamTotalWidth;
        outcome = st.DesignOutcome;
    }
    //! The width factor of stream s: its target over its present layers' width.
    Real Factor(Int s) const { return total(s) / (width * layers(s) * parallel); }
};

// The judgement: a drop counts as used above 0.95 of the allowed or when one
// layer fewer would exceed it ((L/(L-1))^2 x fraction > 1); fixed layers only
// above 0.95.
struct OutcomeCase {
    const char* label;
    Real layers;
    Real fraction;
    bool fixed;
    Real margin;
    Int outcome;
};

class RulesOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(RulesOutcome, JudgesTheIteration) {
    const OutcomeCase& c = GetParam();
    Rules r;
    r.Add(kHot, c.layers, c.fraction, c.margin, c.fixed);
    r.Add(kCold, 10.0, 0.97);  // used, with its margin met
    r.Run();
    EXPECT_EQ(r.outcome, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    ApplyLayerCountRules, RulesOutcome,
    ::testing::Values(OutcomeCase{"usedAt097", 10.0, 0.97, false, 1.5, kOutcomeConverged},
                      // (10/9)^2 x 0.9 = 1.111: one layer fewer would exceed the drop.
                      OutcomeCase{"usedAt09WithTenLayers", 10.0, 0.9, false, 1.5, kOutcomeConverged},
                      // (20/19)^2 x 0.9 = 0.997: room for one layer fewer.
                      OutcomeCase{"roomAt09WithTwentyLayers", 20.0, 0.9, false, 1.5, kOutcomeAcceptable},
                      // One layer: c = 1000, used above a millionth.
                      OutcomeCase{"oneLayerUsedAboveAMillionth", 1.0, 2.0e-6, false, 1.5, kOutcomeConverged},
                      OutcomeCase{"oneLayerRoomBelowAMillionth", 1.0, 5.0e-7, false, 1.5, kOutcomeAcceptable},
                      OutcomeCase{"fixedHasRoomAt09", 10.0, 0.9, true, 1.5, kOutcomeAcceptable},
                      OutcomeCase{"fixedUsedAt096", 10.0, 0.96, true, 1.5, kOutcomeConverged},
                      OutcomeCase{"dropExceeded", 10.0, 1.01, false, 1.5, kOutcomeFailed},
                      OutcomeCase{"marginShort", 10.0, 0.97, false, 0.999, kOutcomeFailed},
                      OutcomeCase{"dropExceededAndMarginShort", 10.0, 1.01, false, 0.5, kOutcomeFailedBoth},
                      OutcomeCase{"roomAndMarginShort", 20.0, 0.5, false, 0.5, kOutcomeFailed}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ApplyLayerCountRules, ALayerSetIsJudgedAtItsLargestFraction) {
    // 0.5 alone would have room with ten layers; the set's 0.9 does not.
    for (const bool inOneSet : {true, false}) {
        Rules r;
        for (const Real f : {0.5, 0.9, 0.7}) r.Add(kHot, 10.0, f);
        r.Add(kCold, 10.0, 0.97);
        if (inOneSet) r.layerSet(1) = r.layerSet(2) = r.layerSet(3) = 1;
        r.Run();
        EXPECT_EQ(r.outcome, inOneSet ? kOutcomeConverged : kOutcomeAcceptable) << inOneSet;
        // The targets keep each stream's own fraction: sqrt(0.5) is cut to 0.9.
        EXPECT_NEAR(r.Factor(1), 0.9, 1e-12);
    }
}

TEST(ApplyLayerCountRules, ADropIsJudgedRaisedByItsMargin) {
    // A rating may find a drop above the sizing's by the stream's margin: a
    // drop within its allowance by less than that has exceeded it, and the
    // stream's 100 layers grow by sqrt of the raised fraction (at least 1 %).
    // Where even the raised fraction leaves room, the width keeps to the
    // stream's own fraction.
    struct Case {
        Real fraction;
        Real margin;
        Int outcome;
        Real factor;
    };
    for (const Case c : {Case{0.998, 0.0, kOutcomeConverged, 0.99}, Case{0.998, 0.0025, kOutcomeFailed, 1.01},
                         Case{0.985, 0.01, kOutcomeConverged, 0.99}, Case{0.995, 0.01, kOutcomeFailed, 1.01},
                         Case{1.02, 0.01, kOutcomeFailed, std::sqrt(1.02 * 1.01)},
                         Case{0.93, 0.0125, kOutcomeAcceptable, std::sqrt(0.93)}}) {
        Rules r;
        r.Add(kHot, 100.0, c.fraction);
        r.Add(kCold, 10.0, 0.97);
        r.dropMargin(1) = c.margin;
        r.Run();
        EXPECT_EQ(r.outcome, c.outcome) << c.fraction << " " << c.margin;
        EXPECT_NEAR(r.Factor(1), c.factor, 1e-12) << c.fraction << " " << c.margin;
    }
}

TEST(ApplyLayerCountRules, RoomOnASideTheBalanceRaisedOrAFallingMarginKeepsConvergence) {
    struct Case {
        Int balance;
        Int trend;
        Int outcome;
    };
    for (const Case c : {Case{kHotLayersRaised, 0, kOutcomeConverged}, Case{kColdLayersRaised, 0, kOutcomeAcceptable},
                         Case{kLayersBalanced, -1, kOutcomeConverged}, Case{kLayersBalanced, 0, kOutcomeAcceptable}}) {
        Rules r;
        r.Add(kHot, 20.0, 0.5);
        r.Add(kCold, 10.0, 0.97);
        r.balance = c.balance;
        r.trend(1) = c.trend;
        r.Run();
        EXPECT_EQ(r.outcome, c.outcome) << c.balance << " " << c.trend;
    }
}

TEST(ApplyLayerCountRules, MarginTrendDecaysByAFifthAndMovesByFive) {
    Rules r;
    r.Add(kHot, 10.0, 0.97, 1.5);
    r.Add(kCold, 10.0, 0.97, 0.999);
    r.Add(kCold, 10.0, 0.97, 0.5);
    r.trend(1) = 12;  // 4 x 12 / 5 = 9, + 5
    r.trend(2) = -7;  // -28 / 5 = -5 (toward zero), - 5
    r.trend(3) = 3;   // 12 / 5 = 2, - 5
    r.Run();
    EXPECT_EQ(r.trend(1), 14);
    EXPECT_EQ(r.trend(2), -10);
    EXPECT_EQ(r.trend(3), -3);
}

// Normal width targets: the factor on the stream's present total width.
struct FactorCase {
    const char* label;
    Real layers;
    Real fraction;
    Real margin;
    Int trendIn;
    Real factor;
};

class RulesWidthFactor : public ::testing::TestWithParam<FactorCase> {};

TEST_P(RulesWidthFactor, SetsTheTarget) {
    const FactorCase& c = GetParam();
    Rules r;
    r.Add(kHot, c.layers, c.fraction, c.margin);
    r.trend(1) = c.trendIn;
    r.Run();
    EXPECT_NEAR(r.Factor(1), c.factor, 1e-12);
    EXPECT_NEAR(r.total(1), c.factor * 0.5 * c.layers * 2.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(ApplyLayerCountRules, RulesWidthFactor,
                         ::testing::Values(
                             // 0.999 / 0.5 = 1.998, limited to 1.2.
                             FactorCase{"marginHalfLimitedTo12", 10.0, 0.5, 0.5, 0, 1.2},
                             // sqrt(0.64) = 0.8, raised to 0.9.
                             FactorCase{"drop064RaisedTo09", 10.0, 0.64, 1.5, 0, 0.9},
                             // sqrt(0.9801) = 0.99: at most max(0.99, 1 - 1/20) = 0.99.
                             FactorCase{"drop09801TwentyLayers", 20.0, 0.9801, 1.5, 0, 0.99},
                             // sqrt(0.996004) = 0.998 with 200 layers: a reduction of at least one
                             // layer (0.5 %), which is less than 1 %.
                             FactorCase{"reductionOfAtLeastOneLayer", 200.0, 0.996004, 1.5, 0, 0.995},
                             // A short margin asks for at least one more layer: 0.999 / 0.99 -> 1 + 1/10.
                             FactorCase{"atLeastOneMoreLayer", 10.0, 0.5, 0.99, 0, 1.1},
                             // Trend -20 -> -16 + 5 = -11 below -5: no narrowing.
                             FactorCase{"fallingMarginNoNarrowing", 10.0, 0.64, 1.5, -20, 1.0},
                             // Trend -13 -> -10 + 5 = -5, not below -5: narrowing by 1 % at most.
                             FactorCase{"trendAtMinusFiveStillNarrows", 10.0, 0.64, 1.5, -13, 0.99},
                             // Trend -10 -> -8 + 5 = -3: narrowing by 1 % at most.
                             FactorCase{"fallingMarginOnePercent", 10.0, 0.64, 1.5, -10, 0.99}),
                         [](const auto& info) { return std::string(info.param.label); });

// A stream that sets the core's length (its margin met, at most 1.001) while
// another's margin lies more than 1 % above its own is short for its share
// of the duty: it gains by the ratio of the two margins, at least a layer and
// at most 20 %, whatever room its drop has, and the iteration is not
// converged meanwhile. Streams whose margins agree keep the rules as they
// are, as do a stream whose margin is short by the limit and a fixed one.
struct ShortShareCase {
    const char* label;
    Real margin;       //!< of stream 1 (10 layers, 0.1 of its drop)
    Real otherMargin;  //!< of stream 2 (0.97 of its drop)
    bool fixed;        //!< stream 1's layers fixed
    Real factor;       //!< stream 1's width factor
    Int outcome;
};

class RulesShortShare : public ::testing::TestWithParam<ShortShareCase> {};

TEST_P(RulesShortShare, SetsTheTarget) {
    const ShortShareCase& c = GetParam();
    Rules r;
    r.Add(kHot, 10.0, 0.1, c.margin, c.fixed);
    r.Add(kHot, 10.0, 0.97, c.otherMargin);
    r.Add(kCold, 10.0, 0.97, c.margin);
    r.Run();
    EXPECT_NEAR(r.Factor(1), c.factor, 1e-12);
    EXPECT_EQ(r.outcome, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    ApplyLayerCountRules, RulesShortShare,
    ::testing::Values(ShortShareCase{"gainsTheRatioOfTheMargins", 1.0, 1.15, false, 1.15, kOutcomeAcceptable},
                      ShortShareCase{"gainsAtMostTwentyPercent", 1.0, 1.5, false, 1.2, kOutcomeAcceptable},
                      // 1.05 is less than one more layer (1 + 1/10).
                      ShortShareCase{"gainsAtLeastALayer", 1.0005, 1.0505, false, 1.1, kOutcomeAcceptable},
                      // Within 1 %: the drop's room narrows it (sqrt(0.1) is cut to 0.9).
                      ShortShareCase{"marginsWithinOnePercent", 1.0, 1.0099, false, 0.9, kOutcomeAcceptable},
                      // A margin above 1.001 does not set the length.
                      ShortShareCase{"aMarginAboveTheLengthsDoesNotGain", 1.0015, 1.5, false, 0.9, kOutcomeAcceptable},
                      // A short margin keeps the shortfall rule: 0.999 / 0.99 -> one more layer.
                      ShortShareCase{"aShortMarginKeepsItsRule", 0.99, 1.5, false, 1.1, kOutcomeFailed},
                      // Fixed layers do not gain; the iteration is still not converged.
                      ShortShareCase{"fixedLayersDoNotGain", 1.0, 1.5, true, 0.9, kOutcomeAcceptable}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ApplyLayerCountRules, AStreamSettingTheLengthDoesNotHoldConvergenceWhenAllAgree) {
    Rules r;
    r.Add(kHot, 10.0, 0.97, 1.0);
    r.Add(kCold, 10.0, 0.97, 1.0005);
    r.Run();
    EXPECT_EQ(r.outcome, kOutcomeConverged);
    EXPECT_NEAR(r.Factor(1), std::sqrt(0.97), 1e-12);  // the drop's rule alone
}

// The gains of a stream that sets the length stop for the pass once two of
// them in a row have each been without effect: each left it further short
// than the one before, while more than 10 % short, and raised its conductance
// per unit length (1 / (mean difference x length), its load fixed) by less
// than a quarter of the gain's share of layers on a log scale, as on a fin of
// flat factors. A gain that narrows the gap, or rises within 10 %, starts the
// count afresh; so does one that raises the conductance, whatever the others'
// margins do (they move with their own layers and the double banking).
struct GainRules {
    Rules r;
    //! Each step follows a gain of one layer; the conductance per length
    //! grows by the layers' ratio to the power `share`.
    bool GainsAt(Real otherMargin, Real share = 0.0) {
        const Real before = r.layers(1);
        r.layers(1) = before + 1.0;
        r.deltaT(1) /= std::pow(r.layers(1) / before, share);
        r.margin(2) = otherMargin;
        r.Run();
        return r.Factor(1) > 1.0;
    }
    GainRules(Real otherMargin) {
        r.Add(kHot, 10.0, 0.1, 1.0);
        r.Add(kHot, 10.0, 0.97, otherMargin);
        r.deltaT(1) = 5.0;
    }
};

TEST(ApplyLayerCountRules, GainsWithoutEffectTwiceInARowStop) {
    GainRules flat(1.3);
    EXPECT_TRUE(flat.GainsAt(1.3));
    EXPECT_TRUE(flat.GainsAt(1.25));   // nearer
    EXPECT_TRUE(flat.GainsAt(1.35));   // further short, once
    EXPECT_TRUE(flat.GainsAt(1.3));    // nearer: the count starts afresh
    EXPECT_TRUE(flat.GainsAt(1.32));   // further, once
    EXPECT_FALSE(flat.GainsAt(1.34));  // further, twice in a row: no more gains
    EXPECT_FALSE(flat.GainsAt(1.2));   // for the rest of the pass
    EXPECT_EQ(flat.r.outcome, kOutcomeAcceptable);

    // Further short at every gain, but each raised the stream's conductance
    // by more than a quarter of its share of layers: it goes on gaining.
    GainRules effective(1.3);
    for (const Real m : {1.3, 1.32, 1.34, 1.36, 1.38}) EXPECT_TRUE(effective.GainsAt(m, 0.3)) << m;
    // By less than a quarter: held back, as a flat fin.
    GainRules heldBack(1.3);
    EXPECT_TRUE(heldBack.GainsAt(1.3, 0.2));
    EXPECT_TRUE(heldBack.GainsAt(1.32, 0.2));
    EXPECT_FALSE(heldBack.GainsAt(1.34, 0.2));

    // Rises within 10 % are no sign: the layer steps alone move the margins.
    GainRules near(1.02);
    for (const Real m : {1.02, 1.05, 1.08, 1.09}) EXPECT_TRUE(near.GainsAt(m)) << m;
}

TEST(ApplyLayerCountRules, TheBalanceStateIsReportedOnTheTrace) {
    ReportUnits units;
    Rules r;
    r.Add(kHot, 10.0, 0.97);
    r.balance = kHotLayersRaised;
    r.Run(ReportUnits::kColumns);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns),
              std::vector<std::string>{"    NUMBER OF HOT LAYERS INCREASED TO BE HALF NUMBER OF COLD LAYERS"});
}

TEST(ApplyLayerCountRules, AllLayersFixedOneUsedStreamIsAdequate) {
    ReportUnits units;
    Rules r;
    r.Add(kHot, 10.0, 0.97, 1.5, true);
    r.Add(kCold, 10.0, 0.5, 1.5, true);
    r.widthFixed = 1;
    r.Run(ReportUnits::kColumns);
    EXPECT_EQ(r.outcome, kOutcomeConverged);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns),
              (std::vector<std::string>{"    FIXED NUMBER OF LAYERS - ONE STREAM CONVERGED IS ADEQUATE",
                                        "    WIDTH AND ALL LAYERS FIXED - LIMIT FURTHER ITERATIONS"}));
}

TEST(ApplyLayerCountRules, AFixedStreamOverItsDropGivesExtraLayersToFreeStreams) {
    ReportUnits units;
    Rules r;
    r.Add(kHot, 10.0, 1.2, 1.5, true);
    r.Add(kCold, 10.0, 0.5);   // extra: one layer (5 % of 10 is less)
    r.Add(kCold, 40.0, 0.5);   // extra: 5 % of 40 = 2 layers
    r.Add(kCold, 10.0, 1.1);   // exceeded: keeps the normal target
    r.Add(kCold, 40.0, 1.21);  // exceeded: sqrt(1.21) = 1.1, not the 2 extra layers (1.05)
    r.widthFixed = 1;
    r.Run(ReportUnits::kColumns);
    EXPECT_NEAR(r.total(2), 11.0 * 0.5 * 2.0, 1e-12);
    EXPECT_NEAR(r.total(3), 42.0 * 0.5 * 2.0, 1e-12);
    // sqrt(1.1) = 1.049 asks for more: at least one more layer.
    EXPECT_NEAR(r.Factor(4), 1.1, 1e-12);
    EXPECT_NEAR(r.Factor(5), 1.1, 1e-12);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns),
              std::vector<std::string>{"    WIDTH AND SOME LAYERS FIXED - ADD EXTRA LAYERS IN OTHER STREAMS"});
}

TEST(ApplyLayerCountRules, AStreamThatTakesNoPartIsLeftOutOfTheFixedLayerRules) {
    // Stream 3 takes no part: it is neither judged nor counted as a fixed
    // stream over its drop, so the free stream with room is narrowed.
    ReportUnits units;
    Rules r;
    r.Add(kHot, 10.0, 0.97, 1.5, true);
    r.Add(kCold, 20.0, 0.64);
    r.Add(kAbsent, 10.0, 5.0, 1.5, true);
    r.widthFixed = 1;
    r.Run(ReportUnits::kColumns);
    EXPECT_EQ(r.outcome, kOutcomeConverged);
    EXPECT_NEAR(r.Factor(2), 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(r.total(3), 0.0);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns),
              std::vector<std::string>{"    WIDTH AND SOME LAYERS FIXED - ONE STREAM CONVERGED IS ADEQUATE"});
}

// Widening: factor (H - 1)(d - dmin)/(dmean - dmin) + 1 with dmean weighted
// by layers x length.
TEST(ApplyLayerCountRules, WideningIsLinearInTheMeanTemperatureDifference) {
    struct Case {
        Int mode;
        Real H;
    };
    // A stream that takes no part (no layers, no difference) sits in slot 5
    // or, ahead of the others, in slot 1: it neither sets the smallest
    // difference nor weighs in the mean.
    for (const Case c : {Case{kWidenByTenPercent, 1.1}, Case{kWidenByTwentyPercent, 1.2}})
        for (const Int absentSlot : {0, 1, 5}) {
            Rules r;
            r.mode = c.mode;
            if (absentSlot == 1) r.Add(kAbsent, 0.0, 0.0);
            const Int first = r.streams + 1;
            for (const Real d : {-10.0, 30.0, 20.0, 50.0}) r.deltaT(r.Add(d < 0 ? kHot : kCold, 10.0, 0.5)) = d;
            r.layers(first + 3) = 30.0;
            if (absentSlot == 5) r.Add(kAbsent, 0.0, 0.0);
            // Weights 10, 10, 10, 30: dmean = (100 + 300 + 200 + 1500) / 60 = 35, dmin = 10.
            r.Run();
            const Real slope = (c.H - 1.0) / 25.0;
            EXPECT_NEAR(r.Factor(first), 1.0, 1e-12) << c.mode << " " << absentSlot;
            EXPECT_NEAR(r.Factor(first + 1), 1.0 + slope * 20.0, 1e-12) << c.mode << " " << absentSlot;
            EXPECT_NEAR(r.Factor(first + 2), 1.0 + slope * 10.0, 1e-12) << c.mode << " " << absentSlot;
            EXPECT_NEAR(r.Factor(first + 3), 1.0 + slope * 40.0, 1e-12) << c.mode << " " << absentSlot;
        }
}

TEST(ApplyLayerCountRules, WideningTakesALayerSetsWeightedDifferenceAndSparesFixedLayers) {
    Rules r;
    r.mode = kWidenByTenPercent;
    for (const Real d : {-10.0, -30.0, 40.0}) r.deltaT(r.Add(d < 0 ? kHot : kCold, 10.0, 0.5)) = d;
    r.layers(2) = 30.0;
    r.layerSet(1) = r.layerSet(2) = 1;
    r.fixed(3) = 1;
    r.fixedCount = 1;
    // Set 1: (100 + 900) / 40 = 25; dmean = (100 + 900 + 400) / 50 = 28; dmin 10.
    r.Run();
    const Real set = 1.0 + 0.1 * 15.0 / 18.0;
    EXPECT_NEAR(r.Factor(1), set, 1e-12);
    EXPECT_NEAR(r.Factor(2), set, 1e-12);
    EXPECT_NEAR(r.Factor(3), 1.0, 1e-12);
}

TEST(ApplyLayerCountRules, WideningWithoutWeightOrSpreadKeepsTheWidths) {
    // A zero weight total, or every difference equal, would divide by zero:
    // the factor is 1.
    for (const bool noLength : {true, false}) {
        Rules r;
        r.mode = kWidenByTwentyPercent;
        r.deltaT(r.Add(kHot, 10.0, 0.5)) = -20.0;
        r.deltaT(r.Add(kCold, 10.0, 0.5)) = noLength ? 40.0 : 20.0;
        if (noLength) r.length.fill(0.0);
        r.Run();
        for (Int s = 1; s <= 2; ++s) EXPECT_DOUBLE_EQ(r.total(s), 0.5 * 10.0 * 2.0) << noLength << " " << s;
    }
}

}  // namespace
}  // namespace pf
