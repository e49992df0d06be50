#pragma once
// The process conditions table: the flows, heat loads, pressures,
// temperatures, enthalpies and qualities a design works to.

#include "stores/services/PrintControl.hpp"
#include "support/Types.hpp"

namespace pf {

//! Writes the process conditions of streams 1..streamCount (from the
//! calculation stream data) in the report unit system (`PrintControl` word 7:
//! 1 SI, 2 British, 3 metric-technical; 4 to 6 the same with absolute
//! temperatures in K): per hot stream (heat load not positive), then per cold
//! stream (not negative; a stream without load is both) its flow and heat load
//! with the two totals, the larger total times `flowRateFactor`, and per stream
//! its inlet pressure and allowed pressure change and its inlet and outlet
//! temperature, specific enthalpy and quality. Report flag 0 writes on the
//! trace unit only (among the printer and 80-column units), -1 on the printer
//! and 80-column units, 1 or more on those and the third unit (word 9). A unit
//! of 0 or less is skipped; the printer unit alone is paged.
void WriteProcessConditions(PrintControl& pc, Int traceUnit, Int reportFlag, Int streamCount, Real flowRateFactor);

}  // namespace pf
