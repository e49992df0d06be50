// The thermosiphon circuits: work area, start, balance between solver
// iterations and end-of-run check (see ThermosiphonCircuits.hpp).
#include "simulation/thermosiphon/ThermosiphonCircuits.hpp"

#include <algorithm>
#include <cmath>

#include "correlations/ThermosiphonPipework.hpp"
#include "properties/state/EvaluateLocalStreamState.hpp"
#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/run/words/PipeworkCodesWords.hpp"
#include "stores/run/words/PipeworkElementInputWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/run/words/ThermosiphonCircuitTableWords.hpp"
#include "stores/services/UnitControlBlock.hpp"
#include "stores/simulation/PipeworkElementResultWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

//! The exchanger's driving pressure must reach this share of the inlet static head.
constexpr Real kLeastDrivingShare = 0.1;
//! The start of an iterated flow reduces it by this factor, at most this often.
constexpr Real kFlowReduction = 0.8;
constexpr Int kMostReductions = 20;
//! The least pressure-drop value the start sets [Pa], and the share of the
//! static head by which it must differ before it is set.
constexpr Real kLeastPressureDropValue = 100.0;
constexpr Real kPressureDropChangeShare = 0.001;
//! The outlet error is held within this share of the static head and then halved.
constexpr Real kErrorBandShare = 0.3;
constexpr Real kErrorDamping = 0.5;
//! The step limit of the flow iteration when the input gives none.
constexpr Real kDefaultThermosiphonStep = 0.1;
//! The loop balances when its pressure errors add up to within this share of the static head.
constexpr Real kLoopBalanceShare = 0.01;
//! A stream whose flow is iterated leaves the exchanger nearly dry from
//! this outlet quality on, or is taken to have done so when it left at its
//! dew point within the last kDryOutWatch balances: a circuit that balances
//! at the edge of dry-out may swing about it (the survey's that did not
//! converge ended their 500 iterations between qualities of 0.95 and 1),
//! and a stream leaving that dry is no sound reboiler's, converged or not
//! (the survey's sound ones leave at 0.9 or less).
constexpr Real kNearlyDryQuality = 0.95;
constexpr Int kDryOutWatch = 50;
//! An iterated flow has settled when the last balance found the loop's
//! losses within this share of its static head: the flow's last step was
//! then as small. A tenth of the 1e-6 the loop is to close within at the
//! end, where the final balance reads the last march's parts.
constexpr Real kSettledFlowShare = 1.0e-7;
//! The static head may grow by this factor before the liquid height is short.
constexpr Real kStaticHeadGrowth = 1.001;

//! The stream end items 21 to 24 of a local state: pressure, temperature,
//! specific enthalpy, quality, in the order of the end quantities.
constexpr Int kStateOfEnd = lss::Pressure - kEndPressure;

//! Evaluates `state` of `stream` from its pressure and specific enthalpy.
void EvaluateFromPressureAndEnthalpy(Int stream, CircuitStreamState& state) {
    Int status = 0;
    EvaluateLocalStreamState(stream, 0, kStateGivenEnthalpy, 0, kDetailFull, state, status);
}

//! The stream's end conditions at `end` from the state's items 21 to 24.
void SetStreamEnd(Int stream, Int end, const CircuitStreamState& state) {
    for (Int q = kEndPressure; q <= kEndQuantities; ++q) arrayModel.ApThx(q, end, stream) = state(q + kStateOfEnd);
}

RealArray1<4> EndValues(const CircuitStreamState& state) {
    RealArray1<4> v{};
    for (Int q = kEndPressure; q <= kEndQuantities; ++q) v(q) = state(q + kStateOfEnd);
    return v;
}

Int CircuitType(Int circuit) { return arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitType, circuit); }
Int CircuitOption(Int circuit) { return arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, circuit); }

//! The stream's pipework set (a set below 1 counts as 1).
Int PipeworkSet(Int stream) { return std::max<Int>(1, arrayModel.Istream(kIstreamPipeworkSet, stream)); }

//! The total of the pressure changes around the loop: inlet pipe losses,
//! the exchanger's three parts, the outlet pipe's changes [Pa].
Real LoopTotal(const PipeParts& inlet, const RealArray1<4>& exchanger, const PipeParts& outlet) {
    const Real tIn = inlet(kPipeLossPart) + inlet(kPipeThirdPart);
    const Real tX = exchanger(1) + exchanger(2) + exchanger(3);
    const Real tOut = outlet(kPipeLossPart) + outlet(kPipeStaticPart) + outlet(kPipeThirdPart);
    return tIn + tX + tOut;
}

//! The stream's enthalpy rise after a flow step that stretches it by
//! `factor` (the load kept), as far as the stream's dew point at its outlet
//! pressure; a rise that has reached the dew point is kept. The load a
//! boiling stream takes hardly depends on its flow while it leaves partly
//! liquid, but once it leaves as vapour its load follows its flow:
//! stretched past the dew point, the rise of the repository's reboiler with
//! 1 m of head asked 8.4 MJ/kg of a stream of 0.03 kg/s, far past the end of
//! its curve; shrunk as the flow grew, it left a circuit balancing at
//! dry-out (the survey's steam-heated reboiler with its gas free) swinging
//! about its flow for 500 iterations.
Real RiseAfterFlowStep(Int stream, Real factor, Real rise) {
    const Real stretched = factor * rise;
    if (rise <= 0.0) return stretched;
    const ArrayModel& am = arrayModel;
    Real T = NotGivenReal;
    Real hDew = NotGivenReal;
    Real x = NotGivenReal;
    Real slope = NotGivenReal;
    Int status = 0;
    ComputeStreamState(stream, 1, kStateAtDewPoint, am.ApThx(kEndPressure, kOutletEnd, stream), T, hDew, x, slope,
                       status);
    const Real toDew = hDew - am.ApThx(kEndEnthalpy, kInletEnd, stream);
    // A dew point that is no number or lies below the inlet bounds nothing.
    if (!(toDew > 0.0)) return stretched;
    return rise >= toDew ? rise : std::min(stretched, toDew);
}

void WriteBalanceTrace(Real flow, Real ratio, Real total, Real exchanger, Real outletError, const PipeParts& p,
                       const PipeParts& o) {
    constexpr const char* kLayout =
        "(' Flow=',F8.2,' DPratio=',F6.3,' | DPTOT/exch/err2=',3F8.0,' | DPin/out=',2(3F8.0,2X))";
    const UnitControlBlock& units = unitControlBlock;
    for (Int slot : {kSlotPrinter, kSlotShortListing}) {
        WriteRecords(units.UnitTable(slot).UnitNumber, kLayout,
                     {flow, ratio, total, exchanger, outletError, p(1), p(2), p(3), o(1), o(2), o(3)});
    }
}

}  // namespace

Int ThermosiphonCircuitCount() {
    return std::clamp<Int>(arrayModel.Ioption(kIoptionThermosiphonStreamCount), 0, kCircuitSlots);
}

Int ThermosiphonCircuitStream(Int circuit) {
    const ArrayModel& am = arrayModel;
    const Int s = am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, circuit);
    if (s < 1 || s > ArrayModel::MaxStreams || am.Istream(kIstreamType, s) != kThermosiphonStream) return 0;
    return s;
}

void ClearCircuitWorkArea() { circuitWorkArea = CircuitWorkArea{}; }

void ClearCircuitPipework(Int circuit) { circuitWorkArea.Pipework(circuit) = CircuitPipework{}; }

void SetThermosiphonInletEnthalpies() {
    ArrayModel& am = arrayModel;
    for (Int c = 1; c <= ThermosiphonCircuitCount(); ++c) {
        const Int s = ThermosiphonCircuitStream(c);
        if (s == 0) continue;
        Real T = NotGivenReal;
        Real h = NotGivenReal;
        Real x = NotGivenReal;
        Real slope = NotGivenReal;
        Int status = 0;
        ComputeStreamState(s, 1, kStateAtBubblePoint, am.ThermosiphonCircuitTable(kThermosiphonColumnPressure, c), T, h,
                           x, slope, status);
        am.ApThx(kEndEnthalpy, kInletEnd, s) = h;
    }
}

void TransferCircuitPipework(Int mode, Int circuit) {
    const ArrayModel& am = arrayModel;
    CircuitPipework& w = circuitWorkArea.Pipework(circuit);
    const Int s = am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, circuit);
    if (mode == kLoadCircuitPipework) {
        ClearCircuitPipework(circuit);
        w.CalculationOption = CircuitOption(circuit);
        w.LiquidHeight = am.ThermosiphonCircuitTable(kThermosiphonLiquidHeight, circuit);
        w.InletHeight = am.ThermosiphonCircuitTable(kThermosiphonInletHeight, circuit);
        w.ReturnHeight = am.ThermosiphonCircuitTable(kThermosiphonReturnHeight, circuit);
        w.ColumnPressure = am.ThermosiphonCircuitTable(kThermosiphonColumnPressure, circuit);
        w.ExitElementSwitch = kExitIntoColumn;
        if (CircuitType(circuit) != kCircuitWithPipework) {
            w.HeadLossIn = am.ThermosiphonCircuitTable(kThermosiphonHeadLossIn, circuit);
            w.HeadLossOut = am.ThermosiphonCircuitTable(kThermosiphonHeadLossOut, circuit);
            w.HeadLossMode = kPipesByHeadLoss;
            return;
        }
        w.HeadLossIn = w.HeadLossOut = 0.0;
        w.HeadLossMode = kPipesByElements;
        const Int b = PipeworkSet(s);
        for (Int n = 1; n <= kPipeElementsPerPipe; ++n) {
            for (Int k = 1; k <= kPipeElementWords; ++k) {
                w.Elements(n, kInletPipe)(k) = am.PipeworkElementInput(k, n, b);
                w.Elements(n, kOutletPipe)(k) = am.PipeworkElementInput(k + kPipeworkOutletOffset, n, b);
            }
        }
        w.ElementCount(kInletPipe) = am.PipeworkCodes(kPipeworkInletElementCount, b);
        w.ElementCount(kOutletPipe) = am.PipeworkCodes(kPipeworkOutletElementCount, b);
        return;
    }

    const bool outlet = mode == kReportOutletPipeElements;
    const Int pipe = outlet ? kOutletPipe : kInletPipe;
    const Int b = PipeworkSet(s);
    auto& r = simulationResults().PipeworkElementResults;
    const Int typeWord = outlet ? kPipeOutElementType : kPipeInElementType;
    const Int entryWord = outlet ? kPipeOutEntryDp : kPipeInEntryDp;
    const Int elementWord = outlet ? kPipeOutElementDp : kPipeInElementDp;
    const Int offset = outlet ? kPipeworkOutletOffset : 0;
    const Int count = w.ElementCount(pipe);
    for (Int i = 1; i <= count; ++i) {
        const PipeElementResult& e = w.Results(i, pipe);
        r(typeWord, i, b) = am.PipeworkElementInput(kPipeElementType + offset, i, b);
        r(entryWord, i, b) = e.EntryDp;
        r(elementWord, i, b) = e.ElementDp;
        if (outlet) {
            r(kPipeOutVoidFraction, i, b) = e.VoidFraction;
            r(kPipeOutFlowPattern, i, b) = static_cast<Real>(e.FlowPattern);
        }
    }
    // The row after the last element: the exit into the column (the outlet
    // pipe's exit loss), nothing for the inlet pipe.
    r(typeWord, count + 1, b) = kFrictionOnlyPipe;
    r(entryWord, count + 1, b) = outlet ? w.Results(count + 1, pipe).EntryDp : 0.0;
}

void ComputeCircuitPipe(Int pipe, Int circuit, Real flow, PipeParts& parts, RealArray1<4>& endValues) {
    CircuitState& cs = circuitWorkArea.Circuits(circuit);
    const Int s = arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, circuit);
    const Int type = CircuitType(circuit);
    Int status = 0;
    if (pipe == kInletPipe) {
        if (type == kCircuitWithoutPipeLosses) {
            parts.fill(0.0);
            parts(kPipeStaticPart) = cs.ExchangerInletState(lss::Pressure) - cs.ColumnState(lss::Pressure);
        } else if (CircuitOption(circuit) == kCircuitFlowFollows) {
            ComputeThermosiphonPipework(s, kInletPipe, kExitIsEntryPlusParts, flow, cs.ColumnState,
                                        cs.ExchangerInletState, parts, status);
            cs.InletParts = parts;
            if (type == kCircuitWithPipework) TransferCircuitPipework(kReportInletPipeElements, circuit);
        } else {
            parts = cs.InletParts;
        }
        endValues = EndValues(cs.ExchangerInletState);
        return;
    }
    cs.ReturnState(lss::Pressure) = circuitWorkArea.Pipework(circuit).ColumnPressure;
    cs.ReturnState(lss::SpecificEnthalpy) = arrayModel.ApThx(kEndEnthalpy, kOutletEnd, s);
    EvaluateFromPressureAndEnthalpy(s, cs.ReturnState);
    if (type == kCircuitWithoutPipeLosses) {
        parts.fill(0.0);
        cs.ExchangerOutletState = cs.ReturnState;
    } else {
        ComputeThermosiphonPipework(s, kOutletPipe, kExitIsEntryLessParts, flow, cs.ReturnState,
                                    cs.ExchangerOutletState, parts, status);
        if (type == kCircuitWithPipework) TransferCircuitPipework(kReportOutletPipeElements, circuit);
    }
    cs.OutletParts = parts;
    endValues = EndValues(cs.ExchangerOutletState);
}

void StartThermosiphonCircuits(RunStatus& status) {
    ArrayModel& am = arrayModel;
    for (Int c = 1; c <= ThermosiphonCircuitCount(); ++c) {
        const Int s = ThermosiphonCircuitStream(c);
        if (s == 0) continue;
        CircuitState& cs = circuitWorkArea.Circuits(c);
        const Int option = CircuitOption(c);
        const Real w0 = am.Astream(kAstreamMassFlow, s);
        Real flow = w0;
        Real dropValue = am.Astream(kAstreamAllowedPressureLoss, s);

        cs.ColumnState(lss::Pressure) = am.ThermosiphonCircuitTable(kThermosiphonColumnPressure, c);
        Int evaluation = 0;
        EvaluateLocalStreamState(s, 0, kStateAtBubblePoint, 0, kDetailFull, cs.ColumnState, evaluation);
        TransferCircuitPipework(kLoadCircuitPipework, c);

        Int k = 1;
        while (true) {
            PipeParts inlet{};
            Int pipeStatus = 0;
            ComputeThermosiphonPipework(s, kInletPipe, kExitIsEntryPlusParts, flow, cs.ColumnState,
                                        cs.ExchangerInletState, inlet, pipeStatus);
            cs.InletParts = inlet;
            if (CircuitType(c) == kCircuitWithPipework) TransferCircuitPipework(kReportInletPipeElements, c);
            PipeParts outlet{};
            RealArray1<4> ends{};
            ComputeCircuitPipe(kOutletPipe, c, flow, outlet, ends);

            const Real staticHead = inlet(kPipeStaticPart);
            const Real inletLoss = std::abs(inlet(kPipeLossPart));
            const Real outletChange = cs.ExchangerOutletState(lss::Pressure) - cs.ReturnState(lss::Pressure);
            const Real driving = cs.ExchangerInletState(lss::Pressure) - cs.ExchangerOutletState(lss::Pressure);

            if (driving >= kLeastDrivingShare * staticHead) {
                SetStreamEnd(s, kInletEnd, cs.ExchangerInletState);
                SetStreamEnd(s, kOutletEnd, cs.ExchangerOutletState);
                if (option != kCircuitFlowFollows &&
                    std::abs(dropValue - driving) > kPressureDropChangeShare * staticHead) {
                    dropValue = std::max(driving, kLeastPressureDropValue);
                    am.Astream(kAstreamAllowedPressureLoss, s) = dropValue;
                    RecordMessage(msg::ThermosiphonDropReset, status, s, 0, 0, 0, dropValue, inletLoss, outletChange,
                                  staticHead);
                }
                break;
            }
            if (option == kCircuitFlowFollows && k <= kMostReductions) {
                flow *= kFlowReduction;
                ++k;
                if (k <= kMostReductions) continue;
                break;
            }
            RecordMessage(msg::ThermosiphonDrivingPressureLow, status, s, 0, 0, 0, inletLoss, outletChange, flow,
                          staticHead);
            break;
        }
        // The reduced flow is reported, not kept: the stream keeps its own,
        // and the user is told the flow to start from, or that the circuit
        // has no driving pressure down to the least flow tried.
        if (k > kMostReductions)
            RecordMessage(msg::ThermosiphonNoDrivingPressure, status, s, 0, 0, 0, w0, flow / kFlowReduction);
        else if (k > 1)
            RecordMessage(msg::ThermosiphonFlowReduced, status, s, 0, 0, 0, w0, flow);

        cs.StartInletParts = cs.InletParts;
        cs.Correction = 0.0;
        cs.InletError = cs.OutletError = 0.0;
    }
}

void BalanceThermosiphonCircuit(Int circuit, Int mode, const RealArray1<4>& parts, Real scaleReciprocal,
                                RunStatus& /*status*/) {
    if (circuit < 1 || circuit > ThermosiphonCircuitCount()) return;
    const Int s = ThermosiphonCircuitStream(circuit);
    if (s == 0) return;
    ArrayModel& am = arrayModel;
    CircuitState& cs = circuitWorkArea.Circuits(circuit);
    const Int option = CircuitOption(circuit);

    const Real w0 = am.Astream(kAstreamMassFlow, s);
    ++cs.BalanceCount;
    PipeParts P = cs.InletParts;
    PipeParts O{};
    RealArray1<4> ends{};
    ComputeCircuitPipe(kOutletPipe, circuit, w0, O, ends);

    // The pressure correction acts on the inlet static head (option 4) or on
    // the inlet pipe's losses, a surplus going to the static head (option 2).
    const PipeParts& S = cs.StartInletParts;
    if (option == kCircuitCorrectsStaticHead) {
        P(kPipeStaticPart) = S(kPipeStaticPart) + cs.Correction;
        if (P(kPipeStaticPart) < 0.0) {
            P(kPipeLossPart) += P(kPipeStaticPart);
            P(kPipeStaticPart) = 0.0;
        }
    } else if (option == kCircuitCorrectsInletLoss) {
        if (cs.Correction + S(kPipeLossPart) >= 0.0) {
            P(kPipeLossPart) = 0.0;
            P(kPipeStaticPart) = S(kPipeStaticPart) + cs.Correction + S(kPipeLossPart);
        } else {
            P(kPipeLossPart) = cs.Correction + S(kPipeLossPart);
        }
    }
    if (option == kCircuitCorrectsStaticHead || option == kCircuitCorrectsInletLoss) cs.InletParts = P;

    const Real exchanger = parts(1) + parts(2) + parts(3);
    const Real total = LoopTotal(P, parts, O);
    const Real ratio = std::abs(total / P(kPipeStaticPart));
    cs.PressureRatio = ratio;

    // The pressures the exchanger expects at its ends, from the end it holds.
    const Real pIn = am.ApThx(kEndPressure, kInletEnd, s);
    const Real pOut = am.ApThx(kEndPressure, kOutletEnd, s);
    const Real change = scaleReciprocal * (pOut - pIn);
    const Int held = am.Istream(kIstreamPressureCalculation, s);
    const bool outletHeld = held == kPressureOutletHeld || held == kPressureFrictionLimit;
    const Real expectedIn = outletHeld ? pOut - change : pIn;
    const Real expectedOut = outletHeld ? pOut : pIn + change;
    cs.InletError = expectedIn - cs.ExchangerInletState(lss::Pressure);
    cs.OutletError = cs.ExchangerOutletState(lss::Pressure) - expectedOut;

    WriteBalanceTrace(w0, ratio, total, exchanger, cs.OutletError, P, O);

    if (option == kCircuitCorrectsStaticHead || option == kCircuitCorrectsInletLoss) {
        const Real band = kErrorBandShare * P(kPipeStaticPart);
        const Real step = kErrorDamping * std::max(-band, std::min(band, cs.OutletError));
        cs.Correction += cs.InletError + step;
        cs.ExchangerInletState(lss::Pressure) = pIn + step;
        cs.ExchangerOutletState(lss::Pressure) = pOut + step;
        EvaluateFromPressureAndEnthalpy(s, cs.ExchangerInletState);
        EvaluateFromPressureAndEnthalpy(s, cs.ExchangerOutletState);
        SetStreamEnd(s, kInletEnd, cs.ExchangerInletState);
        SetStreamEnd(s, kOutletEnd, cs.ExchangerOutletState);
    } else if (option == kCircuitFlowFollows) {
        if (am.ApThx(kEndQuality, kOutletEnd, s) >= 1.0) cs.LastDewPointBalance = cs.BalanceCount;
        const Real given = am.OptionValues(kOptionValuesThermosiphonStep);
        const Real stepLimit = IsValueGiven(given) ? given : kDefaultThermosiphonStep;
        const Real r = std::max(1.0 - stepLimit, std::min(1.0 + stepLimit, ratio));
        const Real flow = w0 / r;
        if (mode != kCircuitOtherFlowFollows) {
            const Real hIn = am.ApThx(kEndEnthalpy, kInletEnd, s);
            const Real rise = am.ApThx(kEndEnthalpy, kOutletEnd, s) - hIn;
            const Real f = mode == kCircuitAlone ? r : 0.5 * (r + 1.0);
            am.ApThx(kEndEnthalpy, kOutletEnd, s) = hIn + RiseAfterFlowStep(s, f, rise);
        }
        PipeParts pipe{};
        RealArray1<4> inletEnd{};
        RealArray1<4> outletEnd{};
        ComputeCircuitPipe(kInletPipe, circuit, flow, pipe, inletEnd);
        ComputeCircuitPipe(kOutletPipe, circuit, flow, pipe, outletEnd);
        for (Int q = kEndPressure; q <= kEndQuantities; ++q) {
            am.ApThx(q, kInletEnd, s) = inletEnd(q);
            am.ApThx(q, kOutletEnd, s) = outletEnd(q);
        }
        am.Astream(kAstreamMassFlow, s) = flow;
    }
}

namespace {

//! Whether the circuit's last balance found its loop's losses within
//! kSettledFlowShare of its static head (a ratio not yet taken, not given,
//! or no number is no balance).
bool FlowSettled(const CircuitState& cs) { return std::abs(std::log(cs.PressureRatio)) <= kSettledFlowShare; }

//! Whether the stream leaves the exchanger nearly dry or left it at its dew
//! point within the last kDryOutWatch balances.
bool LeftDry(Int stream, const CircuitState& cs) {
    const bool dryLately = cs.LastDewPointBalance > 0 && cs.BalanceCount - cs.LastDewPointBalance < kDryOutWatch;
    return arrayModel.ApThx(kEndQuality, kOutletEnd, stream) >= kNearlyDryQuality || dryLately;
}

}  // namespace

//! The end-of-run check of an iterated flow: its loop's losses against its
//! static head (the pressure errors of the ends are nothing here: the
//! balance sets the stream's ends from its pipes), and a stream that leaves
//! fully vaporised or nearly so, or did so in the last balances.
void FinishIteratedFlow(Int stream, const CircuitState& cs, RunStatus& status) {
    const ArrayModel& am = arrayModel;
    const Real head = cs.InletParts(kPipeStaticPart);
    if (!(std::abs(cs.PressureRatio - 1.0) <= kLoopBalanceShare))
        RecordMessage(msg::ThermosiphonPressuresUnbalanced, status, stream, 0, 0, 0, (cs.PressureRatio - 1.0) * head,
                      head);
    if (LeftDry(stream, cs))
        RecordMessage(msg::ThermosiphonDryOut, status, stream, 0, 0, 0, am.ApThx(kEndQuality, kOutletEnd, stream),
                      am.Astream(kAstreamMassFlow, stream));
}

bool ThermosiphonFlowsSettled() {
    for (Int c = 1; c <= ThermosiphonCircuitCount(); ++c) {
        if (ThermosiphonCircuitStream(c) == 0 || CircuitOption(c) != kCircuitFlowFollows) continue;
        if (!FlowSettled(circuitWorkArea.Circuits(c))) return false;
    }
    return true;
}

Int ThermosiphonStreamUnsettledAtDryOut() {
    for (Int c = 1; c <= ThermosiphonCircuitCount(); ++c) {
        const Int s = ThermosiphonCircuitStream(c);
        if (s == 0 || CircuitOption(c) != kCircuitFlowFollows) continue;
        const CircuitState& cs = circuitWorkArea.Circuits(c);
        if (!FlowSettled(cs) && LeftDry(s, cs)) return s;
    }
    return 0;
}

void FinishThermosiphonStream(Int stream, const RealArray1<4>& parts, RunStatus& status) {
    if (stream < 1 || stream > ArrayModel::MaxStreams) return;
    const ArrayModel& am = arrayModel;
    const Int c = am.Istream(kIstreamThermosiphonCircuit, stream);
    if (c < 1 || c > ThermosiphonCircuitCount() || ThermosiphonCircuitStream(c) != stream) return;
    CircuitState& cs = circuitWorkArea.Circuits(c);
    const PipeParts& P = cs.InletParts;
    const PipeParts& S = cs.StartInletParts;
    cs.PressureRatio = std::abs(LoopTotal(P, parts, cs.OutletParts) / P(kPipeStaticPart));

    cs.InletError = am.ApThx(kEndPressure, kInletEnd, stream) - cs.ExchangerInletState(lss::Pressure);
    cs.OutletError = cs.ExchangerOutletState(lss::Pressure) - am.ApThx(kEndPressure, kOutletEnd, stream);
    const Real error = cs.InletError + cs.OutletError;
    if (std::abs(error) > kLoopBalanceShare * P(kPipeStaticPart))
        RecordMessage(msg::ThermosiphonPressuresUnbalanced, status, stream, 0, 0, 0, error, P(kPipeStaticPart));

    const Int option = CircuitOption(c);
    if (option == kCircuitFlowFollows) FinishIteratedFlow(stream, cs, status);
    if ((option == kCircuitCheckOnly || option == kCircuitCorrectsInletLoss) &&
        P(kPipeStaticPart) > kStaticHeadGrowth * S(kPipeStaticPart)) {
        const Real height = am.ThermosiphonCircuitTable(kThermosiphonLiquidHeight, c) -
                            am.ThermosiphonCircuitTable(kThermosiphonInletHeight, c);
        RecordMessage(msg::ThermosiphonLiquidHeightLow, status, stream, 0, 0, 0, am.Astream(kAstreamMassFlow, stream),
                      height, height * P(kPipeStaticPart) / S(kPipeStaticPart), -S(kPipeLossPart));
    }
}

}  // namespace pf
