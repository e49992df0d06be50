#include "stores/simulation/SimulationResults.hpp"

namespace pf {

SimulationResults& simulationResults() {
    static SimulationResults store;
    return store;
}

}  // namespace pf
