/*
 * Defines the per-stream calculation data as a mutable object with static storage.
 */
#include "stores/input/CalculationStreamData.hpp"

namespace pf {

CalculationStreamData calculationStreamData;

}  // namespace pf
