// The point columns of one stream data set: which lines are given, the
// completion of single-phase input, the order of the curve points, the points
// removed, the phase code and ranges and the boundary points in the data.
#include <algorithm>
#include <cmath>
#include <span>

#include "properties/input/DataSetInputChecks.hpp"
#include "properties/input/PropertyInputChecks.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/SortWithIndex.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"

namespace pf {

namespace {

constexpr Int kPoints = DataSetInputStore::PointCount;
constexpr Int kSlots = DataSetInputStore::CurveSlots;

//! A quality within this of 0 or 1 is all liquid or all vapour.
constexpr Real kQualityEdge = 1.0e-6;
//! A second liquid whose largest fraction stays below this is not there.
constexpr Real kLeastSecondLiquid = 1.0e-4;
//! Phase molecular weights or temperatures that differ by more than this mark
//! a mixture (a pure component condenses at one temperature).
constexpr Real kMixtureDifference = 0.0009;
constexpr Real kLargestMixtureSlope = 1.0e6;
constexpr Real kSlopeGuard = 1.0e-6;
//! Points closer than this in temperature are crowded [the set's degrees].
constexpr Real kCrowded = 9.0e-5;
//! Temperatures within this are one point on a curve sorted by temperature.
constexpr Real kSameTemperature = 0.001;
//! The key of a point that is removed: it sorts after every real point.
constexpr Real kRemovedKey = 1.0e20;
//! The flow mode whose enthalpy line is the heat load.
constexpr Int kHeatLoadFlow = 1;

//! The set's raw line table.
struct Lines {
    Int set;
    Real& operator()(Int line, Int p) const { return propertyInputStore().StreamDataSetColumns(p, line - 300, set); }
};

//! The highest point at which the line holds a value (0 none).
Int LastGiven(const Lines& in, Int line) {
    Int n = 0;
    for (Int p = 1; p <= kPoints; ++p)
        if (IsValueGiven(in(line, p))) n = p;
    return n;
}

//! The working point order: sorted position k holds input point order(k).
using Order = IntArray1<kSlots>;

//! Sorts keys(1..n) ascending (equal keys in their order) and carries the
//! point order with them.
void SortKeys(RealArray1<kSlots>& keys, Int n, Order& order) {
    if (n < 1) return;
    IntArray1<kSlots> position{};
    Int changed = 0;
    SortWithIndex(std::span<Real>(keys.data(), kSlots), 1, 1, n, std::span<Int>(position.data(), kSlots), changed);
    const Order old = order;
    for (Int k = 1; k <= n; ++k) order(position(k)) = old(k);
}

//! Phase ranges of one set while they are found.
struct Ranges {
    IntArray1<3> first{};
    IntArray1<3> last{};
};

}  // namespace

void CheckDataSetPropertyColumns(Int stream, Int position, Int set, RunStatus& status) {
    DataSetInputStore& ds = dataSetInputStore();
    const Lines in{set};
    const Int s = stream;
    const Int enthalpyLine = ds.StreamFlowMode(s) == kHeatLoadFlow ? 310 : 322;

    // Which lines are given, to which point.
    Int nT = LastGiven(in, 321);
    Int nH = 0;
    for (Int p = 1; p <= kPoints; ++p)
        if (IsValueGiven(in(enthalpyLine, p)) && IsValueGiven(in(321, p))) nH = p;
    const Int nL = LastGiven(in, 311);
    Int nDL = LastGiven(in, 312);
    const Int nV = LastGiven(in, 331);
    Int nDV = LastGiven(in, 332);
    bool qualitySeen = false;
    Real smallestQuality = 1.0;
    Real largestQuality = 0.0;
    bool secondLiquidSeen = false;
    Real largestSecondLiquid = 0.0;
    for (Int p = 1; p <= kPoints; ++p) {
        if (IsValueGiven(in(323, p))) {
            qualitySeen = true;
            smallestQuality = std::min(smallestQuality, in(323, p));
            largestQuality = std::max(largestQuality, in(323, p));
        }
        if (IsValueGiven(in(330, p))) {
            secondLiquidSeen = true;
            largestSecondLiquid = std::max(largestSecondLiquid, in(330, p));
        }
    }
    if (secondLiquidSeen && largestSecondLiquid < kLeastSecondLiquid) secondLiquidSeen = false;

    // Input of one phase without a curve: the curve comes from its table.
    if (nDL == 0 && nDV == 0 && nH > 0) {
        if (position > 1 && set > 1) {
            // No densities: the set takes the tables of the level before it.
            for (const Int line : {311, 312, 313, 314, 315, 316, 331, 332, 333, 334, 335})
                for (Int p = 1; p <= nH; ++p) in(line, p) = Lines{set - 1}(line, p);
            nDL = nDV = nH;
        }
    } else if (nDV == 0) {
        qualitySeen = true;
        smallestQuality = largestQuality = 0.0;
        if (nT == 0) {
            nT = nDL;
            for (Int p = 1; p <= nDL; ++p) in(321, p) = in(311, p);
            for (Int p = 1; p <= nT; ++p) in(323, p) = 0.0;
        }
    } else if (!secondLiquidSeen && nDL == 0) {
        qualitySeen = true;
        smallestQuality = largestQuality = 1.0;
        if (nT == 0) {
            nT = nDV;
            for (Int p = 1; p <= nDV; ++p) in(321, p) = in(331, p);
            for (Int p = 1; p <= nT; ++p) in(323, p) = 1.0;
        }
    }

    Int N = std::max(nT, nH);
    if (N == 0 || !qualitySeen) {
        RecordMessage(msg::NoUsablePropertyData, status, s, 2);
        return;
    }
    const Int phase = largestQuality < kQualityEdge          ? kLiquidOnly
                      : smallestQuality > 1.0 - kQualityEdge ? kVapourOnly
                                                             : kTwoPhase;
    const auto T = [&](Int p) { return in(321, p); };
    const auto H = [&](Int p) { return in(enthalpyLine, p); };
    const auto x = [&](Int p) { return in(323, p); };
    const auto sign = [](Real v) { return v > 0.0 ? 1 : v < 0.0 ? -1 : 0; };
    const bool reversed = ds.StreamFlowMode(s) > 0 && nH > 0 && sign(T(N) - T(1)) * sign(H(N) - H(1)) < 0;

    Order order{};
    for (Int i = 1; i <= N; ++i) order(i) = i;
    RealArray1<kSlots> keys{FillWith, kRemovedKey};
    Int removed = 0;
    const Real pressure = ds.DataSetPressure(set);
    if (phase == kTwoPhase || nH == nT) {
        for (Int i = 1; i <= N; ++i) {
            keys(i) = reversed ? -H(i) : H(i);
            if (!IsValueGiven(T(i)) || !IsValueGiven(H(i))) {
                keys(i) = kRemovedKey;
                ++removed;
            }
        }
        SortKeys(keys, N, order);
        PointValues Ts{FillWith, NotGivenReal};
        PointValues xs{FillWith, NotGivenReal};
        PointValues ML{FillWith, NotGivenReal};
        PointValues MV{FillWith, NotGivenReal};
        for (Int k = 1; k <= N; ++k) {
            Ts(k) = T(order(k));
            xs(k) = x(order(k));
            ML(k) = in(327, order(k));
            MV(k) = in(328, order(k));
        }
        const auto twoPhase = [&](Int k) { return xs(k) >= kQualityEdge && xs(k) <= 1.0 - kQualityEdge; };
        bool mixture = false;
        for (Int k = 2; k <= N - 1 && !mixture; ++k) {
            if (!twoPhase(k)) continue;
            if (IsValueGiven(ML(k)) && IsValueGiven(MV(k))) {
                mixture = std::fabs(ML(k) - MV(k)) > kMixtureDifference;
            } else {
                const Real slope = (Ts(k) - Ts(k - 1)) / (keys(k) - keys(k - 1) + kSlopeGuard);
                mixture =
                    slope > 0.0 && slope < kLargestMixtureSlope && std::fabs(Ts(k) - Ts(k - 1)) > kMixtureDifference;
            }
        }
        const Int alreadyRemoved = removed;
        Real reference = Ts(1);
        for (Int k = 2; k <= N - alreadyRemoved - 1; ++k) {
            bool drop = false;
            if (!mixture && phase == kTwoPhase &&
                (twoPhase(k) || (xs(k) < kQualityEdge && std::fabs(Ts(k) - Ts(1)) < kMixtureDifference) ||
                 (xs(k) > 1.0 - kQualityEdge && std::fabs(Ts(k) - Ts(k + 1)) < kMixtureDifference))) {
                drop = true;
            } else if (IsPhaseBoundaryPoint(k, xs, kQualityEdge) ||
                       (std::fabs(Ts(k) - reference) >= kCrowded && std::fabs(Ts(k) - Ts(k + 1)) >= kCrowded)) {
                reference = Ts(k);
            } else {
                drop = true;
            }
            if (drop) {
                keys(k) = kRemovedKey;
                ++removed;
            }
        }
        if (removed > alreadyRemoved) SortKeys(keys, N, order);
        if (removed > 0) RecordMessage(msg::PropertyPointsRemoved, status, s, 0, 0, 0, pressure);
        N -= removed;
        if (phase == kTwoPhase && N < 2) {
            RecordMessage(msg::TwoPhaseSetTooShort, status, s, 0, 0, 0, pressure);
            return;
        }
    } else {
        Real previous = -1.0;
        for (Int i = 1; i <= N; ++i) {
            keys(i) = T(i);
            if (!IsValueGiven(T(i)) || std::fabs(T(i) - previous) < kSameTemperature) {
                keys(i) = kRemovedKey;
                ++removed;
            }
            previous = keys(i);
        }
        SortKeys(keys, N, order);
        previous = -1.0;
        for (Int k = 1; k <= N; ++k) {
            const bool distinct = IsValueGiven(keys(k)) && std::fabs(keys(k) - previous) >= kSameTemperature;
            if (distinct || std::fabs(keys(k)) >= kRemovedKey) {
                previous = keys(k);
            } else {
                keys(k) = kRemovedKey;
                ++removed;
            }
        }
        SortKeys(keys, N, order);
        if (removed > 0) RecordMessage(msg::PropertyPointsRemoved, status, s, 0, 0, 0, pressure);
        N -= removed;
    }
    N = std::max<Int>(N, 0);

    ds.DataSetPhaseCode(set) = phase;
    ds.DataSetPointCount(set) = N;
    ds.DataSetEnthalpyPointCount(set) = nH == 0 ? 0 : N;
    Ranges r;
    if (phase == kLiquidOnly && !secondLiquidSeen) {
        r.first(kLiquidPhase) = 1, r.last(kLiquidPhase) = N;
    } else if (phase == kVapourOnly) {
        r.first(kVapourPhase) = 1, r.last(kVapourPhase) = N;
    } else if (N > 0) {
        Real reference = -1.0;
        for (Int k = 1; k <= N; ++k) {
            const Int i = order(k);
            const Real xk = x(i);
            const Real x2 = secondLiquidSeen ? in(330, i) : 0.0;
            const Real liquid = 1.0 - x2 - xk;
            if (liquid > kQualityEdge) {
                if (r.first(kLiquidPhase) == 0)
                    r.first(kLiquidPhase) = r.last(kLiquidPhase) = k;
                else if (std::fabs(T(i) - reference) > kCrowded)
                    r.last(kLiquidPhase) = k;
            }
            if (xk > kQualityEdge) {
                if (r.first(kVapourPhase) == 0) r.first(kVapourPhase) = k;
                r.last(kVapourPhase) = k;
            }
            if (x2 > kQualityEdge) {
                if (r.first(kSecondLiquidPhase) == 0) r.first(kSecondLiquidPhase) = k;
                r.last(kSecondLiquidPhase) = k;
            }
            reference = T(i);
        }
        const Int m = std::max(r.first(kLiquidPhase), r.first(kVapourPhase));
        if (m > 1) {
            ds.BubblePointIndex(set) = m - 1;
            ds.BoundaryPointsGiven(1, set) = 1;
            if (!IsValueGiven(x(order(m - 1)))) in(323, order(m - 1)) = 0.0;
            // An empty vapour range, or one that starts at the first point,
            // stays where it is: a range never reaches below point 1.
            if (std::fabs(T(order(m)) - T(order(m - 1))) > kCrowded && r.first(kVapourPhase) > 1)
                --r.first(kVapourPhase);
        }
        Int q = std::max(r.last(kLiquidPhase), r.last(kSecondLiquidPhase));
        if (r.first(kVapourPhase) > 0) q = std::min(r.last(kVapourPhase), q);
        if (q >= 1 && q < N) {
            ds.DewPointIndex(set) = q + 1;
            ds.BoundaryPointsGiven(2, set) = 1;
            if (!IsValueGiven(x(order(q + 1)))) in(323, order(q + 1)) = 1.0;
            if (std::fabs(T(order(q)) - T(order(q + 1))) > kCrowded)
                for (const Int ph : {kLiquidPhase, kSecondLiquidPhase, kVapourPhase})
                    if (r.last(ph) == q) ++r.last(ph);
        }
    }

    for (Int k = 1; k <= kSlots; ++k) ds.CurvePointOrder(k, set) = k <= N ? order(k) : 0;
    ds.SecondLiquidPresent(set) = r.last(kSecondLiquidPhase) > 0 ? 1 : 0;
    for (const Int ph : {kLiquidPhase, kVapourPhase, kSecondLiquidPhase}) {
        ds.PhaseFirstPoint(ph, set) = r.first(ph);
        ds.PhaseLastPoint(ph, set) = r.last(ph);
        if (ph == kSecondLiquidPhase && ds.SecondLiquidPresent(set) != 1) continue;
        for (Int k = std::max<Int>(r.first(ph), 1); k <= std::min<Int>(r.last(ph), kSlots); ++k)
            ds.PhasePointList(k, ph, set) = k;
    }
    if (phase == kTwoPhase) {
        Int flag = 0;
        if (nL > 0) AlignPropertyPointsWithCurve(set, kLiquidPhase, nL, N, flag);
        if (nV > 0) AlignPropertyPointsWithCurve(set, kVapourPhase, nV, N, flag);
    }
}

}  // namespace pf
