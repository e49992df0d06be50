/*
 * Puts the calculation's global stores back to their initial state, either whole, whole except for
 * named members, or by named members alone. Some stores are shared out: the stream data between
 * the input and design resets, the stream layout input among the input, end-region and layout
 * resets, and the metal temperature arrays between two functions. Leaving out one reset therefore
 * leaves part of such a store with old values. ResetDerivedStores runs these partial resets
 * together, and ResetStoresBetweenDeckRuns wraps it to carry two option words across.
 */
#include "run/CalculationStoreResets.hpp"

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
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

using Stream = CalculationStreamData;

// The design words of the stream data: the design reset clears them, and the
// input reset leaves them to it.
template <typename Apply>
void WithDesignStreamWords(Apply apply) {
    // Both callers take this one list: ResetCalculationInput as members to leave out,
    // ResetDesignStores as members to reset. A word added here moves from the first reset to the
    // second in one step, so the two cannot drift apart.
    apply(&Stream::MaximumDimensions, &Stream::DesignFlowScaling, &Stream::DesignAreaScaling, &Stream::DesignPressure,
          &Stream::DepthWidthRatio, &Stream::LayerSetPresets, &Stream::DoubleBankingType, &Stream::GeometrySpecified,
          &Stream::DesignOutputOptions, &Stream::PressureDropType, &Stream::RedistributionPresets);
}

}  // namespace

void ResetCalculationOptions(Real& realFill, Int& integerFill) {
    // Both arguments are outputs here, so whatever the caller passed is overwritten before
    // integerFill is used on the control block words.
    realFill = NotGivenReal;
    integerFill = 0;
    // The version date, program code, version and test-build flag survive.
    programControlBlock.words.fill(kPcbInputUnit, kPcbSpareWord, integerFill);
    // The deck store is reset by name, so its other members keep what they hold, while the
    // calculation options are rebuilt whole.
    ResetMembers(deckStore, &DeckStore::DeckFlagValues, &DeckStore::DeckFlagLineGiven);
    ResetStore(calculationOptions);
    // The property pressures and the saved warning count are kept: the property
    // set-up and the run driver set them.
    ResetStoreExcept(deckReaderState, &DeckReaderState::PropertyPressures, &DeckReaderState::SavedWarnings);
}

// The fill arguments are unnamed because the reset values come from the stores themselves. A
// different integerFill in ResetCalculationOptions would change the program control words but
// nothing reset here.
void ResetCalculationInput(Real&, Int&) {
    ResetStore(designGeometryRecords);
    ResetStore(streamPathResults);
    ResetStore(legacyOptionItems);
    // The transfer rewrites the process data, nozzle and redistribution presets
    // and the resistance basis itself; the design words are the design reset's.
    WithDesignStreamWords([](auto... design) {
        // The stream data is reset by exclusion: a member added to that store is cleared here
        // unless it is named in this list or among the design words.
        ResetStoreExcept(calculationStreamData, &Stream::SpecifiedProcessData, &Stream::InletNozzleVelocityHeads,
                         &Stream::OutletNozzleVelocityHeads, &Stream::NozzlePressureDropShare2,
                         &Stream::NozzlePressureDropShare, &Stream::NozzlesPerUnit, &Stream::ResistanceBasis,
                         design...);
    });
    ResetStore(finTypeData);
    ResetStore(exchangerBlockData);
    // Only the two exchanger words; the pad regions are rewritten per distributor end.
    ResetMembers(distributorWork, &DistributorWork::CapSheetThickness, &DistributorWork::ExchangersPerUnit);
    ResetStore(distributorGeometry);
    ResetStore(localCoefficientBlock);
    ResetStore(localCoefficientRaw);
    ResetStore(finTermsTable);
    ResetStore(inputListingTables);
    ResetStore(streamHeatBalanceTerms);
    ResetStore(layerPatternCodes);
    ResetStore(designStatusWords);
    ResetStore(zigBlockArrays);
    // This store is reset by inclusion instead: five members here, the end values in
    // ResetEndRegionResults and three more in ResetMetalAndLayoutArrays. A new member keeps its
    // old value between runs until one of these lists names it.
    ResetMembers(streamLayoutInput, &StreamLayoutInput::LayerAllocationTable, &StreamLayoutInput::LayerAllocationCodes,
                 &StreamLayoutInput::LayerSetCount, &StreamLayoutInput::LayerSetLayerCount,
                 &StreamLayoutInput::LayerSetMembers);
    ResetFinRecords();
    ResetStore(finGeometryInput);
}

void ResetFinRecords() {
    // Slots count from 1 and the last one is included, so the loop must not be turned into a
    // zero-based one.
    for (Int k = 1; k <= FinRecords::Slots; ++k) ClearFinRecord(finRecords.records(k));
}

void ResetEndRegionResults(Real&, Int&) {
    ResetStore(endRegionResults);
    ResetMembers(streamLayoutInput, &StreamLayoutInput::EndValues);
}

// The first block is left to ResetMetalAndLayoutArrays, so both functions have to run before the
// metal temperatures are fully reset.
void ResetMetalTemperatureArrays(Real&, Int&) { ResetMetalTemperatureFurtherBlocks(); }

void ResetMetalAndLayoutArrays(Real&, Int&) {
    ResetMembers(streamLayoutInput, &StreamLayoutInput::LayerCrossflowValues, &StreamLayoutInput::LayerCrossflowCodes,
                 &StreamLayoutInput::deckLayout);
    ResetMetalTemperatureFirstBlock();
}

void ResetDesignStores(Real&, Int&) {
    // The saved cases, the last saved case number and the three sheet values.
    ResetStore(designCaseStore);
    ResetStore(designControl);
    // This completes the stream data reset that ResetCalculationInput began. Running that function
    // alone would leave the design words of the previous run in place.
    WithDesignStreamWords([](auto... design) { ResetMembers(calculationStreamData, design...); });
    ResetStore(designStreamArrays);
    ResetStore(compositeCurves);
    ResetStore(designStepArrays);
    // The sizing pass's carried pressure slopes restart with every design run.
    ResetStore(sizingPassWork);
    ResetStore(ratingShiftWork);
    ResetStore(designSections);
    ResetStore(designStreamCodes);
}

void ResetDerivedStores(Real& realFill, Int& integerFill) {
    ResetCalculationInput(realFill, integerFill);
    ResetEndRegionResults(realFill, integerFill);
    ResetMetalTemperatureArrays(realFill, integerFill);
    ResetMetalAndLayoutArrays(realFill, integerFill);
    ResetDesignStores(realFill, integerFill);
    // This clears the Ioption words too, so a caller that needs one of them afterwards has to save
    // it first.
    ClearArrayModel();
}

void ResetStoresBetweenDeckRuns() {
    // ResetCalculationOptions is not called on this path because it would clear the options and
    // the deck reader state, so the fill values are set here to the same values it gives.
    Real realFill = NotGivenReal;
    Int integerFill = 0;
    // The two options are copied before the reset and written back after it. A debug option of 1,
    // for example, is held in the local copy while the model is cleared and is 1 again for the
    // next run.
    const Int debugOption = arrayModel.Ioption(kIoptionDebugOption);
    const Int outputFileOption = arrayModel.Ioption(kIoptionOutputFile);
    ResetDerivedStores(realFill, integerFill);
    arrayModel.Ioption(kIoptionDebugOption) = debugOption;
    arrayModel.Ioption(kIoptionOutputFile) = outputFileOption;
}

}  // namespace pf
