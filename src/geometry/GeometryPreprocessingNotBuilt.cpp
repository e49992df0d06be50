// Geometry preprocessing and transfer steps this build does not have yet:
// each raises NotAvailable, which stops the run with a counted error.
#include "geometry/GeometryPreprocessing.hpp"

#include "support/Types.hpp"

namespace pf {

void PrepareStreamGeometry(RunStatus&) { throw NotAvailable("PrepareStreamGeometry"); }
void SelectReportPoints() { throw NotAvailable("SelectReportPoints"); }
void PrepareBlockGeometry() { throw NotAvailable("PrepareBlockGeometry"); }
void TransferInputToCalculation(Int&) { throw NotAvailable("TransferInputToCalculation"); }
void PrepareDistributorGeometry(RunStatus&) { throw NotAvailable("PrepareDistributorGeometry"); }
void TransferDesignInputToCalculation(Int&) { throw NotAvailable("TransferDesignInputToCalculation"); }

}  // namespace pf
