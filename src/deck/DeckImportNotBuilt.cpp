// The deck import is not in this build yet: it raises NotAvailable, which the
// run driver turns into a counted error.
#include "deck/DeckImport.hpp"

#include "support/Types.hpp"

namespace pf {

Int NormaliseStreamCodes(Int) { throw NotAvailable("NormaliseStreamCodes"); }
void ImportDeckIntoItemStore(PrintControl&, Int, RunStatus&) { throw NotAvailable("ImportDeckIntoItemStore"); }

}  // namespace pf
