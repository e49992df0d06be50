// SIGTERM, SIGHUP (a terminal or remote session that went away) and SIGQUIT
// sent to a pfhx process at moments spread over its whole life, from the
// first line of its main (the moment it catches the signal) to its exit,
// and just after its final status line, while it writes its keys: every
// ending is an exit with a documented status, never the signal's own; a
// stopped command says so and leaves the -o file either as it was or with
// the complete keys (and then says they were written); no file written aside
// and no report or work file is left. A second signal soon after the first
// may end pfhx by its own action, and leaves no keys aside either.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/SpawnedPfhx.hpp"
#include "tests/common/DeckImportFixture.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using fixtures::Has;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

constexpr const char* kEarlierKeys = "Calc_AreaFactor = 1.05  # source 1 status 4\n";
constexpr const char* kStopped = "-- Run stopped at the user's request";

//! When the signal is sent: a time after the process caught it, or a time
//! after it printed a line holding `line`; which signal, and a second one
//! `secondAfter` seconds after the first (none when 0).
struct Moment {
    double after;  //!< seconds
    const char* line = nullptr;
    int signal = SIGTERM;
    int second = 0;
    double secondAfter = 0.0;
};

//! How one pfhx process ended.
struct Ending {
    bool exited = false;  //!< it exited (rather than being ended by a signal)
    int status = -1;
    int killedBy = 0;  //!< the signal that ended it, when it did not exit
    std::string err;
    double seconds = 0;        //!< from its start to its end
    double afterSignal = 0.0;  //!< from the (first) signal to its end
};

//! True once the process catches SIGTERM (its table of caught signals says so).
bool CatchesTerm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("SigCgt:")) continue;
        const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
        return (mask & (1ULL << (SIGTERM - 1))) != 0;
    }
    return false;
}

//! Reads what is there on `fd` within `ms` milliseconds; false at its end.
bool ReadSome(int fd, std::string& text, int ms) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return true;
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    text.append(buffer, static_cast<std::size_t>(got));
    return true;
}

//! Runs `pfhx COMMAND case.keys -o out.keys` in `dir`, its private temporary
//! directory under `dir`/tmp, and sends the signals of `moment` (none when null).
Ending RunPfhx(const ScratchDirectory& dir, const Moment* moment, const char* command = "execute") {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);

    Ending ending;
    const Clock::time_point start = Clock::now();
    Clock::time_point sent = start;
    pid_t pid = 0;
    const int spawned =
        fixtures::SpawnPfhx(pid, actions, {command, dir / "case.keys", "-o", dir / "out.keys"}, dir / "tmp");
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return ending;
    }
    bool open = true;
    if (moment != nullptr) {
        if (moment->line == nullptr) {
            while (!CatchesTerm(pid) && Clock::now() - start < std::chrono::seconds(10))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        } else {
            while (open && !Has(ending.err, moment->line)) open = ReadSome(pipeEnds[0], ending.err, 100);
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(moment->after));
        ::kill(pid, moment->signal);
        sent = Clock::now();
        if (moment->second != 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(moment->secondAfter));
            ::kill(pid, moment->second);
        }
    }
    while (open) open = ReadSome(pipeEnds[0], ending.err, 1000);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const Clock::time_point end = Clock::now();
    ending.seconds = std::chrono::duration<double>(end - start).count();
    ending.afterSignal = std::chrono::duration<double>(end - sent).count();
    ending.exited = WIFEXITED(status);
    ending.status = ending.exited ? WEXITSTATUS(status) : -1;
    ending.killedBy = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return ending;
}

//! The names in the folder and its private temporary directory that a
//! command must not leave: files written aside, reports not put in place,
//! the work files of its runs.
std::vector<std::string> LeftBehind(const ScratchDirectory& dir) {
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".pfhx-") || name.starts_with(".tirlo-") || name.starts_with("FNAME"))
            left.push_back(entry.path().string());
    }
    return left;
}

//! A folder of its own for one process: the key file, an earlier -o file and
//! the private temporary directory.
void Prepare(const ScratchDirectory& dir) {
    WriteWholeFile(dir / "case.keys", pf::fixtures::SourceFile("examples/two-stream-design.keys"));
    WriteWholeFile(dir / "out.keys", kEarlierKeys);
    fs::create_directory(dir.path() / "tmp");
}

//! What a moment is, for a failure's message.
std::string Describe(const Moment& moment) {
    std::string text = std::string(strsignal(moment.signal)) + " " + std::to_string(moment.after) + " s after " +
                       (moment.line ? moment.line : "the signal was caught");
    if (moment.second != 0) text += ", then " + std::string(strsignal(moment.second));
    return text;
}

//! Checks how one process ended: `keys` are the complete keys of a whole run.
void CheckEnding(const Moment& moment, const Ending& e, const ScratchDirectory& dir, const std::string& keys) {
    const std::string when = Describe(moment);
    const std::string written = ReadWholeFile(dir / "out.keys");
    // A second signal may end pfhx by its own action; nothing else does. Two
    // signals sent a millisecond apart may both be pending when pfhx next
    // runs, and the system then hands them over lowest number first: either
    // may be the one taken as the second.
    if (!e.exited) {
        EXPECT_TRUE(moment.second != 0 && (e.killedBy == moment.second || e.killedBy == moment.signal))
            << when << ": ended by signal " << e.killedBy << "\n"
            << e.err;
        EXPECT_TRUE(written == kEarlierKeys || written == keys) << when << ": the key file is neither old nor new";
        // The keys written aside are removed; the engine's files of the run
        // are left to the next engine object's sweep, which takes them all.
        for (const std::string& name : LeftBehind(dir))
            EXPECT_FALSE(fs::path(name).filename().string().starts_with(".pfhx-")) << when << ": " << name;
        RunPfhx(dir, nullptr, "check");
    } else if (e.status == 0) {
        // The signal came after pfhx had done its work.
        EXPECT_FALSE(Has(e.err, kStopped)) << when << "\n" << e.err;
        EXPECT_EQ(written, keys) << when;
    } else {
        EXPECT_EQ(e.status, 1) << when << "\n" << e.err;
        EXPECT_TRUE(Has(e.err, kStopped)) << when << "\n" << e.err;
        if (written == kEarlierKeys) {
            EXPECT_TRUE(Has(e.err, "no keys were written ('" + (dir / "out.keys") + "' is left as it was)"))
                << when << "\n"
                << e.err;
        } else {
            EXPECT_EQ(written, keys) << when;
            EXPECT_TRUE(Has(e.err, "after the keys were written in full to '" + (dir / "out.keys") + "'"))
                << when << "\n"
                << e.err;
        }
    }
    EXPECT_EQ(LeftBehind(dir), std::vector<std::string>{}) << when;
}

TEST(StopAtAnyMomentSlow, EveryEndingHasADocumentedStatusAndLeavesNoFileAside) {
    ScratchDirectory first;
    Prepare(first);
    const Ending whole = RunPfhx(first, nullptr);
    ASSERT_TRUE(whole.exited && whole.status == 0) << whole.status << whole.err;
    const std::string keys = ReadWholeFile(first / "out.keys");
    ASSERT_TRUE(Has(keys, "Exch_CoreLength = ")) << keys;

    std::vector<Moment> moments;
    for (double share : {0.0, 0.05, 0.15, 0.3, 0.5, 0.75, 0.95}) moments.push_back({share * whole.seconds});
    for (int signal : {SIGHUP, SIGQUIT})
        for (double share : {0.0, 0.3, 0.7}) moments.push_back({share * whole.seconds, nullptr, signal});
    // The final status line comes just before the solution and the keys.
    const char* status = "VY9 -- Run completed";
    for (double after : {0.0, 0.005, 0.015, 0.03, 0.05}) moments.push_back({after, status});
    // A second stop soon after the first, while the keys are written (a
    // hang-up first in one of them).
    moments.push_back({0.005, status, SIGTERM, SIGHUP, 0.001});
    moments.push_back({0.015, status, SIGHUP, SIGTERM, 0.002});
    // A few processes at a time, each in a folder of its own; each moment is
    // taken from its own process's start or line.
    constexpr std::size_t kAtOnce = 4;
    for (std::size_t from = 0; from < moments.size(); from += kAtOnce) {
        const std::size_t to = std::min(moments.size(), from + kAtOnce);
        std::vector<ScratchDirectory> dirs(to - from);
        std::vector<Ending> endings(to - from);
        std::vector<std::thread> running;
        for (std::size_t i = from; i < to; ++i) {
            Prepare(dirs[i - from]);
            running.emplace_back([&, i] { endings[i - from] = RunPfhx(dirs[i - from], &moments[i]); });
        }
        for (std::thread& t : running) t.join();
        for (std::size_t i = from; i < to; ++i) CheckEnding(moments[i], endings[i - from], dirs[i - from], keys);
    }
}

// A stop half a second into the check of a key file of 16 MiB (whose read
// takes tens of seconds in the sanitized build) ends the command within a
// second: the read looks at the stop on every line.
TEST(StopAtAnyMomentSlow, AStopDuringTheReadOfALargeKeyFileEndsItWithinASecond) {
    ScratchDirectory dir;
    Prepare(dir);
    const std::string example = ReadWholeFile(dir / "case.keys");
    std::string large;
    while (large.size() + example.size() <= 16 * 1024 * 1024) large += example;
    WriteWholeFile(dir / "case.keys", large);

    const Moment halfASecond{0.5};
    const Ending e = RunPfhx(dir, &halfASecond, "check");
    EXPECT_TRUE(e.exited && e.status == 1) << e.status << "\n" << e.err;
    EXPECT_TRUE(Has(e.err, "pfhx: -- Run stopped at the user's request (before the engine ran: nothing was run)\n"))
        << e.err;
    EXPECT_LT(e.afterSignal, 1.0) << e.err;
    EXPECT_EQ(ReadWholeFile(dir / "out.keys"), kEarlierKeys);
    EXPECT_EQ(LeftBehind(dir), std::vector<std::string>{});
}

}  // namespace
}  // namespace pfhx
