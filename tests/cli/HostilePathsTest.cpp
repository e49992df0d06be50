// pfhx against paths and names where they meet the engine's naming rules:
// special files as banks and decks, short and extensionless names in
// sub-folders, a deck named like the host's default name, a user's file named
// like the engine's own, read-only and private key files, empty and too many
// runs. Each case runs a command in a folder of its own and checks its
// numbered message or its words, its exit status, that every file it made lies
// in the folder it may make files in, and that every file of the user it did
// not own is unchanged, byte for byte and by mode.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cli/FileChecks.hpp"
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

//! The shipped two-stream rating deck without its property lines: its import
//! and its reports are what these cases are about, not its run.
std::string RatingDeck() { return pf::fixtures::WithoutPropertyLines(SourceFile("examples/two-stream-rating.deck")); }

//! Design keys whose check is quick and complete, with fin 101 of the fin
//! data bank as the first stream's main fin.
std::string DesignKeys(const std::string& more) {
    return SourceFile("examples/two-stream-design.keys") + "StrDesign_MainFin[1] = 101\n" + more;
}

//! A deck of `runs` runs of nothing but their control lines.
std::string EmptyRuns(int runs) {
    std::string deck;
    for (int i = 0; i < runs; ++i) deck += "START DARV  B1SIMUL\nEXEC\n";
    return deck + "FINISH\n";
}

//! What a file is: its bytes (of a regular file; of a large one, its size
//! only), its type and its mode.
struct FileState {
    std::string bytes;
    std::uintmax_t size;
    fs::file_type type;
    fs::perms mode;
    bool operator==(const FileState&) const = default;
};

//! Every name under `root` (at any depth, links not followed) but the private
//! temporary directory, which is the engine's own.
std::map<std::string, FileState> Snapshot(const fs::path& root) {
    std::map<std::string, FileState> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (*relative.begin() == "tmp") {
            it.disable_recursion_pending();
            continue;
        }
        const fs::file_status status = fs::symlink_status(it->path());
        const bool regular = status.type() == fs::file_type::regular;
        const std::uintmax_t size = regular ? fs::file_size(it->path()) : 0;
        constexpr std::uintmax_t kComparedBytes = 1024 * 1024;
        files[relative.string()] = {regular && size <= kComparedBytes ? ReadWholeFile(it->path().string()) : "", size,
                                    status.type(), status.permissions()};
    }
    return files;
}

//! A command run in the folder of its case, with the private temporary
//! directory under it: the working folder and TMPDIR are put back after.
class InFolder {
public:
    explicit InFolder(const fs::path& dir) : tmpdir_((dir / "tmp").string()), back_(fs::current_path()) {
        fs::create_directories(dir / "tmp");
        fs::current_path(dir);
    }
    ~InFolder() { fs::current_path(back_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fixtures::TemporaryDirectoryAt tmpdir_;
    fs::path back_;
};

struct PathCase {
    const char* label;
    void (*plant)();                //!< the case's files, in the working folder
    std::vector<std::string> args;  //!< the command line
    int exitStatus;
    const char* said;                     //!< a piece of what pfhx said, on either stream
    const char* madeIn;                   //!< the folder new files may lie in ("." the case's own), "" none
    std::vector<std::string> replaced;    //!< files of the user the command may replace
    const char* standardInput = nullptr;  //!< a file of the case that the command reads as its standard input
};

const PathCase kCases[] = {
    // Files that are no regular file are refused at once, with why.
    {"DeviceAsTheBank",
     [] { WriteWholeFile("case.keys", DesignKeys("PFFileName[1] = \"/dev/zero\"\n")); },
     {"check", "case.keys", "-o", "out.keys"},
     1,
     "/dev/zero: the fin data bank is not a regular file; the input takes fin 101 from it",
     ".",
     {}},
    {"DeviceAsTheBankOfARun",
     [] { WriteWholeFile("case.keys", DesignKeys("PFFileName[1] = \"/dev/zero\"\n")); },
     {"execute", "case.keys", "-o", "out.keys"},
     1,
     "171  Fin number 101 (fin slot 2) is to be taken from the fin data bank",
     ".",
     {}},
    // A bank path that names no file is error 188 of the execution too, which
    // takes the fins its check loaded: its status never says it went well.
    {"DanglingLinkAsTheBankOfARun",
     [] {
         fs::create_symlink("nowhere", "bank");
         WriteWholeFile("case.keys", DesignKeys("PFFileName[1] = \"bank\"\n"));
     },
     {"execute", "case.keys", "-o", "out.keys"},
     1,
     "VY9 -- Run completed:   1 errors",
     ".",
     {}},
    {"FifoWithAWriterAsTheBank",
     [] {
         ASSERT_EQ(::mkfifo("bank", 0600), 0);
         WriteWholeFile("case.keys", DesignKeys("PFFileName[1] = \"bank\"\n"));
     },
     {"check", "case.keys", "-o", "out.keys"},
     1,
     "bank: the fin data bank is not a regular file",
     ".",
     {}},
    {"FolderAsTheBank",
     [] {
         fs::create_directory("bank");
         WriteWholeFile("case.keys", DesignKeys("PFFileName[1] = \"bank\"\n"));
     },
     {"check", "case.keys", "-o", "out.keys"},
     1,
     "bank: the fin data bank named by the host is a folder, not a file; the one beside the engine is read",
     ".",
     {}},
    {"DeviceAsTheDeck", [] {}, {"run", "/dev/zero"}, 2, "'/dev/zero': not a regular file", "", {}},
    {"FifoWithAWriterAsTheDeck",
     [] { ASSERT_EQ(::mkfifo("deck.dat", 0600), 0); },
     {"import", "deck.dat"},
     2,
     "'deck.dat': not a regular file",
     "",
     {}},
    {"DeckOverTheSizeLimit",
     [] {
         WriteWholeFile("deck.dat", RatingDeck());
         fs::resize_file("deck.dat", 16 * 1024 * 1024 + 1);
     },
     {"run", "deck.dat"},
     2,
     "'deck.dat': it is larger than the 16 MiB the engine reads",
     "",
     {}},
    // Names made from the deck's stay in its folder; a deck is never renamed.
    {"ShortNameInASubFolder",
     [] {
         fs::create_directory("runs");
         WriteWholeFile("runs/7", RatingDeck());
     },
     {"import", "runs/7"},
     0,
     "VY0 == Runtime Status Report",
     "runs",
     {}},
    {"ExtensionlessNameInSubFolders",
     [] {
         fs::create_directories("a/b");
         WriteWholeFile("a/b/x", RatingDeck());
     },
     {"import", "a/b/x"},
     0,
     "VY0 == Runtime Status Report",
     "a/b",
     {}},
    {"DeckNamedLikeTheHostsDefault",
     [] { WriteWholeFile("FNAME.VYI", RatingDeck()); },
     {"import", "FNAME.VYI"},
     0,
     "VY0 == Runtime Status Report",
     ".",
     {}},
    {"UsersFileNamedLikeTheEngines",
     [] {
         WriteWholeFile("deck.dat", RatingDeck());
         WriteWholeFile(".tirlo-mine.tmp", "mine\n");
         WriteWholeFile(".tirlo-0123456789ABCDEF.tmp", "mine too\n");
     },
     {"import", "deck.dat"},
     0,
     "VY0 == Runtime Status Report",
     ".",
     {}},
    // A case file without the extension that the generated deck's name
    // replaces names none: nothing is made or swept one folder up.
    {"ExtensionlessCaseFileInASubFolder",
     [] {
         fs::create_directories("cases/g");
         WriteWholeFile("cases/g/ab", "case\n");
         WriteWholeFile("cases/.tirlo-mine.tmp", "mine\n");
         WriteWholeFile("case.keys", DesignKeys("Calc_VYIoutput = 1\nPFFileName[2] = \"cases/g/ab\"\n"));
     },
     {"check", "case.keys", "-o", "out.keys"},
     0,
     "VY0 == Runtime Status Report",
     ".",
     {}},
    {"HostNamedGeneratedDeckThatDoesNotExist",
     [] { WriteWholeFile("case.keys", DesignKeys("Calc_VYIoutput = 1\nPFFileName[4] = \"out.gxd\"\n")); },
     {"check", "case.keys", "-o", "out.keys"},
     1,
     "PFFileName[4] = \"out.gxd\" (status 6, in error)",
     ".",
     {}},
    // A person's one line of a padded record's width under a report's name is kept.
    {"OneLineOfNotesOfTheTitlesWidth",
     [] {
         WriteWholeFile("notes.inp", RatingDeck());
         WriteWholeFile("notes-import.inT", " " + std::string(67, 'x') + " \n");
         WriteWholeFile("notes-import.inE", " " + std::string(74, 'x') + " \n");
         WriteWholeFile("notes-import.inV", " " + std::string(78, 'x') + " \n");
     },
     {"import", "notes.inp"},
     0,
     "notes-import.inT: a file this engine did not write, kept; the output goes to notes-import.inpT",
     ".",
     {}},
    // The -o file: looked at before the run, its mode kept.
    {"ReadOnlyKeyFile",
     [] {
         WriteWholeFile("case.keys", DesignKeys(""));
         WriteWholeFile("out.keys", "# earlier keys\n");
         fs::permissions("out.keys", fs::perms(0444));
     },
     {"check", "case.keys", "-o", "out.keys"},
     2,
     "pfhx: the key file to write 'out.keys' is read-only; nothing was run",
     "",
     {}},
    {"PrivateKeyFile",
     [] {
         WriteWholeFile("case.keys", DesignKeys(""));
         WriteWholeFile("out.keys", "# earlier keys\n");
         fs::permissions("out.keys", fs::perms(0600));
     },
     {"check", "case.keys", "-o", "out.keys"},
     0,
     "VY0 == Runtime Status Report",
     ".",
     {"out.keys"}},
    {"KeyFileOfALongName",
     [] { WriteWholeFile("case.keys", DesignKeys("")); },
     {"check", "case.keys", "-o", std::string(250, 'k')},
     0,
     "VY0 == Runtime Status Report",
     ".",
     {}},
    {"KeyFileIsALink",
     [] {
         WriteWholeFile("case.keys", DesignKeys(""));
         WriteWholeFile("other.keys", "# someone's keys\n");
         fs::create_symlink("other.keys", "out.keys");
     },
     {"check", "case.keys", "-o", "out.keys"},
     2,
     "'out.keys' is a symbolic link, which is not followed; nothing was run",
     "",
     {}},
    {"KeyFileIsAFolder",
     [] {
         WriteWholeFile("case.keys", DesignKeys(""));
         fs::create_directory("out.keys");
     },
     {"check", "case.keys", "-o", "out.keys"},
     2,
     "'out.keys' is a folder; nothing was run",
     "",
     {}},
    {"KeyFileWithoutAName",
     [] { WriteWholeFile("case.keys", DesignKeys("")); },
     {"check", "case.keys", "-o", ""},
     2,
     "pfhx: the key file to write '' is no file name; nothing was run",
     "",
     {}},
    // Runs a deck holds: none of data, and more than the engine reads.
    {"ImportOfARunWithoutData",
     [] { WriteWholeFile("deck.dat", EmptyRuns(1)); },
     {"import", "deck.dat", "-o", "out.keys"},
     1,
     "81  Run 1 of the input deck has no data lines between its START and EXEC lines",
     ".",
     {}},
    {"ImportOfThreeHundredRuns",
     [] {
         const std::string first = RatingDeck().substr(0, RatingDeck().rfind("FINISH"));
         WriteWholeFile("deck.dat", first + EmptyRuns(299));
     },
     {"import", "deck.dat", "-o", "out.keys"},
     0,
     "80  An import takes the first run of the input deck only. Runs after it, not\n    imported: 299 (the last of "
     "them is run 300).",
     ".",
     {}},
    {"RunOfThreeHundredRuns",
     [] { WriteWholeFile("deck.dat", EmptyRuns(300)); },
     {"run", "deck.dat"},
     1,
     "79  Runs of the input deck beyond the 50 that the engine reads from one deck, not\n    read or run: 250. Please "
     "split the deck.",
     ".",
     {}},
    {"DataLineGivenTwice",
     [] {
         WriteWholeFile("deck.dat",
                        fixtures::Replaced(RatingDeck(), "202 1 5000 1 1", "202 1 5000 1 1\n202 1 6000 1 1"));
     },
     {"import", "deck.dat", "-o", "out.keys"},
     0,
     "78  Data line 202 (set 1, line 85 of the input file) is given again in this run",
     ".",
     {}},
    // A deck that cannot be opened is named with the system's reason.
    {"DeckBeneathAFile",
     [] { WriteWholeFile("notes.txt", "a file, not a folder\n"); },
     {"import", "notes.txt/deck.dat", "-o", "out.keys"},
     2,
     "pfhx: cannot read the deck 'notes.txt/deck.dat': Not a directory\n",
     "",
     {}},
    // A stream of the process is no deck, even when it reads a deck: the
    // reports would be named after /proc/self/fd/ or /dev/fd/.
    {"ProcessStreamAsTheDeck",
     [] { WriteWholeFile("deck.dat", RatingDeck()); },
     {"run", "/proc/self/fd/0"},
     2,
     "cannot read the deck '/proc/self/fd/0': it is a stream of this process",
     "",
     {},
     "deck.dat"},
    {"ProcessStreamAsTheDeckThroughDevFd",
     [] { WriteWholeFile("deck.dat", RatingDeck()); },
     {"run", "/dev/fd/0"},
     2,
     "cannot read the deck '/dev/fd/0': it is a stream of this process",
     "",
     {},
     "deck.dat"},
    {"ProcessStreamAsTheDeckOfAnImport",
     [] { WriteWholeFile("deck.dat", RatingDeck()); },
     {"import", "/proc/self/fd/0", "-o", "out.keys"},
     2,
     "cannot read the deck '/proc/self/fd/0': it is a stream of this process",
     "",
     {},
     "deck.dat"},
    // Bytes that are no whole UTF-8 character, C1 and bidirectional controls
    // (U+202E would show the rest of the line backwards) are shown escaped.
    {"NameWithStrayBytes",
     [] {},
     {"run", "bad\xc2\x85\xff\xc3\xa9\xe2\x80\xae.dat"},
     2,
     "'bad\\xc2\\x85\\xff\xc3\xa9\\xe2\\x80\\xae.dat'",
     "",
     {}},
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.label; }

class HostilePathsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(HostilePathsTest, SaysWhyKeepsTheUsersFilesAndMakesFilesOnlyInTheirFolder) {
    const PathCase& c = GetParam();
    ScratchDirectory dir;
    fixtures::Result r;
    std::map<std::string, FileState> before;
    std::map<std::string, FileState> after;
    {
        const InFolder in(dir.path());
        c.plant();
        ASSERT_FALSE(HasFatalFailure());
        before = Snapshot(dir.path());
        // A FIFO has a writer meanwhile: a read of it would wait for ever.
        int writer = -1;
        if (fs::is_fifo(fs::symlink_status("bank")) || fs::is_fifo(fs::symlink_status("deck.dat")))
            writer = ::open(fs::is_fifo(fs::symlink_status("bank")) ? "bank" : "deck.dat", O_RDWR | O_NONBLOCK);
        // Standard input read from a file of the case meanwhile.
        const int savedInput = c.standardInput != nullptr ? ::dup(0) : -1;
        if (c.standardInput != nullptr) {
            const int input = ::open(c.standardInput, O_RDONLY);
            ASSERT_GE(input, 0);
            ASSERT_EQ(::dup2(input, 0), 0);
            ::close(input);
        }
        r = fixtures::Pfhx(c.args);
        if (savedInput >= 0) {
            ::dup2(savedInput, 0);
            ::close(savedInput);
        }
        if (writer >= 0) ::close(writer);
        after = Snapshot(dir.path());
    }

    EXPECT_EQ(r.status, c.exitStatus) << r.err << r.out;
    EXPECT_TRUE(Has(r.err + r.out, c.said)) << r.err << r.out;
    for (const auto& [name, state] : before) {
        const auto now = after.find(name);
        ASSERT_NE(now, after.end()) << name << " was removed";
        if (std::find(c.replaced.begin(), c.replaced.end(), name) != c.replaced.end()) {
            EXPECT_EQ(now->second.mode, state.mode) << name << " lost its mode";
        } else {
            EXPECT_EQ(now->second, state) << name << " was changed";
        }
    }
    for (const auto& [name, state] : after) {
        if (before.contains(name)) continue;
        const std::string folder = fs::path(name).parent_path().string();
        EXPECT_TRUE(*c.madeIn != '\0' && folder == (std::string(c.madeIn) == "." ? "" : c.madeIn))
            << name << " was made outside the folder of the name it is made from";
        EXPECT_FALSE(fs::path(name).filename().string().starts_with(".tirlo-")) << name << " was left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePathsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// /dev/stdin names no file of its own, even when it reads one: the reports
// could be named after nothing (/dev/stdiL), so the deck is refused.
TEST(HostilePaths, StandardInputIsNoDeck) {
    ScratchDirectory dir;
    WriteWholeFile(dir / "deck.dat", RatingDeck());
    const fixtures::ShellRun ran = fixtures::RunShell(
        "cd '" + dir.path().string() + "' && ASAN_OPTIONS=detect_leaks=0 '" PF_PFHX "' run /dev/stdin < deck.dat");
    EXPECT_EQ(ran.status, 2) << ran.said;
    EXPECT_TRUE(Has(ran.said, "cannot read the deck '/dev/stdin': it is a stream of this process")) << ran.said;
}

// A deck that becomes a FIFO, a folder or a device (a link to one) just
// before pfhx opens it is refused at once, as one found so at the first look:
// an open of a FIFO without a writer would otherwise wait for ever.
struct SwapCase {
    const char* label;
    void (*swap)(const std::string& deck);
    const char* command;
    const char* said;
};

const SwapCase kSwaps[] = {
    {"Fifo", [](const std::string& deck) { ASSERT_EQ(::mkfifo(deck.c_str(), 0600), 0); }, "run",
     "not a regular file (a pipe, a device or a socket)"},
    {"Folder", [](const std::string& deck) { fs::create_directory(deck); }, "import", "it is a directory"},
    {"Device", [](const std::string& deck) { fs::create_symlink("/dev/zero", deck); }, "run",
     "not a regular file (a pipe, a device or a socket)"},
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.label; }

//! The swap of the case under way, for the hook that takes no other argument.
const SwapCase* swapUnderWay = nullptr;

class DeckSwappedBeforeItsOpen : public ::testing::TestWithParam<SwapCase> {};

TEST_P(DeckSwappedBeforeItsOpen, IsRefusedAtOnceAndNothingIsWritten) {
    const SwapCase& c = GetParam();
    ScratchDirectory dir;
    const InFolder in(dir.path());
    WriteWholeFile("deck.dat", RatingDeck());
    WriteWholeFile("out.keys", "Calc_AreaFactor = 1.05\n");
    swapUnderWay = &c;
    beforeDeckOpen = [](const std::string& deck) {
        fs::remove(deck);
        swapUnderWay->swap(deck);
    };
    // Should the open wait on the FIFO after all, a writer ends the wait
    // after five seconds, so that the case fails rather than hangs.
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 500 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done) return;
        const int writer = ::open((dir / "deck.dat").c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    });
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> args{c.command, "deck.dat"};
    if (std::string(c.command) == "import") args.insert(args.end(), {"-o", "out.keys"});
    const fixtures::Result r = fixtures::Pfhx(args);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    done = true;
    watchdog.join();
    beforeDeckOpen = nullptr;

    EXPECT_EQ(r.status, kExitUsage) << r.err;
    EXPECT_LT(seconds, 1.0) << r.err;
    EXPECT_TRUE(Has(r.err, std::string("pfhx: cannot read the deck 'deck.dat': ") + c.said + "\n")) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"deck.dat", "out.keys", "tmp"}));
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
    EXPECT_EQ(ReadWholeFile("out.keys"), "Calc_AreaFactor = 1.05\n");
}

INSTANTIATE_TEST_SUITE_P(Swaps, DeckSwappedBeforeItsOpen, ::testing::ValuesIn(kSwaps),
                         [](const auto& info) { return std::string(info.param.label); });

// The listings an import wrote hold its first run's title alone: a second
// import of the deck replaces them, as its own.
TEST(HostilePaths, AnImportReplacesTheListingsOfItsEarlierImport) {
    ScratchDirectory dir;
    const InFolder in(dir.path());
    WriteWholeFile("deck.inp", RatingDeck());
    ASSERT_EQ(fixtures::Pfhx({"import", "deck.inp", "-o", "out.keys"}).status, 0);
    ASSERT_TRUE(ReadWholeFile("deck-import.inT").starts_with(" N2COOLER"));
    const auto names = [&] {
        std::vector<std::string> all;
        for (const auto& [name, state] : Snapshot(dir.path())) all.push_back(name);
        return all;
    };
    const std::vector<std::string> first = names();
    const fixtures::Result again = fixtures::Pfhx({"import", "deck.inp", "-o", "out.keys"});
    EXPECT_EQ(again.status, 0);
    EXPECT_FALSE(Has(again.err, "did not write")) << again.err;
    EXPECT_EQ(names(), first);
}

// A stop asked while a deck is being read (SIGTERM as the reading begins) ends
// the run there: the status says so, the exit status is 1, and the end of the
// deck, whose unknown line would be warned about, is never read. The deck
// takes seconds to read whole (a slow test: a process of its own and a deck of
// 9 MB).
TEST(HostilePathsSlow, ASignalDuringReadingStopsTheRunAtOnce) {
    ScratchDirectory dir;
    const std::string deck = RatingDeck();
    const std::size_t exec = deck.rfind("EXEC");
    std::string comments;
    for (int i = 0; i < 120000; ++i) comments += "* " + std::string(70, 'x') + "\n";
    WriteWholeFile(dir / "big.dat", deck.substr(0, exec) + comments + "999 THE END OF THE DECK\n" + deck.substr(exec));
    // The signal goes as the progress line that begins the reading comes; the
    // time from it to the final status line is measured in milliseconds. The
    // lines are read through a copy of the co-process's output: bash closes
    // its own as soon as the co-process ends, and a fast run would lose its
    // last lines to that.
    const fixtures::ShellRun ran = fixtures::RunShell(
        "cd '" + dir.path().string() +
        "' && mkdir -p tmp && TMPDIR=tmp bash -c '"
        "coproc P { \"" PF_PFHX
        "\" run big.dat 2>&1 >out.txt & echo \"pid $!\"; wait $!; echo \"exit status $?\"; }; "
        "exec {out}<&\"${P[0]}\"; "
        "while IFS= read -r line <&\"$out\"; do echo \"$line\"; case $line in "
        "\"pid \"*) pid=${line#pid } ;; "
        "*\"processing user input data\"*) kill -TERM $pid; sent=$(date +%s%N) ;; "
        "*\"Run stopped\"*) echo \"stopped after $(( ($(date +%s%N) - sent) / 1000000 )) ms\" ;; esac; done'");
    EXPECT_TRUE(Has(ran.said, "VY9 -- Run stopped at the user's request")) << ran.said;
    EXPECT_TRUE(Has(ran.said, "exit status 1")) << ran.said;
    EXPECT_FALSE(Has(ran.said, "999 THE END")) << ran.said;
    EXPECT_TRUE(Has(ReadWholeFile(dir / "out.txt"), "196  The run has been stopped at the user's request"));
    // Within a second as the engine looks at the request on every line; more
    // on a machine under load is still far less than the whole deck's reading.
    const std::size_t at = ran.said.find("stopped after ");
    ASSERT_NE(at, std::string::npos) << ran.said;
    EXPECT_LT(std::stoi(ran.said.substr(at + 14)), 2000) << ran.said;
    // The reports of the stopped run are dropped: no report was there before.
    EXPECT_FALSE(fs::exists(dir / "big.daL"));
}

}  // namespace
}  // namespace pfhx
