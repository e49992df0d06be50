#pragma once
// The number fields of the written deck and of the process-stream file, and
// the assembly of one deck line item by item.

#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Field kinds of `FormatDeckNumber`.
inline constexpr Int kDeckField = 1;  //!< 10 characters, a deck line's item
inline constexpr Int kFileField = 2;  //!< 14 characters, a process-stream file item

//! Writes `value` into `fieldText` (characters 1-10 for a deck field, 1-14
//! for a file field): a whole value as an integer (as a real with a point when
//! quantityKind is above 0), any other with the decimals its size allows, a
//! value not given as blanks ending in "*". A value too wide for the field is
//! written in exponent form rather than as asterisks, which would read back as
//! not given. Adds 1 to givenCount for a given value; any other fieldKind
//! leaves the text alone.
void FormatDeckNumber(Int fieldKind, Int quantityKind, Real value, FixedText<14>& fieldText, Int& givenCount);

//! The letter of a block header for a unit system: "S", "B" or "M" for 1 to 3,
//! a blank for any other.
char UnitLetter(Int unitSystemCode);

//! One deck line being assembled for one unit: the 64 columns and the count of
//! its given items.
struct DeckLineAssembly {
    Int unit = 0;
    FixedText<64> buffer{};
    Int givenCount = 0;
};

//! Puts item `itemNumber` (1 to 6) of deck line `lineNumber` into the line:
//! item 1 starts the line, item 6 writes it when at least one item is given
//! (line 134 as "133A"). `value` is in internal SI and is converted to
//! `unitCode` by the item's quantity kind.
void PutDeckItem(DeckLineAssembly& line, Int lineNumber, Int itemNumber, Int unitCode, Real value);

}  // namespace pf
