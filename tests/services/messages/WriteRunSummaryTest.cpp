/*
 * Runs WriteRunSummary against three real files and compares the lines it writes. The fixture
 * opens a printer, an 80-column and a scratch unit in a scratch directory and enters their numbers
 * in the print control words. A test then sets error and warning counts as needed, calls the
 * routine with a summary code and reads the files back. The call also changes the page's line
 * count and the failure counter, so some tests check those too.
 */
#include "services/messages/WriteRunSummary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

using fixtures::ReadLines;

constexpr Int kPrinter = 16;
constexpr Int kColumn = 17;
constexpr Int kScratch = 68;

class WriteRunSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(numberedUnits.Open(kPrinter, dir_ / "R.VYL"));
        ASSERT_TRUE(numberedUnits.Open(kColumn, dir_ / "R.VYT"));
        ASSERT_TRUE(numberedUnits.Open(kScratch, dir_ / "R.VYE"));
        pc_(kPcPrinterUnit) = kPrinter;
        pc_(kPcColumnUnit) = kColumn;
        pc_(kPcScratchUnit) = kScratch;
        pc_(kPcLinesPerPage) = 66;
        pc_(kPcRunNumber) = -3;  // the magnitude is the run number
        pc_(kPcLineCount) = 10;  // room on the page: no header
        programControlBlock.words(kPcbProgramCode) = kProgramMultiStream;
    }
    void TearDown() override { numberedUnits.CloseAll(); }
    std::vector<std::string> Lines(Int unit, const char* name) {
        // Closing first puts any buffered text in the file; the unit must be opened again before
        // more can be written to it.
        numberedUnits.Close(unit);
        return ReadLines(dir_ / name);
    }

    fixtures::ScratchDirectory dir_;
    PrintControl pc_{};
    RunStatus status_{};
    // Goes in as well as out: failure summaries raise it once per unit written, and the
    // end-of-input summary adds a closing line when it is not zero.
    Int counter_ = 0;
};

struct SummaryCase {
    const char* label;
    Int code, errors, warnings, counter;
    std::vector<std::string> lines;  // as written on the 80-column unit
};

TEST_F(WriteRunSummaryTest, EachCodeWritesItsLinesExactly) {
    // The row of equal signs is as long as the text after its leading blank, 40 for the input
    // error line, except under the run limit message, where it is 20. kSummaryCompleted has two
    // wordings, chosen by whether there are warnings.
    const SummaryCase cases[] = {
        {"input errors",
         kSummaryInputErrors,
         4,
         0,
         0,
         {"", " *** RUN  3 - FAILURE DUE TO INPUT ERRORS", " " + std::string(40, '=')}},
        {"terminated",
         kSummaryPreliminaryErrors,
         12,
         5,
         0,
         {"", " *** RUN  3  TERMINATED,  WITH 12  ERROR(S)  AND  5  WARNING(S)", " " + std::string(62, '=')}},
        {"note the messages",
         kSummaryCalculationErrors,
         1,
         0,
         0,
         {"", " *** RUN  3  COMPLETED. - NOTE THE MESSAGES", " " + std::string(42, '=')}},
        {"clean", kSummaryCompleted, 0, 0, 0, {"", " *** RUN  3  SUCCESSFULLY COMPLETED", " " + std::string(34, '=')}},
        {"with warnings",
         kSummaryCompleted,
         0,
         7,
         0,
         {"", " *** RUN  3  SUCCESSFULLY  COMPLETED,  WITH  7  WARNING(S)", " " + std::string(57, '=')}},
        {"too many runs",
         kSummaryTooManyRuns,
         0,
         0,
         0,
         {"", " *** MAXIMUM OF  3 RUNS ALLOWED", " " + std::string(20, '=')}},
        {"end, all good", kSummaryEndOfInput, 0, 0, 0, {"", " *** NO FURTHER INPUT AFTER  3 RUN(S)"}},
        {"end, after a failure",
         kSummaryEndOfInput,
         0,
         0,
         2,
         {"", " *** NO FURTHER INPUT AFTER  3 RUN(S)",
          " *** IT HAS BEEN A PLEASURE PERFORMING THESE CALCULATIONS FOR YOU"}},
    };
    for (const auto& c : cases) {
        // The case before closed the units and used up lines on the page, so each case needs the
        // files reopened and the line count put back to 10.
        SetUp();
        status_(kRunErrors) = c.errors;
        status_(kRunWarnings) = c.warnings;
        counter_ = c.counter;
        WriteRunSummary(pc_, c.code, status_, counter_);
        EXPECT_EQ(Lines(kColumn, "R.VYT"), c.lines) << c.label;
        numberedUnits.CloseAll();
    }
}

TEST_F(WriteRunSummaryTest, ThePrinterGetsRoomAndTwoEmptyLinesAndFailuresAreCounted) {
    status_(kRunErrors) = 2;
    WriteRunSummary(pc_, kSummaryInputErrors, status_, counter_);
    EXPECT_EQ(counter_, 3);  // one per unit written
    const auto printer = Lines(kPrinter, "R.VYL");
    // Three empty lines, the text and its underline: five lines, as reserved on the page, against
    // three on the other units.
    ASSERT_EQ(printer.size(), 5u);
    EXPECT_EQ(printer[0], "");
    EXPECT_EQ(printer[1], "");
    EXPECT_EQ(printer[2], "");
    EXPECT_EQ(printer[3], " *** RUN  3 - FAILURE DUE TO INPUT ERRORS");
    EXPECT_EQ(pc_(kPcLineCount), 15);  // 10 + 5 reserved
    EXPECT_EQ(Lines(kScratch, "R.VYE").size(), 3u);
}

TEST_F(WriteRunSummaryTest, CodeSixSkipsTheScratchUnit) {
    WriteRunSummary(pc_, kSummaryEndOfInput, status_, counter_);
    EXPECT_TRUE(Lines(kScratch, "R.VYE").empty());
    // With the counter at 0 there is no closing line, just the empty line and the text.
    EXPECT_EQ(Lines(kColumn, "R.VYT").size(), 2u);
}

TEST_F(WriteRunSummaryTest, CodeTenUsesOnlyTheScratchUnit) {
    status_(kRunErrors) = 1;
    status_(kRunWarnings) = 2;
    // The status holds an error, yet this summary does not count as a failure and the counter
    // stays at 0.
    WriteRunSummary(pc_, kSummaryPropertyPackage, status_, counter_);
    EXPECT_TRUE(Lines(kColumn, "R.VYT").empty());
    EXPECT_TRUE(Lines(kPrinter, "R.VYL").empty());
    EXPECT_EQ(Lines(kScratch, "R.VYE"),
              (std::vector<std::string>{"", " *** PHYSICAL PROPERTY PACKAGE COMPLETED:  1 ERRORS,  2 WARNINGS:",
                                        "     SEE LINEPRINTER OR 80-COLUMN OUTPUT FOR MESSAGES."}));
    EXPECT_EQ(counter_, 0);
}

TEST_F(WriteRunSummaryTest, UnitsSwitchedOffAreSkipped) {
    // Zero and negative unit numbers both mean no output. The 80-column unit alone remains, so the
    // counter rises by one instead of three.
    pc_(kPcPrinterUnit) = 0;
    pc_(kPcScratchUnit) = -1;
    status_(kRunErrors) = 1;
    WriteRunSummary(pc_, kSummaryCalculationErrors, status_, counter_);
    EXPECT_EQ(counter_, 1);
    EXPECT_EQ(Lines(kColumn, "R.VYT").size(), 3u);
}

}  // namespace
}  // namespace pf
