#pragma once
// Named columns (first index) of the `ResultPointTable` of the simulation
// results, whose second index is the result point. Only the columns the engine
// reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kResultPointNumber = 1;         //!< `Point_PointNumber`, the grid point
inline constexpr Int kResultPointDistanceFromA = 2;  //!< [m] `Point_DistanceFromA`
// The wall temperatures of the stack at the position.
inline constexpr Int kResultPointWallMean = 3;              //!< [K] `WallTemp_Mean`
inline constexpr Int kResultPointWallRange = 4;             //!< [K] `WallTemp_Range`
inline constexpr Int kResultPointWallMinimum = 5;           //!< [K] `WallTemp_Minimum`
inline constexpr Int kResultPointWallMaximum = 6;           //!< [K] `WallTemp_Maximum`
inline constexpr Int kResultPointMaxTwTw = 7;               //!< [K] `WallTemp_MaxTwTw`
inline constexpr Int kResultPointMaxTwTwLayerType = 8;      //!< `WallTemp_MaxTwTwLayerType`
inline constexpr Int kResultPointMaxTwTwLayerNumber = 9;    //!< `WallTemp_MaxTwTwLayerNumber`
inline constexpr Int kResultPointMaxTwWallNumber = 10;      //!< `WallTemp_MaxTwWallNumber`
inline constexpr Int kResultPointMinTwWallNumber = 11;      //!< `WallTemp_MinTwWallNumber`
inline constexpr Int kResultPointHeatLoad = 12;             //!< [W] `Point_HeatLoad`, cumulative from end A
inline constexpr Int kResultPointHeatLoadFraction = 13;     //!< `Point_HeatLoadFraction`
inline constexpr Int kResultPointMeanTemperatureHot = 14;   //!< [K] `Point_MeanTemperatureHot`
inline constexpr Int kResultPointMeanTemperatureCold = 15;  //!< [K] `Point_MeanTemperatureCold`
//! [K] `Point_MeanTemperatureDifference`, hot less cold
inline constexpr Int kResultPointMeanTemperatureDifference = 16;
//! [K] the lowest hot-stream less the highest cold-stream temperature (no host key)
inline constexpr Int kResultPointLeastDifference = 17;
inline constexpr Int kResultPointWidthPosition = 18;  //!< [m] across the width (no host key)
//! [K] stream s's temperature in column kResultPointFirstStreamTemperature + s - 1
//! (`StreamPoint_Temperature_Str1` to `_Str20`).
inline constexpr Int kResultPointFirstStreamTemperature = 21;

}  // namespace pf
