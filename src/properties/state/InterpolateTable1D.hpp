#pragma once
// The one reader of short tables y(x) of the property code: a T-h-x curve of a
// data set, a phase property table column, a pure-component table.

#include <span>

#include "support/Types.hpp"

namespace pf {

//! Interpolation methods of `InterpolateTable1D`.
inline constexpr Int kInterpolateLinear = 0;        //!< straight lines between the points
inline constexpr Int kInterpolateLimitedCubic = 1;  //!< cubic Hermite, slopes from the secants, limited
inline constexpr Int kInterpolateGivenSlopes = 2;   //!< cubic Hermite with the node slopes S
inline constexpr Int kInterpolateEndCorrected = 3;  //!< as 2, parabolic slopes at the two outer ends
//! Added to a method: hold the end value beyond the table instead of extrapolating.
inline constexpr Int kInterpolateHoldEnds = 10;

//! Statuses of `InterpolateTable1D`.
inline constexpr Int kTableInside = 0;         //!< inside, a single point, or a held end value
inline constexpr Int kTableClipped = 1;        //!< the cubic overshot its interval's ordinates: clipped
inline constexpr Int kTableExtrapolated = -1;  //!< beyond an end of the table
inline constexpr Int kTableFlat = 2;           //!< the abscissae do not change: Y[first] returned
inline constexpr Int kTableReversed = 3;       //!< last lies before first: Y[first] returned

//! y(x) and its slope dy/dx [units of y per unit of x] from the points
//! first..last (1-based) of the abscissae x_table, rising or falling, and the
//! ordinates y_table. slopes holds dy/dx at each point; only methods 2 and 3
//! (and 12, 13) read it, the others may pass an empty span. A negative method
//! is linear; 4 to 9 read as 3 except on a two-point table. Beyond the table
//! the value is extrapolated along the end slope (status -1) or, with the hold
//! option, is the end ordinate (slope from the first point: S[first] for
//! method 12, else 0; status 0). A first or second abscissa repeated within
//! 1e-10 at either end is dropped. y always gets a value. An index outside a
//! span raises InternalError: the tables are the engine's own.
void InterpolateTable1D(Int first, Int last, std::span<const Real> x_table, std::span<const Real> y_table,
                        std::span<const Real> slopes, Int method, Real x, Real& y, Real& dydx, Int& status);

//! Where an abscissa stands in a table, as `InterpolateTable1D` finds it: the
//! points first..last after the repeated ends are dropped, the direction, the
//! interval (k, k + 1) and whether x lies before or after the table. Found
//! once, it serves every ordinate column of the same abscissae.
struct TableInterval {
    Int first = 0;
    Int last = 0;
    Int lastPassed = 0;  //!< last as passed, before a repeated end is dropped
    Int k = 0;
    Real dir = 0.0;
    bool before = false;
    bool after = false;
    Int status = kTableInside;  //!< kTableFlat or kTableReversed when no interval is read
};

//! The interval of x in the abscissae first..last of x_table.
TableInterval LocateInTable(Int first, Int last, std::span<const Real> x_table, Real x);

//! `InterpolateTable1D` at an interval `LocateInTable` found for the same
//! abscissae and x: the same y, slope and status.
void InterpolateTableAt(const TableInterval& where, std::span<const Real> x_table, std::span<const Real> y_table,
                        std::span<const Real> slopes, Int method, Real x, Real& y, Real& dydx, Int& status);

}  // namespace pf
