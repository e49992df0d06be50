// The layer types a deck imports to: every layer type's element lengths add
// up to the core length the import gives, so that the host's own check of
// the keys takes them, and a deck whose stream passes a redistributor runs.
// Decks: the shipped two- and multi-stream ratings, a stream that goes on in
// a second layer type through a redistributor
// (tests/cli/decks/redistributor-rating.dat), and a redistributor (254 mm) in
// a stream's own layer type only; the stream after its redistributor.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/Commands.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::LayerTypeLengths;
using fixtures::Pfhx;
using fixtures::Replaced;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

const std::string kSource = std::string(PF_SOURCE_DIR);
const std::string kRedistributorDeck = kSource + "/tests/cli/decks/redistributor-rating.dat";

//! The shipped two-stream rating with a redistributor of 254 mm in the warm
//! stream's own layer type only, 1000 mm into its fins.
std::string LoneRedistributorDeck() {
    std::string deck = ReadWholeFile(kSource + "/examples/two-stream-rating.deck");
    deck = Replaced(deck, "\n131 1\n", "\n131 1 0 1300\n");
    deck = Replaced(deck, "142 -2 1 1 250 300 100\n", "142 -2 1 1 250 300 100\n143 1 1 1 254 100\n145 * * 1\n");
    return deck;
}

TEST(LayerLengths, EveryImportedLayerTypeAddsUpToTheCoreLength) {
    ScratchDirectory dir;
    const struct {
        const char* label;
        std::string deck;
        int layerTypes;
    } decks[] = {{"two-stream rating", ReadWholeFile(kSource + "/examples/two-stream-rating.deck"), 2},
                 {"multi-stream rating", ReadWholeFile(kSource + "/examples/multi-stream-rating.dat"), 0},
                 {"redistributor into a second layer type", ReadWholeFile(kRedistributorDeck), 3},
                 {"redistributor in its own layer type", LoneRedistributorDeck(), 2}};
    for (const auto& d : decks) {
        const std::string deck = dir / "deck.dat";
        WriteWholeFile(deck, d.deck);
        const std::string keys = dir / "imported.keys";
        const Result imported = Pfhx({"import", deck, "-o", keys});
        ASSERT_EQ(imported.status, kExitCompleted) << d.label << imported.err;
        const std::string text = ReadWholeFile(keys);
        const double core = ResultKeyValue(text, "Exch_CoreLength");
        const std::vector<double> sums = LayerTypeLengths(text);
        if (d.layerTypes > 0) EXPECT_EQ(static_cast<int>(sums.size()), d.layerTypes) << d.label;
        ASSERT_FALSE(sums.empty()) << d.label;
        for (std::size_t t = 0; t < sums.size(); ++t)
            EXPECT_NEAR(sums[t], core, 1e-6) << d.label << ": layer type " << t + 1;
        const Result checked = Pfhx({"check", keys, "-o", dir / "checked.keys"});
        EXPECT_FALSE(fixtures::Has(checked.err, "in error")) << d.label << checked.err;
    }
}

// The warm stream goes on from its redistributor in its own layers and in
// those stream 3 has left, divided by their areas on this standard core:
// their drops to the outlet (0.295 and 0.422 bar) differ by 30 %, which
// warning 456 says.
TEST(LayerLengthsSlow, ADeckWhoseStreamPassesARedistributorRuns) {
    ScratchDirectory dir;
    const std::string deck = dir / "redistributor.dat";
    WriteWholeFile(deck, ReadWholeFile(kRedistributorDeck));
    const Result run = Pfhx({"run", deck});
    EXPECT_EQ(run.status, kExitCompleted) << run.err;
    EXPECT_TRUE(fixtures::Has(run.err, "VY9 -- Run completed with results warnings")) << run.err;
    EXPECT_TRUE(fixtures::Has(run.out, "456  The frictional pressure drops of the layers stream 1 flows through side"))
        << run.out;
    EXPECT_EQ(fixtures::Count(run.out, "\n456  "), 1) << run.out;
}

}  // namespace
}  // namespace pfhx
