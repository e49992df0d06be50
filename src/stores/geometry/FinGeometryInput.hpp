#pragma once
// The fin geometry input: per fin the deck's fin lines of the calculation input.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct FinGeometryInput {
    //! (item, line, fin): 20 records of 11 lines of six values.
    RealArray3<6, 11, kFinSlotCapacity> FinLines{FillWith, NotGivenReal};
    Int DeckFinDataFlag = 0;  //!< set only by the deck reader
    Int FirstBankSlot = 0;
};

extern FinGeometryInput finGeometryInput;

}  // namespace pf
