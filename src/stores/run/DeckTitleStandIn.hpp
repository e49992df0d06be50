#pragma once
// Stand-in for the two parts of the deck store that page control and the
// start-up reset use, until the deck store itself is in the build: the job
// title of line 002 and the flag lines 090 to 099. The fields carry the deck
// store's names, so that moving to the deck store changes only the store named.

#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

struct DeckTitleStandIn {
    //! The job title of line 002, printed under every page header.
    FixedText<58> DeckTitle;
    //! (item, row): lines 090 to 099, row = last digit of the line number + 1.
    RealArray2<6, 10> DeckFlagValues{FillWith, NotGivenReal};
    //! Per row 1 when the line 09n was read (row n + 1).
    IntArray1<10> DeckFlagLineGiven{};
};

extern DeckTitleStandIn deckTitleStandIn;

}  // namespace pf
