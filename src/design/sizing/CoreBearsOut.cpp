#include "design/sizing/CoreBearsOut.hpp"

#include <cmath>

#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"

namespace pf {

namespace {

bool TakesPart(const DesignStreamReals& areaMargin, Int s) {
    return IsValueGiven(areaMargin(s)) && areaMargin(s) > 0.0;
}

}  // namespace

Int StreamNotBorneOut(bool estimated, const DesignStreamReals& outletShift, const DesignStreamReals& dutyShift,
                      const DesignStreamReals& areaMargin) {
    if (!estimated) return 0;
    Int least = 0;
    Int largest = 0;
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (!TakesPart(areaMargin, s)) continue;
        if (least == 0 || areaMargin(s) < areaMargin(least)) least = s;
        if (largest == 0 || areaMargin(s) > areaMargin(largest)) largest = s;
    }
    if (least == 0) return 0;
    if (areaMargin(largest) > kEstimateTrustedMarginSpread * areaMargin(least)) return largest;
    Int worst = 0;
    Real worstShift = 0.0;
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        if (!TakesPart(areaMargin, s) || !IsValueGiven(outletShift(s)) || !IsValueGiven(dutyShift(s))) continue;
        const Real outlet = std::fabs(outletShift(s));
        if (!(outlet > kBorneOutOutletShift_K) && !(std::fabs(dutyShift(s)) > kBorneOutDutyShare)) continue;
        if (worst == 0 || outlet > worstShift) {
            worst = s;
            worstShift = outlet;
        }
    }
    return worst;
}

}  // namespace pf
