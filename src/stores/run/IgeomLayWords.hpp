#pragma once
// Named words of `IgeomLay`(word, layer type), the per-layer-type codes of the
// array model. Only the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kIgeomLayPatternLayers = 7;  //!< layers of the type in the stacking pattern

}  // namespace pf
