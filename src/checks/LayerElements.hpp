#pragma once
// The element types of a layer type's element list (line 151): what a layer
// meets from end A to end B.

#include "stores/run/LayerElementTypes.hpp"
#include "support/Types.hpp"

namespace pf {

//! True for a stream number that addresses a stream column (1 to 20).
bool ValidStream(Int s);

}  // namespace pf
