#pragma once
// The fin heights of a design.

#include "design/DesignArrays.hpp"
#include "support/Types.hpp"

namespace pf {

//! Gives every stream of 1..streamCount its fin height; not available in this build.
void SetFinHeights(Int traceUnit, Int streamCount, const DesignStreamInts& layerSetAllocation, Int exchangerMetal,
                   const DesignStreamReals& designPressure, const DesignStreamReals& inletQuality,
                   const DesignStreamReals& outletQuality);

}  // namespace pf
