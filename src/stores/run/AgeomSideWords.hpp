#pragma once
// Named words of `AgeomSide`(word, side), the positions of the stream sides of
// the array model [m from end A]. The outer edge of an end element is the edge
// away from the core, the inner edge the one toward it.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAgeomSideInletOuterEdge = 1;
inline constexpr Int kAgeomSideInletMiddle = 2;
inline constexpr Int kAgeomSideInletInnerEdge = 3;
inline constexpr Int kAgeomSideOutletInnerEdge = 4;
inline constexpr Int kAgeomSideOutletMiddle = 5;
inline constexpr Int kAgeomSideOutletOuterEdge = 6;
//! The middle of the inlet end element, its outer edge behind an end
//! distributor (type codes 1 to 3).
inline constexpr Int kAgeomSideInletReference = 7;
inline constexpr Int kAgeomSideOutletReference = 8;  //!< as the inlet's, at the outlet
//! Distance between the boundaries nearest the inlet reference and the inlet inner edge.
inline constexpr Int kAgeomSideInletStretch = 11;
inline constexpr Int kAgeomSideOutletStretch = 12;   //!< the same at the outlet
inline constexpr Int kAgeomSideAllLayers = 16;       //!< the layer type's per-layer value times its layers

}  // namespace pf
