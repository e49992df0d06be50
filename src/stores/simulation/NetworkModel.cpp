#include "stores/simulation/NetworkModel.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

NetworkModel& networkModel() {
    static NetworkModel store;
    return store;
}

void InitSolverControlBlock(SolverControlBlock& block) {
    using B = SolverControlBlock;
    ResetStoreExcept(block, &B::LayerGroupCount, &B::CellsPerLayerGroup, &B::HistoryInterval, &B::Words30to36);
}

void InitSideRecord(SideRecord& side) { ResetStoreExcept(side, &SideRecord::Word23, &SideRecord::DpLimit); }

void InitReservedRecord(ReservedRecord& record) { ResetStore(record); }

void InitPathRecord(PathRecord& path) { ResetStore(path); }

void InitSectorRecord(SectorRecord& sector) {
    using S = SectorRecord;
    ResetStoreExcept(sector, &S::Words29to31, &S::AreaHTBase, &S::FlowArea);
}

void InitPointRecord(PointRecord& point) { ResetStore(point); }

void InitNodeRecord(NodeRecord& node) { ResetStore(node); }

}  // namespace pf
