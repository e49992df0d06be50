#pragma once
// Records for the tests of the start estimates: states of the stream
// fixtures completed from a temperature, and the first records of the network
// model brought back to their fresh values.

#include "properties/state/StreamState.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"

namespace pf::fixtures {

//! Records of each network table the tests use.
inline constexpr Int kTestRecords = 40;

//! The state of `stream` at pressure p [Pa] with mass flow m [kg/s],
//! completed from `value`: a temperature [K] or a specific enthalpy [J/kg] by
//! `givenCode`.
inline FlowState CompletedState(Int stream, Int givenCode, Real value, Real p, Real m) {
    FlowState state;
    state.MassFlow = m;
    state.Pressure = p;
    (givenCode == kStateGivenTemperature ? state.Temperature : state.SpecificEnthalpy) = value;
    EvaluateFlowState(stream, givenCode, state);
    return state;
}
inline FlowState StateAt(Int stream, Real T, Real p, Real m) {
    return CompletedState(stream, kStateGivenTemperature, T, p, m);
}
inline FlowState StateAtEnthalpy(Int stream, Real h, Real p, Real m) {
    return CompletedState(stream, kStateGivenEnthalpy, h, p, m);
}

//! The ideal-gas vapour's specific enthalpy at T [K] (its analytic curve).
inline Real GasEnthalpy(Real T) { return kVapourH0 + kVapourCp * (T - kLiquidT0); }

//! The first records of every network table and all its nodes fresh.
inline void ResetNetworkRecords() {
    NetworkModel& m = networkModel();
    InitSolverControlBlock(m.Control);
    for (Int k = 1; k <= NetworkModel::MaxSides; ++k) InitSideRecord(m.Sides(k));
    for (Int k = 1; k <= kTestRecords; ++k) {
        InitPathRecord(m.Paths(k));
        InitSectorRecord(m.Sectors(k));
        InitPointRecord(m.Points(k));
        InitNodeRecord(m.Nodes(k));
    }
    for (Int k = kTestRecords + 1; k <= NetworkModel::MaxNodes; ++k) InitNodeRecord(m.Nodes(k));
}

}  // namespace pf::fixtures
