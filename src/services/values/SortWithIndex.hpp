#pragma once
// Ascending and descending sorts of reals with the permutation that goes with
// them.

#include <span>

#include "support/Types.hpp"

namespace pf {

//! Stable ascending insertion sort of values(lo..hi), values(lo..first-1) taken
//! as ordered already. index(k) becomes the final position of the value that
//! stood at k; changed is 1 when any value moved. values[0] and index[0] hold
//! element 1; both must hold at least hi elements.
void SortWithIndex(std::span<Real> values, Int lo, Int first, Int hi, std::span<Int> index, Int& changed);

//! The descending twin: a value moves only in front of a strictly smaller one,
//! so equal values keep their order; the arguments mean the same.
void SortDescendingWithIndex(std::span<Real> values, Int lo, Int first, Int hi, std::span<Int> index, Int& changed);

}  // namespace pf
