#pragma once
// Quantities of a stream's two-phase curve at any pressure between or beyond
// its pressure levels (one data set each): the bubble and dew temperatures
// with their slopes along ln p, the effective latent heat and the curve's
// slopes at a temperature, and the specific enthalpies of the liquid and the
// vapour phase. The level (or the two levels) bracketing the pressure is
// chosen, its bubble and dew points are moved to the pressure along ln p, its
// curve is read at the temperature mapped into its own frame, and two levels
// are blended linearly in pressure.
//
// The pressure argument p [Pa]: above 0.001 a pressure, treated as the
// stream's first data set's pressure-dependence code says; from -0.001
// (excluded) to 0.001 the first level alone, unmoved; -0.001 or below the
// pressure |p| with the points moved along ln p whatever the code. A stream
// without data sets gets its outputs NotGivenReal and status 1. Neither
// routine logs a message.

#include "properties/state/LocalStreamState.hpp"
#include "support/Types.hpp"

namespace pf {

//! Modes of `InterpolateStreamStateAtPressure`; any other value reads as the first.
inline constexpr Int kPhaseEnthalpiesAtTemperatures = 1;  //!< hL at TL and hV at TV
inline constexpr Int kLiquidTemperatureAtEnthalpy = 2;    //!< TL for the given hL
inline constexpr Int kBubbleState = 4;                    //!< TL = TV at the bubble point, hL, hV
inline constexpr Int kDewState = 5;                       //!< TL = TV at the dew point, hL, hV

//! Statuses of both routines.
inline constexpr Int kLevelQuantitiesFound = 0;
//! Level quantities: T more than 0.01 K outside the two-phase band (the items
//! come from its nearer end). Phase enthalpies: the stream's first level has
//! no two-phase range, or the mode-2 search did not converge in 10 steps.
inline constexpr Int kLevelQuantitiesApproximate = 1;

//! Items 6, 8, 9, 16, 18, 19 and 25 to 28 of `state` at pressure p and the
//! state's temperature T [K]. A stream whose level has no two-phase range gets
//! its molecular weight in item 9 and NotGivenReal in the others.
void InterpolateLevelQuantitiesAtPressure(Int stream, Real p, Real T, LocalStreamState& state, Int& status);

//! Phase temperatures TL, TV [K] and specific enthalpies hL, hV [J/kg] at
//! pressure p, as the mode says. method 0 reads the phase enthalpies with
//! straight lines, any other value is `InterpolateTable1D`'s method. In mode 2
//! a TL below 0.1 K asks for a starting value. A stream without a two-phase
//! range gets the one phase of its first point from the stream state, status 1.
void InterpolateStreamStateAtPressure(Int stream, Int method, Int mode, Real p, Real& TL, Real& TV, Real& hL, Real& hV,
                                      Int& status);

}  // namespace pf
