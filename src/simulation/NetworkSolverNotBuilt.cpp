// The simulation steps not in this build yet: each raises NotAvailable.
#include "simulation/NetworkSolver.hpp"

#include "support/Types.hpp"

namespace pf {

void InitialiseNetworkSolution(RunStatus&) { throw NotAvailable("InitialiseNetworkSolution"); }
void SolveNetwork(RunStatus&) { throw NotAvailable("SolveNetwork"); }

}  // namespace pf
