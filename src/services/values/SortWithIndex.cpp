/*
 * Sorts a range of reals in place and records where each value went. Both directions share one
 * insertion sort and differ only in the strict comparison they pass, which keeps equal values in
 * order.
 */
#include "services/values/SortWithIndex.hpp"

#include <algorithm>

#include "support/FixedArray.hpp"
#include "support/IndexError.hpp"

namespace pf {

namespace {

//! The insertion sort of both directions: `before(a, b)` is true when a value
//! a must move in front of a value b.
template <typename Before>
void InsertionSortWithIndex(std::span<Real> values, Int lo, Int first, Int hi, std::span<Int> index, Int& changed,
                            Before before, const std::source_location& where) {
    // Cleared before the empty-range return, so an empty range reports no change and leaves the
    // index untouched.
    changed = 0;
    if (hi < lo) return;
    if (lo < 1) ThrowIndexError(lo, static_cast<Int>(values.size()), where);
    if (hi > static_cast<Int>(values.size())) ThrowIndexError(hi, static_cast<Int>(values.size()), where);
    if (hi > static_cast<Int>(index.size())) ThrowIndexError(hi, static_cast<Int>(index.size()), where);
    auto v = [&](Int i) -> Real& { return values[static_cast<std::size_t>(i - 1)]; };
    auto ix = [&](Int i) -> Int& { return index[static_cast<std::size_t>(i - 1)]; };

    for (Int i = lo; i <= hi; ++i) ix(i) = i;
    for (Int j = std::max(first, lo); j <= hi; ++j) {
        const Real value = v(j);
        Int s = lo;
        while (s < j && !before(value, v(s))) ++s;  // NaN never moves
        if (s == j) continue;
        for (Int t = j; t > s; --t) v(t) = v(t - 1);
        // Values at s or behind it moved back one place, so their recorded positions follow.
        // Sorting 3, 1, 2 from position 1 gives index 2, 1, 3 after the first move and 3, 1, 2 at
        // the end: the 3 went to place 3.
        for (Int t = lo; t <= j - 1; ++t)
            if (ix(t) >= s) ++ix(t);
        changed = 1;
        v(s) = value;
        ix(j) = s;
    }
}

}  // namespace

void SortWithIndex(std::span<Real> values, Int lo, Int first, Int hi, std::span<Int> index, Int& changed) {
    InsertionSortWithIndex(
        values, lo, first, hi, index, changed, [](Real a, Real b) { return a < b; }, std::source_location::current());
}

void SortDescendingWithIndex(std::span<Real> values, Int lo, Int first, Int hi, std::span<Int> index, Int& changed) {
    InsertionSortWithIndex(
        values, lo, first, hi, index, changed, [](Real a, Real b) { return a > b; }, std::source_location::current());
}

}  // namespace pf
