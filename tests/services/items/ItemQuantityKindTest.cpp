#include "services/items/ItemQuantityKind.hpp"

#include <gtest/gtest.h>

#include <string>

#include "services/units/ConvertUnits.hpp"
#include "services/units/UnitsOfMeasure.hpp"

namespace pf {
namespace {

struct KindCase {
    const char* label;
    Int line;
    Int item;
    Int kind;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.label; }

const KindCase kKindCases[] = {
    {"InletTemperature", 204, 1, 1},
    {"OutletTemperature", 204, 2, 1},
    {"InletPressure", 204, 3, 8},
    {"FoulingResistance", 204, 5, 19},
    {"FlowRate", 202, 2, 11},
    {"HeatLoad", 205, 1, 10},
    {"FinFrequency", 703, 3, 15},
    {"InletDistributorLengthA", 141, 4, 12},
    {"ColumnPressure", 124, 5, 8},
    {"MetalConductivityB", 105, 3, 6},
    {"HeatLeak", 22, 1, 10},
    {"PresetTemperatureDifference", 219, 3, 2},
    {"PropertyPressureLevel5", 216, 5, 8},
    {"CalculationModeIsACode", 10, 6, -2},
    {"NumberOfStreamsIsACount", 24, 1, -1},
    {"FinPerformanceIsDimensionless", 710, 4, 0},
    {"PipeDiameter", 722, 2, 12},
    {"LayerElementLineTakesLine151Row", 165, 3, 12},
    {"Line171TakesLine151Row", 171, 4, 12},
    {"Line172HasNoTable", 172, 1, -9},
    {"Line181HasNoTable", 181, 1, -9},
    {"Line220HasNoTable", 220, 1, -9},
    {"Line203HasNoItems", 203, 2, -9},
    {"Line027HasNoTable", 27, 5, -9},
    {"ItemZeroIsNoItem", 204, 0, -9},
    {"ItemSevenIsNoItem", 204, 7, -9},
};

class GetItemQuantityKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(GetItemQuantityKindTest, GivesTheItemsKind) {
    const KindCase& c = GetParam();
    EXPECT_EQ(GetItemQuantityKind(c.line, c.item), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Cases, GetItemQuantityKindTest, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Items whose own check fixes a different quantity from the one the line
// tables would give: converting a deck value by the table's kind would scale it
// by a unit factor (a flow multiplier of 1.0 read as 1 bar) or leave a
// dimensional value unconverted (a liquid-head pressure in bar taken as Pa).
const KindCase kKindsFixedByChecks[] = {
    {"FlowMultiplierIsAPlainNumber", 212, 3, 0},
    {"LiquidHeadPressure", 208, 3, 8},
    {"FractionOfMaximumLoadIsAPlainNumber", 208, 4, 0},
    {"CoreLength", 104, 4, 12},
    {"CoreWidth", 104, 5, 12},
    {"StackHeight", 104, 6, 12},
    {"KettleInternalDiameter", 123, 1, 12},
    {"ExchangerHeightInKettle", 123, 2, 12},
    {"KettleLiquidHeight", 123, 5, 12},
    {"HardwayFinLength", 131, 6, 12},
    {"RedistributorNozzleDiameter", 146, 2, 12},
    {"LoadSplitDistance1", 28, 1, 12},
    {"LoadSplitDistance6", 28, 6, 12},
    {"FinChangeTemperature2", 222, 5, 1},
    {"FinChangeTemperature6", 223, 3, 1},
    {"DrawOffPressure", 225, 3, 8},
    {"DrawOffTemperature", 225, 4, 1},
    {"DrawOffSpecificEnthalpy", 225, 5, 9},
    {"GenericLayerHeight", 704, 1, 12},
    {"GenericSubchannels", 704, 4, 15},
    {"GenericSecondaryAreaLength", 705, 4, 12},
};

INSTANTIATE_TEST_SUITE_P(FixedByItemChecks, GetItemQuantityKindTest, ::testing::ValuesIn(kKindsFixedByChecks),
                         [](const auto& info) { return std::string(info.param.label); });

// The items next to the fixed ones keep their line tables' kinds.
TEST(GetItemQuantityKindNeighbours, KeepTheirTableKinds) {
    EXPECT_EQ(GetItemQuantityKind(212, 1), 9);
    EXPECT_EQ(GetItemQuantityKind(212, 2), 9);
    EXPECT_EQ(GetItemQuantityKind(208, 1), 1);
    EXPECT_EQ(GetItemQuantityKind(104, 3), 12);
    EXPECT_EQ(GetItemQuantityKind(123, 3), -9);
    EXPECT_EQ(GetItemQuantityKind(225, 1), -9);
}

// A deck in SI user units converted to SI by the items' kinds.
TEST(GetItemQuantityKindConversion, DeckValuesReachSIByTheirItemsKinds) {
    InitUnitTables();
    const auto toSI = [](Int line, Int item, Real value) {
        return ConvertUnits(GetItemQuantityKind(line, item), 1, 0, value);
    };
    EXPECT_DOUBLE_EQ(toSI(212, 3, 1.0), 1.0);       // a flow multiplier stays 1, not 1 bar
    EXPECT_DOUBLE_EQ(toSI(208, 3, 1.5), 1.5e5);     // a liquid head of 1.5 bar
    EXPECT_DOUBLE_EQ(toSI(204, 3, 2.0), 2.0e5);     // an inlet pressure of 2 bar
    EXPECT_NEAR(toSI(204, 1, 20.0), 293.15, 1e-9);  // 20 deg C
    EXPECT_DOUBLE_EQ(toSI(123, 1, 2500.0), 2.5);    // a kettle diameter of 2500 mm
}

}  // namespace
}  // namespace pf
