// The local thermal-hydraulics of a fin passage at one point of a stream: its
// state, the film coefficient (single phase; flow boiling as convective plus
// suppressed nucleate boiling in the manner of Chen, Ind. Eng. Chem. Process
// Des. Dev. 5 (1966) 322-329; condensation), the fin efficiency, the
// conductance and profile factors, and the pressure gradients.
#include "correlations/passages/LocalThermalHydraulics.hpp"

#include <algorithm>
#include <cmath>

#include "correlations/BoilingCoefficient.hpp"
#include "correlations/CondensingCoefficient.hpp"
#include "correlations/PipeFlow.hpp"
#include "correlations/passages/CorrelationComponent.hpp"
#include "properties/state/EvaluateLocalStreamState.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/geometry/CalculationStreamDataView.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

//! The local state's phases are evaluated at its temperature.
constexpr Int kPhasesAtStateTemperature = 1;
constexpr Real kDefaultSurfaceTension = 0.01;  // [N/m], where the state has none
//! The liquid and vapour flows of a two-phase point never vanish: the liquid
//! takes 1.0001 - x of the flow, the vapour x + 0.0001.
constexpr Real kFlowFractionMargin = 0.0001;
//! A flow inclined below this sine is downflow: no boiling model, condensation
//! in regime 7.
constexpr Real kDownflowBelowSine = -0.1;
//! In regime 7 the quality above 0.95 is compressed to 0.95 + 0.6 (x - 0.95).
constexpr Real kCompressedAboveQuality = 0.95;
constexpr Real kQualityCompression = 0.6;
//! Above this quality a heated stream's coefficient runs linearly to that of
//! the whole flow as vapour at x = 1.
constexpr Real kDryoutBlendQuality = 0.9;
//! Chen's convective factor F = 2.35 (X + 0.213)^0.736 above X = 0.1, and his
//! suppression factor S = 1 / (1 + 2.53e-6 Re^1.17).
constexpr Real kChenLeastMartinelli = 0.1;
//! The fin limit of method 2: the convective part is at least 1.5 N / max(1.5,
//! hLo / hP) and at least N - 2000 W/(m2 K).
constexpr Real kFinLimitFactor = 1.5;
constexpr Real kFinLimitMargin = 2000.0;  // [W/(m2 K)]
//! The weight of the vapour-side resistance of a mixture, 0.8 J + 0.2.
constexpr Real kMixtureWeightSlope = 0.8;
constexpr Real kMixtureWeightBase = 0.2;
//! Outputs of the outside component at or below these are none.
constexpr Real kLeastComponentValue = 0.001;
//! A flow across the fins shortens the length parameter of the two-phase
//! friction combination to 0.1 Dh.
constexpr Real kAcrossFinsLengthShare = 0.1;
//! The profile factors: v at least 0.01, and above 20 the exponential is 0.
constexpr Real kLeastProfileArgument = 0.01;
constexpr Real kLargestProfileArgument = 20.0;
constexpr Real kLargestSecondProfileFactor = 0.5;
//! A stream's preset wall temperature difference is stored negated: one below
//! this presets a difference of its magnitude.
constexpr Real kPresetDifferenceBelow = -0.01;

SinglePhaseProperties LiquidOf(const LocalStreamState& s) {
    return {s(lss::LiquidDensity), s(lss::LiquidSpecificHeat), s(lss::LiquidViscosity), s(lss::LiquidConductivity)};
}
SinglePhaseProperties VapourOf(const LocalStreamState& s) {
    return {s(lss::VapourDensity), s(lss::VapourSpecificHeat), s(lss::VapourViscosity), s(lss::VapourConductivity)};
}

//! The condensing coefficient; in regime 7 with the quality compressed above 0.95.
Real Condensing(Int regime, Int mixtureSwitch, Real G, Real Dh, const LocalStreamState& state, Real liquidOnly,
                Real vapour) {
    LocalStreamState s = state;
    const Real x = s(lss::VapourFraction);
    if (regime == kCondensingFilmOrMean && x > kCompressedAboveQuality)
        s(lss::VapourFraction) = kCompressedAboveQuality + kQualityCompression * (x - kCompressedAboveQuality);
    Real h = 0.0;
    ComputeCondensingCoefficient(regime, mixtureSwitch, G, Dh, s, 0.0, liquidOnly, vapour, h);
    return h;
}

//! The nucleate-boiling part of `ComputeBoilingCoefficient` at the wall
//! temperature Tw, with the mixture factor applied once: the Chen family
//! gives its nucleate part without it, the Stephan-Abdelsalam family with it.
Real NucleateBoiling(Int method, Real G, Real Dh, Real sine, Real Tw, Real liquid, Real vapour,
                     const LocalStreamState& state) {
    Real heatFlux = 0.0;
    Real wallTemperature = Tw;
    BoilingResult result;
    Int status = kBoilingConverged;
    ComputeBoilingCoefficient({kBoilingWallTemperatureGiven, method}, G, Dh, sine, heatFlux, wallTemperature,
                              state(lss::Temperature), liquid, vapour, 0.0, state, result, status);
    return method < kBoilingStephanAbdelsalam ? result.nucleate * result.mixtureFactor : result.nucleate;
}

struct TwoPhaseInput {
    Int stream;
    Int finSlot;
    Int flowMode;
    bool hot;
    Real flowPerWidth;
    Real G;
    Real Dh;
    Real sine;
    Real g;  //!< -gravity x sine [m/s2]
    Real wallTemperatureDifference;
    Real componentFriction;
};

//! The two-phase coefficient (before the two-phase multiplier) and the words
//! of the pressure gradients.
Real TwoPhase(const TwoPhaseInput& in, const LocalStreamState& state, Real length,
              RealArray1<LocalCoefficientBlock::RealWords>& w) {
    const CalculationStreamData& cs = calculationStreamDataView;
    const Int s = in.stream;
    const Real x = state(lss::VapourFraction);
    const Real T = state(lss::Temperature);
    const SinglePhaseProperties liquid = LiquidOf(state);
    const SinglePhaseProperties vapour = VapourOf(state);
    const Real W = in.flowPerWidth;
    const Real liquidShare = 1.0 + kFlowFractionMargin - x;

    const PassageFlowResult L =
        ComputeSinglePhaseCoefficients(in.finSlot, in.flowMode, kPrandtlCorrectionOff, W * liquidShare, liquid);
    const PassageFlowResult V = ComputeSinglePhaseCoefficients(in.finSlot, in.flowMode, kPrandtlCorrectionOff,
                                                               W * (x + kFlowFractionMargin), vapour);
    const PassageFlowResult Lo =
        ComputeSinglePhaseCoefficients(in.finSlot, in.flowMode, kPrandtlCorrectionOff, W, liquid);
    w(kLcbLiquidReynolds) = L.reynolds;
    w(kLcbVapourReynolds) = V.reynolds;
    const Real hLo = Lo.coefficient;
    const Real hL = hLo * std::pow(liquidShare, 0.8);
    const Real hV = V.coefficient;

    const Int code = cs.HeatTransferMethods(s, kHeatTransferTwoPhase);
    const bool mixtureOff = code >= kTwoPhaseMethodMixtureOff;
    const Int m = mixtureOff ? code - kTwoPhaseMethodMixtureOff : code;
    const Int mixtureSwitch = mixtureOff ? kMixtureWeightingOff : kMixtureWeightingOn;

    Real h = 0.0;
    if (in.hot) {
        const bool upward = in.sine > kDownflowBelowSine || m == kTwoPhaseMethodConvectiveOnly;
        const Int regime = upward ? kCondensingShearEnhanced : kCondensingFilmOrMean;
        h = Condensing(regime, mixtureSwitch, in.G, in.Dh, state, hLo, hV);
    } else {
        // The wall-to-fluid difference: the caller's, or 1 % of T; its root
        // for method 0; at most 1 % of T plus 1 K; a preset one replaces it.
        Real dT = IsValueGiven(in.wallTemperatureDifference) ? std::abs(in.wallTemperatureDifference)
                                                             : kDefaultWallDifferenceShare * T;
        if (m == kTwoPhaseMethodFinCorrected) dT = std::sqrt(dT);
        dT = std::min(dT, kDefaultWallDifferenceShare * T + 1.0);
        const Real preset = cs.PresetTemperatureDifference(s);
        if (preset < kPresetDifferenceBelow) dT = -preset;
        const Real Tw = T + dT;

        if (in.sine > kDownflowBelowSine && m < kTwoPhaseMethodNoBoiling) {
            // Chen's convective factor on the inverse Martinelli parameter of
            // the two phases' own gradients.
            const Real X = std::sqrt(V.frictionGradient / L.frictionGradient);
            const Real F = X > kChenLeastMartinelli ? 2.35 * std::pow(X + 0.213, 0.736) : 1.0;
            if (m == kTwoPhaseMethodConvectiveOnly) {
                h = hL * F;
            } else if (m == kTwoPhaseMethodCubeRootSum) {
                const Real hNB = NucleateBoiling(kBoilingStephanAbdelsalam, in.G, in.Dh, in.sine, Tw, hL, hV, state);
                const Real hC = hL * F;
                h = std::pow(hNB * hNB * hNB + hC * hC * hC, 0.3333);
            } else {
                const Real hNB = NucleateBoiling(kBoilingChen, in.G, in.Dh, in.sine, Tw, hL, hV, state);
                // The plain channel's coefficient of the whole flow as liquid:
                // the fin's gain over it is not enhanced by boiling.
                const Real hP =
                    ComputeSinglePhaseCoefficients(in.finSlot, kFlowPlainChannel, kPrandtlCorrectionOff, W, liquid)
                        .coefficient;
                const Real finGain = hLo / hP;
                Real hC = 0.0;
                const Real N = hL * F;
                if (m == kTwoPhaseMethodFinLimited) {
                    hC = std::max(kFinLimitFactor * N / std::max(kFinLimitFactor, finGain), N - kFinLimitMargin);
                } else {
                    hC = hLo - hP + hP * std::pow(liquidShare, 0.8) * F;
                }
                const Real S = 1.0 / (1.0 + 2.53e-6 * std::pow(std::pow(finGain * F, 1.25) * L.reynolds, 1.17));
                h = hC + S * hNB;
                if (m == kTwoPhaseMethodFinLimited) h = std::max(h, N);
            }
            // The vapour-side resistance of a mixture (Silver; Bell and Ghaly).
            const Real cpL = liquid.specificHeat;
            const Real cpV = vapour.specificHeat;
            const Real Z = state(lss::TemperatureEnthalpySlope) * cpV * (x + kFlowFractionMargin);
            const Real J = x * cpV / ((1.0 - x) * cpL + x * cpV);
            const Real weight = mixtureOff ? 1.0 : kMixtureWeightSlope * J + kMixtureWeightBase;
            h = 1.0 / (1.0 / h + Z * weight / hV);
        } else {
            h = Condensing(kCondensingFilmOrMean, mixtureSwitch, in.G, in.Dh, state, hLo, hV);
        }
        if (x > kDryoutBlendQuality) {
            const Real hVo =
                ComputeSinglePhaseCoefficients(in.finSlot, in.flowMode, kPrandtlCorrectionOff, W, vapour).coefficient;
            h = (h * (1.0 - x) + hVo * (x - kDryoutBlendQuality)) / (1.0 - kDryoutBlendQuality);
        }
    }

    // Friction: the two phases' own gradients combined, the component's in
    // their place, times the stream's multiplier.
    const bool componentFriction = std::abs(in.componentFriction) > kLeastComponentValue;
    const Real a = in.flowMode == kFlowAcrossFins ? kAcrossFinsLengthShare * in.Dh : 0.0;
    Real friction = 0.0;
    Int flag = 0;
    ComputeTwoPhaseFrictionMultiplier(in.G, x, liquid.density, vapour.density, liquid.viscosity, vapour.viscosity,
                                      in.Dh, a, L.frictionGradient, V.frictionGradient, friction, flag);
    if (componentFriction) friction = in.componentFriction;
    w(kLcbFrictionGradient) = friction * cs.PressureDropMultiplier(s);

    Real slip = 0.0;
    Real alpha = 0.0;
    ComputeVoidFraction(in.G, x, liquid.density, vapour.density, liquid.viscosity, vapour.viscosity, in.Dh, in.sine,
                        slip, alpha, flag);
    w(kLcbVoidFraction) = alpha;
    w(kLcbGravityGradient) = ((1.0 - alpha) * liquid.density + alpha * vapour.density) * in.g;
    // Never less steep than the vapour flowing alone.
    const Real vapourAlone = V.frictionGradient + vapour.density * in.g;
    if (vapourAlone < w(kLcbFrictionGradient) + w(kLcbGravityGradient) && !componentFriction)
        w(kLcbGravityGradient) = vapourAlone - w(kLcbFrictionGradient);
    w(kLcbPressureChange) = (w(kLcbFrictionGradient) + w(kLcbGravityGradient)) * length;
    w(kLcbVelocityHead) =
        L.velocityHead / (1.0 + kFlowFractionMargin - alpha) + V.velocityHead / (alpha + kFlowFractionMargin);
    return h;
}

}  // namespace

void ComputeLocalThermalHydraulics(Int stream, Int finSlot, Int streamSide, Int stateMode, Int evaluationMode,
                                   Real flowPerWidth, Real sine, Real width, Real length, Real doubleBankedFraction,
                                   Real sheetThickness, Real wallTemperatureDifference, Real pressure,
                                   Real& temperature, Real& enthalpy, Real& quality, Real& dTdh) {
    const Int n = std::abs(finSlot);
    if (n < 1 || n > FinRecords::Slots) throw InternalError("ComputeLocalThermalHydraulics", n, FinRecords::Slots);
    const Int s = std::abs(stream);
    if (s < 1 || s > kStreamCapacity) throw InternalError("ComputeLocalThermalHydraulics", s, kStreamCapacity);
    const FinRecord& fin = finRecords.records(n);
    const ArrayModel& am = arrayModel;
    const CalculationStreamData& cs = calculationStreamDataView;
    const bool hot = streamSide == kHotStreamSide;
    // Across a fin without openings the flow is evaluated along it.
    const bool acrossFins = finSlot < 0 && FlowCrossesFin(fin);
    const Int flowMode = acrossFins ? kFlowAcrossFins : kFlowAlongFins;

    LocalCoefficientBlock& block = localCoefficientBlock;
    auto& w = block.words;
    const Real G = flowPerWidth / fin.freeFlowArea;
    const Real Dh = fin.hydraulicDiameter;
    const Real g = -kGravityLocalCorrelations * sine;
    block.finSlot = n;
    w(kLcbMassFlux) = G;
    w(kLcbPressure) = std::abs(pressure);

    LocalStreamState state{FillWith, NotGivenReal};
    state(lss::Pressure) = pressure;
    state(lss::Temperature) = temperature;
    state(lss::SpecificEnthalpy) = enthalpy;
    state(lss::VapourFraction) = quality;
    state(lss::TemperatureEnthalpySlope) = dTdh;  // kept only by a state taken as given
    Int status = 0;
    EvaluateLocalStreamState(stream, kPhasesAtStateTemperature, stateMode, 0, hot ? kDetailProperties : kDetailFull,
                             state, status);
    temperature = state(lss::Temperature);
    enthalpy = state(lss::SpecificEnthalpy);
    quality = state(lss::VapourFraction);
    dTdh = state(lss::TemperatureEnthalpySlope);
    if (!IsValueGiven(state(lss::LiquidSurfaceTension))) state(lss::LiquidSurfaceTension) = kDefaultSurfaceTension;
    w(kLcbSpecificEnthalpy) = enthalpy;
    w(kLcbTemperature) = temperature;
    const Real x = quality;
    w(kLcbVapourFraction) = x;
    const Int phase = x < kLiquidAloneBelowQuality   ? kHeatTransferLiquid
                      : x > kVapourAloneAboveQuality ? kHeatTransferVapour
                                                     : kHeatTransferTwoPhase;

    // The outside component's coefficient and friction, and the stream's
    // given coefficient, replace the correlations'.
    Real hOver = 0.0;
    Real fOver = 0.0;
    const bool componentAsked = am.Istream(kIstreamCoefficientCalculation, s) == kOutsideCorrelationComponent ||
                                am.Istream(kIstreamFrictionCalculation, s) == kOutsideCorrelationComponent;
    if (componentAsked && finSlot > 0 && evaluationMode == kAllowCorrelationComponent)
        PrepareCorrelationComponentCall(s, n, evaluationMode, state, flowPerWidth, wallTemperatureDifference, hOver,
                                        fOver);
    const Real given = am.Astream(kAstreamFirstCoefficient + phase - 1, s);
    if (IsValueGiven(given)) hOver = given * cs.HeatTransferMultipliers(s, phase);

    Real h = 0.0;
    if (phase != kHeatTransferTwoPhase) {
        const bool liquid = phase == kHeatTransferLiquid;
        const SinglePhaseProperties p = liquid ? LiquidOf(state) : VapourOf(state);
        dTdh = 1.0 / p.specificHeat;
        const PassageFlowResult r = ComputeSinglePhaseCoefficients(n, flowMode, kPrandtlCorrectionOn, flowPerWidth, p);
        w(kLcbLiquidReynolds) = liquid ? r.reynolds : 0.0;
        w(kLcbVapourReynolds) = liquid ? 0.0 : r.reynolds;
        w(kLcbVoidFraction) = liquid ? 0.0 : 1.0;
        h = r.coefficient * cs.HeatTransferMultipliers(s, phase);
        const Real friction = std::abs(fOver) > kLeastComponentValue ? fOver : r.frictionGradient;
        w(kLcbFrictionGradient) = friction * cs.PressureDropMultiplier(s);
        w(kLcbGravityGradient) = p.density * g;
        w(kLcbPressureChange) = (w(kLcbFrictionGradient) + w(kLcbGravityGradient)) * length;
        w(kLcbVelocityHead) = r.velocityHead;
    } else {
        const TwoPhaseInput in{s, n, flowMode, hot, flowPerWidth, G, Dh, sine, g, wallTemperatureDifference, fOver};
        h = TwoPhase(in, state, length, w) * cs.HeatTransferMultipliers(s, kHeatTransferTwoPhase);
    }

    if (hOver > kLeastComponentValue) h = hOver;
    const Real fouling = am.Astream(kAstreamFoulingResistance, s);
    w(kLcbFilmCoefficient) = 1.0 / (1.0 / h + (IsValueGiven(fouling) ? fouling : 0.0));
    const Real coefficient = w(kLcbFilmCoefficient);

    // Fin efficiency and the conductance of the passage: the primary surface
    // through the wall (half the sheet and half the fin thickness), the
    // secondary surface by its efficiency.
    const Real kw = GetWallConductivity(temperature);
    const FinEfficiencyResult e = ComputeFinEfficiency(n, kw, doubleBankedFraction, sheetThickness, coefficient);
    w(kLcbFinEfficiency) = e.efficiency;
    w(kLcbFinEfficiencyDerivative) = e.derivative;
    const Real wallResistance = 0.5 * (sheetThickness + fin.thickness) / kw;
    const Real U1 = 1.0 / (wallResistance + 1.0 / coefficient);
    const Real scale = width * length * cs.HeatTransferAreaFactor;
    w(kLcbConductance) = (e.primaryPerimeter * U1 + e.efficiency * e.secondaryPerimeter * coefficient) * scale;
    w(kLcbEfficiencyDerivativeTerm) = e.derivative * e.secondaryPerimeter * coefficient * scale;

    // The exponential profile of the fluid temperature over the element.
    const Real v = std::max(kLeastProfileArgument, w(kLcbConductance) * dTdh / (flowPerWidth * width));
    const Real E = v < kLargestProfileArgument ? 1.0 - std::exp(-v) : 1.0;
    w(kLcbProfileFactor) = E / v;
    w(kLcbSecondProfileFactor) = std::min(kLargestSecondProfileFactor, (1.0 - w(kLcbProfileFactor)) / v);

    if (finSlot < 0)
        for (Int k = 1; k <= LocalCoefficientRaw::Words; ++k) localCoefficientRaw.words(k) = w(kLcrFromBlock[k - 1]);
}

}  // namespace pf
