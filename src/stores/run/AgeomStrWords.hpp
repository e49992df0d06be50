#pragma once
// Named words of `AgeomStr`(word, stream), the per-stream geometry of the
// array model. Only the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

//! Length of its last crossflow zone, divided by the pass count that follows it [m].
inline constexpr Int kAgeomStrLastZoneLength = 10;

}  // namespace pf
