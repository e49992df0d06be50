#pragma once
// The stream properties of the liquid at one state, all five at once. No
// routine of the engine calls it.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Positions of `EvaluateStreamPropertySet`'s results.
inline constexpr Int kPropertySetDensity = 1;         //!< [kg/m3]
inline constexpr Int kPropertySetSpecificHeat = 2;    //!< [J/(kg K)]
inline constexpr Int kPropertySetViscosity = 3;       //!< [Pa s]
inline constexpr Int kPropertySetConductivity = 4;    //!< [W/(m K)]
inline constexpr Int kPropertySetSurfaceTension = 5;  //!< [N/m]

//! The density, specific heat, viscosity, thermal conductivity and surface
//! tension of `stream`'s liquid (a second liquid mixed in where it forms) at
//! `temperature` [K] and `pressure` [Pa], from its tables read with straight
//! lines; `status` is the property evaluation's (a stream without tables
//! leaves `results` as they were).
void EvaluateStreamPropertySet(Int stream, Real temperature, Real pressure, Int& status, RealArray1<5>& results);

}  // namespace pf
