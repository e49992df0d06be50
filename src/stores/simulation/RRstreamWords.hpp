#pragma once
// Named words of `RRstream`(word, stream), the per-stream results of a
// simulation. Only the words the engine reads or writes are named. `RRpThx`
// holds the result end conditions in the places of `ApThx` (ApThxWords.hpp).

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kRRstreamFlowRate = 1;   //!< [kg/s]
inline constexpr Int kRRstreamDeltaTmin = 17;  //!< [K]

}  // namespace pf
