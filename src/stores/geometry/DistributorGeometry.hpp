#pragma once
// The distributor geometry's write header: the store itself, which the folders
// listed for it in the layer table write (tools/layers/LayerOrder.hpp,
// kStoreWriters). Code that only reads it includes the read view,
// `DistributorGeometryView.hpp`.

#include "stores/geometry/DistributorGeometryView.hpp"

namespace pf {

extern DistributorGeometry distributorGeometry;

}  // namespace pf
