#pragma once
// Named slots (first index) of `StreamPropertyProfiles`(slot, row, stream) and
// `StreamEndProperties`(slot, end, stream) of the simulation results: a
// stream's state and phase properties at a profile row or at an end (1 inlet,
// 2 outlet, the ends of `ApThxWords.hpp`). Slots 16 to 18 are not used.

#include "support/Types.hpp"

namespace pf {

// The state.
inline constexpr Int kPropPressure = 1;          //!< [Pa]
inline constexpr Int kPropTemperature = 2;       //!< [K]
inline constexpr Int kPropSpecificEnthalpy = 3;  //!< [J/kg]
inline constexpr Int kPropQuality = 4;           //!< vapour mass fraction
// The liquid, when the state holds liquid.
inline constexpr Int kPropLiquidDensity = 5;           //!< [kg/m3]
inline constexpr Int kPropLiquidSpecificHeat = 6;      //!< [J/(kg K)]
inline constexpr Int kPropLiquidViscosity = 7;         //!< [Pa s]
inline constexpr Int kPropLiquidConductivity = 8;      //!< [W/(m K)]
inline constexpr Int kPropSurfaceTension = 9;          //!< [N/m]
inline constexpr Int kPropLiquidMolecularWeight = 10;  //!< [kg/kmol]
// The vapour, when the state holds vapour.
inline constexpr Int kPropVapourDensity = 11;          //!< [kg/m3]
inline constexpr Int kPropVapourSpecificHeat = 12;     //!< [J/(kg K)]
inline constexpr Int kPropVapourViscosity = 13;        //!< [Pa s]
inline constexpr Int kPropVapourConductivity = 14;     //!< [W/(m K)]
inline constexpr Int kPropVapourMolecularWeight = 15;  //!< [kg/kmol]
//! Local void fraction: of the row's axial position (profiles), of the end
//! (end properties, set by the result grid).
inline constexpr Int kPropVoidFraction = 19;
//! Axial position number of the row or of the end, as a real.
inline constexpr Int kPropPointNumber = 20;

}  // namespace pf
