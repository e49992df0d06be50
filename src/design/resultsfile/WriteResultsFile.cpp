// The writer of the results file: the blocks in their fixed order, with the
// stage gates that end the file early for a run stopped before its results.
#include "design/resultsfile/WriteResultsFile.hpp"

#include "design/resultsfile/ProfileBlocks.hpp"
#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "design/resultsfile/ResultsFraming.hpp"
#include "stores/design/DesignGeometryRecords.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/run/ProgramCodes.hpp"

namespace pf {

namespace {

//! Stages after which the file ends: the geometry, the layer pattern, the
//! process and property data.
constexpr Int kStageGeometry = 1;
constexpr Int kStageLayerPattern = 2;
constexpr Int kStageProperties = 3;
//! The property package numbers the programs as the `ProgramCode` plus this.
constexpr Int kPropertyProgramOffset = 20;

}  // namespace

void WriteResultsFile(Int unit, Int runStage, Int programCode, const DesignStreamInts& layerSetPresets,
                      const DesignStreamInts& hotColdFlag, Int finCount, RunStatus& status) {
    const ExchangerBlockData& eb = exchangerBlockData;
    const CalculationStreamData& cs = calculationStreamData;
    const Int designStatusFlag = 1;
    // The spare run value belongs to the stand-alone input path; a run through
    // the host leaves it not given.
    WriteControlAndTitleBlocks(unit, eb.NumberOfStreams, finCount, designStatusFlag, status, kResultsFill,
                               eb.LayersPerExchanger, cs.HeatLeak, cs.HeatLeakSkewness);
    WriteFinBlocks(unit);
    WriteGeometryBlocks(unit, calculationOptions.ThermosiphonOption, layerSetPresets, hotColdFlag);
    if (programCode == kProgramCrossflow) WriteCrossflowPositionBlocks(unit, eb.FlowDirectionSign, eb.EffectiveWidth);
    if (runStage == kStageGeometry) return;
    WriteLayerPatternBlock(unit);
    if (runStage == kStageLayerPattern) return;
    WriteProcessBlocks(unit, eb.NumberOfStreams);
    WritePropertyBlocks(unit, programCode + kPropertyProgramOffset);
    if (runStage == kStageProperties) return;
    // The sixth number of each profile block's inlet row comes from a slot
    // that nothing fills.
    const RealArray1<kStreamCapacity> unfilledSlot{FillWith, 0.0};
    const DistributorGeometry& dg = distributorGeometry;
    WriteProfileBlocks(unit, programCode, designGeometryRecords.ProfileStreamRange, dg.RedistributionStep,
                       dg.ExtraLayers, cs.MassFlow, unfilledSlot);
    WriteStreamSummaryBlocks(unit, eb.NumberOfStreams);
    const Int thermosiphon = calculationOptions.ThermosiphonOption;
    if (thermosiphon != 0)
        WriteThermosiphonBlock(unit, thermosiphon, dg.DistributorType(1, kDistributorInlet),
                               dg.DistributorType(1, kDistributorOutlet), eb.OrientationFactor, cs.InletEnthalpy(1));
    if (programCode == kProgramMultiLayer &&
        calculationOptions.OutputFlags(kOutputFlagMetal) == kMetalTemperaturesAlongExchanger)
        WriteMetalTemperatureBlock(unit);
    if (programCode != kProgramDesign) WriteZigBlocks(unit, programCode);
    if (programCode == kProgramDesign)
        WriteAlternativeDesignBlocks(unit, eb.NumberOfStreams, dg.DistributorType, eb.FlowDirectionSign, cs.HeatLoad,
                                     cs.AllowedPressureDrop);
}

}  // namespace pf
