// The key points of a stream given by two-phase tables at several pressure
// levels: per level the bubble point, the dew point and, where the stream's
// curves bend too much near either end for a straight line between them, an
// intermediate point, each with its slopes along ln p between the levels. The
// K-values from input phase compositions interpolate them between the levels.
#include <algorithm>
#include <cmath>

#include "properties/curves/PropertyCurves.hpp"
#include "properties/state/StreamState.hpp"
#include "stores/properties/DataSetInputStore.hpp"

namespace pf {

namespace {

using Input = DataSetInputStore;

constexpr Int kSlots = Input::CurveSlots;
constexpr Int kColumns = Input::KeyPointColumns;
constexpr Int kPointTemperature = 1;
constexpr Int kPointEnthalpy = 2;
constexpr Int kPointQuality = 3;
//! A level whose dew point lies less than this above its bubble point [K]
//! gets no intermediate points, nor does any level of its stream.
constexpr Real kNarrowRange_K = 0.1;
//! An end of the two-phase range gets an intermediate point when, at some
//! level, the first step from it covers more than this share of the range in
//! temperature or in quality.
constexpr Real kCoarseStep = 0.2;
constexpr Int kBubbleAndDew = 2;
//! The stream-state reading of an intermediate point: refined, by quality.
constexpr Int kRefined = 1;

bool Within(Int value, Int first, Int last) { return value >= first && value <= last; }

//! What the stream's levels show near the ends of their two-phase ranges.
struct Survey {
    bool usable = true;  //!< every level two-phase with its bubble and dew point
    bool narrow = false;
    Real m1 = 0.0;  //!< largest first temperature step after the bubble point, as a share of the range
    Real m2 = 0.0;  //!< the same for the last step before the dew point
    Real m3 = 0.0;  //!< largest quality after the bubble point
    Real m4 = 0.0;  //!< largest 1 - quality before the dew point
};

Survey SurveyLevels(const Input& d, Int first, Int last) {
    Survey v;
    for (Int k = first; k <= last; ++k) {
        const Int n = std::clamp<Int>(d.DataSetPointCount(k), 0, kSlots);
        const Int ib = d.BubblePointIndex(k);
        const Int id = d.DewPointIndex(k);
        if (!Within(ib, 1, n) || !Within(id, 1, n) || d.DataSetPhaseCode(k) != kTwoPhaseSet) {
            v.usable = false;
            return v;
        }
        const auto T = [&](Int i) { return d.InputThxCurve(i, kPointTemperature, k); };
        const auto x = [&](Int i) { return d.InputThxCurve(i, kPointQuality, k); };
        const Real dT = T(id) - T(ib);
        if (dT < kNarrowRange_K) {
            v.narrow = true;
            continue;
        }
        // The neighbours of the bubble and the dew point count only inside the set's points.
        if (ib + 1 <= n) {
            v.m3 = std::max(v.m3, x(ib + 1));
            v.m1 = std::max(v.m1, (T(ib + 1) - T(ib)) / dT);
        }
        if (id - 1 >= 1) {
            v.m4 = std::max(v.m4, 1.0 - x(id - 1));
            v.m2 = std::max(v.m2, (T(id) - T(id - 1)) / dT);
        }
    }
    return v;
}

//! The stream's state at quality x and the pressure of set k, from the
//! temperature estimate T [K], as key point j of set k.
void StoreIntermediatePoint(Input& d, Int s, Int k, Int j, Real T, Real x) {
    Real h = 0.0;
    Real quality = x;
    Real dTdh = 0.0;
    Int status = 0;
    ComputeStreamState(s, kRefined, kStateGivenQuality, d.DataSetPressure(k), T, h, quality, dTdh, status);
    Input::KeyPointTable& key = d.SingleLevelBoundaryData(k);
    key.KeyPointValues(j, kPointTemperature) = T;
    key.KeyPointValues(j, kPointEnthalpy) = h;
    key.KeyPointValues(j, kPointQuality) = x;
}

//! Input point i of set k as key point j.
void StoreInputPoint(Input& d, Int k, Int i, Int j) {
    Input::KeyPointTable& key = d.SingleLevelBoundaryData(k);
    for (Int c = 1; c <= kColumns; ++c) key.KeyPointValues(j, c) = d.InputThxCurve(i, c, k);
}

//! Slopes along ln p of key points 1..n of sets first..last: the forward
//! difference at the first level, the mean of the differences on either side
//! at the levels between, and the slope of the level before at the last.
void StoreSlopes(Input& d, Int first, Int last, Int n) {
    for (Int j = 1; j <= n; ++j) {
        for (Int c = 1; c <= kColumns; ++c) {
            Real carried = 0.0;
            for (Int k = first; k <= last; ++k) {
                Real& slope = d.SingleLevelBoundaryData(k).KeyPointSlopes(j, c);
                if (k == last) {
                    slope = d.SingleLevelBoundaryData(k - 1).KeyPointSlopes(j, c);
                    continue;
                }
                const Real S = (d.SingleLevelBoundaryData(k + 1).KeyPointValues(j, c) -
                                d.SingleLevelBoundaryData(k).KeyPointValues(j, c)) /
                               std::log(d.DataSetPressure(k + 1) / d.DataSetPressure(k));
                slope = k == first ? S : 0.5 * (carried + S);
                carried = S;
            }
        }
    }
}

}  // namespace

void BuildKeyPointTables() {
    Input& d = dataSetInputStore();
    const Int streams = std::min(d.PropertyStreamCount, Input::StreamCount);
    for (Int s = 1; s <= streams; ++s) {
        const Int first = d.StreamFirstDataSet(s);
        const Int last = d.StreamLastDataSet(s);
        // One level keeps the key points of the write-back; a range that
        // leaves the table is none.
        if (!Within(first, 1, Input::DataSetCapacity) || !Within(last, first + 1, Input::DataSetCapacity)) continue;
        if (d.DataSetPointCount(first) == 0) continue;
        const Survey v = SurveyLevels(d, first, last);
        if (!v.usable) continue;

        const bool bubbleSide = !v.narrow && (v.m3 > kCoarseStep || v.m1 > kCoarseStep);
        const bool dewSide = !v.narrow && (v.m4 > kCoarseStep || v.m2 > kCoarseStep);
        const Int n = kBubbleAndDew + (bubbleSide ? 1 : 0) + (dewSide ? 1 : 0);
        for (Int k = first; k <= last; ++k) {
            const Int ib = d.BubblePointIndex(k);
            const Int id = d.DewPointIndex(k);
            StoreInputPoint(d, k, ib, 1);
            StoreInputPoint(d, k, id, n);
            d.SingleLevelBoundaryData(k).KeyPointCount = n;
            const Real Tb = d.InputThxCurve(ib, kPointTemperature, k);
            const Real Td = d.InputThxCurve(id, kPointTemperature, k);
            Int j = 2;
            if (bubbleSide) StoreIntermediatePoint(d, s, k, j++, Tb + v.m1 * (Td - Tb), v.m3);
            if (dewSide) StoreIntermediatePoint(d, s, k, j, Td - v.m2 * (Td - Tb), 1.0 - v.m4);
        }
        StoreSlopes(d, first, last, n);
    }
}

}  // namespace pf
