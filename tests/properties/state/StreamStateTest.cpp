#include "properties/state/StreamState.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "properties/state/InterpolateTable1D.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! The outcome of one state evaluation.
struct State {
    Real T = 0.0;
    Real h = 0.0;
    Real x = 0.0;
    Real dTdh = 0.0;
    Real dxdh = 0.0;
    Int region = 0;
    Int status = -99;
    RealArray1<2> split{};
};

State Between(Int stream, Int method, Int mode, Real p, Real T, Real h = 0.0, Real x = 0.0) {
    State s{T, h, x};
    EvaluateStreamStateBetweenLevels(stream, method, mode, p, s.T, s.h, s.x, s.split, s.dTdh, s.dxdh, s.region,
                                     s.status);
    return s;
}
State Solve(Int stream, Int method, Int mode, Real p, Real T, Real h = 0.0, Real x = 0.0) {
    State s{T, h, x};
    SolveStreamState(stream, method, mode, p, s.T, s.h, s.x, s.dTdh, s.dxdh, s.region, s.status);
    return s;
}
Real BubbleT(Int stream, Real p) { return Between(stream, 0, kStateAtBubblePoint, p, 0.0).T; }

//! Liquid enthalpy of a binary fixture level j at T, on the straight line of its liquid points.
Real BinaryLiquidH(int j, Real T) { return kGlideBubbleEnthalpy[j - 1] - 2500.0 * (kGlideBubble[j - 1] - T); }

class StreamStateTest : public ::testing::Test {
protected:
    void SetUp() override { BuildStreamStateFixtures(); }
    void TearDown() override { ResetStore(propertyWorkArrays()); }
};

struct PressureCase {
    std::string label;
    Int code;  //!< the stream's pressure-dependence code
    Real p;
    Real bubble_K;
};

// The bubble point of the binary (250 K at 1 MPa, 270 K at 2 MPa) as the
// pressure argument and the stream's code choose the levels.
TEST_F(StreamStateTest, LevelChoiceAndPressureArgument) {
    const Real shift = 20.0 / std::log(2.0);  // dTb/d ln p of the binary
    const std::vector<PressureCase> cases{
        {"p = 0: first set unshifted", 2, 0.0, 250.0},
        {"p = 0.001: first set unshifted", 2, 0.001, 250.0},
        {"p = -0.0009: first set unshifted", 2, -0.0009, 250.0},
        {"code 1: first set alone", 1, 1.5e6, 250.0},
        {"negative p moves along ln p whatever the code", 1, -1.5e6, 250.0 + shift * std::log(1.5)},
        {"other code: blended, points of the first level", 3, 1.5e6, 250.0},
        {"between the levels", 2, 1.5e6, 250.0 + shift * std::log(1.5)},
        // Below the only level 1/T is linear in ln p: 250 / (1 + 20 / 250).
        {"below the levels", 2, 0.5e6, 250.0 / 1.08},
        {"beyond the levels", 2, 4.0e6, 290.0},
        {"at the first level", 2, 1.0e6, 250.0},
        {"at the last level", 2, 2.0e6, 270.0},
    };
    for (const PressureCase& c : cases) {
        SCOPED_TRACE(c.label);
        propertyWorkArrays().PressureDependenceCode(5) = c.code;
        const State s = Between(kBinaryGlide, 0, kStateAtBubblePoint, c.p, 0.0);
        EXPECT_NEAR(s.T, c.bubble_K, 1e-9);
        EXPECT_EQ(s.status, kStateValid);
        EXPECT_EQ(s.region, kRegionSaturatedLiquid);
    }
    Int lo = -1, hi = -1;
    SelectBracketingLevels(kBinaryGlide, 1.5e6, lo, hi);
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 6);
    SelectBracketingLevels(kBinaryGlide, 0.0, lo, hi);
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 5);
}

// Between two levels h at a given T is the pressure-weighted mean of the
// levels; at a level's own pressure that level alone counts.
TEST_F(StreamStateTest, PressureBlendBetweenLevels) {
    // 200 K is far below both bubble points: the levels are read unshifted.
    EXPECT_NEAR(Between(kBinaryGlide, 0, kStateGivenTemperature, 1.5e6, 200.0).h,
                0.5 * (BinaryLiquidH(1, 200.0) + BinaryLiquidH(2, 200.0)), 1e-6);
    EXPECT_NEAR(Between(kBinaryGlide, 0, kStateGivenTemperature, 1.25e6, 200.0).h,
                0.75 * BinaryLiquidH(1, 200.0) + 0.25 * BinaryLiquidH(2, 200.0), 1e-6);

    // Three levels (0.5, 1, 2 MPa): at 1 MPa the pair (0.5, 1) with all weight on 1 MPa.
    BuildThreeLevelStream(9, 12);
    const Real hMiddle = Between(9, 0, kStateGivenTemperature, 1.0e6, 150.0).h;
    const auto& mid = propertyWorkArrays().Curves(13);
    const Real hOwn = mid.SpecificEnthalpy(1) + 2500.0 * (150.0 - mid.Temperature(1));
    EXPECT_NEAR(hMiddle, hOwn, 1e-6);
}

// Two consecutive levels at one pressure: the first level alone, finite results.
TEST_F(StreamStateTest, TwoLevelsAtOnePressureUseTheFirst) {
    Int lo = 0, hi = 0;
    for (Real p : {0.5e6, 1.0e6, 2.0e6, -1.0e6}) {
        SCOPED_TRACE(p);
        SelectBracketingLevels(kSamePressureLevels, p, lo, hi);
        EXPECT_EQ(lo, 10);
        EXPECT_EQ(hi, 10);
        const State liquid = Between(kSamePressureLevels, 0, kStateGivenTemperature, p, 200.0);
        EXPECT_TRUE(std::isfinite(liquid.h));
        const State bubble = Between(kSamePressureLevels, 0, kStateAtBubblePoint, p, 0.0);
        EXPECT_TRUE(std::isfinite(bubble.T));
    }
    EXPECT_NEAR(BubbleT(kSamePressureLevels, 1.0e6), 250.0, 1e-9);
    EXPECT_NEAR(Between(kSamePressureLevels, 0, kStateGivenTemperature, 1.0e6, 200.0).h, BinaryLiquidH(1, 200.0), 1e-6);
}

struct ModeCase {
    std::string label;
    Int stream;
    Int mode;
    Real p;
    Real T, h, x;  //!< given
    Real wantT, wantH, wantX;
    Int region;
    Int status;
};

// States of the fixtures by mode: water at its saturation temperature, the
// bubble and dew points, quality given, and levels without two phases.
TEST_F(StreamStateTest, ModesOnTheFixtures) {
    const WaterLevel& w = kWater1atm;
    const Real p = w.p_Pa;
    const Real hMid = 0.5 * (w.hf + w.hg);
    const Real hAt280 = kLiquidCp * (280.0 - kLiquidT0);
    const auto& binary = propertyWorkArrays().Curves(5);
    const std::vector<ModeCase> cases{
        {"water, mode 1 at Ts: saturated liquid", kWaterOneLevel, kStateGivenTemperature, p, w.Ts_K, 0, 0.7, w.Ts_K,
         w.hf, 0.0, kRegionSubcooledLiquid, kStateValid},
        {"water, mode -1 at Ts: saturated vapour", kWaterOneLevel, kStateGivenTemperatureVapour, p, w.Ts_K, 0, 0.2,
         w.Ts_K, w.hg, 1.0, kRegionSuperheatedVapour, kStateValid},
        {"water, mode 0 at Ts keeps x", kWaterOneLevel, 0, p, w.Ts_K, 0, 0.3, w.Ts_K, w.hf + 0.3 * (w.hg - w.hf), 0.3,
         kRegionTwoPhase, kStateValid},
        // IAPWS-IF97: 373.124 K at 1 atm; x = 0.5 halfway between hf and hg.
        {"water, mode 2 halfway", kWaterOneLevel, kStateGivenEnthalpy, p, 0, hMid, 0, 373.124, hMid, 0.5,
         kRegionTwoPhase, kStateValid},
        {"water, mode 4", kWaterOneLevel, kStateAtBubblePoint, p, 0, 0, 0, w.Ts_K, w.hf, 0.0, kRegionSaturatedLiquid,
         kStateValid},
        {"water, mode 5", kWaterOneLevel, kStateAtDewPoint, p, 0, 0, 0, w.Ts_K, w.hg, 1.0, kRegionSaturatedVapour,
         kStateValid},
        {"binary, mode 3 at a curve point", kBinaryGlide, kStateGivenQuality, 1.0e6, 0, 0, binary.Quality(6),
         binary.Temperature(6), binary.SpecificEnthalpy(6), binary.Quality(6), kRegionTwoPhase, kStateValid},
        {"liquid without two phases, mode 4", kConstantCpLiquid, kStateAtBubblePoint, 1.0e5, 0, 0, 0, 280.0, hAt280,
         0.0, kRegionSubcooledLiquid, kStateNoTwoPhaseRegion},
        {"liquid without two phases, mode 5", kConstantCpLiquid, kStateAtDewPoint, 1.0e5, 0, 0, 0, 280.0, hAt280, 0.0,
         kRegionSubcooledLiquid, kStateNoTwoPhaseRegion},
        {"liquid without two phases, mode 3", kConstantCpLiquid, kStateGivenQuality, 1.0e5, 0, 0, 0.5, 280.0, hAt280,
         0.0, kRegionSubcooledLiquid, kStateNoTwoPhaseRegion},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.label);
        const State s = Solve(c.stream, 0, c.mode, c.p, c.T, c.h, c.x);
        EXPECT_NEAR(s.T, c.wantT, 5e-4);
        EXPECT_NEAR(s.h, c.wantH, 1e-6);
        EXPECT_NEAR(s.x, c.wantX, 1e-12);
        EXPECT_EQ(s.region, c.region);
        EXPECT_EQ(s.status, c.status);
    }
}

// h = cp (T - T0) of a constant-cp liquid and of an ideal-gas vapour is
// recovered exactly by modes 1 and 2, inside and beyond the tables, with
// 1/(dT/dh) = cp, the identity cp = dh/dT.
TEST_F(StreamStateTest, ConstantHeatCapacityRecovered) {
    struct Fluid {
        Int stream;
        Real cp;
        Real h0;
        Real x;
    };
    for (const Fluid& f :
         {Fluid{kConstantCpLiquid, kLiquidCp, 0.0, 0.0}, Fluid{kIdealGasVapour, kVapourCp, kVapourH0, 1.0}}) {
        for (Real T : {250.0, 300.0, 331.7, 359.9, 420.0}) {
            SCOPED_TRACE(std::to_string(f.stream) + " at " + std::to_string(T));
            const Real h = f.h0 + f.cp * (T - kLiquidT0);
            const State byT = Solve(f.stream, 0, kStateGivenTemperature, 1.0e5, T);
            EXPECT_NEAR(byT.h, h, 1e-8);
            EXPECT_NEAR(1.0 / byT.dTdh, f.cp, 1e-9);
            EXPECT_EQ(byT.x, f.x);
            const State byH = Solve(f.stream, 0, kStateGivenEnthalpy, 1.0e5, 0.0, h);
            EXPECT_NEAR(byH.T, T, 1e-10);
            EXPECT_NEAR(1.0 / byH.dTdh, f.cp, 1e-9);
        }
    }
}

// IAPWS-IF97: 354.79 K at 0.5 atm. One level at 1 atm with the
// Clausius-Clapeyron slope R T^2 / (M L) = 28.48 K (L = 2256.4 kJ/kg) gives 354.38 K.
TEST_F(StreamStateTest, WaterBubblePointBelowItsOnlyLevel) {
    propertyWorkArrays().BubbleDewTemperatureGradient(1, 1) = 28.48;
    propertyWorkArrays().BubbleDewTemperatureGradient(2, 1) = 28.48;
    const Real Tb = BubbleT(kWaterOneLevel, 0.5 * kWater1atm.p_Pa);
    EXPECT_NEAR(Tb, 354.38, 0.01);
    EXPECT_NEAR(Tb, 354.79, 0.5);
}

// IAPWS-IF97: 384.90 K at 1.5 atm; the levels at 1 and 2 atm (373.124 and
// 393.778 K) give 385.21 K along ln p.
TEST_F(StreamStateTest, WaterBubblePointBetweenTwoLevels) {
    EXPECT_NEAR(kWater1atm.Ts_K, 373.124, 5e-4);
    EXPECT_NEAR(kWater2atm.Ts_K, 393.778, 5e-4);
    const Real Tb = BubbleT(kWaterTwoLevels, 1.5 * kWater1atm.p_Pa);
    EXPECT_NEAR(Tb, 385.21, 0.005);
    EXPECT_NEAR(Tb, 384.90, 0.4);
}

// Between two levels the bubble point and the dew point each move along
// their own line in ln p through the two levels' points: with s = ln(p / p1)
// / ln(p2 / p1), T = T1 + s (T2 - T1) and h = h1 + s (h2 - h1), the bubble
// point from the levels' bubble points, the dew point from their dew points
// (by hand from the fixtures' level data). The binary's bubble enthalpy rises
// by 40 kJ/kg from 1 to 2 MPa, its dew enthalpy by 27.5 kJ/kg; water's
// saturated liquid by 87.5 kJ/kg from 1 to 2 atm, its saturated vapour by
// 31.3 kJ/kg.
TEST_F(StreamStateTest, BubbleAndDewPointsBetweenLevelsFollowTheirOwnLines) {
    struct SaturationLine {
        Real T1, T2, h1, h2;
    };
    struct Case {
        std::string label;
        Int stream;
        Real p1, p2, p;
        SaturationLine bubble, dew;
    };
    // The binary's dew enthalpy: hb + 2500 (Td - Tb) + 3e5 J/kg at each level.
    const SaturationLine binaryBubble{250.0, 270.0, 1.0e5, 1.4e5};
    const SaturationLine binaryDew{280.0, 295.0, 1.0e5 + 2500.0 * 30.0 + 3.0e5, 1.4e5 + 2500.0 * 25.0 + 3.0e5};
    const SaturationLine waterLiquid{kWater1atm.Ts_K, kWater2atm.Ts_K, kWater1atm.hf, kWater2atm.hf};
    const SaturationLine waterVapour{kWater1atm.Ts_K, kWater2atm.Ts_K, kWater1atm.hg, kWater2atm.hg};
    const std::vector<Case> cases{
        {"binary at 1.5 MPa", kBinaryGlide, 1.0e6, 2.0e6, 1.5e6, binaryBubble, binaryDew},
        {"binary at 1.2 MPa", kBinaryGlide, 1.0e6, 2.0e6, 1.2e6, binaryBubble, binaryDew},
        {"water at 1.5 atm", kWaterTwoLevels, kWater1atm.p_Pa, kWater2atm.p_Pa, 1.5 * kWater1atm.p_Pa, waterLiquid,
         waterVapour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Real s = std::log(c.p / c.p1) / std::log(c.p2 / c.p1);
        const State bubble = Between(c.stream, 0, kStateAtBubblePoint, c.p, 0.0);
        EXPECT_NEAR(bubble.T, c.bubble.T1 + s * (c.bubble.T2 - c.bubble.T1), 1e-9);
        EXPECT_NEAR(bubble.h, c.bubble.h1 + s * (c.bubble.h2 - c.bubble.h1), 1e-6);
        const State dew = Between(c.stream, 0, kStateAtDewPoint, c.p, 0.0);
        EXPECT_NEAR(dew.T, c.dew.T1 + s * (c.dew.T2 - c.dew.T1), 1e-9);
        EXPECT_NEAR(dew.h, c.dew.h1 + s * (c.dew.h2 - c.dew.h1), 1e-6);
    }
}

// The bubble-point shift fades out below the bubble point: just below it the
// liquid carries the whole shift, more than the fading span below none.
TEST_F(StreamStateTest, FadingBelowTheBubblePoint) {
    // At 0.5 MPa the only level's bubble point moves from 250 K to 231.48 K
    // and its enthalpy from 1e5 to 6e4 J/kg; the span is 4 x 18.52 K.
    const Real p = 0.5e6;
    const Real Tb = 250.0 / 1.08;
    const Real hb = 6.0e4;
    EXPECT_NEAR(Between(kBinaryGlide, 0, kStateGivenTemperature, p, Tb - 1e-9).h, hb, 1e-3);
    const Real far = Tb - 4.0 * (250.0 - Tb) - 1.0;
    EXPECT_NEAR(Between(kBinaryGlide, 0, kStateGivenTemperature, p, far).h, BinaryLiquidH(1, far), 1e-6);
    // Halfway through the span, half the shift in T and in h.
    const Real halfway = Tb - 2.0 * (250.0 - Tb);
    EXPECT_NEAR(Between(kBinaryGlide, 0, kStateGivenTemperature, p, halfway).h,
                BinaryLiquidH(1, halfway + 0.5 * (250.0 - Tb)) + 0.5 * (hb - 1.0e5), 1e-6);
    const Real hNear = Between(kBinaryGlide, 0, kStateGivenEnthalpy, p, 0.0, hb - 1e-6).T;
    EXPECT_NEAR(hNear, Tb, 1e-6);
}

//! Water at 1 atm given from its saturated liquid up: the bubble point is the
//! first curve point, with the saturated liquid's heat capacity at the end.
void StoreWaterFromItsBubblePoint(Int stream, Int set) {
    LevelSpec s = WaterLevelSpec(kWater1atm);
    s.points.erase(s.points.begin(), s.points.begin() + static_cast<std::ptrdiff_t>(kWater1atm.liquid.size()));
    s.bubble = 1;
    s.dew = 2;
    s.cpFirst = kWater1atm.cpf;
    StoreLevel(set, stream, s);
    StoreStream(stream, set, set, 2);
}

struct LiquidCase {
    std::string label;
    Int stream;
    Int method;
    Int mode;
    Real given;  //!< T [K] for mode 1, h [J/kg] for mode 2
    Real want;   //!< h [J/kg] for mode 1, T [K] for mode 2
    Real tolerance;
};

// A liquid beside a two-phase region is read on the liquid part of its curve
// alone: a reading across the bubble point would carry the latent heat into it.
TEST_F(StreamStateTest, LiquidIsReadUpToTheBubblePointOnly) {
    constexpr Int kFromBubblePoint = 11;
    StoreWaterFromItsBubblePoint(kFromBubblePoint, 21);
    const Real p = kWater1atm.p_Pa;
    // From the bubble point down along the saturated liquid's cp:
    // 418990.718 - 4216.613 x (373.1243 - 360) = 363651 J/kg (IAPWS-IF97:
    // 363751.8 J/kg; the end heat capacity is that of 373 K).
    const Real hFromBubble = 363651.2;
    // IAPWS-IF97 region 1 at 370 K and 101325 Pa (python3-iapws): 405822.8 J/kg.
    const Real h370 = 405822.8;
    const std::vector<LiquidCase> cases{
        {"from the bubble point, 360 K, straight", kFromBubblePoint, 0, kStateGivenTemperature, 360.0, hFromBubble,
         1.0},
        {"from the bubble point, 360 K, cubic", kFromBubblePoint, 1, kStateGivenTemperature, 360.0, hFromBubble, 1.0},
        {"from the bubble point, h given, cubic", kFromBubblePoint, 1, kStateGivenEnthalpy, hFromBubble, 360.0, 0.001},
        {"IF97 liquid points, 370 K, cubic", kWaterOneLevel, 1, kStateGivenTemperature, 370.0, h370, 50.0},
        {"IF97 liquid points, 370 K, straight", kWaterOneLevel, 0, kStateGivenTemperature, 370.0, h370, 50.0},
        {"IF97 liquid points, h given, cubic", kWaterOneLevel, 1, kStateGivenEnthalpy, h370, 370.0, 0.012},
        // IAPWS-IF97 region 1 at 362 K and 101325 Pa: 372157.5 J/kg.
        {"IF97 liquid points, 362 K, cubic", kWaterOneLevel, 1, kStateGivenTemperature, 362.0, 372157.5, 50.0},
    };
    for (const LiquidCase& c : cases) {
        SCOPED_TRACE(c.label);
        const bool byT = c.mode == kStateGivenTemperature;
        const State s = Solve(c.stream, c.method, c.mode, p, byT ? c.given : 0.0, byT ? 0.0 : c.given);
        EXPECT_NEAR(byT ? s.h : s.T, c.want, c.tolerance);
        EXPECT_EQ(s.x, 0.0);
        EXPECT_EQ(s.region, kRegionSubcooledLiquid);
        EXPECT_EQ(s.status, kStateValid);
    }
}

// Superheated vapour away from the level's pressure is read on the level's
// vapour curve at T - (Td - Td0) and shifted by hd - hd0: water's 1 atm level
// read at 1.5 atm, the dew point moved along ln p by 28.01785 K and
// 44223.5 J/kg per unit of ln p (the IF97 slopes at 1 atm).
TEST_F(StreamStateTest, VapourOffTheLevelPressureCarriesTheDewPointShift) {
    const Real p = 1.5 * kWater1atm.p_Pa;
    // IAPWS-IF97 region 2 at 151987.5 Pa (python3-iapws): 2766348.8 J/kg at
    // 420 K, 2826789.6 J/kg at 450 K; the saturation temperature is 384.896 K.
    // The shift along the dew line is good to 1.7 kJ/kg here; without it, or
    // with either shift the wrong way, the reading is 17 kJ/kg or more off.
    struct VapourCase {
        std::string label;
        Real T_K, h;
        Real tolerance;  //!< [J/kg]
    };
    const std::vector<VapourCase> cases{
        {"420 K", 420.0, 2766348.8, 2500.0},
        {"450 K", 450.0, 2826789.6, 2500.0},
    };
    const Real L = std::log(1.5);
    for (const VapourCase& c : cases) {
        SCOPED_TRACE(c.label);
        const State byT = Solve(kWaterOneLevel, 1, kStateGivenTemperature, p, c.T_K);
        EXPECT_NEAR(byT.h, c.h, c.tolerance);
        const State onLevel =
            Solve(kWaterOneLevel, 1, kStateGivenTemperature, kWater1atm.p_Pa, c.T_K - kWater1atm.dTsdlnp * L);
        EXPECT_NEAR(byT.h, onLevel.h + kWater1atm.dhgdlnp * L, 1e-6);
        EXPECT_EQ(byT.x, 1.0);
        EXPECT_EQ(byT.region, kRegionSuperheatedVapour);
        const State byH = Solve(kWaterOneLevel, 1, kStateGivenEnthalpy, p, 0.0, byT.h);
        EXPECT_NEAR(byH.T, c.T_K, 0.01);
    }
    EXPECT_NEAR(Between(kWaterOneLevel, 0, kStateAtDewPoint, p, 0.0).T,
                kWater1atm.Ts_K + kWater1atm.dTsdlnp * std::log(1.5), 1e-9);
}

// A draw-off stream is read on its parent's data; negative, on its own.
TEST_F(StreamStateTest, DrawOffReadOnItsParent) {
    EXPECT_NEAR(Solve(kDrawOff, 0, kStateGivenTemperature, 1.0e5, 300.0).h, kLiquidCp * (300.0 - kLiquidT0), 1e-8);
    EXPECT_NEAR(Solve(-kDrawOff, 0, kStateGivenTemperature, 1.0e5, 300.0).h, kDrawOffOwnCp * (300.0 - kLiquidT0), 1e-8);
    EXPECT_NEAR(Solve(-kConstantCpLiquid, 0, kStateGivenTemperature, 1.0e5, 300.0).h, kLiquidCp * (300.0 - kLiquidT0),
                1e-8);
}

struct SplitCase {
    std::string label;
    Int stream;
    Real p;
    Real T;
    Real first, second;
};

// The split of the liquid between a first and a second liquid phase.
TEST_F(StreamStateTest, LiquidSplit) {
    const std::vector<SplitCase> cases{
        {"no second liquid, one level", kBinaryGlide, 1.0e6, 200.0, 0.0, 0.0},
        {"no second liquid, two levels", kBinaryGlide, 1.5e6, 200.0, 1e-10, 1e-10},
        {"two liquids between points 1 and 2", kSecondLiquid, 1.0e6, 225.0, 0.65, 0.35},
        // 230 K to the boundary at 235 K: 0.4 of the way from (0.7, 0.3) to (1, 0).
        {"two liquids before the boundary", kSecondLiquid, 1.0e6, 232.0, 0.82, 0.18},
        {"beyond the boundary", kSecondLiquid, 1.0e6, 238.0, 1.0, 0.0},
        {"two-phase beyond the boundary", kSecondLiquid, 1.0e6, 265.0, 0.25, 0.0},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.label);
        const State s = Between(c.stream, 0, kStateGivenTemperature, c.p, c.T);
        EXPECT_NEAR(s.split(1), c.first, 1e-9);
        EXPECT_NEAR(s.split(2), c.second, 1e-9);
        if (c.second == 1e-10) {
            EXPECT_GE(s.split(1), 1e-10);
            EXPECT_GE(s.split(2), 1e-10);
        }
    }
    // The boundary divides its interval: h runs straight from the boundary point.
    const State beyond = Between(kSecondLiquid, 0, kStateGivenTemperature, 1.0e6, 238.0);
    EXPECT_NEAR(beyond.h, BinaryLiquidH(1, 238.0), 1e-6);
}

// With a cubic reading, a temperature-given state is refined until the
// enthalpy-given reading at its h gives back T within 0.01 K; T stays.
TEST_F(StreamStateTest, RefinementMatchesTheEnthalpyReading) {
    Int refined = 0;
    for (Real T : {226.0, 247.0, 252.0, 262.0, 277.0, 283.0, 305.0}) {
        SCOPED_TRACE(T);
        const State s = Solve(kBinaryGlide, 1, kStateGivenTemperature, 1.2e6, T);
        EXPECT_EQ(s.T, T);
        EXPECT_EQ(s.status, kStateValid);
        const State back = Between(kBinaryGlide, 1, kStateGivenEnthalpy, 1.2e6, 0.0, s.h);
        EXPECT_LE(std::abs(back.T - T), 0.01);
        const State unrefined = Between(kBinaryGlide, 1, kStateGivenTemperature, 1.2e6, T);
        if (std::abs(Between(kBinaryGlide, 1, kStateGivenEnthalpy, 1.2e6, 0.0, unrefined.h).T - T) > 0.01) ++refined;
    }
    EXPECT_GT(refined, 0);  // the refinement had work to do
}

// A refinement step that would leave the bracket of the state's phase region
// (narrowed by the steps before it) is put back inside it.
TEST_F(StreamStateTest, RefinementStaysInsideItsBracket) {
    // A two-phase curve with a steep rise of 7 K over 500 J/kg after its
    // second inner point: Newton steps from the flat side overshoot it.
    LevelSpec steep = GlideLevel(1.0e6, 250.0, 280.0, 1.0e5, 4, 3, 3);
    steep.points[5].T = steep.points[4].T + 7.0;
    steep.points[5].h = steep.points[4].h + 500.0;
    constexpr Int stream = 10;
    constexpr Int set = 20;
    StoreLevel(set, stream, steep);
    StoreStream(stream, set, set, 2);
    const State bubble = Between(stream, 1, kStateAtBubblePoint, 1.0e6, 0.0);
    const State dew = Between(stream, 1, kStateAtDewPoint, 1.0e6, 0.0);
    for (Real T : {262.5, 262.7, 262.8, 262.9}) {
        SCOPED_TRACE(T);
        const State s = Solve(stream, 1, kStateGivenTemperature, 1.0e6, T);
        EXPECT_GE(s.h, bubble.h);
        EXPECT_LE(s.h, dew.h);
        EXPECT_LE(std::abs(Between(stream, 1, kStateGivenEnthalpy, 1.0e6, 0.0, s.h).T - T), 0.01);
        EXPECT_EQ(s.status, kStateValid);
    }
}

// Temperatures below 1 K from an enthalpy-given state are mapped into (0, 1) K.
TEST_F(StreamStateTest, LowTemperatureGuard) {
    for (Real T : {0.5, -100.0, -1.0e4}) {
        SCOPED_TRACE(T);
        const State s = Solve(kConstantCpLiquid, 0, kStateGivenEnthalpy, 1.0e5, 0.0, kLiquidCp * (T - kLiquidT0));
        EXPECT_NEAR(s.T, 1.0 / (2.0 - T), 1e-9);
        EXPECT_GT(s.T, 0.0);
        EXPECT_LT(s.T, 1.0);
    }
    EXPECT_NEAR(Solve(kConstantCpLiquid, 0, kStateGivenEnthalpy, 1.0e5, 0.0, kLiquidCp * (1.5 - kLiquidT0)).T, 1.5,
                1e-9);
}

// A stream without data sets leaves the state as passed.
TEST_F(StreamStateTest, StreamWithoutDataSets) {
    State s = Solve(12, 1, kStateGivenTemperature, 1.0e5, 300.0, 123.0, 0.4);
    EXPECT_EQ(s.T, 300.0);
    EXPECT_EQ(s.h, 123.0);
    EXPECT_EQ(s.x, 0.4);
    EXPECT_EQ(s.status, kStateValid);
    Int lo = -1, hi = -1;
    SelectBracketingLevels(12, 1.0e5, lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
}

}  // namespace
}  // namespace pf
