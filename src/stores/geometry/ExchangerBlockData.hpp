#pragma once
// The exchanger block data's write header: the store itself, which the folders
// listed for it in the layer table write (tools/layers/LayerOrder.hpp,
// kStoreWriters). Code that only reads it includes the read view,
// `ExchangerBlockDataView.hpp`.

#include "stores/geometry/ExchangerBlockDataView.hpp"

namespace pf {

extern ExchangerBlockData exchangerBlockData;

}  // namespace pf
