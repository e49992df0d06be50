// The legacy data-set path this build does not have yet: each step raises
// NotAvailable, which stops the run with a counted error.
#include "properties/LegacyPropertyInput.hpp"

namespace pf {

void PrepareStreamDataSet(PropertyPrintContext&, Int, Int, IntArray1<20>&, RealArray2<20, 20>&, RealArray1<20>&,
                          RunStatus&) {
    throw NotAvailable("PrepareStreamDataSet");
}

}  // namespace pf
