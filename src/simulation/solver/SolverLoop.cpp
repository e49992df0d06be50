// The solver loop of the simulation (see SolverLoop.hpp).
#include "simulation/solver/SolverLoop.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "properties/state/StreamState.hpp"
#include "services/messages/HostMonitor.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "simulation/steps/HeldCondensingFront.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/AxialTemperatureEnvelopeWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/UnitControlBlock.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "support/FixedText.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

//! Lengths of the solver's host lines.
constexpr Int kShortLineLength = 40;
constexpr Int kLongLineLength = 65;

// The phase announcements.
constexpr std::string_view kCheckingText = "++ main Checking calculation            ";
constexpr std::string_view kPreliminaryText = "++ preliminary Checking calculation     ";
constexpr std::string_view kStreamByStreamText = "++ main stream by stream Simulation     ";
constexpr std::string_view kLayerStartText = "++ initialise individual layers         ";
constexpr std::string_view kLayerByLayerText = "++ main layer by layer Simulation       ";
constexpr std::string_view kStopText = " * Stop at interrupt by User            ";

//! The pattern of the progress line, and its fields' first columns: a blank
//! stands before each percentage, so that one of 100 or more (seven
//! characters of its field) keeps apart from its label.
constexpr std::string_view kProgressPattern = "   iteration        convergence         %  heat balance         %";
constexpr Int kProgressIterationColumn = 13;
constexpr Int kProgressConvergenceColumn = 33;
constexpr Int kProgressBalanceColumn = 57;

//! The status line's parts and their first columns.
constexpr std::string_view kStatusHead = " * iteration";
constexpr Int kStatusIterationColumn = 13;
constexpr Int kStatusWordColumn = 20;
constexpr Int kStatusTextColumn = 25;
//! Multiples of the heat-load tolerance under which a phase is near converged.
constexpr Real kNearConvergedTolerances = 5.0;

//! The coefficient update options that space the coefficient evaluation, and
//! their spacing; below kCoefficientsEveryIteration iterations they run at every one.
constexpr Int kCoefficientsEvery10th = 2;
constexpr Int kCoefficientsEvery100th = 3;
constexpr Int kSpacing10 = 10;
constexpr Int kSpacing100 = 100;
constexpr Int kCoefficientsEveryIteration = 10;

//! The relaxation word at which each side's working duty follows its load.
constexpr Int kDutyFollowsLoad = 3;
//! The scaling mode each side's state scaling runs in.
constexpr Int kScalingAfterFlowAdjustment = 3;
//! The redistribution flag the loop passes for a thermosiphon side.
constexpr Int kRedistributeInLoop = 0;
//! The layer redistribution code that asks for fresh coefficients.
constexpr Int kLayerFlowsApplied = 1;

void SendLine(std::string_view text, Int length) {
    const FixedText<kLongLineLength> line(text);
    SendMonitorMessage(kMonitorProgress, kMonitorCodeLength, line.view().data(), length);
}

//! Overwrites `line` from 1-based column `column` with `field`.
void PutField(std::string& line, Int column, std::string_view field) {
    line.replace(static_cast<std::size_t>(column - 1), field.size(), field);
}

//! The loop's own state for one run of the solver.
struct LoopState {
    Int phase = kSolverPhasePreliminary;
    Int stopFlag = 0;
    Int messagesAtStart = 0;
    Int coefficientCounter = 1;
    Int redivided = 0;
    Int coefficientRequest = 0;
    Int lastReportedEndFlag = kEndFlagContinue;
    ClampReading clamp;  //!< how the latest clamp read the profiles
    HeatBalanceSums sums{};
    Real errorPercent = 0.0;
};

void AnnounceSolverPhase(const SolverControlBlock& control, Int phase) {
    if (control.CalcMode == kCalculationModeChecking) {
        SendLine(kCheckingText, kShortLineLength);
    } else if (phase == kSolverPhasePreliminary) {
        SendLine(kPreliminaryText, kShortLineLength);
    } else if (phase == kSolverPhaseStreamByStream) {
        SendLine(kStreamByStreamText, kShortLineLength);
    } else if (control.ThermosiphonOption == kThermosiphonIterationActive) {
        // "++ Thermosiphon iteration" in columns 1-25, the phase number less 1 in 26-29.
        SendLine(FormatRecord("(A25,I4)", {"++ Thermosiphon iteration", phase - 1}), kLongLineLength);
    } else {
        SendLine(kLayerStartText, kShortLineLength);
        SendLine(kLayerByLayerText, kShortLineLength);
    }
}

std::string_view StatusText(const SolverControlBlock& control) {
    if (control.IterationStatus == kIterationConverged) return "  converged     ";
    if (control.ConvergenceHistory(1) < kNearConvergedTolerances * control.ToleranceQ) return "  near converged";
    switch (control.IterationStatus) {
        case kIterationConverging: return "  converging    ";
        case kIterationDiverging: return "  diverging     ";
        case kIterationNotConverging: return "  not converging";
        default: return "  not converged ";
    }
}

void ReportIterationStatus(SolverControlBlock& control, LoopState& loop) {
    if (loop.stopFlag == 1) {
        EndPhaseAtUserStop(control);
        SendLine(kStopText, kShortLineLength);
    }
    const bool ends = control.EndFlag == kEndFlagEndPhase;
    const bool firstBasic = control.EndFlag == kEndFlagFinishing && loop.lastReportedEndFlag != kEndFlagFinishing;
    if (!ends && !firstBasic) return;
    loop.lastReportedEndFlag = control.EndFlag;
    std::string line(kLongLineLength, ' ');
    PutField(line, 1, kStatusHead);
    PutField(line, kStatusIterationColumn, FormatRecord("(I6)", {control.Iteration}));
    PutField(line, kStatusWordColumn, ends ? "Stop:" : "Basic");
    PutField(line, kStatusTextColumn, StatusText(control));
    SendLine(line, kLongLineLength);
}

//! Every iteration history value not given, at the start of each phase. The
//! rows no phase has written yet read as not given already: only the rows
//! made so far are written.
void ClearIterationHistory() {
    auto& history = simulationResults().IterationHistory;
    for (Int r = 1; r <= history.MadeSlices(); ++r) history.FreshenSlice(r);
}

void WriteIterationEnd(const SolverControlBlock& control, const LoopState& loop) {
    const Int row = IterationHistoryRow(control.Iteration, control.HistoryInterval);
    if (row > 0) {
        auto& history = simulationResults().IterationHistory;
        history(1, row) = static_cast<Real>(control.Iteration);
        history(2, row) = 100.0 * control.ConvergenceHistory(1);
        history(3, row) = loop.errorPercent;
    }
    if (control.Iteration > 0 && control.Iteration % kProgressInterval == 0) {
        const std::string line =
            SolverProgressLine(control.Iteration, 100.0 * control.ConvergenceHistory(1), loop.errorPercent);
        SendLine(line, kLongLineLength);
        if (control.TraceFlag == kTraceOn)
            numberedUnits.WriteRecord(unitControlBlock.UnitTable(kSlotShortListing).UnitNumber, line);
    }
}

//! Whether this iteration evaluates the point coefficients, by its update schedule.
bool CoefficientsDue(const SolverControlBlock& control, LoopState& loop, Int inner) {
    if (control.CoefficientUpdate > 1 && loop.redivided == 1) {
        if ((control.CoefficientUpdate == kCoefficientsEvery10th && loop.coefficientCounter == kSpacing10) ||
            (control.CoefficientUpdate == kCoefficientsEvery100th && loop.coefficientCounter == kSpacing100))
            loop.coefficientCounter = 0;
        if (control.Iteration < kCoefficientsEveryIteration) loop.coefficientCounter = 0;
        ++loop.coefficientCounter;
    }
    return loop.coefficientCounter == 1 || inner == 1 || loop.coefficientRequest == 1;
}

void MarchSides(const SolverStepCalls& calls, SolverControlBlock& control, SideTable& sides, PathTable& paths,
                SectorTable& sectors, PointTable& points, NodeTable& nodes, Int inner) {
    // No point's state, flux or wall temperature changes while the sides are
    // marched in turn: every side reads the step shares of the first.
    StackStepShares shares(points);
    for (Int k = 1; k <= control.SideCount; ++k) {
        SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        side.ActivePressureLimit = 0;
        side.SideFlow = side.InletState.MassFlow;
        calls.copySideValueToSectors(control, side, sectors);
        calls.marchSideStates(side, paths, sectors, points, nodes, shares);
        if (control.TraceFlag == kTraceOn && inner <= kProgressInterval) {
            WriteSideProfileTable(kProfileHeatFlux, control, side, sectors, points);
            WriteSideProfileTable(kProfileCumulativeHeatLoad, control, side, sectors, points);
        }
        if (control.DutyControlWord == kDutyFollowsLoad) calls.scaleSideWorkingDuty(kScaleDutyToHeatLoad, side, 1.0);
    }
}

void CorrectSides(const SolverStepCalls& calls, SolverControlBlock& control, SideTable& sides, PathTable& paths,
                  SectorTable& sectors, PointTable& points, NodeTable& nodes, LoopState& loop) {
    for (Int k = 1; k <= control.SideCount; ++k) {
        SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        calls.adjustSideHeatLoadScaling(control, side, paths, sectors, points, nodes);
        calls.updateSideEnthalpies(side, paths, sectors, points, nodes);
        calls.computeSidePressureProfile(side, paths, sectors, points, nodes);
        calls.adjustSideFlowForPressureLimits(side, paths, sectors, points, nodes);
        side.ScalingMode = kScalingAfterFlowAdjustment;
        calls.scaleSideStateVectors(side, paths, sectors, points);
        if (side.MixLink != 0) calls.updateSidePointValues(kPointGroupMeans, side, paths, sectors, points);
        calls.updateSidePointValues(kPointStepHeats, side, paths, sectors, points);
        if (loop.phase >= kSolverPhaseStreamByStream && control.WidthPositionCount > 1 &&
            loop.coefficientCounter == 1) {
            if (side.Kind == kThermosiphonStream)
                calls.redistributeThermosiphonLayerFlows(kRedistributeInLoop, control, side, paths, sectors, points);
            else
                calls.redistributeSideLayerFlows(side, paths, sectors, points, nodes);
            if (side.LayerFlowMode == kLayerFlowsApplied) loop.coefficientRequest = 1;
        }
    }
}

//! One phase's iterations; returns when its end flag ends it or after the
//! most iterations a phase runs.
void RunPhaseIterations(const SolverStepCalls& calls, SolverControlBlock& control, SideTable& sides, PathTable& paths,
                        SectorTable& sectors, PointTable& points, NodeTable& nodes, LoopState& loop,
                        RunStatus& status) {
    const bool tracing = control.TraceFlag == kTraceOn;
    for (Int inner = 1; inner <= kMaxPhaseIterations; ++inner) {
        if (tracing && inner % kProgressInterval == 1) WriteIterationTrace(kIterationTraceBanner, control, sides(1));
        // Only the last iteration's solver messages stay in the log.
        CutMessageLogBack(loop.messagesAtStart, status);
        if (CoefficientsDue(control, loop, inner)) {
            calls.evaluateSectorCoefficients(control, sectors, points, PointCorrelationCalls{});
            calls.computeWallElementConductances(control, points);
            calls.computeStreamHeaderLosses(sides, paths);
            loop.coefficientRequest = 0;
        }
        const Int cuts = calls.solveWallTemperatures(control, sides, sectors, points);
        control.Phase.FluxLimitCuts = cuts > 0 ? control.Phase.FluxLimitCuts + 1 : 0;
        BuildTemperatureEnvelopes(control, points);
        control.Phase.CoupledMarch = calls.coupleSideFluxes(control, sides, paths, sectors, points) == 1;
        MarchSides(calls, control, sides, paths, sectors, points, nodes, inner);

        ComputeHeatBalance(control, sides, loop.sums, loop.errorPercent);
        calls.computeLevelTargets(control, sides, sectors, points);
        calls.evaluateHeatBalanceConvergence(control, sides);
        HoldPhaseForThermosiphonFlows(control);
        if (tracing) WriteSectorAreaRatioLine(control, sectors);
        PollUserStop(loop.stopFlag);
        ReportIterationStatus(control, loop);
        if (control.EndFlag == kEndFlagEndPhase) {
            if (tracing) WriteHoldChangeTrace(control, sides, ClampWords(loop.clamp));
            return;
        }

        CorrectSides(calls, control, sides, paths, sectors, points, nodes, loop);
        ComputeHeatBalance(control, sides, loop.sums, loop.errorPercent);
        if (control.ThermosiphonOption == kThermosiphonIterationActive && loop.coefficientCounter == 1) {
            calls.iterateThermosiphonFlows(control, sides, paths, sectors, points, status);
            loop.coefficientRequest = 1;
            ComputeHeatBalance(control, sides, loop.sums, loop.errorPercent);
        }
        NoteFreshClamp(control, sides, points);
        if (control.SideCount > 1) {
            loop.clamp = ClampReadingOf(control, sides);
            control.Phase.WallClampMoves =
                ClampPointTemperaturesWith(loop.clamp, control, sides, sectors, points, loop.phase);
        } else {
            loop.clamp = {};
            control.Phase.WallClampMoves = 0;
        }
        if (tracing) WriteHoldChangeTrace(control, sides, ClampWords(loop.clamp));
        if (tracing && inner % kProgressInterval == 0)
            WriteIterationTrace(kIterationTraceLoadsAndAreas, control, sides(1));
        WriteIterationEnd(control, loop);
    }
}

//! At each axial station, the lowest temperature of a hot stream's point
//! and the highest of a cold one, each with its stream, and the same over
//! the other streams of that class: how far a point may stand beyond the
//! other class where a stream of its own class, through the common wall,
//! takes it there.
struct OwnClassExtremes {
    static constexpr Int kStations = ArrayModel::MaxAxialPoints;
    RealArray1<kStations> lowestHot{FillWith, kEnvelopeEmptyHigh};
    IntArray1<kStations> lowestHotStream{};
    RealArray1<kStations> othersLowestHot{FillWith, kEnvelopeEmptyHigh};
    RealArray1<kStations> highestCold{FillWith, kEnvelopeEmptyLow};
    IntArray1<kStations> highestColdStream{};
    RealArray1<kStations> othersHighestCold{FillWith, kEnvelopeEmptyLow};

    //! The lowest temperature at station `j` of the hot streams other than `s`.
    Real LowestHotOfOthers(Int j, Int s) const { return lowestHotStream(j) == s ? othersLowestHot(j) : lowestHot(j); }
    //! The highest temperature at station `j` of the cold streams other than `s`.
    Real HighestColdOfOthers(Int j, Int s) const {
        return highestColdStream(j) == s ? othersHighestCold(j) : highestCold(j);
    }
};

//! The extremes of each class at each station over the points of the
//! sectors from `firstSector` on whose streams lie within `streams`: the
//! extreme and its stream first, then the extreme of the other streams.
void FindOwnClassExtremes(const SolverControlBlock& control, const SectorTable& sectors, const PointTable& points,
                          Int firstSector, Int streams, OwnClassExtremes& e) {
    // Calls take(station, stream, hot, temperature) at every point of a stream.
    const auto everyPoint = [&](const auto& take) {
        for (Int k = firstSector; k <= control.SectorCount; ++k) {
            const SectorRecord& sector = sectors(k);
            const Int s = sector.Istream;
            if (sector.Ipoint1 == 0 || sector.Ipoint2 == 0 || s < 1 || s > streams) continue;
            for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p) {
                const PointRecord& point = points(p);
                const Int j = point.Info(kPointInfoAxialIndex);
                const Int kind = point.Info(kPointInfoStreamKind);
                if (j != 0 && kind != 0) take(j, s, kind == kHotStream, point.PointFlowState.Temperature);
            }
        }
    };
    everyPoint([&e](Int j, Int s, bool hot, Real T) {
        if (hot && T < e.lowestHot(j)) {
            e.lowestHot(j) = T;
            e.lowestHotStream(j) = s;
        } else if (!hot && T > e.highestCold(j)) {
            e.highestCold(j) = T;
            e.highestColdStream(j) = s;
        }
    });
    everyPoint([&e](Int j, Int s, bool hot, Real T) {
        if (hot && s != e.lowestHotStream(j)) e.othersLowestHot(j) = std::min(e.othersLowestHot(j), T);
        if (!hot && s != e.highestColdStream(j)) e.othersHighestCold(j) = std::max(e.othersHighestCold(j), T);
    });
}

//! Whether the clamp holds the points of a core split into cells to the
//! other class's temperatures themselves, without the margin: in the main
//! phase.
bool CellsToTheirLimit(const SolverControlBlock& control) {
    return control.CellsPerLayerGroup > 0 && control.RunWord == kRunWordPhaseTwo;
}

}  // namespace

Int IterationHistoryRow(Int iteration, Int interval) {
    // An interval of 0 (a main iteration limit of 0) keeps no history, and a
    // row past the table (a preliminary limit above the main one) is dropped.
    if (interval <= 0 || iteration <= 0 || iteration % interval != 0) return 0;
    const Int row = iteration / interval;
    return row <= kHistoryRows ? row : 0;
}

std::string SolverProgressLine(Int iteration, Real convergencePercent, Real errorPercent) {
    std::string line(kProgressPattern);
    PutField(line, kProgressIterationColumn, FormatRecord("(I6)", {iteration}));
    PutField(line, kProgressConvergenceColumn, FormatRecord("(F7.3)", {convergencePercent}));
    PutField(line, kProgressBalanceColumn, FormatRecord("(F7.3)", {errorPercent}));
    return line;
}

void PollUserStop(Int& stopFlag) {
    if (exchangeArea.stopRequest.load(std::memory_order_relaxed) == 1) stopFlag = 1;
}

void ComputeHeatBalance(const SolverControlBlock& control, const SideTable& sides, HeatBalanceSums& sums,
                        Real& errorPercent) {
    Real hot = 0.0;
    Real cold = 0.0;
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        if (side.Kind == kHotStream)
            hot += side.HeatLoad;
        else if (side.Kind >= kColdStream)
            cold += side.HeatLoad;
    }
    sums(kBalanceHot) = hot;
    sums(kBalanceCold) = cold;
    sums(kBalanceError) = hot + cold - control.HeatLeak;
    // Both classes without load: nothing exchanged, no imbalance to rate.
    const Real magnitude = std::abs(hot) + std::abs(cold);
    errorPercent = magnitude > 0.0 ? 200.0 * sums(kBalanceError) / magnitude : 0.0;
    if (std::abs(hot) < kLeastClassLoad || std::abs(cold) < kLeastClassLoad) errorPercent *= 0.5;
}

void BuildTemperatureEnvelopes(const SolverControlBlock& control, const PointTable& points) {
    auto& env = arrayModel.AxialTemperatureEnvelope;
    const Int n = control.AxialPositionCount;
    for (Int j = 1; j <= n; ++j) {
        env(kAxialStationHighestHot, j) = kEnvelopeEmptyLow;
        env(kAxialStationHighestCold, j) = kEnvelopeEmptyLow;
        env(kAxialStationLowestHot, j) = kEnvelopeEmptyHigh;
        env(kAxialStationLowestCold, j) = kEnvelopeEmptyHigh;
    }
    // The grid's base row of points carries no stream; in the layer-by-layer
    // phase only the points replicated above the grid do.
    const Int first =
        control.LayerByLayerWord == kSolverLayerByLayerActive ? (control.LayerTypeCount + 1) * n + 1 : n + 1;
    for (Int p = first; p <= control.PointCount; ++p) {
        const PointRecord& point = points(p);
        const Int j = point.Info(kPointInfoAxialIndex);
        const Int kind = point.Info(kPointInfoStreamKind);
        if (j == 0 || kind == 0) continue;
        const Real T = point.PointFlowState.Temperature;
        if (kind == kHotStream) {
            env(kAxialStationHighestHot, j) = std::max(env(kAxialStationHighestHot, j), T);
            env(kAxialStationLowestHot, j) = std::min(env(kAxialStationLowestHot, j), T);
        } else {
            env(kAxialStationHighestCold, j) = std::max(env(kAxialStationHighestCold, j), T);
            env(kAxialStationLowestCold, j) = std::min(env(kAxialStationLowestCold, j), T);
        }
    }
    // The hottest hot temperature made monotone, rising towards the hot inlet.
    Int firstHot = 0;
    Int lastHot = 0;
    Int firstCold = 0;
    Int lastCold = 0;
    for (Int j = 1; j <= n; ++j) {
        if (env(kAxialStationHighestHot, j) > kEnvelopeEmptyLow) {
            if (firstHot == 0) firstHot = j;
            lastHot = j;
        }
        if (env(kAxialStationLowestCold, j) < kEnvelopeEmptyHigh - 1.0) {
            if (firstCold == 0) firstCold = j;
            lastCold = j;
        }
    }
    const bool hotDown =
        firstHot > 0 && env(kAxialStationHighestHot, firstHot) >= env(kAxialStationHighestHot, lastHot);
    Real running = kEnvelopeEmptyLow;
    for (Int step = 1; step <= n; ++step) {
        const Int j = hotDown ? n + 1 - step : step;
        running = std::max(env(kAxialStationHighestHot, j), running);
        env(kAxialStationHighestHot, j) = running;
    }
    // The coldest cold temperature made monotone, falling towards the cold inlet.
    const bool coldUp =
        firstCold > 0 && env(kAxialStationLowestCold, firstCold) >= env(kAxialStationLowestCold, lastCold);
    running = kEnvelopeEmptyHigh;
    for (Int step = 1; step <= n; ++step) {
        const Int j = coldUp ? step : n + 1 - step;
        running = std::min(env(kAxialStationLowestCold, j), running);
        env(kAxialStationLowestCold, j) = running;
    }
    // A station no stream of a class reached takes the value that bounds nothing.
    for (Int j = 1; j <= n; ++j) {
        for (const Int w : {kAxialStationHighestHot, kAxialStationHighestCold})
            if (env(w, j) < 1.0) env(w, j) = kEnvelopeEmptyHigh;
        for (const Int w : {kAxialStationLowestHot, kAxialStationLowestCold})
            if (env(w, j) > kEnvelopeEmptyHigh - 1.0) env(w, j) = kEnvelopeEmptyLow;
    }
}

namespace {

//! Whether the heat a bounded side exchanges up to the point has reached
//! its load bound.
bool PastItsBound(const SideRecord& side, const PointRecord& point) {
    if (!DiffersFromNotGiven(side.LoadBound) || side.LoadBound == 0.0) return false;
    const Real heat = side.Qscale * (point.PointVector(kVectorHeat) - side.InletVector(kVectorHeat));
    return std::abs(heat) >= (1.0 - kPastBoundShare) * std::abs(side.LoadBound);
}

//! Whether a point of a stream stands at its bubble or dew point or between.
bool AtAFront(const PointRecord& point) {
    const Int region = point.PointFlowState.RegionCode;
    return point.Info(kPointInfoStreamKind) != 0 &&
           (region == kRegionSaturatedLiquid || region == kRegionTwoPhase || region == kRegionSaturatedVapour);
}

//! Whether every active side's four latest outlet pressure changes are
//! given and within kFreshClampSettled.
bool PressuresRest(const SolverControlBlock& control, const SideTable& sides) {
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        for (Int i = 1; i <= 4; ++i) {
            const Real change = side.PressureChangeHistory(i);
            if (!DiffersFromNotGiven(change) || std::abs(change) > kFreshClampSettled) return false;
        }
    }
    return true;
}

}  // namespace

// Two sides held at their maximum loads at an end pinch, one crossing its
// two-phase region (a condenser with much excess area): along the pinched
// one-phase stretch the held side's march gives no more heat and pulls its
// points towards its outlet, below the other stream, and the clamp sets
// them back onto it. Set onto the other stream's temperatures of the
// iteration's start, one relaxation step above where that stream now
// stands, they hand it heat in proportion to its own fall: the faster the
// stretch's level falls, the more heat it takes and the less it wants to
// fall. That mode is nearly neutral (the condenser at 8 times its area: its
// profile's change per iteration shrinking by 0.999, the 1e-8 run 1,918
// iterations); so is the wall temperature the first iterations hold the
// points to. Read from the profiles as they stand, both streams settle on
// one level at the pace of the held step. Only with no front among the
// points: a front moving between two points of the grid swings the held
// march, and read so the loads cycle (the condenser at 1.6/0.9 times its
// flows); and only from early in the phase: a hold nearly settled on the
// start's envelope is thrown back by the change (0.5/0.3 times its flows,
// its front leaving the profile after 270 iterations: 313 -> 494). Once the
// level rests within millikelvins the start's envelope finishes it: read
// from the profiles as they stand the level wanders by that much, and a
// run at `Conv_ToleranceQ` 1e-8 would not end.
void NoteFreshClamp(SolverControlBlock& control, const SideTable& sides, const PointTable& points) {
    const bool held =
        control.Iteration > 1 && SidesHeldAcrossPhases(control, sides) && HoldIsAtAnEndPinch(control, sides);
    FreshClampMode& mode = control.Phase.FreshClamp;
    if (!held) {
        mode = FreshClampMode::Off;
        return;
    }
    if (mode == FreshClampMode::Done) return;
    bool front = false;
    for (Int p = 1; p <= control.PointCount && !front; ++p) front = AtAFront(points(p));
    if (mode == FreshClampMode::Off) {
        if (!front && control.Iteration < kWallClampIterations) mode = FreshClampMode::On;
        return;
    }
    if (front || PressuresRest(control, sides)) mode = FreshClampMode::Done;
}

ClampReading ClampReadingOf(const SolverControlBlock& control, const SideTable& sides) {
    ClampReading reading;
    reading.freshProfiles = control.Phase.FreshClamp == FreshClampMode::On;
    reading.toWalls = control.LayerByLayerWord <= kSolverMultiLayer && control.Iteration < kWallClampIterations &&
                      !control.Phase.BrakesReleased && !reading.freshProfiles;
    // Two sides held at their maximum loads away from an end pinch: the
    // points past a side's bound, which its march gives no more heat and
    // pulls towards its outlet enthalpy, keep to their wall temperatures
    // after the switch, as before it. Held by the other stream's
    // temperatures of the iteration before with no margin, both streams
    // move onto each other in one iteration, each is set to the other's old
    // temperature and they cross: heat flows back into the held stream and
    // its march falls short of its bound (the steam condenser at 1.1/0.6
    // times its flows by 15 % two iterations after the switch).
    reading.pastBoundToWalls =
        !reading.toWalls && SidesHeldAtMaximumLoads(control) && !HoldIsAtAnEndPinch(control, sides);
    return reading;
}

std::string_view ClampWords(const ClampReading& reading) {
    if (reading.toWalls) return "holding points to their wall temperatures";
    if (reading.pastBoundToWalls) return "holding points past their bounds to their wall temperatures";
    if (reading.freshProfiles) return "reading the profiles as they stand";
    return "reading the envelopes of the iteration's start";
}

Int ClampPointTemperatures(const SolverControlBlock& control, const SideTable& sides, SectorTable& sectors,
                           PointTable& points, Int phase) {
    return ClampPointTemperaturesWith(ClampReadingOf(control, sides), control, sides, sectors, points, phase);
}

Int ClampPointTemperaturesWith(const ClampReading& reading, const SolverControlBlock& control, const SideTable& sides,
                               SectorTable& sectors, PointTable& points, Int phase) {
    ArrayModel& am = arrayModel;
    const bool freshEnvelope = reading.freshProfiles;
    if (freshEnvelope) BuildTemperatureEnvelopes(control, points);
    const auto& env = am.AxialTemperatureEnvelope;
    for (Int s = 1; s <= ArrayModel::MaxStreams; ++s) am.Istream(kIstreamClampBalance, s) = 0;

    // Per stream: its outlet temperature, its length and whether its end is blended.
    constexpr Int kMaxStreams = ArrayModel::MaxStreams;
    RealArray1<kMaxStreams> outletT{};
    RealArray1<kMaxStreams> length{};
    IntArray1<kMaxStreams> blendEnd{};
    const Int streams = std::min(control.SideCount, kMaxStreams);
    const bool early = control.CalcMode == kCalculationModeChecking || phase == kSolverPhasePreliminary;
    for (Int s = 1; s <= streams; ++s) {
        outletT(s) = sides(s).OutletState.Temperature;
        length(s) = am.AgeomStr(kAgeomStrReferenceDistance, s);
        const Int j = am.IgeomStr(kIgeomStrOutletReferencePoint, s);
        if (!early || j <= 0) continue;
        if (sides(s).Kind == kHotStream)
            blendEnd(s) = env(kAxialStationLowestCold, j) + kClampMargin > outletT(s) ? 1 : 0;
        else
            blendEnd(s) = env(kAxialStationHighestHot, j) - kClampMargin < outletT(s) ? 1 : 0;
    }

    const bool layerByLayer = control.LayerByLayerWord == kSolverLayerByLayerActive;
    const Int firstSector = layerByLayer ? am.Ioption(kIoptionSideCount) + 1 : 1;
    const bool toWall = reading.toWalls;
    Int wallMoves = 0;
    const bool pastBoundToWall = reading.pastBoundToWalls;
    // Sides held at their maximum loads bring their outlets to the other
    // streams' inlet temperatures: a point may then reach its limit. So may
    // the points of a core split into cells in the main phase: a strip by
    // the other stream's inlet comes within a hair of that inlet's
    // temperature at a high NTU, and a margin there would hold the profile
    // off the one its march keeps coming back to, iteration after iteration.
    const bool toLimit = SidesHeldAtMaximumLoads(control) || control.Phase.CoupledMarch || CellsToTheirLimit(control);
    const Real margin = toLimit ? 0.0 : kClampMargin;
    // With more than two streams a stream of one class may stand beyond the
    // other class: a colder hot stream cools a hot one below every cold
    // stream through the common wall (a hotter cold stream warms a cold one
    // above every hot one). Only the streams other than its own bound a point.
    OwnClassExtremes ownClass;
    FindOwnClassExtremes(control, sectors, points, firstSector, streams, ownClass);
    for (Int k = firstSector; k <= control.SectorCount; ++k) {
        SectorRecord& sector = sectors(k);
        if (sector.Ipoint1 == 0 || sector.Ipoint2 == 0) continue;
        const Int s = sector.Istream;
        if (s < 1 || s > streams) continue;
        // A point may stand as far out as the point before it along its
        // flow, starting from the temperature the sector's flow arrives with:
        // a strip of a later cross-flow pass may be hotter (or colder) than
        // every point of the other class at its station, having been heated
        // (or cooled) in an earlier pass elsewhere in the core.
        Real previous = sector.InletHT.PointFlowState.Temperature;
        for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p) {
            PointRecord& point = points(p);
            const Int j = point.Info(kPointInfoAxialIndex);
            const Int kind = point.Info(kPointInfoStreamKind);
            if (j == 0 || kind == 0) continue;
            FlowState& state = point.PointFlowState;
            Real lower = std::min(env(kAxialStationLowestCold, j), ownClass.LowestHotOfOthers(j, s)) + margin;
            Real upper = std::max(env(kAxialStationHighestHot, j), ownClass.HighestColdOfOthers(j, s)) - margin;
            // The wall holds a point back only where a stream of the other
            // class stands across it: where the other class is absent (the
            // empty zone of a stream set in from an end), the wall takes
            // the temperatures of the point's own class alone, and a point
            // the march heats (or cools) over the step that straddles the
            // other stream's end would be held at its own last temperature,
            // iteration after iteration.
            const bool acrossWall = kind == kHotStream ? ownClass.highestCold(j) > kEnvelopeEmptyLow
                                                       : ownClass.lowestHot(j) < kEnvelopeEmptyHigh;
            const bool heldToWall = (toWall || (pastBoundToWall && PastItsBound(sides(s), point))) && acrossWall;
            if (heldToWall) {
                lower = point.WallTemperature + margin;
                upper = point.WallTemperature - margin;
            }
            // A stream of no length has no end stretch to blend.
            Real b = 0.0;
            bool blended = false;
            if (blendEnd(s) == 1 && length(s) > 0.0) {
                const Real f = std::min(1.0, point.Z_path / length(s));
                if (f > kEndBlendStart) {
                    blended = true;
                    b = (f - kEndBlendStart) / (1.0 - kEndBlendStart);
                }
            }
            bool moved = false;
            if (kind == kHotStream) {
                const Real limit = blended ? (1.0 - b) * lower + b * outletT(s) : std::min(lower, previous);
                if (state.Temperature < limit) {
                    state.Temperature = limit;
                    am.Istream(kIstreamClampBalance, s) += 1;
                    moved = true;
                }
            } else {
                const Real limit = blended ? (1.0 - b) * upper + b * outletT(s) : std::max(upper, previous);
                if (state.Temperature > limit) {
                    state.Temperature = limit;
                    am.Istream(kIstreamClampBalance, s) -= 1;
                    moved = true;
                }
            }
            if (moved) {
                if (heldToWall) ++wallMoves;
                // Held at the other class's temperature with no margin, as
                // under the coupled march, the point must read back that
                // temperature by its enthalpy; the margin of the plain road
                // lies beyond the difference of the curve's interpolants.
                if (control.Phase.CoupledMarch || CellsToTheirLimit(control))
                    EvaluateFlowStateAtTemperature(s, state);
                else
                    EvaluateFlowState(s, kStateGivenTemperatureKeepQuality, state);
                if (p == sector.Ipoint1) sector.InletHT.PointFlowState = state;
                if (p == sector.Ipoint2) sector.OutletHT.PointFlowState = state;
            }
            previous = state.Temperature;
        }
    }
    return wallMoves;
}

void RunNetworkSolverWith(const SolverStepCalls& calls, SolverControlBlock& control, SideTable& sides, PathTable& paths,
                          SectorTable& sectors, PointTable& points, NodeTable& nodes, RunStatus& status) {
    LoopState loop;
    control.Iteration = 0;
    loop.messagesAtStart = CountMessageLogEntries(status);
    for (Int k = 1; k <= control.SideCount; ++k) sides(k).MaxVarianceQ = 0.0;
    const bool tracing = control.TraceFlag == kTraceOn;
    if (tracing) {
        WriteSampledPointRows(kSampledPointTable, kSelectByLayerType, 1, control.PointCount, 1, control.LayerTypeCount,
                              kSampledRows, points);
        WriteSampledPointRows(kSampledPositions, kSelectByLayerType, 1, control.PointCount, 1, 1, kSampledRows, points);
    }
    while (loop.phase > kSolverPhaseEnd) {
        // The phase's convergence state, the brakes' counts among it, is its own.
        StartSolverPhase(control, sides);
        loop.lastReportedEndFlag = kEndFlagContinue;
        loop.clamp = {};
        loop.coefficientCounter = 1;
        ClearIterationHistory();
        AnnounceSolverPhase(control, loop.phase);
        if (loop.phase == kSolverPhaseStreamByStream && control.WidthPositionCount > 1) {
            loop.redivided = 1;
            calls.splitSectorsIntoCells(control, paths, sectors, points);
            if (tracing) WriteSectorTable(1, control.SectorCount, sectors);
        }
        if (control.LayerByLayerWord == kSolverLayerByLayerActive) {
            loop.redivided = 1;
            calls.replicateSectorsPerLayer(control, paths, sectors, points);
            if (tracing) WriteSectorTable(1, control.SectorCount, sectors);
        }
        ComputeHeatBalance(control, sides, loop.sums, loop.errorPercent);
        RunPhaseIterations(calls, control, sides, paths, sectors, points, nodes, loop, status);
        if (tracing) {
            WriteIterationTrace(kIterationTraceLoadsAndAreas, control, sides(1));
            WritePhaseEndTrace(control);
        }
        if (control.ThermosiphonOption > kThermosiphonNone)
            calls.iterateThermosiphonFlows(control, sides, paths, sectors, points, status);
        if (loop.stopFlag == 1) break;
        calls.advanceSolverPhase(control, sides, loop.phase, status);
    }
    if (loop.stopFlag == 1) RecordMessage(msg::StoppedByUser, status);
    calls.reportSolverOutcome(control, sides, status);
    NoteHeldCondensingFronts(control, sides, paths, sectors, points, status);
    if (tracing) WritePointTable(1, control.PointCount, points);
}

void RunNetworkSolver(SolverControlBlock& control, SideTable& sides, PathTable& paths, SectorTable& sectors,
                      PointTable& points, NodeTable& nodes, RunStatus& status) {
    RunNetworkSolverWith(SolverStepCalls{}, control, sides, paths, sectors, points, nodes, status);
}

}  // namespace pf
