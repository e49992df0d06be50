#include "stores/deck/DeckReaderState.hpp"

namespace pf {

DeckReaderState deckReaderState;

}  // namespace pf
