// Stop signals while the keys are written aside: pfhx's own handler in a
// child process, signals raised at the two moments of the write where a
// second one could leave the file aside behind (as the file aside is made and
// noted, and once the keys are complete aside). One signal lets the command
// end as it chooses; a second ends the process by the signal's own action,
// and neither leaves a `.pfhx-` file or a key file that is neither the old
// one nor the new one, whole.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/KeyFile.hpp"
#include "cli/StopRequest.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

constexpr char kOldKeys[] = "Calc_AreaFactor = 1.05\n";

//! When the signals come, and how the child ended.
enum class At { FileAsideMade, KeysCompleteAside };
enum class Ended { Wrote, Dropped, KilledBySignal };

struct SignalCase {
    const char* label;
    At at;
    std::vector<int> signals;  //!< raised at that moment, in this order
    Ended ended;
    bool newKeys;  //!< the key file holds the new keys (else the old ones)
};

const SignalCase kCases[] = {
    // A stop as the file aside is made reaches the handler as the keys are
    // written: they are dropped once complete.
    {"OneAsTheFileAsideIsMade", At::FileAsideMade, {SIGTERM}, Ended::Dropped, false},
    {"TwoAsTheFileAsideIsMade", At::FileAsideMade, {SIGTERM, SIGHUP}, Ended::KilledBySignal, false},
    // Once the keys are complete aside and their look at the stop is made,
    // they are put in place whole; a second signal ends pfhx after that.
    {"OneWithTheKeysCompleteAside", At::KeysCompleteAside, {SIGHUP}, Ended::Wrote, true},
    {"TwoWithTheKeysCompleteAside", At::KeysCompleteAside, {SIGQUIT, SIGTERM}, Ended::KilledBySignal, true},
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.label; }

//! The case under way in the child, for the hooks that take no other argument.
const SignalCase* underWay = nullptr;

void RaiseAt(At at) {
    if (underWay->at != at) return;
    for (int signal : underWay->signals) ::raise(signal);
}

class KeysAsideUnderSignals : public ::testing::TestWithParam<SignalCase> {};

TEST_P(KeysAsideUnderSignals, LeaveNoFileAsideAndTheKeyFileWhole) {
    const SignalCase& c = GetParam();
    ScratchDirectory dir;
    const std::string path = dir / "out.keys";
    WriteWholeFile(path, kOldKeys);
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    for (int i = 1; i <= 200; ++i) arrays.Set("Strm_FlowRate", i, std::to_string(i) + ".5");

    underWay = &c;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CatchStopSignalsForLife();
        KeyFileWriteHooks hooks;
        // The signals come after the file aside is made and before the
        // handler is told its name: the moment a second one would leave it.
        hooks.asideMade = [](std::string_view name) {
            if (!name.empty()) RaiseAt(At::FileAsideMade);
            NoteAsideFile(name);
        };
        hooks.abandon = [] {
            RaiseAt(At::KeysCompleteAside);
            return StopAsked();
        };
        const KeyFileWrite write = WriteKeyFile(path, scalars, arrays, hooks);
        ::_exit(write.written ? 10 : write.abandoned ? 11 : 12);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    switch (c.ended) {
        case Ended::Wrote: EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 10) << status; break;
        case Ended::Dropped: EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 11) << status; break;
        case Ended::KilledBySignal:
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            EXPECT_NE(std::find(c.signals.begin(), c.signals.end(), WTERMSIG(status)), c.signals.end())
                << WTERMSIG(status);
            break;
    }
    const std::string keys = ReadWholeFile(path);
    if (c.newKeys) {
        EXPECT_TRUE(keys.ends_with("Strm_FlowRate[200] = 200.5  # source 1 status 0\n")) << keys;
    } else {
        EXPECT_EQ(keys, kOldKeys);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"out.keys"});
}

INSTANTIATE_TEST_SUITE_P(Cases, KeysAsideUnderSignals, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pfhx
