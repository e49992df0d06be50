// The conversion of the stream property data needs the property input tables
// of the property package, which are not in this build yet: it raises
// NotAvailable and converts nothing.
#include "properties/ComponentDataUnits.hpp"

namespace pf {

void ConvertComponentDataUnits(Int, Int, RunStatus&) { throw NotAvailable("ConvertComponentDataUnits"); }

}  // namespace pf
