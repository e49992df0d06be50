/*
 * Checks which words each reset of the process-wide stores clears and which it keeps. Each test
 * fills the stores with dirty bytes, runs one reset path, and then asks store by store whether the
 * contents are fresh or still dirty, apart from the members named as exceptions. The paths are the
 * six start-up resets in order, the input reset followed by the design reset, and the reset
 * between two runs of a deck. One list of stores drives both the dirtying and the clean-up, so no
 * test sees what another left behind.
 */
#include "run/CalculationStoreResets.hpp"

#include <gtest/gtest.h>

#include "stores/ResetStore.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/correlations/FinTermsTable.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/deck/InputListingTables.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignGeometryRecords.hpp"
#include "stores/design/DesignSections.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/design/DesignStepArrays.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "stores/design/LayerPatternCodes.hpp"
#include "stores/design/LegacyOptionItems.hpp"
#include "stores/design/MetalTemperatureArrays.hpp"
#include "stores/design/RatingShiftWork.hpp"
#include "stores/design/SizingPassWork.hpp"
#include "stores/design/StreamHeatBalanceTerms.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/design/StreamPathResults.hpp"
#include "stores/design/ZigBlockArrays.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/common/StoreResetCheck.hpp"

namespace pf {
namespace {

using fixtures::DirtyEveryByte;
using fixtures::IsDirtyExcept;
using fixtures::IsFreshExcept;
using fixtures::IsFreshOverDirtyBytes;
using Stream = CalculationStreamData;

// Calls `apply` with every store the start-up resets.
template <typename Apply>
void ForEveryStore(Apply apply) {
    // A store the start-up resets clear must be listed here as well as checked below. Left out, it
    // would never be dirtied, and its freshness check could pass although no reset touched it.
    apply(programControlBlock);
    apply(deckStore);
    apply(deckReaderState);
    apply(calculationOptions);
    apply(calculationStreamData);
    apply(finTypeData);
    apply(exchangerBlockData);
    apply(distributorWork);
    apply(distributorGeometry);
    apply(localCoefficientBlock);
    apply(localCoefficientRaw);
    apply(finTermsTable);
    apply(inputListingTables);
    apply(designGeometryRecords);
    apply(streamPathResults);
    apply(legacyOptionItems);
    apply(streamHeatBalanceTerms);
    apply(layerPatternCodes);
    apply(designStatusWords);
    apply(zigBlockArrays);
    apply(streamLayoutInput);
    apply(finRecords);
    apply(finGeometryInput);
    apply(endRegionResults);
    // This store is reached through an accessor. The callables take their argument as auto&, so
    // the accessor's result has to be the store itself and not a temporary.
    apply(metalTemperatureArrays());
    apply(designCaseStore);
    apply(designControl);
    apply(designStreamArrays);
    apply(compositeCurves);
    apply(designStepArrays);
    apply(designSections);
    apply(designStreamCodes);
    apply(sizingPassWork);
    apply(ratingShiftWork);
}

// Has to run before the resets under test: only over dirty contents does a fresh value prove that
// a reset wrote it.
void DirtyEveryStore() {
    ForEveryStore([](auto& store) { DirtyEveryByte(store); });
}

// The stores dirtied here are process-wide: each test leaves them fresh.
class CalculationStoreResetsTest : public ::testing::Test {
protected:
    // Uses ResetStore on each listed store and not the start-up resets, because those leave some
    // words as they were and the dirty bytes would reach the next test.
    void TearDown() override {
        ForEveryStore([](auto& store) { ResetStore(store); });
    }
};

// ResetCalculationOptions comes first because it sets the two fill values that are then handed to
// the other five resets. The start value of 99 is neither of the expected results, so the two
// checks after the call show that it wrote both.
void ResetAllInStartUpOrder() {
    Real realFill = 99.0;
    Int integerFill = 99;
    ResetCalculationOptions(realFill, integerFill);
    EXPECT_EQ(realFill, NotGivenReal);
    EXPECT_EQ(integerFill, 0);
    ResetCalculationInput(realFill, integerFill);
    ResetEndRegionResults(realFill, integerFill);
    ResetMetalTemperatureArrays(realFill, integerFill);
    ResetMetalAndLayoutArrays(realFill, integerFill);
    ResetDesignStores(realFill, integerFill);
}

// Covers the stores that start-up clears as a whole, plus the estimate's work with its four
// exceptions. The seven listed stores that keep some of their words, such as the deck store and
// the fin records, are checked in TheKeptWordsSurvive.
TEST_F(CalculationStoreResetsTest, TheSixResetsClearEveryStoreWhole) {
    DirtyEveryStore();
    ResetAllInStartUpOrder();
    EXPECT_TRUE(IsFreshExcept(calculationOptions));
    EXPECT_TRUE(IsFreshExcept(finTypeData));
    EXPECT_TRUE(IsFreshExcept(exchangerBlockData));
    EXPECT_TRUE(IsFreshExcept(distributorGeometry));
    EXPECT_TRUE(IsFreshExcept(localCoefficientBlock));
    EXPECT_TRUE(IsFreshExcept(localCoefficientRaw));
    EXPECT_TRUE(IsFreshExcept(finTermsTable));
    EXPECT_TRUE(IsFreshExcept(inputListingTables));
    EXPECT_TRUE(IsFreshExcept(designGeometryRecords));
    EXPECT_TRUE(IsFreshExcept(streamPathResults));
    EXPECT_TRUE(IsFreshExcept(legacyOptionItems));
    EXPECT_TRUE(IsFreshExcept(streamHeatBalanceTerms));
    EXPECT_TRUE(IsFreshExcept(layerPatternCodes));
    EXPECT_TRUE(IsFreshExcept(designStatusWords));
    EXPECT_TRUE(IsFreshExcept(zigBlockArrays));
    EXPECT_TRUE(IsFreshExcept(finGeometryInput));
    EXPECT_TRUE(IsFreshExcept(endRegionResults));
    // The two parts of the metal temperature arrays are checked one by one, so a failure tells
    // which of them was not cleared.
    EXPECT_TRUE(IsFreshOverDirtyBytes(metalTemperatureArrays().first));
    EXPECT_TRUE(IsFreshOverDirtyBytes(metalTemperatureArrays().further));
    EXPECT_TRUE(IsFreshExcept(designCaseStore));
    EXPECT_TRUE(IsFreshExcept(designControl));
    EXPECT_TRUE(IsFreshExcept(designStreamArrays));
    EXPECT_TRUE(IsFreshExcept(compositeCurves));
    EXPECT_TRUE(IsFreshExcept(designStepArrays));
    EXPECT_TRUE(IsFreshExcept(designSections));
    EXPECT_TRUE(IsFreshExcept(designStreamCodes));
    // The sizing pass's carried pressure slopes restart with each run.
    EXPECT_TRUE(IsFreshExcept(sizingPassWork));
    // The estimate's work is written by each estimate before it is read: a
    // reset writes none of it.
    EXPECT_TRUE(IsFreshExcept(ratingShiftWork, &RatingShiftWork::Conductance, &RatingShiftWork::Slope,
                              &RatingShiftWork::Excess, &RatingShiftWork::System));
    EXPECT_EQ(designCaseStore.LastSavedCase, 0);  // no design case survives a start-up
}

TEST_F(CalculationStoreResetsTest, TheKeptWordsSurvive) {
    DirtyEveryStore();
    ResetAllInStartUpOrder();

    // Program control block: the unit words are cleared, the version, program
    // code, test-build flag and the words of their writers elsewhere kept.
    Int dirty = 0;
    // Dirtying a lone Int the same way gives the value a kept word must still have, so the test
    // does not depend on the fill pattern itself.
    DirtyEveryByte(dirty);
    for (Int w = 1; w <= ProgramControlBlock::Words; ++w) {
        // The cleared range includes both of its end words, and the words count from 1. A word on
        // either side of the range must still equal the dirty value.
        const bool cleared = w >= kPcbInputUnit && w <= kPcbSpareWord;
        EXPECT_EQ(programControlBlock.words(w), cleared ? 0 : dirty) << "word " << w;
    }
    // The deck run itself survives; only its flag lines go.
    EXPECT_TRUE(IsDirtyExcept(deckStore, &DeckStore::DeckFlagValues, &DeckStore::DeckFlagLineGiven));
    // The reverse of the deck store: here the bulk is cleared and just two members are excepted.
    EXPECT_TRUE(IsFreshExcept(deckReaderState, &DeckReaderState::PropertyPressures, &DeckReaderState::SavedWarnings));
    // Stream data: the transfer rewrites these itself; everything else is cleared.
    EXPECT_TRUE(IsFreshExcept(calculationStreamData, &Stream::SpecifiedProcessData, &Stream::InletNozzleVelocityHeads,
                              &Stream::OutletNozzleVelocityHeads, &Stream::NozzlePressureDropShare2,
                              &Stream::NozzlePressureDropShare, &Stream::NozzlesPerUnit, &Stream::ResistanceBasis));
    EXPECT_TRUE(
        IsDirtyExcept(distributorWork, &DistributorWork::CapSheetThickness, &DistributorWork::ExchangersPerUnit));
    // Stream layout input: the fin-correlation word is not reset at start-up.
    EXPECT_TRUE(IsFreshExcept(streamLayoutInput, &StreamLayoutInput::FinCorrelationWord));
    // Fin records: four words are left to the fills.
    for (Int k = 1; k <= FinRecords::Slots; ++k) {
        // Each slot is checked as a record of its own, so the four exceptions apply in every slot
        // and the message names the one that failed.
        EXPECT_TRUE(IsFreshExcept(finRecords.records(k), &FinRecord::flowPathLengthFactor,
                                  &FinRecord::layerInternalsCode, &FinRecord::channelAspectRatio,
                                  &FinRecord::clearHeight))
            << "fin slot " << k;
    }
}

TEST_F(CalculationStoreResetsTest, TheInputResetLeavesTheDesignWordsToTheDesignReset) {
    DirtyEveryByte(calculationStreamData);
    // ResetCalculationOptions is not called in this test, so the fills start with the values it
    // would have set: NotGivenReal and 0.
    Real realFill = NotGivenReal;
    Int integerFill = 0;
    ResetCalculationInput(realFill, integerFill);
    // Seven members are excepted in each call, and the caller's are added to them. With no
    // arguments it is the same check of the stream data that follows the full start-up.
    const auto kept = [](auto... design) {
        return IsFreshExcept(calculationStreamData, &Stream::SpecifiedProcessData, &Stream::InletNozzleVelocityHeads,
                             &Stream::OutletNozzleVelocityHeads, &Stream::NozzlePressureDropShare2,
                             &Stream::NozzlePressureDropShare, &Stream::NozzlesPerUnit, &Stream::ResistanceBasis,
                             design...);
    };
    // After the input reset alone, the eleven design members have to be excepted too.
    EXPECT_TRUE(kept(&Stream::MaximumDimensions, &Stream::DesignFlowScaling, &Stream::DesignAreaScaling,
                     &Stream::DesignPressure, &Stream::DepthWidthRatio, &Stream::LayerSetPresets,
                     &Stream::DoubleBankingType, &Stream::GeometrySpecified, &Stream::DesignOutputOptions,
                     &Stream::PressureDropType, &Stream::RedistributionPresets));

    // Now the check holds without the eleven exceptions, so it is the design reset that clears
    // those members. Moving one to another reset means changing this test.
    ResetDesignStores(realFill, integerFill);
    EXPECT_TRUE(kept());
}

// Between two runs of a deck the stores a run derives from its input start
// afresh, the `ArrayModel` (with the simulation results) among them but for
// the two start-up options; the deck, the calculation options and the deck
// reader's state are the next run's input and stay as they are.
TEST_F(CalculationStoreResetsTest, BetweenDeckRunsTheDerivedStoresStartAfresh) {
    // DirtyEveryStore does not reach the array model or the simulation results, so both are
    // dirtied separately.
    DirtyEveryStore();
    DirtyEveryByte(arrayModel);
    DirtyEveryByte(simulationResults());
    Int dirty = 0;
    DirtyEveryByte(dirty);
    ResetStoresBetweenDeckRuns();
    // No exceptions here, unlike at start-up: even the deck's flag lines and the unit words of the
    // program control block have to survive between runs.
    EXPECT_TRUE(IsDirtyExcept(deckStore));
    EXPECT_TRUE(IsDirtyExcept(deckReaderState));
    EXPECT_TRUE(IsDirtyExcept(calculationOptions));
    EXPECT_TRUE(IsDirtyExcept(programControlBlock));
    EXPECT_TRUE(IsFreshExcept(distributorGeometry));
    EXPECT_TRUE(IsFreshExcept(finTypeData));
    EXPECT_TRUE(IsFreshExcept(designCaseStore));
    EXPECT_TRUE(IsFreshExcept(designStatusWords));
    EXPECT_TRUE(IsFreshOverDirtyBytes(simulationResults()));
    EXPECT_EQ(arrayModel.Ioption(kIoptionDebugOption), dirty);
    EXPECT_EQ(arrayModel.Ioption(kIoptionOutputFile), dirty);
    // The two kept options are single entries of Ioption. Setting them to 0 by hand lets the next
    // check compare the whole model without excepting anything.
    arrayModel.Ioption(kIoptionDebugOption) = 0;
    arrayModel.Ioption(kIoptionOutputFile) = 0;
    EXPECT_TRUE(IsFreshExcept(arrayModel));
    // TearDown does not cover the array model, so it is cleared here. The checks above are
    // EXPECTs, which do not end the test, so this line is reached even when one fails.
    ClearArrayModel();
}

}  // namespace
}  // namespace pf
