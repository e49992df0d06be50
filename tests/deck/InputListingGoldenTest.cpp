// Golden listings of the shipped example decks: each deck is read and imported
// as the batch run does, the built input checks run over it, and the input
// listing is written on a printer unit and an 80-column unit. The two
// listings and the printer page's line counter and page number afterwards are
// compared with tests/deck/golden/<deck>.txt.
//
// The batch run reaches the listing only after the geometry preprocessing and
// the transfer into the calculation stores; until those steps are built the
// listing is called here right after the checks, with the counts the run
// driver passes taken from the checked array model. Omitted option and
// exchanger items then show the calculation stores' values as the start-up
// leaves them. The property lines are left out of the decks: their unit
// conversion, which the import needs, is not built either.
//
// To regenerate the golden files after an intended change of the listing:
//   PF_REGENERATE_LISTINGS=1 build-test/tests/pf_tests_deck --gtest_filter='InputListingGoldenSlow.*'
// and review the difference (git diff tests/deck/golden). Without the variable
// the test only compares and never writes them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "deck/DeckWriters.hpp"
#include "run/CheckInputData.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/InputListingTables.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/IgeomPFWords.hpp"
#include "stores/run/IoptionWords.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/RunDriverState.hpp"
#include "support/Types.hpp"
#include "tests/common/DeckImportFixture.hpp"
#include "tests/deck/InputListingStores.hpp"

namespace pf {
namespace {

const std::string kGoldenFolder = std::string(PF_SOURCE_DIR) + "/tests/deck/golden/";

class InputListingGoldenSlow : public fixtures::DeckImportTest {
protected:
    void SetUp() override {
        ClearArrayModel();
        fixtures::ResetListingStores();
        programControlBlock.words(kPcbVersionYear) = 2000;  // a page header of fixed words
        DeckImportTest::SetUp();
    }

    // The listing of an example deck, as the golden file holds it.
    std::string ListingOf(const std::string& deckName) {
        const std::string deck = fixtures::WithoutPropertyLines(fixtures::SourceFile("examples/" + deckName));
        // The reader's echo of the deck is no part of the listing: the
        // listing units open after the import.
        EXPECT_TRUE(ImportDeck(deck, kRunModeBatch)) << deckName;
        OpenListings(true, true, false);
        Int programCode = programCode_;
        programControlBlock.words(kPcbProgramCode) = programCode;
        try {
            CheckInputData(programCode, runStatus_);
        } catch (const NotAvailable&) {
            // A check not in this build: the checks before it have run.
        }
        FixedText<5> programName;
        FillProgramName(programCode, programName);
        printControl_(kPcLineCount) = 0;
        printControl_(kPcPageNumber) = 0;
        const ArrayModel& am = arrayModel;
        WriteInputListing(printControl_, 0, am.Ioption(kIoptionFinSlotsInUse), am.Ioption(kIoptionDistributorOption),
                          am.Ioption(kIoptionStreamCount), am.IgeomPF(kIgeomPFCrossflowPasses), programName);
        std::ostringstream text;
        text << "== printer unit ==\n" << Joined(PrinterRecords());
        text << "== 80-column unit ==\n" << Joined(ColumnRecords());
        text << "== line counter " << printControl_(kPcLineCount) << ", page " << printControl_(kPcPageNumber)
             << " ==\n";
        return text.str();
    }

    static void Compare(const std::string& deckName, const std::string& listing) {
        const std::string golden = kGoldenFolder + deckName.substr(0, deckName.rfind('.')) + ".txt";
        const char* regenerate = std::getenv("PF_REGENERATE_LISTINGS");
        if (regenerate != nullptr && std::string(regenerate) == "1") {
            std::filesystem::create_directories(kGoldenFolder);
            std::ofstream(golden, std::ios::binary) << listing;
            GTEST_SKIP() << "wrote " << golden;
        }
        std::ifstream in(golden, std::ios::binary);
        ASSERT_TRUE(in) << golden << " is missing; see the head of this file to write it";
        std::ostringstream expected;
        expected << in.rdbuf();
        EXPECT_EQ(expected.str(), listing) << "the listing of " << deckName << " differs from " << golden;
    }
};

TEST_F(InputListingGoldenSlow, TwoStreamRating) {
    Compare("two-stream-rating.dat", ListingOf("two-stream-rating.dat"));
}

TEST_F(InputListingGoldenSlow, MultiStreamRating) {
    Compare("multi-stream-rating.dat", ListingOf("multi-stream-rating.dat"));
}

}  // namespace
}  // namespace pf
