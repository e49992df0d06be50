/*
 * Defines the run's control words, which start with `RunType` 0, none of the codes 1 to 5.
 */
#include "stores/geometry/CalculationOptions.hpp"

namespace pf {

CalculationOptions calculationOptions;

}  // namespace pf
