#pragma once
// The layer results of a solved exchanger: the heat load of each layer type
// overall and per load section with the cumulative zig-zag load curve over
// the stack, and, after the layer-by-layer phase, the temperature and quality
// ranges of each layer type at each axial position, the wall temperature
// statistics of each position, the wall and layer temperatures at the report
// positions, the largest temperature difference between adjacent layers and
// a per-stream list of its layers. Nothing is recorded in the message log.

#include "stores/simulation/NetworkModel.hpp"

namespace pf {

//! Fills `LayerLoadResults` of every layer type present in the stack and the
//! `ZigZagResults` from the loads of the sectors the paths of sectors reach,
//! that is from the solution the solver ended with: its cells after a
//! division into cells, its layers after the layer-by-layer replication. A
//! sector's load m (h_out - h_in) counts to its layer type, in pieces along
//! its points by the load sections (the load split points, snapped to the
//! axial grid first), so that the loads of a stream's layer types add up to
//! the stream's. A layer type without layers keeps its per-layer slots
//! unset, and a run without heat load its zig-zag curves after their first
//! value.
void BuildLayerLoadAndZigZagResults(const SolverControlBlock& control, const PathTable& paths,
                                    const SectorTable& sectors, const PointTable& points);

//! Fills `LayerPointResults` slots 3 to 5 and 7 to 11, `ResultPointTable`
//! slots 3 to 11, `LayerDetailResults`, `LayerSavedTemperatures`,
//! `PartingSheetTemperatures`, `PartingSheetDistances` and the largest
//! temperature difference between adjacent layers, walking the stack chain of
//! every axial position of the network model.
void BuildLayerDetailResults();

}  // namespace pf
