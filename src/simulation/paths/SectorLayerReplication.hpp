#pragma once
// The replication of the sectors per layer at the start of the solver's
// layer-by-layer phase, with each stream's per-layer flow distribution.

#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! One flow factor per layer of the stacking pattern (0 for a layer that
//! does not carry the stream).
using LayerFlowFactors = RealArray1<360>;

//! Replicates every geometry side's sector once per layer of its layer type
//! in the stacking pattern, each copy one layer's share of area and flow
//! times the stream's layer flow factor, appending the new sectors and points
//! behind the existing ones, re-pointing the paths to them and linking the
//! points of successive layers at each axial position. At the model's sector
//! or point capacity, and on a model already divided into cells, the model
//! stays unchanged.
void ReplicateSectorsPerLayer(SolverControlBlock& control, PathTable& paths, SectorTable& sectors, PointTable& points);

//! factors := the relative flow of each layer of the pattern that carries
//! `stream`, from the stream's layer flow specification: a profile from the
//! first to the last layer's excess with a parabolic correction to mean 1
//! (two layers: the two end values scaled to mean 1), or its relative layer
//! flows; over several layer types weighted by their layer heights so that
//! the area-weighted mean is 1.
void ComputeLayerFlowFactors(Int stream, LayerFlowFactors& factors);

//! Links point `point` of layer `layer` to the point of the previous layer
//! (the base points for layer 1) at the same axial position: that point's
//! `Iother` is `point`, and `point`'s `IotherBack` is it. Without such a
//! point nothing is linked.
void LinkLayerPoint(Int layer, Int point, const SolverControlBlock& control, PointTable& points);

}  // namespace pf
