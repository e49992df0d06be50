// One run at a time owns a deck's reports: a second command of the same deck
// is refused before it writes anything, and a run kept off one report by
// another run puts none of its reports in place, so that the set beside the
// deck is always one run's.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/DeckLock.hpp"
#include "support/NumberedUnits.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/DeckImportFixture.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

namespace fs = std::filesystem;
using fixtures::Has;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::SourceFile;
using pf::fixtures::WriteWholeFile;

//! Every regular file of the folder but the deck, by name, with its bytes.
std::map<std::string, std::string> FilesBeside(const fs::path& dir, const std::string& deck) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != deck && entry.is_regular_file() && !entry.is_symlink())
            files[name] = ReadWholeFile(entry.path().string());
    }
    return files;
}

//! A deck of one run whose input checks fail at once: quick, and it still
//! writes its reports.
const std::string kQuickDeck = "START DARV  B1SIMUL\n001 OPTS\n010 1\nEXEC\nFINISH\n";

// While another process holds the deck (a run or an import of it), run and
// import are refused before the engine starts: exit 2, the holder named, no
// file made or changed beside the deck.
TEST(DeckReports, ACommandOfADeckAnotherHoldsIsRefusedUpFront) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck, kQuickDeck);
    ASSERT_EQ(fixtures::Pfhx({"run", deck}).status, kExitErrors);  // its input checks fail
    const std::map<std::string, std::string> earlier = FilesBeside(dir.path(), "case.dat");
    ASSERT_TRUE(earlier.contains("case.daL"));

    const int held = ::open(deck.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"run", deck}, {"import", deck, "-o", dir / "case.keys"}, {"import", deck}}) {
        const fixtures::Result r = fixtures::Pfhx(args);
        EXPECT_EQ(r.status, kExitUsage) << args[0];
        EXPECT_TRUE(Has(r.err, "pfhx: the reports of the deck '" + deck +
                                   "' are being written by another run of it (process " + std::to_string(::getpid()) +
                                   "); nothing was run"))
            << r.err;
        EXPECT_FALSE(Has(r.err, "VY0")) << r.err;  // the engine never started
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(FilesBeside(dir.path(), "case.dat"), earlier);
    }
    ::close(held);
    EXPECT_EQ(fixtures::Pfhx({"run", deck}).status, kExitErrors);
}

// A run that another run keeps off one of its reports (the same report names
// from another deck, case.dau beside case.dat) says so with error 197 and
// leaves every report of the earlier set as it was, not only the one refused.
TEST(DeckReports, ARunKeptOffOneReportReplacesNoneOfTheEarlierSet) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck, kQuickDeck);
    ASSERT_EQ(fixtures::Pfhx({"run", deck}).status, kExitErrors);
    // Each earlier report marked, so that a replacement shows.
    for (const auto& [name, bytes] : FilesBeside(dir.path(), "case.dat"))
        WriteWholeFile(dir / name, bytes + " EARLIER SET\n");
    const std::map<std::string, std::string> earlier = FilesBeside(dir.path(), "case.dat");
    ASSERT_GE(earlier.size(), 4u);

    pf::NumberedUnits other;
    ASSERT_EQ(other.OpenReport(1, dir / "case.daE", nullptr), pf::NumberedUnits::ReportOpen::Opened);
    const fixtures::Result r = fixtures::Pfhx({"run", deck});
    other.AbandonAll();
    EXPECT_EQ(r.status, kExitErrors);
    EXPECT_TRUE(
        Has(r.err, dir / "case.daE" + ": being written by another run; not written, nor any other report of this run"))
        << r.err;
    EXPECT_TRUE(Has(r.out, "message 197 ")) << r.out;
    EXPECT_EQ(FilesBeside(dir.path(), "case.dat"), earlier);
}

// A file under the name of one report's new file that is not the engine's to
// remove (a user's file of other text, a FIFO, a link, as a killed run in a
// shared folder or a hostile user may leave) keeps that report from being
// written: the run puts none of its reports in place, so that the earlier
// set stays whole (every file the same one, untouched), and names the file
// that blocks it. The blocker itself is left as it was.
enum class Blocker { OtherText, Fifo, Link };

struct BlockerCase {
    const char* label;
    Blocker blocker;
};

const BlockerCase kBlockerCases[] = {
    {"AFileOfOtherText", Blocker::OtherText},
    {"AFifo", Blocker::Fifo},
    {"ALink", Blocker::Link},
};

void PrintTo(const BlockerCase& c, std::ostream* os) { *os << c.label; }

class NewFileNameTaken : public ::testing::TestWithParam<BlockerCase> {};

TEST_P(NewFileNameTaken, KeepsTheEarlierSetWholeAndNamesTheFile) {
    const BlockerCase& c = GetParam();
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck, kQuickDeck);
    ASSERT_EQ(fixtures::Pfhx({"run", deck}).status, kExitErrors);
    // The name of the new file a run writes case.daE under, as a unit makes it.
    std::string taken;
    {
        pf::NumberedUnits probe;
        ASSERT_EQ(probe.OpenReport(1, dir / "case.daE", nullptr), pf::NumberedUnits::ReportOpen::Opened);
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with(".tirlo-")) taken = entry.path().string();
        probe.AbandonAll();
    }
    ASSERT_FALSE(taken.empty());
    switch (c.blocker) {
        case Blocker::OtherText: WriteWholeFile(taken, "mine\n"); break;
        case Blocker::Fifo: ASSERT_EQ(::mkfifo(taken.c_str(), 0600), 0); break;
        case Blocker::Link: fs::create_symlink(dir / "elsewhere", taken); break;
    }
    // The earlier set, each file by its inode and bytes; then the deck changes.
    std::map<std::string, std::pair<ino_t, std::string>> earlier;
    for (const auto& [name, bytes] : FilesBeside(dir.path(), "case.dat")) {
        if (dir / name == taken) continue;
        struct stat st {};
        ASSERT_EQ(::stat((dir / name).c_str(), &st), 0);
        earlier[name] = {st.st_ino, bytes};
    }
    ASSERT_GE(earlier.size(), 4u);
    WriteWholeFile(deck, fixtures::Replaced(kQuickDeck, "010 1\n", "002 CHANGED   a changed deck\n010 1\n"));

    const fixtures::Result r = fixtures::Pfhx({"run", deck});
    EXPECT_EQ(r.status, kExitErrors);
    EXPECT_TRUE(Has(r.err, dir / "case.daE" + ": cannot be opened: the name of its new file, " + taken +
                               ", is taken by a file this engine did not make; not written, nor any other report of "
                               "this run"))
        << r.err;
    EXPECT_TRUE(Has(r.out, "message 197 ")) << r.out;
    for (const auto& [name, was] : earlier) {
        struct stat st {};
        ASSERT_EQ(::stat((dir / name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_ino, was.first) << name << " was replaced";
        EXPECT_EQ(ReadWholeFile(dir / name), was.second) << name;
    }
    struct stat st {};
    ASSERT_EQ(::lstat(taken.c_str(), &st), 0);
    if (c.blocker == Blocker::OtherText) EXPECT_EQ(ReadWholeFile(taken), "mine\n");
    EXPECT_EQ(S_ISFIFO(st.st_mode), c.blocker == Blocker::Fifo);
    EXPECT_EQ(S_ISLNK(st.st_mode), c.blocker == Blocker::Link);
}

INSTANTIATE_TEST_SUITE_P(Blockers, NewFileNameTaken, ::testing::ValuesIn(kBlockerCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The deck a command runs or imports is the file it opened, checked and
// locked: another file renamed over the deck's name after the lock (an
// editor's save) is not read instead; the next command reads it.
TEST(DeckReports, ADeckRenamedOverAfterTheLockIsReadAsLocked) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    const auto titled = [](const std::string& title) {
        return fixtures::Replaced(kQuickDeck, "010 1\n", "002 " + title + "\n010 1\n");
    };
    static std::string replacement;
    replacement = dir / "saved.tmp";
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"run", deck}, {"import", deck, "-o", dir / "case.keys"}}) {
        SCOPED_TRACE(args[0]);
        WriteWholeFile(deck, titled("LOCKED    the text the lock holds"));
        WriteWholeFile(replacement, titled("RENAMED   the text saved over it"));
        afterDeckLocked = [](const std::string& path) { fs::rename(replacement, path); };
        const fixtures::Result r = fixtures::Pfhx(args);
        afterDeckLocked = nullptr;
        EXPECT_EQ(ReadWholeFile(deck), titled("RENAMED   the text saved over it"));
        const std::string listing = ReadWholeFile(dir / (args[0] == "run" ? "case.daL" : "case-import.daL"));
        EXPECT_TRUE(Has(listing, "the text the lock holds")) << listing;
        EXPECT_FALSE(Has(listing, "the text saved over it")) << listing;
        EXPECT_FALSE(Has(r.out + r.err, "the text saved over it")) << r.out << r.err;
    }
}

// Two runs of one deck started together, round after round, beside a complete
// earlier set: each either runs whole (exit 0, the complete set) or is
// refused before it writes anything (exit 2, naming the other); no report of
// the set is ever replaced by a stub of a failed run. The second run starts
// at once or a little later, so that it meets the first at different stages.
TEST(DeckReportsSlow, TwoRunsOfOneDeckAtOnceNeverBreakTheSet) {
    ScratchDirectory dir;
    WriteWholeFile(dir / "d.dat", SourceFile("examples/two-stream-design.dat"));
    const std::string inDir = "cd '" + dir.path().string() + "' || exit 9; export ASAN_OPTIONS=detect_leaks=0; ";
    const fixtures::ShellRun first = fixtures::RunShell(inDir + "'" PF_PFHX "' run d.dat > /dev/null");
    ASSERT_EQ(first.status, 0) << first.said;
    const std::map<std::string, std::string> complete = FilesBeside(dir.path(), "d.dat");
    ASSERT_TRUE(complete.contains("d.daF") && complete.contains("d.daL") && complete.contains("d.daP"));

    for (const char* later : {"0", "0", "0", "0.01", "0.05", "0.2"}) {
        const fixtures::ShellRun round =
            fixtures::RunShell(inDir + "{ '" PF_PFHX "' run d.dat > out1 2> err1; echo $? > status1; } & sleep " +
                               later + "; '" PF_PFHX "' run d.dat > out2 2> err2; echo $? > status2; wait");
        ASSERT_EQ(round.status, 0) << round.said;
        int whole = 0;
        for (const char* run : {"1", "2"}) {
            const std::string status = ReadWholeFile(dir / (std::string("status") + run));
            const std::string err = ReadWholeFile(dir / (std::string("err") + run));
            if (status == "0\n") {
                ++whole;
            } else {
                EXPECT_EQ(status, "2\n") << "run " << run << " starting " << later << " s later: " << err;
                // The other run is named when the system's table of locks
                // still lists it as the refusal is written.
                EXPECT_TRUE(Has(err, "are being written by another run of it")) << err;
                EXPECT_FALSE(Has(err, "VY0")) << err;
                EXPECT_EQ(ReadWholeFile(dir / (std::string("out") + run)), "");
            }
            fs::remove(dir / (std::string("out") + run));
            fs::remove(dir / (std::string("err") + run));
            fs::remove(dir / (std::string("status") + run));
        }
        EXPECT_GE(whole, 1) << "second run " << later << " s later";
        EXPECT_EQ(FilesBeside(dir.path(), "d.dat"), complete) << "second run " << later << " s later";
    }
}

}  // namespace
}  // namespace pfhx
