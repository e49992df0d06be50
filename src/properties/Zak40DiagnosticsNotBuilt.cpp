// The ZAK40 diagnostics print this build does not have yet: it raises
// NotAvailable, which stops the run with a counted error.
#include "properties/Zak40Diagnostics.hpp"

namespace pf {

void PrintZak40Diagnostics(PropertyPrintContext&, Int, Real, const Zak40DiagnosticBlock&,
                           const Zak40DiagnosticBlock&, Int) {
    throw NotAvailable("PrintZak40Diagnostics");
}

}  // namespace pf
