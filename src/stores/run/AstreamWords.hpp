#pragma once
// Named words of `Astream`(word, stream), the per-stream process data of the
// array model (SI). Only the words the engine reads or writes are named; each
// comment gives the input item that fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAstreamMassFlow = 1;                 //!< [kg/s], times the flow multiplier (202.2)
inline constexpr Int kAstreamHeatLoad = 2;                 //!< [W] (205.1)
inline constexpr Int kAstreamAllowedPressureLoss = 3;      //!< [Pa] (204.4)
inline constexpr Int kAstreamPressureLoss = 4;             //!< [Pa] (207.6)
inline constexpr Int kAstreamDesignPressure = 6;           //!< [Pa] (132.6)
//! Pressure level k of the property curves at word kAstreamFirstPressureLevel
//! + k - 1, k = 1 to 5 [Pa] (216.k).
inline constexpr Int kAstreamFirstPressureLevel = 11;
inline constexpr Int kAstreamLowTemperature = 16;          //!< low end of the property range [K] (208.1)
inline constexpr Int kAstreamHighTemperature = 17;         //!< high end of the property range [K] (208.2)
inline constexpr Int kAstreamLiquidHead = 18;              //!< liquid-head pressure of a thermosiphon stream [Pa] (208.3)
inline constexpr Int kAstreamFractionOfMaximumLoad = 20;   //!< (208.4)
inline constexpr Int kAstreamFlowMultiplier = 35;          //!< (212.3)

}  // namespace pf
