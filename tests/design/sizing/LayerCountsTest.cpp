// Layer counts, width and layer-set heat loads of a design pass.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/sizing/LayerCounts.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {
namespace {

constexpr Int kHot = 1;
constexpr Int kCold = 0;

//! A pass of free streams of one layer each set: width fixed at 1 m, one
//! exchanger, sheets of 1 mm and fins of 5 mm, room to spare.
struct LayerCase {
    Int streams = 0;
    Real n = 1.0;
    Real t = 0.001;
    Real cap = 0.005;
    Real bar = 0.01;
    Real ratio = 1.1;
    DesignStreamReals finHeight{FillWith, 0.005};
    DesignSizeLimits limits{};
    DesignStreamReals totalWidth{};
    DesignStreamInts layerSet{};
    DesignStreamInts hotCold{FillWith, -1};
    Int widthFixed = 1;
    Int fixedCount = 0;
    DesignStreamInts layersFixed{};
    Real headerWidth = 0.0;
    Real W = 1.0;
    DesignStreamReals layers{};
    Real perExchanger = 0.0;
    Real stack = 0.0;
    Int state = 99;

    LayerCase() {
        limits(kSizeLimitLength) = 10.0;
        limits(kSizeLimitWidth) = 2.0;
        limits(kSizeLimitStackHeight) = 100.0;
    }
    void Add(Int hot, Real width, Real fixedLayers = 0.0) {
        ++streams;
        hotCold(streams) = hot;
        totalWidth(streams) = width;
        if (fixedLayers > 0.0) {
            layersFixed(streams) = 1;
            layers(streams) = fixedLayers;
            ++fixedCount;
        }
    }
    void Run() {
        CombineLinkedStreamValues(streams,
                                  {.parallelCount = n,
                                   .sheetThickness = t,
                                   .capSheetThickness = cap,
                                   .sideBarWidth = bar,
                                   .crossSectionRatio = ratio,
                                   .finHeight = finHeight,
                                   .sizeLimits = limits,
                                   .headerWidthRequirement = headerWidth},
                                  {.hotCold = hotCold,
                                   .layerSet = layerSet,
                                   .layersFixed = layersFixed,
                                   .fixedLayerStreamCount = fixedCount,
                                   .widthFixed = widthFixed},
                                  totalWidth,
                                  {.effectiveWidth = W,
                                   .streamLayers = layers,
                                   .layersPerExchanger = perExchanger,
                                   .stackHeight = stack,
                                   .balanceState = state});
    }
};

TEST(CombineLinkedStreamValues, FreeHotHeadGainsTheExcessCutToIt) {
    // Nc = 40 > 2 x 10: D = 20; the hot stream would gain 20 x 10/10 + 1 = 21,
    // cut to the 20 of the excess.
    LayerCase c;
    c.Add(kHot, 10.0);
    c.Add(kCold, 20.0);
    c.Add(kCold, 20.0);
    c.fixedCount = 1;  // keeps the widths unscaled, so the counts show the spread alone
    c.Run();
    EXPECT_EQ(c.state, kHotLayersRaised);
    EXPECT_DOUBLE_EQ(c.layers(1), 30.0);
    EXPECT_DOUBLE_EQ(c.layers(2), 20.0);
    EXPECT_DOUBLE_EQ(c.layers(3), 20.0);
    EXPECT_DOUBLE_EQ(c.perExchanger, 70.0);
    EXPECT_NEAR(c.stack, 2 * 0.005 - 0.001 + 70 * 0.006, 1e-12);
}

TEST(CombineLinkedStreamValues, WithTheHotLayersFixedTheColdHeadsLose) {
    LayerCase c;
    c.Add(kHot, 10.0, 10.0);
    c.Add(kCold, 20.0);
    c.Add(kCold, 20.0);
    c.Run();
    EXPECT_EQ(c.state, kColdLayersReduced);
    EXPECT_DOUBLE_EQ(c.layers(1), 10.0);
    EXPECT_DOUBLE_EQ(c.layers(2), 9.0);   // loses 20 x 20/40 + 1 = 11
    EXPECT_DOUBLE_EQ(c.layers(3), 11.0);  // loses the 9 left
}

TEST(CombineLinkedStreamValues, BothSidesFixedCannotBalance) {
    LayerCase c;
    c.Add(kHot, 10.0, 10.0);
    c.Add(kCold, 40.0, 40.0);
    c.Run();
    EXPECT_EQ(c.state, kLayersFixedUnbalanced);
    EXPECT_DOUBLE_EQ(c.layers(2), 40.0);
}

TEST(CombineLinkedStreamValues, WholeLayersFromTheWidthRequirement) {
    // n x W x 10 is ten layers exactly; a little more needs an eleventh.
    struct Case {
        const char* label;
        Real layersWorth;
        Real expected;
    };
    for (const Case& k : {Case{"exact", 10.0, 10.0}, Case{"over", 10.02, 11.0}, Case{"under", 9.98, 10.0}}) {
        LayerCase c;
        c.n = 2.0;
        c.W = 0.8;
        c.Add(kHot, k.layersWorth * 2.0 * 0.8);
        c.Add(kCold, k.layersWorth * 2.0 * 0.8);
        c.Run();
        EXPECT_DOUBLE_EQ(c.layers(1), k.expected) << k.label;
        EXPECT_EQ(c.state, kLayersBalanced) << k.label;
    }
}

TEST(CombineLinkedStreamValues, LayerCountCappedAndMarked) {
    LayerCase c;
    c.W = 1.0e-6;
    c.Add(kHot, 1.0);
    c.Add(kCold, 1.0);
    c.Run();
    EXPECT_EQ(c.state, kLayerCountCapped);
    EXPECT_DOUBLE_EQ(c.layers(1), kMaximumLayerCount);
    EXPECT_DOUBLE_EQ(c.layers(2), kMaximumLayerCount);
}

TEST(CombineLinkedStreamValues, NoWidthToDivideStillGivesTheCap) {
    LayerCase c;
    c.W = 0.0;
    c.Add(kHot, 1.0);
    c.Add(kCold, 1.0);
    c.Run();
    EXPECT_EQ(c.state, kLayerCountCapped);
    EXPECT_DOUBLE_EQ(c.layers(1), kMaximumLayerCount);
}

TEST(CombineLinkedStreamValues, LayerSetSharesItsWidestRequirement) {
    LayerCase c;
    c.Add(kHot, 10.0);
    c.Add(kHot, 14.5);
    c.Add(kCold, 20.0);
    c.layerSet(1) = 1;
    c.layerSet(2) = 1;
    c.Run();
    EXPECT_DOUBLE_EQ(c.layers(1), 15.0);
    EXPECT_DOUBLE_EQ(c.layers(2), 15.0);
    EXPECT_DOUBLE_EQ(c.perExchanger, 35.0);  // the member adds no layers of its own
}

TEST(CombineLinkedStreamValues, MembersKeepTheirHeadsCountThroughTheBalance) {
    // Hot 20 layers against a cold set of streams 2 and 3 of 4 layers: the
    // excess 20 - 2 x 4 = 12 goes to the cold head (4 -> 16), and its member,
    // which lies in the same layers, has 16 too.
    LayerCase c;
    c.Add(kHot, 20.0);
    c.Add(kCold, 4.0);
    c.Add(kCold, 4.0);
    c.layerSet(2) = 2;
    c.layerSet(3) = 2;
    c.fixedCount = 1;  // keeps the widths unscaled, so the counts show the spread alone
    c.Run();
    EXPECT_EQ(c.state, kColdLayersRaised);
    EXPECT_DOUBLE_EQ(c.layers(1), 20.0);
    EXPECT_DOUBLE_EQ(c.layers(2), 16.0);
    EXPECT_DOUBLE_EQ(c.layers(3), 16.0);
    EXPECT_DOUBLE_EQ(c.perExchanger, 36.0);
}

TEST(CombineLinkedStreamValues, FreeWidthFromTheCrossSectionAndItsLimits) {
    // One hot and one cold stream each needing 2 m2 of layer width, fins and
    // sheet 6 mm: X = 4 x 0.006 = 0.024 m2; W = sqrt(X / 1.5) = 0.126 m,
    // raised to the header requirement of 0.2 m.
    LayerCase c;
    c.widthFixed = 0;
    c.ratio = 1.5;
    c.W = 0.0;
    c.Add(kHot, 2.0);
    c.Add(kCold, 2.0);
    c.headerWidth = 0.2;
    c.Run();
    EXPECT_DOUBLE_EQ(c.layers(1), 10.0);
    EXPECT_NEAR(c.W, 0.2, 1e-12);

    LayerCase d = c;
    d.headerWidth = 0.0;
    d.limits(kSizeLimitWidth) = 0.1 + 2 * d.bar;  // at most 0.1 m between the bars
    d.Run();
    EXPECT_NEAR(d.W, 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(d.layers(1), 20.0);
}

// Two exchangers in parallel whose width, free and below its limit, is bound
// by the stack (a cross-section ratio of 20 would make them deeper still):
// X / Hmax leaves the whole layers over the stack limit by their rounding.
// Each exchanger was as deep as one alone, only narrower, so that no number
// in parallel brought it within; one widening in proportion to the excess,
// from the width the layers just hold, moved no count. The width now goes on
// until the layers fit, each stream's layers still holding its requirement.
TEST(CombineLinkedStreamValues, InParallelAStackOverByItsWholeLayersWidensUntilItFits) {
    struct Case {
        Real hot, cold, side;  // each stream's width requirement [m]
        Real limit;            // the stack limit [m]
    };
    // Over before by 1 to 9 mm, a layer of 6 mm or two (34 layers in 0.2 m).
    // The last one's hot layers are raised by the balance to half the cold
    // ones: a widening to where its own requirement would take a layer fewer
    // lies below the width and moves nothing.
    const Case cases[] = {{2.0, 3.0, 0.88, 0.20}, {2.37, 4.06, 0.59, 0.20}, {2.74, 3.0, 2.33, 0.20},
                          {2.0, 3.0, 0.59, 0.15}, {2.0, 3.0, 0.30, 0.10},   {2.0, 8.3, 1.75, 0.20}};
    for (const Case& k : cases) {
        LayerCase c;
        c.n = 2.0;
        c.widthFixed = 0;
        c.ratio = 20.0;
        c.W = 0.0;
        c.limits(kSizeLimitStackHeight) = k.limit;
        c.Add(kHot, k.hot);
        c.Add(kCold, k.cold);
        c.Add(kCold, k.side);
        c.Run();
        const std::string label = std::to_string(k.side) + " " + std::to_string(k.limit);
        // Within the limit, and no wider than the rounding asks: the stack
        // within a layer of each stream of it.
        EXPECT_LE(c.stack, k.limit) << label;
        EXPECT_GT(c.stack, k.limit - 3.0 * (0.005 + c.t)) << label;
        EXPECT_LT(c.W, 0.99 * (c.limits(kSizeLimitWidth) - 2.0 * c.bar)) << label;
        Real layers = 0.0;
        for (Int s = 1; s <= c.streams; ++s) {
            EXPECT_GE(c.layers(s) * c.n * c.W, c.totalWidth(s) * 0.999) << label << " stream " << s;
            layers += c.layers(s);
        }
        EXPECT_NEAR(c.stack, layers * (0.005 + c.t) + 2.0 * c.cap - c.t, 1e-12) << label;
    }
}

TEST(CombineLinkedStreamValues, HotAndColdTotalsEndWithinAFactorOfTwo) {
    struct Case {
        const char* label;
        Real hot[3];
        Real cold[3];
        Int fixedHot;  // the first hot stream's fixed layers, 0 free
    };
    const Case cases[] = {
        {"hot short", {3.0, 0.0, 0.0}, {20.0, 17.0, 9.0}, 0},
        {"cold short", {30.0, 22.0, 8.0}, {4.0, 0.0, 0.0}, 0},
        {"hot fixed", {5.0, 0.0, 0.0}, {33.0, 12.0, 0.0}, 5},
        {"many", {7.0, 3.0, 2.0}, {40.0, 31.0, 25.0}, 0},
    };
    for (const Case& k : cases) {
        LayerCase c;
        for (Int i = 0; i < 3; ++i)
            if (k.hot[i] > 0.0) c.Add(kHot, k.hot[i], i == 0 ? static_cast<Real>(k.fixedHot) : 0.0);
        for (Int i = 0; i < 3; ++i)
            if (k.cold[i] > 0.0) c.Add(kCold, k.cold[i]);
        c.Run();
        Real Nh = 0.0;
        Real Nc = 0.0;
        for (Int s = 1; s <= c.streams; ++s) (c.hotCold(s) == kHot ? Nh : Nc) += c.layers(s);
        ASSERT_NE(c.state, kLayersFixedUnbalanced) << k.label;
        EXPECT_LE(Nh, 2.0 * Nc) << k.label;
        EXPECT_GE(2.0 * Nh, Nc) << k.label;
    }
}

// Exactly on the limit: hot widths (and so layers) twice the cold ones are
// within a factor of two and stay as they are; one layer of the hot side
// more is beyond it and gives the cold side what it lacks.
TEST(CombineLinkedStreamValues, ExactlyTwiceTheOtherSideIsBalanced) {
    struct Case {
        const char* label;
        Real hot, cold;  //!< width requirements, layers at 1 m each
        Int state;
        Real coldLayers;
    };
    for (const Case& k : {Case{"hot twice the cold", 20.0, 10.0, kLayersBalanced, 10.0},
                          Case{"cold twice the hot", 10.0, 20.0, kLayersBalanced, 20.0},
                          Case{"hot one layer past twice", 21.0, 10.0, kColdLayersRaised, 11.0}}) {
        LayerCase c;
        c.Add(kHot, k.hot);
        c.Add(kCold, k.cold);
        c.fixedCount = 1;  // keeps the widths unscaled, so the counts show the rule alone
        c.Run();
        EXPECT_EQ(c.state, k.state) << k.label;
        EXPECT_DOUBLE_EQ(c.layers(1), k.hot) << k.label;
        EXPECT_DOUBLE_EQ(c.layers(2), k.coldLayers) << k.label;
    }
    // The same widths scaled: a side exactly twice the other is not raised.
    LayerCase c;
    c.Add(kHot, 20.0);
    c.Add(kCold, 10.0);
    c.Run();
    EXPECT_EQ(c.state, kLayersBalanced);
    EXPECT_DOUBLE_EQ(c.layers(2), 10.0);
}

class SumGroupHeatLoadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(designStreamArrays);
        ResetStore(compositeCurves);
        calculationStreamData.DoubleBankingType = 1;
        compositeCurves.CompositePointCount = 11;
    }
    void TearDown() override {
        ResetStore(designStreamArrays);
        ResetStore(compositeCurves);
        calculationStreamData.DoubleBankingType = 0;
    }
    //! Stream s over points a to b, its enthalpy falling 1000 J/kg per point.
    void Stream(Int s, Int hot, Int a, Int b, Real flow, Real layers) {
        streams = std::max(streams, s);
        hotCold(s) = hot;
        massFlow(s) = flow;
        this->layers(s) = layers;
        compositeCurves.StreamFirstPoint(s) = a;
        compositeCurves.StreamLastPoint(s) = b;
        for (Int k = a; k <= b; ++k) compositeCurves.StreamEnthalpy(k, s) = -1000.0 * k;
    }
    void Run() { SumGroupHeatLoads(streams, hotCold, layerSet, massFlow, layers, load, banked); }

    Int streams = 0;
    DesignStreamInts hotCold{FillWith, -1};
    DesignStreamInts layerSet{};
    DesignStreamReals massFlow{};
    DesignStreamReals layers{};
    DesignStreamReals load{};
    DesignStreamReals banked{};
};

TEST_F(SumGroupHeatLoadsTest, SetLoadsAddUpWithTheRedistributionSplit) {
    // Stream 3 runs points 1 to 11 (10 kW at 1 kg/s) and shares stream 1's
    // layers; stream 1 starts at point 5, after stream 3's point 4: stream 3
    // keeps the load after the point, 7 kW, and splits the 3 kW before it
    // 6 : 12 with stream 1's set. Stream 2 (cold) and stream 4 in its set.
    Stream(1, kHot, 5, 11, 2.0, 12.0);
    Stream(2, kCold, 1, 11, 3.0, 10.0);
    Stream(3, kHot, 1, 11, 1.0, 6.0);
    Stream(4, kCold, 1, 6, 1.0, 10.0);
    layerSet(2) = 2;
    layerSet(4) = 2;
    designStreamArrays.RedistributionCode(3) = 1;
    designStreamArrays.RedistributionPartner(3) = 1;
    designStreamArrays.RedistributionPoint(3) = 4;
    Run();
    const Real q3own = 7000.0, q3shared = 3000.0, share = 6.0 / 18.0;
    EXPECT_DOUBLE_EQ(load(1), 2.0 * 6000.0 + (1.0 - share) * q3shared);
    EXPECT_DOUBLE_EQ(load(3), q3own + share * q3shared);
    EXPECT_DOUBLE_EQ(load(2), 30000.0 + 5000.0);
    EXPECT_DOUBLE_EQ(load(4), load(2));
    // The sum of |m dh| of every stream, each counted once per set.
    EXPECT_DOUBLE_EQ(load(1) + load(3), 12000.0 + 10000.0);
}

TEST_F(SumGroupHeatLoadsTest, BalancedTotalsBankTwoLayersOfTheLeastLoadedHead) {
    Stream(1, kHot, 1, 11, 1.0, 20.0);  // 500 W per layer
    Stream(2, kHot, 1, 11, 3.0, 20.0);
    Stream(3, kCold, 1, 11, 2.0, 40.0);  // 500 W per layer: the hot one is kept
    Stream(4, kCold, 1, 11, 0.2, 0.0);
    hotCold(4) = -1;
    Run();
    EXPECT_DOUBLE_EQ(banked(1), 2.0 / 20.0);
    EXPECT_DOUBLE_EQ(banked(2), 0.0);
    EXPECT_DOUBLE_EQ(banked(3), 0.0);
    hotCold(4) = -1;
    massFlow(3) = 1.5;  // now the cold head carries less per layer
    Run();
    EXPECT_DOUBLE_EQ(banked(3), 2.0 / 40.0);
    EXPECT_DOUBLE_EQ(banked(1), 0.0);
}

TEST_F(SumGroupHeatLoadsTest, SingleBankedHeadGetsTheDifference) {
    Stream(1, kHot, 1, 11, 1.0, 30.0);
    Stream(2, kHot, 1, 11, 1.0, 30.0);
    layerSet(1) = 1;
    layerSet(2) = 1;
    Stream(3, kCold, 1, 11, 1.0, 20.0);
    Stream(4, kCold, 1, 11, 1.0, 20.0);
    // Cold 40 against hot 30 with a single hot head: not banked; the cold side
    // has two heads, so the least-loaded cold head takes D = 20 first.
    Run();
    EXPECT_DOUBLE_EQ(banked(3), 1.0);
    EXPECT_DOUBLE_EQ(banked(4), 0.0 / (40.0 - 20.0));
    // Hot 50 against cold 40: the single hot head and its member bank 2 x 10 / 50.
    layers(1) = 50.0;
    layers(2) = 50.0;
    Run();
    EXPECT_DOUBLE_EQ(banked(1), 20.0 / 50.0);
    EXPECT_DOUBLE_EQ(banked(2), 20.0 / 50.0);
    EXPECT_DOUBLE_EQ(banked(3), 0.0);
}

TEST_F(SumGroupHeatLoadsTest, OtherPriorityBanksTheWholeSideEvenly) {
    calculationStreamData.DoubleBankingType = 2;
    Stream(1, kHot, 1, 11, 1.0, 20.0);
    Stream(2, kCold, 1, 11, 1.0, 12.0);
    Stream(3, kCold, 1, 11, 1.0, 12.0);
    Run();
    EXPECT_DOUBLE_EQ(banked(2), 8.0 / 24.0);
    EXPECT_DOUBLE_EQ(banked(3), 8.0 / 24.0);
    EXPECT_DOUBLE_EQ(banked(1), 0.0);
}

}  // namespace
}  // namespace pf
