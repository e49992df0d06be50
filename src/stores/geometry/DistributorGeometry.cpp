/*
 * Defines the distributor store and its read-only view.
 */
#include "stores/geometry/DistributorGeometry.hpp"

namespace pf {

DistributorGeometry distributorGeometry;
// Bound to the store itself, so readers see each distributor end as soon as it is written.
const DistributorGeometry& distributorGeometryView = distributorGeometry;

}  // namespace pf
