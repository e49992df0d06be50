// The legacy data-set path this build does not have yet: each step raises
// NotAvailable, which stops the run with a counted error.
#include "properties/LegacyPropertyInput.hpp"

namespace pf {

void CheckPropertyDataSets(PropertyPrintContext&, PropertyPackageJob&, RunStatus&) {
    throw NotAvailable("CheckPropertyDataSets");
}

}  // namespace pf
