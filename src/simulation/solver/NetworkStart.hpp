#pragma once
// The simulation's start stage: the streams set up, every active side loaded
// from its stream with its targets and pressure-drop limit, a first state on
// every path, sector, point and node, the sectors checked for inflow, and the
// start estimate chosen and applied.

#include "simulation/network/CompositeCurveStart.hpp"
#include "simulation/network/CompositeCurveUA.hpp"
#include "simulation/network/DistributeHeatLeak.hpp"
#include "simulation/network/ExchangeSideStreamData.hpp"
#include "simulation/network/PathStartStates.hpp"
#include "simulation/network/StandardStart.hpp"
#include "simulation/network/TwoStreamStart.hpp"
#include "stores/services/RunStatus.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "streams/StreamSetUp.hpp"
#include "support/Types.hpp"

namespace pf {

//! A sector whose inflow is below this carries no flow [kg/s].
inline constexpr Real kLeastSectorInflow = 1.0e-6;

//! The "VY1" text of the composite-curve start.
inline constexpr const char* kCompositeStartText = "++ initialise from composite curves     ";

//! The steps of other rooms the start stage calls, so that tests can script
//! them; each defaults to the built step.
struct NetworkStartCalls {
    decltype(&SetUpStreams) setUpStreams = &SetUpStreams;
    decltype(&ExchangeSideStreamData) loadSide = &ExchangeSideStreamData;
    decltype(&StartTwoStreamExchanger) startTwoStreamExchanger = &StartTwoStreamExchanger;
    decltype(&BuildSimulationCompositeCurves) buildCompositeCurves = &BuildSimulationCompositeCurves;
    decltype(&DistributeHeatLeak) distributeHeatLeak = &DistributeHeatLeak;
    decltype(&StartSidePathStates) startSidePathStates = &StartSidePathStates;
    decltype(&StartFromCompositeCurves) startFromCompositeCurves = &StartFromCompositeCurves;
    decltype(&SpreadSectorEnthalpyChange) spreadSectorEnthalpyChange = &SpreadSectorEnthalpyChange;
    decltype(&BalanceIntervalHeatLoads) balanceIntervalHeatLoads = &BalanceIntervalHeatLoads;
};

//! The start stage with the given steps; stops after the stream set-up when
//! it counted an error. A sector without inflow is error 210 and the stage
//! goes on. A note 221 (streams of one type not all in one direction) or a
//! composite-curve temperature cross (errors 325, withdrawn and replaced by
//! warning 327) gives the standard start in place of the composite-curve one.
void InitialiseNetworkSolutionWith(const NetworkStartCalls& calls, RunStatus& status);

//! A side's pressure-drop limit [Pa]: the largest of the allowed drop, the
//! target change (outlet less inlet, negative for a falling pressure), the
//! drop that would take the outlet to half its pressure (Pin - 0.5 Pout) and
//! 80 % of the inlet pressure.
Real PressureDropLimit(Real dpMax, Real dpTarget, Real inletPressure, Real outletPressure);

}  // namespace pf
