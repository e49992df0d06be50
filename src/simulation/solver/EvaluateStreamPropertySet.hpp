#pragma once
// The stream properties of the liquid at one state, all five at once. No
// routine of the engine calls it.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The density [kg/m3], specific heat [J/(kg K)], viscosity [Pa s], thermal
//! conductivity [W/(m K)] and surface tension [N/m] of `stream`'s liquid (a
//! second liquid mixed in where it forms) at `temperature` [K] and
//! `pressure` [Pa], into `results` at the places of a phase value record
//! (`kValueDensity` to `kValueFifth`, StreamPhaseProperties.hpp), from its
//! tables read with straight lines; `status` is the property evaluation's (a
//! stream without tables leaves `results` as they were).
void EvaluateStreamPropertySet(Int stream, Real temperature, Real pressure, Int& status, RealArray1<5>& results);

}  // namespace pf
