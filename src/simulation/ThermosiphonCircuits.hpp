#pragma once
// The thermosiphon circuits as the solver's flow iteration calls them: the
// balance of a circuit's pressure against its flow, and the one value per
// stream of a two-stream circuit.

#include "stores/services/RunStatus.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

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

}  // namespace pf
