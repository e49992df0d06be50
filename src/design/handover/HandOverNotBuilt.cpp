// The layer types of the chosen design are not in this build yet: the step
// raises NotAvailable.
#include "design/handover/DesignFinRecordsAndLayerTypes.hpp"
#include "support/Types.hpp"

namespace pf {

void BuildLayerTypeElements(const DesignStreamInts&, const DesignStreamInts&, RunStatus&) {
    throw NotAvailable("BuildLayerTypeElements");
}

}  // namespace pf
