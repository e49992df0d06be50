#include "run/CalculationStoreResets.hpp"

#include "stores/ResetStore.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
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
#include "stores/design/StreamHeatBalanceTerms.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/design/ZigBlockArrays.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DesignStreamCodes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

// The words of the stream data that the input reset leaves alone: the transfer
// rewrites the first group itself, and the design reset clears the second.
struct KeptStreamWords {
    RealArray2<20, 8> SpecifiedProcessData;
    RealArray1<20> InletNozzleVelocityHeads;
    RealArray1<20> OutletNozzleVelocityHeads;
    IntArray1<20> RedistributionPresets;
    RealArray1<20> NozzlePressureDropShare2;
    RealArray1<20> NozzlePressureDropShare;
    IntArray2<2, 20> NozzlesPerUnit;
    Int ResistanceBasis;
    RealArray1<3> MaximumDimensions;
    Real DesignFlowScaling;
    Real DesignAreaScaling;
    RealArray1<20> DesignPressure;
    Real DepthWidthRatio;
    IntArray1<20> LayerSetPresets;
    Int DoubleBankingType;
    Int GeometrySpecified;
    IntArray1<6> DesignOutputOptions;
    Int PressureDropType;

    explicit KeptStreamWords(const CalculationStreamData& d)
        : SpecifiedProcessData(d.SpecifiedProcessData),
          InletNozzleVelocityHeads(d.InletNozzleVelocityHeads),
          OutletNozzleVelocityHeads(d.OutletNozzleVelocityHeads),
          RedistributionPresets(d.RedistributionPresets),
          NozzlePressureDropShare2(d.NozzlePressureDropShare2),
          NozzlePressureDropShare(d.NozzlePressureDropShare),
          NozzlesPerUnit(d.NozzlesPerUnit),
          ResistanceBasis(d.ResistanceBasis),
          MaximumDimensions(d.MaximumDimensions),
          DesignFlowScaling(d.DesignFlowScaling),
          DesignAreaScaling(d.DesignAreaScaling),
          DesignPressure(d.DesignPressure),
          DepthWidthRatio(d.DepthWidthRatio),
          LayerSetPresets(d.LayerSetPresets),
          DoubleBankingType(d.DoubleBankingType),
          GeometrySpecified(d.GeometrySpecified),
          DesignOutputOptions(d.DesignOutputOptions),
          PressureDropType(d.PressureDropType) {}

    void RestoreInto(CalculationStreamData& d) const {
        d.SpecifiedProcessData = SpecifiedProcessData;
        d.InletNozzleVelocityHeads = InletNozzleVelocityHeads;
        d.OutletNozzleVelocityHeads = OutletNozzleVelocityHeads;
        d.RedistributionPresets = RedistributionPresets;
        d.NozzlePressureDropShare2 = NozzlePressureDropShare2;
        d.NozzlePressureDropShare = NozzlePressureDropShare;
        d.NozzlesPerUnit = NozzlesPerUnit;
        d.ResistanceBasis = ResistanceBasis;
        d.MaximumDimensions = MaximumDimensions;
        d.DesignFlowScaling = DesignFlowScaling;
        d.DesignAreaScaling = DesignAreaScaling;
        d.DesignPressure = DesignPressure;
        d.DepthWidthRatio = DepthWidthRatio;
        d.LayerSetPresets = LayerSetPresets;
        d.DoubleBankingType = DoubleBankingType;
        d.GeometrySpecified = GeometrySpecified;
        d.DesignOutputOptions = DesignOutputOptions;
        d.PressureDropType = PressureDropType;
    }
};

}  // namespace

void ResetCalculationOptions(Real& realFill, Int& integerFill) {
    realFill = NotGivenReal;
    integerFill = 0;
    // The version date, program code, version and test-build flag survive.
    programControlBlock.words.fill(kPcbInputUnit, kPcbWord17, integerFill);
    deckStore.DeckFlagValues.fill(realFill);
    deckStore.DeckFlagLineGiven.fill(integerFill);
    ResetStore(calculationOptions);
    deckReaderState.DeckEchoCode = integerFill;
    deckReaderState.DeckListingCode = integerFill;
    deckReaderState.DeckFieldFormat = integerFill;
    deckReaderState.DeckProgramCode = integerFill;
    deckReaderState.DeckRunType = integerFill;
    deckReaderState.NormalisedProgramCode = integerFill;
}

void ResetCalculationInput(Real& realFill, Int& integerFill) {
    ResetStore(designGeometryRecords);
    ResetStore(legacyOptionItems);
    {
        const KeptStreamWords kept(calculationStreamData);
        ResetStore(calculationStreamData);
        kept.RestoreInto(calculationStreamData);
    }
    ResetStore(finTypeData);
    ResetStore(exchangerBlockData);
    // Only the two exchanger words; the pad regions are rewritten per distributor end.
    distributorWork.CapSheetThickness = realFill;
    distributorWork.ExchangersPerUnit = realFill;
    ResetStore(distributorGeometry);
    ResetStore(localCoefficientBlock);
    ResetStore(inputListingTables);
    ResetStore(streamHeatBalanceTerms);
    ResetStore(layerPatternCodes);
    ResetStore(designStatusWords);
    ResetStore(zigBlockArrays);
    streamLayoutInput.LayerAllocationTable.fill(realFill);
    streamLayoutInput.LayerAllocationCodes.fill(integerFill);
    streamLayoutInput.LayerSetCodes.fill(integerFill);
    ResetFinRecords();
    ResetStore(finGeometryInput);
}

void ResetFinRecords() {
    for (Int k = 1; k <= FinRecords::Slots; ++k) ClearFinRecord(finRecords.records(k));
}

void ResetEndRegionResults(Real& realFill, Int&) {
    ResetStore(endRegionResults);
    streamLayoutInput.EndValues.fill(realFill);
}

void ResetMetalTemperatureArrays(Real&, Int&) { ResetStore(metalTemperatureArrays().further); }

void ResetMetalAndLayoutArrays(Real& realFill, Int& integerFill) {
    streamLayoutInput.LayerCrossflowValues.fill(realFill);
    streamLayoutInput.LayerCrossflowCodes.fill(integerFill);
    ResetStore(metalTemperatureArrays().first);
}

void ResetDesignStores(Real& realFill, Int& integerFill) {
    // The saved cases, the last saved case number and the three sheet values.
    ResetStore(designCaseStore);
    ResetStore(designControl);
    CalculationStreamData& d = calculationStreamData;
    d.MaximumDimensions.fill(realFill);
    d.DesignFlowScaling = realFill;
    d.DesignAreaScaling = realFill;
    d.DesignPressure.fill(realFill);
    d.DepthWidthRatio = realFill;
    d.LayerSetPresets.fill(integerFill);
    d.DoubleBankingType = integerFill;
    d.GeometrySpecified = integerFill;
    d.DesignOutputOptions.fill(integerFill);
    ResetStore(designStreamArrays);
    ResetStore(compositeCurves);
    ResetStore(designStepArrays);
    d.PressureDropType = integerFill;
    d.RedistributionPresets.fill(integerFill);
    ResetStore(designSections);
    ResetStore(designStreamCodes);
}

}  // namespace pf
