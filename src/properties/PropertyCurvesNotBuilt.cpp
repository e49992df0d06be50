// The curve and phase-equilibrium steps this build does not have yet: each
// raises NotAvailable, which stops the run with a counted error.
#include "properties/PropertyCurves.hpp"

namespace pf {

void StoreCurveIndexRanges(PropertyPrintContext&, Int, RunStatus&) { throw NotAvailable("StoreCurveIndexRanges"); }
void ComputeStorePhaseFlags() { throw NotAvailable("ComputeStorePhaseFlags"); }
void BuildKeyPointTables() { throw NotAvailable("BuildKeyPointTables"); }

}  // namespace pf
