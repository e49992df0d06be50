#pragma once
// The not-given rule: which values the engine reads as given. Every test of a
// real against the NotGivenReal marker goes through one of these two. And the
// reset of a group of reals to the marker.

#include <span>

#include "support/Types.hpp"

namespace pf {

//! True when x is a given value. Not given: above 1e15, or strictly between
//! 1e-21 and 1e-19 (the NotGivenReal marker 1e-20 and its neighbours). Zero,
//! every negative value and NaN are given.
bool IsValueGiven(Real x);

//! True when x is not the NotGivenReal marker itself: |x - 1e-20| >= 1e-21, or
//! x is NaN. For values that may legitimately lie near 1e-20 or above 1e15.
bool DiffersFromNotGiven(Real x);

//! True when the not-given rule, applied to the magnitude, reads x as not
//! given (above 1e15, or between 1e-21 and 1e-19): a value given so would
//! vanish. The deck's property lines and the host's keys refuse such values alike.
bool ReadsAsNotGiven(Real x);

//! Sets six consecutive reals to NotGivenReal.
void ResetSixToNotGiven(std::span<Real, 6> values);

}  // namespace pf
