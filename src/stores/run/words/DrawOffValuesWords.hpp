#pragma once
// Named words of `DrawOffValues`(word, draw-off), the values of the draw-off
// records of the array model. Only the words the engine reads or writes are
// named.

#include "support/Types.hpp"

namespace pf {

//! The draw-off stream's completed outlet state at words kDrawOffResultState +
//! kEndPressure - 1 .. + kEndQuality - 1 (pressure [Pa], temperature [K],
//! specific enthalpy [J/kg], quality), written by the stream set-up.
inline constexpr Int kDrawOffResultState = 1;
inline constexpr Int kDrawOffFraction = 5;    //!< fraction of the parent's flow drawn off (225.2)
inline constexpr Int kDrawOffResultFlow = 6;  //!< the draw-off stream's flow [kg/s], written by the set-up
inline constexpr Int kDrawOffResultLoad = 7;  //!< the draw-off stream's heat load [W], written by the set-up
//! Sum of the fractions of the parent's earlier draw-off records.
inline constexpr Int kDrawOffEarlierFractions = 8;

}  // namespace pf
