#pragma once
// The run driver's own words: they live as long as the library and keep their
// values between calls of the driver.

#include "stores/Capacities.hpp"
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
    //! How far the run got: a `kRunStage...` code.
    Int runStage = 0;
    //! 1 when the run ended at a stage boundary because the host asked the stop;
    //! 0 at the top of every run.
    Int runStopped = 0;
    //! Per stream its side from a design's heat balance (1 hot, 0 cold, -1 not
    //! present); -1 at the start of every run.
    IntArray1<20> designStreamWords{};
    //! Per stream: mass flow, heat load, then the end conditions (pressure,
    //! temperature, specific enthalpy, quality) of the inlet and of the outlet.
    RealArray2<10, kStreamCapacity> processStreamTable{};
    FixedText<40> runStatusText;
    //! How the last run that sent its final status ended: the code of a
    //! `RunEnding` (services/messages/HostNotices.hpp), which the engine
    //! object hands a host; 0 (not ended) at the start of every call of the
    //! driver, so that a check or an import leaves no ending of an earlier run.
    Int runEnding = 0;
    //! "DARV2", "TAVU2", "WOTH2" or "ZEBL1"; five zero characters until filled.
    FixedText<5> programName{std::string_view("\0\0\0\0\0", 5)};
    //! The run's status: errors, last check, warnings.
    RunStatus status{};
};

// Stages of a run (runStage).
inline constexpr Int kRunStageInputChecks = 1;  //!< the input checks are done
inline constexpr Int kRunStagePreliminary = 2;  //!< the geometry and property stages
inline constexpr Int kRunStageMainCalculation = 3;
inline constexpr Int kRunStageReturned = 4;

// Words of the process-stream table.
inline constexpr Int kProcessStreamMassFlow = 1;  //!< [kg/s]
inline constexpr Int kProcessStreamHeatLoad = 2;  //!< [W]
inline constexpr Int kProcessStreamInlet = 3;     //!< the four inlet end conditions from here
inline constexpr Int kProcessStreamOutlet = 7;    //!< the four outlet end conditions from here

extern RunDriverState runDriverState;

//! "DARV2", "TAVU2", "WOTH2", "ZEBL1" for the program codes of the program code
//! table; the name is left as it is for any other code.
void FillProgramName(Int programCode, FixedText<5>& programName);

}  // namespace pf
