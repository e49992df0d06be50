#pragma once
// Named words of `AxialTemperatureEnvelope`(word, position), the record of ten
// reals per axial position of the grid that the simulation keeps with the
// array model (its axial station table). Only the words the engine reads or
// writes are named.

#include "support/Types.hpp"

namespace pf {

//! The overlap coordinate: the length from the first position over which hot
//! and cold streams are both present [m].
inline constexpr Int kAxialStationOverlap = 1;
//! The solver's temperature envelopes at the position [K].
inline constexpr Int kAxialStationHighestHot = 2;
inline constexpr Int kAxialStationHighestCold = 3;
inline constexpr Int kAxialStationLowestHot = 4;
inline constexpr Int kAxialStationLowestCold = 5;
//! The heat leak per unit length at the position [W/m] (the solver steps'
//! axial element table item 6).
inline constexpr Int kAxialStationHeatLeak = 6;

}  // namespace pf
