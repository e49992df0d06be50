#include "streams/StreamEndConditions.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "streams/MaximumLoads.hpp"

namespace pf {

namespace {

//! Bubble and dew points closer than this [K] are a pure fluid's saturation.
constexpr Real kPureFluidGlide_K = 0.1;
//! Two required load fractions closer than this are one.
constexpr Real kEqualFractions = 0.0001;
//! A hot stream entering above this quality condenses.
constexpr Real kCondensingInletQuality = 0.1;
//! The outlet quality a thermosiphon stream is given when it has none.
constexpr Real kThermosiphonOutletQuality = 0.15;
//! The two-stream estimate: the larger of these shares of the chosen duty and of the duty bound.
constexpr Real kEstimateShareOfChosen = 0.8;
constexpr Real kEstimateShareOfBound = 0.95;
//! The share of the span above the bound that duty option 3 takes, and the least one of options 11 and above.
constexpr Real kTenthOfSpan = 0.1;
//! Balance tolerances [%]: the simulation's, every other mode's, and the
//! difference below which those modes say nothing.
constexpr Real kSimulationTolerance_pc = 0.1;
constexpr Real kOtherTolerance_pc = 10.0;
constexpr Real kNoticedDifference_pc = 1.0;
//! A two-stream rebalance by more than this ratio is noted.
constexpr Real kNotedRatio = 0.001;
//! Two-stream loads are held to this share of the chosen duty.
constexpr Real kShareOfChosenDuty = 0.99;
//! Inlet and outlet qualities further apart than this accept a boundary quality.
constexpr Real kQualitiesApart = 0.001;
//! Start of the lowest and highest inlet temperature of a pass [K].
constexpr Real kLowestStart_K = 10000.0;
constexpr Real kHighestStart_K = 0.0;

//! Load-fraction modes.
constexpr Int kNoFractions = 0;
constexpr Int kSomeFractions = 1;
constexpr Int kEqualPairFractions = 2;  //!< two streams, equal fractions: equal loads
//! The pair marker once the two-stream estimate is made (a larger value is the
//! number of streams the missing duty was spread over).
constexpr Int kPairEstimated = 2;
constexpr Int kNoPairMarker = 0;

//! The caller's arrays and settings.
struct Arguments {
    Int balanceMode;
    Int dutyOption;
    Int count;
    const StreamCodes& targetLink;
    const StreamCodes& type;
    const StreamCodes& loadChange;
    const StreamCodes& balanceMethod;
    Real heatLeak;
    StreamEndTable& ends;
    StreamReals& flow;
    StreamReals& load;
    StreamReals& loadFraction;
    StreamReals& maxLoad;
    RunStatus& runStatus;
};

//! The working state of one call.
struct Work {
    explicit Work(const Arguments& arguments) : a(arguments) {}
    const Arguments& a;
    Int messageFlag = kMessagesOff;

    // Per stream: the working copies, refreshed from the arguments at every pass.
    StreamEnds inlet{FillWith, EndState{FillWith, NotGivenReal}};
    StreamEnds outlet{FillWith, EndState{FillWith, NotGivenReal}};
    StreamReals flow{FillWith, NotGivenReal};
    StreamReals load{FillWith, NotGivenReal};
    StreamCodes inletStatus{};
    StreamCodes outletStatus{};
    StreamCodes flowKnown{};
    StreamCodes loadKnown{};
    StreamCodes boundaryPending{};
    StreamCodes acceptBoundary{};
    StreamCodes outletFromLoad{};
    StreamCodes pureFluid{};
    StreamReals bubbleT{FillWith, NotGivenReal};  //!< at the outlet pressure [K]
    StreamReals bubbleH{FillWith, NotGivenReal};  //!< [J/kg]
    StreamReals factor{FillWith, 0.0};            //!< of the load distribution

    // Figures of the latest pass.
    Int present = 0;
    Int loadsKnown = 0;
    Int flowsKnown = 0;
    Int inletsDetermined = 0;
    Int complete = 0;  //!< known load and both ends determined
    Int missingLoad = 0;
    Real hotSum = 0.0;
    Real coldSum = 0.0;
    Real lowestInlet = kLowestStart_K;
    Real highestInlet = kHighestStart_K;
    bool anotherPass = false;

    // Figures of the call.
    bool allFixed = true;
    Int fractionMode = kNoFractions;
    Int hotMember = 0;  //!< of a hot-cold pair of streams 1 and 2
    RealArray1<2> pairMax{FillWith, 0.0};
    Real largestDuty = 0.0;
    Real dutyBound = 0.0;
    Real chosenDuty = 0.0;
    Real estimate = 0.0;
    bool estimateMade = false;
    Int pairMarker = kNoPairMarker;

    bool Present(Int s) const { return a.type(s) != 0; }
    bool Hot(Int s) const { return a.type(s) == kHotStream; }
};

EndState EndOf(const StreamEndTable& ends, Int end, Int s) {
    EndState e;
    for (Int k = 1; k <= kEndQuantities; ++k) e(k) = ends(k, end, s);
    return e;
}

//! One pass over every stream: each completed by itself from the arguments,
//! and the pass figures summed.
void EvaluateStreamEnds(Work& w) {
    const Arguments& a = w.a;
    for (Int s = 1; s <= a.count; ++s) {
        w.inlet(s) = EndOf(a.ends, kInletEnd, s);
        w.outlet(s) = EndOf(a.ends, kOutletEnd, s);
        w.flow(s) = a.flow(s);
        w.load(s) = a.load(s);
        w.inletStatus(s) = w.outletStatus(s) = kEndUndetermined;
        w.flowKnown(s) = w.loadKnown(s) = w.boundaryPending(s) = 0;
        // A thermosiphon stream cannot leave below its bubble point.
        Real& Tout = w.outlet(s)(kEndTemperature);
        if (a.type(s) == kThermosiphonStream && w.pureFluid(s) != kNoSaturationStates && IsValueGiven(Tout) &&
            Tout < w.bubbleT(s))
            Tout = NotGivenReal;
    }
    w.present = w.loadsKnown = w.flowsKnown = w.inletsDetermined = w.complete = w.missingLoad = 0;
    w.hotSum = w.coldSum = 0.0;
    w.lowestInlet = kLowestStart_K;
    w.highestInlet = kHighestStart_K;
    w.anotherPass = false;

    for (Int s = 1; s <= a.count; ++s) {
        if (!w.Present(s)) continue;
        ++w.present;
        CompleteStreamFlowLoadAndEnds(s, a.type(s), w.pureFluid(s), w.acceptBoundary(s), w.messageFlag,
                                      a.balanceMethod(s), w.inlet(s), w.outlet(s), w.flow(s), w.load(s),
                                      w.inletStatus(s), w.outletStatus(s), w.flowKnown(s), w.loadKnown(s),
                                      w.boundaryPending(s), a.runStatus);
        if (w.loadKnown(s) == 0) {
            w.missingLoad = s;
        } else {
            ++w.loadsKnown;
            (w.Hot(s) ? w.hotSum : w.coldSum) += w.load(s);
            if (w.inletStatus(s) != kEndUndetermined && w.outletStatus(s) != kEndUndetermined) ++w.complete;
        }
        if (w.flowKnown(s) != 0) ++w.flowsKnown;
        if (w.inletStatus(s) > kEndUndetermined) {
            ++w.inletsDetermined;
            w.lowestInlet = std::min(w.lowestInlet, w.inlet(s)(kEndTemperature));
            w.highestInlet = std::max(w.highestInlet, w.inlet(s)(kEndTemperature));
        }
        // A boundary quality is accepted once the other end shows a change of quality.
        if (w.boundaryPending(s) != 0 &&
            std::abs(w.inlet(s)(kEndQuality) - w.outlet(s)(kEndQuality)) > kQualitiesApart) {
            w.acceptBoundary(s) = 1;
            w.anotherPass = true;
        }
    }
}

//! Exactly one present stream without a known load takes the load that closes
//! the balance, and the streams are evaluated again. False when not applied.
bool CloseMissingLoad(Work& w) {
    const Arguments& a = w.a;
    if (a.balanceMode == kBalanceNone || w.present - w.loadsKnown != 1) return false;
    a.load(w.missingLoad) = a.heatLeak - (w.hotSum + w.coldSum);
    EvaluateStreamEnds(w);
    return true;
}

//! Loads from the required fractions of the streams' maximum loads.
void SolveUnknownOutlets(Work& w) {
    const Arguments& a = w.a;
    SolveOutletTemperaturesFromBalance(a.count, a.type, a.targetLink, w.flow, w.inlet, w.outlet, a.heatLeak, a.maxLoad);
    StreamReals fraction = a.loadFraction;
    if (w.fractionMode == kEqualPairFractions && a.maxLoad(1) != 0.0 && a.maxLoad(2) != 0.0) {
        // Equal fractions of two streams: both get the load of the smaller maximum.
        const Real r = std::abs(a.maxLoad(2) / a.maxLoad(1));
        if (r > 1.0)
            fraction(2) /= r;
        else if (r < 1.0)
            fraction(1) *= r;
    }
    for (Int s = 1; s <= a.count; ++s) {
        if (!w.Present(s) || !IsValueGiven(fraction(s)) || w.loadKnown(s) != 0) continue;
        a.load(s) = fraction(s) * a.maxLoad(s);
        w.loadKnown(s) = 1;
    }
}

//! The duty of a two-stream exchanger: its largest duty, the duty bound at
//! which the outlets would cross, the duty the option chooses between them
//! and, unless every stream is fixed, the estimate of the loads.
void EstimateTwoStreamDuty(Work& w) {
    const Arguments& a = w.a;
    if (a.count != 2) return;
    for (Int s = 1; s <= 2; ++s)
        if (w.inletStatus(s) <= kEndUndetermined || w.flowKnown(s) == 0) return;
    RealArray1<2> flows;
    Array1<EndState, 2> inlets;
    Array1<EndState, 2> outlets;
    for (Int s = 1; s <= 2; ++s) {
        flows(s) = w.flow(s);
        inlets(s) = w.inlet(s);
        outlets(s) = w.outlet(s);
    }
    FindMaxDutyWithoutCross(flows, inlets, outlets, w.pairMax, w.largestDuty, w.dutyBound);

    const Real span = w.largestDuty - w.dutyBound;
    const Int option = a.dutyOption;
    if (option == kDutyLargest) {
        w.chosenDuty = w.largestDuty;
    } else if (option == kDutyTenthAboveBound) {
        w.chosenDuty = w.dutyBound + kTenthOfSpan * span;
    } else if (option > kDutyFractionBase) {
        const Real n = static_cast<Real>(option - kDutyFractionBase);
        w.chosenDuty = w.dutyBound + std::max(kTenthOfSpan, (n - 1.0) / n) * span;
    } else {
        // Options 0 and 2, and every option without a rule of its own: the duty bound.
        w.chosenDuty = w.dutyBound;
    }
    w.pairMarker = kPairEstimated;
    if (!w.allFixed) {
        w.estimate = std::max(kEstimateShareOfChosen * w.chosenDuty, kEstimateShareOfBound * w.dutyBound);
        w.estimateMade = true;
    }
}

//! Multiplies stream s's completed load by f and lets the stream carry the
//! change as its `KsimulQ` says: the outlet enthalpy (also for an outlet set
//! from the load), the inlet enthalpy or the flow. The new values go into the
//! caller's arrays, for the final pass.
void CarryLoadChange(Work& w, Int s, Real f) {
    const Arguments& a = w.a;
    w.load(s) *= f;
    a.load(s) = w.load(s);
    const Int code = a.loadChange(s);
    if (code == kLoadChangeByOutletEnthalpy || w.outletFromLoad(s) != 0) {
        w.outlet(s)(kEndEnthalpy) = w.inlet(s)(kEndEnthalpy) + w.load(s) / w.flow(s);
        a.ends(kEndEnthalpy, kOutletEnd, s) = w.outlet(s)(kEndEnthalpy);
    } else if (code == kLoadChangeByInletEnthalpy) {
        w.inlet(s)(kEndEnthalpy) = w.outlet(s)(kEndEnthalpy) - w.load(s) / w.flow(s);
        a.ends(kEndEnthalpy, kInletEnd, s) = w.inlet(s)(kEndEnthalpy);
    } else if (code == kLoadChangeByFlow) {
        w.flow(s) *= f;
        a.flow(s) = w.flow(s);
    }
}

//! Bubble point, pure-fluid flag and load sign of every present stream; what
//! the call's loads and fractions ask for.
void PrepareStreams(Work& w) {
    const Arguments& a = w.a;
    for (Int s = 1; s <= a.count; ++s) {
        if (!w.Present(s)) continue;
        const Real p = a.ends(kEndPressure, kOutletEnd, s);
        Real Tb = 0.0, hb = 0.0, x = 0.0, slope = 0.0;
        Int status = kStateValid;
        ComputeStreamState(s, kRefinedState, kStateAtBubblePoint, p, Tb, hb, x, slope, status);
        w.bubbleT(s) = Tb;
        w.bubbleH(s) = hb;
        if (status == kStateNoTwoPhaseRegion) {
            w.pureFluid(s) = kNoSaturationStates;
        } else {
            Real Td = 0.0, hd = 0.0;
            ComputeStreamState(s, kRefinedState, kStateAtDewPoint, p, Td, hd, x, slope, status);
            w.pureFluid(s) = std::abs(Tb - Td) < kPureFluidGlide_K ? kPureFluid : kMixtureGlide;
        }
        // Only a given load takes its sign: a not-given marker stays one.
        Real& load = a.load(s);
        if (IsValueGiven(load)) load = w.Hot(s) ? -std::abs(load) : std::abs(load);
        if (a.loadChange(s) != kLoadChangeNotCarried) w.allFixed = false;
        if (IsValueGiven(a.loadFraction(s))) w.fractionMode = kSomeFractions;
    }
    const bool hotCold = a.type(1) == kHotStream && a.type(2) >= kColdStream;
    const bool coldHot = a.type(2) == kHotStream && a.type(1) >= kColdStream;
    w.hotMember = hotCold ? 1 : coldHot ? 2 : 0;
    if (w.fractionMode == kSomeFractions && a.count == 2 && IsValueGiven(a.loadFraction(1)) &&
        IsValueGiven(a.loadFraction(2)) && std::abs(a.loadFraction(1) - a.loadFraction(2)) < kEqualFractions)
        w.fractionMode = kEqualPairFractions;
}

//! A two-stream exchanger whose hot stream enters condensing with an open
//! outlet: the stream leaves as saturated liquid at its outlet pressure.
void CondenseHotMember(Work& w) {
    const Arguments& a = w.a;
    if (a.count != 2 || w.hotMember == 0 || w.complete == w.present) return;
    const Int s = w.hotMember;
    if (w.inletStatus(s) <= kEndUndetermined || w.inlet(s)(kEndQuality) <= kCondensingInletQuality ||
        w.pureFluid(s) == kNoSaturationStates || IsValueGiven(w.outlet(s)(kEndQuality)) || w.flowKnown(s) == 0)
        return;
    RecordMessage(msg::OutletSetToSaturatedLiquid, a.runStatus, s, 0, 0, 0, w.bubbleT(s),
                  a.ends(kEndPressure, kOutletEnd, s));
    w.outletFromLoad(s) = 1;
    a.ends(kEndEnthalpy, kOutletEnd, s) = w.bubbleH(s);
    EvaluateStreamEnds(w);
    CloseMissingLoad(w);
}

//! A thermosiphon stream that carries load changes and has no outlet quality
//! leaves at quality 0.15.
void DefaultThermosiphonOutlets(Work& w) {
    const Arguments& a = w.a;
    bool any = false;
    for (Int s = 1; s <= a.count; ++s) {
        if (a.type(s) != kThermosiphonStream || a.loadChange(s) == kLoadChangeNotCarried ||
            IsValueGiven(w.outlet(s)(kEndQuality)))
            continue;
        a.ends(kEndQuality, kOutletEnd, s) = kThermosiphonOutletQuality;
        any = true;
    }
    if (!any) return;
    EvaluateStreamEnds(w);
    CloseMissingLoad(w);
}

//! The maximum loads by the number of streams, and the loads they give.
void SetMaximumLoads(Work& w) {
    const Arguments& a = w.a;
    if (a.count == 1) {
        a.maxLoad(1) = a.heatLeak;
        if (a.loadChange(1) > kLoadChangeNotCarried) {
            a.load(1) = a.heatLeak;
            EvaluateStreamEnds(w);
        }
    } else if (a.count == 2) {
        EstimateTwoStreamDuty(w);
        // Without an estimate the pair has no maximum load.
        const Real largest = w.pairMarker == kPairEstimated ? w.largestDuty : 0.0;
        for (Int s = 1; s <= 2; ++s) a.maxLoad(s) = w.Hot(s) ? -largest : largest;
    } else if (a.count >= 3) {
        SolveOutletTemperaturesFromBalance(a.count, a.type, a.targetLink, w.flow, w.inlet, w.outlet, a.heatLeak,
                                           a.maxLoad);
        DistributeHeatLoadOverStreams(a.count, a.type, w.loadKnown, a.targetLink, a.heatLeak, a.maxLoad, w.load,
                                      w.factor);
        w.pairMarker = a.count;
    }

    if (a.count == 2 && w.loadsKnown < w.present && w.estimateMade) {
        if (w.hotMember != 0) {
            const Int hot = w.hotMember;
            const Int other = 3 - hot;
            if (w.loadKnown(hot) == 0) a.load(hot) = -w.estimate;
            if (w.loadKnown(other) == 0) a.load(other) = w.estimate;
        }
        EvaluateStreamEnds(w);
    }
}

//! The balance of fixed streams against its tolerance, and fixed two-stream
//! loads against the duties of the pair.
void CheckFixedBalance(const Work& w, Real ratio) {
    const Arguments& a = w.a;
    const Real percent = kPercent * std::abs(ratio);
    const Real tolerance = a.balanceMode == kBalanceSimulation ? kSimulationTolerance_pc : kOtherTolerance_pc;
    const Real hot = std::abs(w.hotSum);
    const Real cold = w.coldSum;
    if (a.balanceMode == kBalanceSimulation || percent >= kNoticedDifference_pc) {
        if (percent > tolerance)
            RecordMessage(msg::HeatBalanceNotMet, a.runStatus, 0, 0, 0, 0, hot, cold, percent, tolerance);
        else if (a.balanceMode != kBalanceSimulation)
            RecordMessage(msg::HeatLoadsDiffer, a.runStatus, 0, 0, 0, 0, hot, cold, 0.5 * (cold + hot), percent);
    }
    if (w.pairMarker != kPairEstimated) return;
    const Real q = std::max(hot, cold);
    if (q > w.largestDuty)
        RecordMessage(msg::LoadsAboveLargestDuty, a.runStatus, 0, 0, 0, 0, hot, cold, w.largestDuty);
    else if (a.dutyOption == kDutyBound && q > w.dutyBound)
        RecordMessage(msg::LoadsAboveDutyBound, a.runStatus, 0, 0, 0, 0, hot, cold, w.dutyBound);
    else if (q > w.chosenDuty)
        RecordMessage(msg::LoadsAboveChosenDuty, a.runStatus, 0, 0, 0, 0, hot, cold, w.chosenDuty);
}

//! Streams that carry load changes are brought to the balance: a complete
//! pair rebalanced by the ratio, and held to 99 % of the chosen duty; the
//! loads of three or more streams scaled by their distribution factors.
void CloseBalance(Work& w, Real ratio) {
    const Arguments& a = w.a;
    Real referenceDuty = w.coldSum;
    const bool allComplete = w.complete == w.present;
    if (a.count == 2 && w.present == 2 && allComplete) {
        if (std::abs(ratio) > kNotedRatio)
            RecordMessage(msg::LoadsRebalanced, a.runStatus, 0, 0, 0, 0, 1.0 + ratio, 1.0 - ratio);
        for (Int s = 1; s <= 2; ++s) CarryLoadChange(w, s, w.Hot(s) ? 1.0 + ratio : 1.0 - ratio);
        referenceDuty = (1.0 - ratio) * w.coldSum;
    }

    if (allComplete && w.pairMarker == kPairEstimated) {
        if (referenceDuty == 0.0) return;
        const Real factor = std::abs(kShareOfChosenDuty * w.chosenDuty / referenceDuty);
        if (factor >= 1.0) return;
        RecordMessage(msg::LoadsReduced, a.runStatus, 0, 0, 0, 0, factor);
        for (Int s = 1; s <= a.count; ++s)
            if (w.Present(s)) CarryLoadChange(w, s, factor);
    } else if (w.pairMarker > kPairEstimated) {
        for (Int s = 1; s <= a.count; ++s) {
            if (!w.Present(s)) continue;
            a.load(s) = w.factor(s) * w.load(s);
            // The outlet follows the load where flow and inlet are known.
            if (w.flowKnown(s) != 0 && w.inletStatus(s) > kEndUndetermined)
                a.ends(kEndEnthalpy, kOutletEnd, s) = w.inlet(s)(kEndEnthalpy) + a.load(s) / w.flow(s);
        }
    }
}

//! A hot stream must not leave below the coldest inlet nor gain heat; a cold
//! stream must not leave above the hottest inlet nor lose heat.
void CheckDirections(const Work& w) {
    const Arguments& a = w.a;
    if (a.count == 1 || w.inletsDetermined == 0) return;
    for (Int s = 1; s <= a.count; ++s) {
        if (!w.Present(s)) continue;
        const Real Tout = w.outlet(s)(kEndTemperature);
        if (!IsValueGiven(Tout)) continue;
        const bool hot = w.Hot(s);
        if (hot && Tout < w.lowestInlet)
            RecordMessage(msg::HotStreamTooCold, a.runStatus, s, 0, 0, 0, Tout, w.lowestInlet);
        if (!hot && Tout > w.highestInlet)
            RecordMessage(msg::ColdStreamTooHot, a.runStatus, s, 0, 0, 0, Tout, w.highestInlet);
        const Real hIn = w.inlet(s)(kEndEnthalpy);
        const Real hOut = w.outlet(s)(kEndEnthalpy);
        if (!IsValueGiven(hIn) || !IsValueGiven(hOut)) continue;
        if (hot && hOut > hIn) RecordMessage(msg::HotStreamGainsHeat, a.runStatus, s);
        if (!hot && hOut < hIn) RecordMessage(msg::ColdStreamLosesHeat, a.runStatus, s);
    }
}

}  // namespace

void CompleteStreamEndConditions(Int balanceMode, Int dutyOption, Int streamCount, Real heatLeak,
                                 StreamEndTable& endConditions, StreamBalanceTables& tables, Int& result,
                                 RunStatus& runStatus) {
    if (streamCount < 0 || streamCount > ArrayModel::MaxStreams)
        throw InternalError("CompleteStreamEndConditions", streamCount, ArrayModel::MaxStreams);
    const Int errorsAtEntry = runStatus(kRunErrors);
    const Arguments a{balanceMode,       dutyOption,           streamCount,    tables.targetLink, tables.type,
                      tables.loadChange, tables.balanceMethod, heatLeak,       endConditions,     tables.flow,
                      tables.load,       tables.loadFraction,  tables.maxLoad, runStatus};
    Work w(a);
    PrepareStreams(w);

    // At most two passes: a second when a boundary quality was accepted.
    for (Int pass = 1; pass <= 2; ++pass) {
        EvaluateStreamEnds(w);
        if (!CloseMissingLoad(w) && w.fractionMode != kNoFractions && w.inletsDetermined == w.present &&
            w.flowsKnown == w.present) {
            SolveUnknownOutlets(w);
            EvaluateStreamEnds(w);
        }
        if (!w.anotherPass) break;
    }
    CondenseHotMember(w);
    DefaultThermosiphonOutlets(w);
    SetMaximumLoads(w);

    Real ratio = 0.0;
    const bool allLoads = w.loadsKnown == w.present;
    if (allLoads && w.coldSum - w.hotSum > 0.0) ratio = (w.coldSum + w.hotSum - heatLeak) / (w.coldSum - w.hotSum);
    if (w.allFixed && allLoads) CheckFixedBalance(w, ratio);
    if (!w.allFixed) CloseBalance(w, ratio);

    // The final pass, with the messages of each stream's completion.
    w.messageFlag = kMessagesOn;
    EvaluateStreamEnds(w);
    CheckDirections(w);

    const bool allComplete = w.complete == w.present;
    if (runStatus(kRunErrors) == errorsAtEntry) {
        result = allComplete ? kEndConditionsComplete : kEndConditionsIncomplete;
        if (!allComplete) RecordMessage(msg::EndConditionsIncomplete, runStatus, streamCount, w.complete);
    } else {
        result = allComplete ? kEndConditionsCompleteWithErrors : kEndConditionsIncomplete;
    }

    for (Int s = 1; s <= streamCount; ++s) {
        for (Int k = 1; k <= kEndQuantities; ++k) {
            endConditions(k, kInletEnd, s) = w.inlet(s)(k);
            endConditions(k, kOutletEnd, s) = w.outlet(s)(k);
        }
        tables.flow(s) = w.flow(s);
        tables.load(s) = w.load(s);
        // The fraction of its maximum load a stream reached: of its own
        // maximum in a pair, which has none without the duty estimate.
        if (streamCount != 2)
            tables.loadFraction(s) = std::abs(tables.load(s)) / std::max(1.0, std::abs(tables.maxLoad(s)));
        else if (w.pairMarker == kPairEstimated)
            tables.loadFraction(s) = std::abs(tables.load(s)) / std::max(1.0, std::abs(w.pairMax(s)));
        else
            tables.loadFraction(s) = NotGivenReal;
        RecordMessage(msg::StreamEndResult, runStatus, s, 0, 0, 0, tables.load(s), tables.flow(s),
                      w.outlet(s)(kEndTemperature), w.outlet(s)(kEndQuality));
    }
}

void CompleteStreamEndConditions(Int balanceMode, Int dutyOption, Int streamCount, const StreamCodes& streamType,
                                 const StreamCodes& loadChange, const StreamCodes& balanceMethod, Real heatLeak,
                                 StreamEndTable& endConditions, StreamReals& flow, StreamReals& load, Int& result,
                                 RunStatus& runStatus) {
    StreamBalanceTables tables{.type = streamType, .loadChange = loadChange, .balanceMethod = balanceMethod};
    tables.flow = flow;
    tables.load = load;
    CompleteStreamEndConditions(balanceMode, dutyOption, streamCount, heatLeak, endConditions, tables, result,
                                runStatus);
    flow = tables.flow;
    load = tables.load;
}

}  // namespace pf
