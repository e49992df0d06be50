#pragma once
// The standard start estimate: each sector's enthalpy change spread over its
// heat-transfer stretch, then the heat loads of the hot and cold streams
// balanced interval by interval along the exchanger in five passes, each
// side keeping the duty it had before the first. Nothing is logged.

#include "stores/run/ArrayModel.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Axial intervals the balancing holds: one fewer than the grid's positions.
inline constexpr Int kIntervalCapacity = ArrayModel::MaxAxialPoints - 1;
//! A value per axial interval k, between stations k and k+1.
using IntervalRow = RealArray1<kIntervalCapacity>;

//! Modes of `WalkSideIntervalLoads` and `SectorIntervalLoads`.
inline constexpr Int kMeasureIntervalLoads = 0;  //!< sum the scaled loads only
inline constexpr Int kApplyIntervalLoads = 1;    //!< also rewrite the states with them

//! Spreads each sector's enthalpy change over its points by their distance
//! along the heat-transfer stretch (full weight inside it, half for a step
//! across one of its ends, none outside), pressures unchanged. Does nothing
//! when the distributors transfer heat; a sector without weighted length keeps
//! its states.
void SpreadSectorEnthalpyChange(const SolverControlBlock& control, SectorTable& sectors, PointTable& points);

//! Five passes that bring the hot and cold streams' loads in every axial
//! interval towards their mean, each side rescaled to the duty measured in
//! the first pass, the sector and point states rewritten at the end of each.
//! More axial intervals than `kIntervalCapacity` is an internal error.
void BalanceIntervalHeatLoads(const SolverControlBlock& control, const SideTable& sides, const PathTable& paths,
                              SectorTable& sectors, PointTable& points, NodeTable& nodes);

//! The side's scaled load in every interval and in all (`sideLoad` [W]),
//! walking its path's sectors by their links; in kApplyIntervalLoads also
//! feeding each sector's inlet as the path states do and rewriting the
//! states with the scaled steps.
void WalkSideIntervalLoads(Int mode, const IntervalRow& scale, const SideRecord& side, const PathRecord& path,
                           SectorTable& sectors, PointTable& points, NodeTable& nodes, IntervalRow& intervalLoads,
                           Real& sideLoad);

//! Adds the sector's scaled enthalpy steps, times its inlet flow, to the
//! interval of each step and to `sideLoad`: from its inlet state to each of
//! its points and on to its outlet end point, the steps between the
//! enthalpies the points held before. In kApplyIntervalLoads the points, the
//! end points and the outlet state take the running enthalpy, and the
//! sector's duty is set.
void SectorIntervalLoads(Int mode, const IntervalRow& scale, SectorRecord& sector, PointTable& points,
                         IntervalRow& intervalLoads, Real& sideLoad);

}  // namespace pf
