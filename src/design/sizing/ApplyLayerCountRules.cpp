#include "design/sizing/ApplyLayerCountRules.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "design/sizing/LayerCounts.hpp"
#include "services/reports/WriteRecords.hpp"
#include "streams/curves/CompositeCurveBuild.hpp"

namespace pf {

namespace {

//! `PressureDropUse` of a stream: its allowed drop exceeded, room left, used;
//! a stream that takes no part is not judged.
constexpr Int kDropExceeded = 0;
constexpr Int kDropHasRoom = 1;
constexpr Int kDropUsed = 2;
constexpr Int kDropNotJudged = -1;

//! A drop above this share of the allowed counts as used.
constexpr Real kDropUsedShare = 0.95;
//! An area margin above this is met.
constexpr Real kMarginMet = 0.999;
//! The one-layer-fewer factor of a stream of a single layer: any drop above
//! a millionth of the allowed counts as used.
constexpr Real kSingleLayerFactor = 1000.0;
//! Layer counts above this take the one-layer-fewer factor L/(L-1).
constexpr Real kSeveralLayers = 1.01;
//! `MarginTrend` decays by a fifth and moves by this step.
constexpr Int kTrendStep = 5;
//! Bounds of the width factor of the normal targets.
constexpr Real kLargestWidening = 1.2;
constexpr Real kSmallestFactor = 0.9;
constexpr Real kSmallestReduction = 0.99;
constexpr Real kSmallestIncrease = 1.01;
//! Extra layers given to free streams when fixed ones exceed their drop: a
//! twentieth of the stream's layers, at least one.
constexpr Real kExtraLayerShare = 0.05;
//! Widening factors of the largest mean temperature difference.
constexpr Real kWideningMode2 = 1.1;
constexpr Real kWideningMode3 = 1.2;
//! Start of the search for the smallest mean temperature difference [K].
constexpr Real kLargeDifference_K = 1.0e6;
//! A met margin up to this sets the core's length; another stream's margin
//! more than this factor above it leaves the stream short for its share.
constexpr Real kSetsTheLength = 1.001;
constexpr Real kShortForItsShare = 1.01;
//! Gains that each leave a stream further short than the gain before, twice
//! in a row while it is more than this short, are without effect: it gains
//! no more layers in the pass.
constexpr Real kGainsJudgedAbove = 1.1;
constexpr Int kRisesWithoutEffect = 2;
//! A gain of layers is effective when the stream's conductance per unit
//! length grows by at least this share of the gain, on a log scale.
constexpr Real kEffectiveGainShare = 0.25;

void Trace(Int unit, std::string_view text) {
    if (unit > 0) WriteRecords(unit, "(4X,A)", {text});
}

std::string_view BalanceText(Int state) {
    switch (state) {
        case kHotLayersRaised: return "NUMBER OF HOT LAYERS INCREASED TO BE HALF NUMBER OF COLD LAYERS";
        case kColdLayersRaised: return "NUMBER OF COLD LAYERS INCREASED TO BE HALF NUMBER OF HOT LAYERS";
        case kLayerCountCapped: return "NUMBER OF LAYERS IMPLAUSIBLY HIGH FOR SOME STREAM";
        case kColdLayersReduced: return "NUMBER OF COLD LAYERS REDUCED TO BE TWICE NUMBER OF HOT LAYERS";
        case kHotLayersReduced: return "NUMBER OF HOT LAYERS REDUCED TO BE TWICE NUMBER OF COLD LAYERS";
        case kLayersFixedUnbalanced: return "PRESET VALUES MAY MAKE NUMBERS OF HOT AND COLD LAYERS INCONSISTENT";
        default: return {};
    }
}

//! The width factor of a stream under the normal targets: the area shortfall,
//! else the square root of the drop fraction (the drop of a layer of fixed
//! length grows as the square of the flow per layer), held by the margin
//! memory and by at least one layer or 1 % of change.
Real NormalFactor(Real margin, Real marginLimit, Real dropFraction, Int trend, Real layers) {
    const Real r = 1.0 / layers;
    Real f = 0.0;
    if (margin <= marginLimit) {
        f = marginLimit / margin;
    } else {
        f = std::sqrt(dropFraction);
        if (trend < -kTrendStep)
            f = std::max(f, 1.0);
        else if (trend < 0)
            f = std::max(f, kSmallestReduction);
    }
    f = std::min(f, kLargestWidening);
    if (f > 1.001) f = std::max(f, 1.0 + r);
    f = std::max(f, kSmallestFactor);
    if (f < 0.9999) f = std::min(f, std::max(kSmallestReduction, 1.0 - r));
    if (f > 1.0001) f = std::max(f, std::min(kSmallestIncrease, 1.0 + r));
    return f;
}

//! The factor by which stream s's layer width is to grow because it sets the
//! core's length while the largest margin is more than 1 % above its own:
//! the ratio of the two; 0 once two gains in a row have each been without
//! effect. A gain is without effect when, while the stream is more than 10 %
//! short, it leaves the ratio higher than the gain before and its conductance
//! per unit length grew by less than a quarter of the gain's share of layers
//! on a log scale (a fin whose coefficient falls as fast as its layers grow:
//! its layers do not bring its share of the duty nearer the others'). Either
//! alone is no proof: the ratio also moves with the other streams' layers and
//! double banking, and double banking taken on by the stream's own gain can
//! hold its conductance back. Updates the stream's memory.
Real ShortShareFactor(Int s, Real margin, Real largestMargin, Real conductancePerLength, Real layers,
                      LayerGainMemory& gains) {
    const Real spread = largestMargin / margin;
    if (LayerGainsStopped(gains, s)) return 0.0;
    const bool rose = gains.Spread(s) > 0.0 && spread > gains.Spread(s) && spread > kGainsJudgedAbove;
    const bool gained =
        gains.Layers(s) > 0.0 && layers > gains.Layers(s) && gains.Conductance(s) > 0.0 && conductancePerLength > 0.0;
    const bool conductanceHeldBack = gained && std::log(conductancePerLength / gains.Conductance(s)) <
                                                   kEffectiveGainShare * std::log(layers / gains.Layers(s));
    gains.Rises(s) = rose && conductanceHeldBack ? gains.Rises(s) + 1 : 0;
    gains.Spread(s) = spread;
    gains.Conductance(s) = conductancePerLength;
    gains.Layers(s) = layers;
    return LayerGainsStopped(gains, s) ? 0.0 : spread;
}

//! Stream s's conductance per unit length, to a factor the same from one
//! iteration to the next (its load over its mean temperature difference, its
//! load fixed, over its effective length); 0 where either is 0.
Real ConductancePerLength(Real meanDeltaT, Real effectiveLength) {
    const Real d = std::fabs(meanDeltaT) * effectiveLength;
    return d > 0.0 ? 1.0 / d : 0.0;
}

}  // namespace

bool DropHoldsLayers(Real layers, Real dropFraction, bool layersFixed) {
    // c x c x W estimates the drop fraction with one layer fewer.
    Real c = kSingleLayerFactor;
    if (layers > kSeveralLayers) c = layers / (layers - 1.0);
    if (layersFixed) c = 1.0;
    return dropFraction > kDropUsedShare || c * c * dropFraction > 1.0;
}

bool LayerGainsStopped(const LayerGainMemory& gains, Int s) { return gains.Rises(s) >= kRisesWithoutEffect; }

void ApplyLayerCountRules(Int streamCount, Int traceUnit, const LayerFixing& fixing, const LayerRuleBlock& block,
                          DesignIterationState& st) {
    const Int n = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    const auto present = [&fixing](Int s) { return fixing.hotCold(s) != kCompositeAbsent; };
    const auto fixed = [&fixing](Int s) { return fixing.layersFixed(s) == 1; };

    // A rating of the core may find a drop above the sizing's by up to the
    // stream's drop margin: each drop is judged raised by it, so that a claim
    // of the drops holds when rated.
    DesignStreamReals judgedFraction = st.FractionOfMaxDp;
    for (Int s = 1; s <= n; ++s) judgedFraction(s) *= 1.0 + block.dropMargin(s);
    // Each layer set is judged at the largest drop fraction of its members.
    DesignStreamReals setFraction = judgedFraction;
    const Real marginLimit = kMarginMet * std::min(block.areaDesignFactor, 1.0);
    for (Int h = 1; h <= n; ++h) {
        if (fixing.layerSet(h) != h) continue;
        Real largest = setFraction(h);
        for (Int k = h; k <= n; ++k)
            if (fixing.layerSet(k) == h) largest = std::max(largest, setFraction(k));
        for (Int k = h; k <= n; ++k)
            if (fixing.layerSet(k) == h) setFraction(k) = largest;
    }

    if (st.LayerBalanceState != kLayersBalanced) Trace(traceUnit, BalanceText(st.LayerBalanceState));

    // Outcome: every drop used and every margin met converges.
    DesignStreamInts dropUse{FillWith, kDropNotJudged};
    st.DesignOutcome = kOutcomeConverged;
    bool marginsMet = true;
    for (Int s = 1; s <= n; ++s) {
        if (!present(s)) continue;
        const Real W = setFraction(s);
        if (W > 1.0) {
            dropUse(s) = kDropExceeded;
            st.DesignOutcome = kOutcomeFailed;
        } else if (DropHoldsLayers(block.streamLayers(s), W, fixed(s))) {
            dropUse(s) = kDropUsed;
        } else {
            dropUse(s) = kDropHasRoom;
            // A side whose layers the balance raised cannot give its room back.
            const bool hot = fixing.hotCold(s) == kCompositeHotSide;
            const bool raised =
                hot ? st.LayerBalanceState == kHotLayersRaised : st.LayerBalanceState == kColdLayersRaised;
            if (st.DesignOutcome == kOutcomeConverged && st.MarginTrend(s) >= 0 && !raised)
                st.DesignOutcome = kOutcomeAcceptable;
        }
        if (st.StreamAreaMargin(s) <= marginLimit) marginsMet = false;
        st.MarginTrend(s) =
            4 * st.MarginTrend(s) / 5 + (st.StreamAreaMargin(s) > kMarginMet ? kTrendStep : -kTrendStep);
    }
    if (!marginsMet) st.DesignOutcome = st.DesignOutcome == kOutcomeFailed ? kOutcomeFailedBoth : kOutcomeFailed;

    // A stream that sets the length while another has surface to spare: the
    // core is longer than the duty of the others needs, and a rating of it
    // gives them more than their share. It is not converged while so.
    Real largestMargin = 0.0;
    for (Int s = 1; s <= n; ++s)
        if (present(s)) largestMargin = std::max(largestMargin, st.StreamAreaMargin(s));
    DesignStreamReals shortShare{};
    for (Int s = 1; s <= n; ++s) {
        const Real margin = st.StreamAreaMargin(s);
        const bool setsTheLength = present(s) && margin > marginLimit && margin <= kSetsTheLength;
        if (!setsTheLength || !(largestMargin > kShortForItsShare * margin)) continue;
        if (st.DesignOutcome == kOutcomeConverged) st.DesignOutcome = kOutcomeAcceptable;
        if (!fixed(s) && st.SeriesAvoidanceMode < kWidenByTenPercent)
            shortShare(s) = ShortShareFactor(s, margin, largestMargin,
                                             ConductancePerLength(st.StreamMeanDeltaT(s), block.effectiveMainFin(s)),
                                             block.streamLayers(s), st.LayerGains);
    }

    const auto anyUsed = [&] {
        for (Int s = 1; s <= n; ++s)
            if (dropUse(s) == kDropUsed) return true;
        return false;
    };

    if (st.SeriesAvoidanceMode < kWidenByTenPercent) {
        for (Int s = 1; s <= n; ++s) {
            if (!present(s)) continue;
            const Real L = block.streamLayers(s);
            // The targets take the raised fraction where it counts the drop
            // as used: further from the allowance a stream's width keeps to
            // its own fraction.
            const Real target = judgedFraction(s) > kDropUsedShare ? judgedFraction(s) : st.FractionOfMaxDp(s);
            Real f = NormalFactor(st.StreamAreaMargin(s), marginLimit, target, st.MarginTrend(s), L);
            if (shortShare(s) > 0.0) f = std::max(std::min(shortShare(s), kLargestWidening), 1.0 + 1.0 / L);
            st.StreamTotalWidth(s) = f * block.effectiveWidth * L * block.parallelCount;
        }
        const bool allFixed = fixing.fixedLayerStreamCount == streamCount;
        if (allFixed && st.DesignOutcome == kOutcomeAcceptable && anyUsed()) {
            st.DesignOutcome = kOutcomeConverged;
            Trace(traceUnit, "FIXED NUMBER OF LAYERS - ONE STREAM CONVERGED IS ADEQUATE");
        }
        if (allFixed && fixing.widthFixed == 1) {
            Trace(traceUnit, "WIDTH AND ALL LAYERS FIXED - LIMIT FURTHER ITERATIONS");
        } else if (fixing.fixedLayerStreamCount > 0 && fixing.widthFixed == 1) {
            bool fixedExceeded = false;
            for (Int s = 1; s <= n; ++s)
                if (fixed(s) && dropUse(s) == kDropExceeded) fixedExceeded = true;
            if (fixedExceeded) {
                Trace(traceUnit, "WIDTH AND SOME LAYERS FIXED - ADD EXTRA LAYERS IN OTHER STREAMS");
                for (Int s = 1; s <= n; ++s) {
                    if (fixed(s) || dropUse(s) <= kDropExceeded) continue;
                    const Real L = block.streamLayers(s);
                    const Real e = std::max(kExtraLayerShare * L, 1.0);
                    st.StreamTotalWidth(s) = (L + e) * block.effectiveWidth * block.parallelCount;
                }
            } else {
                if (st.DesignOutcome == kOutcomeAcceptable && anyUsed()) st.DesignOutcome = kOutcomeConverged;
                Trace(traceUnit, st.DesignOutcome != kOutcomeConverged
                                     ? "WIDTH AND SOME LAYERS FIXED - SET FEWER LAYERS IN OTHER STREAMS"
                                     : "WIDTH AND SOME LAYERS FIXED - ONE STREAM CONVERGED IS ADEQUATE");
            }
        }
        return;
    }

    // Widening: each stream's width grows with its mean temperature
    // difference, weighted by layers x length within a layer set, from 1 at
    // the smallest difference of the streams that take part to H at the
    // weighted mean and beyond.
    DesignStreamReals setWeight{};
    DesignStreamReals setWeighted{};
    Real totalWeight = 0.0;
    Real totalWeighted = 0.0;
    Real dmin = kLargeDifference_K;
    for (Int s = 1; s <= n; ++s) {
        const Real d = std::fabs(st.StreamMeanDeltaT(s));
        const Real w = block.streamLayers(s) * block.effectiveMainFin(s);
        totalWeight += w;
        totalWeighted += w * d;
        setWeight(s) = 0.0;
        setWeighted(s) = 0.0;
        const Int set = fixing.layerSet(s);
        if (set != 0) {
            setWeight(set) += w;
            setWeighted(set) += w * d;
        }
        // A stream that takes no part has no difference of its own: it would
        // hold the smallest one at 0 and shift every factor.
        if (present(s)) dmin = std::min(dmin, d);
    }
    const Real H = st.SeriesAvoidanceMode == kWidenByTenPercent ? kWideningMode2 : kWideningMode3;
    const bool spread = totalWeight > 0.0 && totalWeighted / totalWeight != dmin;
    const Real dmean = totalWeight > 0.0 ? totalWeighted / totalWeight : dmin;
    for (Int s = 1; s <= n; ++s) {
        const Int set = fixing.layerSet(s);
        Real factor = 1.0;
        if (spread) {
            const bool ownDifference = set == 0 || setWeight(set) <= 0.0;
            const Real d = ownDifference ? std::fabs(st.StreamMeanDeltaT(s)) : setWeighted(set) / setWeight(set);
            factor = (H - 1.0) * (d - dmin) / (dmean - dmin) + 1.0;
        }
        st.StreamTotalWidth(s) =
            block.effectiveWidth * block.streamLayers(s) * block.parallelCount * (fixed(s) ? 1.0 : factor);
    }
}

}  // namespace pf
