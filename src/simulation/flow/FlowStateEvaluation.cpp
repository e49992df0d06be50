// Flow states from the stream property evaluation.
#include "simulation/flow/FlowStateEvaluation.hpp"

#include <algorithm>

#include "properties/state/EvaluateLocalStreamState.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "properties/state/StreamState.hpp"
#include "stores/PhaseCodes.hpp"

namespace pf {

namespace {

//! No state is evaluated below this share of its reference pressure.
constexpr Real kLeastPressureShare = 0.5;
//! A liquid this close below its bubble point is saturated, a vapour this
//! close above its dew point too [K].
constexpr Real kSaturationBand_K = 0.001;
//! A bubble or dew temperature below this is none [K].
constexpr Real kNoSaturationTemperature_K = 0.1;
//! Phase property tables are read with straight lines; curves with the limited cubic.
constexpr Int kStraightLines = 0;
constexpr Int kRefined = 1;
constexpr Int kWanted = 1;
constexpr Int kNotWanted = 0;

}  // namespace

void UpdateFlowStateFromStream(Int mode, Int stream, Real referencePressure, FlowState& state, Real& flow,
                               LocalStreamState& work) {
    if (mode == kWorkFromFlowState || mode == kWorkThenFlowState) {
        flow = state.MassFlow;
        work(lss::Pressure) = std::max(state.Pressure, kLeastPressureShare * referencePressure);
        work(lss::SpecificEnthalpy) = state.SpecificEnthalpy;
        Int status = 0;
        EvaluateLocalStreamState(stream, kEndModePhasesAtTemperature, kStateGivenEnthalpy, 0, kDetailFull, work,
                                 status);
        work(lss::Pressure) = state.Pressure;
    }
    if (mode != kFlowStateFromWork && mode != kWorkThenFlowState) return;

    state.MassFlow = flow;
    state.Pressure = work(lss::Pressure);
    state.Temperature = work(lss::Temperature);
    state.SpecificEnthalpy = work(lss::SpecificEnthalpy);
    state.VapourFraction = work(lss::VapourFraction);
    state.Density = work(lss::HomogeneousDensity);
    state.TemperatureEnthalpySlope = work(lss::TemperatureEnthalpySlope);
    state.TwoPhaseTerm = 1.0 / work(lss::EnthalpyQualitySlope);

    const Real x = state.VapourFraction;
    const Real T = state.Temperature;
    if (x < kLiquidQualityLimit) {
        const Real Tb = work(lss::BubbleTemperature);
        if (T >= Tb - kSaturationBand_K && Tb >= kNoSaturationTemperature_K) {
            state.RegionCode = kRegionSaturatedLiquid;
        } else {
            state.RegionCode = kRegionSubcooledLiquid;
            state.TemperatureEnthalpySlope = 1.0 / work(lss::LiquidSpecificHeat);
            state.TwoPhaseTerm = 0.0;
        }
    } else if (x <= kVapourQualityLimit) {
        state.RegionCode = kRegionTwoPhase;
    } else {
        const Real Td = work(lss::DewTemperature);
        if (T > Td + kSaturationBand_K || Td < kNoSaturationTemperature_K) {
            state.RegionCode = kRegionSuperheatedVapour;
            state.TemperatureEnthalpySlope = 1.0 / work(lss::VapourSpecificHeat);
            state.TwoPhaseTerm = 0.0;
        } else {
            state.RegionCode = kRegionSaturatedVapour;
        }
    }
}

void EvaluateFlowState(Int stream, Int givenCode, FlowState& state) {
    Int status = 0;
    SolveStreamState(stream, kRefined, givenCode, state.Pressure, state.Temperature, state.SpecificEnthalpy,
                     state.VapourFraction, state.TemperatureEnthalpySlope, state.TwoPhaseTerm, state.RegionCode,
                     status);

    // The homogeneous density of the two phases at the state.
    Real rhoL = NotGivenReal, rhoV = NotGivenReal, unused = 0.0;
    Int liquidStatus = 0, vapourStatus = 0;
    EvaluateStreamProperties(stream, kStraightLines, kPhaseEffectiveLiquid, state.Temperature, state.Pressure, kWanted,
                             kNotWanted, kNotWanted, kNotWanted, kNotWanted, rhoL, unused, unused, unused, unused,
                             liquidStatus);
    EvaluateStreamProperties(stream, kStraightLines, kPhaseVapour, state.Temperature, state.Pressure, kWanted,
                             kNotWanted, kNotWanted, kNotWanted, kNotWanted, rhoV, unused, unused, unused, unused,
                             vapourStatus);
    if (liquidStatus == kNoPhaseTables || vapourStatus == kNoPhaseTables) {
        state.Density = NotGivenReal;
        return;
    }
    const Real x = state.VapourFraction;
    state.Density = 1.0 / ((1.0 - x) / rhoL + x / rhoV);
}

}  // namespace pf
