// The formatted input listing: where the parentheses of a default go, the
// layer letters, the unit-label lines and their factors, the geometry data
// code and its notes, the flow-unit codes of the process section, and the
// printer page's line counting across pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "deck/DeckWriters.hpp"
#include "deck/InputListing.hpp"
#include "deck/InputListingPass.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/deck/InputListingTables.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/services/UnitTables.hpp"
#include "support/Record.hpp"
#include "tests/common/DeckImportFixture.hpp"
#include "tests/deck/InputListingStores.hpp"

namespace pf {
namespace {

using fixtures::DeckValue;

// Fills the global stores by hand, lists them and reads the written records back. A test usually
// opens the units it wants with OpenListings, sets deck values and printControl_, calls List or
// one of the line writers, and then checks ColumnRecords() or PrinterRecords(). The 80-column unit
// serves to check the columns of a line, the printer unit what depends on pages. A test that opens
// the listings again closes the numbered units first.
class InputListingTest : public fixtures::DeckFilesTest {
protected:
    // The stores are global, so values left by one test would reach the next one. They are reset
    // before a test and not between two listings of the same test, so a second List call still
    // sees what was set for the first.
    void SetUp() override {
        DeckFilesTest::SetUp();
        ResetDeckStore();
        fixtures::ResetListingStores();
        // This has to follow ResetListingStores, which resets programControlBlock as well and
        // would wipe the code.
        programControlBlock.words(kPcbProgramCode) = kProgramMultiStream;
    }

    // The parameters stand in another order than those of WriteInputListing: List(0, "DARV2", 0,
    // 3) asks for no streams and three fin slots. Mode 0 lists with the section headings, 1 and 2
    // list a part of the sections without them, and -1 and 3 list nothing.
    void List(Int mode, std::string_view program, Int streams = 1, Int fins = 0, Int distributors = 1, Int passes = 0) {
        WriteInputListing(printControl_, mode, fins, distributors, streams, passes, FixedText<5>(program));
    }

    //! The records of the 80-column unit that start with `start`.
    std::vector<std::string> ColumnLinesStartingWith(std::string_view start) const {
        std::vector<std::string> found;
        for (const std::string& r : ColumnRecords())
            if (r.starts_with(start)) found.push_back(r);
        return found;
    }
    bool ColumnListingHolds(std::string_view text) const {
        return Joined(ColumnRecords()).find(text) != std::string::npos;
    }
};

// Columns are counted from 1 and both ends are included, so columns 6 to 13 are the eight
// characters from index 5. The copy is padded with blanks up to `last` but never cut, so a line
// that ends early reads as blank there and substr stays in range.
std::string Columns(const std::string& line, Int first, Int last) {
    std::string padded = line;
    padded.resize(std::max<std::size_t>(padded.size(), static_cast<std::size_t>(last)), ' ');
    return padded.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// ---- Defaults in parentheses --------------------------------------------------

struct DefaultCase {
    const char* label;
    Real deckValue;  //!< item 1 of line 010 as the deck holds it
    Int scaled;      //!< the default's scaled value
    // The divisor that gives the value shown: 300 with a scale of 10000 is 0.0300. The cases with
    // scale 1 are codes and are shown as whole numbers.
    Int scale;
    const char* shown;  //!< columns 6 to 13 of the listed line
};

// WithParamInterface adds the parameter to the existing fixture, so each case runs through
// InputListingTest::SetUp and starts from fresh stores.
class DefaultPlacement : public InputListingTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultPlacement, PutsTheParenthesesAroundTheValueInUse) {
    OpenListings(false, true, false);
    const DefaultCase& c = GetParam();
    // With the other defaults switched off, item 1 is the one item that can bring parentheses into
    // the line.
    inputListingTables.OptionDefaults.fill(InputListingTables::NothingToShow);
    inputListingTables.OptionDefaults(1, 1) = c.scaled;
    inputListingTables.OptionDefaultScales(1, 1) = c.scale;
    deckStore.DeckOptionValues(1, 1) = c.deckValue;
    // The line number takes columns 1 to 5, the first F8.0 columns 6 to 13, the 4X columns 14 to
    // 17 and the second F8.0 columns 18 to 25. FormatRecord keeps to these widths and fills a
    // field with stars when its value does not fit, which the case of 1.0e20 relies on.
    ListingLineBuffer buffer(FormatRecord("(' 010 ',F8.0,4X,F8.0)", {c.deckValue, 1.0}));
    FormatInputListingLine(fixtures::kColumnUnit, kListOptionLine, 1, 0, buffer);
    const std::vector<std::string> lines = ColumnRecords();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(Columns(lines[0], 6, 13), c.shown) << c.label;
    EXPECT_EQ(lines[0].size(), 79U) << "the whole buffer is written";
    EXPECT_EQ(buffer, ListingLineBuffer{}) << "the buffer is blank after the line";
}

// Whole codes keep the closing parenthesis in column 13 and grow to the left. With scale 10000 the
// decimals shrink as the value grows: 300 reads 0.0300, 11000 reads 1.10, 1500000 reads 150., and
// 99990000, which is 9999, leaves the parentheses empty. A given value wins over the default, so
// 5.0 stays although the default is 3, and 1.0e20 counts as given too, which is why its stars are
// kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultPlacement,
    ::testing::Values(DefaultCase{"one-digit code", NotGivenReal, 3, 1, "   ( 3 )"},
                      DefaultCase{"two-digit code", NotGivenReal, 42, 1, "  ( 42 )"},
                      DefaultCase{"three-digit code", NotGivenReal, 100, 1, " ( 100 )"},
                      DefaultCase{"four-digit code", NotGivenReal, 2000, 1, "( 2000 )"},
                      DefaultCase{"negative code", NotGivenReal, -1, 1, "   (-1 )"},
                      DefaultCase{"small real fills six columns", NotGivenReal, 300, 10000, "(0.0300)"},
                      DefaultCase{"real below 100", NotGivenReal, 11000, 10000, "  (1.10)"},
                      DefaultCase{"real of two digits", NotGivenReal, 255000, 10000, " (25.50)"},
                      DefaultCase{"real below 9999", NotGivenReal, 1500000, 10000, "  (150.)"},
                      DefaultCase{"real of 9999 or more", NotGivenReal, 99990000, 10000, "  (    )"},
                      DefaultCase{"nothing to show", NotGivenReal, -1000, 1, "        "},
                      DefaultCase{"given value kept", 5.0, 3, 1, "      5."},
                      DefaultCase{"huge value printed, not blanked", 1.0e20, 3, 1, "********"}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in a case name, so the blanks, commas
        // and hyphens of the label are replaced. Two labels that differ just in such characters
        // would end up with the same name, which is not allowed.
        std::string name = info.param.label;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

// A default goes into a field that the line really has, and a distributor line blanks an omitted
// item without showing a default for it.
TEST_F(InputListingTest, AnItemBeyondThePrintedValuesStaysBlankAndOnlyOptionAndExchangerLinesShowDefaults) {
    OpenListings(false, true, false);
    inputListingTables.OptionDefaults(3, 1) = 7;  // item 3 of line 010: the line prints two items
    ListingLineBuffer buffer(FormatRecord("(' 010 ',F8.0,4X,F8.0)", {1.0, 2.0}));
    FormatInputListingLine(fixtures::kColumnUnit, kListOptionLine, 1, 0, buffer);
    // Distributor line of stream 1 with item 2 omitted: blanked, no default.
    deckStore.DeckDistributorValues(1, 1, 1) = 2.0;
    deckStore.DeckDistributorValues(3, 1, 1) = 1.0;
    // The three fields are columns 6 to 13, 18 to 25 and 30 to 37. The deck store has values for
    // items 1 and 3 alone, so the marker printed for item 2 has to disappear.
    buffer = FormatRecord("(' 141 ',F8.0,2(4X,F8.0))", {2.0, NotGivenReal, 1.0});
    FormatInputListingLine(fixtures::kColumnUnit, kListDistributor, 1, 1, buffer);
    const std::vector<std::string> lines = ColumnRecords();
    ASSERT_EQ(lines.size(), 2U);
    // Columns 26 to 37 are the 4X and the F8.0 a third item would have taken; the default 7 must
    // not show up there.
    EXPECT_EQ(Columns(lines[0], 26, 37), std::string(12, ' '));
    // The 16 blanks are the 4X before item 2, its eight columns and the 4X after it, so blanking
    // item 2 must not shift item 3 from column 37.
    EXPECT_EQ(Columns(lines[1], 6, 37), "      2." + std::string(16, ' ') + "      1.");
}

TEST_F(InputListingTest, LayerSequenceLinesShowTheLetterOfTheirTypeAndBlankWhatIsNotGiven) {
    OpenListings(false, true, false);
    deckStore.DeckLayerSequenceValues(1, 1, 1) = 12.0;  // layer type B
    deckStore.DeckLayerSequenceValues(2, 1, 1) = 1.0;
    deckStore.DeckLayerSequenceValues(1, 1, 2) = 37.0;  // no letter
    deckStore.DeckLayerSequenceValues(2, 1, 2) = 2.0;
    deckStore.DeckLayerSequenceValues(1, 2, 2) = 3.0;
    // With no streams asked for, the rows starting with " 115,6 " come from the layer sequence
    // values set above: two rows filled, two rows listed.
    List(2, "DARV2", 0);
    const std::vector<std::string> lines = ColumnLinesStartingWith(" 115,6 ");
    ASSERT_EQ(lines.size(), 2U);
    // The letter stands in column 12, while a code without a letter, such as 37, is printed as a
    // number that ends in column 13.
    EXPECT_EQ(Columns(lines[0], 8, 22), "    B         1");
    EXPECT_EQ(Columns(lines[0], 23, 79), std::string(57, ' ')) << "items not given are blank";
    EXPECT_EQ(Columns(lines[1], 8, 22), "    37        2");
    EXPECT_EQ(Columns(lines[1], 45, 47), "  3") << "item 1 of line 116 ends in column 47";
}

// ---- Unit-label lines ---------------------------------------------------------

struct LabelCase {
    const char* label;
    Int unitSystem;
    Int code;
    Real factor;
    Real offset;
    Int tableEntry;  //!< the label's entry of the unit label table (0 none)
    // Not the same as unitSystem in every case: systems -1, 0 and 4 take their labels from system
    // 1 of the table.
    Int tableSystem;
    char lastLetter;  //!< 0: as the table has it
};

class UnitLabelLine : public InputListingTest, public ::testing::WithParamInterface<LabelCase> {};

// The code goes into place 2 and the other five places stay 0, which means no label. Labels are
// ten columns wide and follow each other every twelve columns, so label 2 fills columns 16 to 25
// and the columns before it must be blank.
TEST_P(UnitLabelLine, GivesTheLabelFactorAndOffsetOfItsSystem) {
    OpenListings(false, true, false);
    const LabelCase& c = GetParam();
    IntArray1<6> q{};
    q(2) = c.code;
    // The arrays start at -9.0 so that an entry the call leaves alone is noticed. Place 1 has no
    // label and must still come back with factor 1 and offset 0, which lets a caller apply the
    // arrays to a whole line.
    RealArray1<6> factors{FillWith, -9.0};
    RealArray1<6> offsets{FillWith, -9.0};
    WriteInputListingLines(fixtures::kColumnUnit, c.unitSystem, q, factors, offsets);
    EXPECT_DOUBLE_EQ(factors(2), c.factor) << c.label;
    EXPECT_DOUBLE_EQ(offsets(2), c.offset) << c.label;
    EXPECT_DOUBLE_EQ(factors(1), 1.0);
    EXPECT_DOUBLE_EQ(offsets(1), 0.0);
    const std::vector<std::string> lines = ColumnRecords();
    ASSERT_EQ(lines.size(), 1U);
    // A label of the table is compared as the table holds it, with its padding. The percentage has
    // no entry there, so its text is spelled out, right-aligned in the same ten columns.
    std::string expected = c.tableEntry > 0 ? unitTables.UnitLabelTable(c.tableEntry, c.tableSystem).str()
                                            : std::string(c.code == kListPercent ? "   percent" : "          ");
    if (c.lastLetter != 0) expected.back() = c.lastLetter;
    EXPECT_EQ(Columns(lines[0], 16, 25), expected) << c.label << ": label 2 ends in column 25";
    EXPECT_EQ(Columns(lines[0], 1, 15), std::string(15, ' '));
}

// Codes 1 and 2 share label entry 1, but a temperature takes the offset -273.15 from SI while a
// temperature difference takes none. Systems 1 to 4 get factor 1, since their values are listed in
// the units the deck gave them in. The parameters are built before any SetUp runs, so unitTables
// must hold its factors by then.
INSTANTIATE_TEST_SUITE_P(Cases, UnitLabelLine,
                         ::testing::Values(LabelCase{"SI values shown as pressure of system 1", 0, 8,
                                                     unitTables.UnitFactorTable(8, 1), 0.0, 8, 1, 0},
                                           LabelCase{"SI temperature", 0, 1, 1.0, -273.15, 1, 1, 0},
                                           LabelCase{"SI temperature difference", 0, 2, 1.0, 0.0, 1, 1, 0},
                                           LabelCase{"deck units divide by one", 1, 8, 1.0, 0.0, 8, 1, 0},
                                           LabelCase{"British deck", 2, 11, 1.0, 0.0, 11, 2, 0},
                                           LabelCase{"absolute temperatures", 4, 1, 1.0, 0.0, 1, 1, 'K'},
                                           LabelCase{"metric temperatures", 3, 1, 1.0, 0.0, 1, 3, 'C'},
                                           LabelCase{"percentage", 0, kListPercent, 1.0, 0.0, 0, 0, 0},
                                           LabelCase{"fin data of system -1", -1, 12, unitTables.UnitFactorTable(12, 1),
                                                     0.0, 12, 1, 0}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// An allowed pressure drop (line 204, item 4) is a difference: in British
// units psi, never the absolute psia of the inlet pressure beside it; it
// takes the pressure's factor and no offset.
TEST_F(InputListingTest, APressureDifferenceIsLabelledAsADifference) {
    OpenListings(false, true, false);
    const struct {
        Int unitSystem;
        const char* pressure;  //!< the label of the inlet pressure beside it
        const char* drop;
        Real factor;
    } cases[] = {
        {2, "      psia", "       psi", 1.0},
        {5, "      psia", "       psi", 1.0},
        {1, "       bar", "       bar", 1.0},
        {3, "   kgf/cm2", "   kgf/cm2", 1.0},
        {0, "       bar", "       bar", unitTables.UnitFactorTable(8, 1)},
    };
    // The cases write to the same unit one after the other, so record k of the listing belongs to
    // cases[k] when the records are read after the loop.
    for (const auto& c : cases) {
        IntArray1<6> q{};
        // Place 3 takes the pressure and place 4 the difference, which puts their labels side by
        // side in columns 28 to 37 and 40 to 49.
        q(3) = 8;
        q(4) = kListPressureDifference;
        RealArray1<6> factors{FillWith, -9.0};
        RealArray1<6> offsets{FillWith, -9.0};
        WriteInputListingLines(fixtures::kColumnUnit, c.unitSystem, q, factors, offsets);
        EXPECT_DOUBLE_EQ(factors(4), c.factor) << c.unitSystem;
        EXPECT_DOUBLE_EQ(factors(4), factors(3)) << c.unitSystem;
        EXPECT_DOUBLE_EQ(offsets(4), 0.0) << c.unitSystem;
    }
    const std::vector<std::string> lines = ColumnRecords();
    // This stops the test if a line is missing or extra, as the loop below uses the line's index
    // on `cases`.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(Columns(lines[k], 28, 37), cases[k].pressure) << lines[k];
        EXPECT_EQ(Columns(lines[k], 40, 49), cases[k].drop) << lines[k] << ": label 4 ends in column 49";
    }
}

// Unit 0 stands for a listing that is off. The factors are results of the call in their own right,
// so they must be filled in even when no label line is written. Place 6 is checked because it is
// the last one.
TEST_F(InputListingTest, AUnitLabelLineOnAUnitThatIsOffStillGivesItsFactors) {
    IntArray1<6> q{FillWith, 8};
    RealArray1<6> factors{};
    RealArray1<6> offsets{};
    WriteInputListingLines(0, 0, q, factors, offsets);
    EXPECT_DOUBLE_EQ(factors(6), unitTables.UnitFactorTable(8, 1));
}

// ---- Geometry data code and the notes it chooses --------------------------------

struct GeometryCase {
    const char* label;
    const char* program;
    Real useGeometry;  //!< item 023.3
    Int linesRead102, linesRead131, linesRead141;
    std::vector<std::string> present;
    // Texts that must be nowhere in the listing. Line numbers are written with a blank on both
    // sides so that they do not match inside other numbers.
    std::vector<std::string> absent;
};

class GeometryNotes : public InputListingTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(GeometryNotes, FollowTheGeometryDataCode) {
    OpenListings(false, true, false);
    const GeometryCase& c = GetParam();
    DeckValue(23, 3) = c.useGeometry;
    deckStore.DeckLineCounts(2) = c.linesRead102;
    deckStore.DeckLineCounts(4) = c.linesRead131;
    deckStore.DeckLineCounts(6) = c.linesRead141;
    DeckValue(105, 1) = 1.0;
    DeckValue(105, 3) = 200.0;
    DeckValue(141, 1) = 2.0;
    DeckValue(143, 1) = 1.0;
    DeckValue(131, 1) = 1.0;
    List(0, c.program, 1, 0, 1);
    const std::string listing = Joined(ColumnRecords());
    for (const std::string& text : c.present)
        EXPECT_NE(listing.find(text), std::string::npos) << c.label << ": " << text;
    for (const std::string& text : c.absent)
        EXPECT_EQ(listing.find(text), std::string::npos) << c.label << ": " << text;
}

// The stars at the start keep these texts apart in a plain search: "*** GEOM DATA IN INPUT
// DISREGARDED" is not found inside "*** SOME GEOM DATA IN INPUT DISREGARDED". Shortening a text
// could make it match another note.
const std::string kDisregarded = "*** GEOM DATA IN INPUT DISREGARDED";
const std::string kNoGeometry = "*** NO GEOM DATA IN INPUT";
const std::string kSomeDisregarded = "*** SOME GEOM DATA IN INPUT DISREGARDED";
const std::string kNo102 = "*** NO GEOM DATA ON LINES 102-106 IN INPUT";
const std::string kNo131 = "*** NO GEOM DATA ON LINES 131-133 IN INPUT";
const std::string kInconsistent = "*** THIS IS NOT CONSISTENT WITH GEOM DATA CODE (ITEM 023.3)";
const std::string kNoDistributors = "*** NO DISTRIBUTOR DATA (LINES 141-144) IN INPUT";
const std::string kDistributorsIgnored = "*** DISTRIBUTOR DATA IN INPUT IGNORED";
const std::string kGeometryHeading = " **INPUT-G";
const std::string kProcessHeading = " **INPUT-P";

INSTANTIATE_TEST_SUITE_P(
    Cases, GeometryNotes,
    ::testing::Values(
        GeometryCase{"design disregarding read geometry",
                     "ZEBL1",
                     0.0,
                     1,
                     1,
                     0,
                     {kDisregarded, " 105 ", kProcessHeading},
                     {kGeometryHeading, " 131 ", " 141 ", "LAYER PATTERN"}},
        GeometryCase{"design code not given, nothing read",
                     "ZEBL1",
                     NotGivenReal,
                     0,
                     0,
                     0,
                     {kNoGeometry, " 105 "},
                     {kGeometryHeading, kDisregarded}},
        GeometryCase{"design code not given, distributors read: code 3",
                     "ZEBL1",
                     NotGivenReal,
                     0,
                     0,
                     1,
                     {kGeometryHeading, kNo102, kNo131, kInconsistent, " 141 "},
                     {" 143 ", kNoDistributors}},
        GeometryCase{"design code 2.4 is 2, nothing of 141 read",
                     "ZEBL1",
                     2.4,
                     1,
                     0,
                     0,
                     {kSomeDisregarded, " 105 ", kNoDistributors, kInconsistent},
                     {kGeometryHeading, " 141 "}},
        GeometryCase{"design code 1 ignores distributors", "ZEBL1", 1.0, 0, 0, 1, {kDistributorsIgnored}, {" 141 "}},
        GeometryCase{"simulation without lines 102-106",
                     "DARV2",
                     NotGivenReal,
                     0,
                     1,
                     1,
                     {kGeometryHeading, kNo102, " 131 ", " 141 ", " 143 "},
                     {" 105 ", kInconsistent}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(InputListingTest, WithoutDistributorCalculationsOnlyTheDrawOffDistributorsAreListed) {
    OpenListings(false, true, false);
    deckStore.DeckLineCounts(4) = 1;
    DeckValue(131, 1, 1) = 1.0;
    DeckValue(131, 1, 2) = 2.0;
    DeckValue(141, 1, 1) = 2.0;
    DeckValue(144, 6, 2) = 0.5;
    DeckValue(145, 1, 2) = 1.0;
    List(0, "DARV2", 2, 0, 0);
    EXPECT_TRUE(ColumnListingHolds("*** ANY DISTRIBUTOR DATA IN INPUT IGNORED BECAUSE OF DISTRIBUTORS CODE"));
    EXPECT_TRUE(ColumnLinesStartingWith(" 141 ").empty());
    const std::vector<std::string> reInlet = ColumnLinesStartingWith(" 144 ");
    ASSERT_EQ(reInlet.size(), 1U);
    EXPECT_EQ(Columns(reInlet[0], 75, 79), "Str 2");
    EXPECT_EQ(ColumnLinesStartingWith(" 145 ").size(), 1U);
    EXPECT_TRUE(ColumnListingHolds(deckStore.DeckEchoHeadings(46).str()));
}

// ---- Flow-unit codes of the process section ------------------------------------

struct FlowCase {
    const char* label;
    std::vector<Real> codes;        //!< item 202.6 of each PROC block
    // When this is true the label is taken from the unit table and flowLabel is not looked at.
    bool unitLabelLine;             //!< the mass-flow unit-label line
    const char* flowLabel;          //!< columns 16-25 of the line under the headings, "" none
    std::vector<std::string> ends;  //!< columns 62 to 73 of each line 202
};

class FlowUnits : public InputListingTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FlowUnits, ChooseTheLabelOfTheFlowColumn) {
    OpenListings(false, true, false);
    const FlowCase& c = GetParam();
    const Int blocks = static_cast<Int>(c.codes.size());
    for (Int b = 1; b <= blocks; ++b) {
        DeckValue(202, 1, b) = static_cast<Real>(b);
        DeckValue(202, 2, b) = 1000.0 * b;
        DeckValue(202, 6, b) = c.codes[static_cast<std::size_t>(b - 1)];
    }
    List(2, "DARV2", blocks);
    const std::vector<std::string> records = ColumnRecords();
    const std::string heading55 = " " + deckStore.DeckEchoHeadings(55).str();
    const auto at = std::find(records.begin(), records.end(), heading55);
    ASSERT_NE(at, records.end());
    const std::string next = *(at + 1);
    if (c.unitLabelLine)
        EXPECT_EQ(Columns(next, 16, 25), unitTables.UnitLabelTable(11, 1).str()) << c.label;
    else if (std::string(c.flowLabel).empty())
        EXPECT_TRUE(next.starts_with(" 202 ")) << c.label << ": no line between the headings and the flows";
    else
        EXPECT_EQ(Columns(next, 16, 25), c.flowLabel) << c.label;
    const std::vector<std::string> flows = ColumnLinesStartingWith(" 202 ");
    ASSERT_EQ(flows.size(), c.ends.size());
    for (std::size_t i = 0; i < flows.size(); ++i) {
        EXPECT_EQ(Columns(flows[i], 62, 73), c.ends[i]) << c.label << ", block " << i + 1;
        EXPECT_EQ(Columns(flows[i], 75, 79), "Str " + std::to_string(i + 1));
    }
}

// Equal codes give one label above the column and the bare code on each line. Without a usable
// code the ordinary unit label appears; 12 is treated that way but is still printed. Mixed codes
// put the label beside each code, as in " 7.tonne/day". In a mixed list a code not given reads 0.
// with no label, while a code given as 0 reads 0. with kg/h.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlowUnits,
    ::testing::Values(
        FlowCase{"all blocks lb/h", {2.0, 2.0}, false, "      lb/h", {"          2.", "          2."}},
        FlowCase{"no code given", {NotGivenReal, NotGivenReal}, true, "", {"            ", "            "}},
        FlowCase{"code outside 1 to 9 counts as none", {12.0, 12.0}, true, "", {"         12.", "         12."}},
        FlowCase{"mixed codes", {1.0, 3.0}, false, "", {" 1.     kg/h", " 3.     kg/h"}},
        FlowCase{"mixed with one not given",
                 {2.0, 7.0, NotGivenReal},
                 false,
                 "",
                 {" 2.     lb/h", " 7.tonne/day", " 0.         "}},
        FlowCase{"mixed with a zero code keeps its system's label",
                 {2.0, 7.0, 0.0},
                 false,
                 "",
                 {" 2.     lb/h", " 7.tonne/day", " 0.     kg/h"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(InputListingTest, TheFlowDecidesBetweenTheNarrowAndTheWideFlowField) {
    OpenListings(false, true, false);
    DeckValue(202, 1, 1) = 1.0;
    DeckValue(202, 2, 1) = 999.9;
    DeckValue(202, 1, 2) = 2.0;
    DeckValue(202, 2, 2) = 999.91;
    List(2, "DARV2", 2);
    const std::vector<std::string> flows = ColumnLinesStartingWith(" 202 ");
    ASSERT_EQ(flows.size(), 2U);
    EXPECT_EQ(Columns(flows[0], 14, 25), "    999.9000");
    EXPECT_EQ(Columns(flows[1], 14, 25), "       999.9");
}

// ---- Line counting across pages ------------------------------------------------

TEST_F(InputListingTest, TheOptionsSectionStartsANewPageUnlessAtMostFiveLinesAreUsed) {
    // Five and six are the two sides of the limit: with five lines used the options section still
    // goes on the same page, with six it starts a new one.
    for (const Int used : {5, 6}) {
        OpenListings(true, false, false);
        printControl_(kPcLineCount) = used;
        printControl_(kPcPageNumber) = 1;
        List(0, "DARV2", 0);
        const std::vector<std::string> printed = PrinterRecords();
        ASSERT_FALSE(printed.empty());
        // A "1" in the first column is the carriage control for a new page, so the first record
        // tells whether a page was started before anything else was written.
        EXPECT_EQ(printed.front().starts_with("1 "), used == 6) << used << " lines used";
        numberedUnits.CloseAll();
        // Without code 0 nothing is reserved.
        OpenListings(true, false, false);
        printControl_(kPcLineCount) = used;
        List(1, "DARV2", 0);
        EXPECT_FALSE(PrinterRecords().front().starts_with("1 "));
        EXPECT_EQ(printControl_(kPcLineCount), used);
        numberedUnits.CloseAll();
    }
}

TEST_F(InputListingTest, DesignStreamsNumberedZeroAreLeftOutAndLowerTheCounterOncePerBlock) {
    auto counterAfter = [&](Real secondStream) {
        OpenListings(true, false, false);
        printControl_(kPcLineCount) = 0;
        printControl_(kPcPageNumber) = 0;
        deckStore.DeckLineCounts(2) = 1;
        deckStore.DeckLineCounts(4) = 1;
        // Geometry code 1, together with the two line counts above, makes ZEBL1 list the geometry
        // lines that this test counts.
        DeckValue(23, 3) = 1.0;
        DeckValue(131, 1, 1) = 1.0;
        DeckValue(131, 1, 2) = secondStream;
        List(2, "ZEBL1", 2);
        const std::vector<std::string> printed = PrinterRecords();
        numberedUnits.CloseAll();
        Int lines131 = 0;
        for (const std::string& r : printed) lines131 += r.starts_with(" 131 ") ? 1 : 0;
        return std::pair{printControl_(kPcLineCount), lines131};
    };
    const auto [listed, listedLines] = counterAfter(2.0);
    const auto [leftOut, leftOutLines] = counterAfter(0.0);
    EXPECT_EQ(listedLines, 2);
    EXPECT_EQ(leftOutLines, 1);
    EXPECT_EQ(listed - leftOut, 3) << "one line less in each of the blocks 131, 132 and 133";
}

TEST_F(InputListingTest, CompositionRowsNotWrittenLowerTheCounterInTheFirstPassOnly) {
    auto counterAfter = [&](Int items, bool columnUnit) {
        OpenListings(true, columnUnit, false);
        printControl_(kPcLineCount) = 0;
        printControl_(kPcPageNumber) = 0;
        // Line 203 runs over rows 2 to 5 of the block, six items a row.
        for (Int k = 1; k <= 24; ++k)
            deckStore.DeckStreamProcessValues((k - 1) % 6 + 1, 2 + (k - 1) / 6, 1) = k <= items ? 0.1 : NotGivenReal;
        List(0, "DARV2", 1);
        numberedUnits.CloseAll();
        return printControl_(kPcLineCount);
    };
    const Int allRows = counterAfter(24, false);
    EXPECT_EQ(allRows - counterAfter(8, false), 2) << "rows 4 and 5 of line 203 left out";
    // Both units are open here, so the lines are gone through for each of them. Lowering the
    // counter in both passes would give a difference of 4.
    EXPECT_EQ(counterAfter(24, true) - counterAfter(8, true), 2) << "the 80-column pass does not lower it again";
}

TEST_F(InputListingTest, PerformanceRowsRepeatTheirHeadingsOnANewPage) {
    OpenListings(true, true, false);
    auto& fins = finGeometryInput.FinLines;
    for (Int k = 1; k <= 3; ++k) {
        fins(1, 1, k) = static_cast<Real>(k);
        for (Int r = 3; r <= 11; ++r) fins(1, r, k) = 100.0 * r;
    }
    // The counter at the end of the listing on a long page is where slot 3's
    // six lines end; a page of that length leaves no room for them.
    printControl_(kPcLinesPerPage) = 1000;
    List(0, "DARV2", 0, 3);
    const Int end = printControl_(kPcLineCount);
    numberedUnits.CloseAll();
    OpenListings(true, true, false);
    // The page now ends where slot 3 ended in the first run, so the listing is the same up to
    // there and the break falls before slot 3. The counter and the page number go back to 0
    // because the first run moved them.
    printControl_(kPcLinesPerPage) = end;
    printControl_(kPcLineCount) = 0;
    printControl_(kPcPageNumber) = 0;
    List(0, "DARV2", 0, 3);
    EXPECT_EQ(printControl_(kPcPageNumber), 2) << "the stream page and the page of slot 3";
    const std::vector<std::string> printed = PrinterRecords();
    const std::vector<std::string> columns = ColumnRecords();
    const std::string heading73 = " " + deckStore.DeckEchoHeadings(73).str();
    auto count = [&](const std::vector<std::string>& records) {
        return std::count(records.begin(), records.end(), heading73);
    };
    EXPECT_EQ(count(printed), 2) << "again at the top of the new page";
    // The inner search finds the first heading and the outer one starts just after it. The count
    // above is a check that lets the test go on, so the ASSERT that follows is what keeps a
    // missing second heading from being read.
    const auto again = std::find(std::find(printed.begin(), printed.end(), heading73) + 1, printed.end(), heading73);
    ASSERT_NE(again, printed.end());
    EXPECT_TRUE((again - 3)->starts_with("1 ")) << "page header, title line, blank line, headings";
    // The 80-column listing has no pages: one heading, slots apart by two empty lines.
    EXPECT_EQ(count(columns), 1);
    const auto last =
        std::find_if(columns.rbegin(), columns.rend(), [](const std::string& r) { return r.starts_with(" 710 "); });
    const auto slot3 = last.base() - 9;
    EXPECT_EQ(*(slot3 - 1), "");
    EXPECT_EQ(*(slot3 - 2), "");
    EXPECT_TRUE((slot3 - 3)->starts_with(" 710 "));
}

TEST_F(InputListingTest, DataBankFinsShowTheirSlotAndTheirNumberInTheBank) {
    OpenListings(false, true, false);
    auto& fins = finGeometryInput.FinLines;
    // The first four fins have numbers equal to their slots; slots 5 and 6 hold numbers that
    // differ from them, so a slot printed in place of a bank number would be seen.
    const Real numbers[] = {1, 2, 3, 4, 123, 4567};
    for (Int k = 1; k <= 6; ++k) {
        fins(1, 1, k) = numbers[k - 1];
        fins(1, 2, k) = 6.5;
        fins(1, 3, k) = 500.0;
        fins(1, 4, k) = 2000.0;
    }
    // Slots from 5 on count as bank fins. Their numbers are set in FinCodeNumber as well as in row
    // 1 of FinLines, with the same values in both.
    finGeometryInput.FirstBankSlot = 5;
    calculationStreamData.FinCodeNumber(5) = 123;
    calculationStreamData.FinCodeNumber(6) = 4567;
    List(0, "DARV2", 0, 6);
    EXPECT_TRUE(ColumnListingHolds(" ** FINS  5 AND ABOVE ARE FROM A USER DATA BANK (S.I. UNITS)"));
    const std::vector<std::string> geometry = ColumnLinesStartingWith(" 703 ");
    ASSERT_EQ(geometry.size(), 6U);
    EXPECT_EQ(Columns(geometry[4], 75, 79), "FIN 5");
    EXPECT_EQ(Columns(geometry[5], 75, 79), "FIN 6");
    const std::vector<std::string> rows = ColumnLinesStartingWith(" 710 ");
    ASSERT_EQ(rows.size(), 12U);
    EXPECT_EQ(Columns(rows[8], 75, 79), "FIN 5");
    EXPECT_EQ(Columns(rows[9], 74, 79), " [123]");
    EXPECT_EQ(Columns(rows[10], 75, 79), "FIN 6");
    EXPECT_EQ(Columns(rows[11], 74, 79), "[4567]");
}

// ---- Values too wide for their fields -------------------------------------------

// A value too wide for its field is printed whole: it takes the blanks before
// it, leaving one, and moves the rest of the line right by what it still needs.
struct WideCase {
    const char* label;
    const char* program;
    Int line, item;
    Real value;
    std::string expected;  //!< the listed line without its trailing blanks
};

class WideValues : public InputListingTest, public ::testing::WithParamInterface<WideCase> {};

TEST_P(WideValues, ArePrintedWhole) {
    OpenListings(false, true, false);
    const WideCase& c = GetParam();
    deckStore.DeckLineCounts(2) = 1;  // the exchanger lines were read
    DeckValue(202, 1) = 1.0;
    DeckValue(115, 1) = 12.0;  // layer type B
    DeckValue(c.line, c.item) = c.value;
    List(0, c.program, 1);
    const std::string start = c.line == 115 ? " 115,6 " : " " + std::to_string(1000 + c.line).substr(1) + " ";
    const std::vector<std::string> lines = ColumnLinesStartingWith(start);
    ASSERT_EQ(lines.size(), 1U) << c.label;
    std::string line = lines[0];
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(line, c.expected) << c.label;
    EXPECT_EQ(line.find('*'), std::string::npos) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Cases, WideValues,
                         ::testing::Values(
                             // Only the blank of the 1X before the field: the line moves 3 right.
                             WideCase{"F11.1 of a wide flow", "DARV2", 202, 2, 123456789012.0,
                                      " 202       1. 123456789012.0" + std::string(49, ' ') + "Str 1"},
                             // Three of the four blanks before it taken, the line moves 4 right.
                             WideCase{"F8.4 of a narrow flow", "DARV2", 202, 2, -123456789.0,
                                      " 202       1. -123456789.0000" + std::string(49, ' ') + "Str 1"},
                             // The stream number is also printed after "Str", in I2.
                             WideCase{"F8.0 after the line number and I2", "DARV2", 202, 1, 1234567890.0,
                                      " 202 1234567890." + std::string(61, ' ') + "Str1234567890"},
                             // One blank before it taken: the end of the line stays in place.
                             WideCase{"F8.5 of the fouling resistance", "DARV2", 204, 5, 123.45,
                                      " 204" + std::string(48, ' ') + "123.45000             Str 1"},
                             WideCase{"F8.2 of a temperature", "DARV2", 204, 1, 1.0e9,
                                      " 204 1000000000.00" + std::string(61, ' ') + "Str 1"},
                             // The items not given show their defaults in place.
                             WideCase{"E8.3 of a negative heat leak", "DARV2", 22, 3, -1.5e14,
                                      " 022    ( 0 )       ( 1 )   -.150E+15       ( 1 )"},
                             WideCase{"I3 of a layer stream", "DARV2", 115, 2, 12345.0, " 115,6     B     12345"},
                             WideCase{"I6 of a layer code", "DARV2", 115, 1, 1234567.0, " 115,6 1234567"},
                             // The default of item 4 moves with the line.
                             WideCase{"F8.0 beyond 1e15 in the exponent form", "DARV2", 102, 1, -2.5e17,
                                      " 102 -.2500000E+18" + std::string(31, ' ') + "( 0 )"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// With three decimals 1.0e12 has 17 characters. It takes its eight columns and three of the four
// blanks before it, and the values after it move 6 right but keep their distance of twelve columns
// from one another.
TEST_F(InputListingTest, LinesListedAsTheyStandPrintWideValuesWhole) {
    OpenListings(false, true, false);
    deckStore.DeckLineCounts(2) = 1;
    deckStore.DeckLayerFractionValues(1, 1) = 1.0;
    deckStore.DeckLayerFractionValues(2, 1) = 1.0e12;
    for (Int k = 3; k <= 6; ++k) deckStore.DeckLayerFractionValues(k, 1) = 0.5;
    List(0, "TAVU2", 1);
    const std::vector<std::string> lines = ColumnLinesStartingWith(" 112 ");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0], " 112       1. 1000000000000.000       0.500       0.500       0.500       0.500");
}

TEST_F(InputListingTest, AValueNotGivenAfterAWideValueIsBlankedWhereTheLineMovedIt) {
    OpenListings(false, true, false);
    inputListingTables.OptionDefaults.fill(InputListingTables::NothingToShow);
    inputListingTables.OptionDefaults(2, 1) = 300;
    inputListingTables.OptionDefaultScales(2, 1) = 10000;
    ListingPlaces places;
    // Unlike FormatRecord, this call widens a field whose value does not fit, and it hands back in
    // `places` where the fields ended up. FormatInputListingLine needs that to find item 2, which
    // has moved 5 right, from columns 18 to 25 to columns 23 to 30.
    ListingLineBuffer buffer = FormatListingBuffer("(' 010 ',F8.0,4X,F8.0)", {123456789012.0, NotGivenReal}, places);
    // FormatInputListingLine gets the text and the line's indices but not the values, so the deck
    // store has to hold the same value as the buffer for item 1 to count as given.
    deckStore.DeckOptionValues(1, 1) = 123456789012.0;
    FormatInputListingLine(fixtures::kColumnUnit, kListOptionLine, 1, 0, buffer, places);
    // A value not given that is itself too wide (a negative marker in E8.3)
    // is blanked with the blank it took.
    deckStore.DeckOptionValues(1, 5) = 1.0;
    deckStore.DeckOptionValues(2, 5) = 1.0;
    deckStore.DeckOptionValues(3, 5) = -NotGivenReal;
    // The places are filled again for this line, so the shift of the line before it does not carry
    // over.
    buffer = FormatListingBuffer("(' 022 ',F8.2,4X,F8.3,4X,E8.3)", {1.0, 1.0, -NotGivenReal}, places);
    FormatInputListingLine(fixtures::kColumnUnit, kListOptionLine, 5, 0, buffer, places);
    const std::vector<std::string> lines = ColumnRecords();
    ASSERT_EQ(lines.size(), 2U);
    // The default 300 with scale 10000 fills its eight columns as (0.0300), and 49 blanks bring
    // the line to its full 79 columns.
    EXPECT_EQ(lines[0], " 010 123456789012.    (0.0300)" + std::string(49, ' '));
    EXPECT_EQ(lines[1], " 022     1.00       1.000" + std::string(54, ' '));
}

TEST_F(InputListingTest, ADataBankFinRowWithAWideValueEndsWithItsBankNumber) {
    OpenListings(false, true, false);
    auto& fins = finGeometryInput.FinLines;
    fins(1, 1, 1) = 1234.0;
    fins(1, 2, 1) = 6.5;
    for (Int r = 3; r <= 4; ++r)
        for (Int k = 1; k <= 6; ++k) fins(k, r, 1) = 0.5;
    // The last value of the second row is the wide one, so nothing but the bank number stands
    // after it to show the shift.
    fins(6, 4, 1) = 1.0e8;
    finGeometryInput.FirstBankSlot = 1;
    calculationStreamData.FinCodeNumber(1) = 1234;
    List(0, "DARV2", 0, 1);
    const std::vector<std::string> rows = ColumnLinesStartingWith(" 710 ");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].substr(73), " FIN 1");
    // Three blanks taken before the wide value; the bank number moves 3 right.
    EXPECT_EQ(rows[1].substr(55), "0.5000 100000000.0000[1234]");
}

TEST_F(InputListingTest, SectionCodesChooseTheSectionsAndTheTablesAreFilledAlways) {
    calculationOptions.NumberOfCalculationSteps = 120;
    // Both values lie just outside the section codes 0 to 2. Nothing may be written for them, but
    // the table of defaults has to be filled all the same.
    for (const Int mode : {-1, 3}) {
        OpenListings(true, true, false);
        // Set to 0 in each round, so that the 120 found afterwards was put there by this call and
        // not by the round before.
        inputListingTables.OptionDefaults.fill(0);
        List(mode, "DARV2");
        EXPECT_TRUE(PrinterRecords().empty()) << mode;
        EXPECT_TRUE(ColumnRecords().empty()) << mode;
        EXPECT_EQ(inputListingTables.OptionDefaults(1, 4), 120) << mode;
        numberedUnits.CloseAll();
    }
    OpenListings(false, true, false);
    // Code 2 lists the process lines, such as 204, but neither the option lines nor a heading.
    List(2, "DARV2");
    EXPECT_FALSE(ColumnListingHolds(" **INPUT-")) << "no section headings without code 0";
    EXPECT_FALSE(ColumnListingHolds(" 010 "));
    EXPECT_TRUE(ColumnListingHolds(" 204 "));
}

}  // namespace
}  // namespace pf
