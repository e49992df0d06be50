/*
 * Defines the distributor geometry object, with no read-only view beside it.
 */
#include "stores/input/DistributorGeometry.hpp"

namespace pf {

DistributorGeometry distributorGeometry;

}  // namespace pf
