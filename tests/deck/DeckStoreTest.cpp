/*
 * Checks that resetting the deck store and the import work stores gives the fresh state, whatever
 * they held before. The stores are shared globals, so a test first fills them with dirty bytes or
 * a marker text, runs the reset or heading routine, and then looks both at what must have changed
 * and at what must have stayed. The first test ends by resetting the stores it dirtied, because
 * later tests use the same objects.
 */
#include "stores/deck/DeckStore.hpp"

#include <gtest/gtest.h>

#include "stores/ResetStore.hpp"
#include "stores/deck/DeckImportWork.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "tests/common/StoreResetCheck.hpp"

namespace pf {
namespace {

// Walks the array as one flat, 1-based run and stops at the first mismatch. The comparison is
// exact, which suits a marker such as NotGivenReal that is stored and not calculated.
template <typename Array>
bool AllEqual(const Array& a, Real value) {
    for (Int k = 1; k <= Array::Size; ++k)
        if (a.flat(k) != value) return false;
    return true;
}

TEST(DeckStore, ResetClearsEverySectionButTheFlagLines) {
    DeckStore& d = deckStore;
    // Must come before the reset: only then can the later check tell the cleared FinLines from
    // members the reset has to leave alone.
    fixtures::DirtyEveryByte(finGeometryInput);
    // Lines 090 to 099 belong to the run's start-up, not to this reset.
    EXPECT_TRUE(
        fixtures::ResetGivesFreshStore(d, ResetDeckStore, &DeckStore::DeckFlagValues, &DeckStore::DeckFlagLineGiven));
    // The fin lines of the calculation input go with the deck's fin blocks.
    EXPECT_TRUE(fixtures::IsDirtyExcept(finGeometryInput, &FinGeometryInput::FinLines));

    // The fresh state: values not given, texts blank, unit codes 1, counts 0, headings filled.
    EXPECT_TRUE(AllEqual(d.DeckOptionValues, NotGivenReal));
    EXPECT_TRUE(AllEqual(d.DeckExchangerValues, NotGivenReal));
    EXPECT_TRUE(AllEqual(d.DeckCircuitValues, NotGivenReal));
    EXPECT_TRUE(AllEqual(d.DeckStreamGeometryValues, NotGivenReal));
    EXPECT_TRUE(AllEqual(d.DeckStreamPassValues, NotGivenReal));
    EXPECT_TRUE(AllEqual(d.DeckDistributorValues, NotGivenReal));
    EXPECT_TRUE(AllEqual(d.DeckStreamProcessValues, NotGivenReal));
    EXPECT_TRUE(AllEqual(d.DeckFinValues, NotGivenReal));
    EXPECT_TRUE(AllEqual(d.DeckLayerStreamValues, NotGivenReal));
    EXPECT_TRUE(AllEqual(d.DeckLayerFractionValues, NotGivenReal));
    EXPECT_TRUE(AllEqual(d.DeckLayerSequenceValues, NotGivenReal));
    for (Int i = 1; i <= DeckStore::UnitCodeCount; ++i) EXPECT_EQ(d.DeckUnitCodes(i), 1);
    for (Int i = 1; i <= DeckStore::LineCountCount; ++i) EXPECT_EQ(d.DeckLineCounts(i), 0);
    EXPECT_EQ(d.DeckTitle, FixedText<58>());
    EXPECT_EQ(d.DeckJobName, FixedText<10>());
    EXPECT_EQ(d.DeckTextLines(3), FixedText<68>());
    EXPECT_EQ(d.DeckRunDate, FixedText<17>());
    EXPECT_EQ(d.DeckLayerPattern(8), FixedText<60>());
    EXPECT_EQ(d.DeckLayerPatternLabels(8), FixedText<4>());
    EXPECT_EQ(d.DeckEchoHeadings(23),
              FixedText<72>("      STREAM    - - - FLOW FRACTIONS IN EACH LAYER FOR THIS STREAM - - -"));

    // No dirty word is left to the tests that follow.
    ResetStore(d);
    // Needed on its own, since ResetDeckStore clears only FinLines here and leaves the other
    // members dirty.
    ResetStore(finGeometryInput);
}

TEST(DeckImportWork, TheResetOfAnImportClearsBothWorkStoresWhole) {
    fixtures::DirtyEveryByte(layerTypeWork);
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(importStreamWork, ResetDeckImportWork));
    // Relies on the line above having run ResetDeckImportWork; no member is passed as an
    // exception, so the whole store must be fresh.
    EXPECT_TRUE(fixtures::IsFreshExcept(layerTypeWork));
}

TEST(DeckStore, HeadingsAreFilledByTheirRoutines) {
    DeckStore& d = deckStore;
    // The marker shows where a routine stops writing: headings 29 and 53 change, while their
    // neighbours 28 and 54 must still read "X".
    d.DeckEchoHeadings.fill(FixedText<72>("X"));
    SetStreamGeometryEchoHeadings();
    EXPECT_EQ(d.DeckEchoHeadings(28), FixedText<72>("X"));
    EXPECT_EQ(d.DeckEchoHeadings(29), FixedText<72>("  STREAM NO.  SAME LAYER    DISTANCE"));
    EXPECT_EQ(d.DeckEchoHeadings(53),
              FixedText<72>("        SIDE        SIDE        SIDE       INLET      OUTLET    DRAW-OFF"));
    EXPECT_EQ(d.DeckEchoHeadings(54), FixedText<72>("X"));
    // The marker is not filled in again, so heading 75 still holds "X" from above and proves that
    // this routine ends at 74.
    SetStreamProcessEchoHeadings();
    EXPECT_EQ(d.DeckEchoHeadings(74),
              FixedText<72>("      NUMBER      FACTOR      FACTOR      NUMBER      FACTOR      FACTOR"));
    EXPECT_EQ(d.DeckEchoHeadings(75), FixedText<72>("X"));
    // The full reset must replace the markers left by the two partial routines, from the first
    // heading on.
    ResetDeckStore();
    EXPECT_EQ(d.DeckEchoHeadings(1),
              FixedText<72>(" ITEM NO, TITLE + 3 LINES WITH TEXT ABOUT JOB, CLIENT, DATE, FLUIDS ETC."));
    EXPECT_EQ(d.DeckEchoHeadings(78), FixedText<72>("     SCALING     SCALING   SPECIFIED   DROP TYPE   BANK TYPE"));
    // A fresh store and a reset store carry the same headings.
    EXPECT_EQ(DeckStore::DefaultEchoHeadings(), d.DeckEchoHeadings);
}

}  // namespace
}  // namespace pf
