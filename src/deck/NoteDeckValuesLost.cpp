/*
 * Tallies reported losses in the shared deck reader state, keeping the first one's place.
 */
#include "deck/NoteDeckValuesLost.hpp"

#include "stores/deck/DeckReaderState.hpp"

namespace pf {

void NoteDeckValuesLost(Int lineNumber) {
    DeckReaderState& dr = deckReaderState;
    // Must run before the increment, since a zero count marks the first loss.
    if (dr.Findings.LinesWithLostValues == 0) {
        dr.Findings.FirstLineWithLostValues = lineNumber;
        dr.Findings.FirstFileLineWithLostValues = dr.FileLine;
    }
    dr.Findings.LinesWithLostValues += 1;
}

}  // namespace pf
