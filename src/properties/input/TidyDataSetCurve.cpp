#include <algorithm>
#include <cmath>

#include "properties/input/PropertyInputChecks.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"

namespace pf {

namespace {

constexpr Int kT = 1;  //!< columns of the curve record: temperature [K],
constexpr Int kH = 2;  //!< specific enthalpy [J/kg]
constexpr Int kX = 3;  //!< and quality

constexpr Real kBoundaryQuality = 0.001;  //!< within this of 0 or 1 a point is next to its boundary
constexpr Real kShortestStep = 0.1;       //!< [K]: steps this short are not judged
constexpr Real kFlatterRatio = 0.1;
constexpr Real kRisingTemperatureStep = 0.01;  //!< [K]
constexpr Real kRepairedStep = 0.1;            //!< [K]
constexpr Real kSameCurveTemperature = 0.001;
constexpr Real kShiftTolerance = 0.01;

constexpr Int kCurveTemperatureColumn = 21;
constexpr Int kDataSetQualityColumn = 23;
constexpr Int kTableColumns = 6;

//! The first raw column of a table: 11 (line 311) for the liquid, 31 for the vapour.
Int FirstColumnOf(Int table) { return table == kVapourPhase ? 31 : 11; }

bool ValidSet(Int set) { return set >= 1 && set <= DataSetInputStore::DataSetCapacity; }

}  // namespace

namespace {

//! The temperature steps to the neighbours of curve point i and the quality
//! slopes [1/K] of the intervals before and after it; false when either step
//! is 0.1 K or less, when no slope is judged.
struct Neighbours {
    Real dT1 = 0.0;
    Real dT2 = 0.0;
    Real r1 = 0.0;
    Real r2 = 0.0;
};
bool NeighboursOf(Int set, Int i, Neighbours& nb) {
    const DataSetInputStore& ds = dataSetInputStore();
    auto c = [&](Int k, Int q) { return ds.InputThxCurve(k, q, set); };
    nb.dT1 = c(i, kT) - c(i - 1, kT);
    nb.dT2 = c(i + 1, kT) - c(i, kT);
    if (!(std::fabs(nb.dT1) > kShortestStep && std::fabs(nb.dT2) > kShortestStep)) return false;
    nb.r1 = (c(i, kX) - c(i - 1, kX)) / nb.dT1;
    nb.r2 = (c(i + 1, kX) - c(i, kX)) / nb.dT2;
    return true;
}

}  // namespace

void AdjustThxPointsNearPhaseBoundary(Int stream, Int set, RunStatus& runStatus) {
    if (!ValidSet(set)) return;
    DataSetInputStore& ds = dataSetInputStore();
    const Int n = std::min<Int>(ds.DataSetPointCount(set), DataSetInputStore::CurveSlots);
    auto c = [&](Int i, Int q) -> Real& { return ds.InputThxCurve(i, q, set); };
    Neighbours nb;

    // Bubble side: the first point inside the two-phase region slides back
    // along the interval after it to where its quality reaches 0. Only a
    // quality that rises after the point can carry it there.
    Int i = ds.BubblePointIndex(set) + 1;
    if (i > 1 && i < n && c(i, kX) < kBoundaryQuality && NeighboursOf(set, i, nb) && nb.r2 > 0.0 &&
        nb.r1 < kFlatterRatio * nb.r2) {
        const Real T = c(i, kT);
        const Real h = c(i, kH);
        const Real x = c(i, kX);
        ds.BubblePointIndex(set) += 1;
        ds.PhaseFirstPoint(kVapourPhase, set) += 1;
        c(i, kX) = 0.0;
        c(i, kT) = T - x / nb.r2;
        c(i, kH) = h - (x / nb.r2) * (c(i + 1, kH) - h) / nb.dT2;
        RecordMessage(msg::CurvePointMoved, runStatus, stream, 0, 0, 0, ds.DataSetPressure(set), T, x, c(i, kT));
    }

    // Dew side: the last point inside the two-phase region slides forward
    // along the interval before it to where its quality reaches 1.
    if (ds.DewPointIndex(set) == 0) return;
    i = ds.DewPointIndex(set) - 1;
    if (i > 1 && i < n && c(i, kX) > 1.0 - kBoundaryQuality && NeighboursOf(set, i, nb) && nb.r1 > 0.0 &&
        nb.r2 < kFlatterRatio * nb.r1) {
        const Real T = c(i, kT);
        const Real h = c(i, kH);
        const Real x = c(i, kX);
        ds.DewPointIndex(set) -= 1;
        ds.PhaseLastPoint(kLiquidPhase, set) -= 1;
        c(i, kX) = 1.0;
        c(i, kT) = T + (1.0 - x) / nb.r1;
        c(i, kH) = h + ((1.0 - x) / nb.r1) * (h - c(i - 1, kH)) / nb.dT1;
        RecordMessage(msg::CurvePointMoved, runStatus, stream, 0, 0, 0, ds.DataSetPressure(set), T, 1.0 - x, c(i, kT));
    }
}

void EnforceRisingDataSetTemperatures(Int /*stream*/, Int set) {
    if (!ValidSet(set)) return;
    DataSetInputStore& ds = dataSetInputStore();
    const Int n = std::min<Int>(ds.DataSetPointCount(set), DataSetInputStore::PointCount);
    if (n < 1) return;
    auto T = [&](Int r) -> Real& { return ds.InputThxCurve(r, kT, set); };
    auto liquidT = [&](Int r) -> Real& { return ds.LiquidPropertyInput(r, kTableTemperature, set); };
    auto vapourT = [&](Int r) -> Real& { return ds.VapourPropertyInput(r, kTableTemperature, set); };
    auto secondT = [&](Int r) -> Real& { return ds.SecondLiquidPropertyInput(r, kTableTemperature, set); };
    // A table that has followed the curve so far moves with it.
    bool followsL = std::fabs(T(1) - liquidT(1)) <= kRisingTemperatureStep;
    bool followsV = std::fabs(T(1) - vapourT(1)) <= kRisingTemperatureStep;
    // A table of its own is made to rise where it has temperatures; a table
    // without points keeps them not given.
    auto rise = [](Real& t, Real before) {
        if (IsValueGiven(t) && IsValueGiven(before)) t = std::max(t, before + kRisingTemperatureStep);
    };
    for (Int r = 2; r <= n; ++r) {
        if (std::fabs(T(r) - liquidT(r)) > kRisingTemperatureStep) followsL = false;
        if (std::fabs(T(r) - vapourT(r)) > kRisingTemperatureStep) followsV = false;
        if (T(r) - T(r - 1) < kRisingTemperatureStep) {
            T(r) = T(r - 1) + kRepairedStep;
            if (ds.SecondLiquidPresent(set) == 1) secondT(r) = T(r);
            if (followsL) liquidT(r) = T(r);
            if (followsV) vapourT(r) = T(r);
        }
        if (!followsL) rise(liquidT(r), liquidT(r - 1));
        if (!followsV) rise(vapourT(r), vapourT(r - 1));
    }
}

void AlignPropertyPointsWithCurve(Int set, Int table, Int m, Int n, Int& flag) {
    flag = 1;
    if (!ValidSet(set)) return;
    m = std::clamp<Int>(m, 0, PropertyInputStore::PointCount);
    n = std::clamp<Int>(n, 0, PropertyInputStore::PointCount);
    PropertyInputStore& in = propertyInputStore();
    const Int c = FirstColumnOf(table);
    auto curveT = [&](Int q) { return in.StreamDataSetColumns(q, kCurveTemperatureColumn, set); };
    auto quality = [&](Int q) { return in.StreamDataSetColumns(q, kDataSetQualityColumn, set); };

    bool aligned = true;
    for (Int p = 1; p <= m; ++p)
        if (!(std::fabs(in.StreamDataSetColumns(p, c, set) - curveT(p)) < kSameCurveTemperature)) aligned = false;
    if (aligned) return;

    // Points are read from a copy of the table, so a point that a move lands
    // on before it has moved itself is not lost; a place is emptied only when
    // no moved point has landed on it.
    RealArray2<PropertyInputStore::PointCount, kTableColumns> before{FillWith, NotGivenReal};
    for (Int p = 1; p <= PropertyInputStore::PointCount; ++p)
        for (Int k = 0; k < kTableColumns; ++k) before(p, k + 1) = in.StreamDataSetColumns(p, c + k, set);
    IntArray1<PropertyInputStore::PointCount> landed{};

    Int start = 1;
    for (Int p = 1; p <= m; ++p) {
        if (!IsValueGiven(before(p, 2)) && !IsValueGiven(before(p, 3))) continue;
        const Real t = before(p, 1);
        Int j = 0;
        for (Int q = start; q <= n; ++q) {
            if (!(std::fabs(curveT(q) - t) < kSameCurveTemperature)) continue;
            j = q;
            // A temperature the curve holds twice: the liquid takes the point
            // of lower quality, the vapour the point of higher quality.
            if (q < n && std::fabs(curveT(q + 1) - t) < kSameCurveTemperature) {
                if (table == kLiquidPhase && quality(q) > quality(q + 1)) j = q + 1;
                if (table == kVapourPhase && quality(q) < quality(q + 1)) j = q + 1;
            }
            break;
        }
        if (j == 0) {
            flag = 0;
            continue;
        }
        if (j == p) continue;
        for (Int k = 0; k < kTableColumns; ++k) in.StreamDataSetColumns(j, c + k, set) = before(p, k + 1);
        landed(j) = 1;
        if (landed(p) == 0)
            for (Int k = 0; k < kTableColumns; ++k) in.StreamDataSetColumns(p, c + k, set) = NotGivenReal;
        start = j + 1;
    }
    for (Int q = 1; q <= PropertyInputStore::PointCount; ++q) in.StreamDataSetColumns(q, c, set) = curveT(q);
}

bool IsPhaseBoundaryPoint(Int i, const PointValues& quality, Real eps) {
    if (i < 1 || i > kCheckedPoints) return false;
    if (quality(i) > 1.0 - eps && i > 1) return quality(i - 1) < 1.0 - eps;
    if (quality(i) < eps && i < kCheckedPoints) return quality(i + 1) > eps;
    return false;
}

void ShiftPropertyPointsToCurve(Int set, Int table, Int m, Int n, Int& flag) {
    flag = 0;
    if (!ValidSet(set)) return;
    m = std::clamp<Int>(m, 0, PropertyInputStore::PointCount);
    n = std::clamp<Int>(n, 0, PropertyInputStore::PointCount);
    PropertyInputStore& in = propertyInputStore();
    const Int c = FirstColumnOf(table);
    Int d = 0;
    for (; d <= n - m; ++d) {
        bool match = true;
        for (Int p = 1; p <= m && match; ++p)
            match = std::fabs(in.StreamDataSetColumns(p, c, set) -
                              in.StreamDataSetColumns(p + d, kCurveTemperatureColumn, set)) <= kShiftTolerance;
        if (match) {
            flag = 1;
            break;
        }
    }
    if (flag == 0 || d == 0) return;
    for (Int k = 0; k < kTableColumns; ++k) {
        for (Int p = m; p >= 1; --p)
            in.StreamDataSetColumns(p + d, c + k, set) = in.StreamDataSetColumns(p, c + k, set);
        for (Int p = 1; p <= d; ++p) in.StreamDataSetColumns(p, c + k, set) = NotGivenReal;
    }
}

}  // namespace pf
