// Hostile values through run, import and execute, as a user would give them:
// each is named by its numbered message and fails the command, never a run
// "successfully completed" on a value the engine made up, and never an
// internal error.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/DeckImportFixture.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Replaced;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::SourceFile;
using pf::fixtures::WriteWholeFile;

// The rating deck's first process line and first inlet distributor line.
constexpr char kFlowLine[] = "202 1 5000 1 1";
constexpr char kPadLine[] = "141 2 1 1 250 300 100";
// A fin bank record whose thickness holds a letter, one cut off after its
// height, and one without its geometry line.
constexpr char kBankWithBadField[] = "701 X\n702 150,1,0,,,0\n703 9.5,x0.2,591,0,,1\n710 500 0.033 0.01\n";
constexpr char kCutOffBank[] = "701 X\n702 150,1,0,,,0\n703 9.5";
constexpr char kBankWithoutTheFin[] = "701 X\n702 151,1,0,,,0\n703 9.5,0.2,591,0,,1\n710 500 0.033 0.01\n";

struct HostileValue {
    const char* label;
    const char* command;  //!< "run" or "import" of the rating deck, "execute" of the design keys
    std::string from;     //!< the line of the deck replaced, "" for keys added at the end
    std::string to;       //!< its replacement, or the keys added
    std::string bank;     //!< the text of a fin data bank the keys name, "" for none
    const char* said;     //!< a piece of the numbered message on standard output
};

const HostileValue kCases[] = {
    // The flow line is line 84 of the deck file.
    {"HugeFlowRun", "run", kFlowLine, "202 1 1E30 1 1", "", "76  Line 202, item 2 (line 84 of the input file): the"},
    {"HugeFlowImport", "import", kFlowLine, "202 1 1E30 1 1", "", "76  Line 202, item 2 (line 84 of the input file)"},
    {"NanFlowRun", "run", kFlowLine, "202 1 NAN 1 1", "",
     "77  The run is not made: 1 data lines (the first is line 202, line 84 of the input"},
    {"NanFlowImport", "import", kFlowLine, "202 1 NAN 1 1", "",
     "70  The input deck reader could not take the values of 1 data lines (the first is\n"
     "    line 202, line 84 of the input file)"},
    {"NanKey", "execute", "", "Strm_InletTemperature[1] = nan", "", "2 #204.1  (1)  Str.  Inlet temperature   NaN"},
    {"PadFin21", "run", kPadLine, "141 2 21 1 250 300 100", "", "198  Line 141, item 2 (set 1): fin number 21"},
    {"PadFin99", "run", kPadLine, "141 2 99 1 250 300 100", "", "198  Line 141, item 2 (set 1): fin number 99"},
    {"PadFin10000", "run", kPadLine, "141 2 10000 1 250 300 100", "", "#141.2"},
    {"UnusedPadFin50", "execute", "", "DistOut_FinNoPad2[2] = 50", "", "198  Line 142, item 3 (set 2): fin number 50"},
    {"MainFin50", "execute", "", "StrDesign_MainFin[1] = 50", "", "198  Line 133, item 1 (set 1): fin number 50"},
    {"FinNotInTheBank", "execute", "", "StrDesign_MainFin[1] = 150", kBankWithoutTheFin,
     "169  Fin number 150 (fin slot 2) is not in the fin data bank file that the"},
    {"EmptyBank", "execute", "", "StrDesign_MainFin[1] = 150", "\n", "169  Fin number 150 (fin slot 2)"},
    {"CutOffBank", "execute", "", "StrDesign_MainFin[1] = 150", kCutOffBank,
     "168  Fin number 150 (fin slot 2): its record in the fin data bank lacks"},
    {"BankFieldThatDoesNotRead", "execute", "", "StrDesign_MainFin[1] = 150", kBankWithBadField,
     "167  Fin number 150 (fin slot 2): line 703 of its record in the fin data bank"},
};

void PrintTo(const HostileValue& c, std::ostream* os) { *os << c.label; }

class HostileValuesSlow : public ::testing::TestWithParam<HostileValue> {};

TEST_P(HostileValuesSlow, IsNamedAndFailsTheCommand) {
    const HostileValue& c = GetParam();
    ScratchDirectory dir;
    std::string file;
    if (std::string(c.command) == "execute") {
        file = (dir.path() / "case.keys").string();
        std::string keys = SourceFile("examples/two-stream-design.keys") + c.to + "\n";
        if (!c.bank.empty()) {
            const std::string bank = (dir.path() / "bank.txt").string();
            WriteWholeFile(bank, c.bank);
            keys += "PFFileName[1] = \"" + bank + "\"\n";
        }
        WriteWholeFile(file, keys);
    } else {
        file = (dir.path() / "case.dat").string();
        WriteWholeFile(file, Replaced(SourceFile("examples/two-stream-rating.deck"), c.from, c.to));
    }
    std::vector<std::string> args{c.command, file};
    if (std::string(c.command) != "run") args.insert(args.end(), {"-o", (dir.path() / "out.keys").string()});
    const fixtures::Result r = Pfhx(args);

    EXPECT_TRUE(Has(r.out, c.said)) << r.out;
    EXPECT_NE(r.status, 0) << r.err;
    EXPECT_FALSE(Has(r.err, "Run successful")) << r.err;
    EXPECT_FALSE(Has(r.out, "SUCCESSFULLY")) << r.out;
    EXPECT_FALSE(Has("\n" + r.out, "\n8 ")) << r.out;  // the engine object's notice of an internal fault
    // An import writes no key the engine would refuse on reading.
    if (std::string(c.command) == "import")
        EXPECT_FALSE(Has(pf::fixtures::ReadWholeFile((dir.path() / "out.keys").string()), "e+30"));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileValuesSlow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A fin data bank that cannot be opened at all, met by each command of a host
// whose engine folder holds no readable FinData.txt (a copy of the built
// engine's folder, its files linked where the file system allows).
struct UnreadableBankCase {
    const char* label;
    const char* command;
    bool folder;       //!< FinData.txt is a folder; else it is missing
    const char* why;   //!< what the line naming the bank says of it
    const char* said;  //!< the numbered message on standard output, "" for none (a check lists none)
};

const UnreadableBankCase kUnreadableBankCases[] = {
    {"RunMissing", "run", false, "does not exist", "171  Fin number 101 (fin slot 2) is to be taken from the fin"},
    {"CheckFolder", "check", true, "is a folder, not a file", ""},
    {"ExecuteMissing", "execute", false, "does not exist",
     "171  Fin number 101 (fin slot 2) is to be taken from the fin"},
};

void PrintTo(const UnreadableBankCase& c, std::ostream* os) { *os << c.label; }

class UnreadableBankSlow : public ::testing::TestWithParam<UnreadableBankCase> {};

TEST_P(UnreadableBankSlow, IsNamedWithItsFileAndTheFinsTheInputTakesFromIt) {
    namespace fs = std::filesystem;
    const UnreadableBankCase& c = GetParam();
    ScratchDirectory dir;
    const fs::path engine = dir.path() / "engine";
    fs::create_directories(engine);
    fs::create_directories(dir.path() / "tmp");
    for (const fs::directory_entry& entry : fs::directory_iterator(PF_ENGINE_DIR)) {
        if (entry.path().filename() == "FinData.txt") continue;
        std::error_code linked;
        fs::create_hard_link(entry.path(), engine / entry.path().filename(), linked);
        if (linked) fs::copy_file(entry.path(), engine / entry.path().filename());
    }
    if (c.folder) fs::create_directory(engine / "FinData.txt");

    std::string file;
    std::string output;
    if (std::string(c.command) == "run") {
        // The first stream's main fin is fin 101 of the bank.
        file = dir / "case.dat";
        WriteWholeFile(file, Replaced(SourceFile("examples/two-stream-rating.deck"), "133 1 2000", "133 101 2000"));
    } else {
        file = dir / "case.keys";
        WriteWholeFile(file, SourceFile("examples/two-stream-design.keys") + "StrDesign_MainFin[1] = 101\n");
        output = " -o '" + (dir / "out.keys") + "'";
    }
    const fixtures::ShellRun ran = fixtures::RunShell("TMPDIR='" + (dir / "tmp") + "' '" + (engine / "pfhx").string() +
                                                      "' " + c.command + " '" + file + "'" + output);
    EXPECT_TRUE(Has(ran.said, (engine / "FinData.txt").string() + ": the fin data bank " + c.why +
                                  "; the input takes fin 101 from it"))
        << ran.said;
    if (*c.said != '\0') {
        EXPECT_TRUE(Has(ran.said, c.said)) << ran.said;
        EXPECT_EQ(ran.status, 1) << ran.said;
    }
    EXPECT_FALSE(Has(ran.said, "SUCCESSFULLY")) << ran.said;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableBankSlow, ::testing::ValuesIn(kUnreadableBankCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pfhx
