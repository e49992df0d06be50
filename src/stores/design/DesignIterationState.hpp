#pragma once
// The working state of the design's sizing iteration: the per-stream results
// of the latest sizing, the targets of the next, the saved cases' blocks,
// statuses and weights, and the words of the pass and iteration loops. The
// iteration rebuilds it whole at the start of every call, so that one design
// run repeated on one engine gives the same results; within a call the words
// carry from pass to pass and iteration to iteration as the search needs.

#include "stores/Capacities.hpp"
#include "stores/design/DesignIterationSetting.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Length of the progress texts the iteration sends with "VY1".
inline constexpr Int kDesignHostTextLength = 60;
//! Rounded layer counts kept per stream, newest first.
inline constexpr Int kLayerCountHistoryDepth = 4;
//! Columns of a stream's end-loss table.
inline constexpr Int kEndLossColumns = 6;
//! Rows of a stream's gravity-loss table: inlet end, outlet end, core.
inline constexpr Int kGravityLossRows = 3;

//! `EndLossState` values: a stream's end losses are small, above its allowed
//! drop, above 0.4 of it, or its nozzle losses alone above it.
inline constexpr Int kEndLossesSmall = 0;
inline constexpr Int kEndLossesExcess = 1;
inline constexpr Int kEndLossesNoticeable = 2;
inline constexpr Int kNozzleLossesExcess = 3;

//! `PassStopRule` values: the stop rule that ended a pass. Its drops used and
//! its margins met (or its iterations run out); near the most iterations a
//! pass may take; its layer counts back to those of two and four iterations
//! before; any other rule (fixed layers and width, implausible layer counts,
//! a widened core that fits, end or nozzle losses above a stream's drop).
inline constexpr Int kPassRanItsCourse = 0;
inline constexpr Int kPassStoppedNearIterationLimit = 1;
inline constexpr Int kPassStoppedOscillating = 2;
inline constexpr Int kPassStoppedOtherwise = 3;

//! What the layer-count rules keep, within a pass, of each stream that set
//! the core's length while another stream had surface to spare: the ratio of
//! the largest margin to its own when it last gained layers, how many of its
//! gains in a row were without effect (at two it gains no more in the pass),
//! and its conductance per unit length (to a factor) and layers then.
struct LayerGainMemory {
    RealArray1<kStreamCapacity> Spread{};
    IntArray1<kStreamCapacity> Rises{};
    RealArray1<kStreamCapacity> Conductance{};
    RealArray1<kStreamCapacity> Layers{};
};

struct DesignIterationState {
    using PerStream = RealArray1<kStreamCapacity>;
    using PerStreamInt = IntArray1<kStreamCapacity>;
    using PerStreamEnd = RealArray2<kStreamCapacity, 2>;
    using PerCase = RealArray1<kDesignCaseCapacity>;
    using PerCaseInt = IntArray1<kDesignCaseCapacity>;

    //! Exchangers in series each stream passes through; 1 for a stream that
    //! takes part, 0 otherwise, at the start.
    PerStreamInt StreamSeriesCount{};
    //! Total width of all the stream's layers over all exchangers in parallel
    //! that the next sizing is to provide [m].
    PerStream StreamTotalWidth{};
    //! (stream, end) share of the inlet (1) and outlet (2) end loss in the
    //! stream's whole pressure drop.
    PerStreamEnd HeaderFraction{};
    //! (stream, column) the six end losses over the allowed drop, times the
    //! stream's exchangers in series.
    RealArray2<kStreamCapacity, kEndLossColumns> PressureDropFractions{};
    //! (stream, k) rounded layer count after each of the last four core
    //! sizings, column 1 the newest.
    IntArray2<kStreamCapacity, kLayerCountHistoryDepth> LayerCountHistory{};
    //! (stream, end) inlet and outlet header diameter [m].
    PerStreamEnd HeaderDiameter{};
    //! Memory of each stream's area margin (decays by a fifth, moves by 5).
    PerStreamInt MarginTrend{};
    //! The layer gains of the streams that set the core's length.
    LayerGainMemory LayerGains{};
    //! Layer-set heat loads [W].
    PerStream StreamHeatLoad{};
    //! (stream, end) nozzles at the inlet and outlet end.
    IntArray2<kStreamCapacity, 2> NozzleCountCopy{};
    //! (stream, column) end losses [Pa]: 1 and 2 at the inlet and outlet end,
    //! 3 and 4 the nozzle losses, 5 and 6 the losses used.
    RealArray2<kStreamCapacity, kEndLossColumns> StreamEndLosses{};
    //! (stream, row) gravitational pressure changes [Pa]: the two ends, the core.
    RealArray2<kStreamCapacity, kGravityLossRows> StreamGravityLosses{};
    //! Nozzle and distributor losses of both ends over the allowed drop.
    PerStream EndFractionOfMaxDp{};
    //! Pressure change along the core, without the end losses [Pa].
    PerStream CorePressureDrop{};
    PerStream StreamMeanFinEfficiency{};
    //! Mean temperature difference [K], negative for hot streams.
    PerStream StreamMeanDeltaT{};
    //! Heat-transfer area margin of each stream.
    PerStream StreamAreaMargin{};
    //! Whole pressure drop over the allowed drop, at most 99.999.
    PerStream FractionOfMaxDp{};
    //! Per saved case: blocks (exchangers in parallel x in series), status and
    //! empty weight [kg].
    PerCaseInt CaseBlockCount{};
    PerCaseInt CaseStatus{};
    PerCase CaseDryWeight{};
    //! Per saved case 1 when its pass ended on a nozzle loss alone above a
    //! stream's allowed drop and the search went on to more exchangers in
    //! parallel.
    PerCaseInt CaseNozzlesAboveDrop{};
    //! Per saved case the `PassStopRule` that ended its pass, the stream
    //! whose layer gains the layer-count rules stopped in it as without
    //! effect (0 none), and the hot and cold layer balance of its last
    //! sizing (a `LayerBalanceState` value).
    PerCaseInt CaseStopRule{};
    PerCaseInt CaseGainsStoppedStream{};
    PerCaseInt CaseLayerBalance{};
    //! Per saved case the first stream whose redistributor leaves no room for
    //! the distributor of a stream whose layers it shares in the case's core
    //! (0 none), and that stream.
    PerCaseInt CaseRedistributorWithoutRoom{};
    PerCaseInt CaseRedistributorCutBeside{};
    //! 1 when the nozzle sizing limited the header sizes at end A (1) or B (2).
    IntArray1<2> HeaderReduced{};
    //! Word 1 the most nozzles per header, word 2 1 when a count changed.
    IntArray1<2> NozzleSelectionState{};

    Int NextCaseNumber = 1;
    //! 1 normal; 2 or 3 widen the exchanger instead of adding exchangers in series.
    Int SeriesAvoidanceMode = 1;
    Int PassCount = 1;
    Int ExploreSeriesFlag = 0;
    //! Most iterations in one pass: the setting's, taken at the start of a run.
    Int DesignIterationLimit = kDesignRuleIterationLimit;
    //! 0 no trace, 1 trace on the printer unit, 2 on another unit.
    Int TraceMode = 0;
    Int BestCaseStatus = 0;
    Int IterationNumber = 0;
    Int SizingRepeatCount = 0;
    Int LayerBalanceState = 0;
    //! Effective width plus both side bars [m].
    Real LayerWidth = 0.0;
    //! An `EndLossState` value, of the latest inner sizing cycle.
    Int EndLossState = 0;
    Int GravityDropStream = 0;
    Int EndLossStream = 0;
    //! Effective length allowed to the core sizing [m].
    Real AvailableEffectiveLength = 0.0;
    Int ProfileChanged = 0;
    Real OverallAreaMargin = 0.0;
    Int SeriesLengthsFit = 0;
    //! The shortest length that the two ends of a core (distributors and end
    //! bars) took in a pass of the search so far [m]; 0 before the first.
    Real ShortestCoreEnds = 0.0;
    Int LayersChangedTwoBack = 0;
    Int LayersChangedFourBack = 0;
    Int DesignOutcome = 0;
    Int CaseSaveStatus = 0;
    //! 1 when the pass just concluded ended on a nozzle loss alone above a
    //! stream's allowed drop and the next pass has more exchangers in parallel.
    Int PassNozzlesAboveDrop = 0;
    //! The `PassStopRule` that ended the pass just concluded.
    Int PassStopRule = kPassRanItsCourse;
    //! What a rating of the core of the pass just concluded would do to each
    //! stream, estimated as the pass ends: the change of its outlet [K] and
    //! of its duty (a share of its design duty); 0, and `PassShiftsEstimated`
    //! 0, where no estimate was made.
    PerStream PassOutletShift{};
    PerStream PassDutyShift{};
    Int PassShiftsEstimated = 0;
    //! 1 for each stream of the core of the pass just concluded whose
    //! estimate carries the wider error of a redistribution into the layers
    //! of two side streams, else 0.
    PerStreamInt PassTwoSetStreams{};
    //! The first stream whose redistributor leaves no room for the
    //! distributor of a stream whose layers it shares in the core of the pass
    //! just concluded, cut short by enough to take its drop past its
    //! allowance (0 none): such a core does not bear out the pass's drops;
    //! and the stream beside whose distributor it is cut.
    Int PassRedistributorWithoutRoom = 0;
    Int PassRedistributorCutBeside = 0;
    Int DesignSearchDone = 0;
    Int NextParallelCount = 0;
    Int NextSeriesCount = 0;
    Int GoodCaseFound = 0;
    Int LastListedCase = 0;
    Int BestCaseSet = 0;
    FixedText<kDesignHostTextLength> DesignHostText{};
};

extern DesignIterationState designIterationState;

//! The own words of the pass conclusion: the most exchangers in parallel the
//! search allows, and whether a too-long pass has lowered it.
struct PassConclusionState {
    static constexpr Int UnlimitedParallelCount = 40;
    Int MaxParallelCount = UnlimitedParallelCount;
    Int ParallelLimitReset = 0;
    Int EntrySeriesAvoidanceMode = 0;
    //! The shortest core length [m] of the search's passes over the length
    //! allowed; 0 while none was.
    Real ShortestTooLongLength = 0.0;
};

extern PassConclusionState passConclusionState;

}  // namespace pf
