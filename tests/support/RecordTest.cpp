/*
 * Checks FormatRecords, which turns a Fortran-style layout and a list of values into print lines,
 * by comparing whole records character for character. Tables of rows feed parameterized tests: one
 * for the default form, where a number too wide for its field becomes asterisks, one for the
 * widening form, and one for layouts or values that must raise InternalError. The default table is
 * used twice, since its rows without asterisks must come out the same in the widening form, so a
 * row added there is checked in both. Single tests cover the one-line FormatRecord, the reported
 * column places and the limits on nesting and layout length.
 */
#include "support/Record.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace pf {
namespace {

// Spelled out in full when the field has room, otherwise cut to Inf: -Infinity takes 9 characters,
// so F10.2 prints it whole while F8.2 prints -Inf. Below the short form's length the field is
// filled with asterisks.
constexpr Real kInf = std::numeric_limits<Real>::infinity();
// Usable in the tables because the tests compare the printed text; NaN never equals itself as a
// number. It takes three columns, so F2.2 gives asterisks.
constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();

// Every expected record below was produced by gfortran writing the same values
// with the same layout to a file; they are the byte-exact line-printer output.
struct Case {
    // Becomes the last part of the test name, so it must be unique within its table and hold only
    // letters, digits and underscores; GoogleTest rejects other names.
    const char* label;
    // Includes the outer parentheses; blanks between items and lowercase letters are accepted. If
    // values remain at its end, a new record starts and the layout resumes at its last top-level
    // group, repeat count included, or at its beginning when it has no group. With ('L',2(I2,'-'))
    // and the values 1 to 5, the records are "L 1- 2-", " 3- 4-" and " 5-": the L is not written
    // again.
    const char* layout;
    // May be shorter than the layout. Output then runs on through literals and slashes up to the
    // next descriptor that needs a value, or to a colon: (' A=',I3,' B=',I3,' C=',I3) with the
    // single value 1 gives " A=  1 B=". With no values at all, (I3) still gives one empty record.
    std::vector<FieldValue> values;
    // One string for each record, without line ends. Blanks from a trailing X are not written, so
    // (A,5X) with "ab" gives just "ab", but blanks that belong to a field, such as the four after
    // a fixed G number, are kept.
    std::vector<std::string> expected;
};

// Rounding follows the exact binary value. 0.125 in F5.2 is a true tie and goes to the even digit,
// 0.12; 0.005 is stored just above the half and 0.015 just below, so in F8.2 both print 0.01. G
// picks its form after rounding: in G10.3, 999.4 is written fixed in six columns plus four blanks,
// while 999.5 would round to 1000 and goes to 0.100E+04. The zero before the point is dropped only
// when the field lacks room, as in F3.2 with 0.5.
const Case kCases[] = {
    {"I_basic", "(I5)", {Int{42}}, {"   42"}},
    {"I_negative", "(I5)", {Int{-42}}, {"  -42"}},
    {"I_fits_exactly", "(I3)", {Int{-99}}, {"-99"}},
    {"I_overflow", "(I3)", {Int{1000}}, {"***"}},
    {"I_negative_overflow", "(I3)", {Int{-100}}, {"***"}},
    {"I_min_digits", "(I5.3)", {Int{7}}, {"  007"}},
    {"I_min_digits_negative", "(I5.3)", {Int{-7}}, {" -007"}},
    {"I_min_digits_overflow", "(I3.3)", {Int{-5}}, {"***"}},
    {"I_zero_with_m0_is_blank", "(I3.0)", {Int{0}}, {"   "}},
    {"I_two_digit_clock", "(I2.2,':',I2.2)", {Int{5}, Int{30}}, {"05:30"}},
    {"I_int64_min", "(I20)", {std::numeric_limits<Int>::min()}, {"-9223372036854775808"}},
    {"I_repeat", "(3I4)", {Int{1}, Int{2}, Int{3}}, {"   1   2   3"}},
    {"F_basic", "(F10.2)", {3.14159e0}, {"      3.14"}},
    {"F_no_decimals_ends_with_point", "(F6.0)", {123e0}, {"  123."}},
    {"F_tie_rounds_to_even_0125", "(F5.2)", {0.125e0}, {" 0.12"}},
    {"F_tie_rounds_to_even_25", "(F3.0)", {2.5e0}, {" 2."}},
    {"F_tie_rounds_to_even_15", "(F3.0)", {1.5e0}, {" 2."}},
    {"F_binary_above_half_rounds_up", "(F8.2)", {0.005e0}, {"    0.01"}},
    {"F_binary_below_half_rounds_down", "(F8.2)", {0.015e0}, {"    0.01"}},
    {"F_carry_into_new_digit", "(F6.2)", {99.996e0}, {"100.00"}},
    {"F_leading_zero_when_room", "(F4.2)", {0.5e0}, {"0.50"}},
    {"F_leading_zero_dropped", "(F3.2)", {0.5e0}, {".50"}},
    {"F_too_narrow", "(F2.2)", {0.5e0}, {"**"}},
    {"F_negative_leading_zero_dropped", "(F3.1)", {-0.5e0}, {"-.5"}},
    {"F_negative_zero", "(F5.1)", {-0.0}, {" -0.0"}},
    {"F_negative_rounds_to_zero", "(F5.2)", {-0.001e0}, {"-0.00"}},
    {"F_zero_no_decimals_needs_digit", "(F1.0)", {0e0}, {"*"}},
    {"F_zero_no_decimals", "(F2.0)", {0e0}, {"0."}},
    {"F_small_rounds_to_zero", "(F10.3)", {1e-10}, {"     0.000"}},
    {"F_overflow", "(F8.2)", {1e10}, {"********"}},
    {"F_large", "(F15.2)", {1e10}, {" 10000000000.00"}},
    {"F_very_large_exact_digits", "(F40.1)", {1e30}, {"       1000000000000000019884624838656.0"}},
    {"F_integer_converted", "(F6.1)", {Int{3}}, {"   3.0"}},
    {"F_negative_integer_converted", "(F8.2)", {Int{-12}}, {"  -12.00"}},
    {"F_infinity", "(F10.2)", {kInf}, {"  Infinity"}},
    {"F_negative_infinity", "(F10.2)", {-kInf}, {" -Infinity"}},
    {"F_negative_infinity_short", "(F8.2)", {-kInf}, {"    -Inf"}},
    {"F_infinity_shortest", "(F3.2)", {kInf}, {"Inf"}},
    {"F_infinity_too_narrow", "(F2.2)", {kInf}, {"**"}},
    {"F_nan", "(F10.2)", {kNaN}, {"       NaN"}},
    {"F_nan_too_narrow", "(F2.2)", {kNaN}, {"**"}},
    {"E_basic", "(E10.3)", {1234.5e0}, {" 0.123E+04"}},
    {"E_negative_small", "(E10.3)", {-0.00012345e0}, {"-0.123E-03"}},
    {"E_leading_zero_when_room", "(E9.3)", {1.5e0}, {"0.150E+01"}},
    {"E_negative_drops_leading_zero", "(E9.3)", {-1.5e0}, {"-.150E+01"}},
    {"E_too_narrow", "(E7.3)", {1.5e0}, {"*******"}},
    {"E_zero", "(E10.3)", {0e0}, {" 0.000E+00"}},
    {"E_negative_zero", "(E10.3)", {-0.0}, {"-0.000E+00"}},
    {"E_rounding_carries_exponent", "(E12.5)", {9.999996e0}, {" 0.10000E+02"}},
    {"E_exponent_99", "(E10.3)", {1e98}, {" 0.100E+99"}},
    {"E_three_digit_exponent_drops_E", "(E10.3)", {1e100}, {" 0.100+101"}},
    {"E_exponent_minus_99", "(E10.3)", {1e-100}, {" 0.100E-99"}},
    {"E_three_digit_negative_exponent", "(E10.3)", {1e-101}, {" 0.100-100"}},
    {"E_largest_real", "(E10.3)", {1.7976931348623157e308}, {" 0.180+309"}},
    {"E_denormal", "(E11.4)", {4.9406564584124654e-324}, {" 0.4941-323"}},
    {"E_integer_converted", "(E10.3)", {Int{250}}, {" 0.250E+03"}},
    {"E_infinity", "(E10.3)", {kInf}, {"  Infinity"}},
    {"E_nan", "(E10.3)", {kNaN}, {"       NaN"}},
    {"G_zero", "(G10.3)", {0e0}, {"  0.00    "}},
    {"G_negative_zero", "(G10.3)", {-0.0}, {" -0.00    "}},
    {"G_tenth_fixed", "(G10.3)", {0.1e0}, {" 0.100    "}},
    {"G_below_tenth_exponent", "(G10.3)", {0.09995e0}, {" 0.999E-01"}},
    {"G_rounds_up_into_fixed", "(G10.3)", {0.09996e0}, {" 0.100    "}},
    {"G_half", "(G10.3)", {0.5e0}, {" 0.500    "}},
    {"G_just_below_limit", "(G10.3)", {999.4e0}, {"  999.    "}},
    {"G_limit_exponent", "(G10.3)", {999.5e0}, {" 0.100E+04"}},
    {"G_negative", "(G12.4)", {-12.345e0}, {"  -12.35    "}},
    {"G_large_exponent", "(G12.3)", {1e10}, {"   0.100E+11"}},
    {"G_small_exponent", "(G10.3)", {1e-5}, {" 0.100E-04"}},
    {"G_fixed_part_fits_exactly", "(G8.3)", {1.5e0}, {"1.50    "}},
    {"G_fixed_part_too_narrow", "(G7.3)", {1.5e0}, {"*******"}},
    {"G_integer_converted", "(G10.3)", {Int{5}}, {"  5.00    "}},
    {"G_nan", "(G10.3)", {kNaN}, {"       NaN"}},
    {"G_boundary_taken_as_the_runtime_does", "(G9.1)", {0.95e0}, {"   1.    "}},
    {"G_below_boundary", "(G9.1)", {0.94e0}, {"  0.9    "}},
    {"G_fixed_no_decimals", "(G12.5)", {12345.4e0}, {"  12345.    "}},
    {"A_own_length", "(A)", {std::string_view{"abc"}}, {"abc"}},
    {"A_empty", "('[',A,']')", {std::string_view{""}}, {"[]"}},
    {"Aw_cut", "(A3)", {std::string_view{"abcdef"}}, {"abc"}},
    {"Aw_right_justified", "(A6)", {std::string_view{"abc"}}, {"   abc"}},
    {"Aw_exact", "(A3)", {std::string_view{"abc"}}, {"abc"}},
    {"A_keeps_blanks", "(A,'|')", {std::string_view{"NAME    "}}, {"NAME    |"}},
    {"literal_doubled_quote", "('It''s',1X,\"say \"\"hi\"\"\")", {}, {"It's say \"hi\""}},
    {"literal_mixed_quotes", "('a\"b',\"c'd\")", {}, {"a\"bc'd"}},
    {"X_between_fields", "(I2,3X,I2)", {Int{1}, Int{2}}, {" 1    2"}},
    {"X_before_literal", "(5X,'a')", {}, {"     a"}},
    {"X_trailing_not_written", "(A,5X)", {std::string_view{"ab"}}, {"ab"}},
    {"X_lowercase_and_blanks", "( i2 , 2x , f5.1 )", {Int{1}, 2.25e0}, {" 1    2.2"}},
    {"slash_no_values", "(/I3)", {}, {"", ""}},
    {"no_values_one_empty_record", "(I3)", {}, {""}},
    {"slash_at_end_gives_blank_line", "(A/)", {std::string_view{"x"}}, {"x", ""}},
    {"slash_between_literals", "(' A'/' B')", {}, {" A", " B"}},
    {"slash_repeated", "(2/' B')", {}, {"", "", " B"}},
    {"slash_without_commas", "(' A'//' B')", {}, {" A", "", " B"}},
    {"header_example",
     "(' *** RUN',I3,'  SUCCESSFULLY COMPLETED'/1X,34('='))",
     {Int{5}},
     {" *** RUN  5  SUCCESSFULLY COMPLETED", " =================================="}},
    {"group_repeat", "(1X,3(1X,F8.2))", {1e0, 2.5e0, -3.25e0}, {"      1.00     2.50    -3.25"}},
    {"group_pairs", "(2(I9,I3))", {Int{1}, Int{2}, Int{3}, Int{4}}, {"        1  2        3  4"}},
    {"nested_groups", "(2(1X,2(I1,',')),'E')", {Int{1}, Int{2}, Int{3}, Int{4}}, {" 1,2, 3,4,E"}},
    {"repeat_literal_group", "(1X,5('-'))", {}, {" -----"}},
    {"reversion_whole_layout",
     "(5I3)",
     {Int{1}, Int{2}, Int{3}, Int{4}, Int{5}, Int{6}, Int{7}, Int{8}, Int{9}, Int{10}, Int{11}, Int{12}},
     {"  1  2  3  4  5", "  6  7  8  9 10", " 11 12"}},
    {"reversion_to_last_group",
     "(' X=',I3/(' Y=',2I4))",
     {Int{1}, Int{2}, Int{3}, Int{4}, Int{5}, Int{6}},
     {" X=  1", " Y=   2   3", " Y=   4   5", " Y=   6"}},
    {"reversion_keeps_group_repeat",
     "('L',2(I2,'-'))",
     {Int{1}, Int{2}, Int{3}, Int{4}, Int{5}},
     {"L 1- 2-", " 3- 4-", " 5-"}},
    {"reversion_to_last_of_two_groups",
     "(2(I2),'|',(I3),'.')",
     {Int{1}, Int{2}, Int{3}, Int{4}, Int{5}},
     {" 1 2|  3.", "  4.", "  5."}},
    {"reversion_label_written_again", "(' T',I3,' END')", {Int{1}, Int{2}}, {" T  1 END", " T  2 END"}},
    {"runs_out_mid_layout", "(' A=',I3,' B=',I3,' C=',I3)", {Int{1}}, {" A=  1 B="}},
    {"runs_out_in_group", "(3(' V',I2))", {Int{1}, Int{2}}, {" V 1 V 2 V"}},
    {"runs_out_after_slash", "(I3/' NEXT',I3)", {Int{1}}, {"  1", " NEXT"}},
    {"runs_out_at_layout_end", "(I3,' END')", {Int{1}}, {"  1 END"}},
    {"runs_out_inside_repeat", "(' N',4I3,' Z')", {Int{1}, Int{2}}, {" N  1  2"}},
    {"colon_stops_when_no_values", "(I3,:,' MORE')", {Int{1}}, {"  1"}},
    {"colon_goes_on_with_values", "(I3,:,' MORE',I2)", {Int{1}, Int{2}}, {"  1 MORE 2"}},
    {"mixed_kinds", "(1X,A,F8.2,A)", {std::string_view{"T="}, 300.15e0, std::string_view{" K"}}, {" T=  300.15 K"}},
};

class FormatRecordsCase : public ::testing::TestWithParam<Case> {};

// Runs once for each row of the table bound to the fixture below.
TEST_P(FormatRecordsCase, MatchesLinePrinterOutput) {
    const Case& c = GetParam();
    // Without an overflow argument, a number that does not fit fills its field with asterisks, as
    // 1000 does in I3. Comparing the whole vector also catches a missing or extra record, such as
    // the empty one after a closing slash.
    EXPECT_EQ(FormatRecords(c.layout, c.values), c.expected) << "layout " << c.layout;
}

// The generator at the end replaces the default numeric suffix with the row's label, so a failing
// row can be found, or run alone, by name.
INSTANTIATE_TEST_SUITE_P(Layouts, FormatRecordsCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

// Covers the one-line form and the argument types that the tables do not use.
TEST(FormatRecord, JoinsToOneLineAndTakesFixedTexts) {
    // Shorter than its capacity: the text is written at the full six characters, so three blanks
    // stand between HOT and the bar.
    const FixedText<6> name("HOT");
    EXPECT_EQ(FormatRecord("(1X,A,'|',I2)", {name, 7}), " HOT   | 7");
    EXPECT_EQ(FormatRecord("(F6.2)", {1.5f}), "  1.50");  // a float is written as a real
    // An empty outer pair is a valid layout and gives an empty line, whereas an empty inner group,
    // as in (I3,()), is a fault.
    EXPECT_EQ(FormatRecord("()", {}), "");
}

// ---- The widening form ------------------------------------------------------

// A number too wide for its field is written whole in the widening form.
const Case kWidenedCases[] = {
    {"I_all_digits", "(I3)", {Int{1000}}, {"1000"}},
    {"I_negative", "(I3)", {Int{-100}}, {"-100"}},
    {"I_min_digits", "(I3.3)", {Int{-5}}, {"-005"}},
    {"F_keeps_decimals", "(F8.2)", {1e10}, {"10000000000.00"}},
    {"F_whole_number", "(F8.0)", {123456789012.0}, {"123456789012."}},
    {"F_negative", "(F4.2)", {-10.5}, {"-10.50"}},
    {"F_from_1e15_in_exponent_form", "(F8.4)", {-1e15}, {"-.1000000E+16"}},
    {"F_just_below_1e15_fixed", "(F8.0)", {999999999999999.0}, {"999999999999999."}},
    {"E_negative", "(E8.3)", {-1.5e20}, {"-.150E+21"}},
    {"E_too_narrow", "(E7.3)", {1.5e0}, {".150E+01"}},
    {"G_fixed_part_too_narrow", "(G7.3)", {1.5e0}, {"1.50    "}},
    {"NaN_too_narrow", "(F2.0)", {kNaN}, {"NaN"}},
    {"Inf_too_narrow", "(F3.0)", {-kInf}, {"-Inf"}},
    // Blanks before the number are taken, one kept after what was written
    // earlier; the rest moves what follows.
    {"takes_blanks_keeps_one", "(F8.2,4X,F8.2)", {1.0, 1e10}, {"    1.00 10000000000.00"}},
    {"moves_what_follows", "(' 202 ',F8.0,I3,' END')", {123456789012.0, Int{5}}, {" 202 123456789012.  5 END"}},
    {"takes_every_blank_at_record_start", "(2X,F3.0)", {1234.0}, {"1234."}},
    {"next_record_starts_in_place", "(I2/I3)", {Int{100}, Int{7}}, {"100", "  7"}},
};

// Kept apart from FormatRecordsCase although both take a Case: a parameterized test runs over
// every table bound to its fixture, so a shared one would check each table in both forms.
class WidenedRecordsCase : public ::testing::TestWithParam<Case> {};

TEST_P(WidenedRecordsCase, WriteTheNumberWhole) {
    const Case& c = GetParam();
    // Only the overflow mode differs from the default test. The widened number still has the
    // layout's decimals, and an optional zero before the point is left out: 1.5 in E7.3 becomes
    // ".150E+01", 8 characters. An F number is written with all its digits up to 999999999999999,
    // and from 1e15 on in exponent form.
    EXPECT_EQ(FormatRecords(c.layout, c.values, Overflow::Widen), c.expected) << "layout " << c.layout;
}

// Labels may repeat those of the default table, as E_too_narrow does, because names need to be
// unique only within one suite.
INSTANTIATE_TEST_SUITE_P(Layouts, WidenedRecordsCase, ::testing::ValuesIn(kWidenedCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

// Guards the rule that widening changes nothing until a number is too wide, using the default
// table's expected records as the reference.
TEST(WidenedRecords, AreTheLinePrinterRecordsWhenEveryNumberFits) {
    for (const Case& c : kCases) {
        bool fits = true;
        // An asterisk anywhere marks the row as not comparable, since the widening form would
        // print digits there. This also leaves out header_example, whose literal text contains
        // asterisks.
        for (const std::string& r : c.expected) fits = fits && r.find('*') == std::string::npos;
        if (fits) EXPECT_EQ(FormatRecords(c.layout, c.values, Overflow::Widen), c.expected) << c.label;
    }
}

// Checks the place reported for each value: the columns the layout assigns and the columns really
// used, which differ once a number has been widened.
TEST(WidenedRecords, GiveWhereEveryValueWent) {
    std::vector<FieldPlace> places;
    // The first number needs 13 columns in a field of 8. Only one blank stands before it, and that
    // one is kept, so all 5 extra columns push the rest of the record to the right.
    const std::vector<std::string> records = FormatRecords(
        "(' 202 ',F8.0,4X,F8.0,1X,A3,I2/F9.0)", {123456789012.0, 1.0, "Str", Int{1}, 2.0}, Overflow::Widen, &places);
    EXPECT_EQ(records, (std::vector<std::string>{" 202 123456789012.          1. Str 1", "       2."}));
    struct Expected {
        // Records count from 0, columns from 1, and the last column is inclusive: F8.0 after the
        // five-character literal has layout columns 6 to 13.
        Int record, layoutFirst, layoutLast, first, last;
    };
    // One entry for each value, in the order the values were passed; literals and X items have
    // none.
    const Expected expected[] = {
        {0, 6, 13, 6, 18},                                          // widened: no blank to take after the line number
        {0, 18, 25, 23, 30},                                        // moved right by 5
        {0, 27, 29, 32, 34}, {0, 30, 31, 35, 36}, {1, 1, 9, 1, 9},  // the next record is in place again
    };
    // Must stop the test on a mismatch, because the loop indexes expected by the size of places.
    ASSERT_EQ(places.size(), std::size(expected));
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].record, expected[i].record) << i;
        EXPECT_EQ(places[i].layoutFirst, expected[i].layoutFirst) << i;
        EXPECT_EQ(places[i].layoutLast, expected[i].layoutLast) << i;
        EXPECT_EQ(places[i].first, expected[i].first) << i;
        EXPECT_EQ(places[i].last, expected[i].last) << i;
    }
    // A number that takes blanks before it starts left of its field.
    FormatRecords("(F8.2,4X,F8.2)", {1.0, 1e10}, Overflow::Widen, &places);
    // The same vector held five places after the first call, so a size of 2 also shows that each
    // call replaces the earlier contents.
    ASSERT_EQ(places.size(), 2U);
    // The layout column stays where the layout puts it: 8 for the first field plus 4 blanks, then
    // 13.
    EXPECT_EQ(places[1].layoutFirst, 13);
    // The number has 14 characters, 6 more than its field. Of the four blanks in columns 9 to 12
    // the first is kept and three are taken, so it starts at 10, and the other 3 characters run
    // past column 20 to 23.
    EXPECT_EQ(places[1].first, 10);
    EXPECT_EQ(places[1].last, 23);
}

struct BadCase {
    const char* label;
    const char* layout;
    // For a malformed layout these mostly suit its descriptors, so that the layout itself is the
    // fault. In the rows named like real_for_integer the layout is valid and the kind of value is
    // wrong.
    std::vector<FieldValue> values;
};

// A malformed layout, or a value of the wrong kind, is a programming fault.
const BadCase kBadCases[] = {
    {"no_opening_parenthesis", "I3", {Int{1}}},
    {"no_closing_parenthesis", "(I3", {Int{1}}},
    {"text_after_layout", "(I3)X", {Int{1}}},
    {"unbalanced_group", "(2(I3)", {Int{1}}},
    {"unknown_descriptor", "(Q3)", {Int{1}}},
    {"scale_factor_not_supported", "(1P,E10.3)", {1.0}},
    {"integer_without_width", "(I)", {Int{1}}},
    {"integer_width_zero", "(I0)", {Int{1}}},
    {"minimum_digits_above_width", "(I3.4)", {Int{1}}},
    {"fixed_without_decimals", "(F8)", {1.0}},
    {"exponent_without_digits", "(E10.0)", {1.0}},
    {"general_without_digits", "(G10.0)", {1.0}},
    {"text_width_zero", "(A0)", {"x"}},
    {"unterminated_literal", "('abc)", {}},
    {"repeat_before_literal", "(3'ab')", {}},
    {"repeat_count_zero", "(0I3)", {Int{1}}},
    {"width_too_large", "(I256)", {Int{1}}},
    {"empty_inner_group", "(I3,())", {Int{1}}},
    {"comma_before_close", "(I3,)", {Int{1}}},
    {"double_comma", "(I3,,I3)", {Int{1}}},
    {"values_but_no_data_descriptor", "(' A')", {Int{1}}},
    {"reverted_group_takes_no_values", "(I3,(' A'))", {Int{1}, Int{2}}},
    {"real_for_integer", "(I3)", {1.0}},
    {"text_for_integer", "(I3)", {"1"}},
    {"text_for_fixed", "(F8.2)", {"1.0"}},
    {"integer_for_text", "(A)", {Int{1}}},
    {"real_for_text", "(A5)", {1.0}},
    // Found even when the values run out before the fault is reached.
    {"fault_after_last_value", "(I3,Q2)", {}},
};

class FormatRecordsFault : public ::testing::TestWithParam<BadCase> {};

// Uses try and catch because EXPECT_THROW would check only the type, and the contents of the
// exception matter here too.
TEST_P(FormatRecordsFault, RaisesInternalErrorNamingTheFormatter) {
    const BadCase& c = GetParam();
    try {
        FormatRecords(c.layout, c.values);
        // Reached only when the call returns normally, so a layout that is wrongly accepted fails
        // the row.
        FAIL() << "no fault raised for " << c.layout;
    } catch (const InternalError& e) {
        EXPECT_EQ(e.routine(), "FormatRecords");
        // The message must quote the layout, so that whoever reads the error can tell which one
        // was at fault.
        EXPECT_NE(std::string(e.what()).find(c.layout), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FormatRecordsFault, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.label); });

// Pins the limits from both sides for nesting, and from above for layout length.
TEST(FormatRecords, DeepGroupsAndLongLayoutsStayWithinTheirTables) {
    // Sixteen groups inside the outer parentheses is the deepest nesting accepted; the outer pair
    // does not count towards it.
    std::string deep = "(" + std::string(16, '(') + "I1" + std::string(16, ')') + ")";
    EXPECT_EQ(FormatRecords(deep, {Int{4}}), std::vector<std::string>{"4"});
    // One level more must raise the error. The parentheses balance and the value fits, so depth is
    // the only reason left to refuse it.
    std::string tooDeep = "(" + std::string(17, '(') + "I1" + std::string(17, ')') + ")";
    EXPECT_THROW(FormatRecords(tooDeep, {Int{4}}), InternalError);
    std::string tooLong = "(";
    // Each pass adds a valid item and its comma, and the closing I1 keeps the last comma from
    // being a fault of its own. The 301 items are well formed, so only their number can raise the
    // error.
    for (int i = 0; i < 300; ++i) tooLong += "1X,";
    tooLong += "I1)";
    EXPECT_THROW(FormatRecords(tooLong, {Int{4}}), InternalError);
}

}  // namespace
}  // namespace pf
