#pragma once
// The design's sections (the exchanger cut where any stream begins or ends)
// and, with longitudinal wall conduction, its zones.

#include "design/DesignArrays.hpp"
#include "support/Types.hpp"

namespace pf {

//! Fills `designSections` from the first and last composite points of streams
//! 1..streamCount: a boundary wherever a stream begins or ends; traces them.
void DetermineSections(Int traceUnit, const DesignStreamInts& firstPoint, const DesignStreamInts& lastPoint,
                       Int pointCount, Int streamCount);

//! Clears and fills `designZones` from the composite curves: a boundary where a
//! stream begins or ends, where a redistribution begins or ends, where a stream
//! reaches saturation and where its main fin changes; each zone's load and mean
//! temperature difference; traces them.
void DetermineZones(Int traceUnit, const DesignStreamInts& redistributionCode,
                    const DesignStreamInts& redistributionPoint, Int streamCount);

}  // namespace pf
