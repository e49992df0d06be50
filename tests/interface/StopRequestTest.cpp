// The host's stop, asked while the engine is in the middle of a step (the
// input checks, the design's iterations, the solver's): the run ends there,
// with the status "-- Run stopped at the user's request", and the step's later
// progress never comes. A step stopped before it made anything logs error 196
// (no results); the solver logs 413 instead, as it hands back the values of
// its last iteration.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "cli/KeyFile.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

struct StopCase {
    const char* label;
    const char* keys;       //!< the example key file run
    bool execute;           //!< checked and run; else only checked
    const char* stopAt;     //!< the progress line on which the host asks the stop
    const char* neverSeen;  //!< progress that a stopped step never reaches
    std::int32_t message;   //!< the error that tells how the step stopped
};

const StopCase kCases[] = {
    {"DuringTheChecks", "examples/two-stream-design.keys", false, "-- checking user input data", "", 196},
    {"DuringTheDesign", "examples/two-stream-design.keys", true, "-- main heat transfer calculation begun",
     "Design completed", 196},
    {"DuringTheSolver", "examples/steam-condenser.keys", true, "++ preliminary", "++ main stream by stream", 413},
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.label; }

class StopRequestTest : public ::testing::TestWithParam<StopCase> {
protected:
    void TearDown() override {
        pfbridge::MonitorLink::Install(pfbridge::Monitor{});
        numberedUnits.CloseAll();
    }
};

TEST_P(StopRequestTest, EndsTheRunWhereItIs) {
    const StopCase& c = GetParam();
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    ASSERT_EQ(pfhx::ReadKeyFile(std::string(PF_SOURCE_DIR) + "/" + c.keys, scalars, arrays).refused, 0u);

    ROruzaVuvAdozud engine;
    std::vector<std::pair<std::string, std::string>> progress;
    std::vector<std::int32_t> records;
    pfbridge::Monitor monitor;
    monitor.progress = [&](std::string_view code, std::string_view text) {
        progress.emplace_back(code, text);
        if (text.starts_with(c.stopAt)) engine.Stop(0);
    };
    monitor.messageRecord = [&](std::int32_t number, std::int32_t, std::string_view) { records.push_back(number); };
    pfbridge::MonitorLink::Install(monitor);
    engine.TransferData(&scalars, &arrays);
    engine.CheckData(&scalars, &arrays);
    if (c.execute) engine.Execute();

    std::string finalStatus;
    for (const auto& [code, text] : progress) {
        if (code == "VY9") finalStatus = text;
        if (*c.neverSeen != '\0') EXPECT_FALSE(text.find(c.neverSeen) != std::string::npos) << text;
    }
    EXPECT_TRUE(finalStatus.starts_with("-- Run stopped at the user's request")) << finalStatus;
    EXPECT_NE(std::find(records.begin(), records.end(), c.message), records.end());
}

INSTANTIATE_TEST_SUITE_P(Steps, StopRequestTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A stop asked before an import stays in force (only the transfer of the
// host's input clears it): the import stops before its deck is read, as a
// stopped run, never as a fault of the engine.
TEST_F(StopRequestTest, AStopAskedBeforeAnImportStopsIt) {
    ROruzaVuvAdozud engine;
    std::vector<std::string> statuses;
    std::vector<std::int32_t> notices;
    pfbridge::Monitor monitor;
    monitor.progress = [&](std::string_view code, std::string_view text) {
        if (code == "VY9") statuses.emplace_back(text);
    };
    monitor.listingLine = [&](std::int32_t number, std::string_view) { notices.push_back(number); };
    pfbridge::MonitorLink::Install(monitor);
    engine.Stop(0);
    fixtures::ScratchDirectory dir;
    const std::string deck = dir / "deck.dat";
    fixtures::WriteWholeFile(deck,
                             fixtures::ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/two-stream-rating.deck"));
    engine.ImportQEB(deck.c_str(), nullptr, nullptr);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // nothing beside the deck
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_TRUE(statuses.front().starts_with("-- Run stopped at the user's request")) << statuses.front();
    EXPECT_EQ(std::count(notices.begin(), notices.end(), 8), 0);  // no internal fault
}

}  // namespace
}  // namespace pf
