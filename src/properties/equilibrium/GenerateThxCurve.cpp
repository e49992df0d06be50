// The working curve of a component-based data set: bubble and dew points, the
// curve temperatures, and an isothermal flash at every two-phase point, all
// in the flash workspace.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "properties/equilibrium/CurveGeneration.hpp"
#include "services/values/SortWithIndex.hpp"
#include "stores/Capacities.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

constexpr Int kMostPoints = PropertyWorkArrays::WorkingPoints;
constexpr Int kFewestPoints = 2;
//! A limit closer than this to a point moves this far beyond it; two limits
//! closer than this are put this far apart.
constexpr Real kLimitClearance_K = 1.0;
//! A bubble or dew temperature at or below this is none.
constexpr Real kLowestPoint_K = 1.1;
//! A point between bubble and dew when they lie this far apart; at most this
//! far from them.
constexpr Real kSplitGap_K = 1.0;
constexpr Real kMidPointReach_K = 10.0;
//! A dew point this close to the bubble point takes the slot after it.
constexpr Real kCloseDewPoint_K = 0.1;
//! The slots a shared-out range needs besides its limits: both points and one between.
constexpr Int kSharedRangeSlots = 3;
//! The vapour fraction of a two-phase point grows at most by this factor
//! from one point to the next, and the flash starts above its floor.
constexpr Real kLargestVapourGrowth = 1.9;
constexpr Real kSmallestStartVapourFraction = 1.0e-10;
//! The extrapolated bubble temperature of a feed with non-condensing
//! components: the ratio's guard and bound.
constexpr Real kRatioGuard = 1.0e-6;
constexpr Real kLargestRatio = 100.0;

Int PointCount(Int n) {
    const Int m = std::abs(n);
    return m >= kFewestPoints && m <= kMostPoints ? m : kMostPoints;
}

//! Adds the bubble and dew points to the n given temperatures of a two-phase
//! set and sorts them; n becomes the number of points.
void AddSaturationPoints(PropertyWorkArrays::FlashWorkspace& f, Int& n) {
    f.WorkingBubbleIndex = 0;
    n = std::min(n + 1, kMostPoints);
    f.WorkingDewIndex = n;
    f.WorkingTemperature(n) = f.DewTemperature;
    if (f.NoSaturationCount == 0) {
        // At 24 points the dew point takes the last given slot and the bubble point the first.
        f.WorkingBubbleIndex = n < kMostPoints ? n + 1 : 1;
        n = std::min(n + 1, kMostPoints);
        f.WorkingTemperature(f.WorkingBubbleIndex) = f.BubbleTemperature;
    }
    std::array<Int, kMostPoints> moved{};
    Int changed = 0;
    SortWithIndex(std::span<Real>(f.WorkingTemperature.data(), static_cast<std::size_t>(n)), 1, 1, n,
                  std::span<Int>(moved.data(), static_cast<std::size_t>(n)), changed);
    Int bubble = f.WorkingBubbleIndex > 0 ? moved[static_cast<std::size_t>(f.WorkingBubbleIndex - 1)] : 0;
    Int dew = moved[static_cast<std::size_t>(f.WorkingDewIndex - 1)];
    f.WorkingBubbleIndex = std::min(bubble, dew);
    f.WorkingDewIndex = std::max(bubble, dew);
}

using Column = ComponentReals;

void SetRow(RealArray2<kMostPoints, PropertyWorkArrays::Components>& table, Int point, Int first, Int last,
            const Column& c) {
    for (Int i = first; i <= last; ++i) table(point, i) = c(i);
}

}  // namespace

void ChooseCurveTemperatureSteps(Int n, Real lowerT_K, Real upperT_K, Real bubbleT_K, Real dewT_K, Real weight,
                                 Int& bubbleIndex, Int& dewIndex, RealArray1<PropertyWorkArrays::WorkingPoints>& T) {
    const Int N = std::clamp<Int>(n, kFewestPoints, kMostPoints);
    const Real Tb = bubbleT_K, Td = dewT_K;
    Real tl = lowerT_K, th = upperT_K;
    // Slots lo..hi are still free; a write outside 1..N is never made.
    Int lo = 1, hi = N;
    auto put = [&](Int slot, Real value) {
        if (slot >= 1 && slot <= N) T(slot) = value;
    };
    auto room = [&] { return lo <= hi; };

    if (std::abs(tl - Tb) < kLimitClearance_K) tl = Tb - kLimitClearance_K;
    if (std::abs(Td - th) < kLimitClearance_K) th = Td + kLimitClearance_K;
    if (std::abs(th - tl) < kLimitClearance_K) th = tl + kLimitClearance_K;
    bubbleIndex = 0;
    dewIndex = 0;

    // Points beyond the limits take the end slots.
    if (Tb < tl && Tb > kLowestPoint_K && room()) {
        bubbleIndex = lo;
        put(lo, Tb);
        ++lo;
        if (room()) put(lo, tl);
    }
    if (Td > th && room()) {
        dewIndex = hi;
        put(hi, Td);
        --hi;
        if (room()) put(hi, th);
    }
    const bool split = std::abs(Td - Tb) > kSplitGap_K;
    if (Td < tl && Td > kLowestPoint_K && room()) {
        // The whole two-phase range below the limits: [bubble,] [mid,] dew, then tl.
        const bool mid = split && lo < hi;
        dewIndex = lo + (mid ? 1 : 0);
        put(dewIndex, Td);
        if (mid) put(dewIndex - 1, std::max((Td + Tb) / 2.0, Td - kMidPointReach_K));
        lo = dewIndex + 1;
        if (room()) put(lo, tl);
    }
    if (Tb > th && room()) {
        // The whole two-phase range above the limits: th, bubble, [mid,] dew.
        const bool mid = split && lo < hi;
        bubbleIndex = hi - (mid ? 1 : 0);
        put(bubbleIndex, Tb);
        hi = bubbleIndex - 1;
        if (room()) put(hi, th);
        if (dewIndex > bubbleIndex + 1) put(bubbleIndex + 1, std::min((Td + Tb) / 2.0, Tb + kMidPointReach_K));
        if (dewIndex == 0) put(bubbleIndex + 1, Tb + kSplitGap_K);
    }

    const bool outside = Td < tl || Tb > th || (Tb < tl && Td > th);
    if (outside || hi - lo < kSharedRangeSlots) {
        // Even steps from tl to th over the free slots.
        if (!room()) return;
        T(lo) = tl;
        if (hi == lo) return;
        const Real step = (th - tl) / static_cast<Real>(hi - lo);
        for (Int j = lo + 1; j <= hi; ++j) T(j) = T(j - 1) + step;
        return;
    }

    // The two-phase range overlaps the limits: the free slots are shared out
    // by span, a kelvin between bubble and dew counting `weight` times.
    const Real a = Tb > tl ? Tb - tl : 0.0;
    const Real b = th > Td ? th - Td : 0.0;
    const Real m = th - tl - a - b;
    const Real total = a + weight * m + b;
    const Real freeSlots = static_cast<Real>(hi - lo - kSharedRangeSlots);
    auto share = [&](Real span) { return total > 0.0 ? static_cast<Int>(std::trunc(span * freeSlots / total)) : 0; };
    if (Tb > tl) bubbleIndex = share(a) + 2;
    if (Td < th) dewIndex = hi - 1 - share(b);
    if (dewIndex > 0 && Td - Tb < kCloseDewPoint_K) dewIndex = bubbleIndex + 1;
    const Int i1 = Tb > tl ? bubbleIndex : lo;
    const Int i2 = Td < th ? dewIndex : hi;
    const Int k = Td < th && Td - Tb > kSplitGap_K ? 1 : 0;

    put(1, tl);
    put(N, th);
    if (bubbleIndex > 0) put(bubbleIndex, Tb);
    if (dewIndex > 0) put(dewIndex, Td);
    // Each stretch steps from the slot before it; a stretch without a slot is skipped.
    auto fill = [&](Int from, Int to, Real step) {
        for (Int j = std::max<Int>(from, 2); j <= std::min(to, N); ++j) T(j) = T(j - 1) + step;
    };
    if (Tb > tl && bubbleIndex > 1) fill(lo + 1, bubbleIndex - 1, a / static_cast<Real>(bubbleIndex - 1));
    const Int twoPhaseSteps = i2 - i1 - k;
    if (twoPhaseSteps > 0) {
        const Real step = m / static_cast<Real>(twoPhaseSteps);
        fill(i1 + 1, i2 - k - 1, step);
        // The dew point gets a neighbour half a step below it.
        if (dewIndex > 1 && k == 1) put(dewIndex - 1, Td - step / 2.0);
    }
    if (Td < th && dewIndex < N) fill(i2 + 1, hi, b / static_cast<Real>(N - dewIndex));
}

void GenerateThxCurve(Int firstComponent, Int lastComponent, Int pointCount, Int& zak40Wish, Int vleMethod, Int phase,
                      Real pressure_Pa, Real lower_K, Real upper_K, RealArray1<kComponentSetCapacity>& moleFractions,
                      IntArray1<kCurvePointCapacity>& failed) {
    GenerateThxCurve(firstComponent, lastComponent, pointCount, zak40Wish, vleMethod, phase, pressure_Pa, lower_K,
                     upper_K, moleFractions, failed, ComputeKValues);
}

void GenerateThxCurve(Int firstComponent, Int lastComponent, Int pointCount, Int& zak40Wish, Int vleMethod, Int phase,
                      Real pressure_Pa, Real lower_K, Real upper_K, RealArray1<kComponentSetCapacity>& moleFractions,
                      IntArray1<kCurvePointCapacity>& codes, KValueRoutine kValues) {
    PropertyWorkArrays::FlashWorkspace& f = propertyWorkArrays().Flash;
    const Int first = firstComponent, last = lastComponent;
    const ComponentReals& z = moleFractions;
    f.WorkingCurvePressure = pressure_Pa;
    Int N = PointCount(pointCount);

    // Under the no-equilibrium wish the codes of the two points are 0.
    SaturationCodes saturation{};
    if (phase == kTwoPhase) {
        if (zak40Wish != kZak40NoEquilibrium)
            ComputeDewBubblePointsAtPressure(first, last, kBubbleAndDewPoints, vleMethod, pressure_Pa, z, saturation,
                                             kValues);
    } else {
        f.WorkingPressure = pressure_Pa;
        f.BubbleTemperature = f.BubbleTemperatureFound = f.DewTemperature = 0.0;
        f.BubbleSlope = f.DewSlope = 0.0;
        f.WorkingBubbleIndex = f.WorkingDewIndex = 0;
        f.FirstPointVapourFraction = static_cast<Real>(phase);
        f.NoSaturationCount = phase;
    }

    if (pointCount >= 0) {
        const Real bubbleT_K = f.NoSaturationCount > 0 ? 0.0 : f.BubbleTemperature;
        ChooseCurveTemperatureSteps(N, lower_K, upper_K, bubbleT_K, f.DewTemperature, kTwoPhaseWeight,
                                    f.WorkingBubbleIndex, f.WorkingDewIndex, f.WorkingTemperature);
    } else if (phase == kTwoPhase) {
        AddSaturationPoints(f, N);
    }

    f.WorkingPointCount = N;
    const Real Tb = f.BubbleTemperature, Td = f.DewTemperature;
    const Int ib = f.WorkingBubbleIndex, id = f.WorkingDewIndex;
    const Column xD = f.DewLiquidComposition, yB = f.BubbleVapourComposition;
    auto single = [&](Int i, Real vapourFraction) {
        f.WorkingVapourFraction(i) = vapourFraction;
        SetRow(f.WorkingLiquidComposition, i, first, last, z);
        SetRow(f.WorkingVapourComposition, i, first, last, z);
        codes(i) = 0;
    };
    for (Int i = 1; i <= N; ++i) {
        const Real T = f.WorkingTemperature(i);
        if (i == ib) {
            f.WorkingVapourFraction(i) = 0.0;
            SetRow(f.WorkingLiquidComposition, i, first, last, z);
            SetRow(f.WorkingVapourComposition, i, first, last, yB);
            codes(i) = saturation(kBubbleCode);
            continue;
        }
        if (i == id) {
            f.WorkingVapourFraction(i) = 1.0;
            SetRow(f.WorkingLiquidComposition, i, first, last, xD);
            SetRow(f.WorkingVapourComposition, i, first, last, z);
            codes(i) = saturation(kDewCode);
            continue;
        }
        if (phase == kLiquidOnly || (f.NoSaturationCount == 0 && T < Tb)) {
            single(i, 0.0);
            continue;
        }
        if (T > Td || phase == kVapourOnly) {
            single(i, 1.0);
            continue;
        }

        // A two-phase point: an estimate stepped from the point before towards the dew point.
        Real share = 0.0, q = 0.0;
        Column x{}, y{};
        if (i == 1) {
            share = Td != Tb ? (T - Tb) / (Td - Tb) : 0.0;
            if (f.NoSaturationCount > 0) share = f.FirstPointVapourFraction;
            q = share;
            for (Int c = first; c <= last; ++c) {
                x(c) = (1.0 - share) * z(c) + share * xD(c);
                y(c) = (1.0 - share) * yB(c) + share * z(c);
            }
        } else {
            const Real before_K = f.WorkingTemperature(i - 1);
            const Real qBefore = f.WorkingVapourFraction(i - 1);
            share = Td > before_K ? (T - before_K) / (Td - before_K) : 1.0;
            q = qBefore + share * (1.0 - qBefore);
            if (i > ib + 1) q = std::min(q, kLargestVapourGrowth * qBefore);
            for (Int c = first; c <= last; ++c) {
                x(c) = (1.0 - share) * f.WorkingLiquidComposition(i - 1, c) + share * xD(c);
                y(c) = (1.0 - share) * f.WorkingVapourComposition(i - 1, c) + share * z(c);
            }
        }
        f.WorkingVapourFraction(i) = q;
        SetRow(f.WorkingLiquidComposition, i, first, last, x);
        SetRow(f.WorkingVapourComposition, i, first, last, y);
        if (zak40Wish >= kZak40NoEquilibrium) continue;
        Real V = std::max(q, kSmallestStartVapourFraction);
        ComponentReals K{};
        FlashAtTemperatureAndPressure(first, last, vleMethod, T, pressure_Pa, z, x, y, V, K, codes(i), kValues);
        if (codes(i) == kFlashConverged) {
            f.WorkingVapourFraction(i) = V;
            SetRow(f.WorkingLiquidComposition, i, first, last, x);
            SetRow(f.WorkingVapourComposition, i, first, last, y);
        }
    }

    // A feed that does not condense whole has no bubble point on the curve:
    // its bubble temperature lies below the first point, in 1/T from the first two.
    if (ib == 0 && id > 0) {
        const Real q1 = f.WorkingVapourFraction(1), q2 = f.WorkingVapourFraction(2);
        const Real r = std::min(q1 / (std::abs(q2 - q1) + kRatioGuard), kLargestRatio);
        const Real T1 = f.WorkingTemperature(1), T2 = f.WorkingTemperature(2);
        f.BubbleTemperature = 1.0 / (1.0 / T1 + r * std::abs(1.0 / T2 - 1.0 / T1));
    }
}

}  // namespace pf
