#pragma once
// Named words of `Aoption`, the real run options of the array model. Only the
// words the engine reads or writes are named.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAoptionHighestInletTemperature = 5;  //!< highest accepted stream inlet temperature [K]
inline constexpr Int kAoptionLowestInletTemperature = 6;   //!< lowest accepted stream inlet temperature [K]

}  // namespace pf
