/*
 * Snaps a value to an evenly spaced grid through zero.
 */
#include "design/handover/NearestMultiple.hpp"

#include <cmath>

namespace pf {

// A zero step yields NaN; 7.5 with step 5 gives round(1.5) = 2, so 10.
Real NearestMultiple(Real value, Real step) { return step * std::round(value / step); }

}  // namespace pf
