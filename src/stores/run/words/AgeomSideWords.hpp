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
//! Its share of the flow at its outlet and at its inlet end: 1 an end fed
//! whole, the header's split fraction for a share, 0 for none.
inline constexpr Int kAgeomSideOutletShare = 9;
inline constexpr Int kAgeomSideInletShare = 10;
//! Distance between the boundaries nearest the inlet reference and the inlet inner edge.
inline constexpr Int kAgeomSideInletStretch = 11;
inline constexpr Int kAgeomSideOutletStretch = 12;  //!< the same at the outlet
//! Surfaces of its zone, end and redistributor elements, all its layers [m2].
inline constexpr Int kAgeomSideZoneSurface = 13;
inline constexpr Int kAgeomSideEndSurface = 14;
inline constexpr Int kAgeomSideRedistributorSurface = 15;
inline constexpr Int kAgeomSideAllLayers = 16;     //!< the layer type's per-layer value times its layers
inline constexpr Int kAgeomSideFlowFraction = 19;  //!< its fraction of the stream's flow
//! Its share of the weight that begins at its inlet header, less draw-offs.
inline constexpr Int kAgeomSideHeaderShare = 20;
//! Primary and secondary surface of its zone elements, all its layers [m2].
inline constexpr Int kAgeomSidePrimarySurface = 22;
inline constexpr Int kAgeomSideSecondarySurface = 23;

}  // namespace pf
