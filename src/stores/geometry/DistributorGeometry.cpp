#include "stores/geometry/DistributorGeometry.hpp"

namespace pf {

DistributorGeometry distributorGeometry;

}  // namespace pf
