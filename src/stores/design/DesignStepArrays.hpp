#pragma once
// The local evaluations of the sizing pass shared by the six design cases.
// Further fields are defined with the sizing iteration; the start-up resets it
// whole.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DesignStepArrays {
    //! The design case of the latest sizing pass; 0 before the first.
    Int CurrentStepCase = 0;
    //! Per case: the step count at which the case's stored steps begin; -1 when
    //! the case has none. The design driver sets case 1 to 0 and the others to
    //! -1 before the sizing iteration.
    IntArray1<kDesignCaseCapacity> CaseStepBase{};
};

//! `CaseStepBase` of a case without stored steps.
inline constexpr Int kNoStoredSteps = -1;

extern DesignStepArrays designStepArrays;

}  // namespace pf
