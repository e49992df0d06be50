// The void fraction of a two-phase pipe flow: the range flags, the bound by
// the homogeneous void fraction, the inclination factor, and Chisholm's void
// fraction as an outside reference.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "correlations/PipeFlow.hpp"

namespace pf {
namespace {

// A light hydrocarbon-like pair in a 10 mm pipe: rhoL 800, rhoV 10 kg/m3,
// muL 2e-4, muV 1e-5 Pa s, G 200 kg/(m2 s); w = -1.643, inside the fitted range.
struct Flow {
    Real G = 200.0;
    Real x = 0.2;
    Real rhoL = 800.0;
    Real rhoV = 10.0;
    Real muL = 2.0e-4;
    Real muV = 1.0e-5;
    Real D = 0.01;
    Real sine = 0.0;
};

struct Void {
    Real velocityRatio = 0.0;
    Real voidFraction = 0.0;
    Int flag = 99;
};

Void Evaluate(const Flow& f) {
    Void v;
    ComputeVoidFraction(f.G, f.x, f.rhoL, f.rhoV, f.muL, f.muV, f.D, f.sine, v.velocityRatio, v.voidFraction, v.flag);
    return v;
}

Flow With(Real Flow::*member, Real value) {
    Flow f;
    f.*member = value;
    return f;
}

struct FlagCase {
    const char* label;
    Flow flow;
    Int flag;
    Real voidFraction;  // < 0: the computed value, between 0 and 1 exclusive
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.label; }

const FlagCase kFlagCases[] = {
    {"LiquidAlone", With(&Flow::x, 0.0), kVoidFractionComputed, 0.0},
    {"JustBelowTheTwoPhaseRange", With(&Flow::x, 0.9e-6), kVoidFractionComputed, 0.0},
    {"VapourAlone", With(&Flow::x, 1.0), kVoidFractionComputed, 1.0},
    {"InsideTheFittedRange", Flow{}, kVoidFractionComputed, -1.0},
    {"ZeroMassFlux", With(&Flow::G, 0.0), kVoidFractionUnusableInput, 1.0},
    {"ZeroDiameter", With(&Flow::D, 0.0), kVoidFractionUnusableInput, 1.0},
    {"NegativeVapourDensity", With(&Flow::rhoV, -10.0), kVoidFractionUnusableInput, 1.0},
    {"ZeroLiquidViscosity", With(&Flow::muL, 0.0), kVoidFractionUnusableInput, 1.0},
    {"SineBeyondOne", With(&Flow::sine, 1.001), kVoidFractionUnusableInput, 1.0},
    {"SineWithinTheTolerance", With(&Flow::sine, 1.00005), kVoidFractionComputed, -1.0},
    {"DiameterBelowTheFittedRange", With(&Flow::D, 0.005), kVoidFractionOutsideRange, -1.0},
    {"DiameterAboveTheFittedRange", With(&Flow::D, 0.3), kVoidFractionOutsideRange, -1.0},
    {"MassFluxBelowTheFittedRange", With(&Flow::G, 5.0), kVoidFractionOutsideRange, -1.0},
    // The range of the mass flux is signed: reverse flow is outside it.
    {"ReverseFlow", With(&Flow::G, -200.0), kVoidFractionOutsideRange, -1.0},
    {"VapourDenserThanLiquid", With(&Flow::rhoV, 900.0), kVoidFractionOutsideRange, -1.0},
};

class VoidFractionFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(VoidFractionFlags, FollowTheInputs) {
    const FlagCase& c = GetParam();
    const Void v = Evaluate(c.flow);
    EXPECT_EQ(v.flag, c.flag);
    if (c.voidFraction >= 0.0) {
        EXPECT_EQ(v.voidFraction, c.voidFraction);
        EXPECT_EQ(v.velocityRatio, 1.0);
    } else {
        EXPECT_GT(v.voidFraction, 0.0);
        EXPECT_LT(v.voidFraction, 1.0);
        EXPECT_GE(v.velocityRatio, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VoidFractionFlags, ::testing::ValuesIn(kFlagCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The velocity ratio is at least 1, so the void fraction never exceeds the
// homogeneous one, 1 / (1 + (1 - x) rhoV / (x rhoL)), and it closes the
// identity alpha = 1 / (S (1 - x) rhoV / (x rhoL) + 1) whatever the inclination.
TEST(VoidFraction, NeverAboveTheHomogeneousVoidFraction) {
    for (Real x : {1.0e-5, 0.01, 0.2, 0.6, 0.99}) {
        for (Real sine : {-1.0, -0.5, 0.0, 0.3, 1.0}) {
            Flow f;
            f.x = x;
            f.sine = sine;
            const Void v = Evaluate(f);
            const Real volumeRatio = (1.0 - x) * f.rhoV / (x * f.rhoL);
            EXPECT_LE(v.voidFraction, 1.0 / (1.0 + volumeRatio) * (1.0 + 1.0e-15)) << "x " << x << " sine " << sine;
            EXPECT_NEAR(v.voidFraction, 1.0 / (v.velocityRatio * volumeRatio + 1.0), 1.0e-14)
                << "x " << x << " sine " << sine;
        }
    }
}

// The inclination factor: its values for vertical upflow (1.482), horizontal
// flow (1.667, for |sine| below 0.001) and vertical downflow (1.081), and the
// angle forms between them. Velocity ratios at x 0.2 from an independent
// evaluation of the correlation's formula (Python, once).
TEST(VoidFraction, VelocityRatioFollowsTheInclination) {
    const struct {
        Real sine, velocityRatio;
    } points[] = {{0.0, 3.943421129},  {0.0005, 3.943421129}, {1.0, 3.386448412},
                  {-1.0, 2.434479096}, {0.5, 4.4693525},      {-0.5, 1.936301042}};
    for (const auto& p : points)
        EXPECT_NEAR(Evaluate(With(&Flow::sine, p.sine)).velocityRatio, p.velocityRatio, 5.0e-9) << "sine " << p.sine;
}

// Horizontal flow against Chisholm's void fraction,
// fluids.two_phase_voidage.Chisholm_voidage(x, 800, 10) (python3-fluids
// 1.0.22): 0.654, 0.830, 0.926, 0.976; ours 0.602, 0.835, 0.937, 0.978 (the
// largest difference, -0.052, at x 0.05).
TEST(VoidFraction, HorizontalIsNearChisholms) {
    const struct {
        Real x, chisholm, ours;
    } points[] = {{0.05, 0.6542772113643636, 0.6023541779},
                  {0.2, 0.8299175205436409, 0.8353025197},
                  {0.5, 0.9263123071854211, 0.9369562118},
                  {0.8, 0.975572606264149, 0.9775537651}};
    for (const auto& p : points) {
        const Void v = Evaluate(With(&Flow::x, p.x));
        EXPECT_NEAR(v.voidFraction, p.chisholm, 0.06) << "x " << p.x;
        EXPECT_NEAR(v.voidFraction, p.ours, 5.0e-10) << "x " << p.x;
        EXPECT_EQ(v.flag, kVoidFractionComputed);
    }
}

}  // namespace
}  // namespace pf
