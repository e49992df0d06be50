#pragma once
// The one way two flow states of a stream are combined: two flows mixed
// adiabatically (the flows added, pressure and specific enthalpy weighted by
// flow), or a state interpolated between two with a given weight; the result
// is completed from the stream's property data at the mixed pressure and
// enthalpy. Nothing is logged.

#include "stores/simulation/FlowState.hpp"
#include "support/Types.hpp"

namespace pf {

//! Modes of `MixStreamStates`; any other mode mixes as kMixAdiabatic.
inline constexpr Int kMixAdiabatic = 1;
//! Interpolation with weight p towards the second state (flow-weighted when p
//! is negative); the mass flow is interpolated too.
inline constexpr Int kMixInterpolate = 2;
//! Adiabatic mixing with the second state's mass flow scaled by p.
inline constexpr Int kMixScaledSecond = 3;

//! `result` from the states `a` and `b` of `stream` (either may be `result`
//! itself). With mA, mB the mass flows (mB x p in kMixScaledSecond), the
//! weight of `a` is w = 1 - p in kMixInterpolate with p >= 0, else the flow
//! weight mA / (mA + mB) (1/2 when no flow). Below a weight of 1e-10 the
//! result is `b` with mass flow mB; above 1 - 1e-10 it is `a`; otherwise
//! pressure and specific enthalpy are weighted w : 1 - w, the mass flow is
//! w mA + (1 - w) mB in kMixInterpolate and mA + mB in the other modes, and
//! the rest is evaluated at the mixed pressure and enthalpy.
void MixStreamStates(Int mode, Int stream, const FlowState& a, const FlowState& b, Real p, FlowState& result);

}  // namespace pf
