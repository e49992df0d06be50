#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "deck/DeckImportRules.hpp"
#include "interface/HostValueExchange.hpp"
#include "interface/InputArrayKeys.hpp"
#include "interface/InputScalarKeys.hpp"
#include "run/ClearInputItemStore.hpp"
#include "stores/deck/DeckImportWork.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyInputTables.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "tests/common/DeckImportFixture.hpp"

namespace pf {
namespace {

// The British factors from the exact definitions of the pound, the foot, the
// inch and the standard gravity (NIST SP 811: 6894.757 Pa, 16.01846 kg/m3).
constexpr Real kPascalPerPsi = 0.45359237 * 9.80665 / (0.0254 * 0.0254);
constexpr Real kKilogramPerCubicMetrePerPoundPerCubicFoot = 0.45359237 / (0.3048 * 0.3048 * 0.3048);

using fixtures::DeckImportTest;
using fixtures::DeckValue;
using fixtures::Element;
using fixtures::SourceFile;
using fixtures::StoredElement;
using fixtures::StoredItem;
using fixtures::WithoutPropertyLines;

constexpr Real N = NotGivenReal;
constexpr Real kPerHourSI = 0.000277778;       // kg/h to kg/s
constexpr Real kPerHourBritish = 0.000125998;  // lb/h to kg/s

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.label; *p != '\0'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
    return name;
}

// A deck store with one stream of process data, in the unit systems given.
class DeckImportRulesTest : public DeckImportTest {
protected:
    void SetUp() override {
        DeckImportTest::SetUp();
        DeckValue(202, 1, 1) = 1.0;
    }
};

// ---------------------------------------------------------------------------
// The time basis of the flow (202.6): a flow given per second where the
// block's unit is per hour.

struct FlowCase {
    const char* label;
    Int procCode;
    Real flowUnits;  //!< 202.6
    Real deckFlow;   //!< 202.2
    Real expected;   //!< Strm_FlowRate [kg/s]
};

const FlowCase kFlowCases[] = {
    {"4 in an SI block is per second", 1, 4, 10.0, 10.0 * kPerHourSI * 3600.0},
    {"4 in a metric block is per second", 3, 4, 10.0, 10.0 * kPerHourSI * 3600.0},
    {"5 in a British block is per second", 2, 5, 10.0, 10.0 * kPerHourBritish * 3600.0},
    {"4 in a British block stays per hour", 2, 4, 10.0, 10.0 * kPerHourBritish},
    {"5 in an SI block stays per hour", 1, 5, 10.0, 10.0 * kPerHourSI},
    {"no units item: per hour", 1, N, 10.0, 10.0 * kPerHourSI},
    {"a flow not given stays not given", 1, 4, N, N},
};

class FlowTimeBasis : public DeckImportRulesTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FlowTimeBasis, ScalesOnlyAGivenFlow) {
    const FlowCase& c = GetParam();
    deckStore.DeckUnitCodes(kProcUnitCode) = c.procCode;
    DeckValue(202, 6, 1) = c.flowUnits;
    DeckValue(202, 2, 1) = c.deckFlow;
    ImportStore(1);
    if (c.expected == N) {
        EXPECT_EQ(StoredItem(202, 2, 1), N);
    } else {
        EXPECT_NEAR(StoredItem(202, 2, 1), c.expected, 1e-12 * c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FlowTimeBasis, ::testing::ValuesIn(kFlowCases), CaseName<FlowCase>);

// ---------------------------------------------------------------------------
// 207.6: the arrays flag (0 or more) or a preset temperature difference
// (negative), moved to 219.2 and 219.3.

struct ArraysCase {
    const char* label;
    Int procCode;
    Real deck;
    Real precalc;  //!< 219.2
    Real deltaT;   //!< 219.3 [K]
};

const ArraysCase kArraysCases[] = {
    {"negative: preset temperature difference", 1, -5.0, 1.0, 5.0},
    {"zero: arrays recoded to 2", 1, 0.0, 2.0, N},
    {"one: arrays", 1, 1.0, 1.0, N},
    // 9 degF is 5 K: the difference is converted as one, not as the pressure
    // loss that the input line holds in that place.
    {"British difference in degF", 2, -9.0, 1.0, 5.0},
    {"not given", 1, N, N, N},
};

class ArraysOrDeltaT : public DeckImportRulesTest, public ::testing::WithParamInterface<ArraysCase> {};

TEST_P(ArraysOrDeltaT, MovesToTheCalculationOptions) {
    const ArraysCase& c = GetParam();
    deckStore.DeckUnitCodes(kProcUnitCode) = c.procCode;
    DeckValue(207, 6, 1) = c.deck;
    ImportStore(1);
    if (c.precalc == N) {
        EXPECT_EQ(StoredItem(219, 2, 1), N);
    } else {
        EXPECT_EQ(StoredItem(219, 2, 1), c.precalc);
    }
    if (c.deltaT == N) {
        EXPECT_EQ(StoredItem(219, 3, 1), N);
    } else {
        EXPECT_NEAR(StoredItem(219, 3, 1), c.deltaT, 1e-12);
    }
    EXPECT_EQ(StoredItem(207, 6, 1), N);
    // The deck keeps its own number.
    EXPECT_EQ(DeckValue(207, 6, 1), c.deck);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArraysOrDeltaT, ::testing::ValuesIn(kArraysCases), CaseName<ArraysCase>);

TEST_F(DeckImportRulesTest, ANegativeTwoPhaseCoefficientIsAnOptionCodeAndZeroCoefficientsAreNotGiven) {
    deckStore.DeckUnitCodes(kProcUnitCode) = 2;  // British: a coefficient would be scaled by 5.67826
    DeckValue(206, 2, 1) = -3.0;
    DeckValue(206, 1, 1) = 0.0;
    DeckValue(206, 3, 1) = 100.0;
    DeckValue(204, 4, 1) = 0.0;  // an allowed pressure loss of zero
    DeckValue(202, 1, 2) = 2.0;
    DeckValue(206, 2, 2) = 150.0;
    DeckValue(204, 4, 2) = 0.5;
    ImportStore(1);

    EXPECT_EQ(StoredItem(206, 2, 1), N);
    EXPECT_EQ(StoredItem(219, 4, 1), 3.0);
    EXPECT_EQ(StoredItem(206, 1, 1), N);
    EXPECT_NEAR(StoredItem(206, 3, 1), 567.826, 1e-9);
    // A zero allowed loss is the deck's value, for the checks to refuse as
    // they refuse it from a host: not the default an omitted item asks for.
    EXPECT_EQ(StoredItem(204, 4, 1), 0.0);
    EXPECT_NEAR(StoredItem(206, 2, 2), 150.0 * 5.67826, 1e-9);
    EXPECT_EQ(StoredItem(219, 4, 2), N);
    EXPECT_NEAR(StoredItem(204, 4, 2), 0.5 * kPascalPerPsi, 1e-9);
}

// ---------------------------------------------------------------------------
// Option and stream codes recoded from the deck's to the host keys' codes.

struct RecodeCase {
    const char* label;
    Int line;
    Int item;
    Real deck;
    Int program;
    Real expected;
};

const RecodeCase kRecodeCases[] = {
    {"metal temperatures 0", 11, 4, 0, 1, 2},
    {"design trace 0", 12, 3, 0, 1, 2},
    {"longitudinal conduction 0", 20, 2, 0, 1, 3},
    {"distributors 0", 20, 3, 0, 1, 2},
    {"pressure dependence 0", 20, 5, 0, 1, 2},
    {"flow distribution 0", 20, 6, 0, 1, 2},
    {"flow distribution 1 stays", 20, 6, 1, 1, 1},
    {"use geometry 0", 23, 3, 0, 1, 4},
    {"orientation -1", 102, 2, -1, 1, 2},
    {"orientation 0", 102, 2, 0, 1, 3},
    {"orientation 10", 102, 2, 10, 1, 4},
    {"orientation 1", 102, 2, 1, 1, 1},
    {"orientation not given", 102, 2, N, 1, N},
    {"flow direction 1", 132, 1, 1, 1, 1},
    {"flow direction -1", 132, 1, -1, 1, 2},
    {"flow direction 2", 132, 1, 2, 1, 3},
    {"flow direction 0", 132, 1, 0, 1, 4},
    {"inlet type missing in a simulation", 141, 1, N, 1, 8},
    {"outlet type 0 in a simulation", 142, 1, 0, 2, 8},
    {"intermediate type 10 in a simulation", 144, 1, 10, 1, 8},
    {"inlet type missing in a design", 141, 1, N, 4, N},
    {"inlet type 0 in a design", 141, 1, 0, 4, 0},
    {"inlet header left", 145, 1, 1, 1, 1},
    {"outlet header right", 145, 2, -1, 1, 2},
    {"redistributor header middle", 145, 3, 0, 1, 3},
    {"inlet header 10", 145, 1, 10, 1, 4},
};

class Recodes : public DeckImportRulesTest, public ::testing::WithParamInterface<RecodeCase> {};

TEST_P(Recodes, GiveTheHostKeysCodes) {
    const RecodeCase& c = GetParam();
    DeckValue(c.line, c.item, 1) = c.deck;
    ImportStore(c.program);
    EXPECT_EQ(StoredItem(c.line, c.item, 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Recodes, ::testing::ValuesIn(kRecodeCases), CaseName<RecodeCase>);

TEST_F(DeckImportRulesTest, AStreamWithoutFlowArrivesWithoutFlowDirection) {
    DeckValue(132, 1, 1) = 1.0;
    DeckValue(202, 2, 1) = 0.0;
    DeckValue(202, 1, 2) = 2.0;
    DeckValue(132, 1, 2) = -1.0;
    DeckValue(202, 2, 2) = 10.0;
    ImportStore(1);
    EXPECT_EQ(StoredItem(132, 1, 1), 4.0);
    EXPECT_EQ(StoredItem(132, 1, 2), 2.0);
    EXPECT_EQ(StoredItem(24, 1), 2.0);
}

// ---------------------------------------------------------------------------
// The layer pattern and its mirror marker.

struct PatternCase {
    const char* label;
    const char* line1;
    const char* line2;
    const char* expected1;
    const char* expected2;
    Real mirror;  //!< 105.6
};

const PatternCase kPatternCases[] = {
    {"doubled bar", "AB||", "", "AB", "", 3},
    {"single bar", "AB|", "", "AB", "", 2},
    {"doubled M", "ABMM", "", "AB", "", 3},
    {"bar in column 1", "|AB", "", " AB", "", 3},
    {"no marker", "(AB*3)", "", "(AB*3)", "", N},
    {"only the last marker counts", "A|B", "AB|", "A|B", "AB", 2},
    {"continuation asterisk", "         *ABC", "", "          ABC", "", N},
    {"asterisk elsewhere stays", "        *ABC", "", "        *ABC", "", N},
};

class LayerPattern : public DeckImportRulesTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(LayerPattern, CopiedWithTheMirrorMarkerTakenOut) {
    const PatternCase& c = GetParam();
    deckStore.DeckLayerPattern(1) = c.line1;
    deckStore.DeckLayerPattern(2) = c.line2;
    ImportStore(1);
    EXPECT_EQ(exchangeArea.layerPattern.texts(1), c.expected1);
    EXPECT_EQ(exchangeArea.layerPattern.texts(2), c.expected2);
    EXPECT_EQ(StoredItem(105, 6), c.mirror);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerPattern, ::testing::ValuesIn(kPatternCases), CaseName<PatternCase>);

// ---------------------------------------------------------------------------

TEST_F(DeckImportRulesTest, EightLines710FillTheSixteenPerformanceRows) {
    for (Int m = 1; m <= 9; ++m)
        for (Int i = 1; i <= 6; ++i) DeckValue(710, 6 * (m - 1) + i, 3) = static_cast<Real>(100 * m + i);
    ImportStore(1);
    auto& rows = exchangeArea.items.group9.values;
    for (Int m = 1; m <= 8; ++m)
        for (Int i = 1; i <= 3; ++i) {
            EXPECT_EQ(rows(i, 2 * m - 1, 3), 100 * m + i) << "line " << m;
            EXPECT_EQ(rows(i, 2 * m, 3), 100 * m + i + 3) << "line " << m;
            EXPECT_EQ(rows(i + 3, 2 * m - 1, 3), N);
        }
    for (Int k = 1; k <= rows.size(); ++k) EXPECT_NE(rows.flat(k), 901.0) << "the ninth line 710 is not taken";
}

TEST_F(DeckImportRulesTest, ExchangerItemsAndTheThermosiphonCircuit) {
    deckStore.DeckUnitCodes.fill(0);
    deckReaderState.DeckRunType = 4;  // TSFLO
    DeckValue(102, 4) = 2.0;          // thermosiphon with pipework
    DeckValue(21, 5) = 1.0;
    DeckValue(106, 1) = 0.05;  // too short for a first pass length
    DeckValue(121, 3) = 1.5;
    DeckValue(121, 4) = 0.1;
    DeckValue(121, 5) = 4.0;
    DeckValue(122, 3) = 0.7;
    DeckValue(122, 4) = 0.12;
    DeckValue(122, 5) = 6.0;
    for (Int s = 1; s <= 2; ++s) {
        DeckValue(202, 1, s) = static_cast<Real>(s);
        DeckValue(132, 1, s) = 1.0;
        DeckValue(133, 1, s) = 1.0;
        DeckValue(142, 1, s) = 2.0;
    }
    DeckValue(133, 2, 1) = 1.0;
    DeckValue(133, 2, 2) = 0.8;
    DeckValue(142, 4, 1) = 0.2;
    DeckValue(142, 4, 2) = 0.3;
    DeckValue(204, 3, 1) = 3.0e5;
    ImportStore(1);

    EXPECT_EQ(StoredItem(10, 6), 1.0);
    EXPECT_EQ(StoredItem(24, 4), 1.0);
    EXPECT_EQ(StoredItem(205, 3, 1), 3.0);
    EXPECT_EQ(StoredItem(205, 3, 2), 1.0);
    EXPECT_EQ(StoredItem(217, 5, 2), 5.0);
    EXPECT_EQ(StoredItem(105, 5), 1.0);
    EXPECT_EQ(StoredItem(124, 1, 1), 3.0);
    EXPECT_NEAR(StoredItem(124, 2, 1), 0.3 + 1.5, 1e-12);
    EXPECT_EQ(StoredItem(124, 3, 1), 0.0);
    EXPECT_NEAR(StoredItem(124, 4, 1), 0.3 + 0.8 + 0.7, 1e-12);
    EXPECT_EQ(StoredItem(124, 5, 1), 3.0e5);
    EXPECT_EQ(StoredItem(124, 6, 1), 1.0);
    EXPECT_EQ(StoredItem(125, 3, 1), 2.0);
    const Real in[3] = {2.0, 0.1, 4.0};
    const Real out[3] = {2.0, 0.12, 6.0};
    for (Int i = 1; i <= 3; ++i) {
        EXPECT_EQ(StoredItem(721, i, 1), in[i - 1]);
        EXPECT_EQ(StoredItem(722, i, 1), out[i - 1]);
    }

    // The same exchanger rated by the multi-layer program has no thermosiphon.
    SetUp();
    DeckValue(102, 4) = 2.0;
    ImportStore(2);
    EXPECT_EQ(StoredItem(24, 4), N);
    EXPECT_EQ(StoredItem(124, 1, 1), N);
    EXPECT_EQ(StoredItem(10, 6), 2.0);
}

// ---------------------------------------------------------------------------
// What the import leaves behind: the deck in its own units, its messages, and
// in a batch run the counts as they were.

class ImportCountsAndUnits : public DeckImportTest {
protected:
    // Two layer types led by stream 1 (warning 186), in a British GEOM block.
    void TwoTypesLedByOneStream() {
        deckStore.DeckUnitCodes(kGeomUnitCode) = 2;
        DeckValue(103, 3) = 0.625;
        for (Int s = 1; s <= 2; ++s) {
            DeckValue(202, 1, s) = static_cast<Real>(s);
            DeckValue(132, 1, s) = 1.0;
            DeckValue(132, 2, s) = static_cast<Real>(8 + s);
            DeckValue(133, 1, s) = 1.0;
            DeckValue(133, 2, s) = 20.0;
        }
        DeckValue(115, 1, 1) = 11.0;
        DeckValue(115, 2, 1) = 1.0;
        DeckValue(115, 1, 2) = 12.0;
        DeckValue(115, 2, 2) = 1.0;
        DeckValue(115, 3, 2) = 2.0;
        runStatus_(kRunWarnings) = 3;  // the reader's warnings of the run
    }
};

TEST_F(ImportCountsAndUnits, ABatchRunKeepsItsCountsAndTheDeckItsUnits) {
    TwoTypesLedByOneStream();
    ImportStore(1, 0);

    EXPECT_EQ(Logged(msg::SameRepresentativeStream), 1);
    EXPECT_EQ(runStatus_(kRunWarnings), 3);
    EXPECT_EQ(runStatus_(kRunErrors), 0);
    EXPECT_EQ(DeckValue(103, 3), 0.625);
    EXPECT_EQ(DeckValue(133, 2, 2), 20.0);
    EXPECT_NEAR(StoredItem(103, 3), 0.015875, 1e-15);
    EXPECT_NEAR(StoredItem(133, 2, 2), 0.508, 1e-15);
    // The reader warned: no note 87 says the deck was converted "without
    // warnings"; the back conversion leaves none either.
    EXPECT_EQ(Logged(msg::DeckConverted), 0);
    EXPECT_EQ(messageLog.numbers(1), msg::SameRepresentativeStream.number);
}

TEST_F(ImportCountsAndUnits, ADeckReadWithoutWarningsGetsItsConversionNote) {
    TwoTypesLedByOneStream();
    runStatus_(kRunWarnings) = 0;
    ImportStore(1, 0);
    // The forward conversion's note stays; the back conversion leaves none.
    EXPECT_EQ(Logged(msg::DeckConverted), 1);
    EXPECT_EQ(messageLog.numbers(1), msg::DeckConverted.number);
}

TEST_F(ImportCountsAndUnits, AnImportForTheHostCountsItsWarnings) {
    TwoTypesLedByOneStream();
    ImportStore(1, 1);
    EXPECT_EQ(runStatus_(kRunWarnings), 4);
    EXPECT_EQ(Logged(msg::DeckConverted), 0);
    EXPECT_EQ(messageLog.entryCount, 1);
}

// ---------------------------------------------------------------------------
// The example decks, read and imported as the run driver does.

// The two streams' property lines are filed as two vapour data sets, held in
// the deck's own units once the import is through.
TEST_F(DeckImportTest, TheTwoStreamExampleFilesOneVapourDataSetPerStream) {
    ASSERT_TRUE(ImportDeck(SourceFile("examples/two-stream-rating.deck")));
    EXPECT_EQ(runStatus_(kRunErrors), 0);
    EXPECT_EQ(runStatus_(kRunWarnings), 0);
    const PropertyInputStore& p = propertyInputStore();
    ASSERT_EQ(p.StreamDataSetCount, 2);
    for (Int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(p.StreamDataSetUnitCodes(s), 1);
        EXPECT_EQ(p.StreamDataSetListForm(s), 1);
        // Line 302: stream s, no components, vapour, input tables.
        EXPECT_EQ(p.StreamDataSetColumns(1, 2, s), static_cast<Real>(s));
        EXPECT_EQ(p.StreamDataSetColumns(3, 2, s), 1.0);
        EXPECT_EQ(p.StreamDataSetColumns(4, 2, s), 1.0);
        // Twelve points of each curve and vapour table line, points 7-12 from the "A" lines.
        for (Int line : {321, 322, 323, 331, 332, 333, 334, 335}) {
            EXPECT_NE(p.StreamDataSetColumns(12, line - 300, s), NotGivenReal) << line;
            EXPECT_EQ(p.StreamDataSetColumns(13, line - 300, s), NotGivenReal) << line;
        }
    }
    // The pressures of line 303 (10 and 6 bar) and the first and last
    // temperatures of line 321 (-160 and 48 deg C), converted to SI.
    EXPECT_NEAR(p.StreamDataSetRows(1, 2, 1), 10.0e5, 1e-6);
    EXPECT_NEAR(p.StreamDataSetRows(1, 2, 2), 6.0e5, 1e-6);
    EXPECT_NEAR(p.StreamDataSetColumns(1, 21, 1), 113.15, 1e-9);
    EXPECT_NEAR(p.StreamDataSetColumns(12, 21, 2), 321.15, 1e-9);
}

TEST_F(DeckImportTest, TheTwoStreamExampleWithoutItsPropertyLinesImports) {
    ASSERT_TRUE(ImportDeck(WithoutPropertyLines(SourceFile("examples/two-stream-rating.deck"))));
    EXPECT_EQ(runStatus_(kRunErrors), 0);
    EXPECT_EQ(runStatus_(kRunWarnings), 0);
    EXPECT_EQ(deckReaderState.DeckProgramCode, kProgramMultiStream);

    EXPECT_EQ(StoredItem(10, 6), 1.0);
    EXPECT_EQ(StoredItem(24, 1), 2.0);
    EXPECT_EQ(StoredItem(24, 3), 2.0);
    EXPECT_EQ(StoredItem(105, 5), 1.0);
    EXPECT_NEAR(StoredItem(103, 3), 0.015, 1e-15);
    EXPECT_NEAR(StoredItem(202, 2, 1), 5000.0 * kPerHourSI, 1e-12);
    EXPECT_NEAR(StoredItem(204, 1, 1), 303.15, 1e-9);
    EXPECT_NEAR(StoredItem(204, 3, 2), 6.0e5, 1e-6);
    EXPECT_EQ(StoredItem(132, 1, 1), 1.0);
    EXPECT_EQ(StoredItem(132, 1, 2), 2.0);
    // The header sides folded into the distributor types: left at the inlet,
    // right (-2) at the outlet.
    EXPECT_EQ(StoredItem(141, 1, 1), 2.0);
    EXPECT_EQ(StoredItem(145, 1, 1), 1.0);
    EXPECT_EQ(StoredItem(142, 1, 1), 2.0);
    EXPECT_EQ(StoredItem(145, 2, 1), 2.0);
    EXPECT_NEAR(StoredItem(703, 1, 1), 0.00635, 1e-15);

    const std::vector<std::vector<Real>> codes = {{4, 1, 3, 2, 4}, {4, 2, 3, 1, 4}};
    for (Int type = 1; type <= 2; ++type)
        for (Int r = 1; r <= 5; ++r) EXPECT_EQ(StoredElement(type, r).code, codes[type - 1][r - 1]);
    EXPECT_EQ(StoredElement(2, 2).number, 2.0);
    EXPECT_NEAR(StoredElement(2, 3).length, 2.0, 1e-15);
    EXPECT_EQ(StoredItem(150, 1, 1), 20.0);
    EXPECT_EQ(StoredItem(150, 1, 2), 21.0);
    // 15 mm side bar, 250 mm distributors, 2000 mm of fin, side bar.
    EXPECT_NEAR(StoredItem(104, 4), 2.53, 1e-12);

    // Values only: no item status is touched.
    for (const Int g : InputGroupNumbers)
        VisitInputGroup(exchangeArea.items, g, [g](const auto& group) {
            for (Int k = 1; k <= group.statuses.size(); ++k) ASSERT_EQ(group.statuses.flat(k), 0) << "group " << g;
        });
    // The deck store holds the deck's numbers again.
    EXPECT_EQ(DeckValue(103, 3), 15.0);
    EXPECT_EQ(DeckValue(202, 2, 2), 5200.0);
}

// The stream property data of a deck go through the property input tables,
// where they are converted to SI and tidied; an import leaves them in SI, the
// deck store back in the deck's units.
TEST_F(DeckImportTest, TheMultiStreamExampleImportsWithItsPropertyDataInSI) {
    ASSERT_TRUE(ImportDeck(SourceFile("examples/multi-stream-rating.dat")));
    EXPECT_EQ(runStatus_(kRunErrors), 0);
    EXPECT_EQ(propertyInputStore().StreamDataSetCount, 3);
    EXPECT_EQ(DeckValue(103, 3), 16.0);

    // The three data sets reached the tables, one block per stream.
    const PropertyInputTables& t = propertyInputTables();
    EXPECT_EQ(t.PropertyInputTableCounts(kTableBlockCount), 3);
    for (Int s = 1; s <= 3; ++s) {
        EXPECT_EQ(t.DataBlockHeader(1, s), static_cast<Real>(s)) << "block " << s;
        EXPECT_EQ(t.StreamBlockRange(kBlockRangeFirst, s), s);
        EXPECT_EQ(t.StreamBlockRange(kBlockRangeLast, s), s);
    }
    // Line 321 of the refrigerant (curve temperatures, deg C) in column 21 in
    // kelvin; line 303 item 1 (50 bar) is header value 7 in Pa; line 334 of the
    // feed gas (vapour viscosity, centipoise) in Pa s.
    EXPECT_NEAR(t.DataBlockPoints(1, 21, 3), 198.15, 1e-9);
    EXPECT_NEAR(t.DataBlockPoints(4, 21, 3), 303.15, 1e-9);
    EXPECT_EQ(t.DataBlockPoints(5, 21, 3), N);
    EXPECT_NEAR(t.DataBlockHeader(7, 1), 5.0e6, 1e-6);
    EXPECT_NEAR(t.DataBlockPoints(1, 16, 1), 1.0e-5, 1e-15);
    // The property input store holds the same, in its deck record.
    EXPECT_NEAR(propertyInputStore().StreamDataSetRows(1, 28, 3), 198.15, 1e-9);
    // The vapour rows of every set lie off some curve temperatures: they are
    // interpolated onto them, with warning 82 for each stream.
    EXPECT_EQ(Logged(msg::PropertyRowsInterpolated), 3);
}

// A deck of its own with British property lines: a liquid curve entered
// falling, with its liquid rows. The import converts it (deg F, psia,
// Btu/lb, lb/ft3) and sorts it; the deck store returns to the deck's units.
TEST_F(DeckImportTest, BritishPropertyLinesImportConvertedAndSorted) {
    ASSERT_TRUE(
        ImportDeck("START DARV  B1SIMUL\n001 OPTS\n010 1\n"
                   "301 S    B LIQUID\n302 1 1 0 1\n303 14.5\n"
                   "321 212 68\n322 180 36\n311 68 212\n312 62.3 59.8\nEXEC\nFINISH\n"));
    EXPECT_EQ(runStatus_(kRunErrors), 0);
    const PropertyInputTables& t = propertyInputTables();
    // 68 F = 293.15 K and 212 F = 373.15 K, now rising.
    EXPECT_NEAR(t.DataBlockPoints(1, 21, 1), 293.15, 1e-5);
    EXPECT_NEAR(t.DataBlockPoints(2, 21, 1), 373.15, 1e-5);
    EXPECT_NEAR(t.DataBlockPoints(1, 22, 1), 36.0 * 2326.0, 1e-6);
    EXPECT_NEAR(t.DataBlockPoints(2, 22, 1), 180.0 * 2326.0, 1e-6);
    EXPECT_NEAR(t.DataBlockHeader(7, 1), 14.5 * kPascalPerPsi, 1e-6);
    // The liquid rows already lie at the curve's temperatures.
    EXPECT_NEAR(t.DataBlockPoints(1, 4, 1), 62.3 * kKilogramPerCubicMetrePerPoundPerCubicFoot, 1e-9);
    EXPECT_NEAR(t.DataBlockPoints(2, 4, 1), 59.8 * kKilogramPerCubicMetrePerPoundPerCubicFoot, 1e-9);
    EXPECT_EQ(Logged(msg::PropertyRowsInterpolated), 0);
    EXPECT_EQ(Logged(msg::StreamPropertiesTidied), 1);
}

// A flow of 0 for the heat load means none: the enthalpies are converted as
// enthalpies (Btu/lb), not as heat loads (Btu/h), and stay enthalpies.
TEST_F(DeckImportTest, AZeroHeatLoadFlowLeavesBritishEnthalpiesEnthalpies) {
    ASSERT_TRUE(
        ImportDeck("START DARV  B1SIMUL\n001 OPTS\n010 1\n"
                   "301 S    B LIQUID\n302 1 1 0 1\n303 14.5 0\n"
                   "321 68 212\n322 36 180\nEXEC\nFINISH\n"));
    EXPECT_EQ(runStatus_(kRunErrors), 0);
    const PropertyInputTables& t = propertyInputTables();
    EXPECT_NEAR(t.DataBlockPoints(1, 22, 1), 36.0 * 2326.0, 1e-6);
    EXPECT_NEAR(t.DataBlockPoints(2, 22, 1), 180.0 * 2326.0, 1e-6);
}

TEST_F(DeckImportTest, TheMultiStreamExampleWithoutItsPropertyLinesImports) {
    ASSERT_TRUE(ImportDeck(WithoutPropertyLines(SourceFile("examples/multi-stream-rating.dat"))));
    EXPECT_EQ(runStatus_(kRunWarnings), 0);
    EXPECT_EQ(StoredItem(10, 6), 2.0);
    EXPECT_EQ(StoredItem(24, 1), 3.0);
    EXPECT_EQ(StoredItem(24, 3), 3.0);
    EXPECT_EQ(exchangeArea.layerPattern.texts(1), "(ABAC*10)A");
    // The multi-layer program with a pattern takes the layer counts from it.
    EXPECT_EQ(StoredItem(150, 1, 1), N);
    EXPECT_EQ(StoredItem(150, 2, 1), N);
    EXPECT_EQ(StoredItem(150, 3, 3), 1.0);
    // Stream 3 starts 800 mm from end A: side bar and pad fin before its
    // outlet distributor, its fins from end A, its inlet distributor at end B.
    const std::vector<Element> rows = {{4, N, 0.016}, {17, 2, 0.45}, {2, 3, 0.3},  {3, 2, 1.5},
                                       {3, 3, 2.0},   {1, 3, 0.25},  {4, N, 0.016}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Element e = StoredElement(3, static_cast<Int>(r + 1));
        EXPECT_EQ(e.code, rows[r].code) << "row " << r + 1;
        EXPECT_EQ(e.number, rows[r].number) << "row " << r + 1;
        EXPECT_NEAR(e.length, rows[r].length, 1e-12) << "row " << r + 1;
    }
    EXPECT_NEAR(StoredItem(104, 4), 4.532, 1e-12);
    // Header sides: stream 1 gives them (1, -1, 0); stream 3's come from the
    // signs of its side distributors.
    EXPECT_EQ(StoredItem(145, 1, 1), 1.0);
    EXPECT_EQ(StoredItem(145, 2, 1), 2.0);
    EXPECT_EQ(StoredItem(145, 3, 1), 3.0);
    EXPECT_EQ(StoredItem(141, 1, 3), 6.0);
    EXPECT_EQ(StoredItem(145, 1, 3), 2.0);
    EXPECT_EQ(StoredItem(145, 2, 3), 1.0);
    // Fin 3's performance data.
    EXPECT_EQ(StoredItem(710, 1, 3), 300.0);
    EXPECT_EQ(StoredItem(710, 9, 3), 0.009);
}

// ---------------------------------------------------------------------------
// An imported deck reaches the host through the key tables and comes back
// unchanged: every value the keys carry survives export, clearing and import.

class HostRoundTrip : public DeckImportTest, public ::testing::WithParamInterface<const char*> {
protected:
    // One value per store element, the whole store in a fixed order.
    static std::vector<Real> StoreValues() {
        std::vector<Real> values;
        for (const Int g : InputGroupNumbers)
            VisitInputGroup(exchangeArea.items, g, [&values](const auto& group) {
                for (Int k = 1; k <= group.values.size(); ++k) values.push_back(group.values.flat(k));
            });
        return values;
    }

    // Which elements some input key is bound to: every key in, one value.
    static std::vector<bool> BoundElements() {
        ClearInputItemStore();
        pfbridge::ScalarMap scalars;
        for (const auto& row : InputScalarKeys) scalars.Set(row.key, "7");
        pfbridge::ArrayMap arrays;
        for (const auto& row : InputArrayKeys) {
            if (row.layout == ArrayKeyLayout::Text) continue;
            for (Int i = 1; i <= InputArrayKeyElementCount(row); ++i) arrays.Set(row.key, static_cast<int>(i), "7");
        }
        ExchangeInputScalars(&scalars, kHostToEngine, false);
        ExchangeInputArrays(&arrays, kHostToEngine, false);
        std::vector<bool> bound;
        for (const Real v : StoreValues()) bound.push_back(v == 7.0);
        ClearInputItemStore();
        return bound;
    }
};

TEST_P(HostRoundTrip, ExportClearAndImportGiveTheSameStore) {
    const std::vector<bool> bound = BoundElements();
    std::string deck = SourceFile(GetParam());
    deck = WithoutPropertyLines(deck);
    ASSERT_TRUE(ImportDeck(deck));
    const std::vector<Real> imported = StoreValues();
    const auto pattern = exchangeArea.layerPattern.texts;

    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    ExchangeInputScalars(&scalars, kEngineToHost, true);
    ExchangeInputArrays(&arrays, kEngineToHost, true);
    ClearInputItemStore();
    ExchangeInputScalars(&scalars, kHostToEngine, false);
    ExchangeInputArrays(&arrays, kHostToEngine, false);

    const std::vector<Real> back = StoreValues();
    ASSERT_EQ(back.size(), imported.size());
    Int carried = 0;
    for (std::size_t k = 0; k < back.size(); ++k) {
        if (bound[k]) {
            EXPECT_EQ(back[k], imported[k]) << "store element " << k;
            if (imported[k] != N) ++carried;
        } else {
            EXPECT_EQ(back[k], N) << "store element " << k << " has no key";
        }
    }
    EXPECT_GT(carried, 50);
    EXPECT_EQ(exchangeArea.layerPattern.texts, pattern);
}

INSTANTIATE_TEST_SUITE_P(Examples, HostRoundTrip,
                         ::testing::Values("examples/two-stream-rating.deck", "examples/multi-stream-rating.dat"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? std::string("TwoStream") : std::string("MultiStream");
                         });

}  // namespace
}  // namespace pf
