#pragma once
// Named words of `ThermosiphonCircuitTable`(word, circuit), the values of the
// thermosiphon circuits of the array model [m, Pa]. Only the words the engine
// reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kThermosiphonLiquidHeight = 1;    //!< [m]
inline constexpr Int kThermosiphonInletHeight = 2;     //!< [m]
inline constexpr Int kThermosiphonReturnHeight = 3;    //!< [m]
inline constexpr Int kThermosiphonColumnPressure = 4;  //!< [Pa]
inline constexpr Int kThermosiphonHeadLossIn = 5;
inline constexpr Int kThermosiphonHeadLossOut = 6;

}  // namespace pf
