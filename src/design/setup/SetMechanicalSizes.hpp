#pragma once
// The mechanical sizes of a design: parting sheets, cap sheets, side bars and
// the size limits.

#include "design/DesignArrays.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Sets the sheet and side-bar sizes and the size limits [m] that the input
//! leaves open; not available in this build.
void SetMechanicalSizes(Int traceUnit, Int streamCount, Int finCount, Int exchangerMetal,
                        const DesignStreamInts& layerSetAllocation, const DesignStreamReals& designPressure,
                        RealArray1<3>& maxSizeLimits, Real& sideBarWidth, Real& partingSheetThickness,
                        Real& capSheetThickness);

}  // namespace pf
