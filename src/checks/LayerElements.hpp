#pragma once
// The element types of a layer type's element list (line 151), named in the
// array model's store folder, and the stream test of the list checks.

#include "stores/run/LayerElementTypes.hpp"
#include "support/Types.hpp"

namespace pf {

//! True for a stream number that addresses a stream column (1 to 20).
bool ValidStream(Int s);

}  // namespace pf
