#pragma once
// Named words of `StreamPointResults`(word, row, stream), the per-stream point
// results along the exchanger, each with the host key that reads it. Only the
// words the engine writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kStreamPointPressure = 1;                    //!< `StreamPoint_Pressure` [Pa]
inline constexpr Int kStreamPointTemperature = 2;                 //!< `StreamPoint_Temperature` [K]
inline constexpr Int kStreamPointEnthalpy = 3;                    //!< specific enthalpy, no key [J/kg]
inline constexpr Int kStreamPointQuality = 4;                     //!< `StreamPoint_Quality`
inline constexpr Int kStreamPointHeatLoad = 5;                    //!< `StreamPoint_HeatLoad` [W]
inline constexpr Int kStreamPointWallTemperature = 6;             //!< `StreamPoint_WallTemperature` [K]
inline constexpr Int kStreamPointPressureChange = 7;              //!< `StreamPoint_PressureChange` [Pa]
inline constexpr Int kStreamPointHeatFlux = 8;                    //!< `StreamPoint_HeatFlux` [W/m2]
inline constexpr Int kStreamPointEffectiveCoefficient = 9;        //!< `StreamPoint_HeatTransferCoefficientEffective`
inline constexpr Int kStreamPointCoefficient = 10;                //!< `StreamPoint_HeatTransferCoefficient` [W/(m2 K)]
inline constexpr Int kStreamPointFinEfficiency = 11;              //!< `StreamPoint_FinEfficiency`
inline constexpr Int kStreamPointFrictionGradient = 12;           //!< `StreamPoint_FrictionPressureGadient` [Pa/m]
inline constexpr Int kStreamPointGravityGradient = 13;            //!< `StreamPoint_GravityPressureGadient` [Pa/m]
inline constexpr Int kStreamPointNumber = 14;                     //!< `StreamPoint_PointNumber`
inline constexpr Int kStreamPointDistanceFromA = 15;              //!< `StreamPoint_DistanceFromA` [m]
inline constexpr Int kStreamPointConductance = 16;                //!< `StreamPoint_Conductance` [W/(m K)]
inline constexpr Int kStreamPointLiquidReynolds = 17;             //!< `StreamPoint_ReynoldsLiquid`
inline constexpr Int kStreamPointVapourReynolds = 18;             //!< `StreamPoint_ReynoldsVapor`
inline constexpr Int kStreamPointVoidFraction = 19;               //!< `StreamPoint_VoidFraction`

}  // namespace pf
