#include "services/messages/NotBuilt.hpp"

#include <gtest/gtest.h>

#include "services/messages/RecordMessage.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf {
namespace {

// A step this build does not have stops only itself: it is logged as message
// 9, counted as an error of the run (so no result is made up from it), and the
// run goes on to its next step, whose errors decide what follows.
TEST(RunStep, AStepNotInThisBuildIsCountedAsAnErrorAndTheRunGoesOn) {
    RunStatus status{};
    ClearMessageLog(status);
    bool nextStepRan = false;
    RunStep(status, [] { throw NotAvailable("SomeStep"); });
    RunStep(status, [&] { nextStepRan = true; });
    EXPECT_TRUE(nextStepRan);
    EXPECT_EQ(status(kRunErrors), 1);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 9);
    ClearMessageLog(status);
}

TEST(RunStep, AStepThatCompletesLogsNothing) {
    RunStatus status{};
    ClearMessageLog(status);
    RunStep(status, [] {});
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(messageLog.entryCount, 0);
}

}  // namespace
}  // namespace pf
