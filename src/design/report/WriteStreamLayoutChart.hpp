#pragma once
// The stream layout chart of the chosen design.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

//! Charts where each stream lies along design `designNumber` (0 the last
//! saved case, negative case 1): one 53-character row per layer set, the
//! effective length scaled to 50 places from end A. Written to the printer,
//! the 80-column unit, the auxiliary listing unit (only for the case asked
//! for) and `extraUnit`; a negative `extraUnit` writes to that unit alone.
void WriteStreamLayoutChart(PrintControl& pc, Int extraUnit, Int designNumber, const DesignStreamInts& streamDirection,
                            const DesignStreamInts& firstPoint, const DesignStreamInts& lastPoint,
                            const DesignStreamInts& layerSetAllocation, Int pointCount, Int streamCount);

}  // namespace pf
