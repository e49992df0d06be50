#pragma once
// Named words of `OptionFlags`, the further option codes of the array model,
// with the codes they hold. Only the words the engine reads are named.

#include "support/Types.hpp"

namespace pf {

//! Results mode: 1 the full results (the simulation result grid is built),
//! 2 the short design result set for a calling program (030.2).
inline constexpr Int kOptionFlagsResultsMode = 12;
inline constexpr Int kOptionFlagsMessageSummary = 18;  //!< message summary option 1 or 2 (029.3)

// Results modes (kOptionFlagsResultsMode).
inline constexpr Int kResultsFull = 1;
inline constexpr Int kResultsDesignSet = 2;

}  // namespace pf
