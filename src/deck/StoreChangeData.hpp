#pragma once
// Change data: the lines of a change run, which alter single items of the
// previous run's deck store. A change line holds an item number and a value for
// its own line, then triples of line number, item number and value.

#include <span>

#include "deck/ParseInputLine.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! At most this many fields of a change line are used.
inline constexpr Int kChangeFieldCount = 23;

//! Files the values of one change line into the deck store, or sets `passOn` to
//! 1 when the reader must handle the line as an ordinary one (control lines,
//! lines 002-005, property lines 300-499, block selectors x01, complete lines
//! with "C" after the line number). A line whose number ends in 01 selects the
//! block (1 to 20) that process and fin changes refer to. Every refusal is
//! warning I5 and ends the line; values stored before it stay stored.
//! Only the fields present in `fields` (at most 23) are ever read.
//! `fileLine` is the line of the input file the line was read from, which
//! the warnings name (0: none).
void StoreChangeData(PrintControl& printControl, Int lineNumber, const InputLineText& lineText, Int fileLine,
                     std::span<const Real> fields, Int& passOn, Int& currentBlock, RunStatus& runStatus);

}  // namespace pf
