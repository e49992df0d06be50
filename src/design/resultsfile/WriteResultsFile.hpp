#pragma once
// The results file: tagged blocks of numbers that describe a run.

#include "design/DesignArrays.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Writes the results file of the run on `unit`: control, title, fin and
//! geometry blocks (and the crossflow layout for the crossflow program); the
//! file ends there at stage 1, after the layer pattern at stage 2, after the
//! process and property blocks at stage 3; later stages go on to the profile,
//! summary, thermosiphon and alternative-design blocks.
void WriteResultsFile(Int unit, Int runStage, Int programCode, const DesignStreamInts& layerSetPresets,
                      const DesignStreamInts& hotColdFlag, Int finCount, RunStatus& status);

}  // namespace pf
