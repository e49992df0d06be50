#pragma once
// The run driver's own words: they live as long as the library and keep their
// values between calls of the driver.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/FixedText.hpp"

namespace pf {

struct RunDriverState {
    static constexpr Int MaxRunsPerDeck = 49;

    PrintControl printControl{};
    //! 1 input, 2 printer, 3 80-column, 4 copy, 5 fin data bank, 6 results file,
    //! 7 scratch, 8 generated deck, 9 process-stream file, 10 zero.
    IntArray1<10> runUnits{};
    //! The deck reader's control result: 0 before any reading; 4 ends the deck.
    Int deckControl = 0;
    //! Unsuccessful-run lines written by the run summary.
    Int runSummaryCounter = 0;
    //! Error count just before the property stage.
    Int savedErrors = 0;
    //! Copy of the debug option (1: diagnostic output on), taken after the property stage.
    Int dumpLevel = 0;
    //! Copy of the output-deck option (1 write a deck, 3 a process-stream file).
    Int deckOption = 0;
    //! 1 input checks done, 2 geometry and property stages, 3 main calculation, 4 returned.
    Int runStage = 0;
    //! 1 when the run ended at a stage boundary because the host asked the stop;
    //! 0 at the top of every run.
    Int runStopped = 0;
    IntArray1<20> designStreamWords{};
    //! Per stream: mass flow, heat load, then the eight end conditions.
    RealArray2<10, 20> processStreamTable{};
    FixedText<40> runStatusText;
    //! "DARV2", "TAVU2", "WOTH2" or "ZEBL1"; five zero characters until filled.
    FixedText<5> programName{std::string_view("\0\0\0\0\0", 5)};
    //! The run's status: errors, last check, warnings.
    RunStatus status{};
};

extern RunDriverState runDriverState;

//! "DARV2", "TAVU2", "WOTH2", "ZEBL1" for program codes 1 to 4; the name is
//! left as it is for any other code.
void FillProgramName(Int programCode, FixedText<5>& programName);

}  // namespace pf
