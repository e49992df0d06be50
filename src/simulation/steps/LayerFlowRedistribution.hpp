#pragma once
// The layer flow redistribution of a side divided into cells: each parallel
// sector's flow balanced against its neighbours' pressure drops, the side's
// total flow kept, and the new flows moved towards when the stream's layer
// redistribution code asks for it.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Redistributes the flow of `side` (not a thermosiphon side) among the
//! parallel sectors of its first path.
void RedistributeSideLayerFlows(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                                NodeTable& nodes);

//! The same for a thermosiphon side; the solver loop passes `flag` 0.
void RedistributeThermosiphonLayerFlows(Int flag, const SolverControlBlock& control, SideRecord& side,
                                        PathTable& paths, SectorTable& sectors, PointTable& points);

}  // namespace pf
