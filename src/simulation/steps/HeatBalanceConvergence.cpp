// The heat-balance convergence test and the relaxation of the side heat loads.
#include "simulation/steps/HeatBalanceConvergence.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/StreamState.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/simulation/CoupledMarchWork.hpp"

namespace pf {

namespace {

using History = RealArray1<5>;

//! Entries of a history: newest first.
constexpr Int kHistoryLength = History::Extent1;
constexpr Int kNewest = 1;
constexpr Int kPrevious = 2;

//! Iterations before the slope and trend tests start, before the finishing
//! count is kept, and the runaway limit of the convergence measure.
constexpr Int kFirstTestedIteration = 5;
constexpr Int kFinishCountFrom = 10;
constexpr Real kRunawayMeasure = 100.0;

//! A side whose load reaches this share of its maximum load is held at it.
constexpr Real kMaximumLoadShare = 0.999;
//! The finishing tolerance widens by this share of `ToleranceQ` per finishing iteration.
constexpr Real kFinishWidening = 0.05;
//! Flat pairs of the trend test are closer than this share of Relaxation x ToleranceQ.
constexpr Real kFlatShare = 0.01;
//! The load-limited relaxation is divided by at least this measure.
constexpr Real kLeastMeasure = 0.01;
//! The relaxation floor as a share of the base step.
constexpr Real kRelaxationFloorShare = 0.2;
//! The working duty moves this share towards the maximum load (two-side test).
constexpr Real kWorkingDutyStep = 0.01;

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
//! A load within this share of its maximum load stands at it: no level step,
//! and a stalled iteration holds the sides at their maximum loads.
constexpr Real kNearMaximumShare = 1.0e-3;
//! The coupled march's prediction is linear in each point's dT/dh: where a
//! cp varies within some kelvins (a bump of half the base cp over 14 K), a
//! longer step takes it far off, and the profiles swing beyond the answer
//! (diverging from the start profile of the main phase). The step of the
//! loads and profiles moves no point's temperature further than this along
//! the prediction [K]; the constant-cp cores of close approach never step
//! so far once their first iterations have passed.
constexpr Real kCoupledStepReach_K = 10.0;
//! A relaxed load past its maximum load by more than this share of it lies
//! beyond any error of the maximum's estimate (steps of 1 % of the duty).
constexpr Real kFarPastShare = 0.1;
//! A hold that has not converged after this many iterations, nor progressed
//! (its distance below kHoldProgress of the one it began with, see
//! `HoldProgresses`) in as many, is released.
constexpr Int kHoldIterations = 100;
constexpr Real kHoldProgress = 0.1;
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

//! Whether a converged or stalled phase goes on to its finishing stage:
//! always but where criterion 5 holds the last phase to its limit.
bool FinishingStageOpens(const SolverControlBlock& control) {
    return control.PhaseFollowWord == kPhaseFollowFurther || control.Criterion != kCriterionRunToLimit;
}

//! Moves entries 1 to 4 into 2 to 5 (entry 5 dropped) and writes entry 1.
void Enter(History& history, Real value) {
    for (Int i = kHistoryLength; i > kNewest; --i) history(i) = history(i - 1);
    history(kNewest) = value;
}

//! The heat the side exchanged in the march, by its heat-load scale [W].
Real Duty(const SideRecord& side) {
    return side.Qscale * (side.OutletVector(kVectorHeat) - side.InletVector(kVectorHeat));
}

//! |duty x correction / load - 1|, or 0 (converged on heat) for a zero load.
Real HeatBalanceError(const SideRecord& side, Real duty) {
    if (side.HeatLoad == 0.0) return 0.0;
    return std::abs(duty * side.LoadCorrection / side.HeatLoad - 1.0);
}

//! Y1 to Y4 of the history from `first` lie alternately above and below 1.
bool Alternates(const History& y, Int first) {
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
    control.HistorySelector = kHistoryMaximumLoad;
    side.KsimulQ = kLoadChangeByOutletEnthalpy;
    side.AreaScale = kMaximumLoadAreaScale;
}

bool PressureWithinTolerance(const SolverControlBlock& control, const SideRecord& side) {
    return !(std::abs(side.ConvergenceP) > control.ToleranceP);
}

//! The heat loads (or the exchanged heat) of the active hot and cold sides [W].
struct ClassSums {
    Real hot = 0.0;
    Real cold = 0.0;
};

ClassSums SumByClass(const SideTable& sides, Int n, bool duties) {
    ClassSums sums;
    for (Int k = 1; k <= n; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        (side.Kind == kHotStream ? sums.hot : sums.cold) += duties ? Duty(side) : side.HeatLoad;
    }
    return sums;
}

//! The heat loads' balance residual: the hot and cold loads less the heat
//! leak, over the mean of the two classes' magnitudes (0 for no load).
Real BalanceResidual(const SolverControlBlock& control, const SideTable& sides) {
    const ClassSums loads = SumByClass(sides, control.SideCount, false);
    const Real mean = 0.5 * (std::abs(loads.hot) + std::abs(loads.cold));
    return mean == 0.0 ? 0.0 : std::abs(loads.hot + loads.cold - control.HeatLeak) / mean;
}

//! Whether the heat loads balance within `ToleranceQ`: the hot and cold
//! loads less the heat leak, over the mean of the two classes' magnitudes.
//! Each class can meet its own measure while the other does not add up to
//! it, with two sides as with more: the sides' marches need not pass the same
//! heat (as strips of a side split across the core, held within bounds of
//! their own).
bool LoadsBalance(const SolverControlBlock& control, const SideTable& sides) {
    return BalanceResidual(control, sides) <= control.ToleranceQ;
}

//! How far a hold at the maximum loads stands from an answer: the larger of
//! the convergence measure and the loads' balance residual. Each side can
//! meet its own march while the marches, held within their bounds, do not
//! pass the same heat: the measure then falls to nothing with the balance
//! open.
Real HoldDistance(const SolverControlBlock& control, const SideTable& sides) {
    return std::max(control.ConvergenceHistory(kNewest), BalanceResidual(control, sides));
}

//! Whether a hold at the maximum loads progresses: its distance stands
//! below kHoldProgress of the one it began with, unless each side meets its
//! own march (the measure within `ToleranceQ`) while the balance stays open.
//! Held within bounds whose marches do not pass the same heat (one side's
//! bound, estimated on profiles of 101 states, beyond what the other
//! side's strips can take), the sides then stay where they are, and the
//! hold is released after its hundred iterations like any other that does
//! not move.
bool HoldProgresses(const SolverControlBlock& control, const SideTable& sides) {
    if (!DiffersFromNotGiven(control.HoldMeasure) ||
        !(HoldDistance(control, sides) < kHoldProgress * control.HoldMeasure))
        return false;
    return control.ConvergenceHistory(kNewest) > control.ToleranceQ || LoadsBalance(control, sides);
}

//! The load that takes `side` to the inlet temperature of `other`, signed
//! as its heat load [W].
Real LoadToInletOf(const SideRecord& side, const SideRecord& other) {
    FlowState limit = side.OutletState;
    limit.Temperature = other.InletState.Temperature;
    EvaluateFlowState(side.Istream, kStateGivenTemperature, limit);
    return side.InletState.MassFlow * (limit.SpecificEnthalpy - side.InletState.SpecificEnthalpy);
}

//! The side's maximum load when it bounds the side's load (0 when it does
//! not): none for a side whose flow carries its load change; the duty both
//! sides of a two-stream exchanger share, unless the other side's flow is
//! free; then the load that takes the side to the other side's inlet
//! temperature. With more sides each side's own maximum load, which takes it
//! to the most distant inlet temperature of the others.
Real LoadBoundOf(const SideTable& sides, Int n, Int k) {
    const SideRecord& side = sides(k);
    const Real maximum = side.MaxLoadEstimate;
    if (side.KsimulQ == kLoadChangeByFlow || !std::isfinite(maximum) || !DiffersFromNotGiven(maximum)) return 0.0;
    if (n != 2) return maximum;
    const SideRecord& other = sides(3 - k);
    if (other.KsimulQ != kLoadChangeByFlow) return maximum;
    if ((other.Kind == kHotStream) == (side.Kind == kHotStream)) return 0.0;
    return LoadToInletOf(side, other);
}

//! The bound the march of side k is held within, per unit of the flow it
//! marches (see `BoundedStepHeat`), for a side load bound `bound`. A side
//! split into cells across the core marches strips in parallel whose duties
//! differ widely (at a small capacity ratio the strips of the larger stream
//! by the other stream's inlet take several times their flow's share of the
//! shared duty): each strip is held at the load that takes its own flow to
//! the other side's inlet temperature, and only the side's relaxed load at
//! the shared duty. With more than two sides the side's own maximum already
//! takes every strip to an inlet temperature.
Real MarchBoundOf(const SolverControlBlock& control, const SideTable& sides, Int n, Int k, Real bound) {
    if (bound == 0.0 || n != 2 || control.CellsPerLayerGroup <= 0) return bound;
    const SideRecord& other = sides(3 - k);
    if ((other.Kind == kHotStream) == (sides(k).Kind == kHotStream)) return bound;
    return LoadToInletOf(sides(k), other);
}

//! Whether the two sides are held at their maximum loads at an end of the
//! exchanger: one side's load takes it within `ToleranceQ` to the other's
//! inlet temperature, the bound exact there. (A pinch inside the exchanger,
//! at a bubble or dew point, is found on the start's profiles, whose
//! pressures the solution moves: there the bound is an estimate.)
//! With `byBound`, the side's load bound is taken in place of its load:
//! whether the hold is at an end pinch, wherever the loads stand.
bool HeldAtAnEndPinch(const SolverControlBlock& control, const SideTable& sides, bool byBound = false) {
    if (!SidesHeldAtMaximumLoads(control) || control.SideCount != 2) return false;
    for (Int k = 1; k <= 2; ++k) {
        const SideRecord& side = sides(k);
        const SideRecord& other = sides(3 - k);
        if (side.Ifirst == 0 || other.Ifirst == 0 || (other.Kind == kHotStream) == (side.Kind == kHotStream))
            return false;
        const Real load = byBound ? LoadBoundOf(sides, 2, k) : side.HeatLoad;
        if (load != 0.0 && std::abs(LoadToInletOf(side, other) - load) <= control.ToleranceQ * std::abs(load))
            return true;
    }
    return false;
}

//! Whether the two sides stand at their maximum loads, within `ToleranceQ`
//! of their bounds, held at a pinch inside the exchanger where a side
//! crosses its two-phase region (a boiling side's bubble point, a condensing
//! side's dew point).
bool HeldAtAnInnerPinch(const SolverControlBlock& control, const SideTable& sides) {
    if (!SidesHeldAtMaximumLoads(control) || control.SideCount != 2 || SidesKeepOnePhase(sides, 2) ||
        HeldAtAnEndPinch(control, sides))
        return false;
    for (Int k = 1; k <= 2; ++k) {
        const SideRecord& side = sides(k);
        const Real bound = LoadBoundOf(sides, 2, k);
        if (side.Ifirst == 0 || bound == 0.0 || std::abs(side.HeatLoad - bound) > control.ToleranceQ * std::abs(bound))
            return false;
    }
    return true;
}

//! With more than two sides, the exchanged heat of the hot and the cold sides
//! need not add up exactly (where the sides' march steps do not cross the
//! same wall elements, as sides that begin or end inside the exchanger): each
//! class's duty is then corrected by its own factor (`LoadCorrection`) to the
//! balanced duties, the mean of the two classes' magnitudes less and plus half
//! the heat leak, so that the loads can meet the heat balance of the stop test.
void BalanceClassDuties(const SolverControlBlock& control, SideTable& sides, Real r) {
    const Int n = control.SideCount;
    if (n <= 2) return;
    const ClassSums duties = SumByClass(sides, n, true);
    if (!(duties.hot < 0.0 && duties.cold > 0.0)) return;
    const Real mean = 0.5 * (duties.cold - duties.hot);
    const Real hotFactor = -(mean - 0.5 * control.HeatLeak) / duties.hot;
    const Real coldFactor = (mean + 0.5 * control.HeatLeak) / duties.cold;
    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        side.LoadCorrection = side.Kind == kHotStream ? hotFactor : coldFactor;
        side.NextHeatLoad = (1.0 - r) * side.HeatLoad + r * Duty(side) * side.LoadCorrection;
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
    const Real before = side.SideDutyHistory(kPrevious) * side.LoadCorrection;
    return DiffersFromNotGiven(side.SideDutyHistory(kPrevious)) &&
           std::abs(before - bound) <= control.ToleranceQ * std::abs(bound) &&
           std::abs(Duty(side) * side.LoadCorrection) < (1.0 - kFallTolerances * control.ToleranceQ) * std::abs(bound);
}

//! Whether the four area ratios of the history from its `first`-newest entry
//! on lie on one side of the entry of the sides' hold (`HoldBegan`): all
//! made before the sides were held (up to the hold's first iteration, whose
//! march ran on the free loads) or all made while held.
bool OnOneSideOfTheHoldsEntry(const SolverControlBlock& control, Int first) {
    const Int newest = control.Iteration - first + 1;
    return control.HoldBegan < newest - 3 || control.HoldBegan >= newest;
}

//! Holds every side at its maximum load: the march of each bounded side stays
//! within its bound, and the relaxation is not throttled by the load fraction
//! while the balance closes. Starting from the convergence test's own step
//! `entry` it grows towards the base step `base` by a tenth an iteration, and
//! halves when a balance residual swings up (the loads of a stiff exchanger
//! overshooting): `previous` is the step of the last held iteration, 0 when
//! the hold begins. Area ratios swinging around 1 damp it as always, but
//! only four of one side of the hold's entry (`HoldBegan`): the loads jump
//! to their bounds there and the area ratio with them, once; read with the
//! ratios of the free iterations before, rising through 1 towards the
//! bounds, that jump made a swing of a single crossflow pass (NTU 16, Cr
//! 0.15), halved its step three iterations running (0.05 to 0.004) and
//! cost it 20 iterations. Held at an end pinch, whose bound is exact, where
//! a side crosses its two-phase region, a side whose march collapses for an
//! iteration (`FellFromItsBound`) keeps its load and profile for it.
void HoldAtMaximumLoads(const SolverControlBlock& control, SideTable& sides, Real base, Real entry, Real previous) {
    const Int n = control.SideCount;
    bool swinging = false;
    for (Int k = 1; k <= n; ++k)
        if (sides(k).Ifirst != 0 && ResidualSwingsUp(sides(k))) swinging = true;
    Real r = previous > 0.0 ? (swinging ? 0.5 * previous : std::min(base, 1.1 * previous)) : std::min(entry, base);
    for (const Int first : {1, 2})
        if (OnOneSideOfTheHoldsEntry(control, first) && Alternates(control.AreaRatioHistory, first)) r *= 0.5;
    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        const Real bound = LoadBoundOf(sides, n, k);
        side.LoadBound = bound != 0.0 ? MarchBoundOf(control, sides, n, k, bound) : NotGivenReal;
        side.RelaxFactor1 = side.RelaxFactor = r;
        if (bound != 0.0 && FellFromItsBound(control, side, bound) && !SidesKeepOnePhase(sides, n) &&
            HeldAtAnEndPinch(control, sides, true)) {
            side.RelaxFactor1 = side.RelaxFactor = 0.0;
            side.NextHeatLoad = side.HeatLoad;
            continue;
        }
        const Real step = r * Duty(side) * side.LoadCorrection;
        side.NextHeatLoad = (1.0 - r) * side.HeatLoad + step;
        // A march made before the bound was in force may still pass it: the
        // relaxed load then stops at the bound.
        if (bound != 0.0 && step != 0.0 && std::abs(side.NextHeatLoad) > std::abs(bound) &&
            side.NextHeatLoad * bound > 0.0) {
            const Real g = std::clamp((bound - (1.0 - r) * side.HeatLoad) / step, 0.0, 1.0);
            side.NextHeatLoad = (1.0 - r) * side.HeatLoad + step * g;
            side.RelaxFactor = r * g;
        }
    }
}

//! Whether a side's maximum load is given, so that its load can stand near it.
bool MaximumGiven(const SideRecord& side) {
    return DiffersFromNotGiven(side.MaxLoadEstimate) && std::isfinite(side.MaxLoadEstimate) &&
           side.MaxLoadEstimate != 0.0;
}

//! Whether an active side's relaxed load (`NextHeatLoad`) lies past its
//! maximum load while its march exchanges heat: a side without a maximum
//! load given never passes it.
bool RelaxedLoadPassedItsMaximum(const SideRecord& side) {
    return side.Ifirst != 0 && MaximumGiven(side) && std::abs(side.NextHeatLoad) > std::abs(side.MaxLoadEstimate) &&
           Duty(side) * side.LoadCorrection != 0.0;
}

//! Whether some active side's load stands within kNearMaximumShare of its
//! maximum load.
bool SomeLoadAtItsMaximum(const SolverControlBlock& control, const SideTable& sides) {
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst != 0 && MaximumGiven(side) &&
            std::abs(side.HeatLoad) > (1.0 - kNearMaximumShare) * std::abs(side.MaxLoadEstimate))
            return true;
    }
    return false;
}

//! Whether some active side's load lies past its maximum load by more than
//! `ToleranceQ` of it.
bool SomeLoadPastItsMaximum(const SolverControlBlock& control, const SideTable& sides) {
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst != 0 && MaximumGiven(side) &&
            std::abs(side.HeatLoad) > (1.0 + control.ToleranceQ) * std::abs(side.MaxLoadEstimate))
            return true;
    }
    return false;
}

//! Holds the sides at their maximum loads from this iteration on (the hold
//! of `HoldAtMaximumLoads`), noting the iteration.
void BeginHold(SolverControlBlock& control, const SideTable& sides) {
    control.HistorySelector = kHistoryMaximumLoad;
    control.HoldIteration = control.Iteration;
    control.HoldMeasure = HoldDistance(control, sides);
}

//! A stalled iteration (status not converging) of the accelerated road with
//! a load at its maximum goes on held at the maximum loads, instead of ending
//! the phase: the loads of a pinched exchanger (an outlet at the other
//! stream's inlet within the tolerance) meet their duties only with each
//! side's march held within its bound.
void HoldWhereStalledAtMaximum(SolverControlBlock& control, const SideTable& sides) {
    // A load past its maximum by more than the tolerance is no solution: the
    // iteration has stalled there once the measure is small, and goes on held
    // at the maximum loads. The coupled march finds a pinched exchanger's
    // maximum by itself and is never held: the maximum loads are estimates
    // on profiles of 101 states, which a pinch the march resolves may pass
    // by more than a tight tolerance (a cp bump at NTU 200: 4e-8).
    if (LoadsTakeAcceleratedUpdate(control, sides) && control.HistorySelector == kHistoryDefault &&
        control.CoupledMarch == 0 &&
        (control.IterationStatus == kIterationConverged || control.ConvergenceHistory(kNewest) < kNearMaximumShare) &&
        SomeLoadPastItsMaximum(control, sides)) {
        control.IterationStatus = kIterationNotConverging;
        if (control.EndFlag == kEndFlagFinishing) control.EndFlag = kEndFlagContinue;
    }
    if (!LoadsTakeAcceleratedUpdate(control, sides) || control.HistorySelector != kHistoryDefault ||
        control.HoldReleased == 1 || control.IterationStatus != kIterationNotConverging ||
        !SomeLoadAtItsMaximum(control, sides) || control.CoupledMarch == 1)
        return;
    BeginHold(control, sides);
    control.IterationStatus = kIterationNotConverged;
    control.EndFlag = control.Iteration >= control.IterationLimit ? kEndFlagEndPhase : kEndFlagContinue;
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
        const Real move = Duty(side) * side.LoadCorrection - side.HeatLoad;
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
void RestartModeWatch(SolverControlBlock& control) {
    control.ModeBlockCount = control.ModeBlockRises = 0;
    control.ModeBlockLogSum = 0.0;
    control.ModePreviousLogSum = NotGivenReal;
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
    const Real measure = control.ConvergenceHistory(kNewest);
    // Above kLevelStepMeasure the iteration still finds its level.
    if (!(measure > 0.0 && measure < kLevelStepMeasure)) {
        RestartModeWatch(control);
        return;
    }
    control.ModeBlockLogSum += std::log(measure);
    if (++control.ModeBlockCount < kModeBlock) return;
    const bool rose =
        DiffersFromNotGiven(control.ModePreviousLogSum) && control.ModeBlockLogSum > control.ModePreviousLogSum;
    control.ModeBlockRises = rose ? control.ModeBlockRises + 1 : 0;
    control.ModePreviousLogSum = control.ModeBlockLogSum;
    control.ModeBlockLogSum = 0.0;
    control.ModeBlockCount = 0;
    if (control.ModeBlockRises >= kModeRises) control.StepCeiling = r;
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
    const Real measure = control.ConvergenceHistory(kNewest);
    const bool given = DiffersFromNotGiven(control.GrowthMeasure);
    const bool falls = given && measure < control.GrowthMeasure;
    if (control.SideCount > 2 && control.LayerByLayerWord == kSolverLayerByLayerActive && given && !falls &&
        measure < kLevelStepMeasure && DiffersFromNotGiven(control.LatestStep) && control.LatestStep > kGrownStep * r) {
        const bool progress =
            DiffersFromNotGiven(control.CollapseMeasure) && measure <= kCycleProgress * control.CollapseMeasure;
        control.CollapseMeasure = measure;
        if (++control.StepCollapses >= kCycleRises && !progress)
            control.StepCeiling = std::max(r, kCeilingShare * control.LatestStep);
    }
    control.StepGrowth = falls ? control.StepGrowth * kStepGrowthFactor : 1.0;
    control.GrowthMeasure = measure;
    const Real ceiling = DiffersFromNotGiven(control.StepCeiling) ? control.StepCeiling : kLargestRelaxation;
    control.LatestStep = std::max(r, std::min({r * control.StepGrowth, kLargestRelaxation, ceiling}));
    return control.LatestStep;
}

//! The accelerated update of the relaxed loads (see
//! `LoadsTakeAcceleratedUpdate`); false when the sides are held at their
//! maximum loads, whose hold then sets the loads. Each side's profile moves
//! the grown relaxation towards what its march found, and its load as far;
//! a two-side exchanger whose measure is below kLevelStepMeasure, with no
//! load at its maximum, instead takes its level step (`LevelTarget`, never
//! past the side's load bound by more than half the way to it) and moves
//! its profile, both scaled to that level, the grown relaxation towards its
//! march's. A relaxed load past its maximum load while the iteration stalls
//! (status not converging or diverging) holds the sides at their maximum
//! loads; a hold not converged after kHoldIterations is released, and the
//! sides are not held again in the phase.
bool AcceleratedLoadUpdate(SolverControlBlock& control, SideTable& sides, Real r) {
    if (!LoadsTakeAcceleratedUpdate(control, sides)) return false;
    const Int n = control.SideCount;
    if (control.HistorySelector == kHistoryMaximumLoad) {
        // A hold that progresses has its hundred iterations from there: one
        // iteration's setback (the wall clamp of a phase's first iterations
        // letting go) does not release a hold that converges.
        if (HoldProgresses(control, sides)) control.HoldIteration = control.Iteration;
        // The coupled march finds the maximum loads by itself: its steps,
        // not held within a bound, then close the balance there.
        if (control.CoupledMarch == 0 && (control.Iteration - control.HoldIteration <= kHoldIterations ||
                                          control.IterationStatus == kIterationConverged))
            return false;
        control.HistorySelector = kHistoryDefault;
        control.HoldReleased = 1;
        for (Int k = 1; k <= n; ++k) sides(k).LoadBound = NotGivenReal;
    }
    if (control.HistorySelector != kHistoryDefault) return false;

    WatchForGrowingMode(control, r);
    Real step = GrownRelaxation(control, r);
    if (control.CoupledMarch == 1) step = std::min(step, CoupledStepWithinReach());
    bool level =
        n == 2 && control.ConvergenceHistory(kNewest) < kLevelStepMeasure && !SomeLoadAtItsMaximum(control, sides);
    for (Int k = 1; k <= n; ++k)
        if (sides(k).Ifirst != 0 && !DiffersFromNotGiven(sides(k).LevelTarget)) level = false;
    // A relaxation whose measure falls steadily needs no level step.
    if (control.IterationStatus == kIterationConverging || LevelStepWithinRelaxedStep(control, sides, step))
        level = false;

    bool passed = false;
    bool farPast = false;
    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        const Real load = side.HeatLoad;
        const Real duty = Duty(side) * side.LoadCorrection;
        const Real own = control.CoupledMarch == 1 ? step : StiffSideStep(n, side, step);
        side.RelaxFactor1 = side.RelaxFactor = own;
        side.NextHeatLoad = (1.0 - own) * load + own * duty;
        if (level && load != 0.0 && duty != 0.0) {
            Real target = side.LevelTarget;
            const Real bound = LoadBoundOf(sides, n, k);
            if (bound != 0.0 && std::abs(target) > std::abs(bound) && target * bound > 0.0)
                target = load + 0.5 * (bound - load);
            // The profile scaled to the target, and the march's scaled to it too.
            side.RelaxFactor1 = 1.0 - (1.0 - step) * target / load;
            side.RelaxFactor = step * target / duty;
            side.NextHeatLoad = target;
        }
        if (RelaxedLoadPassedItsMaximum(side)) {
            passed = true;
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
    if (passed && stalled && control.HoldReleased == 0 && control.CoupledMarch == 0) {
        BeginHold(control, sides);
        return false;
    }
    return true;
}

}  // namespace

bool LoadsTakeAcceleratedUpdate(const SolverControlBlock& control, const SideTable& sides) {
    if (control.RunWord != kRunWordPhaseTwo) return false;
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        if (side.KsimulQ != kLoadChangeByOutletEnthalpy || side.Kind == kThermosiphonStream) return false;
    }
    return true;
}

bool SidesHeldAtMaximumLoads(const SolverControlBlock& control) {
    return control.RunWord == kRunWordPhaseTwo && control.HistorySelector == kHistoryMaximumLoad;
}

Real StiffSideStep(Int sideCount, const SideRecord& side, Real step) {
    if (sideCount <= 2 || !DiffersFromNotGiven(side.Stiffness) || !(side.Stiffness > kStiffSide)) return step;
    return std::min(step, kStiffStepShare / (1.0 + side.Stiffness));
}

namespace {

//! The slowest contraction seen between neighbouring changes of four per
//! iteration (newest first, magnitudes), at most kLargestContractionRate: a
//! change that grew, or a change after none, contracts not at all.
Real SlowestContraction(const RealArray1<4>& change) {
    Real rate = 0.0;
    for (Int i = 1; i <= 3; ++i) {
        const Real q = change(i + 1) > 0.0 ? change(i) / change(i + 1) : (change(i) > 0.0 ? 1.0 : 0.0);
        rate = std::max(rate, q);
    }
    return std::min(rate, kLargestContractionRate);
}

//! The sum of the geometric series of four changes per iteration (newest
//! first, magnitudes): the larger of the two newest over one less their
//! slowest contraction.
Real RemainingOfFourChanges(const RealArray1<4>& change) {
    return std::max(change(1), change(2)) / (1.0 - SlowestContraction(change));
}

}  // namespace

Real RemainingChange(const RealArray1<5>& history) {
    const Real mean = 0.5 * (history(1) + history(2));
    if (mean == 0.0) return 0.0;
    // The changes, newest first, relative to the newest mean.
    RealArray1<4> change{};
    for (Int i = 1; i <= 4; ++i) change(i) = std::abs(history(i) - history(i + 1)) / std::abs(mean);
    return RemainingOfFourChanges(change);
}

namespace {

//! The changes with those within kPressureRounding taken as none (a change
//! not given stays so).
RealArray1<5> Rounded(const RealArray1<5>& changes) {
    RealArray1<5> c = changes;
    for (Int i = 1; i <= 5; ++i)
        if (DiffersFromNotGiven(c(i)) && std::abs(c(i)) <= kPressureRounding) c(i) = 0.0;
    return c;
}

}  // namespace

Real RemainingOfChanges(const RealArray1<5>& changes) {
    RealArray1<4> change{};
    for (Int i = 1; i <= 4; ++i) {
        // Changes of both signs swing about the value rather than carry it
        // on: no more than the newest change is to come.
        if (!DiffersFromNotGiven(changes(i)) || changes(i) * changes(1) <= 0.0) return std::abs(changes(1));
        change(i) = std::abs(changes(i));
    }
    return RemainingOfFourChanges(change);
}

bool PressureGathersSpeed(const RealArray1<5>& changes, Real tolerance) {
    for (Int i = 1; i <= 4; ++i)
        if (!DiffersFromNotGiven(changes(i))) return false;
    for (Int i = 1; i <= 3; ++i)
        if (!(changes(i) * changes(i + 1) > 0.0 && std::abs(changes(i)) > std::abs(changes(i + 1)))) return false;
    return std::abs(changes(1)) > kGatheringFloorShare * tolerance;
}

bool PressureDriftsOn(const RealArray1<5>& changes, Real tolerance) {
    const RealArray1<5> c = Rounded(changes);
    RealArray1<4> change{};
    Real largest = 0.0;
    for (Int i = 1; i <= 4; ++i) {
        if (!DiffersFromNotGiven(c(i))) return true;
        change(i) = std::abs(c(i));
        largest = std::max(largest, change(i));
    }
    // The largest of the four, not of the two newest: after a held march's
    // collapse the pressure pauses an iteration or two, and its drift goes
    // on at the pace it had before.
    return PressureGathersSpeed(c, tolerance) || largest / (1.0 - SlowestContraction(change)) > tolerance;
}

bool PressureStillMoves(const RealArray1<5>& changes, Real tolerance) {
    if (PressureDriftsOn(changes, tolerance)) return true;
    const RealArray1<5> c = Rounded(changes);
    Real net = 0.0;
    bool turned = false;
    for (Int i = 1; i <= 4; ++i) {
        net += c(i);
        if (c(i) * c(1) < 0.0) turned = true;
    }
    return (turned && std::abs(c(1)) > std::abs(c(2))) || std::abs(net) / (1.0 - kLargestContractionRate) > tolerance;
}

bool SidesKeepOnePhase(const SideTable& sides, Int n) {
    for (Int k = 1; k <= n; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        const Real in = side.InletState.VapourFraction, out = side.OutletState.VapourFraction;
        if (in != out || (DiffersFromNotGiven(in) && in > 0.0 && in < 1.0)) return false;
    }
    return true;
}

bool SidesHeldAcrossPhases(const SolverControlBlock& control, const SideTable& sides) {
    return SidesHeldAtMaximumLoads(control) && !SidesKeepOnePhase(sides, control.SideCount);
}

bool MismatchFallsSteadily(const RealArray1<5>& history) {
    for (Int i = 1; i < kHistoryLength; ++i)
        if (!(history(i) < history(i + 1)) || !DiffersFromNotGiven(history(i + 1))) return false;
    return true;
}

Real RemainingMismatch(const RealArray1<5>& history) {
    const Real d1 = std::abs(history(1) - history(3));
    const Real d2 = std::abs(history(3) - history(5));
    Real rate = d2 > 0.0 ? d1 / d2 : (d1 > 0.0 ? 1.0 : 0.0);
    rate = std::min(rate, kLargestContractionRate);
    return d1 / (1.0 - rate);
}

Real RelativeChange(Real a, Real b) {
    const Real scale = std::max(std::abs(a), std::abs(b));
    return scale == 0.0 ? 0.0 : std::abs(a - b) / scale;
}

namespace {

//! Notes, for sides held at their maximum loads since the iteration before
//! (`heldBefore`), an iteration at which a side's outlet pressure changed by
//! more than `ToleranceP` (a jump: a condensing side's front passing a point
//! of its profile, the point's pressure drop changing with its phase), and
//! the longest interval between two jumps of the hold, and the row of jumps
//! one way that came after a stillness (`FrontDriftJumps`); sides not held
//! forget all three.
void NotePressureJumps(SolverControlBlock& control, const SideTable& sides, bool heldBefore) {
    if (!heldBefore) {
        control.PressureJumpAt = control.PressureJumpInterval = control.FrontDriftJumps = 0;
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
    const bool afterStillness =
        control.Iteration - control.HoldBegan > kDriftQuiet &&
        (control.PressureJumpAt == 0 || control.Iteration - control.PressureJumpAt > kDriftQuiet);
    if (afterStillness) {
        const Int way = largest > 0.0 ? 1 : -1;
        control.FrontDriftJumps = control.FrontDriftJumps * way > 0 ? control.FrontDriftJumps + way : way;
    }
    if (control.PressureJumpAt > 0)
        control.PressureJumpInterval =
            std::max(control.PressureJumpInterval, control.Iteration - control.PressureJumpAt);
    control.PressureJumpAt = control.Iteration;
}

//! Whether a held core's outlet pressures, which jumped at least twice in
//! the hold, have stood still for fewer iterations since their latest jump
//! than the longest interval between two of them: the front that moved them
//! may be on its way to its next point yet.
bool FrontMayStillMove(const SolverControlBlock& control) {
    return SidesHeldAtMaximumLoads(control) && control.PressureJumpInterval > 0 &&
           control.Iteration - control.PressureJumpAt < control.PressureJumpInterval;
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
//! growing to it by a tenth an iteration and halving as ever on residuals
//! or area ratios that swing; a jump the other way takes the base back.
//! Held at an end pinch the base stays: there the held front's resting
//! place moves with the step (at 0.2, the condenser at 1.4/0.8 times its
//! flows ended 0.8 % off its steam outlet pressure at 0.05 and at 1e-8).
Real HeldStepBase(const SolverControlBlock& control, const SideTable& sides, Real base) {
    if (std::abs(control.FrontDriftJumps) < kDriftJumps || !HeldAtAnInnerPinch(control, sides)) return base;
    return kDriftStepGrowth * base;
}

}  // namespace

void EvaluateHeatBalanceConvergence(SolverControlBlock& control, SideTable& sides) {
    ++control.Iteration;
    const Int n = control.SideCount;
    if (control.Iteration == 1) {
        // A phase starts its accelerated update afresh.
        control.StepGrowth = 1.0;
        control.GrowthMeasure = NotGivenReal;
        control.HoldIteration = 0;
        control.HoldReleased = 0;
        control.HoldMeasure = NotGivenReal;
        control.ProfileMismatchHistory = RealArray1<5>{FillWith, NotGivenReal};
        control.BrakesReleased = 0;
        control.LatestStep = control.StepCeiling = control.CollapseMeasure = NotGivenReal;
        control.StepCollapses = 0;
        control.HoldBegan = 0;
        control.PressureJumpAt = control.PressureJumpInterval = control.FrontDriftJumps = 0;
        RestartModeWatch(control);
        for (Int k = 1; k <= n; ++k) sides(k).PressureChangeHistory = RealArray1<5>{FillWith, NotGivenReal};
    }
    // The step of the last iteration when the sides are already held.
    Real heldStep = 0.0;
    const bool heldBefore = SidesHeldAtMaximumLoads(control);
    if (heldBefore)
        for (Int k = n; k >= 1; --k)
            if (sides(k).Ifirst != 0) heldStep = sides(k).RelaxFactor1;

    ClassTotals hot, cold;
    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        const Real duty = Duty(side);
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
    Enter(control.ProfileMismatchHistory, SidesKeepOnePhase(sides, n) ? mismatch : NotGivenReal);

    const bool accelerated = LoadsTakeAcceleratedUpdate(control, sides);
    Int pressureOk = 1;
    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        Enter(side.SideHeatLoadHistory, side.HeatLoad);
        Enter(side.SideDutyHistory, Duty(side));
        Enter(side.SideAreaRatioHistory, side.AreaRatio);
        Enter(side.PressureChangeHistory, side.ConvergenceP);
        if (!PressureWithinTolerance(control, side)) pressureOk = 0;
        // On the accelerated road the outlet pressure's change still to come
        // is held to the tolerance, as the loads' is: a pressure that
        // follows a profile settling at 0.97 an iteration moves 30 times its
        // last change yet.
        if (accelerated && control.Iteration > kFirstTestedIteration &&
            RemainingOfChanges(side.PressureChangeHistory) > control.ToleranceP)
            pressureOk = 0;
    }
    NotePressureJumps(control, sides, heldBefore);
    DecideConvergence(pressureOk, LoadsBalance(control, sides) ? 1 : 0, control, accelerated);
    HoldWhereStalledAtMaximum(control, sides);

    if (control.Iteration <= kFinishCountFrom) control.FinishCount = 0;

    // A converged iteration at the phase's limit takes the finishing stage's
    // test as it would without the limit: the phase ends converged only if
    // it would have ended so here anyway, so that no limit gives a verdict
    // that a larger one takes back.
    const bool convergedAtLimit = control.Iteration >= control.IterationLimit &&
                                  control.IterationStatus == kIterationConverged && FinishingStageOpens(control);
    if (control.EndFlag == kEndFlagFinishing || convergedAtLimit) {
        ++control.FinishCount;
        const Real tolerance =
            std::max(1.0, kFinishWidening * static_cast<Real>(control.FinishCount)) * control.ToleranceQ;
        bool settled = true;
        // Sides held at their maximum loads march within their bounds up to
        // a pinch, where each step exchanges next to nothing: the area ratio
        // sums those steps' areas over their heat at their flux, and swings
        // by tenths from one iteration to the next on a solution that no
        // longer moves. Held at an end, whose bound is exact, their loads,
        // duties and pressures tell whether it settled; held at an estimated
        // bound, the area ratio's swing is the profile not meeting its march.
        // Sides whose hold was released in the phase stay where they were
        // held, pinched, their steps' area ratio as noisy as held at an end:
        // their loads and duties tell too. Held at a pinch inside, at the
        // bubble or dew point of a side crossing its two-phase region, the
        // bound is exact on the start's profiles; the sides' steps along the
        // stretch at saturation exchange next to nothing, and the front at
        // its end moves by a step of the grid: the area ratio swings by
        // tenths with no end, while the loads stand at their bounds and the
        // outlet pressures, which follow the front's place, settle. There
        // the loads, duties and outlet pressures (`PressureStillMoves`) tell
        // as well, the area ratio left out.
        const bool areaRatioTells = !HeldAtAnEndPinch(control, sides) && control.HoldReleased == 0;
        bool settledByPressures = HeldAtAnInnerPinch(control, sides);
        // Held where a side crosses its two-phase region, the condensation
        // front, or the temperature of the condensate along a pinched
        // stretch, moves on after the loads have settled at their bounds,
        // and the outlet pressures follow it: a drift of 1e-5 an iteration
        // jittered by a held march's collapse (`PressureDriftsOn` reads its
        // changes' magnitudes, whatever their signs), or a pressure
        // gathering speed towards its next jump, is no settled solution,
        // whichever way the loads tell.
        const bool pressuresTell = SidesHeldAcrossPhases(control, sides);
        for (Int k = 1; k <= n; ++k) {
            const SideRecord& side = sides(k);
            // A side against a zero total load leaves its share out: it counts as settled.
            if (control.HeatLoadHistory(kNewest) == 0.0) continue;
            const Real w = std::abs(side.HeatLoad) / control.HeatLoadHistory(kNewest);
            const Real weight = std::sqrt(std::min(1.0, 2.0 * std::abs(w)));
            const auto change = [](const History& h) { return RelativeChange(h(kNewest), h(kPrevious)); };
            const Real largest = std::max(change(side.SideHeatLoadHistory), change(side.SideDutyHistory));
            if (weight * largest > tolerance) settled = settledByPressures = false;
            if (areaRatioTells && weight * change(side.SideAreaRatioHistory) > tolerance) settled = false;
            if (PressureStillMoves(side.PressureChangeHistory, control.ToleranceP)) settledByPressures = false;
            if (pressuresTell && PressureDriftsOn(side.PressureChangeHistory, control.ToleranceP)) settled = false;
        }
        settled = (settled || settledByPressures) && !FrontMayStillMove(control);
        if (settled) control.EndFlag = kEndFlagEndPhase;
        if (!settled && convergedAtLimit) control.IterationStatus = kIterationNotConverged;
    }

    if (std::abs(control.ConvergenceHistory(kNewest)) > kRunawayMeasure && control.Iteration > kFinishCountFrom)
        control.EndFlag = kEndFlagEndPhase;
    // The preliminary phase hands its state on to the main phase rather than
    // run to its limit diverging (a checking calculation has no main phase).
    if (control.PhaseFollowWord == kPhaseFollowFirst && control.CalcMode != kCalculationModeChecking &&
        control.IterationStatus == kIterationDiverging && control.Iteration > kFinishCountFrom)
        control.EndFlag = kEndFlagEndPhase;
    if (control.EndFlag == kEndFlagEndPhase) return;

    LoadFraction f;
    for (Int k = 1; k <= n; ++k) TakeLoadFraction(f, sides(k));
    if (control.RunWord != kRunWordPhaseTwo && f.largest > kMaximumLoadShare && n > 1)
        for (Int k = 1; k <= n; ++k) SwitchToMaximumLoad(control, sides(k));

    const Relaxations relax = ChooseRelaxations(control, f.largest, eHot, eCold);
    const Real limited = std::max(relax.limited, kRelaxationFloorShare * relax.base);
    Real r = f.count == n ? std::min(limited, relax.base) : relax.base;
    // Area ratios swinging around 1 damp the relaxation.
    if (Alternates(control.AreaRatioHistory, 1)) r *= 0.5;
    if (Alternates(control.AreaRatioHistory, 2)) r *= 0.5;

    for (Int k = 1; k <= n; ++k) {
        SideRecord& side = sides(k);
        side.RelaxFactor1 = side.RelaxFactor = r;
        side.LoadCorrection = 1.0;
        side.NextHeatLoad = (1.0 - r) * side.HeatLoad + r * Duty(side);
    }
    BalanceClassDuties(control, sides, r);
    if (AcceleratedLoadUpdate(control, sides, r)) {
        for (Int k = 1; k <= n; ++k) sides(k).MaxVarianceQ = 0.0;
        return;
    }

    if (control.RunWord == kRunWordPhaseTwo) {
        // A relaxed load past its maximum load holds every side at its
        // maximum load for the rest of the phase.
        bool passed = false;
        for (Int k = 1; k <= n; ++k)
            if (RelaxedLoadPassedItsMaximum(sides(k))) passed = true;
        if (passed) control.HistorySelector = kHistoryMaximumLoad;
        if (control.HistorySelector == kHistoryMaximumLoad) {
            if (!heldBefore) control.HoldBegan = control.Iteration;
            HoldAtMaximumLoads(control, sides, HeldStepBase(control, sides, relax.base), r, heldStep);
        }
    }
    for (Int k = 1; k <= n; ++k) sides(k).MaxVarianceQ = 0.0;
}

void DecideConvergence(Int pressureOk, Int balanceOk, SolverControlBlock& control, bool estimateRemaining) {
    const bool tested = control.Iteration > kFirstTestedIteration;
    // A point profile still falling towards its march is progress the
    // loads need not show: they may stand still while they turn.
    const bool profileFalling = estimateRemaining && MismatchFallsSteadily(control.ProfileMismatchHistory);
    bool slopeOk = false;
    if (tested) {
        const History* w = &control.HeatLoadHistory;
        if (control.RunWord != kRunWordPhaseTwo) w = &control.AreaRatioHistory;
        if (control.HistorySelector == kHistoryMaximumLoad) w = &control.HeatLoadHistory;
        if (control.HistorySelector == kHistoryWorkingDuty) w = &control.DutyHistory;
        const History& h = *w;
        const Real mean = 0.5 * (h(1) + h(2));
        // A history whose newest mean is zero has no relative slope: the test fails.
        if (mean != 0.0) {
            const Real s1 = (h(1) - h(2)) / mean;
            const Real s2 = (h(2) - h(3)) / mean;
            control.SlopeMeasure = std::max(std::abs(s1), std::abs(s2));
            const Real slope = estimateRemaining ? RemainingChange(h) : control.SlopeMeasure;
            slopeOk = slope < control.ToleranceQ;
            if (profileFalling &&
                RemainingMismatch(control.ProfileMismatchHistory) >= kMismatchToleranceFactor * control.ToleranceQ)
                slopeOk = false;
        }
    }
    const bool measureOk = control.ConvergenceHistory(kNewest) < control.ToleranceQ && balanceOk == 1;
    const bool pressure = pressureOk == 1;

    bool met = false;
    switch (control.Criterion) {
        case 1: met = slopeOk; break;
        case 2: met = slopeOk && measureOk; break;
        case 3: met = slopeOk && pressure; break;
        case 4:
        case 5: met = slopeOk && measureOk && pressure; break;
        default: met = false; break;
    }
    control.IterationStatus = met ? kIterationConverged : kIterationNotConverged;

    if (control.IterationStatus == kIterationNotConverged && tested) {
        const History& h = control.ConvergenceHistory;
        const Real flat = kFlatShare * control.Relaxation * control.ToleranceQ;
        Int rises = 0, falls = 0, flats = 0;
        for (Int i = 1; i < kHistoryLength; ++i) {
            if (h(i) > h(i + 1)) ++rises;
            if (h(i) < h(i + 1)) ++falls;
            if (std::abs(h(i) - h(i + 1)) < flat) ++flats;
        }
        if (rises >= 3 && h(1) > h(kHistoryLength)) control.IterationStatus = kIterationDiverging;
        if (falls >= 3 && h(1) < h(kHistoryLength)) control.IterationStatus = kIterationConverging;
        // A measure flat within the tolerance, the loads balanced, has met
        // its own test: what the phase waits for (the outlet pressures, the
        // loads' slope) is still settling, not stalled.
        if (flats == kHistoryLength - 1 && control.Iteration > kFinishCountFrom &&
            control.RunWord == kRunWordPhaseTwo && !profileFalling && !measureOk)
            control.IterationStatus = kIterationNotConverging;
    }

    // Loads settled while the brakes of the first iterations held points
    // (the clamp to their wall temperatures, the flux limit of their side's
    // target) are not the model's answer: a small stream of one class may
    // stand on the other side of the wall where it enters, and take or give
    // far more than its net load there. The main phase frees those points
    // and goes on, where the profile test can follow the freed profile (no
    // side crosses its two-phase region: a condensing profile would move on
    // after loads pinned at their maximum had settled). A flux cut that
    // lasts kPersistentCutIterations is part of the profile the loads are
    // heading for, not a transient: the brakes go at once.
    bool done = control.IterationStatus == kIterationConverged || control.IterationStatus == kIterationNotConverging;
    const bool braked = control.WallClampMoves > 0 || control.FluxLimitCuts > 0;
    const bool persistent = control.FluxLimitCuts >= kPersistentCutIterations;
    if ((done || persistent) && control.RunWord == kRunWordPhaseTwo && braked && control.BrakesReleased == 0 &&
        DiffersFromNotGiven(control.ProfileMismatchHistory(kNewest))) {
        control.BrakesReleased = 1;
        control.IterationStatus = kIterationConverging;
        done = false;
    }
    control.EndFlag = kEndFlagContinue;
    if (done && FinishingStageOpens(control)) control.EndFlag = kEndFlagFinishing;
    if (control.Iteration >= control.IterationLimit) control.EndFlag = kEndFlagEndPhase;
}

void EvaluateTwoSideHeatBalanceConvergence(SolverControlBlock& control, SideRecord& sideA, SideRecord& sideB) {
    ++control.Iteration;
    SideRecord* both[] = {&sideA, &sideB};
    const Real dutyA = Duty(sideA), dutyB = Duty(sideB);
    sideA.ConvergenceQ = HeatBalanceError(sideA, dutyA);
    sideB.ConvergenceQ = HeatBalanceError(sideB, dutyB);

    Enter(control.ConvergenceHistory, 0.5 * (sideA.ConvergenceQ + sideB.ConvergenceQ));
    Enter(control.HeatLoadHistory, 0.5 * (sideA.HeatLoad + sideB.HeatLoad));
    Enter(control.DutyHistory, 0.5 * (dutyA + dutyB));
    control.AreaRatioMean = 0.5 * (sideA.AreaRatio + sideB.AreaRatio);
    Enter(control.AreaRatioHistory, control.AreaRatioMean);

    Int pressureOk = 1;
    for (SideRecord* side : both) {
        Enter(side->SideHeatLoadHistory, side->HeatLoad);
        Enter(side->SideDutyHistory, Duty(*side));
        Enter(side->SideAreaRatioHistory, side->AreaRatio);
        if (!PressureWithinTolerance(control, *side)) pressureOk = 0;
    }
    DecideConvergence(pressureOk, 1, control);

    if (control.Iteration <= kFinishCountFrom) control.FinishCount = 0;
    if (control.EndFlag == kEndFlagFinishing) {
        ++control.FinishCount;
        if (RelativeChange(control.AreaRatioHistory(kNewest), control.AreaRatioHistory(kPrevious)) <
                control.ToleranceQ &&
            control.AreaRatioHistory(kPrevious) != 0.0)
            control.EndFlag = kEndFlagEndPhase;
    }
    if (std::abs(control.ConvergenceHistory(kNewest)) > kRunawayMeasure && control.Iteration > kFinishCountFrom)
        control.EndFlag = kEndFlagEndPhase;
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
        side->NextHeatLoad = (1.0 - r) * side->HeatLoad + r * Duty(*side);
    }

    if (control.RunWord == kRunWordPhaseTwo) {
        // A side held at its maximum load corrects both loads towards 0.999 of its working duty.
        Real corrections = 0.0;
        Int held = 0;
        for (SideRecord* side : both) {
            const Real step = r * Duty(*side);
            if (side->KsimulQ != kLoadChangeByOutletEnthalpy || side->MaxLoadEstimate == 0.0 || step == 0.0) continue;
            if (side->NextHeatLoad / side->MaxLoadEstimate < kMaximumLoadShare) continue;
            side->MaxLoad += kWorkingDutyStep * (side->MaxLoadEstimate - side->MaxLoad);
            corrections += (kMaximumLoadShare * side->MaxLoad - (1.0 - r) * side->HeatLoad) / step;
            ++held;
        }
        const Real correction = held > 0 ? corrections / static_cast<Real>(held) : 1.0;
        control.HistorySelector = held > 0 ? kHistoryWorkingDuty : kHistoryDefault;
        for (SideRecord* side : both) {
            side->LoadCorrection = correction;
            side->NextHeatLoad = (1.0 - r) * side->HeatLoad + r * Duty(*side) * correction;
        }
    } else {
        for (SideRecord* side : both) side->LoadCorrection = 1.0;
    }
    for (SideRecord* side : both) side->MaxVarianceQ = 0.0;
}

bool SidesHeldAtAnEndPinch(const SolverControlBlock& control, const SideTable& sides) {
    return HeldAtAnEndPinch(control, sides, true);
}

}  // namespace pf
