// The host records of the chosen design are not in this build yet: each step
// raises NotAvailable.
#include "design/handover/DesignFinRecordsAndLayerTypes.hpp"
#include "design/handover/FillDesignResultRecords.hpp"
#include "support/Types.hpp"

namespace pf {

void FillDesignResultRecords(const DesignRunHeader&, RunStatus&) { throw NotAvailable("FillDesignResultRecords"); }

void BuildLayerTypeElements(const DesignStreamInts&, const DesignStreamInts&, RunStatus&) {
    throw NotAvailable("BuildLayerTypeElements");
}

}  // namespace pf
