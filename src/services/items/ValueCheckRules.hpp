#pragma once
// The rules of a value check that reports by itself instead of through the
// input item store: when a value as given counts as omitted, and where a
// value in SI lies against its four bounds, with the tolerances of the item
// check.

#include "support/Types.hpp"

namespace pf {

enum class ValueCheckOutcome { Accepted, Omitted, BelowExpected, AboveExpected, BelowPermitted, AbovePermitted };

//! A value as given counts as omitted above 1e19, strictly between 1e-21 and
//! 1e-19, or, for a type of magnitude 2 or 4, below 1e-19 in magnitude.
bool CountsAsOmittedValue(Real value, Int type);

//! Classifies x against the bounds: upper tolerance 1e-6 (|lowerExpected| +
//! |upperExpected|), the lower one the same but at most half of a lower
//! permitted bound above 1e-10. A value that is not a number is below permitted.
ValueCheckOutcome JudgeValue(Real x, Real lowerPermitted, Real lowerExpected, Real upperExpected, Real upperPermitted);

}  // namespace pf
