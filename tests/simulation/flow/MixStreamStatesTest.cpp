#include "simulation/flow/MixStreamStates.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "properties/state/StreamState.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "simulation/flow/StateVectorOperations.hpp"
#include "stores/PhaseCodes.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

class MixStreamStatesTest : public ::testing::Test {
protected:
    void SetUp() override { BuildNetworkStreamFixtures(); }
    void TearDown() override { ClearNetworkStreamFixtures(); }

    //! The ideal-gas vapour (cp 1040 J/(kg K)) at T [K], p [Pa] with this mass flow.
    static FlowState Vapour(Real m, Real T, Real p) {
        FlowState s;
        s.MassFlow = m;
        s.Pressure = p;
        s.Temperature = T;
        EvaluateFlowState(kIdealGasVapour, kStateGivenTemperature, s);
        return s;
    }
};

//! What a case gives: the first state whole, the second whole (with its used
//! mass flow), or the two weighted.
enum class Gives { First, Second, Weighted };

struct MixCase {
    const char* label;
    Int mode;
    Real p;
    Real mA;
    Real mB;
    Gives gives;
    Real w;         // the weight of A when weighted
    Real massFlow;  // of the result
};

// Modes, weights and the mass flow of the result: state A at 300 K and 1 bar,
// state B at 400 K and 1.2 bar, of the ideal-gas vapour.
TEST_F(MixStreamStatesTest, ModesWeightsAndMassFlow) {
    const MixCase cases[] = {
        {"interpolation, p 0: A exactly", kMixInterpolate, 0.0, 1.0, 3.0, Gives::First, 1.0, 1.0},
        {"interpolation, p 1: B with its flow", kMixInterpolate, 1.0, 1.0, 3.0, Gives::Second, 0.0, 3.0},
        {"interpolation, p 0.25", kMixInterpolate, 0.25, 1.0, 3.0, Gives::Weighted, 0.75, 0.75 * 1.0 + 0.25 * 3.0},
        {"interpolation, p -1: flow-weighted, flow interpolated", kMixInterpolate, -1.0, 1.0, 3.0, Gives::Weighted,
         0.25, 0.25 * 1.0 + 0.75 * 3.0},
        {"scaled second, p 0.5, equal flows", kMixScaledSecond, 0.5, 2.0, 2.0, Gives::Weighted, 2.0 / 3.0, 3.0},
        {"adiabatic", kMixAdiabatic, 0.7, 1.0, 3.0, Gives::Weighted, 0.25, 4.0},
        {"another mode mixes adiabatically", 9, 0.7, 1.0, 3.0, Gives::Weighted, 0.25, 4.0},
        {"adiabatic, no flow in A: B", kMixAdiabatic, 0.0, 0.0, 3.0, Gives::Second, 0.0, 3.0},
        {"scaled second, no flow in A: B with the scaled flow", kMixScaledSecond, 0.5, 0.0, 3.0, Gives::Second, 0.0,
         1.5},
        {"weight 1 - 1e-11 is A alone", kMixInterpolate, 1.0e-11, 1.0, 3.0, Gives::First, 1.0, 1.0},
        {"weight 1e-11 is B alone", kMixInterpolate, 1.0 - 1.0e-11, 1.0, 3.0, Gives::Second, 0.0, 3.0},
        {"weight 1 - 1e-9 mixes", kMixInterpolate, 1.0e-9, 1.0, 3.0, Gives::Weighted, 1.0 - 1.0e-9,
         (1.0 - 1.0e-9) * 1.0 + 1.0e-9 * 3.0},
        {"no flow at all: equal weights", kMixAdiabatic, 0.0, 0.0, 0.0, Gives::Weighted, 0.5, 0.0},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.label);
        const FlowState a = Vapour(c.mA, 300.0, 1.0e5);
        const FlowState b = Vapour(c.mB, 400.0, 1.2e5);
        const FlowState aBefore = a, bBefore = b;
        FlowState r;
        MixStreamStates(c.mode, kIdealGasVapour, a, b, c.p, r);
        EXPECT_EQ(a, aBefore);
        EXPECT_EQ(b, bBefore);
        if (c.gives == Gives::First) {
            EXPECT_EQ(r, a);
            continue;
        }
        if (c.gives == Gives::Second) {
            FlowState expected = b;
            expected.MassFlow = c.massFlow;
            EXPECT_EQ(r, expected);
            continue;
        }
        // Constant cp: the enthalpy weighted w : 1 - w is the temperature weighted so.
        EXPECT_NEAR(r.MassFlow, c.massFlow, 1.0e-12);
        EXPECT_NEAR(r.Pressure, c.w * 1.0e5 + (1.0 - c.w) * 1.2e5, 1.0e-9);
        EXPECT_NEAR(r.SpecificEnthalpy, c.w * a.SpecificEnthalpy + (1.0 - c.w) * b.SpecificEnthalpy, 1.0e-7);
        EXPECT_NEAR(r.Temperature, c.w * 300.0 + (1.0 - c.w) * 400.0, 1.0e-9);
        EXPECT_EQ(r.RegionCode, kRegionSuperheatedVapour);
        EXPECT_EQ(r.VapourFraction, 1.0);
        EXPECT_NEAR(r.TemperatureEnthalpySlope, 1.0 / kVapourCp, 1.0e-15);
        EXPECT_GT(r.Density, 0.5);  // completed from the vapour table (about 1 kg/m3), not left unset
    }
}

// The result may be either state itself: the inputs are read before it is written.
TEST_F(MixStreamStatesTest, ResultMayBeAnInput) {
    FlowState a = Vapour(1.0, 300.0, 1.0e5);
    const FlowState b = Vapour(3.0, 400.0, 1.0e5);
    FlowState separate;
    MixStreamStates(kMixAdiabatic, kIdealGasVapour, a, b, 0.0, separate);
    MixStreamStates(kMixAdiabatic, kIdealGasVapour, a, b, 0.0, a);
    EXPECT_EQ(a, separate);
}

// Adiabatic mixing of two constant-cp flows (the steady-flow energy balance
// of a mixing chamber without heat or work): 1 kg/s at 300 K and 3 kg/s at
// 400 K at one pressure give 4 kg/s with the sum of m h, at the flow-weighted
// temperature 375 K.
TEST_F(MixStreamStatesTest, AdiabaticMixingConservesMassAndEnthalpy) {
    const FlowState a = Vapour(1.0, 300.0, 1.0e5);
    const FlowState b = Vapour(3.0, 400.0, 1.0e5);
    FlowState r;
    MixStreamStates(kMixAdiabatic, kIdealGasVapour, a, b, 0.0, r);
    const Real mh = a.MassFlow * a.SpecificEnthalpy + b.MassFlow * b.SpecificEnthalpy;
    EXPECT_NEAR(r.MassFlow, 4.0, 4.0e-12);
    EXPECT_NEAR(r.MassFlow * r.SpecificEnthalpy, mh, 1.0e-12 * mh);
    EXPECT_NEAR(r.Temperature, 375.0, 1.0e-9);
    EXPECT_EQ(r.Pressure, 1.0e5);
}

// Saturated liquid and saturated vapour water at 1 atm in equal parts give
// quality 0.5 at the saturation temperature (IAPWS-IF97: hf, hg and Tsat at
// 101325 Pa), with the homogeneous density of the two phases.
TEST_F(MixStreamStatesTest, SaturatedLiquidAndVapourWaterInEqualParts) {
    FlowState liquid, vapour;
    liquid.MassFlow = vapour.MassFlow = 0.8;
    liquid.Pressure = vapour.Pressure = kStandardAtmosphere_Pa;
    liquid.SpecificEnthalpy = kWaterLiquidEnthalpy;
    vapour.SpecificEnthalpy = kWaterVapourEnthalpy;
    EvaluateFlowState(kWaterOneLevel, kStateGivenEnthalpy, liquid);
    EvaluateFlowState(kWaterOneLevel, kStateGivenEnthalpy, vapour);
    FlowState r;
    MixStreamStates(kMixAdiabatic, kWaterOneLevel, liquid, vapour, 0.0, r);
    EXPECT_EQ(r.MassFlow, 1.6);
    EXPECT_EQ(r.RegionCode, kRegionTwoPhase);
    EXPECT_NEAR(r.VapourFraction, 0.5, 1.0e-12);
    EXPECT_NEAR(r.Temperature, kWaterSaturation_K, 1.0e-6);
    EXPECT_NEAR(r.Density, 1.0 / (0.5 / kWaterLiquidDensity + 0.5 / kWaterVapourDensity), 1.0e-9);
}

// The three blends of six-value vectors, element by element, also into one
// of the inputs.
TEST(BlendSixVectors, Modes) {
    StateVector a, b;
    for (Int i = 1; i <= 6; ++i) {
        a(i) = static_cast<Real>(i);
        b(i) = 10.0 * static_cast<Real>(i);
    }
    const struct {
        Int mode;
        Real expected3;  // element 3 with p = 0.25
    } cases[] = {{kBlendAddScaled, 3.0 + 0.25 * 30.0},
                 {kBlendInterpolate, 0.75 * 3.0 + 0.25 * 30.0},
                 {kBlendScaledSecond, 0.25 * 30.0},
                 {0, 0.25 * 30.0}};
    for (const auto& c : cases) {
        StateVector out;
        BlendSixVectors(c.mode, a, b, 0.25, out);
        EXPECT_DOUBLE_EQ(out(3), c.expected3) << "mode " << c.mode;
        StateVector inPlace = a;
        BlendSixVectors(c.mode, inPlace, b, 0.25, inPlace);
        EXPECT_EQ(inPlace, out) << "mode " << c.mode;
    }
    StateVector out;
    BlendSixVectors(kBlendInterpolate, a, b, 0.5, out);
    for (Int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(out(i), 5.5 * static_cast<Real>(i));
}

}  // namespace
}  // namespace pf
