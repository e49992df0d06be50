/*
 * Checks what one call of WriteInputReaderWarning leaves behind: the records on the printer,
 * 80-column and scratch listings, the printer's line count, the warning and error counters, and
 * the line handed to an installed monitor. The tests open the listings they need, make the call
 * and compare whole records, so blanks at the end of a record count too. The expected text is
 * built from shared pieces for the frame, the indent and the shown input line. One test opens no
 * listing and listens through the monitor instead, which it has to take out again before it ends.
 */
#include "deck/WriteInputReaderWarning.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "tests/common/DeckTestFiles.hpp"

namespace pf {
namespace {

using fixtures::DeckFilesTest;

// A frame record is 79 characters long, one blank and 78 stars.
const std::string kFrame = " " + std::string(78, '*');
// With the blank that starts each continuation text this makes 19 characters, the length of " **
// WARNING I2 **  ", so second lines stand under the message text.
const std::string kIndent(18, ' ');

// Builds the record that shows an input line: four blanks, then the text brought to exactly 72
// columns. The resize pads a short text and cuts a long one, so the result always has 76
// characters.
std::string Shown(const std::string& text) {
    std::string shown = "    " + text;
    shown.resize(4 + 72, ' ');
    return shown;
}

class ReaderWarningTest : public DeckFilesTest {};

// The file line follows the message, where an editor finds the line: the card
// number (204) may stand on many lines of a deck.
TEST_F(ReaderWarningTest, WrongCharacterPrintsFrameLineMarkerMessageAndFileLine) {
    OpenListings();
    std::string text = "204 1.0 2.0 3.0 4.0";
    // The text so far has 19 characters; padding it to 22 puts the X at index 22, which is column
    // 23 counted from 1.
    text.resize(22, ' ');
    text += "X 6.0";  // the wrong character in column 23
    const InputLineText line(text);
    // Starting at 10 instead of 0 shows that the call adds to the count: it must end at 18, a rise
    // of 8, although the printer gets eleven records.
    printControl_(kPcLineCount) = 10;
    WriteInputReaderWarning(printControl_, kWarningIncorrectCharacter, 204, 23, line, 345, runStatus_);

    std::string marker = std::string(4 + 72, ' ');
    // Column 23 is index 22 of the text, and the four leading blanks move the star to index 26.
    marker[4 + 22] = '*';
    const std::vector<std::string> expected{
        "",
        kFrame,
        "",
        Shown(text),
        marker,
        "",
        " ** WARNING I2 **  LINE 204 ,  CHARACTER 23  IS INCORRECT :-",
        kIndent + " SOME INPUT DATA MAY BE MIS-INTERPRETED",
        kIndent + " (LINE 345 OF THE INPUT FILE)",
        "",
        kFrame,
    };
    EXPECT_EQ(PrinterRecords(), expected);
    // The 80-column listing has no closing frame; the scratch unit no frames.
    EXPECT_EQ(ColumnRecords(), std::vector<std::string>(expected.begin(), expected.end() - 2));
    EXPECT_EQ(ScratchRecords(), std::vector<std::string>(expected.begin() + 2, expected.end() - 2));
    EXPECT_EQ(printControl_(kPcLineCount), 18);
    EXPECT_EQ(runStatus_(kRunWarnings), 1);
    EXPECT_EQ(runStatus_(kRunLastCheck), -1);
    EXPECT_EQ(runStatus_(kRunErrors), 0);
}

struct MessageCase {
    const char* label;
    // The sign matters for code 3: 3 reports blocks and -3 sub-blocks, both under the label I3.
    Int code;
    Int lineNumber;
    // Its meaning depends on the code: the item for I5, the number of the preceding line for I8,
    // and 0 in the rows whose message has no such value.
    Int detail;
    std::vector<std::string> records;  //!< on the 80-column unit after the opening frame
    Int lines;                         //!< added to the printer's line count
};

// Longer than ten characters, so that the I4 row can show the cut after "EXEC THIS ", whose tenth
// column is a blank.
const InputLineText kLine("EXEC THIS LINE");

std::vector<MessageCase> MessageCases() {
    return {
        {"I1 names a data line without showing it",
         1,
         24,
         0,
         {"", " ** WARNING I1 **  LINE  24  NOT RECOGNISED - DATA IGNORED"},
         5},
        {"I1 shows a line that is no data line",
         1,
         0,
         0,
         {"", Shown("EXEC THIS LINE"), "", " ** WARNING I1 **  LINE   0  NOT RECOGNISED - DATA IGNORED"},
         6},
        {"I3 for blocks",
         3,
         201,
         0,
         {"", " ** WARNING I3 **  TOO MANY INPUT BLOCKS BEGINNING LINE 201",
          kIndent + " SUBSEQUENT DATA IN THIS BLOCK ARE IGNORED"},
         6},
        {"I3 for sub-blocks",
         -3,
         131,
         0,
         {"", " ** WARNING I3 **  TOO MANY INPUT SUB-BLOCKS BEGINNING LINE 131",
          kIndent + " SUBSEQUENT DATA IN THIS SUB-BLOCK ARE IGNORED"},
         6},
        {"I4 shows ten columns",
         4,
         0,
         0,
         {"", " ** WARNING I4 **  UNEXPECTED CONTROL LINE  EXEC THIS ", kIndent + " RESULTS MAY BE UNPREDICTABLE"},
         6},
        {"I5 shows the line",
         5,
         202,
         4,
         {"", Shown("EXEC THIS LINE"), "", " ** WARNING I5 **  LINE 202 , ITEM  4   IS INCORRECT"},
         5},
        {"I6", 6, 0, 0, {"", " ** WARNING I6 **  END OF FILE - INTERPRETED AS A FINISH LINE"}, 5},
        {"I7", 7, 0, 0, {"", " ** WARNING I7 **  INPUT FILE IS MISSING OR CONTAINS NO RECOGNISABLE DATA"}, 5},
        {"I8", 8, 202, 201, {"", " ** WARNING I8 **  LINE 202 IGNORED. PRECEDING 201, OR START, LINE IS MISSING"}, 5},
        {"unknown code prints the frames only", 9, 1, 1, {}, 0},
    };
}

TEST_F(ReaderWarningTest, MessageTextsAndLineCounts) {
    for (const MessageCase& c : MessageCases()) {
        SCOPED_TRACE(c.label);
        // Each row needs fresh listings, because the comparisons below expect the records of a
        // single warning and not those of earlier rows.
        numberedUnits.CloseAll();
        OpenListings();
        printControl_(kPcLineCount) = 0;
        runStatus_.fill(0);
        WriteInputReaderWarning(printControl_, c.code, c.lineNumber, c.detail, kLine, 0, runStatus_);
        std::vector<std::string> expected{"", kFrame};
        expected.insert(expected.end(), c.records.begin(), c.records.end());
        // Compared before the closing blank and frame are appended, since only the printer gets
        // those two records.
        EXPECT_EQ(ColumnRecords(), expected);
        expected.push_back("");
        expected.push_back(kFrame);
        EXPECT_EQ(PrinterRecords(), expected);
        EXPECT_EQ(printControl_(kPcLineCount), c.lines);
        // This holds for the unknown code 9 as well: it adds nothing to the line count but still
        // counts as a warning.
        EXPECT_EQ(runStatus_(kRunWarnings), 1);
        EXPECT_EQ(runStatus_(kRunErrors), 0);
    }
}

TEST_F(ReaderWarningTest, MarkerAtTheEdgesOfTheLine) {
    OpenListings(false, true, false);
    WriteInputReaderWarning(printControl_, kWarningIncorrectCharacter, 0, 1, kLine, 0, runStatus_);
    WriteInputReaderWarning(printControl_, kWarningIncorrectCharacter, 0, 72, kLine, 0, runStatus_);
    // A column beyond the 72 shown (an unlikely caller's value) leaves the marker blank.
    WriteInputReaderWarning(printControl_, kWarningIncorrectCharacter, 0, 90, kLine, 0, runStatus_);
    const std::vector<std::string> records = ColumnRecords();
    // Without a file line a warning takes eight records here: blank, frame, blank, shown line,
    // marker, blank, message and second line. The marker is therefore record 4 of each group and
    // the message record 6.
    ASSERT_EQ(records.size(), 3u * 8u);
    EXPECT_EQ(records[4], "    *" + std::string(71, ' '));
    EXPECT_EQ(records[8 + 4], "    " + std::string(71, ' ') + "*");
    EXPECT_EQ(records[16 + 4], std::string(76, ' '));
    EXPECT_EQ(records[16 + 6], " ** WARNING I2 **  LINE   0 ,  CHARACTER 90  IS INCORRECT :-");
    EXPECT_EQ(printControl_(kPcLineCount), 0);  // no printer: no line count
    EXPECT_EQ(runStatus_(kRunWarnings), 3);
}

// With every listing off the warning still counts, and the host hears of it:
// one monitor line of the message and its second line, for every known code.
TEST_F(ReaderWarningTest, WithEveryListingOffTheCountAndTheHostLineRemain) {
    std::vector<std::string> heard;
    pfbridge::Monitor monitor;
    // The lambda keeps a reference to the local vector, so this monitor must not stay installed
    // after the test returns. Code and text are joined with a bar so that one comparison covers
    // both.
    monitor.progress = [&heard](std::string_view code, std::string_view text) {
        heard.push_back(std::string(code) + "|" + std::string(text));
    };
    pfbridge::MonitorLink::Install(std::move(monitor));
    struct Case {
        // A fileLine of 0 leaves out the "(LINE n OF THE INPUT FILE)" part, as the first two rows
        // show with 0 and 12.
        Int code, lineNumber, detail, fileLine;
        const char* line;  //!< nullptr: the host hears nothing
    } cases[] = {
        {kWarningIncorrectCharacter, 10, 73, 0,
         " |** WARNING I2 **  LINE  10 ,  CHARACTER 73  IS INCORRECT :- SOME INPUT DATA MAY BE MIS-INTERPRETED"},
        {kWarningIncorrectCharacter, 10, 73, 12,
         " |** WARNING I2 **  LINE  10 ,  CHARACTER 73  IS INCORRECT :- SOME INPUT DATA MAY BE MIS-INTERPRETED "
         "(LINE 12 OF THE INPUT FILE)"},
        // A line of number 0 is named as one without a number, and shown.
        {kWarningIncorrectCharacter, 0, 4, 0,
         " |** WARNING I2 **  LINE WITHOUT A NUMBER ,  CHARACTER  4  IS INCORRECT :- SOME INPUT DATA MAY BE "
         "MIS-INTERPRETED: 'EXEC THIS LINE'"},
        {kWarningUnrecognisedLine, 0, 0, 3,
         " |** WARNING I1 **  LINE WITHOUT A NUMBER  NOT RECOGNISED - DATA IGNORED (LINE 3 OF THE INPUT FILE): "
         "'EXEC THIS LINE'"},
        {kWarningUnrecognisedLine, 0, 0, 0,
         " |** WARNING I1 **  LINE WITHOUT A NUMBER  NOT RECOGNISED - DATA IGNORED: "
         "'EXEC THIS LINE'"},
        {kWarningUnexpectedControl, 0, 0, 0,
         " |** WARNING I4 **  UNEXPECTED CONTROL LINE  EXEC THIS - RESULTS MAY BE UNPREDICTABLE"},
        {kWarningTooManySubBlocks, 131, 0, 0,
         " |** WARNING I3 **  TOO MANY INPUT SUB-BLOCKS BEGINNING LINE 131 - SUBSEQUENT DATA IN THIS SUB-BLOCK ARE "
         "IGNORED"},
        {kWarningEndOfFile, 0, 0, 0, " |** WARNING I6 **  END OF FILE - INTERPRETED AS A FINISH LINE"},
        {kWarningNoData, 0, 0, 0, " |** WARNING I7 **  INPUT FILE IS MISSING OR CONTAINS NO RECOGNISABLE DATA"},
        {9, 1, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        heard.clear();
        runStatus_.fill(0);
        WriteInputReaderWarning(printControl_, c.code, c.lineNumber, c.detail, kLine, c.fileLine, runStatus_);
        // Comparing the whole vector also checks the number of calls: exactly one for a known
        // code, none where the row holds nullptr.
        EXPECT_EQ(heard, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{}) << c.code;
        EXPECT_EQ(runStatus_(kRunWarnings), 1);
        EXPECT_EQ(runStatus_(kRunErrors), 0);
        EXPECT_EQ(printControl_(kPcLineCount), 0);
    }
    // Replaces the capturing monitor while the vector still exists. The loop uses EXPECT checks,
    // which do not return on failure, so a mismatch there cannot skip this step.
    pfbridge::MonitorLink::Install(pfbridge::Monitor{});
}

}  // namespace
}  // namespace pf
