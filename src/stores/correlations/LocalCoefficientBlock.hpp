#pragma once
// The local coefficient block: the result of one local evaluation in a fin
// passage (coefficients, fin efficiency, pressure-gradient parts).

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct LocalCoefficientBlock {
    RealArray1<22> values{FillWith, NotGivenReal};
    Int finNumber = 0;
};

extern LocalCoefficientBlock localCoefficientBlock;

}  // namespace pf
