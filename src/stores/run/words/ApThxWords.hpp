#pragma once
// Places within `ApThx`(quantity, end, stream), the input stream end
// conditions of the array model.

#include "support/Types.hpp"

namespace pf {

// Quantities.
inline constexpr Int kEndPressure = 1;     //!< [Pa]
inline constexpr Int kEndTemperature = 2;  //!< [K]
inline constexpr Int kEndEnthalpy = 3;     //!< specific enthalpy [J/kg]
inline constexpr Int kEndQuality = 4;      //!< vapour mass fraction
inline constexpr Int kEndQuantities = 4;

// Ends.
inline constexpr Int kInletEnd = 1;
inline constexpr Int kOutletEnd = 2;

}  // namespace pf
