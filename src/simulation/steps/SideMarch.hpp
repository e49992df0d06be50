#pragma once
// The march of a side: its six-value state vector carried from the side inlet
// through its paths, sectors and junctions to the side outlet, collecting the
// area ratios (heat-transfer area over effective area) of its sectors and
// paths; the copy of the side's area scale into its sectors; the point
// updates that follow the pressure step of an iteration (group-mean
// temperatures over the channel groups, step heats between neighbouring
// points); and the scaling of the side's working duty. Chains are followed by
// their signed links: a positive link continues in series, a negative one
// starts a parallel branch at the common inlet, 0 ends the chain. No message
// is recorded.

#include "simulation/steps/SectorMarch.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! The area-ratio bounds before any sector is seen.
inline constexpr Real kAreaRatioMinStart = 100000.0;
inline constexpr Real kAreaRatioMaxStart = 0.0;

//! Modes of `UpdateSidePointValues` and the walks below it.
inline constexpr Int kPointGroupMeans = 1;  //!< group-mean temperatures
inline constexpr Int kPointStepHeats = 2;   //!< step heats between neighbours

//! Modes of `ScaleSideWorkingDuty`; any other mode scales by the factor given.
inline constexpr Int kScaleDutyToHeatLoad = 1;

//! The area ratio of the stretch from `in` to `out`: the change of the
//! heat-transfer area over the change of the effective area; 1 where the
//! effective area does not change (a stretch without area), so that the
//! statistics stay finite.
Real AreaRatioOfChange(const StateVector& in, const StateVector& out);

//! Marches `side` from its `InletVector` through its first path (a path of
//! sectors) or through the branch paths of that collector path, into its
//! `OutletVector`; the side's area-ratio minimum, ratio and maximum are those
//! of its first path, and its `HeldBackHeat` the heat its load bound held
//! back from its steps. The side's junctions start with unset vectors. The
//! step shares are read from `shares`, which may serve the marches of
//! several sides while no point's state, flux or wall temperature changes.
void MarchSideStates(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points, NodeTable& nodes,
                     StackStepShares& shares);

//! Marches the sectors of `path` from its `InletVector`: a sector entering
//! from a junction adds `FlFracNodeIn` of the junction's vector, one leaving
//! into a junction adds `FlFracNodeOut` of its outlet vector to the
//! junction's and passes on only the rest to a sector in series after it; the
//! change over every sector is added to the path's `OutletVector`. The step
//! shares of the side's march are read from `shares`. Returns the heat the
//! side's load bound held back from the path's steps (see `MarchSectorPoints`).
Real MarchPathStates(const SideRecord& side, PathRecord& path, SectorTable& sectors, PointTable& points,
                     NodeTable& nodes, StackStepShares& shares);

//! Every sector 1 to the control block's `SectorCount` of the side's stream
//! takes the side's `AreaScale` as its `SectorAreaScale`.
void CopySideValueToSectors(const SolverControlBlock& control, const SideRecord& side, SectorTable& sectors);

//! Walks the side's paths as `MarchSideStates` does, each path's sectors by
//! the absolute value of their links, and updates each sector's points.
void UpdateSidePointValues(Int mode, const SideRecord& side, const PathTable& paths, SectorTable& sectors,
                           PointTable& points);
void UpdatePathPointValues(Int mode, const SideRecord& side, const PathRecord& path, SectorTable& sectors,
                           PointTable& points);

//! kPointGroupMeans: every run of two or more consecutive points with the
//! same positive `MixGroup` takes the length-weighted mean of its
//! temperatures (trapezoidal in `Z_path`). kPointStepHeats: the change of
//! m h from each point to the next, from the inlet end point through the
//! points to the outlet end point, as the later point's `StepHeatIn` and the
//! earlier one's `StepHeatOut` (0 at the two ends). Points numbered 0 skipped.
void UpdateSectorPointValues(Int mode, SectorRecord& sector, PointTable& points);

//! Scales the side's working duty (`MaxLoad`) by `factor`, or in
//! kScaleDutyToHeatLoad by max(1, `HeatLoad` / working duty); a working duty
//! larger in magnitude than the specified one (`MaxLoadEstimate`) becomes
//! 0.999 times the specified one.
void ScaleSideWorkingDuty(Int mode, SideRecord& side, Real factor);

}  // namespace pf
