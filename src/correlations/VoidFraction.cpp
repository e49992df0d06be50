// The void fraction of a two-phase pipe flow from a correlation of the
// velocity ratio S between the phases: log10 S is a function of the property
// group w = log10(rhoV/rhoL) + 0.2 log10(muL/muV), of the volumetric flow
// ratio o of the homogeneous flow, of the mass flux and of the inclination.
#include <algorithm>
#include <cmath>

#include "correlations/PipeFlow.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Real kLeastMassFlux = 0.001;   // [kg/(m2 s)]: a smaller flux is unusable
constexpr Real kSineTolerance = 1.0001;  // |sine| beyond this is unusable

// The range the correlation was fitted over.
constexpr Real kLeastDiameter = 0.009;           // [m]
constexpr Real kLargestDiameter = 0.216;         // [m]
constexpr Real kLeastMassFluxFitted = 11.0;      // [kg/(m2 s)]
constexpr Real kLargestMassFluxFitted = 9086.0;  // [kg/(m2 s)]
constexpr Real kLeastFittedPropertyGroup = -3.77;
constexpr Real kLargestPropertyGroup = -0.108;

//! The inclination factor of the correlation: its values for vertical
//! upflow, horizontal flow and vertical downflow, and between them a function
//! of the angle theta [degrees] and of sin(2 theta).
Real InclinationFactor(Real sine) {
    if (sine > 0.999) return 1.482;
    if (std::abs(sine) < 0.001) return 1.667;
    if (sine < -0.999) return 1.081;
    const Real cosine = std::sqrt(1.0 - sine * sine);
    const Real sineOfDouble = 2.0 * sine * cosine;
    const Real thetaDegrees = std::atan(sine / cosine) * 180.0 / kPiFiveDecimals;
    if (thetaDegrees > 0.0) return 1.667 - 0.00206 * thetaDegrees + 0.247 * sineOfDouble;
    return 1.667 + 0.00652 * thetaDegrees + 0.772 * sineOfDouble;
}

}  // namespace

void ComputeVoidFraction(Real massFlux, Real quality, Real liquidDensity, Real vapourDensity, Real liquidViscosity,
                         Real vapourViscosity, Real diameter, Real sineOfInclination, Real& velocityRatio,
                         Real& voidFraction, Int& rangeFlag) {
    velocityRatio = 1.0;
    voidFraction = 0.0;
    rangeFlag = kVoidFractionComputed;
    if (quality < kLiquidAloneBelowQuality) return;
    voidFraction = 1.0;
    if (quality > kVapourAloneAboveQuality) return;

    // Written as "not above 0" so that a value that is not a number is unusable too.
    const bool usable = vapourDensity > 0.0 && liquidDensity > 0.0 && vapourViscosity > 0.0 && liquidViscosity > 0.0 &&
                        diameter > 0.0 && std::abs(massFlux) > kLeastMassFlux &&
                        std::abs(sineOfInclination) <= kSineTolerance;
    if (!usable) {
        rangeFlag = kVoidFractionUnusableInput;
        return;
    }

    const Real flowRatio = quality * liquidDensity / ((1.0 - quality) * vapourDensity);
    const Real A = std::log10(flowRatio);
    const Real w = std::log10(vapourDensity / liquidDensity) + 0.2 * std::log10(liquidViscosity / vapourViscosity);
    const Real B = std::max(1.0, std::log10(std::abs(massFlux)));
    const Real k = InclinationFactor(sineOfInclination);
    const Real logS =
        -k * w * (0.1292 * w * (1.0 - 0.3792 * A) * (w + 4.007) * (0.1377 * B + 1.0) + 1.0) / (B + 0.7563);
    velocityRatio = std::max(1.0, std::pow(10.0, logS));
    voidFraction = 1.0 / (velocityRatio / flowRatio + 1.0);

    const bool fitted = diameter >= kLeastDiameter && diameter <= kLargestDiameter &&
                        massFlux >= kLeastMassFluxFitted && massFlux <= kLargestMassFluxFitted &&
                        w >= kLeastFittedPropertyGroup && w <= kLargestPropertyGroup;
    if (!fitted) rangeFlag = kVoidFractionOutsideRange;
}

}  // namespace pf
