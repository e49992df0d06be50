// The two-phase flow pattern of a pipe: the horizontal map against Taitel
// and Dukler's regimes as python3-fluids gives them, the choice of map by the
// inclination, and the boundaries of the vertical maps.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "correlations/PipeFlow.hpp"

namespace pf {
namespace {

constexpr Real kRhoL = 800.0;  // [kg/m3]
constexpr Real kRhoV = 10.0;   // [kg/m3]
constexpr Real kMuL = 2.0e-4;  // [Pa s]

struct Regime {
    Real first = 0.0;
    Real second = 0.0;
    Int code = 0;
};

Regime Classify(Real G, Real x, Real sine, Real fL, Real fV, Real D, Real rhoL = kRhoL, Real rhoV = kRhoV) {
    Regime r;
    ComputeTwoPhaseFlowRegime(rhoL, rhoV, kMuL, x, G, sine, fL, fV, D, r.first, r.second, r.code);
    return r;
}

// Points well inside each region of the horizontal map, from
// fluids.two_phase.Taitel_Dukler_regime(m, x, rhol=800, rhog=10, mul=2e-4,
// mug=1e-5, D, angle=0) (python3-fluids 1.0.22): the mass flux m / (pi D^2 / 4),
// the Fanning factors of the phases alone (its Darcy factors / 4), its regime
// and its X, F, K and T (with g = 9.80665 where ours takes 9.807).
struct TaitelDuklerCase {
    const char* label;
    Real G, x, D, fL, fV;
    Int region;
    Real X, F, K, T;
};

void PrintTo(const TaitelDuklerCase& c, std::ostream* os) { *os << c.label; }

const TaitelDuklerCase kTaitelDuklerCases[] = {
    // m 0.003 kg/s, x 0.9, D 0.05 m
    {"StratifiedSmooth", 1.5278874536821951, 0.9, 0.05, 0.4188790205, 0.008544809793, kStratifiedSmoothFlow,
     0.0869772359, 0.0220940325, 0.1365496764, 0.000251215706},
    // m 0.3, x 0.6, D 0.1
    {"StratifiedWavy", 38.197186342054877, 0.6, 0.1, 0.008300782475, 0.003806957541, kStratifiedWavyFlow, 0.110061201,
     0.2603806701, 22.7582794, 0.00250061598},
    // m 1, x 0.3, D 0.05
    {"Annular", 509.29581789406507, 0.3, 0.05, 0.0046073893, 0.003050270202, kAnnularFlow, 0.3206196166, 2.4548925,
     732.8862241, 0.06147615875},
    // m 1, x 0.001, D 0.05
    {"Intermittent", 509.29581789406507, 0.001, 0.05, 0.004279613301, 0.0114470865, kIntermittentFlow, 68.29285624,
     0.008182975, 2.918428298, 0.0845568861},
    // m 30, x 0.001, D 0.025: fluids' "bubbly"
    {"DispersedBubble", 61115.498147287806, 0.001, 0.025, 0.002107402858, 0.004123732511, kDispersedBubbleFlow,
     79.84524056, 1.388696907, 3836.373628, 10.06970489},
};

class HorizontalMap : public ::testing::TestWithParam<TaitelDuklerCase> {};

TEST_P(HorizontalMap, GivesTaitelAndDuklersRegime) {
    const TaitelDuklerCase& c = GetParam();
    EXPECT_EQ(ClassifyHorizontalFlowPattern(c.X, c.F, c.K, c.T), c.region);

    const Regime r = Classify(c.G, c.x, 0.0, c.fL, c.fV, c.D);
    EXPECT_EQ(r.code, kHorizontalMapCodes + c.region);
    EXPECT_NEAR(r.first, c.X, 1.0e-9 * c.X);
    // The second coordinate is the group that decides the region: K in
    // stratified flow, F in annular flow, T otherwise.
    Real second = c.T;
    if (c.region == kStratifiedSmoothFlow || c.region == kStratifiedWavyFlow) second = c.K;
    if (c.region == kAnnularFlow) second = c.F;
    EXPECT_NEAR(r.second, second, 1.0e-4 * second);
}

INSTANTIATE_TEST_SUITE_P(Cases, HorizontalMap, ::testing::ValuesIn(kTaitelDuklerCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(HorizontalMap, BoundariesAndTheEdgesOfTheMap) {
    // X beyond 10000: x = 1/200001 with equal friction factors and
    // rhoV/rhoL = 1/100 gives X = 0.1 (1 - x) / x = 20000.
    const Regime r = Classify(500.0, 1.0 / 200001.0, 0.0, 0.005, 0.005, 0.05, 1000.0, 10.0);
    EXPECT_EQ(r.code, kOutsideFlowPatternMap);
    EXPECT_NEAR(r.first, 20000.0, 1.0e-6);
    EXPECT_EQ(ClassifyHorizontalFlowPattern(0.0009, 1.0, 1.0, 1.0), kOutsideHorizontalMap);
    // Above boundary A: annular up to X = 1.6, intermittent or bubble beyond.
    EXPECT_EQ(ClassifyHorizontalFlowPattern(1.6, 1.0, 1.0, 0.01), kAnnularFlow);
    EXPECT_EQ(ClassifyHorizontalFlowPattern(1.61, 1.0, 1.0, 0.01), kIntermittentFlow);
    // Boundary C, K = 10^(0.778 - 0.2118 (lg X + 0.2076)^2) = 1.2527 at X 0.01
    // (below boundary A, F 1.149 there), and boundary D,
    // T = 10^(0.065 - 0.0569 (lg X + 0.283)^2) = 0.5868 at X 100.
    EXPECT_EQ(ClassifyHorizontalFlowPattern(0.01, 0.5, 1.24, 1.0), kStratifiedSmoothFlow);
    EXPECT_EQ(ClassifyHorizontalFlowPattern(0.01, 0.5, 1.27, 1.0), kStratifiedWavyFlow);
    EXPECT_EQ(ClassifyHorizontalFlowPattern(100.0, 1.0, 1.0, 0.58), kIntermittentFlow);
    EXPECT_EQ(ClassifyHorizontalFlowPattern(100.0, 1.0, 1.0, 0.595), kDispersedBubbleFlow);
    // F above 10, or below 0.001 below boundary A, is off the map.
    EXPECT_EQ(ClassifyHorizontalFlowPattern(1.0, 11.0, 1.0, 1.0), kOutsideHorizontalMap);
    EXPECT_EQ(ClassifyHorizontalFlowPattern(1.0, 0.0009, 1.0, 1.0), kOutsideHorizontalMap);
}

// The map by the sine of the inclination: horizontal below |sine| 0.5 (its
// first coordinate X), upflow from 0.5 (P = rhoL jL^2, Q = rhoV jV^2),
// downflow from -0.5 (jL, jV). G 500, x 0.1: jL 0.5625, jV 5 m/s.
TEST(FlowPatternMap, ChosenByTheSineOfTheInclination) {
    const Real G = 500.0;
    const Real x = 0.1;
    const Real jL = G * (1.0 - x) / kRhoL;
    const Real jV = G * x / kRhoV;
    const Real X = std::sqrt(kRhoV / kRhoL) * (1.0 - x) / x;  // equal friction factors
    for (Real sine : {0.0, 0.4999, -0.4999}) {
        const Regime r = Classify(G, x, sine, 0.005, 0.005, 0.05);
        EXPECT_NEAR(r.first, X, 1.0e-12) << "sine " << sine;
        EXPECT_GT(r.code, kHorizontalMapCodes) << "sine " << sine;
        EXPECT_LT(r.code, kUpflowMapCodes) << "sine " << sine;
    }
    for (Real sine : {0.5, 1.0}) {
        const Regime r = Classify(G, x, sine, 0.005, 0.005, 0.05);
        EXPECT_NEAR(r.first, kRhoL * jL * jL, 1.0e-9) << "sine " << sine;
        EXPECT_NEAR(r.second, kRhoV * jV * jV, 1.0e-9) << "sine " << sine;
        EXPECT_GT(r.code, kUpflowMapCodes) << "sine " << sine;
        EXPECT_LT(r.code, kDownflowMapCodes) << "sine " << sine;
    }
    for (Real sine : {-0.5, -1.0}) {
        const Regime r = Classify(G, x, sine, 0.005, 0.005, 0.05);
        EXPECT_NEAR(r.first, jL, 1.0e-12) << "sine " << sine;
        EXPECT_NEAR(r.second, jV, 1.0e-12) << "sine " << sine;
        EXPECT_GT(r.code, kDownflowMapCodes) << "sine " << sine;
    }
}

TEST(FlowPatternMap, UpflowAndDownflowThroughTheRegime) {
    // Upflow at P = 6000 and Q = 80 kg/(m s2): region 5 of the band 57 < Q <= 100.
    const Real jL = std::sqrt(6000.0 / 600.0);
    const Real jV = std::sqrt(80.0 / 20.0);
    const Real G = 600.0 * jL + 20.0 * jV;
    const Regime up = Classify(G, 20.0 * jV / G, 1.0, 0.005, 0.005, 0.05, 600.0, 20.0);
    EXPECT_EQ(up.code, kUpflowMapCodes + 5);
    EXPECT_NEAR(up.first, 6000.0, 1.0e-9);
    EXPECT_NEAR(up.second, 80.0, 1.0e-9);
    // Reverse flow in downflow: negative superficial velocities are off the map.
    const Regime down = Classify(-500.0, 0.1, -1.0, 0.005, 0.005, 0.05);
    EXPECT_EQ(down.code, kOutsideFlowPatternMap);
    EXPECT_LT(down.first, 0.0);
}

struct VerticalCase {
    const char* label;
    Int direction;
    Real first, second;
    Int region;
};

void PrintTo(const VerticalCase& c, std::ostream* os) { *os << c.label; }

// Upflow on (P, Q), one point each side of each boundary of each band of Q;
// downflow on (jL, jV) about its two lines jV = 1.3046 jL - 0.262 and
// jV = jL - 0.4.
const VerticalCase kVerticalCases[] = {
    // Q <= 1: D = 6.5 (Q/0.1)^0.4375 = 13.14, E = 32000 (Q/1.15)^-1.4175 = 104200 at Q 0.5.
    {"UpQ05BelowD", kUpflowDirection, 13.0, 0.5, 3},
    {"UpQ05AboveD", kUpflowDirection, 14.0, 0.5, 4},
    {"UpQ05AboveE", kUpflowDirection, 1.1e5, 0.5, 5},
    // 3.2 < Q <= 10: D = 17.8 Q^0.7496 = 59.48, E = 7500 (Q/3.2)^-0.3214 = 6498 at Q 5.
    {"UpQ5BelowD", kUpflowDirection, 59.0, 5.0, 3},
    {"UpQ5AboveD", kUpflowDirection, 60.0, 5.0, 4},
    {"UpQ5BelowE", kUpflowDirection, 6400.0, 5.0, 4},
    {"UpQ5AboveE", kUpflowDirection, 6600.0, 5.0, 5},
    // 10 < Q <= 32: D = 100 (Q/10)^1.4256 = 268.6 at Q 20, E = 5200.
    {"UpQ20BelowD", kUpflowDirection, 265.0, 20.0, 3},
    {"UpQ20AboveD", kUpflowDirection, 272.0, 20.0, 4},
    {"UpQ20AboveE", kUpflowDirection, 5300.0, 20.0, 5},
    // 32 < Q <= 57: D = 525 (Q/32)^3.9719 = 1274 at Q 40.
    {"UpQ40BelowD", kUpflowDirection, 1250.0, 40.0, 3},
    {"UpQ40AboveD", kUpflowDirection, 1300.0, 40.0, 4},
    // 57 < Q <= 100: 5200 divides.
    {"UpQ80Below5200", kUpflowDirection, 5000.0, 80.0, 3},
    {"UpQ80Above5200", kUpflowDirection, 6000.0, 80.0, 5},
    // Q > 100: B = 10 (Q/100)^-2.5129 = 0.1752 at Q 500; A = 1150 up to Q 1000,
    // 1150 (Q/1000)^0.2704 = 1387 at Q 2000, 1575 (Q/3200)^0.9016 = 4400 at Q 10000.
    {"UpQ500BelowB", kUpflowDirection, 0.17, 500.0, 3},
    {"UpQ500AboveB", kUpflowDirection, 0.18, 500.0, 1},
    {"UpQ500AboveA", kUpflowDirection, 1200.0, 500.0, 2},
    {"UpQ2000BelowA", kUpflowDirection, 1370.0, 2000.0, 1},
    {"UpQ2000AboveA", kUpflowDirection, 1400.0, 2000.0, 2},
    {"UpQ10000BelowA", kUpflowDirection, 4300.0, 10000.0, 1},
    {"UpQ10000AboveA", kUpflowDirection, 4500.0, 10000.0, 2},
    {"UpPBelowTheMap", kUpflowDirection, 0.09, 500.0, kOutsideUpflowMap},
    {"UpPAboveTheMap", kUpflowDirection, 1.1e6, 500.0, kOutsideUpflowMap},
    {"UpQBelowTheMap", kUpflowDirection, 100.0, 0.009, kOutsideUpflowMap},
    {"UpQAboveTheMap", kUpflowDirection, 100.0, 1.1e5, kOutsideUpflowMap},
    // Downflow at jL 2 m/s: the lines at jV 2.347 and 1.6.
    {"DownAboveTheFirstLine", kDownflowDirection, 2.0, 2.4, 1},
    {"DownBetweenTheLines", kDownflowDirection, 2.0, 2.3, 2},
    {"DownBelowTheSecondLine", kDownflowDirection, 2.0, 1.5, 3},
    {"DownNegativeLiquid", kDownflowDirection, -0.1, 1.0, kOutsideDownflowMap},
    {"DownNegativeVapour", kDownflowDirection, 1.0, -0.1, kOutsideDownflowMap},
};

class VerticalMaps : public ::testing::TestWithParam<VerticalCase> {};

TEST_P(VerticalMaps, RegionByTheBoundaries) {
    const VerticalCase& c = GetParam();
    EXPECT_EQ(ClassifyVerticalFlowPattern(c.direction, c.first, c.second), c.region);
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalMaps, ::testing::ValuesIn(kVerticalCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(VerticalMaps, AnotherDirectionIsAnInternalError) {
    EXPECT_THROW(ClassifyVerticalFlowPattern(1, 1.0, 1.0), InternalError);
}

}  // namespace
}  // namespace pf
