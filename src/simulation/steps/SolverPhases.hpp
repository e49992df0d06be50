#pragma once
// The frame of the solver's iterations: which phase follows the one just
// ended (with a note when it had not converged), the thermosiphon flow
// iteration that balances each circuit against its flow and rescales the
// side to it, and the outcome messages after the last phase.

#include <string>

#include "simulation/thermosiphon/ThermosiphonCircuits.hpp"
#include "stores/services/RunStatus.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The `SolverPhase`: the end of the solve, the preliminary phase, the
//! stream-by-stream phase, the thermosiphon iteration or layer-by-layer phase.
inline constexpr Int kSolverPhaseEnd = 0;
inline constexpr Int kSolverPhasePreliminary = 1;
inline constexpr Int kSolverPhaseStreamByStream = 2;
inline constexpr Int kSolverPhaseThird = 3;

//! A thermosiphon flow that changes relatively by less than this is unchanged.
inline constexpr Real kThermosiphonFlowChange = 1.0e-10;

//! Length of a thermosiphon flow line sent under "VY1".
inline constexpr Int kThermosiphonLineLength = 65;

//! Ends phase `phase` and replaces it by the next one (kSolverPhaseEnd ends
//! the solve): the stream-by-stream phase after the preliminary one (none
//! after a checking calculation), then a requested thermosiphon iteration or
//! layer-by-layer phase. Entering a phase after one that had not converged
//! records its note (401 to 403).
void AdvanceSolverPhase(SolverControlBlock& control, SideTable& sides, Int& phase, RunStatus& status);

//! Starts a phase's convergence afresh, before its first iteration: the
//! iteration count, end flag, status and history selector, the phase's
//! convergence state by value (`PhaseConvergenceState`: the hold, the
//! accelerated update, the brakes, the verdict), and each side's load bound
//! and outlet pressure changes. With `WriteVerdict` the one writer of the
//! status and the end flag.
void StartSolverPhase(SolverControlBlock& control, SideTable& sides);

//! The circuit calculations the flow iteration calls.
struct ThermosiphonCircuitCalls {
    void (*balance)(Int circuit, Int mode, const RealArray1<4>& parts, Real scaleReciprocal, RunStatus& status);
    void (*twoStreamResult)(RealArray1<2>& result);
};
//! Those of this build.
ThermosiphonCircuitCalls BuiltThermosiphonCircuitCalls();

//! Balances the circuit of every thermosiphon side against its pressure
//! drop (its load kept across a flow change), tells the host a changed flow
//! ("VY1") and, for a side whose flow follows its circuit, rescales its
//! flows and enthalpy rise to the balanced ones; in an exchanger of two
//! streams then brings the other side to the thermosiphon side's load,
//! writes it back to its stream's rows and takes both maximum loads from
//! the circuit.
void IterateThermosiphonFlows(SolverControlBlock& control, SideTable& sides, PathTable& paths, SectorTable& sectors,
                              PointTable& points, RunStatus& status);
//! The same with the given circuit calculations.
void IterateThermosiphonFlowsWith(const ThermosiphonCircuitCalls& calls, SolverControlBlock& control, SideTable& sides,
                                  PathTable& paths, SectorTable& sectors, PointTable& points, RunStatus& status);

//! In the thermosiphon iteration a phase whose heat balance has converged
//! goes on while a circuit's iterated flow has not settled
//! (`ThermosiphonFlowsSettled`): it is converging, and ends at its iteration
//! limit unconverged. The flow steps after the heat balance is judged, so
//! a phase ended on the heat balance alone reports a flow its last march
//! never saw (the repository's reboiler ended with its loop out of balance
//! by 2.9e-6 of its head, the gas held; by 4.5e-5, the gas free). The
//! verdict is written as the decider's (`WriteVerdict`), its way
//! `SolveReason::ThermosiphonFlowsMove`.
void HoldPhaseForThermosiphonFlows(SolverControlBlock& control);

//! The circuit balance of one thermosiphon side (`Kind` 3; any other side is
//! left alone) with the other stream's flow following the circuit: the side
//! is written back to its stream, its circuit balanced against its
//! pressure-drop parts per unit scale and the side reloaded; when its circuit's
//! flow follows the side and the flow changed, every flow of the side is
//! scaled to the balanced one. Nothing is sent to the host. `first` is not
//! read. No step of the solver calls it.
void BalanceThermosiphonSide(Int first, SideRecord& side, PathTable& paths, SectorTable& sectors, PointTable& points,
                             RunStatus& status);
//! The same with the given circuit calculations.
void BalanceThermosiphonSideWith(const ThermosiphonCircuitCalls& calls, SideRecord& side, PathTable& paths,
                                 SectorTable& sectors, PointTable& points, RunStatus& status);

//! The 65-character "VY1" line of a thermosiphon flow [kg/s].
std::string ThermosiphonFlowLine(Real flow);

//! Records the outcome of the solve: converged (446), an iterated
//! thermosiphon flow unsettled at the edge of dry-out (477, with 444 when
//! the measures exceed 10 %), not converging (441, with 444 likewise), or by
//! the size of the remaining errors (442, 443, 444) with the measures (445);
//! a warning per side ended on a pressure limit (452, 453); and the sides
//! whose outlet pressure had not settled (451). Hands the last phase's
//! verdict to the results (`SimulationResults::Verdict`). Changes no other
//! state than the message log.
void ReportSolverOutcome(const SolverControlBlock& control, const SideTable& sides, RunStatus& status);

//! A solver step that does nothing; no step of the solver calls it.
void EmptySolverStep(SolverControlBlock& control, SideTable& sides, RunStatus& status);

}  // namespace pf
