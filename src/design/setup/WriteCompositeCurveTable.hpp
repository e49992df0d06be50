#pragma once
// The composite curve table of a design: the composite heat-load curves with
// the streams of each layer set present at each point.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

//! Writes the table on the trace unit, on every report unit when the
//! composite-output option is set and on the third unit too when the error flag
//! is; not available in this build.
void WriteCompositeCurveTable(PrintControl& pc, Int traceUnit, Int compositeOption, Int errorFlag,
                              const DesignStreamInts& layerSetAllocation, Int streamCount);

}  // namespace pf
