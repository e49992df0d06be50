#pragma once
// Rounding a design value to a whole number of steps.

#include "support/Types.hpp"

namespace pf {

//! step x the whole number nearest to value / step (halves away from zero).
//! No step of a design run calls it.
Real NearestMultiple(Real value, Real step);

}  // namespace pf
