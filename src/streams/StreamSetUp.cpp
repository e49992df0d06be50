#include "streams/StreamSetUp.hpp"

#include <algorithm>
#include <cmath>

#include "services/messages/RecordMessage.hpp"
#include "services/reports/DumpArrayModel.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DrawOffConditionsWords.hpp"
#include "stores/run/words/DrawOffTableWords.hpp"
#include "stores/run/words/DrawOffValuesWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "streams/StreamEndConditions.hpp"

namespace pf {

namespace {

constexpr Int kStreams = ArrayModel::MaxStreams;
//! A stream with less than this share of the larger side's load and of the
//! largest flow is negligible.
constexpr Real kNegligibleShare = 0.01;
//! Draw-offs that take this share of their parent's flow or more leave it nothing.
constexpr Real kWholeFlow = 1.0;

Real FractionOf(Int d) {
    const Real f = arrayModel.DrawOffValues(kDrawOffFraction, d);
    return IsValueGiven(f) ? f : 0.0;
}

//! Appends a calculation stream for each draw-off of the streams 1 to
//! `given`, in parent order and draw-off order, among the draw-off entries
//! 1 to `entries`. Returns the number of streams.
Int AppendDrawOffStreams(Int given, Int entries, StreamBalanceTables& t, RunStatus& status) {
    ArrayModel& am = arrayModel;
    for (Int d = 1; d <= entries; ++d) am.DrawOffTable(kDrawOffStream, d) = 0;
    Int count = given;
    for (Int k = 1; k <= given; ++k) {
        am.Istream(kIstreamHostStreamNumber, k) = k;
        am.Istream(kIstreamHostFlowDirection, k) = am.Istream(kIstreamFlowDirection, k);
        // Draw-offs that add up to the whole flow would leave the parent none:
        // none of them is calculated.
        Real drawn = 0.0;
        bool drawnFrom = false;
        for (Int d = 1; d <= entries; ++d) {
            if (am.DrawOffTable(kDrawOffParent, d) != k) continue;
            drawn += FractionOf(d);
            drawnFrom = true;
        }
        if (!drawnFrom) continue;
        if (drawn >= kWholeFlow) {
            RecordMessage(msg::DrawOffFractionsTooLarge, status, k, 0, 0, 0, drawn);
            continue;
        }

        const Real inputFlow = t.flow(k);
        for (Int d = 1; d <= entries; ++d) {
            if (am.DrawOffTable(kDrawOffParent, d) != k) continue;
            const Int q = ++count;
            am.DrawOffTable(kDrawOffStream, d) = q;
            RegisterDrawOffStream(k, q);
            // Each draw-off takes its fraction of the parent's whole input flow.
            const Real drawOffFlow = FractionOf(d) * inputFlow;
            t.flow(q) = drawOffFlow;
            t.flow(k) -= drawOffFlow;
            // It enters as its parent and leaves at the draw-off state.
            for (Int j = 1; j <= kEndQuantities; ++j) {
                am.ApThx(j, kInletEnd, q) = am.ApThx(j, kInletEnd, k);
                am.ApThx(j, kOutletEnd, q) = am.DrawOffConditions(j, d);
            }
            am.Istream(kIstreamHostStreamNumber, q) = k;
            am.Istream(kIstreamHostFlowDirection, q) = kFlowDirectionDrawOff;
            t.type(q) = t.type(k);
            t.loadChange(q) = t.loadChange(k);
            t.balanceMethod(q) = t.balanceMethod(k);
            RecordMessage(msg::DrawOffStreamAdded, status, k, q, d, 0, drawOffFlow);
        }
    }
    return count;
}

//! The completed flows and loads into `Astream`: the given streams', and each
//! draw-off stream's into its entry, added back onto its parent's, so that a
//! parent reports its whole flow and load.
void ReturnCompletedStreams(Int given, Int entries, const StreamBalanceTables& t) {
    ArrayModel& am = arrayModel;
    for (Int s = 1; s <= given; ++s) {
        am.Astream(kAstreamMassFlow, s) = t.flow(s);
        am.Astream(kAstreamHeatLoad, s) = t.load(s);
        am.Astream(kAstreamMaximumLoad, s) = t.maxLoad(s);
        am.Astream(kAstreamCompletedFlow, s) = t.flow(s);
        am.Astream(kAstreamCompletedLoad, s) = t.load(s);
    }
    for (Int d = 1; d <= entries; ++d) {
        const Int q = am.DrawOffTable(kDrawOffStream, d);
        const Int k = am.DrawOffTable(kDrawOffParent, d);
        if (q <= given || k == 0) continue;
        for (Int j = 1; j <= kEndQuantities; ++j)
            am.DrawOffValues(kDrawOffResultState + j - 1, d) = am.ApThx(j, kOutletEnd, q);
        am.Astream(kAstreamMassFlow, q) = t.flow(q);
        am.Astream(kAstreamHeatLoad, q) = t.load(q);
        am.DrawOffValues(kDrawOffResultFlow, d) = t.flow(q);
        am.DrawOffValues(kDrawOffResultLoad, d) = t.load(q);
        am.Astream(kAstreamCompletedLoad, q) = t.load(q);
        am.Astream(kAstreamDrawOffFlow, q) = t.flow(q);
        am.Astream(kAstreamDrawOffLoad, q) = t.load(q);
        for (Int word : {kAstreamMassFlow, kAstreamHeatLoad, kAstreamCompletedLoad})
            am.Astream(word, k) += am.Astream(word, q);
    }
}

//! A given value or 0.
Real OrZero(Real v) { return IsValueGiven(v) ? v : 0.0; }

//! Every given stream without a chosen solution method gets the standard one,
//! or that of a negligible stream.
void ChooseSolutionMethods(Int given, const StreamBalanceTables& t) {
    ArrayModel& am = arrayModel;
    Real hotSum = 0.0;
    Real coldSum = 0.0;
    Real largestFlow = 0.0;
    for (Int s = 1; s <= given; ++s) {
        (t.type(s) == kHotStream ? hotSum : coldSum) += OrZero(t.load(s));
        largestFlow = std::max(largestFlow, OrZero(t.flow(s)));
    }
    const Real largestLoad = std::max(std::abs(hotSum), std::abs(coldSum));
    for (Int s = 1; s <= given; ++s) {
        Int& method = am.Istream(kIstreamSolutionMethod, s);
        if (method > kSolutionMethodUnchosen) continue;
        const bool negligible = largestLoad > 0.0 && largestFlow > 0.0 &&
                                std::abs(OrZero(t.load(s))) / largestLoad < kNegligibleShare &&
                                OrZero(t.flow(s)) / largestFlow < kNegligibleShare;
        method = negligible ? kSolutionMethodNegligible : kSolutionMethodStandard;
    }
}

}  // namespace

void SetUpStreams(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int errorsAtEntry = status(kRunErrors);
    const Int given = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, kStreams);
    const bool design = am.Ioption(kIoptionCalculationMode) == kCalculationModeDesign;

    StreamBalanceTables t;
    for (Int s = 1; s <= given; ++s) {
        t.type(s) = am.Istream(kIstreamType, s);
        t.loadChange(s) = am.Istream(kIstreamSimulationType, s);
        t.balanceMethod(s) = am.Istream(kIstreamHeatBalance, s);
    }
    for (Int s = 1; s <= kStreams; ++s) {
        t.flow(s) = am.Astream(kAstreamMassFlow, s);
        t.load(s) = am.Astream(kAstreamHeatLoad, s);
        t.loadFraction(s) = am.Astream(kAstreamFractionOfMaximumLoad, s);
    }
    const Int balanceMode = design ? kBalanceDesign : kBalanceSimulation;
    const Real heatLeak = OrZero(am.Aoption(kAoptionHeatLeak));

    // A design run has no draw-offs; the entries never take the streams past 20.
    const Int entries = design ? 0 : std::clamp<Int>(am.Ioption(kIoptionDrawOffCount), 0, kStreams - given);
    const Int count = AppendDrawOffStreams(given, entries, t, status);

    am.SavedEndConditions = am.ApThx;
    Int result = kEndConditionsIncomplete;
    CompleteStreamEndConditions(balanceMode, kDutyLargest, count, heatLeak, am.ApThx, t, result, status);
    // The specified end conditions keep every value given and take the
    // completed one where none was.
    for (Int s = 1; s <= given; ++s)
        for (Int end : {kInletEnd, kOutletEnd})
            for (Int j = 1; j <= kEndQuantities; ++j)
                if (!IsValueGiven(am.SavedEndConditions(j, end, s)))
                    am.SavedEndConditions(j, end, s) = am.ApThx(j, end, s);

    // Only a complete set of streams without errors (draw-offs refused
    // included) returns its flows and loads.
    if (result == kEndConditionsComplete && status(kRunErrors) == errorsAtEntry)
        ReturnCompletedStreams(given, entries, t);
    // The stream arrays as completed, before the solution methods are chosen.
    DumpArrayModel(kArrayModelDumpUnit, kDumpStreams);
    ChooseSolutionMethods(given, t);
}

void GetStreamSolutionMethod(Int stream, Int& method) { method = arrayModel.Istream(kIstreamSolutionMethod, stream); }

void RegisterDrawOffStream(Int parent, Int stream) {
    PropertyWorkArrays& w = propertyWorkArrays();
    w.StreamSlotKind(stream) = kSlotKindDrawOff;
    w.StreamParent(stream) = parent;
}

}  // namespace pf
