#include "services/units/UnitsOfMeasure.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "stores/services/UnitTables.hpp"

namespace pf {
namespace {

// Conversion factors to SI from the exact unit definitions (NIST Special
// Publication 811, 2008, appendix B): 1 in = 0.0254 m, 1 ft = 0.3048 m,
// 1 lb = 0.45359237 kg, 1 kgf = 9.80665 N, 1 Btu(IT) = 1055.05585262 J,
// 1 Btu/lb = 2326 J/kg, 1 kcal(IT) = 4186.8 J, 1 degF = 5/9 K.
constexpr Real kFoot = 0.3048;
constexpr Real kPound = 0.45359237;
constexpr Real kBtu = 1055.05585262;
constexpr Real kHour = 3600.0;
constexpr Real kFahrenheit = 5.0 / 9.0;
constexpr Real kPi = 3.14159265358979;

struct FactorCase {
    const char* label;
    Int entry, column;
    Real published;  //!< the SI value of one user unit
    Real tolerance;  //!< half a unit in the last digit the table is given to
};

void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.label; }

const FactorCase kFactorCases[] = {
    {"degF", 1, 2, kFahrenheit, 5e-9},
    {"degF_zero_in_K", 2, 2, 273.15 - 32.0 * kFahrenheit, 5e-6},
    {"degC_zero_in_K", 2, 1, 273.15, 0.0},
    {"lb_per_ft3", 3, 2, kPound / (kFoot * kFoot * kFoot), 5e-5},
    {"kJ_per_kg_K", 4, 1, 1000.0, 0.0},
    {"Btu_per_lb_F", 4, 2, 4186.8, 0.0},
    {"kcal_per_kg_K", 4, 3, 4186.8, 0.0},
    {"centipoise", 5, 2, 0.001, 0.0},
    {"Btu_per_h_ft_F", 6, 2, kBtu / (kHour * kFoot * kFahrenheit), 5e-6},
    {"kcal_per_h_m_K", 6, 3, 4186.8 / kHour, 5e-4},
    {"dyne_per_cm", 7, 3, 0.001, 0.0},
    {"bar", 8, 1, 1.0e5, 0.0},
    {"psi", 8, 2, kPound * 9.80665 / (0.0254 * 0.0254), 5e-3},
    {"kgf_per_cm2", 8, 3, 98066.5, 0.0},
    {"Btu_per_lb", 9, 2, 2326.0, 0.0},
    {"kcal_per_kg", 9, 3, 4186.8, 0.0},
    {"kW", 10, 1, 1000.0, 0.0},
    {"Btu_per_h", 10, 2, kBtu / kHour, 5e-6},
    {"kcal_per_h", 10, 3, 4186.8 / kHour, 5e-6},
    {"kg_per_h", 11, 1, 1.0 / kHour, 5e-10},
    {"lb_per_h", 11, 2, kPound / kHour, 5e-10},
    {"mm", 12, 1, 0.001, 0.0},
    {"in", 12, 2, 0.0254, 0.0},
    {"ft2", 13, 2, kFoot* kFoot, 5e-7},
    {"ft3", 14, 2, kFoot* kFoot* kFoot, 5e-8},
    {"fins_per_in", 15, 2, 1.0 / 0.0254, 5e-3},
    {"degree", 16, 1, kPi / 180.0, 5e-7},
    {"ft_per_s", 17, 2, kFoot, 0.0},
    {"Btu_per_h_ft2_F", 18, 2, kBtu / (kHour * kFoot * kFoot * kFahrenheit), 5e-6},
    {"kcal_per_h_m2_K", 18, 3, 4186.8 / kHour, 5e-4},
    {"ft2_F_h_per_Btu", 19, 2, kHour* kFoot* kFoot* kFahrenheit / kBtu, 5e-6},
    {"m2_K_h_per_kcal", 19, 3, kHour / 4186.8, 5e-5},
    {"Btu_per_h_ft2", 20, 2, kBtu / (kHour * kFoot * kFoot), 5e-6},
    {"kcal_per_h_m2", 20, 3, 4186.8 / kHour, 5e-4},
    {"MN_per_m2", 21, 1, 1.0e6, 0.0},
    {"Mpsi", 21, 2, 1.0e6 * kPound * 9.80665 / (0.0254 * 0.0254), 5e3},
    {"Mkgf_per_cm2", 21, 3, 98066.5e6, 0.0},
    {"lb", 22, 2, kPound, 5e-7},
    {"lb_per_ft_s2", 23, 2, kPound / kFoot, 5e-6},
    {"ft2_per_h", 24, 2, kFoot* kFoot / kHour, 5e-10},
    {"ft", 25, 2, kFoot, 0.0},
    {"m", 25, 3, 1.0, 0.0},
};

class UnitFactorTest : public ::testing::TestWithParam<FactorCase> {
protected:
    void SetUp() override { InitUnitTables(); }
};

TEST_P(UnitFactorTest, MatchesThePublishedConstantToItsPrintedDigits) {
    const FactorCase& c = GetParam();
    EXPECT_NEAR(unitTables.UnitFactorTable(c.entry, c.column), c.published, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Factors, UnitFactorTest, ::testing::ValuesIn(kFactorCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(UnitTablesTest, LabelsAreRightAlignedInTenCharacters) {
    InitUnitTables();
    const auto& labels = unitTables.UnitLabelTable;
    EXPECT_EQ(labels(8, 2), "      psia");
    EXPECT_EQ(labels(11, 2), "      lb/h");
    EXPECT_EQ(labels(18, 2), "Btu/h ft2F");
    EXPECT_EQ(labels(21, 3), "  Mkgf/cm2");
    // Metric-technical temperatures are degrees Celsius (offset 273.15); their
    // differences are the same size as kelvin.
    EXPECT_EQ(labels(1, 3), "     deg C");
    EXPECT_EQ(labels(2, 3), "     deg K");
    for (Int e = 1; e <= UnitTables::Entries; ++e)
        for (Int c = 1; c <= UnitTables::Columns; ++c) {
            EXPECT_NE(labels(e, c)(10), ' ') << e << "," << c;
            EXPECT_GT(unitTables.UnitFactorTable(e, c), 0.0) << e << "," << c;
        }
}

TEST(UnitTablesTest, RefillingRestoresTheTables) {
    unitTables.UnitFactorTable(12, 2) = 1.0;
    unitTables.UnitLabelTable(12, 2) = "x";
    InitUnitTables();
    EXPECT_EQ(unitTables.UnitFactorTable(12, 2), 0.0254);
    EXPECT_EQ(unitTables.UnitLabelTable(12, 2), "        in");
}

}  // namespace
}  // namespace pf
