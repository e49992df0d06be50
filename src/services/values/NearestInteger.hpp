#pragma once
// The rounding of a real to the code or count it stands for.

#include "support/Types.hpp"

namespace pf {

//! The nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3).
//! Values beyond the range of Int are held to its ends; NaN gives 0.
Int NearestInteger(Real x);

}  // namespace pf
