#pragma once
// The simulation results' write header: the store itself, which the folders
// listed for it in the layer table write (tools/layers/LayerOrder.hpp,
// kStoreWriters), and its reset. Code that only reads the results includes the
// read view, `SimulationResultsView.hpp`.

#include "stores/simulation/SimulationResultsView.hpp"

namespace pf {

//! The store, built on first use: it is large, and building it when the library
//! loads would cost every process that loads the engine.
SimulationResults& simulationResults();

//! Brings the store back to its fresh values (built once where no one has used
//! it yet).
void ResetSimulationResults();

}  // namespace pf
