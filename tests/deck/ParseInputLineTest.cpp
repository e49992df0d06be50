/*
 * Checks how text becomes numbers: ParseCardNumber reads one field from a given column, and
 * ParseInputLine reads the three leading columns and then the fields of a whole line. Numbers are
 * compared with strtod, whole lines with tables of expected codes, columns and values. Outputs
 * often start from markers such as -9, 42 or -7, which tell what a call wrote from what it left
 * alone. Columns count from 1, and the fields start at column 5.
 */
#include "deck/ParseInputLine.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace pf {
namespace {

InputLineText Line(std::string_view text) { return InputLineText(text); }

//! Distance in units in the last place between two doubles of the same sign.
double UlpDistance(double a, double b) {
    // Equal values leave early, which also covers -0.0 against 0.0; the random test can draw a
    // number made of zeros only.
    if (a == b) return 0.0;
    // The unit is the gap just above the first argument. If that is zero and the other is not, the
    // gap is the smallest subnormal and the distance becomes huge, so the comparison fails as it
    // should.
    const double ulp = std::nextafter(std::fabs(a), INFINITY) - std::fabs(a);
    return std::fabs(a - b) / ulp;
}

// ---------------------------------------------------------------------------
// ParseCardNumber: one field starting at column 5 of a free-field line.

struct NumberCase {
    const char* label;
    const char* field;      //!< text from column 5
    const char* reference;  //!< the same number for strtod; nullptr when not given or wrong
    Int errorColumn;        //!< expected error column (0 for good)
    // After a plain number this is the column behind it, or the separator that ended it: 7.25
    // fills columns 5 to 8 and the comma stands in 9. With stars it is the last star, and for a
    // wrong field it equals the error column.
    Int nextColumn;         //!< expected end column, 0 when not checked
};

// The sums in the limit labels may reach 37: 3+33+1 passes, while 3+34+1 and 4+33+1 make 38 and
// are refused at the column behind the field, 9 and 11. 1E38 stops earlier, on the 8 of its
// exponent in column 8. An exponent without digits before it reads as zero, not as not given.
const NumberCase kNumberCases[] = {
    {"exponent letter E", "1.0E3", "1000", 0, 10},
    {"exponent letter D", "1.0D3", "1000", 0, 10},
    {"plain integer", "1000", "1000", 0, 9},
    {"sign right after digits", "1+3", "1000", 0, 8},
    {"sign exponent negative", "1.5-3", "0.0015", 0, 0},
    {"letter exponent negative", "1.5E-3", "0.0015", 0, 0},
    {"empty exponent", "2.5-", "2.5", 0, 0},
    {"lone point fraction", "-.5", "-0.5", 0, 0},
    {"trailing point", "5.", "5", 0, 0},
    {"exponent without mantissa", "E5", "0", 0, 0},
    {"twenty digits", "12345678901234567890", "12345678901234567890", 0, 25},
    {"fraction with many digits", "0.1234567890123456789", "0.1234567890123456789", 0, 0},
    {"limit 3+33+1", "1E33", "1E33", 0, 0},
    {"negative exponent within", "2.5E-30", "2.5E-30", 0, 0},
    {"ended by comma", "7.25,9", "7.25", 0, 9},
    {"ended by slash", "-4/9", "-4", 0, 7},
    {"blanks before digits", "   42 ", "42", 0, 10},
    {"stars after digits", "12** 3", "12", 0, 8},
    {"stars alone", "*** 5", nullptr, 0, 7},
    {"lone sign", "- ", nullptr, 0, 0},
    {"lone point", ". ", nullptr, 0, 0},
    {"nothing", "", nullptr, 0, 0},
    {"second point", "5.5.5", nullptr, 8, 8},
    {"twenty-one digits", "123456789012345678901", nullptr, 25, 25},
    {"limit 3+34+1 refused", "1E34", nullptr, 9, 9},
    {"limit 4+33+1 refused", "1.5E33", nullptr, 11, 11},
    {"exponent above 37", "1E38", nullptr, 8, 8},
    {"two exponent letters", "1E5E", nullptr, 8, 8},
    {"point in exponent", "1E5.", nullptr, 8, 8},
    {"two signs", "+-5", nullptr, 6, 6},
    {"sign after exponent sign", "1E-+5", nullptr, 8, 8},
    {"letter", "12A", nullptr, 7, 7},
    {"tab", "1\t2", nullptr, 6, 6},
    {"byte above 127", "3\xC9", nullptr, 6, 6},
};

class ParseCardNumberCases : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseCardNumberCases, AgreesWithTheLibraryConversion) {
    const NumberCase& c = GetParam();
    // The four characters in front put the first character of the field in column 5, which the
    // expected columns rely on.
    const InputLineText line = Line(std::string("010 ") + c.field);
    Int next = -9;
    Real value = -9.0;
    Int error = -9;
    ParseCardNumber(kFreeFieldMode, line, 5, next, value, error);
    EXPECT_EQ(error, c.errorColumn);
    if (c.nextColumn > 0) {
        EXPECT_EQ(next, c.nextColumn);
    }
    // A null reference covers both an empty field, with error 0, and a wrong one; either way the
    // value must be not given.
    if (c.reference == nullptr) {
        EXPECT_EQ(value, NotGivenReal);
    } else {
        const double expected = std::strtod(c.reference, nullptr);
        EXPECT_LE(UlpDistance(value, expected), 2.0) << value << " vs " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, ParseCardNumberCases, ::testing::ValuesIn(kNumberCases), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(ParseCardNumber, RandomDecimalsMatchTheLibrary) {
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> digit(0, 9);
    // Fifteen digits stay below the limit of twenty, so no text drawn here may be refused.
    std::uniform_int_distribution<int> length(1, 15);
    std::uniform_int_distribution<int> exponent(-18, 18);
    for (int i = 0; i < 300; ++i) {
        std::string text;
        if (i % 3 == 0) text += '-';
        const int n = length(random);
        // A position of 0 puts the point before the first digit; a position of n is never reached
        // by the loop and gives a number without a point.
        const int point = std::uniform_int_distribution<int>(0, n)(random);
        for (int k = 0; k < n; ++k) {
            if (k == point) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        if (i % 2 == 0) text += "E" + std::to_string(exponent(random));
        const InputLineText line = Line("010 " + text);
        Int next = 0, error = 0;
        Real value = 0.0;
        ParseCardNumber(kFreeFieldMode, line, 5, next, value, error);
        ASSERT_EQ(error, 0) << text;
        EXPECT_LE(UlpDistance(value, std::strtod(text.c_str(), nullptr)), 2.0) << text;
    }
}

TEST(ParseCardNumber, StartBeyondTheWidthLeavesTheErrorColumn) {
    const InputLineText line = Line("010 1 2 3");
    // A start beyond the last column, 72 for free fields and 64 for fixed ones, gives not given
    // and does not write the error, so a caller has to set it beforehand.
    Int next = 0, error = 42;
    Real value = 0.0;
    ParseCardNumber(kFreeFieldMode, line, 73, next, value, error);
    EXPECT_EQ(value, NotGivenReal);
    EXPECT_EQ(error, 42);
    ParseCardNumber(kFixedFieldMode, line, 65, next, value, error);
    EXPECT_EQ(value, NotGivenReal);
    EXPECT_EQ(error, 42);
}

TEST(ParseCardNumber, FixedFieldEndsAfterTenColumns) {
    //                 5         15
    const InputLineText line = Line("010 1234567890123");
    Int next = 0, error = 0;
    Real value = 0.0;
    ParseCardNumber(kFixedFieldMode, line, 5, next, value, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(value, 1234567890.0);
    // The ten digits fill columns 5 to 14, and the end column is the last one of the field, not
    // the one behind it as after a free-field number.
    EXPECT_EQ(next, 14);
}

// ---------------------------------------------------------------------------
// ParseInputLine on a line held in memory (unit 0).

struct LineResult {
    Int codes[3];
    Int lineNumber;
    Int errorColumn;
    std::array<Real, 12> fields;
};

// Only fieldCount entries are asked for, so with the default of six the last six of the twelve
// keep -7.
LineResult Parse(std::string_view text, Int fieldMode = kFreeFieldMode, Int fieldCount = 6) {
    InputLineText line = Line(text);
    LineResult r{};
    r.fields.fill(-7.0);  // "kept what they held" shows as -7
    ParseInputLine(0, fieldMode, fieldCount, line, r.codes[0], r.codes[1], r.codes[2], r.lineNumber, r.fields,
                   r.errorColumn);
    return r;
}

constexpr Real NG = NotGivenReal;

struct LineCase {
    const char* label;
    const char* text;
    Int lineNumber;
    Int errorColumn;
    std::array<Real, 4> fields;  //!< first four fields
};

// A blank already ends a number, so a comma after it closes one more, empty field: "1 ,3" puts 3
// in field 3, while "1, 3" puts it in field 2. Yes words give 1 and no words 0. After a wrong
// character the fields read so far stay and the rest are not given.
const LineCase kLineCases[] = {
    {"block header word is no number", "001 OPTS ", 1, 5, {NG, NG, NG, NG}},
    {"blank before comma adds a field", "010 1 ,3", 10, 0, {1, NG, 3, NG}},
    {"comma then blank does not", "010 1, 3", 10, 0, {1, 3, NG, NG}},
    {"two commas hold one empty field", "010 1,,3", 10, 0, {1, NG, 3, NG}},
    {"slash separates", "010 1/2/3", 10, 0, {1, 2, 3, NG}},
    {"yes words", "090 YES,OUI NEIN N", 90, 0, {1, 1, 0, 0}},
    {"yes word then next field", "090 YES,5", 90, 0, {1, 5, NG, NG}},
    {"word taken at the error column", "090 12Y 4", 90, 0, {1, 4, NG, NG}},
    {"misspelt word stops the line", "090 1 YESS 3", 90, 7, {1, NG, NG, NG}},
    {"wrong character stops the line", "202 1.5 2X 3", 202, 10, {1.5, NG, NG, NG}},
    {"leading blank shifts the line", " 202 1.5 2.0", 202, 0, {1.5, 2.0, NG, NG}},
    {"leading blank, no field", " 203", 203, 0, {NG, NG, NG, NG}},
    {"no field", "203", 203, 0, {NG, NG, NG, NG}},
    {"lower-case word is wrong", "090 yes", 90, 5, {NG, NG, NG, NG}},
    // Column 73 holds what the reading kept of a number running on past 72.
    {"number running past column 72",
     "010 1                                                                123456",
     10,
     kCutNumberColumn,
     {1, NG, NG, NG}},
    {"number ending in column 72",
     "010 1                                                                456 9",
     10,
     0,
     {1, 456, NG, NG}},
};

class ParseInputLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseInputLineCases, ReadsNumberAndFields) {
    const LineCase& c = GetParam();
    const LineResult r = Parse(c.text);
    EXPECT_EQ(r.lineNumber, c.lineNumber);
    EXPECT_EQ(r.errorColumn, c.errorColumn);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(r.fields[k], c.fields[k]) << "field " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Lines, ParseInputLineCases, ::testing::ValuesIn(kLineCases), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(ParseInputLine, ClassifiesTheFirstThreeColumns) {
    struct Case {
        const char* text;
        Int codes[3];
        Int lineNumber;
        Int errorColumn;
    };
    // Digits give their own value, S, E, C and F give 11 to 14, a blank 15, a star 16 and other
    // characters -1. In a wrong line number the error is the first column without a digit: 1 for
    // "A12", 2 for "1S2", 3 for "12 ".
    const Case cases[] = {
        {"001 OPTS", {0, 0, 1}, 1, 5}, {"START DARV", {11, -1, -1}, 0, 0},  // "T" and "A" are no code characters
        {"EXEC", {12, -1, 12}, 0, 0},  {"CHANGE", {13, -1, -1}, 0, 0},      {"FINISH", {14, -1, -1}, 0, 0},
        {"", {15, 15, 15}, 0, -1},     {"* a comment", {16, 15, -1}, 0, 0}, {"A12 4", {-1, 1, 2}, 0, 1},
        {"1S2 4", {1, 11, 2}, 0, 2},   {"12 4", {1, 2, 15}, 0, 3},          {"9A9 1", {9, -1, 9}, 0, 2},
        {" 115A", {1, 1, 5}, 115, 0},  {" *", {16, 15, 15}, 0, -1},
    };
    for (const Case& c : cases) {
        const LineResult r = Parse(c.text);
        EXPECT_EQ(r.codes[0], c.codes[0]) << c.text;
        EXPECT_EQ(r.codes[1], c.codes[1]) << c.text;
        EXPECT_EQ(r.codes[2], c.codes[2]) << c.text;
        EXPECT_EQ(r.lineNumber, c.lineNumber) << c.text;
        EXPECT_EQ(r.errorColumn, c.errorColumn) << c.text;
    }
}

TEST(ParseInputLine, ControlAndBadLinesKeepTheFields) {
    for (const char* text : {"START DARV", "", "* note", "A12 4", "12 4"}) {
        const LineResult r = Parse(text);
        // Fields are not even set to not given on such lines, so a caller must look at the codes
        // and the error before using them.
        for (Real f : r.fields) EXPECT_EQ(f, -7.0) << text;
    }
}

TEST(ParseInputLine, FixedFieldsReadTenColumnsEach) {
    // 12 in columns 5-6, 34 in columns 15-16, 5.5 in 55-57, text from 65 on
    std::string text = "202 12        34";
    // Padding to 54 characters makes the next one column 55, the start of field 6; the 99 then
    // falls in columns 65 and 66.
    text.resize(54, ' ');
    text += "5.5       99";
    const LineResult r = Parse(text, kFixedFieldMode, 7);
    EXPECT_EQ(r.errorColumn, 0);
    EXPECT_EQ(r.fields[0], 12.0);
    EXPECT_EQ(r.fields[1], 34.0);
    EXPECT_EQ(r.fields[2], NG);
    EXPECT_EQ(r.fields[5], 5.5);
    EXPECT_EQ(r.fields[6], NG);  // column 65 lies beyond the 64 columns of fixed fields
}

TEST(ParseInputLine, SameValuesInBothFieldModes) {
    // 1.5 in columns 11-13, 2.0 in columns 20-22
    const char* text = "202       1.5      2.0";
    const LineResult free = Parse(text, kFreeFieldMode);
    const LineResult fixed = Parse(text, kFixedFieldMode);
    for (const LineResult& r : {free, fixed}) {
        EXPECT_EQ(r.fields[0], 1.5);
        EXPECT_EQ(r.fields[1], 2.0);
        EXPECT_EQ(r.fields[2], NG);
    }
}

TEST(ParseInputLine, FieldsStopAtTheWidth) {
    std::string text = "010";
    text.resize(71, ' ');
    text += "7 8";  // 7 in column 72, 8 in column 74
    // Column 73 is blank, so the 7 counts as complete and not as cut off.
    const LineResult r = Parse(text, kFreeFieldMode, 3);
    EXPECT_EQ(r.fields[0], 7.0);
    EXPECT_EQ(r.fields[1], NG);
}

TEST(ParseInputLine, FieldCountBeyondTheBufferIsAnInternalError) {
    InputLineText line = Line("010 1");
    std::array<Real, 4> fields{};
    Int a, b, c, n, e;
    // Five fields are asked for but the array holds four, so the call must throw; a buffer needs
    // at least as many places as the field count.
    EXPECT_THROW(ParseInputLine(0, kFreeFieldMode, 5, line, a, b, c, n, fields, e), InternalError);
}

}  // namespace
}  // namespace pf
