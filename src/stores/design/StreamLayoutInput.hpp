#pragma once
// The stream layout input: the layout input of the crossflow program and the
// layer allocation of the design, with the fin-correlation word. The start-up
// resets the first block in three parts (the per-stream layer and cross-flow
// items, the layer allocation tables, the ten end values); the second block is
// not reset there.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct StreamLayoutInput {
    // First block.
    RealArray1<431> LayerCrossflowValues{FillWith, NotGivenReal};  //!< per-stream layer and cross-flow items
    IntArray1<200> LayerCrossflowCodes{};
    RealArray1<60> LayerAllocationTable{FillWith, NotGivenReal};
    IntArray1<333> LayerAllocationCodes{};
    IntArray1<336> LayerSetCodes{};                                //!< the layer-set count among them
    RealArray1<10> EndValues{FillWith, NotGivenReal};
    // Second block.
    Int FinCorrelationWord = 0;  //!< fin correlations and fin-bank flag, set by the fin checks
};

extern StreamLayoutInput streamLayoutInput;

}  // namespace pf
