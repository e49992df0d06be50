#pragma once
// Named words of `DrawOffValues`(word, draw-off), the values of the draw-off
// records of the array model. Only the words the engine reads or writes are
// named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kDrawOffFraction = 5;  //!< fraction of the parent's flow drawn off (225.2)
//! Sum of the fractions of the parent's earlier draw-off records.
inline constexpr Int kDrawOffEarlierFractions = 8;

}  // namespace pf
