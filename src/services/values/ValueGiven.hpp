#pragma once
// The not-given rule: which values the engine reads as given.

#include <span>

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

}  // namespace pf
