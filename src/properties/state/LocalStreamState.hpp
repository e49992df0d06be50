#pragma once
// The local state of a stream: 50 reals describing a stream at one pressure
// and temperature or enthalpy, SI units, NotGivenReal where not available.
// `EvaluateLocalStreamState` fills it; the correlations, the thermosiphon and
// kettle checks, the network model and the result tables read it by these
// item numbers. Items 21 to 25 (and 31, 32) are inputs as well as outputs.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

using LocalStreamState = RealArray1<50>;

namespace lss {
inline constexpr Int LiquidDensity = 1;            //!< [kg/m3]
inline constexpr Int LiquidSpecificHeat = 2;       //!< [J/(kg K)]
inline constexpr Int LiquidViscosity = 3;          //!< [Pa s]
inline constexpr Int LiquidConductivity = 4;       //!< [W/(m K)]
inline constexpr Int LiquidSurfaceTension = 5;     //!< [N/m]
inline constexpr Int BubbleTempPressureSlope = 6;  //!< dT/d ln p along the bubble line [K]
//! |2 (rho(T-1) - rho(T)) / (rho(T-1) + rho(T))| of the liquid.
inline constexpr Int LiquidDensityChangePerKelvin = 7;
inline constexpr Int EffectiveLatentHeat = 8;    //!< at the state on the two-phase curve [J/kg]
inline constexpr Int StreamMolecularWeight = 9;  //!< [kg/kmol]
inline constexpr Int StreamFluidTypeValue = 10;  //!< the fluid type of the first data set, as a real
inline constexpr Int VapourDensity = 11;         //!< [kg/m3]
inline constexpr Int VapourSpecificHeat = 12;    //!< [J/(kg K)]
inline constexpr Int VapourViscosity = 13;       //!< [Pa s]
inline constexpr Int VapourConductivity = 14;    //!< [W/(m K)]
//! Two-phase stream: (d cp of the vapour / dT) x item 25 x item 26 [J/(kg K)].
inline constexpr Int VapourHeatCapacityQualitySlope = 15;
inline constexpr Int DewTempPressureSlope = 16;               //!< dT/d ln p along the dew line [K]
inline constexpr Int VapourDensityChangePerKelvin = 17;       //!< as item 7, of the vapour
inline constexpr Int BubbleTemperature = 18;                  //!< at the pressure [K]
inline constexpr Int DewTemperature = 19;                     //!< at the pressure [K]
inline constexpr Int ItemsFilled = 20;                        //!< 24, 30 or 45: how far the record was filled
inline constexpr Int Pressure = 21;                           //!< [Pa]
inline constexpr Int Temperature = 22;                        //!< [K]
inline constexpr Int SpecificEnthalpy = 23;                   //!< [J/kg]
inline constexpr Int VapourFraction = 24;                     //!< vapour mass fraction (quality)
inline constexpr Int TemperatureEnthalpySlope = 25;           //!< dT/dh [K kg/J]
inline constexpr Int EnthalpyQualitySlope = 26;               //!< dh/dx along the two-phase curve [J/kg]
inline constexpr Int CriticalPressureEstimate = 27;           //!< [Pa]
inline constexpr Int CriticalTemperatureEstimate = 28;        //!< [K]
inline constexpr Int LiquidViscosityLogChangePerKelvin = 29;  //!< ln(mu_L(T) / mu_L(T-1))
inline constexpr Int SlotFactor = 30;                         //!< 1, or the stream slot's factor
inline constexpr Int LiquidTempOffset = 31;                   //!< end mode 3: liquid at T + this [K]
inline constexpr Int VapourTempOffset = 32;                   //!< end mode 3: vapour at liquid + this [K]
inline constexpr Int LiquidPhaseFraction = 33;
inline constexpr Int VapourPhaseFraction = 34;
inline constexpr Int LiquidPhaseEnthalpy = 35;    //!< at the liquid temperature [J/kg]
inline constexpr Int VapourPhaseEnthalpy = 36;    //!< at the vapour temperature [J/kg]
inline constexpr Int LiquidMolecularWeight = 37;  //!< [kg/kmol]
inline constexpr Int VapourMolecularWeight = 38;  //!< [kg/kmol]
inline constexpr Int HomogeneousDensity = 39;     //!< 1 / (x / rhoV + (1 - x) / rhoL) [kg/m3]
inline constexpr Int SlotKindValue = 40;          //!< the stream's slot kind, as a real
//! 1 - min(1, non-condensable mass fraction / quality).
inline constexpr Int CondensableVapourFraction = 41;
//! Non-condensable mass fraction x (dx/dT) / x^2, at least 0 [1/K].
inline constexpr Int NonCondensableFractionSlope = 42;
inline constexpr Int InertGasMolecularWeight = 43;  //!< the non-condensing gas [kg/kmol]
inline constexpr Int DiffusionCoefficient = 44;     //!< of the vapour pair at T [m2/s]
inline constexpr Int MassTransferFactor = 45;
//! Items without a meaning of their own: 0 after a full end-state call.
inline constexpr Int SpareItem46 = 46;
inline constexpr Int SpareItem47 = 47;
inline constexpr Int SpareItem48 = 48;
inline constexpr Int SpareItem49 = 49;
inline constexpr Int RegionCodeValue = 50;  //!< region code of the state solve, as a real

//! Values of item 20.
inline constexpr Real kPropertiesFilled = 24.0;
inline constexpr Real kLevelItemsFilled = 30.0;
inline constexpr Real kEndItemsFilled = 45.0;
}  // namespace lss

}  // namespace pf
