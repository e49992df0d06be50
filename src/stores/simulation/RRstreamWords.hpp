#pragma once
// Named words of `RRstream`(word, stream), the per-stream results of a
// simulation, each with the host key that reads it. Only the words the engine
// reads or writes are named. `RRpThx` holds the result end conditions in the
// places of `ApThx` (ApThxWords.hpp).

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kRRstreamFlowRate = 1;           //!< `Strm_FlowRate` [kg/s]
inline constexpr Int kRRstreamHeatLoad = 2;           //!< `Strm_HeatLoad` [W]
inline constexpr Int kRRstreamMaxPressureLoss = 3;    //!< `Strm_MaxPressureLoss`, allowed [Pa]
inline constexpr Int kRRstreamAreaRatio = 4;          //!< `Strm_AreaRatio`
inline constexpr Int kRRstreamFoulingResistance = 5;  //!< `Strm_FoulingResistance` [m2 K/W]
//! Velocity heads G^2/rho in the two pad regions of the inlet and the outlet
//! distributor [Pa]: `StrRhoVSq_InletDistrib1`, `_InletDistrib2`,
//! `StrRhoVSq_OutletDistrib1`, `_OutletDistrib2`.
inline constexpr Int kRRstreamRhoVSqInletDistrib1 = 6;
inline constexpr Int kRRstreamRhoVSqInletDistrib2 = 7;
inline constexpr Int kRRstreamRhoVSqOutletDistrib1 = 8;
inline constexpr Int kRRstreamRhoVSqOutletDistrib2 = 9;
inline constexpr Int kRRstreamLayerHeatLoad = 11;      //!< `Strm_LayerHeatLoad`, per layer [W]
inline constexpr Int kRRstreamMeanHTC = 12;            //!< `Strm_MeanHTC`, load-weighted film coefficient [W/(m2 K)]
inline constexpr Int kRRstreamMeanFinEfficiency = 13;  //!< `Strm_MeanFinEfficiency`, load-weighted
inline constexpr Int kRRstreamBubblePoint = 14;        //!< `Strm_BubblePoint` [K]
inline constexpr Int kRRstreamDewPoint = 15;           //!< `Strm_DewPoint` [K]
inline constexpr Int kRRstreamDeltaTmean = 16;         //!< `Strm_DeltaTmean`, load-weighted stream-to-wall [K]
inline constexpr Int kRRstreamDeltaTmin = 17;          //!< `Strm_DeltaTmin` [K]
inline constexpr Int kRRstreamMaxHeatLoad = 19;        //!< `Strm_MaxHeatLoad` [W]
inline constexpr Int kRRstreamFractionMaxLoad = 20;    //!< `Strm_FractionMaxLoad`
inline constexpr Int kRRstreamConvergenceQ = 21;       //!< `Strm_ConvergenceQ` [%]
inline constexpr Int kRRstreamMaxVarianceQ = 22;       //!< `Strm_MaxVarianceQ` [%]
inline constexpr Int kRRstreamConvergenceP = 23;       //!< `Strm_ConvergenceP` [%]
//! Liquid and vapour flows at the inlet and the outlet [kg/s]: the stream's
//! flow times 1 - x and x, x the quality evaluated at the end.
inline constexpr Int kRRstreamLiquidFlowIn = 24;
inline constexpr Int kRRstreamVapourFlowIn = 25;
inline constexpr Int kRRstreamLiquidFlowOut = 26;
inline constexpr Int kRRstreamVapourFlowOut = 27;
inline constexpr Int kRRstreamTotalPressureDrop = 30;  //!< `Strm_TotalPressureDrop` [Pa]
inline constexpr Int kRRstreamPercentSpecLoad = 31;    //!< `Strm_PercentSpecLoad` [%]
inline constexpr Int kRRstreamPressureDrop = 32;       //!< `Strm_PressureDrop`, frictional [Pa]
inline constexpr Int kRRstreamPercentAllowedDP = 33;   //!< `Strm_PercentAllowedDP` [%]
inline constexpr Int kRRstreamPressureChange = 34;     //!< `Strm_PressureChange` [Pa]
//! The factor the reported pressure drops were multiplied by (no host key).
inline constexpr Int kRRstreamPressureDropFactor = 35;
// The nozzles and distributors: velocity heads rho v^2 [Pa], velocities [m/s]
// and mass fluxes [kg/(m2 s)].
inline constexpr Int kRRstreamInletNozzleRhoVSq = 36;       //!< `StrMflux_InletNozzleRhoVsq`
inline constexpr Int kRRstreamOutletNozzleRhoVSq = 37;      //!< `StrMflux_OutletNozzleRhoVsq`
inline constexpr Int kRRstreamInletNozzleVelocity = 38;     //!< `StrMflux_InletNozzleVelocity`
inline constexpr Int kRRstreamOutletNozzleVelocity = 39;    //!< `StrMflux_OutletNozzleVelocity`
inline constexpr Int kRRstreamMassFluxInletNozzle = 41;     //!< `StrMflux_InletNozzle`
inline constexpr Int kRRstreamMassFluxInletDistrib1 = 42;   //!< `StrMflux_InletDistrib1`
inline constexpr Int kRRstreamMassFluxInletDistrib2 = 43;   //!< `StrMflux_InletDistrib2`
inline constexpr Int kRRstreamMassFluxInletMainFin = 44;    //!< `StrMflux_InletMainFin`
inline constexpr Int kRRstreamMassFluxOutletMainFin = 45;   //!< `StrMflux_OutletMainFin`
inline constexpr Int kRRstreamMassFluxOutletDistrib2 = 46;  //!< `StrMflux_OutletDistrib2`
inline constexpr Int kRRstreamMassFluxOutletDistrib1 = 47;  //!< `StrMflux_OutletDistrib1`
inline constexpr Int kRRstreamMassFluxOutletNozzle = 48;    //!< `StrMflux_OutletNozzle`

}  // namespace pf
