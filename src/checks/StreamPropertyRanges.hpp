#pragma once
// The ranges over which each stream's property curves are generated.

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Settles per stream the temperature range (208.1, 208.2), the points per
//! curve (218.3), the data-source code (218.4), the number of pressure levels
//! (218.2) and the levels themselves (216.1 to 216.5), defaulting each from the
//! stream's end conditions and the temperature span of all streams; Ta and Tb
//! [K] bound the span when no stream gives one. endMode 1 in a design run
//! (the range ends at the given outlet temperatures), 2 otherwise.
void CheckStreamPropertyRanges(Int endMode, Int numberOfStreams, Real Ta, Real Tb, RunStatus& status);

}  // namespace pf
