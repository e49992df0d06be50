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
inline constexpr Int LiquidDensity = 1;                 //!< [kg/m3]
inline constexpr Int LiquidSpecificHeat = 2;            //!< [J/(kg K)]
inline constexpr Int LiquidViscosity = 3;               //!< [Pa s]
inline constexpr Int LiquidConductivity = 4;            //!< [W/(m K)]
inline constexpr Int LiquidSurfaceTension = 5;          //!< [N/m]
inline constexpr Int BubbleTempPressureSlope = 6;       //!< dT/d ln p along the bubble line [K]
inline constexpr Int LiquidDensityChangePerKelvin = 7;  //!< relative change of the liquid density for 1 K
inline constexpr Int EffectiveLatentHeat = 8;           //!< at the state on the two-phase curve [J/kg]
inline constexpr Int StreamMolecularWeight = 9;         //!< [kg/kmol]
inline constexpr Int VapourDensity = 11;                //!< [kg/m3]
inline constexpr Int VapourSpecificHeat = 12;           //!< [J/(kg K)]
inline constexpr Int VapourViscosity = 13;              //!< [Pa s]
inline constexpr Int VapourConductivity = 14;           //!< [W/(m K)]
//! (d cp of the vapour/dT) x item 25 x item 26 of a two-phase stream [1/K]
inline constexpr Int VapourHeatCapacityQualitySlope = 15;
inline constexpr Int DewTempPressureSlope = 16;         //!< dT/d ln p along the dew line [K]
inline constexpr Int VapourDensityChangePerKelvin = 17; //!< relative change of the vapour density for 1 K
inline constexpr Int BubbleTemperature = 18;            //!< at the pressure [K]
inline constexpr Int DewTemperature = 19;               //!< at the pressure [K]
inline constexpr Int ItemsFilled = 20;                  //!< how far the record was filled (a count, as a real)
inline constexpr Int Pressure = 21;                     //!< [Pa]
inline constexpr Int Temperature = 22;                  //!< [K]
inline constexpr Int SpecificEnthalpy = 23;             //!< [J/kg]
inline constexpr Int VapourFraction = 24;               //!< vapour mass fraction (quality)
inline constexpr Int TemperatureEnthalpySlope = 25;     //!< dT/dh [K kg/J]
inline constexpr Int EnthalpyQualitySlope = 26;         //!< dh/dx along the two-phase curve [J/kg]
inline constexpr Int CriticalPressureEstimate = 27;     //!< [Pa]
inline constexpr Int CriticalTemperatureEstimate = 28;  //!< [K]
inline constexpr Int LiquidViscosityLogChangePerKelvin = 29;  //!< ln(mu_L(T)/mu_L(T - 1 K))
inline constexpr Int LiquidPhaseEnthalpy = 35;          //!< [J/kg]
inline constexpr Int VapourPhaseEnthalpy = 36;          //!< [J/kg]
inline constexpr Int LiquidMolecularWeight = 37;        //!< of the liquid phase [kg/kmol]
inline constexpr Int VapourMolecularWeight = 38;        //!< of the vapour phase [kg/kmol]
}  // namespace lss

}  // namespace pf
