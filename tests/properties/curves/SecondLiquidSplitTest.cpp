/*
 * Checks the functions that find where one of two liquids disappears along a curve.
 * EstimateSlopeBreakFraction places a kink inside an interval from three slopes, and
 * LocatePhaseChangeOnCurve finds the phase change from the liquid fractions.
 * SplitThreePhaseFractions is tested on the shared work arrays, where it derives both liquid
 * fractions from the input and records the boundary. AdjustInputPhaseChangePoints works on the
 * input store instead and moves a curve point onto the kink. The fixtures reset the store they use
 * before and after each test.
 */
#include "properties/curves/SecondLiquidSplit.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "properties/curves/PropertyCurves.hpp"
#include "stores/ResetStore.hpp"
#include "tests/properties/CurveFixtures.hpp"

namespace pf {
namespace {

using Work = PropertyWorkArrays;
using fixtures::GlidePoint;

// The expected fractions fit a as the mean slope of the interval, b as the slope before the kink
// and c as the slope after it. From a = f b + (1 - f) c follows f = (a - c) / (b - c).
struct BreakCase {
    const char* label;
    Real a, b, c;
    Real fraction;
    Real uncertainty;  //!< negative: not checked
};
const BreakCase kBreakCases[] = {
    {"kink in the middle", 2.0, 3.0, 1.0, 0.5, -1.0},
    {"mean slope is the slope before", 2.0, 2.01, 1.0, 1.0, 0.01},
    {"mean slope is the slope after", 2.0, 3.0, 2.01, 0.0, 0.01},
    {"one slope throughout", 2.0, 2.0, 2.0, 1.0, 0.01},
    {"falling slopes", -2.0, -1.0, -3.0, 0.5, -1.0},
    {"no kink to find", -2.0, 1.0, 1.0, 0.5, 0.5},
};

TEST(EstimateSlopeBreakFractionTest, FractionOfTheIntervalBeforeTheKink) {
    for (const BreakCase& c : kBreakCases) {
        SCOPED_TRACE(c.label);
        // The start value of -9 is none of the expected results, so an output that is not written
        // fails the checks.
        Real fraction = -9.0, uncertainty = -9.0;
        EstimateSlopeBreakFraction(c.a, c.b, c.c, fraction, uncertainty);
        EXPECT_DOUBLE_EQ(fraction, c.fraction);
        if (c.uncertainty >= 0.0) {
            EXPECT_DOUBLE_EQ(uncertainty, c.uncertainty);
        }
        EXPECT_GT(uncertainty, 0.0);
    }
}

TEST(EstimateSlopeBreakFractionTest, FractionOutsideTheIntervalIsTenTimesLessCertain) {
    Real inside = 0.0, outside = 0.0, f = 0.0;
    EstimateSlopeBreakFraction(2.0, 3.0, 1.0, f, inside);
    EstimateSlopeBreakFraction(4.0, 3.0, 1.0, f, outside);  // fraction 1.5
    EXPECT_DOUBLE_EQ(f, 1.5);
    // The uncertainty is the spread of the fraction when the two outer slopes are off by 1 % in
    // opposite directions. F1 is about 1.4755 and F2 about 1.5255, a spread of 0.05; a fraction
    // beyond 1 makes it ten times larger, about 0.5.
    const Real F1 = (4.0 - 0.99) / (1.01 * 3.0 - 0.99);
    const Real F2 = (4.0 - 1.01) / (0.99 * 3.0 - 1.01);
    EXPECT_DOUBLE_EQ(outside, 10.0 * std::abs(F2 - F1));
}

class SecondLiquidSplitTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStore(propertyWorkArrays()); }
    void TearDown() override { ResetStore(propertyWorkArrays()); }
    //! Set 1 with a second liquid: the curve, and the input second-liquid
    //! fractions at the input points, whose first temperature is `firstInput_K`.
    void Build(const std::vector<fixtures::CurvePoint>& points, Int bubble, Int dew, const std::vector<Real>& input,
               Real firstInput_K) {
        fixtures::StoreCurveSet(1, 1, 1.0e5, points, bubble, dew);
        Work& w = propertyWorkArrays();
        w.SecondLiquidFlag(1) = 1;
        // The first input temperature is stored apart from the curve, so a curve that now starts
        // at another temperature shows that a point was put in front of the input.
        w.SecondLiquidTable(1, 1, 1) = firstInput_K;
        w.SecondLiquidPointCount(1) = 1;
        for (std::size_t j = 0; j < input.size(); ++j)
            w.SecondLiquidFractionTable(static_cast<Int>(j) + 1, 1) = input[j];
    }
    RunStatus status_{};
};

TEST_F(SecondLiquidSplitTest, FractionsBelowOneMillionthAreNoneAndTheDewPointHasNoSecondLiquid) {
    // The first liquid is what remains of 1 - x - second. At point 4 that is 1 - 0.5 - (0.5 -
    // 5e-7) = 5e-7, below one millionth, so it counts as none. At the dew point the input still
    // says 0.3, but nothing liquid is left and both fractions become 0.
    Build(
        {GlidePoint(300, 0.0), GlidePoint(302, 0.2), GlidePoint(304, 0.4), GlidePoint(306, 0.5), GlidePoint(310, 1.0)},
        1, 5, {5e-7, 0.3, 0.2, 0.5 - 5e-7, 0.3}, 300.0);
    SplitThreePhaseFractions(1, status_);
    const auto& ls = propertyWorkArrays().LiquidSplits(1);
    // The first liquid is taken before the second's 5e-7 at point 1 is dropped.
    const Real first[] = {1.0 - 5e-7, 0.5, 0.4, 0.0, 0.0};
    const Real second[] = {0.0, 0.3, 0.2, 0.5 - 5e-7, 0.0};
    for (Int n = 1; n <= 5; ++n) {
        EXPECT_NEAR(ls.FirstLiquidFraction(n), first[n - 1], 1e-12) << n;
        EXPECT_NEAR(ls.SecondLiquidFraction(n), second[n - 1], 1e-12) << n;
    }
    // The first liquid goes after point 3, within the step to point 4 it is
    // run out at its rate from point 2: the phase change is point 4.
    EXPECT_EQ(ls.AbsentLiquid, 1);
    EXPECT_EQ(ls.LastPointBeforeBoundary, 4);
    EXPECT_EQ(ls.BoundaryTemperature, 306.0);
    EXPECT_EQ(ls.BoundaryVapourFraction, 0.5);
    EXPECT_EQ(ls.BoundaryLiquidFractions(1), 0.0);
    // The remaining liquid takes the whole 1 - 0.5 at the boundary, not the 0.5 - 5e-7 kept in the
    // table at point 4.
    EXPECT_EQ(ls.BoundaryLiquidFractions(2), 0.5);
}

TEST_F(SecondLiquidSplitTest, AddedBubblePointMovesTheInputFractionsOnePoint) {
    // The input started at 303 K with quality 0.3; a bubble point was put in front.
    Build({GlidePoint(295, 0.0), GlidePoint(303, 0.3), GlidePoint(306, 0.5), GlidePoint(310, 0.7)}, 1, 0,
          {0.2, 0.1, 0.05}, 303.0);
    // The curve starts at 295 K but the input at 303 K, so the input values 0.2, 0.1 and 0.05
    // belong to points 2, 3 and 4.
    SplitThreePhaseFractions(1, status_);
    const auto& ls = propertyWorkArrays().LiquidSplits(1);
    EXPECT_DOUBLE_EQ(ls.SecondLiquidFraction(1), 0.2 / (1.0 - 0.0));
    EXPECT_DOUBLE_EQ(ls.SecondLiquidFraction(2), 0.2);
    EXPECT_DOUBLE_EQ(ls.SecondLiquidFraction(3), 0.1);
    EXPECT_DOUBLE_EQ(ls.SecondLiquidFraction(4), 0.05);
    EXPECT_DOUBLE_EQ(ls.FirstLiquidFraction(2), 0.5);
    // Both liquids reach the last point.
    EXPECT_EQ(ls.LastPointBeforeBoundary, 4);
}

//! Fourteen points of quality 0.05 (n - 1); the second liquid from point 5
//! to the last, the first liquid up to point 12 with the given fractions at
//! points 11 and 12.
struct FourteenPoints {
    Work::ThxCurve curve;
    Work::SecondLiquidSplit fractions;
    FourteenPoints(Real first11, Real first12) {
        for (Int n = 1; n <= 14; ++n) {
            curve.Temperature(n) = 280.0 + 2.0 * n;
            curve.SpecificEnthalpy(n) = 1.0e4 * n;
            curve.Quality(n) = 0.05 * (n - 1);
            fractions.SecondLiquidFraction(n) = n >= 5 ? 0.1 : 0.0;
            // Up to point 12 the fractions add up to 1: at point 10, with quality 0.45 and second
            // liquid 0.1, the first liquid is 0.45.
            fractions.FirstLiquidFraction(n) =
                n <= 12 ? 1.0 - curve.Quality(n) - fractions.SecondLiquidFraction(n) : 0.0;
        }
        // These must follow the loop, which would overwrite them. The balance itself would give
        // 0.4 and 0.35, the values of the last case in the test below; other arguments leave the
        // sum at these two points different from 1.
        fractions.FirstLiquidFraction(11) = first11;
        fractions.FirstLiquidFraction(12) = first12;
    }
};

TEST(LocatePhaseChangeOnCurveTest, FourteenPointCurveWhoseFirstLiquidGoesAfterPoint12) {
    struct Case {
        const char* label;
        Real first11, first12;
        Int bubble;
        Int index;
    };
    // Index 12 means a phase change inside the interval after point 12, and 13 means that point 13
    // itself is taken. The second case has the same fractions as the first, but with the bubble
    // point at 12 the preceding interval lies outside the two-phase part. In the third the first
    // liquid rises towards point 12, and in the fourth it falls too slowly to run out in time.
    const Case cases[] = {
        {"inside interval 12", 0.1, 0.02, 1, 12},
        {"k at the bubble point", 0.1, 0.02, 12, 13},
        {"first liquid rising to point 12", 0.3, 0.35, 1, 13},
        {"run out beyond point 13", 0.4, 0.35, 1, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const FourteenPoints p(c.first11, c.first12);
        PhaseChangeValues values{FillWith, -1.0};
        Int index = 0, which = 0;
        LocatePhaseChangeOnCurve(c.bubble, 0, 14, p.curve, p.fractions, values, index, which);
        EXPECT_EQ(which, 1);
        EXPECT_EQ(index, c.index);
        if (c.index == 13) {
            EXPECT_EQ(values(1), p.curve.Temperature(13));
            EXPECT_EQ(values(2), p.curve.SpecificEnthalpy(13));
            EXPECT_EQ(values(3), p.curve.Quality(13));
        } else {
            // The quality step is 0.05 and the fall from point 11 to 12 is 0.08, so d is about
            // 0.032. This is less than the step, and the phase change lies inside the interval at
            // a quality of about 0.582.
            const Real d = 0.02 * 0.08 / (0.05 + 1e-5);
            EXPECT_DOUBLE_EQ(values(3), p.curve.Quality(12) + d);
            EXPECT_GT(values(1), p.curve.Temperature(12));
            EXPECT_LT(values(1), p.curve.Temperature(13));
            EXPECT_GT(values(2), p.curve.SpecificEnthalpy(12));
            EXPECT_LT(values(2), p.curve.SpecificEnthalpy(13));
        }
    }
}

TEST(LocatePhaseChangeOnCurveTest, LiquidAbsentFromTheCurveGivesPointOneAndBothToTheEndGiveTheCount) {
    FourteenPoints p(0.1, 0.02);
    for (Int n = 1; n <= 14; ++n) p.fractions.FirstLiquidFraction(n) = 0.0;
    // The result is point 1 both without a bubble point and with one at point 3: the search does
    // not begin at the bubble index when the liquid is missing throughout.
    for (Int bubble : {0, 3}) {
        PhaseChangeValues values{FillWith, -1.0};
        Int index = 0, which = 0;
        LocatePhaseChangeOnCurve(bubble, 0, 14, p.curve, p.fractions, values, index, which);
        EXPECT_EQ(index, 1) << bubble;
        EXPECT_EQ(values(1), p.curve.Temperature(1)) << bubble;
    }
    FourteenPoints both(0.3, 0.3);
    // Extending the first liquid to points 13 and 14 leaves both liquids present at the last
    // point, so there is no phase change. The index is then the point count, and the caller must
    // not read the values, which keep their fill of -1.
    both.fractions.FirstLiquidFraction(13) = both.fractions.FirstLiquidFraction(14) = 0.1;
    PhaseChangeValues values{FillWith, -1.0};
    Int index = 0, which = 0;
    LocatePhaseChangeOnCurve(1, 0, 14, both.curve, both.fractions, values, index, which);
    EXPECT_EQ(index, 14);
    EXPECT_EQ(values(1), -1.0);  // not written
}

class AdjustInputPhaseChangeTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDataSetInputStore(); }
    void TearDown() override { ResetDataSetInputStore(); }
    //! Set 2 of stream 1 with the given points (T, h, x, W) and point slopes
    //! equal to the slopes of the interval after each point.
    void Build(const std::vector<std::array<Real, 4>>& points, Int flag) {
        // The stream's only set is number 2 while the stream is number 1, so mixing up the stream
        // and set index would show.
        DataSetInputStore& in = dataSetInputStore();
        in.StreamFirstDataSet(1) = 2;
        in.StreamLastDataSet(1) = 2;
        in.SecondLiquidPresent(2) = flag;
        in.BubblePointIndex(2) = 1;
        const Int n = static_cast<Int>(points.size());
        in.DataSetPointCount(2) = n;
        for (Int i = 1; i <= n; ++i) {
            for (Int q = 1; q <= 3; ++q) in.InputThxCurve(i, q, 2) = points[i - 1][q - 1];
            in.SecondLiquidFraction(i, 2) = points[i - 1][3];
        }
        for (Int i = 1; i <= n && n >= 2; ++i) {
            // The last point has no interval after it and takes the slope of the last one. A
            // single point has no interval at all, hence the n >= 2 in the loop condition.
            // Neighbouring points need different enthalpies, since the slopes divide by dh.
            const Int j = i < n ? i : n - 1;
            const Real dh = points[j][1] - points[j - 1][1];
            const Real dTdh = (points[j][0] - points[j - 1][0]) / dh;
            const Real dxdh = (points[j][2] - points[j - 1][2]) / dh;
            in.CurveWorkColumns(i, 1, 2) = in.CurveWorkColumns(i, 3, 2) = dTdh;
            in.CurveWorkColumns(i, 2, 2) = in.CurveWorkColumns(i, 4, 2) = dxdh;
        }
    }
};

TEST_F(AdjustInputPhaseChangeTest, LastPointWithBothLiquidsMovesToTheKink) {
    // The slopes change a quarter of the way through interval 2 (h 1e4 to
    // 2e4 J/kg): dT/dh 1e-4 to 3e-4, dx/dh 1e-5 to 2e-5, and the second liquid
    // falls at -1e-5 per J/kg before it and not after.
    Build({{300.0, 0.0, 0.1, 0.12502},
           {301.0, 1.0e4, 0.2, 0.02502},
           {303.5, 2.0e4, 0.375, 2.0e-5},
           {306.5, 3.0e4, 0.575, 0.0},
           {309.5, 4.0e4, 0.775, 0.0}},
          1);
    // The last point with both liquids is point 3, with 2e-5 left. In interval 2 the mean dT/dh is
    // 2.5e-4, so the fraction before the kink is (2.5 - 3) / (1 - 3) = 0.25, and dx/dh gives the
    // same. Point 3 therefore moves back to h = 1.25e4, T = 301 + 0.25 and x = 0.2 + 0.025.
    AdjustInputPhaseChangePoints(1, 0);
    const DataSetInputStore& in = dataSetInputStore();
    EXPECT_NEAR(in.InputThxCurve(3, 1, 2), 301.25, 1e-9);
    EXPECT_NEAR(in.InputThxCurve(3, 2, 2), 1.25e4, 1e-6);
    EXPECT_NEAR(in.InputThxCurve(3, 3, 2), 0.225, 1e-12);
    // At the kink the second liquid is used up, so its remainder becomes exactly 0. The point
    // after it must not move.
    EXPECT_EQ(in.SecondLiquidFraction(3, 2), 0.0);
    EXPECT_EQ(in.InputThxCurve(4, 1, 2), 306.5);
}

TEST_F(AdjustInputPhaseChangeTest, SetsWithoutAPointToWorkFromAreLeftAlone) {
    struct Case {
        const char* label;
        std::vector<std::array<Real, 4>> points;
        Int flag;
    };
    const Case cases[] = {
        {"no second liquid", {{300.0, 0.0, 0.1, 0.0}, {301.0, 1.0e4, 0.2, 0.0}, {302.0, 2.0e4, 0.3, 0.0}}, 0},
        {"one point", {{300.0, 0.0, 0.1, 0.2}}, 1},
        {"both liquids only at the first points",
         {{300.0, 0.0, 0.1, 0.2}, {301.0, 1.0e4, 0.2, 0.1}, {302.0, 2.0e4, 0.3, 0.0}},
         1},
        {"both liquids to the last point",
         {{300.0, 0.0, 0.1, 0.2}, {301.0, 1.0e4, 0.2, 0.1}, {302.0, 2.0e4, 0.3, 0.1}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Build writes only the rows it is given, so without this reset a shorter case would keep
        // points of the one before.
        ResetDataSetInputStore();
        Build(c.points, c.flag);
        // Plain auto makes copies here, not references, so the comparisons after the call can
        // detect a change in the store.
        const auto curve = dataSetInputStore().InputThxCurve;
        const auto fractions = dataSetInputStore().SecondLiquidFraction;
        AdjustInputPhaseChangePoints(1, 0);
        EXPECT_EQ(dataSetInputStore().InputThxCurve, curve);
        EXPECT_EQ(dataSetInputStore().SecondLiquidFraction, fractions);
    }
}

}  // namespace
}  // namespace pf
