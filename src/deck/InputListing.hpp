#pragma once
// The formatted input listing of the stand-alone batch run: the routines its
// listed lines go through and the defaults table it fills. `WriteInputListing`
// itself is declared with the other writers (deck/DeckWriters.hpp).

#include <vector>

#include "stores/services/PrintControl.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"
#include "support/Record.hpp"
#include "support/Types.hpp"

namespace pf {

//! The columns of a listed line whose values fit their fields.
inline constexpr Int kListingLineColumns = 79;

//! One listed line before its omitted values are blanked: 79 columns, more
//! when a value too wide for its field is printed whole. A widened field
//! takes 23 columns at most (a sign, 16 digits, the point and 5 decimals) and
//! a listed line has 12 value fields at most, so 360 columns hold any line.
using ListingLineBuffer = FixedText<360>;

//! Where the values of a listed line went (`FormatRecords` with
//! `Overflow::Widen`); empty when every value is where its layout puts it.
using ListingPlaces = std::vector<FieldPlace>;

//! The column of a listed line where `column` of its layout went: moved right
//! by the values before it that were printed wider than their fields.
Int ListedColumn(const ListingPlaces& places, Int column);

//! Which section of the deck store (or the fin geometry input) decides which
//! items of a listed line count as omitted.
inline constexpr Int kListOptionLine = 1;      //!< option values, row = option row; defaults shown
inline constexpr Int kListExchangerLine = 2;   //!< exchanger values, row = exchanger row; defaults shown
inline constexpr Int kListCircuitLine = 3;     //!< circuit values, row = part, set = 1 line 121, 2 line 122
inline constexpr Int kListStreamGeometry = 4;  //!< lines 131 to 134 of stream `set`
inline constexpr Int kListStreamPasses = 5;    //!< lines 135 to 137 of stream `set`
inline constexpr Int kListDistributor = 6;     //!< lines 141 to 145 of stream `set`
inline constexpr Int kListStreamProcess = 7;   //!< lines 202 to 207 of PROC block `set`
inline constexpr Int kListFinGeometry = 8;     //!< the fin geometry input of fin slot `set`
inline constexpr Int kListLayerSequence = 11;  //!< lines 115 and 116 of entry `set`; layer letter shown

//! Quantity code of a unit-label line for an item shown as a percentage.
inline constexpr Int kListPercent = -1;
//! Quantity code of a unit-label line for a pressure difference (an allowed
//! drop): the pressure's factor, and in British units the label of a
//! difference, psi, not the absolute psia.
inline constexpr Int kListPressureDifference = -2;

//! Fills the defaults table (`inputListingTables`) for the program ("DARV2",
//! "TAVU2", "WOTH2" or "ZEBL1") from the calculation stores: every entry first
//! has nothing to show, then the items that the program uses get their value
//! in use, integers with scale 1 and reals as 10000 times the value.
void FillInputListingTables(const FixedText<5>& programName);

//! Blanks the omitted values of a listed line in `buffer`, puts in the
//! parenthesised defaults (option and exchanger lines) or the layer letter
//! (layer sequence lines), writes the line as one record on `unit` (79
//! columns, or up to its last character when a widened value made it longer)
//! and blanks the buffer. `places` says where the values went when one of
//! them was printed wider than its field.
void FormatInputListingLine(Int unit, Int kind, Int row, Int set, ListingLineBuffer& buffer,
                            const ListingPlaces& places = {});

//! Writes on `unit` (when above 0) one line of the six unit labels of
//! quantity codes `q` in unit system `unitSystem`, each ending where its
//! item's value ends, and returns the six divisors and offsets that show SI
//! values (unit system 0 or below) in the labels' system.
void WriteInputListingLines(Int unit, Int unitSystem, const IntArray1<6>& q, RealArray1<6>& factors,
                            RealArray1<6>& offsets);

}  // namespace pf
