/*
 * Keeps one file-local results store behind a writable and a read-only accessor, so readers see
 * writes directly.
 */
#include "stores/simulation/SimulationResults.hpp"

#include "stores/StoreOnFirstUse.hpp"

namespace pf {

namespace {
StoreOnFirstUse<SimulationResults> store;
}  // namespace

SimulationResults& simulationResults() { return store.Get(); }

const SimulationResults& simulationResultsView() { return store.Get(); }

void ResetSimulationResults() { store.Reset(); }

}  // namespace pf
