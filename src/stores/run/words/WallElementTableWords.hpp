#pragma once
// Named words of `WallElementTable`(word, element), the ten reals the
// simulation keeps per wall element (one per axial grid position) for the
// wall temperatures. Only the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kWallHeatLeak = 1;  //!< heat leak into the element [W]
//! Axial conductance factor: wall conductivity x conduction cross-section [W m/K].
inline constexpr Int kWallAxialConductance = 2;
//! Sum over the stacked points of HTC_stream x AreaL x fluid temperature, per
//! unit length of the exchanger [W/m].
inline constexpr Int kWallFilmTemperatureSum = 3;
//! Sum over the stacked points of HTC_stream x AreaL, per unit length [W/(m K)].
inline constexpr Int kWallFilmConductanceSum = 4;
inline constexpr Int kWallTemperature = 5;  //!< [K]
//! Heat leak plus the net axial conduction into the element [W].
inline constexpr Int kWallNetHeat = 6;

}  // namespace pf
