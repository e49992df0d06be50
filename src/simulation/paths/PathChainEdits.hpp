#pragma once
// Edits of a path's sector chain and of its points: points created for a
// sector, sectors inserted into or appended to a chain, a path split into one
// path per cross-flow pass, its flow shares scaled, its path coordinates
// shifted and description words copied into its points, and the cross-flow
// pair of two sides' first sectors split into facing sub-sectors. Nothing
// calls these yet; nothing is logged.

#include "stores/Capacities.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Modes of `CreateSectorPoints`: where a new point's location comes from.
inline constexpr Int kPointsEvenlySpaced = 1;     //!< evenly from zStart to zEnd
inline constexpr Int kPointsAtSources = 2;        //!< the source point's
inline constexpr Int kPointsLinkedToSources = 3;  //!< the source point's, which links back

//! Fills points first..last of `sector`: their numbers, the sector, the source
//! point `Iother` (from `from` in whole steps of (to - from) / max(1, last -
//! first)), no next point, the sector's flow direction and area per length,
//! the location by the mode, and the path coordinate in pass `pass`. The
//! sector's end points take its flow direction.
void CreateSectorPoints(Int mode, SectorRecord& sector, Int pass, Int first, Int last, Int from, Int to, Real zStart,
                        Real zEnd, PointTable& points);

//! With step 0: appends the chain that begins at sector `start` in series at
//! the end of the path's chain (as its first sector when it has none) and
//! gives its sectors the path. Otherwise inserts sectors start, start + step,
//! ... in series after each sector of the chain whose link is negative or 0
//! (the end of each branch): the inserted sector takes that link and the path.
void InsertSectorsIntoPathChain(Int step, PathRecord& path, Int start, SectorTable& sectors);

//! The word of a side's `Model` that gives the number of sub-sectors its
//! first sector is split into by `BuildCrossflowSectorPair` (a whole number;
//! below 1 counts as 1).
inline constexpr Int kSideModelCrossflowSubSectors = 1;
//! The most sub-sectors a side's first sector is split into.
inline constexpr Int kCrossflowSubSectorCapacity = 50;
using CrossflowFractions = RealArray1<kCrossflowSubSectorCapacity>;

//! The cross-flow pair of two sides: the first sector of each (the first
//! sector of its first path) is split into the sub-sectors its side's model
//! word gives, side A's appended after `SectorCount` first, each taking its
//! fraction (of `fractionsA` and `fractionsB`, normalised to their sum) of the
//! sector's areas, flow shares, heat load and flows. Sub-sector i lies across
//! its side at `CellPosition` i, its `CellSpan` its fraction of the sector's,
//! its `CellLocation` the middle of that stretch; it keeps the sector's pass.
//! The sub-sectors of a side run in parallel (each links to the next by a
//! negative link; the last takes the sector's own link) and take the
//! sector's place at the head of its path. Each sub-sector gets a run of
//! points appended after `PointCount`, one where it crosses each sub-sector
//! of the other side: across the other side's stretch, its fractions laid
//! along this sector's heat-transfer length, each point a copy of the
//! sector's nearest point with its area per length and flow taken by the
//! sub-sector's fraction. Point m of side A's sub-sector i and point i of side
//! B's sub-sector m face each other: the one links the other by `Iother`, the
//! other back by `IotherBack`. At the sector or point capacity, or for a side
//! without a first sector, nothing changes. The same side twice, more
//! sub-sectors than kCrossflowSubSectorCapacity, or fractions that are
//! negative or add up to no share are a caller's fault (InternalError).
void BuildCrossflowSectorPair(Int sideA, Int sideB, const CrossflowFractions& fractionsA,
                              const CrossflowFractions& fractionsB, SolverControlBlock& control, SideTable& sides,
                              PathTable& paths, SectorTable& sectors, PointTable& points);

//! Splits path `path` into one path per cross-flow pass of its sectors
//! (`XpassNumber` 1 to the control block's layer-type count), in the order of
//! `passOrder` (pass numbers, negative for a pass that starts a parallel
//! branch): the first pass keeps the path, the others are new paths after the
//! control block's `PathCount`, copies of it. Each pass path gets the path's
//! flow share divided by the number of branches and links to the next pass (the
//! last to the path's former next path); each sector goes to the path of its
//! pass, a sector that follows one of another pass joining its pass's chain
//! in parallel; each pass path gets its area and its sectors' flow shares
//! scaled so that its branch ends add up to its flow share. `parent` (a path
//! number, 0 none) is linked to the first pass path: its first branch when it
//! is a collector path, else its next path. On return `path` is the first pass
//! path and `last` the last. When the new paths would not fit the path table
//! nothing changes and `last` is `path`.
void SplitPathByPasses(const IntArray1<kLayerTypeCapacity>& passOrder, Int parent, Int& path, Int& last,
                       SolverControlBlock& control, PathTable& paths, SectorTable& sectors);

//! Multiplies the flow share and the flow share as built of every sector of
//! the path's chain by `factor`.
void ScalePathFlowShares(Real factor, const PathRecord& path, SectorTable& sectors);

//! Moves the path coordinates of the path's chain so that its first sector's
//! inlet end point lies at `value` [m]: the end points of every sector, and
//! their points unless the move is 1e-4 m or less. Returns in `value` the
//! largest outlet end point coordinate met (-1e6 for a path without sectors).
void ShiftPathCoordinates(Real& value, const PathRecord& path, SectorTable& sectors, PointTable& points);

//! Copies values(from..to) into `Info` words from..to of the end points and
//! the points of every sector of the path's chain.
void CopyInfoToPathPoints(const IntArray1<10>& values, Int from, Int to, const PathRecord& path, SectorTable& sectors,
                          PointTable& points);

}  // namespace pf
