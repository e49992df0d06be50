#pragma once
// Between a side of the network model and its stream's rows of the stream
// tables: the side loaded from the rows, its results stored in the result
// rows, and its state written back into the rows.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! Modes of `ExchangeSideStreamData`.
inline constexpr Int kLoadSideFromStream = 1;
inline constexpr Int kStoreSideResults = 2;
inline constexpr Int kRestoreStreamFromSide = 3;

//! kLoadSideFromStream: the side's inlet and outlet states from the stream's
//! end conditions and flow (the outlet flow less the fraction drawn off),
//! completed from its properties, its heat load, allowed pressure drop and
//! maximum load; `flow` returns the outlet mass flow [kg/s].
//! kStoreSideResults: the side's flow, load, pressure drops, convergence
//! measures and end states into `RRstream` and `RRpThx`; the pressure drops
//! divided by the side's pressure-drop scale, but as solved when the scale
//! held the side at its pressure floor (`DropsHeldAtTheFloor`), so that they
//! agree with its outlet pressure.
//! kRestoreStreamFromSide: the side's flow, load, end states, allowed pressure
//! drop and maximum load back into `Astream` and `ApThx`; `flow` returns the
//! inlet mass flow. Any other mode does nothing.
void ExchangeSideStreamData(Int mode, SideRecord& side, Real& flow);

//! Whether the solver scaled the side's pressure drops down (a scale between
//! 0 and 1) to keep its pressure above its floor: the drops its flow needs
//! would take it below the lowest outlet pressure it may reach. A side held
//! to a target drop (pressure code 2) is not.
bool DropsHeldAtTheFloor(const SideRecord& side);

}  // namespace pf
