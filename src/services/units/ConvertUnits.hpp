#pragma once
// Conversion of one value between unit systems.

#include "support/Types.hpp"

namespace pf {

//! Converts a value of `QuantityKind` kind from `UnitSystemCode` from to to
//! (codes 0 internal SI, 1 SI user units, 2 British, 3 metric-technical; 4-6 as
//! 1-3 with temperatures absolute, without the offset). Kinds 1-25 use the unit
//! factor table (kind 1 a temperature with its offset, kind 2 a temperature
//! difference), kinds 26-29 the extra factors. The value comes back unchanged
//! for a kind of 0 or less or 30 or more, for codes that fold to the same
//! column, and for a value that is not given. A code outside 0..6 is a fault of
//! the caller, who takes codes from input only after checking them.
Real ConvertUnits(Int kind, Int from, Int to, Real value);

}  // namespace pf
