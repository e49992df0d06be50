#pragma once
// The defaults table of the formatted input listing: for the option lines and
// the exchanger lines of a deck, the value in use of each item as the
// calculation stores hold it after the checks and the transfer, shown in
// parentheses where the deck omitted the item. Filled afresh by each listing;
// cleared with the calculation input at every run start-up.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct InputListingTables {
    static constexpr Int ItemsPerRow = 6;
    //! Rows of the deck's option values: 1 line 010, 2 011, 3 020, 4 021,
    //! 5 022, 6 012, 7 023; rows 8 and 9 are never filled.
    static constexpr Int OptionRows = 9;
    //! Rows of the deck's exchanger values: 1 line 102, 2 103, 3 104, 4 105,
    //! 5 and 6 line 106 items 1-6 and 7-12.
    static constexpr Int GeometryRows = 6;
    //! Scale of an entry that holds an integer code or count.
    static constexpr Int IntegerScale = 1;
    //! Scale of an entry that holds a real as the nearest integer of 10000 times it.
    static constexpr Int RealScale = 10000;
    //! An entry whose value is this or below has nothing to show.
    static constexpr Int NothingToShow = -1000;

    //! (item, row): the scale of each entry.
    IntArray2<ItemsPerRow, OptionRows> OptionDefaultScales{};
    IntArray2<ItemsPerRow, GeometryRows> GeometryDefaultScales{};
    //! (item, row): the scaled value of each entry.
    IntArray2<ItemsPerRow, OptionRows> OptionDefaults{};
    IntArray2<ItemsPerRow, GeometryRows> GeometryDefaults{};
};

extern InputListingTables inputListingTables;

}  // namespace pf
