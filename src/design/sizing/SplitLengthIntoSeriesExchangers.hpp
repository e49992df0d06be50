#pragma once
// The division of the design's effective length among exchangers in series:
// where each joint lies, the effective length at which each unit ends, the
// units each stream passes through, and whether every unit fits the maximum
// exchanger length.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Divides the working length profile among `seriesCount` exchangers (1 to 3)
//! and fills `seriesExchangerEnds`. A joint is placed in the interval of its
//! window that cuts the fewest two-phase streams, then the fewest streams, then
//! lies nearest the window's middle; a joint on an interval with an inserted
//! intermediate-distributor length removes that length from the profile and
//! the effective length. `endLength` holds end A and end B [m],
//! `maximumLength` the longest exchanger allowed [m]. `streamSeriesCount`
//! receives per stream the units it passes through; `seriesLengthsFit` 1 when
//! every unit with its end zones and bars fits, else 0. Trace lines go to
//! `traceUnit` when it is above 0.
void SplitLengthIntoSeriesExchangers(Int traceUnit, Int seriesCount, const RealArray1<2>& endLength, Real maximumLength,
                                     IntArray1<kStreamCapacity>& streamSeriesCount, Int& seriesLengthsFit);

}  // namespace pf
