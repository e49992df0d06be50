#pragma once
// The wall temperatures of the network: per wall element (one per axial grid
// position) the wall temperature from the stream-side coefficients of the
// points stacked there and the element's heat leak, with optional axial
// conduction along the wall (a tridiagonal system over the elements) and, in
// the layer-by-layer model, the temperatures of the parting sheets through
// the stack (a tridiagonal system over the sheets); then each point's wall
// temperature, heat flux and wall superheat, extrapolated to the sectors' end
// points. No message is recorded.

#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The vectors of a tridiagonal system, indexed from 1: as many entries as
//! wall elements (one per axial grid position), which also holds every
//! parting sheet of the stack.
inline constexpr Int kTridiagonalCapacity = 2001;
using TridiagonalVector = RealArray1<kTridiagonalCapacity>;

//! `SolveTridiagonal` status.
inline constexpr Int kTridiagonalSolved = 0;
inline constexpr Int kTridiagonalSingular = 1;  //!< a pivot at or below eps, or eps <= 0

//! Solves rows first to last of a(k) x(k - 1) + b(k) x(k) + c(k) x(k + 1) =
//! d(k) by elimination without pivoting (the Thomas algorithm); b and d are
//! overwritten. eps <= 0, or a pivot of magnitude at or below eps, gives
//! status kTridiagonalSingular; x then holds what it held for the rows not
//! yet solved.
void SolveTridiagonal(const TridiagonalVector& a, TridiagonalVector& b, const TridiagonalVector& c,
                      TridiagonalVector& d, Int first, Int last, Real eps, TridiagonalVector& x, Int& status);

//! The length of a sector point's own stretch of its path: half the way to
//! each neighbour (the sector's end records at its ends) [m]; 0 for a point
//! of no sector or outside its sector's points.
Real PointPathStretch(const SectorTable& sectors, const PointTable& points, Int p);

//! The number of the cell of layer group g, axial element i and width
//! position w in a core split into `cells` width positions over `elements`
//! axial elements.
inline Int WallCellNumber(Int group, Int i, Int w, Int elements, Int cells) {
    return ((group - 1) * elements + i - 1) * cells + w;
}

//! The length of wall element `element`: half the distance to each
//! neighbouring axial position [m].
Real ElementLength(Int element);

//! The heat leak of wall element `element` [W]: the heat leak per unit length
//! of its axial position times the element's length.
Real ElementHeatLeak(Int element);

//! The heat leak of wall element `element` per unit length of the exchanger
//! [W/m]: its `WallElementTable` item 1 over its length (0 for an element of
//! no length). The wall's balances sum the films per unit length (`AreaL` is
//! per metre), and take the leak so: the films then pass the element's leak
//! over its length, as the march integrates their fluxes.
Real ElementHeatLeakPerLength(Int element);

//! Shares the heat leak of wall element `element` among `sheets` parting
//! sheets (shares 1 to sheets): with one sheet all of it; otherwise the cap
//! sheets and bars take Q W / P and each sheet 2 Q H / (P layers), P = 2 (W
//! + H) x exchangers in parallel, the first and last sheets half a sheet's
//! share and the cap share, doubled or shared by the mirror pattern. total is
//! the element's heat leak.
void DistributeElementHeatLeak(Int element, Int sheets, TridiagonalVector& shares, Real& total);

//! For every wall element: its heat leak (`WallElementTable` item 1), its
//! axial conductance factor (item 2, unless there is no axial conduction)
//! and, in the layer-by-layer model, the heat-leak shares of its sheets per
//! unit width into the stacked points.
void ComputeWallElementConductances(const SolverControlBlock& control, PointTable& points);

//! The wall temperature of every element in two passes (the local balance,
//! with axial conduction between them; then the points' values), and the
//! sectors' end points extrapolated from their two nearest points. Each
//! point's heat flux is held within 100 times its side's target flux, and,
//! once the control block's `BrakesReleased` is set, never below its film
//! across the span of the inlet temperatures. Returns the points whose flux
//! was cut.
Int SolveWallTemperatures(const SolverControlBlock& control, const SideTable& sides, SectorTable& sectors,
                          PointTable& points);

//! The wall temperatures with axial conduction between the elements (items 5
//! and 6); in the layer-by-layer model each stacked point's heat-leak share
//! is its sheet's share of the element's heat leak plus its share of this
//! solve's net conduction. A singular system keeps the local balance.
void SolveAxialWallConduction(const SolverControlBlock& control, PointTable& points);

//! The axial conduction of wall element i (of n): the conductances to the
//! element before and the element after [W/K x m] (`WallElementTable` item 2
//! over the distance; none across less than 0.1 mm, before the first or
//! after the last) and the length they act over, the mean of the two half
//! distances (at least 0.1 mm) [m]. The element's row of the conduction system
//! is -(previous / length) Tw(i - 1) + (films + (previous + next) / length)
//! Tw(i) - (next / length) Tw(i + 1).
struct AxialConductionTerms {
    Real previous = 0.0;
    Real next = 0.0;
    Real length = 0.0;
};
AxialConductionTerms AxialConductionOf(Int i, Int n);

//! The temperatures T(1) to T(layers + 1) of the parting sheets of a stack
//! from each layer's film term H, fin term S and fluid temperature Tf and
//! each sheet's heat leak A; `mirrored` (the mirror pattern less 1) 1 makes
//! the last sheet take the temperature of the one below. T holds the starting
//! temperatures, which a singular system keeps.
void SolveLayerTemperatures(Int layers, Int mirrored, const TridiagonalVector& H, const TridiagonalVector& S,
                            const TridiagonalVector& Tf, const TridiagonalVector& A, TridiagonalVector& T);

//! The wall temperature and heat flux of end point `end` by linear
//! extrapolation on `Z_path` from points a and b (a the nearer), held within
//! 1 K outside the range of their wall temperatures and within 20 % of a's
//! heat flux; in the layer-by-layer model also the two sheet temperatures.
void ExtrapolateEndWallValues(const PointRecord& a, const PointRecord& b, PointRecord& end, bool layerByLayer);

//! The two points an end point of a sector takes its wall values from:
//! `nearest`, the sector's point nearest the end, and `next`, the one after
//! it (itself in a sector of one point); `nearest` twice where the end lies
//! beyond it, away from `next`. Such an end lies at the boundary its sector
//! begins or ends at inside the core, half the grid's step across that
//! boundary outside its nearest point, and the streams running on across
//! the boundary pass the nearest point's flux over that half step (their
//! other end, outside the sector, exchanges nothing with it): the end takes
//! that flux, and the heat of the step stays balanced across the wall.
struct EndValueSources {
    Int a = 0;
    Int b = 0;
};
EndValueSources EndValuesFrom(const PointTable& points, Int nearest, Int next, const PointRecord& end);

}  // namespace pf
