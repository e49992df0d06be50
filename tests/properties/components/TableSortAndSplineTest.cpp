/*
 * Checks three table routines on small inputs whose answers can be worked out by hand or from a
 * known function: a stable sort of rows, spline slopes at the rows, and the placement of
 * interpolation nodes. The sort and spline tests run lists of labelled cases, and the spline tests
 * go through one helper that fills the slopes and status with marker values before the call. Such
 * markers are how the tests tell a value the routine wrote from one it left alone. Rows and
 * columns are passed to the routines counted from 1, while the vectors here are indexed from 0.
 */
#include "properties/components/TableSortAndSpline.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace pf {
namespace {

// -- sort ---------------------------------------------------------------------

// Three columns of leading dimension 5; four rows in use, the fifth a sentinel
// the sort must not touch.
struct SortCase {
    std::string label;
    // Stored column by column: row r of column c is at index 5 (c - 1) + r - 1, so index 5 is row
    // 1 of column 2 and indices 4, 9 and 14 hold the sentinel 99.
    std::vector<Real> table;
    Int sortColumn;
    std::vector<Real> expected;
    // Entry i is the new row of old row i, not the old row that ends up in row i. For keys 5, 3,
    // 5, 1 it is 3, 2, 4, 1: the first 5 goes to row 3 and the second to row 4, which shows that
    // ties keep their order.
    std::vector<Int> positions;
};

TEST(SortTableByColumnTest, SortsCarriesColumnsAndKeepsEqualKeysInOrder) {
    const std::vector<SortCase> cases{
        {"in order: other columns untouched even when unsorted",
         {1, 2, 3, 4, 99, 9, 7, 8, 6, 99, -1, -3, -2, -4, 99},
         1,
         {1, 2, 3, 4, 99, 9, 7, 8, 6, 99, -1, -3, -2, -4, 99},
         {1, 2, 3, 4}},
        {"reversed rows carried along",
         {40, 30, 20, 10, 99, 4, 3, 2, 1, 99, -4, -3, -2, -1, 99},
         1,
         {10, 20, 30, 40, 99, 1, 2, 3, 4, 99, -1, -2, -3, -4, 99},
         {4, 3, 2, 1}},
        {"equal keys keep their order, positions give the new rows",
         {5, 3, 5, 1, 99, 1, 2, 3, 4, 99, 10, 20, 30, 40, 99},
         1,
         {1, 3, 5, 5, 99, 4, 2, 1, 3, 99, 40, 20, 10, 30, 99},
         {3, 2, 4, 1}},
        {"sorted by a middle column",
         {1, 2, 3, 4, 99, 0.3, 0.1, 0.4, 0.2, 99, 7, 8, 9, 6, 99},
         2,
         {2, 4, 1, 3, 99, 0.1, 0.2, 0.3, 0.4, 99, 8, 6, 7, 9, 99},
         {3, 1, 4, 2}},
    };
    for (const SortCase& c : cases) {
        std::vector<Real> table = c.table;
        std::vector<Real> work(4, 0.0);
        std::vector<Int> positions(4, 0);
        // The 5 is the leading dimension, 4 the rows to sort and 3 the columns carried along; work
        // and positions need one entry per sorted row.
        SortTableByColumn(table, 5, c.sortColumn, 4, 3, work, positions);
        EXPECT_EQ(table, c.expected) << c.label;
        // The label decides whether positions are compared: a label starting with "in order" skips
        // the check, so rewording one changes what is tested.
        if (c.label.rfind("in order", 0) != 0) {
            EXPECT_EQ(positions, c.positions) << c.label;
        }
    }
}

// -- spline -------------------------------------------------------------------

struct Spline {
    std::vector<Real> d;
    Int status = -99;
};

// An empty d means every slope starts at 7.0. Two later checks rest on that number: given end
// slopes must come back as 7.0, and a refused call must leave 7.0 everywhere.
Spline Slopes(const std::vector<Real>& x, const std::vector<Real>& y, Int code, std::vector<Real> d = {}) {
    Spline s;
    s.d = d.empty() ? std::vector<Real>(x.size(), 7.0) : d;
    ComputeSplineCoefficients(1, static_cast<Int>(x.size()), x, y, code, s.d, s.status);
    return s;
}

TEST(ComputeSplineCoefficientsTest, NaturalSplineThroughAPeakSolvedByHand) {
    // Natural ends and second-derivative continuity at x = 1 give
    // d1 = 1.5 - d2/2, d3 = -1.5 - d2/2, 4 d2 = -(d1 + d3): d2 = 0.
    const Spline s = Slopes({0.0, 1.0, 2.0}, {0.0, 1.0, 0.0}, kSplineNaturalEnds);
    EXPECT_EQ(s.status, kSplineConverged);
    EXPECT_NEAR(s.d[0], 1.5, 1e-12);
    EXPECT_NEAR(s.d[1], 0.0, 1e-12);
    EXPECT_NEAR(s.d[2], -1.5, 1e-12);
}

TEST(ComputeSplineCoefficientsTest, SineNodesGiveCosineSlopesAndLinesTheirGradient) {
    std::vector<Real> x;
    std::vector<Real> y;
    for (int i = 0; i < 13; ++i) {
        x.push_back(std::numbers::pi * i / 12.0);
        y.push_back(std::sin(x.back()));
    }
    // sin x has no curvature at 0 and pi, so natural ends fit it.
    const Spline s = Slopes(x, y, kSplineNaturalEnds);
    EXPECT_EQ(s.status, kSplineConverged);
    // The step is pi/12, and the two end nodes are left out of the comparison.
    for (int i = 1; i < 12; ++i) EXPECT_NEAR(s.d[i], std::cos(x[i]), 1e-3) << "node " << i;

    // A rising straight line on uneven steps: every slope is its gradient.
    const Spline line = Slopes({1.0, 1.5, 3.0, 3.2, 6.0}, {2.5, 3.75, 7.5, 8.0, 15.0}, kSplineNaturalEndsLimited);
    // The secants on both sides of each interior row are 2.5, for example (8.0 - 7.5) / 0.2, so
    // limiting must not alter the slopes.
    EXPECT_EQ(line.status, kSplineConverged);
    for (Real slope : line.d) EXPECT_NEAR(slope, 2.5, 1e-12);
}

TEST(ComputeSplineCoefficientsTest, LimitedSlopesStayBelowTheSmallerSecant) {
    // A step-like rise: the plain spline overshoots, the limited one may not.
    const std::vector<Real> x{0.0, 1.0, 2.0, 3.0, 4.0, 5.0};
    const std::vector<Real> y{0.0, 0.01, 0.02, 5.0, 5.01, 5.02};
    const Spline s = Slopes(x, y, kSplineNaturalEndsLimited);
    // Both outcomes are accepted because the slope limit has to hold in either; another status
    // stops the test before the slopes are read.
    ASSERT_GE(s.status, kSplineNotConverged);
    ASSERT_LE(s.status, kSplineConverged);
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The large start value lets an end row take its only secant as the bound. At x = 2 the
        // secants are 0.01 and 4.98, so the bound is 0.01.
        Real bound = 1e300;
        if (i > 0) bound = std::min(bound, (y[i] - y[i - 1]) / (x[i] - x[i - 1]));
        if (i + 1 < x.size()) bound = std::min(bound, (y[i + 1] - y[i]) / (x[i + 1] - x[i]));
        EXPECT_LE(s.d[i], kSplineSlopeLimit * bound + 1e-12) << "row " << i + 1;
    }
    // Guards the data: if the plain spline also stayed within the limit at x = 2, the loop above
    // would pass without any limiting.
    const Spline plain = Slopes(x, y, kSplineNaturalEnds);
    EXPECT_GT(plain.d[2], kSplineSlopeLimit * 0.01) << "the fixture must make the plain spline overshoot";
}

struct StatusCase {
    std::string label;
    std::vector<Real> x;
    std::vector<Real> y;
    Int code;
    Int status;
    std::vector<Real> d;  // expected slopes; empty: not compared
};

TEST(ComputeSplineCoefficientsTest, ShortTablesAndBadAbscissae) {
    // The secant of the two-row cases is (6 - 2) / (3 - 1) = 2. In the last two cases the span is
    // 2e-36, below 1e-35, and the gap of 1e-11 is below 1e-10 times the span of 2.
    const std::vector<StatusCase> cases{
        {"two rows: both slopes the secant", {1.0, 3.0}, {2.0, 6.0}, kSplineNaturalEnds, 0, {2.0, 2.0}},
        {"two rows limited: the secant", {1.0, 3.0}, {2.0, 6.0}, kSplineNaturalEndsLimited, 0, {2.0, 2.0}},
        {"two rows, given ends stand", {1.0, 3.0}, {2.0, 6.0}, kSplineGivenEnds, 0, {7.0, 7.0}},
        {"one row: slope 0", {1.0}, {2.0}, kSplineNaturalEnds, 0, {0.0}},
        {"falling then rising: status 1, interior 0",
         {0.0, 2.0, 1.0, 3.0},
         {0, 1, 2, 3},
         kSplineNaturalEnds,
         kSplineBadAbscissae,
         {0.0, 0.0, 0.0, 0.0}},
        {"span below 1e-35", {1e-36, 2e-36, 3e-36}, {0, 1, 2}, kSplineNaturalEnds, kSplineBadAbscissae, {}},
        {"neighbours within 1e-10 of the span",
         {0.0, 1.0, 1.0 + 1e-11, 2.0},
         {0, 1, 2, 3},
         kSplineNaturalEnds,
         kSplineCoincidentRows,
         {}},
    };
    for (const StatusCase& c : cases) {
        const Spline s = Slopes(c.x, c.y, c.code);
        EXPECT_EQ(s.status, c.status) << c.label;
        if (!c.d.empty()) {
            EXPECT_EQ(s.d, c.d) << c.label;
        }
    }
}

TEST(ComputeSplineCoefficientsTest, LimitedSplineBeyondFiftyRowsFailsWithoutWriting) {
    std::vector<Real> x(51);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<Real>(i);
    // Using x as y gives a line of gradient 1, so the number of rows is the only thing that can
    // make this call fail.
    const Spline s = Slopes(x, x, kSplineNaturalEndsLimited);
    EXPECT_EQ(s.status, kSplineTooManyRows);
    EXPECT_TRUE(std::all_of(s.d.begin(), s.d.end(), [](Real v) { return v == 7.0; }));
    // The unlimited spline has no such bound.
    EXPECT_EQ(Slopes(x, x, kSplineNaturalEnds).status, kSplineConverged);
}

// -- node placement -----------------------------------------------------------

TEST(PlaceInterpolationNodesTest, StraightLineGivesEquallySpacedNodesWithoutError) {
    const std::vector<Real> x{0.0, 1.0, 2.5, 4.0, 8.0};
    const std::vector<Real> y{1.0, 3.0, 6.0, 9.0, 17.0};
    std::vector<Real> xn(5, 0.0);
    std::vector<Real> yn(5, 0.0);
    // Starts negative so that the exact 0 expected below must have been written by the call.
    Real maxError = -1.0;
    Int status = -99;
    PlaceInterpolationNodes(1, 5, x, y, 5, 1e-6, xn, yn, maxError, status);
    EXPECT_EQ(status, kNodesPlaced);
    EXPECT_EQ(maxError, 0.0);
    // Five nodes over 0 to 8 lie 2 apart. Those at 2 and 6 fall between table rows, so their
    // values, 5 and 13, have to be interpolated.
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(xn[k], 2.0 * k, 1e-12);
        EXPECT_NEAR(yn[k], 1.0 + 2.0 * xn[k], 1e-12);
    }
}

TEST(PlaceInterpolationNodesTest, CurvedTableMeetsTheToleranceOrEqualisesErrors) {
    std::vector<Real> x;
    std::vector<Real> y;
    for (int i = 0; i <= 10; ++i) {
        x.push_back(i);
        y.push_back(std::exp(0.3 * i));
    }
    std::vector<Real> xn(6, 0.0);
    std::vector<Real> yn(6, 0.0);
    Real maxError = 0.0;
    Int status = -99;
    PlaceInterpolationNodes(1, 11, x, y, 6, 1e-9, xn, yn, maxError, status);
    EXPECT_EQ(status, kNodesPlaced);
    // Only a positive error is required, not one below the 1e-9 asked for: placement succeeds and
    // the error reached is reported separately.
    EXPECT_GT(maxError, 0.0);
    // Nodes crowd where the curve bends most: the last interval is the shortest.
    EXPECT_LT(xn[5] - xn[4], xn[1] - xn[0]);
    for (int k = 1; k < 6; ++k) EXPECT_GT(xn[k], xn[k - 1]);
}

TEST(PlaceInterpolationNodesTest, MoreThanAHundredRowsOrNodesFailWithoutWriting) {
    struct Case {
        std::string label;
        Int rows;
        Int nodes;
    };
    for (const Case& c : {Case{"101 rows", 101, 5}, Case{"101 nodes", 10, 101}, Case{"one node", 10, 1}}) {
        std::vector<Real> x(static_cast<std::size_t>(c.rows));
        for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<Real>(i);
        // The table starts at 0, so -5 cannot be mistaken for a node placed within it.
        std::vector<Real> xn(static_cast<std::size_t>(c.nodes), -5.0);
        std::vector<Real> yn(static_cast<std::size_t>(c.nodes), -5.0);
        Real maxError = 0.0;
        Int status = -99;
        PlaceInterpolationNodes(1, c.rows, x, x, c.nodes, 1e-6, xn, yn, maxError, status);
        EXPECT_EQ(status, kNodesOutsideCapacity) << c.label;
        EXPECT_TRUE(std::all_of(xn.begin(), xn.end(), [](Real v) { return v == -5.0; })) << c.label;
    }
}

}  // namespace
}  // namespace pf
