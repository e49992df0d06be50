// `cmake --install` into a fresh prefix gives a pfhx in bin/ that runs from
// there on its own: it starts, loads the installed libraries rather than the
// build's, finds the data files beside them, the engine's public header comes
// with every header of ours that it includes, and the tree is the one the
// README lists. A host program of its own built against the install
// (examples/host/) is the README's recipe, which tests/cli/DocRecipesTest.cpp
// runs as written.

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/DocBlocks.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

namespace fs = std::filesystem;
using fixtures::Has;

using Ran = fixtures::ShellRun;
using fixtures::RunShell;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

class PfhxInstall : public ::testing::Test {
protected:
    void SetUp() override {
        const Ran install = RunShell(std::string(PF_CMAKE) + " --install " + Quoted(PF_BUILD_DIR) + " --prefix " +
                                     Quoted(prefix_.path().string()));
        ASSERT_EQ(install.status, 0) << install.said;
    }
    fs::path Installed(const std::string& name) const { return prefix_.path() / name; }
    pf::fixtures::ScratchDirectory prefix_;
};

TEST_F(PfhxInstall, TheInstalledHostStartsOnTheInstalledLibraries) {
    const std::string pfhx = Installed("bin/pfhx").string();
    const Ran help = RunShell(Quoted(pfhx) + " --help");
    EXPECT_EQ(help.status, 0) << help.said;
    EXPECT_TRUE(Has(help.said, "usage: pfhx COMMAND FILE")) << help.said;

    // The loader's own account of what it would load: every library of ours
    // from the install's folder, none from the build.
    const Ran loaded = RunShell("LD_TRACE_LOADED_OBJECTS=1 " + Quoted(pfhx));
    ASSERT_EQ(loaded.status, 0) << loaded.said;
    static const std::regex ours(R"(^\s*(lib(TirloPlateFin|PlateFinBridge|pf_\w+)\.so) => (\S+))");
    int libraries = 0;
    std::istringstream lines(loaded.said);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, ours)) continue;
        ++libraries;
        EXPECT_EQ(fs::weakly_canonical(m[3].str()), fs::weakly_canonical(Installed("lib/tirlo") / m[1].str())) << line;
    }
    EXPECT_GT(libraries, 0) << loaded.said;
}

TEST_F(PfhxInstall, TheInstalledEngineFindsItsDataFiles) {
    // A run of the shipped deck iterates to its results; its message listing
    // gives the wording of the message text file.
    pf::fixtures::ScratchDirectory work;
    const std::string deck = work / "two-stream-rating.deck";
    fs::copy_file(fs::path(PF_SOURCE_DIR) / "examples/two-stream-rating.deck", deck);
    const Ran run = RunShell("TMPDIR=" + Quoted(work.path().string()) + " " + Quoted(Installed("bin/pfhx").string()) +
                             " run " + Quoted(deck));
    EXPECT_EQ(run.status, 0) << run.said;
    EXPECT_TRUE(Has(run.said, "446  The solution converged in")) << run.said;
    for (const auto& entry : fs::directory_iterator(fs::path(PF_SOURCE_DIR) / "data"))
        EXPECT_TRUE(fs::is_regular_file(Installed("lib/tirlo") / entry.path().filename())) << entry.path();
}

TEST_F(PfhxInstall, ThePublicHeaderComesWithEveryHeaderItIncludes) {
    const fs::path include = Installed("include/tirlo");
    ASSERT_TRUE(fs::is_regular_file(include / "interface/ROruzaVuvAdozud.hpp"));
    ASSERT_TRUE(fs::is_regular_file(include / "bridge/HostBridge.hpp"));
    static const std::regex local(R"(^#include [<"]([a-z]+/[^>"]+)[>"])");
    for (const auto& entry : fs::recursive_directory_iterator(include)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, local)) continue;
            EXPECT_TRUE(fs::is_regular_file(include / m[1].str())) << entry.path() << " includes " << m[1];
        }
    }
}

// The installed tree is the README's list of it: every file the install lays
// out stands in the list (a name or a pattern of names), and every entry of
// the list stands for a file laid out.
TEST_F(PfhxInstall, TheTreeIsTheOneTheReadmeLists) {
    const fixtures::DocBlock listed = fixtures::BlockStartingWith(
        "README.md", "bin/pfhx                                                   the command-line host");
    ASSERT_FALSE(listed.text.empty());
    std::vector<std::string> patterns;
    std::istringstream lines(listed.text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() != ' ') patterns.push_back(line.substr(0, line.find(' ')));
    std::vector<int> matched(patterns.size(), 0);
    for (const auto& entry : fs::recursive_directory_iterator(prefix_.path())) {
        if (entry.is_directory()) continue;
        const std::string file = fs::relative(entry.path(), prefix_.path()).generic_string();
        int matches = 0;
        for (std::size_t i = 0; i < patterns.size(); ++i)
            if (::fnmatch(patterns[i].c_str(), file.c_str(), FNM_PATHNAME) == 0) {
                ++matches;
                ++matched[i];
            }
        EXPECT_EQ(matches, 1) << file << " is not in the README's list of the installed tree (or twice)";
    }
    for (std::size_t i = 0; i < patterns.size(); ++i)
        EXPECT_GT(matched[i], 0) << patterns[i] << " of the README's list is not installed";
}

}  // namespace
}  // namespace pfhx
