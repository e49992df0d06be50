#pragma once
// Floors the solver's steps share to keep their arithmetic finite.

#include "support/Types.hpp"

namespace pf {

//! Mass flows that divide are taken as at least this [kg/s].
inline constexpr Real kLeastMassFlow_kg_s = 1e-6;

}  // namespace pf
