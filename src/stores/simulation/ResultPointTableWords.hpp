#pragma once
// Named columns (first index) of the `ResultPointTable` of the simulation
// results, whose second index is the result point. Only the columns the engine
// reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kResultPointDistanceFromA = 2;  //!< [m] `Point_DistanceFromA`
//! [K] stream s's temperature in column kResultPointFirstStreamTemperature + s - 1
//! (`StreamPoint_Temperature_Str1` to `_Str20`).
inline constexpr Int kResultPointFirstStreamTemperature = 21;

}  // namespace pf
