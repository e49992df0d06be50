#include "services/values/SortWithIndex.hpp"

#include <algorithm>

#include "support/FixedArray.hpp"

namespace pf {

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
        for (Int t = lo; t <= j - 1; ++t)
            if (ix(t) >= s) ++ix(t);
        changed = 1;
        v(s) = value;
        ix(j) = s;
    }
}

}  // namespace pf
