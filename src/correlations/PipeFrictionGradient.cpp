// The frictional pressure gradient of a passage from a fin's friction
// factors, and the two-phase combination of the gradients of the two phases
// flowing alone, L + C sqrt(L V) + V, in the manner of Chisholm (Int. J. Heat
// Mass Transfer 10 (1967) 1767-1778).
#include <algorithm>
#include <cmath>

#include "correlations/FinPerformance.hpp"
#include "correlations/PipeFlow.hpp"

namespace pf {

namespace {

// The liquid and vapour flows of a two-phase point never vanish: the liquid
// Reynolds number and gradient take 1.0001 - x, the vapour Reynolds number
// x + 0.0001.
constexpr Real kFlowFractionMargin = 0.0001;

// The coefficient C: the least property group Y, the mass flux below which an
// effective flux grows again, and the growth of the length parameter's
// reduction with a / Dh.
constexpr Real kLeastPropertyGroup = 0.00316;
constexpr Real kLowMassFlux = 300.0;  // [kg/(m2 s)]
constexpr Real kLengthReductionRate = 200.0;

//! The Fanning factor of fin slot `finSlot` at Re, from its table.
Real FinFanningFactor(Int finSlot, Real reynolds) {
    Real friction = 0.0;
    Real colburnJ = 0.0;
    InterpolateFinPerformance(finSlot, reynolds, friction, colburnJ);
    return friction;
}

}  // namespace

Real ComputePipeFrictionGradient(Int finSlot, Real massFlux, Real quality, Real liquidDensity, Real vapourDensity,
                                 Real liquidViscosity, Real vapourViscosity, Real hydraulicDiameter) {
    const Real G = massFlux;
    const Real Dh = hydraulicDiameter;
    if (quality > kVapourAloneAboveQuality || quality <= kLiquidAloneBelowQuality) {
        const bool vapour = quality > kVapourAloneAboveQuality;
        const Real density = vapour ? vapourDensity : liquidDensity;
        const Real viscosity = vapour ? vapourViscosity : liquidViscosity;
        const Real f = FinFanningFactor(finSlot, G * Dh / viscosity);
        return -2.0 * f * G * G / (density * Dh);
    }
    const Real liquidFraction = 1.0 + kFlowFractionMargin - quality;
    const Real fL = FinFanningFactor(finSlot, liquidFraction * G * Dh / liquidViscosity);
    const Real fV = FinFanningFactor(finSlot, (quality + kFlowFractionMargin) * G * Dh / vapourViscosity);
    const Real liquidGradient = -2.0 * fL * G * G * liquidFraction * liquidFraction / (Dh * liquidDensity);
    const Real vapourGradient = -2.0 * fV * G * G * quality * quality / (Dh * vapourDensity);
    Real gradient = 0.0;
    Int flag = 0;
    ComputeTwoPhaseFrictionMultiplier(G, quality, liquidDensity, vapourDensity, liquidViscosity, vapourViscosity, Dh,
                                      0.0, liquidGradient, vapourGradient, gradient, flag);
    return gradient;
}

void ComputeTwoPhaseFrictionMultiplier(Real massFlux, Real quality, Real liquidDensity, Real vapourDensity,
                                       Real liquidViscosity, Real vapourViscosity, Real hydraulicDiameter,
                                       Real lengthParameter, Real liquidGradient, Real vapourGradient,
                                       Real& twoPhaseGradient, Int& flag) {
    flag = 0;
    const Real x = quality;
    if (x < kLiquidAloneBelowQuality) {
        twoPhaseGradient = liquidGradient;
        return;
    }
    twoPhaseGradient = vapourGradient;
    if (x > kVapourAloneAboveQuality) return;
    // Written as "not above 0" so that a value that is not a number is unusable too.
    const bool usable = liquidDensity > 0.0 && vapourDensity > 0.0 && liquidViscosity > 0.0 && vapourViscosity > 0.0 &&
                        hydraulicDiameter > 0.0 && lengthParameter >= 0.0;
    const bool oppositeSigns =
        (liquidGradient < 0.0 && vapourGradient > 0.0) || (liquidGradient > 0.0 && vapourGradient < 0.0);
    if (!usable || oppositeSigns) {
        flag = 1;
        return;
    }

    const Real rhoL = liquidDensity;
    const Real rhoV = vapourDensity;
    const Real Y = std::max(kLeastPropertyGroup, (rhoV / rhoL) * std::pow(liquidViscosity / vapourViscosity, 0.2));
    Real G = massFlux;
    if (G < kLowMassFlux) G = (kLowMassFlux - G) * (kLowMassFlux - G) / 40.0 + kLowMassFlux;
    const Real w = 0.16 * std::pow(std::log10(Y) + 2.5, 2);
    Real C = 32.0 * std::pow(1.0 - w, 3) / (0.005664 * std::pow(G, 0.8) + 1.0) + 2.0;

    // Neither above B, the coefficient of the homogeneous flow with equal
    // friction factors, nor below the homogeneous-density value C3 where
    // that lies under B.
    const Real B = std::sqrt(rhoL / rhoV) + std::sqrt(rhoV / rhoL);
    if (C <= B) {
        const Real homogeneousDensity = rhoV * rhoL / (x * rhoL + (1.0 - x) * rhoV);
        const Real C3 = std::sqrt(homogeneousDensity / rhoV) * std::pow(rhoL / rhoV, 0.125);
        if (C3 > C) C = std::min(C3, B);
    }
    if (lengthParameter > 0.0)
        C *= (std::pow(10.0, -kLengthReductionRate * lengthParameter / hydraulicDiameter) + 1.0) / 2.0;
    if (vapourGradient < 0.0) C = -C;
    twoPhaseGradient = liquidGradient + C * std::sqrt(liquidGradient * vapourGradient) + vapourGradient;
}

}  // namespace pf
