#include "design/sizing/LayerCounts.hpp"

#include <algorithm>
#include <cmath>

#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/streams/CompositeCurves.hpp"

namespace pf {

namespace {

constexpr Int kHot = 1;
constexpr Int kCold = 0;
constexpr Int kNotTakingPart = -1;

// A stream's width requirement is cut by this share before it is divided into
// layers, so that a requirement of exactly n layers gives n, not n + 1.
constexpr Real kLayerWidthShare = 0.999;
// The width is widened for a stack too high only while below this share of
// the largest width.
constexpr Real kWidthRoomShare = 0.99;
// The most widenings of a stack too high within one count of the layers, and
// the share past a stream's step of whole layers that a widening takes it.
constexpr Int kMostWidenings = 8;
constexpr Real kPastTheStep = 1.0e-9;
// Hot and cold head layer totals closer than this count as balanced.
constexpr Real kBalancedLayers = 0.1;
// Double banking of every stream of a side once its share reaches this.
constexpr Real kWholeSideBanked = 0.999;
// The start of the search for the least load per layer [W].
constexpr Real kNoLoadYet = 1.0e20;
// The layers double-banked when the totals are balanced.
constexpr Real kBalancedBankedLayers = 2.0;

bool IsHead(const DesignStreamInts& layerSet, Int s) { return layerSet(s) == 0 || layerSet(s) == s; }

//! The head of stream s's layer set.
Int HeadOf(const DesignStreamInts& layerSet, Int s) { return layerSet(s) == 0 ? s : layerSet(s); }

//! Whole layers for a width: the integer part of the cut requirement over the
//! layer width, plus one; a requirement beyond any layer count (no width to
//! divide by) gives one layer more than the cap, so that the cap marks it.
Real LayersFor(Real width, Real layerWidth) {
    const Real ratio = width * kLayerWidthShare / layerWidth;
    if (!std::isfinite(ratio) || ratio >= kMaximumLayerCount) return kMaximumLayerCount + 1.0;
    return std::floor(std::max(ratio, 0.0)) + 1.0;
}

struct LayerPass {
    Int streamCount;
    Real n;
    const DesignStreamInts& layerSet;
    const DesignStreamInts& hotCold;
    const DesignStreamInts& layersFixed;
    const DesignStreamReals& w;
    Int freeHot;
    Int freeCold;
};

//! Spreads `excess` layers over the free heads of side `side` (gaining, or
//! losing when `sign` is -1) in proportion to their counts over `freeSum`: each
//! the nearest integer of its share plus one, in slot order, never more than
//! the excess in all.
void SpreadExcess(const LayerPass& p, Int side, Real excess, Real freeSum, Real sign, DesignStreamReals& layers) {
    Real left = excess;
    for (Int s = 1; s <= p.streamCount && left > 0.0; ++s) {
        if (p.layersFixed(s) != 0 || !IsHead(p.layerSet, s) || p.hotCold(s) != side) continue;
        const Real share = freeSum > 0.0 ? std::round(excess * layers(s) / freeSum) + 1.0 : left;
        const Real change = std::min(share, left);
        layers(s) += sign * change;
        left -= change;
    }
}

//! The layer counts at width W and their hot and cold balance.
void CountLayers(const LayerPass& p, Real W, DesignStreamReals& layers, Int& state) {
    for (Int s = 1; s <= p.streamCount; ++s)
        if (p.layersFixed(s) == 0) layers(s) = LayersFor(p.w(s), p.n * W);

    Real Nh = 0.0;
    Real Nc = 0.0;
    Real Fh = 0.0;
    Real Fc = 0.0;
    for (Int s = 1; s <= p.streamCount; ++s) {
        if (!IsHead(p.layerSet, s)) continue;
        const bool hot = p.hotCold(s) == kHot;
        (hot ? Nh : Nc) += std::round(layers(s));
        if (p.layersFixed(s) == 0) (hot ? Fh : Fc) += layers(s);
    }
    if (2.0 * Nc < Nh) state = kColdLayersRaised;
    if (2.0 * Nh < Nc) state = kHotLayersRaised;
    if (state == kColdLayersRaised && p.freeCold == 0) state = kHotLayersReduced;
    if (state == kHotLayersRaised && p.freeHot == 0) state = kColdLayersReduced;

    if (2.0 * Nc < Nh) {
        const Real excess = Nh - 2.0 * Nc;
        if (p.freeCold > 0) {
            SpreadExcess(p, kCold, excess, Fc, 1.0, layers);
        } else if (p.freeHot > 0) {
            SpreadExcess(p, kHot, excess, Fh, -1.0, layers);
        } else {
            state = kLayersFixedUnbalanced;
        }
    } else if (2.0 * Nh < Nc) {
        const Real excess = Nc - 2.0 * Nh;
        if (p.freeHot > 0) {
            SpreadExcess(p, kHot, excess, Fh, 1.0, layers);
        } else if (p.freeCold > 0) {
            SpreadExcess(p, kCold, excess, Fc, -1.0, layers);
        } else {
            state = kLayersFixedUnbalanced;
        }
    }

    // The members of a layer set lie in their head's layers, one after
    // another: they keep its count, whatever the balance gave the head.
    for (Int s = 1; s <= p.streamCount; ++s)
        if (!IsHead(p.layerSet, s) && p.layersFixed(s) == 0) layers(s) = layers(HeadOf(p.layerSet, s));
}

}  // namespace

void CombineLinkedStreamValues(Int streamCount, const LayerStackSpec& stack, const LayerFixing& fixing,
                               const DesignStreamReals& totalWidth, LayerCountResults out) {
    const Int count = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    const Real n = stack.parallelCount;
    const Real t = stack.sheetThickness;
    const bool widthFree = fixing.widthFixed != 1;
    Real& W = out.effectiveWidth;

    // The width each stream needs; a stream whose layers and width are both
    // fixed needs what it has.
    DesignStreamReals w{};
    for (Int s = 1; s <= count; ++s) {
        w(s) = totalWidth(s);
        if (!widthFree && fixing.layersFixed(s) == 1) w(s) = n * out.streamLayers(s) * W;
    }

    // The streams of a layer set share its widest requirement.
    Int freeHot = 0;
    Int freeCold = 0;
    for (Int h = 1; h <= count; ++h) {
        if (fixing.layersFixed(h) == 0 && fixing.hotCold(h) == kHot) ++freeHot;
        if (fixing.layersFixed(h) == 0 && fixing.hotCold(h) == kCold) ++freeCold;
        if (fixing.layerSet(h) != h || (fixing.layersFixed(h) != 0 && !widthFree)) continue;
        Real widest = w(h);
        for (Int m = h + 1; m <= count; ++m)
            if (fixing.layerSet(m) == h) widest = std::max(widest, w(m));
        w(h) = widest;
        for (Int m = h + 1; m <= count; ++m)
            if (fixing.layerSet(m) == h) w(m) = widest;
    }

    // Hot and cold totals within a factor of two of each other.
    Real Wh = 0.0;
    Real Wc = 0.0;
    for (Int s = 1; s <= count; ++s) {
        if (!IsHead(fixing.layerSet, s)) continue;
        if (fixing.hotCold(s) == kHot) Wh += w(s);
        if (fixing.hotCold(s) == kCold) Wc += w(s);
    }
    Int state = kLayersBalanced;
    Real hotFactor = 1.0;
    Real coldFactor = 1.0;
    if (Wh > 2.0 * Wc && Wc > 0.0) {
        coldFactor = Wh / (2.0 * Wc);
        state = kColdLayersRaised;
    } else if (2.0 * Wh < Wc && Wh > 0.0) {
        hotFactor = Wc / (2.0 * Wh);
        state = kHotLayersRaised;
    }
    if (state != kLayersBalanced && fixing.fixedLayerStreamCount == 0) {
        for (Int s = 1; s <= count; ++s) {
            if (!widthFree && fixing.layersFixed(s) == 1) continue;
            if (fixing.hotCold(s) == kHot) w(s) *= hotFactor;
            if (fixing.hotCold(s) == kCold) w(s) *= coldFactor;
        }
    }

    // The cross-section of one exchanger's layers.
    Real X = 0.0;
    for (Int s = 1; s <= count; ++s)
        if (IsHead(fixing.layerSet, s)) X += w(s) * (stack.finHeight(s) + t) / n;

    const Real maxStack = stack.sizeLimits(kSizeLimitStackHeight);
    const Real Wmax = stack.sizeLimits(kSizeLimitWidth) - 2.0 * stack.sideBarWidth;
    if (widthFree) {
        const Real Hmax = maxStack - 2.0 * stack.capSheetThickness + t;
        if (fixing.fixedLayerStreamCount < 1) {
            W = std::sqrt(X / stack.crossSectionRatio);
        } else {
            W = 0.0;
            for (Int s = 1; s <= count; ++s)
                if (fixing.layersFixed(s) == 1) W = std::max(W, totalWidth(s) / (out.streamLayers(s) * n));
        }
        W = std::max(W, stack.headerWidthRequirement);
        W = std::max(W, X / Hmax);
        W = std::min(W, Wmax);
    }

    const LayerPass pass{count, n, fixing.layerSet, fixing.hotCold, fixing.layersFixed, w, freeHot, freeCold};
    for (Int round = 1; round <= kMostWidenings + 1; ++round) {
        CountLayers(pass, W, out.streamLayers, state);
        const Real counted = W;

        // The stack of one exchanger; with the width free, the width the
        // layers take from each stream's own (unbalanced) requirement.
        if (widthFree) W = 0.0;
        out.stackHeight = 2.0 * stack.capSheetThickness - t;
        out.layersPerExchanger = 0.0;
        for (Int s = 1; s <= count; ++s) {
            if (out.streamLayers(s) > kMaximumLayerCount) {
                out.streamLayers(s) = kMaximumLayerCount;
                state = kLayerCountCapped;
            }
            if (IsHead(fixing.layerSet, s)) {
                out.stackHeight += out.streamLayers(s) * (stack.finHeight(s) + t);
                out.layersPerExchanger += out.streamLayers(s);
            }
            if (widthFree) W = std::min(std::max(W, totalWidth(s) / (out.streamLayers(s) * n)), Wmax);
        }

        // A stack too high: widen in proportion, and count again. Once, for
        // a single exchanger. In parallel, until the whole layers fit, each
        // time at least to where a layer of some stream goes: bound by the
        // stack (X / Hmax), the width leaves the stack over by the rounding
        // of its whole layers, up to a layer of each stream, and each
        // exchanger in parallel as deep as one alone, only narrower, so that
        // more of them never brought it within its limit; and a widening in
        // proportion to the stack's excess, from the width the layers just
        // hold, moved no count.
        const bool parallel = n > 1.0;
        const Int widenings = parallel ? kMostWidenings : 1;
        if (!(widthFree && round <= widenings && out.stackHeight > maxStack && W < kWidthRoomShare * Wmax)) break;
        if (!parallel) {
            W = std::min(W * out.stackHeight / maxStack, Wmax);
            continue;
        }
        // The nearest width past the counted one at which a free head's own
        // requirement takes a layer fewer (a count the balance raised has
        // its step below it).
        Real layerGoes = Wmax;
        for (Int s = 1; s <= count; ++s) {
            if (!IsHead(fixing.layerSet, s) || fixing.layersFixed(s) != 0 || out.streamLayers(s) <= 1.0) continue;
            const Real step = w(s) * kLayerWidthShare / (n * (out.streamLayers(s) - 1.0));
            if (step > counted) layerGoes = std::min(layerGoes, step);
        }
        W = std::min(std::max(counted * out.stackHeight / maxStack, layerGoes * (1.0 + kPastTheStep)), Wmax);
    }
    out.balanceState = state;
}

void SumGroupHeatLoads(Int streamCount, const DesignStreamInts& hotCold, const DesignStreamInts& layerSet,
                       const DesignStreamReals& massFlow, const DesignStreamReals& streamLayers,
                       DesignStreamReals& setHeatLoad, DesignStreamReals& doubleBankedFraction) {
    const Int count = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    const DesignStreamArrays& ds = designStreamArrays;
    const CompositeCurves& cc = compositeCurves;
    setHeatLoad.fill(0.0);
    doubleBankedFraction.fill(0.0);

    // The load of each layer set, gathered at its head.
    DesignStreamReals total{};
    Int hotHeads = 0;
    Int coldHeads = 0;
    Int lastHotHead = 0;
    Int lastColdHead = 0;
    Real Lh = 0.0;
    Real Lc = 0.0;
    for (Int s = 1; s <= count; ++s) {
        if (hotCold(s) == kNotTakingPart) continue;
        if (IsHead(layerSet, s)) {
            if (hotCold(s) == kHot) {
                ++hotHeads;
                Lh += streamLayers(s);
                lastHotHead = s;
            } else {
                ++coldHeads;
                Lc += streamLayers(s);
                lastColdHead = s;
            }
        }
        const Int a = cc.StreamFirstPoint(s);
        const Int b = cc.StreamLastPoint(s);
        if (a < 1 || b < 1) continue;  // not on the composite curves: no load
        const Real m = massFlow(s);
        const Int p = ds.RedistributionPartner(s);
        const Int j = ds.RedistributionPoint(s);
        if (ds.RedistributionCode(s) == 0 || p < 1 || p > count || j < 1) {
            total(HeadOf(layerSet, s)) += std::abs(m * (cc.StreamEnthalpy(a, s) - cc.StreamEnthalpy(b, s)));
            continue;
        }
        // A redistributed stream keeps its own part and shares the rest with
        // its partner's set in proportion to their layers.
        const Real q1 = std::abs(m * (cc.StreamEnthalpy(a, s) - cc.StreamEnthalpy(j, s)));
        const Real q2 = std::abs(m * (cc.StreamEnthalpy(j, s) - cc.StreamEnthalpy(b, s)));
        const Real own = j < cc.StreamFirstPoint(p) ? q2 : q1;
        const Real shared = q1 + q2 - own;
        const Real share = streamLayers(s) / (streamLayers(s) + streamLayers(p));
        total(HeadOf(layerSet, s)) += own + share * shared;
        total(HeadOf(layerSet, p)) += (1.0 - share) * shared;
    }
    for (Int s = 1; s <= count; ++s)
        if (hotCold(s) != kNotTakingPart) setHeatLoad(s) = total(HeadOf(layerSet, s));

    // Double banking: the side with more head layers banks the difference.
    const Real larger = std::max(Lh, Lc);
    if (!(larger > 0.0)) return;
    Real D = 2.0 * std::abs(Lh - Lc);
    const bool balanced = std::abs(Lh - Lc) <= kBalancedLayers;
    const Int bankedSide = Lh > Lc ? kHot : kCold;
    const Int bankedHeads = bankedSide == kHot ? hotHeads : coldHeads;
    const auto setOf = [&](Int head, Real fraction) {
        for (Int s = 1; s <= count; ++s)
            if (hotCold(s) != kNotTakingPart && HeadOf(layerSet, s) == head) doubleBankedFraction(s) = fraction;
    };
    const auto sideOf = [&](Real fraction, Int skipHead) {
        for (Int s = 1; s <= count; ++s)
            if (hotCold(s) == bankedSide && (skipHead == 0 || HeadOf(layerSet, s) != skipHead))
                doubleBankedFraction(s) = fraction;
    };

    if (!balanced && bankedHeads == 1) {
        setOf(bankedSide == kHot ? lastHotHead : lastColdHead, D / larger);
        return;
    }
    if (!balanced && D / larger > kWholeSideBanked) {
        sideOf(1.0, 0);
        return;
    }
    // The head of each side with the least load per layer.
    Int leastHot = 0;
    Int leastCold = 0;
    Real bestHot = kNoLoadYet;
    Real bestCold = kNoLoadYet;
    for (Int s = 1; s <= count; ++s) {
        if (hotCold(s) == kNotTakingPart || !IsHead(layerSet, s)) continue;
        const Real perLayer = setHeatLoad(s) / streamLayers(s);
        if (hotCold(s) == kHot && perLayer < bestHot) {
            bestHot = perLayer;
            leastHot = s;
        }
        if (hotCold(s) == kCold && perLayer < bestCold) {
            bestCold = perLayer;
            leastCold = s;
        }
    }
    if (balanced) {
        const Int pick = bestCold < bestHot ? leastCold : leastHot;
        if (pick > 0) setOf(pick, std::min(kBalancedBankedLayers / streamLayers(pick), 1.0));
        return;
    }
    if (calculationStreamData.DoubleBankingType == 1) {
        const Int pick = bankedSide == kHot ? leastHot : leastCold;
        if (pick == 0) return;
        const Real L = streamLayers(pick);
        setOf(pick, std::min(D / L, 1.0));
        if (D <= L + kBalancedLayers) return;
        D -= L;
        sideOf(D / (larger - L), pick);
        return;
    }
    sideOf(D / larger, 0);
}

}  // namespace pf
