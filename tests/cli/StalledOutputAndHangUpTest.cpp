// Stops of a pfhx process that its own signal handling could hold off or
// mistake. A reader that stops reading (`| less` left open, a pipe never
// read) fills the pipe and holds pfhx in a write: a stop then still ends it
// within a second, with the rest of that output dropped, no file left aside
// and a stop line that says what reached the reader, also where the stop
// came in the last flush of standard output, after the engine had ended. A
// hang-up that pfhx's caller ignored (nohup) stays ignored: the run goes on
// to its end and writes its reports.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

//! Spawns pfhx with `args`, its standard output on `out` and its standard
//! error on `err` (descriptors of the test). Returns its process id, or -1.
pid_t Spawn(const ScratchDirectory& dir, std::vector<std::string> args, int out, int err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    pid_t pid = -1;
    const int spawned = fixtures::SpawnPfhx(pid, actions, std::move(args), dir / "tmp");
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

//! How a spawned pfhx ended: its exit status (-1 when it did not exit within
//! `limit`, and was killed) and the seconds from `from` to its end.
struct Ended {
    int status = -1;
    double seconds = 0.0;
};

Ended AwaitEnd(pid_t pid, Clock::time_point from, std::chrono::seconds limit) {
    Ended ended;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (Clock::now() - from > limit) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ended.seconds = std::chrono::duration<double>(Clock::now() - from).count();
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ended;
}

//! What the masks of /proc/PID/status say of `signal`: whether the process
//! catches it ("SigCgt") or ignores it ("SigIgn").
bool SignalMaskHas(pid_t pid, const char* mask, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(mask)) continue;
        return (std::stoull(line.substr(std::string_view(mask).size()), nullptr, 16) & (1ULL << (signal - 1))) != 0;
    }
    return false;
}

//! Waits until pfhx has taken its signals over (it catches SIGTERM).
bool AwaitSignalsTaken(pid_t pid) {
    const Clock::time_point start = Clock::now();
    while (!SignalMaskHas(pid, "SigCgt:", SIGTERM))
        if (Clock::now() - start > std::chrono::seconds(10)) return false;
    return true;
}

//! The files a command must not leave: keys aside, reports not put in place,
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

// ---------------------------------------------------------------------------
// A stop while standard output is stalled.

//! What pfhx is run on.
enum class Command {
    ExecuteDesign,  //!< `execute` of the shipped three-stream design: a listing of 4 KiB, keys of 800 KiB
    RunDeck,        //!< `run` of the shipped rating deck: less than 2 KiB of output in all
};

struct StalledCase {
    const char* label;
    Command command;
    bool keyFile;      //!< the keys go to -o out.keys (else to standard output)
    bool errorToPipe;  //!< standard error shares the stalled pipe (`2>&1 | less`)
    //! Bytes the pipe holds before pfhx starts: with them the little that
    //! `run` writes, all of it in its last flush, does not fit.
    int heldBefore;
    //! The stop line on standard error ("" where it goes to the stalled pipe).
    const char* stopLine;
};

const StalledCase kStalledCases[] = {
    // Standard output holds the listing until the keys follow it: the pipe
    // fills while the keys are written, and the stop drops the rest of them.
    {"KeysToStandardOutput", Command::ExecuteDesign, false, false, 0,
     "pfhx: -- Run stopped at the user's request (while the keys were written to standard output: the rest of "
     "them was dropped)\n"},
    // The listing waits in the last flush, after the keys are in place.
    {"KeysToTheirFile", Command::ExecuteDesign, true, false, 0, "'; the rest of standard output was dropped)\n"},
    {"StandardErrorOnTheSamePipe", Command::ExecuteDesign, false, true, 0, ""},
    // The solution of the deck's run waits in the last flush, after the
    // engine has ended and the reports are in place.
    {"RunInItsLastFlush", Command::RunDeck, false, false, 3584,
     "pfhx: -- Run stopped at the user's request (after the deck's runs had ended: their reports are written; the "
     "rest of standard output was dropped)\n"},
};

void PrintTo(const StalledCase& c, std::ostream* os) { *os << c.label; }

//! Whether the process waits for room to write: it is in the wait of its
//! output for a reader (a poll of one descriptor for a tenth of a second,
//! as /proc/PID/syscall shows it), which nothing else in pfhx makes.
bool WaitingToWrite(pid_t pid) {
    std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
    std::string number, descriptors, count, timeout;
    syscall >> number >> descriptors >> count >> timeout;
    return number == std::to_string(SYS_poll) && count == "0x1" && timeout == "0x64";
}

//! Appends what `descriptor` holds now to `text`, without waiting.
void TakeWhatIsThere(int descriptor, std::string& text) {
    char buffer[4096];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
}

class StalledOutput : public ::testing::TestWithParam<StalledCase> {};

TEST_P(StalledOutput, AStopEndsPfhxWithinASecondAndSaysWhatReachedTheReader) {
    const StalledCase& c = GetParam();
    ScratchDirectory dir;
    fs::create_directory(dir.path() / "tmp");
    WriteWholeFile(dir / "case.keys", pf::fixtures::SourceFile("examples/three-stream-design.keys"));
    WriteWholeFile(dir / "case.deck", pf::fixtures::SourceFile("examples/two-stream-rating.deck"));
    WriteWholeFile(dir / "out.keys", kEarlierKeys);
    // A pipe of one page, never read: full after its first few kilobytes.
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const int capacity = ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
    ASSERT_GT(capacity, 0);
    ASSERT_EQ(::write(ends[1], std::string(static_cast<std::size_t>(c.heldBefore), '#').data(),
                      static_cast<std::size_t>(c.heldBefore)),
              c.heldBefore);
    // Standard error on a pipe of its own, read as it comes.
    int errEnds[2];
    ASSERT_EQ(::pipe2(errEnds, O_CLOEXEC | O_NONBLOCK), 0);
    std::vector<std::string> args{"run", dir / "case.deck"};
    if (c.command == Command::ExecuteDesign) args = {"execute", dir / "case.keys"};
    if (c.keyFile) args.insert(args.end(), {"-o", dir / "out.keys"});
    const pid_t pid = Spawn(dir, args, ends[1], c.errorToPipe ? ends[1] : errEnds[1]);
    ::close(ends[1]);
    ::close(errEnds[1]);
    ASSERT_GT(pid, 0);

    // The pipe is full, and pfhx waits to write, once what it holds stays
    // the same for a while (a page holds up to its capacity: a write that
    // does not fit in what is left of it waits) and pfhx is seen waiting, the
    // engine having ended (its final status said) where standard error can
    // be read.
    const Clock::time_point start = Clock::now();
    int held = 0;
    std::string err;
    Clock::time_point heldSince = start;
    for (int last = -1; Clock::now() - start < std::chrono::seconds(60); last = held) {
        ::ioctl(ends[0], FIONREAD, &held);
        TakeWhatIsThere(errEnds[0], err);
        if (held != last) heldSince = Clock::now();
        const bool ended = c.errorToPipe || Has(err, "VY9 ");
        if (held > 0 && ended && Clock::now() - heldSince > std::chrono::milliseconds(300) && WaitingToWrite(pid))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GT(held, 0) << err;
    ASSERT_LE(held, capacity);
    ASSERT_EQ(::waitpid(pid, nullptr, WNOHANG), 0) << "pfhx ended before its output filled the pipe\n" << err;
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    const Ended ended = AwaitEnd(pid, Clock::now(), std::chrono::seconds(5));
    ::close(ends[0]);
    TakeWhatIsThere(errEnds[0], err);
    ::close(errEnds[0]);

    EXPECT_EQ(ended.status, kExitErrors) << "pfhx did not end within 5 s of the stop (-1) or ended otherwise";
    EXPECT_LT(ended.seconds, 1.0);
    // The stop line says what reached the reader: never "in full" where the
    // stop cut the keys short; it is the last line, whole.
    if (*c.stopLine != '\0') {
        EXPECT_TRUE(err.ends_with(c.stopLine)) << err;
        EXPECT_EQ(Has(err, "written in full"), c.keyFile) << err;
    }
    // Keys already in place when the stop came are whole (the listing fills
    // the pipe only after they are written); else the file is as it was.
    const std::string written = ReadWholeFile(dir / "out.keys");
    if (c.keyFile)
        EXPECT_TRUE(Has(written, "\nExch_CoreLength = ")) << written.substr(0, 200);
    else
        EXPECT_EQ(written, kEarlierKeys);
    EXPECT_EQ(fs::exists(dir / "case.decL"), c.command == Command::RunDeck);
    EXPECT_EQ(LeftBehind(dir), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, StalledOutput, ::testing::ValuesIn(kStalledCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// A hang-up the caller ignored.

struct HangUpCase {
    const char* label;
    bool ignoredByTheCaller;  //!< pfhx starts with SIGHUP ignored, as under nohup
    int exitStatus;
    bool stopped;  //!< pfhx says the run was stopped
};

const HangUpCase kHangUpCases[] = {
    {"IgnoredByTheCallerStaysIgnored", true, kExitCompleted, false},
    {"TakenOverOtherwiseStopsTheRun", false, kExitErrors, true},
};

void PrintTo(const HangUpCase& c, std::ostream* os) { *os << c.label; }

class HangUp : public ::testing::TestWithParam<HangUpCase> {};

TEST_P(HangUp, OfARunOfTheShippedDeck) {
    const HangUpCase& c = GetParam();
    ScratchDirectory dir;
    fs::create_directory(dir.path() / "tmp");
    const std::string deck = dir / "case.deck";
    WriteWholeFile(deck, pf::fixtures::SourceFile("examples/two-stream-rating.deck"));
    int errEnds[2];
    ASSERT_EQ(::pipe2(errEnds, O_CLOEXEC), 0);
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // An ignored signal stays ignored across the start of a program: the
    // test ignores it while it starts pfhx, as nohup does.
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (c.ignoredByTheCaller) ::sigaction(SIGHUP, &ignore, &before);
    const pid_t pid = Spawn(dir, {"run", deck}, devNull, errEnds[1]);
    if (c.ignoredByTheCaller) ::sigaction(SIGHUP, &before, nullptr);
    ::close(errEnds[1]);
    ::close(devNull);
    ASSERT_GT(pid, 0);

    ASSERT_TRUE(AwaitSignalsTaken(pid));
    EXPECT_EQ(SignalMaskHas(pid, "SigIgn:", SIGHUP), c.ignoredByTheCaller);
    ASSERT_EQ(::kill(pid, SIGHUP), 0);
    std::string err;
    char buffer[4096];
    for (ssize_t got; (got = ::read(errEnds[0], buffer, sizeof buffer)) > 0;)
        err.append(buffer, static_cast<std::size_t>(got));
    ::close(errEnds[0]);
    const Ended ended = AwaitEnd(pid, Clock::now(), std::chrono::seconds(60));

    EXPECT_EQ(ended.status, c.exitStatus) << err;
    EXPECT_EQ(Has(err, "-- Run stopped at the user's request"), c.stopped) << err;
    // The reports are in place only when the run went on to its end.
    EXPECT_EQ(fs::exists(dir / "case.decL"), !c.stopped);
    EXPECT_EQ(LeftBehind(dir), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, HangUp, ::testing::ValuesIn(kHangUpCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pfhx
