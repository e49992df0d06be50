/*
 * Holds the one shared deck conversion mode and its reset.
 */
#include "stores/deck/DeckConversionState.hpp"

#include "stores/ResetStore.hpp"

namespace pf {

DeckConversionState deckConversionState;

void ResetDeckConversionState() { ResetStore(deckConversionState); }

}  // namespace pf
