// Mutated versions of the example decks through the reader and the import:
// whatever a deck holds, no input reaches past a store's capacity (that would
// raise InternalError or trip the sanitizers), and the only steps that may be
// missing are the property package's parts that property lines reach.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "stores/deck/DeckImportWork.hpp"
#include "support/NumberedUnits.hpp"
#include "tests/common/DeckImportFixture.hpp"

namespace pf {
namespace {

using fixtures::DeckImportTest;
using fixtures::kDeckUnit;
using fixtures::SourceFile;

// The lines of a deck without its comment lines, so that every mutation
// lands on a line the reader takes.
std::vector<std::string> DataLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '*') lines.push_back(line);
    return lines;
}

// The two-stream example as a crossflow exchanger of three passes.
std::vector<std::string> CrossflowDeck() {
    std::vector<std::string> lines;
    for (const std::string& line : DataLines(SourceFile("examples/two-stream-rating.deck"))) {
        if (line.rfind("START", 0) == 0) {
            lines.push_back("START WOTH  B1SIMUL");
        } else if (line.rfind("102 ", 0) == 0) {
            lines.push_back("102 1 1 3 0");
            lines.push_back("106 600 600 600");
        } else {
            lines.push_back(line);
            if (line.rfind("133 ", 0) == 0) lines.push_back("135 2 1 3 2");
            if (line.rfind("131 2", 0) == 0) lines.push_back("135 1 3 1");
        }
    }
    return lines;
}

// Numbers a deck should never hold, and some it might.
const char* const kOddNumbers[] = {
    "1e300",
    "-1e300",
    "9e18",
    "-9e18",
    "1e15",
    "1e16",
    "99999999999999999999",
    "1e999",
    "-1e999",
    "0",
    "-0",
    "-1",
    "-32767",
    "32767",
    "1e-20",
    "1.0e-21",
    "-2",
    "10",
    "11",
    "21",
    "51",
    "360",
    "1.5-3",
    "2D3",
    "--3",
    "1.2.3",
    "*",
    "**",
    ",",
    "/",
    "Z",
    "YES",
    "NaN",
    "inf",
    "0.0000000000000000001",
    "12345678901234567890123",
};

// Lines that aim at the import's indices: layer types, stream numbers, passes.
const char* const kOddLines[] = {
    "115 Z 99 -5 0 25 1e9",
    "115 A 1 1 1 1 1",
    "116 1 2 1 2 1 2",
    "115 15 3 3 3",
    "115 A 99 -5 25 0 3",
    "115 B -1 1e18 2",
    "116 -7 21 1 1 1 1",
    "135 2 -3 40 -1",
    "135 -2 0 12 3",
    "102 1 1 40 0",
    "102 1 1 -4 1",
    "131 30",
    "102 1 -1 99 2 1",
    "102 1 10 11 1",
    "135 -2 -99 500 7",
    "135 2 11 1 12",
    "136 1 2 3 4 5 6",
    "137 1 0 1 0 1 1",
    "110 ||||||MM",
    "110 |",
    "110          *",
    "106 0.5 0.5 0.5 0.5",
    "143 1 2 3 200 5 -4",
    "144 -2 1 1 80 0 0.5",
    "145 10 -1 0 1 1 1",
    "132 -1 0 0.3 -500 99",
    "133 1 -100 0 100 2 1e30",
    "133A 1 1 1 1 1 1",
    "202 21 1 1 1 4 5",
    "202 -3",
    "206 -4 -5 0",
    "207 1 2 3 4 5 -6",
    "702 99 9",
    "703 1e30 -1 0",
    "710 1 2 3 4 5 6",
    "121 1 2 3 4 5 6",
    "122 1 2 3 4 5 6",
    "123 1 2 3",
    "CHANGE",
    "EXEC",
    "START WOTH  B1TSFLO",
    "START ZEBL  B1DESIG",
    "301 S    B ODD",
    "321 1 2 3 4 5 6 7 8 9 10",
    "001 OPTS B",
    "101 GEOM 2",
    "201 PROC M",
};

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Below(std::uint64_t n) { return n == 0 ? 0 : random_() % n; }

    std::string Mutate(std::vector<std::string> lines) {
        const std::uint64_t count = 1 + Below(4);
        for (std::uint64_t m = 0; m < count && !lines.empty(); ++m) {
            const std::size_t at = Below(lines.size());
            switch (Below(7)) {
                case 0: {  // a byte
                    std::string& line = lines[at];
                    if (line.empty()) break;
                    line[Below(line.size())] = static_cast<char>(Below(256));
                    break;
                }
                case 1: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at)); break;
                case 2: lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]); break;
                case 3: std::swap(lines[at], lines[Below(lines.size())]); break;
                case 4: ReplaceNumber(lines[at]); break;
                case 5:
                    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                                 kOddLines[Below(std::size(kOddLines))]);
                    break;
                default: {  // one data line with every number replaced
                    std::string& line = lines[at];
                    for (int k = 0; k < 6; ++k) ReplaceNumber(line);
                    break;
                }
            }
        }
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }

private:
    // Replaces one blank-separated field after the line number.
    void ReplaceNumber(std::string& line) {
        if (line.size() < 5 || line[0] == '*') return;
        std::vector<std::size_t> starts;
        for (std::size_t i = 4; i < line.size(); ++i)
            if (line[i] != ' ' && line[i - 1] == ' ') starts.push_back(i);
        const std::string odd = kOddNumbers[Below(std::size(kOddNumbers))];
        if (starts.empty()) {
            line += " " + odd;
            return;
        }
        const std::size_t s = starts[Below(starts.size())];
        std::size_t e = s;
        while (e < line.size() && line[e] != ' ') ++e;
        line.replace(s, e - s, odd);
    }

    std::mt19937_64 random_;
};

class DeckImportFuzzSlow : public DeckImportTest {
protected:
    // Reads and imports every run of the deck as the batch run does; returns a
    // description of what went wrong, empty when nothing did.
    std::string ReadAndImportAll(const std::string& deck, Int runMode) {
        SetUp();
        numberedUnits.Close(kDeckUnit);
        OpenDeck(deck);
        try {
            for (Int run = 1; run <= 49; ++run) {
                const RunStatus before = runStatus_;
                const bool imported = ReadAndImport(runMode);
                if (imported && runMode == 0 &&
                    (runStatus_(kRunErrors) != before(kRunErrors) || runStatus_(kRunWarnings) < before(kRunWarnings)))
                    return "a batch import changed the run's counts";
                for (Int type = 1; type <= LayerTypeWork::TypeCapacity; ++type)
                    if (layerTypeWork.ElementCount(type) > 50) return "more than 50 layer elements";
                if (messageLog.entryCount > MessageLog::MaxEntries) return "message log overflow";
                if (deckState_ == kDeckFinished || deckState_ == kDeckAtStart) break;
                runStatus_.fill(0);
            }
        } catch (const NotAvailable& e) {
            return std::string("not available: ") + e.what();
        } catch (const InternalError& e) {
            return std::string("internal error: ") + e.what();
        }
        return {};
    }
};

TEST_F(DeckImportFuzzSlow, MutatedExampleDecksNeverReachOutsideAStore) {
    const std::string multi = SourceFile("examples/multi-stream-rating.dat");
    const std::vector<std::vector<std::string>> bases = {
        DataLines(SourceFile("examples/two-stream-rating.deck")),
        DataLines(multi),
        DataLines(fixtures::WithoutPropertyLines(multi)),
        CrossflowDeck(),
        CrossflowDeck(),  // the pass numbers index the most
    };
    Mutator mutator(20240611);
    constexpr int kRounds = 1200;
    for (int round = 0; round < kRounds; ++round) {
        const auto& base = bases[static_cast<std::size_t>(round) % bases.size()];
        const std::string deck = mutator.Mutate(base);
        const std::string fault = ReadAndImportAll(deck, round % 2);
        ASSERT_TRUE(fault.empty()) << "round " << round << ": " << fault << "\n" << deck;
    }
}

}  // namespace
}  // namespace pf
