#pragma once
// The basic design parameters (orientation, flow directions, design
// pressures, presets) and the pressure-drop basis of a design.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Sets the orientation, the flow directions, the design pressures and the
//! preset flags of the design; not available in this build.
void SetBasicDesignParameters(PrintControl& pc, Int traceUnit, Int geometrySpecified,
                              const DesignStreamInts& hotColdFlag, const DesignStreamInts& layerSetAllocation,
                              const DesignStreamReals& inletPressure, DesignStreamReals& designPressure,
                              RunStatus& status);

//! Sets which streams take gravitation into their design pressure drop; not
//! available in this build.
void SetDesignDpBasis(Int traceUnit, const DesignStreamReals& inletQuality, const DesignStreamReals& outletQuality);

}  // namespace pf
