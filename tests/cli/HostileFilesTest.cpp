// pfhx against hostile files: each case puts something in the way of the files
// a run writes, runs the pfhx program as a user would, and checks what it said,
// its exit status, and that nothing it must not touch was touched.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/NumberedUnits.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/DeckImportFixture.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

namespace fs = std::filesystem;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

constexpr char kSomeonesData[] = "someone's data\n";
constexpr char kEarlierReport[] = "1 ZEBL version 9.10: 22.07.16:  EARLIER REPORT OF THIS ENGINE\n";
constexpr char kOtherDeck[] = "START DARV  B1SIMUL\n";
constexpr char kPageHeader[] = "1 DARV version";
// Keys that leave required input missing: the check counts errors (exit 1).
constexpr char kKeys[] = "Exch_NumStreams = 2\n";

//! The shipped two-stream example without its property lines, so that a run is
//! short: these tests are about the files around a run, not about the run.
std::string ExampleDeck() {
    return pf::fixtures::WithoutPropertyLines(pf::fixtures::SourceFile("examples/two-stream-rating.deck"));
}

// The folder of one case: the deck and the key file, the reports beside the
// deck, and the base of the private temporary directory.
struct Scene {
    std::string dir;
    std::string tmpdir;
    std::string deck;

    std::string operator/(const std::string& name) const { return dir + "/" + name; }
    std::string PrivateTemporaryDirectory() const {
        return tmpdir + "/tirlo-" + std::to_string(static_cast<long long>(::geteuid()));
    }
};

// The names under `root` (at any depth) that begin with `start`.
std::vector<std::string> NamesStarting(const std::string& root, const std::string& start) {
    std::vector<std::string> found;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(start)) found.push_back(it->path().string());
    }
    return found;
}

// Runs pfhx in the case's folder with the case's temporary directory; the
// output of both streams and the exit status (124 when it had to be stopped).
using Ran = pfhx::fixtures::ShellRun;

Ran RunPfhx(const Scene& s, const std::string& limit, const std::string& arguments) {
    return pfhx::fixtures::RunShell("cd '" + s.dir + "' && TMPDIR='" + s.tmpdir + "' timeout 60 bash -c \"" + limit +
                                    " exec '" + PF_PFHX + "' " + arguments + "\"");
}

struct Case {
    const char* label;
    void (*plant)(const Scene&);  //!< puts the hostile thing in place before the run
    const char* command;          //!< "import" (of the deck), "check" or "execute" (of the keys)
    const char* limit;            //!< shell commands before the run, such as a file size limit
    bool reportHeld;              //!< another run holds the printer listing meanwhile
    std::size_t deckLength;       //!< of the deck's full name; 0: "deck.dat"
    std::size_t tmpdirLength;     //!< of the temporary directory's base name in the case's folder; 0: "tmp"
    int exitStatus;
    const char* said;            //!< a piece of what pfhx said
    void (*kept)(const Scene&);  //!< what must be as it was
    //! The key file to write: "-o out.keys" by default, standard output under
    //! a file-size limit (out of the limit's way), none for a run.
    const char* output = nullptr;
};

//! The files a command must not leave under the case's folder, its private
//! temporary directory included: keys and reports written aside, work files.
void NothingLeftAside(const Scene& s) {
    for (const char* start : {".pfhx-", ".tirlo-", "FNAME"})
        EXPECT_EQ(NamesStarting(s.dir, start), std::vector<std::string>{}) << start;
}

//! The reports beside the deck as a run left them, kept in before/ so that a
//! case can tell that they are unchanged.
void KeepEarlierReports(const Scene& s) {
    fs::create_directory(s / "before");
    for (const auto& entry : fs::directory_iterator(s.dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("deck.da") && name != "deck.dat") fs::copy_file(entry.path(), s / ("before/" + name));
    }
}

void EarlierReportsKept(const Scene& s) {
    std::size_t reports = 0;
    for (const auto& entry : fs::directory_iterator(s / "before")) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(ReadWholeFile(s / name), ReadWholeFile(entry.path().string())) << name;
        ++reports;
    }
    std::size_t now = 0;
    for (const auto& entry : fs::directory_iterator(s.dir)) {
        const std::string name = entry.path().filename().string();
        now += name.starts_with("deck.da") && name != "deck.dat" ? 1 : 0;
    }
    EXPECT_EQ(now, reports) << "a report of the failed run stands beside the earlier ones";
    EXPECT_GE(reports, 5u);
}

void Nothing(const Scene&) {}

//! The name an import of `deck` names its listings from: "-import" before
//! the extension.
std::string ListingsName(const std::string& deck) { return deck.substr(0, deck.size() - 4) + "-import.dat"; }

const Case kCases[] = {
    {"PlantedLink",
     [](const Scene& s) {
         WriteWholeFile(s / "secret.txt", kSomeonesData);
         fs::create_symlink(s / "secret.txt", s / "deck-import.daL");
     },
     "import", "", false, 0, 0, 0, "deck-import.daL: a symbolic link, not followed; not written (unit 16)",
     [](const Scene& s) {
         EXPECT_EQ(ReadWholeFile(s / "secret.txt"), kSomeonesData);
         EXPECT_TRUE(fs::is_symlink(s / "deck-import.daL"));
     }},
    {"DanglingLink", [](const Scene& s) { fs::create_symlink(s / "planted.txt", s / "deck-import.daL"); }, "import", "",
     false, 0, 0, 0, "deck-import.daL: a symbolic link, not followed; not written (unit 16)",
     [](const Scene& s) {
         EXPECT_FALSE(fs::exists(s / "planted.txt"));
         EXPECT_TRUE(fs::is_symlink(s / "deck-import.daL"));
     }},
    {"FifoAtAReportName", [](const Scene& s) { ASSERT_EQ(::mkfifo((s / "deck-import.daL").c_str(), 0600), 0); },
     "import", "", false, 0, 0, 0, "deck-import.daL: not a regular file; not written (unit 16)",
     [](const Scene& s) { EXPECT_TRUE(fs::is_fifo(s / "deck-import.daL")); }},
    {"ForeignFileAtAReportName", [](const Scene& s) { WriteWholeFile(s / "deck-import.daL", kOtherDeck); }, "import",
     "", false, 0, 0, 0, "deck-import.daL: a file this engine did not write, kept; the output goes to",
     [](const Scene& s) {
         EXPECT_EQ(ReadWholeFile(s / "deck-import.daL"), kOtherDeck);
         EXPECT_TRUE(ReadWholeFile(s / "deck-import.datL").starts_with(kPageHeader));
     }},
    {"ForeignFilesUnderBothNames",
     [](const Scene& s) {
         WriteWholeFile(s / "deck-import.daL", kOtherDeck);
         WriteWholeFile(s / "deck-import.datL", kSomeonesData);
     },
     "import", "", false, 0, 0, 0, "deck-import.datL: a file this engine did not write, kept; not written (unit 16)",
     [](const Scene& s) {
         EXPECT_EQ(ReadWholeFile(s / "deck-import.daL"), kOtherDeck);
         EXPECT_EQ(ReadWholeFile(s / "deck-import.datL"), kSomeonesData);
     }},
    {"DeckStartingWithABlankLineAtAReportName",
     [](const Scene& s) { WriteWholeFile(s / "deck-import.daL", std::string("\n") + kOtherDeck); }, "import", "", false,
     0, 0, 0, "deck-import.daL: a file this engine did not write, kept; the output goes to",
     [](const Scene& s) {
         EXPECT_EQ(ReadWholeFile(s / "deck-import.daL"), std::string("\n") + kOtherDeck);
         EXPECT_TRUE(ReadWholeFile(s / "deck-import.datL").starts_with(kPageHeader));
     }},
    {"ForeignFileAtThePropertyReportName", [](const Scene& s) { WriteWholeFile(s / "deck-import.daP", kSomeonesData); },
     "import", "", false, 0, 0, 0, "deck-import.daP: a file this engine did not write, kept; the output goes to",
     [](const Scene& s) {
         EXPECT_EQ(ReadWholeFile(s / "deck-import.daP"), kSomeonesData);
         EXPECT_TRUE(fs::is_regular_file(s / "deck-import.datP"));
         // No report under a name with the process id is left behind.
         for (const std::string& path : NamesStarting(s.dir, "deck")) {
             const std::string name = fs::path(path).filename().string();
             EXPECT_FALSE(name.size() > 4 && std::isdigit(static_cast<unsigned char>(name[4]))) << name;
         }
     }},
    {"GeneratedDeckPathNamingAForeignFile",
     [](const Scene& s) {
         WriteWholeFile(s / "secret.txt", kSomeonesData);
         WriteWholeFile(s / "case.keys", pf::fixtures::SourceFile("examples/steam-condenser.keys") +
                                             "Calc_VYIoutput = 1\nPFFileName[4] = \"" + (s / "secret.txt") + "\"\n");
     },
     "execute", "", false, 0, 0, 0, "secret.txt: a file this engine did not write, kept; the output goes to",
     [](const Scene& s) { EXPECT_EQ(ReadWholeFile(s / "secret.txt"), kSomeonesData); }},
    {"FifoAsTheDeck",
     [](const Scene& s) {
         fs::remove(s.deck);
         ASSERT_EQ(::mkfifo(s.deck.c_str(), 0600), 0);
     },
     "import", "", false, 0, 0, 2, "deck.dat': not a regular file",
     [](const Scene& s) {
         EXPECT_TRUE(fs::is_fifo(s.deck));
         EXPECT_EQ(NamesStarting(s.dir, "deck.da"), std::vector<std::string>{s.deck});
     }},
    {"ReportWrittenByAnotherRun", [](const Scene& s) { WriteWholeFile(s / "deck-import.daL", kEarlierReport); },
     "import", "", true, 0, 0, 1,
     "deck-import.daL: being written by another run; not written, nor any other report of this run (unit 16)",
     [](const Scene& s) { EXPECT_EQ(ReadWholeFile(s / "deck-import.daL"), kEarlierReport); }},
    // Over a file-size limit (pfhx ignores SIGXFSZ), a write fails as a
    // write, said with the file and the reason, and nothing is left aside.
    {"FullDisk", [](const Scene& s) { WriteWholeFile(s / "deck-import.daL", kEarlierReport); }, "import",
     "ulimit -f 4;", false, 0, 0, 1,
     "deck-import.daL: could not be written (File too large); the file under this name is left as it was",
     [](const Scene& s) {
         EXPECT_EQ(ReadWholeFile(s / "deck-import.daL"), kEarlierReport);
         NothingLeftAside(s);
     }},
    // A run over the limit keeps the earlier run's set whole: none of its
    // reports, its short error report neither, stands beside them.
    {"FileSizeLimitOnARun",
     [](const Scene& s) {
         RunPfhx(s, "", "run deck.dat");
         KeepEarlierReports(s);
     },
     "run", "ulimit -f 4;", false, 0, 0, 1,
     "deck.daL: could not be written (File too large); the file under this name is left as it was, and no other "
     "report of this run is written (unit 16)",
     [](const Scene& s) {
         EarlierReportsKept(s);
         NothingLeftAside(s);
     },
     ""},
    {"FileSizeLimitOnTheKeys", [](const Scene& s) { WriteWholeFile(s / "out.keys", kKeys); }, "execute", "ulimit -f 1;",
     false, 0, 0, 2, "pfhx: cannot write the key file 'out.keys': File too large; no keys were written",
     [](const Scene& s) {
         EXPECT_EQ(ReadWholeFile(s / "out.keys"), kKeys);
         NothingLeftAside(s);
     },
     " -o out.keys"},
    // An unusable temporary directory is a file error: nothing runs and no keys are written.
    {"LongTemporaryDirectory", Nothing, "check", "", false, 0, 240, 2,
     "is too long for the engine's file names (255 characters); nothing was run",
     [](const Scene& s) {
         EXPECT_EQ(NamesStarting(s.dir, "FNAME"), std::vector<std::string>{});
         EXPECT_FALSE(fs::exists(s / "out.keys"));
     }},
    {"TemporaryDirectoryOpenToOthers",
     [](const Scene& s) {
         fs::create_directories(s.PrivateTemporaryDirectory());
         ASSERT_EQ(::chmod(s.PrivateTemporaryDirectory().c_str(), 0755), 0);
     },
     "execute", "", false, 0, 0, 2, "is open to other users; nothing was run",
     [](const Scene& s) {
         EXPECT_EQ(NamesStarting(s.dir, "FNAME"), std::vector<std::string>{});
         EXPECT_FALSE(fs::exists(s / "out.keys"));
     }},
    {"TemporaryDirectoryOfAnImport",
     [](const Scene& s) { WriteWholeFile(s.tmpdir + "/tirlo-" + std::to_string(::geteuid()), kSomeonesData); },
     "import", "", false, 0, 0, 2, "is not a directory; nothing was run",
     [](const Scene& s) { EXPECT_FALSE(fs::exists(s / "out.keys")); }},
    {"CheckLeavesNoTemporaryFile", Nothing, "check", "", false, 0, 0, 1, "VY0 == Runtime Status Report",
     [](const Scene& s) { EXPECT_TRUE(fs::is_empty(s.PrivateTemporaryDirectory())); }},
    {"ExecuteLeavesNoTemporaryFile", Nothing, "execute", "", false, 0, 0, 1, "VY0 == Runtime Status Report",
     [](const Scene& s) { EXPECT_TRUE(fs::is_empty(s.PrivateTemporaryDirectory())); }},
    // The engine's limit of 255 characters on the names of an import's
    // listings, the deck's name with "-import" in it.
    {"ListingNameOf254Characters", Nothing, "import", "", false, 254 - 7, 0, 0, "VY0 == Runtime Status Report",
     [](const Scene& s) {
         const std::string listings = ListingsName(s.deck);
         EXPECT_TRUE(fs::is_regular_file(listings.substr(0, listings.size() - 1) + "P"));
         EXPECT_TRUE(ReadWholeFile(listings.substr(0, listings.size() - 1) + "L").starts_with(kPageHeader));
     }},
    {"ListingNameOf255Characters", Nothing, "import", "", false, 255 - 7, 0, 0,
     "datT: longer than the engine's file names (255 characters); not written (unit 17)",
     [](const Scene& s) {
         const std::string listings = ListingsName(s.deck);
         EXPECT_TRUE(fs::is_regular_file(listings.substr(0, listings.size() - 1) + "P"));
         EXPECT_EQ(NamesStarting(s.dir, fs::path(listings).filename().string() + "T"), std::vector<std::string>{});
     }},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class HostileFilesTest : public ::testing::TestWithParam<Case> {
protected:
    Scene Prepare(const Case& c) {
        const std::string tmpdir = c.tmpdirLength == 0 ? "tmp" : std::string(c.tmpdirLength, 'a');
        Scene s{dir_.path().string(), dir_.path().string() + "/" + tmpdir, ""};
        fs::create_directories(s.tmpdir);
        s.deck = s / "deck.dat";
        if (c.deckLength != 0) {
            const std::string folder = s.dir + "/";
            s.deck = folder + std::string(c.deckLength - folder.size() - 4, 'x') + ".dat";
        }
        WriteWholeFile(s.deck, ExampleDeck());
        WriteWholeFile(s / "case.keys", kKeys);
        return s;
    }
    ScratchDirectory dir_;
};

TEST_P(HostileFilesTest, KeepsWhatIsInTheWayAndSaysSo) {
    const Case& c = GetParam();
    const Scene s = Prepare(c);
    c.plant(s);
    ASSERT_FALSE(HasFatalFailure());

    pf::NumberedUnits otherRun;
    if (c.reportHeld) {
        const char* listing = std::string(c.command) == "import" ? "deck-import.daL" : "deck.daL";
        ASSERT_EQ(otherRun.OpenReport(16, s / listing, nullptr), pf::NumberedUnits::ReportOpen::Opened);
    }
    const bool deck = std::string(c.command) == "import" || std::string(c.command) == "run";
    const std::string file = deck ? "'" + s.deck + "'" : "case.keys";
    const std::string output = c.output != nullptr ? c.output : (*c.limit == '\0' ? " -o out.keys" : "");
    const Ran ran = RunPfhx(s, c.limit, std::string(c.command) + " " + file + output);
    otherRun.AbandonAll();

    EXPECT_EQ(ran.status, c.exitStatus) << ran.said;
    EXPECT_NE(ran.said.find(c.said), std::string::npos) << ran.said;
    c.kept(s);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFilesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(HostileFiles, AnEarlierReportOfTheEngineIsReplacedWhole) {
    ScratchDirectory dir;
    const Scene s{dir.path().string(), dir.path().string(), dir / "deck.dat"};
    WriteWholeFile(s.deck, ExampleDeck());
    WriteWholeFile(s / "deck-import.daL", kEarlierReport);
    const Ran ran = RunPfhx(s, "", "import deck.dat");
    EXPECT_EQ(ran.status, 0) << ran.said;
    EXPECT_EQ(ran.said.find("deck-import.daL:"), std::string::npos) << ran.said;
    EXPECT_TRUE(ReadWholeFile(s / "deck-import.daL").starts_with(kPageHeader));
}

TEST(HostileFiles, TwoRunsAtOnceShareNoFile) {
    ScratchDirectory dir;
    const Scene s{dir.path().string(), dir.path().string(), ""};
    WriteWholeFile(s / "case.keys", kKeys);
    const Ran alone = RunPfhx(s, "", "execute case.keys");
    Ran first, second;
    std::thread other([&] { first = RunPfhx(s, "", "execute case.keys"); });
    second = RunPfhx(s, "", "execute case.keys");
    other.join();
    for (const Ran* ran : {&first, &second}) {
        EXPECT_EQ(ran->status, alone.status);
        EXPECT_EQ(ran->said, alone.said);
    }
    EXPECT_TRUE(fs::is_empty(s.PrivateTemporaryDirectory()));
}

// The leftovers of runs killed in the middle are swept by the next engine
// object; those of a process that still runs are not touched.
TEST(HostileFiles, LeftoversOfAKilledRunAreSweptByTheNextRun) {
    ScratchDirectory dir;
    const Scene s{dir.path().string(), dir.path().string() + "/tmp", ""};
    fs::create_directories(s.PrivateTemporaryDirectory());
    ASSERT_EQ(::chmod(s.PrivateTemporaryDirectory().c_str(), 0700), 0);
    WriteWholeFile(s / "case.keys", kKeys);
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string killed = s.PrivateTemporaryDirectory() + "/FNAME" + std::to_string(gone);
    for (const char* ending : {".VYE", ".VYF", ".VYL", ".VYP", ".VYT", ".VYV", ".VYIPROPAD.VY"})
        WriteWholeFile(killed + ending, kEarlierReport);
    // Process 1 always runs; an id with another digit after it is another process.
    const std::string running = s.PrivateTemporaryDirectory() + "/FNAME1.VYL";
    WriteWholeFile(running, kEarlierReport);
    // A report's new file that a killed run left, whatever it begins with, is
    // swept too; one that a run holds, one made read-only and a name of
    // another form are not.
    const std::string aside = s.PrivateTemporaryDirectory() + "/.tirlo-";
    WriteWholeFile(aside + "0123456789abcdef.tmp", "half a record of a run that was killed mid-line\n");
    WriteWholeFile(aside + "00000000000000ff.tmp", kEarlierReport);
    const std::vector<std::string> kept{aside + "0000000000000001.tmp", aside + "0000000000000002.tmp",
                                        aside + "mine.tmp"};
    for (const std::string& name : kept) WriteWholeFile(name, kSomeonesData);
    const int held = ::open(kept[0].c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_EQ(::chmod(kept[1].c_str(), 0444), 0);

    const Ran ran = RunPfhx(s, "", "check case.keys -o out.keys");
    ::close(held);
    EXPECT_EQ(ran.status, 1) << ran.said;
    EXPECT_EQ(NamesStarting(s.PrivateTemporaryDirectory(), "FNAME"), std::vector<std::string>{running});
    std::vector<std::string> left = NamesStarting(s.PrivateTemporaryDirectory(), ".tirlo-");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, kept);
}

// Runs of a deck through `run`, with what stands under the reports' names.
class HostileRunFilesSlow : public ::testing::Test {
protected:
    Scene Prepare(const char* example, const char* deck = "deck.dat") {
        Scene s{dir_.path().string(), dir_.path().string() + "/tmp", dir_.path() / deck};
        fs::create_directories(s.tmpdir);
        WriteWholeFile(s.deck, pf::fixtures::SourceFile(example));
        return s;
    }
    ScratchDirectory dir_;
};

TEST_F(HostileRunFilesSlow, ADesignDeckRunThreeTimesReplacesItsOwnResultsFileEachTime) {
    const Scene s = Prepare("examples/two-stream-design.dat");
    ino_t before = 0;
    for (int run = 1; run <= 3; ++run) {
        const Ran ran = RunPfhx(s, "", "run deck.dat");
        EXPECT_EQ(ran.status, 0) << "run " << run << ": " << ran.said;
        EXPECT_EQ(ran.said.find("did not write, kept"), std::string::npos) << "run " << run << ": " << ran.said;
        ASSERT_TRUE(ReadWholeFile(s / "deck.daF").starts_with(" %%CONT\n")) << "run " << run;
        struct stat st {};
        ASSERT_EQ(::stat((s / "deck.daF").c_str(), &st), 0);
        EXPECT_NE(st.st_ino, before) << "run " << run << " left the results file of the run before";
        before = st.st_ino;
    }
    EXPECT_FALSE(fs::exists(s / "deck.datF"));
}

// A person's notes whose first lines look like the engine's records in part
// are kept byte for byte under every report's name; the reports go beside them.
TEST_F(HostileRunFilesSlow, NotesUnderTheReportsNamesAreKeptByteForByte) {
    // Its short listing "review.inT" is no other case of the input's name.
    const Scene s = Prepare("examples/two-stream-design.dat", "review.inp");
    const std::string minutes = " Minutes of the design review, 15 December, room 4, all present: notes.\n";
    const std::map<std::string, std::string> notes = {
        {"L", " ** my notes\n"}, {"V", " a note between blanks \nsecond line\n"}, {"E", minutes + " Present: all.\n"},
        {"F", minutes},          {"P", " " + std::string(68, 'x') + "\n"},        {"T", "\n *** RUNNING ORDER\n"},
    };
    for (const auto& [letter, text] : notes) WriteWholeFile(s / ("review.in" + letter), text);
    for (int run = 1; run <= 2; ++run) {
        const Ran ran = RunPfhx(s, "", "run review.inp");
        EXPECT_EQ(ran.status, 0) << ran.said;
        for (const auto& [letter, text] : notes) {
            EXPECT_EQ(ReadWholeFile(s / ("review.in" + letter)), text) << letter;
            // The report takes the input's name with its letter appended.
            EXPECT_TRUE(fs::is_regular_file(s / ("review.inp" + letter))) << letter << "\n" << ran.said;
        }
    }
}

TEST_F(HostileRunFilesSlow, EveryReportRefusedFailsTheRun) {
    const Scene s = Prepare("examples/two-stream-rating.deck");
    for (const char* name : {"deck.daL", "deck.datT", "deck.daV", "deck.daE", "deck.daP", "deck.daF"})
        fs::create_symlink(s / "nowhere", s / name);
    ASSERT_EQ(::mkfifo((s / "deck.daT").c_str(), 0600), 0);
    const Ran ran = RunPfhx(s, "", "run deck.dat");
    EXPECT_EQ(ran.status, 1) << ran.said;
    EXPECT_NE(ran.said.find("deck.daL: a symbolic link, not followed; not written"), std::string::npos) << ran.said;
    EXPECT_FALSE(fs::exists(s / "nowhere"));
    EXPECT_EQ(NamesStarting(s.dir, "deck.datL"), std::vector<std::string>{});
}

}  // namespace
}  // namespace pfhx
