/*
 * Defines the single simulationResults object, which keeps its contents between calls until
 * overwritten.
 */
#include "stores/run/SimulationResults.hpp"

namespace pf {

SimulationResults simulationResults;

}  // namespace pf
