#include "stores/simulation/NetworkModel.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "stores/ResetStore.hpp"

namespace pf {

namespace {

static_assert(std::is_trivially_copyable_v<NetworkModel> && std::is_trivially_destructible_v<NetworkModel>,
              "the store lives in plain zeroed memory and is made record by record");

//! The store's memory: zeroed, so that it takes no room in the library file
//! and a page of it costs nothing until a record on it is made. A byte array
//! holds objects of the store's plain types from the start of its life.
alignas(NetworkModel) std::byte storeBytes[sizeof(NetworkModel)];

NetworkRecordsMade made;

NetworkModel& BuildStore() {
    auto* store = std::launder(reinterpret_cast<NetworkModel*>(storeBytes));
    // Every table but the sectors and the points is small: built whole.
    std::construct_at(&store->Control);
    std::construct_at(&store->Sides);
    std::construct_at(&store->Reserved);
    std::construct_at(&store->Paths);
    std::construct_at(&store->Nodes);
    return *store;
}

}  // namespace

NetworkModel& networkModel() {
    static NetworkModel& store = BuildStore();
    return store;
}

void MakeNetworkRecords(Int sectors, Int points) {
    NetworkModel& m = networkModel();
    const Int lastSector = std::clamp<Int>(sectors, 0, NetworkModel::MaxSectors);
    const Int lastPoint = std::clamp<Int>(points, 0, NetworkModel::MaxPoints);
    for (Int k = made.Sectors + 1; k <= lastSector; ++k) std::construct_at(&m.Sectors(k));
    for (Int k = made.Points + 1; k <= lastPoint; ++k) std::construct_at(&m.Points(k));
    made.Sectors = std::max(made.Sectors, lastSector);
    made.Points = std::max(made.Points, lastPoint);
}

NetworkRecordsMade MadeNetworkRecords() { return made; }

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
