#pragma once
// The verdict of a solver iteration: the tests that decide how a phase of
// the rating solver stands after each iteration, each a function that
// returns what it found (met or not, its figure and what it holds the figure
// to), the decider that applies them in one order (`DecideIteration`, its
// order given there), and the one writer of the phase's status, end flag and
// verdict (`WriteVerdict`). Beside them the measures the tests read from the
// histories: the change still to come of a history or of a side's outlet
// pressure, and the profile mismatch still to fall. No message is recorded.

#include <cstdint>
#include <optional>

#include "simulation/steps/MaximumLoadHold.hpp"
#include "stores/SolverVerdict.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! A history of the solver (the measures, loads, duties and area ratios of
//! the control block, a side's loads, duties, area ratios and outlet
//! pressure changes): its latest five entries, newest first.
using SolverHistory = RealArray1<5>;
inline constexpr Int kHistoryLength = SolverHistory::Extent1;
inline constexpr Int kNewestEntry = 1;
inline constexpr Int kPreviousEntry = 2;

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

//! The `Criterion` that holds a converged phase to its iteration limit
//! unless a further phase follows.
inline constexpr Int kCriterionRunToLimit = 5;

//! Iterations of a phase before its slope and trend tests start.
inline constexpr Int kFirstTestedIteration = 5;
//! Iterations of a phase before the finishing count is kept, and before a
//! flat measure stalls, the measure runs away or the preliminary phase
//! hands over diverging.
inline constexpr Int kFinishCountFrom = 10;
//! The convergence measure above which it has run away.
inline constexpr Real kRunawayMeasure = 100.0;
//! The finishing tolerance widens by this share of `ToleranceQ` per finishing iteration.
inline constexpr Real kFinishWidening = 0.05;
//! Flat pairs of the trend test are closer than this share of Relaxation x ToleranceQ.
inline constexpr Real kFlatShare = 0.01;

//! Wall solves in a row that cut a point's flux at its limit before the cut
//! counts as part of the profile the loads head for (a transient of the
//! steam condenser example's main phase lasts 35).
inline constexpr Int kPersistentCutIterations = 50;

//! The profile mismatch still to fall that the stop allows, in tolerances:
//! the mismatch is the largest over the points, and the loads move by a
//! fraction of it (about a quarter where the whole profile lags, as in
//! low-NTU counterflow of a small stream against a large one).
inline constexpr Real kMismatchToleranceFactor = 2.0;

//! The rate of contraction `RemainingChange` takes at most: a history that
//! stops contracting leaves a hundred times its change to go.
inline constexpr Real kLargestContractionRate = 0.99;

//! The rounding of a side's outlet pressure change per iteration (relative)
//! in a march held at a pinch: its steps' fluxes there are the noise of a
//! zero difference, and a held condenser settled to a measure of 1e-14 still
//! moves its steam outlet pressure by 1e-10 to 4e-10 an iteration.
inline constexpr Real kPressureRounding = 1.0e-9;

//! Changes per iteration below this share of the tolerance tell no pace when
//! they grow (see `PressureGathersSpeed`).
inline constexpr Real kGatheringFloorShare = 1.0e-3;

//! What one test of the verdict found: whether it was met, its figure, what
//! it holds the figure to, and the side the figure is of (0 the exchanger).
struct TestFinding {
    bool met = false;
    Real figure = 0.0;
    Real threshold = 0.0;
    Int side = 0;
};

//! How the loads move towards their duties: the relaxed update as chosen,
//! or the accelerated update of the main phases (`LoadsTakeAcceleratedUpdate`),
//! whose steps change the rate of contraction, so that its tests hold what
//! is still to come rather than the last change alone.
enum class LoadUpdate : std::int8_t { Relaxed, Accelerated };

//! The update the loads take this iteration.
LoadUpdate LoadUpdateOf(const SolverControlBlock& control, const SideTable& sides);

//! What the tests of the sides found before the verdict: their outlet
//! pressures (`PressureTest`) and their heat loads' balance (`BalanceTest`),
//! and the update their loads take.
struct IterationFindings {
    TestFinding pressure;
    TestFinding balance;
    LoadUpdate update = LoadUpdate::Relaxed;
};

//! A verdict as the decider forms it, before it is written: the status, the
//! end flag and why, the slope measure found (none keeps the last), and
//! whether the brakes of the first iterations go.
struct IterationVerdict {
    Int status = kIterationNotConverged;
    Int endFlag = kEndFlagContinue;
    SolveVerdict why;
    std::optional<Real> slopeMeasure;
    bool releaseBrakes = false;
};

// ---------------------------------------------------------------------------
// The tests, each returning what it found; `DecideIteration` applies them.

//! The history the slope test reads: the area ratios in a phase before the
//! main phases, else the heat loads; the heat loads after the maximum-load
//! switch and while held; the duties during the working-duty correction.
const RealArray1<5>& TestedHistory(const SolverControlBlock& control);

//! The slope measure of the tested history, the larger of its two newest
//! steps over the mean of its two newest entries: none before the tests
//! start (iteration kFirstTestedIteration) and for a newest mean of 0, which
//! has no relative slope.
std::optional<Real> SlopeMeasureOf(const SolverControlBlock& control);

//! The slope test: the slope measure below `ToleranceQ`; with the
//! accelerated update the change still to come of the tested history
//! (`RemainingChange`) in its place. Not met where there is no slope measure.
TestFinding SlopeTest(const SolverControlBlock& control, LoadUpdate update);

//! Whether the profile mismatch falls steadily on the accelerated update: a
//! point profile still falling towards its march is progress the loads need
//! not show (they may stand still while they turn).
bool ProfileFalls(const SolverControlBlock& control, LoadUpdate update);

//! The profile test: met unless the mismatch falls steadily
//! (`ProfileFalls`) and leaves kMismatchToleranceFactor tolerances or more
//! to fall (`RemainingMismatch`).
TestFinding ProfileTest(const SolverControlBlock& control, LoadUpdate update);

//! The measure test: the newest convergence measure below `ToleranceQ`.
TestFinding MeasureTest(const SolverControlBlock& control);

//! The balance test: the heat loads balance within `ToleranceQ`
//! (`BalanceResidual`). Each class can meet its own measure while the other
//! does not add up to it, with two sides as with more: the sides' marches
//! need not pass the same heat (as strips of a side split across the core,
//! held within bounds of their own).
TestFinding BalanceTest(const SolverControlBlock& control, const SideTable& sides);

//! The pressure test: every side's outlet pressure change within
//! `ToleranceP`; with the accelerated update, after the phase's first
//! kFirstTestedIteration iterations, its change still to come
//! (`RemainingOfChanges`) too: a pressure that follows a profile settling at
//! 0.97 an iteration moves 30 times its last change yet. The figure is the
//! first side's that fails.
TestFinding PressureTest(const SolverControlBlock& control, const SideTable& sides, LoadUpdate update);

//! The criteria, the trend, the brakes and the end flag of an iteration
//! (the first steps of `DecideIteration`), from the control block's
//! histories and `findings`, writing nothing: the status is converged where
//! `Criterion` is met (1 slope, 2 slope and measure, 3 slope and pressure, 4
//! and 5 all three; the measure with the balance); otherwise, after the
//! first kFirstTestedIteration iterations, three rises of the newest five
//! measures make it diverging, three falls converging, and four flat pairs
//! (within kFlatShare of Relaxation x ToleranceQ) after kFinishCountFrom
//! iterations of the main phase not converging, which overrides (not while
//! a profile still falls, nor with the measure within the tolerance and the
//! loads balanced: what the phase waits for is still settling). In the main
//! phase an iteration so converged or not converging while the brakes held
//! points (the clamp to their wall temperatures, `WallClampMoves`, or the
//! flux cut of the wall solve, `FluxLimitCuts`) is converging instead and
//! releases the brakes, where the profile mismatch is followed: loads
//! settled under those brakes are not the model's answer; fluxes cut in
//! each of the latest kPersistentCutIterations wall solves release them
//! whatever the status. A converged or not-converging status opens the
//! finishing stage unless criterion 5 holds the phase to its limit, and the
//! limit ends the phase. `why` names the first test of the criterion not
//! met, and is `SolveReason::None` where the criterion is met and the
//! finishing stage opens: its test gives the way.
IterationVerdict DecideConvergence(const SolverControlBlock& control, const IterationFindings& findings);

//! Whether a converged or stalled phase goes on to its finishing stage:
//! always but where criterion 5 holds the last phase to its limit.
bool FinishingStageOpens(const SolverControlBlock& control);

//! Whether a held core's outlet pressures, which jumped at least twice in
//! the hold, have stood still for fewer iterations since their latest jump
//! than the longest interval between two of them: the front that moved them
//! may be on its way to its next point yet.
bool FrontMayStillMove(const SolverControlBlock& control);

//! What the finishing stage found: whether the phase's loads settled, and
//! how, or what keeps them from it.
struct FinishFinding {
    bool settled = false;
    SolveVerdict why;
};

//! The finishing stage's test at finishing iteration `FinishCount`: every
//! side's largest relative change of load and duty, and of area ratio,
//! weighted by its share of the load, within `ToleranceQ` (widened by
//! kFinishWidening of it per finishing iteration from the 21st). Sides held
//! at their maximum loads at an end pinch (`LoadsStandAtAnEndPinch`), or
//! free after a released hold, leave the area ratio out: it sums the pinched
//! steps' areas over their heat, and swings by tenths on a solution that no
//! longer moves. Held across phases (`SidesHeldAcrossPhases`) a side's
//! outlet pressure must not drift on (`PressureDriftsOn`). Held at a pinch
//! inside (`HeldAtAnInnerPinch`) the loads and duties with the outlet
//! pressures (`PressureStillMoves`) settle the stage as well, the area ratio
//! left out. Held either way, it waits while the outlet pressures' latest
//! jump is recent (`FrontMayStillMove`).
FinishFinding FinishingTest(const SolverControlBlock& control, const SideTable& sides);

//! Decides the iteration and writes its verdict once (`WriteVerdict`), in
//! this order, each step a test above:
//!  1. the criteria, the trend, the brakes and the end flag (`DecideConvergence`);
//!  2. on the accelerated road, sides not held nor coupled: a load past its
//!     maximum by more than the tolerance, the iteration converged or its
//!     measure below kNearMaximumShare, is no solution: not converging, and
//!     no finishing stage (`SolveReason::StalledPastMaximum`);
//!  3. there, an iteration not converging with a load at its maximum, no
//!     hold released in the phase, holds the sides at their maximum loads
//!     (`BeginHold`) and goes on (`SolveReason::HoldBegunStalled`): the
//!     loads of a pinched exchanger meet their duties only with each side's
//!     march held within its bound;
//!  4. the finishing stage (`FinishingTest`), where it is open or where a
//!     converged iteration meets the limit (so that no limit gives a verdict
//!     a larger one takes back): settled, the phase ends; not settled at the
//!     limit, it is not converged;
//!  5. a measure above kRunawayMeasure after kFinishCountFrom iterations
//!     ends the phase (`SolveReason::Runaway`);
//!  6. a preliminary phase of a rating diverging after kFinishCountFrom
//!     iterations hands its state to the main phase
//!     (`SolveReason::PreliminaryDiverging`).
//! The finishing count restarts while the iteration is at most kFinishCountFrom.
//! After it, in the thermosiphon iteration, the solver loop holds a converged
//! phase while a circuit's flow still moves (`HoldPhaseForThermosiphonFlows`,
//! `SolveReason::ThermosiphonFlowsMove`).
void DecideIteration(SolverControlBlock& control, const SideTable& sides, const IterationFindings& findings);

//! Writes a verdict: the status, the end flag, the slope measure found, the
//! brakes' release and the phase's verdict (with the hold it was given
//! under). With the phase reset (`StartSolverPhase`), the one writer of
//! `IterationStatus` and `EndFlag`.
void WriteVerdict(SolverControlBlock& control, const IterationVerdict& verdict);

//! Ends the phase at the host's stop request, its status as it stands.
void EndPhaseAtUserStop(SolverControlBlock& control);

// ---------------------------------------------------------------------------
// The measures the tests read.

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

//! The change still to come of a quantity from its latest changes per
//! iteration (newest first, signed: a side's `PressureChangeHistory`), were
//! they to go on contracting at the slowest rate they showed, as
//! `RemainingChange`: with c1 to c4 their magnitudes and q the largest of
//! c1/c2, c2/c3 and c3/c4 (at most kLargestContractionRate), max(c1, c2) /
//! (1 - q), where the four carry one sign (a drift). Changes of both signs
//! swing about the value (a condensate front moving by a step of the grid
//! and back), and while fewer than four are given: the newest change alone.
Real RemainingOfChanges(const RealArray1<5>& changes);

//! Whether a side's outlet pressure gathers speed: its four newest changes
//! per iteration (newest first, signed) carry one sign and each is larger
//! than the one before, the newest above kGatheringFloorShare of
//! `tolerance`. Such changes contract not at all, and no rate of theirs
//! bounds what is to come: a held condenser's outlet pressure speeds up so
//! for a hundred iterations as its condensation front nears a profile point,
//! then jumps by the condensate's head there (about 500 Pa).
bool PressureGathersSpeed(const RealArray1<5>& changes, Real tolerance);

//! The drift of a side's outlet pressure still to come, from its four
//! latest changes per iteration (newest first, signed), whatever their
//! signs: the largest of their magnitudes over one less their slowest
//! contraction; while fewer than four are given, the largest given. Changes
//! within kPressureRounding count as none.
Real DriftStillToCome(const RealArray1<5>& changes);

//! Whether a side's outlet pressure drifts on by more than `tolerance`, from
//! its four latest changes per iteration (newest first, signed), whatever
//! their signs: yes while fewer than four are given; when its drift still to
//! come (`DriftStillToCome`) exceeds `tolerance`; and when it gathers speed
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

}  // namespace pf
