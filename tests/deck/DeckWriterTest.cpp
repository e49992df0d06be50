// The deck writer: items that ride in other deck fields come back, the
// validated geometry gives back the deck's stream and layer-type lines, and
// writing touches neither the input nor the deck store. (Whole-deck round
// trips through the check sequence: DeckRoundTripTest.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "deck/DeckStreamLines.hpp"
#include "deck/DeckWriterParts.hpp"
#include "deck/DeckWriters.hpp"
#include "deck/GatherDeckValues.hpp"
#include "deck/PropertyInputStore.hpp"
#include "services/files/UnitFiles.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "tests/common/DeckImportFixture.hpp"

namespace pf {
namespace {

using fixtures::StoredItem;

constexpr Int kWrittenDeckUnit = 41;

// The element lists of the array model, staged for the writer's unit tests
// from the layer types that the deck import built (line 150 and 151): each
// distributor serves the stream of its number, fins keep their number, other
// elements are plain lengths; distances are far edges from end A.
void StageValidatedGeometry() {
    ArrayModel& am = arrayModel;
    ClearArrayModel();
    const auto& g10 = exchangeArea.items.group10.values;
    const auto& g11 = exchangeArea.items.group11.values;
    const Int streams = NearestInteger(StoredItem(24, 1));
    am.Ioption(kIoptionStreamCount) = streams;
    am.IgeomPF(kIgeomPFSymmetry) = IsValueGiven(StoredItem(105, 6)) ? NearestInteger(StoredItem(105, 6)) : 0;
    Int types = 0;
    for (Int t = 1; t <= 21; ++t) {
        if (!IsValueGiven(g10(1, 1, t))) continue;
        types = t;
        am.IgeomLay(kIgeomLayLayers, t) = NearestInteger(g10(1, 1, t));
        am.AgeomLay(kAgeomLayDoubleBanked, t) = g10(2, 1, t);
        Real distance = 0.0;
        Int count = 0;
        for (Int e = 1; e <= 50 && IsValueGiven(g11(1, e, t)); ++e) {
            const Int code = NearestInteger(g11(1, e, t));
            const bool kept = code == kInletDistributor || code == kOutletDistributor || code == kZone ||
                              code == kIntermediateInlet || code == kIntermediateOutlet;
            auto& lists = am.LayerElementLists;
            lists.Layer_ElementType(e, t) = kept ? code : kPlainElement;
            lists.Layer_ElementNo(e, t) = IsValueGiven(g11(2, e, t)) ? NearestInteger(g11(2, e, t)) : 0;
            if (code == kZone) lists.Layer_ElementFin(e, t) = lists.Layer_ElementNo(e, t);
            const Real length = IsValueGiven(g11(3, e, t)) ? g11(3, e, t) : 0.0;
            lists.Layer_ElementLength(e, t) = length;
            distance += length;
            lists.Layer_ElementDistance(e, t) = distance;
            count = e;
        }
        am.IgeomLay(kIgeomLayElements, t) = count;
    }
    am.IgeomPF(kIgeomPFHighestLayerType) = types;
    for (Int s = 1; s <= 20; ++s) {
        for (Int end = 1; end <= 4; ++end) am.Idistrib(kIdistribStream, end, s) = s;
        const Int direction = NearestInteger(StoredItem(132, 1, s));
        am.Istream(kIstreamFlowDirection, s) = direction;
        am.Astream(kAstreamDesignPressure, s) = StoredItem(132, 6, s);
    }
}

// The values of the input groups the writer copies from the input items, by
// group.
struct ItemSnapshot {
    std::vector<std::vector<Real>> groups;
};
constexpr Int kDeckGroups[] = {1, 2, 3, 5, 6, 8, 9};

ItemSnapshot TakeSnapshot() {
    ItemSnapshot snap;
    for (const Int g : kDeckGroups) {
        std::vector<Real> values;
        VisitInputGroup(exchangeArea.items, g, [&](auto& arrays) {
            for (Int k = 1; k <= arrays.Size; ++k) values.push_back(arrays.values.flat(k));
        });
        snap.groups.push_back(values);
    }
    return snap;
}

// The differences beyond a field's precision (three significant digits in the
// narrowest layout), as readable lines.
std::vector<std::string> Differences(const ItemSnapshot& a, const ItemSnapshot& b) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < a.groups.size(); ++i)
        for (std::size_t k = 0; k < a.groups[i].size(); ++k) {
            const Real x = a.groups[i][k];
            const Real y = b.groups[i][k];
            const bool same =
                IsValueGiven(x) == IsValueGiven(y) &&
                (!IsValueGiven(x) || std::fabs(x - y) <= 5e-3 * std::max(std::fabs(x), std::fabs(y)) + 1e-9);
            if (!same) {
                std::ostringstream line;
                line << "group " << kDeckGroups[i] << " slot " << k + 1 << ": " << x << " then " << y;
                out.push_back(line.str());
            }
        }
    return out;
}

class DeckWriterTest : public fixtures::DeckImportTest {
protected:
    void SetUp() override {
        DeckImportTest::SetUp();
        ResetPropertyInputStore();
        ClearArrayModel();
    }

    //! Writes the input items as they stand as the run's input as given.
    std::vector<std::string> WriteDeck(Int programCode) {
        EXPECT_TRUE(numberedUnits.Open(kWrittenDeckUnit, PathTo("written.VYI")));
        TakeInputAsGiven();
        WriteInputDeck(programCode, kUnitSystemSI, kWrittenDeckUnit);
        auto records = Records(kWrittenDeckUnit, "written.VYI");
        numberedUnits.Close(kWrittenDeckUnit);
        return records;
    }

    //! Reads and imports the written deck into fresh stores.
    void ReimportDeck(const std::vector<std::string>& records) {
        numberedUnits.Close(fixtures::kDeckUnit);
        ClearInputItemStore();
        ResetDeckStore();
        ResetStore(deckReaderState);
        deckState_ = kDeckAtStart;
        ASSERT_TRUE(ImportDeck(Joined(records))) << Joined(records);
        EXPECT_EQ(runStatus_(kRunErrors), 0) << Joined(records);
    }
};

// The process items that ride in other fields of a deck: 207.6 holds the
// arrays flag (219.2) or, when negative, a preset temperature difference
// (219.3); a negative 206.2 holds the two-phase coefficient option (219.4).
// The input's own 207.6, the pressure loss, is not written there.
TEST_F(DeckWriterTest, ArraysFlagAndCoefficientOptionRideInTheirDeckFields) {
    ASSERT_TRUE(ImportDeck(fixtures::WithoutPropertyLines(fixtures::SourceFile("examples/two-stream-rating.deck"))));
    StageValidatedGeometry();
    auto& process = exchangeArea.items.group6.values;
    constexpr Int kLine207 = 6, kLine219 = 18;
    process(6, kLine207, 1) = -20000.0;  // 207.6: a pressure gain [Pa]
    process(2, kLine219, 1) = 1.0;       // 219.2: preset temperature difference
    process(3, kLine219, 1) = 5.0;       // 219.3 [K]
    process(4, kLine219, 1) = 3.0;       // 219.4: two-phase coefficient option
    process(6, kLine207, 2) = 30000.0;
    process(2, kLine219, 2) = 2.0;  // 219.2: arrays not precalculated (deck code 0)

    const auto records = WriteDeck(programCode_);
    const std::string deck = Joined(records);
    EXPECT_NE(deck.find("206          *       -3."), std::string::npos) << deck;
    EXPECT_NE(deck.find("207          *         *         *         *         *       -5."), std::string::npos) << deck;
    EXPECT_NE(deck.find("207          *         *         *         *         *        0."), std::string::npos) << deck;
    ReimportDeck(records);
    EXPECT_EQ(StoredItem(219, 2, 1), 1.0);
    EXPECT_NEAR(StoredItem(219, 3, 1), 5.0, 1e-9);
    EXPECT_EQ(StoredItem(219, 4, 1), 3.0);
    EXPECT_EQ(StoredItem(219, 2, 2), 2.0);
}

TEST_F(DeckWriterTest, WritingLeavesTheInputAndTheDeckUnitCodesAsTheyWere) {
    ASSERT_TRUE(ImportDeck(fixtures::WithoutPropertyLines(fixtures::SourceFile("examples/two-stream-rating.deck"))));
    StageValidatedGeometry();
    // Codes the writer maps to the deck's, and the items it changes per block.
    exchangeArea.items.group1.values(4, 2, 1) = 2.0;      // 011.4: metal temperatures, deck code 0
    exchangeArea.items.group5.values(1, 5, 1) = 2.0;      // 145.1 of stream 1: header side, deck code -1
    exchangeArea.items.group6.values(1, 1, 2) = 7.0;      // 202.1 of stream 2
    exchangeArea.items.group6.values(1, 4, 1) = -5000.0;  // 205.1 of stream 1: a hot stream's load
    deckStore.DeckUnitCodes(kGeomUnitCode) = kUnitSystemBritish;
    deckStore.DeckUnitCodes(kProcUnitCode) = kUnitSystemMetricTechnical;
    const ItemSnapshot before = TakeSnapshot();
    const auto codes = deckStore.DeckUnitCodes;

    const auto records = WriteDeck(programCode_);
    EXPECT_TRUE(Differences(before, TakeSnapshot()).empty());
    EXPECT_EQ(deckStore.DeckUnitCodes, codes);
    const std::string deck = Joined(records);
    EXPECT_NE(deck.find("011          1         0         1         0"), std::string::npos) << deck;
    EXPECT_NE(deck.find("145         -1"), std::string::npos) << deck;
    EXPECT_NE(deck.find("205         5."), std::string::npos) << deck;
    EXPECT_EQ(deck.find("202          7"), std::string::npos) << deck;
}

// What a design deck needs to read back whole: each stream's geometry opens
// with its line 131 (a 132 with no 131 before it belongs to no stream), the
// title lines come back, and only the input as given is written: a value the
// checks add after the input was taken (an end conductivity, a default) is
// not. The design deck imported again gives the same stream items.
TEST_F(DeckWriterTest, ADesignDeckOpensEachStreamAndWritesTheInputAsGiven) {
    ASSERT_TRUE(ImportDeck(fixtures::SourceFile("examples/two-stream-design.dat")));
    ASSERT_EQ(programCode_, kProgramDesign);
    TakeInputAsGiven();
    // What the checks would add to the input.
    exchangeArea.items.group2.values(3, 4, 1) = 165.0788;  // 105.3, an end conductivity
    exchangeArea.items.group6.values(5, 3, 1) = 0.0;       // 204.5 of stream 1
    constexpr Int kLine132 = 2, kLine133 = 3;

    EXPECT_TRUE(numberedUnits.Open(kWrittenDeckUnit, PathTo("written.VYI")));
    WriteInputDeck(programCode_, kUnitSystemSI, kWrittenDeckUnit);
    const auto records = Records(kWrittenDeckUnit, "written.VYI");
    numberedUnits.Close(kWrittenDeckUnit);
    const std::string deck = Joined(records);
    // The START line padded, as a later run knows the file for a deck it may write again.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[1], std::string("START ZEBL  B1DESIG") + std::string(64 - 19, ' '));
    EXPECT_TRUE(WrittenAsGeneratedDeck(records[1], ""));
    EXPECT_NE(deck.find("002 TWOSTRDES Two-stream design - counterflow core sized by hand\n"), std::string::npos)
        << deck;
    EXPECT_NE(deck.find("003 Example deck: hot liquid cooled by cold liquid, 60 kW each way\n"), std::string::npos)
        << deck;
    EXPECT_NE(deck.find("\n131          1 "), std::string::npos) << deck;
    EXPECT_NE(deck.find("\n131          2 "), std::string::npos) << deck;
    EXPECT_EQ(deck.find("165.0788"), std::string::npos) << deck;
    EXPECT_NE(deck.find("204     126.85     66.85        5.        .2         *         *"), std::string::npos) << deck;

    const auto before = std::make_unique<InputItemStore>(inputAsGiven());
    ReimportDeck(records);
    for (Int s = 1; s <= 2; ++s)
        for (Int row : {kLine132, kLine133})
            for (Int k = 1; k <= 6; ++k)
                EXPECT_EQ(exchangeArea.items.group4.values(k, row, s), before->group4.values(k, row, s))
                    << "stream " << s << " row " << row << " item " << k;
    EXPECT_EQ(exchangeArea.titleLines.texts(1).trimmed(),
              "TWOSTRDES Two-stream design - counterflow core sized by hand");
    EXPECT_FALSE(IsValueGiven(StoredItem(105, 3)));
}

// A layer pattern is written as its text: its stars stay stars (a "*" is a
// layer of type 10, where a "/" would be none).
TEST_F(DeckWriterTest, TheLayerPatternKeepsItsStars) {
    ASSERT_TRUE(ImportDeck(fixtures::WithoutPropertyLines(fixtures::SourceFile("examples/multi-stream-rating.dat"))));
    StageValidatedGeometry();
    exchangeArea.layerPattern.texts(1) = "(ABAC*10)A*";
    const std::string deck = Joined(WriteDeck(programCode_));
    EXPECT_NE(deck.find("110 (ABAC*10)A*"), std::string::npos) << deck;
}

// The element lists of one layer type: (type, number, length) per element.
struct StagedElement {
    Int type;
    Int number;
    Real length;
};
void StageLayerType(Int t, Int layers, const std::vector<StagedElement>& elements) {
    ArrayModel& am = arrayModel;
    auto& lists = am.LayerElementLists;
    Real distance = 0.0;
    Int e = 0;
    for (const StagedElement& el : elements) {
        ++e;
        lists.Layer_ElementType(e, t) = el.type;
        lists.Layer_ElementNo(e, t) = el.number;
        if (el.type == kZone) lists.Layer_ElementFin(e, t) = el.number;
        lists.Layer_ElementLength(e, t) = el.length;
        distance += el.length;
        lists.Layer_ElementDistance(e, t) = distance;
    }
    am.IgeomLay(kIgeomLayLayers, t) = layers;
    am.IgeomLay(kIgeomLayElements, t) = e;
    am.AgeomLay(kAgeomLayDoubleBanked, t) = 0.0;
    am.IgeomPF(kIgeomPFHighestLayerType) = std::max(am.IgeomPF(kIgeomPFHighestLayerType), t);
}
void StageStreams(Int count) {
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionStreamCount) = count;
    for (Int s = 1; s <= 20; ++s) {
        for (Int end = 1; end <= 4; ++end) am.Idistrib(kIdistribStream, end, s) = s;
        am.Istream(kIstreamFlowDirection, s) = 1;
    }
}

class GatherDeckValuesTest : public ::testing::Test {
protected:
    void SetUp() override { ClearArrayModel(); }
};

TEST_F(GatherDeckValuesTest, FinSectionsFromTheInletEndInEitherDirection) {
    StageStreams(1);
    // Inlet distributor, fin 3 (0.2 m), plain 0.01 m, fin 5 (0.8 m), outlet.
    StageLayerType(1, 4,
                   {{kInletDistributor, 1, 0.1},
                    {kZone, 3, 0.2},
                    {kPlainElement, 0, 0.01},
                    {kZone, 5, 0.8},
                    {kOutletDistributor, 1, 0.1}});
    LayerAndStreamDeckValues v;
    GatherLayerAndStreamValuesForDeck(v);
    EXPECT_EQ(v.layerTypeItems(1, 1), 11.0);
    EXPECT_EQ(v.layerTypeItems(2, 1), 1.0);
    EXPECT_FALSE(IsValueGiven(v.layerTypeItems(3, 1)));
    EXPECT_EQ(v.line131(1, 1), 1.0);
    EXPECT_EQ(v.line132(1, 1), 1.0);
    EXPECT_EQ(v.line132(2, 1), 4.0);
    EXPECT_NEAR(v.line132(4, 1), 0.1, 1e-12);
    EXPECT_EQ(v.line133And134(1, 1), 3.0);
    EXPECT_NEAR(v.line133And134(2, 1), 0.2, 1e-12);
    EXPECT_EQ(v.line133And134(3, 1), 5.0);
    EXPECT_NEAR(v.line133And134(4, 1), 0.81, 1e-12);

    // The same layer written from end B: the walk starts at the inlet.
    ClearArrayModel();
    StageStreams(1);
    StageLayerType(1, 4,
                   {{kOutletDistributor, 1, 0.1},
                    {kZone, 3, 0.2},
                    {kPlainElement, 0, 0.01},
                    {kZone, 5, 0.8},
                    {kInletDistributor, 1, 0.1}});
    GatherLayerAndStreamValuesForDeck(v);
    EXPECT_EQ(v.line132(1, 1), -1.0);
    EXPECT_EQ(v.line133And134(1, 1), 5.0);
    EXPECT_NEAR(v.line133And134(2, 1), 0.8, 1e-12);
    EXPECT_EQ(v.line133And134(3, 1), 3.0);
    EXPECT_NEAR(v.line133And134(4, 1), 0.21, 1e-12);
}

TEST_F(GatherDeckValuesTest, IntermediateInletCountsTheLayersBetweenItsEnds) {
    StageStreams(1);
    StageLayerType(1, 10,
                   {{kPlainElement, 0, 0.1},
                    {kPlainElement, 0, 0.1},
                    {kIntermediateInlet, 1, 0.1},
                    {kZone, 2, 0.5},
                    {kZone, 2, 0.5},
                    {kZone, 2, 0.5},
                    {kOutletDistributor, 1, 0.1}});
    LayerAndStreamDeckValues v;
    GatherLayerAndStreamValuesForDeck(v);
    EXPECT_EQ(v.drawOffLayerCounts(1), -40);
    EXPECT_EQ(v.line132(2, 1), 50.0);
}

TEST_F(GatherDeckValuesTest, SecondStreamSharesTheFirstsLayersAndFlowlessStreamHasNoDirection) {
    StageStreams(2);
    arrayModel.Istream(kIstreamFlowDirection, 2) = 4;
    StageLayerType(1, 3,
                   {{kInletDistributor, 1, 0.1},
                    {kZone, 1, 1.0},
                    {kOutletDistributor, 1, 0.1},
                    {kInletDistributor, 2, 0.1},
                    {kZone, 2, 1.0},
                    {kOutletDistributor, 2, 0.1}});
    LayerAndStreamDeckValues v;
    GatherLayerAndStreamValuesForDeck(v);
    EXPECT_EQ(v.layerTypeItems(3, 1), 2.0);
    EXPECT_EQ(v.line131(2, 2), 1.0);
    EXPECT_FALSE(IsValueGiven(v.line131(2, 1)));
    EXPECT_EQ(v.line132(1, 2), 0.0);
}

TEST_F(GatherDeckValuesTest, LayerTypeWithMoreStreamsThanItsLinesHoldStopsAtEleven) {
    constexpr Int kStreams = 13;
    StageStreams(kStreams);
    std::vector<StagedElement> elements;
    for (Int s = 1; s <= kStreams; ++s) {
        elements.push_back({kInletDistributor, s, 0.05});
        elements.push_back({kZone, 1, 0.1});
        elements.push_back({kOutletDistributor, s, 0.05});
    }
    StageLayerType(1, 2, elements);
    LayerAndStreamDeckValues v;
    ASSERT_NO_THROW(GatherLayerAndStreamValuesForDeck(v));
    for (Int k = 2; k <= 12; ++k) EXPECT_EQ(v.layerTypeItems(k, 1), static_cast<Real>(k - 1));
    // The streams beyond the lines still get their own geometry lines.
    EXPECT_EQ(v.line131(1, kStreams), static_cast<Real>(kStreams));
    EXPECT_EQ(v.line132(2, kStreams), 2.0);
}

struct RemapCase {
    const char* label;
    Int group;
    Int line;
    Int item;
    Real internal;
    Real deck;
    Real back;  //!< after direction 2 (the rules are not all one-to-one)
};
const RemapCase kRemapCases[] = {
    {"MetalTemperatures", 1, 11, 4, 2.0, 0.0, 2.0},
    {"DeckZeroReadsBackAsTwo", 1, 11, 4, 0.0, 0.0, 2.0},
    {"OrientationTwo", 2, 102, 2, 2.0, -1.0, 2.0},
    {"OrientationThree", 2, 102, 2, 3.0, 0.0, 3.0},
    {"OrientationFour", 2, 102, 2, 4.0, 10.0, 4.0},
    {"OrientationOneKept", 2, 102, 2, 1.0, 1.0, 1.0},
    {"IntermediateTypeEight", 5, 144, 1, 8.0, 0.0, 8.0},
    {"IntermediateTypeTen", 5, 144, 1, 10.0, 10.0, 8.0},
    {"HeaderSideTwo", 5, 145, 2, 2.0, -1.0, 2.0},
    {"HeaderSideThree", 5, 145, 3, 3.0, 0.0, 3.0},
    {"HeaderSideFour", 5, 145, 1, 4.0, 10.0, 4.0},
    {"MixingTwo", 6, 215, 1, 2.0, 0.0, 2.0},
    {"NotGivenStays", 1, 20, 3, NotGivenReal, NotGivenReal, NotGivenReal},
};
class RemapBlockCodesTest : public ::testing::TestWithParam<RemapCase> {};
TEST_P(RemapBlockCodesTest, MapsToTheDeckAndBack) {
    const RemapCase& c = GetParam();
    auto items = std::make_unique<InputItemStore>();
    Int group = 0;
    const Int row = MapLineToInputGroup(1, group, c.line);
    ASSERT_EQ(group, c.group);
    constexpr Int kSet = 3;
    Real* slot = nullptr;
    VisitInputGroup(*items, group,
                    [&](auto& g) { slot = &g.values(c.item, row, std::decay_t<decltype(g)>::Sets == 1 ? 1 : kSet); });
    *slot = c.internal;
    RemapBlockCodes(kInternalToDeckCodes, c.group, kSet, *items);
    EXPECT_EQ(*slot, c.deck);
    RemapBlockCodes(kDeckToInternalCodes, c.group, kSet, *items);
    EXPECT_EQ(*slot, c.back);
}
INSTANTIATE_TEST_SUITE_P(Rules, RemapBlockCodesTest, ::testing::ValuesIn(kRemapCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(MarkMirroredPatternTest, AppendsTheMarkOrOpensTheNextLine) {
    PatternLines lines;
    lines(1) = std::string(40, 'A');
    MarkMirroredPattern(1, 3, lines);
    EXPECT_EQ(std::string(lines(1).sub(39, 43)), "AA|| ");

    PatternLines full;
    full(1) = std::string(59, 'A');
    MarkMirroredPattern(1, 3, full);
    EXPECT_EQ(std::string(full(1).sub(58, 60)), "AA ");
    EXPECT_EQ(std::string(full(2).sub(1, 3)), "|| ");

    // Only the last line (or the fifth) is marked.
    PatternLines two;
    two(1) = "AB";
    two(2) = "BA";
    MarkMirroredPattern(1, 2, two);
    EXPECT_EQ(two(1).trimmed(), "AB");
    MarkMirroredPattern(2, 2, two);
    EXPECT_EQ(two(2).trimmed(), "BA|");
}

class ProcessStreamFileTest : public fixtures::DeckFilesTest {
protected:
    void SetUp() override {
        DeckFilesTest::SetUp();
        ResetPropertyInputStore();
    }
};

TEST_F(ProcessStreamFileTest, PressuresNotGivenGiveFieldsNotGiven) {
    RealArray2<10, 20> summary{FillWith, NotGivenReal};
    StreamNames names;
    names.fill(NotGivenText<40>());
    names(1) = "FEED";
    // Stream 1 complete; stream 2 without an inlet pressure; stream 3 without an outlet pressure.
    for (Int n = 1; n <= 3; ++n) {
        summary(1, n) = 2.5;
        summary(2, n) = -1000.0;
        summary(3, n) = 500000.0;
        summary(4, n) = 300.0;
        summary(7, n) = 450000.0;
        summary(8, n) = 250.0;
    }
    summary(3, 2) = NotGivenReal;
    summary(7, 3) = NotGivenReal;
    ASSERT_TRUE(numberedUnits.Open(42, PathTo("streams.txt")));
    WriteProcessStreamFile(3, 42, summary, names);
    const auto r = Records(42, "streams.txt");
    ASSERT_GE(r.size(), 14u);
    EXPECT_EQ(r[0], "");
    EXPECT_EQ(r[1], "201 FEED" + std::string(36, ' '));
    EXPECT_EQ(r[2].substr(0, 32), "202              1  2.5000000000");
    EXPECT_EQ(r[3], "204            300           250           500            50" +
                        std::string(28, ' ').replace(13, 1, "*").replace(27, 1, "*"));
    EXPECT_EQ(r[4].substr(0, 18), "205          -1000");
    EXPECT_EQ(r[6], "201 " + std::string(40, ' '));
    EXPECT_EQ(r[8].substr(32, 28), "             *             *");
    EXPECT_EQ(r[13].substr(32, 28), "           500             *");
}

// The heat-load column replaces the enthalpies only for a set with a flow for
// the heat load; a flow of 0 means none, as on import, and the set's
// enthalpies stay (they were lost when a 0 counted as a flow).
TEST(CopyHeatLoadColumnsTest, OnlyASetWithAFlowTakesItsHeatLoads) {
    struct Case {
        const char* label;
        Real flow;
        Real expectedFirstEnthalpy;
    };
    constexpr Int kHeatLoadFlow = 8, kEnthalpy = 22, kHeatLoad = 23;
    const Case cases[] = {
        {"no flow given", NotGivenReal, -207.43},
        {"flow 0: none", 0.0, -207.43},
        {"flow 2 kg/s", 2.0, 1500.0},
    };
    for (const Case& c : cases) {
        ResetPropertyInputTables();
        PropertyInputTables& t = propertyInputTables();
        t.PropertyInputTableCounts(kTableBlockCount) = 1;
        t.DataBlockHeader(kHeatLoadFlow, 1) = c.flow;
        t.DataBlockPoints(1, kEnthalpy, 1) = -207.43;
        t.DataBlockPoints(1, kHeatLoad, 1) = 1500.0;
        CopyHeatLoadColumns();
        EXPECT_EQ(t.DataBlockPoints(1, kEnthalpy, 1), c.expectedFirstEnthalpy) << c.label;
    }
    ResetPropertyInputTables();
}

}  // namespace
}  // namespace pf
