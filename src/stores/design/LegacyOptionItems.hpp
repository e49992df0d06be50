#pragma once
// The legacy option items of the stand-alone deck checks: the flow multiplier of
// each substream and the per-stream layer flow fractions.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct LegacyOptionItems {
    RealArray1<kStreamCapacity> SubstreamFlowMultipliers{FillWith, NotGivenReal};
    //! (stream, layer): the flow fraction of each layer of the stream.
    RealArray2<kStreamCapacity, 360> LayerFlowFractions{FillWith, NotGivenReal};
};

extern LegacyOptionItems legacyOptionItems;

}  // namespace pf
