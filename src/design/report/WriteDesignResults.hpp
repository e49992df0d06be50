#pragma once
// The results summary of the chosen design.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Prints the results of design `designNumber` (negative: reported under the
//! negated number); not available in this build.
void WriteDesignResults(PrintControl& pc, Int extraUnit, Int designNumber, Int streamCount, Int pointCount,
                        Real flowRateFactor, const RealArray1<3>& maxSizeLimits, Int exchangerMetal,
                        const DesignStreamInts& streamDirection, const DesignStreamInts& hotColdFlag,
                        const DesignStreamInts& layerSetAllocation, RunStatus& status);

}  // namespace pf
