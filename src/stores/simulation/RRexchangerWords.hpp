#pragma once
// Named words of `RRexchanger`, the exchanger results of a simulation. Only the
// words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kRRexchangerHeatLoadSpecified = 1;          //!< the composite curves' duty [W]
inline constexpr Int kRRexchangerHeatLoad = 2;                   //!< [W]
inline constexpr Int kRRexchangerAreaRatio = 3;                  //!< the solver's mean area ratio
inline constexpr Int kRRexchangerSpecifiedUA = 4;                //!< the UA the start's curves require [W/K]
inline constexpr Int kRRexchangerUA = 5;                         //!< [W/K]
inline constexpr Int kRRexchangerConvergence = 6;                //!< the solver's slope measure [%]
inline constexpr Int kRRexchangerConvergenceQ = 7;               //!< the latest heat-load convergence measure [%]
inline constexpr Int kRRexchangerMeanTemperatureDifference = 8;  //!< [K]
//! Hot and cold loads less the heat leak over the mean load [%].
inline constexpr Int kRRexchangerHeatBalance = 9;
inline constexpr Int kRRexchangerHeatLoadHot = 10;        //!< [W]
inline constexpr Int kRRexchangerHeatLoadCold = 11;       //!< [W]
inline constexpr Int kRRexchangerHeatLoadHotInput = 12;   //!< sum of the hot streams' loads [W]
inline constexpr Int kRRexchangerHeatLoadColdInput = 13;  //!< sum of the cold streams' loads [W]
inline constexpr Int kRRexchangerFinalUA = 14;            //!< [W/K]

}  // namespace pf
