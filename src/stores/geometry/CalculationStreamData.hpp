#pragma once
// The per-stream calculation data's write header: the store itself, which the
// folders listed for it in the layer table write (tools/layers/LayerOrder.hpp,
// kStoreWriters). Code that only reads it includes the read view,
// `CalculationStreamDataView.hpp`.

#include "stores/geometry/CalculationStreamDataView.hpp"

namespace pf {

extern CalculationStreamData calculationStreamData;

}  // namespace pf
