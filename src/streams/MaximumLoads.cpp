#include "streams/MaximumLoads.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/StreamState.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "support/Types.hpp"

namespace pf {

namespace {

//! Halvings of the duty interval in the search for the duty bound.
constexpr Int kDutyHalvings = 20;
//! A heat leak [W] of at most this magnitude changes no maximum.
constexpr Real kNegligibleLeak = 1.0;
//! Start of each side's weight sum for the heat leak.
constexpr Real kWeightFloor = 0.001;
//! Added to each side's free maxima [W], so that a side without free load divides by no zero.
constexpr Real kFreeLoadFloor = 1.0e-6;
//! The sides' free loads count only above this share of the sides' maxima.
constexpr Real kFreeLoadShare = 0.001;
//! Start value of the side factors: free loads at 99 % of their maxima.
constexpr Real kStartFactor = 0.99;
//! The side factor of the case where the fixed loads alone exceed the other side.
constexpr Real kHalfFactor = 0.5;
//! Start of the lowest and highest inlet temperature [K].
constexpr Real kLowestStart_K = 10000.0;
constexpr Real kHighestStart_K = 0.0;

//! What a side's factor applies to (`FactorKind`).
constexpr Int kFactorFreeLoads = 1;   //!< the loads of the streams without one
constexpr Int kFactorKnownLoads = 2;  //!< also the known loads of unlinked streams
constexpr Int kFactorRedone = 3;      //!< replaced after a negative factor: the linked streams' loads

bool IsCold(Int type) { return type >= kColdStream; }

//! T [K] or h [J/kg] of `stream` at pressure p, from the other in `mode`.
struct StateAt {
    Real T = 0.0;
    Real h = 0.0;
    Real dTdh = 0.0;
};
StateAt Evaluate(Int stream, Int mode, Real p, Real T, Real h) {
    StateAt s{T, h, 0.0};
    Real x = 0.0;
    Int status = 0;
    ComputeStreamState(stream, kRefinedState, mode, p, s.T, s.h, x, s.dTdh, status);
    return s;
}

//! numerator / denominator, or 1 (nothing to scale) when the denominator is
//! not positive: the known loads it would scale add up to nothing.
Real ScaleOf(Real numerator, Real denominator) { return denominator > 0.0 ? numerator / denominator : 1.0; }

//! The sums of one side (hot sums as magnitudes) and its factor.
struct Side {
    bool present = false;
    Real total = 0.0;  //!< maxima of all its streams
    Real fixed = 0.0;  //!< maxima of the linked streams
    Real known = 0.0;  //!< loads of the streams with one
    Real free = 0.0;   //!< maxima of the others
    Real factor = kStartFactor;
    Int kind = kFactorFreeLoads;
};

}  // namespace

void FindMaxDutyWithoutCross(const RealArray1<2>& flow, const Array1<EndState, 2>& inlet,
                             const Array1<EndState, 2>& outlet, RealArray1<2>& streamMax, Real& largestDuty,
                             Real& dutyBound) {
    streamMax.fill(0.0);
    largestDuty = 0.0;
    dutyBound = 0.0;
    if (!(flow(1) > 0.0 && flow(2) > 0.0)) return;

    const Int hot = inlet(2)(kEndTemperature) > inlet(1)(kEndTemperature) ? 2 : 1;
    const Int cold = 3 - hot;
    for (Int e = 1; e <= 2; ++e) {
        // A stream being heated takes the vapour side at a saturation
        // temperature; one without a determined outlet is heated when it is
        // the colder one.
        const Real hIn = inlet(e)(kEndEnthalpy);
        const Real hOut = outlet(e)(kEndEnthalpy);
        const bool heated = IsValueGiven(hOut) ? hOut > hIn : e == cold;
        const Int mode = heated ? kStateGivenTemperatureVapour : kStateGivenTemperature;
        const StateAt s = Evaluate(e, mode, outlet(e)(kEndPressure), inlet(3 - e)(kEndTemperature), 0.0);
        streamMax(e) = flow(e) * (s.h - hIn);
    }
    largestDuty = std::min(std::abs(streamMax(1)), std::abs(streamMax(2)));

    // The outlets cross at the duty where both leave at one temperature: halve
    // 0..largest, keeping the duties at which the hot stream still leaves warmer.
    Real feasible = 0.0;
    Real infeasible = largestDuty;
    for (Int i = 1; i <= kDutyHalvings; ++i) {
        const Real q = 0.5 * (feasible + infeasible);
        const StateAt h = Evaluate(hot, kStateGivenEnthalpy, outlet(hot)(kEndPressure), 0.0,
                                   inlet(hot)(kEndEnthalpy) - q / flow(hot));
        const StateAt c = Evaluate(cold, kStateGivenEnthalpy, outlet(cold)(kEndPressure), 0.0,
                                   inlet(cold)(kEndEnthalpy) + q / flow(cold));
        if (h.T > c.T)
            feasible = q;
        else
            infeasible = q;
    }
    dutyBound = feasible;
}

void SolveOutletTemperaturesFromBalance(Int streamCount, const StreamCodes& streamType, const StreamCodes& targetLink,
                                        const StreamReals& flow, const StreamEnds& inlet, const StreamEnds& outlet,
                                        Real heatLeak, StreamReals& maxLoad) {
    maxLoad.fill(0.0);
    Real lowest = kLowestStart_K;
    Real highest = kHighestStart_K;
    Int hotCount = 0;
    Int coldCount = 0;
    for (Int s = 1; s <= streamCount; ++s) {
        if (streamType(s) == 0) continue;
        if (IsCold(streamType(s)))
            ++coldCount;
        else
            ++hotCount;
        // An inlet without a temperature sets no bound.
        const Real T = inlet(s)(kEndTemperature);
        if (!IsValueGiven(T)) continue;
        lowest = std::min(lowest, T);
        highest = std::max(highest, T);
    }

    const bool leak = std::abs(heatLeak) > kNegligibleLeak;
    StreamReals weight{FillWith, 0.0};
    Real hotWeights = kWeightFloor;
    Real coldWeights = kWeightFloor;
    for (Int s = 1; s <= streamCount; ++s) {
        const Int type = streamType(s);
        if (type == 0) continue;
        const Int link = targetLink(s);
        const Real hIn = inlet(s)(kEndEnthalpy);
        if (link > 0) {
            maxLoad(s) = flow(s) * (inlet(link)(kEndEnthalpy) - hIn);
            continue;
        }
        const Real target = link < 0 ? inlet(-link)(kEndTemperature) : IsCold(type) ? highest : lowest;
        const Int mode = type == kColdStream ? kStateGivenTemperatureVapour : kStateGivenTemperature;
        const StateAt at = Evaluate(s, mode, outlet(s)(kEndPressure), target, 0.0);
        maxLoad(s) = flow(s) * (at.h - hIn);
        if (leak) {
            // flow / max(1, dT/dh): the flow itself for any fluid, whose
            // dT/dh lies far below 1 K kg/J.
            weight(s) = flow(s) / std::max(1.0, at.dTdh);
            (IsCold(type) ? coldWeights : hotWeights) += weight(s);
        }
    }
    if (!leak) return;

    // The leak goes to one side: the only one there is, else the cold side
    // when heat comes in and the hot side when it goes out.
    const bool toCold = hotCount == 0 || (coldCount > 0 && heatLeak > 0.0);
    const Real sideWeights = toCold ? coldWeights : hotWeights;
    for (Int s = 1; s <= streamCount; ++s)
        if (streamType(s) != 0 && IsCold(streamType(s)) == toCold) maxLoad(s) += heatLeak * weight(s) / sideWeights;
}

void DistributeHeatLoadOverStreams(Int streamCount, const StreamCodes& streamType, const StreamCodes& loadKnown,
                                   const StreamCodes& targetLink, Real heatLeak, const StreamReals& maxLoad,
                                   StreamReals& load, StreamReals& factor) {
    factor.fill(0.0);
    Side hot;
    Side cold;
    const auto sideOf = [&](Int s) -> Side& { return IsCold(streamType(s)) ? cold : hot; };
    const auto isKnown = [&](Int s) { return targetLink(s) > 0 || loadKnown(s) != 0; };
    for (Int s = 1; s <= streamCount; ++s) {
        if (streamType(s) == 0) continue;
        Side& side = sideOf(s);
        side.present = true;
        const bool linked = targetLink(s) > 0;
        if (linked) load(s) = maxLoad(s);
        side.total += maxLoad(s);
        if (linked) side.fixed += maxLoad(s);
        if (isKnown(s))
            side.known += load(s);
        else
            side.free += maxLoad(s);
    }
    const Real tolerance = kFreeLoadShare * (std::abs(hot.total) + std::abs(cold.total));
    for (Side* side : {&hot, &cold}) {
        side->total = std::abs(side->total);
        side->fixed = std::abs(side->fixed);
        side->known = std::abs(side->known);
        side->free = std::abs(side->free) + kFreeLoadFloor;
    }

    // Cold loads must equal the hot loads' magnitude plus the leak.
    const Real L = heatLeak;
    Real& fh = hot.factor;
    Real& fc = cold.factor;
    const bool hotFree = hot.free > tolerance;
    const bool coldFree = cold.free > tolerance;
    if (!hot.present) {
        fc = 1.0;
    } else if (!cold.present) {
        fh = 1.0;
    } else if (!hotFree && !coldFree) {
        // Only known loads: the larger side's are scaled down.
        if (cold.known > hot.known) {
            fc = ScaleOf(hot.known + L - cold.fixed, cold.known - cold.fixed);
            fh = 1.0;
            cold.kind = kFactorKnownLoads;
        } else {
            fh = ScaleOf(cold.known - L - hot.fixed, hot.known - hot.fixed);
            fc = 1.0;
            hot.kind = kFactorKnownLoads;
        }
    } else if (hotFree && !coldFree) {
        if (cold.known - L > hot.known + fh * hot.free) {
            if (cold.fixed > hot.known + L + fh * hot.free) fh = kHalfFactor;
            fc = ScaleOf(hot.known + L + fh * hot.free - cold.fixed, cold.known - cold.fixed);
            cold.kind = kFactorKnownLoads;
        } else {
            fh = (cold.known - hot.known - L) / hot.free;
        }
    } else if (!hotFree && coldFree) {
        if (hot.known > cold.known - L + fc * cold.free) {
            if (hot.fixed > cold.known - L + fc * cold.free) fc = kHalfFactor;
            fh = ScaleOf(cold.known - L + fc * cold.free - hot.fixed, hot.known - hot.fixed);
            hot.kind = kFactorKnownLoads;
        } else {
            fc = (hot.known - cold.known + L) / cold.free;
        }
    } else if (cold.known - L + fc * cold.free > hot.known + fh * hot.free) {
        fc = (hot.known + fh * hot.free - cold.known + L) / cold.free;
    } else {
        fh = (cold.known + fc * cold.free - hot.known - L) / hot.free;
    }
    if (fc < 0.0) {
        fc = ScaleOf(hot.known + L, cold.known);
        cold.kind = kFactorRedone;
    }
    if (fh < 0.0) {
        fh = ScaleOf(cold.known - L, hot.known);
        hot.kind = kFactorRedone;
    }

    for (Int s = 1; s <= streamCount; ++s) {
        if (streamType(s) == 0) continue;
        const Side& side = sideOf(s);
        const bool linked = targetLink(s) > 0;
        factor(s) = 1.0;
        if (!isKnown(s))
            load(s) = side.factor * maxLoad(s);
        else if (!linked && side.kind == kFactorKnownLoads)
            factor(s) = side.factor;
        else if (linked && side.kind == kFactorRedone)
            factor(s) = side.factor;
    }
}

}  // namespace pf
