#include "checks/StreamPropertyRanges.hpp"

#include <algorithm>
#include <cmath>

#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

constexpr Int kMaxLevels = kPressureLevelsPerStream;

//! Item `item` of line `line` of stream s in the stream process group.
ItemAddress ProcessItem(Int line, Int item, Int s) { return {kInputGroupStreamProcess, line, item, s}; }

//! Pressure level k of stream s.
Real& PressureLevel(Int k, Int s) { return arrayModel.Astream(kAstreamFirstPressureLevel + k - 1, s); }

//! The end temperatures and the type of a stream as the range defaults see
//! them. A stream that takes no part in the exchange shows
//! neither temperatures nor a type, and gets the run's default range.
struct StreamEnds {
    bool hot = false;
    Real inlet = NotGivenReal;   //!< [K]
    Real outlet = NotGivenReal;  //!< [K]
};

//! The curves' temperature range: the hottest and coldest temperatures any
//! stream reaches, widened by 1 K at the given ends.
void FindTemperatureSpan(Int n, const Array1<StreamEnds, kStreamCapacity>& ends, Real Ta, Real Tb, Real& tMin,
                         Real& tMax) {
    tMin = 10000.0;
    tMax = 0.0;
    for (Int s = 1; s <= n; ++s) {
        const StreamEnds& e = ends(s);
        if (IsValueGiven(e.inlet)) {
            if (e.hot)
                tMax = std::max(tMax, e.inlet);
            else
                tMin = std::min(tMin, e.inlet);
        }
        if (IsValueGiven(e.outlet)) {
            if (e.hot)
                tMin = std::min(tMin, e.outlet - 1.0);
            else
                tMax = std::max(tMax, e.outlet + 1.0);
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
    for (Int k = 1; k <= levels; ++k) {
        Real lo = 0.7 * pMin;
        Real hi = 1.4 * pMax;
        if (k > 2) {
            const Real previous = PressureLevel(k - 1, s);
            if (f > 1.0) lo = previous;
            if (f < 1.0) hi = previous;
        }
        if (k > 1) p *= f;
        Real& level = PressureLevel(k, s);
        level = p;
        if (k == 2 && std::fabs(PressureLevel(1, s)) < std::min(0.99 * pMax, 1.01 * pMin)) level = pMax;
        CheckInputItem(ProcessItem(216, k, s), ItemRule::RealDefault,
                       Quantity(kKindPressure, Permitted{1, 1e8}, Expected{lo, hi}), level, status);
        p = level;
        if (k == 2 && levels > 2) {
            const Real first = PressureLevel(1, s);
            if ((level <= first && f > 1.0) || (level > first && f < 1.0)) f = 1.0 / f;
        }
    }
}

}  // namespace

void CheckStreamPropertyRanges(Int endMode, Int numberOfStreams, Real Ta, Real Tb, RunStatus& status) {
    if (numberOfStreams < 0 || numberOfStreams > ArrayModel::MaxStreams)
        throw InternalError("CheckStreamPropertyRanges", numberOfStreams, ArrayModel::MaxStreams);
    const Int n = numberOfStreams;

    // What each stream shows.
    Array1<StreamEnds, kStreamCapacity> ends;
    for (Int s = 1; s <= n; ++s) {
        if (arrayModel.Istream(kIstreamFlowDirection, s) == kFlowNoExchange) continue;
        ends(s).hot = arrayModel.Istream(kIstreamType, s) == kHotStream;
        ends(s).inlet = arrayModel.ApThx(kEndTemperature, kInletEnd, s);
        ends(s).outlet = arrayModel.ApThx(kEndTemperature, kOutletEnd, s);
    }

    // The run's span.
    Real tMin = 0.0;
    Real tMax = 0.0;
    FindTemperatureSpan(n, ends, Ta, Tb, tMin, tMax);

    // Each stream's range, at least 4 K wide; the overall range holds them all.
    Array1<Real, kStreamCapacity> low{FillWith, 0.0};
    Array1<Real, kStreamCapacity> high{FillWith, 0.0};
    Real tMinAll = tMin;
    Real tMaxAll = tMax;
    for (Int s = 1; s <= n; ++s) {
        const StreamEnds& e = ends(s);
        const bool outletEnds = endMode == kRangeToGivenOutlets && IsValueGiven(e.outlet);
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

    // The items of each stream.
    const Real bandLow = 10.0 * std::trunc(tMinAll / 10.0) - 10.0;
    const Real bandHigh = 10.0 * (std::trunc(tMaxAll / 10.0) + 1.0) + 10.0;
    for (Int s = 1; s <= n; ++s) {
        const ItemBounds rangeBounds = Quantity(kKindTemperature, Permitted{0.5, 10000}, Expected{bandLow, bandHigh});
        Real& lowItem = arrayModel.Astream(kAstreamLowTemperature, s);
        lowItem = low(s);
        CheckInputItem(ProcessItem(208, 1, s), ItemRule::RealDefault, rangeBounds, lowItem, status);
        const Real tLow = lowItem;
        Real& highItem = arrayModel.Astream(kAstreamHighTemperature, s);
        highItem = high(s);
        CheckInputItem(ProcessItem(208, 2, s), ItemRule::RealDefault, rangeBounds, highItem, status);

        // Points per curve: one per 4 K of the range, 2 to 22 proposed, 1 to 24 held.
        Int points = static_cast<Int>(std::trunc(0.25 * static_cast<Real>(NearestInteger(high(s) - tLow)) + 4.0));
        if (points < 3) points = 2;
        points = std::min<Int>(points, 22);
        CheckInputItem(ProcessItem(218, 3, s), ItemRule::IntegerDefault,
                       Quantity(kKindDimensionless, Permitted{0, 100}, Expected{1, 24}), points, status);
        arrayModel.Istream(kIstreamPointsPerCurve, s) = std::clamp<Int>(points, 1, 24);

        CheckInputItem(ProcessItem(218, 4, s), ItemRule::Optional, CodeRange(1, 4),
                       arrayModel.Istream(kIstreamPropertySource, s), status);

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
        Int& levelCount = arrayModel.Istream(kIstreamPressureLevelCount, s);
        levelCount = levels;
        CheckInputItem(ProcessItem(218, 2, s), ItemRule::IntegerDefault, CodeRange(1, kMaxLevels), levelCount, status);

        CheckPressureLevels(s, pMax, pMin, std::clamp<Int>(levelCount, 1, kMaxLevels), status);
    }
}

}  // namespace pf
