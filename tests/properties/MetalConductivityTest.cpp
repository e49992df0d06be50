#include "properties/MetalConductivity.hpp"

#include <gtest/gtest.h>

#include <string>

namespace pf {
namespace {

struct Case {
    const char* label;
    Int metal;
    Real temperature_K;
    Real expected;   //!< [W/(m K)]
    Real tolerance;  //!< [W/(m K)]
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

// The table itself: its points, the interpolation between them and the ends.
const Case kTableCases[] = {
    {"AluminiumAtATablePoint", kMetalAluminium, 300, 165, 1e-12},
    {"AluminiumAt100K", kMetalAluminium, 100, 148, 1e-12},
    {"AluminiumHalfwayBetween200And300K", kMetalAluminium, 250, 162.5, 1e-12},
    {"TitaniumFallsBetween300And500K", kMetalTitanium, 400, 21, 1e-12},
    {"StainlessAbove1000KKeepsThe1000KValue", kMetalStainless, 1500, 24, 1e-12},
    {"Exactly1000KIsThe1000KValue", kMetalTitanium, 1000, 22, 1e-12},
    {"Exactly4KIsThe4KValueUnbounded", kMetalStainless, 4, 0.25, 1e-12},
    // Below 4 K the 4-20 K line runs on: 11 - 4/16 x 44 = 0 at 0 K, held up
    // to half the 4 K value.
    {"AluminiumAt0KHeldAtHalfThe4KValue", kMetalAluminium, 0, 5.5, 1e-12},
    // 0.25 - 3/16 x 1.65 = -0.059375 at 1 K, held up to 0.125.
    {"StainlessAt1KHeldAtHalfThe4KValue", kMetalStainless, 1, 0.125, 1e-12},
    {"TitaniumAt3_5KOnThe4To20KLine", kMetalTitanium, 3.5, 0.5 - 0.5 / 16 * 3.5, 1e-12},
    {"UnknownMetal0", 0, 300, 10, 0},
    {"UnknownMetal4", 4, 20, 10, 0},
    {"UnknownNegativeMetal", -1, 1500, 10, 0},
};

// Published values. Incropera, DeWitt, Bergman and Lavine, Fundamentals of
// Heat and Mass Transfer, 6th ed., Table A.1 (AISI 304 stainless steel and
// pure titanium). The engine's table rounds to two digits at its points (1 %)
// and is linear between 300 K and 500 K (3 % at 400 K).
const Case kPublishedCases[] = {
    {"Stainless304At300K_Incropera14_9", kMetalStainless, 300, 14.9, 0.01 * 14.9},
    {"Stainless304At400K_Incropera16_6", kMetalStainless, 400, 16.6, 0.03 * 16.6},
    {"TitaniumAt300K_Incropera21_9", kMetalTitanium, 300, 21.9, 0.01 * 21.9},
    {"TitaniumAt400K_Incropera20_4", kMetalTitanium, 400, 20.4, 0.03 * 20.4},
};

class MetalConductivityTest : public ::testing::TestWithParam<Case> {};

TEST_P(MetalConductivityTest, GivesTheConductivity) {
    const Case& c = GetParam();
    EXPECT_NEAR(GetMetalConductivity(c.metal, c.temperature_K), c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Table, MetalConductivityTest, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(Published, MetalConductivityTest, ::testing::ValuesIn(kPublishedCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
