#pragma once
// Value tests, sorting and fin slots: the small routines every part of the
// calculation calls.

#include <span>

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! 1 when x is a given value, 0 when not. Not given: above 1e15, or strictly
//! between 1e-21 and 1e-19 (the NotGivenReal marker 1e-20 and its neighbours).
Int IsValueGiven(Real x);

//! True when x is not the NotGivenReal marker: |x - 1e-20| >= 1e-21, or x is NaN.
bool DiffersFromNotGiven(Real x);
//! The same rule, used by the fin-data routines.
bool DiffersFromNotGivenMarker(Real x);

//! Sets a(1)..a(6) to NotGivenReal.
void ResetSixToNotGiven(std::span<Real, 6> a);

//! Stable ascending insertion sort of values(lo..hi), values(lo..first-1) taken
//! as ordered already. index(k) becomes the final position of the value that
//! stood at k; changed is 1 when any value moved. values[0] and index[0] hold
//! element 1; both must hold at least hi elements.
void SortWithIndex(std::span<Real> values, Int lo, Int first, Int hi, std::span<Int> index, Int& changed);

//! A fin number to its fin slot 1..20: numbers below 20 are slots already; any
//! other number is looked up among the code numbers of the 20 fin slots; 0 when absent.
Int FindFinSlot(Int n);

//! One more than the length of the name without trailing blanks (characters 1
//! and 255 are never looked at; characters equal to character 254 count as padding).
Int TrimmedPathLength(const FixedText<255>& name);

}  // namespace pf
