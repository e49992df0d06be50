#pragma once
// Thermal conductivity of the exchanger metals, from a fixed table over
// 4 K to 1000 K. The core and metal check takes its conductivity defaults from
// it; the wall conduction of the simulation and the design asks it too.

#include "support/Types.hpp"

namespace pf {

//! `MetalCode` of the exchanger metal (item 105.1).
inline constexpr Int kMetalAluminium = 1;
inline constexpr Int kMetalStainless = 2;
inline constexpr Int kMetalTitanium = 3;

//! Conductivity [W/(m K)] of metal `metalCode` at `temperature_K`: linear in
//! the table between its points, the 1000 K value above 1000 K, the 4-20 K
//! line extrapolated below 4 K but held between half the 4 K value and twice
//! the 1000 K value. An unknown metal code gives 10 W/(m K).
Real GetMetalConductivity(Int metalCode, Real temperature_K);

}  // namespace pf
