// The layer counts when one side needs more than twice the width of the
// other: the narrower side's widths are raised to half the wider side's
// total before the layers are counted. Worked by hand from the rule.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "design/sizing/LayerCounts.hpp"

namespace pf {
namespace {

constexpr Int kHot = 1;
constexpr Int kCold = 0;

// Two free streams, one hot and one cold, each heading its own layer set, in
// one exchanger of fixed effective width 0.5 m: a stream needing a total
// width w gets the whole part of 0.999 w / 0.5 m, plus one, layers. When the
// hot total Wh is above twice the cold total Wc, every cold width is raised by
// Wh / (2 Wc) (cold layers raised, state 2); when the cold total is above
// twice the hot one, every hot width by Wc / (2 Wh) (state 1).
struct BalanceCase {
    const char* label;
    Real hotWidth_m, coldWidth_m;
    Real hotLayers, coldLayers;
    Int state;
};

void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.label; }

class WidthBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(WidthBalance, RaisesTheNarrowerSideToHalfTheWider) {
    const BalanceCase& c = GetParam();
    DesignStreamReals finHeight{FillWith, 0.005}, totalWidth{}, layers{};
    DesignStreamInts layerSet{}, hotCold{FillWith, -1}, layersFixed{};
    DesignSizeLimits limits{};
    limits(kSizeLimitLength) = 10.0;
    limits(kSizeLimitWidth) = 2.0;
    limits(kSizeLimitStackHeight) = 100.0;
    hotCold(1) = kHot;
    hotCold(2) = kCold;
    totalWidth(1) = c.hotWidth_m;
    totalWidth(2) = c.coldWidth_m;
    Real W = 0.5, perExchanger = 0.0, stack = 0.0;
    Int state = 99;
    const LayerStackSpec spec{.parallelCount = 1.0,
                              .sheetThickness = 0.001,
                              .capSheetThickness = 0.005,
                              .sideBarWidth = 0.01,
                              .crossSectionRatio = 1.1,
                              .finHeight = finHeight,
                              .sizeLimits = limits,
                              .headerWidthRequirement = 0.0};
    const LayerFixing fixing{.hotCold = hotCold,
                             .layerSet = layerSet,
                             .layersFixed = layersFixed,
                             .fixedLayerStreamCount = 0,
                             .widthFixed = 1};
    CombineLinkedStreamValues(2, spec, fixing, totalWidth,
                              {.effectiveWidth = W,
                               .streamLayers = layers,
                               .layersPerExchanger = perExchanger,
                               .stackHeight = stack,
                               .balanceState = state});
    EXPECT_EQ(layers(1), c.hotLayers);
    EXPECT_EQ(layers(2), c.coldLayers);
    EXPECT_EQ(state, c.state);
}

INSTANTIATE_TEST_SUITE_P(CombineLinkedStreamValues, WidthBalance,
                         ::testing::Values(
                             // Wc raised to 6 m / 2 = 3 m: 12 hot layers (5.994 / 0.5 = 11.988), 6 cold (2.997 / 0.5).
                             BalanceCase{"hotSixTimesTheCold", 6.0, 1.0, 12.0, 6.0, kColdLayersRaised},
                             BalanceCase{"coldSixTimesTheHot", 1.0, 6.0, 6.0, 12.0, kHotLayersRaised},
                             // Wc raised by 5 / 4: 2.5 m, 5 layers against 10 hot.
                             BalanceCase{"hotTwoAndAHalfTimesTheCold", 5.0, 2.0, 10.0, 5.0, kColdLayersRaised},
                             // Exactly twice: nothing raised, 8 and 4 layers.
                             BalanceCase{"hotTwiceTheCold", 4.0, 2.0, 8.0, 4.0, kLayersBalanced}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
