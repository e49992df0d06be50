#pragma once
// The entry routines of the run driver: each puts the engine's file names in
// place and calls the driver in one run mode.

#include "support/Types.hpp"

namespace pf {

//! Run modes: 0 stand-alone batch run of a deck, 1 import a deck, 2 check the
//! host's input, 3 execute the full run.
inline constexpr Int kRunModeBatch = 0;
inline constexpr Int kRunModeImport = 1;
inline constexpr Int kRunModeCheck = 2;
inline constexpr Int kRunModeExecute = 3;

//! The engine's one-time initialisation at construction.
void InitialiseEngine();

void RunImportMode();
void RunCheckMode();
void RunExecuteMode();
//! The stand-alone batch run of the deck named by the import name: every run
//! of the deck, with report files beside the deck (used by the pfhx host).
void RunBatchMode();

//! The run driver.
void RunEngine(Int runMode);

}  // namespace pf
