// The pipes of a thermosiphon circuit (see ThermosiphonPipework.hpp).
#include "correlations/ThermosiphonPipework.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "correlations/PipeFlow.hpp"
#include "properties/state/EvaluateLocalStreamState.hpp"
#include "properties/state/StreamState.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/PipeworkElementInputWords.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Real kGravity = kGravityLocalCorrelations;
constexpr Real kPi = kPiFiveDecimals;

//! The column and the exit into it: a vessel 100 m across.
constexpr Real kColumnDiameter = 100.0;

//! A previous element narrower than this has no diameter to compare with.
constexpr Real kLeastNeighbourDiameter = 0.001;
//! A change of the number in parallel: the neighbour is taken 10 times wider.
constexpr Real kParallelChangeDiameterFactor = 10.0;

//! A velocity ratio below this is the homogeneous flow's: the area change
//! then takes the element's own ratio.
constexpr Real kHomogeneousVelocityRatio = 1.01;

//! The exit pressure of a pipe is held between these fractions of the entry pressure.
constexpr Real kLeastExitPressureFraction = 0.1;
constexpr Real kHighestExitPressureFraction = 2.0;

//! The two-phase friction coefficient of a straight pipe: the property
//! parameter lambda is at least this, and the mass flux term is taken at a
//! liquid mass flux of at least this [kg/(m2 s)] (the Chisholm B-coefficient
//! method as fitted for pipes; see Chisholm, Two-phase flow in pipelines and
//! heat exchangers, 1983).
constexpr Real kLeastLambda = 0.00316;
constexpr Real kLeastLiquidMassFlux = 300.0;

//! The two-phase coefficient of a fitting in units of Gamma = g + 1/g.
constexpr Real kFittingGammaFactor = 2.0;
//! The bend's coefficient b is at most this, and used at most as kBendFactorCap.
constexpr Real kBendFactorLimit = 4.3;
constexpr Real kBendFactorCap = 3.0;

enum class Phase { Liquid, TwoPhase, Vapour };

Int NearestInt(Real v) { return static_cast<Int>(std::lround(v)); }

Real FlowArea(Real diameter) { return 0.25 * kPi * diameter * diameter; }

//! The sine of the element's inclination, upward positive.
Real SineOfElement(Int type) {
    if (type == kVerticalUpflowPipe) return 1.0;
    if (type == kVerticalDownflowPipe) return -1.0;
    return 0.0;
}

bool IsStraightPipeWithSlope(Int type) {
    return type == kVerticalUpflowPipe || type == kHorizontalPipe || type == kVerticalDownflowPipe;
}

//! The loss coefficients of one phase: the area change and the element's own.
struct PhaseFactors {
    Real areaChange = 0.0;
    Real loss = 0.0;
};

PhaseFactors PhaseLossFactors(Int mode, Real massFlux, Real diameter, Real neighbour, const PipeElementRecord& r,
                              Int type, Real viscosity) {
    PhaseFactors f;
    ComputePipeLossFactors(mode, massFlux, diameter, neighbour, r(kPipeElementLength), viscosity, f.areaChange, f.loss);
    if (type == kGivenVelocityHeadsLoss) f.loss = r(kPipeElementVelocityHeads);
    return f;
}

//! The two-phase friction coefficient C of the element.
Real TwoPhaseFrictionCoefficient(Int type, const PipeElementRecord& r, const PipeFluid& fl, Real massFlux,
                                 Real homogeneousDensity) {
    const Real rhoL = fl.LiquidDensity;
    const Real rhoV = fl.VapourDensity;
    const Real g = std::sqrt(rhoL / rhoV);
    const Real gamma = g + 1.0 / g;
    if (IsStraightPipeWithSlope(type)) {
        const Real lambda =
            std::max(kLeastLambda, (rhoV / rhoL) * std::pow(fl.LiquidViscosity / fl.VapourViscosity, 0.2));
        Real gStar = massFlux;
        if (massFlux * (1.0 - fl.Quality) < kLeastLiquidMassFlux)
            gStar = (kLeastLiquidMassFlux - massFlux) * (kLeastLiquidMassFlux - massFlux) / 40.0 + kLeastLiquidMassFlux;
        const Real logTerm = std::log10(lambda) + 2.5;
        const Real e = 1.0 - 0.16 * logTerm * logTerm;
        const Real b = 32.0 * e * e * e / (0.005664 * std::pow(gStar, 0.8) + 1.0) + 2.0;
        if (b > gamma) return b;
        const Real rh = std::sqrt(homogeneousDensity / rhoV) * std::pow(rhoL / rhoV, 0.125);
        return gamma > rh ? std::max(b, rh) : gamma;
    }
    if (type == kPipeBend) {
        const Real ratio = r(kPipeElementLength) / r(kPipeElementDiameter);
        const Real b = ratio < 1.0 ? kBendFactorLimit - 2.0 * (1.0 - ratio) * (1.0 - ratio)
                                   : std::min(kBendFactorLimit, std::max(1.0, 0.6 * (7.0 - ratio) + 1.0));
        return std::min(b, kBendFactorCap) * gamma;
    }
    return kFittingGammaFactor * gamma;
}

//! The working fluid of a pipe from a stream state.
PipeFluid FluidOf(const LocalStreamState& s) {
    return {s(lss::LiquidDensity), s(lss::LiquidViscosity), s(lss::VapourDensity), s(lss::VapourViscosity),
            s(lss::VapourFraction)};
}

CircuitPipework& PipeworkOfStream(Int stream) {
    const Int circuit =
        (stream >= 1 && stream <= ArrayModel::MaxStreams) ? arrayModel.Istream(kIstreamThermosiphonCircuit, stream) : 0;
    if (circuit < 1 || circuit > kCircuitSlots)
        throw InternalError("ComputeThermosiphonPipework", "stream " + std::to_string(stream) + " has no circuit");
    return circuitWorkArea.Pipework(circuit);
}

void StorePipeElementResults(CircuitPipework& w, Int pipe, Int row, const PipeElementLoss& loss) {
    PipeElementResult& r = w.Results(row, pipe);
    r.EntryDp = loss.Parts(kElementEntryChange);
    r.ElementDp = loss.Parts(kElementLossChange);
    if (pipe == kOutletPipe) {
        r.VoidFraction = loss.VoidFraction;
        r.FlowPattern = loss.FlowPattern;
    }
}

//! One pass of the element loop over the pipe: adds the entry and element
//! changes to the loss part and, for the outlet pipe, the element static
//! changes to the static part.
void RunElementLoop(CircuitPipework& w, Int pipe, Real massFlow, const PipeFluid& fluid, PipeParts& parts) {
    const bool outlet = pipe == kOutletPipe;
    Real velocityRatio = 1.0;
    PipeElementRecord previous = ColumnPipeElement();
    bool havePrevious = !outlet;  // the outlet pipe's first element is its own previous
    const Int count = w.ElementCount(pipe);
    const Int rows = outlet && w.ExitElementSwitch == kExitIntoColumn ? count + 1 : count;
    for (Int n = 1; n <= rows; ++n) {
        w.Results(n, pipe) = PipeElementResult{};
        const bool exit = n > count;
        const PipeElementRecord element = exit ? ColumnPipeElement() : w.Elements(n, pipe);
        if (NearestInt(element(kPipeElementInSeries)) == 0) continue;
        if (!exit && NearestInt(element(kPipeElementType)) == kNoPipeElement) continue;
        if (!havePrevious) {
            previous = element;
            havePrevious = true;
        }
        PipeElementLoss loss;
        ComputePipeElementLoss(massFlow, previous, element, fluid, velocityRatio, loss);
        StorePipeElementResults(w, pipe, n, loss);
        parts(kPipeLossPart) += loss.Parts(kElementEntryChange) + loss.Parts(kElementLossChange);
        if (outlet) parts(kPipeStaticPart) += loss.Parts(kElementStaticChange);
        previous = element;
        velocityRatio = loss.VelocityRatio;
    }
}

//! The end of a pass: the parts kept for the pipe, the exit pressure and the
//! exit state evaluated there at the entry enthalpy; returns the status.
Int FinishPass(Int stream, Int pipe, Int direction, CircuitPipework& w, const PipeParts& parts,
               const LocalStreamState& entry, LocalStreamState& exit) {
    w.Parts(pipe) = parts;
    const Real pIn = entry(lss::Pressure);
    const Real sum = parts(kPipeLossPart) + parts(kPipeStaticPart) + parts(kPipeThirdPart);
    Real pExit = direction == kExitIsEntryPlusParts ? pIn + sum : pIn - sum;
    Int status = kPipeworkNormal;
    if (pExit < kLeastExitPressureFraction * pIn) {
        status = kPipeworkExitRaised;
        pExit = kLeastExitPressureFraction * pIn;
    } else if (pExit > kHighestExitPressureFraction * pIn) {
        status = kPipeworkExitHigh;
    }
    exit = entry;
    exit(lss::Pressure) = pExit;
    exit(lss::SpecificEnthalpy) = entry(lss::SpecificEnthalpy);
    Int evaluation = 0;
    EvaluateLocalStreamState(stream, 0, kStateGivenEnthalpy, 0, kDetailFull, exit, evaluation);
    if (pipe == kInletPipe && status == kPipeworkNormal && exit(lss::VapourFraction) > kLiquidQualityLimit)
        status = kPipeworkVapourInInlet;
    return status;
}

}  // namespace

PipeElementRecord ColumnPipeElement() {
    PipeElementRecord r{};
    r(kPipeElementType) = kNoPipeElement;
    r(kPipeElementDiameter) = kColumnDiameter;
    r(kPipeElementLength) = 0.0;
    r(kPipeElementVelocityHeads) = 0.0;
    r(kPipeElementInSeries) = 1.0;
    r(kPipeElementInParallel) = 1.0;
    return r;
}

void ComputePipeElementLoss(Real massFlow, const PipeElementRecord& previous, const PipeElementRecord& record,
                            const PipeFluid& fluid, Real previousVelocityRatio, PipeElementLoss& loss) {
    const Int type = NearestInt(record(kPipeElementType));
    const Real d = record(kPipeElementDiameter);
    const Real inSeries = record(kPipeElementInSeries);
    const Real massFlux = massFlow / (FlowArea(d) * record(kPipeElementInParallel));
    const Real previousFlux =
        NearestInt(previous(kPipeElementType)) == kNoPipeElement
            ? 0.0
            : massFlow / (FlowArea(previous(kPipeElementDiameter)) * previous(kPipeElementInParallel));
    const Real R = previousFlux / massFlux;
    const Real R2 = R * R;

    const Real x = fluid.Quality;
    const Real rhoL = fluid.LiquidDensity;
    const Real rhoV = fluid.VapourDensity;
    const Phase phase = x <= kLiquidQualityLimit  ? Phase::Liquid
                        : x > kVapourQualityLimit ? Phase::Vapour
                                                  : Phase::TwoPhase;

    // The friction mode and the diameter the area change is taken from.
    Int mode = phase == Phase::TwoPhase ? kFrictionPhaseOfTwoPhase : kFrictionSinglePhasePipe;
    if (type == kPipeBend) mode = kFrictionBend;
    if (type == kOneVelocityHeadLoss) mode = kFrictionOneVelocityHead;
    const bool parallelChanges =
        NearestInt(previous(kPipeElementInParallel)) != NearestInt(record(kPipeElementInParallel));
    Real neighbour = previous(kPipeElementDiameter);
    if (neighbour < kLeastNeighbourDiameter) neighbour = d;
    if (parallelChanges) neighbour = kParallelChangeDiameterFactor * d;

    Real entryLoss = 0.0;
    Real elementLoss = 0.0;
    Real mixtureDensity = 0.0;
    Real momentumDensity = 0.0;
    loss.FlowPattern = kNoFlowPattern;

    if (phase != Phase::TwoPhase) {
        const bool liquid = phase == Phase::Liquid;
        const Real rho = liquid ? rhoL : rhoV;
        const Real head = 0.5 * massFlux * massFlux / rho;
        const PhaseFactors f = PhaseLossFactors(mode, massFlux, d, neighbour, record, type,
                                                liquid ? fluid.LiquidViscosity : fluid.VapourViscosity);
        entryLoss = f.areaChange * head + (parallelChanges ? head * R2 : 0.0);
        elementLoss = f.loss * head * inSeries;
        loss.VoidFraction = liquid ? 0.0 : 1.0;
        loss.VelocityRatio = 1.0;
        mixtureDensity = momentumDensity = rho;
    } else {
        const Real rhoH = 1.0 / (x / rhoV + (1.0 - x) / rhoL);
        const Real liquidFlux = massFlux * (1.0 - x);
        const Real vapourFlux = massFlux * x;
        const Real headL = 0.5 * liquidFlux * liquidFlux / rhoL;
        const Real headV = 0.5 * vapourFlux * vapourFlux / rhoV;
        const Real headH = 0.5 * massFlux * massFlux / rhoH;
        const PhaseFactors fl = PhaseLossFactors(mode, liquidFlux, d, neighbour, record, type, fluid.LiquidViscosity);
        const PhaseFactors fv = PhaseLossFactors(mode, vapourFlux, d, neighbour, record, type, fluid.VapourViscosity);
        const Real entryL = fl.areaChange * headL + (parallelChanges ? headL * R2 : 0.0);
        const Real entryV = fv.areaChange * headV + (parallelChanges ? headV * R2 : 0.0);
        const Real lossL = fl.loss * headL * inSeries;
        const Real lossV = fv.loss * headV * inSeries;

        // Void fraction and velocity ratio: by the pipe's inclination for a
        // straight pipe, homogeneous in a fitting.
        Real alpha = 0.0;
        Real S = previousVelocityRatio;
        if (IsStraightPipeWithSlope(type)) {
            Int flag = 0;
            ComputeVoidFraction(massFlux, x, rhoL, rhoV, fluid.LiquidViscosity, fluid.VapourViscosity, d,
                                SineOfElement(type), S, alpha, flag);
        } else {
            alpha = x * rhoH / rhoV;
        }
        momentumDensity = 1.0 / (x * x / (rhoV * alpha) + (1.0 - x) * (1.0 - x) / (rhoL * (1.0 - alpha)));

        // The area change of the separated flow, with the velocity ratio the
        // flow brings from the element before.
        const Real g = std::sqrt(rhoL / rhoV);
        Real sEntry = previousVelocityRatio < kHomogeneousVelocityRatio ? S : previousVelocityRatio;
        if (d < neighbour) sEntry = 1.0;
        const Real areaChangeC = g / sEntry + sEntry / g;
        const Real C = TwoPhaseFrictionCoefficient(type, record, fluid, massFlux, rhoH);

        elementLoss = lossV + C * std::sqrt(lossV * lossL) + lossL;
        const Real accel = 1.0 - R2;
        const Real entryL2 = entryL + headL * accel;
        const Real entryV2 = entryV + headV * accel;
        entryLoss = entryV2 + areaChangeC * std::sqrt(std::abs(entryV2 * entryL2)) + entryL2 - headH * accel;
        if (type == kNoPipeElement) entryLoss = std::min(entryLoss, headH * R2);

        mixtureDensity = rhoL * (1.0 - alpha) + rhoV * alpha;
        loss.VoidFraction = alpha;
        loss.VelocityRatio = S;

        if (IsStraightPipeWithSlope(type)) {
            const Real length = record(kPipeElementLength);
            Real first = 0.0;
            Real second = 0.0;
            Int pattern = kOutsideFlowPatternMap;
            ComputeTwoPhaseFlowRegime(rhoL, rhoV, fluid.LiquidViscosity, x, massFlux, SineOfElement(type),
                                      0.25 * d * fl.loss / length, 0.25 * d * fv.loss / length, d, first, second,
                                      pattern);
            const bool onMap = pattern >= kHorizontalMapCodes + kStratifiedSmoothFlow &&
                               pattern <= kDownflowMapCodes + kOutsideDownflowMap - 1;
            loss.FlowPattern = onMap ? pattern : kNoFlowPattern;
        }
    }

    Real staticChange = 0.0;
    const Real column = kGravity * mixtureDensity * record(kPipeElementLength) * inSeries;
    if (type == kVerticalUpflowPipe) staticChange = -column;
    if (type == kVerticalDownflowPipe) staticChange = column;

    loss.Parts(kElementEntryChange) = -entryLoss;
    loss.Parts(kElementLossChange) = -elementLoss;
    loss.Parts(kElementStaticChange) = staticChange;
    loss.Parts(kElementVelocityHead) = 0.5 * massFlux * massFlux / momentumDensity;
    loss.Parts(kElementMassFlux) = massFlux;
}

void ComputeThermosiphonPipework(Int stream, Int pipe, Int direction, Real massFlow, const LocalStreamState& entryState,
                                 LocalStreamState& exitState, PipeParts& pipeParts, Int& status) {
    if (pipe != kInletPipe && pipe != kOutletPipe)
        throw InternalError("ComputeThermosiphonPipework", pipe, kPipesPerCircuit);
    CircuitPipework& w = PipeworkOfStream(stream);
    pipeParts.fill(0.0);
    const Real staticHead = entryState(lss::LiquidDensity) * kGravity * (w.LiquidHeight - w.InletHeight);

    if (w.HeadLossMode == kPipesByHeadLoss) {
        if (pipe == kInletPipe) {
            pipeParts(kPipeStaticPart) = staticHead;
            pipeParts(kPipeLossPart) = -w.HeadLossIn * staticHead;
        } else {
            // The outlet pipe's losses are a fraction of this circuit's inlet static head.
            pipeParts(kPipeLossPart) = -w.HeadLossOut * w.Parts(kInletPipe)(kPipeStaticPart);
        }
        status = FinishPass(stream, pipe, direction, w, pipeParts, entryState, exitState);
        return;
    }

    RunElementLoop(w, pipe, massFlow, FluidOf(entryState), pipeParts);
    // The inlet pipe's static head is that of the liquid column, whatever its elements.
    if (pipe == kInletPipe) pipeParts(kPipeStaticPart) = staticHead;
    status = FinishPass(stream, pipe, direction, w, pipeParts, entryState, exitState);
    if (pipe == kInletPipe) return;

    // The outlet pipe again with the means of the fluid at its two ends.
    const PipeFluid in = FluidOf(entryState);
    const PipeFluid out = FluidOf(exitState);
    const PipeFluid mean{0.5 * (in.LiquidDensity + out.LiquidDensity), 0.5 * (in.LiquidViscosity + out.LiquidViscosity),
                         0.5 * (in.VapourDensity + out.VapourDensity), 0.5 * (in.VapourViscosity + out.VapourViscosity),
                         0.5 * (in.Quality + out.Quality)};
    pipeParts.fill(0.0);
    RunElementLoop(w, pipe, massFlow, mean, pipeParts);
    status = FinishPass(stream, pipe, direction, w, pipeParts, entryState, exitState);
}

}  // namespace pf
