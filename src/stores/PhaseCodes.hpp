#pragma once
// The phase codes of the engine, each named once here.

#include "support/Types.hpp"

namespace pf {

//! The phase of a run component (`ComponentPhaseIndicator`).
inline constexpr Int kComponentLiquidOnly = 0;
inline constexpr Int kComponentNonCondensing = 1;
inline constexpr Int kComponentTwoPhase = 2;

}  // namespace pf
