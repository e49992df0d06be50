#pragma once
// The coupled wall solve of stiff sides: the heat fluxes their marches take,
// found at the point profiles the marches will reach, with every side of
// each wall element together. The plain march takes each point's flux from
// the wall solve of the profile as it stands. A side whose film passes many
// transfer units over the core answers a change of its own profile many
// times over, so relaxing its profile towards that march is stable only at
// small steps; and with two sides on one wall, the change of the other
// side's profile moves the wall as much. Here the march equations of every
// active side (each step's rise the heat of its mean end flux, each flux
// the film's across a wall at the film-weighted mean of its element's
// points) are linearised about the profiles and solved together, as one
// banded system in the changes of the point enthalpies, and each point's
// flux becomes what its film passes at the changed profiles. The march then
// reaches in one step the profiles whose own marches they are (exactly so
// where the slopes dT/dh are constant), and the relaxation towards it is
// stable at any step. Where the profiles meet their marches the changes are
// none and the fluxes those of the wall solve: the answer is the plain
// march's. No message is recorded.

#include "stores/simulation/CoupledMarchWork.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! A side whose own film passes more than this many transfer units over the
//! core makes the marches coupled: the sum over its steps ending at a point
//! of the step's heat per unit flux over the sector's flow, times the
//! point's film coefficient, dT/dh and the share of its element's film
//! conductance the other points hold (about the NTU of a two-stream
//! counterflow core of equal films). Below it the plain relaxation, with its
//! level step and stiff-side step, settles the profiles in the iterations it
//! takes, and keeps to its road.
inline constexpr Real kCoupledMarchUnits = 40.0;

//! Sets the heat flux of every point and sector end point of the active
//! sides to the flux of the coupled solve and returns 1, when: the main
//! phase runs without cells or the layer-by-layer model (with axial wall
//! conduction the change of each wall element's temperature joins the
//! system, balancing its films and its conduction to the elements beside
//! it, as the wall's conduction solve has it); the wall solve cut no flux at
//! its limit, or the brakes are
//! released; every active side's load follows its outlet enthalpy (none a
//! thermosiphon side) and it marches in the averaged mode along one chain
//! of sectors in series, without junctions; no side crosses its two-phase
//! region (each keeps one phase, or enters in one and leaves within its
//! two-phase region, each point followed by its slope); some side's
//! own film passes more than kCoupledMarchUnits; and the system fits its
//! store and its band. Otherwise returns 0 and the fluxes of the wall solve
//! stand. A flux the wall solve cut at its limit does not change, and an
//! end point's flux changes with the two points it is extrapolated from.
Int CoupleSideFluxes(const SolverControlBlock& control, const SideTable& sides, const PathTable& paths,
                     SectorTable& sectors, PointTable& points);

}  // namespace pf
