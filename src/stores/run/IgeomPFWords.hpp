#pragma once
// Named words of `IgeomPF`, the exchanger-block codes of the array model, with
// the codes they hold. Only the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIgeomPFExchangerType = 1;       //!< `ExchangerType` 1 to 4 (105.5)
inline constexpr Int kIgeomPFCrossflowPasses = 4;     //!< crossflow passes 1 to 20 (102.3)
inline constexpr Int kIgeomPFDistributorSets = 15;    //!< distributor sets, streams to 20 (024.6)

// Exchanger types (kIgeomPFExchangerType). Only the standard core has
// calculation modes other than 1; the others run the crossflow program.
inline constexpr Int kStandardCore = 1;
inline constexpr Int kTwoStreamUnit = 2;  //!< at most two streams
inline constexpr Int kCrossflowUnit = 3;  //!< needs its number of crossflow passes
inline constexpr Int kKettleUnit = 4;     //!< exactly one thermosiphon stream

}  // namespace pf
