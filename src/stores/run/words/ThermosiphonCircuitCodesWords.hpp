#pragma once
// Named words of `ThermosiphonCircuitCodes`(word, circuit), the codes of the
// thermosiphon circuits of the array model. Only the words the engine reads or
// writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kThermosiphonCircuitStream = 1;  //!< the stream of the circuit (item 124.6)
inline constexpr Int kThermosiphonCircuitType = 2;
inline constexpr Int kThermosiphonCircuitCalculation = 3;  //!< the calculation option

// Thermosiphon circuit types (kThermosiphonCircuitType), 1 to 4: types 2 and 3
// return to the column at a height of their own, 1 and 4 at the liquid height.
inline constexpr Int kCircuitWithoutPipeLosses = 1;
inline constexpr Int kCircuitWithPipework = 2;    //!< its pipes are a pipework set of their own
inline constexpr Int kCircuitWithHeadLosses = 3;  //!< per-cent head losses of its pipes
inline constexpr Int kCircuitReturningAtLiquid = 4;

// Calculation options (kThermosiphonCircuitCalculation): how the circuit's
// pressures are brought to balance with the exchanger.
inline constexpr Int kCircuitCheckOnly = 1;           //!< no correction, the balance is only checked
inline constexpr Int kCircuitCorrectsInletLoss = 2;   //!< on the inlet pipe's losses, a surplus to its static head
inline constexpr Int kCircuitFlowFollows = 3;         //!< the circulating flow is iterated
inline constexpr Int kCircuitCorrectsStaticHead = 4;  //!< on the inlet static head (the liquid height)

}  // namespace pf
