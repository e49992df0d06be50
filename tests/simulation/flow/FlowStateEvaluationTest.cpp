#include "simulation/flow/FlowStateEvaluation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "properties/state/StreamPhaseProperties.hpp"
#include "properties/state/StreamState.hpp"
#include "stores/PhaseCodes.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

class FlowStateEvaluationTest : public ::testing::Test {
protected:
    void SetUp() override { BuildNetworkStreamFixtures(); }
    void TearDown() override { ClearNetworkStreamFixtures(); }
};

//! Water at 1 atm with 30 % vapour by mass.
constexpr Real kWaterQuality = 0.3;
const Real kWaterTwoPhaseEnthalpy =
    kWaterLiquidEnthalpy + kWaterQuality * (kWaterVapourEnthalpy - kWaterLiquidEnthalpy);

// The region code from the quality and the bubble and dew temperatures of the
// local state; a single-phase state takes its slope from its phase's heat
// capacity and has no two-phase term. The bands: 1e-5 and 0.99999 in quality
// are two-phase, 1 mK from a saturation temperature is saturated, and a
// saturation temperature below 0.1 K is none.
TEST_F(FlowStateEvaluationTest, RegionCodeFromQualityAndSaturation) {
    constexpr Real cpL = 4000.0, cpV = 2000.0, curveSlope = 2.0e-4, enthalpyPerQuality = 2.0e6;
    const struct Case {
        const char* label;
        Real x;
        Real T;
        Real Tb;
        Real Td;
        Int region;
        Real slope;
        Real twoPhase;
    } cases[] = {
        {"subcooled", 0.0, 300.0, 350.0, 360.0, kRegionSubcooledLiquid, 1.0 / cpL, 0.0},
        {"at the bubble point", 0.0, 349.9995, 350.0, 360.0, kRegionSaturatedLiquid, curveSlope,
         1.0 / enthalpyPerQuality},
        {"no bubble point", 0.0, 349.9995, 0.05, 360.0, kRegionSubcooledLiquid, 1.0 / cpL, 0.0},
        {"quality 1e-5", 1.0e-5, 355.0, 350.0, 360.0, kRegionTwoPhase, curveSlope, 1.0 / enthalpyPerQuality},
        {"quality 0.99999", 0.99999, 359.0, 350.0, 360.0, kRegionTwoPhase, curveSlope, 1.0 / enthalpyPerQuality},
        {"at the dew point", 1.0, 360.0005, 350.0, 360.0, kRegionSaturatedVapour, curveSlope, 1.0 / enthalpyPerQuality},
        {"superheated", 1.0, 380.0, 350.0, 360.0, kRegionSuperheatedVapour, 1.0 / cpV, 0.0},
        {"no dew point", 1.0, 360.0, 350.0, 0.05, kRegionSuperheatedVapour, 1.0 / cpV, 0.0},
    };
    for (const Case& c : cases) {
        LocalStreamState work{FillWith, NotGivenReal};
        work(lss::Pressure) = 2.0e5;
        work(lss::Temperature) = c.T;
        work(lss::SpecificEnthalpy) = 1.0e5;
        work(lss::VapourFraction) = c.x;
        work(lss::BubbleTemperature) = c.Tb;
        work(lss::DewTemperature) = c.Td;
        work(lss::LiquidSpecificHeat) = cpL;
        work(lss::VapourSpecificHeat) = cpV;
        work(lss::TemperatureEnthalpySlope) = curveSlope;
        work(lss::EnthalpyQualitySlope) = enthalpyPerQuality;
        work(lss::HomogeneousDensity) = 12.5;
        FlowState state;
        Real flow = 3.5;
        UpdateFlowStateFromStream(kFlowStateFromWork, kWaterOneLevel, 0.0, state, flow, work);
        EXPECT_EQ(state.RegionCode, c.region) << c.label;
        EXPECT_DOUBLE_EQ(state.TemperatureEnthalpySlope, c.slope) << c.label;
        EXPECT_DOUBLE_EQ(state.TwoPhaseTerm, c.twoPhase) << c.label;
        EXPECT_EQ(state.MassFlow, 3.5) << c.label;
        EXPECT_EQ(state.Pressure, 2.0e5) << c.label;
        EXPECT_EQ(state.Temperature, c.T) << c.label;
        EXPECT_EQ(state.VapourFraction, c.x) << c.label;
        EXPECT_EQ(state.Density, 12.5) << c.label;
    }
}

// A two-phase state's density is the homogeneous density of its phases,
// 1 / ((1 - x) / rhoL + x / rhoV), by either way of completing it; the quality
// and temperature are those of IAPWS-IF97 (hf, hg and Tsat at 1 atm).
TEST_F(FlowStateEvaluationTest, TwoPhaseDensityIsHomogeneous) {
    const Real expected = 1.0 / ((1.0 - kWaterQuality) / kWaterLiquidDensity + kWaterQuality / kWaterVapourDensity);

    FlowState evaluated;
    evaluated.MassFlow = 2.0;
    evaluated.Pressure = kStandardAtmosphere_Pa;
    evaluated.SpecificEnthalpy = kWaterTwoPhaseEnthalpy;
    EvaluateFlowState(kWaterOneLevel, kStateGivenEnthalpy, evaluated);
    EXPECT_EQ(evaluated.RegionCode, kRegionTwoPhase);
    EXPECT_NEAR(evaluated.VapourFraction, kWaterQuality, 1.0e-9);
    EXPECT_NEAR(evaluated.Temperature, kWaterSaturation_K, 1.0e-3);
    EXPECT_NEAR(evaluated.Density, expected, 1.0e-9 * expected);
    EXPECT_EQ(evaluated.MassFlow, 2.0);  // not touched

    FlowState updated = evaluated;
    updated.Temperature = updated.Density = NotGivenReal;
    LocalStreamState work{FillWith, NotGivenReal};
    Real flow = 0.0;
    UpdateFlowStateFromStream(kWorkThenFlowState, kWaterOneLevel, 0.0, updated, flow, work);
    EXPECT_EQ(flow, 2.0);
    EXPECT_EQ(updated.RegionCode, kRegionTwoPhase);
    EXPECT_NEAR(updated.Temperature, kWaterSaturation_K, 1.0e-3);
    EXPECT_NEAR(updated.Density, expected, 1.0e-9 * expected);
}

// In single phase the slope is 1/cp and there is no two-phase term: the
// constant-cp liquid (h = 4000 J/(kg K) x (T - 273.15 K)) and the ideal-gas
// vapour (cp 1040 J/(kg K)) of the fixtures.
TEST_F(FlowStateEvaluationTest, SinglePhaseSlopeIsTheInverseHeatCapacity) {
    FlowState liquid;
    liquid.Pressure = 1.0e5;
    liquid.Temperature = 320.0;
    EvaluateFlowState(kConstantCpLiquid, kStateGivenTemperature, liquid);
    EXPECT_EQ(liquid.RegionCode, kRegionSubcooledLiquid);
    EXPECT_NEAR(liquid.SpecificEnthalpy, 187400.0, 1.0e-6);
    EXPECT_NEAR(liquid.TemperatureEnthalpySlope, 1.0 / 4000.0, 1.0e-12);
    EXPECT_EQ(liquid.TwoPhaseTerm, 0.0);
    EXPECT_EQ(liquid.VapourFraction, 0.0);

    FlowState vapour;
    vapour.Pressure = 1.0e5;
    vapour.SpecificEnthalpy = kVapourH0 + 1040.0 * (400.0 - 273.15);
    EvaluateFlowState(kIdealGasVapour, kStateGivenEnthalpy, vapour);
    EXPECT_EQ(vapour.RegionCode, kRegionSuperheatedVapour);
    EXPECT_NEAR(vapour.Temperature, 400.0, 1.0e-9);
    EXPECT_NEAR(vapour.TemperatureEnthalpySlope, 1.0 / 1040.0, 1.0e-12);
    EXPECT_EQ(vapour.TwoPhaseTerm, 0.0);

    // From the local state: the liquid's table heat capacity at 300 K, 4179
    // J/(kg K) (Incropera, Table A.6, saturated water).
    FlowState fromWork;
    fromWork.Pressure = 1.0e5;
    fromWork.SpecificEnthalpy = 4000.0 * (300.0 - 273.15);
    LocalStreamState work{FillWith, NotGivenReal};
    Real flow = 0.0;
    UpdateFlowStateFromStream(kWorkThenFlowState, kConstantCpLiquid, 0.0, fromWork, flow, work);
    EXPECT_EQ(fromWork.RegionCode, kRegionSubcooledLiquid);
    EXPECT_NEAR(fromWork.Temperature, 300.0, 1.0e-9);
    EXPECT_DOUBLE_EQ(fromWork.TemperatureEnthalpySlope, 1.0 / 4179.0);
    EXPECT_EQ(fromWork.TwoPhaseTerm, 0.0);
}

// A liquid whose cp rises, 3000 + 25 (T - 300) J/(kg K), read from 24 points
// 4.5 K apart: the curve's two interpolants, enthalpy by temperature and
// temperature by enthalpy, disagree between its points. A state held at a
// temperature is the one whose enthalpy gives that temperature back, as the
// march reads it; at a point of the curve, on a constant-cp stream and
// within a two-phase region it is the evaluation at the temperature.
TEST_F(FlowStateEvaluationTest, AtATemperatureTheStateIsTheOneItsEnthalpyGivesBack) {
    constexpr Int kSlopedStream = 9;
    constexpr Int kSlopedSet = 12;
    LevelSpec sloped;
    sloped.pressure_Pa = 1.0e5;
    for (Int i = 0; i < 24; ++i) {
        const Real u = 285.0 + 4.5 * static_cast<Real>(i) - 300.0;
        sloped.points.push_back({300.0 + u, 3000.0 * u + 12.5 * u * u, 0.0});
    }
    sloped.cpFirst = 3000.0 - 25.0 * 15.0;
    sloped.cpLast = 3000.0 + 25.0 * 88.5;
    StoreLevel(kSlopedSet, kSlopedStream, sloped);
    StoreStream(kSlopedStream, kSlopedSet, kSlopedSet, 2);
    StorePhaseTable(kSlopedSet, PhaseTable::Liquid,
                    {{280.0, 1000.0, 3000.0, 5e-4, 0.6, 0.06}, {400.0, 1000.0, 3000.0, 5e-4, 0.6, 0.06}});
    StorePhaseRanges(kSlopedStream);

    const auto atTemperature = [](Int stream, Real T, Real x, bool matched) {
        FlowState state;
        state.Pressure = 1.0e5;
        state.Temperature = T;
        state.VapourFraction = x;
        if (matched)
            EvaluateFlowStateAtTemperature(stream, state);
        else
            EvaluateFlowState(stream, kStateGivenTemperatureKeepQuality, state);
        return state;
    };
    const auto temperatureBack = [](Int stream, const FlowState& at) {
        FlowState back = at;
        EvaluateFlowState(stream, kStateGivenEnthalpy, back);
        return back.Temperature;
    };
    const FlowState plain = atTemperature(kSlopedStream, 293.15, 0.0, false);
    ASSERT_GT(std::abs(temperatureBack(kSlopedStream, plain) - 293.15), 1.0e-6) << "the interpolants agree here";
    const FlowState held = atTemperature(kSlopedStream, 293.15, 0.0, true);
    EXPECT_NEAR(held.Temperature, 293.15, 1.0e-10);
    EXPECT_NEAR(temperatureBack(kSlopedStream, held), 293.15, 1.0e-10);
    EXPECT_NEAR(held.SpecificEnthalpy, plain.SpecificEnthalpy, 1.0);  // a little off the other interpolant
    EXPECT_GT(held.TemperatureEnthalpySlope, 0.0);

    struct Case {
        const char* label;
        Int stream;
        Real T, x;
    };
    for (const Case& c : {Case{"at a point of the curve", kSlopedStream, 294.0, 0.0},
                          Case{"constant cp", kConstantCpLiquid, 313.15, 0.0},
                          Case{"two-phase", kWaterOneLevel, kWaterSaturation_K, 0.3}}) {
        const FlowState a = atTemperature(c.stream, c.T, c.x, false);
        const FlowState b = atTemperature(c.stream, c.T, c.x, true);
        EXPECT_NEAR(b.SpecificEnthalpy, a.SpecificEnthalpy, 1.0e-6 * std::abs(a.SpecificEnthalpy) + 1.0e-9) << c.label;
        EXPECT_EQ(b.VapourFraction, a.VapourFraction) << c.label;
    }
}

// A stream wholly of one phase has that phase's density (the other phase's
// is not read); a stream without phase tables has none, whichever phase it
// is wholly of.
TEST_F(FlowStateEvaluationTest, SinglePhaseDensityIsItsOwnPhasesDensity) {
    struct Case {
        const char* label;
        Int stream;
        Int phase;
        Real vapourFraction;
    };
    const Case cases[] = {{"liquid", kConstantCpLiquid, kPhaseEffectiveLiquid, 0.0},
                          {"vapour", kIdealGasVapour, kPhaseVapour, 1.0}};
    for (const Case& c : cases) {
        FlowState state;
        state.Pressure = 1.0e5;
        state.Temperature = 320.0;
        EvaluateFlowState(c.stream, kStateGivenTemperature, state);
        ASSERT_EQ(state.VapourFraction, c.vapourFraction) << c.label;
        Real rho = NotGivenReal, unused = 0.0;
        Int status = 0;
        EvaluateStreamProperties(c.stream, 0, c.phase, state.Temperature, state.Pressure, 1, 0, 0, 0, 0, rho, unused,
                                 unused, unused, unused, status);
        EXPECT_NEAR(state.Density, rho, 1.0e-12 * rho) << c.label;
    }
    constexpr Int kWithoutData = 20;
    for (const Real x : {0.0, 1.0}) {
        FlowState state;
        state.Pressure = 1.0e5;
        state.Temperature = 320.0;
        state.VapourFraction = x;
        state.Density = 1.0;
        EvaluateFlowState(kWithoutData, kStateGivenTemperature, state);
        EXPECT_EQ(state.Density, NotGivenReal) << x;
    }
}

// A state below half its reference pressure is evaluated at that floor (here
// water at 1 atm, Tsat 373.1243 K) but keeps its own pressure; above the
// floor its own pressure is evaluated (at 0.3 atm water boils far lower).
TEST_F(FlowStateEvaluationTest, PressureBelowTheFloorIsEvaluatedAtTheFloorAndKept) {
    constexpr Real low = 0.3 * kStandardAtmosphere_Pa;
    FlowState state;
    state.Pressure = low;
    state.SpecificEnthalpy = kWaterTwoPhaseEnthalpy;
    LocalStreamState work{FillWith, NotGivenReal};
    Real flow = 0.0;
    UpdateFlowStateFromStream(kWorkThenFlowState, kWaterOneLevel, 2.0 * kStandardAtmosphere_Pa, state, flow, work);
    EXPECT_NEAR(state.Temperature, kWaterSaturation_K, 1.0e-3);
    EXPECT_EQ(state.Pressure, low);
    EXPECT_EQ(work(lss::Pressure), low);

    FlowState own;
    own.Pressure = low;
    own.SpecificEnthalpy = kWaterTwoPhaseEnthalpy;
    UpdateFlowStateFromStream(kWorkThenFlowState, kWaterOneLevel, 0.5 * kStandardAtmosphere_Pa, own, flow, work);
    EXPECT_LT(own.Temperature, kWaterSaturation_K - 20.0);
    EXPECT_EQ(own.Pressure, low);

    // Mode 2 alone evaluates the work record and leaves the state as it is.
    const FlowState before = own;
    UpdateFlowStateFromStream(kWorkFromFlowState, kWaterOneLevel, 0.0, own, flow, work);
    EXPECT_EQ(own, before);
}

}  // namespace
}  // namespace pf
