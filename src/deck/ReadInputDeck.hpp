#pragma once
// The deck reader: reads one run of an input deck from its unit, echoes the
// lines to the listings, acts on the control lines, files the data lines into
// the deck store, the property lines into the property input store and the
// change data into the deck store of the previous run, and prints the reader's
// warnings. It converts no units and checks no ranges.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedText.hpp"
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
//! deck unread with the maximum-runs line and error 79, which counts the runs
//! not read: state 4, the run number at that limit.
//! A data line of one place (a line number in its block) given twice in a run
//! draws warning 78; the later line counts. The reader counts the data lines
//! of the run in `DeckReaderState::RunDataLines`.
//! A property line's value that does not parse draws warning I2 at its column,
//! as on every other data line (the names of lines 301 and 401 excepted).
void ReadInputDeck(PrintControl& printControl, Int unit, Int& deckReadState, Int& runType, RunStatus& runStatus);

//! Reads the rest of the deck on `unit` and counts the runs it still holds:
//! its START and CHANGE lines up to a FINISH line or the end of the file. A
//! stop the host asks meanwhile raises StopRequested.
Int CountRunsLeftInDeck(Int unit);

//! The run title record (a blank, the job name, the title) that the reader
//! writes for the first run of the deck on `unit`, from its first title line
//! (002) before its first EXEC line; blank when it has none or a stop the host
//! asked ends the look (the run's next stage stops then). The unit is rewound.
FixedText<69> FirstRunTitleRecord(Int unit);

}  // namespace pf
