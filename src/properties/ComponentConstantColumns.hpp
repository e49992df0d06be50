#pragma once
// The columns of a component's `ComponentConstants` in the property work arrays.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kConstantCriticalTemperature = 1;  //!< [K]
inline constexpr Int kConstantCriticalPressure = 2;     //!< [Pa]
//! Critical molar volume [m3/kmol]; a value above 10 is a critical density [kg/m3].
inline constexpr Int kConstantCriticalVolume = 3;
inline constexpr Int kConstantTripleTemperature = 4;  //!< [K]
inline constexpr Int kConstantTripleLogPressure = 5;  //!< ln of the triple-point pressure [ln Pa]
inline constexpr Int kConstantAcentricFactor = 6;
inline constexpr Int kConstantFirstLine405 = 7;  //!< 7 to 10: the values of input line 405
inline constexpr Int kConstantMolecularWeight = 11;  //!< [kg/kmol]
inline constexpr Int kConstantPhaseIndicator = 12;   //!< 0 liquid, 1 vapour, 2 two-phase

}  // namespace pf
