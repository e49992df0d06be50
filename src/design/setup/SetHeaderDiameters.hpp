#pragma once
// The header diameters of a design: every stream end's header, wall and nozzle.

#include "design/DesignArrays.hpp"
#include "support/Types.hpp"

namespace pf {

//! Sizes the headers and nozzles of streams 1..streamCount; not available in this build.
void SetHeaderDiameters(Int traceUnit, Int streamCount, Int exchangerMetal, const DesignStreamReals& massFlow,
                        const DesignStreamReals& inletPressure, const DesignStreamReals& allowedPressureDrop,
                        const DesignStreamReals& inletTemperature, const DesignStreamReals& outletTemperature,
                        const DesignStreamReals& inletQuality, const DesignStreamReals& outletQuality,
                        const DesignStreamReals& designPressure);

}  // namespace pf
