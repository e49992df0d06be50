#include "cli/Commands.hpp"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/FileChecks.hpp"
#include "cli/KeyFile.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Pfhx;
using fixtures::Result;

TEST(PfhxCommands, HelpAndUsageErrors) {
    const Result help = Pfhx({"--help"});
    EXPECT_EQ(help.status, kExitCompleted);
    EXPECT_NE(help.out.find("usage: pfhx COMMAND FILE"), std::string::npos);

    EXPECT_EQ(Pfhx({}).status, kExitUsage);
    const Result unknown = Pfhx({"frobnicate", "x"});
    EXPECT_EQ(unknown.status, kExitUsage);
    EXPECT_NE(unknown.err.find("unknown command 'frobnicate'"), std::string::npos);
    EXPECT_EQ(Pfhx({"check"}).status, kExitUsage);
    EXPECT_EQ(Pfhx({"check", "a", "-o"}).status, kExitUsage);
    EXPECT_EQ(Pfhx({"check", "a", "b"}).status, kExitUsage);

    // Each command's own help, asked either way round ("pfhx help run" as
    // "pfhx run --help"), and "--" before a file name that begins with '-'.
    for (const char* command : {"run", "import", "check", "execute"}) {
        const Result own = Pfhx({command, "--help"});
        EXPECT_EQ(own.status, kExitCompleted) << command;
        EXPECT_TRUE(own.out.starts_with(std::string("usage: pfhx ") + command + " ")) << own.out;
        EXPECT_EQ(own.out.find("-o KEYFILE") != std::string::npos, std::string(command) != "run") << own.out;
        const Result asked = Pfhx({"help", command});
        EXPECT_EQ(asked.status, kExitCompleted) << command;
        EXPECT_EQ(asked.out, own.out) << command;
    }
    const Result noHelp = Pfhx({"help", "frobnicate"});
    EXPECT_EQ(noHelp.status, kExitUsage);
    EXPECT_NE(noHelp.err.find("no help for 'frobnicate'"), std::string::npos) << noHelp.err;
    // A word more than a request takes is refused, not passed over.
    const Result extraHelp = Pfhx({"help", "run", "extra"});
    EXPECT_EQ(extraHelp.status, kExitUsage);
    EXPECT_NE(extraHelp.err.find("unexpected argument 'extra' (help takes one command name)"), std::string::npos)
        << extraHelp.err;
    const Result extraVersion = Pfhx({"--version", "extra"});
    EXPECT_EQ(extraVersion.status, kExitUsage);
    EXPECT_TRUE(extraVersion.out.empty()) << extraVersion.out;
    EXPECT_NE(extraVersion.err.find("unexpected argument 'extra'"), std::string::npos) << extraVersion.err;
    const Result option = Pfhx({"check", "-x.keys"});
    EXPECT_EQ(option.status, kExitUsage);
    EXPECT_NE(option.err.find("unknown option '-x.keys'"), std::string::npos) << option.err;
    const Result named = Pfhx({"check", "--", "-o"});
    EXPECT_EQ(named.status, kExitUsage);
    EXPECT_NE(named.err.find("-o: cannot open the key file: no such file"), std::string::npos) << named.err;
}

// Without -o the keys follow the listing on standard output, whose lines are
// then comments: the whole reads back as a key file (`pfhx execute case.keys
// > results.keys`), the result-only keys skipped with their note.
TEST(PfhxCommands, WithoutAnOutputFileStandardOutputReadsBackAsAKeyFile) {
    pf::fixtures::ScratchDirectory dir;
    pf::fixtures::WriteWholeFile(dir / "case.keys", "Exch_NumStreams = 2\nExch_CoreWidth = 1.0\n");
    const Result r = Pfhx({"execute", dir / "case.keys"});
    EXPECT_NE(r.out.find("\n# message "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n# -- No solution from the rating"), std::string::npos) << r.out;
    pf::fixtures::WriteWholeFile(dir / "out.keys", r.out);
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    const KeyFileFindings findings = ReadKeyFile(dir / "out.keys", scalars, arrays);
    EXPECT_EQ(findings.refused, 0u);
    for (const KeyFileFinding& finding : findings.all) EXPECT_TRUE(finding.warning) << finding.Message();
    EXPECT_NE(scalars.Find("Exch_CoreWidth"), nullptr);
}

// "-o -" is standard output, as no -o is: no file named "-" is made.
TEST(PfhxCommands, OutputNamedDashIsStandardOutput) {
    pf::fixtures::ScratchDirectory dir;
    pf::fixtures::WriteWholeFile(dir / "case.keys", "Exch_NumStreams = 2\nExch_CoreWidth = 1.0\n");
    const std::string cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.path());
    const Result dash = Pfhx({"check", "-o", "-", "case.keys"});
    const bool made = std::filesystem::exists("-");
    std::filesystem::current_path(cwd);
    EXPECT_FALSE(made);
    EXPECT_NE(dash.out.find("\nExch_CoreWidth = 1.0  # source 1 status "), std::string::npos) << dash.out;
    EXPECT_EQ(Pfhx({"run", "-o", "-", "case.dat"}).status, kExitUsage);
}

TEST(PfhxCommands, AMissingDeckOrKeyFileIsAFileError) {
    pf::fixtures::ScratchDirectory dir;
    const Result import = Pfhx({"import", dir / "no-such.dat"});
    EXPECT_EQ(import.status, kExitUsage);
    EXPECT_NE(import.err.find("cannot read the deck"), std::string::npos);
    EXPECT_TRUE(import.out.empty());  // no run was started

    const Result run = Pfhx({"run", dir.path().string()});  // a directory is no deck
    EXPECT_EQ(run.status, kExitUsage);

    const Result check = Pfhx({"check", dir / "no-such.keys"});
    EXPECT_EQ(check.status, kExitUsage);
    EXPECT_NE(check.err.find("cannot open the key file"), std::string::npos);

    EXPECT_EQ(Pfhx({"import", std::string(300, 'x')}).status, kExitUsage);
}

// The keys would replace what they were made from: an -o naming the input,
// however it is written, is a usage error and nothing runs.
TEST(PfhxCommands, AnOutputKeyFileThatIsTheInputIsRefused) {
    pf::fixtures::ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    const std::string keys = dir / "case.keys";
    const std::string deckText = "START DARV  B1SIMUL\n010 1\nEXEC\nFINISH\n";
    const std::string keyText = "Exch_NumStreams = 2\n";
    pf::fixtures::WriteWholeFile(deck, deckText);
    pf::fixtures::WriteWholeFile(keys, keyText);
    const std::vector<std::vector<std::string>> commands = {
        {"import", deck, "-o", deck},
        {"import", deck, "-o", dir.path().string() + "/./case.dat"},
        {"check", keys, "-o", keys},
        {"execute", keys, "-o", dir.path().string() + "/../" + dir.path().filename().string() + "/case.keys"},
    };
    for (const std::vector<std::string>& args : commands) {
        const Result r = Pfhx(args);
        EXPECT_EQ(r.status, kExitUsage) << args[0] << ' ' << args[3];
        EXPECT_NE(r.err.find("is the input file; nothing was run"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_EQ(pf::fixtures::ReadWholeFile(deck), deckText);
    EXPECT_EQ(pf::fixtures::ReadWholeFile(keys), keyText);
}

// In a sticky folder (as /tmp) another user's file cannot be replaced even
// where its mode lets anyone write it: -o naming one is refused before
// anything runs, not after the whole run. The check is made as an ordinary
// user (a child process that gives up the superuser's rights); that user's
// own file in the same folder is taken.
TEST(PfhxCommands, AnotherUsersKeyFileInAStickyFolderIsRefusedUpFront) {
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's file needs the superuser";
    namespace fs = std::filesystem;
    constexpr uid_t kNobody = 65534;
    pf::fixtures::ScratchDirectory dir;
    fs::permissions(dir.path(), fs::perms(0755));
    const std::string shared = dir / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string keys = shared + "/case.keys";
    const std::string others = shared + "/others.keys";
    const std::string own = shared + "/own.keys";
    for (const std::string& file : {keys, others, own}) pf::fixtures::WriteWholeFile(file, "Exch_NumStreams = 2\n");
    ASSERT_EQ(::chmod(others.c_str(), 0666), 0);
    ASSERT_EQ(::chown(own.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(keys.c_str(), 0644), 0);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ends[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        std::ostringstream out, err;
        const int status = RunCommand({"check", keys, "-o", others}, out, err);
        std::ostringstream ownErr;
        const bool ownTaken = OutputFileUsable(own, keys, ownErr);
        const std::string said = std::to_string(status) + (ownTaken ? " own" : " not-own") + "\n" + out.str() + "|" +
                                 err.str() + ownErr.str();
        const ssize_t wrote = ::write(ends[1], said.data(), said.size());
        ::_exit(wrote == static_cast<ssize_t>(said.size()) ? 0 : 4);
    }
    ::close(ends[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << said;
    EXPECT_TRUE(said.starts_with("2 own\n|")) << said;
    EXPECT_NE(said.find("pfhx: the key file to write '" + others +
                        "' is another user's file in a folder where only its owner may replace it (a sticky folder, "
                        "as /tmp is); nothing was run"),
              std::string::npos)
        << said;
    EXPECT_EQ(pf::fixtures::ReadWholeFile(others), "Exch_NumStreams = 2\n");
}

// execute calls the engine twice (its check, then its run), each beginning
// with the engine's banner: pfhx shows the banner once, each call's status
// report heading as it comes.
TEST(PfhxCommands, ExecuteShowsTheBannerOnce) {
    pf::fixtures::ScratchDirectory dir;
    pf::fixtures::WriteWholeFile(dir / "case.keys", "Exch_NumStreams = 2\n");
    const Result r = Pfhx({"execute", dir / "case.keys", "-o", dir / "out.keys"});
    EXPECT_EQ(fixtures::Count(r.err, "Tirlo ZazurOvu with QOLM methods"), 1) << r.err;
    EXPECT_EQ(fixtures::Count(r.err, "      ========"), 1) << r.err;
    EXPECT_EQ(fixtures::Count(r.err, "VY0 == Runtime Status Report"), 2) << r.err;
}

TEST(PfhxCommands, AMalformedKeyLineStopsWithItsFileAndLine) {
    pf::fixtures::ScratchDirectory dir;
    const std::string keys = dir / "case.keys";
    pf::fixtures::WriteWholeFile(keys, "Calc_AreaFactor = 1.05\nStrm_FlowRate[2 = 3\n");
    const Result r = Pfhx({"check", keys});
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(r.err.find(keys + ":2: '[' without ']' in key Strm_FlowRate"), std::string::npos) << r.err;
}

TEST(PfhxCommands, CheckReportsAValueThatIsNotANumberWithItsKeyAndLine) {
    pf::fixtures::ScratchDirectory dir;
    const std::string keys = dir / "case.keys";
    const std::string out = dir / "checked.keys";
    pf::fixtures::WriteWholeFile(keys, "# a case\nStrm_FlowRate[1] = 12kg\n");
    const Result r = Pfhx({"check", keys, "-o", out});
    EXPECT_EQ(r.status, kExitErrors);
    EXPECT_NE(r.err.find(keys + ":2: Strm_FlowRate[1]: the value '12kg' is not a number"), std::string::npos) << r.err;
    const std::string written = pf::fixtures::ReadWholeFile(out);
    EXPECT_NE(written.find("Strm_FlowRate[1] = \"12kg\"  # source 1 status 6"), std::string::npos) << written;
}

TEST(PfhxCommands, CheckShowsALayerPatternLineItRefusedAsAText) {
    pf::fixtures::ScratchDirectory dir;
    const std::string keys = dir / "case.keys";
    const std::string out = dir / "checked.keys";
    pf::fixtures::WriteWholeFile(keys, "Exch_CoreWidth = 1.0\nExch_LayerPattern[1] = \"(AB*3\"\n");
    const Result r = Pfhx({"check", keys, "-o", out});
    EXPECT_EQ(r.status, kExitErrors);
    EXPECT_NE(r.err.find(keys + ":2: Exch_LayerPattern[1] = \"(AB*3"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("is not a number"), std::string::npos) << r.err;
    const std::string written = pf::fixtures::ReadWholeFile(out);
    EXPECT_NE(written.find("Exch_LayerPattern[1] = \"(AB*3"), std::string::npos) << written;
    EXPECT_NE(written.find("# source 1 status 6"), std::string::npos) << written;
}

}  // namespace
}  // namespace pfhx

namespace pfhx {
namespace {

// The example is complete but for its two faults, as its text says: the check
// names exactly the refused stream type and the missing pressures of stream 2.
TEST(PfhxCommands, CheckOfTheExampleGivesAcceptedRefusedAndMissingStatuses) {
    pf::fixtures::ScratchDirectory dir;
    const std::string out = dir / "checked.keys";
    const Result r = Pfhx({"check", std::string(PF_SOURCE_DIR) + "/examples/two-stream-check.keys", "-o", out});
    EXPECT_EQ(r.status, kExitErrors);
    std::vector<std::string> named;
    std::istringstream err(r.err);
    for (std::string line; std::getline(err, line);)
        if (line.find("(status ") != std::string::npos)
            named.push_back(line.substr(line.find("two-stream-check.keys")));
    EXPECT_EQ(named, (std::vector<std::string>{
                         "two-stream-check.keys:23: StrSpec_StreamType[1] = 1 (status 6, in error)",
                         "two-stream-check.keys: Strm_InletPressure[2] (status 9, missing but required)",
                         "two-stream-check.keys: Strm_OutletPressure[2] (status 9, missing but required)"}))
        << r.err;
    const std::string written = pf::fixtures::ReadWholeFile(out);
    for (const char* line :
         {"Strm_InletTemperature[1] = 300  # source 1 status 4", "Strm_OutletPressure[1] = 485000  # source 0 status 4",
          "StrSpec_StreamType[1] = 1  # source 1 status 6", "StrSpec_StreamType[2] = 2  # source 0 status 4",
          "# Strm_InletPressure[2] has no value  # status 9"}) {
        EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
    }
}

// The shipped example decks pass the whole check sequence: imported, their
// keys are checked without an error and without a step not in this build.
class ExampleDeckChecksSlow : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleDeckChecksSlow, KeysOfTheDeckPassEveryCheck) {
    // The import writes its reports beside the deck: a copy, not the source tree's.
    pf::fixtures::ScratchDirectory dir;
    const std::string deck = dir / GetParam();
    pf::fixtures::WriteWholeFile(deck,
                                 pf::fixtures::ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/" + GetParam()));
    const std::string keys = dir / "deck.keys";
    const Result import = Pfhx({"import", deck, "-o", keys});
    ASSERT_EQ(import.status, kExitCompleted) << import.err;
    const Result check = Pfhx({"check", keys, "-o", dir / "checked.keys"});
    EXPECT_EQ(check.err.find("not available"), std::string::npos) << check.err;
    EXPECT_EQ(check.status, kExitCompleted) << check.err;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleDeckChecksSlow,
                         ::testing::Values("two-stream-rating.deck", "multi-stream-rating.dat"));

// The run stops after the checks, which find the key file's two faults: the
// result keys carry what the checks put into the stores, every value marked
// the engine's.
TEST(PfhxCommands, ExecuteWritesTheResultKeysTheStoresHold) {
    pf::fixtures::ScratchDirectory dir;
    const std::string out = dir / "results.keys";
    const Result r = Pfhx({"execute", std::string(PF_SOURCE_DIR) + "/examples/two-stream-check.keys", "-o", out});
    EXPECT_EQ(r.status, kExitErrors);
    const std::string written = pf::fixtures::ReadWholeFile(out);
    for (const char* line :
         {"Exch_NumStreams = 2  # source 2 status 0\n", "PartingSheet_NumWalls = 0  # source 2 status 0\n",
          "StrSpec_StreamType[2] = 2  # source 2 status 0\n", "Strm0_PressureDrop[1] = 15000  # source 2 status 0\n"}) {
        EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
    }
    // Input keys are not written back, and no result the run did not produce.
    EXPECT_EQ(written.find("Strm_InletTemperature"), std::string::npos) << written;
    EXPECT_EQ(written.find("ExchCalc_HeatLoad"), std::string::npos) << written;
}

}  // namespace
}  // namespace pfhx
