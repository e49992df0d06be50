#pragma once
// The fin performance data of a design: every fin's Reynolds number, friction
// and Colburn j curves, checked and stored as logarithms, and its
// cross-section values and fin record.

#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Completes the fin input records 1..FinSlotCount with the geometry the fin
//! selection chose (in the fin input's unit system), their points from the
//! fin type's correlations where the input gives none, checks every point on
//! line 710 (errors and warnings counted and printed on the report units),
//! stores each fin's curve as logarithms sorted by Reynolds number with equal
//! Reynolds numbers raised one apart, then the fins' perimeters, flow areas
//! and hydraulic diameters and the fin records not yet built. The records of
//! fins the selection added (above `presetFinCount`) are cleared again. With
//! "NO WARN" in the fin data bank the checks from the first bank fin on print
//! nothing and leave the warning count as it was; the print control leaves as
//! it came.
void SetFinPerformanceData(PrintControl& pc, Int traceUnit, Int presetFinCount, FinGeometryInput& finInput,
                           RunStatus& status);

}  // namespace pf
