#include "simulation/network/TwoStreamStart.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "stores/run/words/IstreamWords.hpp"
#include "tests/simulation/network/StartEstimateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

class TwoStreamStart : public ::testing::Test {
protected:
    void SetUp() override { BuildNetworkStreamFixtures(); }
    void TearDown() override { ClearNetworkStreamFixtures(); }

    //! A side of the ideal-gas vapour (cp 1040 J/(kg K)) with capacity rate
    //! C [W/K] from tIn to tOut [K] at 1 bar, duty C (tOut - tIn).
    static SideRecord GasSide(Real C, Real tIn, Real tOut, Int loadChange) {
        SideRecord side;
        side.Istream = kIdealGasVapour;
        side.KsimulQ = loadChange;
        const Real m = C / kVapourCp;
        side.InletState = StateAt(kIdealGasVapour, tIn, 1.0e5, m);
        side.OutletState = StateAt(kIdealGasVapour, tOut, 1.0e5, m);
        side.HeatLoad = C * (tOut - tIn);
        return side;
    }

    //! A side of water at 1 atm, m [kg/s] from specific enthalpy hIn to hOut
    //! [J/kg], its load change by its outlet enthalpy, duty m (hOut - hIn).
    static SideRecord WaterSide(Real m, Real hIn, Real hOut) {
        SideRecord side;
        side.Istream = kWaterOneLevel;
        side.KsimulQ = kLoadChangeByOutletEnthalpy;
        side.InletState = StateAtEnthalpy(kWaterOneLevel, hIn, 101325.0, m);
        side.OutletState = StateAtEnthalpy(kWaterOneLevel, hOut, 101325.0, m);
        side.HeatLoad = m * (hOut - hIn);
        return side;
    }
};

// Hot 1000 W/K from 400 K, cold 2000 W/K from 300 K (counter-current):
// the hot side cooled to 300 K limits the duty to Cmin (Th,in - Tc,in) =
// 100 kW. With the hot flow carrying its load change the hot side has no
// limit and the cold side heated to 400 K decides (200 kW). Two checked
// streams of -50 and +70 kW share their mean 60 kW as fH = 5/6, fC = 7/6:
// Qlim = min(200 kW / fC, 100 kW / fH) = 120 kW, giving -100 and +140 kW.
// A heat leak L reaches the sides besides their duty (cold load = -hot load
// + L): the cold side takes the hot side's limit and L, and where the cold
// side's own limit holds, the hot side gives that limit less L. Two checked
// sides carry the leak in their loads already (-50 + 70 = 20 kW).
TEST_F(TwoStreamStart, LimitWithoutCross) {
    const struct Case {
        const char* label;
        Int hotCode;
        Int coldCode;
        Real hotOut;
        Real coldOut;
        Real hotMax;
        Real coldMax;
        Real fH;
        Real fC;
        Real leak = 0.0;  // [W]
    } cases[] = {
        {"hot limit", kLoadChangeByOutletEnthalpy, kLoadChangeByOutletEnthalpy, 340.0, 330.0, -1.0e5, 1.0e5, 1.0, 1.0},
        {"hot flow carries", kLoadChangeByFlow, kLoadChangeByOutletEnthalpy, 340.0, 330.0, -2.0e5, 2.0e5, 1.0, 1.0},
        {"both checked", kLoadChangeChecking, kLoadChangeChecking, 350.0, 335.0, -1.0e5, 1.4e5, 5.0 / 6.0, 7.0 / 6.0},
        {"hot limit, heat gained", kLoadChangeByOutletEnthalpy, kLoadChangeByOutletEnthalpy, 340.0, 330.0, -1.0e5,
         1.05e5, 1.0, 1.0, 5.0e3},
        {"hot limit, heat lost", kLoadChangeByOutletEnthalpy, kLoadChangeByOutletEnthalpy, 340.0, 330.0, -1.0e5, 0.95e5,
         1.0, 1.0, -5.0e3},
        {"cold limit, heat gained", kLoadChangeByFlow, kLoadChangeByOutletEnthalpy, 340.0, 330.0, -1.95e5, 2.0e5, 1.0,
         1.0, 5.0e3},
        {"both checked, heat gained", kLoadChangeChecking, kLoadChangeChecking, 350.0, 335.0, -1.0e5, 1.4e5, 5.0 / 6.0,
         7.0 / 6.0, 2.0e4},
    };
    for (const Case& c : cases) {
        SideRecord hot = GasSide(1000.0, 400.0, c.hotOut, c.hotCode);
        SideRecord cold = GasSide(2000.0, 300.0, c.coldOut, c.coldCode);
        SolverControlBlock control{};
        control.HeatLeak = c.leak;
        StartTwoStreamExchanger(control, hot, cold);
        EXPECT_NEAR(hot.MaxLoad, c.hotMax, 1.0e-6 * std::abs(c.hotMax)) << c.label;
        EXPECT_NEAR(cold.MaxLoad, c.coldMax, 1.0e-6 * c.coldMax) << c.label;
        EXPECT_EQ(hot.MaxLoadEstimate, hot.MaxLoad) << c.label;
        EXPECT_EQ(cold.MaxLoadEstimate, cold.MaxLoad) << c.label;
        EXPECT_NEAR(hot.Qscale, c.fH, 1.0e-12) << c.label;
        EXPECT_NEAR(cold.Qscale, c.fC, 1.0e-12) << c.label;
    }
}

// Water condensing at 1 atm (0.1 kg/s of saturated vapour) against the gas
// heated from 300 K whose flow carries its load change, so that it leaves at
// its own 380 K: the hot side cooled to 300 K allows
// Q0 = 0.1 (hg - h(300 K)), but the cold profile, rising 0.8 K per 1 % of
// duty, passes the saturation temperature at the fraction (Ts - 300) / 80,
// where the duty without a cross ends (hg, h(300 K), Ts: IAPWS-IF97 through
// python3-iapws).
TEST_F(TwoStreamStart, CrossRemovalLowersTheDuty) {
    constexpr Real mH = 0.1;
    constexpr Real h300 = 112665.043;
    SideRecord hot = WaterSide(mH, kWaterVapourEnthalpy, 0.5 * (kWaterLiquidEnthalpy + kWaterVapourEnthalpy));
    SideRecord cold = GasSide(1000.0, 300.0, 380.0, kLoadChangeByFlow);
    cold.HeatLoad = -hot.HeatLoad;
    ASSERT_NEAR(hot.InletState.Temperature, kWaterSaturation_K, 1.0e-4);

    StartTwoStreamExchanger(SolverControlBlock{}, hot, cold);
    const Real Q0 = mH * (kWaterVapourEnthalpy - h300);
    const Real expected = Q0 * (kWaterSaturation_K - 300.0) / 80.0;
    EXPECT_NEAR(cold.MaxLoad, expected, 1.0e-5 * expected);
    EXPECT_NEAR(hot.MaxLoad, -expected, 1.0e-5 * expected);
    EXPECT_LT(cold.MaxLoad, 0.92 * Q0);
}

// Water boiling at 1 atm (0.1 kg/s from liquid at 300 K to saturated vapour)
// against the gas (3000 W/K) cooled from 400 K: the duty is bounded by the gas
// reaching the saturation temperature where the water reaches its bubble
// point, Q = 0.1 (hf - h(300 K)) + 3000 (400 - Ts) = 111.26 kW (hf, h(300 K),
// Ts: IAPWS-IF97 through python3-iapws). The profiles run over the water
// heated to 400 K, 261.8 kW, so the bubble point lies at 11.7 % of them,
// between two of their states: the grid state past it, already boiling,
// would let the gas 0.7 K below the saturation temperature (0.8 % more duty).
TEST_F(TwoStreamStart, PinchAtABubblePointBetweenProfileStates) {
    constexpr Real mC = 0.1;
    constexpr Real h300 = 112665.043;
    SideRecord cold = WaterSide(mC, h300, kWaterVapourEnthalpy);
    SideRecord hot = GasSide(3000.0, 400.0, 360.0, kLoadChangeByOutletEnthalpy);
    ASSERT_NEAR(cold.InletState.Temperature, 300.0, 1.0e-3);

    StartTwoStreamExchanger(SolverControlBlock{}, hot, cold);
    const Real expected = mC * (kWaterLiquidEnthalpy - h300) + 3000.0 * (400.0 - kWaterSaturation_K);
    EXPECT_NEAR(cold.MaxLoad, expected, 1.0e-4 * expected);
    EXPECT_NEAR(hot.MaxLoad, -expected, 1.0e-4 * expected);
}

// The profile is linear in specific enthalpy and pressure between its ends,
// with the first state's flow: on the ideal gas its temperatures are linear.
TEST_F(TwoStreamStart, ProfileIsLinearBetweenItsEnds) {
    std::array<FlowState, 11> states{};
    std::array<Real, 11> t{};
    states[0] = StateAt(kIdealGasVapour, 300.0, 2.0e5, 0.7);
    states[10] = StateAt(kIdealGasVapour, 350.0, 1.0e5, 0.9);
    InterpolateStateProfile(kIdealGasVapour, 10, states, t);
    for (std::size_t i = 0; i <= 10; ++i) {
        EXPECT_NEAR(t[i], 300.0 + 5.0 * static_cast<Real>(i), 1.0e-9) << i;
        EXPECT_NEAR(states[i].SpecificEnthalpy, GasEnthalpy(t[i]), 1.0e-6) << i;
    }
    EXPECT_EQ(states[4].MassFlow, 0.7);
    EXPECT_NEAR(states[4].Pressure, 1.6e5, 1.0e-6);
    std::array<FlowState, 3> tooShort{};
    EXPECT_THROW(InterpolateStateProfile(kIdealGasVapour, 10, tooShort, t), InternalError);
}

// Constant hot-minus-cold differences d give the mean difference |d| and
// UA = (QC - QH) / 2 / |d|. Hot 400 to 340 K against cold 300 to 360 K (both
// 1000 W/K) is 40 K everywhere, and the hot outlet temperature moves once
// across the profiles: cold position (340 - 300) / 0.6 = 66.7, hot 380 K.
// Cold 350 to 410 K lies 10 K above the hot all along; the hot outlet
// temperature lies before the cold profile's start, is extrapolated further
// down at every move and moves the full 100 times.
TEST_F(TwoStreamStart, MeanDifferenceOfParallelProfiles) {
    const struct Case {
        const char* label;
        Real coldIn;
        Real coldOut;
        Real mean;
        Int steps;
    } cases[] = {
        {"40 K apart", 300.0, 360.0, 40.0, 1},
        {"crossed by 10 K", 350.0, 410.0, 10.0, 100},
    };
    for (const Case& c : cases) {
        const SideRecord hot = GasSide(1000.0, 400.0, 340.0, kLoadChangeByOutletEnthalpy);
        const SideRecord cold = GasSide(1000.0, c.coldIn, c.coldOut, kLoadChangeByOutletEnthalpy);
        Int steps = -1;
        Real mean = 0.0;
        Real ua = 0.0;
        EstimateTwoStreamMeanDifference(1, hot, cold, steps, mean, ua);
        EXPECT_NEAR(mean, c.mean, 1.0e-9) << c.label;
        EXPECT_NEAR(ua, 60000.0 / c.mean, 1.0e-6) << c.label;
        EXPECT_EQ(steps, c.steps) << c.label;
    }
}

// Positions and temperatures along a rising profile of 1 K per index, with a
// flat interval that counts as 1 mK.
TEST_F(TwoStreamStart, ProfilePositions) {
    const std::array<Real, 5> t{300.0, 301.0, 301.0, 302.0, 303.0};
    EXPECT_NEAR(LocateTemperatureInProfile(4, t, 300.25), 0.25, 1.0e-12);
    EXPECT_NEAR(LocateTemperatureInProfile(4, t, 301.5), 2.5, 1.0e-12);
    EXPECT_EQ(LocateTemperatureInProfile(4, t, 310.0), 4.0);
    EXPECT_NEAR(TemperatureAtProfilePosition(4, t, 2.5), 301.5, 1.0e-12);
    EXPECT_NEAR(TemperatureAtProfilePosition(4, t, 5.0), 303.0, 1.0e-12);
}

}  // namespace
}  // namespace pf
