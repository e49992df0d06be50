/*
 * Judges from estimated shifts and area margins which streams a rating would move, and picks the
 * worst of them. The margins decide first: their spread selects whether the shifts are used, every
 * participating stream counts as moving, or the margins alone judge. `StreamNotBorneOut` asks
 * `StreamMovesInRating` about each stream, so both follow one rule. Nothing is kept between calls.
 */
#include "design/sizing/CoreBearsOut.hpp"

#include <algorithm>
#include <cmath>

#include "design/sizing/SizeAlongExchanger.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"

namespace pf {

namespace {

bool TakesPart(const DesignStreamReals& areaMargin, Int s) {
    return IsValueGiven(areaMargin(s)) && areaMargin(s) > 0.0;
}

//! The least and the largest area margin of the streams taking part, 0 where
//! none does.
struct MarginRange {
    Real least = 0.0;
    Real largest = 0.0;
};

MarginRange MarginsOf(const DesignStreamReals& areaMargin) {
    MarginRange r;
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (!TakesPart(areaMargin, s)) continue;
        // A least of 0 means none found yet, which is unambiguous because `TakesPart` admits only
        // margins above 0.
        if (r.least == 0.0 || areaMargin(s) < r.least) r.least = areaMargin(s);
        r.largest = std::max(r.largest, areaMargin(s));
    }
    return r;
}

//! Whether an estimate was made and the margins leave it trusted.
bool EstimateTrusted(bool estimated, const MarginRange& r) {
    // Margins of 1.1 and 2.3 are too far apart, since 2.3 exceeds 2.0 * 1.1 = 2.2.
    return estimated && !(r.largest > kEstimateTrustedMarginSpread * r.least);
}

}  // namespace

bool StreamShiftBorneOut(Real outletShift, Real dutyShift, bool twoSets) {
    if (!IsValueGiven(outletShift) || !IsValueGiven(dutyShift)) return false;
    const Real outletError = twoSets ? kTwoSetsOutletError_K : kEstimateOutletError_K;
    const Real dutyError = twoSets ? kTwoSetsDutyError : kEstimateDutyError;
    // An ordinary outlet shift of 0.76 K gives 0.998 K and passes; 0.77 K gives 1.0085 K and
    // fails.
    const Real outlet = (1.0 + kEstimateErrorShare) * std::fabs(outletShift) + outletError;
    const Real duty = (1.0 + kEstimateErrorShare) * std::fabs(dutyShift) + dutyError;
    return outlet <= kBorneOutOutletShift_K && duty <= kBorneOutDutyShare;
}

bool RedistributorCutTakesDropPast(Real dropFraction, Real redistributionLoss, Real allowedDrop, Real cut,
                                   Real dropMargin) {
    if (!(allowedDrop > 0.0) || !(cut > 0.0)) return false;
    // The cap keeps 1 - c at 0.05 or more, so a cut of the whole length cannot divide by zero.
    const Real c = std::min(cut, kMostJudgedCutShare);
    // With a drop of 0.9, a loss of 500 Pa, 10000 Pa allowed and a cut of 0.75, the loss counts
    // three times: 0.9 + 0.15 = 1.05, past the allowance.
    const Real raised = dropFraction + std::fabs(redistributionLoss) * c / (1.0 - c) / allowedDrop;
    return raised * (1.0 + dropMargin) > 1.0;
}

DesignStreamInts TwoSetRedistributionStreams(const DesignStreamInts& code, const DesignStreamInts& partner,
                                             const DesignStreamInts& liquid) {
    DesignStreamInts marked{};
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (code(s) <= 0) continue;
        const Int further = PartnerOfPartner(code, partner, s);
        // The test for 0 must come first, as `further` then indexes `liquid`.
        if (further == 0 || liquid(partner(s)) != 1 || liquid(further) != 1) continue;
        marked(s) = 1;
        marked(partner(s)) = 1;
        marked(further) = 1;
    }
    return marked;
}

bool StreamMovesInRating(bool estimated, const DesignStreamReals& outletShift, const DesignStreamReals& dutyShift,
                         const DesignStreamReals& areaMargin, Int s, const DesignStreamInts& twoSets) {
    if (s < 1 || s > kStreamCapacity || !TakesPart(areaMargin, s)) return false;
    const MarginRange r = MarginsOf(areaMargin);
    if (!estimated) return areaMargin(s) > kUnbalancedShare * r.least;
    if (!EstimateTrusted(estimated, r)) return true;
    // A stream the estimate gives no shift is not named by it.
    if (!IsValueGiven(outletShift(s)) || !IsValueGiven(dutyShift(s))) return false;
    return !StreamShiftBorneOut(outletShift(s), dutyShift(s), twoSets(s) == 1);
}

Int StreamNotBorneOut(bool estimated, const DesignStreamReals& outletShift, const DesignStreamReals& dutyShift,
                      const DesignStreamReals& areaMargin, const DesignStreamInts& twoSets) {
    // Outlet shifts rank the streams only when trusted; `StreamMovesInRating` has then already
    // dropped streams without a given shift. Ties keep the lower stream number.
    const bool byOutlet = EstimateTrusted(estimated, MarginsOf(areaMargin));
    Int worst = 0;
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (!StreamMovesInRating(estimated, outletShift, dutyShift, areaMargin, s, twoSets)) continue;
        if (worst == 0 ||
            (byOutlet ? std::fabs(outletShift(s)) > std::fabs(outletShift(worst)) : areaMargin(s) > areaMargin(worst)))
            worst = s;
    }
    return worst;
}

}  // namespace pf
