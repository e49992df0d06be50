/*
 * Checks how PreparePhaseEnthalpies divides the mixture enthalpy of a stored curve between liquid
 * and vapour. Curves are built from a mixture whose phase enthalpies are straight lines in
 * temperature, optionally with a deviation added, and stored as set 1; the prepared columns are
 * then read back from the same work arrays. The main rule is the balance h = (1 - x) hL + x hV at
 * the two-phase points. Further cases cover enthalpy columns that are already given, sets without
 * phase points, and specific heats that cancel. The work arrays are shared by the whole program,
 * so the fixture resets them before and after each test.
 */
#include "properties/curves/PhaseEnthalpies.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "properties/curves/PropertyCurves.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "stores/ResetStore.hpp"
#include "tests/properties/CurveFixtures.hpp"

namespace pf {
namespace {

using Work = PropertyWorkArrays;
using fixtures::CurvePoint;
using fixtures::kCurveLiquidCp;
using fixtures::kCurveVapourCp;

// A wide-boiling curve from its bubble point at 300 K to its dew point at
// 320 K, with a liquid point before and a vapour point after. The model
// mixture: hL = hb + cpL (T - Tb), hV = hd - cpV (Td - T), h = (1 - x) hL + x hV.
constexpr Real kTb = 300.0, kTd = 320.0, kHb = 1.0e5, kHd = 4.6e5;
// Each phase is anchored at its own end of the range: the liquid line gives kHb at 300 K, the
// vapour line kHd at 320 K. Both continue beyond the range, which supplies the outer points at 290
// and 330 K.
Real ModelLiquid(Real T) { return kHb + kCurveLiquidCp * (T - kTb); }
Real ModelVapour(Real T) { return kHd - kCurveVapourCp * (kTd - T); }

// Returns eight points with the bubble point at index 2 and the dew point at index 7, counted from
// 1; callers pass these indices to StoreCurveSet. A bump of 0 leaves the curve exactly on the
// model.
std::vector<CurvePoint> WideBoilingCurve(Real bump) {
    std::vector<CurvePoint> points{{290.0, ModelLiquid(290.0), 0.0}};
    const Real T[] = {300.0, 304.0, 309.0, 313.0, 316.0, 320.0};
    const Real x[] = {0.0, 0.05, 0.2, 0.45, 0.93, 1.0};
    for (Int i = 0; i < 6; ++i) {
        // The deviation carries the factor x (1 - x), so it vanishes at the bubble and dew points
        // and the ends stay at kHb and kHd. At 309 K, with x = 0.2, a bump of 1 adds 0.16 * 4e4 =
        // 6400 J/kg and an uneven part of about -31 J/kg.
        const Real h = (1.0 - x[i]) * ModelLiquid(T[i]) + x[i] * ModelVapour(T[i]);
        // A deviation shaped like x (1 - x) and an uneven one on top.
        points.push_back(
            {T[i], h + bump * (x[i] * (1.0 - x[i]) * 4.0e4 + 700.0 * std::sin(3.0 * i) * x[i] * (1.0 - x[i])), x[i]});
    }
    points.push_back({330.0, ModelVapour(330.0), 1.0});
    return points;
}

class PhaseEnthalpiesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetStore(propertyWorkArrays()); }
    void TearDown() override { ResetStore(propertyWorkArrays()); }
    Work::ThxCurve& Curve() { return propertyWorkArrays().Curves(1); }
};

TEST_F(PhaseEnthalpiesTest, PhasesAddUpToTheMixtureEnthalpyAtEveryTwoPhasePoint) {
    struct Case {
        const char* label;
        Real bump;
        bool liquidGiven;
    };
    const Case cases[] = {{"both computed, curve off the model", 1.0, false},
                          {"both computed, model curve", 0.0, false},
                          {"liquid column given", 0.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResetStore(propertyWorkArrays());
        fixtures::StoreCurveSet(1, 1, 1.0e5, WideBoilingCurve(c.bump), 2, 7);
        auto& cv = Curve();
        // Only the liquid column is given here, so the vapour column has to follow from the
        // balance with the mixture enthalpy.
        if (c.liquidGiven)
            for (Int n = 2; n <= 7; ++n) cv.LiquidEnthalpy(n) = ModelLiquid(cv.Temperature(n));
        PreparePhaseEnthalpies(1);
        EXPECT_EQ(cv.CurvePressure, 1.0e5);
        EXPECT_EQ(cv.BubbleIndex, 2);
        EXPECT_EQ(cv.DewIndex, 7);
        EXPECT_EQ(cv.PointCount, 8);
        EXPECT_EQ(cv.PointTemperature, cv.Temperature);
        for (Int n = 2; n <= 7; ++n) {
            const Real x = cv.Quality(n);
            const Real h = cv.SpecificEnthalpy(n);
            EXPECT_NEAR((1.0 - x) * cv.LiquidEnthalpy(n) + x * cv.VapourEnthalpy(n), h, 1e-9 * std::abs(h)) << n;
        }
        // At quality 0 the balance fixes the liquid alone and at quality 1 the vapour alone, so
        // these two values must equal the mixture enthalpy.
        EXPECT_NEAR(cv.LiquidEnthalpy(2), kHb, 1e-9 * kHb);
        EXPECT_NEAR(cv.VapourEnthalpy(7), kHd, 1e-9 * kHd);
        EXPECT_EQ(cv.LiquidEnthalpy(1), cv.SpecificEnthalpy(1));
        EXPECT_EQ(cv.VapourEnthalpy(8), cv.SpecificEnthalpy(8));
        // Off the model the balance alone does not determine both phases, so the comparison with
        // the model lines is made only without a bump.
        if (c.bump == 0.0) {
            // On the model curve the phases are the model's phases.
            for (Int n = 2; n <= 7; ++n) {
                EXPECT_NEAR(cv.LiquidEnthalpy(n), ModelLiquid(cv.Temperature(n)), 1e-6) << n;
                EXPECT_NEAR(cv.VapourEnthalpy(n), ModelVapour(cv.Temperature(n)), 1e-6) << n;
            }
        }
    }
}

TEST_F(PhaseEnthalpiesTest, GivenColumnsAreKeptAndSinglePhaseSetsOnlyCopy) {
    fixtures::StoreCurveSet(1, 1, 1.0e5, WideBoilingCurve(1.0), 2, 7);
    auto& cv = Curve();
    // Both columns are cleared, then each gets a single given value at a different two-phase
    // point.
    for (Int n = 1; n <= 8; ++n) cv.LiquidEnthalpy(n) = cv.VapourEnthalpy(n) = NotGivenReal;
    cv.LiquidEnthalpy(4) = 1.23e5;
    cv.VapourEnthalpy(5) = 4.56e5;
    PreparePhaseEnthalpies(1);
    EXPECT_EQ(cv.LiquidEnthalpy(4), 1.23e5);
    EXPECT_EQ(cv.VapourEnthalpy(5), 4.56e5);
    // Point 5 has a vapour value and point 4 a liquid value, yet the other phase is not worked out
    // from the balance there: the gaps stay marked as not given.
    EXPECT_EQ(cv.LiquidEnthalpy(5), NotGivenReal);
    EXPECT_EQ(cv.VapourEnthalpy(4), NotGivenReal);
    EXPECT_EQ(cv.LiquidEnthalpy(2), cv.SpecificEnthalpy(2));  // single-phase points are filled
    EXPECT_EQ(cv.VapourEnthalpy(7), cv.SpecificEnthalpy(7));

    ResetStore(propertyWorkArrays());
    // Bubble and dew index 0 describe a set without phase points. Its points have quality 0, so
    // only the liquid column is filled.
    fixtures::StoreCurveSet(1, 1, 1.0e5, {{300.0, ModelLiquid(300.0), 0.0}, {310.0, ModelLiquid(310.0), 0.0}}, 0, 0);
    PreparePhaseEnthalpies(1);
    EXPECT_EQ(Curve().LiquidEnthalpy(1), ModelLiquid(300.0));
    EXPECT_EQ(Curve().LiquidEnthalpy(2), ModelLiquid(310.0));
    EXPECT_EQ(Curve().VapourEnthalpy(1), NotGivenReal);
}

TEST_F(PhaseEnthalpiesTest, SensibleHeatsThatCancelKeepTheEndPointEnthalpies) {
    // Tables (not physical) whose evaluated specific heats are equal and
    // opposite: the two sensible heats over the range add up to zero.
    fixtures::StoreCurveSet(1, 1, 1.0e5, WideBoilingCurve(1.0), 2, 7, 0,
                            {{100.0, 900.0, -3600.0, 1e-4, 0.1, 0.01}, {900.0, 900.0, -3600.0, 1e-4, 0.1, 0.01}},
                            {{100.0, 5.0, 1800.0, 1e-5, 0.02}, {900.0, 5.0, 1800.0, 1e-5, 0.02}});
    // The three temperatures are the two ends of the range and one point inside it.
    for (Real T : {300.0, 309.0, 320.0}) {
        Real cp[3] = {};
        for (Int phase : {kPhaseEffectiveLiquid, kPhaseVapour}) {
            Real density = 0.0, viscosity = 0.0, conductivity = 0.0, tension = 0.0;
            Int status = 0;
            EvaluateStreamProperties(1, 0, phase, T, 1.0e5, 0, 1, 0, 0, 0, density, cp[phase], viscosity, conductivity,
                                     tension, status);
        }
        // The sum must be exactly zero, not merely small, for the case of cancelling heats to be
        // reached.
        ASSERT_EQ(cp[kPhaseEffectiveLiquid] + cp[kPhaseVapour], 0.0) << T;
    }
    PreparePhaseEnthalpies(1);
    const auto& cv = Curve();
    for (Int n = 2; n <= 7; ++n) {
        // Each phase keeps one enthalpy over the whole range: the liquid that of the bubble point,
        // the vapour that of the dew point.
        EXPECT_EQ(cv.LiquidEnthalpy(n), cv.SpecificEnthalpy(2)) << n;
        EXPECT_EQ(cv.VapourEnthalpy(n), cv.SpecificEnthalpy(7)) << n;
    }
}

}  // namespace
}  // namespace pf
