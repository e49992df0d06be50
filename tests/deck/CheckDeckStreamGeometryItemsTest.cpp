/*
 * Fills the stream, distributor, layer and pass sections of the deck, runs
 * CheckDeckStreamGeometryItems and checks what it stores, prints and returns. The fixture first
 * presets the results of earlier checks that this one builds on. GiveStream then writes a
 * sub-block that passes without messages, and a test overrides the items it is about. Overrides
 * must follow GiveStream, because it writes the same items again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck/DeckChecks.hpp"
#include "tests/deck/DeckChecksFixture.hpp"

namespace pf {
namespace {

// Rows of a stream sub-block: lines 131, 132, 133 and its continuation.
constexpr Int k131 = 1;
constexpr Int k132 = 2;
constexpr Int k133 = 3;
// Rows of the distributor lines 141 to 145.
constexpr Int k141 = 1;
constexpr Int k143 = 3;
constexpr Int k144 = 4;
constexpr Int k145 = 5;

class DeckStreamGeometryItems : public fixtures::DeckChecksTest {
protected:
    DeckStreamGeometryItems() {
        // What the option and exchanger checks leave for a plain rating.
        calculationOptions.DistributorCalculation = 1;
        exchangerBlockData.NumberOfExchangers = 1.0;
        exchangerBlockData.EffectiveWidth = 1.0;
        exchangerBlockData.EffectiveLength = 5.0;
        distributorWork.ExchangersPerUnit = 1.0;
        streamLayoutInput.deckLayout.CrossflowPassCount = 1;
        // Each stream starts as its own parent, meaning no substreams.
        // SubstreamsTakeNoRedistribution relies on this: there the parent of 2 must change from 2
        // to 1.
        for (Int s = 1; s <= 20; ++s) layerPatternCodes.SubstreamParent(s) = s;
    }

    //! Sub-block n for stream s with fin s along 4 m, and `streams` streams in all.
    static void GiveStream(Int n, Int s, Int streams) {
        // The total is overwritten on every call, so calls for several sub-blocks must all pass
        // the same number of streams.
        exchangerBlockData.NumberOfStreams = streams;
        auto& g = deckStore.DeckStreamGeometryValues;
        g(1, k131, n) = s;
        g(1, k132, n) = 1.0;
        g(1, k133, n) = s;
        g(2, k133, n) = 4.0;
    }
    // Returns a reference, so a test assigns straight into the deck. The indices are item, row and
    // sub-block, all counted from 1.
    static Real& Distributor(Int item, Int row, Int n) { return deckStore.DeckDistributorValues(item, row, n); }

    // The result is 1 in the tests that give an inlet distributor and 0 where there is none.
    Int Run(const char* program) { return CheckDeckStreamGeometryItems(units.pc, FixedText<5>(program), status); }
};

// Type and side are the deck input; stored and nozzles are the DistributorType and NozzleCount
// expected from them.
struct HeaderCase {
    const char* label;
    Real type, side;
    Int stored, nozzles;
    Int errors;
    const char* printed;
};

// The side is folded into the stored type. Type 2 stays 2 on side 1, becomes 12 with two nozzles
// on side 10, and becomes -2 on side -1. An unknown type or side counts one error, yet the type is
// still stored as given, 8 or 2.
const HeaderCase kHeaderCases[] = {
    {"SideOneKeepsType", 2.0, 1.0, 2, 1, 0, ""},
    {"SideTenIsTheTwinForm", 2.0, 10.0, 12, 2, 0, ""},
    {"SideMinusOneIsRightHand", 2.0, -1.0, -2, 1, 0, ""},
    {"TypeEightUnknown", 8.0, 1.0, 8, 1, 1, " ERROR 28 : STREAM 1:  INLET DISTRIBUTOR TYPE NOT RECOGNISED."},
    {"SideFiveUnknown", 2.0, 5.0, 2, 1, 1, " ERROR 28 : STREAM 1:  INLET DISTRIBUTOR SIDE NOT RECOGNISED."},
};

class HeaderSide : public DeckStreamGeometryItems, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderSide, SetsTheFormOfTheInletDistributor) {
    const HeaderCase& c = GetParam();
    GiveStream(1, 1, 1);
    Distributor(1, k141, 1) = c.type;
    Distributor(2, k141, 1) = 1.0;  // pad 1 fin
    Distributor(4, k141, 1) = 0.1;  // dimension A
    Distributor(5, k141, 1) = 0.5;  // dimension B
    Distributor(1, k145, 1) = c.side;
    const Int any = Run("DARV2");
    EXPECT_EQ(distributorGeometry.DistributorType(1, 1), c.stored);
    EXPECT_EQ(distributorGeometry.NozzleCount(1, 1), c.nozzles);
    // The return value reports that a distributor was given, so it is 1 even for the cases with an
    // unknown type or side.
    EXPECT_EQ(any, 1);
    EXPECT_EQ(calculationOptions.DistributorCalculation, 1);  // the outlet has no distributor
    const std::vector<std::string> lines = Printed();
    EXPECT_EQ(status(kRunErrors), c.errors);
    if (*c.printed != '\0') {
        EXPECT_EQ(Count(lines, c.printed), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(DeckChecks, HeaderSide, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.label); });

// With no distributor items the check returns 0 and resets DistributorCalculation, which the
// fixture had set to 1. The one fin also serves the empty layers, and its 4 m becomes the total
// fin length.
TEST_F(DeckStreamGeometryItems, NoDistributorClearsTheDistributorCalculations) {
    GiveStream(1, 1, 1);
    EXPECT_EQ(Run("DARV2"), 0);
    EXPECT_EQ(calculationOptions.DistributorCalculation, 0);
    EXPECT_EQ(distributorGeometry.InletMainFin(1), 1);
    EXPECT_EQ(exchangerBlockData.EmptyLayerFin, 1);
    EXPECT_EQ(streamLayoutInput.deckLayout.TotalFinLength(1), 4.0);
    EXPECT_EQ(status(kRunErrors) + status(kRunWarnings), 0);
}

// A stream that names itself shares its layer with no other: SharedLayerStream stays 0, while
// SameLayerStream keeps the 1 as given. The two unusual values together draw a single warning.
TEST_F(DeckStreamGeometryItems, SameLayerStream) {
    GiveStream(1, 1, 2);
    GiveStream(2, 2, 2);
    deckStore.DeckStreamGeometryValues(2, k131, 1) = 1.0;  // itself
    deckStore.DeckStreamGeometryValues(2, k131, 2) = 0.0;  // below expected: not stored
    Run("DARV2");
    EXPECT_EQ(layerPatternCodes.SharedLayerStream(1), 0);
    EXPECT_EQ(calculationStreamData.SameLayerStream(1), 1);
    EXPECT_EQ(layerPatternCodes.SharedLayerStream(2), 0);
    EXPECT_EQ(status(kRunWarnings), 1);
}

// The first index of seq is the item, the second the row and the third the position in the
// sequence. Type A is entered last and runs over two rows, stream 1 in the first and stream 2 in
// the second.
TEST_F(DeckStreamGeometryItems, LayerTypes) {
    GiveStream(1, 1, 2);
    GiveStream(2, 2, 2);
    auto& seq = deckStore.DeckLayerSequenceValues;
    seq(1, 1, 1) = 30.0;  // T: accepted, not stored
    seq(2, 1, 1) = 1.0;
    seq(1, 1, 2) = 12.0;  // B: no streams, an empty layer
    seq(1, 1, 3) = 11.0;  // A: streams 1 and 2
    seq(2, 1, 3) = 1.0;
    seq(1, 2, 3) = 2.0;
    Run("DARV2");
    const auto& layout = streamLayoutInput.deckLayout;
    // Only A and B count as layer types, so the highest is 2 although T was given first.
    EXPECT_EQ(layout.HighestLayerType, 2);
    EXPECT_EQ(layout.LayerTypeStreams(1, 1), 1);
    // The second stream of type A is found in column 6, not column 2.
    EXPECT_EQ(layout.LayerTypeStreams(1, 6), 2);
    // The empty layer B is stored as stream 21, one past the 20 streams that the fixture numbers.
    EXPECT_EQ(layout.LayerTypeStreams(2, 1), 21);
    EXPECT_EQ(status(kRunErrors) + status(kRunWarnings), 0);
}

// Both sub-blocks lose their stream number and both omissions are printed, but only the first
// falls back to stream 1. The second gets no entry, so its index stays 0.
TEST_F(DeckStreamGeometryItems, MissingStreamNumberTakesStreamOneForTheFirstSubBlock) {
    GiveStream(1, 1, 2);
    GiveStream(2, 2, 2);
    deckStore.DeckStreamGeometryValues(1, k131, 1) = NotGivenReal;
    deckStore.DeckStreamGeometryValues(1, k131, 2) = NotGivenReal;
    Run("DARV2");
    EXPECT_EQ(calculationOptions.StreamIndexTables(1, 1), 1);
    EXPECT_EQ(calculationOptions.StreamIndexTables(2, 1), 0);
    EXPECT_EQ(Count(Printed(), " Input value omitted"), 2);
}

// The fraction 0.5 needs a second main fin length to say where the flow leaves, and GiveStream
// gives only one length. Error 27 is therefore printed, but type 10 and the fraction are stored
// all the same. The fraction goes into ExtraLayers, the word that otherwise takes a number of
// extra layers.
TEST_F(DeckStreamGeometryItems, FractionDrawnOffWithoutItsPoint) {
    GiveStream(1, 1, 1);
    Distributor(1, k143, 1) = 1.0;  // redistribution pad 1 fin: a redistribution of type 2
    Distributor(4, k143, 1) = 0.1;
    Distributor(5, k143, 1) = 0.5;
    Distributor(1, k144, 1) = -2.0;
    Distributor(2, k144, 1) = 1.0;
    Distributor(4, k144, 1) = 0.1;
    Distributor(5, k144, 1) = 0.5;
    Distributor(6, k144, 1) = 0.5;  // the fraction drawn off
    Run("DARV2");
    EXPECT_EQ(distributorGeometry.DistributorType(1, 4), 10);
    EXPECT_EQ(distributorGeometry.ExtraLayers(1), 0.5);
    EXPECT_EQ(Count(Printed(), " ERROR 27 : STREAM 1: NO 2ND MAIN FIN LENGTH INPUT TO IDENTIFY LOCATION OF"), 1);
}

TEST_F(DeckStreamGeometryItems, SubstreamsTakeNoRedistribution) {
    GiveStream(1, 1, 1);
    deckStore.DeckLayerStreamValues(1, 1) = 1.0;  // stream 1, substream 2, multiplier 1
    deckStore.DeckLayerStreamValues(2, 1) = 2.0;
    deckStore.DeckLayerStreamValues(3, 1) = 1.0;
    Distributor(6, k144, 1) = 3.0;  // extra layers
    Run("TAVU2");
    EXPECT_EQ(layerPatternCodes.SubstreamParent(2), 1);
    EXPECT_EQ(distributorGeometry.ExtraLayers(1), NotGivenReal);
    EXPECT_EQ(Count(Printed(), " WARNING 48: SUBSTREAMS OR FLOW DISTRIBUTION CANNOT BE SPECIFIED ALONG WITH WITH"), 1);
}

// Both streams run from pass 1 to pass 2 of three, so only pass 3 is empty. The first count shows
// that a single pass is reported, the second that it is pass 3.
TEST_F(DeckStreamGeometryItems, CrossflowPassWithoutAStream) {
    streamLayoutInput.deckLayout.CrossflowPassCount = 3;
    for (Int n = 1; n <= 2; ++n) {
        GiveStream(n, n, 2);
        auto& pass = deckStore.DeckStreamPassValues;
        pass(1, 1, n) = 1.0;  // crossflow direction
        pass(2, 1, n) = 1.0;  // inlet pass
        pass(3, 1, n) = 2.0;  // outlet pass
    }
    Run("WOTH2");
    const std::vector<std::string> lines = Printed();
    EXPECT_EQ(Count(lines, "BUT THERE IS NO STREAM PRESENT IN PASS"), 1);
    EXPECT_EQ(Count(lines, "BUT THERE IS NO STREAM PRESENT IN PASS  3"), 1);
}

// The flow direction 5 would be out of range, so the zero error count proves that the stream
// sub-blocks were not examined. The unit system for printing is still taken from the deck before
// the check returns.
TEST_F(DeckStreamGeometryItems, DesignWithoutGeometryStopsAfterTheLayerLines) {
    calculationStreamData.GeometrySpecified = 0;
    GiveStream(1, 1, 1);
    deckStore.DeckStreamGeometryValues(1, k132, 1) = 5.0;  // a flow direction out of range
    EXPECT_EQ(Run("ZEBL1"), 0);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(units.pc(kPcReportUnitSystem), deckStore.DeckUnitCodes(kGeomUnitCode));
}

}  // namespace
}  // namespace pf
