/*
 * Hands the shared unitTables store to ResetStore, keeping no state itself.
 */
#include "run/UnitsOfMeasure.hpp"

#include "stores/ResetStore.hpp"
#include "stores/run/UnitTables.hpp"

namespace pf {

void InitUnitTables() { ResetStore(unitTables); }

}  // namespace pf
