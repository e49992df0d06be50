/*
 * Exercises the range check of a single property input value through CheckPropertyInputValue and
 * the legacy CheckPropertyInputValuePrinted. A check takes the value in the user's units, works in
 * SI against permitted and expected bounds, and answers through the run status, the result
 * arguments and a message. The global host mode flag decides where that message goes: the base
 * fixture selects records, so tests read the message log, while the printing fixture sets 0 and
 * compares the output file line by line. Mode, log and open units are shared between tests, so
 * they are set up before and cleared after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "properties/input/PropertyInputChecks.hpp"
#include "services/messages/GetPropertyItemLabel.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

using Lines = std::vector<std::string>;
constexpr Int kMain = 31;

class PropertyValueCheckTest : public ::testing::Test {
protected:
    // Needed before each test because the log, the mode and the label table are global and may
    // hold what an earlier test left.
    void SetUp() override {
        ClearMessageLog(status_);
        propertyPackageModes.HostModeFlag = kHostModeRecords;
        BuildPropertyItemLabelTable();
        context_(kContextLinesPerPage) = 66;
        context_(kContextLineCount) = 10;
        context_(kContextPageNumber) = 1;
    }
    void TearDown() override {
        // Closes the print unit even when a test ended before Main() could, so that the next test
        // can open the same number.
        numberedUnits.CloseAll();
        propertyPackageModes = PropertyPackageModes{};
        ClearMessageLog(status_);
    }
    PropertyPrintContext context_{};
    RunStatus status_{};
    Real result_ = NotGivenReal;
    Int iresult_ = 0;
    PropertyCheckLabel label_{"Str.  Test item"};
};

//! One value check: the context's unit system, the item, the value as given,
//! the bounds in SI, and what the check gives back.
struct Case {
    const char* label;
    Int system;
    Int kind;
    // A negative code makes the item optional: an omission then gives -2 and no message, where a
    // positive code gives an error with message 3. The magnitude decides how a zero is read: a
    // value under 1 and 3, an omission under 2 and 4.
    Int requirement;
    Real value;
    // The four bounds in rising order. Beyond the inner pair a value gives a warning, beyond the
    // outer pair an error, each after a small tolerance.
    Real lp, le, ue, up;
    // 0 accepted, -1 warning, 1 error, -2 optional item omitted.
    Int last;         //!< word 2 of the run status
    // 1 is outside the expected range, 2 outside the permitted range, 3 omitted.
    Int message;      //!< the logged message, 0 none
    Real result;      //!< expected real result (the preset 7.0 when unchanged)
    Int iresult;      //!< expected integer result (the preset 7 when unchanged)
    Real valueAfter;  //!< the value argument after the call
    Real tolerance;   //!< on the result
};

// No case expects 7 as a computed result, so a 7 found afterwards shows that the check left the
// argument alone.
constexpr Real kKept = 7.0;
constexpr Int kKeptInt = 7;
constexpr Real NG = NotGivenReal;

// A warning still delivers its results, 1500.002 and 1500, but a value out of the permitted range
// leaves both presets. For the viscosities the permitted limit is 1e-7 - 5e-8 = 5e-8, so 6e-8
// warns and 4e-8 fails. The integer is the rounded real with halves going away from zero, and
// 123456.7 leaves it at its preset.
const Case kCases[] = {
    // Temperature in degC against 1, 20, 1500, 10000 K: the upper tolerance is
    // 1e-6 (20 + 1500) = 0.00152 K.
    {"TemperatureJustInsideTolerance", 1, 1, 3, 1226.851, 1, 20, 1500, 10000, 0, 0, 1500.001, 1500, 1226.851, 1e-9},
    {"TemperatureJustOutsideIsWarning", 1, 1, 3, 1226.852, 1, 20, 1500, 10000, -1, 1, 1500.002, 1500, 1226.852, 1e-9},
    // Viscosity in Pa s against 1e-7, 1e-5, 1, 99999: the lower tolerance is
    // min(0.5e-7, 1e-6) = 5e-8.
    {"ViscosityBelowExpected", 0, 5, 3, 6e-8, 1e-7, 1e-5, 1, 99999, -1, 1, 6e-8, 0, 6e-8, 1e-20},
    {"ViscosityBelowPermitted", 0, 5, 3, 4e-8, 1e-7, 1e-5, 1, 99999, 1, 2, kKept, kKeptInt, 4e-8, 0},
    // A zero: a value under code 3, an omission under code 4.
    {"ZeroIsAValueUnderCode3", 0, 0, 3, 0.0, 1, 2, 3, 4, 1, 2, kKept, kKeptInt, 0.0, 0},
    {"ZeroIsOmittedUnderCode4", 0, 0, 4, 0.0, 1, 2, 3, 4, 1, 3, NG, 0, NG, 0},
    {"ZeroUnderCode2LeavesResults", 0, 0, -2, 0.0, 1, 2, 3, 4, -2, 0, kKept, kKeptInt, NG, 0},
    {"ZeroUnderCode1IsAccepted", 0, 0, 1, 0.0, -1, 0, 3, 4, 0, 0, 0.0, 0, 0.0, 0},
    {"OptionalOmissionIsSilentAndClears", 0, 0, -3, NG, 1, 2, 3, 4, -2, 0, NG, 0, NG, 0},
    {"RequiredOmissionUnderCode1KeepsResults", 0, 0, 1, NG, 1, 2, 3, 4, 1, 3, kKept, kKeptInt, NG, 0},
    // A value given above the not-given magnitude is refused, never taken for
    // an omission (the host's keys refuse it too); 5e15 is classified as well.
    {"Above1e19IsRefusedNotOmitted", 0, 0, -1, 2e19, 0, 0, 1, 10, 1, 2, kKept, kKeptInt, 2e19, 0},
    {"FiveE15IsClassified", 0, 0, 3, 5e15, 0, 0, 1, 10, 1, 2, kKept, kKeptInt, 5e15, 0},
    {"ErrorAboveLeavesBothResults", 0, 0, 3, 11.0, 0, 0, 1, 10, 1, 2, kKept, kKeptInt, 11.0, 0},
    {"LargeValueKeepsTheInteger", 0, 0, 3, 123456.7, 0, 0, 1e6, 1e7, 0, 0, 123456.7, kKeptInt, 123456.7, 1e-9},
    {"HalfRoundsUp", 0, 0, 3, 2.5, -10, -5, 5, 10, 0, 0, 2.5, 3, 2.5, 0},
    {"NegativeHalfRoundsDown", 0, 0, 3, -2.5, -10, -5, 5, 10, 0, 0, -2.5, -3, -2.5, 0},
};

class ValueCheckCases : public PropertyValueCheckTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ValueCheckCases, ClassifiesCountsAndLogs) {
    const Case& c = GetParam();
    context_(kContextUnitSystem) = c.system;
    // A copy, since the check may change its argument: a zero read as an omission comes back as
    // NotGivenReal.
    Real value = c.value;
    result_ = kKept;
    iresult_ = kKeptInt;
    CheckPropertyInputValue(context_, c.requirement, c.kind, 2, 1, 312, 3, value, result_, iresult_, label_, c.lp, c.le,
                            c.ue, c.up, status_);
    EXPECT_EQ(status_(kRunLastCheck), c.last);
    EXPECT_EQ(status_(kRunErrors), c.last == 1 ? 1 : 0);
    EXPECT_EQ(status_(kRunWarnings), c.last == -1 ? 1 : 0);
    EXPECT_NEAR(result_, c.result, c.tolerance);
    EXPECT_EQ(iresult_, c.iresult);
    EXPECT_EQ(value, c.valueAfter);
    if (c.message == 0) {
        EXPECT_EQ(messageLog.entryCount, 0);
        return;
    }
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), c.message);
    EXPECT_EQ(messageLog.severities(1), c.message == 1 ? kSeverityWarning : kSeverityError);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 312);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 3);
    EXPECT_EQ(messageLog.integerParameters(3, 1), 2);
    EXPECT_EQ(messageLog.integerParameters(4, 1), inputCatalogue.index(312) + 2);
    EXPECT_EQ(messageLog.parameterKinds(1, 1), c.kind);
    EXPECT_EQ(messageLog.errorCount, c.message == 1 ? 0 : 1);
    EXPECT_EQ(messageLog.warningCount, c.message == 1 ? 1 : 0);
}

// GoogleTest builds test names from the labels, so they must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ValueCheckCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Message parameters are in SI whatever the user's units: 1226.852 degC is logged as 1226.852 +
// 273.15 = 1500.002 K, followed by the two expected bounds. The first index of a parameter array
// is the parameter, the second the log entry.
TEST_F(PropertyValueCheckTest, WarningCarriesTheValueAndTheExpectedRangeInKelvin) {
    context_(kContextUnitSystem) = 1;
    Real value = 1226.852;
    CheckPropertyInputValue(context_, 3, 1, 2, 1, 321, 9, value, result_, iresult_, label_, 1, 20, 1500, 10000,
                            status_);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_NEAR(messageLog.realParameters(1, 1), 1500.002, 1e-9);
    EXPECT_EQ(messageLog.realParameters(2, 1), 20.0);
    EXPECT_EQ(messageLog.realParameters(3, 1), 1500.0);
    // Item 9 of a point line is the third place of its line of six.
    EXPECT_EQ(messageLog.integerParameters(4, 1), inputCatalogue.index(321) + 2);
}

// The filler messages raise no warning count, so the single warning comes from 3500, which lies
// above 3000 but below 20000. The check still classifies and returns its result when the log has
// no room.
TEST_F(PropertyValueCheckTest, FullLogTakesNoMoreEntriesButTheCountsGoOn) {
    for (Int k = 1; k <= MessageLog::MaxEntries; ++k) RecordMessage(msg::CurvePointMoved, status_);
    const Int lastNumber = messageLog.numbers(MessageLog::MaxEntries);
    Real value = 3500.0;
    CheckPropertyInputValue(context_, 3, 3, 2, 1, 312, 3, value, result_, iresult_, label_, 10, 200, 3000, 20000,
                            status_);
    EXPECT_EQ(status_(kRunWarnings), 1);
    EXPECT_EQ(status_(kRunLastCheck), -1);
    EXPECT_EQ(messageLog.entryCount, MessageLog::MaxEntries);
    EXPECT_EQ(messageLog.numbers(MessageLog::MaxEntries), lastNumber);
    EXPECT_EQ(messageLog.warningCount, 1);
    EXPECT_EQ(result_, 3500.0);
}

//! Conversion into SI, factors by NIST SP 811 (appendix B): each value is
//! given in its unit system and comes back in SI.
struct Conversion {
    const char* label;
    Int system;
    Int kind;
    Real given;
    Real si;
    Real tolerance;  //!< relative: 1e-7, or half the last printed digit when coarser
};
// For 100 degF the exact value is (100 - 32) / 1.8 + 273.15 = 310.9278 K; its distance from
// 310.928, about 0.0002 K, fits in 2e-6 x 310.928 = 0.0006 K.
const Conversion kConversions[] = {
    {"FahrenheitToKelvin", 2, 1, 100.0, 310.928, 2e-6},
    {"PsiToPascal", 2, 8, 1.0, 6894.757, 1e-7},
    {"PoundPerCubicFootToKilogramPerCubicMetre", 2, 3, 1.0, 16.01846, 3.2e-7},
    {"BtuPerPoundFahrenheitToJoulePerKilogramKelvin", 2, 4, 1.0, 4186.8, 1e-7},
    {"KilogramForcePerSquareCentimetreToPascal", 3, 8, 1.0, 98066.5, 1e-7},
    {"CentipoiseToPascalSecond", 1, 5, 1.0, 1e-3, 1e-7},
};

class ConversionCases : public PropertyValueCheckTest, public ::testing::WithParamInterface<Conversion> {};

TEST_P(ConversionCases, ResultIsInSI) {
    const Conversion& c = GetParam();
    context_(kContextUnitSystem) = c.system;
    Real value = c.given;
    // Bounds of 1e12 either side keep the converted values inside the expected range, so the test
    // sees the conversion alone.
    CheckPropertyInputValue(context_, 3, c.kind, 1, 0, 303, 1, value, result_, iresult_, label_, -1e12, -1e12, 1e12,
                            1e12, status_);
    EXPECT_EQ(status_(kRunLastCheck), 0);
    EXPECT_NEAR(result_, c.si, c.tolerance * c.si);
}

INSTANTIATE_TEST_SUITE_P(NistFactors, ConversionCases, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.label); });

class PrintedValueCheckTest : public PropertyValueCheckTest {
protected:
    void SetUp() override {
        // The base part must run first: it selects records mode, and the 0 set after it turns the
        // check to printing.
        PropertyValueCheckTest::SetUp();
        propertyPackageModes.HostModeFlag = 0;
        ASSERT_TRUE(numberedUnits.Open(kMain, main_));
        context_(kContextMainUnit) = kMain;
    }
    // Closes the unit first so that buffered output reaches the file. Call it after the last check
    // of a test, as the unit takes no more output afterwards.
    Lines Main() {
        numberedUnits.Close(kMain);
        return fixtures::ReadLines(main_);
    }
    fixtures::ScratchDirectory dir_;
    std::string main_ = dir_ / "CASE.VYP";
};

TEST_F(PrintedValueCheckTest, LiquidDensityAboveExpectedPrintsTheP11Block) {
    context_(kContextUnitSystem) = 1;
    PropertyItemLabel itemLabel;
    GetPropertyItemLabel(2, 312, 3, itemLabel);
    const PropertyCheckLabel label(itemLabel.view());
    Real value = 3500.0;
    CheckPropertyInputValue(context_, 3, 3, 2, 0, 312, 3, value, result_, iresult_, label, 10, 200, 3000, 20000,
                            status_);
    EXPECT_EQ(status_(kRunWarnings), 1);
    // Printing replaces the log entry, while the run status counts the warning in either mode.
    EXPECT_EQ(messageLog.entryCount, 0);
    const Lines expected = {
        "",
        " " + std::string(78, '*'),
        "",
        " ** WARNING P11 *  Stream 2 item 312.3  :  Str.2 Liq.density : kg/m3            ",
        " Input value ( 3500.00 ) is above expected range (  200.00  /  3000.00 )",
    };
    EXPECT_EQ(Main(), expected);
}

// The positive code 3 makes the missing value an error. Here the heading names a component in
// place of a stream, and an extra line gives the pressure level and phase component.
TEST_F(PrintedValueCheckTest, RequiredOmissionOfACompositionPrintsP1WithItsPhaseComponent) {
    context_(kContextUnitSystem) = 1;
    Real value = NotGivenReal;
    CheckPropertyInputValue(context_, 3, 0, 4, 2, 453, 5, value, result_, iresult_, label_, 0, 0, 1, 1, status_);
    EXPECT_EQ(status_(kRunErrors), 1);
    const Lines expected = {
        "",
        " " + std::string(78, '*'),
        "",
        " *** ERROR P1 **Component 4 item 453.5  :  Str.  Test item               ",
        " Input value omitted",
        " ( Pressure level 2 phase component 3 of this stream )",
    };
    EXPECT_EQ(Main(), expected);
}

// The legacy form warns on the lower expected bound itself, 20.0, but passes 100.0 on the upper
// one. CheckPropertyInputValue accepts a value on its lower expected bound, as
// ZeroUnderCode1IsAccepted shows.
TEST_F(PrintedValueCheckTest, LegacyFormWarnsAtTheLowerExpectedBoundAndDropsAnOptionalValueAbovePermitted) {
    context_(kContextUnitSystem) = 0;
    Real atLowerExpected = 20.0;
    CheckPropertyInputValuePrinted(context_, 0, 11, 0, 0, 8, 3, atLowerExpected, 0.99, 20.0, 100.0, 200.0, status_);
    EXPECT_EQ(status_(kRunLastCheck), -1);
    EXPECT_EQ(status_(kRunWarnings), 1);
    Real atUpperExpected = 100.0;
    CheckPropertyInputValuePrinted(context_, 0, 11, 0, 0, 8, 3, atUpperExpected, 0.99, 20.0, 100.0, 200.0, status_);
    EXPECT_EQ(status_(kRunLastCheck), 0);

    Real tooLarge = 250.0;
    // The negative code makes the item optional, so 250 above the permitted 200 is dropped and not
    // an error: the argument becomes NotGivenReal and the status -2. The printed P11 warning does
    // not raise the warning count, which stays at 1.
    CheckPropertyInputValuePrinted(context_, 0, -11, 0, 1, 2, 3, tooLarge, 0.99, 20.0, 100.0, 200.0, status_);
    EXPECT_EQ(tooLarge, NotGivenReal);
    EXPECT_EQ(status_(kRunLastCheck), -2);
    EXPECT_EQ(status_(kRunWarnings), 1);
    EXPECT_EQ(status_(kRunErrors), 0);
    const std::string stars = " " + std::string(78, '*');
    const Lines expected = {
        "",
        stars,
        "",
        " ** WARNING P11 ** LINE 304  ITEM 2, IN SET  3  OF STREAM DATA:",
        "                   INPUT VALUE (     20.00 ) IS BELOW EXPECTED RANGE",
        "",
        stars,
        "",
        " ** WARNING P11 ** LINE 302  ITEM 2, IN SET  3  OF STREAM DATA:",
        "                  INPUT VALUE IS ABOVE PERMITTED RANGE - TREATED AS IF OMITTED",
    };
    EXPECT_EQ(Main(), expected);
}

// Has no fixture, so it prepares and clears the global state itself. In records mode the legacy
// form logs too, with message 2 for a value outside the permitted range.
TEST(PropertyValueCheckLegacyLog, LogsTheReportedLineAndTheSetOfContextWordEight) {
    RunStatus status{};
    ClearMessageLog(status);
    BuildPropertyItemLabelTable();
    propertyPackageModes.HostModeFlag = kHostModeRecords;
    PropertyPrintContext context{};
    context(kContextLegacySet) = 5;
    // Interaction parameters report line 441 with or without an occurrence.
    Real value = 3.0;
    CheckPropertyInputValuePrinted(context, 0, 12, 0, 0, 2, 5, value, -1.0, -0.5, 0.5, 1.0, status);
    // A stream table point: line 310 + place of the item, the point's place on its occurrence.
    Real point = -2.0;
    CheckPropertyInputValuePrinted(context, 0, 4, 1, 8, 2, 5, point, 0.0, 1.0, 2.0, 3.0, status);
    ASSERT_EQ(messageLog.entryCount, 2);
    EXPECT_EQ(messageLog.numbers(1), 2);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 441);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 2);
    EXPECT_EQ(messageLog.integerParameters(3, 1), 5);
    EXPECT_EQ(messageLog.numbers(2), 2);
    EXPECT_EQ(messageLog.integerParameters(1, 2), 312);
    // Point 8 is the second place on its line of six, (8 - 1) mod 6 = 1, hence + 1.
    EXPECT_EQ(messageLog.integerParameters(4, 2), inputCatalogue.index(312) + 1);
    EXPECT_EQ(status(kRunErrors), 2);
    propertyPackageModes = PropertyPackageModes{};
    ClearMessageLog(status);
}

}  // namespace
}  // namespace pf
