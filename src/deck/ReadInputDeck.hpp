#pragma once
// The deck reader: reads one run of an input deck from its unit, echoes the
// lines to the listings, acts on the control lines, files the data lines into
// the deck store, the property lines into the property input store and the
// change data into the deck store of the previous run, and prints the reader's
// warnings. It converts no units and checks no ranges.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! `DeckReadState`: where the reader stands in a deck, kept by the run driver
//! from one call to the next.
inline constexpr Int kDeckAtStart = 0;      //!< no control line read yet
inline constexpr Int kDeckInRun = 1;        //!< in a START run
inline constexpr Int kDeckAfterExec = 2;    //!< a run was closed by EXEC
inline constexpr Int kDeckInChange = 3;     //!< in a change run
inline constexpr Int kDeckFinished = 4;     //!< FINISH line or end of file
inline constexpr Int kDeckInContinued = 5;  //!< in a change run of the continued form

//! Reads the next run of the deck on `unit`. On return `deckReadState` is 2
//! (a run closed by EXEC), 3 or 5 (a CHANGE line closed a run that had no EXEC;
//! the change data follow in the next call) or 4 (the deck is finished).
//! `runType` holds the run type of the latest START line; the printer and
//! 80-column units of `printControl` those chosen by the latest START or CHANGE
//! line of this call (0 when none was read); its run number has grown by one
//! for every START and CHANGE line.
//! A run is opened by a START line: lines that no START line opened (an EXEC or
//! CHANGE before the deck's first START) are dropped with their warning I4 and
//! never returned as a run. A START or CHANGE line that would open a run beyond
//! RunDriverState::MaxRunsPerDeck + 1 (START lines without EXEC count) ends the
//! deck unread with the maximum-runs line: state 4, the run number at that limit.
//! A property line's value that does not parse draws warning I2 at its column,
//! as on every other data line (the names of lines 301 and 401 excepted).
void ReadInputDeck(PrintControl& printControl, Int unit, Int& deckReadState, Int& runType, RunStatus& runStatus);

//! Notes a data line of the run whose values the reader could not take in full
//! (the deck import names the count, message 90).
void NoteDeckValuesLost(Int lineNumber);

}  // namespace pf
