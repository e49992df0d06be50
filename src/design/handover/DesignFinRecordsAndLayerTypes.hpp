#pragma once
// The fin records and the layer types with their element lists of the chosen
// design, for the host.

#include "design/DesignArrays.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf {

//! The design's fin slots 1 to `FinSlotCount` in the host's fin records
//! (`Fin_*`): code number (the slot when the fin has no number), type,
//! dimensions, the derived fin geometry and the 16-point performance curves as
//! exp of the stored logarithms. A slot marked not used is passed over.
void FillDesignFinRecords();

//! The layer types of the design and their element lists; not available in
//! this build.
void BuildLayerTypeElements(const DesignStreamInts& firstPoint, const DesignStreamInts& layerSetAllocation,
                            RunStatus& status);

}  // namespace pf
