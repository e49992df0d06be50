// The flow-boiling coefficient: the choice of method, the film coefficients'
// stand-ins, Shah's multiplier and Chen's factors against their published
// forms, Forster and Zuber's nucleate term, the mixture factor, the wall
// condition's iteration and its statuses.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "correlations/BoilingCoefficient.hpp"
#include "correlations/PipeFlow.hpp"
#include "tests/common/SaturatedWaterState.hpp"

namespace pf {
namespace {

using fixtures::kWater5BarTemperature;
using fixtures::SaturatedWaterAt5Bar;
using fixtures::WideBoilingWaterAt5Bar;

constexpr Real kT = kWater5BarTemperature;
constexpr Real kDh = 0.002;   // [m]
constexpr Real kHL = 2000.0;  // the liquid coefficient given [W/(m2 K)]
constexpr Real kHV = 200.0;   // the vapour coefficient given [W/(m2 K)]

struct Boiling {
    Int mode = kBoilingWallTemperatureGiven;
    Int method = kBoilingChen;
    Real G = 200.0;
    Real sine = 1.0;
    Real q = 0.0;
    Real Tw = kT + 5.0;
    Real Ts = 0.0;
    Real hL = kHL;
    Real hV = kHV;
    Real hs = 5000.0;
    LocalStreamState state = SaturatedWaterAt5Bar(0.3);
};

struct Outcome {
    BoilingResult result;
    Real q = 0.0;
    Real Tw = 0.0;
    Int status = 99;
};

Outcome Evaluate(const Boiling& b) {
    Outcome o;
    o.q = b.q;
    o.Tw = b.Tw;
    ComputeBoilingCoefficient({b.mode, b.method}, b.G, kDh, b.sine, o.q, o.Tw, b.Ts, b.hL, b.hV, b.hs, b.state,
                              o.result, o.status);
    return o;
}

void ExpectSameOutcome(const Outcome& a, const Outcome& b) {
    EXPECT_DOUBLE_EQ(a.result.coefficient, b.result.coefficient);
    EXPECT_DOUBLE_EQ(a.result.nucleate, b.result.nucleate);
    EXPECT_DOUBLE_EQ(a.result.convective, b.result.convective);
    EXPECT_DOUBLE_EQ(a.q, b.q);
    EXPECT_DOUBLE_EQ(a.Tw, b.Tw);
}

// Method 0 runs Shah in a horizontal passage (|sine| below 0.5), method 30
// otherwise.
TEST(BoilingMethod, ZeroChoosesShahOrStephanAbdelsalamByTheInclination) {
    const struct {
        Real sine;
        Int method;
    } choices[] = {{0.3, kBoilingShah},
                   {-0.3, kBoilingShah},
                   {0.5, kBoilingStephanAbdelsalam},
                   {-1.0, kBoilingStephanAbdelsalam},
                   {1.0, kBoilingStephanAbdelsalam}};
    for (const auto& c : choices) {
        Boiling chosen;
        chosen.method = kBoilingChooseMethod;
        chosen.sine = c.sine;
        Boiling named = chosen;
        named.method = c.method;
        SCOPED_TRACE(c.sine);
        ExpectSameOutcome(Evaluate(chosen), Evaluate(named));
    }
}

TEST(BoilingMethod, CodesThatNameNoMethodAndUnknownWallConditionsAreInternalErrors) {
    for (Int method : {-1, 1, 9}) {
        Boiling b;
        b.method = method;
        EXPECT_THROW(Evaluate(b), InternalError) << "method " << method;
    }
    for (Int mode : {0, 4}) {
        Boiling b;
        b.mode = mode;
        EXPECT_THROW(Evaluate(b), InternalError) << "mode " << mode;
    }
}

TEST(FilmCoefficients, DittusBoelterNusseltNumber) {
    // Nu = 0.023 Re^0.8 Pr^0.4 = 31.61 at Re 1e4, Pr 0.7.
    EXPECT_NEAR(DittusBoelterCoefficient(1.0e4, 0.7, 0.5, 0.01) * 0.01 / 0.5, 31.61, 0.005);
}

TEST(FilmCoefficients, LiquidZeroIsReplacedByDittusBoelter) {
    Boiling zero;
    zero.method = kBoilingStephanAbdelsalamMartinelli;  // hC = hL F
    zero.hL = 0.0;
    // ReL = G Dh (1 - x) / muL, PrL = muL cpL / kL of the state.
    Boiling given = zero;
    given.hL = DittusBoelterCoefficient(200.0 * kDh * 0.7 / 1.8025e-4, 1.8025e-4 * 4315.1 / 0.68062, 0.68062, kDh);
    ExpectSameOutcome(Evaluate(zero), Evaluate(given));
}

TEST(FilmCoefficients, VapourIsAtLeastTheLaminarValue) {
    // 3.66 kV / Dh = 55.94 W/(m2 K): a vapour coefficient below it counts as
    // it (method 30 reads it in its convective part).
    Boiling low;
    low.method = kBoilingStephanAbdelsalam;
    low.hV = 0.0;
    Boiling laminar = low;
    laminar.hV = 3.66 * 0.030571 / kDh;
    ExpectSameOutcome(Evaluate(low), Evaluate(laminar));
    Boiling above = low;
    above.hV = 100.0;
    EXPECT_GT(Evaluate(above).result.convective, Evaluate(laminar).result.convective);
}

// Shah's multiplier psi = h / hL against his published equations (ASHRAE
// Transactions 88 (1982) 185-196), evaluated once in Python, heat flux given,
// on saturated water at 5 bar in a 2 mm passage; one case per branch.
struct ShahCase {
    const char* label;
    Real x, G, q;
    Real sine;
    Real psi;
};

void PrintTo(const ShahCase& c, std::ostream* os) { *os << c.label; }

const ShahCase kShahCases[] = {
    // N = Co = 1.215 > 1, Bo = 7.1e-4: 230 Bo^0.5.
    {"NucleateAboveConvective", 0.02, 200.0, 3.0e5, 1.0, 6.1354497468060458},
    // Bo = 2.4e-5: 1.8 / N^0.8 above 230 Bo^0.5.
    {"ConvectiveAboveNucleate", 0.02, 200.0, 1.0e4, 1.0, 1.5405924379642444},
    // N = 5.7, Bo = 2e-5 up to 3e-5: 1 + 46 Bo^0.5.
    {"WeakNucleateAtLowBoilingNumber", 0.003, 200.0, 8431.68, 1.0, 1.2057182539299807},
    // 0.1 < N <= 1, Bo = 2.8e-3: F = 14.7, Fs Bo^0.5 exp(2.74 N^-0.1).
    {"BubbleSuppressionHighBoilingNumber", 0.3, 500.0, 3.0e6, 1.0, 24.174737450888998},
    // N <= 0.1, Bo = 7.1e-5: 1.8 / N^0.8.
    {"ConvectiveAtHighQuality", 0.9, 200.0, 3.0e4, 1.0, 75.880198627043029},
    // N <= 0.1, Bo = 2.8e-3: Fs Bo^0.5 exp(2.47 N^-0.15).
    {"BubbleSuppressionAtHighQuality", 0.9, 50.0, 3.0e5, 1.0, 114.25901057319467},
    // Horizontal, Fr = 0.024 < 0.04: N = 0.38 Fr^-0.3 Co = 0.123; F = 15.43.
    {"HorizontalLowFroudeNumber", 0.3, 20.0, 3.0e4, 0.0, 12.067887280955041},
};

class ShahMultiplier : public ::testing::TestWithParam<ShahCase> {};

TEST_P(ShahMultiplier, AsPublished) {
    const ShahCase& c = GetParam();
    Boiling b;
    b.mode = kBoilingHeatFluxGiven;
    b.method = kBoilingShah;
    b.G = c.G;
    b.sine = c.sine;
    b.q = c.q;
    b.Tw = 0.0;  // not given: T + q / 1000 to start with
    b.state = SaturatedWaterAt5Bar(c.x);
    const Outcome o = Evaluate(b);
    EXPECT_NEAR(o.result.coefficient / kHL, c.psi, 1.0e-11 * c.psi);
    // Heat flux given, one pass: the wall temperature between its first
    // estimate and T + q / h.
    EXPECT_NEAR(o.Tw, (kT + c.q / 1000.0 + kT + c.q / o.result.coefficient) / 2.0, 1.0e-9);
    EXPECT_EQ(o.q, c.q);
    EXPECT_EQ(o.result.vapourSideRatio, 0.0);  // a pure fluid
}

INSTANTIATE_TEST_SUITE_P(Cases, ShahMultiplier, ::testing::ValuesIn(kShahCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Chen's method on saturated water at 5 bar, x 0.3, G 200, a wall 5 K above
// the fluid, against the published forms (Python, once):
// 1/Xtt = (x/(1-x))^0.9 (rhoL/rhoV)^0.5 (muV/muL)^0.1 = 6.6926,
// F = 2.35 (1/Xtt + 0.213)^0.736 = 9.7436, S = 1 / (1 + 2.53e-6 (ReL F^1.25)^1.17)
// = 0.72319, and Forster-Zuber
// 0.00122 kL^0.79 cpL^0.45 rhoL^0.49 dT^0.24 dp^0.75 / (sigma^0.5 muL^0.29 hlv^0.24 rhoV^0.24)
// = 9344.34 W/(m2 K) with dp = p (exp(dT / (dT/d ln p)) - 1) = 70891 Pa (from
// IAPWS-IF97 the saturation pressures differ by 69978 Pa, which would give
// 9253.9). No floor applies: sigma, muL, hlv and rhoV are above theirs.
TEST(ChenMethod, ConvectiveAndSuppressedForsterZuberParts) {
    const Real F = 9.7436407571842718;
    const Real S = 0.72319146000345536;
    const Real forsterZuber = 9344.3388752067367;
    Boiling b;  // method 20, wall temperature given
    const Outcome o = Evaluate(b);
    EXPECT_NEAR(o.result.convective, kHL * F, 1.0e-9 * kHL * F);
    EXPECT_NEAR(o.result.nucleate, forsterZuber, 1.0e-9 * forsterZuber);
    EXPECT_NEAR(o.result.coefficient, kHL * F + S * forsterZuber, 1.0e-9 * o.result.coefficient);
    EXPECT_EQ(o.result.mixtureFactor, 1.0);
}

// Wall temperature given: methods 20 and above take one pass and return
// q = h (Tw - T) with the wall temperature unchanged.
TEST(WallCondition, WallTemperatureGivenTakesOnePassForMethodsFromTwenty) {
    for (Int method : {kBoilingChen, kBoilingStephanAbdelsalam}) {
        Boiling b;
        b.method = method;
        b.q = 30000.0;  // read by neither
        const Outcome o = Evaluate(b);
        EXPECT_NEAR(o.q, o.result.coefficient * 5.0, 1.0e-9 * o.q) << "method " << method;
        EXPECT_EQ(o.Tw, kT + 5.0) << "method " << method;
        EXPECT_EQ(o.status, kBoilingConverged) << "method " << method;
        b.q = 0.0;
        ExpectSameOutcome(Evaluate(b), o);
    }
}

// Heat flux given, methods from 20: the wall temperature settles where
// q = h (Tw - T) to within the iteration's 0.1 K.
TEST(WallCondition, HeatFluxGivenSettlesTheWallTemperature) {
    for (Int method : {kBoilingChen, kBoilingStephanAbdelsalamMartinelli}) {
        Boiling b;
        b.mode = kBoilingHeatFluxGiven;
        b.method = method;
        b.q = 30000.0;
        b.Tw = 0.0;
        const Outcome o = Evaluate(b);
        EXPECT_EQ(o.status, kBoilingConverged) << "method " << method;
        EXPECT_NEAR(o.Tw, kT + 30000.0 / o.result.coefficient, 0.2) << "method " << method;
    }
}

struct MixtureCase {
    const char* label;
    Int method;
    Real bubble, dew;
    Real factor;
};

void PrintTo(const MixtureCase& c, std::ostream* os) { *os << c.label; }

// The mixture factor Fm of the boiling range R = dew - bubble: 1 up to 0.1 K;
// method 21 max(0.1, exp(-0.027 R)); otherwise 1 / (1 + 0.35 (cpV dT/dh)^0.16
// R^0.21), cpV dT/dh = 2412.7 x 2e-5.
const MixtureCase kMixtureCases[] = {
    {"PureFluid", kBoilingChen, 420.0, 420.0, 1.0},
    {"RangeJustBelowOneTenthOfAKelvin", kBoilingChenExponentialMixture, 420.0, 420.09, 1.0},
    {"ExponentialFactorAt20K", kBoilingChenExponentialMixture, 420.0, 440.0, 0.58274825237398964},
    // exp(-2.7) = 0.067 is raised to 0.1.
    {"ExponentialFactorHeldAtOneTenth", kBoilingChenExponentialMixture, 400.0, 500.0, 0.1},
    {"ChenFactorAt20K", kBoilingChen, 420.0, 440.0, 0.71212407664215216},
    {"StephanAbdelsalamFactorAt20K", kBoilingStephanAbdelsalam, 420.0, 440.0, 0.71212407664215216},
};

class MixtureFactor : public ::testing::TestWithParam<MixtureCase> {};

TEST_P(MixtureFactor, FollowsTheBoilingRange) {
    const MixtureCase& c = GetParam();
    Boiling b;
    b.method = c.method;
    b.state = WideBoilingWaterAt5Bar(0.3);
    b.state(lss::BubbleTemperature) = c.bubble;
    b.state(lss::DewTemperature) = c.dew;
    const Outcome o = Evaluate(b);
    EXPECT_NEAR(o.result.mixtureFactor, c.factor, 1.0e-12);
    // A mixture adds the vapour-side resistance Z / hV, Z = x cpV dT/dh.
    const Real Z = 0.3 * 2412.7 * 2.0e-5;
    EXPECT_NEAR(o.result.vapourSideRatio, c.dew - c.bubble > 0.1 ? kHV / Z : 0.0, 1.0e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixtureFactor, ::testing::ValuesIn(kMixtureCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Every family and wall condition, from an independent evaluation of the
// correlations' formulas (Python, once): saturated water at 5 bar, x 0.3, a
// 2 mm passage, hL 2000 and hV 200 W/(m2 K); the wide-boiling state has a
// 20 K range and dT/dh 2e-5.
struct ValueCase {
    const char* label;
    Int mode, method;
    Real G, sine, q, Tw, Ts;
    bool wideBoiling;
    Real h, qOut, TwOut;
    Int status;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.label; }

const ValueCase kValueCases[] = {
    // The second family in a horizontal passage at Fr 0.024: the effective
    // convection number of a stratified flow; 8 passes on the heat flux.
    {"ConvectionNumberFamilyStratified", 2, 11, 20, 0, 30000, 429.99000000000001, 0, false, 68225.850018195735,
     341129.25009097869, 429.99000000000001, 0},
    {"ConvectionNumberFamilyVertical", 2, 11, 200, 1, 30000, 429.99000000000001, 0, false, 21626.818820549252,
     108134.09410274625, 429.99000000000001, 0},
    // Shah with the mixture correction m of a wide-boiling stream.
    {"ShahMixture", 2, 10, 200, 1, 30000, 429.99000000000001, 0, true, 7860.9393193562719, 39304.696596781359,
     429.99000000000001, 0},
    {"ChenHeatFluxGiven", 1, 20, 200, 1, 30000, 0, 0, false, 21523.775401354615, 30000, 426.45791815887952, 0},
    // A heating medium 10 K above the fluid with hs 5000 W/(m2 K): three passes.
    {"ChenHeatingMedium", 3, 20, 200, 1, 0, 0, 434.99000000000001, false, 23800.815989575884, 59157.445383081154,
     427.47552173206964, 0},
    {"ChenExponentialMixture", 2, 21, 200, 1, 0, 429.99000000000001, 0, true, 8690.3772350152431, 43451.886175076215,
     429.99000000000001, 0},
    // The convective part by the two-phase multiplier of Steiner and Taborek.
    {"StephanAbdelsalamTwoPhaseMultiplier", 2, 30, 200, 1, 0, 429.99000000000001, 0, false, 24900.407115763639,
     124502.03557881819, 429.99000000000001, 0},
    {"StephanAbdelsalamMixture", 2, 30, 200, 1, 0, 429.99000000000001, 0, true, 8874.5782101503246, 44372.891050751627,
     429.99000000000001, 0},
    {"StephanAbdelsalamMartinelli", 2, 31, 200, 1, 0, 429.99000000000001, 0, false, 24891.16163043867,
     124455.80815219335, 429.99000000000001, 0},
    {"StephanAbdelsalamHeatFluxGiven", 1, 31, 200, 1, 30000, 0, 0, false, 24799.782655105832, 30000, 426.25104868290401,
     0},
};

class BoilingValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(BoilingValues, AsTheFormulasGive) {
    const ValueCase& c = GetParam();
    Boiling b;
    b.mode = c.mode;
    b.method = c.method;
    b.G = c.G;
    b.sine = c.sine;
    b.q = c.q;
    b.Tw = c.Tw;
    b.Ts = c.Ts;
    b.state = c.wideBoiling ? WideBoilingWaterAt5Bar(0.3) : SaturatedWaterAt5Bar(0.3);
    const Outcome o = Evaluate(b);
    EXPECT_NEAR(o.result.coefficient, c.h, 1.0e-10 * c.h);
    EXPECT_NEAR(o.q, c.qOut, 1.0e-10 * c.qOut);
    EXPECT_NEAR(o.Tw, c.TwOut, 1.0e-10);
    EXPECT_EQ(o.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoilingValues, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The statuses of methods below 20 on the wide-boiling state (Python, once).
TEST(BoilingStatus, IterationLimitAndMixtureCorrectionLimits) {
    {
        // Wall temperature given 20 K above the fluid with the heat flux
        // starting at 1 W/m2: the heat flux is still moving after 12 passes.
        Boiling b;
        b.method = kBoilingShah;
        b.q = 1.0;
        b.Tw = kT + 20.0;
        b.state = WideBoilingWaterAt5Bar(0.3);
        b.state(lss::DewTemperature) = 480.0;
        b.state(lss::TemperatureEnthalpySlope) = 1.0e-6;
        const Outcome o = Evaluate(b);
        EXPECT_EQ(o.status, kBoilingNotConverged);
        EXPECT_NEAR(o.result.coefficient, 23765.145738375177, 1.0e-10 * o.result.coefficient);
    }
    {
        // A low mass flux at a high boiling number: the ratio r exceeds 1.
        Boiling b;
        b.method = kBoilingConvectionNumberFamily;
        b.G = 50.0;
        b.q = 100.0;
        b.Tw = kT + 20.0;
        b.state = WideBoilingWaterAt5Bar(0.01);
        b.state(lss::TemperatureEnthalpySlope) = 1.0e-6;
        const Outcome o = Evaluate(b);
        EXPECT_EQ(o.status, kBoilingMixtureRatioLimited);
        EXPECT_NEAR(o.result.coefficient, 25408.981985836603, 1.0e-10 * o.result.coefficient);
    }
    {
        // The factor m falls below 0.4 only where 0.35 (cpV dT/dh)^0.16 R^0.21
        // exceeds 1.5: over 20 K a heating curve as steep as dT/dh 1 K kg/J.
        Boiling b;
        b.mode = kBoilingHeatFluxGiven;
        b.method = kBoilingConvectionNumberFamily;
        b.G = 50.0;
        b.q = 30000.0;
        b.state = WideBoilingWaterAt5Bar(0.1);
        b.state(lss::TemperatureEnthalpySlope) = 1.0;
        const Outcome o = Evaluate(b);
        EXPECT_EQ(o.status, kBoilingMixtureFactorBelowLeast);
        EXPECT_NEAR(o.result.coefficient, 0.82880078168242821, 1.0e-10);
    }
    {
        // m above 1 needs a negative ratio r, which only a vapour denser than
        // its liquid gives (the denominator turns negative).
        Boiling b;
        b.mode = kBoilingHeatFluxGiven;
        b.method = kBoilingConvectionNumberFamily;
        b.G = 5000.0;
        b.sine = 0.0;
        b.q = 30000.0;
        b.state = WideBoilingWaterAt5Bar(0.01);
        b.state(lss::DewTemperature) = 480.0;
        b.state(lss::TemperatureEnthalpySlope) = 0.01;
        b.state(lss::VapourDensity) = 1.5 * 915.28;
        const Outcome o = Evaluate(b);
        EXPECT_EQ(o.status, kBoilingMixtureFactorAboveOne);
        EXPECT_NEAR(o.result.coefficient, 586.0764606282894, 1.0e-10 * o.result.coefficient);
    }
}

}  // namespace
}  // namespace pf
