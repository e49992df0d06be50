#pragma once
// The stream layout chart of the chosen design.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

//! Charts the layout of the streams along design `designNumber`; not
//! available in this build.
void WriteStreamLayoutChart(PrintControl& pc, Int extraUnit, Int designNumber, const DesignStreamInts& streamDirection,
                            const DesignStreamInts& firstPoint, const DesignStreamInts& layerSetAllocation,
                            Int pointCount, Int streamCount);

}  // namespace pf
