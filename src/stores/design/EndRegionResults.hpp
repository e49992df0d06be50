#pragma once
// The end regions of the exchanger: the inlet and outlet item numbers and item
// types, and the chosen design's end regions. Further fields are defined with the
// design hand-over; the start-up resets it whole.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct EndRegionResults {
    //! Inlet item number and type, outlet item number and type.
    IntArray1<4> endItems{};
};

extern EndRegionResults endRegionResults;

}  // namespace pf
