// The kettle check: the liquid entrained by the vapour leaving the liquid
// surface of a kettle shell, at the kettle's diameter or at the smallest
// diameter of a search (see ThermosiphonCircuits.hpp).
#include <algorithm>
#include <cmath>

#include "properties/state/EvaluateLocalStreamState.hpp"
#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "simulation/thermosiphon/ThermosiphonCircuits.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/ThermosiphonResultWords.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Real kPi = kPiFiveDecimals;
//! The liquid surface lies above the axis and below the top of the shell
//! when the diameter is between these multiples of the liquid height.
constexpr Real kSurfaceAboveAxisFrom = 1.00001;
constexpr Real kSurfaceAboveAxisTo = 1.99999;
//! The entrainment is the cube of the governing velocity over this multiple
//! of the critical velocity.
constexpr Real kVelocityFactor = 1.77;
//! The search starts at this multiple of the larger of the core's diagonal
//! and the liquid height, less kSearchStartOffset, steps by kSearchStep and
//! ends below kSearchLimitFactor start sizes.
constexpr Real kStartSizeFactor = 1.2;
constexpr Real kSearchStep = 0.01;        // [m]
constexpr Real kSearchStartOffset = 0.1;  // [m]
constexpr Real kSearchLimitFactor = 3.0;
constexpr Real kSearchLimitMargin = 0.005;  // [m]

//! The circuit whose stream boils in the kettle.
constexpr Int kKettleCircuit = 1;

}  // namespace

void ComputeKettleVapourSpace(Real diameter, Real liquidHeight, Real& surfaceWidth, Real& vapourArea) {
    surfaceWidth = diameter;
    vapourArea = 0.125 * kPi * diameter * diameter;
    const Real ratio = diameter / liquidHeight;
    if (ratio >= kSurfaceAboveAxisFrom && ratio <= kSurfaceAboveAxisTo) {
        // The chord at the liquid surface and the circular segment above it.
        surfaceWidth = 2.0 * std::sqrt(liquidHeight * diameter - liquidHeight * liquidHeight);
        const Real theta = 2.0 * std::asin(surfaceWidth / diameter);
        vapourArea = 0.125 * diameter * diameter * (theta - std::sin(theta));
    }
}

void ComputeKettleEntrainment(Int stream, Real diameter, const LocalStreamState& state, Real& velocity,
                              Real& entrainment) {
    const ArrayModel& am = arrayModel;
    const Real rhoL = state(lss::LiquidDensity);
    const Real rhoV = state(lss::VapourDensity);
    const Real sigma = state(lss::LiquidSurfaceTension);
    const Real vapourFlow = am.Astream(kAstreamMassFlow, stream) * state(lss::VapourFraction) /
                            static_cast<Real>(am.IgeomPF(kIgeomPFExchangersInParallel));
    Real width = 0.0;
    Real area = 0.0;
    ComputeKettleVapourSpace(diameter, am.AgeomPF(kAgeomPFKettleLiquidHeight), width, area);
    const Real fromSurface = vapourFlow / (rhoV * am.AgeomPF(kAgeomPFCoreLength) * width);
    const Real inSpace = vapourFlow / (rhoV * area * static_cast<Real>(am.IgeomPF(kIgeomPFKettleNozzles)));
    velocity = std::max(fromSurface, std::sqrt(fromSurface * inSpace));
    // The critical velocity of Kutateladze, (g sigma (rhoL - rhoV) / rhoV^2)^0.25.
    const Real critical = std::pow(kGravityKettleEntrainment * sigma * (rhoL - rhoV) / (rhoV * rhoV), 0.25);
    const Real share = velocity / (kVelocityFactor * critical);
    entrainment = std::clamp(share * share * share, 0.0, 1.0);
}

void SizeKettleShell(const PathTable& paths, RunStatus& status) {
    ArrayModel& am = arrayModel;
    // A kettle without a thermosiphon stream has nothing boiling to check.
    const Int s = ThermosiphonCircuitCount() >= kKettleCircuit ? ThermosiphonCircuitStream(kKettleCircuit) : 0;
    if (s == 0 || s > PathTable::Extent1) return;
    // The entrainment is that of the solution's vapour flow: an unconverged
    // solution gives none to estimate it from (the kettle's entrainment
    // stays not given).
    if (simulationResults().SolutionNotConverged != 0) {
        RecordMessage(msg::KettleEntrainmentNotEstimated, status);
        return;
    }

    LocalStreamState state{FillWith, NotGivenReal};
    const FlowState& at = paths(s).StartOutletState;
    state(lss::Pressure) = at.Pressure;
    state(lss::SpecificEnthalpy) = at.SpecificEnthalpy;
    Int evaluation = 0;
    EvaluateLocalStreamState(s, kEndModePhasesAtTemperature, kStateGivenEnthalpy, 0, kDetailFull, state, evaluation);

    const Real limit = am.Aoption(kAoptionMaxEntrainment);
    const Real given = am.AgeomPF(kAgeomPFKettleDiameter);
    Real velocity = 0.0;
    Real entrainment = 1.0;
    if (IsValueGiven(given)) {
        ComputeKettleEntrainment(s, given, state, velocity, entrainment);
    } else {
        const Real width = am.AgeomPF(kAgeomPFCoreWidth);
        const Real stack = am.AgeomPF(kAgeomPFStackHeight);
        const Real size = kStartSizeFactor *
                          std::max(std::sqrt(width * width + stack * stack), am.AgeomPF(kAgeomPFKettleLiquidHeight));
        const Real start = std::round(size / kSearchStep) * kSearchStep;
        const Real last = kSearchLimitFactor * start - kSearchLimitMargin;
        Real diameter = start - kSearchStartOffset;
        while (entrainment > limit && diameter < last) {
            diameter += kSearchStep;
            ComputeKettleEntrainment(s, diameter, state, velocity, entrainment);
        }
        // The diameter found goes back to the host with the kettle's input.
        am.AgeomPF(kAgeomPFKettleDiameter) = diameter;
    }
    // Above the limit at the given diameter, or still above it at the
    // largest diameter the search tried.
    if (entrainment > limit)
        RecordMessage(msg::KettleEntrainmentHigh, status, 0, 0, 0, 0, entrainment, limit,
                      am.AgeomPF(kAgeomPFKettleDiameter));
    simulationResults().ThermosiphonResults(kTSTotalHeight, kKettleCircuit) = entrainment;
}

}  // namespace pf
