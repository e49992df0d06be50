#pragma once
// Table tools of the component data: the sort of a column-stored table by one
// of its columns, the node slopes of the interpolating cubic spline through a
// table (optionally limited so that rising data do not overshoot), and the
// placing of straight-line interpolation nodes along a table's spline.

#include <span>

#include "support/Types.hpp"

namespace pf {

//! Sorts rows 1 to rowCount of a column-stored table (columnCount columns of
//! leadingDimension reals each, column after column) ascending in column
//! sortColumn and carries the other columns along; equal keys keep their
//! order and a table in order is left untouched. work (reals) and positions
//! (integers) are the caller's scratch of at least rowCount entries; on
//! return positions[r-1] is the new row of the row that stood at r. A table
//! or scratch smaller than the rows asked for raises InternalError.
void SortTableByColumn(std::span<Real> table, Int leadingDimension, Int sortColumn, Int rowCount, Int columnCount,
                       std::span<Real> work, std::span<Int> positions);

//! End conditions of `ComputeSplineCoefficients`.
inline constexpr Int kSplineNaturalEnds = 0;          //!< second derivative 0 at both ends
inline constexpr Int kSplineGivenEnds = 1;            //!< d(first), d(last) given by the caller
inline constexpr Int kSplineNaturalEndsLimited = 10;  //!< as 0, slopes limited above
inline constexpr Int kSplineGivenEndsLimited = 11;    //!< as 1, slopes limited above
//! A limited slope is at most this multiple of the smaller adjacent secant.
inline constexpr Real kSplineSlopeLimit = 2.99;
//! The limited spline holds at most this many rows.
inline constexpr Int kLimitedSplineRows = 50;

//! Statuses of `ComputeSplineCoefficients`.
inline constexpr Int kSplineConverged = 0;
inline constexpr Int kSplineNotConverged = -1;   //!< 20 sweeps did not settle: the first estimate returned
inline constexpr Int kSplineBadAbscissae = 1;    //!< not monotonic, or span below 1e-35
inline constexpr Int kSplineCoincidentRows = 2;  //!< neighbours within 1e-10 of the span
inline constexpr Int kSplineNoRows = 3;          //!< last < first
inline constexpr Int kSplineTooManyRows = 4;     //!< a limited spline of more than 50 rows: d untouched

//! The slopes d = dy/dx at rows first..last (1-based) of the interpolating
//! cubic spline through (x, y), from the continuity of the second
//! derivative, by Jacobi sweeps (at most 20). With codes 1 and 11 d(first)
//! and d(last) are given on entry. With codes 10 and 11 no slope exceeds 2.99
//! times the smaller adjacent secant (the end rows: their one secant).
void ComputeSplineCoefficients(Int first, Int last, std::span<const Real> x, std::span<const Real> y, Int code,
                               std::span<Real> d, Int& status);

//! Node capacity of `PlaceInterpolationNodes`: table rows and nodes.
inline constexpr Int kNodePlacementCapacity = 100;
//! Statuses of `PlaceInterpolationNodes`.
inline constexpr Int kNodesPlaced = 0;
inline constexpr Int kNodesWithoutSpline = -1;   //!< the spline failed: placed along the limited cubic
inline constexpr Int kNodesNotSettled = 1;       //!< 20 passes without meeting the tolerance
inline constexpr Int kNodesOutsideCapacity = 2;  //!< more than 100 rows or nodes, or fewer than 2 nodes

//! Places m nodes (xNode, yNode; the first and last at rows first and last)
//! so that straight lines between them follow the table's spline with
//! midpoint errors as equal as possible and below tolerance, in at most 20
//! passes; maxError is the largest midpoint error of the last pass.
void PlaceInterpolationNodes(Int first, Int last, std::span<const Real> x, std::span<const Real> y, Int m,
                             Real tolerance, std::span<Real> xNode, std::span<Real> yNode, Real& maxError, Int& status);

}  // namespace pf
