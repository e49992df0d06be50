/*
 * Checks table interpolation by comparing the ordinate, slope and status it returns with worked
 * values and with functions whose results are known. A table of separate cases covers the ends,
 * coincident or too few points, and the choice of method. The later tests sweep whole tables
 * instead: falling against rising order, straight lines, a cubic with its exact slopes, and steep
 * monotone data. The calls go through one helper that bundles the three outputs, and the tests
 * share no state.
 */
#include "properties/state/InterpolateTable1D.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pf {
namespace {

struct Reading {
    Real y = 0.0;
    Real dydx = 0.0;
    // A start value that marks the status as not yet written by the call.
    Int status = -99;
};

// The point numbers count from 1 although the vectors count from 0: the single-point case passes 2
// and 2 and expects 7.0, which is Y[1]. S may be empty for the methods that are not given slopes.
Reading Read(Int first, Int last, const std::vector<Real>& X, const std::vector<Real>& Y, const std::vector<Real>& S,
             Int method, Real x) {
    Reading r;
    InterpolateTable1D(first, last, X, Y, S, method, x, r.y, r.dydx, r.status);
    return r;
}

// The last three fields are the expected ordinate, slope and status; the fields before them are
// the arguments of the call in the same order.
struct Case {
    std::string label;
    Int first;
    Int last;
    std::vector<Real> X;
    std::vector<Real> Y;
    std::vector<Real> S;
    Int method;
    Real x;
    Real y;
    Real dydx;
    Int status;
};

TEST(InterpolateTable1DTest, TableEdgesMethodsAndStatuses) {
    const std::vector<Real> X{1.0, 2.0, 3.0, 4.0};
    // The secants are 10, 20 and 40. The expected end slopes lie half a secant change outside
    // them: 10 - (20 - 10) / 2 = 5 at the first point and 40 + (40 - 20) / 2 = 50 at the last.
    const std::vector<Real> Y{10.0, 20.0, 40.0, 80.0};
    // Holding the ends changes all three results beyond the table: at x = 5 the linear case
    // continues the last secant, 9 + 5 * 2 = 19, with slope 5 and an extrapolated status, while
    // the held case stays at 9 with slope 0 and counts as inside. With reversed indices the
    // ordinate at the index passed as first is expected, here Y = 9 at point 3.
    const std::vector<Case> cases{
        // End slopes: the inner secant mirrored (0 at the first point, 50 at the last).
        {"first abscissa interpolates", 1, 4, X, Y, {}, kInterpolateLimitedCubic, 1.0, 10.0, 5.0, kTableInside},
        {"last abscissa lies after the table",
         1,
         4,
         X,
         Y,
         {},
         kInterpolateLimitedCubic,
         4.0,
         80.0,
         50.0,
         kTableExtrapolated},
        {"last abscissa held",
         1,
         4,
         X,
         Y,
         {},
         kInterpolateLimitedCubic + kInterpolateHoldEnds,
         4.0,
         80.0,
         0.0,
         kTableInside},
        // A repeated first point is dropped: the extrapolation runs along (2, 3), not a vertical step.
        {"coincident first points",
         1,
         4,
         {1.0, 1.0 + 1e-12, 2.0, 3.0},
         {5.0, 7.0, 9.0, 11.0},
         {},
         kInterpolateLinear,
         0.5,
         6.0,
         2.0,
         kTableExtrapolated},
        {"coincident last points",
         1,
         4,
         {1.0, 2.0, 3.0, 3.0 + 1e-12},
         {1.0, 2.0, 3.0, 9.0},
         {},
         kInterpolateLinear,
         4.0,
         4.0,
         1.0,
         kTableExtrapolated},
        {"two points, method 1: straight line",
         1,
         2,
         {0.0, 1.0},
         {0.0, 2.0},
         {},
         kInterpolateLimitedCubic,
         0.25,
         0.5,
         2.0,
         kTableInside},
        // y = 2 (3 t^2 - 2 t^3), the cubic with zero end slopes.
        {"two points, method 2: cubic of the given slopes",
         1,
         2,
         {0.0, 1.0},
         {0.0, 2.0},
         {0.0, 0.0},
         kInterpolateGivenSlopes,
         0.25,
         0.3125,
         0.0,
         kTableInside},
        // t + 9 t (1 - t)(1 - 2 t) = 1.064 at t = 0.2: above the interval's ordinates.
        {"overshoot clipped",
         1,
         2,
         {0.0, 1.0},
         {0.0, 1.0},
         {10.0, 10.0},
         kInterpolateGivenSlopes,
         0.2,
         1.0,
         10.0,
         kTableClipped},
        {"method 10 holds beyond the table",
         1,
         3,
         {1.0, 2.0, 3.0},
         {1.0, 4.0, 9.0},
         {},
         kInterpolateHoldEnds,
         5.0,
         9.0,
         0.0,
         kTableInside},
        {"method 0 extrapolates beyond the table",
         1,
         3,
         {1.0, 2.0, 3.0},
         {1.0, 4.0, 9.0},
         {},
         kInterpolateLinear,
         5.0,
         19.0,
         5.0,
         kTableExtrapolated},
        {"negative method is linear", 1, 3, {1.0, 2.0, 3.0}, {1.0, 4.0, 9.0}, {}, -4, 2.5, 6.5, 5.0, kTableInside},
        {"single point", 2, 2, {0.0, 2.0}, {0.0, 7.0}, {}, kInterpolateLinear, 5.0, 7.0, 0.0, kTableInside},
        {"single point, method 2 follows its slope",
         1,
         1,
         {2.0},
         {7.0},
         {3.0},
         kInterpolateGivenSlopes,
         5.0,
         16.0,
         3.0,
         kTableInside},
        {"flat table",
         1,
         3,
         {1e6, 1e6 + 1e-5, 1e6 + 2e-5},
         {1.0, 2.0, 3.0},
         {},
         kInterpolateLimitedCubic,
         1e6,
         1.0,
         0.0,
         kTableFlat},
        {"reversed indices",
         3,
         1,
         {1.0, 2.0, 3.0},
         {1.0, 4.0, 9.0},
         {},
         kInterpolateLimitedCubic,
         2.0,
         9.0,
         0.0,
         kTableReversed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Reading r = Read(c.first, c.last, c.X, c.Y, c.S, c.method, c.x);
        EXPECT_NEAR(r.y, c.y, 1e-9);
        EXPECT_EQ(r.status, c.status);
        // With given slopes the slope returned is not the derivative of the cubic. In the
        // two-point case with zero end slopes the curve's derivative at t = 0.25 is 12 t (1 - t) =
        // 2.25, yet 0 is expected; the clipped case likewise expects the given 10.
        EXPECT_NEAR(r.dydx, c.dydx, 1e-9);
    }
}

TEST(InterpolateTable1DTest, FallingTableReadsAsTheRisingOne) {
    const std::vector<Real> Xr{1.0, 2.0, 3.5, 4.0, 6.0};
    const std::vector<Real> Yr{1.0, 3.0, 2.0, 5.0, 5.5};
    // Both vectors are reversed together, so each abscissa keeps its ordinate and only the order
    // of storage changes.
    const std::vector<Real> Xf(Xr.rbegin(), Xr.rend());
    const std::vector<Real> Yf(Yr.rbegin(), Yr.rend());
    // Away from the inner points: at one, each order takes the interval that starts there.
    for (Int method : {kInterpolateLinear, kInterpolateLimitedCubic}) {
        // One reading falls in each of the four intervals, including the one from 2.0 to 3.5 where
        // the ordinates fall.
        for (Real x : {1.5, 2.7, 3.9, 5.0}) {
            SCOPED_TRACE("method " + std::to_string(method) + " at " + std::to_string(x));
            const Reading rising = Read(1, 5, Xr, Yr, {}, method, x);
            const Reading falling = Read(1, 5, Xf, Yf, {}, method, x);
            EXPECT_NEAR(falling.y, rising.y, 1e-12);
            EXPECT_NEAR(falling.dydx, rising.dydx, 1e-12);
            EXPECT_EQ(falling.status, rising.status);
        }
    }
    // Above its first point a falling table is before it; its smallest abscissa is after it.
    EXPECT_EQ(Read(1, 5, Xf, Yf, {}, kInterpolateLinear, 7.0).status, kTableExtrapolated);
    // The smallest abscissa is the last stored point here, so it has the extrapolated status
    // although its ordinate is the stored one.
    const Reading atEnd = Read(1, 5, Xf, Yf, {}, kInterpolateLimitedCubic, 1.0);
    EXPECT_EQ(atEnd.status, kTableExtrapolated);
    EXPECT_DOUBLE_EQ(atEnd.y, 1.0);
}

// Methods 0 and 1 reproduce linear data exactly, inside and beyond the table.
TEST(InterpolateTable1DTest, LinearDataReproducedExactly) {
    // The uneven spacing matters: slopes estimated at the points must still come out equal to the
    // line's slope when neighbouring intervals differ in width.
    const std::vector<Real> X{0.0, 0.5, 2.0, 2.2, 5.0};
    for (Real slope : {3.0, -1.5}) {
        std::vector<Real> Y;
        for (Real x : X) Y.push_back(slope * x - 2.0);
        for (Int method : {kInterpolateLinear, kInterpolateLimitedCubic}) {
            for (Real x : {-1.0, 0.0, 0.3, 1.1, 2.1, 4.9, 7.0}) {
                const Reading r = Read(1, 5, X, Y, {}, method, x);
                EXPECT_NEAR(r.y, slope * x - 2.0, 1e-12) << method << " at " << x;
                EXPECT_NEAR(r.dydx, slope, 1e-12) << method << " at " << x;
                // The readings at -1.0 and 7.0 lie outside the table and the others inside, so no
                // single status fits them all; only clipping is ruled out.
                EXPECT_NE(r.status, kTableClipped);
            }
        }
    }
}

// Cubic Hermite with the exact node slopes reproduces the monotone cubic
// y = x^3 + x (slope 3 x^2 + 1), and its slope at the nodes.
TEST(InterpolateTable1DTest, GivenSlopesReproduceAMonotoneCubic) {
    const std::vector<Real> X{-1.0, -0.2, 0.5, 1.5, 2.0};
    std::vector<Real> Y;
    std::vector<Real> S;
    for (Real x : X) {
        Y.push_back(x * x * x + x);
        S.push_back(3.0 * x * x + 1.0);
    }
    // The list stops at 1.99 because a reading at the last abscissa, 2.0, would count as after the
    // table and fail the status check. The inner point -0.2 is included.
    for (Real x : {-0.9, -0.2, 0.0, 0.77, 1.2, 1.99}) {
        const Reading r = Read(1, 5, X, Y, S, kInterpolateGivenSlopes, x);
        EXPECT_NEAR(r.y, x * x * x + x, 1e-12) << x;
        EXPECT_EQ(r.status, kTableInside) << x;
    }
    // The slope is compared at a point only, where it must equal the given value, 1.75; between
    // points it need not be the cubic's derivative.
    EXPECT_NEAR(Read(1, 5, X, Y, S, kInterpolateGivenSlopes, 0.5).dydx, 3.0 * 0.25 + 1.0, 1e-12);
}

// Method 1 never leaves the ordinates of its interval on monotone data, and
// keeps a monotone table monotone.
TEST(InterpolateTable1DTest, LimitedCubicStaysMonotone) {
    // Nearly flat stretches meet steep ones: the secant jumps from 0.1 to 39 at x = 1 and falls to
    // about 0.05 after 1.1. Slopes taken without a limit could make the cubic overshoot there.
    const std::vector<Real> X{0.0, 1.0, 1.1, 3.0, 3.2, 6.0};
    const std::vector<Real> Y{0.0, 0.1, 4.0, 4.1, 9.0, 9.05};
    // Starts below the smallest ordinate, 0, so that the first comparison passes; after that each
    // reading is held against the one before it, with 1e-12 allowed for rounding.
    Real previous = -1.0;
    for (Real x = 0.0; x < 6.0; x += 0.01) {
        const Reading r = Read(1, 6, X, Y, {}, kInterpolateLimitedCubic, x);
        EXPECT_GE(r.y, previous - 1e-12) << x;
        previous = r.y;
    }
}

}  // namespace
}  // namespace pf
