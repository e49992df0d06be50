/*
 * Defines the shared work area; `IntermediateFlowFactor` starts at 0.0, so adding it before an
 * intermediate end is computed changes nothing.
 */
#include "stores/geometry/DistributorWork.hpp"

namespace pf {

DistributorWork distributorWork;

}  // namespace pf
