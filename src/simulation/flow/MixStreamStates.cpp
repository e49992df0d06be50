// Mixing and interpolation of a stream's flow states.
#include "simulation/flow/MixStreamStates.hpp"

#include "properties/state/StreamState.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"

namespace pf {

namespace {

//! A weight this close to 0 or to 1 takes the one state whole.
constexpr Real kWholeStateWeight = 1.0e-10;
//! The weight of each of two states of which neither flows.
constexpr Real kNoFlowWeight = 0.5;

}  // namespace

void MixStreamStates(Int mode, Int stream, const FlowState& a, const FlowState& b, Real p, FlowState& result) {
    const Real mA = a.MassFlow;
    const Real mB = mode == kMixScaledSecond ? p * b.MassFlow : b.MassFlow;
    Real w = 0.0;
    if (mode == kMixInterpolate && p >= 0.0) {
        w = 1.0 - p;
    } else {
        // Two states without flow have no flow weight; they count alike.
        const Real total = mA + mB;
        w = total > 0.0 ? mA / total : kNoFlowWeight;
    }

    if (w < kWholeStateWeight) {
        result = b;
        result.MassFlow = mB;
        return;
    }
    if (w > 1.0 - kWholeStateWeight) {
        result = a;
        return;
    }
    FlowState mixed;
    mixed.MassFlow = mode == kMixInterpolate ? w * mA + (1.0 - w) * mB : mA + mB;
    mixed.Pressure = w * a.Pressure + (1.0 - w) * b.Pressure;
    mixed.SpecificEnthalpy = w * a.SpecificEnthalpy + (1.0 - w) * b.SpecificEnthalpy;
    EvaluateFlowState(stream, kStateGivenEnthalpy, mixed);
    result = mixed;
}

}  // namespace pf
