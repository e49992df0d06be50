// An import writes its listings beside the deck under the names a batch run
// gives its reports: it names on standard error the files of an earlier run
// that it replaced, and no other file beside the deck.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Count;
using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Result;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

constexpr const char* kReplaced = "pfhx: the import replaced files of an earlier run beside the deck:";

TEST(ImportReplacedReports, NamesTheReportsOfAnEarlierRunThatItReplaced) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck, "START DARV  B1SIMUL\n001 OPTS\n010 1\nEXEC\nFINISH\n");
    // A file whose name starts as the reports' do, which no report replaces.
    WriteWholeFile(dir / "case.dat.notes", "mine\n");

    const Result first = Pfhx({"import", deck, "-o", dir / "case.keys"});
    ASSERT_EQ(first.status, kExitCompleted) << first.err;
    EXPECT_FALSE(Has(first.err, kReplaced)) << first.err;  // nothing was there before
    ASSERT_FALSE(ReadWholeFile(dir / "case.daL").empty());

    // The import again: its listings replace those of the first.
    const Result again = Pfhx({"import", deck, "-o", dir / "case.keys"});
    ASSERT_EQ(again.status, kExitCompleted) << again.err;
    EXPECT_EQ(Count(again.err, kReplaced), 1) << again.err;
    const std::string said = again.err.substr(again.err.find(kReplaced));
    EXPECT_TRUE(Has(said.substr(0, said.find('\n') + 1), " case.daL ") ||
                Has(said.substr(0, said.find('\n') + 1), " case.daL\n"))
        << again.err;
    EXPECT_FALSE(Has(again.err, "case.dat.notes")) << again.err;
    EXPECT_EQ(ReadWholeFile(dir / "case.dat.notes"), "mine\n");
}

TEST(PfhxVersion, NamesTheVersion) {
    const Result r = Pfhx({"--version"});
    EXPECT_EQ(r.status, kExitCompleted);
    EXPECT_TRUE(std::regex_match(r.out, std::regex(R"(pfhx \d+\.\d+\.\d+ \(Tirlo plate-fin exchanger engine\)\n)")))
        << r.out;
    EXPECT_TRUE(Has(Pfhx({"--help"}).out, "--version"));
}

}  // namespace
}  // namespace pfhx
