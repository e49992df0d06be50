#pragma once
// Named words of `RRexchanger`, the exchanger results of a simulation. Only the
// words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kRRexchangerHeatLoad = 2;                   //!< [W]
inline constexpr Int kRRexchangerMeanTemperatureDifference = 8;  //!< [K]
inline constexpr Int kRRexchangerFinalUA = 14;                   //!< [W/K]

}  // namespace pf
