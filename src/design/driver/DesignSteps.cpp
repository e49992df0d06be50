/*
 * Adapts the design steps, whose argument lists all differ, to one signature taking a DesignRun,
 * so that a driver can call them through a single table. Each adapter makes one call, filling its
 * arguments from the shared stores and from the run state in DesignRun. Steps hand results to one
 * another mostly through those stores, and the sizing outcome travels in the run header. No
 * adapter checks that an earlier step has run, so the caller must keep the order, with the trace
 * start before any step that reads the trace unit.
 */
#include "design/driver/DesignSteps.hpp"

#include "design/StartDesignTrace.hpp"
#include "design/handover/CopyDesignToInputGeometry.hpp"
#include "design/handover/DesignFinRecordsAndLayerTypes.hpp"
#include "design/handover/FillDesignResultRecords.hpp"
#include "design/report/WriteDesignResults.hpp"
#include "design/report/WriteFinTables.hpp"
#include "design/report/WriteSavedDesignArrays.hpp"
#include "design/report/WriteStreamLayoutChart.hpp"
#include "design/report/WriteTemperaturePressureProfiles.hpp"
#include "design/resultsfile/WriteResultsFile.hpp"
#include "design/setup/AllocateStreamsToLayerSets.hpp"
#include "design/setup/CheckStreamRedistribution.hpp"
#include "design/setup/DesignSectionsAndZones.hpp"
#include "design/setup/SelectFinTypes.hpp"
#include "design/setup/SetBasicDesignParameters.hpp"
#include "design/setup/SetDistributorTypes.hpp"
#include "design/setup/SetFinHeights.hpp"
#include "design/setup/SetFinPerformanceData.hpp"
#include "design/setup/SetHeaderDiameters.hpp"
#include "design/setup/SetMechanicalSizes.hpp"
#include "design/setup/WriteCompositeCurveTable.hpp"
#include "design/setup/WriteProcessConditions.hpp"
#include "design/sizing/RunDesignIteration.hpp"
#include "geometry/GeometryPreprocessing.hpp"
#include "services/files/WorkFiles.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignDriverState.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "streams/curves/CompositeCurveBuild.hpp"

namespace pf {

namespace {

// The words every step reads: the trace unit, the stream count, and the
// design's stores.
Int TraceUnit() { return designDriverState.TraceUnit; }
// Read afresh at every call, so a step sees the count as the store holds it then.
Int StreamCount() { return exchangerBlockData.NumberOfStreams; }
// Returned by reference, as are the two stores below: a step that fills an array must write into
// the store itself, since results left in a copy would be lost to later steps.
CalculationStreamData& Streams() { return calculationStreamData; }
ExchangerBlockData& Block() { return exchangerBlockData; }
DesignControl& Control() { return designControl; }

// Passes the store's own word rather than TraceUnit(), which returns a copy, because the call
// assigns it. With the 80-column unit at 6 the trace unit becomes 6 and the unit is rewound; at -6
// the word becomes -6 and nothing is written.
void StartTrace(DesignRun& r) { StartDesignTrace(r.pc, kTraceOfDesignRun, designDriverState.TraceUnit); }

void ProcessConditions(DesignRun& r) {
    WriteProcessConditions(r.pc, TraceUnit(), r.reportFlag, StreamCount(), Streams().DesignFlowScaling);
}

// The calculation mode is fixed to design here. HotColdFlag and EndPositionCode are the same
// design control arrays that later adapters pass on, so this step belongs ahead of them.
void HeatBalanceAndCurves(DesignRun& r) {
    CalculationStreamData& cs = Streams();
    BuildHeatBalanceAndCompositeCurves(
        r.pc, calculationOptions.NumberOfCalculationSteps, StreamCount(), Block().FlowDirectionSign, cs.MassFlow,
        cs.InletEnthalpy, cs.HeatLoad, cs.InletPressure, cs.StreamPressureDrop, kCalculationModeDesign,
        cs.UaPressureVariation, Control().HotColdFlag, Control().EndPositionCode, r.status);
}

// LayerSetAllocation goes from here to the redistribution check, fin heights, mechanical sizes and
// several reports. The presets are a separate array in the stream data.
void LayerSets(DesignRun& r) {
    CalculationStreamData& cs = Streams();
    AllocateStreamsToLayerSets(r.pc, TraceUnit(), StreamCount(), cs.InletTemperature, cs.OutletTemperature,
                               Control().HotColdFlag, cs.LayerSetPresets, Control().LayerSetAllocation, r.status);
}

// The parameter has no name because this step needs nothing from the run; it stays so that the
// function fits the table, as in the other adapters written this way.
void Redistribution(DesignRun&) {
    CheckStreamRedistribution(TraceUnit(), StreamCount(), Control().HotColdFlag, Streams().LayerSetPresets,
                              Control().LayerSetAllocation, Streams().MassFlow);
}

// Takes its point ranges from the composite curves, so those must be built first. The const
// reference keeps the step from changing them through these arguments.
void Sections(DesignRun&) {
    const CompositeCurves& cc = compositeCurves;
    DetermineSections(TraceUnit(), cc.StreamFirstPoint, cc.StreamLastPoint, cc.CompositePointCount, StreamCount());
}

// Hands over the single output option word for composite loads; whether it asks for a table is
// left to the step.
void CompositeTable(DesignRun& r) {
    WriteCompositeCurveTable(r.pc, TraceUnit(), Streams().DesignOutputOptions(kDesignOutputCompositeLoads), r.errorFlag,
                             Control().LayerSetAllocation, StreamCount());
}

void BasicParameters(DesignRun& r) {
    CalculationStreamData& cs = Streams();
    SetBasicDesignParameters(r.pc, TraceUnit(), cs.GeometrySpecified, Control().HotColdFlag,
                             Control().LayerSetAllocation, cs.InletPressure, cs.DesignPressure, r.status);
}

void DpBasis(DesignRun&) { SetDesignDpBasis(TraceUnit(), Streams().InletQuality, Streams().OutletQuality); }

// The redistribution codes and partners are read-only here, through the const reference.
// StreamFinHeight is the array FinTypes receives next, so heights have to come before types.
void FinHeights(DesignRun&) {
    CalculationStreamData& cs = Streams();
    const DesignStreamArrays& ds = designStreamArrays;
    SetFinHeights(TraceUnit(), StreamCount(), ds.RedistributionCode, ds.RedistributionPartner,
                  Control().LayerSetAllocation, Block().FinMetalCode, cs.DesignPressure, cs.InletQuality,
                  cs.OutletQuality, distributorGeometry, Control().StreamFinHeight);
}

void FinTypes(DesignRun& r) {
    CalculationStreamData& cs = Streams();
    SelectFinTypes(r.pc, TraceUnit(), StreamCount(), Block().FinMetalCode, cs.DesignPressure, cs.FoulingResistance,
                   cs.InletQuality, cs.OutletQuality, Control().StreamFinHeight, Block().MainFinSlots,
                   distributorGeometry, r.status);
}

// The saved fin count comes from the run state, while the fin geometry comes from its global
// store.
void FinPerformance(DesignRun& r) {
    SetFinPerformanceData(r.pc, TraceUnit(), r.savedFinCount, finGeometryInput, r.status);
}

void MechanicalSizes(DesignRun&) {
    CalculationStreamData& cs = Streams();
    SetMechanicalSizes(TraceUnit(), StreamCount(), finTypeData.FinSlotCount, Block().FinMetalCode,
                       distributorGeometry.InletMainFin, Control().LayerSetAllocation, finTypeData.FinFrequency,
                       finTypeData.FinHeight, cs.DesignPressure, cs.MaximumDimensions, Block().SideBarWidth,
                       Block().PartingSheetThickness, Control().CapSheetThickness);
}

void StreamCodes(DesignRun&) { SetDesignStreamCodes(Block().MainFinCount); }

// Works from the redistribution codes and points, unlike Sections, which uses the curve points.
void Zones(DesignRun&) {
    const DesignStreamArrays& ds = designStreamArrays;
    DetermineZones(TraceUnit(), ds.RedistributionCode, ds.RedistributionPoint, StreamCount());
}

// The last argument is a temporary that lives until the call returns. Naming its members keeps the
// four diameter and thickness arrays from being swapped unnoticed; three come from the design
// control and the nozzle diameter from the distributor geometry.
void HeaderDiameters(DesignRun&) {
    DesignControl& dc = Control();
    SetHeaderDiameters(TraceUnit(), StreamCount(), Block().FinMetalCode, Streams(), designStreamArrays.NozzleBoreGiven,
                       distributorGeometry.NozzleCount,
                       {.basicHeaderDiameter = dc.BasicHeaderDiameter,
                        .maxHeaderDiameter = dc.MaxHeaderDiameter,
                        .headerWallThickness = dc.HeaderWallThickness,
                        .nozzleDiameter = distributorGeometry.NozzleDiameter});
}

void DistributorTypes(DesignRun& r) {
    CalculationStreamData& cs = Streams();
    const DesignStreamArrays& ds = designStreamArrays;
    SetDistributorTypes(r.pc, TraceUnit(), StreamCount(), cs.AllowedPressureDrop, cs.InletQuality, cs.OutletQuality,
                        Block().FlowDirectionSign, Control().EndPositionCode, ds.RedistributionCode,
                        ds.RedistributionPartner, distributorGeometry.DistributorType, Control().EndDistributorSlots,
                        r.status);
}

// The run header passed here carries the chosen case on to Profiles, HandOver and ResultRecords,
// so those three must follow the iteration.
void Iteration(DesignRun& r) {
    CalculationStreamData& cs = Streams();
    RunDesignIteration(r.pc, TraceUnit(), cs.AllowedPressureDrop, cs.InletPressure, cs.MassFlow, r.header, r.status);
}

// Both unit numbers come from the program control block, not from the run's PrintControl. The
// scratch unit is passed first and the copy unit second.
void ScratchOntoAuxiliary(DesignRun&) {
    const auto& pcb = programControlBlock.words;
    CopyScratchFile(pcb(kPcbScratchUnit), pcb(kPcbCopyUnit));
}

void FinCharacteristics(DesignRun& r) {
    constexpr Int kFinTableMode = 2;
    WriteFinCharacteristics(r.pc, kFinTableMode, Block().FlowDirectionSign, StreamCount());
}

void FinPerformanceTable(DesignRun& r) { WriteFinPerformanceTable(r.pc); }

// Needs the header as the iteration left it. The temperature output flag is passed along, not
// tested here.
void Profiles(DesignRun& r) {
    WriteTemperaturePressureProfiles(r.pc, r.header, calculationOptions.OutputFlags(kOutputFlagTemperatures),
                                     StreamCount(), Block().FlowDirectionSign, Control().LayerSetAllocation);
}

void SavedArrays(DesignRun& r) {
    WriteSavedDesignArrays(r.pc, r.arraysSelection, StreamCount(), Control().HotColdFlag);
}

// Passes a fixed 0 as second argument, where many setup steps get the trace unit; LayoutChart does
// the same. The design number comes from the run state.
void DesignResults(DesignRun& r) {
    CalculationStreamData& cs = Streams();
    WriteDesignResults(r.pc, 0, r.designNumber, StreamCount(), compositeCurves.CompositePointCount,
                       Block().OrientationFactor, cs.DesignFlowScaling, cs.DesignAreaScaling, cs.MaximumDimensions,
                       Block().FinMetalCode, Block().FlowDirectionSign, Control().HotColdFlag,
                       Control().LayerSetAllocation, r.status);
}

void LayoutChart(DesignRun& r) {
    WriteStreamLayoutChart(r.pc, 0, r.designNumber, Block().FlowDirectionSign, compositeCurves.StreamFirstPoint,
                           compositeCurves.StreamLastPoint, Control().LayerSetAllocation,
                           compositeCurves.CompositePointCount, StreamCount());
}

// Reads the header's choice, so calling it before the iteration would hand over the header's
// initial state.
void HandOver(DesignRun& r) { CopyDesignToInputGeometry(r.header, Control().HotColdFlag); }

// The results unit and program code are words of the program control block; the run stage comes
// from the run state. It is given the layer set presets, not the allocation.
void ResultsFile(DesignRun& r) {
    WriteResultsFile(programControlBlock.words(kPcbResultsUnit), r.runStage, programControlBlock.words(kPcbProgramCode),
                     Streams().LayerSetPresets, Control().HotColdFlag, finTypeData.FinSlotCount, r.status);
}

// Takes and returns nothing, so whatever it needs or leaves behind lies in shared state.
void DesignFinRecords(DesignRun&) { FillDesignFinRecords(); }

void ResultRecords(DesignRun& r) { FillDesignResultRecords(r.header, r.status); }

void LayerTypes(DesignRun& r) {
    BuildLayerTypeElements(compositeCurves.StreamFirstPoint, Control().LayerSetAllocation, r.status);
}

// Binding by member name shows which adapter serves which step, but C++ still requires the entries
// in the order DesignSteps declares its members. A member left out can still compile and take its
// default value, so a new step needs its entry here as well as its adapter. The listing itself
// runs nothing: the caller decides which steps are called and when.
constexpr DesignSteps kBuiltSteps{
    .startTrace = StartTrace,
    .writeProcessConditions = ProcessConditions,
    .buildCompositeCurves = HeatBalanceAndCurves,
    .allocateLayerSets = LayerSets,
    .checkRedistribution = Redistribution,
    .determineSections = Sections,
    .writeCompositeTable = CompositeTable,
    .setBasicParameters = BasicParameters,
    .setDpBasis = DpBasis,
    .setFinHeights = FinHeights,
    .selectFinTypes = FinTypes,
    .setFinPerformance = FinPerformance,
    .setMechanicalSizes = MechanicalSizes,
    .setStreamCodes = StreamCodes,
    .determineZones = Zones,
    .setHeaderDiameters = HeaderDiameters,
    .setDistributorTypes = DistributorTypes,
    .runIteration = Iteration,
    .copyScratchFile = ScratchOntoAuxiliary,
    .writeFinCharacteristics = FinCharacteristics,
    .writeFinPerformanceTable = FinPerformanceTable,
    .writeProfiles = Profiles,
    .writeSavedArrays = SavedArrays,
    .writeDesignResults = DesignResults,
    .writeLayoutChart = LayoutChart,
    .copyDesignToGeometry = HandOver,
    .writeResultsFile = ResultsFile,
    .fillFinRecords = DesignFinRecords,
    .fillResultRecords = ResultRecords,
    .buildLayerTypeElements = LayerTypes,
};

}  // namespace

// The table has static lifetime, so the reference stays valid for the whole run. It is const: a
// caller that wants to replace a step must copy the table and change the copy.
const DesignSteps& BuiltDesignSteps() { return kBuiltSteps; }

}  // namespace pf
