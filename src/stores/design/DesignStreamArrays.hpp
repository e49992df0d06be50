#pragma once
// The per-stream arrays of the design: the layer-sharing fields and the preset
// words of the design set-up.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DesignStreamArrays {
    static constexpr Int Words = 344;
    IntArray1<Words> words{};
};

extern DesignStreamArrays designStreamArrays;

}  // namespace pf
