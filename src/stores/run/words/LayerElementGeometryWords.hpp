#pragma once
// Named words of `LayerElementGeometry`(word, element, layer type), the
// surfaces of each element of a layer type's element list, one layer [m2].

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kElementPlanAreas = 1;         //!< twice the plan area: the two sheets of the layer
inline constexpr Int kElementPrimarySurface = 2;    //!< primary surface of its fin
inline constexpr Int kElementSecondarySurface = 3;  //!< secondary surface of its fin

}  // namespace pf
