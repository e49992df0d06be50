#pragma once
// The axial position lists of a simulation run and the list operations they
// are built with: the boundaries along the core length (merged where they lie
// too close), the axial grid between them, the width positions across the core.
// A short heat-transfer zone is resolved exactly: its edges keep their places,
// unmerged and unrounded, and it gets steps of its own. So are two fin edges
// of different layer types closer than the grid's straddling points allow:
// they keep their places rather than merge.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Entries of a working list of boundaries.
inline constexpr Int kAxialWorkEntries = 2001;
using AxialWorkPositions = RealArray1<kAxialWorkEntries>;  //!< [m]
using AxialWorkCodes = IntArray1<kAxialWorkEntries>;

//! The axial grid's step is twice the core length over this many segments
//! at grid resolution 1, twice as many at each finer resolution.
inline constexpr Int kGridSegmentsAtResolutionOne = 50;
//! The segments of the axial grid at a resolution of 1 to 4.
inline constexpr Int GridSegmentsAt(Int resolution) {
    return kGridSegmentsAtResolutionOne * (Int{1} << (resolution - 1));
}
//! Reference positions closer than this merge; the far edges of the zone
//! elements merge within this or this share of the grid's step [m].
inline constexpr Real kMergeFree = 0.005;
inline constexpr Real kFarEdgeMergeStepShare = 0.1;
//! Each interior boundary is straddled by two grid points this far from it [m].
inline constexpr Real kGridOffset = 1.0 / 900.0;
//! The element search of the network takes a station less than half a
//! millimetre from an element's edge (the rounding of the grid) as on it:
//! the points straddling an edge held at its exact place lie further away
//! than this [m].
inline constexpr Real kHeldEdgeStraddle = 0.0006;
//! Two close fin edges are held apart when at least this far apart: their
//! straddling points, a quarter of the gap from each, then lie beyond the
//! element search's half millimetre. Closer to a reference position, a fin
//! edge takes the reference's place [m].
inline constexpr Real kLeastHeldEdgeGap = 4 * kHeldEdgeStraddle;

//! Heat-transfer zones shorter than this are resolved exactly by the axial
//! grid [m]. Longer ones are laid on the grid of whole millimetres, whose
//! rounding moves a zone's length by at most a millimetre.
inline constexpr Real kShortZoneLength_m = 0.05;
//! A short zone gets at least this many steps of its own.
inline constexpr Int kShortZoneSteps = 10;
//! Zones shorter than this have no length to resolve [m].
inline constexpr Real kLeastResolvedLength_m = 1.0e-6;

//! Whether element e of layer type L is a heat-transfer zone (plain or
//! hardway) from kLeastResolvedLength_m to kShortZoneLength_m long: the grid
//! keeps its edges in place and gives it steps of its own, and a station
//! belongs to it exactly when it lies between its edges.
bool IsShortHeatZone(Int e, Int L);

//! Merges close neighbours of the ascending list positions(1..count) in place:
//! neighbours less than `tolerance` [m] apart are merged by RemoveBoundary
//! where it allows. indexMap(i) receives the new index of old entry i (a merged
//! entry maps to its survivor); count is updated.
void MergeCloseBoundaries(Real tolerance, Real filler, Int& count, AxialWorkCodes& kinds, AxialWorkPositions& positions,
                          AxialWorkCodes& indexMap);

//! Merges entries index and index + 1 when they lie within a millimetre or
//! either has kind 0: two free entries become their midpoint, otherwise the
//! entry of the higher kind survives (on equal kinds the upper one). The
//! vacated last entry takes the filler position and kind 0; count drops by 1.
//! Nothing happens when the merge is not allowed.
void RemoveBoundary(Int index, Real filler, Int& count, AxialWorkCodes& kinds, AxialWorkPositions& positions);

//! When count exceeds maximum, count becomes maximum and cutFlag 1.
void ClampCount(Int& count, Int maximum, Int& cutFlag);

}  // namespace pf
