#pragma once
// The enthalpy walks of a side: from the side inlet to the side outlet, every
// end point and point takes the specific enthalpy that the heat the side
// march found exchanged up to it implies, relaxed against the enthalpy it
// has; junctions mix the branches they join; the walk sums the heat load of
// every sector and path into the side's `HeatLoad` and outlet enthalpy and
// keeps the largest relative mismatch between the implied and the present
// enthalpy rise in the side's `MaxVarianceQ` (its load variance). A side not
// built from a stream (`Kfixed` not 1) instead re-places its points along
// their sectors by their effective areas. The specific energy terms of paths
// and sectors are taken off the enthalpies between their four places. Mass
// flows that divide are taken as at least 1e-6 kg/s. No message is recorded.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! The side's walk: `UpdateSideEnthalpyTree` for a side built from a stream
//! (`Kfixed` 1), `RepositionSidePoints` for any other.
void UpdateSideEnthalpies(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                          NodeTable& nodes);

//! The side's junction states reset; its first path walked (a path of
//! sectors) or its branch paths in turn (a collector, whose heat load is the
//! sum of theirs and whose outlet enthalpy follows from it); the side's
//! outlet enthalpy and `HeatLoad` those of the first path.
void UpdateSideEnthalpyTree(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                            NodeTable& nodes);

//! The sectors of `path` walked from its inlet enthalpy: each sector's walk
//! inlet from the one before it in series, from the path inlet after a
//! negative link, or mixed with its inlet junction; the path's heat load
//! the sum of its sectors'; its outlet enthalpy from its heat load, or from
//! `MeanBranchOutletEnthalpy` where its outlet and inlet flows differ by more
//! than 0.001 kg/s.
void UpdatePathEnthalpies(SideRecord& side, PathRecord& path, SectorTable& sectors, PointTable& points,
                          NodeTable& nodes);

//! The enthalpies of the end points and points of `sector` and its outlet
//! states and `HeatLoad` (the sector's heat load).
void UpdateSectorEnthalpies(SideRecord& side, const PathRecord& path, SectorRecord& sector, PointTable& points);

//! The flow-weighted (`FlowFrac`) mean walk outlet enthalpy of the sectors
//! that end a chain of `path` within 0.05 m of its outlet location (the
//! largest sector outlet location for a path from end A, the smallest for
//! one from end B), as the enthalpy of the path's `StartOutletState`.
void MeanBranchOutletEnthalpy(PathRecord& path, const SectorTable& sectors, const NodeTable& nodes);

//! The second walk: the points of each sector reached from the path inlet
//! re-placed along it in proportion to their effective area (state vector
//! component 2) between its end points, and located from their new path
//! coordinate.
void RepositionSidePoints(const SideRecord& side, const PathTable& paths, SectorTable& sectors, PointTable& points);
void RepositionPathPoints(const SideRecord& side, const PathRecord& path, SectorTable& sectors, PointTable& points);
void RepositionSectorPoints(const SideRecord& side, const PathRecord& path, SectorRecord& sector, PointTable& points);

}  // namespace pf
