// The transfer of the checked input into the calculation stores that the
// design and simulation programs read: the calculation options, the per-stream
// calculation data, the exchanger block data, the fin type data, the transfer
// fields of the distributor geometry and the distributor work. On the way it
// applies the defaults, recodes option values, turns percentages into
// fractions, reverses the preset main fins of streams that flow from end B
// and derives the block's cross-sections from the block geometry.
#include "geometry/TransferToCalculation.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/GeometryPreprocessing.hpp"
#include "services/values/FindFinSlot.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/FinPerformanceCurveWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/StreamDesignPresetCodesWords.hpp"
#include "stores/run/words/StreamDesignPresetValuesWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"

namespace pf {

namespace {

constexpr Int kStreams = ArrayModel::MaxStreams;
constexpr Int kDistributorSets = kDistributorSetCapacity;
constexpr Int kEndsWithNozzles = 3;  // inlet, outlet and redistribution ends have nozzles
// Phases of the heat-transfer tables: liquid, two-phase, vapour.
constexpr Int kPhases = 3;
// Rows of the nozzles per unit.
constexpr Int kNozzlesInlet = 1;
constexpr Int kNozzlesOutlet = 2;

// Thermosiphon types: type 3 is calculated as type 2; calculation code 3
// keeps the calculation code below 10.
constexpr Int kThermosiphonTypeThree = 3;
constexpr Int kThermosiphonTypeTwo = 2;
constexpr Int kThermosiphonCalculationThree = 3;
constexpr Int kThermosiphonCodeOffset = 10;

// Option recodes: the last code of each of these options means "none" to the calculations.
constexpr Int kNoDistributorHeatTransfer = 2;  // Calc_Distributors
constexpr Int kGeometryNotUsed = 4;            // Design_UseGeometry
constexpr Int kNoGravityPressureChange = 3;    // Design_GravityDp

// Heat-balance methods (Strm_ReviseForHeatBalance): 2 and 5 are both
// calculated as method 3.
constexpr Int kHeatBalanceTwo = 2;
constexpr Int kHeatBalanceThree = 3;
constexpr Int kHeatBalanceFive = 5;
// The coefficient option that leaves the two-phase method at its default.
constexpr Int kCoefficientOptionDefault = 5;

// A distributor end's type as the calculation takes it: given negative for a
// header on side B (the right-hand form), shifted by the twin offset for
// headers on both sides (the twin form).
constexpr Int kHeaderAtEndOffset = kDistributorTwinOffset;

// The design trace option of a run.
constexpr Int kDesignTraceLevel = 2;

// Calculation defaults.
constexpr Real kConvergenceParameter = 0.03;
constexpr Int kCalculationSteps = 100;
constexpr Int kIterations = 50;
constexpr Int kIterationsMultiLayer = 500;
constexpr Int kIterationsCrossflow = 100;
constexpr Int kPropertyReportOwnUnit = 2;  // the property report on the package's own unit
constexpr Int kPropertyReportScratchOnly = 3;

// This asks for the calculation mode of the run, not for the program code. The two are separate
// words, and some steps below test the one and some the other.
bool DesignCalculation() { return arrayModel.Ioption(kIoptionCalculationMode) == kCalculationModeDesign; }
// The limit keeps the stream loops inside the arrays; a count of 0 or less makes them run not at
// all.
Int StreamCount() { return std::clamp<Int>(arrayModel.Ioption(kIoptionStreamCount), 0, kStreams); }

//! The factor of an orientation code (Exch_Orientation): 1, 2, 3 and 4 give
//! 1, -1, 0 and 10; other codes give none.
std::optional<Real> OrientationFactorOf(Int code) {
    switch (code) {
        case 1: return 1.0;
        case 2: return -1.0;
        case 3: return 0.0;
        case 4: return 10.0;
        default: return std::nullopt;
    }
}

//! Nearest whole number, halves away from zero.
Int RoundHalfAway(Real x) { return static_cast<Int>(std::round(x)); }

}  // namespace

void SwapValues(Int& a, Int& b) { std::swap(a, b); }

// The control options come first because that step sets programCode for the caller. The process
// data are taken in mode 1, which also resets the component flows and the property temperature
// range to not given.
void TransferInputToCalculation(Int& programCode) {
    TransferControlOptions(programCode);
    TransferExchangerBlockData();
    TransferDistributorItems(programCode);
    TransferFinTypeData();
    TransferFlowFlags();
    TransferStreamProcessData(1);
}

// Takes the process data again in mode 2, so that only flows, end conditions and heat loads are
// renewed and the rest of the stream data keeps its state. Here programCode is only read, so
// TransferControlOptions must have set it before.
void TransferDesignInputToCalculation(Int& programCode) {
    TransferStreamProcessData(2);
    if (programCode == kProgramDesign) TransferDesignStreamItems();
}

// The first part applies to all runs. The part after the early return fills design presets and
// limits, which keep their former values in other calculation modes.
void TransferControlOptions(Int& programCode) {
    const ArrayModel& am = arrayModel;
    CalculationOptions& co = calculationOptions;
    CalculationStreamData& cs = calculationStreamData;
    const Int n = StreamCount();
    programCode = am.Ioption(kIoptionProgramCode);
    const bool design = DesignCalculation();

    co.ConvergenceParameter = kConvergenceParameter;
    // A run type that is already set is kept; only 0 is replaced by the one that follows from the
    // calculation mode.
    if (co.RunType == 0) co.RunType = design ? kRunTypeDesign : kRunTypeSimulation;
    co.DistributorCalculation = am.Ioption(kIoptionDistributorOption) == kNoDistributorHeatTransfer ? 0 : 1;
    co.ThermosiphonOption = 0;
    // Only the first circuit's type is looked at, and only when more than one thermosiphon stream
    // is given. Otherwise the option stays 0, which gives a calculation code of 1 or 11 below.
    if (am.Ioption(kIoptionThermosiphonStreamCount) > 1) {
        const Int type = am.ThermosiphonCircuitCodes(kThermosiphonCircuitType, 1);
        co.ThermosiphonOption = type == kThermosiphonTypeThree ? kThermosiphonTypeTwo : type;
    }
    const Int conduction = am.Ioption(kIoptionLongitudinalConduction);
    co.LongitudinalConduction = conduction == kNoLongitudinalConduction ? 0 : conduction;
    // The code is the option plus 1, with 10 added unless the circuit asks for calculation 3. Type
    // 3 becomes option 2 and so code 3 with calculation 3, and code 13 with another one. The
    // option must therefore be final before this line.
    co.ThermosiphonCalculationCode = co.ThermosiphonOption + 1;
    if (am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, 1) != kThermosiphonCalculationThree)
        co.ThermosiphonCalculationCode += kThermosiphonCodeOffset;
    // All flags are switched on first and single ones cleared afterwards; the fill would undo them
    // in the other order.
    co.OutputFlags.fill(1);
    co.OutputFlags(kOutputFlagDistributors) = 0;
    if (design) co.OutputFlags(kOutputFlagArrays) = 0;
    co.PropertyOutputMode =
        am.Ioption(kIoptionDebugOption) != kDebugOutputOn ? kPropertyReportScratchOnly : kPropertyReportOwnUnit;
    co.ReportUnitSystem = kUnitSystemSI;
    co.MultipleThermosiphonFlag = am.Ioption(kIoptionThermosiphonStreamCount) > 1 ? 1 : 0;
    // The number of steps is taken from the input only when the program code is the design
    // program, whatever the calculation mode says. All other programs use 100.
    co.NumberOfCalculationSteps = programCode == kProgramDesign ? am.Ioption(kIoptionDesignSteps) : kCalculationSteps;
    // The general limit is set first and then overwritten for the two programs that need more
    // iterations: 500 for multi-layer and 100 for crossflow.
    co.NumberOfIterations = kIterations;
    if (programCode == kProgramMultiLayer) co.NumberOfIterations = kIterationsMultiLayer;
    if (programCode == kProgramCrossflow) co.NumberOfIterations = kIterationsCrossflow;
    // Each of the three index tables starts as the identity, so stream s is found at place s.
    // Entries beyond the stream count are not touched.
    for (Int table = 1; table <= 3; ++table)
        for (Int s = 1; s <= n; ++s) co.StreamIndexTables(s, table) = s;

    // The fill must precede the trace option, which is the one entry that does not stay 0.
    cs.DesignOutputOptions.fill(0);
    cs.DesignOutputOptions(kDesignOutputTrace) = kDesignTraceLevel;
    cs.FractionOfMaximumLoad = am.Aoption(kAoptionFractionOfMaximumLoad);
    cs.CalculationTypeFlag = 1;
    cs.CalculationLevelFlag = 1;

    // From here on the presets belong to a design alone, so a new field that other calculation
    // modes need has to be set above this line.
    if (!design) return;
    const Int gravity = am.Ioption(kIoptionDesignGravityDp);
    cs.PressureDropType = gravity == kNoGravityPressureChange ? 0 : gravity;
    for (Int s = 1; s <= n; ++s) {
        cs.DesignPressure(s) = am.Astream(kAstreamDesignPressure, s);
        cs.LayerSetPresets(s) = am.StreamDesignPresetCodes(kDesignSameLayerAs, s);
        cs.RedistributionPresets(s) = am.StreamDesignPresetCodes(kDesignRedistribution, s);
    }
    // The places of this array are fixed as 1 for length, 2 for width and 3 for depth.
    cs.MaximumDimensions(1) = am.Aoption(kAoptionDesignMaxLength);
    cs.MaximumDimensions(2) = am.Aoption(kAoptionDesignMaxWidth);
    cs.MaximumDimensions(3) = am.Aoption(kAoptionDesignMaxDepth);
    cs.DesignFlowScaling = am.Aoption(kAoptionDesignFlowScaling);
    cs.DesignAreaScaling = am.Aoption(kAoptionDesignAreaScaling);
    cs.DepthWidthRatio = am.Aoption(kAoptionDesignSectionRatio);
    cs.DoubleBankingType = am.Ioption(kIoptionDesignBankingPriority);
    const Int geometry = am.Ioption(kIoptionDesignUseGeometry);
    // Code 4 becomes 0; the other codes pass unchanged, so a reader of GeometrySpecified can test
    // for 0.
    cs.GeometrySpecified = geometry == kGeometryNotUsed ? 0 : geometry;
}

// Flow direction signs are set before the main fins, because the reversal of the fins reads the
// sign of the same stream. The stack height likewise comes before the sheet cross-section that is
// derived from it.
void TransferExchangerBlockData() {
    ArrayModel& am = arrayModel;
    ExchangerBlockData& eb = exchangerBlockData;
    const Int n = StreamCount();
    const bool design = DesignCalculation();

    eb.NumberOfStreams = am.Ioption(kIoptionStreamCount);
    for (Int s = 1; s <= n; ++s) {
        // A direction code outside these three leaves the sign as it was.
        switch (am.Istream(kIstreamFlowDirection, s)) {
            case kFlowFromEndA: eb.FlowDirectionSign(s) = 1; break;
            case kFlowFromEndB: eb.FlowDirectionSign(s) = -1; break;
            case kFlowNoExchange: eb.FlowDirectionSign(s) = 0; break;
            default: break;
        }
    }

    // Fins given in slots 3, 5 and 7 for a stream from end B are stored as 7, 5 and 3. Only half
    // the count is swapped, since a full pass would restore the old order; the middle one of an
    // odd count stays in place.
    if (design) {
        for (Int s = 1; s <= n; ++s) {
            Int& count = eb.MainFinCount(s);
            // The count starts at 1, so a stream whose first main fin has no slot still counts one
            // main fin, with slot 0.
            count = 1;
            for (Int k = 1; k <= kDesignMainFins; ++k) {
                eb.MainFinSlots(s, k) = FindFinSlot(am.StreamDesignPresetCodes(k, s));
                // The list ends at the first preset without a slot, so presets after a gap are not
                // taken. Places behind the gap keep what they held, and readers have to go by the
                // count.
                if (eb.MainFinSlots(s, k) == 0) break;
                count = k;
            }
            // A stream from end B meets its main fins in the reverse order.
            if (count > 1 && eb.FlowDirectionSign(s) == -1)
                for (Int k = 1; k <= count / 2; ++k)
                    SwapValues(eb.MainFinSlots(s, k), eb.MainFinSlots(s, count + 1 - k));
            // The count is also written back into the input model, so this transfer changes the
            // geometry words as well as the calculation stores.
            am.IgeomStr(kIgeomStrMainFins, s) = count;
            const Int layers = am.StreamDesignPresetCodes(kDesignLayers, s);
            // Only a positive preset is taken over; otherwise the layers per stream stay as they
            // were.
            if (layers > 0) eb.LayersPerStream(s) = static_cast<Real>(layers);
        }
    }

    eb.FinMetalCode = am.IgeomPF(kIgeomPFMetal);
    // An orientation code without a factor leaves the stored factor unchanged. The distributor
    // geometry applies the same rule to its own copy, so the two should be altered together.
    if (auto factor = OrientationFactorOf(am.IgeomPF(kIgeomPFOrientation))) eb.OrientationFactor = *factor;
    // A design whose number in parallel the input did not give leaves it to
    // the sizing: not given, so that it is no preset.
    if (am.IgeomPF(kIgeomPFExchangersInParallel) > 0)
        eb.NumberOfExchangers = static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));
    else if (design)
        eb.NumberOfExchangers = NotGivenReal;
    // Outside a design these words are cleared on every transfer, so values left from an earlier
    // calculation do not carry over. In a design they are left alone.
    if (!design) {
        eb.DistributorStartOfEffectiveLength.fill(0.0);
        eb.EffectiveLength = 0.0;
        eb.BlockDesignValue1 = 0.0;
        eb.BlockDesignValue2 = 0.0;
    }

    eb.EffectiveWidth = am.AgeomPF(kAgeomPFEffectiveWidth);
    eb.SideBarWidth = am.AgeomPF(kAgeomPFSideBarWidth);
    eb.PartingSheetThickness = am.AgeomPF(kAgeomPFPartingSheetThickness);
    // The cap sheet thickness and the exchangers per unit go to the distributor work, not to the
    // block data, although they come from the same input block.
    distributorWork.CapSheetThickness = am.AgeomPF(kAgeomPFCapSheetThickness);
    distributorWork.ExchangersPerUnit = static_cast<Real>(am.IgeomPF(kIgeomPFExchangersPerUnit));
    if (!design) {
        // The block geometry's sheet cross-section without the two side bars.
        eb.StackHeight = am.AgeomPF(kAgeomPFStackHeight);
        // With a sheet cross-section of 0.30, a stack height of 1.0 and side bars 0.02 wide, the
        // two bars take 2 x 1.0 x 0.02 = 0.04 and leave 0.26.
        eb.SheetCrossSection =
            am.AgeomPF(kAgeomPFSheetMetalCrossSection) - (eb.StackHeight + eb.StackHeight) * eb.SideBarWidth;
        eb.FinCrossSection = am.AgeomPF(kAgeomPFFinMetalCrossSection);
    }
}

// Works through the distributor sets end by end. The input is indexed by end and set, the
// calculation stores by stream and end, so each pass first finds the stream q to file under. The
// fin slots found on the way are written back into the input model and then copied from there. The
// program code is accepted but not used.
void TransferDistributorItems(Int) {
    ArrayModel& am = arrayModel;
    DistributorGeometry& dg = distributorGeometry;
    const bool design = DesignCalculation();

    // Units in parallel: exchangers in parallel over exchangers per unit, 1
    // when either is not given.
    const Int parallel = am.IgeomPF(kIgeomPFExchangersInParallel);
    const Int perUnit = am.IgeomPF(kIgeomPFExchangersPerUnit);
    // The division is made in real numbers, so 3 exchangers in parallel at 2 per unit give 1.5
    // units; the rounding waits until the nozzles are counted.
    const Real units = parallel > 0 && perUnit > 0 ? static_cast<Real>(parallel) / static_cast<Real>(perUnit) : 1.0;
    dg.DistributorEffectiveWidth = am.AgeomPF(kAgeomPFEffectiveWidth);
    if (auto factor = OrientationFactorOf(am.IgeomPF(kIgeomPFOrientation))) dg.DistributorOrientationFactor = *factor;

    // Only the upper end needs a limit here, as a count of 0 or less leaves the loop empty.
    const Int sets = std::min<Int>(am.IgeomPF(kIgeomPFDistributorSets), kDistributorSets);
    for (Int t = 1; t <= sets; ++t) {
        for (Int e = kInletEndOfSet; e <= kIntermediateEnd; ++e) {
            // The inlet and outlet ends of set t belong to stream t, while a redistributor or
            // intermediate end names its own stream. That number is checked before it serves as an
            // index.
            Int q = t;
            if (e == kRedistributorEnd || e == kIntermediateEnd) {
                q = am.Idistrib(kIdistribStream, e, t);
                // The break leaves the loop over the ends, not just this end, so an intermediate
                // end is not looked at when the redistributor before it names no valid stream.
                if (q < 1 || q > kStreams) break;  // no further ends in this set
            }
            dg.DimensionA(q, e) = am.Distrib(kDistribLengthA, e, t);
            dg.DimensionB(q, e) = am.Distrib(kDistribLengthB, e, t);

            // The type is changed in place through this reference. A type 3 becomes -3 with the
            // header on side B, and 3 plus the twin offset with headers on both sides.
            Int& type = dg.DistributorType(q, e);
            type = am.Idistrib(kIdistribType, e, t);
            const Int location = am.Idistrib(kIdistribHeaderLocation, e, t);
            if (location == kHeaderSideB) type = -type;
            if (location == kHeaderBothSides) type += kHeaderAtEndOffset;
            // An inlet or outlet end without a type takes the opposite end's
            // type 8 or 9.
            if (e == kInletEndOfSet || e == kOutletEndOfSet) {
                // The sum of the two end numbers less this one gives the other end, whichever of
                // the two is being handled. The input words are compared, not the stored types,
                // because those may already carry a sign or the twin offset.
                const Int opposite = am.Idistrib(kIdistribType, kInletEndOfSet + kOutletEndOfSet - e, t);
                if (am.Idistrib(kIdistribType, e, t) == 0 && (opposite == kDirectType || opposite == kZoneLengthType))
                    type = opposite;
            }
            if (e <= kEndsWithNozzles) {
                dg.NozzleDiameter(q, e) = am.Distrib(kDistribNozzleDiameter, e, t);
                // With 1.5 units and 3 nozzles per unit the product 4.5 is rounded to 5 nozzles.
                // This is the count for all units together.
                dg.NozzleCount(q, e) =
                    RoundHalfAway(units * static_cast<Real>(am.Idistrib(kIdistribNozzlesPerUnit, e, t)));
            }
            // The slots must be looked up before the switch, whose cases read these words and not
            // the fin codes.
            am.Idistrib(kIdistribPad1Slot, e, t) = FindFinSlot(am.Idistrib(kIdistribPad1Fin, e, t));
            am.Idistrib(kIdistribPad2Slot, e, t) = FindFinSlot(am.Idistrib(kIdistribPad2Fin, e, t));

            switch (e) {
                case kInletEndOfSet:
                    dg.InletPadFin1(q) = am.Idistrib(kIdistribPad1Slot, e, t);
                    dg.InletPadFin2(q) = am.Idistrib(kIdistribPad2Slot, e, t);
                    // Outside a design the main fins at the inlet and outlet are left as they
                    // stand, since the presets they come from are design input.
                    if (design) dg.InletMainFin(q) = FindFinSlot(am.StreamDesignPresetCodes(kDesignFirstMainFin, q));
                    break;
                // For the main fin, each preset that is not 0 overwrites the one before, so the
                // last one wins even behind a gap. It follows the order of the input, not the
                // reversed order in the block data.
                case kOutletEndOfSet:
                    dg.OutletPadFin2(q) = am.Idistrib(kIdistribPad2Slot, e, t);
                    dg.OutletPadFin1(q) = am.Idistrib(kIdistribPad1Slot, e, t);
                    // The stream leaves through its last preset main fin.
                    if (design)
                        for (Int k = 1; k <= kDesignMainFins; ++k)
                            if (am.StreamDesignPresetCodes(k, q) != 0)
                                dg.OutletMainFin(q) = FindFinSlot(am.StreamDesignPresetCodes(k, q));
                    break;
                case kRedistributorEnd:
                    dg.RedistributorFin1(q) = am.Idistrib(kIdistribPad1Slot, e, t);
                    dg.RedistributorFin2(q) = am.Idistrib(kIdistribPad2Slot, e, t);
                    dg.RedistributorFin3(q) = am.Idistrib(kIdistribPad3Slot, e, t);
                    break;
                default:
                    dg.IntermediateFin1(q) = am.Idistrib(kIdistribPad1Slot, e, t);
                    dg.IntermediateFin2(q) = am.Idistrib(kIdistribPad2Slot, e, t);
                    break;
            }
        }
    }
}

// Each fin slot is filled from one of two tables, depending on its internals code, and then gets
// its performance curves, point range and fin code in the same way for both kinds.
void TransferFinTypeData() {
    const ArrayModel& am = arrayModel;
    FinTypeData& ft = finTypeData;
    CalculationStreamData& cs = calculationStreamData;
    ft.FinSlotCount = am.IgeomPF(kIgeomPFLastFinSlot);
    // The option is turned round: a bank option of 1 gives 0, and 0 gives 1.
    cs.FinDataOption = 1 - am.Ioption(kIoptionBankNoWarn);
    // The loop is limited to the slots the tables hold, while FinSlotCount keeps the number as
    // given.
    const Int slots = std::clamp<Int>(ft.FinSlotCount, 0, ArrayModel::MaxFinSlots);
    for (Int f = 1; f <= slots; ++f) {
        // Codes below the first generic one are ordinary fins, with their dimensions in the fin
        // dimension table. The rest are generic layers described by a table of their own.
        if (am.FinCodeTable(kFinCodeInternals, f) < kFirstGenericInternals) {
            ft.FinHeight(f) = am.FinDimensionTable(kFinHeight, f);
            ft.FinThickness(f) = am.FinDimensionTable(kFinThickness, f);
            ft.FinFrequency(f) = am.FinDimensionTable(kFinFrequency, f);
            ft.FinPorosity(f) = am.FinDimensionTable(kFinPorosity, f);
            ft.SerrationLength(f) = am.FinDimensionTable(kFinSerrationLength, f);
            ft.PrimaryPerimeterPerWidth(f) = am.FinDimensionTable(kFinPrimaryPerimeter, f);
            ft.SecondaryPerimeterPerWidth(f) = am.FinDimensionTable(kFinSecondaryPerimeter, f);
            ft.HydraulicDiameter(f) = am.FinDimensionTable(kFinHydraulicDiameter, f);
            ft.FlowAreaPerWidth(f) = am.FinDimensionTable(kFinFlowAreaPerWidth, f);
            ft.FinType(f) = am.FinCodeTable(kFinCodeType, f);
        } else {
            // A generic layer is put into the words of a fin: its secondary area thickness stands
            // as fin thickness and its subchannels as fin frequency. Porosity and serration length
            // are not written in this branch, so those words keep what they held.
            ft.FinHeight(f) = am.GenericLayerTable(kGenericLayerHeight, f);
            ft.FinThickness(f) = am.GenericLayerTable(kGenericSecAreaThickness, f);
            ft.FinFrequency(f) = am.GenericLayerTable(kGenericSubchannels, f);
            ft.PrimaryPerimeterPerWidth(f) = am.GenericLayerTable(kGenericPrimaryPerimeter, f);
            ft.SecondaryPerimeterPerWidth(f) = am.GenericLayerTable(kGenericSecondaryPerimeter, f);
            ft.HydraulicDiameter(f) = am.GenericLayerTable(kGenericSubchannelHDiam, f);
            ft.FlowAreaPerWidth(f) = am.GenericLayerTable(kGenericFlowArea, f);
            ft.FinType(f) = kFinTypeGenericLayer;
        }
        // The performance curves as logarithms, point by point where given.
        for (Int p = 1; p <= kFinCurvePoints; ++p) {
            // A value that is not given leaves the target as it was and does not clear it. Values
            // that are given must be positive for the logarithm to be finite.
            auto logOf = [&](Int curve, Real& target) {
                const Real value = am.FinPerformanceCurves(curve, p, f);
                if (IsValueGiven(value)) target = std::log(value);
            };
            logOf(kFinCurveReynolds, ft.LogReynoldsNumbers(p, f));
            logOf(kFinCurveFriction, ft.LogFrictionFactors(p, f));
            logOf(kFinCurveColburn, ft.LogColburnFactors(p, f));
        }
        // Points are numbered through all slots, with kFinCurvePoints places for each. Slot 1
        // starts at 1 and slot 2 at kFinCurvePoints + 1; with 4 points slot 2 ends at
        // kFinCurvePoints + 4. A slot with no points is treated as having one, so the last point
        // never lies before the first.
        ft.FirstPerformancePoint(f) = kFinCurvePoints * (f - 1) + 1;
        ft.LastPerformancePoint(f) =
            ft.FirstPerformancePoint(f) + std::max<Int>(am.FinCodeTable(kFinCodePoints, f), 1) - 1;
        cs.FinCodeNumber(f) = am.FinCodeTable(kFinCodeNumber, f);
        cs.FinPrandtlCorrection(f) = am.FinDimensionTable(kFinPrandtlCorrection, f);
    }
}

void TransferFlowFlags() {
    calculationStreamData.PressureDependenceFlag = 1;
    calculationStreamData.FlowDistributionOption = arrayModel.Ioption(kIoptionFlowDistribution);
}

// Mode 2 renews only the first block; any other mode goes on to fill the whole stream data. The
// first block therefore has to hold everything that may change between the two passes.
void TransferStreamProcessData(Int mode) {
    const ArrayModel& am = arrayModel;
    CalculationStreamData& cs = calculationStreamData;
    const Int n = StreamCount();
    for (Int s = 1; s <= n; ++s) {
        cs.MassFlow(s) = am.Astream(kAstreamMassFlow, s);
        cs.InletQuality(s) = am.ApThx(kEndQuality, kInletEnd, s);
        cs.OutletQuality(s) = am.ApThx(kEndQuality, kOutletEnd, s);
        cs.InletTemperature(s) = am.ApThx(kEndTemperature, kInletEnd, s);
        cs.OutletTemperature(s) = am.ApThx(kEndTemperature, kOutletEnd, s);
        cs.InletPressure(s) = am.ApThx(kEndPressure, kInletEnd, s);
        cs.InletEnthalpy(s) = am.ApThx(kEndEnthalpy, kInletEnd, s);
        cs.HeatLoad(s) = am.Astream(kAstreamHeatLoad, s);
    }
    // Stopping here keeps the second pass from resetting the component flows and the property
    // temperature range.
    if (mode == 2) return;

    // The whole table is cleared, including places beyond the stream count.
    cs.ComponentFlows.fill(NotGivenReal);
    for (Int s = 1; s <= n; ++s) {
        cs.AllowedPressureDrop(s) = am.Astream(kAstreamAllowedPressureLoss, s);
        cs.StreamPressureDrop(s) = am.Astream(kAstreamPressureLoss, s);
        cs.UaPressureVariation(s) = am.Istream(kIstreamUAPressureVariation, s);
        cs.FoulingResistance(s) = am.Astream(kAstreamFoulingResistance, s);
        // The liquid, two-phase and vapour coefficients lie in three consecutive words of the
        // stream input, starting at kAstreamFirstCoefficient.
        cs.LiquidHeatTransferCoefficient(s) = am.Astream(kAstreamFirstCoefficient, s);
        cs.TwoPhaseHeatTransferCoefficient(s) = am.Astream(kAstreamFirstCoefficient + 1, s);
        cs.VapourHeatTransferCoefficient(s) = am.Astream(kAstreamFirstCoefficient + 2, s);
        cs.FlowBasisCode(s) = 1;  // flows given as mass flows
        Int method = am.Istream(kIstreamHeatBalance, s);
        // The two tests form a chain: 5 becomes 2 here and 3 on the next line. In the other order
        // method 5 would end as 2.
        if (method == kHeatBalanceFive) method = kHeatBalanceTwo;
        if (method == kHeatBalanceTwo) method = kHeatBalanceThree;
        cs.HeatBalanceMethod(s) = method;
    }

    cs.ThermalConductivityB = am.Aoption(kAoptionConductivityB);
    cs.ThermalConductivityA = am.Aoption(kAoptionConductivityA);
    // This has to follow the assignment of conductivity B, which it replaces by the marker -1.
    // Conductivity A stays as read from the input.
    if (am.Ioption(kIoptionConductivityGiven) != 1) cs.ThermalConductivityB = -1.0;  // take the metal's table
    cs.HeatLeak = am.Aoption(kAoptionHeatLeak);
    cs.HeatLeakSkewness = am.Aoption(kAoptionHeatLeakUniformity);
    // The range starts as not given, so limits from an earlier calculation do not remain in the
    // stream data.
    cs.PropertyTemperatureHigh = NotGivenReal;
    cs.PropertyTemperatureLow = NotGivenReal;

    for (Int s = 1; s <= n; ++s) {
        // The order of this list is the layout of SpecifiedProcessData: place 1 is the mass flow,
        // place 2 the inlet pressure, and so on to the outlet quality in place 8. An entry added
        // here also needs the loop bound below and the second dimension of the store to grow.
        const Real specified[] = {am.Astream(kAstreamMassFlow, s),
                                  am.ApThx(kEndPressure, kInletEnd, s),
                                  am.Astream(kAstreamAllowedPressureLoss, s),
                                  am.ApThx(kEndTemperature, kInletEnd, s),
                                  am.ApThx(kEndTemperature, kOutletEnd, s),
                                  am.Astream(kAstreamHeatLoad, s),
                                  am.ApThx(kEndQuality, kInletEnd, s),
                                  am.ApThx(kEndQuality, kOutletEnd, s)};
        for (Int k = 1; k <= 8; ++k) cs.SpecifiedProcessData(s, k) = specified[k - 1];
    }
    for (Int s = 1; s <= n; ++s) {
        // The multipliers lie in consecutive input words in the order of the phases, so phase 1
        // reads the first word and phase 3 the third.
        for (Int phase = 1; phase <= kPhases; ++phase)
            cs.HeatTransferMultipliers(s, phase) = am.Astream(kAstreamFirstCoefficientMultiplier + phase - 1, s);
        cs.PressureDropMultiplier(s) = am.Astream(kAstreamPressureDropMultiplier, s);
        // The calculations take the preset difference with the opposite sign;
        // one not given stays not given.
        const Real deltaT = am.Astream(kAstreamPresetDeltaT, s);
        cs.PresetTemperatureDifference(s) = IsValueGiven(deltaT) ? -deltaT : NotGivenReal;
    }
    for (Int s = 1; s <= n; ++s) {
        cs.InletNozzleVelocityHeads(s) = am.Astream(kAstreamInletNozzleHeads, s);
        cs.OutletNozzleVelocityHeads(s) = am.Astream(kAstreamOutletNozzleHeads, s);
        // All phases are set to 0 first, so option 5 leaves the two-phase method at 0. Liquid and
        // vapour stay at 0 whatever the option is.
        for (Int phase = 1; phase <= kPhases; ++phase) cs.HeatTransferMethods(s, phase) = 0;
        const Int option = am.Istream(kIstreamCoefficientOption, s);
        if (option != kCoefficientOptionDefault) cs.HeatTransferMethods(s, kHeatTransferTwoPhase) = option;
    }
    cs.HeatTransferAreaFactor = am.Aoption(kAoptionAreaFactor);
}

// Adds the words that the design program alone takes per stream. TransferDesignInputToCalculation
// calls it after the process data have been renewed.
void TransferDesignStreamItems() {
    const ArrayModel& am = arrayModel;
    CalculationStreamData& cs = calculationStreamData;
    const Int n = StreamCount();
    for (Int s = 1; s <= n; ++s) {
        // Percentages of the allowed pressure loss as fractions.
        cs.NozzlePressureDropShare(s) = 0.01 * am.StreamDesignPresetValues(kDesignNozzleShare, s);
        cs.NozzlePressureDropShare2(s) = 0.01 * am.StreamDesignPresetValues(kDesignValueTen, s);
        // The set number is the stream number here, as it is for inlet and outlet ends in the
        // distributor transfer. These counts stay per unit, whereas the nozzle counts of the
        // distributor geometry are multiplied by the number of units.
        cs.NozzlesPerUnit(kNozzlesInlet, s) = am.Idistrib(kIdistribNozzlesPerUnit, kInletEndOfSet, s);
        cs.NozzlesPerUnit(kNozzlesOutlet, s) = am.Idistrib(kIdistribNozzlesPerUnit, kOutletEndOfSet, s);
    }
    cs.ResistanceBasis = am.Ioption(kIoptionResistanceBasis);
}

}  // namespace pf
