#pragma once
// Named words of `RRstream`(word, stream), the per-stream results of a
// simulation. Only the words the engine reads or writes are named. `RRpThx`
// holds the result end conditions in the places of `ApThx` (ApThxWords.hpp).

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kRRstreamFlowRate = 1;   //!< [kg/s]
inline constexpr Int kRRstreamDeltaTmin = 17;  //!< [K]
//! Liquid and vapour flows at the inlet and the outlet [kg/s]: the stream's
//! flow times 1 - x and x, x the quality evaluated at the end.
inline constexpr Int kRRstreamLiquidFlowIn = 24;
inline constexpr Int kRRstreamVapourFlowIn = 25;
inline constexpr Int kRRstreamLiquidFlowOut = 26;
inline constexpr Int kRRstreamVapourFlowOut = 27;

}  // namespace pf
