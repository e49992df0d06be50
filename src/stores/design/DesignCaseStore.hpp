#pragma once
// The saved candidate designs (`DesignCase` 1 to 6), the last saved case number
// and three sheet values shared by all cases. The case blocks are defined with
// the design iteration; the start-up resets the whole store, so no case survives it.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DesignCaseStore {
    Int LastSavedCase = 0;
    RealArray1<3> SheetValues{FillWith, NotGivenReal};
};

extern DesignCaseStore designCaseStore;

}  // namespace pf
