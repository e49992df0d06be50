#pragma once
// The thermosiphon circuits as the start stage, the solver's flow iteration
// and the end of the solve call them: the circuits' work area and start, the
// balance of a circuit's pressure against its flow, the one value per stream
// of a two-stream circuit, and the end-of-run check of a stream's circuit;
// and the kettle check of a kettle unit. A circuit is worked on only when its
// stream is a thermosiphon stream. Pressures in Pa, flows in kg/s.

#include "properties/state/LocalStreamState.hpp"
#include "stores/correlations/CircuitWorkArea.hpp"
#include "stores/services/RunStatus.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The circuits of the run (at most those the work area holds), and the
//! stream of circuit c when it is a thermosiphon stream, else 0.
Int ThermosiphonCircuitCount();
Int ThermosiphonCircuitStream(Int circuit);

//! Resets the circuit work area: reals not given, integers 0.
void ClearCircuitWorkArea();
//! Resets the pipework half of the work area for circuit `circuit` (the work
//! area holds a pipework half per circuit).
void ClearCircuitPipework(Int circuit);

//! `TransferCircuitPipework` modes: load the circuit's pipework into its
//! pipework half, or copy the element results of its inlet or outlet pipe
//! into the pipe element results of the stream's pipework set.
inline constexpr Int kLoadCircuitPipework = 1;
inline constexpr Int kReportInletPipeElements = 11;
inline constexpr Int kReportOutletPipeElements = 12;
void TransferCircuitPipework(Int mode, Int circuit);

//! The pipe `pipe` of circuit `circuit` at flow `flow`: its four parts and
//! the pressure, temperature, specific enthalpy and quality at its exchanger
//! end. The inlet pipe is computed afresh only with the flow iterated
//! (calculation option 3); the outlet pipe always, from the column pressure
//! and the stream's outlet enthalpy.
void ComputeCircuitPipe(Int pipe, Int circuit, Real flow, PipeParts& parts, RealArray1<4>& endValues);

//! Sets the inlet specific enthalpy of every circuit's thermosiphon stream to
//! its bubble-point enthalpy at the column pressure.
void SetThermosiphonInletEnthalpies();

//! Starts every circuit whose stream is a thermosiphon stream: its pipes
//! computed at the stream's flow, its end conditions taken from them, its
//! pressure-drop value set from the driving pressure.
void StartThermosiphonCircuits(RunStatus& status);

//! Modes of the circuit balance: on its own, with the other stream's flow
//! following it, with the other stream's load stretched to it. With the flow
//! iterated, the outlet enthalpy rise follows the flow change by the ratio
//! (alone: the load kept), not at all (the other flow follows) or by half of
//! it, growing no further than the stream's dew point and kept once it has
//! reached it. The flow iteration balances every circuit alone.
inline constexpr Int kCircuitAlone = 1;
inline constexpr Int kCircuitOtherFlowFollows = 2;
inline constexpr Int kCircuitOtherLoadFollows = 3;

//! Balances thermosiphon circuit `circuit` in `mode` (1 to 3) with the four
//! pressure-drop parts of the exchanger per unit flow scale and the flow
//! scale's reciprocal; leaves the balanced flow and end conditions in the
//! stream tables.
void BalanceThermosiphonCircuit(Int circuit, Int mode, const RealArray1<4>& parts, Real scaleReciprocal,
                                RunStatus& status);

//! Whether every circuit whose flow is iterated found its loop balanced at
//! its last balance, its losses within a share of 1e-7 of its static head:
//! until then the flow moves on, and the thermosiphon phase with it.
bool ThermosiphonFlowsSettled();

//! The first stream whose iterated flow has not settled (as above) while it
//! leaves the exchanger nearly dry or left it at its dew point lately: its
//! circuit balances at the edge of dry-out, where its flow swings about the
//! balance. 0 where there is none.
Int ThermosiphonStreamUnsettledAtDryOut();

//! For an exchanger of two streams, one value per stream from its circuit.
void ComputeTwoStreamCircuitResult(RealArray1<2>& result);

//! The circuit results of a solved run with thermosiphon streams: the
//! circuit result table and the pipe element results the host reads.
void StoreThermosiphonResults();

//! The shell of a kettle unit around the solved exchanger, from its paths:
//! the liquid entrainment of the boiling stream (the stream of the first
//! circuit) at the kettle's diameter, or at the smallest diameter of a search
//! at which it falls to the permitted maximum; message 482 when it stays
//! above. A kettle without a thermosiphon stream is not checked.
void SizeKettleShell(const PathTable& paths, RunStatus& status);

//! The liquid surface width [m] and the vapour space area [m2] of a kettle
//! shell of the given diameter filled to `liquidHeight`: the chord and the
//! circular segment above it when the surface lies above the axis and below
//! the top, else the diameter and half the cross-section.
void ComputeKettleVapourSpace(Real diameter, Real liquidHeight, Real& surfaceWidth, Real& vapourArea);

//! The governing vapour velocity [m/s] and the liquid entrainment fraction (0
//! to 1) of `stream` in a kettle shell of the given diameter, the stream in
//! `state`: the velocity leaving the liquid surface against the critical
//! velocity of Kutateladze.
void ComputeKettleEntrainment(Int stream, Real diameter, const LocalStreamState& state, Real& velocity,
                              Real& entrainment);

//! The end-of-run check of the circuit of thermosiphon stream `stream`, with
//! the pressure-change parts of its side in the exchanger [Pa].
void FinishThermosiphonStream(Int stream, const RealArray1<4>& parts, RunStatus& status);

}  // namespace pf
