// The fin heights of a design: presets, the hand-over between streams that
// share layers, and the standard heights.

#include "design/setup/SetFinHeights.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/setup/FinPositions.hpp"
#include "properties/MetalConductivity.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Reals = std::vector<Real>;
using Ints = std::vector<Int>;

constexpr Real kGas = 1.0;
constexpr Real kLiquid = 0.0;

//! One stream: design pressure [bar], inlet and outlet quality, main fin.
struct Stream {
    Real bar;
    Real xIn, xOut;
    // A 1-based number into the case's preset heights; 0 leaves the stream without a main fin of
    // its own, so its height must come from elsewhere.
    Int mainFin = 0;
};

// One run of SetFinHeights. The per-stream vectors are indexed from 0 here but from 1 in the
// design arrays, so stream 2 is element 1.
struct HeightCase {
    const char* label;
    Int metal;
    std::vector<Stream> streams;
    Reals presetHeights_mm;  // fins 1, 2, ...
    Ints allocation;         // layer-set heads, empty for none
    Ints redistributedInto;  // per stream, 0 none
    Reals expected_mm;
};

// A preset height matters even when no stream names its fin: in both redistribution cases only the
// table holds 6.35 mm. There the two-phase stream 1 gets 5.6 mm, because its partner, stream 2,
// comes later. With the roles swapped, stream 2 takes the 6.4 mm already found for stream 1.
const HeightCase kCases[] = {
    {"GasBelow40BarWithAnotherStreamAbove40GetsTheMiddleFin",
     kMetalAluminium,
     {{30, kGas, kGas}, {50, kLiquid, kLiquid}},
     {},
     {},
     {},
     {7.1, 6.4}},
    {"GasBelow40BarGetsTheHighFin",
     kMetalAluminium,
     {{30, kGas, kGas}, {20, kLiquid, kLiquid}},
     {},
     {},
     {},
     {8.9, 6.4}},
    {"StainlessGets5Point1Gas", kMetalStainless, {{30, kGas, kGas}, {20, kLiquid, kLiquid}}, {}, {}, {}, {5.1, 5.1}},
    {"PresetsOf6Point35GiveTwoPhaseTheNextLowerHeight",
     kMetalAluminium,
     {{20, kLiquid, 0.5}, {20, kLiquid, kLiquid}, {20, kLiquid, kLiquid, 1}},
     {6.35},
     {},
     {},
     {5.6, 6.4, 6.35}},
    {"APresetLaterMemberGivesItsHeightToTheHead",
     kMetalAluminium,
     {{20, kLiquid, kLiquid}, {20, kLiquid, kLiquid, 1}},
     {6.35},
     {1, 1},
     {},
     {6.35, 6.35}},
    {"APresetHeadGivesItsHeightToALaterMember",
     kMetalAluminium,
     {{20, kLiquid, kLiquid, 1}, {20, kLiquid, kLiquid}},
     {6.35},
     {1, 1},
     {},
     {6.35, 6.35}},
    {"RedistributedIntoALowerStreamTakesItsHeight",
     kMetalAluminium,
     {{20, kLiquid, kLiquid}, {20, kLiquid, 0.5}},
     {6.35},
     {},
     {0, 1},
     {6.4, 6.4}},
    {"RedistributedIntoAHigherStreamGetsItsOwnStandardHeight",
     kMetalAluminium,
     {{20, kLiquid, 0.5}, {20, kLiquid, kLiquid}},
     {6.35},
     {},
     {2, 0},
     {5.6, 6.4}},
    {"AGasSharingLayersWithALiquidLosesTheHighFin",
     kMetalAluminium,
     {{20, kGas, kGas}, {20, kLiquid, kLiquid}, {20, kGas, kGas}},
     {},
     {1, 1, 0},
     {},
     {6.4, 6.4, 8.9}},
};

// The fin table and the distributor geometry are global stores that outlive a test. Clearing them
// on both sides keeps one case's preset fins from deciding the heights of the next.
class FinStores : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        ResetStore(finTypeData);
        ResetStore(distributorGeometry);
    }
};

class FinHeights : public FinStores, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(FinHeights, ComeFromPresetsSharedLayersOrTheStandardTable) {
    const HeightCase& c = GetParam();
    const Int n = static_cast<Int>(c.streams.size());
    // Heights start at -1 so that a slot SetFinHeights never writes cannot pass for a cleared one
    // in the last check.
    DesignStreamReals pressure{}, xIn{}, xOut{}, height{FillWith, -1.0};
    DesignStreamInts allocation{}, code{}, into{};
    // The slot count follows the presets, so a case without any runs with an empty fin table.
    finTypeData.FinSlotCount = static_cast<Int>(c.presetHeights_mm.size());
    for (Int f = 1; f <= finTypeData.FinSlotCount; ++f)
        finTypeData.FinHeight(f) = c.presetHeights_mm[static_cast<std::size_t>(f - 1)] / 1000.0;
    for (Int j = 1; j <= n; ++j) {
        const Stream& s = c.streams[static_cast<std::size_t>(j - 1)];
        // Bar to pascal: 30 bar becomes 3.0e6.
        pressure(j) = s.bar * 1.0e5;
        xIn(j) = s.xIn;
        xOut(j) = s.xOut;
        PadFinNumber(distributorGeometry, j, kMainFinAtInlet) = s.mainFin;
        // An empty vector means no sharing at all. The guard leaves the zeros in place and avoids
        // indexing past the end.
        if (!c.allocation.empty()) allocation(j) = c.allocation[static_cast<std::size_t>(j - 1)];
        if (!c.redistributedInto.empty()) into(j) = c.redistributedInto[static_cast<std::size_t>(j - 1)];
        // The redistribution code is derived from the partner, so the two can't disagree within a
        // case.
        code(j) = into(j) != 0 ? 1 : 0;
    }
    SetFinHeights(0, n, code, into, allocation, c.metal, pressure, xIn, xOut, distributorGeometry, height);
    // The tolerance is far below the 0.05 mm between a preset 6.35 and a standard 6.4, so the two
    // sources of a height can't be confused.
    for (Int j = 1; j <= n; ++j)
        EXPECT_NEAR(height(j), c.expected_mm[static_cast<std::size_t>(j - 1)] / 1000.0, 1e-12) << "stream " << j;
    EXPECT_EQ(height(n + 1), 0.0) << "every other stream slot is cleared";
}

// The labels become test names, so they must be unique and hold only letters, digits and
// underscores; hence "5Point1" for 5.1.
INSTANTIATE_TEST_SUITE_P(Design, FinHeights, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

class FinHeightTrace : public FinStores {};

// Each end fills its empty pad from its other pad: inlet pad 2 takes fin 3 from pad 1, and outlet
// pad 1 takes the code -2 from pad 2. Only the fin number leads to a height.
TEST_F(FinHeightTrace, APresetPadFinFillsTheEmptyPadsAndGivesTheHeight) {
    finTypeData.FinSlotCount = 3;
    finTypeData.FinHeight(3) = 0.0089;
    PadFinNumber(distributorGeometry, 1, kInletPad1) = 3;
    PadFinNumber(distributorGeometry, 1, kOutletPad2) = -2;  // a type code stays where it is
    // Quality 0 at 20 bar is a liquid, which gets 6.4 mm in the table cases for aluminium, so a
    // result of 8.9 mm can only come from fin 3.
    DesignStreamReals pressure{FillWith, 2.0e6}, x{}, height{};
    DesignStreamInts none{};
    ReportUnits units;
    SetFinHeights(ReportUnits::kColumns, 1, none, none, none, kMetalAluminium, pressure, x, x, distributorGeometry,
                  height);
    const auto lines = units.Lines(ReportUnits::kColumns);
    EXPECT_DOUBLE_EQ(height(1), 0.0089);
    EXPECT_EQ(PadFinNumber(distributorGeometry, 1, kInletPad2), 3);
    EXPECT_EQ(PadFinNumber(distributorGeometry, 1, kOutletPad2), -2);
    EXPECT_EQ(PadFinNumber(distributorGeometry, 1, kOutletPad1), -2);
    EXPECT_EQ(lines, (std::vector<std::string>{"", " *** SET FIN HEIGHTS", "",
                                               " FIN HEIGHT FOR STREAM  1 DEFINED BY PRESET DISTRIB. FIN TYPE  3"}));
}

// Both calls write to the same unit, so the expected lines hold two complete traces, one after the
// other.
TEST_F(FinHeightTrace, NamesTheStandardHeightAndTheStreamSharingTheLayers) {
    DesignStreamReals pressure{FillWith, 2.0e6}, gas{FillWith, 1.0}, height{};
    DesignStreamInts none{}, allocation{};
    ReportUnits units;
    SetFinHeights(ReportUnits::kColumns, 2, none, none, allocation, kMetalAluminium, pressure, gas, gas,
                  distributorGeometry, height);
    // Set only after the first call, so stream 3 joins the layers of stream 1 in the second trace
    // alone.
    allocation(3) = 1;
    // The gas and its 20 bar are unchanged; the metal alone turns 8.9 mm into the default 5.1 mm.
    SetFinHeights(ReportUnits::kColumns, 3, none, none, allocation, kMetalTitanium, pressure, gas, gas,
                  distributorGeometry, height);
    const auto lines = units.Lines(ReportUnits::kColumns);
    const std::vector<std::string> expected{"",
                                            " *** SET FIN HEIGHTS",
                                            "",
                                            " SET HIGH FIN = 8.9 MM FOR GAS BELOW 40 BAR, STREAM  1",
                                            " SET HIGH FIN = 8.9 MM FOR GAS BELOW 40 BAR, STREAM  2",
                                            "",
                                            " *** SET FIN HEIGHTS",
                                            "",
                                            " SET DEFAULT FIN HEIGHT = 5.1 MM FOR STREAM  1",
                                            " SET DEFAULT FIN HEIGHT = 5.1 MM FOR STREAM  2",
                                            " FIN HEIGHT FOR STREAM  3 DEFINED BY STREAM  1 IN SAME LAYER"};
    EXPECT_EQ(lines, expected);
}

TEST(CombinePairedStreamFlags, AZeroFlagSpreadsBothWaysInOnePass) {
    // All flags but one start at 1, so any other zero afterwards must have spread from stream 3.
    DesignStreamInts flags{FillWith, 1}, into{}, allocation{};
    flags(3) = 0;
    into(1) = 3;        // 1 is redistributed into 3: takes 3's 0
    allocation(5) = 3;  // 5 shares the layers of 3
    allocation(4) = 6;  // 4 with 6, both 1: unchanged
    CombinePairedStreamFlags(flags, into, allocation);
    // Stream 1 comes before its partner and stream 5 after it, so the zero has to travel to a
    // lower and to a higher number.
    EXPECT_EQ(flags(1), 0);
    EXPECT_EQ(flags(5), 0);
    EXPECT_EQ(flags(4), 1);
    EXPECT_EQ(flags(6), 1);
    // Stream 2 has no partner and must keep its flag.
    EXPECT_EQ(flags(2), 1);
}

}  // namespace
}  // namespace pf
