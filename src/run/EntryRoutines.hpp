#pragma once
// The entry routines of the run driver: each puts the engine's file names in
// place and calls the driver in one run mode.

#include "stores/services/RunStatus.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

//! Run modes: 0 stand-alone batch run of a deck, 1 import a deck, 2 check the
//! host's input, 3 execute the full run.
inline constexpr Int kRunModeBatch = 0;
inline constexpr Int kRunModeImport = 1;
inline constexpr Int kRunModeCheck = 2;
inline constexpr Int kRunModeExecute = 3;

void RunImportMode();
void RunCheckMode();
void RunExecuteMode();
//! The stand-alone batch run of the deck named by the import name: every run
//! of the deck, with report files beside the deck (used by the pfhx host).
void RunBatchMode();

//! The run driver.
void RunEngine(Int runMode);

//! The end of a run: the run summary (with the debug option on), the stage's
//! error line ("VY2" or "VY4") and the final status ("VY9").
void EndRun(Int runMode);

//! The 40-character final status of a run: the error count (three digits,
//! asterisks above 999), results warnings (warnings beyond savedWarnings), or success.
FixedText<40> BuildRunStatusText(const RunStatus& status, Int savedWarnings);

}  // namespace pf
