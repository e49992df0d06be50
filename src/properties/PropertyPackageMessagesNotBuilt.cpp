// The property package's message writer is not in this build. It raises
// NotAvailable, which the run driver turns into a counted error; no message is
// made up in its place.
#include "properties/PropertyPackageMessages.hpp"

namespace pf {

void WritePropertyPackageMessage(PropertyPrintContext&, Int, Int, Int, Real, std::string_view, Int,
                                 std::span<const Int>, std::span<const Real>, RunStatus&) {
    throw NotAvailable("WritePropertyPackageMessage");
}

}  // namespace pf
