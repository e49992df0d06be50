#include "stores/geometry/GridCounts.hpp"

namespace pf {

GridCounts gridCounts;

}  // namespace pf
