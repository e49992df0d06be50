// Property input loading this build does not have yet: each raises
// NotAvailable, which stops the run with a counted error.
#include "properties/PropertyInputLoading.hpp"

namespace pf {

void LoadStreamPropertyInput(PropertyPrintContext&, IntArray1<40>&, RealArray1<20>&, RunStatus&) {
    throw NotAvailable("LoadStreamPropertyInput");
}
void LoadComponentInput(PropertyPrintContext&, IntArray1<40>&, Real, Real, RunStatus&) {
    throw NotAvailable("LoadComponentInput");
}

}  // namespace pf
