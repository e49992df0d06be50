/*
 * Sorts composite points by a key and carries the data stored per point along, so that each point
 * stays whole. The sort yields an index map, which then moves the chosen sides' stream ranges,
 * enthalpies, qualities and temperatures in the shared curves. The sign of the mode sets the
 * direction, its magnitude the side.
 */
#include <algorithm>
#include <span>

#include "services/values/SortWithIndex.hpp"
#include "streams/curves/CompositeCurveBuild.hpp"

namespace pf {

void SortCompositePoints(Int mode, const StreamInts& streamSide, Int streamCount, Int count, PointReals& values,
                         PointReals& keys) {
    constexpr Int kMaxPoints = CompositeCurves::MaxPoints;
    if (count < 0 || count > kMaxPoints) throw InternalError("SortCompositePoints", count, kMaxPoints);
    CompositeCurves& cc = compositeCurves;
    IntArray1<kMaxPoints> order{};
    Int changed = 0;
    const std::span<Real> sorted(keys.data(), kMaxPoints);
    const std::span<Int> index(order.data(), kMaxPoints);
    if (mode < 0)
        SortDescendingWithIndex(sorted, 1, 1, count, index, changed);
    else
        SortWithIndex(sorted, 1, 1, count, index, changed);
    // The keys are already in order here, so no column has to move.
    if (changed == 0) return;

    const Int sides = mode < 0 ? -mode : mode;  // 0 both, 1 hot, 2 cold
    const bool hot = sides == 0 || sides == 1;
    const bool cold = sides == 0 || sides == 2;
    // order(i) is the new place of old point i; the copy keeps values from being overwritten
    // before they are read.
    auto rearrange = [&](auto get) {
        PointReals old{};
        for (Int i = 1; i <= count; ++i) old(i) = get(i);
        for (Int i = 1; i <= count; ++i) get(order(i)) = old(i);
    };
    for (Int s = 1; s <= streamCount; ++s) {
        const bool chosen =
            (streamSide(s) == kCompositeHotSide && hot) || (streamSide(s) == kCompositeColdSide && cold);
        if (!chosen) continue;
        Int& first = cc.StreamFirstPoint(s);
        Int& last = cc.StreamLastPoint(s);
        if (first >= 1 && first <= count && last >= 1 && last <= count) {
            const Int a = order(first);
            const Int b = order(last);
            // A descending sort can swap the ends: reversing five points sends range 1..4 to 5 and
            // 2, stored as 2..5.
            first = std::min(a, b);
            last = std::max(a, b);
        }
        rearrange([&](Int i) -> Real& { return cc.StreamEnthalpy(i, s); });
        rearrange([&](Int i) -> Real& { return cc.StreamQuality(i, s); });
    }
    if (hot) rearrange([&](Int i) -> Real& { return cc.HotCompositeTemperature(i); });
    if (cold) rearrange([&](Int i) -> Real& { return cc.ColdCompositeTemperature(i); });
    // With mode 0 the caller's values stay unmoved.
    if (sides > 0) rearrange([&](Int i) -> Real& { return values(i); });
}

}  // namespace pf
