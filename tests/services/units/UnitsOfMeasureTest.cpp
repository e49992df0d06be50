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
// 1 Btu/lb = 2326 J/kg, 1 kcal(IT) = 4186.8 J, 1 degF = 5/9 K, 1 h = 3600 s,
// 1 cP = 0.001 Pa s, 1 dyn/cm = 0.001 N/m; the SI prefixes and the degree
// of angle (pi/180 rad) by definition. A factor the table holds rounded
// (0.29307 W for the Btu/h, 5.67826 W/(m2 K) for the Btu/(h ft2 F), ...) is
// held to half a unit in its last printed digit; one it holds as its
// definition (5/9, the psi from the pound-force, 1.163 W for the kcal/h) to
// rounding.
constexpr Real kInch = 0.0254;
constexpr Real kFoot = 0.3048;
constexpr Real kPound = 0.45359237;
constexpr Real kPoundForce = kPound * 9.80665;
constexpr Real kBtu = 1055.05585262;
constexpr Real kKcal = 4186.8;
constexpr Real kHour = 3600.0;
constexpr Real kFahrenheit = 5.0 / 9.0;
constexpr Real kPi = 3.14159265358979;

constexpr const char* kSp811 = "NIST SP 811 app. B";
constexpr const char* kSi = "SI (the unit or its prefix)";

struct FactorCase {
    const char* label;
    Int entry, column;
    Real published;      //!< the SI value of one user unit
    Real tolerance;      //!< rounding for a factor held as defined, else half a unit in its last printed digit
    const char* source;  //!< where the definition comes from
};

void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.label; }

// Every factor of the table, entry by entry, in the columns SI user units,
// British, metric-technical.
const FactorCase kFactorCases[] = {
    {"degC", 1, 1, 1.0, 0.0, kSi},
    {"degF", 1, 2, kFahrenheit, 1e-15, kSp811},
    {"degC_metric", 1, 3, 1.0, 0.0, kSi},
    {"degC_zero_in_K", 2, 1, 273.15, 0.0, kSi},
    {"degF_zero_in_K", 2, 2, 273.15 - 32.0 * kFahrenheit, 1e-12, kSp811},
    {"degC_zero_in_K_metric", 2, 3, 273.15, 0.0, kSi},
    {"kg_per_m3", 3, 1, 1.0, 0.0, kSi},
    {"lb_per_ft3", 3, 2, kPound / (kFoot * kFoot * kFoot), 1e-12, kSp811},
    {"kg_per_m3_metric", 3, 3, 1.0, 0.0, kSi},
    {"kJ_per_kg_K", 4, 1, 1000.0, 0.0, kSi},
    {"Btu_per_lb_F", 4, 2, kBtu / (kPound * kFahrenheit), 5e-9, kSp811},
    {"kcal_per_kg_K", 4, 3, kKcal, 0.0, kSp811},
    {"centipoise", 5, 1, 0.001, 0.0, kSp811},
    {"centipoise_British", 5, 2, 0.001, 0.0, kSp811},
    {"centipoise_metric", 5, 3, 0.001, 0.0, kSp811},
    {"W_per_m_K", 6, 1, 1.0, 0.0, kSi},
    {"Btu_per_h_ft_F", 6, 2, kBtu / (kHour * kFoot * kFahrenheit), 5e-6, kSp811},
    {"kcal_per_h_m_K", 6, 3, kKcal / kHour, 1e-12, kSp811},
    {"dyne_per_cm", 7, 1, 0.001, 0.0, kSp811},
    {"dyne_per_cm_British", 7, 2, 0.001, 0.0, kSp811},
    {"dyne_per_cm_metric", 7, 3, 0.001, 0.0, kSp811},
    {"bar", 8, 1, 1.0e5, 0.0, kSp811},
    {"psi", 8, 2, kPoundForce / (kInch * kInch), 1e-9, kSp811},
    {"kgf_per_cm2", 8, 3, 9.80665 / 1.0e-4, 1e-9, kSp811},
    {"kJ_per_kg", 9, 1, 1000.0, 0.0, kSi},
    {"Btu_per_lb", 9, 2, kBtu / kPound, 5e-9, kSp811},
    {"kcal_per_kg", 9, 3, kKcal, 0.0, kSp811},
    {"kW", 10, 1, 1000.0, 0.0, kSi},
    {"Btu_per_h", 10, 2, kBtu / kHour, 5e-6, kSp811},
    {"kcal_per_h", 10, 3, kKcal / kHour, 1e-12, kSp811},
    {"kg_per_h", 11, 1, 1.0 / kHour, 5e-10, kSp811},
    {"lb_per_h", 11, 2, kPound / kHour, 5e-10, kSp811},
    {"kg_per_h_metric", 11, 3, 1.0 / kHour, 5e-10, kSp811},
    {"mm", 12, 1, 0.001, 0.0, kSi},
    {"in", 12, 2, kInch, 0.0, kSp811},
    {"mm_metric", 12, 3, 0.001, 0.0, kSi},
    {"m2", 13, 1, 1.0, 0.0, kSi},
    {"ft2", 13, 2, kFoot* kFoot, 5e-7, kSp811},
    {"m2_metric", 13, 3, 1.0, 0.0, kSi},
    {"m3", 14, 1, 1.0, 0.0, kSi},
    {"ft3", 14, 2, kFoot* kFoot* kFoot, 5e-8, kSp811},
    {"m3_metric", 14, 3, 1.0, 0.0, kSi},
    {"fins_per_m", 15, 1, 1.0, 0.0, kSi},
    {"fins_per_in", 15, 2, 1.0 / kInch, 5e-3, kSp811},
    {"fins_per_m_metric", 15, 3, 1.0, 0.0, kSi},
    {"degree", 16, 1, kPi / 180.0, 5e-7, kSp811},
    {"degree_British", 16, 2, kPi / 180.0, 5e-7, kSp811},
    {"degree_metric", 16, 3, kPi / 180.0, 5e-7, kSp811},
    {"m_per_s", 17, 1, 1.0, 0.0, kSi},
    {"ft_per_s", 17, 2, kFoot, 0.0, kSp811},
    {"m_per_s_metric", 17, 3, 1.0, 0.0, kSi},
    {"W_per_m2_K", 18, 1, 1.0, 0.0, kSi},
    {"Btu_per_h_ft2_F", 18, 2, kBtu / (kHour * kFoot * kFoot * kFahrenheit), 5e-6, kSp811},
    {"kcal_per_h_m2_K", 18, 3, kKcal / kHour, 1e-12, kSp811},
    {"m2_K_per_W", 19, 1, 1.0, 0.0, kSi},
    {"ft2_F_h_per_Btu", 19, 2, kHour* kFoot* kFoot* kFahrenheit / kBtu, 5e-6, kSp811},
    {"m2_K_h_per_kcal", 19, 3, kHour / kKcal, 5e-5, kSp811},
    {"W_per_m2", 20, 1, 1.0, 0.0, kSi},
    {"Btu_per_h_ft2", 20, 2, kBtu / (kHour * kFoot * kFoot), 5e-6, kSp811},
    {"kcal_per_h_m2", 20, 3, kKcal / kHour, 1e-12, kSp811},
    {"MN_per_m2", 21, 1, 1.0e6, 0.0, kSi},
    {"Mpsi", 21, 2, 1.0e6 * kPoundForce / (kInch * kInch), 5e3, kSp811},
    {"Mkgf_per_cm2", 21, 3, 1.0e6 * 9.80665 / 1.0e-4, 1e-3, kSp811},
    {"kg", 22, 1, 1.0, 0.0, kSi},
    {"lb", 22, 2, kPound, 5e-7, kSp811},
    {"kg_metric", 22, 3, 1.0, 0.0, kSi},
    {"kg_per_m_s2", 23, 1, 1.0, 0.0, kSi},
    {"lb_per_ft_s2", 23, 2, kPound / kFoot, 5e-9, kSp811},
    {"kg_per_m_s2_metric", 23, 3, 1.0, 0.0, kSi},
    {"m2_per_s", 24, 1, 1.0, 0.0, kSi},
    {"ft2_per_h", 24, 2, kFoot* kFoot / kHour, 5e-10, kSp811},
    {"m2_per_s_metric", 24, 3, 1.0, 0.0, kSi},
    {"m", 25, 1, 1.0, 0.0, kSi},
    {"ft", 25, 2, kFoot, 0.0, kSp811},
    {"m_metric", 25, 3, 1.0, 0.0, kSi},
};

class UnitFactorTest : public ::testing::TestWithParam<FactorCase> {
protected:
    void SetUp() override { InitUnitTables(); }
};

TEST_P(UnitFactorTest, MatchesThePublishedConstantToItsPrintedDigits) {
    const FactorCase& c = GetParam();
    EXPECT_NEAR(unitTables.UnitFactorTable(c.entry, c.column), c.published, c.tolerance) << c.source;
}

INSTANTIATE_TEST_SUITE_P(Factors, UnitFactorTest, ::testing::ValuesIn(kFactorCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(UnitTablesTest, EveryFactorHasItsCase) {
    IntArray2<UnitTables::Entries, UnitTables::Columns> cases{};
    for (const FactorCase& c : kFactorCases) cases(c.entry, c.column) += 1;
    for (Int e = 1; e <= UnitTables::Entries; ++e)
        for (Int c = 1; c <= UnitTables::Columns; ++c) EXPECT_EQ(cases(e, c), 1) << "entry " << e << ", column " << c;
}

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
