#pragma once
// The distributor types of a design: every stream end's distributor type and
// position.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Chooses the distributors of streams 1..streamCount; not available in this build.
void SetDistributorTypes(PrintControl& pc, Int traceUnit, Int streamCount,
                         const DesignStreamReals& allowedPressureDrop, const DesignStreamReals& inletQuality,
                         const DesignStreamReals& outletQuality, const DesignStreamInts& streamDirection,
                         const DesignStreamEnds& endPositionCode, RunStatus& status);

}  // namespace pf
