#pragma once
// The array model: the validated input of a run and its summary results as
// fixed-shape arrays, cleared at every start-up.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct ArrayModel {
    //! Per fin slot (column) the fin codes; row 1 the fin's code number.
    IntArray2<20, 20> FinCodeTable{};
};

extern ArrayModel arrayModel;

//! Sets the whole array model to its not-given state.
void ClearArrayModel();

}  // namespace pf
