#pragma once
// Named words of `Aoption`, the real run options of the array model. Only the
// words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAoptionHighestInletTemperature = 5;  //!< highest accepted stream inlet temperature [K]
inline constexpr Int kAoptionLowestInletTemperature = 6;   //!< lowest accepted stream inlet temperature [K]
inline constexpr Int kAoptionConductivityB = 8;            //!< metal conductivity at end A [W/(m K)] (105.3)
inline constexpr Int kAoptionConductivityA = 9;            //!< metal conductivity at end B [W/(m K)] (105.4)
inline constexpr Int kAoptionMaxEntrainment = 10;          //!< maximum entrainment fraction of a kettle (123.4)

}  // namespace pf
