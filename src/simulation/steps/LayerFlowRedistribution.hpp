#pragma once
// The layer flow redistribution of a side divided into cells: each parallel
// sector's flow balanced against its neighbours' pressure drops, the side's
// total flow kept, and the new flows moved towards when the stream's layer
// redistribution code asks for it. Nothing is logged.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! The layer redistribution code (`LayerFlowMode`) that applies the balanced
//! flows; any other code only stores them in each sector's `BalancedFlow`.
inline constexpr Int kLayerFlowsApplied = 1;

//! Redistributes the flow of `side` (not a thermosiphon side) among the
//! parallel sectors of its first path. The sectors are grouped by the slot of
//! their outlet junction in the path's junction list (group 0: the chain ends
//! without a junction); within a group each sector's balanced flow is its
//! flow divided by the square root of its pressure change, relative to the
//! group's flow-weighted mean, beyond the reference (clamped to [0.1, 10]),
//! and the group keeps its total flow. A sector in series before a grouped
//! sector takes that sector's flow. With `kLayerFlowsApplied` each flow moves
//! the side's `FlowRelaxation` of the way towards its balance and is copied
//! into all of the sector's states. A group without flow, or whose balanced
//! flows sum to 0, keeps its flows.
void RedistributeSideLayerFlows(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                                NodeTable& nodes);

//! The same for a thermosiphon side; the solver loop passes `flag` 0, the one
//! variant there is. Each parallel sector's balanced flow follows its
//! friction and gravity pressure changes against the pressure difference
//! available to the side; a sector whose gravity term exceeds that difference
//! takes an estimate from its outlet state (at least 0.001 of its share of
//! the side flow). The balanced flows are normalised to the side inlet flow;
//! with `kLayerFlowsApplied` the flows move a tenth of the way towards them
//! (with `LayerStateMode` above 0 stretching the sectors' enthalpy rises) and
//! an odd `LayerFlowMode` makes the side's `HeatLoad` the sum of the new
//! sector loads. The chain is walked by the magnitude of its links; a zero
//! total keeps the flows.
void RedistributeThermosiphonLayerFlows(Int flag, const SolverControlBlock& control, SideRecord& side, PathTable& paths,
                                        SectorTable& sectors, PointTable& points);

//! The thermosiphon redistribution moves the applied flows this share of the
//! way towards their balance per call.
inline constexpr Real kThermosiphonFlowStep = 0.1;

//! The balance factor of a parallel sector: the square root of its drive over
//! its group's mean drive (numerator over denominator), the ratio held within
//! [0.1, 10]; a ratio that is not a number (0 / 0) counts as 1.
Real LayerBalanceFactor(Real numerator, Real denominator);

//! The balanced flow of a thermosiphon layer whose gravity head exceeds the
//! side's available pressure difference, estimated from its outlet state:
//! twice its walk inlet flow with a subcooled outlet, 0.9 of it with a
//! superheated one, else the flow that its heat load would evaporate at its
//! outlet's two-phase term; never below 0.001 of its share of `sideFlow`.
Real GravityLimitedLayerFlow(const SectorRecord& sector, Real sideFlow);

//! One thermosiphon layer's step: with `apply` its flow moves
//! kThermosiphonFlowStep of the way towards its `BalancedFlow` (with the
//! side's `LayerStateMode` above 0 first stretching its enthalpy rise by the
//! old flow over the new, at most `stretchCap`) and is copied into all of its
//! states; without, it stays. Returns the layer's flow after the step.
Real StepThermosiphonLayerFlow(bool apply, Real stretchCap, SideRecord& side, SectorRecord& sector, PointTable& points);

//! Copies the mass flow of the sector's `InletState` into its walk inlet
//! state, the state of its inlet end point, of each of its points, of its
//! outlet end point, its outlet state and its walk outlet state.
void CopySectorValueToPoints(SectorRecord& sector, PointTable& points);

//! slot := the first position (1 to 5) of `junction` in the path's junction
//! list; -1 when the junction is 0 or not listed.
void FindJunctionSlot(Int junction, const PathRecord& path, Int& slot);

}  // namespace pf
