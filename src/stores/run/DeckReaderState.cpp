#include "stores/run/DeckReaderState.hpp"

namespace pf {

DeckReaderState deckReaderState;

}  // namespace pf
