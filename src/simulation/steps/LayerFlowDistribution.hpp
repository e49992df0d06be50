#pragma once
// The side's flow handed down its paths and sectors by their shares, the
// layer shares relaxed towards the balanced flows of the redistribution, and
// the two variants of the thermosiphon layer redistribution that also correct
// the side's total flow. No step of the solver calls these; nothing is logged.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! The first path's inlet flow becomes the side's inlet flow. A path of
//! sectors is distributed by `DistributePathFlow`; a collector gives each
//! branch path its flow times the branch's `FlowFrac` (a branch that follows
//! another in series takes that branch's outlet flow) and distributes each in
//! turn, in chain order.
void DistributeSideFlow(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points, NodeTable& nodes);

//! Hands the path's inlet flow down its sector chain: a sector that heads a
//! chain or a parallel branch takes the path's inlet flow times its
//! `FlowFrac`, one that follows another in series that sector's outlet flow;
//! either adds its `FlFracNodeIn` of the flow gathered so far at its inlet
//! junction. The flow goes into all of the sector's states
//! (`CopySectorValueToPoints`); at an outlet junction its `FlFracNodeOut`
//! leaves it (its outlet state keeps the rest) and is gathered there. The
//! junctions of the chain start with no flow; the path's outlet flow becomes
//! its inlet flow.
void DistributePathFlow(SideRecord& side, PathRecord& path, SectorTable& sectors, PointTable& points, NodeTable& nodes);

//! Moves each sector of the side's first path the side's `FlowRelaxation` of
//! the way from its walk inlet flow towards its `BalancedFlow`, and takes the
//! new flow as its shares: `FlowFrac` of the path's inlet flow, `FlFracNodeIn`
//! of the flow gathered at its inlet junction, and, for the sector before it
//! in series, the share of that sector's new flow that leaves it
//! (`FlFracNodeOut`). Each sector's heat load follows its flow; then the
//! path's enthalpy rises are stretched about its inlet enthalpy by the path's
//! heat load over the sum of the sectors' (on a copy of the side, so that the
//! side's own scaling words stay). A sector without flow keeps its load; a
//! zero sum stretches nothing.
void RelaxSideLayerShares(const SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                          NodeTable& nodes);

//! The thermosiphon layer redistribution with the side's total flow
//! corrected: the total is divided by the square root of the layers' mean
//! drive over the available pressure difference (both above the least gravity
//! head, the root held within [0.8, 1.2]), its change limited to ten times
//! the side's `StepThSiph` share of the flow, and the balanced flows are
//! normalised to it. Each layer's friction counts by its outlet vapour
//! fraction: 1 / x against the flow-weighted mean of 1 / x, with
//! 1 / (0.2 (0.1 - x) + 0.1) in place of 1 / x below x = 0.1, so that an
//! over-fed layer (little vapour out) is given less flow. Layers above the
//! gravity limit take their outlet estimates as in the base redistribution.
//! With `kLayerFlowsApplied` each flow moves a tenth of the way (with
//! `LayerStateMode` above 0 stretching its enthalpy rise by at most
//! 1 / (0.99 x + 0.01)); the side's inlet and outlet flows become the new
//! total and its `HeatLoad` is scaled by the new total over the old.
//! A zero flow or drive keeps the flows.
void RedistributeThermosiphonFlowsA(const SolverControlBlock& control, SideRecord& side, PathTable& paths,
                                    SectorTable& sectors, PointTable& points);
//! The second variant, told alike: it shares the first's body.
void RedistributeThermosiphonFlowsB(const SolverControlBlock& control, SideRecord& side, PathTable& paths,
                                    SectorTable& sectors, PointTable& points);

}  // namespace pf
