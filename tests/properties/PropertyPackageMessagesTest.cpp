/*
 * Drives the property package's writers for single messages, for the failed points of a curve and
 * for banners, and compares what each leaves behind: lines on the main and scratch units, entries
 * in the shared messageLog, and the error and warning counts in status_. The fixture's small
 * wrappers pass its context and status to those writers. Tests begin in host mode, where messages
 * are logged; those that check printed wording mostly switch it off, after which nothing is
 * logged. Output, counts and the page line count build up through a test, so expected values
 * depend on the order of calls.
 */
#include "properties/PropertyPackageMessages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "services/reports/ProgramIdentification.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/PropertyReportFixture.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

using fixtures::ReadLines;
using Lines = std::vector<std::string>;

// A blank and 78 stars make a rule of 79 characters.
const std::string kStars = " " + std::string(78, '*');
// An empty line and the rule open a message, and the same pair closes it on the main unit. It
// copies kStars during initialisation, so it must stay below it.
const Lines kFrame = {"", kStars};

// Builds a new list from copies of the parts, which is why a test can grow its expectation with
// expected = Join({expected, ...}).
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The context, the status and the readers Main() and Scratch() come from the base fixture. The
// line count starts at 10, which is the 10 in the sums below.
class PropertyMessageTest : public fixtures::PropertyReportUnitsTest {
protected:
    // The vectors are taken by value so that tests can write brace lists. The writer sees exactly
    // the elements listed, and leaving out reals passes an empty array.
    void Write(const MessageRow& message, Int ip, Real rp, std::string_view text, std::vector<Int> integers,
               std::vector<Real> reals = {}) {
        WritePropertyPackageMessage(context_, message, ip, rp, text, integers, reals, status_);
    }
    // The number of points is the length of `failed`, which holds one flag for each point: 0 means
    // the point succeeded, and both 1 and 2 are used for failures. Bubble and dew are point
    // numbers counted from 1.
    void WritePoints(Int bubble, Int dew, Real p_Pa, std::string_view source, std::vector<Int> failed,
                     std::vector<Real> temperatures_K) {
        WriteFailedCurvePoints(context_, bubble, dew, p_Pa, source, static_cast<Int>(failed.size()), failed,
                               temperatures_K, status_);
    }
    void WriteBanner(Int banner, Int ip, std::string_view text, std::vector<Int> integers) {
        WritePropertyPackageBanner(context_, banner, ip, text, static_cast<Int>(integers.size()), integers, status_);
    }
    // Changes the shared package modes, so it affects each later write of the test and has to come
    // before the first write whose text is checked.
    void HostModeOff() { propertyPackageModes.HostModeFlag = 0; }

    // These are totals since the counts were last cleared, not the effect of the latest call.
    void ExpectCounts(Int errors, Int warnings) {
        EXPECT_EQ(status_(kRunErrors), errors);
        EXPECT_EQ(status_(kRunWarnings), warnings);
    }
};

TEST_F(PropertyMessageTest, ErrorP10IsRecordedOncePrintedOnBothUnitsAndClosedOnTheMainUnitOnly) {
    Write(msg::NoUsablePropertyData, 3, 0.0, "Liq. ", {});
    ExpectCounts(1, 0);
    // The last check reads 1 after an error, -1 after a warning and 0 after a curve without
    // failures.
    EXPECT_EQ(status_(kRunLastCheck), 1);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 801);
    EXPECT_EQ(messageLog.severities(1), kSeverityError);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 3);
    // The phase is not passed as a number: it is derived from the text, here 0 for "Liq. ".
    EXPECT_EQ(messageLog.integerParameters(2, 1), 0);  // "Liq. "
    const Lines text = {
        "", " *** ERROR P10 *** NO PROPERTY DATA GIVEN FOR STREAM 3:", "                   Liq. DATA EXPECTED."};
    // An error prints its text even in host mode, unlike the P38 warning below. The scratch unit
    // gets no closing frame.
    EXPECT_EQ(Main(), Join({kFrame, text, kFrame}));
    EXPECT_EQ(Scratch(), Join({kFrame, text}));
    // The count goes from 10 to 17: two lines of opening frame, three of text and two of closing
    // frame.
    EXPECT_EQ(context_(kContextLineCount), 17);  // seven lines reserved
}

TEST_F(PropertyMessageTest, ErrorP10RecordsThePhaseOfItsText) {
    struct Case {
        const char* text;
        Int phase;
    };
    for (const Case& c : {Case{"Liq. ", 0}, Case{"Vap. ", 1}, Case{"Sec. ", 2}}) {
        // Without clearing, entry 1 would still be the one from the first case.
        ClearMessageLog(status_);
        Write(msg::NoUsablePropertyData, 4, 0.0, c.text, {});
        ASSERT_EQ(messageLog.entryCount, 1) << c.text;
        EXPECT_EQ(messageLog.integerParameters(2, 1), c.phase) << c.text;
    }
}

TEST_F(PropertyMessageTest, WarningP38InHostModeIsRecordedWithItsTemperatureDifferenceAndOnlyFramed) {
    Write(msg::ThxInterpolationError, 4, 1.5, "     ", {2});
    ExpectCounts(0, 1);
    EXPECT_EQ(status_(kRunLastCheck), -1);
    ASSERT_EQ(messageLog.entryCount, 1);
    // The logged number is separate from the printed one: P38 is logged as 821, as P10 is logged
    // as 801.
    EXPECT_EQ(messageLog.numbers(1), 821);
    EXPECT_EQ(messageLog.severities(1), kSeverityWarning);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 4);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 2);
    EXPECT_EQ(messageLog.realParameters(1, 1), 1.5);
    // Kind 2 marks a temperature difference; an absolute temperature, as in the P18 and curve
    // point entries, has kind 1. A reader that converts units needs this, because the 32 degree
    // offset must not be added to a difference.
    EXPECT_EQ(messageLog.parameterKinds(1, 1), 2);
    // In host mode the warning's text goes to the log alone, yet the opening and closing frames
    // are still printed.
    EXPECT_EQ(Main(), Join({kFrame, kFrame}));
    EXPECT_EQ(Scratch(), kFrame);
}

TEST_F(PropertyMessageTest, WarningP38PrintedShowsKelvinAndFahrenheitDifferences) {
    HostModeOff();
    Write(msg::ThxInterpolationError, 4, 1.5, "     ", {2});
    ExpectCounts(0, 1);
    EXPECT_EQ(messageLog.entryCount, 0);
    // The difference is scaled without an offset: 1.5 K x 1.8 = 2.7 F.
    const Lines text = {"", " ** WARNING P38 ** FOR STREAM 4 (SET 2 OF STREAM DATA) THE ESTIMATED",
                        "                   MEAN ERROR IN INTERPOLATING T-H DATA IS  1.5K /  2.7F."};
    EXPECT_EQ(Main(), Join({kFrame, text, kFrame}));
    EXPECT_EQ(Scratch(), Join({kFrame, text}));
}

TEST_F(PropertyMessageTest, FailedCurvePointsGetOneHeadingPerUnitAndCountOneWarningEach) {
    // Points 1, 3 and 4 failed; point 1 is the bubble point, point 5 the dew point.
    WritePoints(1, 5, 5.0e5, "QOLM ", {1, 0, 2, 1, 0}, {263.15, 273.15, 283.15, 293.15, 303.15});
    ExpectCounts(0, 3);
    EXPECT_EQ(status_(kRunLastCheck), -1);
    ASSERT_EQ(messageLog.entryCount, 3);
    // Entries follow the order of the failed points, so entries 1, 2 and 3 carry the temperatures
    // of points 1, 3 and 4.
    const Real temperatures[] = {263.15, 283.15, 293.15};
    for (Int e = 1; e <= 3; ++e) {
        EXPECT_EQ(messageLog.numbers(e), 834);
        // Each point is logged as a note although the run status counts it as a warning. That is
        // why messageLog.warningCount stays 0 below while status_ shows three.
        EXPECT_EQ(messageLog.severities(e), kSeverityNote);
        EXPECT_EQ(messageLog.realParameters(1, e), temperatures[e - 1]);
        EXPECT_EQ(messageLog.parameterKinds(1, e), 1);
    }
    EXPECT_EQ(messageLog.warningCount, 0);
    const Lines heading = {"", kStars,
                           " *** MESSAGES FROM V.L.E. AND PHYSICAL PROPERTY CALCULATIONS,  AT    5.00  BAR ", ""};
    // The point's place on the curve selects the message: point 1 is the bubble point and gives
    // P61, while points 3 and 4 are neither bubble nor dew point and give P63. Temperatures are
    // shown in Celsius, so 263.15 K prints as -10.0 C.
    const Lines points = {"",
                          " ** WARNING P61 ** QOLM BUBBLE POINT FAILURE.",
                          "                   TEMPERATURE  -10.0 C  IS AN APPROXIMATION.",
                          "",
                          " ** WARNING P63 ** QOLM FLASH CALCULATION FAILURE.",
                          "                   COMPOSITIONS AT TEMPERATURE   10.0 C  ARE APPROXIMATIONS.",
                          "",
                          " ** WARNING P63 ** QOLM FLASH CALCULATION FAILURE.",
                          "                   COMPOSITIONS AT TEMPERATURE   20.0 C  ARE APPROXIMATIONS."};
    // One heading and one closing frame enclose all the points of a curve, instead of a frame
    // around each message.
    EXPECT_EQ(Main(), Join({heading, points, kFrame}));
    EXPECT_EQ(Scratch(), Join({heading, points}));
    // The first failed point adds 8, together with the heading; each further point adds 3 and the
    // closing frame 2. That gives 10 + 16 = 26.
    EXPECT_EQ(context_(kContextLineCount), 10 + 8 + 3 + 3 + 2);
}

TEST_F(PropertyMessageTest, APointThatIsBubbleAndDewPointIsABubbleFailureAndTheDewPointItsOwn) {
    HostModeOff();
    context_(kContextScratchUnit) = 0;
    // In the first curve point 2 is both bubble and dew point and the bubble test wins, so it
    // gives P61; point 3 gives P63. In the second curve point 3 is the dew point alone and gives
    // P62.
    WritePoints(2, 2, 5.0e5, "QOLM ", {0, 1, 1}, {0.0, 273.15, 283.15});
    WritePoints(1, 3, 5.0e5, "QOLM ", {0, 0, 1}, {0.0, 0.0, 283.15});
    const Lines written = Main();
    ASSERT_EQ(written.size(), 4u + 6u + 2u + 4u + 3u + 2u);
    EXPECT_EQ(written[5], " ** WARNING P61 ** QOLM BUBBLE POINT FAILURE.");
    EXPECT_EQ(written[8], " ** WARNING P63 ** QOLM FLASH CALCULATION FAILURE.");
    EXPECT_EQ(written[17], " ** WARNING P62 ** QOLM DEW POINT FAILURE.");
    EXPECT_EQ(messageLog.entryCount, 0);
    ExpectCounts(0, 3);
}

TEST_F(PropertyMessageTest, ACurveWithoutAFailedPointWritesAndCountsNothing) {
    // Starting from -1 shows that the writer itself sets the last check back to 0, rather than
    // leaving it untouched.
    status_(kRunLastCheck) = -1;
    WritePoints(1, 3, 5.0e5, "QOLM ", {0, 0, 0}, {300.0, 300.0, 300.0});
    EXPECT_EQ(status_(kRunLastCheck), 0);
    ExpectCounts(0, 0);
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_EQ(context_(kContextLineCount), 10);
    EXPECT_TRUE(Main().empty());
    EXPECT_TRUE(Scratch().empty());
}

TEST_F(PropertyMessageTest, AMessageThatIsNoErrorOrWarningOfThePackageIsAFaultOfTheCaller) {
    // Another family's message, and a failed point that only a curve's failures write.
    EXPECT_THROW(Write(msg::RepeatedPressureLevel, 3, 0.0, "     ", {}), InternalError);
    EXPECT_THROW(Write(msg::NoProcessData, 3, 0.0, "     ", {}), InternalError);
    EXPECT_THROW(Write(msg::DewPointFailed, 3, 0.0, "QOLM ", {}), InternalError);
    // The rejection has to come before any side effect: after three refused messages nothing has
    // been counted, logged or printed.
    ExpectCounts(0, 0);
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_TRUE(Main().empty());
}

TEST_F(PropertyMessageTest, ReadsOnlyTheElementsItsCallerPassed) {
    HostModeOff();
    context_(kContextScratchUnit) = 0;
    // P51 names integer array 1; none passed: it reads 0.
    WritePropertyPackageMessage(context_, msg::PressureLevelsMixed, 6, 0.0, "     ", {}, {}, status_);
    // A curve's failures claim five points but pass two flags and one temperature.
    const std::vector<Int> flags{0, 1};
    // Point 2 is flagged but has no temperature, so its temperature reads as 0 K. Points 3 to 5
    // have no flag, read as 0 and count as successful.
    const std::vector<Real> temperatures{273.15};
    WriteFailedCurvePoints(context_, 1, 5, 1.0e5, "QOLM ", 5, flags, temperatures, status_);
    ExpectCounts(1, 1);
    const Lines written = Main();
    // P51 takes 7 lines with its frames and the curve 9: a heading of 4, one point of 3 and a
    // closing frame of 2. The curve's lines therefore start at index 7 and its temperature line is
    // at 13.
    ASSERT_EQ(written.size(), 2u + 3u + 2u + 4u + 3u + 2u);
    EXPECT_EQ(written[3], " *** ERROR P51 *** PRESSURE LEVELS FOR STREAMS  6 AND 0 MIXED UP:");
    // 0 K is -273.15 C. It prints as -273.1 and not -273.2 because the double nearest to 273.15
    // lies slightly below it.
    EXPECT_EQ(written[13], "                   COMPOSITIONS AT TEMPERATURE -273.1 C  ARE APPROXIMATIONS.");
}

TEST_F(PropertyMessageTest, MessagesWhoseParametersChooseNoTextPrintTheirFramesAndAreCountedAndRecorded) {
    struct Case {
        const char* label;
        const MessageRow* message;
        std::vector<Int> integers;
        Int logged;
    };
    const Case cases[] = {
        {"P12 with integer array 4", &msg::ComponentConstantReset, {4}, 832},
        {"error P32 for neither set kind", &msg::DataBankNotLinked, {3}, 831},
    };
    for (const Case& c : cases) {
        ClearMessageLog(status_);
        Write(*c.message, 7, 2.5, "     ", c.integers, {8.5});
        ASSERT_EQ(messageLog.entryCount, 1) << c.label;
        EXPECT_EQ(messageLog.numbers(1), c.logged) << c.label;
        // The logged numbers 832 and 831 do not give the P number, so the message's own number is
        // stored as the first integer parameter. The ip value and the integer array follow it,
        // just as rp comes before the real array.
        EXPECT_EQ(messageLog.integerParameters(1, 1), c.message->number) << c.label;
        EXPECT_EQ(messageLog.integerParameters(2, 1), 7) << c.label;
        EXPECT_EQ(messageLog.integerParameters(3, 1), c.integers[0]) << c.label;
        EXPECT_EQ(messageLog.realParameters(1, 1), 2.5) << c.label;
        EXPECT_EQ(messageLog.realParameters(2, 1), 8.5) << c.label;
        // P12 is a warning and P32 an error, hence the sum. It is still 1 on the second pass, so
        // the test relies on ClearMessageLog(status_) clearing the run counts along with the log.
        EXPECT_EQ(status_(kRunErrors) + status_(kRunWarnings), 1) << c.label;
    }
    // With no text chosen, each of the two messages leaves just its opening and closing frame.
    const Lines written = Main();
    EXPECT_EQ(written, Join({kFrame, kFrame, kFrame, kFrame}));
}

TEST_F(PropertyMessageTest, WarningP54ClosesWithTheLineItsCaseAsks) {
    HostModeOff();
    context_(kContextScratchUnit) = 0;
    const Lines text = {"", " ** WARNING P54 ** STREAM 2 DATA INPUT/CALCULATED AT   5.00 bar /   72.5 psi.",
                        "                   THE EXCHANGER PRESSURE IS  10.00 bar /  145.0 psi."};
    struct Case {
        Int which;
        Lines closing;
    };
    // The integer selects the last line of the text, and 3 selects none.
    const Case cases[] = {
        {1, {"                   CHECK INPUT DATA CAREFULLY."}},
        {2, {"                   SIGNIFICANT EXTRAPOLATION ERRORS ARE LIKELY."}},
        {3, {}},
    };
    Lines expected;
    for (const Case& c : cases) {
        const Int before = context_(kContextLineCount);
        Write(msg::PressureOutsideData, 2, 0.0, "     ", {c.which}, {5.0e5, 1.0e6});
        // Eight lines are added in each case, including case 3, which prints seven because it has
        // no closing line.
        EXPECT_EQ(context_(kContextLineCount), before + 7 + 1) << c.which;
        expected = Join({expected, kFrame, text, c.closing, kFrame});
    }
    EXPECT_EQ(Main(), expected);
}

TEST_F(PropertyMessageTest, ZakWarningsP34AndP35HaveNoClosingFrame) {
    HostModeOff();
    Write(msg::ComponentDataExtrapolated, 115, 0.0, "     ", {3});
    // The usual seven lines are reserved and the two of the closing frame are given back, so the
    // count ends at 15.
    EXPECT_EQ(context_(kContextLineCount), 10 + 7 - 2);
    const Lines text = {"", " ** WARNING P34 ** EXTRAPOLATED DATA FROM ZAK40:",
                        "                   COMPONENT CODE115 (SET 3 OF COMPONENT DATA)"};
    EXPECT_EQ(Main(), Join({kFrame, text}));
}

TEST_F(PropertyMessageTest, BannersOpenAndCloseThePackageAndFrameTheThxOverrides) {
    HostModeOff();
    context_(kContextScratchUnit) = 0;
    const std::string rule = " " + std::string(78, '=');
    std::string pattern;
    // Thirty-nine pairs make 78 characters, the same width as the other rules.
    for (int k = 0; k < 39; ++k) pattern += "=*";
    pattern = " " + pattern;
    struct Case {
        const char* label;
        Int number, ip;
        std::vector<Int> integers;
        Lines text;
        Int linesAfter;
    };
    // The last number of a case is the running line count, so the order of the cases matters. The
    // entry banner starts a page: 1 header line and 8 lines of text give 9. The two end banners
    // add 4 each, giving 13 and 17, and each override banner adds 7. Code 2 prints nothing but
    // still adds its 7, taking the count from 24 to 31.
    const Case cases[] = {
        {"entry",
         kBannerEntry,
         0,
         {20, 20, 40, 24, 12, 0, 0, 0, 0, 0, 0, 0},
         {rule, "", " *** QOLM Physical Property Package ENTERED: - INTERFACE TO DARV2", "",
          " ( MOD  7.00 :  15.04.08  CONFIGURATION:-",
          "   S=20, C=20, SP=40: NS=24, NC=12: ZAK40=0, DAPS=0, QUDAB=0:", "   SBANK= 0, 0, CBANK= 0, 0 )", ""},
         9},
        {"successful end",
         kBannerSuccessfulEnd,
         0,
         {},
         {"", " *** QOLM Physical Property Package SUCCESSFULLY TERMINATED ", "", rule},
         13},
        {"end with fatal errors",
         kBannerFatalEnd,
         0,
         {},
         {"", " *** EXECUTION OF QOLM Physical Property Package TERMINATED BECAUSE OF FATAL ERRORS", "", rule},
         17},
        {"before an override",
         kBannerBeforeThxOverride,
         7,
         {3},
         {"", pattern, "", " *** STREAM DATA SET 7 HAS THX CODE = 3: REPLACE DEW / BUBBLE PT.",
          "     THE PROPERTIES CALCULATED BEFORE THIS MODIFICATION ARE GIVEN BELOW.", "", pattern},
         24},
        {"before an override of code 2", kBannerBeforeThxOverride, 7, {2}, {}, 31},
        {"after an override",
         kBannerAfterThxOverride,
         7,
         {4},
         {"", pattern, "", " *** STREAM DATA SET 7 HAS BEEN MODIFIED IN ACCORDANCE WITH THX CODE = 4",
          "     THE CALCULATED PROPERTIES ARE NOW AS GIVEN BELOW.", "", pattern},
         38},
    };
    Lines expected = {"1 QOLM Physical Property Package: MOD  7.00   15.04.08     RUN  1    PAGE  P02"};
    for (const Case& c : cases) {
        // "DARV2" is passed to each banner, but just the entry banner prints it.
        WriteBanner(c.number, c.ip, "DARV2", c.integers);
        EXPECT_EQ(context_(kContextLineCount), c.linesAfter) << c.label;
        expected = Join({expected, c.text});
    }
    ExpectCounts(0, 0);
    EXPECT_EQ(Main(), expected);
}

TEST_F(PropertyMessageTest, HostModeRecordsTheFatalEndAndTheFlowBannerInsteadOfPrintingIt) {
    context_(kContextScratchUnit) = 0;
    WriteBanner(kBannerFlowWithProperties, 7, "     ", {3});
    WriteBanner(kBannerFatalEnd, 0, "     ", {});
    ASSERT_EQ(messageLog.entryCount, 2);
    EXPECT_EQ(messageLog.numbers(1), 827);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 7);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 3);
    EXPECT_EQ(messageLog.numbers(2), 835);
    ExpectCounts(0, 0);
    // The fatal end is both logged and printed in host mode, while the flow banner is logged
    // without any output.
    EXPECT_EQ(Main().size(), 4u);  // the fatal-end banner only
}

TEST_F(PropertyMessageTest, ReportUnitsFollowTheContextsUnitSystem) {
    HostModeOff();
    context_(kContextScratchUnit) = 0;
    struct Case {
        const char* label;
        Int unitSystem;
        Real pointKind;
        std::string pressureLine;
        std::string temperatureLine;
    };
    // The same 5.0e5 Pa, 300 K and 310 K go into each case. For British units 300 K is 26.85 C,
    // and 26.85 x 1.8 + 32 = 80.33 F; without the offset it is 300 x 1.8 = 540.00. The point kinds
    // 0.49 and 0.5 lie on either side of the limit at which the text changes from bubble to dew.
    const Case cases[] = {
        {"SI user units", 1, 0.0, " *** ERROR P52 *** PRESSURE LEVEL  5.000  BAR , FOR STREAM 3 IN INCORRECT ORDER:",
         "                     26.85 AND   36.85 C : THESE ARE IMPLAUSIBLY CLOSE"},
        {"British", 2, 0.0, " *** ERROR P52 *** PRESSURE LEVEL 72.519  PSIA, FOR STREAM 3 IN INCORRECT ORDER:",
         "                     80.33 AND   98.33 F : THESE ARE IMPLAUSIBLY CLOSE"},
        {"metric", 3, 1.0, " *** ERROR P52 *** PRESSURE LEVEL  5.099KG/CM2, FOR STREAM 3 IN INCORRECT ORDER:",
         "                     26.85 AND   36.85 C : THESE ARE IMPLAUSIBLY CLOSE"},
        {"SI without offset", 4, 0.5,
         " *** ERROR P52 *** PRESSURE LEVEL  5.000  BAR , FOR STREAM 3 IN INCORRECT ORDER:",
         "                    300.00 AND  310.00 K : THESE ARE IMPLAUSIBLY CLOSE"},
        {"British without offset", 5, 0.49,
         " *** ERROR P52 *** PRESSURE LEVEL 72.519  PSIA, FOR STREAM 3 IN INCORRECT ORDER:",
         "                    540.00 AND  558.00 F : THESE ARE IMPLAUSIBLY CLOSE"},
    };
    context_(kContextLinesPerPage) = 1000;  // no page header among the messages
    for (const Case& c : cases) {
        context_(kContextUnitSystem) = c.unitSystem;
        Write(msg::PressureLevelOutOfOrder, 3, 5.0e5, "     ", {});
        Write(msg::PhasePointsTooClose, 3, c.pointKind, "     ", {1, 2}, {300.0, 310.0});
    }
    const Lines written = Main();
    // Each case writes two messages of 7 lines, so case k starts at 14k. Its first message has its
    // heading at offset 3 and its second at 7 + 3 = 10.
    ASSERT_EQ(written.size(), 5u * 14u);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        // The word is padded to the six columns of BUBBLE, so the rest of the line does not move.
        const std::string kind = c.pointKind < 0.5 ? "BUBBLE" : "   DEW";
        EXPECT_EQ(written[14 * k + 3], c.pressureLine) << c.label;
        EXPECT_EQ(written[14 * k + 10],
                  " *** ERROR P54 *** " + kind + " POINTS AT PRESSURE LEVELS 1 AND 2 FOR STREAM  3,")
            << c.label;
        EXPECT_EQ(written[14 * k + 11], c.temperatureLine) << c.label;
    }
}

// Reference conversions (NIST SP 811): T[degF] = 1.8 (T[K] - 273.15) + 32, so
// 373.15 K is 100.00 degC and 212.00 degF.
TEST_F(PropertyMessageTest, WarningP18PrintsCelsiusAndFahrenheitAndIsRecordedWithoutPrintInHostMode) {
    Write(msg::CompositionNormalised, 2, 373.15, " VAP.", {}, {1.02});
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 813);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 2);
    EXPECT_EQ(messageLog.realParameters(1, 1), 373.15);
    EXPECT_EQ(messageLog.parameterKinds(1, 1), 1);
    EXPECT_EQ(messageLog.realParameters(2, 1), 1.02);
    // Both writes go to the same output, so the expected lines below begin with the two bare
    // frames of the host-mode write. The warning is counted in both modes.
    HostModeOff();
    Write(msg::CompositionNormalised, 2, 373.15, " LIQ.", {}, {1.02});
    ExpectCounts(0, 2);
    const Lines text = {"", " ** WARNING P18 ** STREAM 2 LIQ.PHASE COMPOSITION AT 100.00 C / 212.00 F SUMS TO",
                        "                  1.020 : FRACTIONS WILL BE NORMALISED TO UNITY."};
    EXPECT_EQ(Main(), Join({kFrame, kFrame, kFrame, text, kFrame}));
}

TEST_F(PropertyMessageTest, DeckWarningsTextsAsPrinted) {
    HostModeOff();
    context_(kContextScratchUnit) = 0;
    struct Case {
        const MessageRow* message;
        Int ip, set;
        Real rp;
        Lines text;
    };
    // What ip and set mean depends on the message: for P1 to P3 they are the line and the set, for
    // P4 to P6 the number of inputs so far and the permitted maximum. P3 alone prints the real
    // value, 30.0 as 0.300E+02.
    const Case cases[] = {
        {&msg::StreamLineNotRecognised,
         318,
         4,
         0.0,
         {"", " ** WARNING P1 ** LINE 318 SET  4 OF STREAM DATA.",
          "                  LINE NOT RECOGNISED: DATA IGNORED."}},
        {&msg::ComponentLineNotRecognised,
         406,
         2,
         0.0,
         {"", " ** WARNING P2 ** LINE 406, IN  SET  2  OF COMPONENT DATA.",
          "                  LINE NOT RECOGNISED: DATA IGNORED."}},
        {&msg::ChangeNotRecognised,
         311,
         5,
         30.0,
         {"", " ** WARNING P3 ** CHANGE DATA LINE 311, IN SET  5 FOR COMP OR STRE DATA.",
          "                  DATA ITEM ( 0.300E+02) NOT RECOGNISED: REST OF LINE IGNORED."}},
        {&msg::TooManyStreamSets,
         41,
         40,
         0.0,
         {"", " ** WARNING P4 ** LINE 301/302  (NEW STREAM) NOW INPUT 41 TIMES.",
          "                  MAX. PERMITTED IS 40. SOME STREAM DATA INPUT IS IGNORED."}},
        {&msg::TooManyComponentSets,
         21,
         20,
         0.0,
         {"", " ** WARNING P5 ** LINE 401 COMP  NOW INPUT 21 TIMES.",
          "                  MAX. PERMITTED IS 20. SOME COMPONENT DATA INPUT IGNORED."}},
        {&msg::TooManyInteractionRows,
         11,
         10,
         0.0,
         {"", " ** WARNING P6 ** LINE 441  NOW INPUT 11 TIMES.",
          "                  MAXIMUM PERMITTED IS 10. FURTHER SUCH INPUT DATA ARE IGNORED."}},
    };
    Lines expected;
    for (const Case& c : cases) {
        Write(*c.message, c.ip, c.rp, "     ", {c.set});
        // Six messages of seven lines take the line count from 10 to 52 without a page header. If
        // many cases are added, raise kContextLinesPerPage first, as the unit system test does.
        expected = Join({expected, kFrame, c.text, kFrame});
    }
    EXPECT_EQ(Main(), expected);
}

// Warnings P22 to P24 print their pressure alone: the compressibility and
// molecular weight that P21 goes on with were once passed to them too, and the
// layout started again from its stream field with a real, which stopped the run.
// 5 bar is 72.52 psia (1 psi = 6894.757 Pa, NIST SP 811).
TEST_F(PropertyMessageTest, PressureWarningsPrintTheValuesTheirLayoutsName) {
    HostModeOff();
    context_(kContextScratchUnit) = 0;
    context_(kContextLinesPerPage) = 1000;
    Write(msg::DewPointCompressibility, 2, 5.0e5, "     ", {}, {0.95, 28.0});
    // P22 gets the same two extra reals as P21 and must print neither.
    Write(msg::MolecularWeightsUnreliable, 2, 5.0e5, "     ", {}, {0.95, 28.0});
    Write(msg::RetrogradeQuality, 2, 5.0e5, "     ", {});
    const Lines expected = Join({kFrame,
                                 {"", " ** WARNING P21 ** STREAM 2 AT  5.000 BAR /  72.52 PSIA, COMPRESSIBILITY=  0.95",
                                  "                   BASED ON VAPOUR DENSITY AT THE DEW PT, AND MOL.WT=   28.0"},
                                 kFrame,
                                 kFrame,
                                 {"", " ** WARNING P22 ** STREAM 2 AT  5.000 BAR /  72.52 PSIA,",
                                  "                   ESTIMATED MOLECULAR WEIGHTS ARE UNRELIABLE"},
                                 kFrame,
                                 kFrame,
                                 {"", " ** WARNING P24 ** STREAM 2 AT  5.000 BAR /  72.52 PSIA.  RETROGRADE EFFECT",
                                  "                   OR INPUT ERROR: QUALITY GOES DOWN AS TEMPERATURE GOES UP"},
                                 kFrame});
    EXPECT_EQ(Main(), expected);
    ExpectCounts(0, 3);
}

// Every error and warning of the family has its text, headed by its own
// severity and P number; the failed points of a curve by theirs.
TEST_F(PropertyMessageTest, EveryPropertyMessagePrintsItsOwnHeading) {
    HostModeOff();
    context_(kContextScratchUnit) = 0;
    context_(kContextLinesPerPage) = 100000;  // no page header among the messages
    // With bubble point 1 and dew point 2, three failed points produce P61, P62 and P63 in that
    // order, which is the order expected below.
    WritePoints(1, 2, 5.0e5, "QOLM ", {1, 1, 1}, {300.0, 310.0, 320.0});
    for (const MessageRow& row : kMessageTable) {
        // The failed-point messages are skipped because a direct Write of them throws
        // InternalError; the curve above has already printed them.
        if (row.family != kFamilyProperty || row.logged == CarriedBy(msg::EquilibriumFailed.number)) continue;
        // One set of arguments serves all the messages, with values that give each of them a text
        // to print, since a message whose parameters select no text would have no heading to find.
        Write(row, 1, 0.0, "QUDAB", {1, 1, 1}, {300.0, 310.0});
    }
    std::vector<std::string> headings;
    for (const std::string& line : Main())
        if (line.starts_with(" *** ERROR P") || line.starts_with(" ** WARNING P")) headings.push_back(line);
    std::size_t k = 0;
    // The cursor k moves one heading per row. ASSERT_LT leaves just this lambda when the headings
    // run out, which prevents reading past the end; the calling loop then goes on to the next row.
    const auto expect = [&](const MessageRow& row) {
        // The stars after the number are part of the match, so P1 cannot be mistaken for P10. The
        // severity matters as well, because errors and warnings are numbered separately: both have
        // a P54.
        const std::string heading = row.severity == kSeverityError
                                        ? " *** ERROR P" + std::to_string(row.number) + " *** "
                                        : " ** WARNING P" + std::to_string(row.number) + " ** ";
        ASSERT_LT(k, headings.size()) << row.name;
        EXPECT_TRUE(headings[k].starts_with(heading)) << row.name << ": " << headings[k];
        ++k;
    };
    for (const MessageRow* row : {&msg::BubblePointFailed, &msg::DewPointFailed, &msg::FlashFailed}) expect(*row);
    // This filter must stay the exact opposite of the skip condition in the writing loop, or the
    // cursor loses step with the printed headings.
    for (const MessageRow& row : kMessageTable)
        if (row.family == kFamilyProperty && row.logged != CarriedBy(msg::EquilibriumFailed.number)) expect(row);
    // Equality also catches surplus output, such as a message that prints two headings.
    EXPECT_EQ(k, headings.size());
}

}  // namespace
}  // namespace pf
