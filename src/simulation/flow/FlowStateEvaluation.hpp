#pragma once
// A flow state completed from its stream's property data: from the stream's
// local state (`UpdateFlowStateFromStream`), or from its stream state and
// phase densities (`EvaluateFlowState`). Nothing is logged.

#include "properties/state/LocalStreamState.hpp"
#include "stores/simulation/FlowState.hpp"
#include "support/Types.hpp"

namespace pf {

//! Modes of `UpdateFlowStateFromStream`.
inline constexpr Int kFlowStateFromWork = 1;  //!< copy the local state into the flow state
inline constexpr Int kWorkFromFlowState = 2;  //!< evaluate the local state at the flow state
inline constexpr Int kWorkThenFlowState = 3;  //!< both, in this order

//! Mode 2 or 3: `flow` := the state's mass flow, and `work` is the stream's
//! local state (every item) at the state's specific enthalpy and pressure,
//! the pressure evaluated no lower than half of `referencePressure` [Pa] but
//! kept in the work record as the state's own. Mode 1 or 3: the state takes
//! `flow` as its mass flow and from `work` its pressure, temperature,
//! specific enthalpy, quality, homogeneous density, slope and two-phase term,
//! and its region code from the quality and the bubble and dew temperatures.
void UpdateFlowStateFromStream(Int mode, Int stream, Real referencePressure, FlowState& state, Real& flow,
                               LocalStreamState& work);

//! Completes `state` of `stream` at its pressure from its temperature
//! (givenCode kStateGivenTemperature) or its specific enthalpy
//! (kStateGivenEnthalpy): the other of the two, quality, slope, two-phase term,
//! region code and the homogeneous density of the phase densities at the
//! state (not given when the stream has no phase property tables). The mass
//! flow is not touched.
void EvaluateFlowState(Int stream, Int givenCode, FlowState& state);

//! Completes `state` of `stream` at its pressure and temperature as the
//! enthalpy evaluation gives it back: the specific enthalpy whose state has
//! that temperature within 1e-10 K (kStateGivenEnthalpy), not the enthalpy
//! at the temperature (kStateGivenTemperatureKeepQuality); the temperature
//! stays as given. The property curve is
//! read by two interpolants, temperature by enthalpy and enthalpy by
//! temperature, which agree at the curve's points and where the curve is
//! straight, but elsewhere differ by a little where its cp varies: a point
//! held at a temperature then came back from its next evaluation by
//! enthalpy a little off it, and a profile held at the other stream's
//! temperature by the clamp never met its march. A state within its
//! two-phase region, where the temperature does not follow the enthalpy
//! alone, keeps the evaluation at its temperature and quality.
void EvaluateFlowStateAtTemperature(Int stream, FlowState& state);

}  // namespace pf
