#pragma once
// The summary of a run's solution that pfhx prints after each run of `run` and
// `execute`: a few labelled lines read from the values the result keys carry
// (TransferResults), so that the answer can be read without the listings.
//
// A rating gives, per stream, its heat load, outlet temperature, outlet
// pressure and frictional pressure drop (`Strm_PressureDrop`), and the
// exchanger's duty with the solver's outcome; a design gives the core's
// length, width, stack height, layers and duty, and each stream's drop. Each
// drop comes with the share of its allowance it takes where one is given
// (`Strm_PercentAllowedDP`), marked when it is over. A value the engine handed
// back in error (status 6) is marked so; a run that left no solution says why.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "bridge/HostBridge.hpp"

class ROruzaVuvAdozud;

namespace pfhx {

//! What the engine told the host about one run besides its result keys, from
//! its progress lines and message records.
struct RunSeen {
    std::string status;                 //!< the final status line ("VY9"), blanks trimmed
    bool stageErrors = false;           //!< a "VY2" or "VY4" line: errors before the calculation
    std::int32_t outcome = 0;           //!< the solver's outcome message (441 to 446), 0 when none came
    std::int32_t outcomeIteration = 0;  //!< the iteration that message names
    bool stoppedInSolve = false;        //!< message 413: the solver stopped at the user's request
    bool balanceOpen = false;           //!< message 414: the result's loads do not balance
    bool endConditionsListed = false;   //!< message 860 (the ends completed from the input) came

    //! Takes one progress line.
    void Progress(std::string_view code, std::string_view text);
    //! Takes one message record (the host's record of a logged message).
    void MessageRecord(std::int32_t number, std::string_view record);
};

//! Prints the summary of one run's solution. `run` names the run in the
//! heading ("run 2 of the deck"; "" for the host's one run).
void PrintSolutionSummary(std::ostream& out, std::string_view run, const pfbridge::ScalarMap& scalars,
                          const pfbridge::ArrayMap& arrays, const RunSeen& seen);

//! Asks the engine for the result keys the summary reads (TransferResults)
//! and prints the summary of the run they belong to.
void PrintSolutionOfRun(std::ostream& out, ROruzaVuvAdozud& engine, std::string_view run, const RunSeen& seen);

}  // namespace pfhx
