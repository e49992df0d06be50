#pragma once
// The design control: the parameter reals of the geometry set-up and the
// integer words of the layer-set allocation. Its fields are defined with the
// design set-up; the start-up resets it whole.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DesignControl {
    Int ExchangersInSeries = 0;
};

extern DesignControl designControl;

}  // namespace pf
