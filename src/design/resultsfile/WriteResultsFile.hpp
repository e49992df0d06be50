#pragma once
// The results file: tagged blocks of numbers that describe a run.

#include "design/DesignArrays.hpp"
#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Writes the results file of the run on `unit`; not available in this build.
void WriteResultsFile(Int unit, Int runStage, Int programCode, const DesignStreamInts& layerSetPresets,
                      const DesignStreamInts& hotColdFlag, Int finCount, RunStatus& status);

}  // namespace pf
