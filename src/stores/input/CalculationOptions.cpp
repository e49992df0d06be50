/*
 * Defines the calculation options at namespace scope, so they last for the whole run.
 */
#include "stores/input/CalculationOptions.hpp"

namespace pf {

CalculationOptions calculationOptions;

}  // namespace pf
