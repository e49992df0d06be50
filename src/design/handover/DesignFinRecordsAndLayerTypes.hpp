#pragma once
// The fin records and the layer types with their element lists of the chosen
// design, for the host.

#include "design/DesignArrays.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf {

//! The design's fins in the host's fin records; not available in this build.
void FillDesignFinRecords();

//! The layer types of the design and their element lists; not available in
//! this build.
void BuildLayerTypeElements(const DesignStreamInts& firstPoint, const DesignStreamInts& layerSetAllocation,
                            RunStatus& status);

}  // namespace pf
