#pragma once
// The number fields of the written deck and of the process-stream file, and
// the assembly of one deck line item by item.

#include <array>
#include <string>
#include <string_view>

#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Field kinds of `FormatDeckNumber`.
inline constexpr Int kDeckField = 1;  //!< 10 characters, a deck line's item
inline constexpr Int kFileField = 2;  //!< 14 characters, a process-stream file item

//! Columns of a written deck's data line: the line label (number and
//! continuation letter) in 1 to 4, six fields of 10 from column 5 while every
//! number fits its field, else the fields one blank apart up to column 72,
//! the last the deck reader takes in its free-field mode.
inline constexpr Int kDeckLabelColumns = 4;
inline constexpr Int kDeckFieldWidth = 10;
inline constexpr Int kDeckLineColumns = 72;

//! The text of `value`, in unit system `unitSystemCode`, as the deck reader
//! reads numbers: the shortest text that reads back as the same value in SI
//! when it has at most `width` characters, else the text of at most `width`
//! characters that reads back nearest to it (as many significant digits as
//! fit, in fixed or exponent form). A whole value is written as an integer
//! (with a point when quantityKind is above 0). "*" for a value not given
//! (and for one that is no finite number).
std::string DeckNumberText(Real value, Int quantityKind, Int width, Int unitSystemCode);

//! Writes `value` into `fieldText` (characters 1-10 for a deck field, 1-14
//! for a file field). A deck field holds `DeckNumberText` of at most nine
//! characters right-justified behind at least one blank, so that it reads in
//! either field mode of the deck reader. A file field holds a whole value as an
//! integer (as a real with a point when quantityKind is above 0), any other
//! with the decimals its size allows. A value not given is blanks ending in
//! "*". Adds 1 to givenCount for a given value; any other fieldKind leaves the
//! text alone.
void FormatDeckNumber(Int fieldKind, Int quantityKind, Real value, FixedText<14>& fieldText, Int& givenCount);

//! The letter of a block header for a unit system: "S", "B" or "M" for 1 to 3,
//! a blank for any other.
char UnitLetter(Int unitSystemCode);

//! One deck data line being assembled for one unit: its six values (in the
//! deck's units) with their quantity kinds, and the count of the given ones.
struct DeckLineAssembly {
    Int unit = 0;
    std::array<Real, 6> values{};
    std::array<Int, 6> kinds{};
    std::array<Int, 6> unitCodes{};
    Int givenCount = 0;

    //! Starts a new line: every value not given.
    void Clear();
    //! Item `item` (1 to 6) := `value`, already in the deck's units
    //! (`unitSystemCode`).
    void Put(Int item, Int quantityKind, Real value, Int unitSystemCode);
    //! The line's record after its four-character `label`: the six fields in
    //! columns of 10 when every number fits nine characters exactly, else one
    //! blank apart with each number as exact as the 72 columns allow.
    std::string Record(std::string_view label) const;
    //! Writes the record when at least one value is given.
    void Write(std::string_view label) const;
};

//! Puts item `itemNumber` (1 to 6) of deck line `lineNumber` into the line:
//! item 1 starts the line, item 6 writes it when at least one item is given
//! (line 134 as "133A"). `value` is in internal SI and is converted to
//! `unitCode` by the item's quantity kind.
void PutDeckItem(DeckLineAssembly& line, Int lineNumber, Int itemNumber, Int unitCode, Real value);

}  // namespace pf
