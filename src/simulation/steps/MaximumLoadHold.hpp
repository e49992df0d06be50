#pragma once
// The sides against their maximum loads, and the hold of the main phase at
// them: the heat a side exchanged, where its load stands against its maximum
// load, the bound a held side's march keeps within, whether a hold stands at
// a pinch (at an end of the exchanger, or inside it where a side crosses its
// two-phase region), how far a hold stands from an answer and whether it
// progresses, and the one place a hold begins and the one it is released.
// Also the road the loads take (`LoadsTakeAcceleratedUpdate`), on which a
// stalled iteration holds the sides.

#include <optional>

#include "stores/SolverVerdict.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! A load within this share of its maximum load stands at it: no level step,
//! and a stalled iteration holds the sides at their maximum loads.
inline constexpr Real kNearMaximumShare = 1.0e-3;
//! A relaxed load past its maximum load by more than this share of it lies
//! beyond any error of the maximum's estimate (steps of 1 % of the duty).
inline constexpr Real kFarPastShare = 0.1;
//! A hold that has not converged after this many iterations, nor progressed
//! (its distance below kHoldProgress of the one it began with, see
//! `HoldProgresses`) in as many, is released.
inline constexpr Int kHoldIterations = 100;
inline constexpr Real kHoldProgress = 0.1;

//! The heat the side exchanged in the march, by its heat-load scale [W].
Real SideDuty(const SideRecord& side);

//! A quantity summed over the active hot sides and over the active cold ones.
struct ClassSums {
    Real hot = 0.0;
    Real cold = 0.0;
};

//! `valueOf(side)` summed over the active sides 1 to n of each class (a
//! side's heat load, or the heat it exchanged).
template <typename ValueOf>
ClassSums SumByClass(const SideTable& sides, Int n, ValueOf valueOf) {
    ClassSums sums;
    for (Int k = 1; k <= n; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        (side.Kind == kHotStream ? sums.hot : sums.cold) += valueOf(side);
    }
    return sums;
}

//! Whether a side's maximum load is given, so that its load can stand near it.
bool MaximumGiven(const SideRecord& side);

//! A side's load against its maximum load: the side, and its load over its
//! maximum load less 1 (negative short of it).
struct LoadAgainstMaximum {
    Int side = 0;
    Real beyond = 0.0;
};

//! The first active side whose load stands within kNearMaximumShare of its
//! maximum load (or past it); none where no side does.
std::optional<LoadAgainstMaximum> LoadAtItsMaximum(const SolverControlBlock& control, const SideTable& sides);

//! The first active side whose load lies past its maximum load by more than
//! `ToleranceQ` of it; none where no side does.
std::optional<LoadAgainstMaximum> LoadPastItsMaximum(const SolverControlBlock& control, const SideTable& sides);

//! Whether an active side's relaxed load (`NextHeatLoad`) lies past its
//! maximum load while its march exchanges heat: a side without a maximum
//! load given never passes it.
bool RelaxedLoadPassedItsMaximum(const SideRecord& side);

//! The load that takes `side` to the inlet temperature of `other`, signed as
//! its heat load [W].
Real LoadToInletOf(const SideRecord& side, const SideRecord& other);

//! The side's maximum load when it bounds the side's load (0 when it does
//! not): none for a side whose flow carries its load change; the duty both
//! sides of a two-stream exchanger share, unless the other side's flow is
//! free; then the load that takes the side to the other side's inlet
//! temperature. With more sides each side's own maximum load, which takes it
//! to the most distant inlet temperature of the others.
Real LoadBoundOf(const SideTable& sides, Int n, Int k);

//! The bound the march of side k is held within, per unit of the flow it
//! marches (see `BoundedStepHeat`), for a side load bound `bound`. A side
//! split into cells across the core marches strips in parallel whose duties
//! differ widely (at a small capacity ratio the strips of the larger stream
//! by the other stream's inlet take several times their flow's share of the
//! shared duty): each strip is held at the load that takes its own flow to
//! the other side's inlet temperature, and only the side's relaxed load at
//! the shared duty. With more than two sides the side's own maximum already
//! takes every strip to an inlet temperature.
Real MarchBoundOf(const SolverControlBlock& control, const SideTable& sides, Int n, Int k, Real bound);

//! Whether the main phase holds its sides at their maximum loads.
bool SidesHeldAtMaximumLoads(const SolverControlBlock& control);

//! Whether two sides held at their maximum loads have their loads at an end
//! pinch: one side's load takes it within `ToleranceQ` to the other's inlet
//! temperature, where the bound is exact. (A pinch inside the exchanger, at a
//! bubble or dew point, is found on the start's profiles, whose pressures the
//! solution moves: there the bound is an estimate.)
bool LoadsStandAtAnEndPinch(const SolverControlBlock& control, const SideTable& sides);

//! Whether two sides held at their maximum loads are held at an end pinch,
//! wherever their loads stand: one side's load bound takes it within
//! `ToleranceQ` to the other's inlet temperature.
bool HoldIsAtAnEndPinch(const SolverControlBlock& control, const SideTable& sides);

//! Whether the two sides stand at their maximum loads, within `ToleranceQ`
//! of their bounds, held at a pinch inside the exchanger where a side
//! crosses its two-phase region (a boiling side's bubble point, a condensing
//! side's dew point).
bool HeldAtAnInnerPinch(const SolverControlBlock& control, const SideTable& sides);

//! True when no side taking part crosses its two-phase region: each enters
//! and leaves with one vapour fraction, 0 or 1 (or none given).
bool SidesKeepOnePhase(const SideTable& sides, Int n);

//! Whether the sides are held at their maximum loads
//! (`SidesHeldAtMaximumLoads`) while some side crosses its two-phase region
//! (not `SidesKeepOnePhase`): a hold whose condensation or boiling front,
//! and the outlet pressures with it, may move on after the loads settle.
bool SidesHeldAcrossPhases(const SolverControlBlock& control, const SideTable& sides);

//! The heat loads' balance residual: the hot and cold loads less the heat
//! leak, over the mean of the two classes' magnitudes (0 for no load).
Real BalanceResidual(const SolverControlBlock& control, const SideTable& sides);

//! How far a hold at the maximum loads stands from an answer: the larger of
//! the convergence measure and the loads' balance residual. Each side can
//! meet its own march while the marches, held within their bounds, do not
//! pass the same heat: the measure then falls to nothing with the balance
//! open.
Real HoldDistance(const SolverControlBlock& control, const SideTable& sides);

//! Whether a hold at the maximum loads progresses: its distance stands
//! below kHoldProgress of the one it began with, unless each side meets its
//! own march (the measure within `ToleranceQ`) while the balance stays open.
//! Held within bounds whose marches do not pass the same heat (one side's
//! bound, estimated on profiles of 101 states, beyond what the other
//! side's strips can take), the sides then stay where they are, and the
//! hold is released after its hundred iterations like any other that does
//! not move.
bool HoldProgresses(const SolverControlBlock& control, const SideTable& sides);

//! Holds the sides at their maximum loads from this iteration on, on every
//! road: notes the iteration the hold began and counts its hundred
//! iterations from, the distance it began from (`HoldDistance`), and `why`
//! as the phase's hold change.
void BeginHold(SolverControlBlock& control, const SideTable& sides, const SolveVerdict& why);

//! Releases the sides' hold for the rest of the phase (they are not held
//! again in it): their marches lose their bounds, and `why` is the phase's
//! hold change.
void ReleaseHold(SolverControlBlock& control, SideTable& sides, const SolveVerdict& why);

//! Leaves the sides' hold without releasing it (they may be held again in
//! the phase): their marches lose their bounds, and `why` is the phase's
//! hold change.
void LeaveHold(SolverControlBlock& control, SideTable& sides, const SolveVerdict& why);

//! The hold the verdict is given under: held, free after a released hold, or free.
SolveHold HoldOf(const SolverControlBlock& control);

//! Whether the loads take the accelerated update of `EvaluateHeatBalanceConvergence`:
//! in the main phases (`RunWord` 2) when every active side's load follows its
//! outlet enthalpy (`KsimulQ` 3) and no side is a thermosiphon side. Sides
//! whose inlet enthalpy or flow carries their load change, and the
//! preliminary phase, keep the relaxed update as chosen.
bool LoadsTakeAcceleratedUpdate(const SolverControlBlock& control, const SideTable& sides);

}  // namespace pf
