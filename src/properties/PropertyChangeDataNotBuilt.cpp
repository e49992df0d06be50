// Property change data is not in this build. It raises NotAvailable, which the
// run driver turns into a counted error; no change is made up in its place.
#include "properties/PropertyChangeData.hpp"

namespace pf {

void ApplyPropertyChangeData(PropertyPrintContext&, Int, std::span<const Real>, const FixedText<80>&, Int,
                             RunStatus&) {
    throw NotAvailable("ApplyPropertyChangeData");
}

}  // namespace pf
