#pragma once
// Records for the tests of the start estimates: states of the stream
// fixtures completed from a temperature, and the first records of the network
// model brought back to their fresh values.

#include "properties/state/StreamState.hpp"
#include "simulation/network/FlowStateEvaluation.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"

namespace pf::fixtures {

//! Records of each network table the tests use.
inline constexpr Int kTestRecords = 40;

//! The state of `stream` at T [K] and p [Pa] with mass flow m [kg/s].
inline FlowState StateAt(Int stream, Real T, Real p, Real m) {
    FlowState state;
    state.MassFlow = m;
    state.Pressure = p;
    state.Temperature = T;
    EvaluateFlowState(stream, kStateGivenTemperature, state);
    return state;
}

//! The state of `stream` at specific enthalpy h [J/kg] and p [Pa], flow m.
inline FlowState StateAtEnthalpy(Int stream, Real h, Real p, Real m) {
    FlowState state;
    state.MassFlow = m;
    state.Pressure = p;
    state.SpecificEnthalpy = h;
    EvaluateFlowState(stream, kStateGivenEnthalpy, state);
    return state;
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
