// The loss coefficients of a pipe element: the area change from the element
// before it and the element's own friction, bend or fixed loss, in velocity
// heads of the element.
#include <algorithm>
#include <cmath>
#include <string>

#include "correlations/PipeFlow.hpp"

namespace pf {

namespace {

// Area change, by the area ratio a = (D / D_neighbour)^2.
constexpr Real kEqualAreasWithin = 0.01;  // |a - 1| below this: no area change
constexpr Real kVesselAreaRatio = 0.001;  // below this: an entry from a vessel
constexpr Real kVesselEntryLoss = 0.5;    // sharp-edged entry from a vessel
constexpr Real kContractionFactor = 0.2;  // contraction: 0.2 (1 - a^2)

// Fanning factor of a straight pipe. The laminar line 16/Re meets the mode-1
// turbulent line at Re 836; in mode 2 the flow stays laminar up to Re 1489 and
// then takes the mode-2 line's value at Re 3000 until that Re.
constexpr Real kLaminarEndSinglePhase = 836.0;
constexpr Real kLaminarEndPhaseOfTwoPhase = 1489.0;
constexpr Real kTransitionEndPhaseOfTwoPhase = 3000.0;
constexpr Real kTransitionFanningFactor = 0.011043;

// Bend: the Reynolds number of the bend loss is held within this range.
constexpr Real kBendLowestReynolds = 20000.0;
constexpr Real kBendHighestReynolds = 400000.0;

Real AreaChangeCoefficient(Real diameter, Real neighbourDiameter) {
    const Real ratio = diameter / neighbourDiameter;
    const Real a = ratio * ratio;
    if (std::abs(a - 1.0) < kEqualAreasWithin) return 0.0;
    if (a < kVesselAreaRatio) return kVesselEntryLoss;
    // Borda-Carnot: (1 - 1/a)^2 heads of the smaller pipe before it, that is
    // (a - 1)^2 heads of this one.
    if (a >= 1.0) return (a - 1.0) * (a - 1.0);
    return kContractionFactor * (1.0 - a * a);
}

//! The Fanning factor of a straight pipe at Re, by the friction mode.
Real StraightPipeFanningFactor(Int mode, Real reynolds) {
    const bool laminar = reynolds < kLaminarEndSinglePhase ||
                         (mode == kFrictionPhaseOfTwoPhase && reynolds < kLaminarEndPhaseOfTwoPhase);
    if (laminar) return 16.0 / (reynolds + 0.01);
    if (mode == kFrictionSinglePhasePipe) return 0.264 * std::pow(reynolds, -0.42) + 0.0035;
    if (reynolds <= kTransitionEndPhaseOfTwoPhase) return kTransitionFanningFactor;
    // The smooth-tube line of Drew, Koo and McAdams, Trans. AIChE 28 (1932).
    return 0.125 * std::pow(reynolds, -0.32) + 0.0014;
}

}  // namespace

void ComputePipeLossFactors(Int mode, Real massFlux, Real diameter, Real neighbourDiameter, Real length, Real viscosity,
                            Real& areaChangeCoefficient, Real& lossCoefficient) {
    if (mode < kFrictionSinglePhasePipe || mode > kFrictionOneVelocityHead)
        throw InternalError("ComputePipeLossFactors", "friction mode " + std::to_string(mode));
    areaChangeCoefficient = AreaChangeCoefficient(diameter, neighbourDiameter);
    const Real reynolds = massFlux * diameter / viscosity;
    switch (mode) {
        case kFrictionSinglePhasePipe:
        case kFrictionPhaseOfTwoPhase:
            lossCoefficient = 4.0 * StraightPipeFanningFactor(mode, reynolds) * length / diameter;
            break;
        case kFrictionBend: {
            // A bend: a friction part growing with r = length / diameter and
            // a turning part falling as exp(-r).
            const Real re = std::clamp(reynolds, kBendLowestReynolds, kBendHighestReynolds);
            const Real c = 1.45 - 0.0613 * std::log(re);
            const Real r = length / diameter;
            lossCoefficient = 0.027 * std::sqrt(r) + c / std::exp(r);
            break;
        }
        default: lossCoefficient = 1.0; break;
    }
}

}  // namespace pf
