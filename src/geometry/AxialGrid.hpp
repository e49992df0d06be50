#pragma once
// The load split points along the core length: their proposed positions from
// the heat-transfer zones and end bars of the layer element lists, and their
// snapping onto the result points of a run. The input checks propose and check
// the split points; the simulation and the design's hand-over of the chosen
// exchanger snap them, the hand-over proposing them first.

#include "support/Types.hpp"

namespace pf {

//! Finds the span of the heat-transfer zones of all layer types (`AgeomPF`
//! zone span words, one load section in `IgeomPF`) and, unless `requested` is
//! 0, proposes that many split positions (-1: the routine chooses 3 to 6) at
//! the end bars inside the span, merging, thinning or filling them to the
//! count; it stores the count in `Ioption` and `requested`, the load sections
//! in `IgeomPF` and the positions, cut down to whole 5 mm, as the split
//! distances of `Aoption`. A requested count outside -1 to 6 is held to it.
void BuildAxialGridFromZones(Int& requested);

//! Maps every split distance to the nearest result point of the run (the
//! earlier one on a tie) and records that point's number and distance from end
//! A in the split point words of `Ioption` and `Aoption`. Distances outside the
//! span of the result points are first scaled from the core length onto that
//! span; a distance at or beyond the last result point takes the last point.
//! Without split points or result points nothing is written.
void SnapSplitPointsToAxialGrid();

}  // namespace pf
