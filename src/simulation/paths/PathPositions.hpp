#pragma once
// Positions on a path and the state there: a point's two coordinates on a
// sector (its location from end A and its path coordinate, the distance
// travelled along the path counting passes), a point record interpolated
// between two points of a sector, and the state at a location found among the
// sectors of a chain.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Modes of `LocatePositionOnPath`; any mode other than kLocationFromPath is
//! kPathFromLocation.
inline constexpr Int kLocationFromPath = 1;  //!< pass and `Z_locatn` from `Z_path`
inline constexpr Int kPathFromLocation = 2;  //!< `Z_path` from `Z_locatn` and pass

//! With a = `Z_locatn` of the sector's inlet end point, b its `Z_farEndHT`,
//! c the inlet end point's `Z_path` and d = |b - a| (one pass):
//! kLocationFromPath: pass and the point's `Z_locatn` from its `Z_path`, every
//! pass after the first running the first pass's way; a sector of no length
//! has one pass. kPathFromLocation: the point's `Z_path` from its `Z_locatn`
//! and the pass (even passes run back); a location more than 1 mm outside the
//! sector lies before its inlet or beyond its outlet end point.
void LocatePositionOnPath(Int mode, const SectorRecord& sector, Int& pass, PointRecord& point);

//! `result` between the points `a` and `b` of `sector` at the fraction p from
//! `a` (either may be `result` itself): the numbers where they agree (else 0),
//! the flow state interpolated by `MixStreamStates`, the state vector, the
//! path coordinate, the pressure gradients and running pressure-change parts,
//! the coefficients, heat-leak share, heat flux and wall temperatures blended
//! linearly, and the location from the blended path coordinate. The point's
//! other words are left as they were.
void InterpolateSectorState(const SectorRecord& sector, const PointRecord& a, const PointRecord& b, Real p,
                            PointRecord& result);

//! The state at `position` [m from end A] in pass `pass`, looked for from
//! sector `firstSector` back along the chain (`Iadjacent`): `result` is an end
//! point of the first sector whose path coordinates reach the position to
//! within 1 mm, or the state interpolated between the two points around it;
//! where no sector reaches it, the end point nearest to it (by path
//! coordinate) of the sectors walked.
void StateAtPathPosition(Real position, Int pass, Int firstSector, const SectorTable& sectors, const PointTable& points,
                         PointRecord& result);

}  // namespace pf
