// The fin geometry and the generalised fin correlations against analytic
// identities and published data, on fins given by their geometry.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "correlations/FinPerformance.hpp"
#include "correlations/FinRecordGeometry.hpp"
#include "stores/correlations/FinRecords.hpp"

namespace pf {
namespace {

// The serrated fin of the example decks: 6.35 mm high, 0.2 mm thick, 709
// fins per m, 3.175 mm strips.
constexpr Real kHeight = 0.00635;
constexpr Real kThickness = 0.0002;
constexpr Real kFrequency = 709;
constexpr Real kStrip = 0.003175;

FinRecord ExampleFin() {
    FinRecord r{};
    DeriveFinRecordGeometry(0, kFinTypeSerrated, 0, kHeight, kThickness, kFrequency, NotGivenReal, kStrip, 0, r);
    return r;
}

TEST(ExampleFinGeometry, IsThatOfItsRectangularChannels) {
    const FinRecord r = ExampleFin();
    // By hand, to the digits shown: P1 = 2 (1 - n t), P2 = 2 (H - t) n, the
    // aspect ratio (H - t) / (1/n - t), the blockage ((H - t) n t + t) / H.
    EXPECT_NEAR(r.primaryPerimeter, 1.7164, 5.0e-5);
    EXPECT_NEAR(r.secondaryPerimeter, 8.7207, 5.0e-5);
    EXPECT_NEAR(r.channelAspectRatio, 5.081, 5.0e-4);
    EXPECT_NEAR(r.blockageFraction, 0.1688, 5.0e-5);
    EXPECT_NEAR(r.hydraulicDiameter, 2.023e-3, 5.0e-7);
    // The fin's channels are rectangles s wide and h high, n per m of width:
    // flow area n s h per unit width and Dh = 4 s h / (2 (s + h)).
    const Real s = 1.0 / kFrequency - kThickness;
    const Real h = kHeight - kThickness;
    EXPECT_NEAR(r.freeFlowArea, kFrequency * s * h, 1.0e-12 * r.freeFlowArea);
    EXPECT_NEAR(r.hydraulicDiameter, 2.0 * s * h / (s + h), 1.0e-12 * r.hydraulicDiameter);
}

// Fully developed laminar flow in rectangular ducts: f Re and the Nusselt
// number at uniform axial heat flux and peripherally uniform wall
// temperature (H1), Shah & London, "Laminar Flow Forced Convection in
// Ducts" (1978), by their fits in the channel aspect ratio, to the digits
// given. 0.197 is the example fin's channel (1/5.081). The plain fin of the
// first set at Re 50 gives f Re 19.40, 15.40, 13.50 (+1.4, -1.0, -5.1 %) and
// its laminar Nusselt term 5.793, 4.125, 3.543 (+0.4, -0.1, -1.9 %).
struct DuctCase {
    const char* label;
    Real aspect;
    Real fRe;
    Real nusseltH1;
};

void PrintTo(const DuctCase& c, std::ostream* os) { *os << c.label; }

const DuctCase kDucts[] = {
    {"ExampleFinChannel", 0.197, 19.13, 5.77},
    {"TwoToOne", 0.5, 15.56, 4.13},
    {"Square", 1.0, 14.23, 3.61},
};

class LaminarDuct : public ::testing::TestWithParam<DuctCase> {};

TEST_P(LaminarDuct, PlainFinOfTheFirstSetIsNearShahAndLondon) {
    const DuctCase& c = GetParam();
    FinRecord r{};
    r.finTypeCode = kFinTypePlain;
    r.channelAspectRatio = c.aspect;
    r.hydraulicDiameter = 2.0e-3;
    Real f = 0.0;
    Real j = 0.0;
    ComputeFinJFByType(r, 0.7, 50.0, f, j);
    EXPECT_NEAR(f * 50.0, c.fRe, 0.06 * c.fRe);
    EXPECT_NEAR(RectangularChannelNusseltH1(c.aspect), c.nusseltH1, 0.02 * c.nusseltH1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LaminarDuct, ::testing::ValuesIn(kDucts),
                         [](const auto& info) { return std::string(info.param.label); });

// The example serrated fin against the offset-strip fin correlations of
// Manglik & Bergles, Experimental Thermal and Fluid Science 10 (1995)
// 171-180, at the same Re on their own Dh (1.912 mm here, the engine's 2.023
// mm), computed once by tools/offset-strip-fin-values. The fin lies outside
// the cores they were fitted to (t/l 0.063, t/s 0.165). At Pr 0.7:
//   first set  f 1.18, 1.14, 1.12 times theirs; j -5.0, +2.9, +10.5 %;
//   second set f 1.30, 1.22, 1.15 times theirs; j -1.6, +2.8, +9.1 %.
struct StripCase {
    const char* label;
    bool firstSet;
    Real re;
    Real f, j;  // Manglik & Bergles
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.label; }

const StripCase kStrips[] = {
    {"FirstSetRe500", true, 500, 0.0921, 0.0221},     {"FirstSetRe1000", true, 1000, 0.0656, 0.0156},
    {"FirstSetRe2000", true, 2000, 0.0526, 0.0111},   {"SecondSetRe500", false, 500, 0.0921, 0.0221},
    {"SecondSetRe1000", false, 1000, 0.0656, 0.0156}, {"SecondSetRe2000", false, 2000, 0.0526, 0.0111},
};

class OffsetStripFin : public ::testing::TestWithParam<StripCase> {};

TEST_P(OffsetStripFin, ExampleFinIsNearManglikAndBergles) {
    const StripCase& c = GetParam();
    const FinRecord r = ExampleFin();
    Real f = 0.0;
    Real j = 0.0;
    if (c.firstSet) {
        ComputeFinJFByType(r, 0.7, c.re, f, j);
    } else {
        Real uncorrected = 0.0;
        ComputeFinJFSecondMethod(r, 0.7, c.re, f, j, uncorrected);
    }
    EXPECT_NEAR(j, c.j, 0.15 * c.j);
    EXPECT_GE(f, 1.0 * c.f);
    EXPECT_LE(f, 1.35 * c.f);
}

INSTANTIATE_TEST_SUITE_P(Cases, OffsetStripFin, ::testing::ValuesIn(kStrips),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
