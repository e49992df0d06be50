// `cmake --install` into a fresh prefix gives a host that runs from there on
// its own: it starts, loads the installed libraries rather than the build's,
// finds the data files beside them, and the engine's public header comes with
// every header of ours that it includes. A host program of its own
// (examples/host/) builds against the install through its CMake package and
// rates the shipped deck.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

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
    const std::string pfhx = Installed("lib/tirlo/pfhx").string();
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
        EXPECT_EQ(fs::path(m[3].str()), Installed("lib/tirlo") / m[1].str()) << line;
    }
    EXPECT_GT(libraries, 0) << loaded.said;
}

TEST_F(PfhxInstall, TheInstalledEngineFindsItsDataFiles) {
    // A run of the shipped deck iterates to its results; its message listing
    // gives the wording of the message text file.
    pf::fixtures::ScratchDirectory work;
    const std::string deck = work / "two-stream-rating.deck";
    fs::copy_file(fs::path(PF_SOURCE_DIR) / "examples/two-stream-rating.deck", deck);
    const Ran run = RunShell("TMPDIR=" + Quoted(work.path().string()) + " " +
                             Quoted(Installed("lib/tirlo/pfhx").string()) + " run " + Quoted(deck));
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

// The example host, built with the build's compiler against the fresh
// install only (its CMake package), rates the shipped deck through the host
// exchange: the run converges (message 446 from the installed message texts)
// to the duty pfhx gives, 298.3 kW, with the warm stream's outlet at
// -163.74 deg C (109.41 K).
// A build and a run: among the slow suites.
class PfhxInstallSlow : public PfhxInstall {};

TEST_F(PfhxInstallSlow, AHostBuiltAgainstTheInstallRatesTheShippedDeck) {
    pf::fixtures::ScratchDirectory work;
    const std::string build = work / "host-build";
    std::string configure = Quoted(PF_CMAKE) + " -S " + Quoted(std::string(PF_SOURCE_DIR) + "/examples/host") + " -B " +
                            Quoted(build) + " -G Ninja -DCMAKE_CXX_COMPILER=" + Quoted(PF_CXX_COMPILER) +
                            " -DCMAKE_PREFIX_PATH=" + Quoted(prefix_.path().string());
    if (std::string(PF_MAKE_PROGRAM).size() > 0) configure += " -DCMAKE_MAKE_PROGRAM=" + Quoted(PF_MAKE_PROGRAM);
    const Ran configured = RunShell(configure);
    ASSERT_EQ(configured.status, 0) << configured.said;
    const Ran built = RunShell(Quoted(PF_CMAKE) + " --build " + Quoted(build));
    ASSERT_EQ(built.status, 0) << built.said;

    const std::string deck = work / "two-stream-rating.deck";
    fs::copy_file(fs::path(PF_SOURCE_DIR) / "examples/two-stream-rating.deck", deck);
    const Ran rated =
        RunShell("TMPDIR=" + Quoted(work.path().string()) + " " + Quoted(build + "/rate-deck") + " " + Quoted(deck));
    ASSERT_EQ(rated.status, 0) << rated.said;
    EXPECT_TRUE(Has(rated.said, "message 446\n")) << rated.said;
    EXPECT_TRUE(Has(rated.said, "status: -- Run successfully completed\n")) << rated.said;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(rated.said, m, std::regex(R"(duty: (\S+) W)"))) << rated.said;
    EXPECT_NEAR(std::stod(m[1].str()), 298.3e3, 0.01 * 298.3e3);
    ASSERT_TRUE(std::regex_search(rated.said, m, std::regex(R"(stream 1 outlet: (\S+) K \(status 0\))"))) << rated.said;
    EXPECT_NEAR(std::stod(m[1].str()), 109.40, 0.5);
}

}  // namespace
}  // namespace pfhx
