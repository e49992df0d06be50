// The write-back of the finished curves into the data set input store: the
// bubble and dew points the curve added, the per-point columns moved with an
// inserted point, and the key points of a single two-phase level.
#include <gtest/gtest.h>

#include <cmath>

#include "properties/curves/PropertyCurves.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {
namespace {

constexpr Int kSet = 3;
constexpr Int kStream = 2;
constexpr Int kCompositionComponents = 2;

//! Input point i holds T = 300 + 10 i, the curve's point j T = 1000 + j, so
//! that a test sees where a value came from.
Real InputT(Int i) { return 300.0 + 10.0 * i; }
Real CurveT(Int j) { return 1000.0 + j; }

struct WriteBack : ::testing::Test {
    void SetUp() override {
        ResetDataSetInputStore();
        ResetStore(propertyWorkArrays());
    }

    //! Set kSet, the only set of kStream, with `points` input points (every
    //! per-point column distinct) and bubble and dew indices named by the input
    //! (0: not named), and a finished curve of `curvePoints` points.
    static void StoreSet(Int phase, Int points, Int namedBubble, Int namedDew, Int curvePoints, Int curveBubble,
                         Int curveDew) {
        DataSetInputStore& d = dataSetInputStore();
        d.PropertyStreamCount = kStream;
        d.StreamFirstDataSet(kStream) = kSet;
        d.StreamLastDataSet(kStream) = kSet;
        d.StreamCompositionCount(kStream) = kCompositionComponents;
        d.StreamLevelMode(kStream) = 2;
        d.DataSetPhaseCode(kSet) = phase;
        d.DataSetPointCount(kSet) = points;
        for (Int i = 1; i <= DataSetInputStore::CurveSlots; ++i) {
            d.InputThxCurve(i, 1, kSet) = InputT(i);
            d.InputThxCurve(i, 2, kSet) = 1.0e4 * i;
            d.InputThxCurve(i, 3, kSet) = 0.01 * i;
        }
        for (Int i = 1; i <= points; ++i) {
            d.CurvePointOrder(i, kSet) = i;
            d.SecondLiquidFraction(i, kSet) = 0.001 * i;
            for (Int c = 1; c <= 4; ++c) d.CurveWorkColumns(i, c, kSet) = 10.0 * c + i;
            for (Int c = 1; c <= 3; ++c) {
                d.PhaseMolWeight(i, c, kSet) = 20.0 * c + i;
                d.PhaseEnthalpy(i, c, kSet) = 1.0e5 * c + i;
                d.PhaseMoleFraction(i, c, kSet) = 0.1 * c + 0.001 * i;
            }
            for (Int j = 1; j <= kCompositionComponents; ++j) {
                d.LiquidComposition(i, j, kSet) = 0.1 * j + 0.001 * i;
                d.VapourComposition(i, j, kSet) = 0.2 * j + 0.001 * i;
                d.SecondLiquidComposition(i, j, kSet) = 0.3 * j + 0.001 * i;
            }
        }
        d.BubblePointIndex(kSet) = namedBubble;
        d.DewPointIndex(kSet) = namedDew;
        d.BoundaryPointsGiven(1, kSet) = namedBubble > 0 ? 1 : 0;
        d.BoundaryPointsGiven(2, kSet) = namedDew > 0 ? 1 : 0;
        d.PhaseFirstPoint(1, kSet) = 1;
        d.PhaseLastPoint(1, kSet) = namedBubble > 0 ? namedBubble : 4;
        d.PhaseFirstPoint(2, kSet) = namedDew > 0 ? namedDew : 5;
        d.PhaseLastPoint(2, kSet) = points;

        PropertyWorkArrays::ThxCurve& curve = propertyWorkArrays().Curves(kSet);
        for (Int j = 1; j <= curvePoints; ++j) {
            curve.Temperature(j) = CurveT(j);
            curve.SpecificEnthalpy(j) = 2.0e4 * j;
            curve.Quality(j) = j == curveBubble ? 0.0 : j == curveDew ? 1.0 : 0.5;
        }
        curve.LevelPointCount = curvePoints;
        curve.LevelBubbleIndex = curveBubble;
        curve.LevelDewIndex = curveDew;
    }

    static void WriteBackAll() {
        PropertyPrintContext context{};
        RunStatus status{};
        StoreCurveIndexRanges(context, 0, status);
        EXPECT_EQ(status(kRunErrors), 0);
    }
};

struct Case {
    const char* label;
    Int phase;
    Int points;  //!< input points in the store
    Int namedBubble;
    Int namedDew;
    Int curvePoints;
    Int curveBubble;
    Int curveDew;
    Int count;   //!< expected points after the write-back
    Int bubble;  //!< expected bubble and dew indices
    Int dew;
    Real bubbleT;  //!< expected temperature of the bubble and dew point [K]
    Real dewT;
};

const Case kCases[] = {
    {"BothNamedUnchanged", kTwoPhaseSet, 10, 3, 8, 10, 3, 8, 10, 3, 8, InputT(3), InputT(8)},
    {"LiquidSetUntouched", kLiquidSet, 10, 0, 0, 11, 1, 11, 10, 0, 0, 0.0, 0.0},
    {"BubbleFromCurveStart", kTwoPhaseSet, 10, 0, 9, 11, 1, 10, 11, 1, 10, CurveT(1), InputT(9)},
    {"BubbleAndDewFromCurveEnds", kTwoPhaseSet, 10, 0, 0, 12, 1, 12, 12, 1, 12, CurveT(1), CurveT(12)},
    // The curve's bubble point is not its first point: its own values, not a
    // copy of the first input point.
    {"BubbleFromCurveInterior", kTwoPhaseSet, 10, 0, 8, 10, 3, 8, 11, 1, 9, CurveT(3), InputT(8)},
    // The curve's dew point is not at the new slot: its own values all the same.
    {"DewFromCurveInterior", kTwoPhaseSet, 10, 2, 0, 10, 2, 9, 11, 2, 11, InputT(2), CurveT(9)},
    // A curve without the point adds none: no counted point holding nothing.
    {"CurveWithoutDew", kTwoPhaseSet, 10, 2, 0, 10, 2, 0, 10, 2, 0, InputT(2), 0.0},
    {"CurveWithoutBubble", kTwoPhaseSet, 10, 0, 8, 10, 0, 8, 10, 0, 8, 0.0, InputT(8)},
    // No free slot: the insertion and the appended point are refused.
    {"FullSetRefused", kTwoPhaseSet, 26, 0, 0, 26, 1, 26, 26, 0, 0, 0.0, 0.0},
    {"LastSlotTakesBubbleOnly", kTwoPhaseSet, 25, 0, 0, 26, 1, 26, 26, 1, 0, CurveT(1), 0.0},
    // A component-based set holds no input points: its one point is named both ways.
    {"ComponentSetWithoutPoints", kTwoPhaseSet, 0, 0, 0, 12, 1, 12, 1, 1, 1, CurveT(12), CurveT(12)},
};

struct WriteBackCases : WriteBack, ::testing::WithParamInterface<Case> {};

TEST_P(WriteBackCases, PointsAddedWhereTheCurveHasThem) {
    const Case& c = GetParam();
    StoreSet(c.phase, c.points, c.namedBubble, c.namedDew, c.curvePoints, c.curveBubble, c.curveDew);
    WriteBackAll();
    const DataSetInputStore& d = dataSetInputStore();
    EXPECT_EQ(d.DataSetPointCount(kSet), c.count);
    EXPECT_EQ(d.BubblePointIndex(kSet), c.bubble);
    EXPECT_EQ(d.DewPointIndex(kSet), c.dew);
    if (c.bubble > 0) {
        EXPECT_DOUBLE_EQ(d.InputThxCurve(c.bubble, 1, kSet), c.bubbleT);
    }
    if (c.dew > 0) {
        EXPECT_DOUBLE_EQ(d.InputThxCurve(c.dew, 1, kSet), c.dewT);
    }
    if (c.bubble == 0 || c.namedBubble > 0) {
        EXPECT_DOUBLE_EQ(d.InputThxCurve(1, 1, kSet), InputT(1)) << "no point inserted";
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, WriteBackCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WriteBack, InsertedBubblePointMovesEveryPointColumn) {
    StoreSet(kTwoPhaseSet, 10, 0, 9, 11, 1, 10);
    const DataSetInputStore before = dataSetInputStore();
    WriteBackAll();
    const DataSetInputStore& d = dataSetInputStore();
    const PropertyWorkArrays::ThxCurve& curve = propertyWorkArrays().Curves(kSet);
    // The curve's bubble point is the new first point, from an input row of none.
    EXPECT_DOUBLE_EQ(d.InputThxCurve(1, 2, kSet), curve.SpecificEnthalpy(1));
    EXPECT_DOUBLE_EQ(d.InputThxCurve(1, 3, kSet), 0.0);
    EXPECT_EQ(d.CurvePointOrder(1, kSet), 0);
    for (Int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.CurvePointOrder(i + 1, kSet), before.CurvePointOrder(i, kSet));
        EXPECT_DOUBLE_EQ(d.InputThxCurve(i + 1, 1, kSet), before.InputThxCurve(i, 1, kSet));
        EXPECT_DOUBLE_EQ(d.SecondLiquidFraction(i + 1, kSet), before.SecondLiquidFraction(i, kSet));
        for (Int c = 1; c <= 4; ++c)
            EXPECT_DOUBLE_EQ(d.CurveWorkColumns(i + 1, c, kSet), before.CurveWorkColumns(i, c, kSet));
        for (Int c = 1; c <= 3; ++c) {
            EXPECT_DOUBLE_EQ(d.PhaseMolWeight(i + 1, c, kSet), before.PhaseMolWeight(i, c, kSet));
            EXPECT_DOUBLE_EQ(d.PhaseEnthalpy(i + 1, c, kSet), before.PhaseEnthalpy(i, c, kSet));
            EXPECT_DOUBLE_EQ(d.PhaseMoleFraction(i + 1, c, kSet), before.PhaseMoleFraction(i, c, kSet));
        }
        for (Int j = 1; j <= kCompositionComponents; ++j) {
            EXPECT_DOUBLE_EQ(d.LiquidComposition(i + 1, j, kSet), before.LiquidComposition(i, j, kSet));
            EXPECT_DOUBLE_EQ(d.VapourComposition(i + 1, j, kSet), before.VapourComposition(i, j, kSet));
            EXPECT_DOUBLE_EQ(d.SecondLiquidComposition(i + 1, j, kSet), before.SecondLiquidComposition(i, j, kSet));
        }
    }
    // The phase data of the new point are those of the former first point.
    for (Int c = 1; c <= 3; ++c) EXPECT_DOUBLE_EQ(d.PhaseMolWeight(1, c, kSet), before.PhaseMolWeight(1, c, kSet));
    EXPECT_DOUBLE_EQ(d.LiquidComposition(1, 2, kSet), before.LiquidComposition(1, 2, kSet));
    // Components beyond the stream's composition are not moved.
    EXPECT_EQ(d.LiquidComposition(2, kCompositionComponents + 1, kSet), NotGivenReal);
    // Every range one higher.
    for (Int c = 1; c <= 2; ++c) {
        EXPECT_EQ(d.PhaseFirstPoint(c, kSet), before.PhaseFirstPoint(c, kSet) + 1);
        EXPECT_EQ(d.PhaseLastPoint(c, kSet), before.PhaseLastPoint(c, kSet) + 1);
    }
    EXPECT_EQ(d.PhaseFirstPoint(3, kSet), 0) << "an empty range stays empty";
}

TEST_F(WriteBack, FullSetIsLeftAsItWas) {
    StoreSet(kTwoPhaseSet, 26, 0, 0, 26, 1, 26);
    const DataSetInputStore before = dataSetInputStore();
    EXPECT_FALSE(InsertDataSetCurvePoint(1, kStream, kSet));
    WriteBackAll();
    DataSetInputStore after = dataSetInputStore();
    // Only the key points of the single level are new.
    EXPECT_EQ(after.SingleLevelBoundaryData(kSet).KeyPointCount, 2);
    after.SingleLevelBoundaryData(kSet) = before.SingleLevelBoundaryData(kSet);
    EXPECT_TRUE(after == before);
}

TEST_F(WriteBack, SingleTwoPhaseLevelGetsBubbleAndDewAsKeyPoints) {
    StoreSet(kTwoPhaseSet, 10, 3, 8, 10, 3, 8);
    PropertyWorkArrays& w = propertyWorkArrays();
    w.BubbleDewTemperatureGradient(1, kSet) = 29.0;
    w.BubbleDewTemperatureGradient(2, kSet) = 31.0;
    w.BubbleDewEnthalpyGradient(1, kSet) = 1.2e5;
    w.BubbleDewEnthalpyGradient(2, kSet) = 4.5e4;
    dataSetInputStore().StreamLevelMode(kStream) = 0;
    WriteBackAll();
    const DataSetInputStore& d = dataSetInputStore();
    const DataSetInputStore::KeyPointTable& key = d.SingleLevelBoundaryData(kSet);
    ASSERT_EQ(key.KeyPointCount, 2);
    const Real bubble[] = {CurveT(3), 6.0e4, 0.0};
    const Real dew[] = {CurveT(8), 1.6e5, 1.0};
    const Real bubbleSlopes[] = {29.0, 1.2e5, 0.0};
    const Real dewSlopes[] = {31.0, 4.5e4, 0.0};
    for (Int c = 1; c <= 3; ++c) {
        EXPECT_DOUBLE_EQ(key.KeyPointValues(1, c), bubble[c - 1]);
        EXPECT_DOUBLE_EQ(key.KeyPointValues(2, c), dew[c - 1]);
        EXPECT_DOUBLE_EQ(key.KeyPointSlopes(1, c), bubbleSlopes[c - 1]);
        EXPECT_DOUBLE_EQ(key.KeyPointSlopes(2, c), dewSlopes[c - 1]);
    }
    EXPECT_EQ(d.StreamLevelMode(kStream), 1) << "a level mode not set becomes 1";
}

TEST_F(WriteBack, StreamOfSeveralLevelsGetsNoKeyPointsHere) {
    StoreSet(kTwoPhaseSet, 10, 3, 8, 10, 3, 8);
    DataSetInputStore& d = dataSetInputStore();
    d.StreamLastDataSet(kStream) = kSet + 1;
    d.DataSetPhaseCode(kSet + 1) = kTwoPhaseSet;
    d.BoundaryPointsGiven(1, kSet + 1) = d.BoundaryPointsGiven(2, kSet + 1) = 1;
    d.StreamLevelMode(kStream) = 2;
    WriteBackAll();
    EXPECT_EQ(d.SingleLevelBoundaryData(kSet).KeyPointCount, 0);
    EXPECT_EQ(d.StreamLevelMode(kStream), 2) << "a set level mode is kept";
}

}  // namespace
}  // namespace pf
