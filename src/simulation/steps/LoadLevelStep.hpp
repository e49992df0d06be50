#pragma once
// The level step of a two-side exchanger's accelerated load update: the
// loads at which both sides' exchanged heat meets their loads, were both
// enthalpy rises scaled as one, by Newton's method on the two scale factors
// with the derivatives of the march taken from the wall balance of the
// latest wall solve. At a capacity ratio near 1 the rises scaled together
// are the one stiff direction of the relaxed iteration (their temperature
// difference moves uniformly, and the march answers with NTU times the
// change); the level step takes it in one step, and the relaxation is left
// with the shape of the profiles. No message is recorded.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Sets each side's `LevelTarget` (not given for every side unless the
//! exchanger has two active sides with nonzero loads, no point of theirs
//! between its bubble and dew points, neither side passing more than
//! kLevelReverseShare of its heat against its load, the main phase runs and
//! the Newton system can be solved): with u_p = dT/dh (h_p - h_in) the
//! temperature change of point p per unit scale of its side's rise, and the
//! wall of each element (each cell of a core split across its width) at the
//! film-weighted mean of its points, the change of side k's exchanged heat
//! per unit scale of side j's rise is
//! S_kj = sum over k's points of h A_p (w_j - [k = j] u_p), w_j the wall's
//! change, sum over j's points of the element of h A u / sum h A, and A_p the
//! point's area over its stretch of path; the scale factors g solve
//! sum_j (S_kj - L_k [k = j]) g_j = L_k - D_k and each target is L_k (1 + g_k)
//! with |g_k| at most kLargestLevelScale. Sets each side's `Stiffness` first
//! (`ComputeSideStiffness`).
void ComputeLevelTargets(const SolverControlBlock& control, SideTable& sides, const SectorTable& sectors,
                         const PointTable& points);

//! Sets each active side's `Stiffness` in the main phase of a core of more
//! than two sides (not given otherwise, nor in the layer-by-layer model,
//! where no side takes a step of its own): half the sum over its points
//! of h A_p (1 - h A_p / sum h A) dT/dh / m, the point's film conductance
//! over its stretch of path, the share of its stack's film conductance the
//! other points of the wall element (cell) hold, the point's temperature
//! slope and the side's inlet flow. A side's duty answers a change of its
//! own profile about this many times over: the relaxed step of its load is
//! stable only below 2 / (1 + stiffness).
void ComputeSideStiffness(const SolverControlBlock& control, SideTable& sides, const SectorTable& sectors,
                          const PointTable& points);

//! The largest relative level step.
inline constexpr Real kLargestLevelScale = 0.5;

//! The share of the heat a side's points pass with its load that they may
//! pass against it (a hot point heated, a cold one cooled) for the sides
//! still to take a level step. A side that gives back much of what it took
//! (the later pass of a co-current multi-pass core, half and more) has no
//! one scale of its rise: scaled, its pinched stretches turn over and the
//! level steps throw the profiles about. A pass turn that brings a strip
//! back a little hotter than the stream it meets (a few per cent in a
//! counter-ordered core) keeps the step its capacity ratio near 1 needs.
inline constexpr Real kLevelReverseShare = 0.2;

}  // namespace pf
