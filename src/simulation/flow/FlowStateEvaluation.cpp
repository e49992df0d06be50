// Flow states from the stream property evaluation.
#include "simulation/flow/FlowStateEvaluation.hpp"

#include <algorithm>
#include <cmath>

#include "properties/state/EvaluateLocalStreamState.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "properties/state/StreamState.hpp"
#include "stores/PhaseCodes.hpp"

namespace pf {

namespace {

//! Newton steps, and the miss at which a temperature is met [K], of
//! `EvaluateFlowStateAtTemperature`.
constexpr Int kTemperatureMatchSteps = 8;
constexpr Real kTemperatureMatch_K = 1.0e-10;

//! No state is evaluated below this share of its reference pressure.
constexpr Real kLeastPressureShare = 0.5;
//! A liquid this close below its bubble point is saturated, a vapour this
//! close above its dew point too [K].
constexpr Real kDewPointBand_K = 0.001;
//! A bubble or dew temperature below this is none [K].
constexpr Real kNoBubbleDewTemperature_K = 0.1;
//! Phase property tables are read with straight lines; curves with the limited cubic.
constexpr Int kStraightLines = 0;
constexpr Int kRefined = 1;
constexpr Int kWanted = 1;
constexpr Int kNotWanted = 0;

//! The density of one phase at the state, read from its tables in straight
//! lines when `read`, and the status of the phase's look-up either way.
Int PhaseDensity(Int stream, Int phase, bool read, const FlowState& state, Real& density) {
    Int status = kPropertiesFound;
    if (!read) {
        Int working = phase, level1 = 0, level2 = 0;
        LocatePressureLevels(stream, state.Pressure, working, level1, level2, status);
        return status;
    }
    Real unused = 0.0;
    EvaluateStreamProperties(stream, kStraightLines, phase, state.Temperature, state.Pressure, kWanted, kNotWanted,
                             kNotWanted, kNotWanted, kNotWanted, density, unused, unused, unused, unused, status);
    return status;
}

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
        if (T >= Tb - kDewPointBand_K && Tb >= kNoBubbleDewTemperature_K) {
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
        if (T > Td + kDewPointBand_K || Td < kNoBubbleDewTemperature_K) {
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

    // The homogeneous density of the two phases at the state. A stream wholly
    // liquid (x = 0) or wholly vapour (x = 1) takes nothing of the other
    // phase's density: that one is not read, only whether its tables are
    // there (without them the state has no density, as when it is read).
    const Real x = state.VapourFraction;
    const bool liquidRead = x != 1.0;
    const bool vapourRead = x != 0.0;
    Real rhoL = NotGivenReal, rhoV = NotGivenReal;
    const Int liquidStatus = PhaseDensity(stream, kPhaseEffectiveLiquid, liquidRead, state, rhoL);
    const Int vapourStatus = PhaseDensity(stream, kPhaseVapour, vapourRead, state, rhoV);
    if (liquidStatus == kNoPhaseTables || vapourStatus == kNoPhaseTables) {
        state.Density = NotGivenReal;
        return;
    }
    // The same sums as with both densities read: a phase of share 0 adds 0.
    if (!vapourRead) {
        state.Density = 1.0 / ((1.0 - x) / rhoL);
    } else if (!liquidRead) {
        state.Density = 1.0 / (x / rhoV);
    } else {
        state.Density = 1.0 / ((1.0 - x) / rhoL + x / rhoV);
    }
}

void EvaluateFlowStateAtTemperature(Int stream, FlowState& state) {
    const Real T = state.Temperature;
    EvaluateFlowState(stream, kStateGivenTemperatureKeepQuality, state);
    const Real x = state.VapourFraction;
    if (x != 0.0 && x != 1.0) return;
    // Newton steps on the enthalpy evaluation's own slope, where it does not
    // give the temperature back already.
    FlowState trial = state;
    bool moved = false;
    for (Int step = 1; step <= kTemperatureMatchSteps; ++step) {
        EvaluateFlowState(stream, kStateGivenEnthalpy, trial);
        const Real miss = T - trial.Temperature;
        const Real slope = trial.TemperatureEnthalpySlope;
        if (std::abs(miss) <= kTemperatureMatch_K || !(slope > 0.0) || !std::isfinite(slope) ||
            trial.VapourFraction != x)
            break;
        trial.SpecificEnthalpy += miss / slope;
        moved = true;
    }
    if (!moved || trial.VapourFraction != x || !(std::abs(trial.Temperature - T) <= kTemperatureMatch_K)) return;
    state = trial;
    state.Temperature = T;
}

}  // namespace pf
