#pragma once
// The pipe-flow correlations: the loss coefficients of a pipe element, the
// two-phase void fraction of an inclined pipe, the two-phase flow pattern of a
// pipe, the frictional pressure gradient of a passage whose friction factor
// comes from a fin's performance table, and the two-phase combination of the
// gradients of the two phases flowing alone. Pure calculations on the values
// passed: no store is written and no message is recorded.
//
// Units: mass flux [kg/(m2 s)], diameters and lengths [m], densities [kg/m3],
// viscosities [Pa s], pressure gradients [Pa/m], coefficients in velocity
// heads. A sine of inclination is positive for upward flow.

#include <cmath>

#include "support/Types.hpp"

namespace pf {

//! The qualities that bound a two-phase flow: below the first the flow is
//! taken as liquid alone, above the second as vapour alone (the void fraction,
//! the friction gradient and its two-phase combination).
inline constexpr Real kLiquidAloneBelowQuality = 1.0e-6;
inline constexpr Real kVapourAloneAboveQuality = 0.9999;

//! The coefficient of fully turbulent flow in a pipe of diameter D [m] by
//! Dittus and Boelter, Nu = 0.023 Re^0.8 Pr^0.4, for a fluid of conductivity
//! k [W/(m K)]: the stand-in of the boiling and condensing coefficients for a
//! film coefficient their caller did not give [W/(m2 K)].
inline Real DittusBoelterCoefficient(Real reynolds, Real prandtl, Real conductivity, Real diameter) {
    return 0.023 * std::pow(reynolds, 0.8) * std::pow(prandtl, 0.4) * conductivity / diameter;
}

//! `FrictionMode`: what the loss coefficient of `ComputePipeLossFactors` is.
inline constexpr Int kFrictionSinglePhasePipe = 1;  //!< straight pipe, single phase
inline constexpr Int kFrictionPhaseOfTwoPhase = 2;  //!< straight pipe, one phase of a two-phase flow
inline constexpr Int kFrictionBend = 3;             //!< a bend
inline constexpr Int kFrictionOneVelocityHead = 4;  //!< a fixed loss of one velocity head

//! `VoidFractionRangeFlag` of `ComputeVoidFraction`.
inline constexpr Int kVoidFractionComputed = 0;       //!< computed, or no two-phase calculation needed
inline constexpr Int kVoidFractionOutsideRange = -1;  //!< computed from inputs outside the fitted range
inline constexpr Int kVoidFractionUnusableInput = 1;  //!< not computed: an input is unusable

//! `FlowPatternCode` of `ComputeTwoPhaseFlowRegime`: the region of the map in
//! use plus the map's offset (regions 1 to 5 of the horizontal map, 1 to 5 of
//! the vertical upflow map, 1 to 3 of the vertical downflow map), or outside.
inline constexpr Int kHorizontalMapCodes = 0;
inline constexpr Int kUpflowMapCodes = 10;
inline constexpr Int kDownflowMapCodes = 20;
inline constexpr Int kOutsideFlowPatternMap = -1;

//! Regions of the horizontal map (`ClassifyHorizontalFlowPattern`), those of
//! Taitel and Dukler, AIChE Journal 22 (1976) 47-55.
inline constexpr Int kStratifiedSmoothFlow = 1;
inline constexpr Int kStratifiedWavyFlow = 2;
inline constexpr Int kAnnularFlow = 3;
inline constexpr Int kIntermittentFlow = 4;
inline constexpr Int kDispersedBubbleFlow = 5;
inline constexpr Int kOutsideHorizontalMap = 6;

//! Directions of `ClassifyVerticalFlowPattern`, and the region each gives for
//! a point outside its map.
inline constexpr Int kDownflowDirection = 2;
inline constexpr Int kUpflowDirection = 3;
inline constexpr Int kOutsideDownflowMap = 4;
inline constexpr Int kOutsideUpflowMap = 6;

//! The loss coefficients of a pipe element of `diameter` after one of
//! `neighbourDiameter`, in velocity heads of this element: the area-change
//! coefficient (0 within 1 % of equal areas, 0.5 for an entry from a vessel
//! (area ratio below 0.001), Borda-Carnot (a - 1)^2 for an expansion to area
//! ratio a, 0.2 (1 - a^2) for a contraction) and the element's own loss
//! coefficient by `mode` (a `FrictionMode`): 4 f L / D with the Fanning factor
//! of a straight pipe, the loss of a bend (of length / diameter), or 1. An
//! unknown mode raises InternalError.
void ComputePipeLossFactors(Int mode, Real massFlux, Real diameter, Real neighbourDiameter, Real length, Real viscosity,
                            Real& areaChangeCoefficient, Real& lossCoefficient);

//! The void fraction of a two-phase flow in a pipe inclined by the given sine,
//! from a correlation of the velocity ratio S (vapour to liquid velocity, at
//! least 1, so that the void fraction never exceeds the homogeneous one).
//! Quality below 1e-6 gives void fraction 0, above 0.9999 gives 1 (flag 0); an
//! unusable input gives 1 with S = 1 (flag 1); inputs outside the fitted range
//! give the computed values with flag -1.
void ComputeVoidFraction(Real massFlux, Real quality, Real liquidDensity, Real vapourDensity, Real liquidViscosity,
                         Real vapourViscosity, Real diameter, Real sineOfInclination, Real& velocityRatio,
                         Real& voidFraction, Int& rangeFlag);

//! The two-phase flow pattern of a pipe (a `FlowPatternCode`) and the two map
//! coordinates it was read at: a horizontal pipe (|sine| below 0.5) on the
//! map of Taitel and Dukler (first coordinate X; second K for stratified
//! flow, F for annular flow, T otherwise), upflow on the momentum fluxes
//! P = rhoL jL^2 and Q = rhoV jV^2 [kg/(m s2)], downflow on the superficial
//! velocities jL and jV [m/s]. The friction factors are the Fanning factors of
//! each phase flowing alone. Outside the map the code is -1 and the
//! coordinates are still returned.
void ComputeTwoPhaseFlowRegime(Real liquidDensity, Real vapourDensity, Real liquidViscosity, Real quality,
                               Real massFlux, Real sineOfInclination, Real liquidFrictionFactor,
                               Real vapourFrictionFactor, Real diameter, Real& firstCoordinate, Real& secondCoordinate,
                               Int& flowPattern);

//! The region 1 to 5 of the horizontal map of the Taitel-Dukler parameters X,
//! F, K and T, its boundary curves in closed form, or 6 outside the map.
Int ClassifyHorizontalFlowPattern(Real X, Real F, Real K, Real T);

//! The region of a vertical map: downflow (direction 2) on jL and jV, regions
//! 1 to 3 or 4 outside; upflow (direction 3) on P and Q, regions 1 to 5 or 6
//! outside. Any other direction raises InternalError.
Int ClassifyVerticalFlowPattern(Int direction, Real first, Real second);

//! The frictional pressure gradient [Pa/m, negative along the flow] of a
//! passage of the given hydraulic diameter whose Fanning factors are those of
//! fin slot `finSlot`'s performance table at each phase's Reynolds number;
//! two-phase (quality above 1e-6 and up to 0.9999) by
//! `ComputeTwoPhaseFrictionMultiplier` of the two phases' own gradients.
Real ComputePipeFrictionGradient(Int finSlot, Real massFlux, Real quality, Real liquidDensity, Real vapourDensity,
                                 Real liquidViscosity, Real vapourViscosity, Real hydraulicDiameter);

//! The two-phase frictional gradient L + C sqrt(L V) + V of the gradients L
//! and V of the liquid and the vapour flowing alone, with a Chisholm-type
//! coefficient C of the mass flux and the property ratios. A positive length
//! parameter a scales C by (10^(-200 a / Dh) + 1) / 2: flow across the fins
//! passes a = 0.1 Dh, which halves it. Quality below 1e-6 gives L, above
//! 0.9999 gives V (flag 0); a density, viscosity or diameter not above 0, a
//! negative length parameter or gradients of opposite signs give V with
//! flag 1.
void ComputeTwoPhaseFrictionMultiplier(Real massFlux, Real quality, Real liquidDensity, Real vapourDensity,
                                       Real liquidViscosity, Real vapourViscosity, Real hydraulicDiameter,
                                       Real lengthParameter, Real liquidGradient, Real vapourGradient,
                                       Real& twoPhaseGradient, Int& flag);

}  // namespace pf
