// The loss coefficients of a pipe element: the area change, the Fanning
// factor of a straight pipe by friction mode (against the smooth-pipe
// Colebrook line), the bend and the fixed loss.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "correlations/PipeFlow.hpp"

namespace pf {
namespace {

constexpr Real kD = 0.05;            // [m]
constexpr Real kViscosity = 1.0e-3;  // [Pa s]

//! The mass flux that gives Reynolds number re in the pipe of kD.
Real MassFluxAt(Real re) { return re * kViscosity / kD; }

struct LossFactors {
    Real areaChange = 0.0;
    Real loss = 0.0;
};

LossFactors Losses(Int mode, Real re, Real neighbourDiameter, Real length) {
    LossFactors out;
    ComputePipeLossFactors(mode, MassFluxAt(re), kD, neighbourDiameter, length, kViscosity, out.areaChange, out.loss);
    return out;
}

struct AreaCase {
    const char* label;
    Real areaRatio;  // (D / D_neighbour)^2
    Real expected;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.label; }

const AreaCase kAreaCases[] = {
    {"EqualAreas", 1.0, 0.0},
    {"LargerWithinOnePercent", 1.009, 0.0},
    {"SmallerWithinOnePercent", 0.991, 0.0},
    // Just outside: the expansion's (a - 1)^2.
    {"LargerByOnePointOnePercent", 1.011, 1.21e-4},
    // An entry from a vessel, the sharp-edged entrance.
    {"EntryFromAVessel", 0.0009, 0.5},
    // Borda-Carnot referred to this element's head: fluids.fittings.diffuser_sharp(D, 2 D)
    // = 0.5625 heads of the smaller pipe, times (4)^2 for this one's = 9.
    {"ExpansionToFourTimesTheArea", 4.0, 9.0},
    {"ContractionToAQuarter", 0.25, 0.2 * (1.0 - 0.0625)},
};

class AreaChange : public ::testing::TestWithParam<AreaCase> {};

TEST_P(AreaChange, FollowsTheAreaRatio) {
    const AreaCase& c = GetParam();
    // Every friction mode computes the same area change.
    for (Int mode : {kFrictionSinglePhasePipe, kFrictionPhaseOfTwoPhase, kFrictionBend, kFrictionOneVelocityHead})
        EXPECT_NEAR(Losses(mode, 5000.0, kD / std::sqrt(c.areaRatio), kD).areaChange, c.expected, 1.0e-9)
            << "mode " << mode;
}

INSTANTIATE_TEST_SUITE_P(Cases, AreaChange, ::testing::ValuesIn(kAreaCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The Fanning factor, read as a quarter of the loss coefficient of a pipe one
// diameter long (4 f L / D).
struct FanningCase {
    const char* label;
    Int mode;
    Real re;
    Real f;
};

void PrintTo(const FanningCase& c, std::ostream* os) { *os << c.label; }

const FanningCase kFanningCases[] = {
    {"SinglePhaseLaminarJustBelow836", kFrictionSinglePhasePipe, 835.9, 16.0 / 835.91},
    // 0.264 Re^-0.42 + 0.0035 at Re 836, which meets the laminar line there.
    {"SinglePhaseTurbulentFrom836", kFrictionSinglePhasePipe, 836.0, 0.01914146007049326},
    {"SinglePhaseTurbulentAt1000", kFrictionSinglePhasePipe, 1000.0, 0.01800787906984129},
    {"PhaseOfTwoPhaseLaminarAt1000", kFrictionPhaseOfTwoPhase, 1000.0, 16.0 / 1000.01},
    {"PhaseOfTwoPhaseLaminarAt1488", kFrictionPhaseOfTwoPhase, 1488.0, 16.0 / 1488.01},
    {"PhaseOfTwoPhaseStepsUpAt1489", kFrictionPhaseOfTwoPhase, 1489.0, 0.011043},
    {"PhaseOfTwoPhaseConstantTo3000", kFrictionPhaseOfTwoPhase, 3000.0, 0.011043},
    // Beyond Re 3000 the line 0.125 Re^-0.32 + 0.0014.
    {"PhaseOfTwoPhaseTurbulentAt10000", kFrictionPhaseOfTwoPhase, 10000.0, 0.125 * std::pow(1.0e4, -0.32) + 0.0014},
};

class StraightPipe : public ::testing::TestWithParam<FanningCase> {};

TEST_P(StraightPipe, LossIsFourFLOverD) {
    const FanningCase& c = GetParam();
    EXPECT_NEAR(Losses(c.mode, c.re, kD, kD).loss / 4.0, c.f, 1.0e-9 * c.f);
    // Ten diameters long: ten times the loss.
    EXPECT_NEAR(Losses(c.mode, c.re, kD, 10.0 * kD).loss, 40.0 * c.f, 1.0e-9 * c.f);
}

INSTANTIATE_TEST_SUITE_P(Cases, StraightPipe, ::testing::ValuesIn(kFanningCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The smooth-pipe Colebrook line, fluids.friction.friction_factor(Re, eD=0)/4
// (python3-fluids 1.0.22): the two-phase mode's line lies within 4 % of it
// (+2.6, +3.1, +0.9 %), the single-phase line 15 to 25 % above it (+16.4,
// +16.8, +24.4 %).
TEST(StraightPipe, TurbulentLinesAgainstTheSmoothPipeColebrookLine) {
    const struct {
        Real re, colebrook;
    } points[] = {{5000.0, 0.009348181894511847}, {1.0e4, 0.007720737588371923}, {1.0e5, 0.00449744327106846}};
    for (const auto& p : points) {
        const Real twoPhase = Losses(kFrictionPhaseOfTwoPhase, p.re, kD, kD).loss / 4.0;
        const Real singlePhase = Losses(kFrictionSinglePhasePipe, p.re, kD, kD).loss / 4.0;
        EXPECT_NEAR(twoPhase, p.colebrook, 0.04 * p.colebrook) << "Re " << p.re;
        EXPECT_GT(singlePhase, 1.15 * p.colebrook) << "Re " << p.re;
        EXPECT_LT(singlePhase, 1.25 * p.colebrook) << "Re " << p.re;
    }
}

// A bend of length / diameter r: 0.027 sqrt(r) + (1.45 - 0.0613 ln Re) e^-r,
// with Re held within 20000 to 400000.
TEST(Bend, HoldsItsReynoldsNumberWithinItsRange) {
    // r = 2 at Re 400000: 0.027 sqrt(2) + (1.45 - 0.0613 ln 4e5) e^-2.
    EXPECT_NEAR(Losses(kFrictionBend, 4.0e5, kD, 2.0 * kD).loss, 0.12740731731614396, 1.0e-12);
    EXPECT_DOUBLE_EQ(Losses(kFrictionBend, 1.0e6, kD, 2.0 * kD).loss, Losses(kFrictionBend, 4.0e5, kD, 2.0 * kD).loss);
    EXPECT_DOUBLE_EQ(Losses(kFrictionBend, 1000.0, kD, 2.0 * kD).loss,
                     Losses(kFrictionBend, 20000.0, kD, 2.0 * kD).loss);
    // r = 0.5 at Re 1e5, inside the range.
    EXPECT_NEAR(Losses(kFrictionBend, 1.0e5, kD, 0.5 * kD).loss, 0.47050697806517106, 1.0e-12);
}

TEST(FixedLoss, IsOneVelocityHeadWhateverTheFlow) {
    for (Real re : {10.0, 1.0e4, 1.0e7}) EXPECT_EQ(Losses(kFrictionOneVelocityHead, re, kD, 30.0 * kD).loss, 1.0);
}

TEST(PipeLossFactors, UnknownModeIsAnInternalError) {
    for (Int mode : {0, 5}) EXPECT_THROW(Losses(mode, 1.0e4, kD, kD), InternalError) << "mode " << mode;
}

}  // namespace
}  // namespace pf
