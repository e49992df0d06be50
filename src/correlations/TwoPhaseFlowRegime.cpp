// The two-phase flow pattern of a pipe: the horizontal map of Taitel and
// Dukler (AIChE Journal 22 (1976) 47-55) with its boundary curves in closed
// form, a vertical upflow map on the phases' momentum fluxes (the coordinates
// of Hewitt and Roberts' map) and a vertical downflow map on the superficial
// velocities.
#include <cmath>
#include <string>

#include "correlations/PipeFlow.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

// The horizontal map's boundary curves take decimal logarithms as ln(v) / 2.303
// and powers of ten as exp(2.303 y), as the map has always taken them.
constexpr Real kMapLn10 = 2.303;
Real MapLog10(Real v) { return std::log(v) / kMapLn10; }
Real MapPow10(Real y) { return std::exp(kMapLn10 * y); }

// A pipe is horizontal below this |sine|, else vertical up or down.
constexpr Real kVerticalFromSine = 0.5;

//! Downflow on the superficial velocities jL and jV [m/s].
Int ClassifyDownflow(Real jL, Real jV) {
    if (jL < 0.0 || jV < 0.0) return kOutsideDownflowMap;
    if (jV >= 1.3046 * jL - 0.262) return 1;
    if (jV >= jL - 0.4) return 2;
    return 3;
}

//! Upflow on the momentum fluxes P = rhoL jL^2 and Q = rhoV jV^2 [kg/(m s2)].
Int ClassifyUpflow(Real P, Real Q) {
    if (!(P >= 0.1 && P <= 1.0e6 && Q >= 0.01 && Q <= 1.0e5)) return kOutsideUpflowMap;
    // Up to Q = 57 the map has a band in P between a lower and an upper
    // boundary, each a piecewise power law of Q: region 3 below the band, 4
    // within it, 5 above it.
    if (Q <= 57.0) {
        Real lower = 0.0;
        Real upper = 5200.0;
        if (Q <= 1.0) {
            lower = 6.5 * std::pow(Q / 0.1, 0.4375);
        } else if (Q <= 10.0) {
            lower = 17.8 * std::pow(Q, 0.7496);
        } else if (Q <= 32.0) {
            lower = 100.0 * std::pow(Q / 10.0, 1.4256);
        } else {
            lower = 525.0 * std::pow(Q / 32.0, 3.9719);
        }
        if (Q <= 3.2) {
            upper = 32000.0 * std::pow(Q / 1.15, -1.4175);
        } else if (Q <= 10.0) {
            upper = 7500.0 * std::pow(Q / 3.2, -0.3214);
        }
        if (P > upper) return 5;
        if (P > lower) return 4;
        return 3;
    }
    // Between Q = 57 and 100 the band has closed: region 5 above P = 5200, 3
    // below.
    if (Q <= 100.0) return P > 5200.0 ? 5 : 3;
    // Beyond Q = 100, a lower and an upper boundary in P again: region 3 below
    // the lower, 1 between them, 2 above the upper.
    const Real lower = 10.0 * std::pow(Q / 100.0, -2.5129);
    Real upper = 1150.0;
    if (Q > 3200.0) {
        upper = 1575.0 * std::pow(Q / 3200.0, 0.9016);
    } else if (Q > 1000.0) {
        upper = 1150.0 * std::pow(Q / 1000.0, 0.2704);
    }
    if (P > upper) return 2;
    if (P > lower) return 1;
    return 3;
}

}  // namespace

Int ClassifyHorizontalFlowPattern(Real X, Real F, Real K, Real T) {
    if (!(X >= 0.001 && X <= 10000.0)) return kOutsideHorizontalMap;
    const Real lgX = MapLog10(X);
    // The map is read region by region, each boundary only splitting what the
    // ones before it left: first the stratified boundary (stratified flow
    // below it, annular, intermittent or bubble flow above).
    const Real FA = 1.0 / (2.0 * X + 0.7 * X * X + 0.85);
    if (F <= FA) {
        if (F < 0.001) return kOutsideHorizontalMap;
        // Within stratified flow, the boundary between smooth and wavy flow.
        const Real KC = MapPow10(0.778 - 0.2118 * (lgX + 0.2076) * (lgX + 0.2076));
        return K > KC ? kStratifiedWavyFlow : kStratifiedSmoothFlow;
    }
    if (!(F >= 0.001 && F <= 10.0)) return kOutsideHorizontalMap;
    // Above the stratified boundary, annular flow lies left of X = 1.6.
    if (X <= 1.6) return kAnnularFlow;
    // Right of it, the boundary between intermittent and dispersed bubble flow.
    const Real TD = MapPow10(0.065 - 0.0569 * (lgX + 0.283) * (lgX + 0.283));
    return T > TD ? kDispersedBubbleFlow : kIntermittentFlow;
}

Int ClassifyVerticalFlowPattern(Int direction, Real first, Real second) {
    if (direction == kDownflowDirection) return ClassifyDownflow(first, second);
    if (direction == kUpflowDirection) return ClassifyUpflow(first, second);
    throw InternalError("ClassifyVerticalFlowPattern", "direction " + std::to_string(direction));
}

void ComputeTwoPhaseFlowRegime(Real liquidDensity, Real vapourDensity, Real liquidViscosity, Real quality,
                               Real massFlux, Real sineOfInclination, Real liquidFrictionFactor,
                               Real vapourFrictionFactor, Real diameter, Real& firstCoordinate, Real& secondCoordinate,
                               Int& flowPattern) {
    const Real jV = massFlux * quality / vapourDensity;
    const Real jL = massFlux * (1.0 - quality) / liquidDensity;

    if (std::abs(sineOfInclination) < kVerticalFromSine) {
        const Real g = kGravityFlowPatternMap;
        const Real liquidFlux = massFlux * (1.0 - quality);
        // The liquid flowing alone: its frictional gradient, and the
        // Taitel-Dukler groups X (Martinelli), F (Froude), K and T.
        const Real liquidGradient =
            4.0 * liquidFrictionFactor * liquidFlux * liquidFlux / (2.0 * liquidDensity * diameter);
        const Real X = std::sqrt(liquidFrictionFactor * vapourDensity / (vapourFrictionFactor * liquidDensity)) *
                       (1.0 - quality) / quality;
        const Real F = jV * std::sqrt(vapourDensity / (g * (liquidDensity - vapourDensity) * diameter));
        const Real K = F * std::sqrt(liquidDensity * jL * diameter / liquidViscosity);
        const Real T = std::sqrt(liquidGradient / (g * (liquidDensity - vapourDensity)));
        const Int region = ClassifyHorizontalFlowPattern(X, F, K, T);
        firstCoordinate = X;
        secondCoordinate = T;
        if (region == kStratifiedSmoothFlow || region == kStratifiedWavyFlow) secondCoordinate = K;
        if (region == kAnnularFlow) secondCoordinate = F;
        flowPattern = region == kOutsideHorizontalMap ? kOutsideFlowPatternMap : kHorizontalMapCodes + region;
        return;
    }
    if (sineOfInclination > -kVerticalFromSine) {
        firstCoordinate = liquidDensity * jL * jL;
        secondCoordinate = vapourDensity * jV * jV;
        const Int region = ClassifyVerticalFlowPattern(kUpflowDirection, firstCoordinate, secondCoordinate);
        flowPattern = region == kOutsideUpflowMap ? kOutsideFlowPatternMap : kUpflowMapCodes + region;
        return;
    }
    firstCoordinate = jL;
    secondCoordinate = jV;
    const Int region = ClassifyVerticalFlowPattern(kDownflowDirection, jL, jV);
    flowPattern = region == kOutsideDownflowMap ? kOutsideFlowPatternMap : kDownflowMapCodes + region;
}

}  // namespace pf
