#pragma once
// The heat-balance convergence test of a solver iteration: the exchanged heat
// of every side against its heat load, the exchanger-wide histories, the
// iteration status and end flag, and the relaxation with which each side's
// heat load moves towards the heat it exchanged. No message is recorded.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! The solver's `IterationStatus`.
inline constexpr Int kIterationNotConverged = 0;
inline constexpr Int kIterationConverged = 1;
inline constexpr Int kIterationConverging = 2;
inline constexpr Int kIterationDiverging = 3;
inline constexpr Int kIterationNotConverging = 4;

//! The solver's `EndFlag`: go on, end the phase, the finishing stage.
inline constexpr Int kEndFlagContinue = 0;
inline constexpr Int kEndFlagEndPhase = 1;
inline constexpr Int kEndFlagFinishing = 2;

//! The `PhaseFollowWord`: the first phase, a further phase follows, the last phase.
inline constexpr Int kPhaseFollowFirst = 0;
inline constexpr Int kPhaseFollowFurther = 1;
inline constexpr Int kPhaseFollowLast = 2;

//! The `HistorySelector`: the default history, the maximum-load switch (the
//! heat-load history), the two-side working-duty correction (the duty history).
inline constexpr Int kHistoryDefault = 0;
inline constexpr Int kHistoryMaximumLoad = 2;
inline constexpr Int kHistoryWorkingDuty = 3;

//! The `Criterion` that holds a converged phase to its iteration limit
//! unless a further phase follows.
inline constexpr Int kCriterionRunToLimit = 5;

//! The area scale every side takes at the maximum-load switch.
inline constexpr Real kMaximumLoadAreaScale = 5.0;

//! Whether the main phase holds its sides at their maximum loads (the
//! `HistorySelector` after a relaxed load passed its maximum load).
bool SidesHeldAtMaximumLoads(const SolverControlBlock& control);

//! Whether two sides held at their maximum loads stand at an end pinch: a
//! side's bound is the heat it gives or takes between its inlet and the
//! other side's inlet temperature.
bool SidesHeldAtAnEndPinch(const SolverControlBlock& control, const SideTable& sides);

//! Whether the loads take the accelerated update of `EvaluateHeatBalanceConvergence`:
//! in the main phases (`RunWord` 2) when every active side's load follows its
//! outlet enthalpy (`KsimulQ` 3) and no side is a thermosiphon side. Sides
//! whose inlet enthalpy or flow carries their load change, and the
//! preliminary phase, keep the relaxed update as chosen.
bool LoadsTakeAcceleratedUpdate(const SolverControlBlock& control, const SideTable& sides);

//! Compares each side's exchanged heat with its heat load, enters the
//! histories (newest first), decides the status and end flag and, unless the
//! phase ends, sets every side's relaxation factors and `NextHeatLoad`. A side
//! with a zero heat load counts as converged on heat (`ConvergenceQ` 0), and a
//! class (hot or cold) of zero total load as exactly balanced, so no quotient
//! by zero enters the histories.
void EvaluateHeatBalanceConvergence(SolverControlBlock& control, SideTable& sides);

//! Sets `SlopeMeasure`, `IterationStatus` and `EndFlag` from the histories;
//! `pressureOk` 1 when every side's pressure change is within `ToleranceP`,
//! `balanceOk` 1 when the heat loads balance within `ToleranceQ` (taken with
//! the convergence measure). With `estimateRemaining` (the loads of the
//! accelerated update, whose steps change the rate of contraction) the slope
//! test holds the change still to come (`RemainingChange` of the tested
//! history) to `ToleranceQ`, not the last change alone, and the profile
//! mismatch still to fall (`RemainingMismatch`) to kMismatchToleranceFactor
//! times it while that mismatch falls steadily: loads that turn while the
//! point profile still drifts stand still for a few iterations;
//! `SlopeMeasure` stays the larger of the two newest slopes. In the main
//! phase, an iteration that would end it (converged or not converging) while
//! the clamp held points to their wall temperatures (`WallClampMoves`) or the
//! wall solve cut fluxes at their limit (`FluxLimitCuts`) is converging
//! instead, and sets `BrakesReleased`, where the profile mismatch is followed
//! (its newest entry given): loads settled under those brakes are not the
//! model's answer. Fluxes cut in each of the latest kPersistentCutIterations
//! wall solves release the brakes whatever the status.
void DecideConvergence(Int pressureOk, Int balanceOk, SolverControlBlock& control, bool estimateRemaining = false);

//! |a - b| / max(|a|, |b|); 0 when both are 0.
Real RelativeChange(Real a, Real b);

//! The change still to come of a history (newest first), relative to the
//! mean of its two newest entries, were it to go on contracting at the
//! slowest rate it showed: with c1 to c4 the magnitudes of its four changes
//! per iteration and q the largest of c1/c2, c2/c3 and c3/c4 (1 where a change
//! follows none; at most kLargestContractionRate), max(c1, c2) / (1 - q), the
//! sum of the geometric series. A change per iteration below the tolerance
//! still leaves 1 / (1 - q) times as much to go: about twenty times at the
//! 0.95 a relaxation of 0.05 contracts by. 0 for a history whose newest
//! mean is 0.
Real RemainingChange(const RealArray1<5>& history);

//! The rounding of a side's outlet pressure change per iteration (relative)
//! in a march held at a pinch: its steps' fluxes there are the noise of a
//! zero difference, and a held condenser settled to a measure of 1e-14 still
//! moves its steam outlet pressure by 1e-10 to 4e-10 an iteration.
inline constexpr Real kPressureRounding = 1.0e-9;

//! The change still to come of a quantity from its latest changes per
//! iteration (newest first, signed: a side's `PressureChangeHistory`), were
//! they to go on contracting at the slowest rate they showed, as
//! `RemainingChange`: with c1 to c4 their magnitudes and q the largest of
//! c1/c2, c2/c3 and c3/c4 (at most kLargestContractionRate), max(c1, c2) /
//! (1 - q), where the four carry one sign (a drift). Changes of both signs
//! swing about the value (a condensate front moving by a step of the grid
//! and back), and while fewer than four are given: the newest change alone.
Real RemainingOfChanges(const RealArray1<5>& changes);

//! Changes per iteration below this share of the tolerance tell no pace when
//! they grow (see `PressureGathersSpeed`).
inline constexpr Real kGatheringFloorShare = 1.0e-3;

//! Whether a side's outlet pressure gathers speed: its four newest changes
//! per iteration (newest first, signed) carry one sign and each is larger
//! than the one before, the newest above kGatheringFloorShare of
//! `tolerance`. Such changes contract not at all, and no rate of theirs
//! bounds what is to come: a held condenser's outlet pressure speeds up so
//! for a hundred iterations as its condensation front nears a profile point,
//! then jumps by the condensate's head there (about 500 Pa).
bool PressureGathersSpeed(const RealArray1<5>& changes, Real tolerance);

//! Whether a side's outlet pressure drifts on by more than `tolerance`, from
//! its four latest changes per iteration (newest first, signed), whatever
//! their signs: yes while fewer than four are given; when the largest of
//! their magnitudes, contracting at the slowest rate they showed, leaves more
//! than `tolerance` to come; and when it gathers speed
//! (`PressureGathersSpeed`). A drift jittered by a held march's collapse for
//! an iteration turns sign without swinging about its value, and pauses an
//! iteration or two after it. Changes within kPressureRounding count as none.
bool PressureDriftsOn(const RealArray1<5>& changes, Real tolerance);

//! Whether a side's outlet pressure may still move by more than `tolerance`
//! from its latest changes per iteration (newest first, signed: the side's
//! `PressureChangeHistory`), told by a window of four that a slow swing may
//! span: when it drifts on (`PressureDriftsOn`); when the changes turned
//! sign and the newest is larger than the one before (the pressure gathering
//! speed past a turn); and when their signed sum, a drift beneath a swing,
//! would leave more than `tolerance` at kLargestContractionRate. Changes
//! within kPressureRounding count as none.
bool PressureStillMoves(const RealArray1<5>& changes, Real tolerance);

//! The step a side's load and profile take out of the accelerated update's
//! `step`: with more than two sides (no level step), a side stiffer than
//! kStiffSide takes at most kStiffStepShare / (1 + its `Stiffness`), within
//! the stable step 2 / (1 + stiffness) of its relaxation; a small liquid
//! whose film holds most of its wall would otherwise swing from one
//! iteration to the next at the step the other sides grow to.
Real StiffSideStep(Int sideCount, const SideRecord& side, Real step);

//! A side stiffer than this takes a step within its stable step: this share
//! of it over 2 (a step of 1.5 / (1 + stiffness) contracts the side's error
//! by at least a half at each iteration, alternating).
inline constexpr Real kStiffSide = 20.0;
inline constexpr Real kStiffStepShare = 1.5;

//! Wall solves in a row that cut a point's flux at its limit before the cut
//! counts as part of the profile the loads head for (a transient of the
//! steam condenser example's main phase lasts 35).
inline constexpr Int kPersistentCutIterations = 50;

//! True when no side taking part crosses its two-phase region: each enters
//! and leaves with one vapour fraction, 0 or 1 (or none given).
bool SidesKeepOnePhase(const SideTable& sides, Int n);

//! Whether the sides are held at their maximum loads
//! (`SidesHeldAtMaximumLoads`) while some side crosses its two-phase region
//! (not `SidesKeepOnePhase`): a hold whose condensation or boiling front,
//! and the outlet pressures with it, may move on after the loads settle.
bool SidesHeldAcrossPhases(const SolverControlBlock& control, const SideTable& sides);

//! True when each of the five entries of a profile-mismatch history (newest
//! first) is given and below the one before it.
bool MismatchFallsSteadily(const RealArray1<5>& history);

//! The part of the profile mismatch still to fall, from a history of it
//! (newest first, absolute): with d1 = |m1 - m3| and d2 = |m3 - m5| (steps of
//! two iterations, since the grown relaxation alternates between two steps)
//! and q = d1 / d2 (1 where a fall follows none; at most
//! kLargestContractionRate), d1 / (1 - q), the sum of the geometric series.
//! A mismatch falling steadily towards zero gives about itself; one settled
//! on a floor (clamped points, a kinked profile), about 0.
Real RemainingMismatch(const RealArray1<5>& history);

//! The profile mismatch still to fall that the stop allows, in tolerances:
//! the mismatch is the largest over the points, and the loads move by a
//! fraction of it (about a quarter where the whole profile lags, as in
//! low-NTU counterflow of a small stream against a large one).
inline constexpr Real kMismatchToleranceFactor = 2.0;

//! The rate of contraction `RemainingChange` takes at most: a history that
//! stops contracting leaves a hundred times its change to go.
inline constexpr Real kLargestContractionRate = 0.99;

//! The same test for exactly two sides given directly (no solver step calls
//! it): the measures are the means of the two sides' values, the finishing
//! stage ends on the area-ratio history, the relaxation has neither floor nor
//! damping, and in the main phases a side held at its maximum load corrects
//! both loads towards its working duty.
void EvaluateTwoSideHeatBalanceConvergence(SolverControlBlock& control, SideRecord& sideA, SideRecord& sideB);

}  // namespace pf
