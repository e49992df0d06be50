#pragma once
// The layer pattern codes of the stand-alone deck checks: per stream the stream
// whose layers it shares and per substream its parent stream, among others.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct LayerPatternCodes {
    static constexpr Int Words = 42550;
    IntArray1<Words> words{};
};

extern LayerPatternCodes layerPatternCodes;

}  // namespace pf
