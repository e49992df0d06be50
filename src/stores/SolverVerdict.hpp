#pragma once
// The verdict of the rating solver: why a phase of its iterations ended, or
// what its latest iteration stands on, with the figures of the test that
// decided it; and the same record for a hold of the sides at their maximum
// loads beginning or ending. The solver writes it, its trace and the outcome
// of a run (`RunOutcome`) carry it, and a host reads it with the words below.
// It needs the standard library only.

#include <array>
#include <cstdint>
#include <string_view>

namespace pf {

//! The ways a verdict is given. The values are kept: a host may store them.
enum class SolveReason : std::int8_t {
    None = 0,  //!< no iteration has decided anything yet
    // The phase goes on; at its iteration limit the test named held it.
    FirstIterations = 1,          //!< its tests start after the phase's fifth iteration
    SlopeNotMet = 2,              //!< the slope (or the change still to come) of the loads
    ProfileStillFalling = 3,      //!< the point profiles still fall towards their marches
    MeasureNotMet = 4,            //!< the convergence measure
    BalanceOpen = 5,              //!< the balance of the hot and cold loads
    PressureNotMet = 6,           //!< a side's outlet pressure change (or its change still to come)
    CriterionNeverMet = 7,        //!< a convergence criterion none of 1 to 5
    BrakesReleased = 8,           //!< loads settled under the brakes of the first iterations
    LoadsStillMove = 9,           //!< the finishing stage: a side's load or duty
    AreaRatiosStillMove = 10,     //!< the finishing stage: a side's area ratio
    PressureStillDrifts = 11,     //!< the finishing stage of a hold across phases (message 451)
    PressureStillMoves = 12,      //!< the finishing stage at a pinch inside the exchanger
    FrontMayStillMove = 13,       //!< the finishing stage of a hold whose outlet pressures jumped
    MetHeldToLimit = 14,          //!< met, criterion 5 holding the phase to its iteration limit
    HoldBegunStalled = 15,        //!< stalled with a load at its maximum: a hold begun
    HoldBegunPastMaximum = 16,    //!< a relaxed load past its maximum: a hold begun
    HoldReleasedNoProgress = 17,  //!< a hold neither converged nor progressed: released
    HoldReleasedCoupled = 18,     //!< the coupled march finds the maximum loads itself: released
    // The phase ended.
    SettledLoadsDutiesAreaRatios = 19,  //!< met; its loads, duties and area ratios settled
    SettledLoadsDuties = 20,            //!< met; its loads and duties settled, the area ratios left out
    SettledLoadsDutiesPressures = 21,   //!< met; its loads, duties and outlet pressures settled
    SettledAll = 22,                    //!< met; its loads, duties, area ratios and outlet pressures settled
    Stalled = 23,                       //!< the convergence measure flat outside its tolerance (message 441)
    StalledPastMaximum = 24,            //!< a load settled past its maximum load (message 441)
    Runaway = 25,                       //!< the convergence measure ran away
    PreliminaryDiverging = 26,          //!< the preliminary phase diverged: its state goes to the main phase
    UserStop = 27,                      //!< the host asked to stop (message 413)
    //! Converged in the thermosiphon iteration while a circuit's iterated
    //! flow still moves: the phase goes on, and ends at its limit unconverged.
    ThermosiphonFlowsMove = 28,
    //! The finishing stage of a hold: a held duty the core's area does not
    //! bear out, the heat its bound holds back still shrinking away.
    HeldDutyNotBorneOut = 29,
    //! Held marches that all stayed below their bounds: the hold left, the
    //! sides free to be held again.
    HoldLeftBelowBounds = 30,
};

//! Whether the sides were held at their maximum loads when the verdict was given.
enum class SolveHold : std::int8_t {
    Free = 0,      //!< not held
    Held = 1,      //!< held at their maximum loads
    Released = 2,  //!< free again after a hold that was released in the phase
};

//! The hold a verdict was given under, as the head of its words.
constexpr std::string_view SolveHoldWords(SolveHold hold) {
    if (hold == SolveHold::Held) return "held at the maximum loads, ";
    return hold == SolveHold::Released ? "its hold released, " : "";
}

//! What a figure of a verdict counts.
enum class SolveFigure : std::int8_t {
    None = 0,        //!< the verdict has no figures
    Share = 1,       //!< a share (relative change, measure or residual): shown in percent
    Iterations = 2,  //!< a number of iterations or wall solves
};

//! A verdict: its way, the deciding test's figure and what the test holds it
//! to, the side whose figure it is, and the hold it was given under.
struct SolveVerdict {
    SolveReason reason = SolveReason::None;
    double figure = 0.0;
    double threshold = 0.0;
    std::int64_t side = 0;  //!< side (and stream) number of the figure; 0 the exchanger as a whole
    SolveHold hold = SolveHold::Free;

    friend bool operator==(const SolveVerdict&, const SolveVerdict&) = default;
};

//! A way in words: what it says, what its figure is and what it is held
//! against (both empty where it has no figures), and what the figures count.
//! A verdict reads "<says>: <figure> f against <against> t".
struct SolveReasonRow {
    SolveReason reason;
    std::string_view says;
    std::string_view figure;
    std::string_view against;
    SolveFigure unit;
};

//! The words of every way, row i for the value i.
inline constexpr std::array kSolveReasonRows = {
    SolveReasonRow{SolveReason::None, "no verdict", "", "", SolveFigure::None},
    SolveReasonRow{SolveReason::FirstIterations, "its tests not begun", "", "", SolveFigure::None},
    SolveReasonRow{SolveReason::SlopeNotMet, "its slope test", "slope of the loads", "a tolerance of",
                   SolveFigure::Share},
    SolveReasonRow{SolveReason::ProfileStillFalling, "its point profiles still falling towards their marches",
                   "mismatch still to fall", "twice the tolerance,", SolveFigure::Share},
    SolveReasonRow{SolveReason::MeasureNotMet, "its convergence measure", "convergence measure", "a tolerance of",
                   SolveFigure::Share},
    SolveReasonRow{SolveReason::BalanceOpen, "its heat loads' balance", "balance residual", "a tolerance of",
                   SolveFigure::Share},
    SolveReasonRow{SolveReason::PressureNotMet, "an outlet pressure", "outlet pressure change", "a tolerance of",
                   SolveFigure::Share},
    SolveReasonRow{SolveReason::CriterionNeverMet, "its convergence criterion, none of 1 to 5", "", "",
                   SolveFigure::None},
    SolveReasonRow{SolveReason::BrakesReleased, "its loads settled under the brakes of the first iterations, released",
                   "wall solves in a row cutting a flux", "a lasting cut at", SolveFigure::Iterations},
    SolveReasonRow{SolveReason::LoadsStillMove, "a load or duty still moving", "largest change", "a tolerance of",
                   SolveFigure::Share},
    SolveReasonRow{SolveReason::AreaRatiosStillMove, "an area ratio still moving", "area ratio change",
                   "a tolerance of", SolveFigure::Share},
    SolveReasonRow{SolveReason::PressureStillDrifts, "an outlet pressure still drifting",
                   "outlet pressure change to come", "a tolerance of", SolveFigure::Share},
    SolveReasonRow{SolveReason::PressureStillMoves, "an outlet pressure still moving", "newest outlet pressure change",
                   "a tolerance of", SolveFigure::Share},
    SolveReasonRow{SolveReason::FrontMayStillMove, "its outlet pressures' latest jump", "iterations since it",
                   "a longest interval between jumps of", SolveFigure::Iterations},
    SolveReasonRow{SolveReason::MetHeldToLimit,
                   "its measure, slope and pressures met, criterion 5 holding it to its iteration limit",
                   "convergence measure", "a tolerance of", SolveFigure::Share},
    SolveReasonRow{SolveReason::HoldBegunStalled, "a stall with a load at its maximum, a hold begun",
                   "load short of its maximum", "a bound of", SolveFigure::Share},
    SolveReasonRow{SolveReason::HoldBegunPastMaximum, "a relaxed load past its maximum, a hold begun",
                   "relaxed load past its maximum", "a bound of", SolveFigure::Share},
    SolveReasonRow{SolveReason::HoldReleasedNoProgress, "a hold without progress, released",
                   "iterations since its progress", "a window of", SolveFigure::Iterations},
    SolveReasonRow{SolveReason::HoldReleasedCoupled, "a hold under the coupled march, released", "", "",
                   SolveFigure::None},
    SolveReasonRow{SolveReason::SettledLoadsDutiesAreaRatios, "loads, duties and area ratios settled", "largest change",
                   "a tolerance of", SolveFigure::Share},
    SolveReasonRow{SolveReason::SettledLoadsDuties, "loads and duties settled", "largest change", "a tolerance of",
                   SolveFigure::Share},
    SolveReasonRow{SolveReason::SettledLoadsDutiesPressures, "loads, duties and outlet pressures settled",
                   "largest change", "a tolerance of", SolveFigure::Share},
    SolveReasonRow{SolveReason::SettledAll, "loads, duties, area ratios and outlet pressures settled", "largest change",
                   "a tolerance of", SolveFigure::Share},
    SolveReasonRow{SolveReason::Stalled, "a stall, its convergence measure flat outside its tolerance",
                   "convergence measure", "a tolerance of", SolveFigure::Share},
    SolveReasonRow{SolveReason::StalledPastMaximum, "a stall with a load past its maximum", "load past its maximum",
                   "a tolerance of", SolveFigure::Share},
    SolveReasonRow{SolveReason::Runaway, "its convergence measure running away", "convergence measure", "a runaway at",
                   SolveFigure::Share},
    SolveReasonRow{SolveReason::PreliminaryDiverging, "the preliminary phase diverging, handed to the main phase",
                   "convergence measure", "the one four iterations before:", SolveFigure::Share},
    SolveReasonRow{SolveReason::UserStop, "the user's stop request", "", "", SolveFigure::None},
    SolveReasonRow{SolveReason::ThermosiphonFlowsMove, "a thermosiphon circuit's flow still moving", "", "",
                   SolveFigure::None},
    SolveReasonRow{SolveReason::HeldDutyNotBorneOut, "a held duty its area does not bear out",
                   "held-back heat's newest shrink", "a tolerance of", SolveFigure::Share},
    SolveReasonRow{SolveReason::HoldLeftBelowBounds, "held marches below their bounds, the hold left",
                   "least march short of its bound", "a share of", SolveFigure::Share},
};

//! The row of a way.
constexpr const SolveReasonRow& SolveReasonRowOf(SolveReason reason) {
    return kSolveReasonRows[static_cast<std::size_t>(reason)];
}

namespace detail {
constexpr bool SolveReasonRowsInOrder() {
    for (std::size_t i = 0; i < kSolveReasonRows.size(); ++i)
        if (static_cast<std::size_t>(kSolveReasonRows[i].reason) != i) return false;
    return true;
}
}  // namespace detail
static_assert(detail::SolveReasonRowsInOrder(), "row i of kSolveReasonRows is SolveReason i");
static_assert(kSolveReasonRows.size() == static_cast<std::size_t>(SolveReason::HoldLeftBelowBounds) + 1);

}  // namespace pf
