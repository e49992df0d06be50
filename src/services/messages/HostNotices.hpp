#pragma once
// The words of the host channel that a host acts on, and the outcome of a run
// as a value (`RunOutcome`, which the engine object gives after each run), so
// that a host need compare no text to tell how a run ended. The engine
// object's public header includes this header, and so does every host: it
// needs the standard library only, and the solver's verdict.

#include <cstdint>
#include <string_view>

#include "stores/SolverVerdict.hpp"

namespace pf {

//! The end of the monitor line (code of one blank) that names a step not in
//! this build ("<routine> is not available in this build"); a host counts such
//! a line as an error of the run.
inline constexpr std::string_view kNotBuiltNotice = " is not available in this build";

// The final status lines ("VY9") of a run, blank-padded to 40 characters on
// the host channel. A run that ends counts its errors ("-- Run completed:" and
// the count, "  2 errors"), or its warnings from the property stage on, or
// neither.

//! A run that counted neither errors nor results warnings.
inline constexpr std::string_view kSucceededStatus = "-- Run successfully completed";
//! A run without errors that counted warnings from its property stage on.
inline constexpr std::string_view kResultsWarningsStatus = "-- Run completed with results warnings";
//! The start of the status of a run that counted errors; the count follows
//! in the next three characters ("***" above 999), then " errors".
inline constexpr std::string_view kErrorsStatus = "-- Run completed:";

//! The final status of a run that stopped before anything was opened because
//! the private temporary directory cannot be used: a file error, not an error
//! of the input.
inline constexpr std::string_view kNoTemporaryDirectoryStatus = "-- Run stopped: no temporary directory";

//! The final status of a run that a stop request ended; a host that honours a
//! stop outside the engine's run says it in the same words.
inline constexpr std::string_view kStoppedStatus = "-- Run stopped at the user's request";

//! The final status of a call that the engine ended on a fault of its own (an
//! internal error): nothing it left is a result.
inline constexpr std::string_view kInternalFaultStatus = "-- Run stopped by an internal fault";

//! How a run ended: one value per final status line.
enum class RunEnding : std::int8_t {
    NotEnded = 0,              //!< no run has ended since the last call began (a check, an import without errors)
    Succeeded = 1,             //!< kSucceededStatus
    ResultsWarnings = 2,       //!< kResultsWarningsStatus
    Errors = 3,                //!< kErrorsStatus: the run counted errors
    Stopped = 4,               //!< kStoppedStatus
    NoTemporaryDirectory = 5,  //!< kNoTemporaryDirectoryStatus: nothing was run
    InternalFault = 6,         //!< kInternalFaultStatus
};

//! The outcome of the last run the engine ended (`LastRunOutcome`): how it
//! ended, the errors it counted, and whether the values of its solution go
//! back in error.
struct RunOutcome {
    RunEnding ending = RunEnding::NotEnded;
    //! The errors the run counted (a stopped run counts its stop as one).
    std::int64_t errors = 0;
    //! The rating's solve did not converge, ended with its heat balance open or
    //! was stopped in its iterations: the values of its solution go back with
    //! status 6 and are no solution, whatever the ending.
    bool solutionInError = false;
    //! The verdict of the rating's solve: why its last phase ended, with the
    //! figures of the test that decided it (`SolveReason::None` where the run
    //! solved nothing), in the words of `kSolveReasonRows`.
    SolveVerdict solve;

    //! The run completed without errors: the two endings a host calls a
    //! success. Its solution may still be in error (`solutionInError`).
    constexpr bool completed() const { return ending == RunEnding::Succeeded || ending == RunEnding::ResultsWarnings; }
};

}  // namespace pf
