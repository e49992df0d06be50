#include "properties/input/CurveCoverage.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace pf {
namespace {

constexpr Real NG = NotGivenReal;

// The reach of a curve against its stream's end temperatures: a curve falls
// short with a single point, or when an end lies beyond its span by more than
// the tolerance; an end not given asks nothing.
struct CoverageCase {
    const char* label;
    std::vector<Real> temperatures;  //!< [K], not given points among them
    StreamEndTemperatures ends;
    Int points;
    Real uncovered;  //!< the end beyond the curve, NG when none
    bool falls;
};

const CoverageCase kCoverageCases[] = {
    {"covering curve", {288.15, 293.15, NG, 343.15}, {293.15, 333.15}, 3, NG, false},
    {"ends on the curve ends", {293.15, 333.15}, {293.15, 333.15}, 2, NG, false},
    {"ends within the tolerance", {293.15, 333.15}, {293.145, 333.155}, 2, NG, false},
    {"outlet above the curve", {288.15, 293.15, 303.15}, {293.15, 333.15}, 3, 333.15, true},
    {"inlet below the curve, points in any order", {343.15, 303.15}, {293.15, 333.15}, 2, 293.15, true},
    {"one point", {288.15}, {NG, NG}, 1, NG, true},
    {"no point", {NG, NG}, {293.15, 333.15}, 0, NG, false},
    {"ends not given", {288.15, 293.15}, {NG, NG}, 2, NG, false},
};

void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.label; }

class CurveCoverageTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(CurveCoverageTest, FindsThePointsSpanAndAnUncoveredEnd) {
    const CoverageCase& c = GetParam();
    const CurveCoverage coverage = FindCurveCoverage(c.temperatures, c.ends);
    EXPECT_EQ(coverage.points, c.points);
    EXPECT_EQ(coverage.uncovered_K, c.uncovered);
    EXPECT_EQ(CurveFallsShort(coverage), c.falls);
}

INSTANTIATE_TEST_SUITE_P(Curves, CurveCoverageTest, ::testing::ValuesIn(kCoverageCases), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace
}  // namespace pf
