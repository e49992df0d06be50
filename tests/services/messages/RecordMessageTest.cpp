/*
 * Tests the calls that add to, count, shorten and clear the message log, and then the table checks
 * that run at compile time. The log is the global messageLog with its own error, warning and note
 * counts, while the caller's RunStatus holds a second set of error and warning counts and the last
 * check; the tests follow both, since a change to the log must also reach the status. The
 * static_asserts at the end need no run: a check that accepts a planted fault stops the build.
 */
#include "services/messages/RecordMessage.hpp"

#include <gtest/gtest.h>

#include <array>

#include "stores/ResetStore.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf {
namespace {

// Empties the global messageLog before each test, so that its entries start at 1 whatever ran
// earlier, and again afterwards for the other tests of the program. `Log` serves the tests that
// care only about which message is logged, with the first integer as an optional tag.
class RecordMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(messageLog);
        status.fill(0);
    }
    void TearDown() override { ResetStore(messageLog); }
    void Log(const MessageRow& row, Int i1 = 0) { RecordMessage(row, status, i1); }
    RunStatus status{};
};

// An error leaves 1 in the last check, a warning -1 and a note 0. KettleEntrainmentHigh, with
// severity 6, takes an entry but raises no count, so four entries stand against counts that add up
// to three.
TEST_F(RecordMessageTest, LogsWithTheRowsSeverityAndKinds) {
    RecordMessage(msg::HotStreamTooCold, status, 23, 3, 7, 0, 2.5e5, 300.0);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(status(kRunLastCheck), 1);
    RecordMessage(msg::AllowedLossNotUsed, status, 4, 0, 0, 0, 2.5e5, 3.0e5, 2.0e5, 0.0);
    EXPECT_EQ(status(kRunLastCheck), -1);
    Log(msg::DeckConverted);
    EXPECT_EQ(status(kRunLastCheck), 0);
    Log(msg::KettleEntrainmentHigh);  // counted nowhere, stored as it is

    EXPECT_EQ(messageLog.entryCount, 4);
    EXPECT_EQ(messageLog.errorCount, 1);
    EXPECT_EQ(messageLog.warningCount, 1);
    EXPECT_EQ(messageLog.noteCount, 1);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(status(kRunWarnings), 1);

    struct Expected {
        Int number, severity;
        std::array<Int, 4> kinds;
    };
    const Expected expected[] = {{871, 1, {1, 1, 0, 0}}, {165, 2, {8, 8, 8, 0}}, {87, 3, {}}, {482, 6, {0, 0, 12, 0}}};
    // The log is indexed from 1, with the parameter first and the entry second, whereas `expected`
    // and its kinds start at 0.
    for (Int p = 1; p <= 4; ++p) {
        const Expected& e = expected[p - 1];
        EXPECT_EQ(messageLog.numbers(p), e.number);
        EXPECT_EQ(messageLog.severities(p), e.severity) << e.number;
        for (Int k = 1; k <= 4; ++k) EXPECT_EQ(messageLog.parameterKinds(k, p), e.kinds[k - 1]) << e.number;
    }
    EXPECT_EQ(messageLog.integerParameters(1, 1), 23);
    EXPECT_EQ(messageLog.integerParameters(3, 1), 7);
    EXPECT_EQ(messageLog.realParameters(1, 1), 2.5e5);
    // The first call passed two reals, so its third is marked as not given. The second call passed
    // 0.0 as its fourth, which must stay a zero and not be taken for a missing value.
    EXPECT_EQ(messageLog.realParameters(3, 1), NotGivenReal);  // absent reals
    EXPECT_EQ(messageLog.realParameters(4, 2), 0.0);
}

// The kind comes from the caller, here 8, and fills the first three kinds; the fourth stays 0.
TEST_F(RecordMessageTest, AnItemMessageTakesTheKindOfTheItemChecked) {
    RecordItemMessage(msg::ItemOutsidePermittedRange, 8, status, 204, 3, 1, 331, 5.0, 1.0, 10.0, 0.0);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(messageLog.severities(1), kSeverityError);
    for (Int k = 1; k <= 3; ++k) EXPECT_EQ(messageLog.parameterKinds(k, 1), 8);
    EXPECT_EQ(messageLog.parameterKinds(4, 1), 0);
    EXPECT_EQ(messageLog.integerParameters(4, 1), 331);
}

TEST_F(RecordMessageTest, RowsThatCannotBeLoggedAsAskedAreInternalErrors) {
    // The listing's stand-in text is never logged; an item message needs the item's kind.
    EXPECT_THROW(Log(msg::NoWordingForNumber), InternalError);
    EXPECT_THROW(Log(msg::ItemOutsideExpectedRange), InternalError);
    // A printed message that is never logged, or that the log takes only as a
    // shared message naming it by its parameters, has no number of its own.
    constexpr MessageRow printedOnly{10, kSeverityError, "R", {}, kFamilyProgram, kNotLogged, kPrintedOnly};
    constexpr MessageRow carried{11, kSeverityError, "P", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed};
    EXPECT_THROW(Log(printedOnly), InternalError);
    EXPECT_THROW(Log(carried), InternalError);
    // Each refusal must come before anything is stored, so four throws leave the log and the error
    // count untouched.
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_EQ(status(kRunErrors), 0);
}

// The 499 warnings fill the log, and the error that follows takes the place of the last one. The
// entry count stays at 499 while the status holds 499 warnings and 1 error, so once the log is
// full the counts can exceed the entries.
TEST_F(RecordMessageTest, AFullLogReplacesEntry499AndKeepsCounting) {
    for (Int n = 1; n <= 499; ++n) Log(n % 2 == 0 ? msg::HeaderUnused : msg::SideInletHeaderMissing);
    EXPECT_EQ(messageLog.entryCount, 499);
    Log(msg::GridCapacityExceeded);
    EXPECT_EQ(messageLog.entryCount, 499);
    EXPECT_EQ(messageLog.numbers(499), msg::GridCapacityExceeded.number);
    EXPECT_EQ(messageLog.errorCount, 1);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(status(kRunWarnings), 499);   // the replaced warning stays counted
    EXPECT_EQ(messageLog.numbers(500), 0);  // slot 500 is never written by logging
}

// Logs warning, note, warning, error, error. Keeping 3 drops both errors, so the error counts fall
// from 2 to 0, the 2 warnings stay and the dropped slots are zeroed. The planted last check of 5
// must also end at 0. Keeping 1 then drops the note and the second warning.
TEST_F(RecordMessageTest, CutBackUncountsTheWithdrawnEntries) {
    Log(msg::HeaderUnused);
    Log(msg::StreamDirectionDiffers);
    Log(msg::HeaderUnused);
    Log(msg::GridCapacityExceeded);
    Log(msg::GridCapacityExceeded);
    status(kRunLastCheck) = 5;
    CutMessageLogBack(3, status);
    EXPECT_EQ(messageLog.entryCount, 3);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(status(kRunLastCheck), 0);
    EXPECT_EQ(messageLog.errorCount, 0);
    EXPECT_EQ(status(kRunWarnings), 2);
    EXPECT_EQ(messageLog.numbers(4), 0);
    EXPECT_EQ(messageLog.severities(5), 0);

    // The emptied entries are not taken out twice by a second cut-back.
    CutMessageLogBack(1, status);
    EXPECT_EQ(status(kRunWarnings), 1);
    EXPECT_EQ(messageLog.noteCount, 0);
    EXPECT_EQ(messageLog.warningCount, 1);
}

TEST_F(RecordMessageTest, ACutBackPastTheCountChangesNothing) {
    Log(msg::HeaderUnused);
    Log(msg::GridCapacityExceeded);
    // 2 is the count itself, 3 is just past it, 499 and 500 lie at the end of the log and 100000
    // far beyond it. Taking any of the larger ones as the new count would claim entries that were
    // never logged.
    for (const Int past : {2, 3, 499, 500, 100000}) {
        CutMessageLogBack(past, status);
        EXPECT_EQ(messageLog.entryCount, 2) << past;
        EXPECT_EQ(status(kRunErrors), 1) << past;
        EXPECT_EQ(status(kRunWarnings), 1) << past;
    }
    // The next message follows the last one, with no empty entry between.
    Log(msg::StreamDirectionDiffers);
    EXPECT_EQ(messageLog.entryCount, 3);
    EXPECT_EQ(messageLog.numbers(3), msg::StreamDirectionDiffers.number);
}

// Both ways of emptying the log must leave the same state. The last check is planted as 7 to show
// that it is really reset and not just left alone.
TEST_F(RecordMessageTest, ClearAndACutBackToNothingZeroTheRunStatus) {
    for (const bool clear : {true, false}) {
        Log(msg::GridCapacityExceeded);
        Log(msg::HeaderUnused);
        status(kRunLastCheck) = 7;
        if (clear) {
            ClearMessageLog(status);
        } else {
            // A negative number of entries to keep acts like zero.
            CutMessageLogBack(-50, status);
        }
        EXPECT_EQ(status(kRunErrors), 0);
        EXPECT_EQ(status(kRunLastCheck), 0);
        EXPECT_EQ(status(kRunWarnings), 0);
        EXPECT_EQ(messageLog.entryCount, 0);
        EXPECT_EQ(messageLog.errorCount + messageLog.warningCount + messageLog.noteCount, 0);
        EXPECT_EQ(messageLog.numbers(1), 0);
        EXPECT_EQ(messageLog.severities(2), 0);
    }
}

// The first integer parameter tags each entry with its original place, 1 to 5. Once 1 and 3 are
// withdrawn, places 1 and 2 must hold the tags 2 and 4, which shows that the parameters move up
// together with the message numbers.
TEST_F(RecordMessageTest, WithdrawKeepsTheOrderOfTheOthers) {
    Log(msg::TemperatureCross, 1);
    Log(msg::HeaderUnused, 2);
    Log(msg::TemperatureCross, 3);
    Log(msg::StreamDirectionDiffers, 4);
    Log(msg::NoFlowRate, 5);
    WithdrawMessages(msg::TemperatureCross, status);
    EXPECT_EQ(messageLog.entryCount, 3);
    EXPECT_EQ(messageLog.numbers(1), msg::HeaderUnused.number);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 2);
    EXPECT_EQ(messageLog.numbers(2), msg::StreamDirectionDiffers.number);
    EXPECT_EQ(messageLog.integerParameters(1, 2), 4);
    // A printed message can have a log number other than its printed one, so the entry is compared
    // with `logged` and not with `number`.
    EXPECT_EQ(messageLog.numbers(3), msg::NoFlowRate.logged);
    EXPECT_EQ(messageLog.errorCount, 1);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(messageLog.numbers(4), 0);

    WithdrawMessages(msg::HeaderUnused, status);
    WithdrawMessages(msg::StreamDirectionDiffers, status);
    WithdrawMessages(msg::GridCapacityExceeded, status);  // none logged: nothing changes
    EXPECT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), msg::NoFlowRate.logged);
    EXPECT_EQ(messageLog.noteCount, 0);
    EXPECT_EQ(status(kRunWarnings), 0);
    EXPECT_EQ(status(kRunErrors), 1);
}

// Counting leaves the log alone but does write to the status: each result also goes into the last
// check, even a 0. A caller that still needs the old last check has to read it before counting.
TEST_F(RecordMessageTest, CountsLogNothing) {
    Log(msg::StreamDirectionDiffers);
    Log(msg::StreamDirectionDiffers);
    Log(msg::HeaderUnused);
    EXPECT_EQ(CountLoggedMessages(msg::StreamDirectionDiffers, status), 2);
    EXPECT_EQ(status(kRunLastCheck), 2);
    EXPECT_EQ(CountMessageLogEntries(status), 3);
    EXPECT_EQ(status(kRunLastCheck), 3);
    EXPECT_EQ(CountLoggedMessages(msg::TemperatureCross, status), 0);
    EXPECT_EQ(status(kRunLastCheck), 0);
    EXPECT_EQ(messageLog.entryCount, 3);
    EXPECT_EQ(status(kRunWarnings), 1);
}

// The checks that the engine's table passes at compile time reject planted
// faults: numbers out of order or held twice, a name held twice, a severity
// or a quantity kind the log does not know.
constexpr MessageRow kSound[] = {{1, kSeverityError, "A"}, {5, kSeverityNote, "B", {8, 0, 0, 1}}};
constexpr MessageRow kUnsorted[] = {{5, kSeverityError, "A"}, {1, kSeverityError, "B"}};
// Numbers must rise strictly, so a repeated 5 is refused just as 5 before 1 is.
constexpr MessageRow kRepeated[] = {{5, kSeverityError, "A"}, {5, kSeverityError, "B"}};
constexpr MessageRow kSameName[] = {{1, kSeverityError, "A"}, {2, kSeverityError, "A"}};
// The known severities are not an unbroken range: 4 is refused, although KettleEntrainmentHigh is
// logged with 6.
constexpr MessageRow kBadSeverity[] = {{1, 4, "A"}};
constexpr MessageRow kBadKind[] = {{1, kSeverityError, "A", {30}}};
static_assert(message_table::NumbersAscend(kSound) && message_table::NamesUnique(kSound) &&
              message_table::SeveritiesKnown(kSound) && message_table::KindsKnown(kSound));
static_assert(!message_table::NumbersAscend(kUnsorted));
static_assert(!message_table::NumbersAscend(kRepeated));
static_assert(!message_table::NamesUnique(kSameName));
static_assert(!message_table::SeveritiesKnown(kBadSeverity));
static_assert(!message_table::KindsKnown(kBadKind));

// The same for the families and what each row says of its message: a table
// that holds one of each kind of row passes; rows out of family order, a
// number of the log held twice, a shared message that is no engine row, and
// behaviour that contradicts itself are refused.
constexpr MessageRow kFamilies[] = {
    {1, kSeverityError, "A"},
    {831, kSeverityError, "Shared"},
    {10, kSeverityError, "P", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed},
    {18, kSeverityError, "Q", {}, kFamilyProperty, 802, kListedInPlaceOfPrint},
    {10, kSeverityError, "R", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
    {10, kSeverityNote, "S", {}, kFamilyProgram, kNotLogged, kPrintedOnly, kMarksOutcomeUnconverged, kCountedAsWarning},
    {61, kSeverityError, "T", {}, kFamilyDesign, 360, kPrintedAndListed},
    {61, kSeverityWarning, "U", {}, kFamilyDesign, 361, kPrintedAndListed, kMarksOutcomeWord},
};
static_assert(message_table::NumbersAscend(kFamilies) && message_table::NamesUnique(kFamilies) &&
              message_table::LogNumbersHeldOnce(kFamilies) && message_table::BehaviourKnown(kFamilies));
constexpr MessageRow kFamilyOutOfOrder[] = {{10, kSeverityError, "P", {}, kFamilyProperty, 801, kPrintedAndListed},
                                            {1, kSeverityError, "A"}};
// Within a family a number may return under another severity, as 10 does for R and S in kFamilies,
// but not under the same one.
constexpr MessageRow kSameSeverityTwice[] = {{10, kSeverityError, "R", {}, kFamilyProgram, kNotLogged, kPrintedOnly},
                                             {10, kSeverityError, "S", {}, kFamilyProgram, kNotLogged, kPrintedOnly}};
static_assert(!message_table::NumbersAscend(kFamilyOutOfOrder));
static_assert(!message_table::NumbersAscend(kSameSeverityTwice));
constexpr MessageRow kLogNumberTwice[] = {{61, kSeverityError, "T", {}, kFamilyDesign, 360, kPrintedAndListed},
                                          {62, kSeverityWarning, "U", {}, kFamilyDesign, 360, kPrintedAndListed}};
// An engine row must be logged under its own number, so 5 logged as 6 is refused.
constexpr MessageRow kEngineRowUnderAnotherNumber[] = {{5, kSeverityError, "A", {}, kFamilyEngine, 6}};
// The same row passes in kFamilies, where an engine row 831 stands beside it; here nothing holds
// the shared number.
constexpr MessageRow kSharedWithoutEngineRow[] = {
    {10, kSeverityError, "P", {}, kFamilyProperty, CarriedBy(831), kPrintedAndListed}};
static_assert(!message_table::LogNumbersHeldOnce(kLogNumberTwice));
static_assert(!message_table::LogNumbersHeldOnce(kEngineRowUnderAnotherNumber));
static_assert(!message_table::LogNumbersHeldOnce(kSharedWithoutEngineRow));
// Being printed only rules out a log number, here 55; the next table has the reverse, a listed
// message with no log number.
constexpr MessageRow kPrintedOnlyButLogged[] = {{10, kSeverityError, "R", {}, kFamilyProgram, 55, kPrintedOnly}};
constexpr MessageRow kListedButNeverLogged[] = {
    {10, kSeverityError, "P", {}, kFamilyProperty, kNotLogged, kPrintedAndListed}};
// Counting as a warning is for a message that is not one already, such as note S in kFamilies.
constexpr MessageRow kWarningCountedAsWarning[] = {
    {10, kSeverityWarning, "R", {}, kFamilyProgram, kNotLogged, kPrintedOnly, kMarksNothing, kCountedAsWarning}};
constexpr MessageRow kEngineRowPrinted[] = {{5, kSeverityError, "A", {}, kFamilyEngine, 5, kPrintedAndListed}};
// kFamilyHeatBalance is the last family the check knows, so one past it must be refused.
constexpr MessageRow kUnknownFamily[] = {{5, kSeverityError, "A", {}, kFamilyHeatBalance + 1, 5, kPrintedAndListed}};
static_assert(!message_table::BehaviourKnown(kPrintedOnlyButLogged));
static_assert(!message_table::BehaviourKnown(kListedButNeverLogged));
static_assert(!message_table::BehaviourKnown(kWarningCountedAsWarning));
static_assert(!message_table::BehaviourKnown(kEngineRowPrinted));
static_assert(!message_table::BehaviourKnown(kUnknownFamily));

}  // namespace
}  // namespace pf
