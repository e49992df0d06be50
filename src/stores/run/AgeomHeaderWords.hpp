#pragma once
// Named words of `AgeomHeader`(word, header), the positions of the headers of
// the array model [m from end A].

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAgeomHeaderStart = 1;
inline constexpr Int kAgeomHeaderEnd = 2;
inline constexpr Int kAgeomHeaderLength = 3;  //!< [m]

}  // namespace pf
