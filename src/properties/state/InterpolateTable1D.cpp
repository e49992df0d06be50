#include "properties/state/InterpolateTable1D.hpp"

#include <algorithm>
#include <cmath>
#include <source_location>

#include "support/IndexError.hpp"

namespace pf {

namespace {

//! Abscissae closer than this are one point; also the relative span below
//! which a table counts as flat.
constexpr Real kTableTolerance = 1.0e-10;

//! Element i (1-based) of a caller's table, checked against its extent.
Real At(std::span<const Real> table, Int i, const std::source_location& where = std::source_location::current()) {
    const Int extent = static_cast<Int>(table.size());
    if (i < 1 || i > extent) ThrowIndexError(i, extent, where);
    return table[static_cast<std::size_t>(i - 1)];
}

}  // namespace

TableInterval LocateInTable(Int first, Int last, std::span<const Real> x_table, Real x) {
    TableInterval w;
    const auto X = [&](Int i) { return At(x_table, i); };

    // Direction from the indices as passed: above 0 rising, below 0 falling.
    w.dir = (X(last) - X(first)) / (std::abs(X(last)) + std::abs(X(first)) + kDivideGuard);
    w.lastPassed = last;
    // A repeated end point is one point: the table starts or ends one further in.
    if (last > first && std::abs(X(first + 1) - X(first)) < kTableTolerance) ++first;
    if (last > first && std::abs(X(last) - X(last - 1)) < kTableTolerance) --last;
    w.first = first;
    w.last = last;
    if (last == first) return w;
    if (std::abs(w.dir) < kTableTolerance) w.status = kTableFlat;
    if (last < first) w.status = kTableReversed;
    if (w.status != kTableInside) return w;

    // The interval: k is its left point; before and after the table the end interval.
    const bool rising = w.dir > 0.0;
    const auto beyond = [&](Int i) { return rising ? x < X(i) : x > X(i); };
    w.k = last - 1;
    if (beyond(first)) {
        w.k = first;
        w.before = true;
    } else {
        w.after = true;
        for (Int j = first + 1; j <= last; ++j) {
            if (beyond(j)) {
                w.k = j - 1;
                w.after = false;
                break;
            }
        }
    }
    return w;
}

void InterpolateTable1D(Int first, Int last, std::span<const Real> x_table, std::span<const Real> y_table,
                        std::span<const Real> slopes, Int method, Real x, Real& y, Real& dydx, Int& status) {
    InterpolateTableAt(LocateInTable(first, last, x_table, x), x_table, y_table, slopes, method, x, y, dydx, status);
}

void InterpolateTableAt(const TableInterval& where, std::span<const Real> x_table, std::span<const Real> y_table,
                        std::span<const Real> slopes, Int method, Real x, Real& y, Real& dydx, Int& status) {
    status = kTableInside;
    Int m = method;
    bool hold = false;
    if (method > 9) {
        m = method - kInterpolateHoldEnds;
        hold = true;
    }
    const auto X = [&](Int i) { return At(x_table, i); };
    const auto Y = [&](Int i) { return At(y_table, i); };
    const auto S = [&](Int i) { return At(slopes, i); };
    const Int first = where.first;
    const Int last = where.last;
    const Int lastPassed = where.lastPassed;
    const Real dir = where.dir;

    dydx = m == kInterpolateGivenSlopes ? S(first) : 0.0;
    y = Y(first);
    if (last == first) {
        y = Y(first) + (x - X(first)) * dydx;
        return;
    }
    status = where.status;
    if (status != kTableInside) return;

    const Int k = where.k;
    const bool before = where.before;
    const bool after = where.after;
    if (before) y = Y(first);
    if (after) y = Y(last);
    if ((before || after) && hold) return;

    const Real xk = X(k);
    const Real xk1 = X(k + 1);
    const Real yk = Y(k);
    const Real yk1 = Y(k + 1);
    const Real dx = xk1 - xk;
    const Real sec = (yk1 - yk) / dx;
    const Real t = (x - xk) / dx;

    if (m <= kInterpolateLinear) {
        y = yk + sec * (x - xk);
        dydx = sec;
        if (before || after) status = kTableExtrapolated;
        return;
    }

    // The node slopes are sec + c1 at xk and sec + c2 at xk1.
    Real c1 = 0.0;
    Real c2 = 0.0;
    const bool firstInterval = k == first;
    const bool lastInterval = k == lastPassed - 1;
    const bool twoPoints = first == lastPassed - 1 && (m == kInterpolateLimitedCubic || m == kInterpolateEndCorrected);
    if (twoPoints) {
        // A straight line: nothing beyond the two points to shape a cubic.
    } else if (m == kInterpolateLimitedCubic) {
        Real s1 = sec;
        Real s2 = sec;
        const Int il = std::max(first, k - 1);
        const Int ir = std::min(last, k + 2);
        const Real dxl = xk - X(il);
        const Real dxr = X(ir) - xk1;
        const Real eps = std::abs(dir * kTableTolerance);
        if (k > first && std::abs(dxl) > eps) s1 = (yk - Y(k - 1)) / dxl;
        if (k < lastPassed - 1 && std::abs(dxr) > eps) s2 = (Y(k + 2) - yk1) / dxr;
        // At an end the outer slope mirrors the inner secant, never against the interval.
        if (firstInterval) {
            s1 = 2.0 * sec - s2;
            if (s1 * sec < 0.0) s1 = 0.001 * sec;
        }
        if (lastInterval) {
            s2 = 2.0 * sec - s1;
            if (s2 * sec < 0.0) s2 = 0.001 * sec;
        }
        // Each node slope the mean of the two secants that meet there.
        c1 = 0.5 * (s1 - sec);
        c2 = 0.5 * (s2 - sec);
        if (s1 > 0.0 && s2 > 0.0 && sec > 0.0) {
            c1 = std::min(0.5 * (s1 + sec), 3.0 * std::min(s1, sec)) - sec;
            c2 = std::min(0.5 * (s2 + sec), 3.0 * std::min(s2, sec)) - sec;
        }
        // Limits that keep the cubic monotone on a monotone run of secants and
        // keep a local peak of the secants from swinging the cubic beyond it.
        if (0.0 <= s1 && s1 <= sec && sec <= s2) {
            if (c2 > -2.0 * c1) c2 = -2.0 * c1;
        } else if (0.0 <= s2 && s2 <= sec && sec <= s1) {
            if (c1 > -2.0 * c2) c1 = -2.0 * c2;
        } else if (s2 <= sec && sec <= s1 && s1 <= 0.0) {
            if (c2 < -2.0 * c1) c2 = -2.0 * c1;
        } else if (s1 <= sec && sec <= s2 && s2 <= 0.0) {
            if (c1 < -2.0 * c2) c1 = -2.0 * c2;
        } else if (sec >= 0.0 && s1 >= sec && s2 >= sec) {
            c1 = std::min(c1, sec);
            c2 = std::min(c2, sec);
        } else if (sec < 0.0 && s1 <= sec && s2 <= sec) {
            c1 = std::max(c1, sec);
            c2 = std::max(c2, sec);
        }
    } else {
        c1 = S(k) - sec;
        c2 = S(k + 1) - sec;
        if (m >= kInterpolateEndCorrected) {
            // Parabolic end condition: the outer end slope from the secant and the inner node slope.
            if (firstInterval) c1 = 0.5 * (sec - S(k + 1));
            if (lastInterval) c2 = 0.5 * (sec - S(k));
        }
    }

    if (before || after) {
        dydx = before ? sec + c1 : sec + c2;
        y = before ? Y(first) + (x - X(first)) * dydx : Y(last) + (x - X(last)) * dydx;
        status = kTableExtrapolated;
        return;
    }
    // The cubic Hermite through both points with end slopes sec + c1 and sec + c2.
    y = yk + dx * t * (sec + (1.0 - t) * (c1 - (c1 + c2) * t));
    dydx = sec + c1 * (1.0 - t) + c2 * t;
    const Real ymin = std::min(yk, yk1);
    const Real ymax = std::max(yk, yk1);
    if (y > ymax || y < ymin) {
        status = kTableClipped;
        y = std::clamp(y, ymin, ymax);
    }
}

}  // namespace pf
