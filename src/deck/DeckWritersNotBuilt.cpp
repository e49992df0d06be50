// The input listing is not in this build yet: it raises NotAvailable, which the
// run driver counts as an error.
#include "deck/DeckWriters.hpp"

#include "support/Types.hpp"

namespace pf {

void WriteInputListing(PrintControl&, Int, Int, Int, Int, Int, const FixedText<5>&) {
    throw NotAvailable("WriteInputListing");
}

}  // namespace pf
