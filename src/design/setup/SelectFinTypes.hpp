#pragma once
// The fin types of a design: every stream's main and distributor fins, strong
// enough for its design pressure.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Chooses the fins of streams 1..streamCount; not available in this build.
void SelectFinTypes(PrintControl& pc, Int traceUnit, Int streamCount, Int exchangerMetal,
                    const DesignStreamReals& designPressure, const DesignStreamReals& foulingResistance,
                    const DesignStreamReals& inletQuality, const DesignStreamReals& outletQuality, RunStatus& status);

}  // namespace pf
