#pragma once
// Named words of `DrawOffTable`(word, draw-off), the codes of the draw-off
// records of the array model. Only the words the engine reads or writes are
// named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kDrawOffParent = 1;  //!< the stream it is drawn from (225.1)
//! The calculation stream the stream set-up appends for the draw-off; 0 none.
inline constexpr Int kDrawOffStream = 2;
inline constexpr Int kDrawOffDistributorSet = 3;  //!< distributor set whose end names the record
inline constexpr Int kDrawOffHeader = 4;          //!< header of that distributor end

}  // namespace pf
