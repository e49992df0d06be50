#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "deck/DeckImportRules.hpp"
#include "stores/deck/DeckImportWork.hpp"
#include "tests/common/DeckImportFixture.hpp"

namespace pf {
namespace {

using fixtures::DeckValue;
using fixtures::Element;
using fixtures::StoredElement;
using fixtures::StoredItem;

constexpr Real N = NotGivenReal;
constexpr Real kSideBar = 0.016;

// The layer stage works on the SI values of the deck store: these tests fill
// the store in SI (unit codes 0) and import it as the run driver would.
class ImportLayerTypesTest : public fixtures::DeckImportTest {
protected:
    void SetUp() override {
        DeckImportTest::SetUp();
        deckStore.DeckUnitCodes.fill(0);
        DeckValue(103, 3) = kSideBar;
    }

    //! A stream with process data, geometry, fin sections (fin, length) in
    //! the order of flow, and inlet and outlet distributors of type 2.
    static void Stream(Int s, Real direction, Real layers, Real start,
                       std::initializer_list<std::pair<Real, Real>> sections, Real inletA = 0.1, Real outletA = 0.1) {
        DeckValue(202, 1, s) = static_cast<Real>(s);
        DeckValue(202, 2, s) = 1.0;
        DeckValue(132, 1, s) = direction;
        DeckValue(132, 2, s) = layers;
        DeckValue(132, 4, s) = start;
        Int k = 0;
        for (const auto& [fin, length] : sections) {
            DeckValue(133, 2 * k + 1, s) = fin;  // items 7 on are line 133A
            DeckValue(133, 2 * k + 2, s) = length;
            ++k;
        }
        DeckValue(141, 1, s) = 2.0;
        DeckValue(141, 4, s) = inletA;
        DeckValue(142, 1, s) = 2.0;
        DeckValue(142, 4, s) = outletA;
    }

    //! Line 115/116 entry `entry`: layer type `type` lists these positions.
    static void LayerType(Int entry, Int type, std::initializer_list<Real> positions) {
        DeckValue(115, 1, entry) = 10.0 + static_cast<Real>(type);
        Int p = 0;
        for (const Real s : positions) {
            ++p;
            if (p <= 5)
                DeckValue(115, p + 1, entry) = s;
            else
                DeckValue(116, p - 5, entry) = s;
        }
    }

    //! The written rows of a layer type up to its last row that has a code.
    static std::vector<Element> Rows(Int type) {
        std::vector<Element> rows;
        for (Int r = 1; r <= kLayerElementRows; ++r) {
            const Element e = StoredElement(type, r);
            if (e.code == N) break;
            rows.push_back(e);
        }
        return rows;
    }

    static void ExpectRows(Int type, const std::vector<Element>& expected) {
        const std::vector<Element> rows = Rows(type);
        ASSERT_EQ(rows.size(), expected.size()) << "layer type " << type;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].code, expected[i].code) << "type " << type << " row " << i + 1;
            if (expected[i].number == N)
                EXPECT_EQ(rows[i].number, N) << "type " << type << " row " << i + 1;
            else
                EXPECT_EQ(rows[i].number, expected[i].number) << "type " << type << " row " << i + 1;
            EXPECT_NEAR(rows[i].length, expected[i].length, 1e-12) << "type " << type << " row " << i + 1;
        }
    }

    //! The codes of a type's rows.
    static std::vector<Real> Codes(Int type) {
        std::vector<Real> codes;
        for (const Element& e : Rows(type)) codes.push_back(e.code);
        return codes;
    }
};

// ---------------------------------------------------------------------------

TEST(LocateSectionAtDistance, FindsTheSectionOfAPositionAlongTheFins) {
    const Real lengths[10] = {0.2, 0.3, 0.4, 0, 0, 0, 0, 0, 0, 0};
    const std::span<const Real, 10> l(lengths);
    const struct {
        Real target;
        Int section;
    } cases[] = {
        {0.5, 1},                                    // before the fins: the first section
        {0.69, 1},                                   // 0.5 + 0.2 = 0.7
        {0.704, 1},                                  // within 5 mm of the end of section 1
        {0.706, 2}, {1.2, 3}, {1.404, 3}, {1.5, 1},  // beyond every section
    };
    for (const auto& c : cases) EXPECT_EQ(LocateSectionAtDistance(l, 0.5, c.target), c.section) << c.target;
}

// One stream, direction 1, distributor types given, start 0.5, inlet and
// outlet lengths 0.1, one section (fin 1, 1.0) and a side bar of 0.016: the
// minimum lead is 0.4 and the offset -0.384.
TEST_F(ImportLayerTypesTest, OneStreamIsLaidOutWithSideBarsAndItsDistributors) {
    Stream(1, 1.0, 12.0, 0.5, {{1.0, 1.0}});
    DeckValue(132, 3, 1) = 0.25;
    ImportStore(1);

    ExpectRows(1, {{4, N, 0.016}, {1, 1, 0.1}, {3, 1, 1.0}, {2, 1, 0.1}, {4, N, 0.016}});
    EXPECT_NEAR(StoredItem(104, 4), 1.232, 1e-12);
    EXPECT_EQ(StoredItem(150, 1, 1), 12.0);
    EXPECT_EQ(StoredItem(150, 2, 1), 0.25);
    EXPECT_EQ(StoredItem(150, 3, 1), 1.0);
    EXPECT_EQ(StoredItem(24, 3), 1.0);
    EXPECT_EQ(layerTypeWork.MinimumLead, 0.4);
}

TEST_F(ImportLayerTypesTest, AStreamAgainstEndBHasItsSectionsReversedAndItsDistributorsSwapped) {
    Stream(1, -1.0, 10.0, 0.2, {{1.0, 0.2}, {2.0, 0.3}, {3.0, 0.4}}, 0.15, 0.05);
    ImportStore(1);
    // From end A: the outlet distributor (line 142, 0.05), then fins 3, 2, 1.
    ExpectRows(1, {{4, N, 0.016}, {2, 1, 0.05}, {3, 3, 0.4}, {3, 2, 0.3}, {3, 1, 0.2}, {1, 1, 0.15}, {4, N, 0.016}});
    EXPECT_EQ(StoredItem(132, 1, 1), 2.0);  // -1 arrives as 2
}

TEST_F(ImportLayerTypesTest, ALongGapBeforeAnInletIsASideBarAndAPadFin) {
    // Stream 2 starts 0.1 from end A: the minimum lead is 0.1, and stream 1's
    // inlet lies 0.8 further on.
    Stream(1, 1.0, 10.0, 1.0, {{4.0, 0.5}});
    Stream(2, 1.0, 11.0, 0.2, {{5.0, 0.5}});
    DeckValue(141, 2, 2) = 7.0;  // stream 2 names its pad fin
    LayerType(1, 1, {1});
    LayerType(2, 2, {2});
    ImportStore(1);
    // Without a pad fin of its own, stream 1 pads with its first fin.
    ExpectRows(1, {{4, N, 0.016}, {17, 4, 0.8}, {1, 1, 0.1}, {3, 4, 0.5}, {2, 1, 0.1}, {4, N, 0.016}});
    ExpectRows(2, {{4, N, 0.016}, {1, 2, 0.1}, {3, 5, 0.5}, {2, 2, 0.1}, {4, N, 0.016}});
    // The pad fin row does not lengthen the layer: it is part of the gap.
    EXPECT_NEAR(StoredItem(104, 4), 0.016 + 0.8 + 0.1 + 0.5 + 0.1 + 0.016, 1e-12);
}

TEST_F(ImportLayerTypesTest, StreamsOfOneLayerTypeAreOrderedByTheirFinStart) {
    Stream(1, 1.0, 10.0, 0.9, {{1.0, 0.3}});
    Stream(2, 1.0, 10.0, 0.1, {{1.0, 0.3}});
    Stream(3, 1.0, 10.0, 0.1, {{1.0, 0.3}});
    LayerType(1, 1, {1, 2, 3});  // 0.9, 0.1, 0.1: stream 1 goes last, 2 stays before 3
    ImportStore(1);
    std::vector<Real> inlets;
    for (const Element& e : Rows(1))
        if (e.code == 1) inlets.push_back(e.number);
    EXPECT_EQ(inlets, (std::vector<Real>{2, 3, 1}));
    EXPECT_EQ(StoredItem(150, 3, 1), 3.0);
}

// A stream with a redistributor is listed twice in its own layer type; its one
// fin section is split at the redistributor position, which then lies between
// the two parts. The redistributor (type 5, the stream flowing from end A)
// ends at that position: the part before it gives up its length, and the
// rows add up to the core length the import gives (the stream's own length
// from end A and a side bar).
TEST_F(ImportLayerTypesTest, ARedistributorSplitsTheStreamsFinSection) {
    Stream(1, 1.0, 10.0, 0.5, {{1.0, 1.0}});
    DeckValue(131, 3, 1) = 1.0;  // redistributor 0.5 into the fins
    DeckValue(143, 4, 1) = 0.2;
    ImportStore(1);
    ExpectRows(1, {{4, N, 0.016}, {1, 1, 0.1}, {3, 1, 0.3}, {5, 1, 0.2}, {3, 1, 0.5}, {2, 1, 0.1}, {4, N, 0.016}});
    Real sum = 0.0;
    for (const Element& e : Rows(1)) sum += e.length;
    EXPECT_NEAR(StoredItem(104, 4, 1), sum, 1e-12);
    EXPECT_EQ(StoredItem(150, 3, 1), 1.0);  // the stream counts once
    EXPECT_EQ(StoredItem(146, 1, 1), 1.0);  // its redistributor's stream
}

TEST_F(ImportLayerTypesTest, ADrawOffListsTheStreamTwiceWithoutNamingTheRedistributorStream) {
    Stream(1, 1.0, 10.0, 0.5, {{1.0, 1.0}});
    DeckValue(144, 6, 1) = 0.3;
    ImportStore(1);
    EXPECT_EQ(importStreamWork.RedistributorKind(1), 2);
    EXPECT_EQ(StoredItem(146, 1, 1), N);
    // Without a redistributor position it stands after the fins.
    EXPECT_EQ(Codes(1), (std::vector<Real>{4, 1, 3, 5, 2, 4}));
}

// A stream that leaves one layer type through a redistributor and goes on in
// another: its redistributor and intermediate distributor codes follow from
// where it stands in the other type, and the other type carries only the
// sections beyond the redistributor.
TEST_F(ImportLayerTypesTest, AStreamGoesOnInAnotherLayerTypeThroughAnIntermediateDistributor) {
    Stream(1, 1.0, 10.0, 0.5, {{1.0, 0.4}, {2.0, 0.6}});
    DeckValue(131, 3, 1) = 0.9;  // redistributor after the first section
    DeckValue(143, 4, 1) = 0.05;
    DeckValue(144, 4, 1) = 0.08;
    Stream(2, 1.0, 10.0, 0.5, {{3.0, 0.4}});
    LayerType(1, 1, {1, 1});
    LayerType(2, 2, {2, 1});
    ImportStore(1);

    EXPECT_EQ(importStreamWork.RedistributorCode(1), 5);  // at the B side of type 2
    EXPECT_EQ(importStreamWork.IntermediateCode(1), 8);
    EXPECT_EQ(layerTypeWork.ReinletStream(2), 1);
    // Type 1: the redistributor between the two sections; with code 5 and
    // flow from end A the section before it gives up the redistributor length.
    ExpectRows(1, {{4, N, 0.016}, {1, 1, 0.1}, {3, 1, 0.35}, {5, 1, 0.05}, {3, 2, 0.6}, {2, 1, 0.1}, {4, N, 0.016}});
    // Type 2: stream 1 comes in through its intermediate distributor (code 8)
    // with the section beyond the redistributor only.
    const std::vector<Real> codes = Codes(2);
    EXPECT_EQ(codes, (std::vector<Real>{4, 1, 3, 2, 4, 8, 3, 2, 4}));
    EXPECT_EQ(StoredElement(2, 6).length, 0.08);
    EXPECT_EQ(StoredElement(2, 7).number, 2.0);
    EXPECT_EQ(StoredItem(150, 3, 1), 1.0);
    EXPECT_EQ(StoredItem(150, 3, 2), 2.0);
}

// The codes of a split stream follow from its flow direction and the side of
// the other layer type it continues in: from end A and found at an A side, or
// against end A and found at a B side, the redistributor is code 6 and the
// intermediate distributor code 9 (it replaces the outlet distributor); a code
// 6 redistributor takes its length from the section after it in the flow.
struct SplitCase {
    const char* label;
    Real direction;
    std::initializer_list<Real> otherType;  //!< layer type 2
    Real redistributorAt;                   //!< 131.3: after the first section in the flow
    Real redistributorLength;               //!< 143.4
    Real otherStart;                        //!< 132.4 of stream 2
    std::vector<Element> type1;
    std::vector<Element> type2;
};

const SplitCase kSplitCases[] = {
    {"from end A, found first in the other type",
     1.0,
     {1, 2},
     0.9,
     0.05,
     1.2,
     {{4, N, 0.016}, {1, 1, 0.1}, {3, 1, 0.4}, {6, 1, 0.05}, {3, 2, 0.55}, {2, 1, 0.1}, {4, N, 0.016}},
     {{4, N, 0.016},
      {1, 1, 0.1},
      {3, 1, 0.4},
      {9, 1, 0.08},
      {4, N, 0.016},
      {17, 3, 0.104},
      {1, 2, 0.1},
      {3, 3, 0.4},
      {2, 2, 0.1},
      {4, N, 0.016}}},
    // Against end A the sections run from end A in reverse: fin 2, then fin 1.
    // The redistributor lies after fin 2 and takes its length from it; the
    // other type carries fin 1 only, entered through the intermediate
    // distributor at the end-A side.
    {"against end A, found last in the other type",
     -1.0,
     {2, 1},
     1.1,
     0.06,
     0.5,
     {{4, N, 0.016}, {2, 1, 0.1}, {3, 2, 0.54}, {6, 1, 0.06}, {3, 1, 0.4}, {1, 1, 0.1}, {4, N, 0.016}},
     {{4, N, 0.016},
      {1, 2, 0.1},
      {3, 3, 0.4},
      {2, 2, 0.1},
      {4, N, 0.04},
      {9, 1, 0.08},
      {3, 1, 0.4},
      {1, 1, 0.1},
      {4, N, 0.016}}},
};

TEST_F(ImportLayerTypesTest, ASplitStreamTakesCodes6And9FromTheSideItContinuesAt) {
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.label);
        SetUp();
        Stream(1, c.direction, 10.0, 0.5, {{1.0, 0.4}, {2.0, 0.6}});
        DeckValue(131, 3, 1) = c.redistributorAt;
        DeckValue(143, 4, 1) = c.redistributorLength;
        DeckValue(144, 4, 1) = 0.08;
        Stream(2, 1.0, 10.0, c.otherStart, {{3.0, 0.4}});
        LayerType(1, 1, {1, 1});
        LayerType(2, 2, c.otherType);
        ImportStore(1);

        EXPECT_EQ(importStreamWork.RedistributorCode(1), 6);
        EXPECT_EQ(importStreamWork.IntermediateCode(1), 9);
        EXPECT_EQ(layerTypeWork.ReinletStream(2), 1);
        ExpectRows(1, c.type1);
        ExpectRows(2, c.type2);
        EXPECT_EQ(StoredItem(150, 3, 1), 1.0);  // the split stream counts once
        EXPECT_EQ(StoredItem(150, 3, 2), 2.0);
    }
}

// ---------------------------------------------------------------------------
// Merging and its messages.

class LayerMergeTest : public ImportLayerTypesTest {
protected:
    // Two streams with equal layer counts and one fin, the first along the
    // layer ending well before the other begins: their derived layer types fit
    // into one layer. By default stream 1 comes first.
    void TwoStreamsEndToEnd(Int first = 1) {
        const Int later = 3 - first;
        Stream(first, 1.0, 10.0, 0.1, {{1.0, 0.5}});
        Stream(later, 1.0, 10.0, 1.0, {{1.0, 0.5}});
        DeckValue(703, 1, 1) = 0.0065;
    }
};

// The merged type takes the lower slot whichever type comes first along the
// layer; the higher slot is emptied.
TEST_F(LayerMergeTest, TypesThatFitEndToEndAreMergedIntoTheLowerSlotWhenNoPatternIsGiven) {
    for (const Int first : {1, 2}) {
        SCOPED_TRACE(first == 1 ? "the lower slot first along the layer" : "the higher slot first along the layer");
        SetUp();
        TwoStreamsEndToEnd(first);
        ImportStore(1);

        const Real e = static_cast<Real>(first);
        const Real l = static_cast<Real>(3 - first);
        EXPECT_EQ(StoredItem(24, 3), 1.0);
        EXPECT_EQ(StoredItem(150, 3, 1), 2.0);
        ExpectRows(1, {{4, N, 0.016},
                       {1, e, 0.1},
                       {3, 1, 0.5},
                       {2, e, 0.1},
                       {4, N, 0.016},
                       {17, 1, 0.2 - 0.016},
                       {1, l, 0.1},
                       {3, 1, 0.5},
                       {2, l, 0.1},
                       {4, N, 0.016}});
        EXPECT_EQ(layerTypeWork.StreamList(1, 1), first);
        EXPECT_EQ(layerTypeWork.StreamList(2, 1), 3 - first);
        EXPECT_EQ(layerTypeWork.LayerTypeCount, 1);
        for (Int r = 1; r <= kLayerElementRows; ++r) EXPECT_EQ(StoredElement(2, r).code, N) << "row " << r;
        EXPECT_EQ(StoredItem(150, 1, 2), N);
        EXPECT_EQ(StoredItem(150, 3, 2), N);
        // The merged layer is as long as the layer of the later stream.
        EXPECT_NEAR(StoredItem(104, 4), 0.916 + 0.7 + 0.016, 1e-12);
        EXPECT_EQ(Logged(msg::LayerTypesNotMerged), 0);
    }
}

TEST_F(LayerMergeTest, DifferentLayerCountsOrFinHeightsKeepTypesApart) {
    TwoStreamsEndToEnd();
    DeckValue(132, 2, 2) = 11.0;
    ImportStore(1);
    EXPECT_EQ(StoredItem(24, 3), 2.0);

    SetUp();
    TwoStreamsEndToEnd();
    DeckValue(133, 1, 2) = 2.0;  // stream 2 on fin 2, 0.2 mm higher
    DeckValue(703, 1, 2) = 0.0067;
    ImportStore(1);
    EXPECT_EQ(StoredItem(24, 3), 2.0);
}

TEST_F(LayerMergeTest, WithALayerPatternNothingIsMergedAndSharedLayersGetNote89) {
    TwoStreamsEndToEnd();
    DeckValue(131, 2, 2) = 1.0;  // stream 2 is to share stream 1's layers
    deckStore.DeckLayerPattern(1) = "ABABA";
    ImportStore(1);
    EXPECT_EQ(StoredItem(24, 3), N);  // derived types: written only by the merge
    EXPECT_EQ(Rows(2).size(), 6u);
    EXPECT_EQ(Logged(msg::LayerTypesNotMerged), 1);
}

TEST_F(LayerMergeTest, AnAsteriskAloneIsStillAGivenPattern) {
    TwoStreamsEndToEnd();
    deckStore.DeckLayerPattern(1) = "         *";
    ImportStore(1);
    EXPECT_EQ(exchangeArea.layerPattern.texts(1), "");  // the asterisk is blanked
    EXPECT_EQ(StoredItem(24, 3), N);                    // but nothing was merged
}

TEST_F(ImportLayerTypesTest, TwoTypesLedByTheSameStreamDrawWarning186) {
    Stream(1, 1.0, 8.0, 0.1, {{1.0, 0.5}});
    Stream(2, 1.0, 10.0, 1.0, {{1.0, 0.5}});
    LayerType(1, 1, {1});
    LayerType(2, 2, {1, 2});
    ImportStore(1);
    ASSERT_EQ(Logged(msg::SameRepresentativeStream), 1);
    for (Int p = 1; p <= messageLog.entryCount; ++p) {
        if (messageLog.numbers(p) != msg::SameRepresentativeStream.number) continue;
        EXPECT_EQ(messageLog.integerParameters(1, p), 2);
        EXPECT_EQ(messageLog.integerParameters(2, p), 1);
        EXPECT_EQ(messageLog.integerParameters(3, p), 1);
        EXPECT_EQ(messageLog.severities(p), kSeverityWarning);
    }
    EXPECT_EQ(runStatus_(kRunWarnings), 1);  // an import keeps its counts
}

// ---------------------------------------------------------------------------
// Deck values that would index outside the stores.

TEST_F(ImportLayerTypesTest, LayerTypeEntriesThatAreNoStreamNumberAreSkippedWithAWarning) {
    Stream(1, 1.0, 10.0, 0.1, {{1.0, 0.5}});
    Stream(2, 1.0, 10.0, 1.0, {{1.0, 0.5}});
    LayerType(1, 1, {-3, 1, 25, 2, 1.0e14});
    ImportStore(1);

    EXPECT_EQ(layerTypeWork.ListCount(1), 2);
    EXPECT_EQ(StoredItem(150, 3, 1), 2.0);
    ASSERT_EQ(Logged(msg::LayerEntryNotAStream), 3);
    const Int expected[3][3] = {{1, -3, 1}, {1, 25, 3}, {1, 100000000000000, 5}};
    Int k = 0;
    for (Int p = 1; p <= messageLog.entryCount; ++p) {
        if (messageLog.numbers(p) != msg::LayerEntryNotAStream.number) continue;
        for (Int i = 1; i <= 3; ++i) EXPECT_EQ(messageLog.integerParameters(i, p), expected[k][i - 1]);
        ++k;
    }
}

TEST_F(ImportLayerTypesTest, ElementRowsStopAtTheFiftyThatLine151Holds) {
    // Eleven streams of six sections each need 11 x 9 + 1 rows in one type.
    std::vector<Real> all;
    for (Int s = 1; s <= 11; ++s) {
        Stream(s, 1.0, 10.0, 0.1 + static_cast<Real>(s), {{1, 0.1}, {1, 0.1}, {1, 0.1}, {1, 0.1}, {1, 0.1}, {1, 0.1}});
        DeckValue(132, 5, s) = 2.0;  // a pass count adds a row per stream
        all.push_back(static_cast<Real>(s));
    }
    DeckValue(115, 1, 1) = 11.0;
    for (Int p = 1; p <= 11; ++p) {
        if (p <= 5)
            DeckValue(115, p + 1, 1) = all[static_cast<std::size_t>(p - 1)];
        else
            DeckValue(116, p - 5, 1) = all[static_cast<std::size_t>(p - 1)];
    }
    ImportStore(1);

    EXPECT_EQ(layerTypeWork.ElementCount(1), kLayerElementRows);
    EXPECT_NE(StoredElement(1, kLayerElementRows).code, N);
    for (Int r = 1; r <= kLayerElementRows; ++r) EXPECT_EQ(StoredElement(2, r).code, N);
    ASSERT_EQ(Logged(msg::TooManyLayerElements), 1);
    // The core length still measures every stream of the layer: the last one
    // starts at 11.1 with the layer shifted by the side bar less the smallest
    // lead (1.0).
    EXPECT_NEAR(StoredItem(104, 4), 11.1 + (kSideBar - 1.0) + 0.6 + 0.1 + kSideBar, 1e-9);
}

TEST_F(ImportLayerTypesTest, AMergeThatWouldNeedMoreThanFiftyRowsIsNotMade) {
    // Two types of three streams with six sections each: 30 and 31 rows (a
    // side bar, pad fin, two distributors and six sections per stream).
    const std::pair<Real, Real> six[] = {{1, 0.1}, {1, 0.1}, {1, 0.1}, {1, 0.1}, {1, 0.1}, {1, 0.1}};
    for (Int s = 1; s <= 6; ++s) {
        Stream(s, 1.0, 10.0, 1.0 * static_cast<Real>(s), {six[0], six[1], six[2], six[3], six[4], six[5]});
    }
    LayerType(1, 1, {1, 2, 3});
    LayerType(2, 2, {4, 5, 6});
    ImportStore(1);

    EXPECT_EQ(StoredItem(24, 3), 2.0);
    EXPECT_EQ(layerTypeWork.ElementCount(1), 30);
    EXPECT_EQ(Rows(2).size(), 31u);
    EXPECT_EQ(Logged(msg::MergedLayerTooLong), 1);
}

// ---------------------------------------------------------------------------
// The crossflow program: one fin section per pass.

class CrossflowLayerTest : public ImportLayerTypesTest {
protected:
    // Three passes of 0.5 in a core of 1.7: a gap of 0.1 between passes.
    void ThreePasses() {
        DeckValue(102, 3) = 3.0;
        for (Int p = 1; p <= 3; ++p) DeckValue(106, p) = 0.5;
        DeckValue(104, 1) = 1.7;
        DeckValue(202, 1, 1) = 1.0;
        DeckValue(133, 1, 1) = 1.0;
        DeckValue(132, 2, 1) = 10.0;
    }
};

TEST_F(CrossflowLayerTest, AStreamWithInletDirectionCode2CrossesEveryPassBetweenGapMarks) {
    ThreePasses();
    DeckValue(135, 1, 1) = 2.0;  // inlet direction code 2
    DeckValue(135, 2, 1) = 1.0;
    DeckValue(135, 3, 1) = 3.0;
    DeckValue(137, 1, 1) = 1.0;  // mixing between passes 1 and 2
    DeckValue(136, 1, 1) = 0.5;
    DeckValue(136, 2, 1) = 0.7;
    ImportStore(3);

    ExpectRows(1, {{4, N, 0.016},
                   {11, 1, 0},
                   {13, 1, 0.5},
                   {19, N, 0},
                   {4, N, 0.1},
                   {18, N, 0},
                   {13, 1, 0.5},
                   {19, N, 0},
                   {4, N, 0.1},
                   {18, N, 0},
                   {13, 1, 0.5},
                   {12, 1, 0},
                   {4, N, 0.016}});
    EXPECT_EQ(StoredItem(10, 6), 1.0);   // the crossflow program runs as mode 1
    EXPECT_EQ(StoredItem(105, 5), 3.0);  // several passes
    EXPECT_EQ(StoredItem(132, 1, 1), 3.0);
    EXPECT_EQ(StoredItem(141, 1, 1), 9.0);
    EXPECT_EQ(StoredItem(142, 1, 1), 9.0);
    EXPECT_EQ(StoredItem(145, 1, 1), 1.0);
    // The last boundary crossed decides: 1 carried on from the first, 0.7 its own.
    EXPECT_EQ(StoredItem(215, 1, 1), 1.0);
    EXPECT_EQ(StoredItem(215, 2, 1), 0.7);
}

TEST_F(CrossflowLayerTest, AStreamWithInletDirectionCode1TakesTheGapsIntoItsSections) {
    ThreePasses();
    DeckValue(135, 1, 1) = 1.0;
    DeckValue(135, 2, 1) = 3.0;  // from the last pass to the first
    DeckValue(135, 3, 1) = 1.0;
    ImportStore(3);
    ExpectRows(1, {{4, N, 0.016}, {1, 1, 0}, {3, 1, 0.5}, {3, 1, 0.6}, {3, 1, 0.6}, {2, 1, 0}, {4, N, 0.016}});
    EXPECT_NEAR(StoredItem(104, 4), 1.732, 1e-12);
    EXPECT_EQ(StoredItem(215, 1, 1), 2.0);  // no mixing flag given: 0 recoded
    EXPECT_EQ(StoredItem(215, 2, 1), 0.0);
}

// A stream without pass numbers is one section without length at the start of
// the layer, not a stream over every pass; a stream that gives one of its
// passes runs from it to the first or the last pass.
TEST_F(CrossflowLayerTest, AStreamWithoutPassNumbersIsOneSectionWithoutLength) {
    struct Case {
        const char* label;
        Real inletPass;
        Real outletPass;
        Int lowPass;
        std::vector<Element> rows;
    };
    const Case cases[] = {
        {"no pass numbers", N, N, 0, {{4, N, 0.016}, {1, 1, 0}, {3, 1, 0}, {2, 1, 0}, {4, N, 0.016}}},
        {"inlet pass only: out through the last pass",
         2.0,
         N,
         2,
         {{4, N, 0.016}, {17, 1, 0.6}, {1, 1, 0}, {3, 1, 0.5}, {3, 1, 0.5}, {2, 1, 0}, {4, N, 0.016}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        ThreePasses();
        DeckValue(135, 2, 1) = c.inletPass;
        DeckValue(135, 3, 1) = c.outletPass;
        ImportStore(3);
        ExpectRows(1, c.rows);
        EXPECT_EQ(importStreamWork.LowPass(1), c.lowPass);
        EXPECT_EQ(Logged(msg::CrossflowPassOutOfRange), 0);
    }
}

TEST_F(CrossflowLayerTest, PassesOutsideTheExchangerAreClampedWithAWarning) {
    ThreePasses();
    DeckValue(135, 2, 1) = -2.0;
    DeckValue(135, 3, 1) = 9.0;
    ImportStore(3);

    EXPECT_EQ(importStreamWork.FirstPass(1), 1);
    EXPECT_EQ(importStreamWork.LastPass(1), 3);
    EXPECT_EQ(importStreamWork.SectionCount(1), 3);
    ASSERT_EQ(Logged(msg::CrossflowPassOutOfRange), 2);
    Int p = 1;
    while (messageLog.numbers(p) != msg::CrossflowPassOutOfRange.number) ++p;
    EXPECT_EQ(messageLog.integerParameters(1, p), 1);
    EXPECT_EQ(messageLog.integerParameters(2, p), -2);
    EXPECT_EQ(messageLog.integerParameters(3, p), 1);
    EXPECT_EQ(messageLog.integerParameters(4, p), 3);
    EXPECT_EQ(messageLog.integerParameters(2, p + 1), 9);
    EXPECT_EQ(messageLog.integerParameters(3, p + 1), 3);
}

TEST_F(CrossflowLayerTest, MorePassesThanTheDeckCanDescribeAreCutToEleven) {
    ThreePasses();
    DeckValue(102, 3) = 40.0;
    DeckValue(135, 3, 1) = 40.0;
    DeckValue(137, 12, 1) = 1.0;  // the last mixing flag the deck holds
    ImportStore(3);
    EXPECT_EQ(Logged(msg::TooManyCrossflowPasses), 1);
    EXPECT_EQ(importStreamWork.LastPass(1), kMaxCrossflowPasses);
    EXPECT_EQ(importStreamWork.SectionCount(1), kMaxCrossflowPasses);
    EXPECT_EQ(StoredItem(105, 5), 3.0);
    EXPECT_EQ(StoredItem(102, 3), 40.0);  // the item itself is the checks' to judge
}

// Values the layer stage reads but the crossflow program does not set - the
// pass count and the redistributor position - start from nothing in every
// import, whatever the deck imported before set them to.
TEST_F(CrossflowLayerTest, NothingIsCarriedOverFromTheDeckImportedBefore) {
    Stream(1, 1.0, 10.0, 0.5, {{1.0, 1.0}});
    DeckValue(132, 5, 1) = 2.0;
    DeckValue(131, 3, 1) = 0.8;
    DeckValue(135, 1, 1) = 1.0;
    DeckValue(135, 2, 1) = 1.0;
    DeckValue(135, 3, 1) = 2.0;
    DeckValue(137, 1, 1) = 1.0;
    DeckValue(136, 1, 1) = 0.4;
    ImportStore(1);
    EXPECT_EQ(Codes(1)[2], 14.0);  // the multi-stream run counts the passes

    SetUp();
    ThreePasses();
    DeckValue(135, 1, 1) = 1.0;
    DeckValue(135, 2, 1) = 1.0;
    DeckValue(135, 3, 1) = 2.0;
    ImportStore(3);
    EXPECT_EQ(Codes(1), (std::vector<Real>{4, 1, 3, 3, 2, 4}));
    EXPECT_EQ(StoredItem(215, 1, 1), 2.0);
    EXPECT_EQ(StoredItem(215, 2, 1), 0.0);
}

}  // namespace
}  // namespace pf
