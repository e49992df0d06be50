#pragma once
// The quantity kind of every input item: by which unit factor a deck's value of
// the item is converted between unit systems.

#include "support/Types.hpp"

namespace pf {

//! Whole values that have no unit: the sign is what callers look at.
inline constexpr Int kKindCount = -1;    //!< a count or number
inline constexpr Int kKindCode = -2;     //!< a code
inline constexpr Int kKindFlag = -4;     //!< a yes/no flag
inline constexpr Int kKindNoItem = -9;   //!< no item at that place

//! The `QuantityKind` of item itemNumber (1 to 6) of line lineNumber: a positive
//! kind converts (1 temperature, 8 pressure, 12 small length, ...), 0 is a
//! dimensionless real, below 0 a whole value; -9 where the line or item has no
//! entry. Lines 152 to 171 take the kinds of line 151.
Int GetItemQuantityKind(Int lineNumber, Int itemNumber);

}  // namespace pf
