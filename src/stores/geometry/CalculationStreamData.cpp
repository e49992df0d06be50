/*
 * Defines the per-stream store and the read-only name for it.
 */
#include "stores/geometry/CalculationStreamData.hpp"

namespace pf {

CalculationStreamData calculationStreamData;
// A reference, not a copy: writes to the store show here at once.
const CalculationStreamData& calculationStreamDataView = calculationStreamData;

}  // namespace pf
