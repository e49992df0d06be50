/*
 * Checks how a table of temperatures and specific heats becomes columns of temperature, enthalpy
 * and quality, with intervals split into equal steps when the requested count differs from the
 * given one. The tests go through one helper, which passes the points on and returns the count
 * that the routine leaves behind. A fresh marked table in each case lets a test tell written slots
 * from untouched ones.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "properties/input/SubdivideTable.hpp"

namespace pf {
namespace {

constexpr Int kSlots = 26;

//! The output table: temperature, enthalpy and quality columns of 26 slots.
struct Table {
    // The three columns lie end to end and points count from 1, so T(1) is values[0], h(1) is
    // values[26] and x(1) is values[52].
    std::array<Real, 3 * kSlots> values{};
    Table() { values.fill(-7.0); }
    Real T(Int point) const { return values[static_cast<std::size_t>(point - 1)]; }
    Real h(Int point) const { return values[static_cast<std::size_t>(kSlots + point - 1)]; }
    Real x(Int point) const { return values[static_cast<std::size_t>(2 * kSlots + point - 1)]; }
};

// `requested` is a local copy that the routine overwrites with the number of points it made: asked
// for 3 with two points given, it comes back as 6.
Int Subdivide(const std::vector<Real>& T_K, const std::vector<Real>& cp, Real quality, Int requested, Table& table) {
    SubdivideTable(static_cast<Int>(T_K.size()), T_K, cp, quality, kSlots, requested, table.values);
    return requested;
}

// The trapezium integral is exact for a specific heat linear in T: from 300 K
// at 2000 J/(kg K) to 310 K at 2200 J/(kg K) the enthalpy rises by 10 x 2100.
TEST(SubdivideTableTest, TwoPointsDividedIntoFiveStepsIntegrateLinearCpExactly) {
    struct Case {
        const char* label;
        Int requested;
        std::vector<Real> T_K, h;
    };
    const Case cases[] = {
        {"asked for another count", 3, {300, 302, 304, 306, 308, 310}, {0, 4040, 8160, 12360, 16640, 21000}},
        {"asked for the given count", 2, {300, 310}, {0, 21000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Table table;
        const Int count = Subdivide({300.0, 310.0}, {2000.0, 2200.0}, 1.0, c.requested, table);
        ASSERT_EQ(count, static_cast<Int>(c.T_K.size()));
        for (Int i = 1; i <= count; ++i) {
            EXPECT_NEAR(table.T(i), c.T_K[static_cast<std::size_t>(i - 1)], 1e-12) << i;
            EXPECT_NEAR(table.h(i), c.h[static_cast<std::size_t>(i - 1)], 1e-9) << i;
            EXPECT_EQ(table.x(i), 1.0) << i;
        }
        EXPECT_EQ(table.T(count + 1), -7.0);  // nothing written beyond the points
    }
}

TEST(SubdivideTableTest, StepsPerIntervalByTableLength) {
    struct Case {
        const char* label;
        Int n;
        Int requested;
        Int expected;
    };
    // The requested count matters just by equalling n or not. Three points have 2 intervals of 3
    // steps, 2 x 3 + 1 = 7, though 9 were asked for; four points give 3 x 2 + 1 = 7.
    const Case cases[] = {
        {"one point", 1, 4, 1},          {"three points: 3 steps", 3, 9, 7}, {"four points: 2 steps", 4, 1, 7},
        {"five points: never", 5, 9, 5}, {"asked as given", 4, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<Real> T_K, cp;
        for (Int i = 0; i < c.n; ++i) {
            T_K.push_back(300.0 + 10.0 * static_cast<Real>(i));
            cp.push_back(1000.0 + 100.0 * static_cast<Real>(i));  // linear in T: h = 100 T' + 5 T'^2 from 300 K
        }
        Table table;
        const Int count = Subdivide(T_K, cp, 0.0, c.requested, table);
        EXPECT_EQ(count, c.expected);
        const Real span_K = T_K.back() - 300.0;
        EXPECT_NEAR(table.T(count), T_K.back(), 1e-9);
        // For three points the span is 20 K: 20000 + 2000 = 22000, the same as the trapezia 10 x
        // 1050 + 10 x 1150.
        EXPECT_NEAR(table.h(count), 1000.0 * span_K + 5.0 * span_K * span_K, 1e-6);
    }
}

TEST(SubdivideTableTest, EqualTemperaturesDivideByNothing) {
    for (const Int requested : {3, 4}) {  // as given, and divided into 3 steps
        SCOPED_TRACE(requested);
        Table table;
        const Int count = Subdivide({300.0, 300.0, 310.0}, {2000.0, 2100.0, 2200.0}, 0.0, requested, table);
        for (Int i = 1; i <= count; ++i) EXPECT_TRUE(std::isfinite(table.h(i))) << i;
        // The first interval has no width, so it adds no enthalpy; point 2 stays at 0 whether it
        // is a given point or a subdivision step.
        EXPECT_EQ(table.h(2), 0.0);
        EXPECT_NEAR(table.h(count), 10.0 * 2150.0, 1e-9);
    }
}

TEST(SubdivideTableTest, MorePointsThanTheColumnsHoldIsAnInternalError) {
    std::vector<Real> T_K(27), cp(27, 1000.0);
    for (std::size_t i = 0; i < T_K.size(); ++i) T_K[i] = 300.0 + static_cast<Real>(i);
    Table table;
    EXPECT_THROW(Subdivide(T_K, cp, 0.0, 27, table), InternalError);
    // The marker in the first slot proves that the count is refused before the temperature column
    // is begun.
    EXPECT_EQ(table.T(1), -7.0);
}

}  // namespace
}  // namespace pf
