#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "properties/curves/PropertyCurves.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/properties/CurveFixtures.hpp"

namespace pf {
namespace {

using fixtures::CurvePoint;
using fixtures::GlidePoint;
using fixtures::StoreCurveSet;
using Work = PropertyWorkArrays;

class CurveDerivativesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(propertyWorkArrays());
        ClearMessageLog(status_);
    }
    void TearDown() override { ResetStore(propertyWorkArrays()); }
    void Derive(Int set) { ComputeCurveDerivatives(set, propertyWorkArrays().SetPhaseIndicator, status_); }
    Work::ThxCurve& Curve(Int set) { return propertyWorkArrays().Curves(set); }
    Work::CurveDerivatives& Derivatives(Int set) { return propertyWorkArrays().Derivatives(set); }
    RunStatus status_{};
};

// Pure water at 1 atm. Enthalpies and specific heats from IAPWS-95 (steam
// tables, enthalpy 0 for the liquid at the triple point): 363.15 K liquid
// h 377.06 kJ/kg, cp 4.205 kJ/(kg K); saturation at 373.124 K, hf 419.06 and
// hg 2675.53 kJ/kg (hfg 2256.47 kJ/kg), cp of the saturated liquid 4.216 and
// of the saturated vapour 2.080 kJ/(kg K); 383.15 K vapour h 2696.18 kJ/kg,
// cp 2.044 kJ/(kg K).
constexpr Real kTs = 373.124;
constexpr Real kHf = 419.06e3;
constexpr Real kHg = 2675.53e3;
constexpr Real kHfg = kHg - kHf;

void StoreWater(Int set) {
    std::vector<CurvePoint> points{{363.15, 377.06e3, 0.0}, {kTs, kHf, 0.0}};
    for (Real x : {0.25, 0.5, 0.75}) points.push_back({kTs, kHf + x * kHfg, x});
    points.push_back({kTs, kHg, 1.0});
    points.push_back({383.15, 2696.18e3, 1.0});
    StoreCurveSet(set, 1, 101325.0, points, 2, 6, 0,
                  {{363.15, 965.3, 4205.0, 3.15e-4, 0.675, 0.0608}, {kTs, 958.4, 4216.0, 2.82e-4, 0.679, 0.0589}},
                  {{kTs, 0.598, 2080.0, 1.23e-5, 0.0251}, {383.15, 0.578, 2044.0, 1.27e-5, 0.0258}});
}

TEST_F(CurveDerivativesTest, WaterAtOneAtmosphereHasItsLatentHeatAndEndHeatCapacities) {
    StoreWater(1);
    Derive(1);
    const auto& d = Derivatives(1);
    // No sensible heat where the temperature does not change: L = hfg.
    for (Int n = 2; n <= 6; ++n) EXPECT_NEAR(d.EffectiveLatentHeat(n), 2.2565e6, 0.001 * 2.2565e6) << n;
    EXPECT_EQ(d.EffectiveLatentHeat(1), 0.0);
    EXPECT_EQ(d.EffectiveLatentHeat(7), 0.0);
    EXPECT_DOUBLE_EQ(d.FirstPointSpecificHeat, 4205.0);
    EXPECT_DOUBLE_EQ(d.LastPointSpecificHeat, 2044.0);
    EXPECT_DOUBLE_EQ(d.TemperatureSlope(1), 1.0 / 4205.0);
    EXPECT_DOUBLE_EQ(d.TemperatureSlope(7), 1.0 / 2044.0);
    EXPECT_EQ(Curve(1).LevelPointCount, 7);
    EXPECT_EQ(Curve(1).BubblePointInsert, 0);
    EXPECT_EQ(Curve(1).DewPointInsert, 0);

    PreparePhaseEnthalpies(1);
    for (Int n = 2; n <= 6; ++n) {
        EXPECT_DOUBLE_EQ(Curve(1).LiquidEnthalpy(n), kHf) << n;
        EXPECT_DOUBLE_EQ(Curve(1).VapourEnthalpy(n), kHg) << n;
    }
}

TEST_F(CurveDerivativesTest, SinglePhaseSetTakesItsOwnPhaseAtBothEnds) {
    StoreCurveSet(1, 1, 1.0e5, {GlidePoint(300.0, 1.0), GlidePoint(320.0, 1.0)}, 0, 0);
    propertyWorkArrays().SetPhaseIndicator(1) = kVapourOnly;
    Derive(1);
    const auto& d = Derivatives(1);
    EXPECT_EQ(d.FirstPointSpecificHeat, fixtures::kCurveVapourCp);
    EXPECT_EQ(d.LastPointSpecificHeat, fixtures::kCurveVapourCp);
    for (Int n = 1; n <= Work::CurveSlots; ++n) {
        EXPECT_EQ(d.TemperatureSlope(n), 0.0);
        EXPECT_EQ(d.QualitySlope(n), 0.0);
        EXPECT_EQ(d.EffectiveLatentHeat(n), 0.0);
    }
}

// The ends of the two-phase range, and the bubble and dew points added where
// the curve starts or ends inside it. The temperature rises far faster after
// the first interval, so the end slope correction falls to its lower factor.
struct InsertCase {
    const char* label;
    std::vector<Real> qualities;  //!< at 300, 300.5, 310 and 322 K
    Int bubble;
    Int dew;
    Int bubbleInsert;
    Int dewInsert;
    Int addedPoints;
    Real firstEndFactor;  //!< of the first point's slope, without an added bubble point
};
const InsertCase kInsertCases[] = {
    {"from bubble to dew", {0.0, 0.3, 0.6, 1.0}, 1, 4, 0, 0, 0, 0.001},
    {"starts at quality 0.3", {0.3, 0.5, 0.75, 1.0}, 0, 4, 2, 0, 1, 0.0},
    {"ends at quality 0.8", {0.0, 0.3, 0.55, 0.8}, 1, 0, 0, 2, 1, 0.001},
    {"inside at both ends", {0.3, 0.5, 0.6, 0.8}, 0, 0, 2, 2, 2, 0.0},
};

class CurveEndsTest : public CurveDerivativesTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(CurveEndsTest, AddsTheMissingBoundaryPointsAndCorrectsTheEndSlopes) {
    const InsertCase& c = GetParam();
    const Real temperatures[] = {300.0, 300.5, 310.0, 322.0};
    std::vector<CurvePoint> points;
    for (std::size_t i = 0; i < c.qualities.size(); ++i) points.push_back(GlidePoint(temperatures[i], c.qualities[i]));
    StoreCurveSet(1, 1, 1.0e5, points, c.bubble, c.dew);
    const Work::ThxCurve before = Curve(1);
    Derive(1);
    const auto& cv = Curve(1);
    const auto& d = Derivatives(1);
    const Int first = c.bubbleInsert > 0 ? 2 : 1;  // the first input point now
    const Int count = 4 + c.addedPoints;
    EXPECT_EQ(cv.LevelPointCount, count);
    EXPECT_EQ(cv.BubblePointInsert, c.bubbleInsert);
    EXPECT_EQ(cv.DewPointInsert, c.dewInsert);
    EXPECT_EQ(cv.LevelBubbleIndex, 1);
    EXPECT_EQ(cv.LevelDewIndex, count);
    EXPECT_EQ(cv.Quality(1), 0.0);
    EXPECT_EQ(cv.Quality(count), 1.0);
    for (Int i = 1; i <= 4; ++i) EXPECT_EQ(cv.Temperature(first + i - 1), before.Temperature(i)) << i;
    if (c.bubbleInsert > 0) {
        EXPECT_LT(cv.Temperature(1), cv.Temperature(2));
        EXPECT_LT(cv.SpecificEnthalpy(1), cv.SpecificEnthalpy(2));
        EXPECT_EQ(cv.LiquidEnthalpy(1), cv.SpecificEnthalpy(1));
        EXPECT_EQ(cv.LiquidMolecularWeight(1), 40.0);
    }
    if (c.dewInsert > 0) {
        EXPECT_GT(cv.Temperature(count), cv.Temperature(count - 1));
        EXPECT_GT(cv.SpecificEnthalpy(count), cv.SpecificEnthalpy(count - 1));
        EXPECT_EQ(cv.VapourEnthalpy(count), cv.SpecificEnthalpy(count));
        EXPECT_EQ(cv.VapourMolecularWeight(count), 40.0);
    }
    if (c.bubbleInsert == 0) {
        // The first point of the range keeps its interval's slope, cut to the factor.
        const Real interval =
            (before.Temperature(2) - before.Temperature(1)) / (before.SpecificEnthalpy(2) - before.SpecificEnthalpy(1));
        EXPECT_DOUBLE_EQ(d.TemperatureSlope(1), c.firstEndFactor * interval);
    }
    for (Int n = 1; n <= count; ++n) {
        EXPECT_GE(d.EffectiveLatentHeat(n), 1000.0) << n;
        EXPECT_LE(d.EffectiveLatentHeat(n), 3.0e6) << n;
        EXPECT_GT(d.TemperatureSlope(n), 0.0) << n;
        EXPECT_GT(d.QualitySlope(n), 0.0) << n;
    }
    EXPECT_EQ(status_(kRunWarnings), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveEndsTest, ::testing::ValuesIn(kInsertCases), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST_F(CurveDerivativesTest, FirstEndFactorInsideTheRangeIsTwoThirds) {
    // Cut off inside the two-phase region at its cold end: no free slot for
    // the bubble point, so the range starts at point 1 with the larger factor.
    std::vector<CurvePoint> points;
    for (Int i = 0; i < Work::CurveSlots; ++i) {
        const Real T = i == 0 ? 300.0 : 300.1 + 3.0 * (i - 1);
        points.push_back(GlidePoint(T, 0.3 + 0.02 * i));
    }
    StoreCurveSet(1, 1, 1.0e5, points, 0, 0);
    const Work::ThxCurve before = Curve(1);
    Derive(1);
    const auto& cv = Curve(1);
    // Nothing added, nothing moved: the curve has no free slot.
    EXPECT_EQ(cv.LevelPointCount, Work::CurveSlots);
    EXPECT_EQ(cv.BubblePointInsert, 0);
    EXPECT_EQ(cv.DewPointInsert, 0);
    EXPECT_EQ(cv.Temperature, before.Temperature);
    const Real interval =
        (before.Temperature(2) - before.Temperature(1)) / (before.SpecificEnthalpy(2) - before.SpecificEnthalpy(1));
    EXPECT_DOUBLE_EQ(Derivatives(1).TemperatureSlope(1), 0.66 * interval);
}

TEST_F(CurveDerivativesTest, ShortTwoPhaseRangeAddsNothingButSetsTheEndHeatCapacities) {
    struct Case {
        const char* label;
        std::vector<CurvePoint> points;
        Int bubble;
        Int dew;
    };
    const Case cases[] = {
        {"one point inside", {GlidePoint(300.0, 0.4)}, 0, 0},
        {"bubble and dew on one point", {GlidePoint(290.0, 0.0), GlidePoint(300.0, 0.0), GlidePoint(310.0, 1.0)}, 2, 2},
        {"no dew index", {GlidePoint(290.0, 0.0), GlidePoint(300.0, 0.0), GlidePoint(310.0, 1.0)}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResetStore(propertyWorkArrays());
        StoreCurveSet(1, 1, 1.0e5, c.points, c.bubble, c.dew);
        const Work::ThxCurve before = Curve(1);
        Derive(1);
        EXPECT_EQ(Curve(1), before);
        EXPECT_EQ(Derivatives(1).FirstPointSpecificHeat, fixtures::kCurveLiquidCp);
        EXPECT_EQ(Derivatives(1).LastPointSpecificHeat, fixtures::kCurveVapourCp);
    }
}

TEST_F(CurveDerivativesTest, DewPointFarAboveTheCurveIsLimitedWithWarning879) {
    // dT/dx of 2000 K at the end of the curve: the dew point would lie some
    // 2000 K above the last point; at 2e5 Pa it is held 500 + 20 K above it.
    StoreCurveSet(1, 3, 2.0e5, {GlidePoint(300.0, 0.0), GlidePoint(320.0, 0.01), GlidePoint(340.0, 0.02)}, 1, 0);
    Derive(1);
    const auto& cv = Curve(1);
    ASSERT_EQ(cv.LevelPointCount, 4);
    EXPECT_DOUBLE_EQ(cv.Temperature(4), 860.0);
    EXPECT_EQ(cv.DewPointInsert, 2);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 879);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 3);
    EXPECT_GT(messageLog.realParameters(1, 1), 860.0);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 1), 860.0);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(3, 1), 2.0e5);
    EXPECT_EQ(msg::DewTemperatureLimited.kinds, (std::array<Int, 4>{1, 1, 8, 0}));
    EXPECT_EQ(status_(kRunWarnings), 1);
}

TEST_F(CurveDerivativesTest, SaturatedIntervalTakesTheLatentHeatOfTheUnsaturatedOneBefore) {
    // Interval 2 rises 10 K for just its sensible heat (Z = 1): saturated.
    const CurvePoint p2 = GlidePoint(305.0, 0.2);
    const Real cm = 0.8 * fixtures::kCurveLiquidCp + 0.2 * fixtures::kCurveVapourCp;
    const CurvePoint p3{315.0, p2.h + cm * 10.0, 0.21};
    const CurvePoint p4{320.0, p3.h + 2.0e5, 0.6};
    const CurvePoint p5{325.0, p4.h + 1.0e5, 1.0};
    StoreCurveSet(1, 1, 1.0e5, {GlidePoint(300.0, 0.0), p2, p3, p4, p5}, 1, 5);
    Derive(1);
    const auto& L = Derivatives(1).EffectiveLatentHeat;
    // Point 2 is the mean of intervals 1 and 2, which took interval 1's value.
    EXPECT_DOUBLE_EQ(L(2), L(1));
    EXPECT_GT(L(1), 1.0e5);
    for (Int n = 1; n <= 5; ++n) {
        EXPECT_GE(L(n), 1000.0);
        EXPECT_LE(L(n), 3.0e6);
    }
}

TEST_F(CurveDerivativesTest, FallingQualityGivesTheHighestLatentHeat) {
    StoreCurveSet(1, 1, 1.0e5,
                  {GlidePoint(300.0, 0.0),
                   GlidePoint(305.0, 0.4),
                   {306.0, GlidePoint(305.0, 0.4).h + 5.0e4, 0.35},
                   GlidePoint(320.0, 1.0)},
                  1, 4);
    Derive(1);
    const auto& L = Derivatives(1).EffectiveLatentHeat;
    // Point 3 ends the falling interval and starts the next: their mean.
    EXPECT_DOUBLE_EQ(L(2), 0.5 * (L(1) + 3.0e6));
    EXPECT_LE(L(3), 3.0e6);
}

TEST_F(CurveDerivativesTest, SecondLevelBlendsInThePreviousLevelsBubbleTemperature) {
    const std::vector<CurvePoint> points{GlidePoint(300.0, 0.3), GlidePoint(306.0, 0.5), GlidePoint(314.0, 0.75),
                                         GlidePoint(324.0, 1.0)};
    // The curve's own extrapolation, as the first level of its stream.
    StoreCurveSet(2, 1, 2.0e5, points, 0, 4);
    Derive(2);
    const Real own = Curve(2).Temperature(1);
    const Real d1 = 300.0 - own;
    ASSERT_GT(d1, 1.0);
    ASSERT_LT(d1, 20.0);

    struct Case {
        const char* label;
        Real carried_K;  //!< the previous level's bubble point carried to this pressure
        Real expected_K;
    };
    const Case cases[] = {
        {"within a fifth of the own step", 300.0 - 1.1 * d1, 300.0 - 1.1 * d1},
        {"far below: 1.2 times the own step", 300.0 - 3.0 * d1, 300.0 - 1.2 * d1},
        {"above: 0.8 times the own step", 300.0 - 0.5 * d1, 300.0 - 0.8 * d1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResetStore(propertyWorkArrays());
        // Level 1 at 1e5 Pa with its bubble point 10 K below the carried one.
        StoreCurveSet(1, 1, 1.0e5, {GlidePoint(c.carried_K - 10.0, 0.0), GlidePoint(c.carried_K, 1.0)}, 1, 2);
        propertyWorkArrays().BubbleDewTemperatureGradient(1, 1) = 10.0 / std::log(2.0);
        StoreCurveSet(2, 1, 2.0e5, points, 0, 4, 1);
        Derive(2);
        EXPECT_NEAR(Curve(2).Temperature(1), c.expected_K, 1e-9);
    }
}

}  // namespace
}  // namespace pf
