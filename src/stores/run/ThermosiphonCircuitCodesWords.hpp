#pragma once
// Named words of `ThermosiphonCircuitCodes`(word, circuit), the codes of the
// thermosiphon circuits of the array model. Only the words the engine reads or
// writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kThermosiphonCircuitStream = 1;       //!< the stream of the circuit (item 124.6)
inline constexpr Int kThermosiphonCircuitType = 2;
inline constexpr Int kThermosiphonCircuitCalculation = 3;  //!< the calculation option

}  // namespace pf
