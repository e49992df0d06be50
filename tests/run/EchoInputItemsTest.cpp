// The driver's echo of a deck's input items runs the four stand-alone deck
// checks in their order on the deck just read.
#include "run/EchoInputItems.hpp"

#include <gtest/gtest.h>

#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/RunDriverState.hpp"
#include "tests/common/DeckImportFixture.hpp"

namespace pf {
namespace {

using fixtures::SourceFile;

class EchoInputItemsTest : public fixtures::DeckImportTest {};

// The two-stream example is clean input: every check passes without an error,
// and the distributor records hold the pad fins of the deck (fin 1 at both
// streams' inlets and outlets).
TEST_F(EchoInputItemsTest, TheTwoStreamExampleEchoesWithoutErrors) {
    ASSERT_TRUE(ImportDeck(SourceFile("examples/two-stream-rating.deck")));
    programControlBlock.words(kPcbProgramCode) = kProgramMultiStream;
    runDriverState.printControl = printControl_;
    runStatus_.fill(0);
    EchoInputItems(runStatus_);
    EXPECT_EQ(runStatus_(kRunErrors), 0);
    for (Int s = 1; s <= 2; ++s) {
        EXPECT_EQ(distributorGeometry.InletPadFin1(s), 1) << s;
        EXPECT_EQ(distributorGeometry.OutletPadFin1(s), 1) << s;
    }
}

}  // namespace
}  // namespace pf
