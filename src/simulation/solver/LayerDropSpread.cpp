// The spread of the layer drops of each stream after the solve.
#include "simulation/solver/LayerDropSpread.hpp"

#include <algorithm>
#include <cstdlib>

#include "services/messages/RecordMessage.hpp"
#include "simulation/paths/ChainSteps.hpp"

namespace pf {

namespace {

//! The junctions a path's sectors may end at, and the chain ends (slot 0).
constexpr Int kEndGroups = NetworkModel::MaxNodes + 1;

}  // namespace

// The first drop sets both limits, so their starting values never enter the comparison.
void LayerDropRange::Take(Real drop) {
    if (count == 0) {
        least = largest = drop;
    } else {
        least = std::min(least, drop);
        largest = std::max(largest, drop);
    }
    ++count;
}

Real LayerDropRange::Spread() const {
    // Written as a negated test so that a largest drop that is zero, negative or not a number
    // gives 0 instead of a division. Drops of 80 and 100 give 0.2.
    if (!(largest > 0.0)) return 0.0;
    return (largest - least) / largest;
}

LayerDropRange WidestLayerDropRange(const PathRecord& path, const SectorTable& sectors) {
    Array1<LayerDropRange, kEndGroups> groups{};
    ChainSteps steps("WidestLayerDropRange", NetworkModel::MaxSectors);
    for (Int s = path.Ifirst; s > 0;) {
        steps.Take();
        const SectorRecord& sector = sectors(s);
        const Int node = sector.InodeOut;
        // The link may also be negative here: one chain ends, yet the walk goes on with the sector
        // it names.
        const bool chainEnd = node == 0 && sector.InextSector < 1;
        // The loss is cumulative, so only sectors at a junction or chain end count. Drops are
        // grouped by end point, chain ends in slot 1 and junction n in slot n + 1, because only
        // chains with a common end are compared.
        if ((node >= 1 && node <= NetworkModel::MaxNodes) || chainEnd) groups(node + 1).Take(-sector.CumFrictionLoss);
        s = std::abs(sector.InextSector);
    }
    LayerDropRange widest;
    for (Int k = 1; k <= kEndGroups; ++k)
        if (groups(k).Spread() > widest.Spread()) widest = groups(k);
    return widest;
}

void WarnOfWideLayerDrops(const SolverControlBlock& control, const PathTable& paths, const SectorTable& sectors,
                          RunStatus& status) {
    for (Int P = 1; P <= control.PathCount; ++P) {
        const PathRecord& path = paths(P);
        if (path.KnetPath != kPathOfSectors || path.Ifirst < 1) continue;
        const LayerDropRange range = WidestLayerDropRange(path, sectors);
        // A spread exactly at the limit gives no warning.
        if (range.Spread() <= kWideLayerDropSpread) continue;
        const Int stream = sectors(path.Ifirst).Istream;
        RecordMessage(msg::LayerDropsApart, status, stream, 0, 0, 0, range.least, range.largest);
    }
}

}  // namespace pf
