#pragma once
// Named slots (first index) of `StreamPointResults`(slot, result index,
// stream) of the simulation results: a stream's values at one cell of the
// result grid, each with the host key that reads it. Slots 22 to 25 are not
// used.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kStreamPointPressure = 1;         //!< `StreamPoint_Pressure` [Pa]
inline constexpr Int kStreamPointTemperature = 2;      //!< `StreamPoint_Temperature` [K]
inline constexpr Int kStreamPointEnthalpy = 3;         //!< specific enthalpy (no host key) [J/kg]
inline constexpr Int kStreamPointQuality = 4;          //!< `StreamPoint_Quality`
inline constexpr Int kStreamPointHeatLoad = 5;         //!< `StreamPoint_HeatLoad`, cumulative [W]
inline constexpr Int kStreamPointWallTemperature = 6;  //!< `StreamPoint_WallTemperature` [K]
inline constexpr Int kStreamPointPressureChange = 7;   //!< `StreamPoint_PressureChange`, from the inlet [Pa]
inline constexpr Int kStreamPointHeatFlux = 8;         //!< `StreamPoint_HeatFlux` [W/m2]
//! `StreamPoint_HeatTransferCoefficientEffective` [W/(m2 K)]
inline constexpr Int kStreamPointEffectiveHTC = 9;
inline constexpr Int kStreamPointFilmHTC = 10;           //!< `StreamPoint_HeatTransferCoefficient` [W/(m2 K)]
inline constexpr Int kStreamPointFinEfficiency = 11;     //!< `StreamPoint_FinEfficiency`
inline constexpr Int kStreamPointFrictionGradient = 12;  //!< `StreamPoint_FrictionPressureGadient` [Pa/m]
inline constexpr Int kStreamPointGravityGradient = 13;   //!< `StreamPoint_GravityPressureGadient` [Pa/m]
inline constexpr Int kStreamPointGridPoint = 14;         //!< `StreamPoint_PointNumber`
inline constexpr Int kStreamPointDistance = 15;          //!< `StreamPoint_DistanceFromA` [m]
inline constexpr Int kStreamPointConductance = 16;       //!< `StreamPoint_Conductance` [W/(m K)]
inline constexpr Int kStreamPointReynoldsLiquid = 17;    //!< `StreamPoint_ReynoldsLiquid`
inline constexpr Int kStreamPointReynoldsVapour = 18;    //!< `StreamPoint_ReynoldsVapor`
inline constexpr Int kStreamPointVoidFraction = 19;      //!< `StreamPoint_VoidFraction`
inline constexpr Int kStreamPointCrossflowPass = 20;     //!< `StreamPoint_CrossflowPass`
inline constexpr Int kStreamPointTotalGradient = 21;     //!< `StreamPoint_TotalPressureGradient` [Pa/m]

}  // namespace pf
