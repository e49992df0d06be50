#pragma once
// The layer pattern codes of the stand-alone deck checks: per stream the stream
// whose layers it shares and per substream its parent stream, among others.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct LayerPatternCodes {
    static constexpr Int Words = 42550;

    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    constexpr LayerPatternCodes() {}

    IntArray1<Words> words{};
    //! Per stream the stream whose layers it shares: 0 its own, 21 empty layers.
    IntArray1<kStreamCapacity> SharedLayerStream{};
    //! Per substream its parent stream.
    IntArray1<kStreamCapacity> SubstreamParent{};
    //! The layer pattern of the stand-alone input: a layer-type code (1 to 21)
    //! per layer position and the number of positions used. Nothing in a run
    //! through the host fills it, so its count stays 0.
    IntArray1<kLayerPositionCapacity> LayerCodes{};
    Int LayerCodeCount = 0;
    //! Sheets with their own metal temperatures: above the layer count when
    //! every parting sheet has its own.
    Int SheetCount = 0;
};

extern LayerPatternCodes layerPatternCodes;

}  // namespace pf
