#pragma once
// Named words of `PipeworkElementInput`(word, element, pipework set), the pipe
// elements of the thermosiphon pipework sets of the array model: words 1 to 6
// an inlet pipe element (line 721), the same words plus
// kPipeworkOutletOffset an outlet pipe element (line 722). Only the words the
// engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kPipeElementType = 1;           //!< pipe element type 1 to 8, as a real
inline constexpr Int kPipeElementDiameter = 2;       //!< internal diameter [m]
inline constexpr Int kPipeElementLength = 3;         //!< length, or arc radius of a bend [m]
inline constexpr Int kPipeElementVelocityHeads = 4;  //!< velocity heads lost
inline constexpr Int kPipeElementInSeries = 5;       //!< number in series
inline constexpr Int kPipeElementInParallel = 6;     //!< number in parallel
inline constexpr Int kPipeworkOutletOffset = 10;     //!< outlet words follow the inlet words

}  // namespace pf
