/*
 * Tests values against the not-given marker, fills fields with it, sorts a range while tracking
 * where its values went, and looks up fin slots and name lengths. The sort works on one-based
 * positions in the caller's arrays; the fin lookup reads the shared arrayModel and changes
 * nothing.
 */
#include "run/ValueTests.hpp"

#include <cmath>

#include "stores/run/ArrayModel.hpp"

namespace pf {

Int IsValueGiven(Real x) {
    if (x > 1.0e15) return 0;
    if (x > 1.0e-21 && x < 1.0e-19) return 0;
    return 1;  // zero, negatives, NaN and everything else count as given
}

bool DiffersFromNotGiven(Real x) {
    // NaN needs its own test, since the comparison below would be false for it.
    if (std::isnan(x)) return true;
    return std::fabs(x - NotGivenReal) >= 1.0e-21;
}

bool DiffersFromNotGivenMarker(Real x) { return DiffersFromNotGiven(x); }

void ResetSixToNotGiven(std::span<Real, 6> a) {
    for (Real& v : a) v = NotGivenReal;
}

void SortWithIndex(std::span<Real> values, Int lo, Int first, Int hi, std::span<Int> index, Int& changed) {
    changed = 0;
    if (hi < lo) return;
    if (lo < 1) ThrowIndexError(lo, static_cast<Int>(values.size()), std::source_location::current());
    if (hi > static_cast<Int>(values.size())) ThrowIndexError(hi, static_cast<Int>(values.size()), std::source_location::current());
    if (hi > static_cast<Int>(index.size())) ThrowIndexError(hi, static_cast<Int>(index.size()), std::source_location::current());
    auto v = [&](Int i) -> Real& { return values[static_cast<std::size_t>(i - 1)]; };
    auto ix = [&](Int i) -> Int& { return index[static_cast<std::size_t>(i - 1)]; };

    for (Int i = lo; i <= hi; ++i) ix(i) = i;
    for (Int j = std::max(first, lo); j <= hi; ++j) {
        const Real value = v(j);
        Int s = lo;
        while (s < j && !(value < v(s))) ++s;  // NaN never compares smaller
        if (s == j) continue;
        for (Int t = j; t > s; --t) v(t) = v(t - 1);
        // Earlier values standing at s or above have just moved up by one, so their entries
        // follow; values 3, 1, 2 end with index 3, 1, 2.
        for (Int t = lo; t <= j - 1; ++t)
            if (ix(t) >= s) ++ix(t);
        changed = 1;
        v(s) = value;
        ix(j) = s;
    }
}

Int FindFinSlot(Int n) {
    if (n < 20) return n;
    // The lowest slot wins when two hold the same code number.
    for (Int k = 1; k <= 20; ++k)
        if (arrayModel.FinCodeTable(1, k) == n) return k;
    return 0;
}

Int TrimmedPathLength(const FixedText<255>& name) {
    const char pad = name(254);
    for (Int i = 254; i >= 2; --i) {
        const char c = name(i);
        if (c != ' ' && c != pad) return i + 1;
    }
    return 2;
}

}  // namespace pf
