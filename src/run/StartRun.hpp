#pragma once
// Run start-up and the run header.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"

namespace pf {

//! The ten units a run hands its stages.
using RunUnitList = IntArray1<10>;

inline constexpr Int kRunUnitInput = 1;
inline constexpr Int kRunUnitPrinter = 2;
inline constexpr Int kRunUnitColumn = 3;  //!< the 80-column listing
inline constexpr Int kRunUnitCopy = 4;
inline constexpr Int kRunUnitFinBank = 5;
inline constexpr Int kRunUnitResults = 6;
inline constexpr Int kRunUnitScratch = 7;
inline constexpr Int kRunUnitGeneratedDeck = 8;
inline constexpr Int kRunUnitProcessStream = 9;
inline constexpr Int kRunUnitSpare = 10;  //!< always 0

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
