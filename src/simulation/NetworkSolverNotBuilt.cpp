// The simulation programs are not in this build yet: each step raises NotAvailable.
#include "simulation/NetworkSolver.hpp"

#include "support/Types.hpp"

namespace pf {

void InitialiseNetworkModel(Int, RunStatus&) { throw NotAvailable("InitialiseNetworkModel"); }
void BuildNetworkTopology(RunStatus&) { throw NotAvailable("BuildNetworkTopology"); }
void InitialiseNetworkSolution(RunStatus&) { throw NotAvailable("InitialiseNetworkSolution"); }
void SolveNetwork(RunStatus&) { throw NotAvailable("SolveNetwork"); }
void BuildSimulationResultGrid(RunStatus&) { throw NotAvailable("BuildSimulationResultGrid"); }

}  // namespace pf
