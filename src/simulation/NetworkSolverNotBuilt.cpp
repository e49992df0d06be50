// The simulation steps not in this build yet: each raises NotAvailable.
#include "simulation/NetworkSolver.hpp"

#include "support/Types.hpp"

namespace pf {

void BuildSimulationResultGrid(RunStatus&) { throw NotAvailable("BuildSimulationResultGrid"); }

}  // namespace pf
