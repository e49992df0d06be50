// The property input tables belong to the property package, which is not in
// this build yet: the copy raises NotAvailable and copies nothing.
#include "properties/PropertyTableOperations.hpp"

namespace pf {

void CopyStreamPropertyInputTables(Int) { throw NotAvailable("CopyStreamPropertyInputTables"); }

}  // namespace pf
