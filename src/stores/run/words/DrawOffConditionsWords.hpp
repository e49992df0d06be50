#pragma once
// Named words of `DrawOffConditions`(word, draw-off), the conditions of each
// draw-off of the array model. Only the words the engine reads or writes are
// named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kDrawOffPressure = 1;     //!< [Pa] (225.3)
inline constexpr Int kDrawOffTemperature = 2;  //!< [K] (225.4)
inline constexpr Int kDrawOffEnthalpy = 3;     //!< specific enthalpy [J/kg] (225.5)
inline constexpr Int kDrawOffQuality = 4;      //!< vapour mass fraction (225.6)

}  // namespace pf
