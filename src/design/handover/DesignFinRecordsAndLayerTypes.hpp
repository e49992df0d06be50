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

//! The layer types of the design for the host: the present streams (first
//! point not 0) grouped by their layer sets, each type's element list from end
//! A with one main-fin element per fin zone, the distributor-fin inserts and
//! the redistributors, the short-element and fin-height checks, then the axial
//! grid with its split points snapped to the composite points, and the heat
//! load per layer of each type in each load section (`LayerQ_*`, at most ten
//! sections, the last kept one running to the last point) with the point
//! values of the types (`LayerPoint_*`). Reads the redistribution of the
//! design's streams, their preset main fins and double banking.
void BuildLayerTypeElements(const DesignStreamInts& firstPoint, const DesignStreamInts& layerSetAllocation,
                            RunStatus& status);

}  // namespace pf
