// Every recipe of the README and of docs/ runs as written. Each indented block
// of those files is either a recipe, which the shell runs here word for word,
// or one of the blocks that are no recipe (output a command prints, a
// synopsis, a key file's syntax, the installed tree), each named with where
// it is checked; a block of neither kind fails the sweep, so that a recipe
// added to the docs is run. The recipes run in a folder laid out as the
// source folder is after `bash tools/run-example`: `examples` is the source
// tree's, `build/engine` this build's engine folder, `build/example/` holds a
// copy of the shipped rating deck, and `cmake --install build` installs this
// build. Their CMake commands take this build's compiler and generator from
// the environment (CXX, CMAKE_GENERATOR), as a user's would take theirs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/cli/DocBlocks.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/cli/TwoStreamRateBack.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

namespace fs = std::filesystem;
using fixtures::DocBlock;
using fixtures::Has;
using fixtures::ResultKeyValue;
using fixtures::ShellRun;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

//! A folder laid out as the source folder after `bash tools/run-example`.
class RecipeFolder {
public:
    RecipeFolder() {
        const fs::path root = dir_.path();
        fs::create_directory_symlink(fs::path(PF_SOURCE_DIR) / "examples", root / "examples");
        fs::create_directories(root / "build/example");
        fs::create_directory_symlink(PF_ENGINE_DIR, root / "build/engine");
        fs::create_symlink(fs::path(PF_BUILD_DIR) / "cmake_install.cmake", root / "build/cmake_install.cmake");
        fs::copy_file(fs::path(PF_SOURCE_DIR) / "examples/two-stream-rating.deck",
                      root / "build/example/two-stream-rating.deck");
    }

    //! Runs `recipe` in the folder, stopping at its first failing line.
    ShellRun Run(const std::string& recipe) const {
        WriteWholeFile(dir_ / "recipe.sh", "set -e\n" + recipe);
        std::string environment =
            "TMPDIR=" + Quoted(dir_.path().string()) + " CXX=" + Quoted(PF_CXX_COMPILER) + " CMAKE_GENERATOR=Ninja";
        const fs::path make = PF_MAKE_PROGRAM;
        if (make.has_parent_path()) environment += " PATH=" + Quoted(make.parent_path().string()) + ":\"$PATH\"";
        return fixtures::RunShell("cd " + Quoted(dir_.path().string()) + " && " + environment + " bash recipe.sh");
    }

    std::string operator/(const std::string& name) const { return dir_ / name; }

private:
    ScratchDirectory dir_;
};

// What each recipe must give, besides running to its end.

//! `pfhx check` of the shipped faulty key file: its two faults, exit 1.
void ExpectTheCheckNamesItsFaults(const RecipeFolder&, const ShellRun& ran) {
    EXPECT_EQ(ran.status, kExitErrors) << ran.said;
    EXPECT_TRUE(Has(ran.said, "StrSpec_StreamType[1] = 1 (status 6, in error)")) << ran.said;
    EXPECT_TRUE(Has(ran.said, "Strm_InletPressure[2] (status 9, missing but required)")) << ran.said;
    EXPECT_TRUE(Has(ran.said, "Strm_OutletPressure[2] (status 9, missing but required)")) << ran.said;
}

//! A number the solution prints after `label` on the line that starts with
//! `head` (after "# " where the keys follow on standard output, without -o).
double SolutionNumber(const std::string& said, const std::string& head, const std::string& label) {
    std::smatch m;
    if (!std::regex_search(said, m, std::regex("\n(?:# )?" + head + "[^\n]*[ ;,]" + label + R"( (-?\d+\.\d+) )")))
        return std::nan("");
    return std::stod(m[1].str());
}

//! The steam condenser as the README tells it: 145 kW, the water out at
//! 338.2 K, the steam out at 123.3 kPa.
void ExpectTheCondenserAsTheReadmeTellsIt(const RecipeFolder&, const ShellRun& ran) {
    ASSERT_EQ(ran.status, kExitCompleted) << ran.said;
    EXPECT_TRUE(Has(ran.said, "446  The solution converged in")) << ran.said;
    EXPECT_NEAR(SolutionNumber(ran.said, "   Exchanger:", "duty"), 145.0, 1.0) << ran.said;
    EXPECT_NEAR(SolutionNumber(ran.said, "   Stream 2", "outlet temperature") + 273.15, 338.2, 0.05) << ran.said;
    EXPECT_NEAR(SolutionNumber(ran.said, "   Stream 1", "outlet pressure"), 123.3, 0.05) << ran.said;
}

//! The rate-back of the two-stream design: the design's duty, outlets and
//! drops, the returned file's result-only keys skipped with one note and no
//! key refused.
void ExpectTheDesignRatedBack(const RecipeFolder& folder, const ShellRun& ran) {
    ASSERT_EQ(ran.status, kExitCompleted) << ran.said;
    EXPECT_TRUE(Has(ran.said, "more lines of result-only keys are skipped")) << ran.said;
    EXPECT_FALSE(Has(ran.said, "nothing was run")) << ran.said;
    const std::string designed = ReadWholeFile(folder / "build/designed.keys");
    const std::string rated = ReadWholeFile(folder / "build/rated.keys");
    EXPECT_EQ(ResultKeyValue(rated, "Calc_Mode"), 1.0);
    fixtures::ExpectTheTwoStreamDesignRatedBack(rated, designed);
}

//! What the example host prints of its rating of the shipped deck: the run
//! converges (message 446 from the installed message texts) and completes, to
//! the duty pfhx gives, 298.3 kW, with the warm stream's outlet at -163.74
//! deg C (109.41 K).
void ExpectTheHostsRating(const ShellRun& ran) {
    ASSERT_EQ(ran.status, 0) << ran.said;
    EXPECT_TRUE(Has(ran.said, "message 446\n")) << ran.said;
    EXPECT_TRUE(Has(ran.said, "status: -- Run successfully completed\n")) << ran.said;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(ran.said, m, std::regex(R"(duty: (\S+) W)"))) << ran.said;
    EXPECT_NEAR(std::stod(m[1].str()), 298.3e3, 0.01 * 298.3e3);
    ASSERT_TRUE(std::regex_search(ran.said, m, std::regex(R"(stream 1 outlet: (\S+) K \(status 0\))"))) << ran.said;
    EXPECT_NEAR(std::stod(m[1].str()), 109.40, 0.5);
}

//! The C++ compilers on the PATH (g++ and clang++, under their plain and
//! versioned names, each once: a name that leads to the same program as an
//! earlier one is left out) that take C++20: a host of the engine must build
//! with each of them. Each is named as found on the PATH (clang++-14, not the
//! clang it leads to, which would compile C).
std::vector<fs::path> Cxx20Compilers() {
    static const std::regex name(R"((g\+\+|clang\+\+)(-[0-9]+)?)");
    std::vector<fs::path> found;
    std::vector<fs::path> programs;
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "";
    for (std::size_t at = 0; at <= folders.size();) {
        std::size_t end = folders.find(':', at);
        if (end == std::string::npos) end = folders.size();
        const fs::path folder = folders.substr(at, end - at);
        at = end + 1;
        std::error_code ec;
        if (folder.empty() || !fs::is_directory(folder, ec)) continue;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (!std::regex_match(entry.path().filename().string(), name)) continue;
            const fs::path program = fs::canonical(entry.path(), ec);
            if (ec || std::find(programs.begin(), programs.end(), program) != programs.end()) continue;
            programs.push_back(program);
            const ShellRun probe =
                fixtures::RunShell(Quoted(entry.path().string()) + " -std=c++20 -x c++ -fsyntax-only /dev/null");
            if (probe.status == 0) found.push_back(entry.path());
        }
    }
    return found;
}

//! The install and the example host: a host that sets no C++ standard and
//! links only the package's targets builds against the fresh install alone
//! and rates the shipped deck through the host exchange, as the recipe built
//! it (with this build's compiler) and as every other C++20 compiler on the
//! machine builds it from the same install.
void ExpectTheHostToRateTheDeck(const RecipeFolder& folder, const ShellRun& ran) {
    const std::string project = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/host/CMakeLists.txt");
    for (const char* standard : {"CMAKE_CXX_STANDARD", "cxx_std_", "-std="}) EXPECT_FALSE(Has(project, standard));
    EXPECT_TRUE(Has(project, "target_link_libraries(rate-deck PRIVATE Tirlo::TirloPlateFin Tirlo::PlateFinBridge)\n"))
        << project;

    ASSERT_EQ(ran.status, 0) << ran.said;
    // The installed pfhx, from bin/, says what the build's says.
    const ShellRun version = fixtures::RunShell(Quoted(PF_PFHX) + " --version");
    ASSERT_EQ(version.status, 0) << version.said;
    EXPECT_TRUE(Has(ran.said, version.said)) << ran.said;
    ExpectTheHostsRating(ran);

    const fs::path recipeCompiler = fs::canonical(PF_CXX_COMPILER);
    int built = 0;
    for (const fs::path& compiler : Cxx20Compilers()) {
        if (fs::canonical(compiler) == recipeCompiler) continue;
        SCOPED_TRACE(compiler.string());
        const std::string host = "build/host-" + std::to_string(++built);
        ExpectTheHostsRating(
            folder.Run("cmake -S examples/host -B " + host +
                       " -DCMAKE_PREFIX_PATH=\"$PWD/build/tirlo\" -DCMAKE_CXX_COMPILER=" + Quoted(compiler.string()) +
                       "\ncmake --build " + host + "\n" + host + "/rate-deck build/example/two-stream-rating.deck\n"));
    }
    ::testing::Test::RecordProperty("other_cxx20_compilers", built);
}

//! A recipe, by its first line, and what it must give.
struct Recipe {
    const char* label;
    const char* firstLine;
    void (*expect)(const RecipeFolder&, const ShellRun&);
};

const Recipe kRecipes[] = {
    {"check", "build/engine/pfhx check examples/two-stream-check.keys", ExpectTheCheckNamesItsFaults},
    {"condenser", "build/engine/pfhx execute examples/steam-condenser.keys", ExpectTheCondenserAsTheReadmeTellsIt},
    {"rate_back", "build/engine/pfhx execute examples/two-stream-design.keys -o build/designed.keys",
     ExpectTheDesignRatedBack},
    {"install", "cmake --install build --prefix build/tirlo", ExpectTheHostToRateTheDeck},
};

//! The blocks that are no recipe, by their first line, and where each is checked.
struct OtherBlock {
    const char* firstLine;
    const char* checked;
};

const OtherBlock kOtherBlocks[] = {
    {"bash tools/run-example", "a Release build of its own; its run is the main job, below"},
    {"-- Solution of the rating (run 1 of the deck), from its result keys:", "the main job's output, below"},
    {"bash tools/test", "continuous integration runs it"},
    {"bash tools/fuzz/run", "continuous integration runs it"},
    {"pfhx run DECK                      stand-alone batch run of every run of a deck;",
     "the synopsis of the commands (CommandsTest)"},
    {"# comments start with '#'", "a key file's syntax with notes beside it (KeyFileTest)"},
    {"bin/pfhx                                                   the command-line host",
     "the installed tree (InstallTest)"},
};

const Recipe* RecipeOf(const DocBlock& block) {
    for (const Recipe& recipe : kRecipes)
        if (block.FirstLine() == recipe.firstLine) return &recipe;
    return nullptr;
}

TEST(DocRecipes, EveryIndentedBlockIsARecipeOrAKnownOtherBlock) {
    const std::vector<DocBlock> blocks = fixtures::DocumentationBlocks();
    std::vector<std::string> firstLines;
    for (const DocBlock& block : blocks) {
        const std::string first = block.FirstLine();
        firstLines.push_back(first);
        bool other = false;
        for (const OtherBlock& known : kOtherBlocks) other = other || first == known.firstLine;
        EXPECT_TRUE(RecipeOf(block) != nullptr || other)
            << block.file << ":" << block.line << ": a block that is neither a recipe run here nor a known other one:\n"
            << block.text;
    }
    // No entry stands for a block the docs no longer hold.
    auto holds = [&](const char* first) {
        return std::find(firstLines.begin(), firstLines.end(), first) != firstLines.end();
    };
    for (const Recipe& recipe : kRecipes) EXPECT_TRUE(holds(recipe.firstLine)) << recipe.firstLine;
    for (const OtherBlock& known : kOtherBlocks) EXPECT_TRUE(holds(known.firstLine)) << known.firstLine;
}

std::vector<DocBlock> RecipeBlocks() {
    std::vector<DocBlock> recipes;
    for (DocBlock& block : fixtures::DocumentationBlocks())
        if (RecipeOf(block) != nullptr) recipes.push_back(std::move(block));
    return recipes;
}

class DocRecipesSlow : public ::testing::TestWithParam<DocBlock> {};

TEST_P(DocRecipesSlow, RunsAsWrittenAndGivesWhatTheDocSays) {
    const DocBlock& block = GetParam();
    const RecipeFolder folder;
    const ShellRun ran = folder.Run(block.text);
    SCOPED_TRACE(block.file + ":" + std::to_string(block.line) + "\n" + block.text);
    RecipeOf(block)->expect(folder, ran);
}

INSTANTIATE_TEST_SUITE_P(Docs, DocRecipesSlow, ::testing::ValuesIn(RecipeBlocks()), [](const auto& info) {
    std::string name;
    for (const char c : fs::path(info.param.file).stem().string())
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + "_" + RecipeOf(info.param)->label;
});

// The comment line of `pfhx check` that the README and docs/FILE-SAFETY.md
// quote is one that the check of the keys `pfhx import` gives of the shipped
// rating deck writes, word for word (a line break in a quotation reads as a
// blank).
TEST(DocQuotations, TheQuotedCheckLineIsOneTheCheckWrites) {
    ScratchDirectory dir;
    const std::string deck = dir / "two-stream-rating.deck";
    WriteWholeFile(deck, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/two-stream-rating.deck"));
    ASSERT_EQ(fixtures::Pfhx({"import", deck, "-o", dir / "imported.keys"}).status, kExitCompleted);
    ASSERT_EQ(fixtures::Pfhx({"check", dir / "imported.keys", "-o", dir / "checked.keys"}).status, kExitCompleted);
    const std::string checked = ReadWholeFile(dir / "checked.keys");
    const std::regex quotation("`(# Exch_ThConA =[^`]*)`");
    for (const char* file : {"README.md", "docs/FILE-SAFETY.md"}) {
        const std::string text = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/" + file);
        int quoted = 0;
        for (auto m = std::sregex_iterator(text.begin(), text.end(), quotation); m != std::sregex_iterator(); ++m) {
            std::string line = (*m)[1].str();
            std::replace(line.begin(), line.end(), '\n', ' ');
            EXPECT_TRUE(Has(checked, "\n" + line + "\n")) << file << ": " << line;
            ++quoted;
        }
        EXPECT_GT(quoted, 0) << file;
    }
}

// The README's example of a warning naming its line in the deck file: line
// 332 of the shipped rating deck, with a decimal comma, is its line 119.
TEST(DocQuotations, TheQuotedFileLineIsTheOneTheReaderNames) {
    const std::string readme = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/README.md");
    std::smatch quoted;
    ASSERT_TRUE(std::regex_search(readme, quoted, std::regex(R"(\(LINE\s+(\d+)\s+OF THE INPUT FILE\))")));
    ScratchDirectory dir;
    const std::string deck = dir / "two-stream-rating.deck";
    const std::string shipped = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/two-stream-rating.deck");
    WriteWholeFile(deck, fixtures::Replaced(shipped, "332 35.7330 28.1350", "332 35.7330,28.1350"));
    const fixtures::Result r = fixtures::Pfhx({"import", deck, "-o", dir / "imported.keys"});
    EXPECT_TRUE(Has(r.err,
                    "** WARNING I2 **  LINE 332 ,  CHARACTER 12  IS INCORRECT :- SOME INPUT DATA MAY BE "
                    "MIS-INTERPRETED (LINE " +
                        quoted[1].str() + " OF THE INPUT FILE)\n"))
        << r.err;
}

// The main job: tools/run-example's run of the shipped rating deck, whose
// solution is the README's block after it, byte for byte.
TEST(DocRecipesSlow, TheMainJobPrintsTheReadmesSolutionBlock) {
    const DocBlock shown = fixtures::BlockStartingWith(
        "README.md", "-- Solution of the rating (run 1 of the deck), from its result keys:");
    ASSERT_FALSE(shown.text.empty());
    const RecipeFolder folder;
    const ShellRun ran = folder.Run("build/engine/pfhx run build/example/two-stream-rating.deck > main-job.out\n");
    ASSERT_EQ(ran.status, kExitCompleted) << ran.said;
    const std::string out = ReadWholeFile(folder / "main-job.out");
    const std::size_t at = out.rfind("-- Solution of ");
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.substr(at), shown.text);
}

}  // namespace
}  // namespace pfhx
