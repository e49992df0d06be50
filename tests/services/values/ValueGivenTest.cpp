#include "services/values/ValueGiven.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace pf {
namespace {

struct GivenCase {
    const char* label;
    Real x;
    Int given;
};

TEST(IsValueGiven, HoldsAtItsBoundaries) {
    const GivenCase cases[] = {
        {"marker", 1.0e-20, 0},        {"lower edge inclusive", 1.0e-21, 1},
        {"upper edge inclusive", 1.0e-19, 1}, {"just inside low", 1.0000001e-21, 0},
        {"just inside high", 0.9999999e-19, 0}, {"1e15 is given", 1.0e15, 1},
        {"above 1e15", 1.000001e15, 0}, {"negative", -5.0, 1},
        {"zero", 0.0, 1},              {"huge negative", -1.0e30, 1},
        {"NaN counts as given", std::numeric_limits<Real>::quiet_NaN(), 1},
        {"infinity", std::numeric_limits<Real>::infinity(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValueGiven(c.x), c.given) << c.label;
}

TEST(DiffersFromNotGiven, IsTheExactMarkerTest) {
    EXPECT_FALSE(DiffersFromNotGiven(1.0e-20));
    EXPECT_FALSE(DiffersFromNotGiven(1.05e-20));  // difference 5e-22
    EXPECT_TRUE(DiffersFromNotGiven(0.0));
    EXPECT_TRUE(DiffersFromNotGiven(2.0e-20));
    EXPECT_TRUE(DiffersFromNotGiven(std::numeric_limits<Real>::quiet_NaN()));
    EXPECT_FALSE(DiffersFromNotGivenMarker(1.0e-20));
    EXPECT_TRUE(DiffersFromNotGivenMarker(-1.0));
}

}  // namespace
}  // namespace pf
