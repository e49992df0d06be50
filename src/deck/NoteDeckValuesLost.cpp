#include "deck/NoteDeckValuesLost.hpp"

#include "stores/deck/DeckReaderState.hpp"

namespace pf {

void NoteDeckValuesLost(Int lineNumber) {
    DeckReaderState& dr = deckReaderState;
    if (dr.LinesWithLostValues == 0) dr.FirstLineWithLostValues = lineNumber;
    dr.LinesWithLostValues += 1;
}

}  // namespace pf
