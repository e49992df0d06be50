// The input listing, the deck writer and the process-stream writer are not in
// this build yet: each raises NotAvailable, which the run driver counts as an error.
#include "deck/DeckWriters.hpp"

#include "support/Types.hpp"

namespace pf {

void WriteInputListing(PrintControl&, Int, Int, Int, Int, Int, const FixedText<5>&) {
    throw NotAvailable("WriteInputListing");
}
void WriteInputDeck(Int, Int, Int) { throw NotAvailable("WriteInputDeck"); }
void WriteProcessStreamFile(Int, Int, const RealArray2<10, 20>&, const Array1<FixedText<40>, 20>&) {
    throw NotAvailable("WriteProcessStreamFile");
}

}  // namespace pf
