/*
 * Refills the shared unit tables by handing the whole store to ResetStore.
 */
#include "services/units/UnitsOfMeasure.hpp"

#include "stores/ResetStore.hpp"
#include "stores/services/UnitTables.hpp"

namespace pf {

void InitUnitTables() { ResetStore(unitTables); }

}  // namespace pf
