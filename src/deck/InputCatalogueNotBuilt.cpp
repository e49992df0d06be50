// The input catalogue is not in this build yet: building it raises NotAvailable.
#include "deck/InputCatalogue.hpp"

#include "support/Types.hpp"

namespace pf {

void BuildInputCatalogue() { throw NotAvailable("BuildInputCatalogue"); }

}  // namespace pf
