// Deck number fields: the layout chosen by magnitude, whole values, values not
// given, values too wide for their field; and the assembly of one deck line.
#include <gtest/gtest.h>

#include <string>

#include "deck/DeckNumberFields.hpp"
#include "stores/Codes.hpp"
#include "tests/common/DeckTestFiles.hpp"

namespace pf {
namespace {

struct FieldCase {
    const char* label;
    Int fieldKind;
    Int quantityKind;
    Real value;
    const char* expected;
    Int counted;
};

const FieldCase kFieldCases[] = {
    {"TemperatureWholeHasPoint", kDeckField, kKindTemperature, 12.0, "       12.", 1},
    {"CodeWholeIsInteger", kDeckField, kKindCode, 12.0, "        12", 1},
    {"NegativeCode", kDeckField, kKindCode, -1.0, "        -1", 1},
    {"JustBelowFourDecimals", kDeckField, 0, 9999.9, "  9999.900", 1},
    {"AboveTakesTwoDecimals", kDeckField, 0, 9999.95, "   9999.95", 1},
    {"SmallestFixedIsExponent", kDeckField, 0, 0.0001, " 0.100E-03", 1},
    {"SmallFixed", kDeckField, 0, 0.00012, "  0.000120", 1},
    {"LargeNotWhole", kDeckField, 0, 12345678.9, " 0.123E+08", 1},
    {"NegativeExponentFillsField", kDeckField, 0, -12345678.9, "-0.123E+08", 1},
    {"AboveOneE15NotGiven", kDeckField, 0, 2.0e15, "         *", 0},
    {"NotGiven", kDeckField, 0, NotGivenReal, "         *", 0},
    // Whole values wider than the field keep their value in exponent form.
    {"WholeTemperatureTooWide", kDeckField, kKindTemperature, 1.0e9, " 0.100E+10", 1},
    {"NegativeWholeTooWide", kDeckField, kKindPressure, -1.0e8, "-0.100E+09", 1},
    {"IntegerTooWide", kDeckField, kKindCount, 12345678901.0, " 0.123E+11", 1},
    {"IntegerFillsField", kDeckField, kKindCount, 1234567890.0, "1234567890", 1},
    {"FileHalf", kFileField, 0, 0.5, "  0.5000000000", 1},
    {"FileWholeInteger", kFileField, 0, 250000.0, "        250000", 1},
    {"FileWholePressureHasPoint", kFileField, kKindPressure, 300.0, "          300.", 1},
    {"FileNotGiven", kFileField, 0, NotGivenReal, "             *", 0},
};

class FormatDeckNumberTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FormatDeckNumberTest, WritesTheFieldAndCountsGivenValues) {
    const FieldCase& c = GetParam();
    FixedText<14> field("..............");
    Int given = 5;
    FormatDeckNumber(c.fieldKind, c.quantityKind, c.value, field, given);
    const Int width = c.fieldKind == kDeckField ? 10 : 14;
    EXPECT_EQ(std::string(field.sub(1, width)), c.expected);
    EXPECT_EQ(given, 5 + c.counted);
    // A deck field leaves the four characters beyond it alone.
    if (c.fieldKind == kDeckField) {
        EXPECT_EQ(std::string(field.sub(11, 14)), "....");
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, FormatDeckNumberTest, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(FormatDeckNumberTest, OtherFieldKindLeavesTheTextAlone) {
    FixedText<14> field("abcdefghijklmn");
    Int given = 0;
    FormatDeckNumber(3, 0, 1.5, field, given);
    EXPECT_EQ(field.str(), "abcdefghijklmn");
    EXPECT_EQ(given, 0);
}

class PutDeckItemTest : public fixtures::DeckFilesTest {
protected:
    std::vector<std::string> WriteLines(const std::vector<std::pair<Int, std::array<Real, 6>>>& lines) {
        EXPECT_TRUE(numberedUnits.Open(kOut, PathTo("out.txt")));
        DeckLineAssembly assembly;
        assembly.unit = kOut;
        for (const auto& [line, values] : lines)
            for (Int k = 1; k <= 6; ++k) PutDeckItem(assembly, line, k, kUnitSystemSI, values[k - 1]);
        return Records(kOut, "out.txt");
    }
    static constexpr Int kOut = 40;
    static constexpr Real N = NotGivenReal;
};

TEST_F(PutDeckItemTest, ConvertsPlacesAndLeavesOutEmptyLines) {
    // 132: a flow direction code and the distance to the fins, 0.5 m as 500 mm.
    const auto records = WriteLines({{132, {2.0, N, N, 0.5, N, N}},
                                     {131, {N, N, N, N, N, N}},
                                     {134, {3.0, 0.25, N, N, N, N}},
                                     {10, {1.0, N, N, N, N, N}}});
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], "132          2         *         *      500.         *         *");
    EXPECT_EQ(records[1], "133A         3      250.         *         *         *         *");
    EXPECT_EQ(records[2], "010          1         *         *         *         *         *");
}

}  // namespace
}  // namespace pf
