#pragma once
// The element lists of the layer types (line 151): their element types are
// those of stores/run/LayerElementTypes.hpp.

#include "stores/run/LayerElementTypes.hpp"
#include "support/Types.hpp"

namespace pf {

//! True for a stream number that addresses a stream column (1 to 20).
bool ValidStream(Int s);

}  // namespace pf
