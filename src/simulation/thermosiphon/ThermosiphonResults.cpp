// The results of the thermosiphon circuits for the host, and the heat loads
// of an exchanger of two streams coupled by a circuit.
#include <cmath>

#include "properties/state/LocalStreamState.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/thermosiphon/ThermosiphonCircuits.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/run/words/ThermosiphonCircuitTableWords.hpp"
#include "stores/simulation/RRpressureWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/ThermosiphonResultWords.hpp"
#include "streams/MaximumLoads.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

//! An inlet loss part above this [Pa] (less negative) counts as no loss:
//! the correction of option 2 then went to the static head.
constexpr Real kNoInletLoss = -0.1;
//! A heat leak within this band [W] is no heat leak for the two streams.
constexpr Real kIgnoredHeatLeak = 0.1;

constexpr Int kTwoStreams = 2;

}  // namespace

// Each circuit fills its own column of the result table, while the stream quantities are looked up
// under the circuit's stream number. A circuit without a thermosiphon stream is passed over, so
// its column keeps what it held before.
void StoreThermosiphonResults() {
    const ArrayModel& am = arrayModel;
    SimulationResults& sr = simulationResults();
    for (Int c = 1; c <= ThermosiphonCircuitCount(); ++c) {
        const Int s = ThermosiphonCircuitStream(c);
        if (s == 0) continue;
        const CircuitState& cs = circuitWorkArea.Circuits(c);
        const CircuitPipework& w = circuitWorkArea.Pipework(c);
        const PipeParts& P = cs.InletParts;
        const PipeParts& O = cs.OutletParts;
        const Real X = cs.Correction;
        const Real rho = cs.ColumnState(lss::LiquidDensity);
        auto result = [&](Int slot) -> Real& { return sr.ThermosiphonResults(slot, c); };
        // Every slot starts as not given, because the calculation option fills only some of them
        // below; without this, values of an earlier solve could remain in the others.
        for (Int slot = 1; slot <= decltype(sr.ThermosiphonResults)::Extent1; ++slot) result(slot) = NotGivenReal;

        result(kTSFlowRate) = am.Astream(kAstreamMassFlow, s);
        result(kTSFlowRateSpecified) = am.Astream(kAstreamCompletedFlow, s);
        result(kTSOutletQuality) = am.ApThx(kEndQuality, kOutletEnd, s);
        result(kTSColumnQuality) = cs.ReturnState(lss::VapourFraction);
        result(kTSPressureRatio) = cs.PressureRatio;
        result(kTSInletHead) = P(kPipeStaticPart);
        // The parts are pressure changes along the flow, so a loss is negative. The inlet's static
        // part is reported as it stands; the losses and the outlet total change sign to read as
        // positive drops.
        result(kTSInletFriction) = -P(kPipeLossPart);
        result(kTSExchangerFriction) = -sr.RRpressure(kRRpressureTotalFriction, s);
        result(kTSExchangerGravity) = -sr.RRpressure(kRRpressureTotalGravity, s);
        result(kTSOutletTotal) = -(O(kPipeLossPart) + O(kPipeStaticPart));
        result(kTSErrorIn) = cs.InletError;
        result(kTSErrorOut) = cs.OutletError;
        result(kTSInletPressure) = am.ApThx(kEndPressure, kInletEnd, s);

        const Int option = am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, c);
        if (option == kCircuitFlowFollows) {
            // With this option the head losses are taken over as the pipework holds them; the
            // other options work them out from the pipe parts.
            result(kTSHeadLossIn) = w.HeadLossIn;
            result(kTSHeadLossOut) = w.HeadLossOut;
        } else if (option == kCircuitCorrectsStaticHead ||
                   (option == kCircuitCorrectsInletLoss && P(kPipeLossPart) >= kNoInletLoss)) {
            // The correction went to the static head: the height the liquid would need above its own.
            const Real head = P(kPipeStaticPart) + X;
            // Losses are shares of the corrected head: a static part of 20000 Pa, a correction of
            // 5000 Pa and a loss part of -1000 Pa give 1000 / 25000 = 0.04, times kPercent.
            result(kTSHeadLossIn) = -kPercent * P(kPipeLossPart) / head;
            result(kTSHeadLossOut) = -kPercent * O(kPipeLossPart) / head;
            // Pressure turned into liquid height: 5000 Pa at 500 kg/m3 and 9.81 m/s2 is about 1.02
            // m.
            result(kTSExtraHeight) = X / (rho * kGravityThermosiphonHeight);
        } else if (option == kCircuitCorrectsInletLoss) {
            // Reached only with an inlet loss part below kNoInletLoss, such as -500 Pa. The
            // correction belongs to the loss here, so the shares refer to the static part alone.
            result(kTSHeadLossIn) = -kPercent * P(kPipeLossPart) / P(kPipeStaticPart);
            result(kTSHeadLossOut) = -kPercent * O(kPipeLossPart) / P(kPipeStaticPart);
            result(kTSInletExtra) = -X;
        }
        // The extra height is given only where the correction went to the static head; otherwise
        // the total height stays not given too.
        if (IsValueGiven(result(kTSExtraHeight)))
            result(kTSTotalHeight) = am.ThermosiphonCircuitTable(kThermosiphonLiquidHeight, c) + result(kTSExtraHeight);
    }
}

// Turns the duty bound found from both streams' flows and end states into one signed heat load per
// stream, and also stores the pair as the streams' maximum loads.
void ComputeTwoStreamCircuitResult(RealArray1<2>& result) {
    ArrayModel& am = arrayModel;
    RealArray1<2> flow{};
    Array1<EndState, 2> inlet{};
    Array1<EndState, 2> outlet{};
    for (Int s = 1; s <= kTwoStreams; ++s) {
        flow(s) = am.Astream(kAstreamMassFlow, s);
        for (Int q = kEndPressure; q <= kEndQuantities; ++q) {
            inlet(s)(q) = am.ApThx(q, kInletEnd, s);
            outlet(s)(q) = am.ApThx(q, kOutletEnd, s);
        }
    }
    RealArray1<2> streamMax{};
    Real largest = 0.0;
    Real bound = 0.0;
    // Only the bound is used below; the other two outputs are not read.
    FindMaxDutyWithoutCross(flow, inlet, outlet, streamMax, largest, bound);

    // If stream 1 is not hot, stream 2 is taken as the hot one without a look at its type.
    const Int hot = am.Istream(kIstreamType, 1) == kHotStream ? 1 : 2;
    const Int other = kTwoStreams + 1 - hot;
    result(hot) = -bound;
    result(other) = bound;
    const Real leak = am.Aoption(kAoptionHeatLeak);
    // The two loads add up to the leak: with a bound of 1000000 W, a leak of 5000 W gives -1000000
    // and 1005000, one of -5000 W gives -1005000 and 1000000.
    if (leak > kIgnoredHeatLeak) result(other) += leak;
    if (leak < -kIgnoredHeatLeak) result(hot) += leak;
    for (Int s = 1; s <= kTwoStreams; ++s) am.Astream(kAstreamMaximumLoad, s) = result(s);
}

}  // namespace pf
