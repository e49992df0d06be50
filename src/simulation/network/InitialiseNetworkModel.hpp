#pragma once
// The start of every simulation run's network model: all records reset, the
// solver control block filled from the validated input, and each side given
// its stream's codes. The stream's process data reach the side later, when
// the start stage loads it (`ExchangeSideStreamData`).

#include "stores/services/RunStatus.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Resets the whole network model (every record, the kept words aside) and the
//! cell grid, fills the control block, stores traceFlag (the debug output
//! level) as its trace flag, and sets up sides 1 to the stream count; the
//! other sides keep their fresh values.
void InitialiseNetworkModel(Int traceFlag, RunStatus& status);

//! Resets the block and fills it from the array model and the grid counts.
void FillSolverControlBlock(SolverControlBlock& block);

//! The first filling of `side` from stream `stream`'s codes and limits.
void InitialiseSideFromStream(Int stream, SideRecord& side, RunStatus& status);

}  // namespace pf
