#pragma once
// Named words of `StreamDesignPresetValues`(word, stream), the per-stream
// design presets (reals) of the array model. Only the words the engine reads
// or writes are named; each comment gives the input item that fills the word.

#include "support/Types.hpp"

namespace pf {

// Word k, k = 2 to 6, holds the temperature at which main fin k takes over
// [K] (222.5, 222.6, 223.1 to 223.3).
inline constexpr Int kDesignValueOne = 1;       //!< 1.0
inline constexpr Int kDesignNozzleShare = 7;    //!< share of the allowed pressure loss in the nozzles [%] (207.2)
inline constexpr Int kDesignValueTen = 8;       //!< 10.0
inline constexpr Int kDesignHardwayLength = 9;  //!< hard-way fin length [m] (131.6)

}  // namespace pf
