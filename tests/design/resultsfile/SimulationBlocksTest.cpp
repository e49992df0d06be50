// The results-file blocks of the simulation programs, written from
// hand-filled stores: metal temperatures, the crossflow grid and the zig-zag
// tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/LayerPatternCodes.hpp"
#include "stores/design/MetalTemperatureArrays.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/design/ZigBlockArrays.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "tests/design/resultsfile/ResultsFileReader.hpp"

namespace pf {
namespace {

using fixtures::ReadDataRow;
using fixtures::ResultsUnit;
using Row = std::vector<Real>;
constexpr Int kUnit = fixtures::kResultsUnit;
constexpr Real kFill = 1e-20;

class SimulationBlocks : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        ResetStore(metalTemperatureArrays().further);
        ResetStore(zigBlockArrays);
        ResetStore(layerPatternCodes);
        ResetStore(streamLayoutInput);
    }
};

// N = 13 values per set: three rows a set, the third with one value and five
// fills. With more sheets than layers each sheet (3 layers: 4 sheets) gets a
// set; the fifth descriptor number is 0 on every call.
TEST_F(SimulationBlocks, MetalTemperaturesInRowsOfSixPerSet) {
    MetalTemperatureFurtherBlocks& m = metalTemperatureArrays().further;
    m.ProfileCount = 13;
    for (Int i = 1; i <= 4 * 13; ++i) m.MetalTemperatures(i) = 100.0 + static_cast<Real>(i);
    {
        ResultsUnit unit;
        WriteMetalTemperatureBlock(kUnit);
        const std::vector<std::string> lines = unit.Lines();
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[0], " %%RES4w Metal temperatures along exchanger");
        EXPECT_EQ(ReadDataRow(lines[1]), (Row{24.0, 1.0, 13.0, 18.0, 0.0, kFill}));
        EXPECT_EQ(lines[2], " %common wall temperature");
        EXPECT_EQ(ReadDataRow(lines[3]), (Row{101.0, 102.0, 103.0, 104.0, 105.0, 106.0}));
        EXPECT_EQ(ReadDataRow(lines[5]), (Row{113.0, kFill, kFill, kFill, kFill, kFill}));
        EXPECT_EQ(lines[6], " %%END RES4w");
    }
    layerPatternCodes.LayerCodeCount = 3;
    layerPatternCodes.SheetCount = 4;
    for (int call = 0; call < 2; ++call) {
        ResultsUnit unit;
        WriteMetalTemperatureBlock(kUnit);
        const std::vector<std::string> lines = unit.Lines();
        ASSERT_EQ(lines.size(), 2u + 4u * 4u + 1u);
        EXPECT_EQ(ReadDataRow(lines[1]), (Row{78.0, 4.0, 13.0, 18.0, 0.0, kFill}));
        EXPECT_EQ(lines[2], " %end-plate/parting sheet   1");
        EXPECT_EQ(lines[6], " %parting sheet   2");
        EXPECT_EQ(lines[14], " %parting sheet   4");
        // Set 4 starts at value 3 x 13 + 1.
        EXPECT_EQ(ReadDataRow(lines[15])[0], 140.0);
    }
}

// Stream 2 flows in passes 1 and 3 of three (lengths 0.9 m, 0.5 m, 1.8 m,
// gap 0.1 m); stream 1 has flag 0 and no block.
TEST_F(SimulationBlocks, CrossflowGridOverThePassesOfAStream) {
    StreamLayoutInput::DeckLayout& d = streamLayoutInput.deckLayout;
    d.CrossflowPassCount = 3;
    d.PassLength(1) = 0.9;
    d.PassLength(2) = 0.5;
    d.PassLength(3) = 1.8;
    d.PassGap = 0.1;
    d.PassStreamPresence(1, 2) = 1;
    d.PassStreamPresence(3, 2) = 1;
    d.PassStreamPresence(2, 1) = 1;
    MetalTemperatureFurtherBlocks& m = metalTemperatureArrays().further;
    m.GridReferencePressure(2) = 1.0e5;
    m.GridPressurePart(19, 57, 2) = 2000.0;
    m.GridTemperature(19, 57, 2) = 300.0;
    m.GridEnthalpy(19, 57, 2) = 4.0e4;
    m.GridQuality(19, 57, 2) = 0.25;
    DesignStreamInts flags{};
    flags(2) = 1;
    ResultsUnit unit;
    WriteCrossflowGridBlock(kUnit, flags, 0.9);
    const std::vector<std::string> lines = unit.Lines();
    ASSERT_EQ(lines.size(), 3u + 2u * 361u);
    EXPECT_EQ(lines[0], " %%RES4 WOTH P,T,H,X results");
    EXPECT_EQ(ReadDataRow(lines[1]), (Row{4338.0, 2.0, kFill, kFill, kFill, kFill}));
    // Pass 1, row 2, column 3: x = 0.9/18 x 2, y = 0.9/18 x 1.
    const Row second = ReadDataRow(lines[2 + 19 + 2]);
    EXPECT_DOUBLE_EQ(second[0], 0.1);
    EXPECT_DOUBLE_EQ(second[1], 0.05);
    // Pass 3 starts after 0.9 + 0.1 + 0.5 + 0.1 = 1.6 m; its last row at
    // 1.6 + 1.8 m, its last column at the width.
    const Row last = ReadDataRow(lines[lines.size() - 2]);
    EXPECT_EQ(last, (Row{0.9, 3.4, 102000.0, 300.0, 40000.0, 0.25}));
    EXPECT_EQ(lines.back(), " %%END RES4");
}

// Layer sets: 1 (stream 1, 4 layers), 2 (empty layers, 2), 3 (no layers),
// 4 (stream 3, 6 layers): three sets with layers, ten layers with a stream.
TEST_F(SimulationBlocks, ZigBlocksOnlyWithTheirGateAndSecondOnlyForProgramTwo) {
    StreamLayoutInput& sl = streamLayoutInput;
    sl.LayerSetCount = 4;
    const Int first[] = {1, 21, 0, 3};
    const Int layers[] = {4, 2, 0, 6};
    for (Int t = 1; t <= 4; ++t) {
        sl.LayerSetMembers(1, t) = first[t - 1];
        sl.LayerSetLayerCount(t) = layers[t - 1];
    }
    layerPatternCodes.LayerCodeCount = 2;
    ZigBlockArrays& z = zigBlockArrays;
    z.EntryCount = 1;
    for (Int h = 1; h <= 5; ++h) z.HeaderValues(h) = 10 * h;
    for (Int c = 1; c <= 4; ++c) {
        z.EntryValue(1, 1) = 7.0;
        z.EntryValue(1, 2) = 8.0;
        z.EntryColumns(c, 1, 1) = static_cast<Real>(c);
        z.EntryColumns(c, 1, 2) = static_cast<Real>(-c);
        z.Totals(c) = 10.0 * static_cast<Real>(c);
        for (Int t = 1; t <= 4; ++t) z.LayerSetValues(c, t) = 5.0;
        for (Int l = 1; l <= 3; ++l) z.LayerPositionValues(c, l) = static_cast<Real>(c * l * l);
    }
    {
        ResultsUnit unit;
        WriteZigBlocks(kUnit, kProgramMultiLayer);
        EXPECT_TRUE(unit.Lines().empty());
    }
    z.Gate = 1;
    ResultsUnit unit;
    WriteZigBlocks(kUnit, kProgramMultiLayer);
    WriteZigBlocks(kUnit, kProgramCrossflow);
    const std::vector<std::string> lines = unit.Lines();
    ASSERT_EQ(lines.size(), 8u + 7u + 8u);
    EXPECT_EQ(lines[0], " %%ZIG1");
    EXPECT_EQ(ReadDataRow(lines[1]), (Row{36.0, 3.0, 6.0, 1.0, kFill, kFill}));
    EXPECT_EQ(ReadDataRow(lines[2]), (Row{10.0, 20.0, 30.0, 40.0, 50.0, kFill}));
    EXPECT_EQ(ReadDataRow(lines[3]), (Row{7.0, 1.0, 2.0, 3.0, 4.0, kFill}));
    // Each set's value less its share of the totals over ten layers.
    EXPECT_EQ(ReadDataRow(lines[4]), (Row{1.0, 4.0, 3.0, 2.0, 1.0, kFill}));
    EXPECT_EQ(ReadDataRow(lines[5])[0], 2.0);
    EXPECT_EQ(ReadDataRow(lines[6])[0], 4.0);
    EXPECT_EQ(lines[7], " %%END ZIG1");
    EXPECT_EQ(lines[8], " %%ZIG2");
    EXPECT_EQ(ReadDataRow(lines[9]), (Row{30.0, 2.0, 6.0, 1.0, kFill, kFill}));
    EXPECT_EQ(ReadDataRow(lines[11]), (Row{8.0, -1.0, -2.0, -3.0, -4.0, kFill}));
    // Per layer the difference of neighbouring positions: c (l+1)^2 - c l^2.
    EXPECT_EQ(ReadDataRow(lines[12]), (Row{1.0, 3.0, 6.0, 9.0, 12.0, kFill}));
    EXPECT_EQ(ReadDataRow(lines[13]), (Row{2.0, 5.0, 10.0, 15.0, 20.0, kFill}));
    EXPECT_EQ(lines[14], " %%END ZIG2");
    // The crossflow program writes the first block only.
    EXPECT_EQ(lines[15], " %%ZIG1");
    EXPECT_EQ(lines.back(), " %%END ZIG1");
}

}  // namespace
}  // namespace pf
