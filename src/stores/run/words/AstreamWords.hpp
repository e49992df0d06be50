#pragma once
// Named words of `Astream`(word, stream), the per-stream process data of the
// array model (SI). Only the words the engine reads or writes are named; each
// comment gives the input item that fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAstreamMassFlow = 1;             //!< [kg/s], times the flow multiplier (202.2)
inline constexpr Int kAstreamHeatLoad = 2;             //!< [W] (205.1)
inline constexpr Int kAstreamAllowedPressureLoss = 3;  //!< [Pa] (204.4)
inline constexpr Int kAstreamPressureLoss = 4;         //!< [Pa] (207.6)
inline constexpr Int kAstreamFoulingResistance = 5;    //!< [m2 K/W] (204.5)
inline constexpr Int kAstreamDesignPressure = 6;       //!< [Pa] (132.6)
//! Written by the stream set-up once every stream is complete: the stream's
//! maximum heat load [W], its flow [kg/s] and heat load [W] as completed (a
//! parent's completed flow is what stays inside after its draw-offs).
inline constexpr Int kAstreamMaximumLoad = 7;
inline constexpr Int kAstreamCompletedFlow = 8;
inline constexpr Int kAstreamCompletedLoad = 9;
inline constexpr Int kAstreamMinimumPressure = 10;  //!< [Pa] (205.4)
//! Pressure levels (property curves) a stream may have, on every path: the
//! deck's stream data sets, the host's curves and their pressures, item 218.2.
inline constexpr Int kPressureLevelsPerStream = 5;
//! Pressure level k of the property curves at word kAstreamFirstPressureLevel
//! + k - 1, k = 1 to kPressureLevelsPerStream [Pa] (216.k).
inline constexpr Int kAstreamFirstPressureLevel = 11;
inline constexpr Int kAstreamLowTemperature = 16;   //!< low end of the property range [K] (208.1)
inline constexpr Int kAstreamHighTemperature = 17;  //!< high end of the property range [K] (208.2)
inline constexpr Int kAstreamLiquidHead = 18;       //!< of a thermosiphon stream [Pa] (208.3)
//! Total of the stream's relative layer flows (215.6); by default its number of layers
inline constexpr Int kAstreamLayerFlowTotal = 19;
inline constexpr Int kAstreamFractionOfMaximumLoad = 20;  //!< (208.4)
//! Given liquid, two-phase and vapour heat-transfer coefficients at words
//! kAstreamFirstCoefficient + 0, 1, 2 [W/(m2 K)] (206.1 to 206.3), their
//! multipliers at kAstreamFirstCoefficientMultiplier + 0, 1, 2 (206.4 to 206.6).
inline constexpr Int kAstreamFirstCoefficient = 21;
inline constexpr Int kAstreamFirstCoefficientMultiplier = 24;
inline constexpr Int kAstreamPressureDropMultiplier = 27;  //!< (207.5)
inline constexpr Int kAstreamInletNozzleHeads = 28;        //!< velocity heads lost in the inlet nozzle (222.3)
inline constexpr Int kAstreamOutletNozzleHeads = 29;       //!< velocity heads lost in the outlet nozzle (222.4)
inline constexpr Int kAstreamDrawnOff = 30;                //!< fraction drawn off in all
inline constexpr Int kAstreamCrossPassHeads = 31;          //!< velocity heads between crossflow passes (215.2)
inline constexpr Int kAstreamPresetDeltaT = 32;            //!< preset temperature difference [K] (219.3)
inline constexpr Int kAstreamFirstLayerExcess = 33;        //!< flow excess of the first layer [%] (215.3)
inline constexpr Int kAstreamLastLayerExcess = 34;         //!< flow excess of the last layer [%] (215.4)
inline constexpr Int kAstreamFlowMultiplier = 35;          //!< (212.3)
//! A draw-off stream's flow [kg/s] and heat load [W], written by the stream set-up.
inline constexpr Int kAstreamDrawOffFlow = 41;
inline constexpr Int kAstreamDrawOffLoad = 42;

}  // namespace pf
