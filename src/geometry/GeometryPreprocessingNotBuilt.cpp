// Geometry preprocessing and transfer steps this build does not have yet:
// each raises NotAvailable, which stops the run with a counted error.
#include "geometry/GeometryPreprocessing.hpp"

#include "support/Types.hpp"

namespace pf {

void PrepareDistributorGeometry(RunStatus&) { throw NotAvailable("PrepareDistributorGeometry"); }

}  // namespace pf
