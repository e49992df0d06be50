#pragma once
// The division of the effective length among exchangers in series, with the
// length the sizing pass inserts for intermediate distributors. Not reset at a
// run start: each sizing pass rewrites the inserted lengths, and each split
// replaces the division of the one before.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct SeriesExchangerEnds {
    //! Length inserted in the interval ending at each composite point for an
    //! intermediate distributor [m]; 0 where a joint takes its place.
    RealArray1<kCompositePointCapacity> InsertedLength{};
    //! Exchangers in series of the latest split, 1 to 3.
    Int SeriesUnitCount = 0;
    //! Per unit the composite point at the start of the interval in which it
    //! ends; the last unit's is the last point.
    IntArray1<kSeriesUnitCapacity> SeriesUnitEndPoint{};
    //! Per unit the effective length from end A at which it ends [m]; the last
    //! unit's is the whole effective length.
    RealArray1<kSeriesUnitCapacity> SeriesUnitEndLength{};
    //! Per stream the first and the last unit in which it is present.
    IntArray1<kStreamCapacity> FirstSeriesUnit{};
    IntArray1<kStreamCapacity> LastSeriesUnit{};
};

extern SeriesExchangerEnds seriesExchangerEnds;

}  // namespace pf
