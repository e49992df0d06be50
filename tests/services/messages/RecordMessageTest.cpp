#include "services/messages/RecordMessage.hpp"

#include <gtest/gtest.h>

#include "stores/ResetStore.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf {
namespace {

class RecordMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(messageLog);
        status.fill(0);
    }
    void Log(Int severity, Int number, Int i1 = 0) { LogMessage(severity, number, status, i1); }
    void Request(Int severity, Int number, Int i1 = 0, Int i2 = 0, Int i3 = 0) {
        RecordMessage(severity, number, i1, i2, i3, 0, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal, 0, 0,
                      0, 0, status);
    }
    RunStatus status{};
};

TEST_F(RecordMessageTest, LogsWithParametersAndCountsBySeverity) {
    RecordMessage(1, 120, 23, 3, 7, 0, 2.5e5, 300.0, NotGivenReal, NotGivenReal, 3, 1, 0, 0, status);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(status(kRunLastCheck), 1);
    Log(2, 165);
    EXPECT_EQ(status(kRunLastCheck), -1);
    Log(3, 87);
    EXPECT_EQ(status(kRunLastCheck), 0);
    Log(6, 401);  // counted nowhere, stored as it is

    EXPECT_EQ(messageLog.entryCount, 4);
    EXPECT_EQ(messageLog.errorCount, 1);
    EXPECT_EQ(messageLog.warningCount, 1);
    EXPECT_EQ(messageLog.noteCount, 1);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(status(kRunWarnings), 1);
    EXPECT_EQ(messageLog.numbers(1), 120);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 23);
    EXPECT_EQ(messageLog.integerParameters(3, 1), 7);
    EXPECT_EQ(messageLog.realParameters(1, 1), 2.5e5);
    EXPECT_EQ(messageLog.realParameters(3, 1), NotGivenReal);
    EXPECT_EQ(messageLog.parameterKinds(1, 1), 3);
    EXPECT_EQ(messageLog.severities(4), 6);
}

TEST_F(RecordMessageTest, AFullLogReplacesEntry499AndKeepsCounting) {
    for (Int n = 1; n <= 499; ++n) Log(2, 200 + n % 7);
    EXPECT_EQ(messageLog.entryCount, 499);
    Log(1, 555);
    EXPECT_EQ(messageLog.entryCount, 499);
    EXPECT_EQ(messageLog.numbers(499), 555);
    EXPECT_EQ(messageLog.errorCount, 1);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(status(kRunWarnings), 499);  // the replaced warning stays counted
    EXPECT_EQ(messageLog.numbers(500), 0);  // slot 500 is never written by logging
}

TEST_F(RecordMessageTest, CutBackUncountsTheWithdrawnEntries) {
    Log(2, 201);
    Log(3, 202);
    Log(2, 203);
    Log(1, 204);
    Log(1, 205);
    Request(0, 0, 3);
    EXPECT_EQ(messageLog.entryCount, 3);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(messageLog.errorCount, 0);
    EXPECT_EQ(status(kRunWarnings), 2);
    EXPECT_EQ(messageLog.numbers(4), 0);
    EXPECT_EQ(messageLog.severities(5), 0);
}

TEST_F(RecordMessageTest, FullClearZeroesTheRunStatus) {
    Log(1, 120);
    Log(2, 165);
    Request(0, 0, 0);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(status(kRunLastCheck), 0);
    EXPECT_EQ(status(kRunWarnings), 0);
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_EQ(messageLog.numbers(1), 0);
}

TEST_F(RecordMessageTest, RemoveByNumberKeepsTheOrderOfTheOthers) {
    Log(1, 325, 1);
    Log(2, 100, 2);
    Log(1, 325, 3);
    Log(3, 101, 4);
    Log(1, 326, 5);
    Request(0, -325);  // i3 0: only 325
    EXPECT_EQ(messageLog.entryCount, 3);
    EXPECT_EQ(messageLog.numbers(1), 100);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 2);
    EXPECT_EQ(messageLog.numbers(2), 101);
    EXPECT_EQ(messageLog.numbers(3), 326);
    EXPECT_EQ(messageLog.errorCount, 1);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(messageLog.numbers(4), 0);

    Request(0, -100, 0, 0, 1);  // 100 and 101
    EXPECT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 326);
    EXPECT_EQ(status(kRunWarnings), 0);
}

TEST_F(RecordMessageTest, CountRequestsLogNothing) {
    Log(2, 221);
    Log(2, 221);
    Log(1, 7);
    Request(-1, 221);
    EXPECT_EQ(status(kRunLastCheck), 2);
    Request(0, -1);
    EXPECT_EQ(status(kRunLastCheck), 3);
    EXPECT_EQ(messageLog.entryCount, 3);
    Request(0, -999);  // matches nothing: only word 2 changes
    EXPECT_EQ(status(kRunLastCheck), 0);
    EXPECT_EQ(messageLog.entryCount, 3);
}

TEST_F(RecordMessageTest, RequestsPastTheSlotsAreClamped) {
    Log(1, 10);
    Request(0, 0, 1, 100000);      // cut back with an upper limit far past the table
    Request(0, 0, -50);            // a negative cut-back position clears from entry 1
    EXPECT_EQ(messageLog.entryCount, 0);
    Request(0, 0, 100000);         // cut back to more than the table holds
    EXPECT_EQ(messageLog.entryCount, MessageLog::Capacity);
    Log(1, 11);                    // a log at 500 entries takes nothing
    EXPECT_EQ(messageLog.entryCount, MessageLog::Capacity);
    Request(0, -11, -7, 100000);   // remove with positions past both ends
    EXPECT_EQ(status(kRunLastCheck), 0);
}

}  // namespace
}  // namespace pf
