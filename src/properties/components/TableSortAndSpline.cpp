/*
 * Reorders the rows of column-stored tables, computes cubic slopes at table rows and spreads
 * straight-line nodes along a curve. The sort orders the key column by itself, then moves the
 * other columns by the positions that come back. The slope solver starts from averaged secants and
 * improves them in sweeps. The node placement calls that solver first, then alternates between
 * reading the curve through InterpolateTable1D and resizing its intervals from the midpoint
 * errors. Rows and nodes count from 1, and nothing is kept between calls.
 */
#include "properties/components/TableSortAndSpline.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <source_location>

#include "properties/state/InterpolateTable1D.hpp"
#include "services/values/SortWithIndex.hpp"
#include "support/FixedArray.hpp"
#include "support/IndexError.hpp"

namespace pf {

namespace {

//! Element i (1-based) of a caller's span, checked against its extent.
template <class T>
T& At(std::span<T> s, Int i, const std::source_location& where = std::source_location::current()) {
    const Int extent = static_cast<Int>(s.size());
    if (i < 1 || i > extent) ThrowIndexError(i, extent, where);
    return s[static_cast<std::size_t>(i - 1)];
}

constexpr Int kMaxSweeps = 20;
constexpr Int kMaxPasses = 20;
constexpr Real kSmallestSpan = 1.0e-35;
constexpr Real kCoincidentFraction = 1.0e-10;
//! Sweeps stop when no slope moves by more than this fraction of the mean |secant|.
constexpr Real kSweepTolerance = 0.001;
//! Node errors this close to each other are taken as equal.
constexpr Real kEqualErrorRatio = 0.9;

}  // namespace

void SortTableByColumn(std::span<Real> table, Int leadingDimension, Int sortColumn, Int rowCount, Int columnCount,
                       std::span<Real> work, std::span<Int> positions) {
    if (rowCount < 1) return;
    if (rowCount > leadingDimension) ThrowIndexError(rowCount, leadingDimension, std::source_location::current());
    const Int cells = leadingDimension * columnCount;
    if (cells > static_cast<Int>(table.size()))
        ThrowIndexError(cells, static_cast<Int>(table.size()), std::source_location::current());
    if (sortColumn < 1 || sortColumn > columnCount)
        ThrowIndexError(sortColumn, columnCount, std::source_location::current());
    const auto column = [&](Int c) {
        return table.subspan(static_cast<std::size_t>((c - 1) * leadingDimension),
                             static_cast<std::size_t>(leadingDimension));
    };
    Int changed = 0;
    SortWithIndex(column(sortColumn), 1, 1, rowCount, positions, changed);
    if (changed == 0) return;
    for (Int c = 1; c <= columnCount; ++c) {
        if (c == sortColumn) continue;
        std::span<Real> col = column(c);
        // The whole column goes to work before any cell is written back, because a direct move
        // would overwrite values still to be read. With positions 3, 1, 2 the old row 1 lands in
        // row 3, row 2 in row 1 and row 3 in row 2.
        for (Int r = 1; r <= rowCount; ++r) At(work, r) = At(col, r);
        for (Int r = 1; r <= rowCount; ++r) At(col, At(positions, r)) = At(work, r);
    }
}

void ComputeSplineCoefficients(Int first, Int last, std::span<const Real> x, std::span<const Real> y, Int code,
                               std::span<Real> d, Int& status) {
    status = kSplineConverged;
    const Int n = last - first + 1;
    if (n < 1) {
        status = kSplineNoRows;
        return;
    }
    const bool limited = code == kSplineNaturalEndsLimited || code == kSplineGivenEndsLimited;
    const bool natural = code == kSplineNaturalEnds || code == kSplineNaturalEndsLimited;
    if (limited && n > kLimitedSplineRows) {
        status = kSplineTooManyRows;
        return;
    }
    const auto X = [&](Int i) { return At(x, i); };
    const auto Y = [&](Int i) { return At(y, i); };
    const auto D = [&](Int i) -> Real& { return At(d, i); };
    if (natural) {
        D(first) = 0.0;
        D(last) = 0.0;
    }
    if (n <= 2 && !natural) return;  // the given end slopes stand
    if (n == 1) {
        D(first) = 0.0;
        return;
    }
    const Real span = X(last) - X(first);
    if (std::abs(span) < kSmallestSpan) {
        status = kSplineBadAbscissae;
        return;
    }
    const Real coincident = std::abs(span) * kCoincidentFraction;
    // The loop runs on after a bad pair so that every interior slope is cleared. The status of the
    // last offending pair wins, and within one pair coincidence overrides wrong order. A span of
    // 200 makes neighbours within 2e-8 coincident.
    for (Int i = first; i < last; ++i) {
        if (i > first) D(i) = 0.0;
        if ((span > 0.0 && X(i) > X(i + 1)) || (span < 0.0 && X(i) < X(i + 1))) status = kSplineBadAbscissae;
        if (std::abs(X(i) - X(i + 1)) <= coincident) status = kSplineCoincidentRows;
    }
    if (status >= 1) return;
    const auto secant = [&](Int i) { return (Y(i + 1) - Y(i)) / (X(i + 1) - X(i)); };
    if (n == 2) {
        D(first) = D(last) = secant(first);
        return;
    }
    // The upper limit of the slope of row i (limited codes only).
    const auto limit = [&](Int i, Real value) {
        // The cap works from above alone. For rising data with adjacent secants 1 and 5 the
        // averaged slope 3 becomes 2.99 * 1 = 2.99.
        if (!limited) return value;
        Real bound = 0.0;
        if (i == first)
            bound = kSplineSlopeLimit * secant(first);
        else if (i == last)
            bound = kSplineSlopeLimit * secant(last - 1);
        else
            bound = kSplineSlopeLimit * std::min(secant(i - 1), secant(i));
        return std::min(value, bound);
    };
    const auto setNaturalEnds = [&] {
        if (!natural) return;
        // Zero curvature at the end gives 2 d(end) + d(neighbour) = 3 secant, hence these factors.
        // The neighbour must hold its current value first, so this runs after the interior rows.
        D(first) = limit(first, 1.5 * secant(first) - 0.5 * D(first + 1));
        D(last) = limit(last, 1.5 * secant(last - 1) - 0.5 * D(last - 1));
    };
    const auto firstEstimate = [&] {
        for (Int i = first + 1; i < last; ++i) D(i) = limit(i, 0.5 * (secant(i - 1) + secant(i)));
        setNaturalEnds();
    };
    firstEstimate();

    Real sumSecants = 0.0;
    for (Int i = first; i < last; ++i) sumSecants += std::abs(secant(i));
    const Real tolerance = kSweepTolerance * sumSecants / static_cast<Real>(n - 1);
    for (Int sweep = 1; sweep <= kMaxSweeps; ++sweep) {
        // Jacobi: every new slope from the previous sweep's neighbours; the
        // left neighbour's old value is kept as it is overwritten.
        bool moved = false;
        Real previousOld = D(first);
        for (Int i = first + 1; i < last; ++i) {
            const Real hL = X(i) - X(i - 1);
            const Real hR = X(i + 1) - X(i);
            // Equal second derivatives on both sides of row i give hR d(i-1) + 2 (hL + hR) d(i) +
            // hL d(i+1) = 3 (hR secant(i-1) + hL secant(i)), solved here for d(i). For the points
            // (0,0), (1,1), (2,4) with natural ends and no limit the first estimate is 0.5, 2,
            // 3.5, and the sweep gives (3 * 4 - 3.5 - 0.5) / 4 = 2, so it stops at once.
            const Real updated =
                limit(i, (3.0 * (secant(i) * hL + secant(i - 1) * hR) - D(i + 1) * hL - previousOld * hR) /
                             (2.0 * (hL + hR)));
            if (std::abs(updated - D(i)) > tolerance) moved = true;
            previousOld = D(i);
            D(i) = updated;
        }
        setNaturalEnds();
        if (!moved) return;
    }
    // Unsettled slopes are thrown away for the averaged estimate. The status is negative, so
    // PlaceInterpolationNodes, which tests for values above 0, still uses these slopes.
    status = kSplineNotConverged;
    firstEstimate();
}

void PlaceInterpolationNodes(Int first, Int last, std::span<const Real> x, std::span<const Real> y, Int m,
                             Real tolerance, std::span<Real> xNode, std::span<Real> yNode, Real& maxError,
                             Int& status) {
    maxError = 0.0;
    // The row number last is tested, not the row count, because slopes is indexed by table row:
    // rows 60 to 110 are refused although they are only 51.
    if (m < 2 || m > kNodePlacementCapacity || last > kNodePlacementCapacity || first < 1 || last <= first) {
        status = kNodesOutsideCapacity;
        return;
    }
    status = kNodesPlaced;
    std::array<Real, kNodePlacementCapacity> slopes{};
    std::array<Real, kNodePlacementCapacity> step{};
    std::array<Real, kNodePlacementCapacity> error{};
    const auto Step = [&](Int k) -> Real& { return At(std::span<Real>(step), k); };
    const auto Err = [&](Int k) -> Real& { return At(std::span<Real>(error), k); };
    Int splineStatus = 0;
    ComputeSplineCoefficients(first, last, x, y, kSplineNaturalEndsLimited, slopes, splineStatus);
    Int method = kInterpolateGivenSlopes;
    if (splineStatus > 0) {
        method = kInterpolateLimitedCubic;
        status = kNodesWithoutSpline;
    }
    const auto interpolate = [&](Int how, Real at) {
        Real value = 0.0;
        Real slope = 0.0;
        Int found = 0;
        InterpolateTable1D(first, last, x, y, slopes, how, at, value, slope, found);
        return value;
    };
    At(xNode, 1) = At(x, first);
    At(yNode, 1) = At(y, first);
    At(xNode, m) = At(x, last);
    At(yNode, m) = At(y, last);
    const Real span = At(x, last) - At(x, first);
    Real scale = 1.0;
    for (Int k = 2; k <= m; ++k) Step(k) = span / static_cast<Real>(m - 1);
    for (Int pass = 1; pass <= kMaxPasses; ++pass) {
        Real smallest = 0.0;
        maxError = 0.0;
        for (Int k = 2; k <= m; ++k) {
            if (k < m) {
                At(xNode, k) = At(xNode, k - 1) + Step(k) * scale;
                At(yNode, k) = interpolate(method, At(xNode, k));
            }
            const Real mid = 0.5 * (At(xNode, k) + At(xNode, k - 1));
            Err(k) = std::abs(interpolate(kInterpolateGivenSlopes, mid) - 0.5 * (At(yNode, k) + At(yNode, k - 1)));
            Step(k) = Err(k);
            smallest = (k == 2) ? Err(k) : std::min(smallest, Err(k));
            maxError = std::max(maxError, Err(k));
        }
        // Nearly equal errors end the search even above the tolerance, since resizing intervals
        // evens the errors out and would then change little. Errors of 0.0095 and 0.0100 give 0.95
        // and stop. The test for 0 comes before the division by maxError.
        if (maxError < tolerance || maxError == 0.0 || smallest / maxError > kEqualErrorRatio) return;
        Real total = 0.0;
        for (Int k = 2; k <= m; ++k) {
            // Intervals with large errors shrink, damped by the five-fold maximum. Two intervals
            // of width 1 with errors 0.1 and 0 give 1/0.6 = 1.667 and 1/0.5 = 2; the scale 2/3.667
            // turns them into 0.909 and 1.091, which again fill the span.
            Step(k) = (At(xNode, k) - At(xNode, k - 1)) / (5.0 * maxError + Err(k));
            total += Step(k);
        }
        scale = span / total;
    }
    status = kNodesNotSettled;
}

}  // namespace pf
