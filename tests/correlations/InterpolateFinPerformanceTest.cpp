#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "correlations/FinPerformance.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/FinTypeData.hpp"

namespace pf {
namespace {

constexpr Real kRelative = 1.0e-12;  // the look-up is exp and log of a few terms

//! One performance point of a fin's table.
struct Point {
    Real re, f, j;
};

//! A fin's table in the slot's place of `finTypeData`, as the transfer into
//! the calculation stores writes it: the logarithms of its points, and the
//! flat indexes of its first and last point.
void SetTable(Int slot, const std::vector<Point>& points) {
    FinTypeData& d = finTypeData;
    Int p = 0;
    for (const Point& q : points) {
        ++p;
        d.LogReynoldsNumbers(p, slot) = std::log(q.re);
        d.LogFrictionFactors(p, slot) = std::log(q.f);
        d.LogColburnFactors(p, slot) = std::log(q.j);
    }
    d.FirstPerformancePoint(slot) = 16 * (slot - 1) + 1;
    d.LastPerformancePoint(slot) = d.FirstPerformancePoint(slot) + p - 1;
}

// The tables of the cases. Falling f Re and j Re across them test the
// laminar lines below the first point: f1 Re1 of 50, 30, 12 and 10 against
// f Re = 20, j1 Re1 of 10, 4, 1.5 and 2 against j Re = 2.5.
const std::vector<Point> kThreePoints{{1000, 0.05, 0.01}, {3000, 0.02, 0.005}, {10000, 0.01, 0.0025}};
const std::vector<Point> kFirstAboveTheLine{{1000, 0.03, 0.004}, {10000, 0.008, 0.001}};
const std::vector<Point> kFirstBelowTheLine{{1000, 0.012, 0.0015}, {10000, 0.006, 0.0008}};
const std::vector<Point> kLowReynolds{{50, 0.2, 0.04}, {100, 0.05, 0.02}};
// f = 0.5 Re^-0.5 and j = 0.2 Re^-0.4: straight lines in the logarithms,
// which the shape-keeping cubic follows exactly.
const std::vector<Point> kPowerLaw{{100, 0.05, 0.03169786384922227},
                                   {1000, 0.015811388300841896, 0.012619146889603864},
                                   {10000, 0.005, 0.005023772863019159},
                                   {100000, 0.0015811388300841897, 0.0019999999999999996}};
const std::vector<Point> kOnePoint{{2000, 0.02, 0.005}};

struct Case {
    const char* label;
    const std::vector<Point>* table;
    Int slot;
    Real re;
    Real f, j;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

const Case kCases[] = {
    // At the points: the points themselves, in any slot.
    {"FirstPoint", &kThreePoints, 3, 1000, 0.05, 0.01},
    {"MiddlePoint", &kThreePoints, 3, 3000, 0.02, 0.005},
    {"LastPoint", &kThreePoints, 3, 10000, 0.01, 0.0025},
    {"LastPointOfTheLastSlot", &kThreePoints, 20, 10000, 0.01, 0.0025},
    // Between them: the power law of a power-law table.
    {"PowerLawBetweenTheFirstPoints", &kPowerLaw, 3, 300, 0.028867513459481287, 0.0204259137520027},
    {"PowerLawBetweenTheLastPoints", &kPowerLaw, 3, 5000, 0.007071067811865475, 0.0066289080346799735},
    // Below the first point f and j rise as Re^-0.6 from it: 0.05 x 2^0.6,
    // 0.01 x 2^0.6 at Re 500 (f Re 37.9, j Re 7.6: above the lines).
    {"BelowFallsAsReToTheMinus06", &kThreePoints, 3, 500, 0.0757858283255199, 0.01515716566510398},
    // Above the last point they fall as Re^-0.2: 0.01 x 2^-0.2, 0.0025 x 2^-0.2.
    {"AboveFallsAsReToTheMinus02", &kThreePoints, 3, 20000, 0.008705505632961241, 0.0021763764082403103},
    // Far below, the Re^-0.6 line drops under f Re = 20 and j Re = 2.5 (0.79
    // and 0.16 at Re 10): the laminar lines hold, 20/10 and 2.5/10.
    {"FarBelowHeldOnTheLaminarLines", &kThreePoints, 3, 10, 2.0, 0.25},
    // f1 Re1 = 30, j1 Re1 = 4: at Re 100 the Re^-0.6 values 0.1194 and 0.0159
    // lie under the lines, 20/100 and 2.5/100 hold; at Re 500 they do not
    // (0.03 x 2^0.6 = 0.0455 > 0.04, 0.004 x 2^0.6 = 0.00606 > 0.005).
    {"FRe30HeldAtTwentyOverRe", &kFirstAboveTheLine, 3, 100, 0.2, 0.025},
    {"FRe30NearTheTableOnTheMinus06Line", &kFirstAboveTheLine, 3, 500, 0.04547149699531194, 0.0060628662660415925},
    // f1 Re1 = 12 and j1 Re1 = 1.5 lie under the lines: below the table f and j
    // stay on f Re = 12 and j Re = 1.5 (12/500, 1.5/500; 12/10, 1.5/10).
    {"FRe12HeldAtTwelveOverRe", &kFirstBelowTheLine, 3, 500, 0.024, 0.003},
    {"FRe12FarBelow", &kFirstBelowTheLine, 3, 10, 1.2, 0.15},
    {"JRe2FarBelow", &kLowReynolds, 3, 25, 0.4, 0.08},
    // No line above the table: 0.05 x 2^-0.2 although f Re is 8.7 there.
    {"NoLaminarLineAboveTheTable", &kLowReynolds, 3, 200, 0.043527528164806206, 0.017411011265922482},
    // One point: the point at its Re, the two power laws either side.
    {"OnePointAtItsRe", &kOnePoint, 3, 2000, 0.02, 0.005},
    {"OnePointBelow", &kOnePoint, 3, 1000, 0.03031433133020796, 0.00757858283255199},
    {"OnePointAbove", &kOnePoint, 3, 4000, 0.017411011265922482, 0.004352752816480621},
    {"OnePointInTheLastSlot", &kOnePoint, 20, 4000, 0.017411011265922482, 0.004352752816480621},
    // A Reynolds number below 0.1, a zero flow among them, is taken as 0.1,
    // on the laminar lines there: 20/0.1 and 2.5/0.1.
    {"ZeroReynoldsTakenAsOneTenth", &kThreePoints, 3, 0.0, 200.0, 25.0},
    {"NegativeReynoldsTakenAsOneTenth", &kThreePoints, 3, -5.0, 200.0, 25.0},
};

class FinTableLookUp : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ResetStore(finTypeData); }
    void TearDown() override { ResetStore(finTypeData); }
};

TEST_P(FinTableLookUp, GivesTheTableValueOrItsExtension) {
    const Case& c = GetParam();
    SetTable(c.slot, *c.table);
    // A neighbouring slot's table must not be read.
    if (c.slot > 1) SetTable(c.slot - 1, {{10, 9.0, 9.0}, {1.0e6, 9.0, 9.0}});
    Real f = NotGivenReal;
    Real j = NotGivenReal;
    InterpolateFinPerformance(c.slot, c.re, f, j);
    EXPECT_NEAR(f, c.f, kRelative * c.f);
    EXPECT_NEAR(j, c.j, kRelative * c.j);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinTableLookUp, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FinTableLookUp, FallsSteadilyAndWithoutStepsAcrossTheWholeRange) {
    // From Re 1 to 1e6: below the table, through its three points, above it.
    // f and j never rise with Re and never jump, at the table's ends and at
    // the laminar lines included.
    SetTable(3, kThreePoints);
    Real lastF = 0.0;
    Real lastJ = 0.0;
    for (Int k = 0; k <= 600; ++k) {
        const Real re = std::pow(10.0, 0.01 * static_cast<Real>(k));
        Real f = 0.0;
        Real j = 0.0;
        InterpolateFinPerformance(3, re, f, j);
        if (k > 0) {
            SCOPED_TRACE(re);
            EXPECT_LE(f, lastF);
            EXPECT_LE(j, lastJ);
            // A step of 1/100 decade: 2.3 % along Re^-1, a jump would be more.
            EXPECT_GT(f, 0.95 * lastF);
            EXPECT_GT(j, 0.95 * lastJ);
        }
        lastF = f;
        lastJ = j;
    }
}

TEST_F(FinTableLookUp, SlotWithoutItsTableIsAnInternalError) {
    Real f = 0.0;
    Real j = 0.0;
    // Never transferred: no points.
    EXPECT_THROW(InterpolateFinPerformance(4, 1000, f, j), InternalError);
    // Points that run into the next slot's.
    SetTable(4, kThreePoints);
    finTypeData.LastPerformancePoint(4) = 16 * 4 + 1;
    EXPECT_THROW(InterpolateFinPerformance(4, 1000, f, j), InternalError);
    EXPECT_THROW(InterpolateFinPerformance(21, 1000, f, j), InternalError);
}

}  // namespace
}  // namespace pf
