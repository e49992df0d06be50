// The deck unit conversion needs the deck store and the line maps of the deck
// reader, the item quantity kinds and the component data conversion, none of
// which is in this build yet: it raises NotAvailable and converts nothing.
#include "run/UnitsOfMeasure.hpp"

namespace pf {

void ConvertDeckUnits(Int, Int, RunStatus&) { throw NotAvailable("ConvertDeckUnits"); }

}  // namespace pf
