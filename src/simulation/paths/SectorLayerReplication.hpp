#pragma once
// The replication of the sectors per layer at the start of the solver's
// layer-by-layer phase.

#include "stores/simulation/NetworkModel.hpp"

namespace pf {

//! Replicates every sector once per layer with the layer's flow factors,
//! appending the new sectors and points behind the existing ones and
//! re-pointing the paths to them; at the model's sector or point capacity the
//! model stays unchanged.
void ReplicateSectorsPerLayer(SolverControlBlock& control, PathTable& paths, SectorTable& sectors,
                              PointTable& points);

}  // namespace pf
