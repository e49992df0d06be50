#pragma once
// The fin performance data of a design: every fin's Reynolds number, friction
// and Colburn j curves.

#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Completes the performance curves of the design's fins, `presetFinCount` of
//! them defined by the input; not available in this build.
void SetFinPerformanceData(PrintControl& pc, Int traceUnit, Int presetFinCount, FinGeometryInput& finInput,
                           RunStatus& status);

}  // namespace pf
