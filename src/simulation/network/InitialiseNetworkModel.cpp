// The network model at the start of a simulation run: reset, control block,
// sides.
#include "simulation/network/InitialiseNetworkModel.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/StreamComposition.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/simulation/CellGrid.hpp"
#include "stores/simulation/CoupledMarchWork.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

//! Rows of the iteration history: a run of more iterations keeps one row
//! every ceil(limit / rows) iterations.
constexpr Int kHistoryRows = decltype(SimulationResults::IterationHistory)::Extent2;
//! Thermosiphon circuits the array model holds.
constexpr Int kMaxCircuits = decltype(ArrayModel::ThermosiphonCircuitCodes)::Extent2;
//! A circuit calculation option above this asks for the thermosiphon iteration phase.
constexpr Int kCircuitIterated = 1;

//! Set-up values of a side's scales and relaxations.
constexpr Real kUnitScale = 1.0;
constexpr Real kFirstMinAreaRatio = 0.1;
constexpr Real kFirstFlowRelaxation = 0.1;

}  // namespace

// Starts from a clean model in a fixed order: records reset, work arrays cleared, control block
// filled, sector and point records made from its counts, then one side loaded per stream. Sides
// keep the reset value of whatever InitialiseSideFromStream does not assign, so the reset has to
// come first.
void InitialiseNetworkModel(Int traceFlag, RunStatus& status) {
    NetworkModel& m = networkModel();
    InitSolverControlBlock(m.Control);
    for (Int k = 1; k <= NetworkModel::MaxSides; ++k) InitSideRecord(m.Sides(k));
    for (Int k = 1; k <= NetworkModel::MaxReservedRecords; ++k) InitReservedRecord(m.Reserved(k));
    for (Int k = 1; k <= NetworkModel::MaxPaths; ++k) InitPathRecord(m.Paths(k));
    // Every sector and point an earlier run made; the records after them
    // have never been written.
    const NetworkRecordsMade made = MadeNetworkRecords();
    for (Int k = 1; k <= made.Sectors; ++k) InitSectorRecord(m.Sectors(k));
    for (Int k = 1; k <= made.Points; ++k) InitPointRecord(m.Points(k));
    for (Int k = 1; k <= NetworkModel::MaxNodes; ++k) InitNodeRecord(m.Nodes(k));
    ClearCellGrid();
    ClearCoupledMarchWork();

    // Has to precede MakeNetworkRecords, which takes the sector and point counts this call works
    // out.
    FillSolverControlBlock(m.Control);
    // The sectors of the geometry sides and the points of the grid rows,
    // which the topology build numbers.
    MakeNetworkRecords(m.Control.SectorCount, m.Control.PointCount);
    // Set after the fill, which resets the whole block and may set the flag to 1 from the debug
    // option; here the caller's value replaces either.
    m.Control.TraceFlag = traceFlag;
    // Bounds the loop to the stream columns of the array model. A negative count loads no side;
    // SideCount itself stays as read.
    const Int streams = std::clamp<Int>(m.Control.SideCount, 0, ArrayModel::MaxStreams);
    for (Int k = 1; k <= streams; ++k) {
        m.Sides(k).Iside = k;
        InitialiseSideFromStream(k, m.Sides(k), status);
    }
}

// Resets the block before filling it, so values put there earlier are lost. It reads the run's
// options and geometry counts and touches no side.
void FillSolverControlBlock(SolverControlBlock& block) {
    const ArrayModel& am = arrayModel;
    InitSolverControlBlock(block);
    const Int mode = am.Ioption(kIoptionCalculationMode);
    // Every mode other than design runs under the rating word.
    block.RunWord = mode == kCalculationModeDesign ? kRunWordDesign : kRunWordRating;

    // The network has one side and one path per stream; the option's own side count goes to the
    // sectors instead.
    block.PathCount = block.SideCount = am.Ioption(kIoptionStreamCount);
    block.SectorCount = am.Ioption(kIoptionSideCount);
    block.AxialPositionCount = gridCounts.words(kGridAxialPoints);
    block.LayerTypeCount = am.IgeomPF(kIgeomPFHighestLayerType);
    // One row of axial points per layer type plus one more: 3 layer types at 50 positions give (3
    // + 1) x 50 = 200. Both factors must be set before this line.
    block.PointCount = (block.LayerTypeCount + 1) * block.AxialPositionCount;
    block.PatternLayerCount = am.IgeomPF(kIgeomPFPatternLayers);
    block.SymmetryCode = am.IgeomPF(kIgeomPFSymmetry);
    block.DrawOffCount = am.Ioption(kIoptionDrawOffCount);
    block.CalcMode = mode;
    block.DistributorOption = am.Ioption(kIoptionDistributorOption);
    block.LongitudinalConduction = am.Ioption(kIoptionLongitudinalConduction);
    block.CoefficientUpdate = am.OptionFlags(kOptionFlagsCoefficientUpdate);
    block.WidthPositionCount = std::max<Int>(am.OptionFlags(kOptionFlagsStepsAcross), 1);
    block.LayerGroupCount = std::max<Int>(am.IgeomPF(kIgeomPFLayerGroups), 1);
    block.CellsPerLayerGroup = 0;

    const Int limit = am.OptionFlags(kOptionFlagsMaxIterations);
    // Dividing as reals lets ceil round up. With 100 rows, a limit of 250 gives 3, so about 83
    // rows are used; an integer division would give 2 and need 125.
    block.HistoryInterval = static_cast<Int>(std::ceil(static_cast<Real>(limit) / static_cast<Real>(kHistoryRows)));

    block.LayerByLayerWord = am.OptionFlags(kOptionFlagsSolverMode);
    block.GridResolution = am.OptionFlags(kOptionFlagsGridResolution);
    // Calculation modes 1 and 2 start with the preliminary phase and its own limit.
    block.IterationLimit = mode <= kCalculationModeMultiLayer ? am.OptionFlags(kOptionFlagsMaxPrelimIterations) : limit;
    block.Criterion = am.OptionFlags(kOptionFlagsConvergenceCriterion);

    const Int circuits = am.Ioption(kIoptionThermosiphonStreamCount);
    // A count of zero or less is passed on as the option itself; a positive one becomes the
    // circuits code, which a single iterated circuit below is enough to raise.
    block.ThermosiphonOption = circuits <= 0 ? circuits : kThermosiphonCircuits;
    for (Int t = 1; t <= std::min(circuits, kMaxCircuits); ++t)
        if (am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, t) > kCircuitIterated)
            block.ThermosiphonOption = kThermosiphonIterationFollows;

    if (am.Ioption(kIoptionDebugOption) == kDebugOutputOn) block.TraceFlag = 1;

    block.ToleranceQ = am.OptionValues(kOptionValuesHeatLoadTolerance);
    block.ToleranceP = am.OptionValues(kOptionValuesPressureTolerance);
    block.Relaxation = am.OptionValues(kOptionValuesRelaxation);
    block.StepSize = am.OptionValues(kOptionValuesStepSize);
    block.StepThSiph = am.OptionValues(kOptionValuesThermosiphonStep);
    block.HeatLeak = am.Aoption(kAoptionHeatLeak);
}

// Expects a side already reset and its Iside set by the caller. Side, stream and property stream
// share one number here.
void InitialiseSideFromStream(Int stream, SideRecord& side, RunStatus& /*status*/) {
    const ArrayModel& am = arrayModel;
    const Int k = stream;
    side.Istream = side.PropertyStream = k;
    side.Kind = am.Istream(kIstreamType, k);
    side.KsimulQ = am.Istream(kIstreamSimulationType, k);
    // Checking mode overrides the simulation type given for the stream, whatever it is.
    if (am.Ioption(kIoptionCalculationMode) == kCalculationModeChecking) side.KsimulQ = kLoadChangeChecking;
    side.KsimulP = am.Istream(kIstreamPressureCalculation, k);
    side.LayerFlowMode = side.LayerStateMode = am.Istream(kIstreamFlowBalance, k);
    side.GravityDpCode = am.Istream(kIstreamGravityDp, k);

    side.Kfixed = 1;
    side.Qscale = kUnitScale;
    side.MinAreaRatio = kFirstMinAreaRatio;
    side.FlowRelaxation = kFirstFlowRelaxation;
    // Neutral until the solver changes them: with a pressure-drop scale of 1, StoreResults reports
    // the drops as solved and DropsHeldAtTheFloor is false, since it needs a scale below 1.
    side.AreaScale = side.PressureDropScale = side.LoadCorrection = side.Word141 = kUnitScale;
    side.DpMax = am.Astream(kAstreamAllowedPressureLoss, k);
    // LoadSide passes this floor on when it completes the end states but does not read it from the
    // stream itself, so it must be set before a side is loaded.
    side.MinPressure = am.Astream(kAstreamMinimumPressure, k);

    // The phase indicator of each stream's property data (-1 without data).
    StreamIntAnswers phases{};
    StreamRealAnswers unused{};
    // Asks for all streams at once, though only entry k is used; the real answers are not needed.
    QueryStreamComposition(kQueryPhaseIndicator, ArrayModel::MaxStreams, 0, phases, unused);
    side.Kphase = phases(k);

    const Int passes = am.IgeomStr(kIgeomStrPasses, k);
    // Linked only when some passes are not fed from a header: 4 passes with 2 header-fed give 4,
    // while 2 with 2 leave the reset value.
    if (passes > 0 && passes != am.IgeomStr(kIgeomStrHeaderFedPasses, k)) side.MixLink = passes;
}

}  // namespace pf
