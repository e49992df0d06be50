// f and j of a fin from its own performance table: interpolated in the
// logarithms between its points, extended by fixed power laws beyond them,
// and held above the laminar line below them.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "correlations/FinPerformance.hpp"
#include "properties/state/InterpolateTable1D.hpp"
#include "stores/Capacities.hpp"
#include "stores/geometry/FinTypeData.hpp"

namespace pf {

namespace {

constexpr Real kSlopeBelowTable = 0.6;  // f and j fall as Re^-0.6 below the first point
constexpr Real kSlopeAboveTable = 0.2;  // ... and as Re^-0.2 above the last
// The laminar lines f Re = 20 and j Re = 2.5, as logarithms, that a table
// extended below its first point never falls under (or the first point's own
// f Re and j Re, when that lies lower).
constexpr Real kLogLaminarFrictionRe = 2.995732273553991;  // ln 20
constexpr Real kLogLaminarColburnRe = 0.9162907318741551;  // ln 2.5

//! A logarithmic table of `finTypeData` as one column of its 16 x 20 values.
std::span<const Real> Column(const RealArray2<16, kFinSlotCapacity>& table) {
    return {table.data(), static_cast<std::size_t>(table.size())};
}

//! Below the first point: the value on the laminar line when the extended
//! value lies under it, that is c / Re with c the line's constant, or the
//! first point's own f1 Re1 (in logarithms) when that is lower.
Real HeldAboveLaminarLine(Real logValue, Real logRe, Real logFirstProduct, Real logLine) {
    if (logValue + logRe >= logLine) return logValue;
    return (logFirstProduct > logLine ? logLine : logFirstProduct) - logRe;
}

}  // namespace

void InterpolateFinPerformance(Int slot, Real reynolds, Real& friction, Real& colburnJ) {
    const FinTypeData& d = finTypeData;
    const Int first = d.FirstPerformancePoint(slot);
    const Int last = d.LastPerformancePoint(slot);
    const Int points = d.LogReynoldsNumbers.Extent1;
    if (first < points * (slot - 1) + 1 || last < first || last > points * slot)
        throw InternalError("InterpolateFinPerformance", "fin slot " + std::to_string(slot) + " has points " +
                                                             std::to_string(first) + " to " + std::to_string(last));

    const Real x = std::log(std::max(kLowestFinReynolds, reynolds));
    const auto logRe = Column(d.LogReynoldsNumbers);
    Real logF = 0.0;
    Real logJ = 0.0;
    Real slope = 0.0;
    Int status = kTableInside;
    const Int method = kInterpolateLimitedCubic + kInterpolateHoldEnds;
    // The interval of Re, found once for both columns.
    const TableInterval at = LocateInTable(first, last, logRe, x);
    InterpolateTableAt(at, logRe, Column(d.LogFrictionFactors), {}, method, x, logF, slope, status);
    InterpolateTableAt(at, logRe, Column(d.LogColburnFactors), {}, method, x, logJ, slope, status);

    // Beyond the table both logarithms run on from the end point's.
    const Real logFirstRe = d.LogReynoldsNumbers.flat(first);
    const Real logLastRe = d.LogReynoldsNumbers.flat(last);
    const bool below = x < logFirstRe;
    Real shift = 0.0;
    if (below) shift = kSlopeBelowTable * (logFirstRe - x);
    if (x > logLastRe) shift = kSlopeAboveTable * (logLastRe - x);
    logF += shift;
    logJ += shift;
    if (below) {
        logF = HeldAboveLaminarLine(logF, x, logFirstRe + d.LogFrictionFactors.flat(first), kLogLaminarFrictionRe);
        logJ = HeldAboveLaminarLine(logJ, x, logFirstRe + d.LogColburnFactors.flat(first), kLogLaminarColburnRe);
    }
    friction = std::exp(logF);
    colburnJ = std::exp(logJ);
}

}  // namespace pf
