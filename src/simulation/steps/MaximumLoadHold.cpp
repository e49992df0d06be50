// The sides against their maximum loads and the hold at them (see MaximumLoadHold.hpp).
#include "simulation/steps/MaximumLoadHold.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/StreamState.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

//! The side's load over its maximum load, less 1.
Real BeyondItsMaximum(const SideRecord& side) { return std::abs(side.HeatLoad) / std::abs(side.MaxLoadEstimate) - 1.0; }

//! Whether, of two sides held at their maximum loads, one side's load as
//! `loadOf(sides, k)` gives it takes it within `ToleranceQ` of the other
//! side's inlet temperature.
template <typename LoadOf>
bool AtAnEndPinch(const SolverControlBlock& control, const SideTable& sides, LoadOf loadOf) {
    // The hold and the count of two are checked first because 3 - k names the partner only for k
    // of 1 or 2.
    if (!SidesHeldAtMaximumLoads(control) || control.SideCount != 2) return false;
    for (Int k = 1; k <= 2; ++k) {
        const SideRecord& side = sides(k);
        const SideRecord& other = sides(3 - k);
        // An inactive side or two sides of one kind settles the answer for the pair, so the loop
        // ends here instead of trying the other side.
        if (side.Ifirst == 0 || other.Ifirst == 0 || (other.Kind == kHotStream) == (side.Kind == kHotStream))
            return false;
        const Real load = loadOf(sides, k);
        // The zero test drops a side without a bound, since `LoadBoundOf` answers 0 for it. The
        // tolerance is relative: with `ToleranceQ` 0.001, a load of -50000 W and a limit of -50040
        // W differ by 40 W, within the 50 W allowed.
        if (load != 0.0 && std::abs(LoadToInletOf(side, other) - load) <= control.ToleranceQ * std::abs(load))
            return true;
    }
    return false;
}

}  // namespace

Real SideDuty(const SideRecord& side) {
    return side.Qscale * (side.OutletVector(kVectorHeat) - side.InletVector(kVectorHeat));
}

// Zero is refused along with the not-given and non-finite values because `BeyondItsMaximum`
// divides by the estimate; callers must test this before using that ratio.
bool MaximumGiven(const SideRecord& side) {
    return DiffersFromNotGiven(side.MaxLoadEstimate) && std::isfinite(side.MaxLoadEstimate) &&
           side.MaxLoadEstimate != 0.0;
}

std::optional<LoadAgainstMaximum> LoadAtItsMaximum(const SolverControlBlock& control, const SideTable& sides) {
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        // Magnitudes are compared, so the signs of heating and cooling do not matter. A load of
        // 99.95 against a maximum of 100 passes the limit of 99.9 and is returned with `beyond` at
        // -0.0005.
        if (side.Ifirst != 0 && MaximumGiven(side) &&
            std::abs(side.HeatLoad) > (1.0 - kNearMaximumShare) * std::abs(side.MaxLoadEstimate))
            return LoadAgainstMaximum{k, BeyondItsMaximum(side)};
    }
    return std::nullopt;
}

std::optional<LoadAgainstMaximum> LoadPastItsMaximum(const SolverControlBlock& control, const SideTable& sides) {
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        // The search stops at the lowest-numbered side past its maximum, which need not be the one
        // furthest past it.
        if (side.Ifirst != 0 && MaximumGiven(side) &&
            std::abs(side.HeatLoad) > (1.0 + control.ToleranceQ) * std::abs(side.MaxLoadEstimate))
            return LoadAgainstMaximum{k, BeyondItsMaximum(side)};
    }
    return std::nullopt;
}

bool RelaxedLoadPassedItsMaximum(const SideRecord& side) {
    return side.Ifirst != 0 && MaximumGiven(side) && std::abs(side.NextHeatLoad) > std::abs(side.MaxLoadEstimate) &&
           SideDuty(side) * side.LoadCorrection != 0.0;
}

Real LoadToInletOf(const SideRecord& side, const SideRecord& other) {
    // Working on a copy keeps the side's own outlet state intact and carries the outlet pressure
    // into the evaluation, so the limit enthalpy belongs to that pressure and the partner's inlet
    // temperature.
    FlowState limit = side.OutletState;
    limit.Temperature = other.InletState.Temperature;
    EvaluateFlowState(side.Istream, kStateGivenTemperature, limit);
    // The sign follows the enthalpy change: 2 kg/s going from 400000 to 340000 J/kg gives -120000
    // W.
    return side.InletState.MassFlow * (limit.SpecificEnthalpy - side.InletState.SpecificEnthalpy);
}

Real LoadBoundOf(const SideTable& sides, Int n, Int k) {
    const SideRecord& side = sides(k);
    const Real maximum = side.MaxLoadEstimate;
    // Zero stands for "no bound" here, and `MarchBoundOf`, `HeldAtAnInnerPinch` and the end-pinch
    // test all rely on that meaning.
    if (side.KsimulQ == kLoadChangeByFlow || !std::isfinite(maximum) || !DiffersFromNotGiven(maximum)) return 0.0;
    if (n != 2) return maximum;
    const SideRecord& other = sides(3 - k);
    // With both loads following something other than flow, the shared maximum applies. Once the
    // partner's flow is free, that maximum no longer limits this side and the partner's inlet
    // temperature does, provided the two are of opposite kinds.
    if (other.KsimulQ != kLoadChangeByFlow) return maximum;
    if ((other.Kind == kHotStream) == (side.Kind == kHotStream)) return 0.0;
    return LoadToInletOf(side, other);
}

Real MarchBoundOf(const SolverControlBlock& control, const SideTable& sides, Int n, Int k, Real bound) {
    // A zero bound passes through unchanged, so a side without a load bound does not gain one in
    // its march.
    if (bound == 0.0 || n != 2 || control.CellsPerLayerGroup <= 0) return bound;
    const SideRecord& other = sides(3 - k);
    if ((other.Kind == kHotStream) == (sides(k).Kind == kHotStream)) return bound;
    return LoadToInletOf(sides(k), other);
}

bool SidesHeldAtMaximumLoads(const SolverControlBlock& control) {
    return control.RunWord == kRunWordPhaseTwo && control.HistorySelector == HistoryChoice::HeldAtMaximumLoads;
}

bool LoadsStandAtAnEndPinch(const SolverControlBlock& control, const SideTable& sides) {
    return AtAnEndPinch(control, sides, [](const SideTable& s, Int k) { return s(k).HeatLoad; });
}

bool HoldIsAtAnEndPinch(const SolverControlBlock& control, const SideTable& sides) {
    // Where the partner's flow is free, `LoadBoundOf` itself returns `LoadToInletOf`, so a nonzero
    // bound meets the test with no difference at all.
    return AtAnEndPinch(control, sides, [](const SideTable& s, Int k) { return LoadBoundOf(s, 2, k); });
}

bool HeldAtAnInnerPinch(const SolverControlBlock& control, const SideTable& sides) {
    // The end-pinch test comes last because it evaluates flow states; the cheaper conditions spare
    // that work.
    if (!SidesHeldAtMaximumLoads(control) || control.SideCount != 2 || SidesKeepOnePhase(sides, 2) ||
        LoadsStandAtAnEndPinch(control, sides))
        return false;
    for (Int k = 1; k <= 2; ++k) {
        const SideRecord& side = sides(k);
        const Real bound = LoadBoundOf(sides, 2, k);
        // The difference is signed, so a load of the right size but the wrong direction does not
        // count as standing at its bound. Both sides must pass, and one without a bound fails the
        // pair.
        if (side.Ifirst == 0 || bound == 0.0 || std::abs(side.HeatLoad - bound) > control.ToleranceQ * std::abs(bound))
            return false;
    }
    return true;
}

bool SidesKeepOnePhase(const SideTable& sides, Int n) {
    for (Int k = 1; k <= n; ++k) {
        const SideRecord& side = sides(k);
        if (side.Ifirst == 0) continue;
        const Real in = side.InletState.VapourFraction, out = side.OutletState.VapourFraction;
        // The comparison is exact: 0 to 0.3 crosses the region, and so does 0.4 to 0.4, which
        // starts inside it, while 1 to 1 keeps one phase.
        if (in != out || (DiffersFromNotGiven(in) && in > 0.0 && in < 1.0)) return false;
    }
    return true;
}

bool SidesHeldAcrossPhases(const SolverControlBlock& control, const SideTable& sides) {
    return SidesHeldAtMaximumLoads(control) && !SidesKeepOnePhase(sides, control.SideCount);
}

Real BalanceResidual(const SolverControlBlock& control, const SideTable& sides) {
    // Hot and cold loads carry opposite signs, so their sum is the imbalance. Loads of -100 and 98
    // without a leak leave 2 over a mean of 99, about 0.02.
    const ClassSums loads = SumByClass(sides, control.SideCount, [](const SideRecord& side) { return side.HeatLoad; });
    const Real mean = 0.5 * (std::abs(loads.hot) + std::abs(loads.cold));
    return mean == 0.0 ? 0.0 : std::abs(loads.hot + loads.cold - control.HeatLeak) / mean;
}

Real HoldDistance(const SolverControlBlock& control, const SideTable& sides) {
    return std::max(control.ConvergenceHistory(1), BalanceResidual(control, sides));
}

bool HoldProgresses(const SolverControlBlock& control, const SideTable& sides) {
    const std::optional<Real>& began = control.Phase.HoldMeasure;
    // A hold begun at a distance of 0.05 must come below 0.005. Written as a negated comparison,
    // the test also rejects a distance that is not a number.
    if (!began || !(HoldDistance(control, sides) < kHoldProgress * *began)) return false;
    return control.ConvergenceHistory(1) > control.ToleranceQ || BalanceResidual(control, sides) <= control.ToleranceQ;
}

void BeginHold(SolverControlBlock& control, const SideTable& sides, const SolveVerdict& why) {
    control.HistorySelector = HistoryChoice::HeldAtMaximumLoads;
    PhaseConvergenceState& phase = control.Phase;
    phase.HoldIteration = phase.HoldBegan = control.Iteration;
    phase.HoldMeasure = HoldDistance(control, sides);
    // The caller's verdict is copied whole and its `hold` field then overwritten, so whatever hold
    // it carried is not kept.
    phase.HoldChange = why;
    phase.HoldChange.hold = SolveHold::Held;
}

void ReleaseHold(SolverControlBlock& control, SideTable& sides, const SolveVerdict& why) {
    // Left for the rest of the phase: the hold's change reads as released.
    control.Phase.HoldReleased = true;
    LeaveHold(control, sides, why);
}

void LeaveHold(SolverControlBlock& control, SideTable& sides, const SolveVerdict& why) {
    control.HistorySelector = HistoryChoice::Default;
    for (Int k = 1; k <= control.SideCount; ++k) sides(k).LoadBound = NotGivenReal;
    control.Phase.HoldChange = why;
    // `HoldOf` reads the selector and `HoldReleased`, so both must be set before this call; with
    // the selector still in place the change would read as held.
    control.Phase.HoldChange.hold = HoldOf(control);
}

SolveHold HoldOf(const SolverControlBlock& control) {
    if (SidesHeldAtMaximumLoads(control)) return SolveHold::Held;
    return control.Phase.HoldReleased ? SolveHold::Released : SolveHold::Free;
}

bool LoadsTakeAcceleratedUpdate(const SolverControlBlock& control, const SideTable& sides) {
    if (control.RunWord != kRunWordPhaseTwo) return false;
    for (Int k = 1; k <= control.SideCount; ++k) {
        const SideRecord& side = sides(k);
        // Inactive sides are skipped before their load words are looked at, so they cannot block
        // the accelerated update.
        if (side.Ifirst == 0) continue;
        if (side.KsimulQ != kLoadChangeByOutletEnthalpy || side.Kind == kThermosiphonStream) return false;
    }
    return true;
}

}  // namespace pf
