#pragma once
// Named values and ends of the `HeaderNozzleResults` (the third part of the
// `StreamLossTables`): (value, end, stream).

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kNozzlePressureChange = 1;  //!< [Pa], negative for a loss
inline constexpr Int kNozzleVelocityHead = 2;    //!< velocity-head change [Pa]
inline constexpr Int kNozzleVelocity = 3;        //!< [m/s]
inline constexpr Int kNozzleDensity = 4;         //!< fluid density at the nozzle [kg/m3]

inline constexpr Int kInletNozzleEnd = 1;
inline constexpr Int kOutletNozzleEnd = 2;

}  // namespace pf
