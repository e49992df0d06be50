/*
 * Owns the one array model and clears it together with the stores of results, grid counts and
 * distributor end work.
 */
#include "stores/run/ArrayModel.hpp"

#include "stores/ResetStore.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/simulation/DistributorEndWork.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

ArrayModel arrayModel;
// Refers to the same object, so writes and clears show through it.
const ArrayModel& arrayModelView = arrayModel;

void ClearArrayModel() {
    ResetStore(arrayModel);
    ResetSimulationResults();
    ResetStore(gridCounts);
    ResetStore(distributorEndWork);
}

}  // namespace pf
