#pragma once
// Named words of `AgeomHeader`(word, header), the positions of the headers of
// the array model [m from end A].

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAgeomHeaderStart = 1;
inline constexpr Int kAgeomHeaderEnd = 2;
inline constexpr Int kAgeomHeaderLength = 3;  //!< [m]
//! Layers of the sides that end at it (an outlet kind other than 2); of those
//! that begin at it (an inlet kind other than 2).
inline constexpr Int kAgeomHeaderLayersEnding = 5;
inline constexpr Int kAgeomHeaderLayersBeginning = 6;
// Weights of the sides at the header. With E the sides ending there whole
// (outlet kind 1 or 5), B those beginning there whole (inlet kind 1 or 5), e
// and b those taking a share (kinds 3 or 4) and f its split fraction:
inline constexpr Int kAgeomHeaderWeightArriving = 7;       //!< E + f e
inline constexpr Int kAgeomHeaderWeightLeaving = 8;        //!< B + b
inline constexpr Int kAgeomHeaderWeightEndingAll = 9;      //!< E + b + e
inline constexpr Int kAgeomHeaderWeightBeginningAll = 10;  //!< B + b + e

}  // namespace pf
