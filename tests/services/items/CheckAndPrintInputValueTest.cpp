/*
 * Runs CheckAndPrintInputValue on single values and looks at what it hands back, counts and
 * prints. A Call holds the input; Check feeds it through a ReportUnits fixture and gathers the
 * outputs in an Outcome. One table of cases compares the printed text on three units and the run
 * status, a second the returned value and results. The last two tests make several calls on one
 * fixture; the line count test depends on their order, because the count and the printed lines
 * carry over from call to call.
 */
#include "services/items/CheckAndPrintInputValue.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "stores/Codes.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;

constexpr Int kLine = 102;
constexpr Int kItem = 3;

// Bounds are given in SI whatever the unit system of the call: in the British temperature case 250
// K and 300 K are printed as -9.67 and 80.33 deg F. The fields stand in the argument order of the
// check, from lowest to highest.
struct Bounds {
    Real lowerPermitted, lowerExpected, upperExpected, upperPermitted;
};

struct Call {
    Int unitSystem;
    // Decides what a zero means: type 1 takes it as a value, while 2 and 4 take it as omitted. In
    // the cases below an omitted value is an error for type 4 and passes silently for the negative
    // types.
    Int itemType;
    Int kind;
    // In the units of the call's unit system, unlike the bounds: 2.0 is 2 bar under kUnitSystemSI
    // but 2 Pa under kUnitSystemInternalSI.
    Real value;
    Bounds bounds;
    // Zero prints no set line; 3 adds the "( set  3  of this input data block )" line to the
    // block.
    Int setIndex = 0;
};

struct Outcome {
    RunStatus status{};
    Real value = 0.0;
    // Both results start at -1, so a case that still expects -1 shows that the check left them
    // alone.
    Real realResult = -1.0;
    Int integerResult = -1;
};

// Makes one check with a fresh status, so error and warning counts are those of this call alone,
// while the page state in units.pc goes on from earlier calls.
Outcome Check(ReportUnits& units, const Call& c, const char* caption = "ITEM CAPTION") {
    units.pc(kPcReportUnitSystem) = c.unitSystem;
    Outcome out;
    // The value goes in through the Outcome because the check can change it: an omitted one comes
    // back as NotGivenReal.
    out.value = c.value;
    CheckAndPrintInputValue(units.pc, c.itemType, c.kind, kLine, c.setIndex, kItem, out.value, out.realResult,
                            out.integerResult, FixedText<20>(caption), c.bounds.lowerPermitted, c.bounds.lowerExpected,
                            c.bounds.upperExpected, c.bounds.upperPermitted, out.status);
    return out;
}

// These strings are built at start-up in the order they are defined, so the caption must stay
// above the two heads, and all three above kPrintCases.
const std::string kCaption = "ITEM CAPTION        ";  // the caption in its 20 columns
const std::string kErrorHead = " *** ERROR E2 *** Line 102 item 3 :  " + kCaption;
const std::string kWarningHead = " ** WARNING E1 ** Line 102 item 3 :  " + kCaption;

struct PrintCase {
    const char* label;
    Call call;
    // Without the separator that the printer gets in addition; empty when the check prints
    // nothing.
    Lines expected;  // on the 80-column unit
    Int errors, warnings, lastCheck;
};

// A value outside the permitted bounds is an error and prints the permitted pair; one outside the
// expected bounds alone is a warning and prints the expected pair. For 2 inches, 0.0508 m, the
// upper permitted bound of 0.03 m is exceeded and shown as 1.18.
const PrintCase kPrintCases[] = {
    // SI input printed in SI user units: 2 Pa is 0.00002 bar.
    {"SiValuePrintedInBar",
     {kUnitSystemInternalSI, 1, kKindPressure, 2.0, {5.0e3, 1.0e5, 5.0e6, 1.0e7}},
     {"", kErrorHead + ":      bar", " Input value ( 0.0000200 ) is below permitted range ( 0.05000  /   100.00 )"},
     1,
     0,
     kCheckError},
    // The "/" moves right over the blanks of the upper bound.
    {"SiLengthPrintedInMillimetres",
     {kUnitSystemInternalSI, 1, kKindSmallLength, 0.02, {0.0, 0.0001, 0.005, 0.01}},
     {"", kErrorHead + ":       mm", " Input value (   20.00 ) is above permitted range (  0.00   /   10.00 )"},
     1,
     0,
     kCheckError},
    // The tolerance (1e-6 of the expected bounds, here 100) lets -5 pass.
    {"DimensionlessBoundsInExponentForm",
     {kUnitSystemInternalSI, 1, kKindDimensionless, -500.0, {0.0, 0.0, 1.0e8, 1.0e8}},
     {"", kErrorHead + ":         ", " Input value ( -500.00 ) is below permitted range (  0.00 / 0.100E+09 )"},
     1,
     0,
     kCheckError},
    // British input: the value as given, the bounds in deg F with the offset.
    {"BritishTemperatureAboveExpected",
     {kUnitSystemBritish, 1, kKindTemperature, 100.0, {200.0, 250.0, 300.0, 400.0}},
     {"", kWarningHead + ":    deg F", " Input value (  100.00 ) is above expected range ( -9.67   /   80.33 )"},
     0,
     1,
     kCheckWarning},
    // Absolute temperatures: 300 K is 540 deg R, no offset.
    {"AbsoluteBritishTemperatureBelowExpected",
     {kUnitSystemBritishAbsolute, 1, kKindTemperature, 360.0, {150.0, 250.0, 300.0, 400.0}},
     {"", kWarningHead + ":    deg F", " Input value (  360.00 ) is below expected range (  450.00  /   540.00 )"},
     0,
     1,
     kCheckWarning},
    {"BritishSmallLengthInInches",
     {kUnitSystemBritish, 1, kKindSmallLength, 2.0, {0.0, 0.0001, 0.02, 0.03}},
     {"", kErrorHead + ":   inches", " Input value ( 2.00000 ) is above permitted range (  0.00   /    1.18 )"},
     1,
     0,
     kCheckError},
    {"TemperatureDifferenceAlwaysTwoDecimals",
     {kUnitSystemInternalSI, 1, kKindTemperatureDifference, 1.0e-4, {0.5, 1.0, 50.0, 100.0}},
     {"", kErrorHead + ":    deg C", " Input value (    0.00 ) is below permitted range (  0.50  /   100.00 )"},
     1,
     0,
     kCheckError},
    {"LargeValueInExponentForm",
     {kUnitSystemInternalSI, 1, kKindDimensionless, 2.5e7, {0.0, 1.0, 1.0e6, 1.0e8}},
     {"", kWarningHead + ":         ", " Input value ( 0.250E+08 ) is above expected range (  1.00 / 0.100E+07 )"},
     0,
     1,
     kCheckWarning},
    {"SetLineFollows",
     {kUnitSystemInternalSI, 1, kKindDimensionless, 5.0, {0.0, 1.0, 2.0, 10.0}, 3},
     {"", kWarningHead + ":         ", " Input value ( 5.00000 ) is above expected range (  1.00   /    2.00 )",
      "                  ( set  3  of this input data block )"},
     0,
     1,
     kCheckWarning},
    {"NotANumberIsBelowPermitted",
     {kUnitSystemInternalSI, 1, kKindDimensionless, std::numeric_limits<Real>::quiet_NaN(), {0.0, 1.0, 2.0, 10.0}},
     {"", kErrorHead + ":         ", " Input value (     NaN ) is below permitted range (  0.00   /   10.00 )"},
     1,
     0,
     kCheckError},
    {"RequiredValueOmitted",
     {kUnitSystemInternalSI, 4, kKindPressure, 0.0, {0.0, 1.0, 2.0, 10.0}},
     {"", " *** ERROR E1 *** Line 102 item 3 :  " + kCaption, " Input value omitted"},
     1,
     0,
     kCheckError},
    {"OptionalValueOmittedSilently",
     {kUnitSystemInternalSI, -4, kKindPressure, 0.0, {0.0, 1.0, 2.0, 10.0}},
     {},
     0,
     0,
     kCheckNotGiven},
    {"AcceptedPrintsNothing",
     {kUnitSystemSI, 1, kKindPressure, 2.0, {0.0, 1.0e5, 5.0e6, 1.0e7}},
     {},
     0,
     0,
     kCheckAccepted},
};

class CheckAndPrintInputValuePrint : public ::testing::TestWithParam<PrintCase> {};

TEST_P(CheckAndPrintInputValuePrint, PrintsTheBlockInTheUsersUnits) {
    const PrintCase& c = GetParam();
    ReportUnits units;
    const Outcome out = Check(units, c.call);

    EXPECT_EQ(out.status(kRunErrors), c.errors);
    EXPECT_EQ(out.status(kRunWarnings), c.warnings);
    EXPECT_EQ(out.status(kRunLastCheck), c.lastCheck);
    Lines printed;
    // The printer unit gets a blank line and a row of 78 asterisks ahead of each block. They are
    // expected only with a block, so a silent check must leave the printer empty too.
    if (!c.expected.empty()) printed = {"", " " + std::string(78, '*')};
    printed.insert(printed.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), c.expected);
    EXPECT_EQ(units.Lines(ReportUnits::kScratch), c.expected);
    EXPECT_EQ(units.Lines(ReportUnits::kPrinter), printed);
}

// The labels become test names, so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Blocks, CheckAndPrintInputValuePrint, ::testing::ValuesIn(kPrintCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct ResultCase {
    const char* label;
    Call call;
    // The value stays in the user's units, while realResult is in SI: 2 bar comes back as 2.0 and
    // 2.0e5. An error leaves realResult untouched.
    Real value, realResult;
    // Rounded to the nearest whole number where it is set: 7.6 gives 8.
    Int integerResult, lastCheck;
};

// The results start at -1 and -1.
const ResultCase kResultCases[] = {
    {"BarCheckedAsPascal",
     {kUnitSystemSI, 1, kKindPressure, 2.0, {0.0, 1.0e5, 5.0e6, 1.0e7}},
     2.0,
     2.0e5,
     -1,
     kCheckAccepted},
    {"SiValueCheckedAsGiven",
     {kUnitSystemInternalSI, 1, kKindPressure, 2.0, {0.0, 1.0, 5.0, 10.0}},
     2.0,
     2.0,
     2,
     kCheckAccepted},
    {"WarningKeepsTheValue",
     {kUnitSystemInternalSI, 1, kKindDimensionless, 7.6, {0.0, 1.0, 2.0, 10.0}},
     7.6,
     7.6,
     8,
     kCheckWarning},
    {"ErrorLeavesTheResults",
     {kUnitSystemInternalSI, 1, kKindDimensionless, 11.0, {0.0, 1.0, 2.0, 10.0}},
     11.0,
     -1.0,
     -1,
     kCheckError},
    {"ZeroOfTypeOneIsAValue",
     {kUnitSystemInternalSI, 1, kKindDimensionless, 0.0, {0.0, 0.0, 2.0, 10.0}},
     0.0,
     0.0,
     0,
     kCheckAccepted},
    {"ZeroOfTypeFourClearsTheResults",
     {kUnitSystemInternalSI, -4, kKindDimensionless, 0.0, {0.0, 0.0, 2.0, 10.0}},
     NotGivenReal,
     NotGivenReal,
     0,
     kCheckNotGiven},
    {"ZeroOfTypeTwoKeepsTheResults",
     {kUnitSystemInternalSI, -2, kKindDimensionless, 0.0, {0.0, 0.0, 2.0, 10.0}},
     NotGivenReal,
     -1.0,
     -1,
     kCheckNotGiven},
    {"HugeValueCountsAsOmitted",
     {kUnitSystemInternalSI, -1, kKindDimensionless, 2.0e19, {0.0, 0.0, 2.0, 10.0}},
     NotGivenReal,
     -1.0,
     -1,
     kCheckNotGiven},
    {"NegativeHugeValueIsGiven",
     {kUnitSystemInternalSI, -1, kKindDimensionless, -2.0e19, {0.0, 0.0, 2.0, 10.0}},
     -2.0e19,
     -1.0,
     -1,
     kCheckError},
};

class CheckAndPrintInputValueResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(CheckAndPrintInputValueResult, HandsBackTheValueInSi) {
    const ResultCase& c = GetParam();
    ReportUnits units;
    const Outcome out = Check(units, c.call);
    // Compared to within a few units in the last place, since a unit conversion may round.
    EXPECT_DOUBLE_EQ(out.value, c.value);
    EXPECT_DOUBLE_EQ(out.realResult, c.realResult);
    EXPECT_EQ(out.integerResult, c.integerResult);
    EXPECT_EQ(out.status(kRunLastCheck), c.lastCheck);
}

INSTANTIATE_TEST_SUITE_P(Results, CheckAndPrintInputValueResult, ::testing::ValuesIn(kResultCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CheckAndPrintInputValue, BoundsHoldWithinTheirTolerances) {
    ReportUnits units;
    const Bounds b{1.0, 2.0, 3.0, 4.0};
    // Here 1e-6 * (2 + 3) = 5e-6. A value that far outside a permitted bound, such as 0.999995, is
    // still only a warning, and one that far below the lower expected bound is accepted.
    const Real t = 1.0e-6 * (std::fabs(b.lowerExpected) + std::fabs(b.upperExpected));
    EXPECT_EQ(Check(units, {0, 1, 0, b.lowerPermitted - t, b}).status(kRunLastCheck), kCheckWarning);
    EXPECT_EQ(Check(units, {0, 1, 0, b.upperPermitted + t, b}).status(kRunLastCheck), kCheckWarning);
    EXPECT_EQ(Check(units, {0, 1, 0, b.lowerExpected - t, b}).status(kRunLastCheck), kCheckAccepted);
    // A small lower permitted bound caps the lower tolerance at half of it.
    const Bounds small{1.0e-6, 1.0e3, 1.0e3, 2.0e3};
    // The uncapped tolerance would be 1e-6 * 2000 = 2e-3, far more than the bound of 1e-6 itself,
    // and would let zero pass. Half the bound puts the limit at 5e-7, between the 4e-7 refused
    // here and the 6e-7 let through with a warning.
    EXPECT_EQ(Check(units, {0, 1, 0, 4.0e-7, small}).status(kRunLastCheck), kCheckError);
    EXPECT_EQ(Check(units, {0, 1, 0, 6.0e-7, small}).status(kRunLastCheck), kCheckWarning);
}

TEST(CheckAndPrintInputValue, ReservesSixLinesWithASetAndNoPageWithoutAPrinter) {
    ReportUnits units;
    Check(units, {0, 1, 0, 5.0, {0.0, 1.0, 2.0, 10.0}, 3});
    EXPECT_EQ(units.pc(kPcLineCount), 16);
    // Without a set the block takes five lines, 16 to 21: the two separator lines, the blank, the
    // head and the value line.
    Check(units, {0, 1, 0, 5.0, {0.0, 1.0, 2.0, 10.0}, 0});
    EXPECT_EQ(units.pc(kPcLineCount), 21);

    // With no printer unit the line count stays at 21, yet the error is still counted and its
    // block still reaches the 80-column unit.
    units.pc(kPcPrinterUnit) = 0;
    const Outcome out = Check(units, {0, 1, 0, 11.0, {0.0, 1.0, 2.0, 10.0}, 0});
    EXPECT_EQ(out.status(kRunErrors), 1);
    EXPECT_EQ(units.pc(kPcLineCount), 21);
    EXPECT_EQ(units.Lines(ReportUnits::kColumns).size(), 10u);  // three blocks of three lines, one with a set line
}

}  // namespace
}  // namespace pf
