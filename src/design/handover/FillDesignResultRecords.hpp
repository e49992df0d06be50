#pragma once
// The chosen design's results in the records the host reads.

#include "design/DesignRunHeader.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf {

//! Fills the host's result records of the chosen design; not available in this build.
void FillDesignResultRecords(const DesignRunHeader& header, RunStatus& status);

}  // namespace pf
