#pragma once
// The grid counts of a simulation run's axial position lists.

#include "support/FixedArray.hpp"

namespace pf {

//! Word 1 the composite-curve point count; 2 = word 3 x word 5; 3 the number of
//! width positions; 4 the number of axial boundaries; 5 the number of axial grid
//! points. Reset with the array model at every start-up.
struct GridCounts {
    IntArray1<5> words{};
};

extern GridCounts gridCounts;

}  // namespace pf
