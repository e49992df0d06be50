// An import writes its listings beside the deck under names of their own, the
// deck's name with "-import" before its extension: the reports a run of the
// deck wrote are kept, and a second import names the listings of the first
// that it replaced, and no other file beside the deck.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

constexpr const char* kReplaced = "pfhx: the import replaced the listings of an earlier import beside the deck:";

//! Every file of the folder with its contents.
std::map<std::string, std::string> FilesIn(const ScratchDirectory& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    return files;
}

TEST(ImportListings, KeepTheReportsOfARunOfTheDeck) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck, "START DARV  B1SIMUL\n001 OPTS\n010 1\nEXEC\nFINISH\n");
    // A file whose name starts as the listings' do, which no listing replaces.
    WriteWholeFile(dir / "case-import.dat.notes", "mine\n");
    Pfhx({"run", deck});
    const std::map<std::string, std::string> afterTheRun = FilesIn(dir);
    ASSERT_TRUE(afterTheRun.contains("case.daL") && afterTheRun.contains("case.daE"));

    const Result first = Pfhx({"import", deck, "-o", dir / "case.keys"});
    ASSERT_EQ(first.status, kExitCompleted) << first.err;
    EXPECT_FALSE(Has(first.err, kReplaced)) << first.err;  // nothing of an import was there before
    std::map<std::string, std::string> afterTheImport = FilesIn(dir);
    for (const auto& [name, text] : afterTheRun) EXPECT_EQ(afterTheImport[name], text) << name;
    EXPECT_TRUE(afterTheImport["case-import.daL"].starts_with("1 ")) << afterTheImport["case-import.daL"];

    // The import again: its listings replace those of the first, and say so.
    const Result again = Pfhx({"import", deck, "-o", dir / "case.keys"});
    ASSERT_EQ(again.status, kExitCompleted) << again.err;
    EXPECT_EQ(Count(again.err, kReplaced), 1) << again.err;
    const std::string said = again.err.substr(again.err.find(kReplaced));
    const std::string line = said.substr(0, said.find('\n') + 1);
    EXPECT_TRUE(Has(line, " case-import.daL ") || Has(line, " case-import.daL\n")) << again.err;
    EXPECT_FALSE(Has(line, "case.da")) << again.err;
    EXPECT_FALSE(Has(again.err, "case-import.dat.notes")) << again.err;
    afterTheImport = FilesIn(dir);
    for (const auto& [name, text] : afterTheRun) EXPECT_EQ(afterTheImport[name], text) << name;
}

// A deck whose name with "-import" would pass the engine's 255 characters is
// refused before anything runs, saying why; a deck of 248 imports.
TEST(ImportListings, ANameTooLongForTheListingsIsRefusedWithItsReason) {
    ScratchDirectory dir;
    const std::string folder = dir.path().string() + "/";
    const auto deckOf = [&](std::size_t length) {
        return folder + std::string(length - folder.size() - 4, 'x') + ".dat";
    };
    for (const std::size_t length : {std::size_t{248}, std::size_t{249}}) {
        const std::string deck = deckOf(length);
        WriteWholeFile(deck, "START DARV  B1SIMUL\n001 OPTS\n010 1\nEXEC\nFINISH\n");
        const Result r = Pfhx({"import", deck, "-o", dir / "case.keys"});
        if (length == 248) {
            EXPECT_EQ(r.status, kExitCompleted) << r.err;
            continue;
        }
        EXPECT_EQ(r.status, kExitUsage) << r.err;
        EXPECT_TRUE(Has(r.err, "', longer than 255 characters; nothing was imported")) << r.err;
    }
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
