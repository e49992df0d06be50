// The heat-balance convergence test and the relaxation of the side heat loads.
#include "simulation/steps/HeatBalanceConvergence.hpp"

#include <algorithm>
#include <cmath>

#include "services/values/ValueGiven.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/simulation/CoupledMarchWork.hpp"

namespace pf {

namespace {

//! A side whose load reaches this share of its maximum load is held at it.
constexpr Real kMaximumLoadShare = 0.999;
//! The load-limited relaxation is divided by at least this measure.
constexpr Real kLeastMeasure = 0.01;
//! The relaxation floor as a share of the base step.
constexpr Real kRelaxationFloorShare = 0.2;
//! The working duty moves this share towards the maximum load (two-side test).
constexpr Real kWorkingDutyStep = 0.01;
//! A step halves where the loads swing: area ratios alternating around 1,
//! a held side's balance residual swinging up.
constexpr Real kSwingStepShare = 0.5;
//! The held step grows by this factor an iteration towards its base.
constexpr Real kHeldStepGrowth = 1.1;
//! A level target past the side's load bound goes this share of the way
//! from the load to the bound.
constexpr Real kLevelBoundShare = 0.5;

// The accelerated update of the relaxed loads.
//! The relaxation grows by this factor at each iteration whose convergence
//! measure fell, up to kLargestRelaxation (never below the relaxation chosen).
constexpr Real kStepGrowthFactor = 1.25;
constexpr Real kLargestRelaxation = 0.7;
//! Below this convergence measure a two-side exchanger takes its level step.
constexpr Real kLevelStepMeasure = 0.05;
//! With more than two sides, a rise of the measure after a step grown to
//! more than kGrownStep times the relaxation chosen counts towards a cycle;
//! from the kCycleRises-th in a phase it sets a ceiling at kCeilingShare of
//! the step that rose.
constexpr Real kGrownStep = 3.0;
constexpr Int kCycleRises = 3;
constexpr Real kCeilingShare = 0.5;
//! A rise whose measure stands at most this share of the one at the rise
//! before shows progress between them: no cycle.
constexpr Real kCycleProgress = 0.9;
//! The watch for a slowly growing mode: blocks of this many iterations
//! whose measure stays below kLevelStepMeasure; from the kModeRises-th block
//! in a row whose mean logarithm of the measure rose over the one before,
//! the step grows no more in the phase.
constexpr Int kModeBlock = 20;
constexpr Int kModeRises = 3;
//! The level step is taken only where its reach (the share of the way from
//! load to duty) lies beyond this many relaxed steps or below the relaxed
//! step over it.
constexpr Real kLevelReach = 2.0;
//! The coupled march's prediction is linear in each point's dT/dh: where a
//! cp varies within some kelvins (a bump of half the base cp over 14 K), a
//! longer step takes it far off, and the profiles swing beyond the answer
//! (diverging from the start profile of the main phase). The step of the
//! loads and profiles moves no point's temperature further than this along
//! the prediction [K]; the constant-cp cores of close approach never step
//! so far once their first iterations have passed.
constexpr Real kCoupledStepReach_K = 10.0;
//! A held march that reached its bound and falls short of it by more than
//! this many times `ToleranceQ` of it the next iteration has collapsed (see
//! `HoldAtMaximumLoads`).
constexpr Real kFallTolerances = 10.0;
//! Outlet pressure changes of a hold within this many iterations of the
//! change before (or of the hold's entry) make one jump; a jump after a
//! longer stillness marks a front drifting (see `HeldStepBase`).
constexpr Int kDriftQuiet = 5;
//! Jumps after stillness that came one way in a row mark a drifting front
//! from this many on, and the held step's base grows by kDriftStepGrowth.
constexpr Int kDriftJumps = 2;
constexpr Real kDriftStepGrowth = 4.0;
//! Held marches that stay this share of their bounds below them have left
//! them (`MarchesLeftTheirBounds`): the gas cooler held at its end pinch at
//! 1.9/1.2 times its flows dips 6 W (1.6e-5 of its load) below its bound for
//! twenty iterations and comes back to it; the partial condensers held at a
//! maximum above their answers fall 1-4 % below. A share of the tolerance
//! would let a tight tolerance's holds go at every dip.
constexpr Real kLeftBoundShare = 1.0e-3;

//! Moves entries 1 to 4 into 2 to 5 (entry 5 dropped) and writes entry 1.
void Enter(SolverHistory& history, Real value) {
    for (Int i = kHistoryLength; i > kNewestEntry; --i) history(i) = history(i - 1);
    history(kNewestEntry) = value;
}

//! |duty x correction / load - 1|, or 0 (converged on heat) for a zero load.
Real HeatBalanceError(const SideRecord& side, Real duty) {
    if (side.HeatLoad == 0.0) return 0.0;
    return std::abs(duty * side.LoadCorrection / side.HeatLoad - 1.0);
}

//! Y1 to Y4 of the history from `first` lie alternately above and below 1.
bool Alternates(const SolverHistory& y, Int first) {
    const Real a = y(first), b = y(first + 1), c = y(first + 2), d = y(first + 3);
    return (a > 1.0 && b < 1.0 && c > 1.0 && d < 1.0) || (a < 1.0 && b > 1.0 && c < 1.0 && d > 1.0);
}

//! The totals of one class of sides (hot or cold).
struct ClassTotals {
    Int count = 0;
    Real load = 0.0;        //!< sum of HeatLoad [W]
    Real duty = 0.0;        //!< sum of the exchanged heat [W]
    Real corrected = 0.0;   //!< sum of duty x LoadCorrection [W]
    Real weighted = 0.0;    //!< sum of HeatLoad x AreaRatio [W]
    Real areaRatios = 0.0;  //!< plain sum of AreaRatio
    //! Duty over load (1 for a zero total load: the class is taken as balanced).
    Real Ratio() const { return load == 0.0 ? 1.0 : corrected / load; }
    //! Load-weighted area ratio (the plain mean for a zero total load).
    Real AreaRatio() const {
        if (load != 0.0) return weighted / load;
        return count > 0 ? areaRatios / static_cast<Real>(count) : 1.0;
    }
};

//! The load-limited relaxation r1 and the base step s from the class ratios
//! and the largest load fraction.
struct Relaxations {
    Real limited = 0.0;
    Real base = 0.0;
};

Relaxations ChooseRelaxations(const SolverControlBlock& control, Real fMax, Real eHot, Real eCold) {
    Real r0 = fMax > 0.0 ? 0.5 * (1.0 / fMax - 1.0) : control.StepSize;
    if (std::min(eHot, eCold) < 1.0) r0 = 0.5;
    r0 = std::min(r0, control.StepSize);
    Relaxations r;
    r.limited = r0 / std::max({kLeastMeasure, std::abs(eHot - 1.0), std::abs(eCold - 1.0)});
    const bool settled = control.Iteration > kFirstTestedIteration && std::min(eHot, eCold) >= 0.0;
    r.base = (settled ? 0.5 : 0.25) * control.Relaxation;
    return r;
}

//! The largest HeatLoad / SpecifiedDuty over the sides that may be held at
//! their maximum load (not thermosiphon, load not set by the flow), and
//! their count. A side without a maximum load counts but gives no fraction.
struct LoadFraction {
    Real largest = 0.0;
    Int count = 0;
    bool any = false;  //!< a fraction was taken
};

void TakeLoadFraction(LoadFraction& f, const SideRecord& side) {
    if (side.Kind == kThermosiphonStream || side.KsimulQ == kLoadChangeByFlow) return;
    ++f.count;
    if (side.MaxLoadEstimate == 0.0) return;
    const Real fraction = side.HeatLoad / side.MaxLoadEstimate;
    f.largest = f.any ? std::max(f.largest, fraction) : fraction;
    f.any = true;
}

//! Every side to the maximum-load switch: load by the outlet enthalpy, area scale 5.
void SwitchToMaximumLoad(SolverControlBlock& control, SideRecord& side) {
    control.HistorySelector = HistoryChoice::MaximumLoadSwitch;
    side.KsimulQ = kLoadChangeByOutletEnthalpy;
    side.AreaScale = kMaximumLoadAreaScale;
}

bool PressureWithinTolerance(const SolverControlBlock& control, const SideRecord& side) {
    return !(std::abs(side.ConvergenceP) > control.ToleranceP);
}

//! With more than two sides, the exchanged heat of the hot and the cold sides
//! need not add up exactly (where the sides' march steps do not cross the
//! same wall elements, as sides that begin or end inside the exchanger): each
//! class's duty is then corrected by its own factor (`LoadCorrection`) to the
//! balanced duties, the mean of the two classes' magnitudes less and plus half
//! the heat leak, so that the loads can meet the heat balance of the stop test.
//!
//! Held at their maximum loads, the sides whose marches reached their bounds
//! (they held heat back, `HeldBackHeat`) drop the heat the other class's
//! marches pass them beyond their bounds. Where a class's correction raises
//! it, its sides at their bounds cannot take their part of the rise: they
//! keep their duties, and the rise falls on the class's other sides; a class
//! whose every side stands at its bound is not raised, and the other class is
//! corrected down to it. Spread evenly over the class, the bounded sides'
//! part was cut off at their bounds (`HoldAtMaximumLoads`), and the loads
//! stood that far from their balance for good: up to 4e-5 of the load in the
//! multi-layer example with its return streams held at the feed's inlet
//! temperature, which a tolerance of 1e-8 never closed.
void BalanceClassDuties(const SolverControlBlock& control, SideTable& sides, Real r) {
    const Int n = control.SideCount;
    if (n <= 2) return;
    const ClassSums duties = SumByClass(sides, n, SideDuty);
    if (!(duties.hot < 0.0 && duties.cold > 0.0)) return;
    const Real mean = 0.5 * (duties.cold - duties.hot);
    Real hotFactor = -(mean - 0.5 * control.HeatLeak) / duties.hot;
    Real coldFactor = (mean + 0.5 * control.HeatLeak) / duties.cold;
    // The factors of the sides at their bounds where their class is raised.
    Real hotBoundedFactor = hotFactor, coldBoundedFactor = coldFactor;
    const ClassSums bounded =
        SumByClass(sides, n, [](const SideRecord& side) { return side.HeldBackHeat != 0.0 ? SideDuty(side) : 0.0; });
    if (bounded.cold != 0.0 && coldFactor > 1.0) {
        coldBoundedFactor = 1.0;
        if (bounded.cold == duties.cold) {
            coldFactor = 1.0;
            hotFactor = -(duties.cold - control.HeatLeak) / duties.hot;
            hotBoundedFactor = hotFactor;
        } else {
            coldFactor = (mean + 0.5 * control.HeatLeak - bounded.cold) / (duties.cold - bounded.cold);
        }
    } else if (bounded.hot != 0.0 && hotFactor > 1.0) {
        hotBoundedFactor = 1.0;
        if (bounded.hot == duties.hot) {
            hotFactor = 1.0;
            coldFactor = (-duties.hot + control.HeatLeak) / duties.cold;
            coldBoundedFactor = coldFactor;
        } else {
            hotFactor = (mean - 0.5 * control.HeatLeak + bounded.hot) / -(duties.hot - bounded.hot);
        }
    }
    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        const bool hot = side.Kind == kHotStream;
        if (side.HeldBackHeat != 0.0)
            side.LoadCorrection = hot ? hotBoundedFactor : coldBoundedFactor;
        else
            side.LoadCorrection = hot ? hotFactor : coldFactor;
        side.NextHeatLoad = (1.0 - r) * side.HeatLoad + r * SideDuty(side) * side.LoadCorrection;
    }
}

//! Whether a side's balance residual (exchanged heat less load) swings in
//! sign with a growing amplitude over its three newest entries.
bool ResidualSwingsUp(const SideRecord& side) {
    const auto residual = [&](Int i) { return side.SideDutyHistory(i) - side.SideHeatLoadHistory(i); };
    const Real r1 = residual(1), r2 = residual(2), r3 = residual(3);
    return r1 * r2 < 0.0 && r2 * r3 < 0.0 && std::abs(r1) > std::abs(r2) && std::abs(r2) > std::abs(r3);
}

//! Whether the side's march, at its bound within `ToleranceQ` the iteration
//! before, falls short of it by more than kFallTolerances times `ToleranceQ`
//! now.
bool FellFromItsBound(const SolverControlBlock& control, const SideRecord& side, Real bound) {
    const Real before = side.SideDutyHistory(kPreviousEntry) * side.LoadCorrection;
    return DiffersFromNotGiven(side.SideDutyHistory(kPreviousEntry)) &&
           std::abs(before - bound) <= control.ToleranceQ * std::abs(bound) &&
           std::abs(SideDuty(side) * side.LoadCorrection) <
               (1.0 - kFallTolerances * control.ToleranceQ) * std::abs(bound);
}

//! Whether the four area ratios of the history from its `first`-newest entry
//! on lie on one side of the entry of the sides' hold (`HoldBegan`): all
//! made before the sides were held (up to the hold's first iteration, whose
//! march ran on the free loads) or all made while held.
bool OnOneSideOfTheHoldsEntry(const SolverControlBlock& control, Int first) {
    const Int newest = control.Iteration - first + 1;
    return control.Phase.HoldBegan < newest - 3 || control.Phase.HoldBegan >= newest;
}

//! Stops a held side's relaxed load, (1 - r) x its load plus `step` (the
//! step r of its march's heat), at `bound` where it would pass it: the
//! share of the march's step that reaches the bound is taken.
void StopAtBound(SideRecord& side, Real r, Real step, Real bound) {
    const Real g = std::clamp((bound - (1.0 - r) * side.HeatLoad) / step, 0.0, 1.0);
    side.NextHeatLoad = (1.0 - r) * side.HeatLoad + step * g;
    side.RelaxFactor = r * g;
}

//! Where two sides are held at an end pinch (`HoldIsAtAnEndPinch`) while a
//! heat leak reaches them, the side opposite the pinched one (whose bound
//! takes it to the other side's inlet temperature) is held at the leak less
//! the pinched side's relaxed load, not at its own bound (the pinched
//! side's bound less the leak): the leak warms (or cools) the wall at the
//! pinched end, above (or below) the other side's inlet temperature, and
//! the pinched side's march, following the wall there, ends at its exact
//! bound in some iterations and 10 to 30 W short of it in others. Its load,
//! relaxed on those marches, settles short of its bound (the steam
//! condenser with a 2 kW leak, its condensate cooled to the water's inlet:
//! 5 to 12 W), and the other side held at its bound left the loads adding
//! up to 2011.9 W, the balance open beyond a tolerance tighter than 8e-5. The
//! pinched side keeps its bound, and the other side's march its own: only
//! the other side's relaxed load stops at the pinched side's, plus the leak.
void HoldOppositeAnEndPinchAtTheLeak(const SolverControlBlock& control, SideTable& sides, Real r) {
    if (control.SideCount != 2 || !DiffersFromNotGiven(control.HeatLeak) || control.HeatLeak == 0.0 ||
        !HoldIsAtAnEndPinch(control, sides))
        return;
    for (Int k = 1; k <= 2; ++k) {
        SideRecord& side = sides(k);
        const SideRecord& pinched = sides(3 - k);
        const Real pinchedBound = LoadBoundOf(sides, 2, 3 - k);
        if (side.RelaxFactor1 == 0.0 || LoadBoundOf(sides, 2, k) == 0.0 || pinchedBound == 0.0 ||
            std::abs(LoadToInletOf(pinched, side) - pinchedBound) > control.ToleranceQ * std::abs(pinchedBound))
            continue;
        const Real target = control.HeatLeak - pinched.NextHeatLoad;
        const Real step = r * SideDuty(side) * side.LoadCorrection;
        if (step != 0.0 && std::abs(side.NextHeatLoad) > std::abs(target) && side.NextHeatLoad * target > 0.0)
            StopAtBound(side, r, step, target);
        return;
    }
}

//! Holds every side at its maximum load: the march of each bounded side stays
//! within its bound, and the relaxation is not throttled by the load fraction
//! while the balance closes. Starting from the convergence test's own step
//! `entry` it grows towards the base step `base` by kHeldStepGrowth an
//! iteration, and halves when a balance residual swings up (the loads of a
//! stiff exchanger overshooting): `previous` is the step of the last held
//! iteration, 0 when the hold begins. Area ratios swinging around 1 damp it
//! as always, but only four of one side of the hold's entry (`HoldBegan`):
//! the loads jump to their bounds there and the area ratio with them, once;
//! read with the ratios of the free iterations before, rising through 1
//! towards the bounds, that jump made a swing of a single crossflow pass
//! (NTU 16, Cr 0.15), halved its step three iterations running (0.05 to
//! 0.004) and cost it 20 iterations. Held at an end pinch, whose bound is
//! exact, where a side crosses its two-phase region, a side whose march
//! collapses for an iteration (`FellFromItsBound`) keeps its load and profile
//! for it.
void HoldAtMaximumLoads(const SolverControlBlock& control, SideTable& sides, Real base, Real entry, Real previous) {
    const Int n = control.SideCount;
    bool swinging = false;
    for (Int k = 1; k <= n; ++k)
        if (sides(k).Ifirst != 0 && ResidualSwingsUp(sides(k))) swinging = true;
    Real r = previous > 0.0 ? (swinging ? kSwingStepShare * previous : std::min(base, kHeldStepGrowth * previous))
                            : std::min(entry, base);
    for (const Int first : {1, 2})
        if (OnOneSideOfTheHoldsEntry(control, first) && Alternates(control.AreaRatioHistory, first))
            r *= kSwingStepShare;
    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        const Real bound = LoadBoundOf(sides, n, k);
        side.LoadBound = bound != 0.0 ? MarchBoundOf(control, sides, n, k, bound) : NotGivenReal;
        side.RelaxFactor1 = side.RelaxFactor = r;
        if (bound != 0.0 && FellFromItsBound(control, side, bound) && !SidesKeepOnePhase(sides, n) &&
            HoldIsAtAnEndPinch(control, sides)) {
            side.RelaxFactor1 = side.RelaxFactor = 0.0;
            side.NextHeatLoad = side.HeatLoad;
            continue;
        }
        const Real step = r * SideDuty(side) * side.LoadCorrection;
        side.NextHeatLoad = (1.0 - r) * side.HeatLoad + step;
        // A march made before the bound was in force may still pass it: the
        // relaxed load then stops at the bound.
        if (bound != 0.0 && step != 0.0 && std::abs(side.NextHeatLoad) > std::abs(bound) &&
            side.NextHeatLoad * bound > 0.0) {
            StopAtBound(side, r, step, bound);
        }
    }
    HoldOppositeAnEndPinchAtTheLeak(control, sides, r);
}

//! Whether the marches of the two sides of an exchanger held at their
//! maximum loads have left their bounds: none of the five marches of each
//! side's history, all made in the hold, reached its bound (`HeldBackHeat`),
//! and each side passes less than its load bound by more than
//! kLeftBoundShare of it; the verdict then carries the least such shortfall.
//! The hold then holds nothing, and the loads go on by the accelerated
//! update: held, they would follow their marches down at the held step (the
//! partial condenser held at 3,774 W whose march fell below its bound at the
//! 28th iteration took to the 131st to its answer at 3,624 W; let go, to the
//! 54th). With more sides, each held at its own maximum, the loads let go
//! came back to the hold and were let go again, three times in a phase of
//! the multi-layer example: they stay held.
std::optional<SolveVerdict> MarchesLeftTheirBounds(const SolverControlBlock& control, const SideTable& sides) {
    const Int n = control.SideCount;
    if (n != 2 || control.Iteration < control.Phase.HoldBegan + kHistoryLength) return std::nullopt;
    SolveVerdict left{SolveReason::HoldLeftBelowBounds, 1.0, kLeftBoundShare, 0};
    bool bounded = false;
    for (Int k = 1; k <= n; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        for (Int i = kNewestEntry; i <= kHistoryLength; ++i)
            if (!(side.HeldBackHistory(i) == 0.0)) return std::nullopt;
        const Real bound = LoadBoundOf(sides, n, k);
        if (bound == 0.0) continue;
        bounded = true;
        const Real shortfall = 1.0 - std::abs(SideDuty(side) * side.LoadCorrection) / std::abs(bound);
        if (!(shortfall > kLeftBoundShare)) return std::nullopt;
        if (shortfall < left.figure) {
            left.figure = shortfall;
            left.side = k;
        }
    }
    // No side with a bound to have left: no verdict.
    if (!bounded) return std::nullopt;
    return left;
}

//! Whether the level step reaches no further than the relaxed step: each
//! side's level target lies between its load and its load moved
//! kLevelReach times the relaxed step towards its duty. The relaxed step of
//! the load and its profile together then contracts the error as fast, and
//! faster where the duty answers the load strongly.
bool LevelStepWithinRelaxedStep(const SolverControlBlock& control, const SideTable& sides, Real step) {
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        const Real move = SideDuty(side) * side.LoadCorrection - side.HeatLoad;
        if (move == 0.0) return false;
        const Real reach = (side.LevelTarget - side.HeatLoad) / move;
        if (reach < step / kLevelReach || reach > kLevelReach * step) return false;
    }
    return true;
}

//! The largest step the coupled march's prediction takes: the one that
//! moves no point's temperature further than kCoupledStepReach_K along it
//! (1 where the latest solve predicted no larger change).
Real CoupledStepWithinReach() {
    const Real largest = coupledMarchWork().LargestTemperatureChange;
    return largest > kCoupledStepReach_K ? kCoupledStepReach_K / largest : 1.0;
}

//! Starts the watch for a slowly growing mode afresh.
void RestartModeWatch(PhaseConvergenceState& phase) {
    phase.ModeBlockCount = phase.ModeBlockRises = 0;
    phase.ModeBlockLogSum = 0.0;
    phase.ModePreviousLogSum.reset();
}

//! Watches for a mode of the loads and profiles that grows slowly under the
//! grown step, and sets the step's ceiling at `r` once it is seen (see
//! kModeBlock). Such a mode need not swing the area ratios around 1, so the
//! halving on alternating histories never damps it: a single crossflow pass
//! at NTU 40 with a cp slope on its Cmin stream came within 4e-6 of
//! converging, then grew back under steps grown from 0.05 to 0.1 each time
//! the measure fell. Held at one step, that mode decays about 5 % per
//! iteration at 0.05 and grows 4 % at 0.06, 15 % at 0.1. The mean of the
//! logarithms over a block does not take a passing dip or spike of the
//! measure for a trend, and a single setback raises no three blocks in a row.
void WatchForGrowingMode(SolverControlBlock& control, Real r) {
    PhaseConvergenceState& phase = control.Phase;
    const Real measure = control.ConvergenceHistory(kNewestEntry);
    // Above kLevelStepMeasure the iteration still finds its level.
    if (!(measure > 0.0 && measure < kLevelStepMeasure)) {
        RestartModeWatch(phase);
        return;
    }
    phase.ModeBlockLogSum += std::log(measure);
    if (++phase.ModeBlockCount < kModeBlock) return;
    const bool rose = phase.ModePreviousLogSum && phase.ModeBlockLogSum > *phase.ModePreviousLogSum;
    phase.ModeBlockRises = rose ? phase.ModeBlockRises + 1 : 0;
    phase.ModePreviousLogSum = phase.ModeBlockLogSum;
    phase.ModeBlockLogSum = 0.0;
    phase.ModeBlockCount = 0;
    if (phase.ModeBlockRises >= kModeRises) phase.StepCeiling = r;
}

//! The step of the accelerated update: the relaxation `r` chosen by the
//! convergence test, grown by kStepGrowthFactor at each iteration whose
//! convergence measure fell below the one before, back to `r` the moment it
//! did not; at most kLargestRelaxation. In the layer-by-layer phase of more
//! than two sides (no level step, no coupled march) a step grown past
//! kGrownStep times `r` that the measure turned up after, below
//! kLevelStepMeasure, from the kCycleRises-th time in the phase on, where
//! the measure stands above kCycleProgress of the one at the rise before,
//! sets the ceiling the step grows to at kCeilingShare of it: the growth
//! otherwise climbs back into the same rise, and the loads cycle (the
//! multi-layer example with 1.5 times its feed gas, its measure between
//! 0.005 and 0.12 % to any limit). Rises with progress between them, and
//! rises after a step hardly grown, are the growth's own cost.
Real GrownRelaxation(SolverControlBlock& control, Real r) {
    PhaseConvergenceState& phase = control.Phase;
    const Real measure = control.ConvergenceHistory(kNewestEntry);
    const bool given = phase.GrowthMeasure.has_value();
    const bool falls = given && measure < *phase.GrowthMeasure;
    if (control.SideCount > 2 && control.LayerByLayerWord == kSolverLayerByLayerActive && given && !falls &&
        measure < kLevelStepMeasure && phase.LatestStep && *phase.LatestStep > kGrownStep * r) {
        const bool progress = phase.CollapseMeasure && measure <= kCycleProgress * *phase.CollapseMeasure;
        phase.CollapseMeasure = measure;
        if (++phase.StepCollapses >= kCycleRises && !progress)
            phase.StepCeiling = std::max(r, kCeilingShare * *phase.LatestStep);
    }
    phase.StepGrowth = falls ? phase.StepGrowth * kStepGrowthFactor : 1.0;
    phase.GrowthMeasure = measure;
    const Real ceiling = phase.StepCeiling.value_or(kLargestRelaxation);
    const Real step = std::max(r, std::min({r * phase.StepGrowth, kLargestRelaxation, ceiling}));
    phase.LatestStep = step;
    return step;
}

//! The share a relaxed load lies past its maximum load.
Real PastItsMaximum(const SideRecord& side) {
    return std::abs(side.NextHeatLoad) / std::abs(side.MaxLoadEstimate) - 1.0;
}

//! A hold that has not converged after kHoldIterations from its beginning or
//! its latest progress, and any hold under the coupled march, which finds the
//! maximum loads by itself: its steps, not held within a bound, then close
//! the balance there. A hold that progresses has its hundred iterations from
//! there: one iteration's setback (the wall clamp of a phase's first
//! iterations letting go) does not release a hold that converges. Returns
//! whether the sides stay held.
bool KeepOrReleaseHold(SolverControlBlock& control, SideTable& sides) {
    PhaseConvergenceState& phase = control.Phase;
    if (HoldProgresses(control, sides)) phase.HoldIteration = control.Iteration;
    // Marches that left their bounds go on free, and may be held again.
    if (const std::optional<SolveVerdict> left = MarchesLeftTheirBounds(control, sides)) {
        LeaveHold(control, sides, *left);
        return false;
    }
    const Int heldFor = control.Iteration - phase.HoldIteration;
    if (!phase.CoupledMarch && (heldFor <= kHoldIterations || control.IterationStatus == kIterationConverged))
        return true;
    ReleaseHold(control, sides,
                phase.CoupledMarch ? SolveVerdict{SolveReason::HoldReleasedCoupled}
                                   : SolveVerdict{SolveReason::HoldReleasedNoProgress, static_cast<Real>(heldFor),
                                                  static_cast<Real>(kHoldIterations), 0});
    return false;
}

//! The accelerated update of the relaxed loads (see
//! `LoadsTakeAcceleratedUpdate`); false when the sides are held at their
//! maximum loads, whose hold then sets the loads. Each side's profile moves
//! the grown relaxation towards what its march found, and its load as far;
//! a two-side exchanger whose measure is below kLevelStepMeasure, with no
//! load at its maximum, instead takes its level step (`LevelTarget`, never
//! past the side's load bound by more than kLevelBoundShare of the way to
//! it) and moves its profile, both scaled to that level, the grown
//! relaxation towards its march's. A relaxed load past its maximum load while
//! the iteration stalls (status not converging or diverging) holds the sides
//! at their maximum loads; a hold not converged after kHoldIterations is
//! released (`KeepOrReleaseHold`), and the sides are not held again in the
//! phase.
bool AcceleratedLoadUpdate(SolverControlBlock& control, SideTable& sides, Real r) {
    if (!LoadsTakeAcceleratedUpdate(control, sides)) return false;
    const Int n = control.SideCount;
    PhaseConvergenceState& phase = control.Phase;
    if (control.HistorySelector == HistoryChoice::HeldAtMaximumLoads && KeepOrReleaseHold(control, sides)) return false;
    if (control.HistorySelector != HistoryChoice::Default) return false;

    WatchForGrowingMode(control, r);
    Real step = GrownRelaxation(control, r);
    if (phase.CoupledMarch) step = std::min(step, CoupledStepWithinReach());
    bool level = n == 2 && control.ConvergenceHistory(kNewestEntry) < kLevelStepMeasure &&
                 !LoadAtItsMaximum(control, sides).has_value();
    for (Int k = 1; k <= n; ++k)
        if (sides(k).Ifirst != 0 && !DiffersFromNotGiven(sides(k).LevelTarget)) level = false;
    // A relaxation whose measure falls steadily needs no level step.
    if (control.IterationStatus == kIterationConverging || LevelStepWithinRelaxedStep(control, sides, step))
        level = false;

    SolveVerdict passed{SolveReason::HoldBegunPastMaximum, 0.0, 0.0, 0};
    bool farPast = false;
    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        const Real load = side.HeatLoad;
        const Real duty = SideDuty(side) * side.LoadCorrection;
        const Real own = phase.CoupledMarch ? step : StiffSideStep(n, side, step);
        side.RelaxFactor1 = side.RelaxFactor = own;
        side.NextHeatLoad = (1.0 - own) * load + own * duty;
        if (level && load != 0.0 && duty != 0.0) {
            Real target = side.LevelTarget;
            const Real bound = LoadBoundOf(sides, n, k);
            if (bound != 0.0 && std::abs(target) > std::abs(bound) && target * bound > 0.0)
                target = load + kLevelBoundShare * (bound - load);
            // The profile scaled to the target, and the march's scaled to it too.
            side.RelaxFactor1 = 1.0 - (1.0 - step) * target / load;
            side.RelaxFactor = step * target / duty;
            side.NextHeatLoad = target;
        }
        if (RelaxedLoadPassedItsMaximum(side)) {
            if (passed.side == 0 || PastItsMaximum(side) > passed.figure) {
                passed.figure = PastItsMaximum(side);
                passed.side = k;
            }
            if (std::abs(side.NextHeatLoad) > (1.0 + kFarPastShare) * std::abs(side.MaxLoadEstimate)) farPast = true;
        }
    }
    // Where a side crosses its two-phase region, a load far past its
    // maximum after the phase's first iterations, its measure not falling
    // steadily, is stalled too: the two sides of an oversized condenser
    // settle each at its own end (the steam condensed and cooled to the
    // water's inlet, the water heated to the steam's), their loads twice
    // apart, and their measure swings without a trend. (One-phase sides
    // pass their maximum on the way and come back by themselves.)
    const bool stalled = control.IterationStatus == kIterationNotConverging ||
                         control.IterationStatus == kIterationDiverging ||
                         (farPast && control.Iteration > kFinishCountFrom &&
                          control.IterationStatus != kIterationConverging && !SidesKeepOnePhase(sides, n));
    if (passed.side != 0 && stalled && !phase.HoldReleased && !phase.CoupledMarch) {
        passed.threshold = farPast ? kFarPastShare : 0.0;
        BeginHold(control, sides, passed);
        return false;
    }
    return true;
}

//! Notes, for sides held at their maximum loads since the iteration before
//! (`heldBefore`), an iteration at which a side's outlet pressure changed by
//! more than `ToleranceP` (a jump: a condensing side's front passing a point
//! of its profile, the point's pressure drop changing with its phase), and
//! the longest interval between two jumps of the hold, and the row of jumps
//! one way that came after a stillness (`FrontDriftJumps`); sides not held
//! forget all three.
void NotePressureJumps(SolverControlBlock& control, const SideTable& sides, bool heldBefore) {
    PhaseConvergenceState& phase = control.Phase;
    if (!heldBefore) {
        phase.PressureJumpAt.reset();
        phase.PressureJumpInterval = phase.FrontDriftJumps = 0;
        return;
    }
    Real largest = 0.0;  // the largest change over the tolerance, signed
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst != 0 && DiffersFromNotGiven(side.ConvergenceP) &&
            std::abs(side.ConvergenceP) > std::max(control.ToleranceP, std::abs(largest)))
            largest = side.ConvergenceP;
    }
    if (largest == 0.0) return;
    // Changes that follow the hold's entry or the change before within
    // kDriftQuiet iterations are the loads' own jump to their bounds, or the
    // pressure settling after a jump; one after a longer stillness is a front
    // passing a point, counted by its way.
    const bool afterStillness = control.Iteration - phase.HoldBegan > kDriftQuiet &&
                                (!phase.PressureJumpAt || control.Iteration - *phase.PressureJumpAt > kDriftQuiet);
    if (afterStillness) {
        const Int way = largest > 0.0 ? 1 : -1;
        phase.FrontDriftJumps = phase.FrontDriftJumps * way > 0 ? phase.FrontDriftJumps + way : way;
    }
    if (phase.PressureJumpAt)
        phase.PressureJumpInterval = std::max(phase.PressureJumpInterval, control.Iteration - *phase.PressureJumpAt);
    phase.PressureJumpAt = control.Iteration;
}

//! The base of the held step (`HoldAtMaximumLoads`). Held at a pinch inside
//! the exchanger (`HeldAtAnInnerPinch`), the loads stand at their bounds and
//! only the point profiles move: a condensing side's front, sharp in
//! enthalpy, crawls towards the end where the march puts it, at the step of
//! 0.05 one point of the grid in some forty iterations, each point it
//! passes moving the outlet pressure by a jump (the condensate's head); the
//! steam condenser at 1.5 times its steam and 0.8 times its water took
//! some 750 iterations to bring it there. Once the hold's outlet pressures
//! jumped after standing still kDriftJumps times one way in a row
//! (`FrontDriftJumps`), the base grows by kDriftStepGrowth, the held step
//! growing to it by kHeldStepGrowth an iteration and halving as ever on
//! residuals or area ratios that swing; a jump the other way takes the base
//! back. Held at an end pinch the base stays: there the held front's resting
//! place moves with the step (at 0.2, the condenser at 1.4/0.8 times its
//! flows ended 0.8 % off its steam outlet pressure at 0.05 and at 1e-8).
Real HeldStepBase(const SolverControlBlock& control, const SideTable& sides, Real base) {
    if (std::abs(control.Phase.FrontDriftJumps) < kDriftJumps || !HeldAtAnInnerPinch(control, sides)) return base;
    return kDriftStepGrowth * base;
}

//! The first active side whose relaxed load passed its maximum load, as a
//! hold's reason; none where no side did.
std::optional<SolveVerdict> RelaxedLoadPastItsMaximum(const SideTable& sides, Int n) {
    for (Int k = 1; k <= n; ++k)
        if (RelaxedLoadPassedItsMaximum(sides(k)))
            return SolveVerdict{SolveReason::HoldBegunPastMaximum, PastItsMaximum(sides(k)), 0.0, k};
    return std::nullopt;
}

}  // namespace

Real StiffSideStep(Int sideCount, const SideRecord& side, Real step) {
    if (sideCount <= 2 || !DiffersFromNotGiven(side.Stiffness) || !(side.Stiffness > kStiffSide)) return step;
    return std::min(step, kStiffStepShare / (1.0 + side.Stiffness));
}

void EvaluateHeatBalanceConvergence(SolverControlBlock& control, SideTable& sides) {
    ++control.Iteration;
    const Int n = control.SideCount;
    control.Phase.HoldChange = {};
    // The step of the last iteration when the sides are already held.
    Real heldStep = 0.0;
    const bool heldBefore = SidesHeldAtMaximumLoads(control);
    if (heldBefore)
        for (Int k = n; k >= 1; --k)
            if (sides(k).Ifirst != 0) heldStep = sides(k).RelaxFactor1;

    ClassTotals hot, cold;
    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        const Real duty = SideDuty(side);
        side.ConvergenceQ = HeatBalanceError(side, duty);
        ClassTotals& c = side.Kind == kHotStream ? hot : cold;
        ++c.count;
        c.load += side.HeatLoad;
        c.duty += duty;
        c.corrected += duty * side.LoadCorrection;
        c.weighted += side.HeatLoad * side.AreaRatio;
        c.areaRatios += side.AreaRatio;
    }
    // One class alone stands for both.
    if (hot.count == 0)
        hot = cold;
    else if (cold.count == 0)
        cold = hot;
    const Real eHot = hot.Ratio(), eCold = cold.Ratio();

    Enter(control.ConvergenceHistory, 0.5 * (std::abs(eHot - 1.0) + std::abs(eCold - 1.0)));
    Enter(control.HeatLoadHistory, 0.5 * (std::abs(hot.load) + std::abs(cold.load)));
    Enter(control.DutyHistory, 0.5 * (std::abs(hot.duty) + std::abs(cold.duty)));
    control.AreaRatioMean = 0.5 * (hot.AreaRatio() + cold.AreaRatio());
    Enter(control.AreaRatioHistory, control.AreaRatioMean);

    Real mismatch = 0.0;
    for (Int k = 1; k <= n; ++k)
        if (sides(k).Ifirst != 0) mismatch = std::max(mismatch, sides(k).MaxVarianceQ);
    Enter(control.Phase.ProfileMismatchHistory, SidesKeepOnePhase(sides, n) ? mismatch : NotGivenReal);

    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        Enter(side.SideHeatLoadHistory, side.HeatLoad);
        Enter(side.SideDutyHistory, SideDuty(side));
        Enter(side.SideAreaRatioHistory, side.AreaRatio);
        Enter(side.PressureChangeHistory, side.ConvergenceP);
        Enter(side.HeldBackHistory, side.HeldBackHeat);
    }
    NotePressureJumps(control, sides, heldBefore);
    const LoadUpdate update = LoadUpdateOf(control, sides);
    DecideIteration(control, sides, {PressureTest(control, sides, update), BalanceTest(control, sides), update});
    if (control.EndFlag == kEndFlagEndPhase) return;

    LoadFraction f;
    for (Int k = 1; k <= n; ++k) TakeLoadFraction(f, sides(k));
    if (control.RunWord != kRunWordPhaseTwo && f.largest > kMaximumLoadShare && n > 1)
        for (Int k = 1; k <= n; ++k) SwitchToMaximumLoad(control, sides(k));

    const Relaxations relax = ChooseRelaxations(control, f.largest, eHot, eCold);
    const Real limited = std::max(relax.limited, kRelaxationFloorShare * relax.base);
    Real r = f.count == n ? std::min(limited, relax.base) : relax.base;
    // Area ratios swinging around 1 damp the relaxation.
    if (Alternates(control.AreaRatioHistory, 1)) r *= kSwingStepShare;
    if (Alternates(control.AreaRatioHistory, 2)) r *= kSwingStepShare;

    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        side.RelaxFactor1 = side.RelaxFactor = r;
        side.LoadCorrection = 1.0;
        side.NextHeatLoad = (1.0 - r) * side.HeatLoad + r * SideDuty(side);
    }
    BalanceClassDuties(control, sides, r);
    if (AcceleratedLoadUpdate(control, sides, r)) {
        for (Int k = 1; k <= n; ++k) sides(k).MaxVarianceQ = 0.0;
        return;
    }

    if (control.RunWord == kRunWordPhaseTwo) {
        // A relaxed load past its maximum load holds every side at its
        // maximum load for the rest of the phase.
        if (!SidesHeldAtMaximumLoads(control))
            if (const std::optional<SolveVerdict> passed = RelaxedLoadPastItsMaximum(sides, n))
                BeginHold(control, sides, *passed);
        if (SidesHeldAtMaximumLoads(control))
            HoldAtMaximumLoads(control, sides, HeldStepBase(control, sides, relax.base), r, heldStep);
    }
    for (Int k = 1; k <= n; ++k) sides(k).MaxVarianceQ = 0.0;
}

// ---------------------------------------------------------------------------
// The two-side variant, which no step calls.

void EvaluateTwoSideHeatBalanceConvergence(SolverControlBlock& control, SideRecord& sideA, SideRecord& sideB) {
    ++control.Iteration;
    SideRecord* both[] = {&sideA, &sideB};
    const Real dutyA = SideDuty(sideA), dutyB = SideDuty(sideB);
    sideA.ConvergenceQ = HeatBalanceError(sideA, dutyA);
    sideB.ConvergenceQ = HeatBalanceError(sideB, dutyB);

    Enter(control.ConvergenceHistory, 0.5 * (sideA.ConvergenceQ + sideB.ConvergenceQ));
    Enter(control.HeatLoadHistory, 0.5 * (sideA.HeatLoad + sideB.HeatLoad));
    Enter(control.DutyHistory, 0.5 * (dutyA + dutyB));
    control.AreaRatioMean = 0.5 * (sideA.AreaRatio + sideB.AreaRatio);
    Enter(control.AreaRatioHistory, control.AreaRatioMean);

    TestFinding pressure{true, 0.0, control.ToleranceP, 0};
    for (SideRecord* side : both) {
        Enter(side->SideHeatLoadHistory, side->HeatLoad);
        Enter(side->SideDutyHistory, SideDuty(*side));
        Enter(side->SideAreaRatioHistory, side->AreaRatio);
        if (pressure.met && !PressureWithinTolerance(control, *side))
            pressure = {false, std::abs(side->ConvergenceP), control.ToleranceP, side->Iside};
    }
    IterationVerdict v = DecideConvergence(control, {pressure, TestFinding{true}, LoadUpdate::Relaxed});

    if (control.Iteration <= kFinishCountFrom) control.FinishCount = 0;
    if (v.endFlag == kEndFlagFinishing) {
        ++control.FinishCount;
        const Real change =
            RelativeChange(control.AreaRatioHistory(kNewestEntry), control.AreaRatioHistory(kPreviousEntry));
        if (change < control.ToleranceQ && control.AreaRatioHistory(kPreviousEntry) != 0.0)
            v.endFlag = kEndFlagEndPhase;
        else
            v.why = {SolveReason::AreaRatiosStillMove, change, control.ToleranceQ, 0};
    }
    const Real measure = std::abs(control.ConvergenceHistory(kNewestEntry));
    if (measure > kRunawayMeasure && control.Iteration > kFinishCountFrom) {
        v.endFlag = kEndFlagEndPhase;
        v.why = {SolveReason::Runaway, measure, kRunawayMeasure, 0};
    }
    WriteVerdict(control, v);
    if (control.EndFlag == kEndFlagEndPhase) return;

    // The ratios as the full test takes them: each side is its own class.
    const auto ratio = [](const SideRecord& side, Real duty) {
        return side.HeatLoad == 0.0 ? 1.0 : duty * side.LoadCorrection / side.HeatLoad;
    };
    const Real eA = ratio(sideA, dutyA), eB = ratio(sideB, dutyB);

    LoadFraction f;
    TakeLoadFraction(f, sideA);
    TakeLoadFraction(f, sideB);
    if (control.RunWord != kRunWordPhaseTwo && (f.largest > kMaximumLoadShare || std::min(eA, eB) < 0.0))
        for (SideRecord* side : both) SwitchToMaximumLoad(control, *side);

    const Relaxations relax = ChooseRelaxations(control, f.largest, eA, eB);
    const Real r = std::min(relax.limited, relax.base);
    for (SideRecord* side : both) {
        side->RelaxFactor1 = side->RelaxFactor = r;
        side->NextHeatLoad = (1.0 - r) * side->HeatLoad + r * SideDuty(*side);
    }

    if (control.RunWord == kRunWordPhaseTwo) {
        // A side held at its maximum load corrects both loads towards 0.999 of its working duty.
        Real corrections = 0.0;
        Int held = 0;
        for (SideRecord* side : both) {
            const Real step = r * SideDuty(*side);
            if (side->KsimulQ != kLoadChangeByOutletEnthalpy || side->MaxLoadEstimate == 0.0 || step == 0.0) continue;
            if (side->NextHeatLoad / side->MaxLoadEstimate < kMaximumLoadShare) continue;
            side->MaxLoad += kWorkingDutyStep * (side->MaxLoadEstimate - side->MaxLoad);
            corrections += (kMaximumLoadShare * side->MaxLoad - (1.0 - r) * side->HeatLoad) / step;
            ++held;
        }
        const Real correction = held > 0 ? corrections / static_cast<Real>(held) : 1.0;
        control.HistorySelector = held > 0 ? HistoryChoice::WorkingDuty : HistoryChoice::Default;
        for (SideRecord* side : both) {
            side->LoadCorrection = correction;
            side->NextHeatLoad = (1.0 - r) * side->HeatLoad + r * SideDuty(*side) * correction;
        }
    } else {
        for (SideRecord* side : both) side->LoadCorrection = 1.0;
    }
    for (SideRecord* side : both) side->MaxVarianceQ = 0.0;
}

}  // namespace pf
