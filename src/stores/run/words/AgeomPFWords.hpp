#pragma once
// Named words of `AgeomPF`, the exchanger-block geometry of the array model
// [m]. Only the words the engine reads or writes are named; each comment gives
// the input item that fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAgeomPFCoreLength = 1;             //!< (104.4)
inline constexpr Int kAgeomPFCoreWidth = 2;              //!< (104.5)
inline constexpr Int kAgeomPFSideBarWidth = 4;           //!< (103.3)
inline constexpr Int kAgeomPFStackHeight = 3;            //!< cap sheets, sheets and layers (104.6)
inline constexpr Int kAgeomPFEffectiveWidth = 5;         //!< (103.1)
inline constexpr Int kAgeomPFPartingSheetThickness = 6;  //!< (103.2)
inline constexpr Int kAgeomPFCapSheetThickness = 7;      //!< (104.3)
//! Metal cross-sections across the block [m2]: the parting sheets, cap sheets
//! and side bars; the fins of all layers; the cross-section conducting along
//! the block that the longitudinal-conduction option selects (all exchangers).
inline constexpr Int kAgeomPFSheetMetalCrossSection = 8;
inline constexpr Int kAgeomPFFinMetalCrossSection = 9;
inline constexpr Int kAgeomPFConductionCrossSection = 10;
inline constexpr Int kAgeomPFKettleDiameter = 11;         //!< internal diameter of a kettle (123.1)
inline constexpr Int kAgeomPFKettleExchangerHeight = 12;  //!< height of the exchanger in the kettle (123.2)
//! Start and end of the span of the heat-transfer zones of all layer types,
//! from end A
inline constexpr Int kAgeomPFZoneSpanStart = 13;
inline constexpr Int kAgeomPFZoneSpanEnd = 14;
inline constexpr Int kAgeomPFKettleLiquidHeight = 15;  //!< (123.5)
//! Core extents: the least and greatest inner edge of the sides of hot streams
//! (17, 18) and of the other streams (19, 20).
inline constexpr Int kAgeomPFHotCoreStart = 17;
inline constexpr Int kAgeomPFHotCoreEnd = 18;
inline constexpr Int kAgeomPFOtherCoreStart = 19;
inline constexpr Int kAgeomPFOtherCoreEnd = 20;
inline constexpr Int kAgeomPFLengthEndA = 21;          //!< from end A to the heat-transfer length
inline constexpr Int kAgeomPFLengthEndB = 22;          //!< from the heat-transfer length to end B
inline constexpr Int kAgeomPFHeatTransferLength = 23;  //!< core length less the two end lengths
//! Weights of all exchangers in parallel [kg]: empty, full of water, in
//! operation (its fluid at the largest end density of each stream) and in
//! operation at the mean local density of each stream (no host key).
inline constexpr Int kAgeomPFWeightEmpty = 24;
inline constexpr Int kAgeomPFWeightFullWater = 25;
inline constexpr Int kAgeomPFWeightOperating = 26;
inline constexpr Int kAgeomPFWeightMeanDensity = 27;
inline constexpr Int kAgeomPFCoreSpan = 28;  //!< greatest less least inner edge of all sides

}  // namespace pf
