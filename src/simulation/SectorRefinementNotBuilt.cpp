// The solver steps of a core divided into cells or layers, not in this build
// yet: the layer flow redistribution, the cell split and the per-layer
// replication. The solver calls them only when a run divides its core (steps
// across the core above 1, or the layer-by-layer phase), and then each raises
// NotAvailable; a standard core never reaches them.
#include "simulation/paths/SectorCellSplit.hpp"
#include "simulation/paths/SectorLayerReplication.hpp"
#include "simulation/steps/LayerFlowRedistribution.hpp"

namespace pf {

void RedistributeSideLayerFlows(SideRecord&, PathTable&, SectorTable&, PointTable&, NodeTable&) {
    throw NotAvailable("RedistributeSideLayerFlows");
}
void RedistributeThermosiphonLayerFlows(Int, const SolverControlBlock&, SideRecord&, PathTable&, SectorTable&,
                                        PointTable&) {
    throw NotAvailable("RedistributeThermosiphonLayerFlows");
}
void SplitSectorsIntoCells(SolverControlBlock&, PathTable&, SectorTable&, PointTable&) {
    throw NotAvailable("SplitSectorsIntoCells");
}
void ReplicateSectorsPerLayer(SolverControlBlock&, PathTable&, SectorTable&, PointTable&) {
    throw NotAvailable("ReplicateSectorsPerLayer");
}

}  // namespace pf
