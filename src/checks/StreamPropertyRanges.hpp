#pragma once
// The ranges over which each stream's property curves are generated.

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Where the curves' temperature ranges end: at the given outlet temperatures
//! (a design run), or over the span of all streams.
inline constexpr Int kRangeToGivenOutlets = 1;
inline constexpr Int kRangeOverAllStreams = 2;

//! Settles per stream the temperature range (208.1, 208.2), the points per
//! curve (218.3), the data-source code (218.4), the number of pressure levels
//! (218.2) and the levels themselves (216.1 to 216.5), defaulting each from the
//! stream's end conditions and the temperature span of all streams; Ta and Tb
//! [K] bound the span when no stream gives one. endMode is kRangeToGivenOutlets
//! or kRangeOverAllStreams.
void CheckStreamPropertyRanges(Int endMode, Int numberOfStreams, Real Ta, Real Tb, RunStatus& status);

}  // namespace pf
