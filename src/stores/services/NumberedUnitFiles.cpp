/*
 * Defines the one table of units that all including code shares.
 */
#include "stores/services/NumberedUnitFiles.hpp"

namespace pf {

NumberedUnits numberedUnits;

}  // namespace pf
