#pragma once
// The redistribution check of the design: whether streams of partly empty
// layers can flow on in the layers of a stream that has ended.

#include "design/DesignArrays.hpp"
#include "support/Types.hpp"

namespace pf {

//! Decides, for streams 1..streamCount, which streams are redistributed into
//! the layers of another and where; not available in this build.
void CheckStreamRedistribution(Int traceUnit, Int streamCount, const DesignStreamInts& hotColdFlag,
                               const DesignStreamInts& layerSetPresets, const DesignStreamInts& layerSetAllocation,
                               const DesignStreamReals& massFlow);

}  // namespace pf
