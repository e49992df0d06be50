#pragma once
// Run start-up and the run header.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"

namespace pf {

//! The ten units a run hands its stages: 1 input, 2 printer, 3 80-column, 4 copy,
//! 5 fin data bank, 6 results file, 7 scratch, 8 generated deck, 9 process-stream
//! file, 10 zero.
using RunUnitList = IntArray1<10>;

inline constexpr Int kRunUnitGeneratedDeck = 8;
inline constexpr Int kRunUnitProcessStream = 9;

//! Prepares one call of the run driver: resets the unit control block and the
//! calculation stores, fills the program control block, tells the host that a
//! run begins, opens the report and work files and fills the page-control record
//! and the unit list. An output request below 2 switches the printed reports off.
//! A start-up step this build does not have is logged as error 9 in the run
//! status; the start-up itself always goes on to the end.
void StartRun(PrintControl& pc, Int outputRequest, Int runMode, RunUnitList& runUnits, RunStatus& status);

//! Prints the engine's standard packages at the head of a deck's first run
//! (printer unit set and run number 1); otherwise nothing.
void WriteRunHeader(PrintControl& pc);

}  // namespace pf
