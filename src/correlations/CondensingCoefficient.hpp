#pragma once
// The film coefficient of a condensing stream in a passage: a shear-enhanced
// liquid coefficient, a gravity film whose Nusselt number follows the film
// Reynolds number, a shear-controlled film, and their combinations by regime,
// ended by the vapour-side resistance of a mixture. A pure calculation: no
// store is written and no message is recorded.

#include "properties/state/LocalStreamState.hpp"
#include "support/Types.hpp"

namespace pf {

//! Regime codes of `ComputeCondensingCoefficient`.
inline constexpr Int kCondensingShearEnhanced = 1;         //!< the shear-enhanced liquid coefficient only
inline constexpr Int kCondensingLaminarFilmShear = 2;      //!< laminar gravity film with the shear correction
inline constexpr Int kCondensingGravityFilm = 3;           //!< gravity film only (so is any code not named here)
inline constexpr Int kCondensingFilmShear = 4;             //!< gravity film with the shear correction
inline constexpr Int kCondensingFilmRootSumSquare = 5;     //!< root-sum-square of gravity and shear-controlled film
inline constexpr Int kCondensingLargerOfFilmAndShear = 6;  //!< the larger of gravity film and shear-enhanced
//! The larger of gravity film and the larger of (film + shear-enhanced)/2 and
//! the liquid-only coefficient.
inline constexpr Int kCondensingFilmOrMean = 7;
inline constexpr Int kCondensingShearControlled = 10;  //!< shear-controlled film only

//! The mixture switch: off weights the vapour-side resistance fully.
inline constexpr Int kMixtureWeightingOff = 0;
inline constexpr Int kMixtureWeightingOn = 1;

//! The condensing coefficient h [W/(m2 K)] of a stream at `state` (liquid and
//! vapour properties, surface tension, quality, dT/dh) at mass flux G
//! [kg/(m2 s)] in a passage of hydraulic diameter Dh [m]. frictionGradient
//! [Pa/m] sets the wall shear stress Dh |gradient| / 4 of regimes 2, 4, 5 and
//! 10; liquidOnlyCoefficient is that of the whole flow as liquid and
//! vapourCoefficient the vapour's [W/(m2 K)]; where one below 0.001 would be
//! a base or a resistance, Dittus-Boelter's takes its place. A mixture (dT/dh
//! of 1e-10 or more) adds the vapour-side resistance x cpV dT/dh / hV,
//! weighted by 0.8 J + 0.2 (J the vapour's share of the heat capacity) unless
//! the mixture switch is off.
void ComputeCondensingCoefficient(Int regime, Int mixtureSwitch, Real massFlux, Real hydraulicDiameter,
                                  const LocalStreamState& state, Real frictionGradient, Real liquidOnlyCoefficient,
                                  Real vapourCoefficient, Real& coefficient);

}  // namespace pf
