#pragma once
// Named words of `Distrib`(word, end, distributor set), the distributor
// geometry of the array model, and the four ends of a distributor set. Only
// the words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kDistribLengthA = 1;       //!< [m]
inline constexpr Int kDistribLengthB = 2;       //!< [m]
inline constexpr Int kDistribNozzleDiameter = 3;  //!< nozzle internal diameter [m]
inline constexpr Int kDistribFlowFraction = 4;  //!< flow fraction of a redistributor
inline constexpr Int kDistribHeaderDiameter = 8;  //!< header internal diameter: the opening + 0.03 m [m]
inline constexpr Int kDistribOpening = 9;         //!< core opening [m]
inline constexpr Int kDistribLayerHeight = 26;  //!< [m]

// Ends of a distributor set (the second index of `Distrib` and `Idistrib`).
inline constexpr Int kInletEndOfSet = 1;
inline constexpr Int kOutletEndOfSet = 2;
inline constexpr Int kRedistributorEnd = 3;
inline constexpr Int kIntermediateEnd = 4;

}  // namespace pf
