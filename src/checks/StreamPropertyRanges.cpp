#include "checks/StreamPropertyRanges.hpp"

#include <algorithm>
#include <cmath>

#include "services/items/CheckInputItem.hpp"
#include "checks/StreamProcessData.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/ArrayModel.hpp"

namespace pf {

namespace {

constexpr Int kProcessGroup = 6;
constexpr Int kFlowDirectionNoExchange = 4;
constexpr Int kDimensionless = 0;
constexpr Int kTemperature = 1;
constexpr Int kPressure = 8;
constexpr Int kMaxLevels = 5;

//! The end temperatures and the type of a stream as the range defaults see
//! them. A stream that takes no part in the exchange (flow direction 4) shows
//! neither temperatures nor a type, and gets the run's default range.
struct StreamEnds {
    bool hot = false;
    Real inlet = NotGivenReal;   //!< [K]
    Real outlet = NotGivenReal;  //!< [K]
};

//! The curves' temperature range: the hottest and coldest temperatures any
//! stream reaches, widened by 1 K at the given ends.
void FindTemperatureSpan(Int n, const Array1<StreamEnds, 20>& ends, Real Ta, Real Tb, Real& tMin, Real& tMax) {
    tMin = 10000.0;
    tMax = 0.0;
    for (Int s = 1; s <= n; ++s) {
        const StreamEnds& e = ends(s);
        if (IsValueGiven(e.inlet)) {
            if (e.hot) tMax = std::max(tMax, e.inlet);
            else tMin = std::min(tMin, e.inlet);
        }
        if (IsValueGiven(e.outlet)) {
            if (e.hot) tMin = std::min(tMin, e.outlet - 1.0);
            else tMax = std::max(tMax, e.outlet + 1.0);
        }
    }
    const bool coldSide = tMin <= 9999.0;
    const bool hotSide = tMax >= 1.0;
    if (!coldSide && !hotSide) {
        tMax = std::max(Ta, Tb);
        tMin = std::min(Ta, Tb);
    } else if (!hotSide) {
        tMax = std::max(tMin + 10.0, std::max(Ta, Tb));
    } else if (!coldSide) {
        tMin = std::min(std::max(tMax - 10.0, 0.5 * tMax), std::min(Ta, Tb));
    }
}

//! Pressure levels 216.1 to 216.m of stream s: geometric steps from the highest
//! to the lowest pressure of the stream, or upwards when the first level is
//! given near or below the low end.
void CheckPressureLevels(Int s, Real pMax, Real pMin, Int levels, RunStatus& status) {
    Real f = pMin / pMax;
    if (levels > 2) f = std::pow(f, 1.0 / static_cast<Real>(levels - 1));
    Real p = pMax;
    Int scratchInt = 0;
    for (Int k = 1; k <= levels; ++k) {
        Real lo = 0.7 * pMin;
        Real hi = 1.4 * pMax;
        if (k > 2) {
            const Real previous = arrayModel.Astream(10 + k - 1, s);
            if (f > 1.0) lo = previous;
            if (f < 1.0) hi = previous;
        }
        if (k > 1) p *= f;
        Real& level = arrayModel.Astream(10 + k, s);
        level = p;
        if (k == 2 && std::fabs(arrayModel.Astream(11, s)) < std::min(0.99 * pMax, 1.01 * pMin)) level = pMax;
        CheckInputItem(kProcessGroup, 216, k, s, 0, kPressure, 2, level, scratchInt, 1, lo, hi, 1e8, status);
        p = level;
        if (k == 2 && levels > 2) {
            const Real first = arrayModel.Astream(11, s);
            if ((level <= first && f > 1.0) || (level > first && f < 1.0)) f = 1.0 / f;
        }
    }
}

}  // namespace

void CheckStreamPropertyRanges(Int endMode, Int numberOfStreams, Real Ta, Real Tb, RunStatus& status) {
    if (numberOfStreams < 0 || numberOfStreams > ArrayModel::MaxStreams)
        throw InternalError("CheckStreamPropertyRanges", numberOfStreams, ArrayModel::MaxStreams);
    const Int n = numberOfStreams;

    // 1. What each stream shows.
    Array1<StreamEnds, 20> ends;
    for (Int s = 1; s <= n; ++s) {
        if (arrayModel.Istream(6, s) == kFlowDirectionNoExchange) continue;
        ends(s).hot = arrayModel.Istream(1, s) == kHotStream;
        ends(s).inlet = arrayModel.ApThx(kEndTemperature, kInletEnd, s);
        ends(s).outlet = arrayModel.ApThx(kEndTemperature, kOutletEnd, s);
    }

    // 2. The run's span.
    Real tMin = 0.0;
    Real tMax = 0.0;
    FindTemperatureSpan(n, ends, Ta, Tb, tMin, tMax);

    // 3. Each stream's range, at least 4 K wide; the overall range holds them all.
    Array1<Real, 20> low{FillWith, 0.0};
    Array1<Real, 20> high{FillWith, 0.0};
    Real tMinAll = tMin;
    Real tMaxAll = tMax;
    for (Int s = 1; s <= n; ++s) {
        const StreamEnds& e = ends(s);
        const bool outletEnds = endMode == 1 && IsValueGiven(e.outlet);
        if (e.hot) {
            high(s) = IsValueGiven(e.inlet) ? e.inlet : tMax;
            low(s) = outletEnds ? e.outlet : tMin;
        } else {
            low(s) = IsValueGiven(e.inlet) ? e.inlet : std::max(tMin - 10.0, 0.5 * tMin);
            high(s) = outletEnds ? e.outlet : tMax;
        }
        if (high(s) - low(s) < 4.0) {
            const Real mean = 0.5 * (high(s) + low(s));
            low(s) = mean - 2.0;
            high(s) = mean + 2.0;
        }
        tMaxAll = std::max(tMaxAll, high(s));
        tMinAll = std::min(tMinAll, low(s));
    }

    // 4. The items of each stream.
    const Real bandLow = 10.0 * std::trunc(tMinAll / 10.0) - 10.0;
    const Real bandHigh = 10.0 * (std::trunc(tMaxAll / 10.0) + 1.0) + 10.0;
    for (Int s = 1; s <= n; ++s) {
        Int scratchInt = 0;
        Real scratch = NotGivenReal;

        Real& lowItem = arrayModel.Astream(16, s);
        lowItem = low(s);
        CheckInputItem(kProcessGroup, 208, 1, s, 0, kTemperature, 2, lowItem, scratchInt, 0.5, bandLow, bandHigh,
                       10000, status);
        const Real tLow = lowItem;
        Real& highItem = arrayModel.Astream(17, s);
        highItem = high(s);
        CheckInputItem(kProcessGroup, 208, 2, s, 0, kTemperature, 2, highItem, scratchInt, 0.5, bandLow, bandHigh,
                       10000, status);

        // Points per curve: one per 4 K of the range, 2 to 22 proposed, 1 to 24 held.
        Int points = static_cast<Int>(std::trunc(0.25 * static_cast<Real>(NearestInteger(high(s) - tLow)) + 4.0));
        if (points < 3) points = 2;
        points = std::min<Int>(points, 22);
        CheckInputItem(kProcessGroup, 218, 3, s, 0, kDimensionless, 3, scratch, points, 0, 1, 24, 100, status);
        arrayModel.Istream(12, s) = std::clamp<Int>(points, 1, 24);

        CheckInputItem(kProcessGroup, 218, 4, s, 0, kIntegerRange, 1, scratch, arrayModel.Istream(13, s), 1, 1, 4, 4,
                       status);

        // Pressure span of the stream.
        const Real pIn = arrayModel.ApThx(kEndPressure, kInletEnd, s);
        const Real pOut = arrayModel.ApThx(kEndPressure, kOutletEnd, s);
        Real pMax = 1.0e6;
        Real pMin = 2.0e5;
        Real ratio = 0.95;
        if (IsValueGiven(pIn)) {
            pMax = IsValueGiven(pOut) ? std::max(pIn, pOut) : pIn;
            pMin = IsValueGiven(pOut) ? std::min({0.98 * pMax, pIn, pOut}) : 0.9 * pMax;
            ratio = pMin / pMax;
        } else if (IsValueGiven(pOut)) {
            pMin = pOut;
            pMax = 1.1 * pOut;
            ratio = pMin / pMax;
        }

        // Number of levels: more the wider the span, each level within a ratio r.
        const Real r = std::min(0.95, 0.7 + 0.2 * pMax / 5.0e6);
        Int levels = 2;
        if (ratio < r) levels = 3;
        if (ratio < r * r) levels = 4;
        if (ratio < r * r * r) levels = 5;
        Int& levelCount = arrayModel.Istream(11, s);
        levelCount = levels;
        CheckInputItem(kProcessGroup, 218, 2, s, 0, kIntegerRange, 3, scratch, levelCount, 1, 1, kMaxLevels,
                       kMaxLevels, status);

        CheckPressureLevels(s, pMax, pMin, std::clamp<Int>(levelCount, 1, kMaxLevels), status);
    }
}

}  // namespace pf
