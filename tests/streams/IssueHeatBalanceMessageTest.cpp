/*
 * Checks what one call of the heat-balance message issuer does to three places at once: the report
 * units, the global message log and the run status. The text cases compare the lines captured from
 * each unit; the log cases compare the logged number, the stored parameters and the counts. Both
 * tables are run as parameterised tests, each case building its own units and status. The log
 * outlives a test, so a test that counts its entries has to clear it first. The last tests cover
 * the temperature marks in the log, closed units and rejected messages.
 */
#include "streams/IssueHeatBalanceMessage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/Codes.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;

// One blank and 78 asterisks, 79 characters in all; the printer lines are compared whole, so the
// blank counts.
const std::string kSeparator = " " + std::string(78, '*');

// The expected records were written once by gfortran from the same layouts.
struct TextCase {
    const char* label;
    const MessageRow* message;
    Int unitSystem;  // word 7 of the page control
    // All four arguments are passed whether or not the text shows them: the load-difference text
    // prints only r1, 12.34 as 12.3.
    Int i1, i2;
    Real r1, r2;
    // Leave the separator out here: the test puts it in front for the printer. An empty list means
    // that no text is expected on these units.
    Lines expected;  // on the 80-column and scratch units
};

// Temperatures go in as kelvins and are converted for printing: 300 K is 300 - 273.15 = 26.85 C,
// and 26.85 x 1.8 + 32 = 80.33 F. The outlet case rounds to one decimal, 1250.5 K giving 977.35 C,
// printed as 977.4.
const TextCase kTextCases[] = {
    {"CrossInCelsius",
     &msg::TemperatureCross,
     kUnitSystemSI,
     0,
     0,
     300.0,
     301.0,
     {"", " ERROR 15 : TEMPERATURE CROSS BETWEEN HOT STREAM AT   26.85 DEG C",
      "            AND COLD STREAM AT   27.85 DEG C: THIS IS NOT PHYSICALLY POSSIBLE"}},
    {"CrossInFahrenheit",
     &msg::TemperatureCross,
     kUnitSystemBritish,
     0,
     0,
     300.0,
     301.0,
     {"", " ERROR 15 : TEMPERATURE CROSS BETWEEN HOT STREAM AT   80.33 DEG F",
      "            AND COLD STREAM AT   82.13 DEG F: THIS IS NOT PHYSICALLY POSSIBLE"}},
    {"CrossInKelvin",
     &msg::TemperatureCross,
     kUnitSystemSIAbsolute,
     0,
     0,
     300.0,
     301.0,
     {"", " ERROR 15 : TEMPERATURE CROSS BETWEEN HOT STREAM AT  300.00 DEG K",
      "            AND COLD STREAM AT  301.00 DEG K: THIS IS NOT PHYSICALLY POSSIBLE"}},
    {"CrossInMetricTechnicalIsCelsius",
     &msg::TemperatureCross,
     kUnitSystemMetricTechnical,
     0,
     0,
     300.0,
     301.0,
     {"", " ERROR 15 : TEMPERATURE CROSS BETWEEN HOT STREAM AT   26.85 DEG C",
      "            AND COLD STREAM AT   27.85 DEG C: THIS IS NOT PHYSICALLY POSSIBLE"}},
    {"CrossWithoutAUnitSystemPrintsNoText", &msg::TemperatureCross, kUnitSystemInternalSI, 0, 0, 300.0, 301.0, {}},
    {"OutletTemperatureInThreeUnits",
     &msg::OutletTemperatureOutOfRange,
     kUnitSystemSI,
     7,
     0,
     1250.5,
     0.0,
     {"", " ERROR 14 : INPUT OR CALCULATED OUTLET TEMPERATURE OF STREAM  7",
      "            (1250.5K,  977.4C, 1791.2F) IS BEYOND PERMISSIBLE RANGE"}},
    {"LoadDataMissing",
     &msg::HeatLoadDataMissing,
     kUnitSystemSI,
     2,
     15,
     0.0,
     0.0,
     {"", " ERROR 12 : HEAT LOAD DATA NOT AVAILABLE FOR STREAMS  2 AND 15",
      "            (AND MAYBE OTHERS): HEAT BALANCE NOT POSSIBLE"}},
    {"LoadsDiffer",
     &msg::HeatLoadsDifferUnacceptably,
     kUnitSystemSI,
     0,
     0,
     12.34,
     0.0,
     {"", " ERROR 13: HOT AND COLD STREAM HEAT LOADS DIFFER BY  12.3 PERCENT:", "           THIS IS UNACCEPTABLE."}},
    {"OutletQuality",
     &msg::EndQualityDiffers,
     kUnitSystemSI,
     3,
     1,
     0.25,
     0.31234,
     {"", " WARNING 10: VALUE OF OUTLET QUALITY FOR STREAM  3 ( 0.250 )",
      "             DIFFERS FROM CALCULATED VALUE OF 0.3123"}},
    {"InletInconsistency",
     &msg::ThxDataInconsistent,
     kUnitSystemSI,
     12,
     0,
     3.26,
     0.0,
     {"", " WARNING 11: TEMPERATURE-ENTHALPY DATA FOR STREAM 12 MAY BE INADEQUATE.",
      "             INCONSISTENCY OF   3.3 K AT INLET TEMPERATURE"}},
    {"LoadSignChanged",
     &msg::HeatLoadSignChanged,
     kUnitSystemSI,
     4,
     0,
     0.0,
     0.0,
     {"", " WARNING 12: SIGN OF HEAT LOAD FOR STREAM  4 HAS BEEN CHANGED",
      "             TO MATCH INLET AND OUTLET TEMPERATURES"}},
};

class HeatBalanceMessageText : public ::testing::TestWithParam<TextCase> {};

TEST_P(HeatBalanceMessageText, PrintsTheTextOnEveryUnitAndTheSeparatorOnThePrinterOnly) {
    const TextCase& c = GetParam();
    ReportUnits units;
    // Set before the call, since the unit system decides both the scale and whether the cross
    // message has a text at all.
    units.pc(kPcReportUnitSystem) = c.unitSystem;
    RunStatus status{};
    ClearMessageLog(status);
    IssueHeatBalanceMessage(units.pc, *c.message, c.i1, c.i2, c.r1, c.r2, status);

    // The printer gets a blank line and the separator even when the case expects no text.
    Lines printed = {"", kSeparator};
    printed.insert(printed.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), c.expected);
    EXPECT_EQ(units.Lines(ReportUnits::kScratch), c.expected);
    EXPECT_EQ(units.Lines(ReportUnits::kPrinter), printed);
    // The reservation does not depend on what is printed: a full text takes five lines with its
    // separator, the case without text only two, and both must end at 15.
    EXPECT_EQ(units.pc(kPcLineCount), 15);  // five lines reserved on the page
}

// The label becomes part of the test name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, HeatBalanceMessageText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct LogCase {
    const char* label;
    const MessageRow* message;
    // In these rows an error is logged under its printed number plus 310 (15 gives 325), a warning
    // under its number plus 300 (10 gives 310).
    Int logged;  // the number in the log, 0 none
    // Totals after the call, not increments: 3 errors are the 2 at the start plus one.
    Int errors, warnings, lastCheck;
};

// The run status starts at 2 errors, last check 7 (a value no count leaves),
// 3 warnings.
const LogCase kLogCases[] = {
    {"ErrorFifteenAs325", &msg::TemperatureCross, 325, 3, 3, kCheckError},
    {"ErrorElevenAs321", &msg::NoEndConditions, 321, 3, 3, kCheckError},
    {"ErrorSixteenAs326", &msg::NoFlowRate, 326, 3, 3, kCheckError},
    {"WarningTenAs310", &msg::EndQualityDiffers, 310, 2, 4, kCheckWarning},
    {"WarningThirteenAs313", &msg::HeatLoadsDifferLargerUsed, 313, 2, 4, kCheckWarning},
    {"WarningTwelveCountedNotLogged", &msg::HeatLoadSignChanged, 0, 2, 4, kCheckWarning},
};

class HeatBalanceMessageLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(HeatBalanceMessageLog, LogsUnderItsNumberAndCountsOnce) {
    const LogCase& c = GetParam();
    ReportUnits units;
    RunStatus status{};
    ClearMessageLog(status);
    // Set after the log is cleared, because that call receives the status too and must not disturb
    // the start values.
    status(kRunErrors) = 2;
    status(kRunLastCheck) = 7;
    status(kRunWarnings) = 3;
    IssueHeatBalanceMessage(units.pc, *c.message, 4, 9, 300.0, 301.0, status);

    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(status(kRunWarnings), c.warnings);
    EXPECT_EQ(status(kRunLastCheck), c.lastCheck);
    // Fatal on a mismatch, so that the checks below never read an entry that was not written.
    ASSERT_EQ(messageLog.entryCount, c.logged == 0 ? 0 : 1);
    if (c.logged == 0) return;
    EXPECT_EQ(messageLog.numbers(1), c.logged);
    EXPECT_EQ(messageLog.severities(1), c.message->severity);
    // Both integers and both reals must be stored, even for a message whose text prints just one
    // of them, such as the missing flow rate.
    EXPECT_EQ(messageLog.integerParameters(1, 1), 4);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 9);
    EXPECT_EQ(messageLog.realParameters(1, 1), 300.0);
    EXPECT_EQ(messageLog.realParameters(2, 1), 301.0);
}

INSTANTIATE_TEST_SUITE_P(Log, HeatBalanceMessageLog, ::testing::ValuesIn(kLogCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(IssueHeatBalanceMessage, TheCrossTemperaturesAreLoggedAsTemperatures) {
    ReportUnits units;
    RunStatus status{};
    ClearMessageLog(status);
    IssueHeatBalanceMessage(units.pc, msg::TemperatureCross, 0, 0, 300.0, 301.0, status);
    // The first index is the parameter, the second the log entry. The two reals are marked with
    // kind 1; the third place, for which the call passes no real, must stay 0.
    EXPECT_EQ(messageLog.parameterKinds(1, 1), 1);
    EXPECT_EQ(messageLog.parameterKinds(2, 1), 1);
    EXPECT_EQ(messageLog.parameterKinds(3, 1), 0);
}

TEST(IssueHeatBalanceMessage, OnlyThePrinterOpenGetsTheMessageOnceAfterTheSeparator) {
    ReportUnits units;
    // Zero and a negative number are both tried as a unit that is not open.
    units.pc(kPcColumnUnit) = 0;
    units.pc(kPcScratchUnit) = -1;
    units.pc(kPcReportUnitSystem) = kUnitSystemSI;
    RunStatus status{};
    IssueHeatBalanceMessage(units.pc, msg::NoFlowRate, 5, 0, 0.0, 0.0, status);
    // The whole capture is compared, so a second copy of the message on the printer would fail as
    // well.
    EXPECT_EQ(units.Lines(ReportUnits::kPrinter),
              (Lines{"", kSeparator, "", " ERROR 16 : NO FLOW RATE SPECIFIED FOR STREAM  5 :",
                     "            INLET AND OUTLET CONDITIONS MUST BOTH BE INPUT."}));
    EXPECT_TRUE(units.Lines(ReportUnits::kColumns).empty());
    EXPECT_TRUE(units.Lines(ReportUnits::kScratch).empty());
}

// The family has to be checked before anything is written: after both throws the printer, the log
// and the error count must be as they were at the start.
TEST(IssueHeatBalanceMessage, AMessageOfAnotherFamilyIsAFaultOfTheCaller) {
    ReportUnits units;
    RunStatus status{};
    // Needed for the entry count below, since entries left by an earlier test in the same process
    // would make it nonzero.
    ClearMessageLog(status);
    // The engine's logged-only composite-curve message, and the program error
    // of the same printed number as a heat-balance error.
    EXPECT_THROW(IssueHeatBalanceMessage(units.pc, msg::CompositeCrossAtStart, 0, 0, 0.0, 0.0, status), InternalError);
    EXPECT_THROW(IssueHeatBalanceMessage(units.pc, msg::NoProcessData, 0, 0, 0.0, 0.0, status), InternalError);
    EXPECT_TRUE(units.Lines(ReportUnits::kPrinter).empty());
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_EQ(status(kRunErrors), 0);
}

}  // namespace
}  // namespace pf
