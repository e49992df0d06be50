#pragma once
// The simulation programs: the network model, its solver and the result grid.

#include "simulation/network/InitialiseNetworkModel.hpp"
#include "simulation/network/NetworkTopology.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf {

void InitialiseNetworkSolution(RunStatus& status);
void SolveNetwork(RunStatus& status);
void BuildSimulationResultGrid(RunStatus& status);

}  // namespace pf
