// The key points of a stream of several two-phase levels: bubble and dew
// point, the intermediate points the curves ask for, and the slopes along
// ln p between the levels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "properties/curves/PropertyCurves.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using fixtures::CurvePoint;

constexpr Int kStream = 1;

//! h = 1000 T + 1e5 x [J/kg] at every point of these levels.
CurvePoint Point(Real T, Real x) { return {T, 1000.0 * T + 1.0e5 * x, x}; }

//! Points from the bubble point Tb to the dew point Td [K] at the given
//! fractions of the range, with the given qualities.
std::vector<CurvePoint> Range(Real Tb, Real Td, const std::vector<Real>& fractions, const std::vector<Real>& x) {
    std::vector<CurvePoint> points;
    for (std::size_t i = 0; i < fractions.size(); ++i) points.push_back(Point(Tb + fractions[i] * (Td - Tb), x[i]));
    return points;
}

//! Fine steps: every step at most 20 % of the range, the quality after the
//! bubble point 0.1 and before the dew point 0.9.
const std::vector<Real> kFine{0.0, 0.1, 0.3, 0.5, 0.7, 0.9, 1.0};

struct KeyPoints : ::testing::Test {
    void SetUp() override {
        ResetDataSetInputStore();
        ResetStore(propertyWorkArrays());
    }

    //! Input set k of the stream at p [Pa] with its bubble point first and its
    //! dew point last; the same points as the set's level record.
    static void StoreLevel(Int k, Real p_Pa, const std::vector<CurvePoint>& points) {
        DataSetInputStore& d = dataSetInputStore();
        const Int n = static_cast<Int>(points.size());
        d.PropertyStreamCount = kStream;
        if (d.StreamFirstDataSet(kStream) == 0) d.StreamFirstDataSet(kStream) = k;
        d.StreamLastDataSet(kStream) = k;
        d.DataSetPressure(k) = p_Pa;
        d.DataSetPhaseCode(k) = kTwoPhaseSet;
        d.DataSetPointCount(k) = n;
        d.BubblePointIndex(k) = 1;
        d.DewPointIndex(k) = n;
        for (Int i = 1; i <= n; ++i) {
            const CurvePoint& pt = points[static_cast<std::size_t>(i - 1)];
            d.InputThxCurve(i, 1, k) = pt.T;
            d.InputThxCurve(i, 2, k) = pt.h;
            d.InputThxCurve(i, 3, k) = pt.x;
        }
        fixtures::LevelSpec level;
        level.pressure_Pa = p_Pa;
        level.points = points;
        level.bubble = 1;
        level.dew = n;
        fixtures::StoreLevel(k, kStream, level);
        fixtures::StoreStream(kStream, d.StreamFirstDataSet(kStream), k, 2);
    }

    static const DataSetInputStore::KeyPointTable& Key(Int k) { return dataSetInputStore().SingleLevelBoundaryData(k); }
};

TEST_F(KeyPoints, SlopesForwardThenMeanThenCopied) {
    // Bubble points 300, 310, 330 K; dew points on T = 350 K + 20 K ln(p / 1 bar).
    const Real p[] = {1.0e5, 2.0e5, 4.0e5};
    const Real Tb[] = {300.0, 310.0, 330.0};
    for (Int k = 1; k <= 3; ++k) {
        const Real Td = 350.0 + 20.0 * std::log(p[k - 1] / 1.0e5);
        StoreLevel(k, p[k - 1], Range(Tb[k - 1], Td, kFine, kFine));
    }
    BuildKeyPointTables();
    const Real ln2 = std::log(2.0);
    const Real bubbleSlopes[] = {10.0 / ln2, 15.0 / ln2, 15.0 / ln2};
    for (Int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(Key(k).KeyPointCount, 2);
        EXPECT_DOUBLE_EQ(Key(k).KeyPointValues(1, 1), Tb[k - 1]);
        EXPECT_NEAR(Key(k).KeyPointSlopes(1, 1), bubbleSlopes[k - 1], 1e-9);
        EXPECT_NEAR(Key(k).KeyPointSlopes(1, 2), 1000.0 * bubbleSlopes[k - 1], 1e-6);
        EXPECT_NEAR(Key(k).KeyPointSlopes(2, 1), 20.0, 1e-9) << "T = a + b ln p: the slope is b";
        EXPECT_DOUBLE_EQ(Key(k).KeyPointSlopes(1, 3), 0.0);
        EXPECT_DOUBLE_EQ(Key(k).KeyPointValues(2, 3), 1.0);
    }
}

TEST_F(KeyPoints, CoarseStepAfterBubblePointAddsAPoint) {
    // The first step after the bubble point covers 30 % of the range at quality 0.1.
    const std::vector<Real> fractions{0.0, 0.3, 0.5, 0.7, 0.9, 1.0};
    const std::vector<Real> qualities{0.0, 0.1, 0.4, 0.6, 0.9, 1.0};
    StoreLevel(1, 1.0e5, Range(300.0, 320.0, fractions, qualities));
    StoreLevel(2, 2.0e5, Range(310.0, 330.0, fractions, qualities));
    BuildKeyPointTables();
    for (Int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(Key(k).KeyPointCount, 3);
        // The state at quality 0.1 is the level's second point.
        const Real T2 = dataSetInputStore().InputThxCurve(2, 1, k);
        EXPECT_DOUBLE_EQ(Key(k).KeyPointValues(2, 3), 0.1);
        EXPECT_NEAR(Key(k).KeyPointValues(2, 1), T2, 0.01);
        EXPECT_NEAR(Key(k).KeyPointValues(2, 2), 1000.0 * T2 + 1.0e4, 10.0);
        EXPECT_DOUBLE_EQ(Key(k).KeyPointValues(3, 3), 1.0) << "the dew point last";
    }
    EXPECT_NEAR(Key(1).KeyPointSlopes(2, 1), 10.0 / std::log(2.0), 0.01);
}

TEST_F(KeyPoints, NarrowLevelKeepsEveryLevelToBubbleAndDew) {
    StoreLevel(1, 1.0e5, Range(300.0, 300.05, {0.0, 1.0}, {0.0, 1.0}));
    StoreLevel(2, 2.0e5, Range(310.0, 330.0, {0.0, 0.5, 1.0}, {0.0, 0.5, 1.0}));
    BuildKeyPointTables();
    EXPECT_EQ(Key(1).KeyPointCount, 2);
    EXPECT_EQ(Key(2).KeyPointCount, 2);
    EXPECT_DOUBLE_EQ(Key(2).KeyPointValues(2, 1), 330.0);
}

TEST_F(KeyPoints, StreamsWithoutUsableLevelsKeepTheirKeyPoints) {
    struct Case {
        const char* label;
        void (*spoil)(DataSetInputStore&);
    };
    const Case cases[] = {
        {"single level", [](DataSetInputStore& d) { d.StreamLastDataSet(kStream) = 1; }},
        {"liquid level", [](DataSetInputStore& d) { d.DataSetPhaseCode(2) = kLiquidSet; }},
        {"no bubble point", [](DataSetInputStore& d) { d.BubblePointIndex(2) = 0; }},
        // A dew point beyond the set's points: its slot holds no point of the set.
        {"dew point beyond the points", [](DataSetInputStore& d) { d.DewPointIndex(2) = d.DataSetPointCount(2) + 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        StoreLevel(1, 1.0e5, Range(300.0, 320.0, kFine, kFine));
        StoreLevel(2, 2.0e5, Range(310.0, 330.0, kFine, kFine));
        DataSetInputStore& d = dataSetInputStore();
        d.InputThxCurve(8, 1, 2) = 1.0e6;  // beyond the seven points
        d.SingleLevelBoundaryData(1).KeyPointCount = 2;
        d.SingleLevelBoundaryData(1).KeyPointValues(1, 1) = 299.0;
        c.spoil(d);
        BuildKeyPointTables();
        EXPECT_EQ(Key(1).KeyPointCount, 2);
        EXPECT_DOUBLE_EQ(Key(1).KeyPointValues(1, 1), 299.0);
        EXPECT_EQ(Key(2).KeyPointCount, 0);
    }
}

}  // namespace
}  // namespace pf
