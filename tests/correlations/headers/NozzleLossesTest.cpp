// The nozzles of a stream end: their loss, the standard bores and the choice
// of bore and count.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <ostream>
#include <string>

#include "correlations/headers/HeaderHydraulics.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {
namespace {

constexpr Real kBore = 0.1;  // [m]
//! The flow of one nozzle of kBore at a mass flux of 100 kg/(m2 s).
const Real kFlow = 100.0 * kPiFiveDecimals * kBore * kBore / 4.0;

struct NozzleCase {
    const char* label;
    Int stream;
    Int location;
    Int count;
    Real bore;
    Real inletHeads;  // the stream's; not given: the default
    NozzleLoss expected;
};

void PrintTo(const NozzleCase& c, std::ostream* os) { *os << c.label; }

// G = 100 kg/(m2 s), rho = 10 kg/m3: a velocity head of 500 Pa at 10 m/s; the
// loss is 1.05 of them at the inlet, 0.6 at the outlet, or the stream's.
const NozzleCase kNozzleCases[] = {
    {"InletDefault", 0, kDistributorInlet, 1, kBore, NotGivenReal, {-525.0, 500.0, 10.0}},
    {"OutletDefault", 0, kDistributorOutlet, 1, kBore, NotGivenReal, {-300.0, -500.0, 10.0}},
    {"RedistributorAsAnOutlet", 0, kDistributorRedistributor, 1, kBore, NotGivenReal, {-300.0, -500.0, 10.0}},
    {"StreamWithoutItsOwnTakesTheDefault", 2, kDistributorInlet, 1, kBore, NotGivenReal, {-525.0, 500.0, 10.0}},
    {"TheStreamsOwnHeads", 2, kDistributorInlet, 1, kBore, 2.0, {-1000.0, 500.0, 10.0}},
    // Two nozzles of half the area each carry the flow at the same flux.
    {"TwoNozzles", 0, kDistributorInlet, 2, kBore / std::sqrt(2.0), NotGivenReal, {-525.0, 500.0, 10.0}},
    {"NoNozzle", 0, kDistributorInlet, 0, kBore, NotGivenReal, {0.0, 0.0, 0.0}},
    {"BoreOfOneMillimetre", 0, kDistributorInlet, 1, 0.001, NotGivenReal, {0.0, 0.0, 0.0}},
};

class NozzleLossCases : public ::testing::TestWithParam<NozzleCase> {
protected:
    void TearDown() override { ResetStore(calculationStreamData); }
};

TEST_P(NozzleLossCases, AreVelocityHeadsOfTheNozzle) {
    const NozzleCase& c = GetParam();
    calculationStreamData.InletNozzleVelocityHeads(2) = c.inletHeads;
    const NozzleLoss n = ComputeNozzleLossCoefficients(c.stream, c.location, c.count, c.bore, kFlow, 10.0);
    EXPECT_NEAR(n.pressureChange, c.expected.pressureChange, 1.0e-9);
    EXPECT_NEAR(n.velocityHeadChange, c.expected.velocityHeadChange, 1.0e-9);
    EXPECT_NEAR(n.velocity, c.expected.velocity, 1.0e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, NozzleLossCases, ::testing::ValuesIn(kNozzleCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(NozzleLoss, ABoreJustAboveOneMillimetreIsANozzle) {
    EXPECT_LT(ComputeNozzleLossCoefficients(0, kDistributorInlet, 1, 0.0011, 1.0e-3, 10.0).pressureChange, 0.0);
}

// ASME B36.10M, standard wall: outside diameter and wall thickness [in] of
// NPS 1, 1 1/2, 2, 2 1/2, 3, 3 1/2, 4, 5, 6, 8, 10, 12, 14, 16 and 18.
struct StandardWallPipe {
    const char* size;
    Real outside;
    Real wall;
};
constexpr StandardWallPipe kStandardWall[] = {
    {"1", 1.315, 0.133},   {"1 1/2", 1.900, 0.145}, {"2", 2.375, 0.154},   {"2 1/2", 2.875, 0.203},
    {"3", 3.500, 0.216},   {"3 1/2", 4.000, 0.226}, {"4", 4.500, 0.237},   {"5", 5.563, 0.258},
    {"6", 6.625, 0.280},   {"8", 8.625, 0.322},     {"10", 10.750, 0.365}, {"12", 12.750, 0.375},
    {"14", 14.000, 0.375}, {"16", 16.000, 0.375},   {"18", 18.000, 0.375},
};
static_assert(std::size(kStandardWall) == kStandardNozzleBoreCount);

// Each standard bore is the inside diameter of its pipe within 0.05 mm, but
// that of NPS 1 1/2 (40.89 mm), whose entry is 41.14 mm.
TEST(StandardNozzleBores, AreTheStandardWallInsideDiameters) {
    constexpr Real kInch = 0.0254;  // [m]
    for (std::size_t i = 0; i < kStandardNozzleBores.size(); ++i) {
        const StandardWallPipe& pipe = kStandardWall[i];
        const Real inside = (pipe.outside - 2.0 * pipe.wall) * kInch;
        if (std::string(pipe.size) == "1 1/2") {
            EXPECT_NEAR(inside, 0.040894, 1.0e-9);
            EXPECT_EQ(kStandardNozzleBores[i], 0.04114);
            continue;
        }
        EXPECT_NEAR(kStandardNozzleBores[i], inside, 0.05e-3) << "NPS " << pipe.size;
        if (i > 0) EXPECT_GT(kStandardNozzleBores[i], kStandardNozzleBores[i - 1]);
    }
}

Real Bore(Int i) { return kStandardNozzleBores[static_cast<std::size_t>(i - 1)]; }

struct Selection {
    Real header = 10.0;  // [m]: wide enough for every bore
    Real bore = 0.0;
    Int count = 0;
    IntArray1<2> summary{};
};

Selection Select(Int mode, bool boreFixed, bool countFixed, Int step, Real lossOverAllowance, Real bore, Int count,
                 Real header = 10.0) {
    Selection s;
    s.header = header;
    s.bore = bore;
    s.count = count;
    SelectNozzleBore(mode, boreFixed ? 1 : 0, countFixed ? 1 : 0, step, lossOverAllowance * 1000.0, 1000.0, s.header,
                     s.bore, s.count, s.summary);
    return s;
}

// The nearest standard bore of one midway between two takes the larger: at a
// loss between half the allowance and the allowance the bore moves one up
// from the nearest.
TEST(SelectNozzleBore, ATieTakesTheLargerBore) {
    const Real midway = 0.05758;  // (b3 + b4) / 2, an exact tie in binary
    ASSERT_EQ(midway - Bore(3), Bore(4) - midway);
    const Selection s = Select(kNozzleFirstSizing, false, true, 1, 0.8, midway, 2, 10.0);
    EXPECT_EQ(s.bore, Bore(5));
    // Within half the allowance it stays.
    EXPECT_EQ(Select(kNozzleFirstSizing, false, true, 1, 0.4, midway, 2).bore, midway);
}

struct CountCase {
    const char* label;
    Real lossOverAllowance;
    Int count;
    Int step;
    Int expected;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.label; }

// Above twice the allowance the count rises by one step, once more each above
// 9, 16 and 25 times it; below a fifth of it, it falls by a step while above one.
const CountCase kCountCases[] = {
    {"TwiceTheAllowanceKeepsIt", 2.0, 4, 2, 4},
    {"AboveTwiceRaisesOneStep", 2.0001, 4, 2, 6},
    {"AboveNineRaisesTwo", 9.5, 4, 2, 8},
    {"AboveSixteenRaisesThree", 16.5, 4, 2, 10},
    {"AboveTwentyFiveRaisesFour", 26.0, 4, 2, 12},
    {"AFifthKeepsIt", 0.2, 4, 2, 4},
    {"BelowAFifthLowersOneStep", 0.19, 4, 2, 2},
    {"NotBelowOneStep", 0.1, 2, 2, 2},
    {"WithinKeepsIt", 1.0, 3, 1, 3},
};

class NozzleCountCases : public ::testing::TestWithParam<CountCase> {};

TEST_P(NozzleCountCases, FollowTheLossOverItsAllowance) {
    const CountCase& c = GetParam();
    const Selection s = Select(kNozzleFirstSizing, true, false, c.step, c.lossOverAllowance, Bore(6), c.count);
    EXPECT_EQ(s.count, c.expected);
    EXPECT_EQ(s.summary(1), c.expected / c.step);
    EXPECT_EQ(s.summary(2), c.expected != c.count ? 1 : 0);
    EXPECT_EQ(s.bore, Bore(6));
    // A count the user gave never moves.
    EXPECT_EQ(Select(kNozzleFirstSizing, true, true, c.step, c.lossOverAllowance, Bore(6), c.count).count, c.count);
}

// A step below one nozzle moves the count by one.
TEST(SelectNozzleBore, AStepBelowOneIsOne) {
    const Selection s = Select(kNozzleFirstSizing, true, false, 0, 3.0, Bore(6), 4);
    EXPECT_EQ(s.count, 5);
    EXPECT_EQ(s.summary(1), 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, NozzleCountCases, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.label); });

// With more nozzles a smaller bore may do: below four times the allowance the
// bore steps down one; the loss rescaled to the new bore and count decides
// whether it steps up again.
TEST(SelectNozzleBore, MoreNozzlesOfASmallerBore) {
    // 3 Q with 2 nozzles of b6: 3 nozzles of b5 give 3 (b6^2 2 / (b5^2 3))^2 Q = 2.39 Q, above Q: b6 again.
    Selection s = Select(kNozzleFirstSizing, false, false, 1, 3.0, Bore(6), 2);
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.bore, Bore(6));
    // 2.5 Q with 2 nozzles of b6: 3 of b5 give 1.99 Q; a re-check in a
    // header that takes up to b7 steps up to b6 again.
    s = Select(kNozzleRecheck, false, false, 1, 2.5, Bore(6), 2, Bore(7) / 0.9);
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.bore, Bore(6));
}

// No bore above 0.9 of the header's diameter but the smallest: a re-check
// moves a free bore down to the largest that fits; a first sizing widens the
// header to 1.1112 bores instead.
TEST(SelectNozzleBore, TheHeaderBoundsTheBore) {
    const Real header = Bore(5) / 0.9 - 1.0e-6;  // b5 just does not fit: b4 is the largest
    Selection s = Select(kNozzleRecheck, false, true, 1, 0.1, Bore(7), 2, header);
    EXPECT_EQ(s.bore, Bore(4));
    EXPECT_EQ(s.header, header);
    EXPECT_EQ(Select(kNozzleRecheck, true, true, 1, 0.1, Bore(7), 2, header).bore, Bore(7));
    s = Select(kNozzleFirstSizing, false, true, 1, 0.1, Bore(7), 2, header);
    EXPECT_EQ(s.bore, Bore(7));
    EXPECT_NEAR(s.header, 1.1112 * Bore(7), 1.0e-15);
}

}  // namespace
}  // namespace pf
