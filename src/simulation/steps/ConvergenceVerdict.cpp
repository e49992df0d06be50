// The verdict of a solver iteration (see ConvergenceVerdict.hpp).
#include "simulation/steps/ConvergenceVerdict.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "services/values/ValueGiven.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"

namespace pf {

namespace {

//! A verdict of `reason` with the figures of `finding`.
SolveVerdict VerdictOf(SolveReason reason, const TestFinding& finding) {
    return {reason, finding.figure, finding.threshold, finding.side};
}

//! The first test of the criterion not met, by the order the criterion
//! takes them: slope (with the profile), measure, balance, pressure.
SolveVerdict FirstNotMet(Int criterion, const TestFinding& slope, const TestFinding& profile,
                         const TestFinding& measure, const TestFinding& balance, const TestFinding& pressure) {
    const bool measures = criterion == 2 || criterion == 4 || criterion == kCriterionRunToLimit;
    const bool pressures = criterion == 3 || criterion == 4 || criterion == kCriterionRunToLimit;
    if (!slope.met) return VerdictOf(SolveReason::SlopeNotMet, slope);
    if (!profile.met) return VerdictOf(SolveReason::ProfileStillFalling, profile);
    if (measures && !measure.met) return VerdictOf(SolveReason::MeasureNotMet, measure);
    if (measures && !balance.met) return VerdictOf(SolveReason::BalanceOpen, balance);
    if (pressures && !pressure.met) return VerdictOf(SolveReason::PressureNotMet, pressure);
    return {};
}

//! The status the trend of the newest five convergence measures gives an
//! iteration not converged: three rises diverging, three falls converging,
//! and, overriding, four flat pairs after kFinishCountFrom iterations of the
//! main phase not converging (a measure flat within the tolerance, the loads
//! balanced, has met its own test: what the phase waits for, the outlet
//! pressures or the loads' slope, is still settling, not stalled; so is a
//! profile that still falls).
Int TrendOf(const SolverControlBlock& control, LoadUpdate update, const TestFinding& measure,
            const TestFinding& balance) {
    const SolverHistory& h = control.ConvergenceHistory;
    const Real flat = kFlatShare * control.Relaxation * control.ToleranceQ;
    Int rises = 0, falls = 0, flats = 0;
    for (Int i = 1; i < kHistoryLength; ++i) {
        if (h(i) > h(i + 1)) ++rises;
        if (h(i) < h(i + 1)) ++falls;
        if (std::abs(h(i) - h(i + 1)) < flat) ++flats;
    }
    Int status = kIterationNotConverged;
    if (rises >= 3 && h(1) > h(kHistoryLength)) status = kIterationDiverging;
    if (falls >= 3 && h(1) < h(kHistoryLength)) status = kIterationConverging;
    if (flats == kHistoryLength - 1 && control.Iteration > kFinishCountFrom && control.RunWord == kRunWordPhaseTwo &&
        !ProfileFalls(control, update) && !(measure.met && balance.met))
        status = kIterationNotConverging;
    return status;
}

//! Whether loads settled (a status converged or not converging) while the
//! brakes of the first iterations held points must release them: in the
//! main phase, where the profile test can follow the freed profile (no side
//! crosses its two-phase region: a condensing profile would move on after
//! loads pinned at their maximum had settled). A small stream of one class
//! may stand on the other side of the wall where it enters, and take or
//! give far more than its net load there. A flux cut that lasts
//! kPersistentCutIterations is part of the profile the loads are heading
//! for, not a transient: the brakes go at once.
TestFinding BrakesTest(const SolverControlBlock& control, Int status) {
    const PhaseConvergenceState& phase = control.Phase;
    const bool done = status == kIterationConverged || status == kIterationNotConverging;
    const bool braked = phase.WallClampMoves > 0 || phase.FluxLimitCuts > 0;
    const bool persistent = phase.FluxLimitCuts >= kPersistentCutIterations;
    const bool release = (done || persistent) && control.RunWord == kRunWordPhaseTwo && braked &&
                         !phase.BrakesReleased && DiffersFromNotGiven(phase.ProfileMismatchHistory(kNewestEntry));
    return {release, static_cast<Real>(phase.FluxLimitCuts), static_cast<Real>(kPersistentCutIterations), 0};
}

//! On the accelerated road, sides neither held nor coupled, an iteration
//! converged (or its measure below kNearMaximumShare) with a load past its
//! maximum by more than the tolerance: no solution, the iteration stalled
//! there. The coupled march finds a pinched exchanger's maximum by itself
//! and is never held: the maximum loads are estimates on profiles of 101
//! states, which a pinch the march resolves may pass by more than a tight
//! tolerance (a cp bump at NTU 200: 4e-8).
TestFinding StalledPastMaximumTest(const SolverControlBlock& control, const SideTable& sides, LoadUpdate update,
                                   Int status) {
    if (update != LoadUpdate::Accelerated || control.HistorySelector != HistoryChoice::Default ||
        control.Phase.CoupledMarch ||
        !(status == kIterationConverged || control.ConvergenceHistory(kNewestEntry) < kNearMaximumShare))
        return {};
    const std::optional<LoadAgainstMaximum> past = LoadPastItsMaximum(control, sides);
    if (!past) return {};
    return {true, past->beyond, control.ToleranceQ, past->side};
}

//! On the accelerated road, sides neither held nor coupled and no hold
//! released in the phase, an iteration not converging with a load at its
//! maximum (within kNearMaximumShare of it): the sides are to be held.
TestFinding StalledAtMaximumTest(const SolverControlBlock& control, const SideTable& sides, LoadUpdate update,
                                 Int status) {
    if (update != LoadUpdate::Accelerated || control.HistorySelector != HistoryChoice::Default ||
        control.Phase.HoldReleased || status != kIterationNotConverging || control.Phase.CoupledMarch)
        return {};
    const std::optional<LoadAgainstMaximum> at = LoadAtItsMaximum(control, sides);
    if (!at) return {};
    return {true, -at->beyond, kNearMaximumShare, at->side};
}

//! A measure above kRunawayMeasure after the phase's first kFinishCountFrom iterations.
TestFinding RunawayTest(const SolverControlBlock& control) {
    const Real measure = std::abs(control.ConvergenceHistory(kNewestEntry));
    return {measure > kRunawayMeasure && control.Iteration > kFinishCountFrom, measure, kRunawayMeasure, 0};
}

//! The preliminary phase of a rating (a checking calculation has no main
//! phase) diverging after its first kFinishCountFrom iterations: it hands
//! its state on to the main phase rather than run to its limit.
TestFinding PreliminaryDivergingTest(const SolverControlBlock& control, Int status) {
    const bool met = control.PhaseFollowWord == kPhaseFollowFirst && control.CalcMode != kCalculationModeChecking &&
                     status == kIterationDiverging && control.Iteration > kFinishCountFrom;
    return {met, control.ConvergenceHistory(kNewestEntry), control.ConvergenceHistory(kHistoryLength), 0};
}

//! The way loads settled in the finishing stage, by what told: the area
//! ratios, the outlet pressures, both or neither besides the loads and duties.
SolveReason SettledBy(bool areaRatios, bool pressures) {
    if (areaRatios) return pressures ? SolveReason::SettledAll : SolveReason::SettledLoadsDutiesAreaRatios;
    return pressures ? SolveReason::SettledLoadsDutiesPressures : SolveReason::SettledLoadsDuties;
}

//! The largest figure of one kind of the finishing test, with its side.
struct Largest {
    Real figure = -1.0;
    Int side = 0;
    void Take(Real value, Int k) {
        if (value > figure) {
            figure = value;
            side = k;
        }
    }
    bool Taken() const { return side != 0; }
};

}  // namespace

LoadUpdate LoadUpdateOf(const SolverControlBlock& control, const SideTable& sides) {
    return LoadsTakeAcceleratedUpdate(control, sides) ? LoadUpdate::Accelerated : LoadUpdate::Relaxed;
}

const RealArray1<5>& TestedHistory(const SolverControlBlock& control) {
    if (control.HistorySelector == HistoryChoice::MaximumLoadSwitch ||
        control.HistorySelector == HistoryChoice::HeldAtMaximumLoads)
        return control.HeatLoadHistory;
    if (control.HistorySelector == HistoryChoice::WorkingDuty) return control.DutyHistory;
    return control.RunWord != kRunWordPhaseTwo ? control.AreaRatioHistory : control.HeatLoadHistory;
}

std::optional<Real> SlopeMeasureOf(const SolverControlBlock& control) {
    if (control.Iteration <= kFirstTestedIteration) return std::nullopt;
    const SolverHistory& h = TestedHistory(control);
    const Real mean = 0.5 * (h(1) + h(2));
    if (mean == 0.0) return std::nullopt;
    const Real s1 = (h(1) - h(2)) / mean;
    const Real s2 = (h(2) - h(3)) / mean;
    return std::max(std::abs(s1), std::abs(s2));
}

TestFinding SlopeTest(const SolverControlBlock& control, LoadUpdate update) {
    const std::optional<Real> measure = SlopeMeasureOf(control);
    if (!measure) return {false, 0.0, control.ToleranceQ, 0};
    const Real slope = update == LoadUpdate::Accelerated ? RemainingChange(TestedHistory(control)) : *measure;
    return {slope < control.ToleranceQ, slope, control.ToleranceQ, 0};
}

bool ProfileFalls(const SolverControlBlock& control, LoadUpdate update) {
    return update == LoadUpdate::Accelerated && MismatchFallsSteadily(control.Phase.ProfileMismatchHistory);
}

TestFinding ProfileTest(const SolverControlBlock& control, LoadUpdate update) {
    const Real allowed = kMismatchToleranceFactor * control.ToleranceQ;
    if (!ProfileFalls(control, update)) return {true, 0.0, allowed, 0};
    const Real remaining = RemainingMismatch(control.Phase.ProfileMismatchHistory);
    return {!(remaining >= allowed), remaining, allowed, 0};
}

TestFinding MeasureTest(const SolverControlBlock& control) {
    const Real measure = control.ConvergenceHistory(kNewestEntry);
    return {measure < control.ToleranceQ, measure, control.ToleranceQ, 0};
}

TestFinding BalanceTest(const SolverControlBlock& control, const SideTable& sides) {
    const Real residual = BalanceResidual(control, sides);
    return {residual <= control.ToleranceQ, residual, control.ToleranceQ, 0};
}

TestFinding PressureTest(const SolverControlBlock& control, const SideTable& sides, LoadUpdate update) {
    const bool toCome = update == LoadUpdate::Accelerated && control.Iteration > kFirstTestedIteration;
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        const Real change = std::abs(side.ConvergenceP);
        if (change > control.ToleranceP) return {false, change, control.ToleranceP, k};
        if (!toCome) continue;
        const Real remaining = RemainingOfChanges(side.PressureChangeHistory);
        if (remaining > control.ToleranceP) return {false, remaining, control.ToleranceP, k};
    }
    return {true, 0.0, control.ToleranceP, 0};
}

IterationVerdict DecideConvergence(const SolverControlBlock& control, const IterationFindings& findings) {
    const bool tested = control.Iteration > kFirstTestedIteration;
    IterationVerdict v;
    v.slopeMeasure = SlopeMeasureOf(control);
    const TestFinding slope = SlopeTest(control, findings.update);
    // The profile test holds the slope's verdict where the slope has one.
    const TestFinding profile = v.slopeMeasure ? ProfileTest(control, findings.update) : TestFinding{true};
    const TestFinding measure = MeasureTest(control);
    const bool measureMet = measure.met && findings.balance.met;
    const bool slopeMet = slope.met && profile.met;
    const bool pressureMet = findings.pressure.met;

    bool met = false;
    switch (control.Criterion) {
        case 1: met = slopeMet; break;
        case 2: met = slopeMet && measureMet; break;
        case 3: met = slopeMet && pressureMet; break;
        case 4:
        case kCriterionRunToLimit: met = slopeMet && measureMet && pressureMet; break;
        default: met = false; break;
    }
    v.status = met ? kIterationConverged : kIterationNotConverged;
    if (met) {
        if (!FinishingStageOpens(control)) v.why = VerdictOf(SolveReason::MetHeldToLimit, measure);
    } else if (control.Criterion < 1 || control.Criterion > kCriterionRunToLimit) {
        v.why = {SolveReason::CriterionNeverMet};
    } else if (!tested) {
        v.why = {SolveReason::FirstIterations};
    } else {
        v.why = FirstNotMet(control.Criterion, slope, profile, measure, findings.balance, findings.pressure);
    }

    if (!met && tested) {
        v.status = TrendOf(control, findings.update, measure, findings.balance);
        if (v.status == kIterationNotConverging) v.why = VerdictOf(SolveReason::Stalled, measure);
    }

    const TestFinding brakes = BrakesTest(control, v.status);
    if (brakes.met) {
        v.releaseBrakes = true;
        v.status = kIterationConverging;
        v.why = VerdictOf(SolveReason::BrakesReleased, brakes);
    }
    const bool done = v.status == kIterationConverged || v.status == kIterationNotConverging;
    if (done && FinishingStageOpens(control)) v.endFlag = kEndFlagFinishing;
    if (control.Iteration >= control.IterationLimit) v.endFlag = kEndFlagEndPhase;
    return v;
}

bool FinishingStageOpens(const SolverControlBlock& control) {
    return control.PhaseFollowWord == kPhaseFollowFurther || control.Criterion != kCriterionRunToLimit;
}

bool FrontMayStillMove(const SolverControlBlock& control) {
    const PhaseConvergenceState& phase = control.Phase;
    return SidesHeldAtMaximumLoads(control) && phase.PressureJumpInterval > 0 && phase.PressureJumpAt &&
           control.Iteration - *phase.PressureJumpAt < phase.PressureJumpInterval;
}

namespace {

//! A side's heat held back by its bound (`HeldDutyNotBorneOut`) tells a trend
//! from this many marches made in the hold, and one that shrinks by more than
//! kHeldBackShrink times `ToleranceQ` of its load an iteration is still on
//! its way. Measured: the partial condensers held at a maximum 1-4 % above
//! their answers shrank theirs by 1-2 % of their loads an iteration; the
//! right holds of the shipped decks' surveys by at most 2.5e-3 (the steam
//! condenser with six times its area, 8 to 11 kW held back of 145 kW, its
//! changes wavering) and 2.4e-5 (the gas cooler at its end pinch, its
//! held-back heat within two tolerances of its load). Judged by what is
//! still to come alone, from the fifth march of each hold, 46 of the grid
//! survey's runs took up to 43 iterations more; so, 6 took 1 to 3 more.
constexpr Int kLeastHeldMarches = 3;
constexpr Real kHeldBackShrink = 10.0;

//! The change still to come of a side's held-back heat from the changes of
//! its `marches` newest held marches (at least three, at most five, newest
//! first): `RemainingOfChanges` of those changes, the older ones it lacks
//! taken as its oldest (no contraction seen there).
Real HeldBackStillToCome(const SideRecord& side, Int marches) {
    RealArray1<5> changes{FillWith, NotGivenReal};
    for (Int i = kNewestEntry; i < kHistoryLength; ++i) {
        const Int j = std::min(i, marches - 1);
        changes(i) = side.HeldBackHistory(j) - side.HeldBackHistory(j + 1);
    }
    return RemainingOfChanges(changes);
}

//! Whether the core's area leaves a duty of the sides held at their maximum
//! loads not borne out, with the side and its held-back heat's newest
//! shrink as a share of its load; none where each side whose latest march
//! its bound held back (its `HeldBackHeat`) would pass more than its bound
//! on the profiles the hold settles. A hold entered from loads past the
//! maximum carries their profiles in, and its march meets the bound on them
//! while they relax: a partial condenser held at its dew-point pinch
//! (3,774 W) had 365, 304, 249, 199 and 155 W held back over its first held
//! iterations, its march fell below the bound at the tenth and its loads
//! settled at 3,624 W, its exact answer, 4 % lower; it had ended converged
//! at the bound on settled loads, duties and outlet pressures after five. A
//! side whose held-back heat shrank over the newest iteration by more than
//! kHeldBackShrink tolerances of its load, and less what is still to come of
//! that shrinking (`HeldBackStillToCome`) falls short of nothing by more
//! than `ToleranceQ` of its load, bears nothing out; nor does one held for
//! fewer than three marches, which show no trend. A march that collapses
//! below its bound for an iteration holds back nothing then and swings the
//! history about its value, no trend.
std::optional<SolveVerdict> HeldDutyNotBorneOut(const SolverControlBlock& control, const SideTable& sides) {
    if (!SidesHeldAtMaximumLoads(control)) return std::nullopt;
    // The marches of the hold: its bound is set at the iteration it began.
    const Int marches = std::min(kHistoryLength, control.Iteration - control.Phase.HoldBegan);
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        const Real heldBack = side.HeldBackHistory(kNewestEntry);
        if (side.Ifirst == 0 || !(heldBack > 0.0)) continue;
        const Real load = std::abs(side.HeatLoad);
        const Real tolerance = control.ToleranceQ * load;
        const Real shrink = side.HeldBackHistory(kPreviousEntry) - heldBack;
        const SolveVerdict unborne{SolveReason::HeldDutyNotBorneOut,
                                   load > 0.0 && std::isfinite(shrink) ? shrink / load : 0.0,
                                   kHeldBackShrink * control.ToleranceQ, k};
        if (marches < kLeastHeldMarches) return unborne;
        if (shrink > kHeldBackShrink * tolerance && heldBack - HeldBackStillToCome(side, marches) < -tolerance)
            return unborne;
    }
    return std::nullopt;
}

}  // namespace

FinishFinding FinishingTest(const SolverControlBlock& control, const SideTable& sides) {
    const Int n = control.SideCount;
    const Real tolerance = std::max(1.0, kFinishWidening * static_cast<Real>(control.FinishCount)) * control.ToleranceQ;
    // Sides held at their maximum loads march within their bounds up to a
    // pinch, where each step exchanges next to nothing: the area ratio sums
    // those steps' areas over their heat at their flux, and swings by tenths
    // from one iteration to the next on a solution that no longer moves.
    // Held at an end, whose bound is exact, their loads, duties and
    // pressures tell whether it settled; held at an estimated bound, the area
    // ratio's swing is the profile not meeting its march. Sides whose hold
    // was released in the phase stay where they were held, pinched, their
    // steps' area ratio as noisy as held at an end: their loads and duties
    // tell too. Held at a pinch inside, at the bubble or dew point of a side
    // crossing its two-phase region, the bound is exact on the start's
    // profiles; the sides' steps along the stretch at saturation exchange
    // next to nothing, and the front at its end moves by a step of the grid:
    // the area ratio swings by tenths with no end, while the loads stand at
    // their bounds and the outlet pressures, which follow the front's place,
    // settle. There the loads, duties and outlet pressures
    // (`PressureStillMoves`) tell as well, the area ratio left out.
    const bool areaRatioTells = !LoadsStandAtAnEndPinch(control, sides) && !control.Phase.HoldReleased;
    const bool innerPinch = HeldAtAnInnerPinch(control, sides);
    // Held where a side crosses its two-phase region, the condensation front,
    // or the temperature of the condensate along a pinched stretch, moves on
    // after the loads have settled at their bounds, and the outlet pressures
    // follow it: a drift of 1e-5 an iteration jittered by a held march's
    // collapse (`PressureDriftsOn` reads its changes' magnitudes, whatever
    // their signs), or a pressure gathering speed towards its next jump, is
    // no settled solution, whichever way the loads tell.
    const bool pressuresTell = SidesHeldAcrossPhases(control, sides);
    bool settled = true;
    bool settledByPressures = innerPinch;
    Largest changed;   // the largest weighted change of the loads and duties (and area ratios, where they tell)
    Largest loads;     // of the loads and duties over the tolerance
    Largest areas;     // of the area ratios over it
    Largest drifting;  // of the outlet pressures drifting on
    Largest moving;    // of the outlet pressures still moving
    for (Int k = 1; k <= n; ++k) {
        const SideRecord& side = sides(k);
        // A side against a zero total load leaves its share out: it counts as settled.
        if (control.HeatLoadHistory(kNewestEntry) == 0.0) continue;
        const Real w = std::abs(side.HeatLoad) / control.HeatLoadHistory(kNewestEntry);
        const Real weight = std::sqrt(std::min(1.0, 2.0 * std::abs(w)));
        const auto change = [](const SolverHistory& h) { return RelativeChange(h(kNewestEntry), h(kPreviousEntry)); };
        const Real largest = weight * std::max(change(side.SideHeatLoadHistory), change(side.SideDutyHistory));
        changed.Take(largest, k);
        if (largest > tolerance) {
            settled = settledByPressures = false;
            loads.Take(largest, k);
        }
        if (areaRatioTells) {
            const Real areaRatio = weight * change(side.SideAreaRatioHistory);
            changed.Take(areaRatio, k);
            if (areaRatio > tolerance) {
                settled = false;
                areas.Take(areaRatio, k);
            }
        }
        if (innerPinch && PressureStillMoves(side.PressureChangeHistory, control.ToleranceP)) {
            settledByPressures = false;
            moving.Take(std::abs(side.PressureChangeHistory(kNewestEntry)), k);
        }
        if (pressuresTell && PressureDriftsOn(side.PressureChangeHistory, control.ToleranceP)) {
            settled = false;
            drifting.Take(DriftStillToCome(side.PressureChangeHistory), k);
        }
    }
    const bool front = FrontMayStillMove(control);
    // A duty held at its bound is an answer only where the core's area bears it out.
    const std::optional<SolveVerdict> unborne =
        (settled || settledByPressures) && !front ? HeldDutyNotBorneOut(control, sides) : std::nullopt;
    FinishFinding f;
    f.settled = (settled || settledByPressures) && !front && !unborne;
    const auto of = [](SolveReason reason, const Largest& l, Real threshold) {
        return SolveVerdict{reason, std::max(l.figure, 0.0), threshold, l.side};
    };
    if (f.settled) {
        f.why = settled ? of(SettledBy(areaRatioTells, pressuresTell), changed, tolerance)
                        : of(SolveReason::SettledLoadsDutiesPressures, changed, tolerance);
    } else if (unborne) {
        f.why = *unborne;
    } else if (settled || settledByPressures) {
        const PhaseConvergenceState& phase = control.Phase;
        f.why = {SolveReason::FrontMayStillMove,
                 static_cast<Real>(control.Iteration - phase.PressureJumpAt.value_or(0)),
                 static_cast<Real>(phase.PressureJumpInterval), 0};
    } else if (loads.Taken()) {
        f.why = of(SolveReason::LoadsStillMove, loads, tolerance);
    } else if (innerPinch && moving.Taken()) {
        f.why = of(SolveReason::PressureStillMoves, moving, control.ToleranceP);
    } else if (areas.Taken()) {
        f.why = of(SolveReason::AreaRatiosStillMove, areas, tolerance);
    } else {
        f.why = of(SolveReason::PressureStillDrifts, drifting, control.ToleranceP);
    }
    return f;
}

void DecideIteration(SolverControlBlock& control, const SideTable& sides, const IterationFindings& findings) {
    IterationVerdict v = DecideConvergence(control, findings);

    const TestFinding past = StalledPastMaximumTest(control, sides, findings.update, v.status);
    if (past.met) {
        v.status = kIterationNotConverging;
        if (v.endFlag == kEndFlagFinishing) v.endFlag = kEndFlagContinue;
        v.why = VerdictOf(SolveReason::StalledPastMaximum, past);
    }
    const TestFinding stalled = StalledAtMaximumTest(control, sides, findings.update, v.status);
    if (stalled.met) {
        v.why = VerdictOf(SolveReason::HoldBegunStalled, stalled);
        BeginHold(control, sides, v.why);
        v.status = kIterationNotConverged;
        v.endFlag = control.Iteration >= control.IterationLimit ? kEndFlagEndPhase : kEndFlagContinue;
    }

    if (control.Iteration <= kFinishCountFrom) control.FinishCount = 0;
    const bool convergedAtLimit =
        control.Iteration >= control.IterationLimit && v.status == kIterationConverged && FinishingStageOpens(control);
    if (v.endFlag == kEndFlagFinishing || convergedAtLimit) {
        ++control.FinishCount;
        const FinishFinding finish = FinishingTest(control, sides);
        if (finish.settled) v.endFlag = kEndFlagEndPhase;
        if (!finish.settled && convergedAtLimit) v.status = kIterationNotConverged;
        // A stalled phase finishes on its stall: the flat measure is its way.
        if (v.status != kIterationNotConverging) v.why = finish.why;
    }

    const TestFinding runaway = RunawayTest(control);
    const TestFinding diverging = PreliminaryDivergingTest(control, v.status);
    if (runaway.met) {
        v.endFlag = kEndFlagEndPhase;
        v.why = VerdictOf(SolveReason::Runaway, runaway);
    } else if (diverging.met) {
        v.endFlag = kEndFlagEndPhase;
        v.why = VerdictOf(SolveReason::PreliminaryDiverging, diverging);
    }
    WriteVerdict(control, v);
}

void WriteVerdict(SolverControlBlock& control, const IterationVerdict& verdict) {
    control.IterationStatus = verdict.status;
    control.EndFlag = verdict.endFlag;
    if (verdict.slopeMeasure) control.SlopeMeasure = *verdict.slopeMeasure;
    if (verdict.releaseBrakes) control.Phase.BrakesReleased = true;
    control.Phase.Verdict = verdict.why;
    control.Phase.Verdict.hold = HoldOf(control);
}

void EndPhaseAtUserStop(SolverControlBlock& control) {
    IterationVerdict v;
    v.status = control.IterationStatus;
    v.endFlag = kEndFlagEndPhase;
    v.why = {SolveReason::UserStop};
    WriteVerdict(control, v);
}

Real RelativeChange(Real a, Real b) {
    const Real scale = std::max(std::abs(a), std::abs(b));
    return scale == 0.0 ? 0.0 : std::abs(a - b) / scale;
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

//! The changes with those within kPressureRounding taken as none (a change
//! not given stays so).
RealArray1<5> Rounded(const RealArray1<5>& changes) {
    RealArray1<5> c = changes;
    for (Int i = 1; i <= 5; ++i)
        if (DiffersFromNotGiven(c(i)) && std::abs(c(i)) <= kPressureRounding) c(i) = 0.0;
    return c;
}

//! The drift of four rounded changes: whether all four are given, and the
//! largest of their magnitudes (of those given) over one less their slowest
//! contraction (the largest alone while fewer are given).
struct Drift {
    bool fourGiven = true;
    Real toCome = 0.0;
};

Drift DriftOf(const RealArray1<5>& rounded) {
    RealArray1<4> change{};
    Real largest = 0.0;
    for (Int i = 1; i <= 4; ++i) {
        if (!DiffersFromNotGiven(rounded(i))) return {false, largest};
        change(i) = std::abs(rounded(i));
        largest = std::max(largest, change(i));
    }
    // The largest of the four, not of the two newest: after a held march's
    // collapse the pressure pauses an iteration or two, and its drift goes
    // on at the pace it had before.
    return {true, largest / (1.0 - SlowestContraction(change))};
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

Real DriftStillToCome(const RealArray1<5>& changes) { return DriftOf(Rounded(changes)).toCome; }

bool PressureDriftsOn(const RealArray1<5>& changes, Real tolerance) {
    const RealArray1<5> c = Rounded(changes);
    const Drift drift = DriftOf(c);
    if (!drift.fourGiven) return true;
    return PressureGathersSpeed(c, tolerance) || drift.toCome > tolerance;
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

}  // namespace pf
