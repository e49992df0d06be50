#include "design/handover/NearestMultiple.hpp"

#include <gtest/gtest.h>

namespace pf {
namespace {

struct MultipleCase {
    const char* label;
    Real value;
    Real step;
    Real expected;
};

// Halves go away from zero, on either side of it; a negative step gives the
// same multiples.
constexpr MultipleCase kMultipleCases[] = {
    {"below half a step", 0.0124, 0.005, 0.010}, {"above half a step", 0.0126, 0.005, 0.015},
    {"exact half, positive", 2.5, 1.0, 3.0},     {"exact half, negative", -2.5, 1.0, -3.0},
    {"negative value", -7.4, 2.0, -8.0},         {"negative step", 7.4, -2.0, 8.0},
    {"already a multiple", 1.2, 0.3, 1.2},
};

class NearestMultipleTest : public ::testing::TestWithParam<MultipleCase> {};

TEST_P(NearestMultipleTest, RoundsToTheNearestWholeStep) {
    const MultipleCase& c = GetParam();
    EXPECT_NEAR(NearestMultiple(c.value, c.step), c.expected, 1.0e-12) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Cases, NearestMultipleTest, ::testing::ValuesIn(kMultipleCases));

}  // namespace
}  // namespace pf
