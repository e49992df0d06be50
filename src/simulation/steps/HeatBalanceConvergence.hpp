#pragma once
// The heat-balance convergence test of a solver iteration: the exchanged heat
// of every side against its heat load, the exchanger-wide histories, the
// verdict of the iteration (`DecideIteration`, ConvergenceVerdict.hpp), and
// the relaxation with which each side's heat load moves towards the heat it
// exchanged, held at the maximum loads where the verdict or the relaxation
// holds the sides (MaximumLoadHold.hpp). No message is recorded.

#include "simulation/steps/ConvergenceVerdict.hpp"
#include "simulation/steps/MaximumLoadHold.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! The area scale every side takes at the maximum-load switch.
inline constexpr Real kMaximumLoadAreaScale = 5.0;

//! Compares each side's exchanged heat with its heat load, enters the
//! histories (newest first), decides the iteration (`DecideIteration`) and,
//! unless the phase ends, sets every side's relaxation factors and
//! `NextHeatLoad`. A side with a zero heat load counts as converged on heat
//! (`ConvergenceQ` 0), and a class (hot or cold) of zero total load as
//! exactly balanced, so no quotient by zero enters the histories. The phase's
//! convergence state is fresh from its start (`StartSolverPhase`).
void EvaluateHeatBalanceConvergence(SolverControlBlock& control, SideTable& sides);

//! The step a side's load and profile take out of the accelerated update's
//! `step`: with more than two sides (no level step), a side stiffer than
//! kStiffSide takes at most kStiffStepShare / (1 + its `Stiffness`), within
//! the stable step 2 / (1 + stiffness) of its relaxation; a small liquid
//! whose film holds most of its wall would otherwise swing from one
//! iteration to the next at the step the other sides grow to.
Real StiffSideStep(Int sideCount, const SideRecord& side, Real step);

//! A side stiffer than this takes a step within its stable step: this share
//! of it over 2 (a step of 1.5 / (1 + stiffness) contracts the side's error
//! by at least a half at each iteration, alternating).
inline constexpr Real kStiffSide = 20.0;
inline constexpr Real kStiffStepShare = 1.5;

//! The same test for exactly two sides given directly (no solver step calls
//! it): the measures are the means of the two sides' values, the finishing
//! stage ends on the area-ratio history, the relaxation has neither floor nor
//! damping, and in the main phases a side held at its maximum load corrects
//! both loads towards its working duty. Its verdict is written as the full
//! test's (`WriteVerdict`); a finishing stage ended on its area ratios keeps
//! no way of its own (`SolveReason::None`).
void EvaluateTwoSideHeatBalanceConvergence(SolverControlBlock& control, SideRecord& sideA, SideRecord& sideB);

}  // namespace pf
