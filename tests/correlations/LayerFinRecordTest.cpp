#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "correlations/LayerFinRecord.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "tests/common/StoreResetCheck.hpp"

namespace pf {
namespace {

using fixtures::DirtyEveryByte;
using fixtures::IsFreshExcept;

// ---- Angles -----------------------------------------------------------------

// 30 degrees from each of its four values: sin 30 = 1/2, cos 30 = sqrt(3)/2,
// tan 30 = 1/sqrt(3); 120 degrees from its cosine -1/2 (the arc cosine's
// principal value), sin 120 = sqrt(3)/2, tan 120 = -sqrt(3). The tolerances
// are those of pi taken as 3.14159 (8.4e-7 short relative): 4e-7 on the sines
// and cosines here, 6e-7 on the tangent, 8.4e-7 relative on the degrees.
struct AngleCase {
    const char* label;
    Int mode;
    Real degrees, sine, cosine, tangent;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.label; }

constexpr Real kRoot3 = 1.7320508075688772;
const AngleCase kAngles[] = {
    {"ThirtyFromDegrees", kAngleFromDegrees, 30.0, 0.5, kRoot3 / 2.0, 1.0 / kRoot3},
    {"ThirtyFromSine", kAngleFromSine, 30.0, 0.5, kRoot3 / 2.0, 1.0 / kRoot3},
    {"ThirtyFromCosine", kAngleFromCosine, 30.0, 0.5, kRoot3 / 2.0, 1.0 / kRoot3},
    {"ThirtyFromTangent", kAngleFromTangent, 30.0, 0.5, kRoot3 / 2.0, 1.0 / kRoot3},
    {"HundredTwentyFromCosine", kAngleFromCosine, 120.0, kRoot3 / 2.0, -0.5, -kRoot3},
};

class AngleValues : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleValues, FourModesGiveTheSameAngle) {
    const AngleCase& c = GetParam();
    // Only the value the mode names is given; the others hold rubbish.
    Real degrees = c.mode == kAngleFromDegrees ? c.degrees : -7.0;
    Real sine = c.mode == kAngleFromSine ? c.sine : -7.0;
    Real cosine = c.mode == kAngleFromCosine ? c.cosine : -7.0;
    Real tangent = c.mode == kAngleFromTangent ? c.tangent : -7.0;
    EXPECT_EQ(CompleteAngleValues(c.mode, degrees, sine, cosine, tangent), kAngleCompleted);
    EXPECT_NEAR(degrees, c.degrees, 1.0e-6 * c.degrees);
    EXPECT_NEAR(sine, c.sine, 2.0e-6);
    EXPECT_NEAR(cosine, c.cosine, 2.0e-6);
    EXPECT_NEAR(tangent, c.tangent, 2.0e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleValues, ::testing::ValuesIn(kAngles),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AngleValues, BelowOneMillionthOfADegreeIsNoAngle) {
    // 1e-7 degrees: sine, cosine and tangent take the marker 1e-6, status 0.
    Real degrees = 1.0e-7;
    Real sine = 0.3;
    Real cosine = 0.3;
    Real tangent = 0.3;
    EXPECT_EQ(CompleteAngleValues(kAngleFromDegrees, degrees, sine, cosine, tangent), kAngleTooSmall);
    EXPECT_EQ(degrees, 1.0e-7);
    EXPECT_EQ(sine, 1.0e-6);
    EXPECT_EQ(cosine, 1.0e-6);
    EXPECT_EQ(tangent, 1.0e-6);
    // 2e-6 degrees is an angle.
    degrees = 2.0e-6;
    EXPECT_EQ(CompleteAngleValues(kAngleFromDegrees, degrees, sine, cosine, tangent), kAngleCompleted);
    EXPECT_NEAR(cosine, 1.0, 1.0e-12);
}

TEST(AngleValues, UnknownModeIsAnInternalError) {
    Real degrees = 30.0, sine = 0.0, cosine = 0.0, tangent = 0.0;
    EXPECT_THROW(CompleteAngleValues(5, degrees, sine, cosine, tangent), InternalError);
    EXPECT_THROW(CompleteAngleValues(0, degrees, sine, cosine, tangent), InternalError);
}

// ---- A layer's fin record -------------------------------------------------------

// A fin of P1 = 2 and P2 = 8. Double banking moves primary surface to
// secondary and keeps the sum 10: at a fraction f up to 1, P1 (1 - f/2) and
// P2 (1 - f) + (P2 + P1/2) f; at 2, 0.3333 P1 and P2 + 0.6667 P1; in between
// the straight line (at 1.5: 0.41665 P1 and P2 + 0.58335 P1).
struct BankingCase {
    const char* label;
    Real fraction;
    Real primary, secondary;
};

void PrintTo(const BankingCase& c, std::ostream* os) { *os << c.label; }

const BankingCase kBanking[] = {
    {"None", 0.0, 2.0, 8.0}, {"BelowTheSmallestFraction", 5.0e-5, 2.0, 8.0}, {"Half", 0.5, 1.5, 8.5},
    {"One", 1.0, 1.0, 9.0},  {"OneAndAHalf", 1.5, 0.8333, 9.1667},           {"Two", 2.0, 0.6666, 9.3334},
};

class LayerFinRecordBanking : public ::testing::TestWithParam<BankingCase> {};

TEST_P(LayerFinRecordBanking, SharesThePerimetersOut) {
    const BankingCase& c = GetParam();
    FinRecord fin{};
    fin.primaryPerimeter = 2.0;
    fin.secondaryPerimeter = 8.0;
    LayerFinRecord layer{};
    BuildLayerFinRecord(fin, 0.0, 0.0, 0.0, c.fraction, 0.0, 0.0, 0, layer);
    EXPECT_NEAR(layer.primaryPerimeter, c.primary, 1.0e-12);
    EXPECT_NEAR(layer.secondaryPerimeter, c.secondary, 1.0e-12);
    EXPECT_NEAR(layer.primaryPerimeter + layer.secondaryPerimeter, 10.0, 1.0e-12);
    EXPECT_NEAR(layer.perimeterSum, c.primary + 8.0, 1.0e-12);
    EXPECT_EQ(layer.doubleBankedFraction, c.fraction);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerFinRecordBanking, ::testing::ValuesIn(kBanking),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(LayerFinRecord, KeepsTheFinAndTheLayersValues) {
    FinRecord fin{};
    fin.finTypeCode = kFinTypeSerrated;
    fin.primaryPerimeter = 2.0;
    fin.secondaryPerimeter = 8.0;
    fin.hydraulicDiameter = 0.002;
    fin.freeFlowArea = 0.005;
    LayerFinRecord layer{};
    // Angles of 30 and 90 degrees in radians.
    BuildLayerFinRecord(fin, 3.0, 0.25, 7.0, 0.0, 0.5235987755982988, 1.5707963267948966, 4, layer);
    EXPECT_EQ(layer.fin.finTypeCode, kFinTypeSerrated);
    EXPECT_EQ(layer.fin.primaryPerimeter, 2.0);
    EXPECT_EQ(layer.fin.secondaryPerimeter, 8.0);
    EXPECT_EQ(layer.valueA, 3.0);
    EXPECT_EQ(layer.valueB, 0.25);
    EXPECT_EQ(layer.valueC, 7.0);
    EXPECT_EQ(layer.code, 4);
    EXPECT_EQ(layer.productAB, 0.75);
    EXPECT_EQ(layer.hydraulicDiameter, 0.002);
    EXPECT_EQ(layer.freeFlowArea, 0.005);
    EXPECT_EQ(layer.fixedTwo, 2.0);
    EXPECT_NEAR(layer.sineOfFirstAngle, 0.5, 1.0e-15);
    EXPECT_NEAR(layer.sineOfSecondAngle, 1.0, 1.0e-15);
}

TEST(LayerFinRecord, ClearLeavesTheFinsFourWordsAsClearFinRecordDoes) {
    LayerFinRecord layer{};
    DirtyEveryByte(layer);
    ClearLayerFinRecord(layer);
    EXPECT_TRUE(IsFreshExcept(layer.fin, &FinRecord::flowPathLengthFactor, &FinRecord::layerInternalsCode,
                              &FinRecord::channelAspectRatio, &FinRecord::clearHeight));
    layer.fin = FinRecord{};
    EXPECT_TRUE(IsFreshExcept(layer));
}

}  // namespace
}  // namespace pf
