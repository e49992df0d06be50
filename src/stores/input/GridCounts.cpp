#include "stores/input/GridCounts.hpp"

namespace pf {

GridCounts gridCounts;

}  // namespace pf
