// The property-curve exchange is not in this build yet. Registration keeps
// nothing (only the exchange would read the registry); every exchange raises
// NotAvailable, which the engine object reports to the host.
#include "interface/PropertyCurveExchange.hpp"

#include "support/Types.hpp"

namespace pf {

void RegisterCurveDataAddresses(void*, void*, void*, void*, void*) {}

void ExchangePropertyCurves(pfbridge::ArrayMap*, pfbridge::ScalarMap*, bool, bool) {
    throw NotAvailable("ExchangePropertyCurves");
}

}  // namespace pf
