// Property reports this build does not have yet: each raises NotAvailable,
// which stops the run with a counted error.
#include "properties/PropertyReports.hpp"

namespace pf {

void PrintStreamDataSet(PropertyPrintContext&, Int, Int, Int, Int) { throw NotAvailable("PrintStreamDataSet"); }
void PrintPhaseCompositions(PropertyPrintContext&, Int, Int, Int, Int) {
    throw NotAvailable("PrintPhaseCompositions");
}
void PrintComponentData(PropertyPrintContext&, Int, Int, Int, Int) { throw NotAvailable("PrintComponentData"); }

}  // namespace pf
