/*
 * Checks what the host receives when the engine sends texts, numbered lines and message records.
 * The fixture installs callbacks that copy each call into one list, so a test can compare contents
 * and order across the different kinds of call.
 */
#include "services/messages/HostMonitor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/HostBridge.hpp"

namespace pf {
namespace {

struct Call {
    std::string kind, code, text;
    std::int32_t number = 0, category = 0;
};

class HostMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        pfbridge::Monitor m;
        m.progress = [this](std::string_view code, std::string_view text) {
            calls.push_back({"mon", std::string(code), std::string(text)});
        };
        m.listingLine = [this](std::int32_t n, std::string_view text) {
            calls.push_back({"msg", "", std::string(text), n});
        };
        m.messageRecord = [this](std::int32_t n, std::int32_t c, std::string_view text) {
            calls.push_back({"rec", "", std::string(text), n, c});
        };
        pfbridge::MonitorLink::Install(m);
    }
    // The callbacks hold a pointer to this fixture, so they are replaced by an empty monitor
    // before it is destroyed.
    void TearDown() override { pfbridge::MonitorLink::Install(pfbridge::Monitor{}); }
    std::vector<Call> calls;
};

TEST_F(HostMonitorTest, TextsReachTheHostWithTheirPaddingAndInOrder) {
    const std::string blanks(40, ' ');
    // The length argument decides, not the end of the string: 3 cuts "VY1xx" to "VY1".
    SendMonitorMessage("VY1xx", 3, blanks.c_str(), 40);
    SendMonitorLine("Title   ", 8);
    SendNumberedMessage(7, "line text and more", 9);
    SendMessageRecord(121, 2, "record", 6);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].code, "VY1");
    EXPECT_EQ(calls[0].text, blanks);  // 40 blanks, not an empty text
    EXPECT_EQ(calls[1].code, " ");     // exactly one blank
    EXPECT_EQ(calls[1].text, "Title   ");
    EXPECT_EQ(calls[2].number, 7);
    EXPECT_EQ(calls[2].text, "line text");
    EXPECT_EQ(calls[3].number, 121);
    EXPECT_EQ(calls[3].category, 2);
}

TEST_F(HostMonitorTest, NumbersBeyondThirtyTwoBitsAreClamped) {
    // The low 32 bits of 2^40 are all zero, so plain truncation would send 0 instead of the
    // largest value.
    SendNumberedMessage(Int{1} << 40, "x", 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].number, INT32_MAX);
}

}  // namespace
}  // namespace pf
