#include "properties/state/PressureLevelQuantities.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

struct PhaseState {
    Real TL = 0.0, TV = 0.0, hL = 0.0, hV = 0.0;
    Int status = -99;
};

PhaseState AtPressure(Int stream, Int mode, Real p, Real TL = 0.0, Real TV = 0.0, Real hL = 0.0, Int method = 0) {
    PhaseState s{TL, TV, hL, 0.0};
    InterpolateStreamStateAtPressure(stream, method, mode, p, s.TL, s.TV, s.hL, s.hV, s.status);
    return s;
}

struct Quantities {
    LocalStreamState state{FillWith, -7.0};
    Int status = -99;
};

Quantities LevelQuantities(Int stream, Real p, Real T) {
    Quantities q;
    InterpolateLevelQuantitiesAtPressure(stream, p, T, q.state, q.status);
    return q;
}

constexpr Real kAtm = 101325.0;
//! The Clausius-Clapeyron slope of water at 1 atm, R T^2 / (M L) with
//! L = 2256.4 kJ/kg: 28.48 K (the stream state tests use it too).
constexpr Real kWaterClausiusSlope = 28.48;

class PressureLevelQuantitiesTest : public ::testing::Test {
protected:
    void SetUp() override { BuildStreamStateFixtures(); }
    void TearDown() override { ResetStore(propertyWorkArrays()); }
    static void UseClausiusSlope() {
        propertyWorkArrays().BubbleDewTemperatureGradient(1, 1) = kWaterClausiusSlope;
        propertyWorkArrays().BubbleDewTemperatureGradient(2, 1) = kWaterClausiusSlope;
    }
};

// IAPWS-IF97 gives 354.79 K at 0.5 atm. Below its only level the bubble point
// moves with 1/T linear in ln p: 354.38 K, as the stream state gives; the
// level quantities shift it straight in ln p: 373.124 - 28.48 ln 2 = 353.39 K.
TEST_F(PressureLevelQuantitiesTest, WaterBelowItsOnlyLevel) {
    UseClausiusSlope();
    const PhaseState bubble = AtPressure(kWaterOneLevel, kBubbleState, 0.5 * kAtm);
    EXPECT_NEAR(bubble.TL, 354.38, 0.01);
    EXPECT_NEAR(bubble.TL, 354.79, 0.5);
    EXPECT_EQ(bubble.TV, bubble.TL);
    const Quantities q = LevelQuantities(kWaterOneLevel, 0.5 * kAtm, 350.0);
    EXPECT_NEAR(q.state(lss::BubbleTemperature), 353.39, 0.01);
    EXPECT_EQ(q.state(lss::DewTemperature), q.state(lss::BubbleTemperature));
    EXPECT_EQ(q.state(lss::BubbleTempPressureSlope), kWaterClausiusSlope);
}

struct PressureRuleCase {
    std::string label;
    Int code;
    Real p;
    Real bubble_K;
};

TEST_F(PressureLevelQuantitiesTest, PressureArgumentRules) {
    const Real up = kWater1atm.Ts_K + kWaterClausiusSlope * std::log(2.0);
    const std::vector<PressureRuleCase> cases{
        {"dependence not used: no shift", 1, 0.5 * kAtm, kWater1atm.Ts_K},
        {"negative pressure forces the shift", 1, -2.0 * kAtm, up},
        {"zero pressure: first level unmoved", 2, 0.0, kWater1atm.Ts_K},
        {"above the only level: straight in ln p", 2, 2.0 * kAtm, up},
    };
    for (const PressureRuleCase& c : cases) {
        SCOPED_TRACE(c.label);
        BuildStreamStateFixtures();
        UseClausiusSlope();
        propertyWorkArrays().PressureDependenceCode(1) = c.code;
        const PhaseState dew = AtPressure(kWaterOneLevel, kDewState, c.p);
        EXPECT_NEAR(dew.TL, c.bubble_K, 1e-9);
        EXPECT_EQ(dew.TV, dew.TL);
        EXPECT_NEAR(LevelQuantities(kWaterOneLevel, c.p, 300.0).state(lss::BubbleTemperature), c.bubble_K, 1e-9);
    }
}

// Between two levels the bubble and dew points move along ln p across them:
// IAPWS-IF97 384.90 K at 1.5 atm; the levels at 1 and 2 atm give 385.21 K.
TEST_F(PressureLevelQuantitiesTest, BubbleAndDewStatesBetweenLevels) {
    const PhaseState water = AtPressure(kWaterTwoLevels, kBubbleState, 1.5 * kAtm);
    EXPECT_NEAR(water.TL, 385.21, 0.005);
    EXPECT_NEAR(water.TL, 384.90, 0.4);
    const Real f = std::log(1.5) / std::log(2.0);
    const PhaseState bubble = AtPressure(kBinaryGlide, kBubbleState, 1.5e6);
    const PhaseState dew = AtPressure(kBinaryGlide, kDewState, 1.5e6);
    EXPECT_NEAR(bubble.TL, kGlideBubble[0] + f * (kGlideBubble[1] - kGlideBubble[0]), 1e-9);
    EXPECT_NEAR(dew.TV, kGlideDew[0] + f * (kGlideDew[1] - kGlideDew[0]), 1e-9);
    EXPECT_EQ(bubble.TL, bubble.TV);
    EXPECT_EQ(dew.TL, dew.TV);
    EXPECT_NEAR(bubble.hL, kGlideBubbleEnthalpy[0] + f * (kGlideBubbleEnthalpy[1] - kGlideBubbleEnthalpy[0]), 1e-6);
}

// Moved phase enthalpies that cross leave a latent heat of 1 J/kg.
TEST_F(PressureLevelQuantitiesTest, CrossedPhaseEnthalpies) {
    propertyWorkArrays().BubbleDewEnthalpyGradient(1, 1) = 4.0e6;
    const PhaseState bubble = AtPressure(kWaterOneLevel, kBubbleState, 2.0 * kAtm);
    const PhaseState dew = AtPressure(kWaterOneLevel, kDewState, 2.0 * kAtm);
    EXPECT_EQ(bubble.hV - bubble.hL, 1.0);
    EXPECT_EQ(dew.hV - dew.hL, 1.0);
    EXPECT_EQ(bubble.hL, dew.hL);
}

// Mode 1 gives hL at TL; mode 2 finds TL back from hL, starting by itself
// (TL = 0) below the bubble point, between levels and below the only level.
TEST_F(PressureLevelQuantitiesTest, LiquidTemperatureFromItsEnthalpy) {
    UseClausiusSlope();
    struct Case {
        Int stream;
        Real p;
        Real TL;
    };
    for (const Case& c : {Case{kWaterOneLevel, kAtm, 330.0}, Case{kWaterOneLevel, 0.5 * kAtm, 310.0},
                          Case{kWaterTwoLevels, 1.5 * kAtm, 345.0}, Case{kBinaryGlide, 1.5e6, 240.0},
                          Case{kBinaryGlide, 1.5e6, 268.0}}) {
        SCOPED_TRACE(std::to_string(c.stream) + " at " + std::to_string(c.TL));
        for (Int method : {0, 1}) {
            const PhaseState forward =
                AtPressure(c.stream, kPhaseEnthalpiesAtTemperatures, c.p, c.TL, c.TL, 0.0, method);
            EXPECT_EQ(forward.status, kLevelQuantitiesFound);
            const PhaseState back =
                AtPressure(c.stream, kLiquidTemperatureAtEnthalpy, c.p, 0.0, 0.0, forward.hL, method);
            EXPECT_EQ(back.status, kLevelQuantitiesFound);
            EXPECT_NEAR(back.TL, c.TL, 0.005);
        }
    }
    // The liquid of water at 1 atm: the liquid points' own enthalpies.
    EXPECT_NEAR(AtPressure(kWaterOneLevel, 1, kAtm, 330.0, 330.0).hL, kWater1atm.liquid[1].h, 1e-6);
}

TEST_F(PressureLevelQuantitiesTest, LevelQuantitiesInsideAndOutsideTheBand) {
    PropertyWorkArrays& w = propertyWorkArrays();
    // Level 1 of the binary: bubble point 250 K (curve point 4), dew point 280 K.
    const auto& cv = w.Curves(5);
    const Real secant = (cv.Temperature(5) - cv.Temperature(4)) / (cv.SpecificEnthalpy(5) - cv.SpecificEnthalpy(4));
    w.Derivatives(5).TemperatureSlope(4) = 0.5 * secant;
    // At the bubble point: inside, the mean of the secant and the point slope.
    const Quantities at = LevelQuantities(kBinaryGlide, 1.0e6, 250.0);
    EXPECT_EQ(at.status, kLevelQuantitiesFound);
    EXPECT_NEAR(at.state(lss::TemperatureEnthalpySlope), 0.75 * secant, 1e-12 * secant);
    // Just below it: outside, the point slope.
    const Quantities below = LevelQuantities(kBinaryGlide, 1.0e6, 249.995);
    EXPECT_EQ(below.status, kLevelQuantitiesFound);
    EXPECT_NEAR(below.state(lss::TemperatureEnthalpySlope), 0.5 * secant, 1e-12 * secant);
    EXPECT_EQ(LevelQuantities(kBinaryGlide, 1.0e6, 249.98).status, kLevelQuantitiesApproximate);
    EXPECT_EQ(LevelQuantities(kBinaryGlide, 1.0e6, 280.005).status, kLevelQuantitiesFound);
    EXPECT_EQ(LevelQuantities(kBinaryGlide, 1.0e6, 280.02).status, kLevelQuantitiesApproximate);
    // A zero quality secant: dx/dh 1e-10, item 26 1e10.
    w.Curves(5).Quality(5) = w.Curves(5).Quality(4);
    EXPECT_NEAR(LevelQuantities(kBinaryGlide, 1.0e6, 253.0).state(lss::EnthalpyQualitySlope), 1.0e10, 1.0);
}

// Effective latent heats of 1e5 and 2e5 J/kg at the two levels blend
// linearly in pressure; the bubble and dew points come from the first level.
TEST_F(PressureLevelQuantitiesTest, TwoLevelsBlendInPressure) {
    PropertyWorkArrays& w = propertyWorkArrays();
    for (Int i = 1; i <= PropertyWorkArrays::CurveSlots; ++i) {
        w.Derivatives(5).EffectiveLatentHeat(i) = 1.0e5;
        w.Derivatives(6).EffectiveLatentHeat(i) = 2.0e5;
    }
    w.StreamCriticalPressure(kBinaryGlide) = 4.0e6;
    const Quantities q = LevelQuantities(kBinaryGlide, 1.5e6, 265.0);
    EXPECT_NEAR(q.state(lss::EffectiveLatentHeat), 1.5e5, 1e-6);
    EXPECT_NEAR(q.state(lss::BubbleTemperature), kGlideBubble[0] + w.BubbleDewTemperatureGradient(1, 5) * std::log(1.5),
                1e-9);
    EXPECT_EQ(q.state(lss::CriticalPressureEstimate), 4.0e6);
    EXPECT_EQ(q.status, kLevelQuantitiesFound);
}

TEST_F(PressureLevelQuantitiesTest, StreamsWithoutTwoPhaseRangeOrWithoutData) {
    PropertyWorkArrays& w = propertyWorkArrays();
    w.StreamMolecularWeight(kConstantCpLiquid) = 18.0;
    // No two-phase range: the molecular weight, the rest not available.
    const Quantities liquid = LevelQuantities(kConstantCpLiquid, 1.0e5, 300.0);
    EXPECT_EQ(liquid.status, kLevelQuantitiesFound);
    EXPECT_EQ(liquid.state(lss::StreamMolecularWeight), 18.0);
    EXPECT_EQ(liquid.state(lss::BubbleTemperature), NotGivenReal);
    EXPECT_EQ(liquid.state(1), -7.0);  // items not of this routine are left alone
    // ... and the phase enthalpy of its one phase from the stream state, status 1.
    const PhaseState one = AtPressure(kConstantCpLiquid, 1, 1.0e5, 300.0, 301.0);
    EXPECT_EQ(one.status, kLevelQuantitiesApproximate);
    EXPECT_NEAR(one.hL, kLiquidCp * (300.0 - kLiquidT0), 1e-6);
    EXPECT_EQ(one.hV, 0.0);
    // A stream without data sets: nothing available, status 1.
    constexpr Int kNoData = 12;
    const Quantities none = LevelQuantities(kNoData, 1.0e5, 300.0);
    EXPECT_EQ(none.status, kLevelQuantitiesApproximate);
    EXPECT_EQ(none.state(lss::StreamMolecularWeight), NotGivenReal);
    EXPECT_EQ(none.state(lss::EnthalpyQualitySlope), NotGivenReal);
    for (Int mode : {1, 2, 4, 5}) {
        const PhaseState s = AtPressure(kNoData, mode, 1.0e5, 300.0, 300.0, 1.0e5);
        EXPECT_EQ(s.status, kLevelQuantitiesApproximate);
        EXPECT_EQ(s.hL, NotGivenReal);
        EXPECT_EQ(s.hV, NotGivenReal);
        EXPECT_EQ(s.TL, mode == 1 ? 300.0 : NotGivenReal);
    }
}

}  // namespace
}  // namespace pf
