#pragma once
// Named words of `AgeomLay`(word, layer type), the per-layer-type values of
// the array model. Only the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAgeomLayDoubleBanked = 1;  //!< double-banked fraction (150.2)
//! Share of hot (stream type 1) streams in the heat-transfer length of the list.
inline constexpr Int kAgeomLayHotShare = 2;
//! Layer height of the type [m]: the height of its first fin, or its generic layer height.
inline constexpr Int kAgeomLayLayerHeight = 3;
//! Share of heat-transfer zones with a stream in the list's total length.
inline constexpr Int kAgeomLayZoneShare = 4;

}  // namespace pf
