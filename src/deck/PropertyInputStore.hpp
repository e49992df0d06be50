#pragma once
// The property input store's routines: its reset, the filing of the property
// input lines 300 to 499 of a deck (line 300 the property package's units, one
// stream data set per line 301 with its lines 302 to 390, one component data
// set per line 401 with its lines 402 to 441), and the copies between the row
// and the column form of the stream data sets.

#include <span>

#include "deck/ParseInputLine.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Modes of StorePropertyInputLine.
inline constexpr Int kPropertyReset = 0;       //!< reset the store
inline constexpr Int kPropertyFileLine = 1;    //!< file a line read from a deck
inline constexpr Int kPropertyChangeLine = 2;  //!< a line of a change run
inline constexpr Int kPropertyAltNames = 3;    //!< as 1, names to the second name fields

//! Files one property line into the property input store.
//!  - mode 0: resets the store; `lineNumber` then only selects the field mode
//!    for lines parsed again (0: fixed fields, otherwise free fields). The three
//!    words of `runStatus` are cleared.
//!  - mode 1: files a deck line; mode 3 as 1 with the names of lines 301 and 401
//!    into the second name fields.
//!  - mode 2: a change run: a line without "C" right after its line number is
//!    property change data; with "C" (blanked in `lineText`) it is filed as a
//!    new line into the set the change data chose.
//!  - mode above 10: files into set mode - 10, without names.
//!  - negative mode: `lineText` is parsed again first (12 fields into `fields`),
//!    then filed with the magnitude of the mode.
//! `fields` are the parsed fields of the line: a field beyond them reads as not
//! given. Refusals are the property package's warnings P1, P2, P4, P5 and P6;
//! the store's capacities are never exceeded. A stream data set's line is
//! besides taken whole or not at all: a line with values past its places (a
//! continuation letter after C, or more values than the line holds) is refused
//! (message 71), and so is the data set that would be a stream's sixth
//! pressure level (74, dropped with its lines); a line given again replaces
//! the earlier one whole (72; not in a change run or a forced set); a value
//! that would read as not given (73) and a pressure at or below zero (75) are
//! named and filed as given, for the property checks to refuse. Each finding
//! counts in the store's `LinesWithFindings`, and one that loses values is
//! noted for the deck import (message 70).
void StorePropertyInputLine(PrintControl& printControl, Int mode, Int lineNumber, std::span<Real> fields,
                            InputLineText& lineText, RunStatus& runStatus);

//! Empties the property input store (engine construction, every transfer of
//! host data).
void ResetPropertyInputStore();

//! Direction 1 copies the row form of stream data sets max(firstSet, 1) to
//! lastSet into the column form, 2 the column form into the row form; 3 copies
//! row 1 of each component data set into the component set headers (the set
//! range is then not used). Any other direction does nothing.
void CopyStreamPropertyInputBlocks(Int direction, Int firstSet, Int lastSet);

}  // namespace pf
