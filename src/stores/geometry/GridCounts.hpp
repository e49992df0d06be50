#pragma once
// The grid counts of a simulation run's axial position lists.

#include "support/FixedArray.hpp"

namespace pf {

//! The counts of the grid, by the words below. Reset with the array model at
//! every start-up.
struct GridCounts {
    IntArray1<5> words{};
};

inline constexpr Int kGridCompositePoints = 1;  //!< composite-curve points
inline constexpr Int kGridPointsInAll = 2;      //!< width positions times axial grid points
inline constexpr Int kGridWidthPositions = 3;
inline constexpr Int kGridAxialBoundaries = 4;
inline constexpr Int kGridAxialPoints = 5;

extern GridCounts gridCounts;

}  // namespace pf
