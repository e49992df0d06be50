// What pfhx does when its standard output cannot take what it writes: a full
// disk is said with its own reason, and so is a reader that went away where
// the keys go to standard output; where they went to their -o file, a reader
// that went away (`| head`) leaves the command its own status, never the end
// by SIGPIPE (exit 141).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace pfhx
