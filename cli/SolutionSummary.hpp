#pragma once
// The summary of a run's solution that pfhx prints after each run of `run` and
// `execute`: a few labelled lines read from the values the result keys carry
// (TransferResults), so that the answer can be read without the listings.
//
// A rating gives, per stream, its heat load, outlet temperature, outlet
// pressure (marked where the stream is held at its pressure floor, message
// 453), its outlet vapour fraction where it is two-phase at an end or changes
// phase, and its frictional pressure drop (`Strm_PressureDrop`), and the
// exchanger's duty, its share of the specified duty, its UA, mean temperature
// difference and closest approach, and the solver's outcome with the test
// that decided it (the engine's verdict, `RunOutcome::solve`); a design gives
// the core's length, width, stack height, layers, duty and the same three,
// each stream's drop, the claim of the pass whose design it handed back (with the
// review of the designs it kept) and the run's status. Each drop
// comes with the share of its allowance it takes where one is given
// (`Strm_PercentAllowedDP`), marked when it is over. A value the engine handed
// back in error (status 6) is marked so; a run that left no solution says why.

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "interface/ROruzaVuvAdozud.hpp"

namespace pfhx {

//! What the engine told the host about one run besides its result keys, from
//! its progress lines and message records.
struct RunSeen {
    std::string status;                 //!< the final status line ("VY9"), blanks trimmed
    bool stageErrors = false;           //!< a "VY2" or "VY4" line: errors before the calculation
    std::int32_t outcome = 0;           //!< the solver's outcome message (441 to 446), 0 when none came
    std::int32_t outcomeIteration = 0;  //!< the iteration that message names
    //! Message 445 (a solve that did not converge): its convergence measure,
    //! the tolerance it is held to and its slope measure [percent].
    bool measuresGiven = false;
    double measurePercent = 0.0;
    double tolerancePercent = 0.0;
    double slopePercent = 0.0;
    bool stoppedInSolve = false;         //!< message 413: the solver stopped at the user's request
    bool balanceOpen = false;            //!< message 414: the result's loads do not balance
    bool endConditionsListed = false;    //!< message 860 (the ends completed from the input) came
    std::set<std::int32_t> heldAtFloor;  //!< the streams message 453 held at their pressure floor
    //! The engine's verdict of the solve (`RunOutcome::solve`), which the
    //! host reads from the engine after the run.
    pf::SolveVerdict verdict;
    //! The design's words of each of its sizing passes, from its "Design
    //! completed" line on (its claim and whether it was saved), and the
    //! design number each pass was saved as (0 not saved); then the review
    //! of the designs it kept, up to its output; blanks trimmed, in the order
    //! sent.
    std::vector<std::vector<std::string>> designPassWords;
    std::vector<std::int32_t> designPassSaved;
    std::vector<std::string> designReviewWords;
    bool designOutputStarted = false;  //!< the design's output step ("VY6") has begun

    //! Takes one progress line.
    void Progress(std::string_view code, std::string_view text);
    //! The design's words of the pass whose design it handed back, with the
    //! review: the design the review reverts to, else the one it lists with
    //! `parallelCores` in parallel (the one it calls OK where several are),
    //! else the last pass.
    std::vector<std::string> DesignWords(std::int64_t parallelCores) const;
    //! Takes one message record (the host's record of a logged message).
    void MessageRecord(std::int32_t number, std::string_view record);
};

//! Prints the summary of one run's solution. `run` names the run in the
//! heading ("run 2 of the deck"; "" for the host's one run).
void PrintSolutionSummary(std::ostream& out, std::string_view run, const pfbridge::ScalarMap& scalars,
                          const pfbridge::ArrayMap& arrays, const RunSeen& seen);

//! Asks the engine for the result keys the summary reads (TransferResults)
//! and the verdict of its solve (LastRunOutcome), and prints the summary of
//! the run they belong to.
void PrintSolutionOfRun(std::ostream& out, ROruzaVuvAdozud& engine, std::string_view run, const RunSeen& seen);

}  // namespace pfhx
