// The input curve override of a generated data set: when it applies, the
// ThxCode 3 mapping of the working curve onto the input bubble and dew points,
// and the input points of codes 4 and 5.
#include <gtest/gtest.h>

#include <vector>

#include "properties/curves/InputCurveOverride.hpp"
#include "properties/curves/PropertyCurves.hpp"
#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StreamStateFixtures.hpp"
#include "tests/properties/WaterComponentTables.hpp"

namespace pf {
namespace {

using namespace fixtures;
using Work = PropertyWorkArrays;

constexpr Int kSet = 1;
constexpr Int kStream = 1;
constexpr Real kP = 101325.0;
// Source 3 is what the tests that expect an override rely on.
// OnlyAGeneratedSetWithThxCodeThreeOrMoreIsOverridden sets it against source 1, where the
// calculated curve has to stay even with ThxCode 5.
constexpr Int kGeneratedSource = 3;

// Each test starts from a stream of pure water with one data set marked as generated.
// CalculatedCurve and Input then fill the two sides of the mapping, and Override runs the function
// under test on them. SetUp clears the work arrays and the message log first, so tests with
// several cases call it again for each case: gtest itself runs it once per test.
class InputCurveOverrideTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(w_);
        ClearMessageLog(status_);
        GiveWater(1);
        w_.StreamFirstComponent(kStream) = w_.StreamLastComponent(kStream) = 1;
        w_.StreamMoleFractions(1, kStream) = 1.0;
        w_.StreamMolecularWeight(kStream) = kWaterM;
        StoreStream(kStream, kSet, kSet, 1);
        w_.SetStreamDataSource(kSet) = kGeneratedSource;
    }
    void TearDown() override { ResetStore(w_); }

    //! The calculated curve: a glide from 365 K to 372 K, as level record and
    //! as the working curve of the flash workspace.
    void CalculatedCurve() {
        // The level has five points, at 355, 365, 368.5, 372 and 382 K. The bubble point is at
        // index 2 and the dew point at index 4, and the tests use these indices directly.
        const LevelSpec level = GlideLevel(kP, 365.0, 372.0, 3.0e5, 2, 1, 1);
        StoreLevel(kSet, kStream, level);
        w_.SetPhaseIndicator(kSet) = 2;
        Work::FlashWorkspace& f = w_.Flash;
        f.WorkingCurvePressure = kP;
        f.WorkingPointCount = static_cast<Int>(level.points.size());
        for (Int j = 1; j <= f.WorkingPointCount; ++j) {
            // The level's vector counts from 0 and the work arrays from 1, hence j - 1. Point 2,
            // the bubble point, is points[1].
            f.WorkingTemperature(j) = level.points[static_cast<std::size_t>(j - 1)].T;
            f.WorkingVapourFraction(j) = level.points[static_cast<std::size_t>(j - 1)].x;
            f.WorkingLiquidComposition(j, 1) = f.WorkingVapourComposition(j, 1) = 1.0;
        }
        f.WorkingBubbleIndex = level.bubble;
        f.WorkingDewIndex = level.dew;
        // These must repeat the 365 and 372 K given to GlideLevel. The tests pass the same two
        // numbers to Override as Tb and Td, so changing one place alone makes curve and phase
        // temperatures disagree.
        f.BubbleTemperature = 365.0;
        f.DewTemperature = 372.0;
        f.BubbleVapourComposition(1) = f.DewLiquidComposition(1) = 1.0;
    }
    // Only the rows of the given points are written; rows beyond them keep what they held. The
    // bubble and dew indices count from 1, and 0 means that the input has no such point.
    void Input(std::vector<CurvePoint> points, Int bubble, Int dew) {
        Work::InputThxTable& in = w_.InputThx;
        in.PointCount = static_cast<Int>(points.size());
        for (Int k = 1; k <= in.PointCount; ++k) {
            in.Temperature(k) = points[static_cast<std::size_t>(k - 1)].T;
            in.SpecificEnthalpy(k) = points[static_cast<std::size_t>(k - 1)].h;
            in.Quality(k) = points[static_cast<std::size_t>(k - 1)].x;
        }
        in.BubbleIndex = bubble;
        in.DewIndex = dew;
    }
    void Override(Real& Tb, Real& Td) { ApplyInputCurveOverride(context_, kSet, Tb, Td, status_); }

    Work& w_ = propertyWorkArrays();
    // A reference to the live curve, not a copy. Tests that compare before and after must
    // therefore save a ThxCurve by value before they call the override.
    Work::ThxCurve& c_ = w_.Curves(kSet);
    PropertyPrintContext context_{};
    RunStatus status_{};
};

// A straight liquid line: h = 4000 (T - 300) J/kg.
const std::vector<CurvePoint> kInputLine = {{300.0, 0.0, 0.0}, {310.0, 4.0e4, 0.0}, {320.0, 8.0e4, 0.0}};

TEST_F(InputCurveOverrideTest, OnlyAGeneratedSetWithThxCodeThreeOrMoreIsOverridden) {
    struct Case {
        const char* label;
        Int thxCode, source;
    };
    // The first two cases fail on the code alone, with the generated source in place. The third
    // has a code that would qualify and fails on the source alone.
    const Case cases[] = {{"Code1", 1, 3}, {"Code2", 2, 3}, {"InputTables", 5, 1}};
    for (const Case& k : cases) {
        SetUp();
        SCOPED_TRACE(k.label);
        // Four calculated points against three input points: a curve that was replaced by mistake
        // would already show in the point count.
        StoreLevel(kSet, kStream, ConstantCpLevel(kP, 2000.0, 300.0, 1.0e5, 0.0, {300.0, 320.0, 340.0, 360.0}));
        w_.ThxCode(kSet) = k.thxCode;
        w_.SetStreamDataSource(kSet) = k.source;
        Input(kInputLine, 0, 0);
        const Work::ThxCurve before = c_;
        // The call goes through FinishDataSet instead of the Override helper, so the decision
        // whether to override is covered along with the rest of finishing a set.
        FinishDataSet(context_, kSet, 0, status_);
        EXPECT_EQ(c_.LevelPointCount, 4);
        EXPECT_EQ(c_.Temperature, before.Temperature);
        EXPECT_EQ(c_.SpecificEnthalpy, before.SpecificEnthalpy);
    }
}

TEST_F(InputCurveOverrideTest, CodeFiveTakesTheInputPointsAndComputesTheDerivativesAgain) {
    StoreLevel(kSet, kStream, ConstantCpLevel(kP, 2000.0, 300.0, 1.0e5, 0.0, {300.0, 320.0, 340.0, 360.0}));
    w_.SetPhaseIndicator(kSet) = 0;
    w_.ThxCode(kSet) = 5;
    Input(kInputLine, 0, 0);
    // With a specific heat of 2000 J/(kg K), dT/dh starts at 1/2000. This has to be nonzero
    // beforehand, or the zero slopes expected below would not prove that the derivatives were
    // computed again.
    ASSERT_EQ(w_.Derivatives(kSet).TemperatureSlope(1), 1.0 / 2000.0);
    Real Tb = 0.0, Td = 0.0;
    Override(Tb, Td);
    ASSERT_EQ(c_.LevelPointCount, 3);
    for (Int k = 1; k <= 3; ++k) {
        EXPECT_EQ(c_.Temperature(k), kInputLine[static_cast<std::size_t>(k - 1)].T);
        EXPECT_EQ(c_.SpecificEnthalpy(k), kInputLine[static_cast<std::size_t>(k - 1)].h);
        EXPECT_EQ(c_.Quality(k), 0.0);
        // Derived again: a single-phase set carries no slopes along its curve.
        EXPECT_EQ(w_.Derivatives(kSet).TemperatureSlope(k), 0.0) << k;
    }
}

TEST_F(InputCurveOverrideTest, CodesFourAndFiveWithoutInputPointsKeepTheCalculatedCurve) {
    // Input is not called here, so the input table is as the reset in SetUp left it. The override
    // must then keep all calculated points instead of taking over an empty table.
    for (Int code : {4, 5}) {
        SetUp();
        CalculatedCurve();
        w_.ThxCode(kSet) = code;
        const Work::ThxCurve before = c_;
        Real Tb = 365.0, Td = 372.0;
        Override(Tb, Td);
        EXPECT_EQ(c_.LevelPointCount, before.LevelPointCount) << code;
        EXPECT_EQ(c_.Temperature, before.Temperature) << code;
    }
}

TEST_F(InputCurveOverrideTest, CodeFourReadsQualitiesOffTheCalculatedCurveAtMappedTemperatures) {
    struct Case {
        const char* label;
        Real inputDew_K;
        Real mapped_K;  //!< where the middle input point lies on the calculated curve
    };
    // The input glide starts at 366 K, and the middle point at 370 K lies 4 K above it. With a dew
    // point of 374 K the scale is (372 - 365) / (374 - 366) = 7/8, giving 365 + 3.5 = 368.5 K.
    // With both phase points at 366 K that ratio would divide by zero; scale 1 gives 365 + 4 = 369
    // K.
    const Case cases[] = {
        {"ScaledGlide", 374.0, 365.0 + 7.0 / 8.0 * 4.0},
        // Input bubble and dew point at one temperature: scale 1.
        {"OneTemperature", 366.0, 365.0 + 4.0},
    };
    for (const Case& k : cases) {
        SetUp();
        SCOPED_TRACE(k.label);
        CalculatedCurve();
        w_.ThxCode(kSet) = 4;
        // Every input quality is 0.3, so the 0 and 1 expected at the outer points cannot have been
        // copied from the input.
        Input({{355.0, 1.0e5, 0.3},
               {366.0, 1.3e5, 0.3},
               {370.0, 2.5e5, 0.3},
               {k.inputDew_K, 4.0e5, 0.3},
               {385.0, 4.2e5, 0.3}},
              2, 4);
        Real T = k.mapped_K, h = 0.0, expected = 0.0, slope = 0.0;
        Int st = 0;
        // The expected quality comes from the stream state at the mapped temperature, independent
        // of the override. The two asserts below make sure it is a real two-phase value, distinct
        // from the 0 and 1 of the neighbouring points.
        ComputeStreamState(kStream, 1, kStateGivenTemperature, kP, T, h, expected, slope, st);
        ASSERT_GT(expected, 0.0);
        ASSERT_LT(expected, 1.0);
        Real Tb = 365.0, Td = 372.0;
        Override(Tb, Td);
        ASSERT_EQ(c_.LevelPointCount, 5);
        EXPECT_EQ(c_.LevelBubbleIndex, 2);
        EXPECT_EQ(c_.LevelDewIndex, 4);
        // Points 1 and 2 lie at or before the input bubble point and get 0; points 4 and 5 lie at
        // or after the dew point and get 1. Only point 3 is read off the curve.
        const Real expectedQualities[] = {0.0, 0.0, expected, 1.0, 1.0};
        for (Int i = 1; i <= 5; ++i) EXPECT_NEAR(c_.Quality(i), expectedQualities[i - 1], 1e-12) << i;
    }
}

TEST_F(InputCurveOverrideTest, CodeThreeMapsTheWorkingCurveOntoTheInputBubbleAndDewPoints) {
    CalculatedCurve();  // points 355, 365 (bubble), 368.5, 372 (dew), 382 K
    w_.ThxCode(kSet) = 3;
    Input({{366.0, 0.0, 0.0}, {374.0, 0.0, 1.0}}, 1, 2);
    Real Tb = 365.0, Td = 372.0;
    Override(Tb, Td);
    // The two-phase part scaled by 8/7 between 366 and 374 K; the ends, outside
    // both the old and the new phase points, stay and their parts stretch.
    const Real expected[] = {355.0, 366.0, 370.0, 374.0, 382.0};
    // Point 3, for example, moves from 368.5 K to 366 + 3.5 * 8/7 = 370 K.
    for (Int j = 1; j <= 5; ++j) EXPECT_NEAR(w_.Flash.WorkingTemperature(j), expected[j - 1], 1e-9) << j;
    // The set's tables are evaluated again from water along the mapped curve.
    EXPECT_NEAR(c_.Temperature(3), 370.0, 1e-9);
    // Four of the five points, 366 K to 382 K, lie at or above the new bubble point.
    EXPECT_EQ(w_.VapourPointCount(kSet), 4);
    // Tb and Td go in with the calculated phase temperatures and come back with those of the
    // input.
    EXPECT_NEAR(Tb, 366.0, 1e-9);
    EXPECT_NEAR(Td, 374.0, 1e-9);
}

TEST_F(InputCurveOverrideTest, CodeThreeWithoutPhasePointsToMapLeavesTheCurve) {
    struct Case {
        const char* label;
        Int inputBubble, inputDew, levelBubble, levelDew;
    };
    const Case cases[] = {
        {"NoInputPoints", 0, 0, 2, 4},
        {"CalculatedCurveWithoutBubble", 1, 2, 0, 4},
        {"CalculatedCurveWithoutDew", 1, 2, 2, 0},
    };
    for (const Case& k : cases) {
        SetUp();
        SCOPED_TRACE(k.label);
        CalculatedCurve();
        // The indices are changed after CalculatedCurve, which stores the level and would
        // otherwise set them again.
        c_.LevelBubbleIndex = k.levelBubble;
        c_.LevelDewIndex = k.levelDew;
        w_.ThxCode(kSet) = 3;
        Input({{366.0, 0.0, 0.0}, {374.0, 0.0, 1.0}}, k.inputBubble, k.inputDew);
        // Both records are copied by value, so any write to the live arrays shows up in the
        // comparisons below.
        const Work::FlashWorkspace flash = w_.Flash;
        const Work::ThxCurve before = c_;
        Real Tb = 365.0, Td = 372.0;
        Override(Tb, Td);
        EXPECT_EQ(w_.Flash.WorkingTemperature, flash.WorkingTemperature);
        EXPECT_EQ(c_, before);
        EXPECT_EQ(Tb, 365.0);
    }
}

}  // namespace
}  // namespace pf
