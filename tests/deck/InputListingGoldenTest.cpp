// Golden listings of the shipped example decks through the batch run: a copy of
// each deck is run with `pfhx run` in a scratch directory, the input listing is
// cut out of the printer listing ("L") and the 80-column listing ("T": the
// deck's name with its last letter replaced, or for a ".dat" deck "<deck>.datT",
// since "<deck>.daT" would be the deck's own name but for the case of a
// letter), and the two are compared with tests/deck/golden/<deck>.txt.
//
// The cut runs from the first "**INPUT-" section header to the run's closing
// lines (" *** RUN n ..."), which are left out together with the blank lines
// before them: they tell how far the rest of the run got, not what the input
// was. Nothing in the cut changes from run to run (the page headers carry the
// program's version and version date, fixed in the build, and no clock reading
// or file name), so nothing is masked.
//
// To regenerate the golden files after an intended change of the listing:
//   PF_REGENERATE_LISTINGS=1 build-test/tests/pf_tests_deck --gtest_filter='InputListingGoldenSlow.*'
// and review the difference (git diff tests/deck/golden). Without the variable
// the test only compares and never writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/DeckImportFixture.hpp"
#include "tests/common/GoldenListing.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

const std::string kGoldenFolder = std::string(PF_SOURCE_DIR) + "/tests/deck/golden/";

//! The input listing within a listing file: from its first section header to
//! the run's closing lines, without the blank lines before those.
std::string InputListingOf(const std::string& file) {
    const std::vector<std::string> lines = fixtures::ReadLines(file);
    std::size_t from = 0;
    while (from < lines.size() && lines[from].rfind(" **INPUT-", 0) != 0) ++from;
    std::size_t to = from;
    while (to < lines.size() && lines[to].rfind(" *** RUN", 0) != 0) ++to;
    while (to > from && lines[to - 1].find_first_not_of(' ') == std::string::npos) --to;
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += lines[i] + "\n";
    return text;
}

//! The name of the 80-column listing of a run of `deck`.
std::string ColumnListingName(const std::string& deck) {
    const std::string replaced = deck.substr(0, deck.size() - 1) + "T";
    const bool own = std::equal(replaced.begin(), replaced.end(), deck.begin(), deck.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return own ? deck + "T" : replaced;
}

class InputListingGoldenSlow : public ::testing::Test {
protected:
    void TearDown() override { numberedUnits.CloseAll(); }

    // The input listings of a batch run of an example deck, as the golden file
    // holds them.
    static std::string ListingOf(const std::string& deckName) {
        fixtures::ScratchDirectory dir;
        const std::string deck = dir / deckName;
        fixtures::WriteWholeFile(deck, fixtures::SourceFile("examples/" + deckName));
        std::ostringstream out, err;
        // How the run ends after its listing is not what is compared.
        const int status = pfhx::RunCommand({"run", deck}, out, err);
        EXPECT_NE(status, pfhx::kExitUsage) << err.str();
        const std::string stem = deck.substr(0, deck.size() - 1);
        std::ostringstream text;
        text << "== printer unit ==\n" << InputListingOf(stem + "L");
        text << "== 80-column unit ==\n" << InputListingOf(ColumnListingName(deck));
        const std::string listing = text.str();
        EXPECT_NE(listing.find("**INPUT-O"), std::string::npos) << err.str();
        return listing;
    }

    static void Compare(const std::string& deckName, const std::string& listing) {
        fixtures::CompareWithGoldenListing(kGoldenFolder + deckName.substr(0, deckName.rfind('.')) + ".txt", listing);
    }
};

TEST_F(InputListingGoldenSlow, TwoStreamRating) {
    Compare("two-stream-rating.deck", ListingOf("two-stream-rating.deck"));
}

TEST_F(InputListingGoldenSlow, MultiStreamRating) {
    Compare("multi-stream-rating.dat", ListingOf("multi-stream-rating.dat"));
}

}  // namespace
}  // namespace pf
