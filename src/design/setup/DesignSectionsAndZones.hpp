#pragma once
// The design's sections (the exchanger cut where any stream begins or ends)
// and, with longitudinal wall conduction, its zones.

#include "design/DesignArrays.hpp"
#include "support/Types.hpp"

namespace pf {

//! The design sections of streams 1..streamCount from their first and last
//! composite points; not available in this build.
void DetermineSections(Int traceUnit, const DesignStreamInts& firstPoint, const DesignStreamInts& lastPoint,
                       Int pointCount, Int streamCount);

//! The design zones of streams 1..streamCount; not available in this build.
void DetermineZones(Int traceUnit, Int streamCount);

}  // namespace pf
