#pragma once
// The working mode of the deck unit conversion in progress, which the
// conversion of each single deck value reads.

#include "support/Types.hpp"

namespace pf {

struct DeckConversionState {
    //! 2 deck to SI, 1 SI to deck; 0 when no deck conversion is in progress.
    Int DeckConversionMode = 0;
};

extern DeckConversionState deckConversionState;

//! Back to no conversion in progress.
void ResetDeckConversionState();

}  // namespace pf
