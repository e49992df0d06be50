// The solver phases, the thermosiphon flow iteration and the solver outcome.
#include "simulation/steps/SolverPhases.hpp"

#include <algorithm>
#include <cmath>

#include "services/messages/HostMonitor.hpp"
#include "services/messages/RecordMessage.hpp"
#include "simulation/network/ExchangeSideStreamData.hpp"
#include "simulation/steps/HeatBalanceConvergence.hpp"
#include "simulation/steps/SideLoadScaling.hpp"
#include "simulation/thermosiphon/ThermosiphonCircuits.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "support/FixedText.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

//! Percent per unit of a measure.
//! The outcome bounds of the larger measure [%]: below the first nearly
//! converged, above the second unreliable.
constexpr Real kNearlyConvergedPercent = 2.0;
constexpr Real kUnreliablePercent = 10.0;

//! The sides of an exchanger of two streams, whose circuit couples them.
constexpr Int kTwoStreams = 2;
//! Thermosiphon circuits the array model holds.
constexpr Int kMaxCircuits = decltype(ArrayModel::ThermosiphonCircuitCodes)::Extent2;

//! The phase note for entering `next` after a phase that had not converged.
void NoteUnconvergedPhase(const SolverControlBlock& control, const MessageRow& note, RunStatus& status) {
    if (control.IterationStatus != kIterationConverged) RecordMessage(note, status);
}

//! The stream's end-condition enthalpy rise, outlet less inlet [J/kg].
Real EnthalpyRise(Int stream) {
    const ArrayModel& am = arrayModel;
    return am.ApThx(kEndEnthalpy, kOutletEnd, stream) - am.ApThx(kEndEnthalpy, kInletEnd, stream);
}

//! The calculation option of the stream's circuit (0 for a circuit number
//! the array model does not hold).
Int CircuitOption(Int circuit) {
    if (circuit < 1 || circuit > kMaxCircuits) return 0;
    return arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, circuit);
}

//! Scales every flow state of the side by its `ScalingMode` and `ScaleValue`.
void ScaleSide(SideRecord& side, Int mode, Real value, PathTable& paths, SectorTable& sectors, PointTable& points) {
    side.ScaleValue = value;
    side.ScalingMode = mode;
    ScaleSideStateVectors(side, paths, sectors, points);
}

//! The other side of an exchanger of two streams brought to the thermosiphon
//! side's load `load`: its flows scaled when its load changes by its flow,
//! else its enthalpy rise stretched (a side without load has no rise to
//! stretch); then written back to its stream's rows, which the circuit's
//! two-stream result reads. The solver keeps a side's state in the side
//! alone: reloaded from those rows, the side would fall back to the state
//! it started the run with (the repository's reboiler held its gas at the
//! checking calculation's load, -112.8 kW against the water's 252 kW, for
//! as long as the water's flow moved).
void StretchOtherSide(SideRecord& other, Real load, PathTable& paths, SectorTable& sectors, PointTable& points) {
    if (other.HeatLoad != 0.0) {
        const Real factor = std::abs(load / other.HeatLoad);
        const bool byFlow = arrayModel.Istream(kIstreamSimulationType, other.Istream) == kLoadChangeByFlow;
        ScaleSide(other, byFlow ? kScaleMassFlow : kScaleEnthalpyRise, factor, paths, sectors, points);
    }
    other.HeatLoad =
        other.InletState.MassFlow * (other.OutletState.SpecificEnthalpy - other.InletState.SpecificEnthalpy);
    Real flow = 0.0;
    ExchangeSideStreamData(kRestoreStreamFromSide, other, flow);
}

//! What the last thermosiphon side leaves for the other side of a two-stream exchanger.
struct CircuitOutcome {
    bool balanced = false;  //!< a thermosiphon side was balanced
    Real heatLoad = 0.0;    //!< its heat load after the balance [W]
};

}  // namespace

void AdvanceSolverPhase(SolverControlBlock& control, SideTable& sides, Int& phase, RunStatus& status) {
    Int next = kSolverPhaseEnd;
    if (phase == kSolverPhasePreliminary) {
        if (control.CalcMode != kCalculationModeChecking) {
            control.RunWord = kRunWordPhaseTwo;
            control.IterationLimit = arrayModel.OptionFlags(kOptionFlagsMaxIterations);
            for (Int k = 1; k <= control.SideCount; ++k) sides(k).AreaScale = 1.0;
            next = kSolverPhaseStreamByStream;
            const bool further = control.ThermosiphonOption == kThermosiphonIterationFollows ||
                                 control.LayerByLayerWord == kSolverMultiLayer;
            control.PhaseFollowWord = further ? kPhaseFollowFurther : kPhaseFollowLast;
            NoteUnconvergedPhase(control, msg::PreliminaryPhaseNotConverged, status);
        }
    } else if (phase == kSolverPhaseStreamByStream) {
        if (control.ThermosiphonOption == kThermosiphonIterationFollows) {
            control.ThermosiphonOption = kThermosiphonIterationActive;
            control.PhaseFollowWord = kPhaseFollowLast;
            next = kSolverPhaseThird;
            NoteUnconvergedPhase(control, msg::StreamPhaseNotConvergedThermosiphon, status);
        } else if (control.LayerByLayerWord == kSolverMultiLayer) {
            control.LayerByLayerWord = kSolverLayerByLayerActive;
            arrayModel.OptionFlags(kOptionFlagsSolverMode) = kSolverLayerByLayerActive;
            control.PhaseFollowWord = kPhaseFollowLast;
            next = kSolverPhaseThird;
            NoteUnconvergedPhase(control, msg::StreamPhaseNotConvergedLayerByLayer, status);
        }
    }
    phase = next;
}

void StartSolverPhase(SolverControlBlock& control, SideTable& sides) {
    control.Iteration = 0;
    control.EndFlag = kEndFlagContinue;
    control.IterationStatus = kIterationNotConverged;
    control.HistorySelector = HistoryChoice::Default;
    control.Phase = PhaseConvergenceState{};
    for (Int k = 1; k <= control.SideCount; ++k) {
        SideRecord& side = sides(k);
        side.LoadBound = NotGivenReal;
        side.PressureChangeHistory = RealArray1<5>{FillWith, NotGivenReal};
        side.HeldBackHistory = RealArray1<5>{FillWith, NotGivenReal};
    }
}

ThermosiphonCircuitCalls BuiltThermosiphonCircuitCalls() {
    return {&BalanceThermosiphonCircuit, &ComputeTwoStreamCircuitResult};
}

void IterateThermosiphonFlows(SolverControlBlock& control, SideTable& sides, PathTable& paths, SectorTable& sectors,
                              PointTable& points, RunStatus& status) {
    IterateThermosiphonFlowsWith(BuiltThermosiphonCircuitCalls(), control, sides, paths, sectors, points, status);
}

std::string ThermosiphonFlowLine(Real flow) {
    // "  Thermosiphon flow" in columns 1-19, the flow F7.1 in 21-27, "kg/s" in 29-32.
    const std::string text = FormatRecord("(A19,1X,F7.1,1X,A4)", {"  Thermosiphon flow", flow, "kg/s"});
    return std::string(FixedText<kThermosiphonLineLength>(text).view());
}

void IterateThermosiphonFlowsWith(const ThermosiphonCircuitCalls& calls, SolverControlBlock& control, SideTable& sides,
                                  PathTable& paths, SectorTable& sectors, PointTable& points, RunStatus& status) {
    const ArrayModel& am = arrayModel;
    const bool twoStreams = control.SideCount == kTwoStreams;
    CircuitOutcome last;
    for (Int k = 1; k <= control.SideCount; ++k) {
        SideRecord& side = sides(k);
        if (side.Kind != kThermosiphonStream) continue;
        const Int stream = side.Istream;

        const Real f0 = side.InletState.MassFlow;
        Real flow = 0.0;
        ExchangeSideStreamData(kRestoreStreamFromSide, side, flow);
        const Real dh0 = EnthalpyRise(stream);

        const Real k1 = 1.0 / side.PressureDropScale;
        RealArray1<4> parts{};
        for (Int i = 1; i <= 4; ++i) parts(i) = side.SideDpParts(i) * k1;
        // The side's load is kept across a flow change, its enthalpy rise
        // following the flow inversely, in an exchanger of two streams as
        // alone: the heat a boiling side takes hardly depends on how much
        // of it circulates, so the loads the iterations have found stand
        // (the rise held while the other stream's flow follows, or half of
        // the change taken, moves both loads with every step of the flow;
        // the exchanger's profile then settles after the loads, and the flow
        // after the profile: the survey's reboilers took 58 to 345
        // iterations in this phase, 6 to 136 with the load kept).
        const Int circuit = am.Istream(kIstreamThermosiphonCircuit, stream);
        calls.balance(circuit, kCircuitAlone, parts, k1, status);

        ExchangeSideStreamData(kLoadSideFromStream, side, flow);
        const Real f = side.InletState.MassFlow;
        // A side that had no flow has no ratio to scale by: only a new flow is a change.
        const bool changed = f0 != 0.0 ? !(std::abs(f / f0 - 1.0) < kThermosiphonFlowChange) : f != 0.0;
        const Real ratio = f0 != 0.0 ? f / f0 : 1.0;
        if (changed) {
            const std::string line = ThermosiphonFlowLine(f);
            SendMonitorMessage(kMonitorProgress, kMonitorCodeLength, line.data(), kThermosiphonLineLength);
        }

        if (CircuitOption(circuit) == kCircuitFlowFollows && changed && f0 != 0.0) {
            side.InletState.MassFlow = side.OutletState.MassFlow = f0;
            ScaleSide(side, kScaleMassFlow, ratio, paths, sectors, points);
            // A zero enthalpy rise before the balance gives no ratio: the enthalpies stay as they are.
            if (dh0 != 0.0) {
                const Real dh = EnthalpyRise(stream);
                side.OutletState.SpecificEnthalpy = side.InletState.SpecificEnthalpy + dh0;
                ScaleSide(side, kScaleEnthalpyRise, dh / dh0, paths, sectors, points);
                ExchangeSideStreamData(kLoadSideFromStream, side, flow);
            }
        }
        last = {true, side.HeatLoad};
    }

    if (!twoStreams || !last.balanced) return;
    const Int otherIndex = sides(1).Kind != kThermosiphonStream ? 1 : 2;
    SideRecord& other = sides(otherIndex);
    if (other.Kind == kThermosiphonStream) return;
    StretchOtherSide(other, last.heatLoad, paths, sectors, points);
    RealArray1<2> result{};
    calls.twoStreamResult(result);
    for (Int k = 1; k <= kTwoStreams; ++k) sides(k).MaxLoad = sides(k).MaxLoadEstimate = result(k);
}

void HoldPhaseForThermosiphonFlows(SolverControlBlock& control) {
    if (control.ThermosiphonOption != kThermosiphonIterationActive || control.IterationStatus != kIterationConverged)
        return;
    if (ThermosiphonFlowsSettled()) return;
    IterationVerdict verdict;
    verdict.status = kIterationConverging;
    verdict.endFlag = control.EndFlag == kEndFlagEndPhase && control.Iteration < control.IterationLimit
                          ? kEndFlagContinue
                          : control.EndFlag;
    verdict.why = {SolveReason::ThermosiphonFlowsMove};
    WriteVerdict(control, verdict);
}

void BalanceThermosiphonSide(Int, SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                             RunStatus& status) {
    BalanceThermosiphonSideWith(BuiltThermosiphonCircuitCalls(), side, paths, sectors, points, status);
}

void BalanceThermosiphonSideWith(const ThermosiphonCircuitCalls& calls, SideRecord& side, PathTable& paths,
                                 SectorTable& sectors, PointTable& points, RunStatus& status) {
    if (side.Kind != kThermosiphonStream) return;
    const Real f0 = side.InletState.MassFlow;
    Real flow = 0.0;
    ExchangeSideStreamData(kRestoreStreamFromSide, side, flow);
    const Real k1 = 1.0 / side.PressureDropScale;
    RealArray1<4> parts{};
    for (Int i = 1; i <= 4; ++i) parts(i) = side.SideDpParts(i) * k1;
    const Int circuit = arrayModel.Istream(kIstreamThermosiphonCircuit, side.Istream);
    calls.balance(circuit, kCircuitOtherFlowFollows, parts, k1, status);
    ExchangeSideStreamData(kLoadSideFromStream, side, flow);
    const Real f = side.InletState.MassFlow;
    // A side without flow has no ratio to scale by.
    if (f0 == 0.0 || std::abs(f / f0 - 1.0) < kThermosiphonFlowChange) return;
    if (CircuitOption(circuit) != kCircuitFlowFollows) return;
    side.InletState.MassFlow = side.OutletState.MassFlow = f0;
    ScaleSide(side, kScaleMassFlow, f / f0, paths, sectors, points);
}

void ReportSolverOutcome(const SolverControlBlock& control, const SideTable& sides, RunStatus& status) {
    simulationResults().SolutionNotConverged = control.IterationStatus == kIterationConverged ? 0 : 1;
    simulationResults().Verdict = control.Phase.Verdict;
    const Real measure = kPercent * control.ConvergenceHistory(1);
    const Real slope = kPercent * control.SlopeMeasure;
    const Real m = std::max(measure, slope);
    const Int iteration = control.Iteration;
    // A measure that is no number grades as unreliable: the solution it
    // measures holds values that are no numbers either.
    const bool unreliable = std::isnan(measure) || std::isnan(slope) || m > kUnreliablePercent;

    // An iterated thermosiphon flow swinging about a balance at the edge of
    // dry-out is why the solution has not converged: 477 says so in place
    // of a grade by the measures, which would read its values as near an
    // answer.
    const Int dryOut = control.IterationStatus == kIterationConverged ? 0 : ThermosiphonStreamUnsettledAtDryOut();
    if (control.IterationStatus == kIterationConverged) {
        RecordMessage(msg::SolutionConverged, status, iteration);
    } else if (dryOut != 0) {
        const ArrayModel& am = arrayModel;
        RecordMessage(msg::ThermosiphonFlowUnsettledAtDryOut, status, iteration, dryOut, 0, 0,
                      am.ApThx(kEndQuality, kOutletEnd, dryOut), am.Astream(kAstreamMassFlow, dryOut));
        if (unreliable) RecordMessage(msg::SolutionUnreliable, status, iteration);
    } else if (control.IterationStatus == kIterationNotConverging) {
        RecordMessage(msg::SolutionNotConverging, status, iteration);
        if (unreliable) RecordMessage(msg::SolutionUnreliable, status, iteration);
    } else if (unreliable) {
        RecordMessage(msg::SolutionUnreliable, status, iteration);
    } else if (m < kNearlyConvergedPercent) {
        RecordMessage(msg::SolutionNearlyConverged, status, iteration);
    } else {
        RecordMessage(msg::SolutionNotConverged, status, iteration);
    }
    if (control.IterationStatus != kIterationConverged)
        RecordMessage(msg::ConvergenceMeasures, status, 0, 0, 0, 0, measure, kPercent * control.ToleranceQ, slope);

    Int unsettled = 0;
    Int worst = 0;
    Real worstPercent = 0.0;
    const Real tolerancePercent = kPercent * control.ToleranceP;
    // A core held across phases that ends unconverged with every measure
    // at nothing has its outlet pressures still drifting (`PressureDriftsOn`,
    // each change within the tolerance, what is to come not): they are
    // named too.
    const bool drifts = control.IterationStatus != kIterationConverged && SidesHeldAcrossPhases(control, sides);
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        if (side.ActivePressureLimit == kPressureLimitSpecified) {
            RecordMessage(msg::PressureLimitScaled, status, side.Istream, 0, 0, 0, 1.0 / side.PressureDropScale,
                          side.MinPressure);
        } else if (side.ActivePressureLimit == kPressureLimitDrop || DropsHeldAtTheFloor(side)) {
            // Its results report the drop its outlet pressure shows; the drop
            // its flow would need is the message's.
            const Real inlet = side.InletState.Pressure;
            const Real drop = inlet - side.OutletState.Pressure;
            RecordMessage(msg::PressureLimitReached, status, side.Istream, 0, 0, 0, inlet, drop,
                          drop / side.PressureDropScale);
        }
        const Real percent = kPercent * std::abs(side.ConvergenceP);
        if (percent > tolerancePercent ||
            (drifts && side.Ifirst != 0 && PressureDriftsOn(side.PressureChangeHistory, control.ToleranceP))) {
            ++unsettled;
            if (worst == 0 || percent > worstPercent) {
                worst = k;
                worstPercent = percent;
            }
        }
    }
    // The percentage reported is that of the side named, the one with the largest change.
    if (unsettled > 0)
        RecordMessage(msg::OutletPressuresNotConverged, status, unsettled, worst, 0, 0, tolerancePercent, worstPercent);
}

void EmptySolverStep(SolverControlBlock&, SideTable&, RunStatus&) {}

}  // namespace pf
