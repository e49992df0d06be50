// The input curve override this build does not have yet: it raises
// NotAvailable, which stops the run with a counted error. The store path never
// asks for it (every set it unpacks has `ThxCode` 1).
#include "properties/InputCurveOverride.hpp"

namespace pf {

void ApplyInputCurveOverride(PropertyPrintContext&, Int, Real&, Real&, RunStatus&) {
    throw NotAvailable("ApplyInputCurveOverride");
}

}  // namespace pf
