/*
 * Defines the one shared instance as a plain global, without an accessor.
 */
#include "stores/simulation/DistributorEndWork.hpp"

namespace pf {

DistributorEndWork distributorEndWork;

}  // namespace pf
