#pragma once
// The flow-boiling coefficient of a stream in a passage: a convective part
// built on the liquid (and vapour) film coefficients the caller supplies, a
// nucleate-boiling part, a suppression for wide-boiling mixtures, and an
// iteration of the wall temperature or heat flux where the wall condition asks
// for it. A pure calculation: no store is written and no message is recorded.

#include "properties/state/LocalStreamState.hpp"
#include "support/Types.hpp"

namespace pf {

//! The wall condition of a `BoilingRequest`.
inline constexpr Int kBoilingHeatFluxGiven = 1;
inline constexpr Int kBoilingWallTemperatureGiven = 2;
inline constexpr Int kBoilingHeatingMediumGiven = 3;

//! The method codes of a `BoilingRequest`: 0 chooses Shah for a horizontal
//! passage (|sine| below 0.5) and 30 otherwise; 11 to 19 are the second
//! convection-number family, 20 to 29 the Chen family (21 with the
//! exponential mixture factor), 31 and above Stephan-Abdelsalam nucleate
//! boiling with the Martinelli convection. Codes 1 to 9 and negative codes
//! name no method.
inline constexpr Int kBoilingChooseMethod = 0;
inline constexpr Int kBoilingShah = 10;
inline constexpr Int kBoilingConvectionNumberFamily = 11;
inline constexpr Int kBoilingChen = 20;
inline constexpr Int kBoilingChenExponentialMixture = 21;
inline constexpr Int kBoilingStephanAbdelsalam = 30;  //!< with the two-phase multiplier convection
inline constexpr Int kBoilingStephanAbdelsalamMartinelli = 31;

//! Status of `ComputeBoilingCoefficient`.
inline constexpr Int kBoilingConverged = 0;
inline constexpr Int kBoilingNotConverged = 1;              //!< no convergence within 12 passes
inline constexpr Int kBoilingMixtureRatioLimited = -1;      //!< methods below 20: ratio r held at 1
inline constexpr Int kBoilingMixtureFactorAboveOne = -2;    //!< methods below 20: factor m held at 1
inline constexpr Int kBoilingMixtureFactorBelowLeast = -3;  //!< methods below 20: factor m held at 0.4

struct BoilingRequest {
    Int mode = kBoilingWallTemperatureGiven;  //!< the wall condition
    Int method = kBoilingChooseMethod;
};

struct BoilingResult {
    Real coefficient = 0.0;      //!< total coefficient h [W/(m2 K)]
    Real nucleate = 0.0;         //!< nucleate part hNB [W/(m2 K)] (methods 20 and above)
    Real convective = 0.0;       //!< convective part hC [W/(m2 K)] (methods 20 and above)
    Real mixtureFactor = 1.0;    //!< mixture factor Fm
    Real vapourSideRatio = 0.0;  //!< hV / Z of the vapour-side resistance [W/(m2 K)]; 0 for a narrow-boiling stream
};

//! The boiling coefficient of a stream at `state` (the liquid and vapour
//! properties, the surface tension, dT/d ln p at the bubble point, the latent
//! heat, the bubble and dew temperatures, the pressure, temperature, quality
//! and dT/dh) in a passage of hydraulic diameter Dh [m] at mass flux G
//! [kg/(m2 s)] inclined by `sine`. heatFlux [W/m2] and wallTemperature [K] are
//! in and out: the mode says which is given; mediumTemperature [K] and
//! mediumCoefficient [W/(m2 K)] are read in mode 3 only. A liquid coefficient
//! below 1e-6 is replaced by Dittus-Boelter's, a vapour coefficient is at
//! least the laminar 3.66 kV/Dh. status is 0, 1 (no convergence within 12
//! passes) or -1 to -3 (a limit met in the mixture correction of methods
//! below 20). A mode outside 1 to 3 or a method code that names no method
//! raises InternalError.
void ComputeBoilingCoefficient(const BoilingRequest& request, Real massFlux, Real hydraulicDiameter, Real sine,
                               Real& heatFlux, Real& wallTemperature, Real mediumTemperature, Real liquidCoefficient,
                               Real vapourCoefficient, Real mediumCoefficient, const LocalStreamState& state,
                               BoilingResult& result, Int& status);

}  // namespace pf
