#pragma once
// The relative layer flows of line 117 in the array model: `LayerFlowTable`
// holds ten layer places per row, 58 rows, the rows handed to the streams in
// stream order; `StreamLayerFlowCodes`(word, stream) names each stream's rows
// by the words below.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kLayerFlowPlacesPerRow = 10;  //!< layer places of one row of line 117
inline constexpr Int kLayerFlowRows = 58;          //!< rows of line 117 and of `LayerFlowTable`

inline constexpr Int kLayerFlowFirstRow = 1;  //!< the stream's first row, 0 when it has none
inline constexpr Int kLayerFlowLastRow = 2;   //!< the stream's last row
inline constexpr Int kLayerFlowLayers = 3;    //!< the stream's layers

}  // namespace pf
