// The two-phase combination of the phases' frictional gradients and the
// frictional gradient of a passage from a fin's performance table.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "correlations/PipeFlow.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/FinTypeData.hpp"

namespace pf {
namespace {

struct Phases {
    Real G = 2000.0;
    Real x = 0.2;
    Real rhoL = 1000.0;
    Real rhoV = 10.0;
    Real muL = 1.0e-3;
    Real muV = 1.0e-5;
    Real Dh = 0.002;
    Real lengthParameter = 0.0;
    Real L = -1000.0;  // the liquid's gradient alone [Pa/m]
    Real V = -400.0;   // the vapour's
};

struct Combined {
    Real gradient = 0.0;
    Int flag = 99;
};

Combined Combine(const Phases& p) {
    Combined c;
    ComputeTwoPhaseFrictionMultiplier(p.G, p.x, p.rhoL, p.rhoV, p.muL, p.muV, p.Dh, p.lengthParameter, p.L, p.V,
                                      c.gradient, c.flag);
    return c;
}

//! The coefficient C of a combination: (result - L - V) / sqrt(L V).
Real CoefficientOf(const Phases& p) { return (Combine(p).gradient - p.L - p.V) / std::sqrt(p.L * p.V); }

struct CombinationCase {
    const char* label;
    Real G, x;
    Real gradient;
};

void PrintTo(const CombinationCase& c, std::ostream* os) { *os << c.label; }

// rhoL/rhoV = 100, muL/muV = 100 (Y = 0.0251), L = -1000, V = -400 Pa/m: the
// homogeneous coefficient B = sqrt(100) + sqrt(1/100) = 10.1. Values from an
// independent evaluation of the correlation's formulas (Python, once).
const CombinationCase kCombinationCases[] = {
    // C = 32 (1 - w)^3 / (0.005664 G^0.8 + 1) + 2 = 8.069, between the
    // homogeneous-density value C3 = 3.90 and B.
    {"CorrelationBetweenC3AndB", 2000.0, 0.2, -6503.0156322086686},
    // C = 10.71 above B: kept.
    {"CorrelationAboveB", 1000.0, 0.3, -8173.383242974789},
    // C = 6.767 below C3 = 7.290: raised to C3.
    {"RaisedToTheHomogeneousDensityValue", 3000.0, 0.05, -6010.7493404135039},
    // C3 = 12.61 above B: held at B.
    {"HeldAtTheHomogeneousFlowValue", 2000.0, 0.01, -7787.8008735401263},
    // Below 300 the mass flux is taken as (300 - G)^2/40 + 300: 1300 for G 100.
    {"LowMassFlux", 100.0, 0.3, -7509.0267308987877},
    {"TheMassFluxALowOneIsTakenAs", 1300.0, 0.3, -7509.0267308987877},
};

class TwoPhaseFriction : public ::testing::TestWithParam<CombinationCase> {};

TEST_P(TwoPhaseFriction, CombinesThePhasesGradients) {
    const CombinationCase& c = GetParam();
    Phases p;
    p.G = c.G;
    p.x = c.x;
    const Combined r = Combine(p);
    EXPECT_NEAR(r.gradient, c.gradient, 1.0e-10 * std::abs(c.gradient));
    EXPECT_EQ(r.flag, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoPhaseFriction, ::testing::ValuesIn(kCombinationCases),
                         [](const auto& info) { return std::string(info.param.label); });

// With equal friction factors, L = dpLO (1 - x)^2 and V = dpLO x^2 rhoL/rhoV,
// and C = B the combination is the homogeneous flow's gradient
// dpLO (1 + x (rhoL/rhoV - 1)) (Chisholm 1967): 1.99 dpLO at x 0.01.
TEST(TwoPhaseFriction, ReachesTheHomogeneousFlowGradient) {
    Phases p;
    p.x = 0.01;
    const Real dpLO = -1000.0;
    p.L = dpLO * (1.0 - p.x) * (1.0 - p.x);
    p.V = dpLO * p.x * p.x * 100.0;
    EXPECT_NEAR(CoefficientOf(p), -10.1, 1.0e-12);
    EXPECT_NEAR(Combine(p).gradient, 1.99 * dpLO, 1.0e-10);
}

TEST(TwoPhaseFriction, LengthParameterOfFlowAcrossTheFinsHalvesTheCoefficient) {
    Phases p;
    const Real full = CoefficientOf(p);
    p.lengthParameter = 0.1 * p.Dh;  // 10^-20: nothing left of the first term
    EXPECT_NEAR(CoefficientOf(p), full / 2.0, 1.0e-12);
    // A shorter one reduces it less: (10^-0.2 + 1) / 2 at a = 0.001 Dh.
    p.lengthParameter = 0.001 * p.Dh;
    EXPECT_NEAR(CoefficientOf(p), full * (std::pow(10.0, -0.2) + 1.0) / 2.0, 1.0e-12);
}

// Gradients along the flow are negative; a flow the other way has positive
// gradients and its combination is the mirror image.
TEST(TwoPhaseFriction, CoefficientTakesTheSignOfTheVapourGradient) {
    Phases p;
    const Real along = Combine(p).gradient;
    p.L = -p.L;
    p.V = -p.V;
    EXPECT_NEAR(Combine(p).gradient, -along, 1.0e-10 * std::abs(along));
    // A zero vapour gradient counts as positive and leaves the liquid's.
    p.V = 0.0;
    EXPECT_EQ(Combine(p).gradient, p.L);
}

struct FallbackCase {
    const char* label;
    Real Phases::*member;
    Real value;
    Real expected;  // the liquid's (-1000) or the vapour's (-400) gradient
    Int flag;
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.label; }

const FallbackCase kFallbackCases[] = {
    {"LiquidAlone", &Phases::x, 0.9e-6, -1000.0, 0},
    {"VapourAlone", &Phases::x, 0.99991, -400.0, 0},
    {"OppositeSigns", &Phases::V, 400.0, 400.0, 1},
    {"NegativeLengthParameter", &Phases::lengthParameter, -0.001, -400.0, 1},
    {"ZeroLiquidDensity", &Phases::rhoL, 0.0, -400.0, 1},
    {"ZeroVapourViscosity", &Phases::muV, 0.0, -400.0, 1},
    {"ZeroDiameter", &Phases::Dh, 0.0, -400.0, 1},
};

class TwoPhaseFrictionFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(TwoPhaseFrictionFallback, GivesOnePhasesGradient) {
    const FallbackCase& c = GetParam();
    Phases p;
    p.*c.member = c.value;
    const Combined r = Combine(p);
    EXPECT_EQ(r.gradient, c.expected);
    EXPECT_EQ(r.flag, c.flag);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoPhaseFrictionFallback, ::testing::ValuesIn(kFallbackCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The passage gradient takes f from fin slot 3's performance table.
class PassageFriction : public ::testing::Test {
protected:
    static constexpr Int kSlot = 3;
    void SetUp() override { ResetStore(finTypeData); }
    void TearDown() override { ResetStore(finTypeData); }

    //! The slot's table from points (Re, f); j is not read here.
    static void SetTable(const std::vector<std::pair<Real, Real>>& points) {
        FinTypeData& d = finTypeData;
        Int p = 0;
        for (const auto& [re, f] : points) {
            ++p;
            d.LogReynoldsNumbers(p, kSlot) = std::log(re);
            d.LogFrictionFactors(p, kSlot) = std::log(f);
            d.LogColburnFactors(p, kSlot) = std::log(0.01);
        }
        d.FirstPerformancePoint(kSlot) = 16 * (kSlot - 1) + 1;
        d.LastPerformancePoint(kSlot) = d.FirstPerformancePoint(kSlot) + p - 1;
    }
    //! f = 0.5 Re^-0.5 from Re 100 to 1e6: a straight line in the
    //! logarithms, which the table look-up follows exactly.
    static void SetPowerLawTable() {
        std::vector<std::pair<Real, Real>> points;
        for (Real re : {100.0, 1.0e3, 1.0e4, 1.0e5, 1.0e6}) points.emplace_back(re, 0.5 / std::sqrt(re));
        SetTable(points);
    }
};

TEST_F(PassageFriction, SinglePhaseTakesThePhasesReynoldsNumberAndDensity) {
    SetPowerLawTable();
    // G 200, Dh 2 mm: the liquid (800 kg/m3, 2e-4 Pa s) at Re 2000, the
    // vapour (10 kg/m3, 1e-5 Pa s) at Re 40000; -2 f G^2 / (rho Dh).
    EXPECT_NEAR(ComputePipeFrictionGradient(kSlot, 200.0, 0.0, 800.0, 10.0, 2.0e-4, 1.0e-5, 0.002), -559.01699437494733,
                1.0e-9);
    EXPECT_NEAR(ComputePipeFrictionGradient(kSlot, 200.0, 1.0e-6, 800.0, 10.0, 2.0e-4, 1.0e-5, 0.002),
                -559.01699437494733, 1.0e-9);
    EXPECT_NEAR(ComputePipeFrictionGradient(kSlot, 200.0, 1.0, 800.0, 10.0, 2.0e-4, 1.0e-5, 0.002), -10000.0, 1.0e-8);
}

TEST_F(PassageFriction, TwoPhaseCombinesThePhasesAlone) {
    SetPowerLawTable();
    // x 0.3: the liquid at Re (1.0001 - x) G Dh / muL, the vapour at
    // (x + 0.0001) G Dh / muV; L = -327.47, V = -1642.89 Pa/m (Python, once).
    EXPECT_NEAR(ComputePipeFrictionGradient(kSlot, 200.0, 0.3, 800.0, 10.0, 2.0e-4, 1.0e-5, 0.002), -12008.152694510782,
                1.0e-8);
}

TEST_F(PassageFriction, TwoPhaseWithEqualFrictionFactorsIsNearlyHomogeneous) {
    SetTable({{10.0, 0.01}, {1.0e7, 0.01}});
    // G 2000, x 0.01, rhoL/rhoV 100, muL/muV 100: C = B, and with the liquid
    // taken at 1.0001 - x the gradient is dpLO (0.9901^2 + 10.1 x 0.9901 x 0.01 x 10
    // + 0.01^2 x 100) = 1.99029901 dpLO, dpLO = -2 f G^2 / (rhoL Dh) = -40000 Pa/m.
    EXPECT_NEAR(ComputePipeFrictionGradient(kSlot, 2000.0, 0.01, 1000.0, 10.0, 1.0e-3, 1.0e-5, 0.002),
                1.99029901 * -40000.0, 1.0e-7);
}

}  // namespace
}  // namespace pf
