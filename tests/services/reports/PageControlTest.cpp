/*
 * Checks how AdvancePage and AdvancePropertyPage count the lines of a printed page, decide when
 * the next request no longer fits, and write the header records of a new page. The fixture opens a
 * scratch file as the printer unit and fills the global program control block and deck title, from
 * which the main header is built. A test sets the counters in pc_, asks for lines, then compares
 * the counters or the text read back through Written(). The derived fixture adds the
 * identification that the property package's header needs.
 */
#include "services/reports/PageControl.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/reports/ProgramIdentification.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

using fixtures::ReadLines;

constexpr Int kPrinter = 16;
constexpr char kTitle[] = "COLD BOX E-101, RATING CASE 3";

class PageControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        name_ = dir_ / "CASE.VYL";
        ASSERT_TRUE(numberedUnits.Open(kPrinter, name_));
        pc_(kPcPrinterUnit) = kPrinter;
        pc_(kPcLinesPerPage) = 66;
        auto& w = programControlBlock.words;
        // The control block is global and one test sets its test-build word, so all words are
        // cleared before each test fills in its own.
        w.fill(0);
        w(kPcbVersionDay) = 22;
        w(kPcbVersionMonth) = 7;
        // The header shows the last two digits only: 2016 prints as 16 and 1999 as 99.
        w(kPcbVersionYear) = 2016;
        w(kPcbProgramCode) = kProgramMultiStream;
        w(kPcbVersionMajor) = 9;
        w(kPcbVersionMinor) = 10;
        deckStore.DeckTitle = kTitle;
    }
    void TearDown() override { numberedUnits.CloseAll(); }

    // Closes the unit before reading so that the file is complete. Call it last in a test: pages
    // advanced afterwards would find the printer closed.
    std::vector<std::string> Written() {
        numberedUnits.Close(kPrinter);
        return ReadLines(name_);
    }
    static std::string TitleLine() { return std::string(8, ' ') + FixedText<58>(kTitle).str(); }

    fixtures::ScratchDirectory dir_;
    std::string name_;
    // Value-initialised, so run number, page number and line count start at 0; a test that leaves
    // them alone therefore expects RUN 0 and PAGE 1.
    PrintControl pc_{};
};

TEST_F(PageControlTest, StartsANewPageOnlyWhenTheLinesDoNotFit) {
    struct Case {
        Int count, n;
        bool newPage;
        Int countAfter;
    };
    // A new page starts with 3 lines already counted, and a positive request is then added: 60 + 6
    // reaches 66, so the count becomes 3 + 6 = 9. Zero and negative requests add nothing, which
    // leaves 3, and -100 gives the same 3 although it prints no job title.
    const Case cases[] = {
        {60, 6, true, 9},    // 60 + 6 is not below 66
        {60, 5, false, 65},  // 65 fits
        {66, 0, true, 3},    // 0 only asks: the page is full
        {10, 0, false, 10},  // 0 only asks: room left
        {10, -1, true, 3},   // a negative request always starts a page
        {0, -100, true, 3},  // so does -100
    };
    for (const Case& c : cases) {
        // AdvancePage updates both counters in pc_, so each row sets them again.
        pc_(kPcLineCount) = c.count;
        pc_(kPcPageNumber) = 4;
        AdvancePage(pc_, c.n);
        EXPECT_EQ(pc_(kPcLineCount), c.countAfter) << "count " << c.count << ", n " << c.n;
        EXPECT_EQ(pc_(kPcPageNumber), c.newPage ? 5 : 4) << "count " << c.count << ", n " << c.n;
    }
}

TEST_F(PageControlTest, WritesTheHeaderLineAndTheJobTitle) {
    pc_(kPcLineCount) = 60;
    AdvancePage(pc_, 6);
    const std::vector<std::string> expected = {
        "1 DARV version 9.10: 22.07.16:  QOLM MULTI-STREAM PLATE-FIN EXCHANGER PROGRAM     RUN  0  PAGE  1",
        TitleLine()};
    EXPECT_EQ(Written(), expected);
}

TEST_F(PageControlTest, MinusHundredLeavesOutTheJobTitle) {
    // Two digits fill the run and page fields, which shows that the numbers are right-aligned in a
    // fixed width.
    pc_(kPcRunNumber) = 12;
    pc_(kPcPageNumber) = 41;
    AdvancePage(pc_, -100);
    const std::vector<std::string> expected = {
        "1 DARV version 9.10: 22.07.16:  QOLM MULTI-STREAM PLATE-FIN EXCHANGER PROGRAM     RUN 12  PAGE 42"};
    EXPECT_EQ(Written(), expected);
}

TEST_F(PageControlTest, HeaderOfATestBuildOfTheDesignProgram) {
    // The program code selects both the four-letter name and the long title. The test-build word
    // turns the colon after the version number into a T.
    programControlBlock.words(kPcbProgramCode) = kProgramDesign;
    programControlBlock.words(kPcbTestBuild) = 1;
    programControlBlock.words(kPcbVersionYear) = 1999;
    pc_(kPcRunNumber) = 2;
    pc_(kPcPageNumber) = -5;  // raised to 0 before counting on
    AdvancePage(pc_, -1);
    const std::vector<std::string> expected = {
        "1 ZEBL version 9.10T 22.07.99:  QOLM PLATE-FIN HEAT EXCHANGER DESIGN PROGRAM      RUN  2  PAGE  1",
        TitleLine()};
    EXPECT_EQ(Written(), expected);
}

TEST_F(PageControlTest, AProgramCodeWithoutATitlePrintsBlanksInItsPlace) {
    // The name and the 45-character title both become blanks of equal width, so the run and page
    // fields stay in their columns.
    programControlBlock.words(kPcbProgramCode) = kProgramStopAfterInput;
    AdvancePage(pc_, -100);
    const std::vector<std::string> expected = {"1      version 9.10: 22.07.16:  " + std::string(45, ' ') +
                                               "     RUN  0  PAGE  1"};
    EXPECT_EQ(Written(), expected);
}

TEST_F(PageControlTest, NoPrinterUnitMeansNoPageAndNoCount) {
    // With unit 0 neither a request that overflows the page (60 + 6) nor a forced page may touch
    // the counters, so 60 and 0 must survive both calls.
    pc_(kPcPrinterUnit) = 0;
    pc_(kPcLineCount) = 60;
    AdvancePage(pc_, 6);
    AdvancePage(pc_, -1);
    EXPECT_EQ(pc_(kPcLineCount), 60);
    EXPECT_EQ(pc_(kPcPageNumber), 0);
    EXPECT_TRUE(Written().empty());
}

TEST_F(PageControlTest, EveryPageHeaderIsKnownForOne) {
    for (Int code : {1, 2, 3, 4, 11, 0}) {
        programControlBlock.words(kPcbProgramCode) = code;
        AdvancePage(pc_, -1);
    }
    const std::vector<std::string> lines = Written();
    // Six codes give a header and a job title each, hence 12 lines. The check is fatal because the
    // loop below reads lines in pairs and an odd count would index past the end.
    ASSERT_EQ(lines.size(), 12u);
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        EXPECT_TRUE(IsPageHeaderRecord(lines[i])) << lines[i];
        EXPECT_FALSE(IsPageHeaderRecord(lines[i + 1])) << lines[i + 1];  // the job title
    }
}

class PropertyPageTest : public PageControlTest {
protected:
    void SetUp() override {
        PageControlTest::SetUp();
        // The four locals are dropped after the call; it matters here only for what it leaves
        // behind for the property page header.
        Real version = 0.0;
        FixedText<1> letter;
        FixedText<6> code;
        FixedText<60> title;
        SetPropertyPackageIdentification(version, letter, code, title);
    }
};

TEST_F(PropertyPageTest, NumbersPagesWithTheLetterP) {
    // Property pages carry no job title, so a new page starts at 1 line instead of 3: -1 leaves 1,
    // and 64 + 2 reaches 66 and gives 1 + 2 = 3. The page number has at least two digits (P07,
    // P123), and run number 0 leaves the RUN field blank without moving PAGE.
    pc_(kPcPageNumber) = 6;
    AdvancePropertyPage(pc_, -1);
    EXPECT_EQ(pc_(kPcLineCount), 1);
    pc_(kPcPageNumber) = 122;
    pc_(kPcRunNumber) = 3;
    pc_(kPcLineCount) = 64;
    AdvancePropertyPage(pc_, 2);
    EXPECT_EQ(pc_(kPcLineCount), 3);
    const std::vector<std::string> expected = {
        "1 QOLM Physical Property Package: MOD  7.00   15.04.08               PAGE  P07",
        "1 QOLM Physical Property Package: MOD  7.00   15.04.08     RUN  3    PAGE  P123"};
    const std::vector<std::string> written = Written();
    EXPECT_EQ(written, expected);
    for (const std::string& line : written) EXPECT_TRUE(IsPageHeaderRecord(line)) << line;
}

TEST_F(PropertyPageTest, KeepsCountingWhileTheLinesFitAndIgnoresNegativeUnits) {
    pc_(kPcLineCount) = 60;
    AdvancePropertyPage(pc_, 5);
    EXPECT_EQ(pc_(kPcLineCount), 65);
    // A negative unit acts like unit 0: even a forced page leaves the page number at 0.
    pc_(kPcPrinterUnit) = -1;
    AdvancePropertyPage(pc_, -1);
    EXPECT_EQ(pc_(kPcPageNumber), 0);
    EXPECT_TRUE(Written().empty());
}

}  // namespace
}  // namespace pf
