#pragma once
// Named words of `Aoption`, the real run options of the array model. Only the
// words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAoptionHeatLeak = 1;                 //!< [W] (022.1)
inline constexpr Int kAoptionHeatLeakUniformity = 2;       //!< (022.2)
inline constexpr Int kAoptionAreaFactor = 4;               //!< (022.4)
inline constexpr Int kAoptionHighestInletTemperature = 5;  //!< highest accepted stream inlet temperature [K]
inline constexpr Int kAoptionLowestInletTemperature = 6;   //!< lowest accepted stream inlet temperature [K]
inline constexpr Int kAoptionFractionOfMaximumLoad = 7;    //!< estimated fraction of the maximum load (021.4)
inline constexpr Int kAoptionConductivityB =
    8;  //!< metal conductivity B, by default at the highest inlet temperature [W/(m K)] (105.3)
inline constexpr Int kAoptionConductivityA =
    9;  //!< metal conductivity A, by default at the lowest inlet temperature [W/(m K)] (105.4)
inline constexpr Int kAoptionMaxEntrainment = 10;      //!< maximum entrainment fraction of a kettle (123.4)
inline constexpr Int kAoptionDesignFlowScaling = 11;   //!< (023.1)
inline constexpr Int kAoptionDesignAreaScaling = 12;   //!< (023.2)
inline constexpr Int kAoptionDesignSectionRatio = 13;  //!< depth over width of the cross-section (102.5)
inline constexpr Int kAoptionDesignMaxLength = 14;     //!< [m] (103.4)
inline constexpr Int kAoptionDesignMaxWidth = 15;      //!< [m] (103.5)
inline constexpr Int kAoptionDesignMaxDepth = 16;      //!< [m] (103.6)
//! Distance of load split point k from end A at word kAoptionFirstSplitDistance
//! + k - 1, k = 1 to 6 [m] (028.k)
inline constexpr Int kAoptionFirstSplitDistance = 21;
//! Distance from end A of the result point that split point k was snapped to,
//! at word kAoptionFirstSnappedDistance + k - 1 [m]
inline constexpr Int kAoptionFirstSnappedDistance = 31;

}  // namespace pf
