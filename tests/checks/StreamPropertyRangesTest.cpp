/*
 * Tests how the temperature range, the number of points per curve and the pressure levels of a
 * stream follow from its end conditions. Stream writes the ends, Give adds input items where a
 * test needs them, and Run starts the check for the first n streams. Low, High and Level then read
 * the words it filled. Temperatures are in kelvin and pressures in pascals.
 */
#include "checks/StreamPropertyRanges.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

constexpr Real NG = NotGivenReal;
// The default temperature span handed to the check: kTa is its low end and kTb its high end.
constexpr Real kTa = 73.15;
constexpr Real kTb = 323.15;

class StreamPropertyRangesTest : public InputItemFixture {
protected:
    static void Stream(Int s, Int type, Real tIn, Real tOut, Real pIn = NG, Real pOut = NG) {
        arrayModel.Istream(kIstreamType, s) = type;
        arrayModel.ApThx(kEndTemperature, kInletEnd, s) = tIn;
        arrayModel.ApThx(kEndTemperature, kOutletEnd, s) = tOut;
        arrayModel.ApThx(kEndPressure, kInletEnd, s) = pIn;
        arrayModel.ApThx(kEndPressure, kOutletEnd, s) = pOut;
    }
    // End mode 2 is the rating case and 1 the design case, in which a stream's range comes from
    // its own ends.
    void Run(Int n, Int endMode = 2) { CheckStreamPropertyRanges(endMode, n, kTa, kTb, status); }
    static Real Low(Int s) { return arrayModel.Astream(kAstreamLowTemperature, s); }
    static Real High(Int s) { return arrayModel.Astream(kAstreamHighTemperature, s); }
    static Real Level(Int k, Int s) { return arrayModel.Astream(kAstreamFirstPressureLevel + k - 1, s); }
};

TEST_F(StreamPropertyRangesTest, WithoutTemperaturesTheDefaultSpanIsUsed) {
    Stream(1, kColdStream, NG, NG);
    Run(1);
    EXPECT_DOUBLE_EQ(Low(1), 63.15);  // max(73.15 - 10, 73.15 / 2)
    EXPECT_DOUBLE_EQ(High(1), 323.15);
    EXPECT_EQ(StatusOf(208, 1, 1), 2);
    EXPECT_EQ(status(kRunErrors), 0);
}

TEST_F(StreamPropertyRangesTest, OnlyHotStreamsTakeTheDefaultLowEnd) {
    Stream(1, kHotStream, 400, NG);
    Run(1);
    EXPECT_DOUBLE_EQ(High(1), 400.0);
    EXPECT_DOUBLE_EQ(Low(1), 73.15);  // min(max(390, 200), 73.15)
}

TEST_F(StreamPropertyRangesTest, InDesignTheRangeEndsAtTheOutletAndIsAtLeast4KWide) {
    // Both ends are equal, so the width of zero is opened to 4 K around 300 K, 2 K to either side.
    Stream(1, kHotStream, 300, 300);
    Run(1, 1);
    EXPECT_DOUBLE_EQ(Low(1), 298.0);
    EXPECT_DOUBLE_EQ(High(1), 302.0);
}

TEST_F(StreamPropertyRangesTest, InRatingTheRangeReachesAcrossAllStreams) {
    Stream(1, kHotStream, 400, 300);
    Stream(2, kColdStream, 250, 350);
    Run(2);
    EXPECT_DOUBLE_EQ(High(1), 400.0);
    EXPECT_DOUBLE_EQ(Low(1), 250.0);  // the coldest inlet
    EXPECT_DOUBLE_EQ(Low(2), 250.0);
    EXPECT_DOUBLE_EQ(High(2), 400.0);  // the hottest inlet
}

TEST_F(StreamPropertyRangesTest, PointsPerCurveFollowTheRangeUpTo22) {
    Stream(1, kHotStream, 380, 280);
    Stream(2, kColdStream, 300, 310);
    // Design mode keeps the ranges at 100 K and 10 K, since in rating they would reach across both
    // streams. The count is a quarter of the range plus 4: 25 + 4 = 29 is cut to 22, and 2.5 + 4 =
    // 6.5 is truncated to 6.
    Run(2, 1);
    EXPECT_EQ(arrayModel.Istream(kIstreamPointsPerCurve, 1), 22);  // 100 K would give 29
    EXPECT_EQ(StatusOf(218, 3, 1), 3);
    EXPECT_EQ(arrayModel.Istream(kIstreamPointsPerCurve, 2), 6);  // 10 K: trunc(2.5 + 4)
}

TEST_F(StreamPropertyRangesTest, AGivenPointCountIsHeldTo24) {
    Stream(1, kHotStream, 380, 280);
    // A given count has its own limit of 24, not the 22 of the default. The 50 is cut down with a
    // warning instead of being refused.
    Give(218, 3, 1, 50);
    Run(1);
    EXPECT_EQ(StatusOf(218, 3, 1), 5);
    EXPECT_EQ(arrayModel.Istream(kIstreamPointsPerCurve, 1), 24);
}

struct LevelCase {
    const char* label;
    Real pIn;
    Real pOut;
    Int levels;
    std::array<Real, 5> expected;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.label; }

const Real kFifthRoot = std::pow(0.2, 0.25);

// A single known pressure gets a partner 10 % away: an outlet of 3e5 gives 3.3e5 above it, an
// inlet of 1e6 gives 9e5 below it. With no pressure at all the two levels are 1e6 and 2e5.
const LevelCase kLevelCases[] = {
    {"NarrowSpanTwoLevels", 1e6, 9.5e5, 2, {1e6, 9.5e5, NG, NG, NG}},
    {"WideSpanFiveGeometricLevels",
     1e6,
     2e5,
     5,
     {1e6, 1e6 * kFifthRoot, 1e6 * kFifthRoot* kFifthRoot, 1e6 * std::pow(kFifthRoot, 3), 2e5}},
    {"OutletAlone", NG, 3e5, 2, {3.3e5, 3e5, NG, NG, NG}},
    {"InletAlone", 1e6, NG, 2, {1e6, 9e5, NG, NG, NG}},
    {"NoPressures", NG, NG, 2, {1e6, 2e5, NG, NG, NG}},
};

class PressureLevelTest : public StreamPropertyRangesTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(PressureLevelTest, FallGeometricallyFromHighestToLowest) {
    const LevelCase& c = GetParam();
    Stream(1, kHotStream, 400, 300, c.pIn, c.pOut);
    Run(1);
    EXPECT_EQ(arrayModel.Istream(kIstreamPressureLevelCount, 1), c.levels);
    for (Int k = 1; k <= 5; ++k) {
        const Real expected = c.expected[static_cast<std::size_t>(k - 1)];
        // Levels beyond the count must still hold the marker exactly, so they are compared without
        // a tolerance.
        if (expected == NG) {
            EXPECT_EQ(Level(k, 1), NG) << "level " << k;
        } else {
            EXPECT_NEAR(Level(k, 1), expected, 1e-6 * expected) << "level " << k;
        }
    }
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(status(kRunWarnings), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PressureLevelTest, ::testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StreamPropertyRangesTest, ALowFirstLevelTurnsTheLevelsUpwards) {
    Stream(1, kHotStream, 400, 300, 1e6, 2e5);
    // The given level lies below both end pressures, so the second level is the higher of them,
    // 1e6, and the following ones rise from there.
    Give(216, 1, 1, 1.5e5);
    Run(1);
    EXPECT_EQ(Level(1, 1), 1.5e5);
    EXPECT_EQ(Level(2, 1), 1e6);
    EXPECT_GT(Level(3, 1), Level(2, 1));
    EXPECT_GT(Level(4, 1), Level(3, 1));
}

TEST_F(StreamPropertyRangesTest, AGivenLevelCountIsUsed) {
    Stream(1, kHotStream, 400, 300, 1e6, 9.5e5);
    Give(218, 2, 1, 3);
    Run(1);
    EXPECT_EQ(arrayModel.Istream(kIstreamPressureLevelCount, 1), 3);
    EXPECT_NEAR(Level(3, 1), 9.5e5, 1e-3);
}

// More levels than a stream may have is error 4, with the allowed range
// carried for the host's line (not "(0 / 0)").
TEST_F(StreamPropertyRangesTest, ALevelCountBeyondFiveIsRefusedWithItsRange) {
    Stream(1, kHotStream, 400, 300, 1e6, 9.5e5);
    Give(218, 2, 1, 6);
    Run(1);
    // Stops the test if there is not exactly one message, because the lines below read entry 1.
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 4);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 218);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 2);
    EXPECT_EQ(messageLog.realParameters(2, 1), 1.0);
    EXPECT_EQ(messageLog.realParameters(3, 1), static_cast<Real>(kPressureLevelsPerStream));
}

}  // namespace
}  // namespace pf
