#pragma once
// The local state of a stream: 50 reals describing a stream at one pressure
// and temperature or enthalpy, SI units, NotGivenReal where not available.
// Every subsystem reads it by item number; the items named here are those the
// property evaluation writes so far.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

using LocalStreamState = RealArray1<50>;

namespace lss {
inline constexpr Int BubbleTempPressureSlope = 6;       //!< dT/d ln p along the bubble line [K]
inline constexpr Int EffectiveLatentHeat = 8;           //!< at the state on the two-phase curve [J/kg]
inline constexpr Int StreamMolecularWeight = 9;         //!< [kg/kmol]
inline constexpr Int DewTempPressureSlope = 16;         //!< dT/d ln p along the dew line [K]
inline constexpr Int BubbleTemperature = 18;            //!< at the pressure [K]
inline constexpr Int DewTemperature = 19;               //!< at the pressure [K]
inline constexpr Int TemperatureEnthalpySlope = 25;     //!< dT/dh [K kg/J]
inline constexpr Int EnthalpyQualitySlope = 26;         //!< dh/dx along the two-phase curve [J/kg]
inline constexpr Int CriticalPressureEstimate = 27;     //!< [Pa]
inline constexpr Int CriticalTemperatureEstimate = 28;  //!< [K]
}  // namespace lss

}  // namespace pf
