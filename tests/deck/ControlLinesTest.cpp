/*
 * Checks how the control, block header and title lines of a deck are read, and how the run date is
 * written. The parsers are given text directly and return words and codes; they also change the
 * shared print control, by stepping the run number or setting a listing unit to 0, and add to the
 * warning count. Tests therefore compare differences or restore the units between calls. The tests
 * of warning layout open a listing first and read its records back.
 */
#include "deck/ControlLines.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/RunClock.hpp"
#include "tests/common/DeckTestFiles.hpp"

namespace pf {
namespace {

using fixtures::DeckFilesTest;
using fixtures::kColumnUnit;
using fixtures::kPrinterUnit;

class ControlLineTest : public DeckFilesTest {
protected:
    // The base set-up comes first, so the two unit numbers written here are the ones each test
    // starts with.
    void SetUp() override {
        DeckFilesTest::SetUp();
        printControl_(kPcPrinterUnit) = kPrinterUnit;  // units "on"; nothing open, writes dropped
        printControl_(kPcColumnUnit) = kColumnUnit;
    }
    // Format and echo start at -1, a value no case expects, so an output the parser leaves unset
    // makes the test fail.
    struct Result {
        Int code = -1;
        std::string program;
        std::string run;
        Int format = -1;
        Int echo = -1;
        Int warnings = 0;
    };
    Result Parse(const std::string& text) {
        // The fill characters reveal any position the parser does not write, since words that are
        // short or absent must come back padded with blanks.
        FixedText<10> words("##########");
        Result r;
        // Warnings accumulate in runStatus_ over a whole test, so only the increase belongs to
        // this line.
        const Int before = runStatus_(kRunWarnings);
        ParseControlLine(printControl_, InputLineText(text), 0, r.code, words, r.format, r.echo, runStatus_);
        // The ten characters hold two words, the program in 1 to 5 and the run type in 6 to 10.
        r.program = std::string(words.sub(1, 5));
        r.run = std::string(words.sub(6, 10));
        r.warnings = runStatus_(kRunWarnings) - before;
        return r;
    }
};

struct StartCase {
    const char* label;
    const char* text;
    const char* program;
    const char* run;
    Int format;
    Int echo;
    Int warnings;
};

// Up to two extra blanks in a gap are absorbed. With four, one blank is left over and the program
// reads as " DARV". Format is 2 only when FIX is present. An output letter one column early costs
// the run type its first letter, so SIMUL becomes "IMUL ".
const StartCase kStartCases[] = {
    {"writer's line", "START DARV  FIX B1SIMUL", "DARV ", "SIMUL", 2, 1, 0},
    {"design line", "START ZEBL  FIX B1DESIG", "ZEBL ", "DESIG", 2, 1, 0},
    {"leading blank", " START DARV  FIX B1SIMUL", "DARV ", "SIMUL", 2, 1, 0},
    {"two extra blanks, rest shifted", "START   DARV  FIX B1SIMUL", "DARV ", "SIMUL", 2, 1, 0},
    {"two extra blanks in every gap", "START   DARV    FIX   B1SIMUL", "DARV ", "SIMUL", 2, 1, 0},
    {"four extra blanks", "START     DARV", " DARV", "     ", 1, 1, 0},
    {"free fields without FIX", "START DARV  B1SIMUL", "DARV ", "SIMUL", 1, 1, 0},
    {"output letter one column early", "START DARV B1SIMUL", "DARV ", "IMUL ", 1, 1, 0},
    {"FREE keeps free fields", "START TAVU  FREE B3LENGT", "TAVU ", "LENGT", 1, 3, 0},
    {"echo digit 2", "START WOTH  FIX B2TSFLO", "WOTH ", "TSFLO", 2, 2, 0},
    {"echo digit 0", "START WOTH  FIX B0CHECK", "WOTH ", "CHECK", 2, 0, 0},
    {"misspelt START", "STRAT DARV  FIX B1SIMUL", "DARV ", "SIMUL", 2, 1, 1},
};

TEST_F(ControlLineTest, StartLinesReadTheirWords) {
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(c.label);
        // A control line can set these units to 0, so they are restored to keep each case
        // independent of the one before.
        printControl_(kPcPrinterUnit) = kPrinterUnit;
        printControl_(kPcColumnUnit) = kColumnUnit;
        const Int run = printControl_(kPcRunNumber);
        const Result r = Parse(c.text);
        EXPECT_EQ(r.code, kControlStart);
        EXPECT_EQ(r.program, c.program);
        EXPECT_EQ(r.run, c.run);
        EXPECT_EQ(r.format, c.format);
        EXPECT_EQ(r.echo, c.echo);
        EXPECT_EQ(r.warnings, c.warnings);
        // Each START line begins a new run, including the misspelt one that is accepted with a
        // warning.
        EXPECT_EQ(printControl_(kPcRunNumber), run + 1);
        EXPECT_EQ(printControl_(kPcPrinterUnit), kPrinterUnit);
        EXPECT_EQ(printControl_(kPcColumnUnit), kColumnUnit);
    }
}

// Letter T sets the line printer unit to 0 and letter L the unit of the 80-column listing; the
// other unit must stay as it was. The echo code is then reduced to suit the listing that remains.
TEST_F(ControlLineTest, OutputLetterSwitchesAListingOff) {
    Result r = Parse("START DARV  FIX T3SIMUL");
    EXPECT_EQ(printControl_(kPcPrinterUnit), 0);
    EXPECT_EQ(printControl_(kPcColumnUnit), kColumnUnit);
    EXPECT_EQ(r.echo, 0);  // digit 3 with the line printer off

    // The T line has just switched the printer off. Without this both listings would be off for
    // the L line.
    printControl_(kPcPrinterUnit) = kPrinterUnit;
    r = Parse("START DARV  FIX L2SIMUL");
    EXPECT_EQ(printControl_(kPcColumnUnit), 0);
    EXPECT_EQ(printControl_(kPcPrinterUnit), kPrinterUnit);
    EXPECT_EQ(r.echo, 1);  // digit 2 with the 80-column listing off
}

// Words that do not match are still given a meaning, with one warning: END is taken as EXEC,
// CHNAGE as CHANGE, and FIN or XYZ as FINISH. Only CHANGE steps the run number here, as START
// does.
TEST_F(ControlLineTest, OtherControlLines) {
    struct Case {
        const char* text;
        Int code;
        Int runStep;
        Int warnings;
    };
    const Case cases[] = {
        {"EXEC", kControlExec, 0, 0},     {"END", kControlExec, 0, 1},      {"CHANGE", kControlChange, 1, 0},
        {"CHNAGE", kControlChange, 1, 1}, {"FINISH", kControlFinish, 0, 0}, {"FIN", kControlFinish, 0, 1},
        {"XYZ", kControlFinish, 0, 1},    {" EXEC", kControlExec, 0, 0},
    };
    for (const Case& c : cases) {
        const Int run = printControl_(kPcRunNumber);
        const Result r = Parse(c.text);
        EXPECT_EQ(r.code, c.code) << c.text;
        EXPECT_EQ(r.warnings, c.warnings) << c.text;
        EXPECT_EQ(printControl_(kPcRunNumber), run + c.runStep) << c.text;
    }
}

TEST_F(ControlLineTest, MisspeltWordsAreMarkedAtTheLastWrongColumn) {
    OpenListings(false, true, false);
    Parse("STRAT DARV  FIX B1SIMUL");
    Parse("END OF RUN");
    const std::vector<std::string> records = ColumnRecords();
    // Each warning takes 8 records, so the second one starts at index 8.
    ASSERT_EQ(records.size(), 16u);
    // STRAT differs from START in columns 3 and 4, and the mark goes under the last of them. END
    // against EXEC also differs last in column 4, where it has a blank instead of C.
    EXPECT_EQ(records[4], "       *" + std::string(68, ' '));  // column 4
    EXPECT_EQ(records[6], " ** WARNING I2 **  LINE   0 ,  CHARACTER  4  IS INCORRECT :-");
    EXPECT_EQ(records[8 + 6], " ** WARNING I2 **  LINE   0 ,  CHARACTER  4  IS INCORRECT :-");
}

// CHANGE carries no echo digit, so the code follows from the units: 3 with both listings on, 2
// with only the 80-column listing and 0 with none. The units are switched off one after the other
// and not restored, so the order of the steps matters.
TEST_F(ControlLineTest, ChangeEchoFollowsTheListingsThatAreOn) {
    Result r = Parse("CHANGE");
    EXPECT_EQ(r.echo, 3);
    printControl_(kPcPrinterUnit) = 0;
    r = Parse("CHANGE");
    EXPECT_EQ(r.echo, 2);
    printControl_(kPcColumnUnit) = 0;
    r = Parse("CHANGE");
    EXPECT_EQ(r.echo, 0);
}

TEST_F(ControlLineTest, BlockHeaders) {
    struct Step {
        const char* text;
        Int lineNumber;
        const char* keyword;
        Int limit;
        Int count;     //!< block count after the line
        Int unitCode;  //!< code after the line
        Int warnings;  //!< warnings drawn by the line
    };
    // One unit-code word is shared by all kinds, as the reader keeps it.
    const Step steps[] = {
        {"101 GEOM B", 101, "GEOM", 1, 1, 2, 0},
        {"101 GEOM B", 101, "GEOM", 1, 2, 2, 1},  // a second GEOM block: I3
        {"201 PROC S", 201, "PROC", 20, 1, 1, 0},
        {"201 PROC M", 201, "PROC", 20, 2, 1, 1},  // differs from the header before: I2, keeps 1
        {"701 FINS 5", 701, "FINS", 20, 1, 1, 1},  // "5" is refused: I2, code 1
        {"701 FINS", 701, "FINS", 20, 2, 1, 0},
        {"701 FINS 6", 701, "FINS", 20, 3, 1, 1},
        {"001 OTPS 3", 1, "OPTS", 1, 1, 3, 1},   // misspelt keyword: I2
        {" 001 OPTS 4", 1, "OPTS", 1, 2, 3, 2},  // leading blank; I3 and the code differs
    };
    // Indexed directly by line number, which has three digits. All counters start at 0, so the
    // first header of each kind brings its count to 1.
    Int counts[1000] = {};
    // Declared outside the loop because it must carry over from step to step. A repeated header
    // has to agree with it: after PROC S has set 1, PROC M draws a warning and the code stays 1.
    // The steps therefore cannot be reordered.
    Int unitCode = 0;
    for (const Step& s : steps) {
        const Int before = runStatus_(kRunWarnings);
        ParseBlockHeaderLine(printControl_, s.lineNumber, s.keyword, counts[s.lineNumber], s.limit,
                             InputLineText(s.text), 0, unitCode, runStatus_);
        EXPECT_EQ(counts[s.lineNumber], s.count) << s.text;
        EXPECT_EQ(unitCode, s.unitCode) << s.text;
        EXPECT_EQ(runStatus_(kRunWarnings) - before, s.warnings) << s.text;
    }
}

TEST_F(ControlLineTest, BlockHeaderWarningsNameTheHeaderAndColumn) {
    OpenListings(false, true, false);
    // Starting with one block already read and code 1 makes this a second header whose M
    // disagrees, so the warning points at column 10, where the M stands.
    Int count = 1;
    Int unitCode = 1;
    ParseBlockHeaderLine(printControl_, 201, "PROC", count, 20, InputLineText("201 PROC M"), 41, unitCode, runStatus_);
    const std::vector<std::string> records = ColumnRecords();
    // One record more than the usual 8, because an input line number of 41 is passed; the calls
    // that pass 0 get no such closing record.
    ASSERT_EQ(records.size(), 9u);
    EXPECT_EQ(records[6], " ** WARNING I2 **  LINE 201 ,  CHARACTER 10  IS INCORRECT :-");
    EXPECT_EQ(records[8], std::string(18, ' ') + " (LINE 41 OF THE INPUT FILE)");
}

// The job name ends at a blank or after ten characters, so ABCDEFGHIJKL splits into ABCDEFGHIJ and
// KL. One blank after the name is dropped and further ones belong to the title. A second blank
// after 002 becomes part of the name, as in " LEAD".
TEST(ParseTitleLine, SplitsJobNameAndTitle) {
    struct Case {
        const char* text;
        const char* job;
        const char* title;
    };
    const Case cases[] = {
        {"002 RUN12 PLANT A", "RUN12", "PLANT A"},
        {"002 ABCDEFGHIJKL", "ABCDEFGHIJ", "KL"},
        {"002 JOB1   TWO", "JOB1", "  TWO"},
        {" 002 JOB2 SHIFTED", "JOB2", "SHIFTED"},
        {"002  LEAD", " LEAD", ""},
    };
    for (const Case& c : cases) {
        // The old text must be fully replaced, even where the new title is empty.
        FixedText<10> job("old");
        FixedText<58> title("old");
        ParseTitleLine(InputLineText(c.text), job, title);
        EXPECT_EQ(job, FixedText<10>(c.job)) << c.text;
        EXPECT_EQ(title, FixedText<58>(c.title)) << c.text;
    }
}

TEST(ParseTitleLine, TitleEndsAtColumn72AndOtherLinesChangeNothing) {
    // Neighbouring columns get different letters, so a title read one column off would not match.
    std::string text = "002 JOB ";
    while (text.size() < 80) text += static_cast<char>('A' + text.size() % 26);
    FixedText<10> job;
    FixedText<58> title;
    ParseTitleLine(InputLineText(text), job, title);
    EXPECT_EQ(job, FixedText<10>("JOB"));
    // The title starts in column 9, after "002 JOB ", and the rest of the 80 columns is cut off
    // after 58 characters.
    EXPECT_EQ(title.view(), text.substr(8, 58));

    // A line that does not start with 002 is no title line, and both texts must keep what they
    // had.
    FixedText<10> keptJob("KEEP");
    FixedText<58> keptTitle("KEEP");
    ParseTitleLine(InputLineText("003 NOT A TITLE"), keptJob, keptTitle);
    EXPECT_EQ(keptJob, FixedText<10>("KEEP"));
    EXPECT_EQ(keptTitle, FixedText<58>("KEEP"));
}

// A fixed clock makes the text predictable: day, hour and minute are padded to two digits and the
// month is three capital letters, so the result always fills 17 characters.
TEST(FormatRunDate, WritesDayMonthYearAndTime) {
    SetRunClock({2024, 3, 5, 9, 7});
    FixedText<17> date;
    FormatRunDate(date);
    EXPECT_EQ(date, FixedText<17>("05-MAR-2024 09:07"));
    SetRunClock({1999, 12, 31, 23, 59});
    FormatRunDate(date);
    EXPECT_EQ(date, FixedText<17>("31-DEC-1999 23:59"));
    // Ends the use of the fixed clock, which would otherwise stay set for later tests. The real
    // time is unknown here, so only the separators at positions 3, 7 and 15 are checked.
    UseSystemClock();
    FormatRunDate(date);
    EXPECT_EQ(date(3), '-');
    EXPECT_EQ(date(7), '-');
    EXPECT_EQ(date(15), ':');
}

}  // namespace
}  // namespace pf
