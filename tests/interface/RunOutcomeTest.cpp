// How a run ended, as a host reads it from the engine object after Execute
// (`LastRunOutcome`), without matching the status line: a converged rating, a
// rating whose solve ends unconverged, one stopped by the host in its solve
// and one before it, a design and a run whose input the checks refuse. Each
// ending agrees with the final status line the host channel carried, and a
// check alone ends no run. A rating's outcome carries the verdict of its
// solve: how the condenser settled, what held the solve cut short, the
// host's stop; a run that solved nothing has none.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "bridge/HostBridge.hpp"
#include "cli/KeyFile.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

struct OutcomeCase {
    const char* label;
    const char* keys;    //!< the example key file, under examples/
    const char* extra;   //!< key lines laid over it
    const char* stopAt;  //!< the progress line on which the host asks the stop ("": none)
    RunEnding ending;
    bool completed;
    bool solutionInError;
    bool errors;  //!< the run counted errors
    SolveReason solve;
};

const OutcomeCase kCases[] = {
    {"converged_rating", "steam-condenser.keys", "", "", RunEnding::Succeeded, true, false, false,
     SolveReason::SettledLoadsDutiesPressures},
    // The solver's iterations cut short: the solve ends unconverged, its
    // values no solution.
    {"unconverged_rating", "steam-condenser.keys", "Conv_MaxPrelimIterations = 5\nConv_MaxIterations = 8\n", "",
     RunEnding::Errors, false, true, true, SolveReason::SlopeNotMet},
    // Stopped in its solve: the values of its last iteration go back in error.
    {"stopped_rating", "steam-condenser.keys", "", "++ preliminary", RunEnding::Stopped, false, true, true,
     SolveReason::UserStop},
    // Stopped before its calculation: no solution at all.
    {"stopped_before_the_calculation", "steam-condenser.keys", "", "-- processing geometry data", RunEnding::Stopped,
     false, false, true, SolveReason::None},
    {"design", "two-stream-design.keys", "", "", RunEnding::ResultsWarnings, true, false, false, SolveReason::None},
    {"input_in_error", "two-stream-check.keys", "", "", RunEnding::Errors, false, false, true, SolveReason::None},
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.label; }

//! The final status line that goes with an ending.
bool StatusSays(std::string_view status, RunEnding ending) {
    switch (ending) {
        case RunEnding::Succeeded: return status.starts_with(kSucceededStatus);
        case RunEnding::ResultsWarnings: return status.starts_with(kResultsWarningsStatus);
        case RunEnding::Errors: return status.starts_with(kErrorsStatus);
        case RunEnding::Stopped: return status.starts_with(kStoppedStatus);
        default: return false;
    }
}

class RunOutcomeSlow : public ::testing::TestWithParam<OutcomeCase> {
protected:
    void TearDown() override {
        pfbridge::MonitorLink::Install(pfbridge::Monitor{});
        numberedUnits.CloseAll();
    }
};

TEST_P(RunOutcomeSlow, IsReadFromTheEngineObjectAfterTheRun) {
    const OutcomeCase& c = GetParam();
    fixtures::ScratchDirectory dir;
    const std::string keys = dir / "case.keys";
    fixtures::WriteWholeFile(keys,
                             fixtures::ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/" + c.keys) + c.extra);
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    ASSERT_EQ(pfhx::ReadKeyFile(keys, scalars, arrays).refused, 0u);

    ROruzaVuvAdozud engine;
    std::string status;
    bool running = false;
    pfbridge::Monitor monitor;
    monitor.progress = [&](std::string_view code, std::string_view text) {
        if (code == "VY9") status = text;
        if (running && *c.stopAt != '\0' && text.starts_with(c.stopAt)) engine.Stop(0);
    };
    pfbridge::MonitorLink::Install(monitor);
    engine.TransferData(&scalars, &arrays);
    engine.CheckData(&scalars, &arrays);
    // A check ends no run.
    EXPECT_EQ(engine.LastRunOutcome().ending, RunEnding::NotEnded);
    running = true;
    engine.Execute();

    const RunOutcome outcome = engine.LastRunOutcome();
    EXPECT_EQ(static_cast<int>(outcome.ending), static_cast<int>(c.ending));
    EXPECT_EQ(outcome.completed(), c.completed);
    EXPECT_EQ(outcome.solutionInError, c.solutionInError);
    EXPECT_EQ(outcome.errors > 0, c.errors) << outcome.errors;
    EXPECT_TRUE(StatusSays(status, outcome.ending)) << status;
    EXPECT_EQ(static_cast<int>(outcome.solve.reason), static_cast<int>(c.solve));
}

INSTANTIATE_TEST_SUITE_P(Runs, RunOutcomeSlow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
