// Completion of fin dimensions that stand in a product or a sum relation
// (a secondary area from thickness, length and count; a wall thickness from
// layer height and flow area): one omitted value is filled from the others.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "correlations/FinRecordGeometry.hpp"

namespace pf {

namespace {

constexpr Int kValues = 6;
constexpr Real kProductTolerance = 0.01;  // products this close (relative) agree
constexpr Real kSumTolerance = 0.001;     // sums this close (relative to the largest value) agree

bool Omitted(Real x) { return x < kSmallestFinGeometryValue; }

//! The single omitted value among x(1..count), 0 when none, -1 when more than one.
Int SingleOmitted(const std::array<Real*, kValues>& x, Int count) {
    Int found = 0;
    for (Int i = 1; i <= count; ++i) {
        if (!Omitted(*x[static_cast<std::size_t>(i - 1)])) continue;
        if (found != 0) return -1;
        found = i;
    }
    return found;
}

void CheckIndices(const char* routine, Int split, Int count, Int adjustIndex) {
    if (split < 1 || split >= count || count > kValues || adjustIndex < 0 || adjustIndex > count)
        throw InternalError(routine, "split " + std::to_string(split) + ", count " + std::to_string(count) +
                                         ", adjust index " + std::to_string(adjustIndex));
}

}  // namespace

void CompleteFinGeometry(Int split, Int adjustIndex, Real& x1, Real& x2, Real& x3, Real& x4, Real& x5, Real& x6,
                         Int& status) {
    CheckIndices("CompleteFinGeometry", split, kValues, adjustIndex);
    const std::array<Real*, kValues> x{&x1, &x2, &x3, &x4, &x5, &x6};
    auto at = [&](Int i) -> Real& { return *x[static_cast<std::size_t>(i - 1)]; };
    const Int omitted = SingleOmitted(x, kValues);
    status = kFinGeometryUnchanged;
    if (omitted < 0) return;

    // Products of each side without the omitted value (every factor is at
    // least 1.1e-6, so neither is zero).
    Real left = 1.0;
    Real right = 1.0;
    for (Int i = 1; i <= kValues; ++i) {
        if (i == omitted) continue;
        (i <= split ? left : right) *= at(i);
    }
    if (omitted > 0) {
        at(omitted) = omitted <= split ? right / left : left / right;
        status = kFinGeometryCompleted;
        return;
    }
    const Real ratio = right / left;
    if (ratio >= 1.0 - kProductTolerance && ratio <= 1.0 + kProductTolerance) return;
    status = kFinGeometryAdjusted;
    if (adjustIndex == 0) return;
    if (adjustIndex <= split)
        at(adjustIndex) *= ratio;
    else
        at(adjustIndex) /= ratio;
}

void CompleteFinGeometrySum(Int split, Int count, Int adjustIndex, Real& x1, Real& x2, Real& x3, Real& x4, Real& x5,
                            Real& x6, Int& status) {
    CheckIndices("CompleteFinGeometrySum", split, count, adjustIndex);
    const std::array<Real*, kValues> x{&x1, &x2, &x3, &x4, &x5, &x6};
    auto at = [&](Int i) -> Real& { return *x[static_cast<std::size_t>(i - 1)]; };
    const Int omitted = SingleOmitted(x, count);
    status = kFinGeometryUnchanged;
    if (omitted < 0) return;

    Real left = 0.0;
    Real right = 0.0;
    Real largest = 0.0;
    for (Int i = 1; i <= count; ++i) {
        if (i == omitted) continue;
        (i <= split ? left : right) += at(i);
        largest = std::max(largest, at(i));
    }
    if (omitted > 0) {
        at(omitted) = omitted <= split ? right - left : left - right;
        status = kFinGeometryCompleted;
        return;
    }
    const Real imbalance = right - left;
    if (std::fabs(imbalance) <= kSumTolerance * largest) return;
    status = kFinGeometryAdjusted;
    if (adjustIndex == 0) return;
    Real& adjusted = at(adjustIndex);
    adjusted = adjustIndex <= split ? adjusted + imbalance : adjusted - imbalance;
    adjusted = std::max(adjusted, kSmallestFinGeometryValue);
}

}  // namespace pf
