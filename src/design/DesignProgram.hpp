#pragma once
// The design program.

#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"

namespace pf {

//! The whole design program: stream analysis, geometry set-up, sizing,
//! reports and hand-over of the chosen design.
void RunDesignCalculation(PrintControl& pc, Int& outputRequest, IntArray1<20>& designStreamWords, Int& runStage,
                          RunStatus& status);

}  // namespace pf
