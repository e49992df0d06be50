// The README's recipe for rating a design again, run as its lines stand: the
// indented block that holds "pfhx execute examples/two-stream-design.keys" is
// run by the shell in a folder where `examples` is the source tree's and
// `build/engine` this build's engine folder, so that every line runs word for
// word. The rating must give back the design's duty, outlets and drops.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/cli/TwoStreamRateBack.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

namespace fs = std::filesystem;
using fixtures::Has;
using fixtures::ResultKeyValue;
using fixtures::RunShell;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

//! The README's indented block (four blanks to a line) that holds `line`,
//! without its indent; "" when the README has no such line.
std::string ReadmeBlockWith(const std::string& line) {
    std::istringstream readme(ReadWholeFile(std::string(PF_SOURCE_DIR) + "/README.md"));
    std::string block;
    bool found = false;
    for (std::string text; std::getline(readme, text);) {
        if (text.starts_with("    ")) {
            block += text.substr(4) + '\n';
            found = found || text.substr(4) == line;
            continue;
        }
        if (found) return block;
        block.clear();
    }
    return found ? block : "";
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

TEST(RateBackRecipeSlow, TheReadmeLinesRateTheDesignBackToItsDutyOutletsAndDrops) {
    const std::string recipe =
        ReadmeBlockWith("build/engine/pfhx execute examples/two-stream-design.keys -o build/designed.keys");
    ASSERT_FALSE(recipe.empty()) << "the README holds no recipe that starts with the design's execute";
    EXPECT_TRUE(Has(recipe, "Calc_Mode = 1")) << recipe;
    EXPECT_TRUE(Has(recipe, "Calc_Distributors = 2")) << recipe;

    ScratchDirectory dir;
    fs::create_directory_symlink(fs::path(PF_SOURCE_DIR) / "examples", dir.path() / "examples");
    fs::create_directory(dir.path() / "build");
    fs::create_directory_symlink(PF_ENGINE_DIR, dir.path() / "build/engine");
    WriteWholeFile(dir / "recipe.sh", "set -e\n" + recipe);
    const fixtures::ShellRun ran =
        RunShell("cd " + Quoted(dir.path().string()) + " && TMPDIR=" + Quoted(dir.path().string()) + " bash recipe.sh");
    ASSERT_EQ(ran.status, 0) << recipe << ran.said;
    // The returned file's result-only keys, skipped with one note; no key refused.
    EXPECT_TRUE(Has(ran.said, "more lines of result-only keys are skipped")) << ran.said;
    EXPECT_FALSE(Has(ran.said, "nothing was run")) << ran.said;

    const std::string designed = ReadWholeFile(dir / "build/designed.keys");
    const std::string rated = ReadWholeFile(dir / "build/rated.keys");
    EXPECT_EQ(ResultKeyValue(rated, "Calc_Mode"), 1.0);
    fixtures::ExpectTheTwoStreamDesignRatedBack(rated, designed);
}

}  // namespace
}  // namespace pfhx
