#pragma once
// The vapour-pressure equation of a run component.

#include "support/Types.hpp"

namespace pf {

//! Modes of EvaluateVapourPressure.
inline constexpr Int kVapourPressureAtTemperature = 2;      //!< T in, p out
inline constexpr Int kSaturationTemperatureAtPressure = 1;  //!< p in, T out
//! As 1, and a liquid-only component with a saturation table gets its boiling point.
inline constexpr Int kSaturationTemperatureOfLiquid = -1;
//! The answers of a component without saturation; a temperature below
//! kLowestSaturationTemperature_K is read as none.
inline constexpr Real kNoSaturationTemperature_K = 1.0;
inline constexpr Real kNoVapourPressure_Pa = 1.0;
inline constexpr Real kLowestSaturationTemperature_K = 1.01;

//! The vapour pressure [Pa] of run component `component` at temperature_K
//! (mode 2), or its saturation temperature [K] at pressure_Pa (modes 1 and
//! -1), from its Wagner or Antoine equation (D at or above 1e15: Antoine)
//! between the equation's lower limit and the critical point, the straight
//! line in 1/T through those two ends outside them, or its saturation table
//! when it has no equation with a usable range. A component that is not
//! two-phase, or has neither an equation nor table rows, has no saturation:
//! 1 K or 1 Pa. Writes only the output argument.
void EvaluateVapourPressure(Int component, Int mode, Real& temperature_K, Real& pressure_Pa);

}  // namespace pf
