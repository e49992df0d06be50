#pragma once
// The first flow states of a side's path, its sectors, their end points and
// calculation points: the side's duty split over its sectors in proportion to
// heat-transfer area, the states interpolated linearly in pressure and
// specific enthalpy along every sector, flows split and joined at the side's
// junctions. Also the walk of a path's sectors that feeds each sector's inlet
// from its predecessor, the path inlet or a junction, which the standard
// start's balancing shares. Nothing is logged.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! The side's first path takes the side's inlet and outlet states, then its
//! sectors get their states (`StartPathSectorStates`). A side without a path
//! is left alone.
void StartSidePathStates(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                         NodeTable& nodes);

//! The states of every sector of `path`, walked by their links from the
//! path's first sector: each sector's outlet from its area share of the side's
//! duty (`AreaShareOutletState`), its points between its inlet and outlet
//! (`InterpolateSectorPointStates`). Writes the start copies of the path and
//! sector states.
void StartPathSectorStates(const SideRecord& side, PathRecord& path, SectorTable& sectors, PointTable& points,
                           NodeTable& nodes);

//! An empty junction: its state and six reals not given, no mass flow.
void ResetNodeState(NodeRecord& node);

//! The outlet state of an element of heat-transfer area `area` [m2] fed with
//! `inletState`: the side's outlet state when the element holds the whole
//! side, else its area share of the side's duty on the inlet flow, with the
//! pressure changing along the side's pressure-enthalpy line. Without inlet
//! flow the enthalpy does not change; without an enthalpy change of the side
//! the pressure changes by the area share of the side's pressure change.
void AreaShareOutletState(const SideRecord& side, Real area, const FlowState& inletState, FlowState& outletState);

//! The sector's duty, its end points' states and the states of its points,
//! linear in the path coordinate between the inlet and outlet states (every
//! point at the inlet state's pressure and enthalpy when the sector has no
//! length).
void InterpolateSectorPointStates(SectorRecord& sector, PointTable& points);

//! How `FeedPathSectors` treats the first sector's start inlet copy.
enum class FirstStartCopy { Write, Keep };

//! Walks the sectors of `path` by their links, as the path states do: the
//! side's junctions are emptied, the first sector is fed from the path inlet
//! plus its added state, a sector with an inlet junction draws from it (mixes
//! it in when reached in series), `outletStep(sector)` gives the sector's
//! outlet state, the outlet is delivered to an outlet junction, series
//! successors are fed from the outlet and parallel ones from the path inlet.
//! Each fed sector's start inlet copy is written (the first sector's only
//! with `FirstStartCopy::Write`). A chain longer than the sector table is an
//! internal error.
template <class OutletStep>
void FeedPathSectors(const SideRecord& side, const PathRecord& path, SectorTable& sectors, NodeTable& nodes,
                     FirstStartCopy firstCopy, OutletStep&& outletStep);

// The pieces of the walk.
namespace path_feed {
//! Empties every junction owned by the side.
void ResetSideNodes(const SideRecord& side, NodeTable& nodes);
//! The path inlet state plus the added state's flow and enthalpy.
FlowState FeedState(const PathRecord& path);
//! Draws the sector's inlet from its inlet junction (mixing when reached in series).
void DrawFromJunction(Int link, SectorRecord& sector, NodeTable& nodes);
//! Mixes the sector's outlet into its outlet junction and keeps the rest flowing.
void DeliverToJunction(SectorRecord& sector, NodeTable& nodes);
//! Feeds the successor at `link`; returns its number, 0 at the end.
Int FeedSuccessor(Int link, const SectorRecord& sector, const PathRecord& path, const FlowState& feed,
                  SectorTable& sectors);
}  // namespace path_feed

template <class OutletStep>
void FeedPathSectors(const SideRecord& side, const PathRecord& path, SectorTable& sectors, NodeTable& nodes,
                     FirstStartCopy firstCopy, OutletStep&& outletStep) {
    path_feed::ResetSideNodes(side, nodes);
    const FlowState feed = path_feed::FeedState(path);
    Int current = path.Ifirst;
    if (current == 0) return;
    {
        SectorRecord& first = sectors(current);
        first.InletState = feed;
        first.InletState.MassFlow = feed.MassFlow * first.FlowFrac;
        if (firstCopy == FirstStartCopy::Write) first.StartInletState = first.InletState;
    }
    Int link = 0;
    for (Int walked = 1; current != 0; ++walked) {
        if (walked > SectorTable::Extent1) throw InternalError("FeedPathSectors", walked, SectorTable::Extent1);
        SectorRecord& sector = sectors(current);
        if (sector.InodeIn != 0) path_feed::DrawFromJunction(link, sector, nodes);
        outletStep(sector);
        if (sector.InodeOut != 0) path_feed::DeliverToJunction(sector, nodes);
        link = sector.InextSector;
        current = path_feed::FeedSuccessor(link, sector, path, feed, sectors);
    }
}

}  // namespace pf
