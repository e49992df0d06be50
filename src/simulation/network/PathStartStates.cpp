// The path states of the start estimates and the walk that feeds a path's sectors.
#include "simulation/network/PathStartStates.hpp"

#include <cmath>

#include "properties/state/StreamState.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "simulation/flow/MixStreamStates.hpp"

namespace pf {

namespace {

//! An element whose area differs from its side's by less than this holds the
//! whole side [m2].
constexpr Real kWholeSideArea_m2 = 1.0e-6;

}  // namespace

namespace path_feed {

// Clears the joined flow of the side's own nodes before a feed. DeliverToJunction accumulates into
// a node, so flow left from an earlier walk would be counted again.
void ResetSideNodes(const SideRecord& side, NodeTable& nodes) {
    for (Int k = 1; k <= NodeTable::Extent1; ++k)
        if (nodes(k).NodeSide == side.Iside) ResetNodeState(nodes(k));
}

// Works on a copy, so the path's own inlet state stays without the added flow.
FlowState FeedState(const PathRecord& path) {
    FlowState feed = path.InletState;
    feed.MassFlow += path.AddedState.MassFlow;
    feed.SpecificEnthalpy += path.AddedState.SpecificEnthalpy;
    return feed;
}

// With a positive link the sector already holds its predecessor's outlet state, put there by
// FeedSuccessor, and the node's share is mixed into it. Otherwise the node is the only source and
// replaces the inlet state.
void DrawFromJunction(Int link, SectorRecord& sector, NodeTable& nodes) {
    const NodeRecord& node = nodes(sector.InodeIn);
    if (link > 0) {
        MixStreamStates(kMixScaledSecond, sector.Istream, sector.InletState, node.NodeFlowState, sector.FlFracNodeIn,
                        sector.InletState);
    } else {
        sector.InletState = node.NodeFlowState;
        sector.InletState.MassFlow = sector.FlFracNodeIn * node.NodeFlowState.MassFlow;
    }
    sector.StartInletState = sector.InletState;
}

// The node takes its share while the outlet state still has its full flow; only then is that flow
// cut to what runs on. With an inlet flow of 10 and a fraction of 0.3, 7 stays for the successor.
void DeliverToJunction(SectorRecord& sector, NodeTable& nodes) {
    FlowState& joined = nodes(sector.InodeOut).NodeFlowState;
    MixStreamStates(kMixScaledSecond, sector.Istream, joined, sector.OutletState, sector.FlFracNodeOut, joined);
    sector.OutletState.MassFlow = (1.0 - sector.FlFracNodeOut) * sector.InletState.MassFlow;
}

Int FeedSuccessor(Int link, const SectorRecord& sector, const PathRecord& path, const FlowState& feed,
                  SectorTable& sectors) {
    if (link == 0) return 0;
    const Int next = link > 0 ? link : -link;
    SectorRecord& successor = sectors(next);
    if (link > 0) {
        successor.InletState = sector.OutletState;
    } else {
        // A parallel branch starts from the path inlet without the added state.
        successor.InletState = path.InletState;
        successor.InletState.MassFlow = feed.MassFlow * successor.FlowFrac;
    }
    successor.StartInletState = successor.InletState;
    return next;
}

}  // namespace path_feed

void StartSidePathStates(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                         NodeTable& nodes) {
    // BuildNetworkPaths leaves Ifirst unset for a stream without heat exchange, so such a side has
    // no path to start.
    if (side.Ifirst == 0) return;
    PathRecord& path = paths(side.Ifirst);
    path.InletState = side.InletState;
    path.OutletState = side.OutletState;
    StartPathSectorStates(side, path, sectors, points, nodes);
}

void StartPathSectorStates(const SideRecord& side, PathRecord& path, SectorTable& sectors, PointTable& points,
                           NodeTable& nodes) {
    AreaShareOutletState(side, path.AreaHT, path.InletState, path.OutletState);
    path.StartInletState = path.InletState;
    path.StartOutletState = path.OutletState;
    // The callback derives the outlet from the sector's inlet state, so the walk must have fed the
    // inlet before calling it, and can pass the outlet on only afterwards.
    FeedPathSectors(side, path, sectors, nodes, FirstStartCopy::Write, [&](SectorRecord& sector) {
        AreaShareOutletState(side, sector.AreaHT, sector.InletState, sector.OutletState);
        sector.StartOutletState = sector.OutletState;
        InterpolateSectorPointStates(sector, points);
    });
}

void ResetNodeState(NodeRecord& node) {
    InitFlowState(node.NodeFlowState);
    InitSixUnsetReals(node.NodeVector);
    // Must follow InitFlowState; a zero flow lets the first arriving stream be mixed into an empty
    // node.
    node.NodeFlowState.MassFlow = 0.0;
}

void AreaShareOutletState(const SideRecord& side, Real area, const FlowState& inletState, FlowState& outletState) {
    const FlowState& sideIn = side.InletState;
    const FlowState& sideOut = side.OutletState;
    // Taking the side's outlet values directly makes a sole sector end exactly on them, whatever
    // its inlet state.
    if (std::abs(area - side.AreaHT) < kWholeSideArea_m2) {
        outletState.MassFlow = sideOut.MassFlow;
        outletState.Pressure = sideOut.Pressure;
        outletState.SpecificEnthalpy = sideOut.SpecificEnthalpy;
    } else {
        const Real share = area / side.AreaHT;
        const Real m = inletState.MassFlow;
        // Without flow the enthalpy stays at the inlet value instead of dividing by zero.
        const Real dh = m > 0.0 ? side.HeatLoad * share / m : 0.0;
        const Real dPs = sideOut.Pressure - sideIn.Pressure;
        const Real dhs = sideOut.SpecificEnthalpy - sideIn.SpecificEnthalpy;
        outletState.MassFlow = m;
        // Pressure follows the side's pressure-enthalpy line: with dh 500, dPs -200 and dhs 2000
        // it changes by -50. At constant side enthalpy the area share scales the drop instead.
        outletState.Pressure = inletState.Pressure + (dhs != 0.0 ? dh * dPs / dhs : dPs * share);
        outletState.SpecificEnthalpy = inletState.SpecificEnthalpy + dh;
    }
    EvaluateFlowState(side.Istream, kStateGivenEnthalpy, outletState);
}

void InterpolateSectorPointStates(SectorRecord& sector, PointTable& points) {
    const FlowState& in = sector.InletState;
    const FlowState& out = sector.OutletState;
    const Real m = in.MassFlow;
    const Real dp = out.Pressure - in.Pressure;
    const Real dh = out.SpecificEnthalpy - in.SpecificEnthalpy;
    sector.HeatLoad = m * dh;
    sector.InletHT.PointFlowState = in;
    sector.OutletHT.PointFlowState = out;
    // A sector without grid points still has its heat load and end points set above.
    if (sector.Ipoint1 == 0 || sector.Ipoint2 == 0) return;
    const Real z0 = sector.InletHT.Z_path;
    const Real L = sector.OutletHT.Z_path - z0;
    for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p) {
        PointRecord& point = points(p);
        // Fraction of the path length from the inlet: 1 along a length of 4 gives 0.25. A sector
        // of no length gives its points the inlet state.
        const Real f = L != 0.0 ? (point.Z_path - z0) / L : 0.0;
        FlowState& state = point.PointFlowState;
        state.MassFlow = m;
        state.Pressure = in.Pressure + f * dp;
        state.SpecificEnthalpy = in.SpecificEnthalpy + f * dh;
        EvaluateFlowState(sector.Istream, kStateGivenEnthalpy, state);
    }
}

}  // namespace pf
