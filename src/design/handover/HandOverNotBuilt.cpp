// The hand-over of the chosen design is not in this build yet: each step
// raises NotAvailable.
#include "design/handover/CopyDesignToInputGeometry.hpp"
#include "design/handover/DesignFinRecordsAndLayerTypes.hpp"
#include "design/handover/FillDesignResultRecords.hpp"
#include "support/Types.hpp"

namespace pf {

void CopyDesignToInputGeometry(const DesignRunHeader&, const DesignStreamInts&) {
    throw NotAvailable("CopyDesignToInputGeometry");
}

void FillDesignResultRecords(const DesignRunHeader&, RunStatus&) { throw NotAvailable("FillDesignResultRecords"); }

void FillDesignFinRecords() { throw NotAvailable("FillDesignFinRecords"); }

void BuildLayerTypeElements(const DesignStreamInts&, const DesignStreamInts&, RunStatus&) {
    throw NotAvailable("BuildLayerTypeElements");
}

}  // namespace pf
