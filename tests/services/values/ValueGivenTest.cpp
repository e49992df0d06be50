/*
 * Checks the tests for a value that was not given, which is marked by a real near 1e-20, and the
 * routine that sets six reals to that marker. IsValueGiven, DiffersFromNotGiven and
 * ReadsAsNotGiven differ in their bounds and in how they treat the sign, so each is tried on both
 * sides of its limits.
 */
#include "services/values/ValueGiven.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <span>

namespace pf {
namespace {

struct GivenCase {
    const char* label;
    Real x;
    bool given;      //!< IsValueGiven
    bool notMarker;  //!< DiffersFromNotGiven
};

// The two tests side by side: they agree on the marker and on ordinary values,
// and differ near the marker and above 1e15.
TEST(ValueGiven, TheGivenTestAndTheExactMarkerTestHoldAtTheirBoundaries) {
    constexpr Real nan = std::numeric_limits<Real>::quiet_NaN();
    constexpr Real inf = std::numeric_limits<Real>::infinity();
    // IsValueGiven rejects values strictly between 1e-21 and 1e-19 and those above 1e15.
    // DiffersFromNotGiven looks only for the marker itself with a small margin: 1.05e-20 still
    // matches, 2e-20 does not.
    const GivenCase cases[] = {
        {"marker", 1.0e-20, false, false},
        {"within 1e-21 of the marker", 1.05e-20, false, false},
        {"twice the marker", 2.0e-20, false, true},
        {"lower edge inclusive", 1.0e-21, true, true},
        {"upper edge inclusive", 1.0e-19, true, true},
        {"just inside low", 1.0000001e-21, false, true},
        {"just inside high", 0.9999999e-19, false, true},
        {"1e15 is given", 1.0e15, true, true},
        {"above 1e15", 1.000001e15, false, true},
        {"infinity", inf, false, true},
        {"negative", -5.0, true, true},
        {"zero", 0.0, true, true},
        {"huge negative", -1.0e30, true, true},
        {"NaN counts as given", nan, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValueGiven(c.x), c.given) << c.label;
        EXPECT_EQ(DiffersFromNotGiven(c.x), c.notMarker) << c.label;
    }
}

TEST(ReadsAsNotGiven, AppliesTheEnginesRuleToTheMagnitude) {
    // The sign is ignored here, so -1.1e15 reads as not given, whereas IsValueGiven accepts even
    // -1e30.
    for (Real x : {1.0e-20, -1.0e-20, 5.0e-21, 1.1e15, -1.1e15, 1.0e300}) EXPECT_TRUE(ReadsAsNotGiven(x)) << x;
    for (Real x : {0.0, 1.0e-21, 1.0e-19, 1.0e15, -1.0e15, -3.0, 2.5e6}) EXPECT_FALSE(ReadsAsNotGiven(x)) << x;
}

// Six reals of a longer run become the marker; their neighbours stay.
TEST(ResetSixToNotGiven, SetsExactlySixRealsToTheMarker) {
    std::array<Real, 8> values{-1.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
    // Covers elements 1 to 6 of the eight, leaving -1.0 and 7.0 as guards against writing one too
    // far on either side.
    ResetSixToNotGiven(std::span<Real, 6>(values.data() + 1, 6));
    EXPECT_EQ(values, (std::array<Real, 8>{-1.0, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal,
                                           NotGivenReal, 7.0}));
}

}  // namespace
}  // namespace pf
