#include "deck/PropertyInputStore.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/DeckTestFiles.hpp"
#include "tests/common/StoreResetCheck.hpp"

namespace pf {
namespace {

using fixtures::DeckFilesTest;
constexpr Real NG = NotGivenReal;

class PropertyLineTest : public DeckFilesTest {
protected:
    void SetUp() override {
        DeckFilesTest::SetUp();
        ResetPropertyInputStore();
        ClearMessageLog(runStatus_);
    }

    //! Parses the line as the reader does for a property line (13 fields, or
    //! fewer to show a shorter buffer) and files it.
    void File(const std::string& text, Int mode = kPropertyFileLine, Int fieldCount = 13) {
        InputLineText line(text);
        std::vector<Real> fields(static_cast<std::size_t>(fieldCount), -99.0);
        Int c1 = 0, c2 = 0, c3 = 0, lineNumber = 0, error = 0;
        ParseInputLine(0, kFreeFieldMode, fieldCount, line, c1, c2, c3, lineNumber, fields, error);
        StorePropertyInputLine(printControl_, mode, lineNumber, fields, line, runStatus_);
    }

    //! A refused line is a property package warning: counted once in the run
    //! status and recorded as message 832 with its P number.
    void FileRefused(const std::string& text, Int mode = kPropertyFileLine) {
        const Int warnings = runStatus_(kRunWarnings);
        const Int entries = messageLog.entryCount;
        File(text, mode);
        EXPECT_EQ(runStatus_(kRunWarnings), warnings + 1) << text;
        ASSERT_EQ(messageLog.entryCount, entries + 1) << text;
        EXPECT_EQ(messageLog.numbers(messageLog.entryCount), 832) << text;
    }

    static std::string Header301(const std::string& name, char unit = ' ') {
        std::string text = "301 S    ";
        text += unit;
        text += " " + name;
        return text;
    }

    PropertyInputStore& p = propertyInputStore();
};

TEST_F(PropertyLineTest, ResetEmptiesTheStore) {
    using Store = PropertyInputStore;
    // The copied component headers, the line counters and the host's
    // composition block are set by readers of their own. The tables made on
    // use keep their stale memory, unmade.
    fixtures::DirtyEveryByte(p);
    ResetPropertyInputStore();
    EXPECT_TRUE(fixtures::IsFreshOverDirtyBytes(p, &Store::ComponentDataSetHeaders, &Store::ComponentDataSetHeaderCount,
                                                &Store::PropertyLineCounters, &Store::StreamCompositionExchange));
    EXPECT_EQ(p.StreamDataSetCompositions.MadeSlices(), 0);
    EXPECT_EQ(p.Line350Rows.MadeSlices(), 0);
    EXPECT_EQ(p.PropertyFieldMode, kFreeFieldMode);
    ResetStore(p);  // no dirty word is left to the tests that follow

    // The reset line: line 0 asks for fixed fields; the run status is cleared.
    File(Header301("FEED"));
    runStatus_(kRunWarnings) = 3;
    InputLineText blank;
    StorePropertyInputLine(printControl_, kPropertyReset, 0, {}, blank, runStatus_);
    EXPECT_EQ(p.StreamDataSetCount, 0);
    EXPECT_EQ(p.PropertyFieldMode, kFixedFieldMode);
    EXPECT_EQ(runStatus_(kRunWarnings), 0);
}

TEST_F(PropertyLineTest, SetHeadersOpenSetsWithUnitsAndNames) {
    File(Header301("FEED GAS AT 30 BAR - LONG TITLE TEXT", 'B'));
    EXPECT_EQ(p.StreamDataSetCount, 1);
    EXPECT_EQ(p.StreamDataSetUnitCodes(1), 2);
    EXPECT_EQ(p.StreamDataSetNames(1), FixedText<20>("FEED GAS AT 30 BAR -"));
    EXPECT_EQ(p.StreamDataSetTitles(1), FixedText<40>("FEED GAS AT 30 BAR - LONG TITLE TEXT"));
    EXPECT_EQ(p.CurrentPropertySet, 0);

    File(" 301 S    M SHIFTED");  // a leading blank moves every column
    EXPECT_EQ(p.StreamDataSetUnitCodes(2), 3);
    EXPECT_EQ(p.StreamDataSetNames(2), FixedText<20>("SHIFTED"));

    File("301 S    6 ALT", kPropertyAltNames);
    EXPECT_EQ(p.StreamDataSetAltNames(3), FixedText<20>("ALT"));
    EXPECT_EQ(p.StreamDataSetNames(3), FixedText<20>());

    File("401 C    4 METHANE");
    EXPECT_EQ(p.ComponentDataSetCount, 1);
    EXPECT_EQ(p.ComponentDataSetUnitCodes(1), 4);
    EXPECT_EQ(p.ComponentDataSetNames(1), FixedText<20>("METHANE"));
    EXPECT_EQ(p.CurrentPropertySet, 1);
}

TEST_F(PropertyLineTest, AHeaderWithoutItsLetterOpensNothingAndItsLinesAreIgnored) {
    File(Header301("FIRST"));
    File("302 1 2 3 4 5 6");
    FileRefused("301   NO LETTER");
    EXPECT_EQ(p.StreamDataSetCount, 1);
    File("302 9 9 9 9 9 9");  // would overwrite set 1
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 1), 1.0);
    File(Header301("SECOND"));
    File("302 7");
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 2), 7.0);
}

struct RowCase {
    const char* label;
    std::vector<const char*> lines;  //!< after a line 301
    Int row;
    std::vector<Real> items;  //!< items from row `row` on, six a row
    Int column;
    Int firstPoint;
    std::vector<Real> points;  //!< from `firstPoint` of `column`
};

std::vector<RowCase> RowCases() {
    return {
        {"list form, twelve values",
         {"311 1 2 3 4 5 6 7 8 9 10 11 12"},
         4,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         11,
         1,
         {1, 2, 3, 4, 5, 6}},
        {"list form, continuation A",
         {"311A 13 14 15 16 17 18"},
         5,
         {13, 14, 15, 16, 17, 18},
         11,
         7,
         {13, 14, 15, 16, 17, 18}},
        {"list form, continuation C of line 313",
         {"313C 1 2 3 4 5 6"},
         15,
         {1, 2, 3, 4, 5, 6},
         13,
         19,
         {1, 2, 3, 4, 5, 6}},
        {"table form fills rows in order",
         {"310 1", "311 2", "312 3", "313 4"},
         4,
         {1, NG, NG, NG, NG, NG, 2, NG, NG, NG, NG, NG, 3, NG, NG, NG, NG, NG, 4},
         13,
         1,
         {4, NG}},
        {"table form, factor line",
         {"310 0", "313* 2.0 1 2 3 4 5 6"},
         5,
         {2, 4, 6, 8, 10, 12},
         13,
         1,
         {2, 4, 6, 8, 10, 12}},
        {"table form, divisor line", {"310 0", "312/ 4 2 8"}, 5, {0.5, 2, NG}, 12, 1, {0.5, 2, NG}},
        {"factor leaves a missing field missing",
         {"310 0", "313* 2.0 1 2 ,4 5 6"},
         5,
         {2, 4, NG, 8, 10, 12},
         13,
         1,
         {2, 4, NG, 8, 10, 12}},
        {"list form with factor reads the thirteenth field",
         {"311* 2 1 2 3 4 5 6 7 8 9 10 11 12"},
         4,
         {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24},
         11,
         1,
         {2, 4, 6, 8, 10, 12}},
        {"second decade", {"321 1 2 3"}, 28, {1, 2, 3}, 21, 1, {1, 2, 3}},
        {"third decade, list row of line 335", {"335B 5"}, 70, {5}, 35, 13, {5}},
        {"rows 1 to 3", {"303 1 2"}, 2, {1, 2, NG}, 3, 1, {1, 2}},
        {"a column-only line", {"340C 8 9"}, 1, {NG}, 40, 19, {8, 9}},
        {"line 324 goes to its column only", {"320 1", "324 6"}, 29, {NG}, 24, 1, {6}},
    };
}

TEST_F(PropertyLineTest, StreamDataSetLinesFillRowsAndColumns) {
    for (const RowCase& c : RowCases()) {
        SCOPED_TRACE(c.label);
        ResetPropertyInputStore();
        File(Header301("SET"));
        for (const char* line : c.lines) File(line);
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            const Int item = static_cast<Int>(k % 6) + 1;
            const Int row = c.row + static_cast<Int>(k / 6);
            EXPECT_EQ(p.StreamDataSetRows(item, row, 1), c.items[k]) << "row " << row << " item " << item;
        }
        for (std::size_t k = 0; k < c.points.size(); ++k)
            EXPECT_EQ(p.StreamDataSetColumns(c.firstPoint + static_cast<Int>(k), c.column, 1), c.points[k])
                << "point " << c.firstPoint + static_cast<Int>(k);
    }
}

TEST_F(PropertyLineTest, AFactorLineWithTwelveFieldsParsedLeavesTheLastValueNotGiven) {
    // A buffer of twelve parsed fields: the thirteenth field was never parsed
    // and must not be read (the address sanitizer watches the buffer's end).
    File(Header301("SET"));
    File("311* 2 1 2 3 4 5 6 7 8 9 10 11 12", kPropertyFileLine, 12);
    EXPECT_EQ(p.StreamDataSetRows(5, 5, 1), 22.0);
    EXPECT_EQ(p.StreamDataSetRows(6, 5, 1), NG);
}

TEST_F(PropertyLineTest, FactorLinesWithoutAUsableFactorAreRefused) {
    File(Header301("SET"));
    File("310 0");
    FileRefused("311*");
    FileRefused("312/ 0 5 6");
    EXPECT_EQ(p.StreamDataSetRows(1, 5, 1), NG);
    EXPECT_EQ(p.StreamDataSetRows(1, 6, 1), NG);
}

TEST_F(PropertyLineTest, SpecialStreamLines) {
    File(Header301("SET"));
    File("305 1 2 3 4 5 6");
    EXPECT_EQ(p.Line305Code(1), 1);
    EXPECT_EQ(p.Line305Values(6, 1), 6.0);
    EXPECT_EQ(p.StreamDataSetColumns(6, 5, 1), 6.0);
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 1), NG);
    File("318 1");
    EXPECT_EQ(p.Line305Code(1), 3);
    EXPECT_EQ(p.StreamDataSetColumns(1, 18, 1), 1.0);
    File("306 4 5");
    EXPECT_EQ(p.StreamDataSetColumns(2, 6, 1), 5.0);
    File("372 1 2 3 4 5 6");
    EXPECT_EQ(p.StreamDataSetCompositions(2, 2, 6, 1), 6.0);
    File("351A 7");
    EXPECT_EQ(p.StreamDataSetCompositions(1, 1, 7, 1), 7.0);
    File("350 1 2 3 4 5 6");
    EXPECT_EQ(p.Line350Count(1), 1);
    EXPECT_EQ(p.Line350Rows(6, 1, 1), 6.0);
    FileRefused("307 1");
    FileRefused("420 1");  // a component line in a stream data set
}

TEST_F(PropertyLineTest, TablesStopAtTheirCapacity) {
    File(Header301("SET"));
    for (int i = 0; i < 20; ++i) File("350 " + std::to_string(i + 1));
    FileRefused("350 21");
    EXPECT_EQ(p.Line350Count(1), 20);
    EXPECT_EQ(p.Line350Rows(1, 20, 1), 20.0);

    File("310 1");
    for (int i = 0; i < 23; ++i) File("311 " + std::to_string(i + 2));
    EXPECT_EQ(p.StreamDataSetRows(1, 27, 1), 24.0);
    FileRefused("311 99");  // the 25th table line of the first decade
    EXPECT_EQ(p.StreamDataSetRows(1, 28, 1), NG);

    for (int set = 2; set <= 40; ++set) File(Header301("SET " + std::to_string(set)));
    EXPECT_EQ(p.StreamDataSetCount, 40);
    File("302 40");
    FileRefused(Header301("THE 41ST"));
    EXPECT_EQ(p.StreamDataSetCount, 40);
    File("302 41");  // ignored: it must not land in set 40
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 40), 40.0);
    EXPECT_EQ(p.StreamDataSetNames(40), FixedText<20>("SET 40"));
}

TEST_F(PropertyLineTest, ComponentDataSets) {
    File("401 C      ETHANE");
    File("402 1 2 3 4 5 6");
    File("402 7");
    File("404 4");
    File("411 1 2 3 4 5 6 7 8 9 10 11 12");
    File("412A 5");
    File("420 1");
    File("421* 10 1 2");
    File("441 1 2 3 4 5 6 7 8 9 10 11 12");
    EXPECT_EQ(p.ComponentDataSetRows(6, 1, 1), 6.0);
    EXPECT_EQ(p.ComponentDataSetRows(1, 2, 1), 7.0);
    EXPECT_EQ(p.ComponentDataSetRows(1, 22, 1), 4.0);
    EXPECT_EQ(p.ComponentDataSetRows(1, 24, 1), 1.0);
    EXPECT_EQ(p.ComponentDataSetRows(6, 25, 1), 12.0);
    EXPECT_EQ(p.ComponentDataSetRows(1, 27, 1), 5.0);  // line 412 "A": second row of its pair
    EXPECT_EQ(p.ComponentDataSetRows(1, 36, 1), 1.0);  // 420 opens the table of the second decade
    EXPECT_EQ(p.ComponentDataSetRows(2, 37, 1), 20.0);
    EXPECT_EQ(p.InteractionRowCount, 2);
    EXPECT_EQ(p.InteractionRows(6, 2), 12.0);
    EXPECT_EQ(p.InteractionRowSet(2), 1);

    for (int i = 0; i < 18; ++i) File("402 " + std::to_string(i + 3));
    EXPECT_EQ(p.ComponentDataSetRows(1, 20, 1), 20.0);
    FileRefused("402 21");  // a 21st line 402 must not overwrite row 20
    EXPECT_EQ(p.ComponentDataSetRows(1, 20, 1), 20.0);

    for (int i = 0; i < 4; ++i) File("441 1 2 3 4 5 6 7");
    FileRefused("441 9");
    EXPECT_EQ(p.InteractionRowCount, 10);
    FileRefused("305 1");  // a stream line in a component data set

    for (int set = 2; set <= 20; ++set) File("401 C      COMPONENT");
    FileRefused("401 C      ONE TOO MANY");
    EXPECT_EQ(p.ComponentDataSetCount, 20);
    FileRefused("401   NO LETTER");
}

TEST_F(PropertyLineTest, ChangeRunLines) {
    File(Header301("ONE"));
    File(Header301("TWO"));
    // Without "C" the line is property change data: it changes the chosen set.
    p.CurrentPropertySet = -2;
    File("302 1 5", kPropertyChangeLine);
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 2), 5.0);
    p.CurrentPropertySet = 0;
    // With "C" it replaces the line in the chosen set (set 0: the latest one).
    File("302C 8 9", kPropertyChangeLine);
    EXPECT_EQ(p.StreamDataSetRows(2, 1, 2), 9.0);
    p.CurrentPropertySet = -1;
    File("302C 4", kPropertyChangeLine);
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 1), 4.0);
}

TEST_F(PropertyLineTest, ForcedSetsAndHeldLines) {
    File(Header301("ONE"));
    File(Header301("TWO"));
    File("303 6", 12);  // mode above 10: set 2
    EXPECT_EQ(p.StreamDataSetRows(1, 2, 2), 6.0);
    // A negative mode parses the held line again first.
    InputLineText line("304 1 2 3");
    std::vector<Real> fields(12, -1.0);
    StorePropertyInputLine(printControl_, -11, 0, fields, line, runStatus_);
    EXPECT_EQ(p.StreamDataSetRows(3, 3, 1), 3.0);
    // A forced set beyond the store's sets is refused, never written.
    FileRefused("303 1", 10 + 41);
}

TEST_F(PropertyLineTest, WarningsPrintOnBothListingsAndReachTheLog) {
    OpenListings(true, true, false);
    File(Header301("FEED"));
    FileRefused("307 1");
    EXPECT_EQ(messageLog.integerParameters(1, 1), 1);    // P1
    EXPECT_EQ(messageLog.integerParameters(2, 1), 307);  // the line
    EXPECT_EQ(messageLog.integerParameters(3, 1), 1);    // the set
    const std::vector<std::string> frame = {"", " " + std::string(78, '*')};
    const std::vector<std::string> text = {"", " ** WARNING P1 ** LINE 307 SET  1 OF STREAM DATA.",
                                           "                  LINE NOT RECOGNISED: DATA IGNORED."};
    std::vector<std::string> printed = frame;
    printed.insert(printed.end(), text.begin(), text.end());
    std::vector<std::string> listed = printed;
    printed.insert(printed.end(), frame.begin(), frame.end());
    EXPECT_EQ(Records(fixtures::kPrinterUnit, "listing.L"), printed);
    EXPECT_EQ(Records(fixtures::kColumnUnit, "listing.T"), listed);
    EXPECT_EQ(printControl_(kPcLineCount), 7);  // the page control of the printer goes on
}

TEST_F(PropertyLineTest, WarningUnitsComeBackAfterTheCall) {
    printControl_(kPcPrinterUnit) = 16;
    printControl_(kPcColumnUnit) = 17;
    printControl_(kPcReportUnitSystem) = 2;
    FileRefused("307 1");
    EXPECT_EQ(printControl_(kPcPrinterUnit), 16);
    EXPECT_EQ(printControl_(kPcColumnUnit), 17);
}

TEST_F(PropertyLineTest, CopyBetweenRowsAndColumns) {
    File(Header301("SET"));
    File("302 1 2 3 4 5 6");
    File("311 1 2 3 4 5 6");
    File("311A 7 8 9 10 11 12");
    File("311B 13 14 15 16 17 18");
    File("335C 5 5 5 5 5 5");
    // Columns of line 311 beyond point 6 came only in the row form: copy rows to columns.
    CopyStreamPropertyInputBlocks(1, 0, 1);
    for (Int n = 1; n <= 18; ++n) EXPECT_EQ(p.StreamDataSetColumns(n, 11, 1), static_cast<Real>(n));
    EXPECT_EQ(p.StreamDataSetColumns(24, 35, 1), 5.0);
    // And back: a value put into a column reaches its row.
    p.StreamDataSetColumns(24, 11, 1) = 99.0;
    CopyStreamPropertyInputBlocks(2, 1, 1);
    EXPECT_EQ(p.StreamDataSetRows(6, 7, 1), 99.0);
    EXPECT_EQ(p.StreamDataSetRows(6, 1, 1), 6.0);

    File("401 C      A");
    File("402 1 2 3");
    File("401 C      B");
    File("401 C      C");
    File("402 4");
    CopyStreamPropertyInputBlocks(3, 0, 0);
    EXPECT_EQ(p.ComponentDataSetHeaderCount, 3);
    EXPECT_EQ(p.ComponentDataSetHeaders(3, 1), 3.0);
    EXPECT_EQ(p.ComponentDataSetHeaders(1, 3), 4.0);
    EXPECT_EQ(p.ComponentDataSetHeaders(1, 20), NG);
}

// ---------------------------------------------------------------------------
// Lines the store cannot take as given: each is named by its message with the
// line, and the places the line would fill are left exactly as they were.

struct FindingCase {
    const char* label;
    std::vector<const char*> before;  //!< lines filed first, after a line 301
    const char* line;                 //!< the line with the finding
    Int message;                      //!< the message it draws
    Int row;                          //!< a row of set 1 to look at afterwards
    std::vector<Real> items;          //!< items from `row` on, six a row
};

std::vector<FindingCase> FindingCases() {
    return {
        // A fifth continuation line would reach points 25 to 30: before, it
        // fell on points 1 to 12 of the rows and 19 to 24 of the column.
        {"continuation D beyond the 24 points",
         {"321 1 2 3 4 5 6", "321A 7 8 9 10 11 12"},
         "321D 25 26 27",
         71,
         28,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"continuation D of a column-only line", {}, "340D 25 26", 71, 1, {NG}},
        {"a value past the six of a continuation line",
         {"321C 19 20 21 22 23 24"},
         "321C 19 20 21 22 23 24 25",
         71,
         31,
         {19, 20, 21, 22, 23, 24}},
        {"a value past the six of a header line", {"303 3 0"}, "303 3 0 18 15 70 1 9", 71, 2, {3, 0, NG, NG, NG, NG}},
        // Given again, the later line counts whole: its missing points too.
        {"a point line given twice",
         {"321 1 2 3 4 5 6 7 8 9"},
         "321 1 2 3 4",
         72,
         28,
         {1, 2, 3, 4, NG, NG, NG, NG, NG, NG, NG, NG}},
        {"a header line given twice", {"303 3 0 18"}, "303 4", 72, 2, {4, NG, NG, NG, NG, NG}},
        // Named, and filed as given so that the property checks refuse it.
        {"a pressure above the not-given magnitude", {}, "303 3E30 0", 73, 2, {3e30, 0, NG, NG, NG, NG}},
        {"a value in the not-given band", {}, "312 5E-20", 73, 8, {5e-20, NG, NG, NG, NG, NG}},
        {"a pressure of zero", {}, "303 0 0", 75, 2, {0, 0, NG, NG, NG, NG}},
        {"a negative pressure", {}, "303 -1", 75, 2, {-1, NG, NG, NG, NG, NG}},
    };
}

class PropertyLineFindingTest : public PropertyLineTest, public ::testing::WithParamInterface<FindingCase> {};

TEST_P(PropertyLineFindingTest, IsNamedAndLeavesNoPlaceOverwritten) {
    const FindingCase& c = GetParam();
    File(Header301("SET"));
    for (const char* line : c.before) File(line);
    ASSERT_EQ(messageLog.entryCount, 0) << c.label;
    const Int findings = p.LinesWithFindings;
    File(c.line);
    ASSERT_EQ(messageLog.entryCount, 1) << c.label;
    EXPECT_EQ(messageLog.numbers(1), c.message) << c.label;
    EXPECT_EQ(runStatus_(kRunWarnings), 1) << c.label;
    EXPECT_EQ(p.LinesWithFindings, findings + 1) << c.label;
    for (std::size_t k = 0; k < c.items.size(); ++k)
        EXPECT_EQ(p.StreamDataSetRows(static_cast<Int>(k % 6) + 1, c.row + static_cast<Int>(k / 6), 1), c.items[k])
            << c.label << ", value " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Lines, PropertyLineFindingTest, ::testing::ValuesIn(FindingCases()), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// A stream has at most five pressure levels: the data set that would be the
// sixth is dropped with its lines, and the one after it is a set again.
TEST_F(PropertyLineTest, ADataSetBeyondFivePressureLevelsIsDropped) {
    for (int level = 1; level <= 5; ++level) {
        File(Header301("LEVEL"));
        File("302 2");
        File("303 " + std::to_string(level));
    }
    ASSERT_EQ(messageLog.entryCount, 0);
    File(Header301("SIXTH"));
    File("302 2");
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 74);
    EXPECT_EQ(messageLog.integerParameters(3, 1), 6);  // the level it would have been
    EXPECT_EQ(messageLog.integerParameters(4, 1), 2);  // the stream
    EXPECT_EQ(p.StreamDataSetCount, 5);
    File("303 6");  // a line of the dropped set: ignored
    EXPECT_EQ(p.StreamDataSetRows(1, 2, 5), 5.0);
    EXPECT_EQ(p.StreamDataSetNames(6), FixedText<20>{});
    // Another stream's set is taken.
    File(Header301("OTHER"));
    File("302 1");
    EXPECT_EQ(p.StreamDataSetCount, 6);
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 6), 1.0);
    EXPECT_EQ(messageLog.entryCount, 1);
}

// A change run's complete line, and a set read again into its own place,
// replace what the set holds without a finding.
TEST_F(PropertyLineTest, ReplacingLinesAreNoRepeats) {
    File(Header301("SET"));
    File("321 1 2 3");
    File("321C 4 5 6", kPropertyChangeLine);
    File("321 7 8 9", 11);
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_EQ(p.StreamDataSetRows(1, 28, 1), 7.0);
}

}  // namespace
}  // namespace pf
