// The local state of a stream: a sequence of the stream state, phase property,
// level quantity, composition and transfer data evaluations into one record.
#include "properties/state/EvaluateLocalStreamState.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/PressureLevelQuantities.hpp"
#include "properties/state/StreamComposition.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "properties/state/StreamState.hpp"
#include "properties/state/TransferDataAtPressure.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;

//! The curves are read with the limited cubic.
constexpr Int kCubicReading = 1;
//! Phase property tables are read with straight lines.
constexpr Int kStraightLines = 0;
//! The vapour density stays below this share of the liquid's.
constexpr Real kVapourDensityCap = 0.99;
//! Phase enthalpies closer than this [J/kg] give no enthalpy-based fraction.
constexpr Real kLeastLatentHeat = 1.0;
// By the stream's slot kind: with its own data the first end's temperature
// replaces T; up to the last weighted kind the slot factor fills item 30; a
// slot reduced to one data set gives the phase fractions from it.
//! The temperature word of a slot end state.
constexpr Int kEndStateTemperature = 2;
//! Want flags.
constexpr Int kWanted = 1;
constexpr Int kNotWanted = 0;

void Clear(LocalStreamState& state, Int first, Int last, Real value) {
    for (Int item = first; item <= last; ++item) state(item) = value;
}

//! The relative change of a density over 1 K: |2 (previous - now) / (previous + now)|.
Real RelativeChange(Real previous, Real now) { return std::abs(2.0 * (previous - now) / (previous + now)); }

}  // namespace

void EvaluateLocalStreamState(Int stream, Int endMode, Int stateMode, Int /*reserved*/, Int detail,
                              LocalStreamState& state, Int& status) {
    const Work& w = propertyWorkArrays();
    const Int s = std::abs(stream);
    if (s < 1 || s > Work::Streams) throw InternalError("EvaluateLocalStreamState", s, Work::Streams);
    const bool endState = endMode == kEndModePhasesAtTemperature || endMode == kEndModeOffsetPhases;
    status = 0;

    // The state.
    if (stateMode != 0) {
        Real dTdh = 0.0, dxdh = 0.0;
        Int region = 0;
        SolveStreamState(stream, kCubicReading, stateMode, state(lss::Pressure), state(lss::Temperature),
                         state(lss::SpecificEnthalpy), state(lss::VapourFraction), dTdh, dxdh, region, status);
        state(lss::TemperatureEnthalpySlope) = dTdh;
        if (endState) state(lss::RegionCodeValue) = static_cast<Real>(region);
    }
    Clear(state, 1, lss::ItemsFilled, NotGivenReal);
    Clear(state, lss::EnthalpyQualitySlope, lss::SlotFactor, NotGivenReal);
    const Real x = state(lss::VapourFraction);
    const Int slotKind = w.StreamSlotKind(s);
    if (slotKind == kSlotKindOwnData && x > kLiquidQualityLimit)
        state(lss::Temperature) = w.SlotFirstEndState(kEndStateTemperature, s);

    // The phase temperatures.
    const Real p = state(lss::Pressure);
    const Real T = state(lss::Temperature);
    Real TL = T, TV = T;
    if (endMode == kEndModePhasesAtTemperature) {
        state(lss::LiquidTempOffset) = 0.0;
        state(lss::VapourTempOffset) = 0.0;
    } else if (endMode == kEndModeOffsetPhases) {
        TL = T + state(lss::LiquidTempOffset);
        TV = TL + state(lss::VapourTempOffset);
    } else if (endMode == kEndModeAbsentPhaseSaturated) {
        // A vapour gets its liquid properties at the dew point, a liquid its
        // vapour properties at the bubble point.
        Real Tsat = 0.0, h = 0.0, xs = 0.0, dTdh = 0.0;
        Int satStatus = 0;
        if (x > kVapourQualityLimit) {
            ComputeStreamState(s, kCubicReading, kStateAtDewPoint, p, Tsat, h, xs, dTdh, satStatus);
            if (satStatus == kStateValid) TL = Tsat;
        } else if (x < kLiquidQualityLimit) {
            ComputeStreamState(s, kCubicReading, kStateAtBubblePoint, p, Tsat, h, xs, dTdh, satStatus);
            if (satStatus == kStateValid) TV = Tsat;
        }
    }

    // The phase properties: the vapour, then the liquid (or the vapour's
    // answer from the liquid tables when the stream has no vapour data).
    Real vapourFifth = NotGivenReal;
    Int vapourStatus = 0;
    EvaluateStreamProperties(s, kStraightLines, kPhaseVapour, TV, p, kWanted, kWanted, kWanted, kWanted, kWanted,
                             state(lss::VapourDensity), state(lss::VapourSpecificHeat), state(lss::VapourViscosity),
                             state(lss::VapourConductivity), vapourFifth, vapourStatus);
    if (vapourStatus <= kPropertiesFound) {
        Int liquidStatus = 0;
        EvaluateStreamProperties(s, kStraightLines, kPhaseEffectiveLiquid, TL, p, kWanted, kWanted, kWanted, kWanted,
                                 kWanted, state(lss::LiquidDensity), state(lss::LiquidSpecificHeat),
                                 state(lss::LiquidViscosity), state(lss::LiquidConductivity),
                                 state(lss::LiquidSurfaceTension), liquidStatus);
        if (liquidStatus == kPropertiesFound)
            state(lss::VapourDensity) =
                std::min(state(lss::VapourDensity), kVapourDensityCap * state(lss::LiquidDensity));
    } else {
        state(lss::LiquidDensity) = state(lss::VapourDensity);
        state(lss::LiquidSpecificHeat) = state(lss::VapourSpecificHeat);
        state(lss::LiquidViscosity) = state(lss::VapourViscosity);
        state(lss::LiquidConductivity) = state(lss::VapourConductivity);
        state(lss::LiquidSurfaceTension) = vapourFifth;
    }
    state(lss::ItemsFilled) = lss::kPropertiesFilled;
    if (detail == kDetailProperties) return;

    // The change of the properties over 1 K (their statuses are not looked at).
    if (x < kVapourQualityLimit) {
        Real rho = 0.0, cp = 0.0, mu = 0.0, k = 0.0, sigma = 0.0;
        Int ignored = 0;
        EvaluateStreamProperties(s, kStraightLines, kPhaseEffectiveLiquid, TL - 1.0, p, kWanted, kNotWanted, kWanted,
                                 kNotWanted, kNotWanted, rho, cp, mu, k, sigma, ignored);
        state(lss::LiquidDensityChangePerKelvin) = RelativeChange(rho, state(lss::LiquidDensity));
        state(lss::LiquidViscosityLogChangePerKelvin) = std::log(state(lss::LiquidViscosity) / mu);
    }
    if (x > kLiquidQualityLimit) {
        Real rho = 0.0, cp = 0.0, mu = 0.0, k = 0.0, fifth = 0.0;
        Int ignored = 0;
        EvaluateStreamProperties(s, kStraightLines, kPhaseVapour, TV - 1.0, p, kWanted, kNotWanted, kNotWanted,
                                 kNotWanted, kNotWanted, rho, cp, mu, k, fifth, ignored);
        state(lss::VapourDensityChangePerKelvin) = RelativeChange(rho, state(lss::VapourDensity));
    }
    if (detail == kDetailPerKelvin) return;

    // The quantities of the pressure levels and the stream's codes.
    InterpolateLevelQuantitiesAtPressure(s, p, T, state, status);
    StreamIntAnswers codes{};
    StreamRealAnswers unused{};
    // Streams 1 to s answer; only the stream's own answer is read.
    QueryStreamComposition(kQueryPhaseIndicator, s, 0, codes, unused);
    state(lss::VapourHeatCapacityQualitySlope) = NotGivenReal;
    if (codes(s) == kTwoPhase)
        state(lss::VapourHeatCapacityQualitySlope) =
            vapourFifth * state(lss::TemperatureEnthalpySlope) * state(lss::EnthalpyQualitySlope);
    state(lss::ItemsFilled) = lss::kLevelItemsFilled;
    QueryStreamComposition(kQueryFluidType, s, 0, codes, unused);
    state(lss::StreamFluidTypeValue) = static_cast<Real>(codes(s));
    state(lss::SlotFactor) = 1.0;
    if (slotKind >= kSlotKindOwnData && slotKind <= kSlotKindLastWeighted)
        state(lss::SlotFactor) = w.StreamSlotFactor(s);
    if (endMode < kEndModePhasesAtTemperature || endMode == kEndModeAbsentPhaseSaturated) return;

    // The end items.
    state(lss::ItemsFilled) = lss::kEndItemsFilled;
    Clear(state, lss::LiquidPhaseFraction, lss::RegionCodeValue, 0.0);
    // A phase the enthalpy reading does not write has no enthalpy here.
    Real hL = NotGivenReal, hV = NotGivenReal;
    Real TLread = TL, TVread = TV;
    InterpolateStreamStateAtPressure(s, kCubicReading, kPhaseEnthalpiesAtTemperatures, p, TLread, TVread, hL, hV,
                                     status);
    state(lss::LiquidPhaseEnthalpy) = hL;
    state(lss::VapourPhaseEnthalpy) = hV;
    if (endMode == kEndModeOffsetPhases) {
        Real vapour = x;
        if (std::abs(hV - hL) > kLeastLatentHeat) vapour = (state(lss::SpecificEnthalpy) - hL) / (hV - hL);
        state(lss::VapourPhaseFraction) = std::clamp(vapour, 0.0, 1.0);
        state(lss::LiquidPhaseFraction) = 1.0 - state(lss::VapourPhaseFraction);
    } else {
        state(lss::LiquidPhaseFraction) = 1.0 - x;
        state(lss::VapourPhaseFraction) = x;
    }
    if (slotKind == kSlotKindSingleSet) {
        state(lss::LiquidPhaseFraction) = w.StreamSlotFactor(s) - 2.0 + x;
        state(lss::VapourPhaseFraction) = x;
        state(lss::SlotFactor) = state(lss::LiquidPhaseFraction) + state(lss::VapourPhaseFraction);
        state(lss::VapourFraction) = std::clamp(x / state(lss::SlotFactor), 0.0, 1.0);
    }
    Real factor = NotGivenReal;
    TransportValues transfer{};
    Int transferCode = 0;
    InterpolateTransportPropertiesAtPressure(s, kCubicReading, T, p, factor, transfer, transferCode);
    state(lss::LiquidMolecularWeight) = transfer(transport::LiquidMolecularWeight);
    state(lss::VapourMolecularWeight) = transfer(transport::VapourMolecularWeight);
    state(lss::CondensableVapourFraction) = transfer(transport::CondensableShare);
    state(lss::NonCondensableFractionSlope) = transfer(transport::NonCondensableFractionSlope);
    state(lss::InertGasMolecularWeight) = transfer(transport::InertMolecularWeight);
    state(lss::DiffusionCoefficient) = transfer(transport::DiffusionCoefficient);
    state(lss::MassTransferFactor) = factor;
    state(lss::SlotKindValue) = static_cast<Real>(slotKind);
    state(lss::HomogeneousDensity) = 1.0 / (x / state(lss::VapourDensity) + (1.0 - x) / state(lss::LiquidDensity));
}

}  // namespace pf
