#pragma once
// Named slots of `StreamAxialResults`(slot, row, stream), the state at the
// outlet of each sector of a stream's path, each with the host key that reads
// it.

#include "support/Types.hpp"

namespace pf {

inline constexpr Int kAxialDistance = 1;                  //!< `StreamX_Distance` [m]
inline constexpr Int kAxialMassFlux = 2;                  //!< `StreamX_MassFlux` [kg/(m2 s)]
inline constexpr Int kAxialMassFluxBalanced = 3;          //!< `StreamX_MassFluxBalanced` [kg/(m2 s)]
inline constexpr Int kAxialPressureChange = 4;            //!< `StreamX_PressureChange` [Pa]
inline constexpr Int kAxialFractionalPressureChange = 5;  //!< `StreamX_FractionalPressureChange`
inline constexpr Int kAxialOutletPressure = 6;            //!< `StreamX_OutletPressure` [Pa]
inline constexpr Int kAxialOutletTemperature = 7;         //!< `StreamX_OutletTemperature` [K]
inline constexpr Int kAxialOutletQuality = 8;             //!< `StreamX_OutletMassQuality`
inline constexpr Int kAxialXpassNumber = 9;               //!< `StreamX_XpassNumber`
inline constexpr Int kAxialPointNumber = 10;              //!< `StreamX_PointNumber`
inline constexpr Int kAxialSectorNumber = 11;             //!< no key
inline constexpr Int kAxialCellPosition = 12;             //!< no key

}  // namespace pf
