// The side's load scaling, pressure control and state scaling.
#include "simulation/steps/SideLoadScaling.hpp"

#include <cmath>
#include <cstdlib>

#include "properties/state/StreamState.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "simulation/paths/ChainSteps.hpp"
#include "simulation/steps/SideMarch.hpp"
#include "simulation/steps/SidePressureProfile.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

// The pressure-drop scale of a side with no pressure limit reached.
constexpr Real kUnlimitedDpScale = 1.0;

// The new pressure-drop scale numerator / divisor, or the old one where the
// quotient cannot be taken or would be zero.
Real NewScale(Real numerator, Real divisor, Real old) {
    if (divisor == 0.0) return old;
    const Real scale = numerator / divisor;
    // A zero scale is refused like an infinite or undefined one: a later call returns at once when
    // the scale is zero, which would end the side's pressure control.
    return scale == 0.0 || !std::isfinite(scale) ? old : scale;
}

}  // namespace

// Works on the vectors the last march left, changes the area scale, the relaxation or the states,
// and marches again so that the outlet vector matches the change.
void AdjustSideHeatLoadScaling(const SolverControlBlock& control, SideRecord& side, PathTable& paths,
                               SectorTable& sectors, PointTable& points, NodeTable& nodes) {
    const Real exchanged = side.OutletVector(kVectorHeat) - side.InletVector(kVectorHeat);
    if (control.RunWord != kRunWordPhaseTwo || side.KsimulQ == kLoadChangeChecking) {
        // The vectors carry heat divided by Qscale, so the target is brought to the same measure.
        // A zero Qscale gives an infinite or undefined quotient, which the test below rejects, and
        // the area scale stays.
        const Real target = side.QLoadTarget / side.Qscale;
        if (target != 0.0 && std::isfinite(target)) {
            const Real b = exchanged / target;
            if (b > kAreaShareStep) {
                side.AreaScale /= b;
            } else if (b > -kAreaShareStep) {
                // A small or slightly negative b would give a huge or negative area scale, so the
                // growth is held to a factor of 5 and the rest goes into the relaxation: b = 0.1
                // halves RelaxFactor1, b = -0.1 halves it and turns its sign.
                side.AreaScale = std::min(kAreaScaleCap, side.AreaScale / kAreaShareStep);
                side.RelaxFactor1 *= b / kAreaShareStep;
            } else {
                side.AreaScale /= kAreaShareStep;
                side.RelaxFactor1 = -side.RelaxFactor1;
                side.RelaxFactor *= std::abs(kAreaShareStep / b);
            }
        }
    } else if (side.KsimulQ == kLoadChangeByOutletEnthalpy) {
        return;
    } else if (side.KsimulQ == kLoadChangeByInletEnthalpy) {
        // h is the inlet enthalpy from which the present flow reaches the outlet target with the
        // next load: a target of 3000, a load of 1000 and a flow of 2 give 2500. From an inlet at
        // 2400 each state is then shifted by 100, which keeps the shape of the profile.
        const Real h = side.OutTargetState.SpecificEnthalpy - side.NextHeatLoad / side.InletState.MassFlow;
        side.ScaleValue = h - side.InletState.SpecificEnthalpy;
        side.ScalingMode = kScaleAddEnthalpy;
        ScaleSideStateVectors(side, paths, sectors, points);
    } else if (side.KsimulQ == kLoadChangeByFlow && side.QLoadTarget != 0.0) {
        const Real share = exchanged * side.LoadCorrection / side.QLoadTarget;
        side.SideFlow = share * side.InTargetState.MassFlow;
        // The flow that carries the next load over the target rise, as a factor on the present
        // flow: 1000 over a rise of 500 needs 2, and a present flow of 4 gives 0.5.
        side.ScaleValue = side.NextHeatLoad /
                          (side.OutTargetState.SpecificEnthalpy - side.InTargetState.SpecificEnthalpy) /
                          side.InletState.MassFlow;
        side.ScalingMode = kScaleMassFlow;
        ScaleSideStateVectors(side, paths, sectors, points);
    }
    // The side's own states were scaled just now: its shares are its own.
    StackStepShares shares(points);
    MarchSideStates(side, paths, sectors, points, nodes, shares);
}

void AdjustSideFlowForPressureLimits(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                                     NodeTable& nodes) {
    const Real s0 = side.PressureDropScale;
    if (s0 == 0.0) return;
    const Real inlet0 = side.InletState.Pressure;
    // Changes are signed, negative for a drop, and divided by the scale they were computed with:
    // an inlet of 10, an outlet of 9 and a scale of 0.5 give d = -2.
    const Real d = (side.OutletState.Pressure - inlet0) / s0;
    const Real d2 = (side.SideDpParts(kDpPartFriction) + side.SideDpParts(kDpPartAcceleration)) / s0;
    const Real margin = inlet0 - side.MinPressure;
    const Int code = side.KsimulP;

    bool store = true;
    const auto limit = [&](Int state, Real numerator, Real divisor) {
        side.ActivePressureLimit = state;
        side.PressureDropScale = NewScale(numerator, divisor, s0);
    };
    if (code == kPressureTargetDrop) {
        limit(kPressureLimitTarget, side.DpTarget, d);
    } else if (code == kPressureFloor && -d > margin) {
        // With d = -2 and a margin of 1.5 the scale becomes 0.75, which brings the outlet to
        // MinPressure as far as the changes stay proportional to the scale.
        limit(kPressureLimitSpecified, margin, std::abs(d));
    } else if (code == kPressureFrictionLimit && std::abs(d2) >= side.DpMax) {
        limit(kPressureLimitSpecified, side.DpMax, std::abs(d2));
    } else if (-d >= side.DpLimit) {
        limit(kPressureLimitDrop, side.DpLimit, std::abs(d));
    } else if (code == kPressureFree || code == kPressureFloor) {
        side.ActivePressureLimit = kPressureLimitNone;
        side.PressureDropScale = kUnlimitedDpScale;
        return;
    } else if (code == kPressureOutletHeld || code == kPressureFrictionLimit) {
        side.ActivePressureLimit = kPressureLimitNone;
        side.PressureDropScale = kUnlimitedDpScale;
        store = false;
    } else {
        // No pressure condition and no limit reached: the profile's own
        // change stands.
        store = false;
    }
    Real change = 1.0 - s0 / side.PressureDropScale;

    if (code == kPressureOutletHeld || code == kPressureFrictionLimit) {
        // Works back from the outlet target over the scaled change: 8.5 with d = -2 and a scale of
        // 0.75 gives an inlet of 10. It has to be set before the profile, which starts from the
        // side's inlet pressure.
        const Real inlet = side.OutTargetState.Pressure - d * side.PressureDropScale;
        side.InletState.Pressure = inlet;
        if (inlet != 0.0) change = 1.0 - inlet0 / inlet;
    }
    ComputeSidePressureProfile(side, paths, sectors, points, nodes);
    // The profile writes ConvergenceP itself, so the change found here has to be stored after it.
    if (store) side.ConvergenceP = change;
}

void ScaleFlowState(const SideRecord& side, FlowState& state) {
    const Real s = side.ScaleValue;
    switch (side.ScalingMode) {
        case kScaleAddPressure: state.Pressure += s; break;
        case kScaleAddEnthalpy: state.SpecificEnthalpy += s; break;
        case kScaleReevaluate: EvaluateFlowState(side.Istream, kStateGivenEnthalpy, state); break;
        case kScaleMassFlow: state.MassFlow *= s; break;
        case kScaleEnthalpyRise: {
            // The side inlet is the fixed point of this rule: its own difference is zero, so it
            // can be scaled first without moving hIn for the states after it. With hIn at 2000 and
            // s = 0.5, an enthalpy of 2600 becomes 2300.
            const Real hIn = side.InletState.SpecificEnthalpy;
            state.SpecificEnthalpy = hIn + (state.SpecificEnthalpy - hIn) * s;
            EvaluateFlowState(side.Istream, kStateGivenEnthalpy, state);
            break;
        }
        default: break;
    }
}

// The sector holds separate copies of its inlet and outlet states, and each is scaled exactly
// once; a second pass would add or multiply the value again.
void ScaleSectorStates(SideRecord& side, SectorRecord& sector, PointTable& points) {
    ScaleFlowState(side, sector.StartInletState);
    ScaleFlowState(side, sector.InletState);
    ScaleFlowState(side, sector.InletHT.PointFlowState);
    for (Int i = sector.Ipoint1; i <= sector.Ipoint2; ++i)
        if (i != 0) ScaleFlowState(side, points(i).PointFlowState);
    ScaleFlowState(side, sector.OutletHT.PointFlowState);
    ScaleFlowState(side, sector.OutletState);
    ScaleFlowState(side, sector.StartOutletState);
}

void ScalePathStates(SideRecord& side, PathRecord& path, SectorTable& sectors, PointTable& points) {
    ScaleFlowState(side, path.InletState);
    ScaleFlowState(side, path.StartInletState);
    ChainSteps steps("ScalePathStates", NetworkModel::MaxSectors);
    for (Int s = path.Ifirst; s != 0; s = std::abs(sectors(s).InextSector)) {
        steps.Take();
        ScaleSectorStates(side, sectors(s), points);
    }
    ScaleFlowState(side, path.StartOutletState);
    ScaleFlowState(side, path.OutletState);
}

void ScaleSideStateVectors(SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points) {
    ScaleFlowState(side, side.InletState);
    PathRecord& f = paths(side.Ifirst);
    if (f.KnetPath == kPathOfSectors) {
        ScalePathStates(side, f, sectors, points);
    } else {
        ScaleFlowState(side, f.InletState);
        ScaleFlowState(side, f.StartInletState);
        ChainSteps steps("ScaleSideStateVectors", NetworkModel::MaxPaths);
        for (Int q = f.Ifirst; q != 0; q = std::abs(paths(q).InextPath)) {
            steps.Take();
            ScalePathStates(side, paths(q), sectors, points);
        }
        ScaleFlowState(side, f.StartOutletState);
        ScaleFlowState(side, f.OutletState);
    }
    ScaleFlowState(side, side.OutletState);
}

}  // namespace pf
