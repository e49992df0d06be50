#pragma once
// The division of the effective length among exchangers in series, with the
// length the sizing pass inserts for intermediate distributors. Not reset at a
// run start: each sizing pass rewrites the inserted lengths. Further fields
// are defined with the split into exchangers in series.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct SeriesExchangerEnds {
    //! Length inserted at each composite point for an intermediate distributor [m].
    RealArray1<kCompositePointCapacity> InsertedLength{};
};

extern SeriesExchangerEnds seriesExchangerEnds;

}  // namespace pf
