/*
 * Checks the steps that tidy a stream's temperature, enthalpy and quality curve before use, and
 * the power-law viscosity routines. The curve tests write points straight into the shared input
 * stores, call one routine and read the same stores and the message log back, so stale contents
 * would change the result. A point almost at quality 0 or 1 is slid onto the phase boundary, close
 * temperatures are spread apart, and property tables are moved to the places of matching curve
 * points. The viscosity tests work on a local fluid record or on the shared work arrays, and
 * compare with values worked out separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "properties/input/PropertyInputChecks.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

constexpr Real NG = NotGivenReal;

//! A curve point: T [K], h [J/kg], quality.
struct Point {
    Real T, h, x;
};

// Holds the shared stores at their reset state around a test. The helpers use data set 1 or stream
// column 1, with points counted from 1 as in the stores.
class TidyingTest : public ::testing::Test {
protected:
    // Also called by hand inside the tests that loop over cases, because the framework runs it
    // only once per test.
    void SetUp() override {
        ResetDataSetInputStore();
        ResetStore(propertyInputStore());
        ClearMessageLog(status_);
    }
    void TearDown() override {
        ResetDataSetInputStore();
        ResetStore(propertyInputStore());
        ClearMessageLog(status_);
    }
    //! Data set 1 with the curve, its bubble and dew indices.
    void Curve(std::initializer_list<Point> points, Int bubble, Int dew) {
        DataSetInputStore& ds = dataSetInputStore();
        Int i = 0;
        for (const Point& p : points) {
            ++i;
            ds.InputThxCurve(i, 1, 1) = p.T;
            ds.InputThxCurve(i, 2, 1) = p.h;
            ds.InputThxCurve(i, 3, 1) = p.x;
        }
        ds.DataSetPointCount(1) = i;
        ds.BubblePointIndex(1) = bubble;
        ds.DewPointIndex(1) = dew;
        ds.DataSetPressure(1) = 2.0e5;
    }
    Real T(Int i) { return dataSetInputStore().InputThxCurve(i, 1, 1); }
    Real h(Int i) { return dataSetInputStore().InputThxCurve(i, 2, 1); }
    Real x(Int i) { return dataSetInputStore().InputThxCurve(i, 3, 1); }
    // Returns a reference, so tests both write and read through it. The arguments are column then
    // point, the reverse of the store's index order. Column 21 holds the curve temperatures; the
    // liquid table starts at column 11 and the vapour table at 31, each with its temperature
    // first.
    Real& raw(Int c, Int p) { return propertyInputStore().StreamDataSetColumns(p, c, 1); }

    RunStatus status_{};
};

TEST_F(TidyingTest, BubbleSidePointSlidesBackOntoTheBubblePointWithNote829) {
    Curve({{100, 1000, 0}, {110, 2000, 0.0005}, {120, 12000, 0.1}}, 1, 0);
    // The second phase starts at the point about to become the bubble point, so its first point
    // must move on to 3 along with the slide.
    dataSetInputStore().PhaseFirstPoint(2, 1) = 2;
    AdjustThxPointsNearPhaseBoundary(3, 1, status_);
    // r1 = 0.00005, r2 = 0.00995: the point moves 0.0005 / 0.00995 K back.
    EXPECT_NEAR(T(2), 110.0 - 0.0005 / 0.00995, 1e-9);
    EXPECT_NEAR(T(2), 109.9497, 5e-5);
    // Enthalpy follows the slope of the segment after the point: (12000 - 2000) / 10 = 1000 J/kg
    // per K, times 0.05025 K gives 50.25 below 2000. The segment before it, at 100 J/kg per K,
    // would give about 1994.97.
    EXPECT_NEAR(h(2), 1949.75, 5e-3);
    EXPECT_EQ(x(2), 0.0);
    EXPECT_EQ(dataSetInputStore().BubblePointIndex(1), 2);
    EXPECT_EQ(dataSetInputStore().PhaseFirstPoint(2, 1), 3);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 829);
    EXPECT_EQ(messageLog.severities(1), kSeverityNote);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 3);
    EXPECT_EQ(messageLog.realParameters(1, 1), 2.0e5);
    // The message keeps the temperature and quality from before the move; the fourth value is the
    // new temperature.
    EXPECT_EQ(messageLog.realParameters(2, 1), 110.0);
    EXPECT_EQ(messageLog.realParameters(3, 1), 0.0005);
    EXPECT_NEAR(messageLog.realParameters(4, 1), 109.9497, 5e-5);
    // A note must leave both the error and the warning count untouched.
    EXPECT_EQ(status_(kRunErrors) + status_(kRunWarnings), 0);
}

TEST_F(TidyingTest, DewSidePointSlidesForwardOntoTheDewPoint) {
    Curve({{100, 1000, 0.9}, {110, 2000, 0.9995}, {120, 3000, 1.0}}, 0, 3);
    dataSetInputStore().PhaseLastPoint(1, 1) = 2;
    AdjustThxPointsNearPhaseBoundary(1, 1, status_);
    const Real step = 0.0005 / 0.00995;  // (1 - x) / r1
    EXPECT_NEAR(T(2), 110.0 + step, 1e-9);
    EXPECT_NEAR(h(2), 2000.0 + step * 100.0, 1e-9);
    EXPECT_EQ(x(2), 1.0);
    EXPECT_EQ(dataSetInputStore().DewPointIndex(1), 2);
    EXPECT_EQ(dataSetInputStore().PhaseLastPoint(1, 1), 1);
    ASSERT_EQ(messageLog.entryCount, 1);
    // On the dew side the message carries the distance from quality 1, here 1 - 0.9995, not the
    // quality itself. That subtraction is not exact in floating point, hence the tolerance.
    EXPECT_NEAR(messageLog.realParameters(3, 1), 0.0005, 1e-15);
}

TEST_F(TidyingTest, NoMoveOnShortStepsOrAtTheEndsOfTheCurve) {
    struct Case {
        const char* label;
        std::initializer_list<Point> points;
        Int bubble;
    };
    // Each candidate point is close enough to quality 0 to be moved, but either a neighbour is
    // only 0.1 K away or a neighbour is missing, so no slope can be taken on both sides.
    for (const Case& c : {Case{"StepBeforeOfOneTenth", {{109.9, 1000, 0}, {110, 2000, 0.0005}, {120, 12000, 0.1}}, 1},
                          Case{"StepAfterOfOneTenth", {{100, 1000, 0}, {110, 2000, 0.0005}, {110.1, 2100, 0.1}}, 1},
                          Case{"FirstPoint", {{110, 2000, 0.0005}, {120, 12000, 0.1}}, 0},
                          Case{"LastPoint", {{100, 1000, 0}, {110, 2000, 0.0005}}, 1}}) {
        SetUp();
        Curve(c.points, c.bubble, 0);
        // The candidate is the point after the bubble index; with index 0 that is the first point
        // of the curve.
        const Real before = T(c.bubble + 1);
        AdjustThxPointsNearPhaseBoundary(1, 1, status_);
        EXPECT_EQ(T(c.bubble + 1), before) << c.label;
        EXPECT_EQ(messageLog.entryCount, 0) << c.label;
    }
}

TEST_F(TidyingTest, CurveTemperaturesRiseAndTablesThatFollowedTheCurveMoveWithIt) {
    Curve({{300, 0, 0}, {300.005, 10, 0}, {301, 20, 0}}, 0, 0);
    DataSetInputStore& ds = dataSetInputStore();
    const Real liquid[] = {300, 300.005, 301};
    const Real own[] = {250, 250, 260};  // a vapour table of its own temperatures
    for (Int r = 1; r <= 3; ++r) {
        ds.LiquidPropertyInput(r, 1, 1) = liquid[r - 1];
        ds.VapourPropertyInput(r, 1, 1) = own[r - 1];
    }
    EnforceRisingDataSetTemperatures(1, 1);
    EXPECT_EQ(T(1), 300.0);
    // The second point is only 0.005 K above the first and is raised to 0.1 K above it, which
    // still leaves it below 301 K.
    EXPECT_DOUBLE_EQ(T(2), 300.1);
    EXPECT_EQ(T(3), 301.0);
    EXPECT_DOUBLE_EQ(ds.LiquidPropertyInput(2, 1, 1), 300.1);
    EXPECT_EQ(ds.VapourPropertyInput(1, 1, 1), 250.0);
    // The vapour table does not match the curve, so it is spread on its own, and its repeated 250
    // K rises by 0.01 K rather than 0.1 K.
    EXPECT_DOUBLE_EQ(ds.VapourPropertyInput(2, 1, 1), 250.01);
    EXPECT_EQ(ds.VapourPropertyInput(3, 1, 1), 260.0);
    // A table without points stays without points.
    EXPECT_EQ(ds.SecondLiquidPropertyInput(2, 1, 1), NG);
}

TEST_F(TidyingTest, AlignedLiquidTableIsLeftAlone) {
    for (Int p = 1; p <= 3; ++p) {
        raw(21, p) = 280.0 + 10.0 * static_cast<Real>(p);
        raw(11, p) = raw(21, p);
        raw(12, p) = 900.0 + static_cast<Real>(p);
    }
    // Starts at a value neither outcome uses, so the check proves the call wrote the flag.
    Int flag = -1;
    AlignPropertyPointsWithCurve(1, kLiquidPhase, 3, 3, flag);
    EXPECT_EQ(flag, 1);
    for (Int p = 1; p <= 3; ++p) EXPECT_EQ(raw(12, p), 900.0 + static_cast<Real>(p));
}

TEST_F(TidyingTest, AlignmentAndShiftMoveEveryPointWithoutLosingOne) {
    // Curve at 10, 20, 30, 40; the table's two points stand at 20 and 30 but
    // sit in places 1 and 2: both move one place on, the first onto the
    // second before the second has moved.
    struct Case {
        const char* label;
        bool shift;
    };
    for (const Case c : {Case{"Align", false}, Case{"Shift", true}}) {
        // Without a fresh start the second case would find the points already moved to places 2
        // and 3.
        SetUp();
        for (Int q = 1; q <= 4; ++q) raw(21, q) = 10.0 * static_cast<Real>(q);
        raw(31, 1) = 20.0;
        raw(32, 1) = 1.1;
        raw(33, 1) = 2001.0;
        raw(31, 2) = 30.0;
        raw(32, 2) = 1.2;
        raw(33, 2) = 2002.0;
        Int flag = -1;
        if (c.shift)
            ShiftPropertyPointsToCurve(1, kVapourPhase, 2, 4, flag);
        else
            AlignPropertyPointsWithCurve(1, kVapourPhase, 2, 4, flag);
        EXPECT_EQ(flag, 1) << c.label;
        // The vacated place must read as not given, otherwise the first point would appear twice.
        EXPECT_EQ(raw(32, 1), NG) << c.label;
        EXPECT_EQ(raw(32, 2), 1.1) << c.label;
        EXPECT_EQ(raw(33, 2), 2001.0) << c.label;
        EXPECT_EQ(raw(32, 3), 1.2) << c.label;
        EXPECT_EQ(raw(33, 3), 2002.0) << c.label;
        EXPECT_EQ(raw(31, 3), 30.0) << c.label;
    }
}

TEST_F(TidyingTest, AlignmentWithoutACurvePointClearsTheFlag) {
    for (Int q = 1; q <= 3; ++q) raw(21, q) = 10.0 * static_cast<Real>(q);
    // 25 lies between the curve points 20 and 30 and matches neither, so the flag drops to 0 and
    // the table value stays put.
    raw(11, 1) = 25.0;
    raw(12, 1) = 900.0;
    Int flag = -1;
    AlignPropertyPointsWithCurve(1, kLiquidPhase, 1, 3, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(raw(12, 1), 900.0);
}

TEST(PhaseBoundaryPoint, FindsTheLastLiquidAndTheFirstVapourPoint) {
    // Filling with 1 gives point 5 vapour neighbours on both sides, so it is not a boundary; only
    // points 2 and 4 are.
    PointValues x{FillWith, 1.0};
    const Real head[] = {0.0, 0.0, 0.5, 1.0};
    for (Int i = 1; i <= 4; ++i) x(i) = head[i - 1];
    const bool expected[] = {false, true, false, true, false};
    for (Int i = 1; i <= 5; ++i) EXPECT_EQ(IsPhaseBoundaryPoint(i, x, 1e-6), expected[i - 1]) << "point " << i;
}

// Metzner and Reed (AIChE J. 1 (1955) 434): mu_app = K ((3n + 1)/(4n))^n
// (8 V/D)^(n - 1), V = G/rho; written independently of the routine's form.
Real MetznerReed(Real K, Real n, Real G, Real D, Real rho) {
    return K * std::pow((3.0 * n + 1.0) / (4.0 * n), n) * std::pow(8.0 * G / rho / D, n - 1.0);
}

TEST(PowerLawViscosity, ApparentViscosityIsTheMetznerReedForm) {
    FluidPropertyRecord fluid{};
    fluid(kFluidDensity) = 1000.0;
    fluid(kFluidSpecificHeat) = 2000.0;
    fluid(kFluidViscosity) = 1.0;
    fluid(kFluidConductivity) = 0.5;
    Real Re = 0.0;
    Real Pr = 0.0;
    ComputePowerLawApparentViscosity(1000.0, 0.01, 0.5, 0.5, fluid, Re, Pr);
    // With V = 1 m/s, 8 V/D is 800, so 0.5 * 1.25^0.5 * 800^-0.5 = 0.019764, and Re = 1000 * 0.01
    // / 0.019764 = 505.96.
    EXPECT_NEAR(fluid(kFluidViscosity), 0.019764, 5e-7);
    EXPECT_NEAR(Re, 505.96, 5e-3);
    EXPECT_NEAR(Pr, fluid(kFluidViscosity) * 2000.0 / 0.5, 1e-12);
    for (const Real n : {0.3, 0.8, 1.4}) {
        // The routine overwrites the viscosity in the record, so it is set again before each
        // exponent.
        fluid(kFluidViscosity) = 1.0;
        ComputePowerLawApparentViscosity(1000.0, 0.01, 0.5, n, fluid, Re, Pr);
        EXPECT_NEAR(fluid(kFluidViscosity), MetznerReed(0.5, n, 1000.0, 0.01, 1000.0), 1e-12) << "n " << n;
    }
    // At n = 1 the form is K itself.
    EXPECT_DOUBLE_EQ(MetznerReed(0.5, 1.0, 1000.0, 0.01, 1000.0), 0.5);
}

TEST(PowerLawViscosity, NearlyNewtonianKeepsTheViscosity) {
    FluidPropertyRecord fluid{};
    fluid(kFluidDensity) = 1000.0;
    fluid(kFluidSpecificHeat) = 4000.0;
    fluid(kFluidViscosity) = 0.002;
    fluid(kFluidConductivity) = 0.6;
    Real Re = 0.0;
    Real Pr = 0.0;
    ComputePowerLawApparentViscosity(1000.0, 0.01, 0.5, 1.0005, fluid, Re, Pr);
    // An exponent this close to 1 leaves the record's own viscosity in force, and the consistency
    // of 0.5 is ignored. Re and Pr are still computed, from 0.002.
    EXPECT_EQ(fluid(kFluidViscosity), 0.002);
    EXPECT_DOUBLE_EQ(Re, 5000.0);
    EXPECT_DOUBLE_EQ(Pr, 0.002 * 4000.0 / 0.6);
}

class PowerLawParameters : public ::testing::Test {
protected:
    // The work arrays are shared, so the flags and tables set here must not reach later tests.
    void TearDown() override { ResetStore(propertyWorkArrays()); }
};

TEST_F(PowerLawParameters, NewtonianStreamAndTwoLevels) {
    PropertyWorkArrays& w = propertyWorkArrays();
    w.NewtonianFlag(2) = 1;
    Real A = 0.0;
    Real n = 0.0;
    // No table has been filled yet: a stream flagged Newtonian gets fixed values, with exponent 1.
    InterpolatePowerLawParameters(2, 1e5, 300.0, A, n);
    EXPECT_EQ(A, 0.01);
    EXPECT_EQ(n, 1.0);

    // Stream 1: sets 1 (1 bar) and 2 (3 bar), two liquid points at 300 and 400 K.
    fixtures::StoreStream(1, 1, 2, 2);
    w.StreamLevelRange(3, 1) = 1;  // first and last set with liquid data
    w.StreamLevelRange(4, 1) = 2;
    w.LevelPressure(1) = 1e5;
    w.LevelPressure(2) = 3e5;
    const Real As[2][2] = {{1.0, 2.0}, {3.0, 4.0}};
    const Real ns[2][2] = {{0.5, 0.5}, {0.7, 0.7}};
    for (Int set = 1; set <= 2; ++set) {
        w.LiquidPointCount(set) = 2;
        for (Int q = 1; q <= 2; ++q) {
            w.LiquidTable(q, 1, set) = 200.0 + 100.0 * static_cast<Real>(q);
            // The last index picks the data set, the middle one the parameter: 1 for A, 2 for n.
            w.NonNewtonianParameters(q, 1, set) = As[set - 1][q - 1];
            w.NonNewtonianParameters(q, 2, set) = ns[set - 1][q - 1];
        }
    }
    InterpolatePowerLawParameters(1, 2e5, 350.0, A, n);
    EXPECT_DOUBLE_EQ(A, 2.5);  // 1.5 and 3.5 at 350 K, halfway in pressure
    EXPECT_DOUBLE_EQ(n, 0.6);
    InterpolatePowerLawParameters(1, 5e5, 450.0, A, n);  // beyond both: the end values held
    // 4.0 is the entry of set 2 at 400 K. Extending the straight lines to 450 K and 5 bar would
    // give 6.5 instead.
    EXPECT_DOUBLE_EQ(A, 4.0);
    EXPECT_DOUBLE_EQ(n, 0.7);
}

}  // namespace
}  // namespace pf
