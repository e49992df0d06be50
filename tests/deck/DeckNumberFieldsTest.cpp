// Deck number fields: every number of a written deck reads back, through the
// deck reader's own line parser, as the value it was written from (as far as
// its room allows); whole values, values not given, the 10-column fields and
// the lines whose numbers need more room; and the 14-character file fields.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "deck/DeckNumberFields.hpp"
#include "deck/ParseInputLine.hpp"
#include "services/units/ConvertUnits.hpp"
#include "stores/Codes.hpp"
#include "tests/common/DeckTestFiles.hpp"

namespace pf {
namespace {

//! The fields of one deck line as the deck reader's free-field parse reads
//! them (the mode of a written deck).
std::array<Real, 6> ReadLine(const std::string& record) {
    InputLineText line;
    line.place(1, record);
    Int c1 = 0, c2 = 0, c3 = 0, number = 0, error = 0;
    std::array<Real, 6> fields{};
    ParseInputLine(0, kFreeFieldMode, 6, line, c1, c2, c3, number, fields, error);
    EXPECT_LE(error, 0) << record;
    return fields;
}

//! The value the deck reader reads from `text` alone.
Real ReadNumber(const std::string& text) { return ReadLine("202 " + text)[0]; }

struct TextCase {
    const char* label;
    Real value;  //!< in the units of `unitSystem`
    Int quantityKind;
    Int width;
    Int unitSystem;
    const char* expected;
};

const TextCase kTextCases[] = {
    {"WholeTemperatureHasPoint", 12.0, kKindTemperature, 9, kUnitSystemSI, "12."},
    {"WholeCodeIsInteger", 12.0, kKindCode, 9, kUnitSystemSI, "12"},
    {"NegativeCode", -1.0, kKindCode, 9, kUnitSystemSI, "-1"},
    {"ShortestOfTheDecimals", 9999.9, 0, 9, kUnitSystemSI, "9999.9"},
    {"FixedBelowOneWithoutItsZero", 0.0122313, kKindViscosity, 9, kUnitSystemSI, ".0122313"},
    {"ExponentWhereShorter", 0.0001, 0, 9, kUnitSystemSI, "1E-4"},
    {"FixedOnATie", 0.00012, 0, 9, kUnitSystemSI, ".00012"},
    // 400 K in deg C is 126.85000000000002 in doubles; 126.85 reads back as
    // 400 K all the same.
    {"ShortestThatGivesTheSameSI", 400.0 - 273.15, kKindTemperature, 72, kUnitSystemSI, "126.85"},
    // Where the room is short, the most digits that fit.
    {"MostDigitsThatFit", 12345678.9, 0, 9, kUnitSystemSI, "12345679."},
    {"NegativeInExponentForm", -12345678.9, 0, 9, kUnitSystemSI, "-1.2346E7"},
    {"WholeTooWideForItsRoom", 1.0e9, kKindTemperature, 9, kUnitSystemSI, "1E9"},
    {"WholeWithRoom", 1.0e9, kKindTemperature, 72, kUnitSystemSI, "1000000000."},
    {"AboveOneE15NotGiven", 2.0e15, 0, 9, kUnitSystemSI, "*"},
    {"NotGiven", NotGivenReal, 0, 9, kUnitSystemSI, "*"},
    {"NoNumber", std::nan(""), 0, 9, kUnitSystemSI, "*"},
};

class DeckNumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DeckNumberTextTest, WritesTheShortestTextThatReadsBackAsTheValue) {
    const TextCase& c = GetParam();
    EXPECT_EQ(DeckNumberText(c.value, c.quantityKind, c.width, c.unitSystem), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, DeckNumberTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Values of every size and sign, of all their digits, read back exactly
// where there is room, and within the digits that fit where there is not.
TEST(DeckNumberTextTest, EveryValueReadsBackAsItselfGivenRoom) {
    std::vector<Real> values = {1.0 / 3.0,
                                -2.0 / 7.0,
                                4.904411764705881,
                                0.026745454545454548,
                                1.22313e-5,
                                -9.918181818181818e-06,
                                3.6126315789473677e6,
                                123456789012.5,
                                7e-24,
                                0.1,
                                -0.0};
    for (Int k = 1; k <= 40; ++k) values.push_back(std::pow(-1.7, k) * std::sqrt(static_cast<Real>(k)) * 1e-8);
    for (const Real v : values) {
        const std::string text = DeckNumberText(v, 0, kDeckLineColumns, kUnitSystemSI);
        EXPECT_EQ(ReadNumber(text), v) << text;
        // In a field of ten columns: nine characters behind a blank, at least
        // four significant digits (-1.234-12).
        const std::string narrow = DeckNumberText(v, 0, kDeckFieldWidth - 1, kUnitSystemSI);
        EXPECT_LE(narrow.size(), 9u) << narrow;
        EXPECT_NEAR(ReadNumber(narrow), v, 5e-4 * std::fabs(v)) << narrow;
    }
}

// A temperature in the deck's units reads back as the same kelvins, for each
// unit system.
TEST(DeckNumberTextTest, AConvertedValueReadsBackAsTheSameSI) {
    for (const Int system : {kUnitSystemSI, kUnitSystemBritish, kUnitSystemMetricTechnical}) {
        for (const Real kelvin : {77.35, 293.15, 399.99999999999994, 523.456789}) {
            const Real deck = ConvertUnits(kKindTemperature, 0, system, kelvin);
            const std::string text = DeckNumberText(deck, kKindTemperature, kDeckLineColumns, system);
            EXPECT_EQ(ConvertUnits(kKindTemperature, system, 0, ReadNumber(text)), kelvin) << text;
        }
    }
}

struct FieldCase {
    const char* label;
    Int fieldKind;
    Int quantityKind;
    Real value;
    const char* expected;
    Int counted;
};

const FieldCase kFieldCases[] = {
    {"DeckTemperatureWhole", kDeckField, kKindTemperature, 12.0, "       12.", 1},
    {"DeckFractionBehindABlank", kDeckField, 0, 0.0122313, "  .0122313", 1},
    {"DeckMostDigitsBehindABlank", kDeckField, 0, 4.904411764705881, " 4.9044118", 1},
    {"DeckNotGiven", kDeckField, 0, NotGivenReal, "         *", 0},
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

// A line of numbers that need more than their field: one blank apart, within
// the 72 columns the reader takes, each as exact as its share of them allows
// (six numbers of all their digits keep eight significant digits each).
TEST(DeckLineAssemblyTest, NumbersThatNeedMoreRoomShareTheLine) {
    DeckLineAssembly line;
    line.Clear();
    const std::array<Real, 6> values = {4.904411764705881,     -51.60617059891107, 0.026745454545454548,
                                        9.918181818181818e-06, 2130.909090909091,  1.0 / 3.0};
    for (Int k = 1; k <= 6; ++k) line.Put(k, 0, values[static_cast<std::size_t>(k - 1)], kUnitSystemSI);
    const std::string record = line.Record("332A");
    EXPECT_LE(static_cast<Int>(record.size()), kDeckLineColumns) << record;
    EXPECT_EQ(record.substr(0, 5), "332A ") << record;
    const std::array<Real, 6> read = ReadLine(record);
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_NEAR(read[k], values[k], 1e-8 * std::fabs(values[k]));

    // One long number among short ones keeps all its digits.
    line.Clear();
    line.Put(1, kKindCode, 1.0, kUnitSystemSI);
    line.Put(4, 0, 4.904411764705881, kUnitSystemSI);
    const std::string mixed = line.Record("132 ");
    EXPECT_EQ(mixed, "132  1 * * 4.904411764705881 * *");
    EXPECT_EQ(ReadLine(mixed)[3], 4.904411764705881);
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
