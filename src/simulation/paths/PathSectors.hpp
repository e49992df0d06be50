#pragma once
// The sectors of a path, built from the geometry sides of the array model:
// one sector per geometry side of a chain (sides linked through
// redistributors), numbered like the side, with its point range, layer data,
// areas, end positions, junctions and flow shares; the junctions a path
// meets; and the path's heat-transfer area summed over its sector chain.
// Nothing is logged.

#include <cstdlib>

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Builds the sectors of the chain of geometry sides that starts at `side`,
//! each as the sector of the side's number (reset first), for the path of the
//! chain's stream; the chain's sides take the stream, layer type, flow
//! direction and cross-flow pass of its first side. Every junction an end
//! meets (an end kind above 2) is stored in the sector and registered for the
//! path. On return `side` holds the chain's last side. A sector already built
//! (a chain meeting one built before, or itself) is an internal error.
void BuildPathSectors(PathRecord& path, Int& side, SectorTable& sectors, NodeTable& nodes);

//! Registers junction `node` of `stream` for `path`: a junction not met
//! before counts in the path's `NodeCount` and is listed while the list has
//! room (the first five); the junction takes its number and side in any case.
void RegisterPathNode(Int node, Int stream, PathRecord& path, NodeTable& nodes);

//! Path `pathNumber`'s `AreaHT`: the sum over its sector chain, or, for a
//! collector path, the sum of its branch paths' own sums (each stored in the
//! branch path).
void SumPathSectorTotals(Int pathNumber, const SectorTable& sectors, PathTable& paths);

//! total := the sum of `AreaHT` along the path's sector chain [m2].
void SumSectorChainArea(const PathRecord& path, Real& total, const SectorTable& sectors);

//! Calls visit(sector number) for each sector of the chain that starts at
//! `first`, following the links by their magnitude (a negative link starts a
//! parallel branch) until a link of 0. Each link is read before its sector is
//! visited.
template <typename Sectors, typename Visit>
void WalkSectorChain(Int first, Sectors& sectors, Visit visit) {
    for (Int s = first; s > 0;) {
        const Int link = sectors(s).InextSector;
        visit(s);
        s = std::abs(link);
    }
}

}  // namespace pf
