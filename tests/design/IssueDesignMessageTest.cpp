/*
 * Checks that issuing a design message records it in the message log, raises the run counts, marks
 * the design status words and prints its text on the report units. A table of cases drives one
 * parameterised test that starts from known counts and an empty log; three further tests cover
 * units that are switched off, a log that is already full and rows that are refused. The log and
 * the status words are global stores, so every test clears the log before it issues anything, and
 * marks left behind would reach the next test.
 */
#include "design/IssueDesignMessage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;

// The line is 79 characters long, one leading blank and 78 asterisks. It goes to the printer but
// not to the other two units.
const std::string kSeparator = " " + std::string(78, '*');

// The run status before each message: 2 errors, last check 7 (a value no count
// leaves), 3 warnings.
constexpr Int kErrorsBefore = 2;
constexpr Int kLastCheckBefore = 7;
constexpr Int kWarningsBefore = 3;

// One call of IssueDesignMessage: its arguments, then what it must leave behind. The rows below
// are filled by position and many neighbouring fields are Int, so a field moved here can shift the
// meaning of the values in the rows without a compile error.
struct Case {
    const char* label;
    // Points at the row in the table itself, because the function accepts a row by its identity:
    // the last test shows that a copy with equal content is refused.
    const MessageRow* message;
    // What they mean depends on the message. For TooManyDistributors an i1 of 1 prints END A, 2
    // prints END B, and 3 matches no end and prints no text.
    Int i1, i2;
    // For FlowDirectionReset the sign picks the wording: 1.0 gives HOT, -1.0 gives COLD and 0.0 no
    // text. For TemperatureRangesOverlap it is a difference in kelvin, so 0.05 prints as 0.05K
    // and, times 1.8, as 0.09F.
    Real r1;
    Int logged;  // the number in the log
    // An error takes the starting 2 errors and 3 warnings to 3 and 3, a warning takes them to 2
    // and 4.
    Int errors, warnings, lastCheck;
    Int outcomeWord, notConvergedWord;  // design status words 1 and 2 after it
    Lines text;                         // on every unit after its blank line; none: the separator alone
};

// The texts were written once by gfortran from the same layouts.
const Case kCases[] = {
    {"ErrorTooManyFins",
     &msg::TooManyDesignFins,
     20,
     0,
     0.0,
     360,
     3,
     3,
     kCheckError,
     0,
     0,
     {" ERROR 61 : NUMBER OF FIN BLOCKS SPECIFIED IN INPUT, PLUS NUMBER OF",
      "            OTHER FINS DEDUCED BY PROGRAM, EXCEEDS PERMITTED LIMIT OF 20"}},
    {"FlowDirectionResetOnTheHotSide",
     &msg::FlowDirectionReset,
     3,
     1,
     1.0,
     361,
     2,
     4,
     kCheckWarning,
     0,
     0,
     {" WARNING 61: SPECIFIED FLOW DIRECTION OF STREAM  3  IS INCOMPATIBLE WITH THAT",
      "             OF OTHER HOT STREAMS SUCH AS  1 : STREAM  3 FLOW DIRECTION RESET."}},
    {"FlowDirectionResetOnTheColdSide",
     &msg::FlowDirectionReset,
     12,
     7,
     -1.0,
     361,
     2,
     4,
     kCheckWarning,
     0,
     0,
     {" WARNING 61: SPECIFIED FLOW DIRECTION OF STREAM 12  IS INCOMPATIBLE WITH THAT",
      "             OF OTHER COLD STREAMS SUCH AS  7 : STREAM 12 FLOW DIRECTION RESET."}},
    {"FlowDirectionWithoutASidePrintsNoText", &msg::FlowDirectionReset, 3, 1, 0.0, 361, 2, 4, kCheckWarning, 0, 0, {}},
    {"DistributorsAtEndA",
     &msg::TooManyDistributors,
     1,
     0,
     0.0,
     362,
     2,
     4,
     kCheckWarning,
     1,
     0,
     {" WARNING 62: TOO MANY DISTRIBUTORS NEEDED AT END A:", "             THE EXCHANGER DESIGNED CANNOT BE MADE."}},
    {"DistributorsAtEndB",
     &msg::TooManyDistributors,
     2,
     0,
     0.0,
     362,
     2,
     4,
     kCheckWarning,
     1,
     0,
     {" WARNING 62: TOO MANY DISTRIBUTORS NEEDED AT END B:", "             THE EXCHANGER DESIGNED CANNOT BE MADE."}},
    {"DistributorsAtNoEndPrintOnlyTheSeparator",
     &msg::TooManyDistributors,
     3,
     0,
     0.0,
     362,
     2,
     4,
     kCheckWarning,
     1,
     0,
     {}},
    {"NotConverged",
     &msg::DesignNotConverged,
     2,
     0,
     0.0,
     363,
     2,
     4,
     kCheckWarning,
     0,
     1,
     {" WARNING 63: DESIGN NUMBER 2 HAS NOT CONVERGED:", "             SOME STREAM PRESSURE DROPS ARE TOO HIGH."}},
    {"SizeLimits",
     &msg::DesignSizeLimits,
     3,
     0,
     0.0,
     364,
     2,
     4,
     kCheckWarning,
     1,
     0,
     {" WARNING 64: DESIGN NUMBER 3 DOES NOT MEET THE MAXIMUM SIZE LIMITS:",
      "             SEE MESSAGES FOR MORE INFORMATION."}},
    {"TooManyCases",
     &msg::TooManyDesignCases,
     6,
     0,
     0.0,
     365,
     2,
     4,
     kCheckWarning,
     1,
     0,
     {" WARNING 65: MORE THAN  6  DESIGN CASES IDENTIFIED:", "             CALCULATION TERMINATED."}},
    {"TooManyInSeries",
     &msg::TooManyExchangersInSeries,
     1,
     0,
     0.0,
     366,
     2,
     4,
     kCheckWarning,
     1,
     0,
     {" WARNING 66: MORE THAN  1  EXCHANGERS IN SERIES ARE NEEDED:", "             CALCULATION TERMINATED"}},
    {"HeaderGravityDrop",
     &msg::HeaderGravityDropTooLarge,
     4,
     0,
     0.0,
     367,
     2,
     4,
     kCheckWarning,
     0,
     1,
     {" WARNING 67: GRAVITATIONAL PRESSURE DROP IN HEADERS EXCEEDS 3/4 MAXIMUM PERMITTED",
      "             TOTAL DROP FOR STREAM  4 :  CALCULATION TERMINATED"}},
    {"OverlapOfFiveHundredthsOfAKelvin",
     &msg::TemperatureRangesOverlap,
     1,
     2,
     0.05,
     368,
     2,
     4,
     kCheckWarning,
     0,
     0,
     {" WARNING 68: TEMPERATURE RANGE OVERLAP OF  0.05K  0.09F BETWEEN STREAMS 1 AND 2",
      "             WHICH ARE IN THE SAME LAYERS. OVERLAP ABOVE 0.1K IS NOT PERMITTED.",
      "             POSSIBLE DESIGN PROBLEMS WITH OVERLAPS BELOW 0.1K"}},
};

class DesignMessage : public ::testing::TestWithParam<Case> {
protected:
    // Most messages leave at least one of the two words at 0, which proves something only if both
    // start cleared.
    void SetUp() override { ResetStore(designStatusWords); }
    void TearDown() override {
        ResetStore(designStatusWords);
        // Clearing the log needs a status to work on; the one used in the test body is gone by
        // now, so a throwaway serves.
        RunStatus status{};
        ClearMessageLog(status);
    }
};

TEST_P(DesignMessage, LogsCountsMarksAndPrintsOnEveryUnit) {
    const Case& c = GetParam();
    ReportUnits units;
    RunStatus status{};
    ClearMessageLog(status);
    // Set after ClearMessageLog, which is handed the same status, so that the starting counts are
    // certain when the message is issued.
    status(kRunErrors) = kErrorsBefore;
    status(kRunLastCheck) = kLastCheckBefore;
    status(kRunWarnings) = kWarningsBefore;
    // Not zero, so that it would be noticed if it turned up in a printed line or were dropped from
    // the log.
    const Real r2 = 17.5;
    IssueDesignMessage(units.pc, *c.message, c.i1, c.i2, c.r1, r2, status);

    // Stops the test here on failure, since the checks below read entry 1.
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), c.logged);
    EXPECT_EQ(messageLog.severities(1), c.message->severity);
    // The first index is the parameter and the second the log entry, both from 1.
    EXPECT_EQ(messageLog.integerParameters(1, 1), c.i1);
    EXPECT_EQ(messageLog.integerParameters(2, 1), c.i2);
    EXPECT_EQ(messageLog.realParameters(1, 1), c.r1);
    EXPECT_EQ(messageLog.realParameters(2, 1), r2);  // logged, never printed
    EXPECT_EQ(messageLog.parameterKinds(1, 1), kKindTemperatureDifference);
    EXPECT_EQ(messageLog.parameterKinds(2, 1), 0);

    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(status(kRunWarnings), c.warnings);
    EXPECT_EQ(status(kRunLastCheck), c.lastCheck);
    EXPECT_EQ(designStatusWords.words(kDesignOutcomeWord), c.outcomeWord);
    EXPECT_EQ(designStatusWords.words(kDesignNotConvergedWord), c.notConvergedWord);

    Lines text;
    // Without text the blank line is left out too: the printer then holds just a blank and the
    // separator, and the other two units hold nothing.
    if (!c.text.empty()) {
        text.push_back("");
        text.insert(text.end(), c.text.begin(), c.text.end());
    }
    Lines printed = {"", kSeparator};
    printed.insert(printed.end(), text.begin(), text.end());
    EXPECT_EQ(units.Lines(ReportUnits::kPrinter), printed);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), text);
    EXPECT_EQ(units.Lines(ReportUnits::kScratch), text);
    // Five lines reserved on the page of 10 used.
    EXPECT_EQ(units.pc(kPcLineCount), 15);
}

// The labels become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Family, DesignMessage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(IssueDesignMessage, UnitsThatAreOffGetNothingAndThePageIsStillReserved) {
    ReportUnits units;
    // The two ways a unit can be off: a negated unit number here, and zero for the scratch unit
    // below.
    units.pc(kPcColumnUnit) = -ReportUnits::kColumns;
    units.pc(kPcScratchUnit) = 0;
    RunStatus status{};
    ClearMessageLog(status);
    IssueDesignMessage(units.pc, msg::DesignNotConverged, 2, 0, 0.0, 0.0, status);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), Lines{});
    EXPECT_EQ(units.Lines(ReportUnits::kScratch), Lines{});
    // A blank line, the separator, another blank and the two lines of text.
    EXPECT_EQ(units.Lines(ReportUnits::kPrinter).size(), 5u);
    // The page still moves from 10 used lines to 15. The reservation is fixed: in the table test
    // the overlap message puts six lines on the printer and also reserves five.
    EXPECT_EQ(units.pc(kPcLineCount), 15);
    // DesignNotConverged marks a status word, and these plain tests have no fixture to reset it.
    ResetStore(designStatusWords);
    ClearMessageLog(status);
}

TEST(IssueDesignMessage, AFullLogStillCountsTheMessageOnce) {
    ReportUnits units;
    RunStatus status{};
    ClearMessageLog(status);
    // Fills every entry with the same warning, number 364, so that the later error stands out in
    // the log.
    for (Int k = 1; k <= MessageLog::MaxEntries; ++k) RecordMessage(msg::DesignSizeLimits, status, k);
    ASSERT_EQ(status(kRunWarnings), MessageLog::MaxEntries);
    IssueDesignMessage(units.pc, msg::TooManyDesignFins, 20, 0, 0.0, 0.0, status);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(status(kRunWarnings), MessageLog::MaxEntries);
    EXPECT_EQ(messageLog.entryCount, MessageLog::MaxEntries);
    // The entry count stays at its maximum and the newest message takes over the last entry, whose
    // number changes from 364 to 360.
    EXPECT_EQ(messageLog.numbers(MessageLog::MaxEntries), 360);
    ResetStore(designStatusWords);
    ClearMessageLog(status);
}

TEST(IssueDesignMessage, AMessageOfAnotherFamilyIsAnInternalError) {
    ReportUnits units;
    RunStatus status{};
    ClearMessageLog(status);
    // The engine's logged-only design message, and a copy of a design row that
    // is no row of the table.
    EXPECT_THROW(IssueDesignMessage(units.pc, msg::MainFinElementLengthened, 0, 0, 0.0, 0.0, status), InternalError);
    // Equal in content to the table's row but at another address, which is enough for it to be
    // refused.
    const MessageRow copy = msg::DesignNotConverged;
    EXPECT_THROW(IssueDesignMessage(units.pc, copy, 0, 0, 0.0, 0.0, status), InternalError);
    // The refusal comes before any effect: nothing is printed, logged or counted by either call.
    EXPECT_EQ(units.Lines(ReportUnits::kPrinter), Lines{});
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_EQ(status(kRunErrors) + status(kRunWarnings), 0);
}

}  // namespace
}  // namespace pf
