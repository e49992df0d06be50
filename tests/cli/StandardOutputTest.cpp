// What pfhx does when its standard output cannot take what it writes: a full
// disk is said with its own reason, and so is a reader that went away where
// the keys go to standard output; where they went to their -o file, a reader
// that went away (`| head`) leaves the command its own status, never the end
// by SIGPIPE (exit 141). Standard error goes out in whole lines, each in a
// write of its own; after a stop, a reader that takes nothing loses the rest
// of the output at once, and one that still reads gets it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/StandardOutput.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/SpawnedPfhx.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Has;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

// Keys whose check counts errors, quickly: the execution ends with status 1
// and a listing of a few kilobytes.
constexpr char kKeys[] = "Exch_NumStreams = 2\n";

enum class Output { FullDisk, ReaderGone };

struct OutputCase {
    const char* label;
    Output output;
    bool keyFile;  //!< the keys go to -o out.keys (else to standard output)
    int exitStatus;
    const char* said;  //!< the line pfhx says of standard output; "" none
};

const OutputCase kCases[] = {
    {"KeysToAFullDisk", Output::FullDisk, false, 2,
     "pfhx: standard output could not be written (No space left on device)\n"},
    {"ListingToAFullDisk", Output::FullDisk, true, 2,
     "pfhx: standard output could not be written (No space left on device)\n"},
    {"KeysToAReaderGone", Output::ReaderGone, false, 2, "pfhx: standard output could not be written (Broken pipe)\n"},
    {"ListingToAReaderGone", Output::ReaderGone, true, 1, ""},
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.label; }

struct Ran {
    int status = -1;  //!< the exit status; -1 when pfhx did not exit
    int signal = 0;   //!< the signal that ended it
    std::string err;
};

//! Runs `pfhx execute case.keys [-o out.keys]` in `dir` with its standard
//! output on /dev/full, or on a pipe whose reading end is closed before it starts.
Ran RunWithOutput(const ScratchDirectory& dir, const OutputCase& c) {
    int errEnds[2];
    int outEnds[2];
    if (::pipe2(errEnds, O_CLOEXEC) != 0 || ::pipe2(outEnds, O_CLOEXEC) != 0) return {};
    ::close(outEnds[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (c.output == Output::FullDisk)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, outEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errEnds[1], 2);
    std::vector<std::string> args{"execute", dir / "case.keys"};
    if (c.keyFile) args.insert(args.end(), {"-o", dir / "out.keys"});

    Ran ran;
    pid_t pid = 0;
    const int spawned = fixtures::SpawnPfhx(pid, actions, std::move(args), dir.path().string());
    posix_spawn_file_actions_destroy(&actions);
    ::close(errEnds[1]);
    ::close(outEnds[1]);
    if (spawned == 0) {
        char buffer[4096];
        for (ssize_t got; (got = ::read(errEnds[0], buffer, sizeof buffer)) > 0;)
            ran.err.append(buffer, static_cast<std::size_t>(got));
        int status = 0;
        ::waitpid(pid, &status, 0);
        ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ran.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    ::close(errEnds[0]);
    return ran;
}

class StandardOutputLost : public ::testing::TestWithParam<OutputCase> {};

TEST_P(StandardOutputLost, IsSaidWithItsReasonOrLeavesTheCommandsStatus) {
    const OutputCase& c = GetParam();
    ScratchDirectory dir;
    WriteWholeFile(dir / "case.keys", kKeys);
    const Ran ran = RunWithOutput(dir, c);
    EXPECT_EQ(ran.signal, 0) << ran.err;
    EXPECT_EQ(ran.status, c.exitStatus) << ran.err;
    if (*c.said != '\0') {
        EXPECT_TRUE(Has(ran.err, c.said)) << ran.err;
    } else {
        EXPECT_FALSE(Has(ran.err, "standard output")) << ran.err;
    }
    // The keys of -o are written whatever became of the listing.
    if (c.keyFile) {
        EXPECT_TRUE(Has(ReadWholeFile(dir / "out.keys"), "Exch_NumStreams = 2")) << ran.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StandardOutputLost, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

//! The writes a socket of sequenced packets has taken so far, each apart.
std::vector<std::string> WritesTaken(int descriptor) {
    std::vector<std::string> writes;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(descriptor, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
        writes.emplace_back(buffer, static_cast<std::size_t>(got));
    return writes;
}

// A line written in pieces to a unit-buffered stream (`err << "pfhx: " <<
// name << '\n'`) goes out in one write, and each line in a write of its own:
// a stop that drops the rest of standard error never cuts a line. A socket of
// sequenced packets keeps each write apart.
TEST(StandardErrorLines, GoOutWholeEachInAWriteOfItsOwn) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), 0);
    {
        DescriptorOutput lines(ends[1], nullptr, Flushed::WholeLines);
        std::ostream err(&lines);
        const std::string name = "the first";
        err << std::unitbuf << "pfhx: " << name << " line\n";
        err << "the second\nthe third\nnot ended";
        EXPECT_EQ(WritesTaken(ends[0]),
                  (std::vector<std::string>{"pfhx: the first line\n", "the second\n", "the third\n"}));
    }
    // What is left when the output closes goes too.
    EXPECT_EQ(WritesTaken(ends[0]), std::vector<std::string>{"not ended"});
    ::close(ends[0]);
    ::close(ends[1]);
}

std::atomic<bool> stopAskedInTest{false};
bool StopAskedInTest() { return stopAskedInTest.load(); }

// After a stop a write waits for a reader that still reads, however slowly
// (64 bytes every 2 ms, a page of the pipe freed every 128 ms), and drops
// the rest at once for one that takes nothing.
TEST(OutputAfterAStop, GoesToAReaderThatStillReadsAndNoneThatDoesNot) {
    for (const bool reads : {true, false}) {
        SCOPED_TRACE(reads ? "a slow reader" : "a reader that takes nothing");
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        ASSERT_GT(::fcntl(ends[1], F_SETPIPE_SZ, 4096), 0);
        // The pipe full: a page of the test's own.
        const std::string page(4096, '#');
        ASSERT_EQ(::write(ends[1], page.data(), page.size()), 4096);
        std::atomic<bool> reading{reads};
        std::string taken;
        std::thread reader([&] {
            char buffer[64];
            while (reading.load()) {
                const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
                if (got > 0) taken.append(buffer, static_cast<std::size_t>(got));
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        stopAskedInTest = true;
        const auto start = std::chrono::steady_clock::now();
        int lost = 0;
        {
            DescriptorOutput lines(ends[1], StopAskedInTest, Flushed::WholeLines);
            std::ostream err(&lines);
            err << "pfhx: -- Run stopped at the user's request\n" << std::flush;
            lost = lines.FirstError();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        reading = false;
        reader.join();
        stopAskedInTest = false;
        ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
        char buffer[4096];
        for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            taken.append(buffer, static_cast<std::size_t>(got));
        ::close(ends[0]);
        ::close(ends[1]);
        EXPECT_EQ(lost, reads ? 0 : kDroppedAtStop);
        EXPECT_EQ(taken.ends_with("pfhx: -- Run stopped at the user's request\n"), reads) << taken.size();
        EXPECT_LT(seconds, reads ? 1.0 : 0.25);
    }
}

}  // namespace
}  // namespace pfhx
