#include "stores/run/ArrayModel.hpp"

#include "stores/ResetStore.hpp"
#include "stores/input/GridCounts.hpp"
#include "stores/run/SimulationResults.hpp"

namespace pf {

ArrayModel arrayModel;

void ClearArrayModel() {
    ResetStore(arrayModel);
    ResetStore(simulationResults);
    ResetStore(gridCounts);
}

}  // namespace pf
