// A deck written back reads back to the case it was written from, for every
// shipped deck, a design among them, as a user keeping decks would do it:
// the deck imported (`pfhx import`), its keys executed with the deck written
// back (`Calc_VYIoutput` 1, `PFFileName[4]` naming the file), the written deck
// imported again. The two imports give the same input keys (the title lines
// `Calc_Title` included), and the keys of the written deck executed give the
// same answer as the first execution (keys the same to the character are
// the same input: those are not executed twice).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "cli/KeyFile.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/DeckImportFixture.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Pfhx;
using fixtures::Result;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

//! The keys a command asks the engine for besides the case: the deck option
//! and the file paths.
bool AsksForFiles(const std::string& key) { return key == "Calc_VYIoutput" || key == "PFFileName"; }

//! The values of a key file by key as written ("Key" or "Key[index]").
std::map<std::string, KeyLine> KeysOf(const std::string& text) {
    std::map<std::string, KeyLine> keys;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        KeyLine parsed;
        const std::string_view line = std::string_view(text).substr(from, end - from);
        EXPECT_EQ(ParseKeyLine(line, parsed), "") << line;
        if (!parsed.key.empty())
            keys[parsed.indexText.empty() ? parsed.key : parsed.key + "[" + parsed.indexText + "]"] = parsed;
        from = end + 1;
    }
    return keys;
}

//! The key file `text` without the keys that ask for files, and with the ones
//! given in `extra` after it.
std::string CaseKeys(const std::string& text, const std::string& extra = "") {
    std::string kept;
    for (const auto& [where, line] : KeysOf(text))
        if (!AsksForFiles(line.key))
            kept += where + " = " + (line.quoted ? "\"" + line.value + "\"" : line.value) + "\n";
    return kept + extra;
}

//! The keys of `a` and `b` that differ: given in one only, another text, or
//! numbers apart by more than 1e-9 of the larger; the first twenty of them
//! and how many more.
std::string Differences(const std::string& a, const std::string& b) {
    const std::map<std::string, KeyLine> x = KeysOf(a);
    const std::map<std::string, KeyLine> y = KeysOf(b);
    std::string said;
    int count = 0;
    auto note = [&](const std::string& line) {
        if (++count <= 20) said += line + "\n";
    };
    auto differ = [](const KeyLine& p, const KeyLine& q) {
        if (p.quoted || q.quoted) return p.quoted != q.quoted || p.value != q.value;
        char* endP = nullptr;
        char* endQ = nullptr;
        const double u = std::strtod(p.value.c_str(), &endP);
        const double v = std::strtod(q.value.c_str(), &endQ);
        if (*endP != '\0' || *endQ != '\0') return p.value != q.value;
        return std::fabs(u - v) > 1e-9 * std::max(std::fabs(u), std::fabs(v));
    };
    for (const auto& [where, line] : x) {
        if (AsksForFiles(line.key)) continue;
        const auto other = y.find(where);
        if (other == y.end())
            note(where + " = " + line.value + ", then none");
        else if (differ(line, other->second))
            note(where + " = " + line.value + ", then " + other->second.value);
    }
    for (const auto& [where, line] : y)
        if (!AsksForFiles(line.key) && !x.contains(where)) note(where + " none, then " + line.value);
    if (count > 20) said += "and " + std::to_string(count - 20) + " more\n";
    return said;
}

class DeckWrittenBackSlow : public ::testing::TestWithParam<const char*> {};

TEST_P(DeckWrittenBackSlow, ReadsBackToTheSameKeysAndAnswer) {
    ScratchDirectory dir;
    const std::string name = GetParam();
    const std::string deck = dir / name.substr(name.rfind('/') + 1);
    WriteWholeFile(deck, pf::fixtures::SourceFile(name));
    const Result imported = Pfhx({"import", deck, "-o", dir / "imported.keys"});
    ASSERT_EQ(imported.status, kExitCompleted) << imported.err;
    const std::string keys = ReadWholeFile(dir / "imported.keys");
    ASSERT_TRUE(KeysOf(keys).contains("Calc_Title[1]")) << keys;

    // The engine writes the deck only to a file that is there.
    const std::string written = dir / "written.dat";
    WriteWholeFile(written, "");
    WriteWholeFile(dir / "execute.keys", CaseKeys(keys, "Calc_VYIoutput = 1\nPFFileName[4] = \"" + written + "\"\n"));
    const Result executed = Pfhx({"execute", dir / "execute.keys", "-o", dir / "results.keys"});
    ASSERT_EQ(executed.status, kExitCompleted) << executed.err;
    const std::string deckWritten = ReadWholeFile(written);
    ASSERT_TRUE(deckWritten.starts_with("\nSTART ")) << deckWritten;

    const Result again = Pfhx({"import", written, "-o", dir / "again.keys"});
    ASSERT_EQ(again.status, kExitCompleted) << again.err;
    const std::string keysAgain = ReadWholeFile(dir / "again.keys");
    EXPECT_EQ(Differences(keys, keysAgain), "") << deckWritten;

    // The same input, character for character, runs to the same answer: the
    // written deck's keys are executed where they differ in any way.
    if (CaseKeys(keysAgain) == CaseKeys(keys)) return;
    WriteWholeFile(dir / "execute-again.keys", CaseKeys(keysAgain));
    const Result executedAgain = Pfhx({"execute", dir / "execute-again.keys", "-o", dir / "results-again.keys"});
    ASSERT_EQ(executedAgain.status, kExitCompleted) << executedAgain.err;
    EXPECT_EQ(Differences(ReadWholeFile(dir / "results.keys"), ReadWholeFile(dir / "results-again.keys")), "")
        << deckWritten;
}

INSTANTIATE_TEST_SUITE_P(ShippedDecks, DeckWrittenBackSlow,
                         ::testing::Values("examples/two-stream-design.dat", "examples/two-stream-rating.deck",
                                           "examples/multi-stream-rating.dat", "examples/steam-condenser.dat"),
                         [](const auto& info) {
                             std::string label = info.param;
                             label = label.substr(label.rfind('/') + 1);
                             for (char& c : label)
                                 if (c == '-' || c == '.') c = '_';
                             return label;
                         });

}  // namespace
}  // namespace pfhx
