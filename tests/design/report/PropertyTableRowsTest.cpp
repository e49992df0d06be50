// The property rows of the design results report: the edit chosen by a
// value's magnitude, the separators, the row widths and the unit columns.

#include "design/report/PropertyTableRows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stores/Codes.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;

//! The row of one stream's liquid density (kg/m3 in SI, no conversion).
std::string DensityRow(Real inlet, Real outlet) {
    ReportUnits units;
    StreamPropertyTable table{};
    table(kLiquidDensityProperty, 1, kTableInlet) = inlet;
    table(kLiquidDensityProperty, 1, kTableOutlet) = outlet;
    FormatPropertyTableRow(ReportUnits::kColumns, 1, 1, kLiquidDensityProperty, kUnitSystemSI, table);
    return units.Lines(ReportUnits::kColumns).at(0);
}

struct EditCase {
    const char* label;
    Real value;
    const char* field;  // the 7 characters of the inlet field, separator included
};

class PropertyEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(PropertyEdit, ChoosesDecimalsByMagnitude) {
    const EditCase& c = GetParam();
    const std::string row = DensityRow(c.value, c.value);
    ASSERT_EQ(row.size(), 37U);
    EXPECT_EQ(row.substr(23, 7), c.field);
    // The outlet field carries the same edit behind its "/".
    EXPECT_EQ(row.substr(31, 6), std::string(c.field).substr(1));
    EXPECT_EQ(row[30], '/');
}

const EditCase kEdits[] = {
    {"FiveHundredTwoDecimals", 500.0, " 500.00"},
    {"AboveFiveHundredRounded", 500.5, "    501"},
    {"LargeCappedAt99999", 123456.7, "  99999"},
    {"TenThreeDecimals", 10.0, " 10.000"},
    {"BetweenOneAndTenThreeDecimals", 1.25, "  1.250"},
    {"OneFourDecimals", 1.0, " 1.0000"},
    {"BetweenTenthAndOneFourDecimals", 0.25, " 0.2500"},
    {"TenthFiveDecimalsLosesItsZero", 0.1, " .10000"},
    {"SmallFiveDecimals", 0.05, " .05000"},
};
INSTANTIATE_TEST_SUITE_P(Values, PropertyEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PropertyRow, MissingOutletShowsSlashAndBlanks) {
    const std::string row = DensityRow(998.2, 0.0);
    EXPECT_EQ(row, " DENSITY         kg/m3     998/      ");
}

TEST(PropertyRow, SevenStreamsMake121CharactersAndVapourUsesLiquidName) {
    ReportUnits units;
    StreamPropertyTable table{};
    for (Int s = 1; s <= 7; ++s) table(kVapourDensityProperty, s, kTableInlet) = 2.5;
    FormatPropertyTableRow(ReportUnits::kColumns, 1, 7, kVapourDensityProperty, kUnitSystemSI, table);
    const std::string row = units.Lines(ReportUnits::kColumns).at(0);
    EXPECT_EQ(row.size(), 121U);
    EXPECT_EQ(row.substr(0, 23), " DENSITY         kg/m3 ");
    EXPECT_EQ(row.substr(23 + 6 * 14, 14), "  2.500/      ");
}

TEST(PropertyRow, BritishColumnDividesByPoundPerCubicFoot) {
    ReportUnits units;
    StreamPropertyTable table{};
    // 1000 kg/m3 is 62.428 lb/ft3 (lb 0.45359237 kg, ft 0.3048 m, NIST SP 811).
    table(kLiquidDensityProperty, 1, kTableInlet) = 1000.0;
    FormatPropertyTableRow(ReportUnits::kColumns, 1, 1, kLiquidDensityProperty, kUnitSystemBritish, table);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns).at(0), " DENSITY        lb/ft3   62.43/      ");
}

TEST(PropertyRow, SurfaceTensionHasItsOwnName) {
    ReportUnits units;
    StreamPropertyTable table{};
    table(kLiquidSurfaceTensionProperty, 1, kTableInlet) = 0.072;  // N/m, 72 dyne/cm
    FormatPropertyTableRow(ReportUnits::kColumns, 1, 1, kLiquidSurfaceTensionProperty, kUnitSystemSI, table);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns).at(0), " SURF.TENS.    dyne/cm   72.00/      ");
}

}  // namespace
}  // namespace pf
