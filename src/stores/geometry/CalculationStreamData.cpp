#include "stores/geometry/CalculationStreamData.hpp"

namespace pf {

CalculationStreamData calculationStreamData;

}  // namespace pf
