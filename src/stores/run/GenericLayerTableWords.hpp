#pragma once
// Named words of `GenericLayerTable`(word, fin slot), the generic layer input
// of a fin slot whose layer internals are not a corrugated fin. Only the words
// the engine reads or writes are named; each comment gives the input item that
// fills the word.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kGenericLayerHeight = 1;    //!< [m] (704.1)
inline constexpr Int kGenericWallThickness = 6;  //!< [m] (704.6)

}  // namespace pf
