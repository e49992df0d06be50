#pragma once
// The local coefficient block: the result of one local evaluation in a fin
// passage (film coefficient, fin efficiency, conductance and profile factors,
// pressure-gradient parts), which the caller reads right after the call; and
// the raw copy of an evaluation of flow across the fins, for a caller that
// evaluates such an element together with a normal one. Cleared at the run
// start; every evaluation overwrites the words it writes.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Words 1 to 23 are reals; word 24, the fin slot of the evaluation, is the
//! integer `finSlot`. Words 1 and 21 to 23 are not written by the evaluation.
struct LocalCoefficientBlock {
    static constexpr Int RealWords = 23;
    RealArray1<RealWords> words{FillWith, NotGivenReal};
    Int finSlot = 0;  //!< word 24
};

// Named words of `localCoefficientBlock.words`. Lengths are the element's
// length and width the caller passes; gradients are negative along the flow.
inline constexpr Int kLcbSpecificEnthalpy = 2;  //!< [J/kg]
inline constexpr Int kLcbTemperature = 3;       //!< [K]
//! Conductance of the passage (P1' U1 + eta P2' h) x width x length x area factor [W/K].
inline constexpr Int kLcbConductance = 4;
//! Fin-efficiency derivative term d_eta P2' h x width x length x area factor [W/K].
inline constexpr Int kLcbEfficiencyDerivativeTerm = 5;
inline constexpr Int kLcbProfileFactor = 6;        //!< (1 - exp(-v)) / v
inline constexpr Int kLcbSecondProfileFactor = 7;  //!< min(0.5, (1 - word 6) / v)
inline constexpr Int kLcbVapourFraction = 8;       //!< quality x
inline constexpr Int kLcbVoidFraction = 9;         //!< 0 for a liquid, 1 for a vapour
inline constexpr Int kLcbFilmCoefficient = 10;     //!< h with fouling [W/(m2 K)]
//! Reynolds number of the liquid flow (of the stream in single-phase liquid,
//! of the liquid fraction in two-phase), else 0.
inline constexpr Int kLcbLiquidReynolds = 11;
inline constexpr Int kLcbVapourReynolds = 12;  //!< of the vapour flow, else 0
inline constexpr Int kLcbFinEfficiency = 13;
inline constexpr Int kLcbFinEfficiencyDerivative = 14;
inline constexpr Int kLcbFrictionGradient = 15;  //!< [Pa/m]
inline constexpr Int kLcbGravityGradient = 16;   //!< [Pa/m]
inline constexpr Int kLcbPressureChange = 17;    //!< (word 15 + word 16) x length [Pa]
//! Velocity-head term [Pa]: G^2/(2 rho) in single phase, qL/(1.0001 - alpha)
//! + qV/(alpha + 0.0001) in two-phase.
inline constexpr Int kLcbVelocityHead = 18;
inline constexpr Int kLcbMassFlux = 19;  //!< flow per width over the fin's flow area [kg/(m2 s)]
inline constexpr Int kLcbPressure = 20;  //!< magnitude of the pressure [Pa]

// The solver's point evaluation calls the block's values by other names; it
// evaluates per unit width and length (width and length 1), so that word 4 is
// a coefficient [W/(m2 K)]:
//   StreamCoefficient     word 10 (kLcbFilmCoefficient)
//   EffectiveCoefficient  word 4  (kLcbConductance): referred to the wall,
//                                  with fin efficiency and wall resistance
//   SecondaryCoefficient  word 5  (kLcbEfficiencyDerivativeTerm)
//   FinEfficiency         word 13; FinCouplingTerm word 14
//   LiquidCoefficient     word 11 and VapourCoefficient word 12: the liquid
//                         and vapour Reynolds numbers, not coefficients
//   VoidFraction          word 9
//   FrictionGradient      word 15; GravityGradient word 16
//   AccelerationGradient  none: the evaluation gives no acceleration gradient
//                         (the solver takes 0 in a fin passage).

extern LocalCoefficientBlock localCoefficientBlock;

//! After an evaluation of flow across the fins: nine words of the block, in
//! the order of `kLcrFromBlock`.
struct LocalCoefficientRaw {
    static constexpr Int Words = 9;
    RealArray1<Words> words{FillWith, NotGivenReal};
};

// Named words of `localCoefficientRaw.words`.
inline constexpr Int kLcrFilmCoefficient = 1;
inline constexpr Int kLcrConductance = 2;
inline constexpr Int kLcrEfficiencyDerivativeTerm = 3;
inline constexpr Int kLcrFinEfficiency = 4;
inline constexpr Int kLcrFinEfficiencyDerivative = 5;
inline constexpr Int kLcrLiquidReynolds = 6;
inline constexpr Int kLcrVapourReynolds = 7;
inline constexpr Int kLcrVoidFraction = 8;
inline constexpr Int kLcrFrictionGradient = 9;

//! The block word each raw word copies, raw word 1 first.
inline constexpr Int kLcrFromBlock[LocalCoefficientRaw::Words] = {
    kLcbFilmCoefficient,         kLcbConductance,    kLcbEfficiencyDerivativeTerm, kLcbFinEfficiency,
    kLcbFinEfficiencyDerivative, kLcbLiquidReynolds, kLcbVapourReynolds,           kLcbVoidFraction,
    kLcbFrictionGradient,
};

extern LocalCoefficientRaw localCoefficientRaw;

}  // namespace pf
