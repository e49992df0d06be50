#pragma once
// The composite curve table of a design: the composite heat-load curves with
// the streams of each layer set present at each point.

#include "design/DesignArrays.hpp"
#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

//! Writes the table on the printer and the 80-column unit when the unit is the
//! trace unit, the composite-output option is set or the error flag is, and on
//! the third unit too when the error flag is set. Reads the composite curves
//! and the layer-sharing fields of the design; changes no store.
void WriteCompositeCurveTable(PrintControl& pc, Int traceUnit, Int compositeOption, Int errorFlag,
                              const DesignStreamInts& layerSetAllocation, Int streamCount);

}  // namespace pf
