#pragma once
// The simulation programs: the network model, its solver and the result grid.

#include "simulation/network/InitialiseNetworkModel.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf {

void BuildNetworkTopology(RunStatus& status);
void InitialiseNetworkSolution(RunStatus& status);
void SolveNetwork(RunStatus& status);
void BuildSimulationResultGrid(RunStatus& status);

}  // namespace pf
