#pragma once
// The entry routines of the run driver: each puts the engine's file names in
// place and calls the driver in one run mode.

#include <functional>

#include "services/messages/HostNotices.hpp"  // RunEnding
#include "stores/Codes.hpp"                   // the run modes
#include "stores/services/RunStatus.hpp"
#include "support/FixedText.hpp"
#include "support/Types.hpp"

namespace pf {

void RunImportMode();
void RunCheckMode();
void RunExecuteMode();
//! What the run driver calls at the end of each run of a deck that it read
//! (after the run's status line and message listing, before the next run
//! resets the stores): the stores hold that run's results.
using RunEndedCall = std::function<void()>;

//! The stand-alone batch run of the deck named by the import name: every run
//! of the deck, with report files beside the deck (used by the pfhx host).
//! `runEnded`, when given, is called at the end of each run read.
void RunBatchMode(const RunEndedCall& runEnded = {});

//! The run driver.
void RunEngine(Int runMode, const RunEndedCall& runEnded = {});

//! The end of a run: the run summary (with the debug option on), the stage's
//! error line ("VY2" or "VY4") and the final status ("VY9").
void EndRun(Int runMode);

//! How a run with these counts ended: errors, results warnings (warnings
//! beyond savedWarnings) or success.
RunEnding RunEndingOf(const RunStatus& status, Int savedWarnings);

//! The 40-character final status of a run: the error count (three digits,
//! asterisks above 999), results warnings (warnings beyond savedWarnings), or success.
FixedText<40> BuildRunStatusText(const RunStatus& status, Int savedWarnings);

}  // namespace pf
