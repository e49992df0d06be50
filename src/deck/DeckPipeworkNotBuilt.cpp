// The pipework of a thermosiphon circuit reaches the deck writer through the
// array model that the pipework checks fill; those checks are not in this
// build yet, so there is no validated pipework to sum: raises NotAvailable.
#include "deck/GatherDeckValues.hpp"

namespace pf {

void SumThermosiphonPipeworkForDeck(RealArray1<6>&, RealArray1<6>&) {
    throw NotAvailable("SumThermosiphonPipeworkForDeck");
}

}  // namespace pf
