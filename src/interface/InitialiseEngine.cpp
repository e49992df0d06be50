#include "interface/InitialiseEngine.hpp"

#include "deck/PropertyInputStore.hpp"
#include "interface/PropertyCurveExchange.hpp"
#include "services/units/UnitsOfMeasure.hpp"

namespace pf {

void InitialiseEngine() {
    ResetPropertyInputStore();
    RegisterCurveDataAddresses(nullptr, nullptr, nullptr, nullptr, nullptr);
    InitUnitTables();
}

}  // namespace pf
