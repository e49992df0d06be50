// Gap fills of flagged columns of a legacy data set.
#include <gtest/gtest.h>

#include <vector>

#include "properties/legacy/LegacyDataSetInput.hpp"
#include "support/Types.hpp"

namespace pf {
namespace {

// Gaps are recognised by this value, and the exact comparisons below rely on it being equal to
// itself.
constexpr Real kMissing = NotGivenReal;

// One column before and after filling; flags and values go by point, and fills is the number of
// gaps that get a value.
struct ColumnCase {
    const char* label;
    std::vector<Int> flags;
    std::vector<Real> column;
    std::vector<Real> expected;
    Int fills;
};

// A gap with given flagged values on both sides takes their mean, (2 + 4) / 2 = 3, whatever the
// spacing of the points; with one side given it takes that value unchanged.
TEST(FillFlaggedColumnGaps, FillsFromTheGivenNeighboursAtFlaggedPositionsOnly) {
    const std::vector<ColumnCase> cases{
        {"mean of last and next", {1, 1, 1}, {2.0, kMissing, 4.0}, {2.0, 3.0, 4.0}, 1},
        {"last alone at the end", {1, 1, 1}, {2.0, 3.0, kMissing}, {2.0, 3.0, 3.0}, 1},
        {"next fills every earlier gap", {1, 1, 1, 1}, {kMissing, kMissing, 5.0, 6.0}, {5.0, 5.0, 5.0, 6.0}, 2},
        // Second-liquid points 3 and 5, a value given at point 3 only: point 5
        // takes point 3's value, points 1, 2 and 4 are not second-liquid points.
        {"second-liquid points 3 and 5",
         {0, 0, 1, 0, 1},
         {kMissing, kMissing, 4100.0, kMissing, kMissing},
         {kMissing, kMissing, 4100.0, kMissing, 4100.0},
         1},
        // Point 2's 9 is not a last given value: points 3 and 4 take point 1's.
        {"unflagged value is not remembered", {1, 0, 1, 1}, {5.0, 9.0, kMissing, kMissing}, {5.0, 9.0, 5.0, 5.0}, 2},
        {"nothing given", {1, 1}, {kMissing, kMissing}, {kMissing, kMissing}, 0},
    };
    for (const ColumnCase& c : cases) {
        std::vector<Real> column = c.column;
        // Starting from 10 shows that the function adds to the caller's counter instead of setting
        // it: one fill must give 11.
        Int fills = 10;
        FillFlaggedColumnGaps(c.flags, column, fills);
        EXPECT_EQ(column, c.expected) << c.label;
        EXPECT_EQ(fills, 10 + c.fills) << c.label;
    }
}

// As above, with an x for each point, since these fills depend on the distance between points.
struct LineCase {
    const char* label;
    std::vector<Real> x;
    std::vector<Real> y;
    std::vector<Real> expected;
    Int fills;
};

// Between 1 and 4 the slope is (11 - 2) / (4 - 1) = 3, so x = 2 gets 2 + 3 = 5. Beyond the given
// values the line through the two nearest is extended: from 8 and 11, x = 1 gets 8 - 2 * 3 = 2.
// Two neighbours at the same x give no slope, so one of their values is taken as it stands.
TEST(FillFlaggedGapsLinearly, IsExactOnLinearDataAndLeavesOneSidedSingleNeighboursMissing) {
    // y = 3 x - 1 on x = 1 to 4.
    const std::vector<LineCase> cases{
        {"between 1 and 4", {1, 2, 3, 4}, {2.0, kMissing, kMissing, 11.0}, {2.0, 5.0, 8.0, 11.0}, 2},
        {"extended below 3 and 4", {1, 2, 3, 4}, {kMissing, kMissing, 8.0, 11.0}, {2.0, 5.0, 8.0, 11.0}, 2},
        {"extended above 1 and 2", {1, 2, 3, 4}, {2.0, 5.0, kMissing, kMissing}, {2.0, 5.0, 8.0, 11.0}, 2},
        {"one given value stays alone",
         {1, 2, 3, 4},
         {kMissing, kMissing, 8.0, kMissing},
         {kMissing, kMissing, 8.0, kMissing},
         0},
        {"equal x between: the lower neighbour", {1, 3, 1}, {4.0, kMissing, 9.0}, {4.0, 4.0, 9.0}, 1},
        {"equal x above: the farther point", {1, 2, 2}, {kMissing, 6.0, 9.0}, {9.0, 6.0, 9.0}, 1},
        {"equal x below: the nearer point", {1, 1, 2}, {4.0, 6.0, kMissing}, {4.0, 6.0, 6.0}, 1},
    };
    for (const LineCase& c : cases) {
        std::vector<Real> y = c.y;
        Int fills = 0;
        // The parentheses matter: they make one flag of 1 per point, where braces would make a
        // list of two numbers.
        FillFlaggedGapsLinearly(std::vector<Int>(c.x.size(), 1), c.x, y, fills);
        // Stops here on a size mismatch, as the loop indexes both vectors by the length of y.
        ASSERT_EQ(y.size(), c.expected.size());
        for (std::size_t i = 0; i < y.size(); ++i) EXPECT_DOUBLE_EQ(y[i], c.expected[i]) << c.label << " at " << i + 1;
        EXPECT_EQ(fills, c.fills) << c.label;
    }
}

TEST(FillFlaggedGapsLinearly, UnflaggedPointsStayMissing) {
    std::vector<Real> y{2.0, kMissing, kMissing, 11.0};
    Int fills = 0;
    // Point 2 is a gap without a flag. Point 3 is filled from points 1 and 4, 2 + 3 * (3 - 1) = 8,
    // and is the only fill counted.
    FillFlaggedGapsLinearly({1, 0, 1, 1}, {1, 2, 3, 4}, y, fills);
    EXPECT_EQ(y[1], kMissing);
    EXPECT_DOUBLE_EQ(y[2], 8.0);
    EXPECT_EQ(fills, 1);
}

}  // namespace
}  // namespace pf
