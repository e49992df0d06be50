#pragma once
// The thermosiphon circuits as the start stage, the solver's flow iteration
// and the end of the solve call them: the circuits' work area and start, the
// balance of a circuit's pressure against its flow, the one value per stream
// of a two-stream circuit, and the end-of-run check of a stream's circuit.

#include "stores/services/RunStatus.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Resets the circuit work area: reals not given, integers 0.
void ClearCircuitWorkArea();

//! Sets the inlet specific enthalpy of every circuit's thermosiphon stream to
//! its bubble-point enthalpy at the column pressure.
void SetThermosiphonInletEnthalpies();

//! Starts every circuit whose stream is a thermosiphon stream: its pipes
//! computed at the stream's flow, its end conditions taken from them, its
//! pressure-drop value set from the driving pressure.
void StartThermosiphonCircuits(RunStatus& status);

//! Balances thermosiphon circuit `circuit` in `mode` (1 to 3) with the four
//! pressure-drop parts of the exchanger per unit flow scale and the flow
//! scale's reciprocal; leaves the balanced flow and end conditions in the
//! stream tables.
void BalanceThermosiphonCircuit(Int circuit, Int mode, const RealArray1<4>& parts, Real scaleReciprocal,
                                RunStatus& status);

//! For an exchanger of two streams, one value per stream from its circuit.
void ComputeTwoStreamCircuitResult(RealArray1<2>& result);

//! The circuit results of a solved run with thermosiphon streams: the
//! circuit result table and the pipe element results the host reads.
void StoreThermosiphonResults();

//! The shell of a kettle unit around the solved exchanger, from its paths:
//! the entrainment check and its messages.
void SizeKettleShell(const PathTable& paths, RunStatus& status);

//! The end-of-run check of the circuit of thermosiphon stream `stream`, with
//! the pressure-change parts of its side in the exchanger [Pa].
void FinishThermosiphonStream(Int stream, const RealArray1<4>& parts, RunStatus& status);

}  // namespace pf
