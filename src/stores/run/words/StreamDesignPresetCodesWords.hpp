#pragma once
// Named words of `StreamDesignPresetCodes`(word, stream), the per-stream
// design presets (integers) of the array model. Only the words the engine
// reads or writes are named; each comment gives the input item that fills the
// word.

#include "support/Types.hpp"

namespace pf {

// Word k, k = 1 to kDesignMainFins, holds main fin k (133.1, 133.3, 133.5,
// 134.1, 134.3, 134.5).
inline constexpr Int kDesignFirstMainFin = 1;
inline constexpr Int kDesignMainFins = 6;
inline constexpr Int kDesignRedistribution = 7;  //!< redistribution option 1 or 2 (222.1)
inline constexpr Int kDesignSameLayerAs = 8;     //!< the stream whose layers this one shares (131.2)
inline constexpr Int kDesignLayers = 9;          //!< number of layers (132.2)
inline constexpr Int kDesignHardwayFin = 10;     //!< hard-way fin number (131.5)

}  // namespace pf
