#pragma once
// Named words of `ThermosiphonSpecCodes`(word, specification), the codes of
// the thermosiphon specifications of the array model. Only the words the
// engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kThermosiphonSpecStream = 1;       //!< the stream the specification belongs to (124.6)
inline constexpr Int kThermosiphonSpecType = 2;
inline constexpr Int kThermosiphonSpecCalculation = 3;  //!< the calculation option

}  // namespace pf
