/*
 * Runs PrintProgramMessage on fresh ReportUnits and reads back what reached the 80-column unit,
 * the scratch unit and the printer, together with the counts in the run status. Two tables drive
 * the parameterised tests: one pins the wording chosen from a, b and x, the other the counts and
 * the mark on the design outcome word. Single tests cover switched-off units, the printer's line
 * count, the headings and the calls that must throw. The run status is local to a test, but
 * designStatusWords is shared by the whole process, so the count and heading tests put it back
 * after use.
 */
#include "services/messages/PrintProgramMessage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stores/design/DesignStatusWords.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;

// One blank and 78 asterisks, 79 characters in all. Only the printer gets it, below an empty line,
// so it is not part of the expected texts in the table.
const std::string kSeparator = " " + std::string(78, '*');

// One call and the text it must give. What a, b and x mean depends on the message: x is a length
// in one row, a stream number in another and a layer code in a third. An empty `expected` means
// that the message writes no line at all to the 80-column unit.
struct TextCase {
    const char* label;
    const MessageRow* message;
    Int a, b;
    Real x;
    Lines expected;  // on the 80-column unit
};

// Several rows pin how a parameter is packed or converted. In ConvergenceOverPoints b holds first
// * 1000 + last and its sign picks the ending: -12045 prints points 12 - 45 as completed, 12045 as
// continuing. In FinHeightsDifferInUse a positive x is a stream, a negative one a layer code (-12
// prints B), and zero prints nothing. Fractions print as percent (0.00125 gives 0.125), and a
// length in metres as millimetres and inches (1.2 gives 1200 and 47.2). A number too wide for its
// field prints as asterisks, as stream 123 does in two columns.
const TextCase kTextCases[] = {
    {"StreamTooWideForItsField",
     &msg::NoProcessData,
     123,
     0,
     0.0,
     {"", " ERROR 11 : NO PROCESS DATA FOUND FOR STREAM **", ""}},
    {"RedistributorSideNotRecognised",
     &msg::DistributorNotRecognised,
     5,
     3,
     2.2,
     {"", " ERROR 28 : STREAM 5:    RE- DISTRIBUTOR SIDE NOT RECOGNISED.", ""}},
    {"OutletTypeNotRecognised",
     &msg::DistributorNotRecognised,
     12,
     2,
     1.0,
     {"", " ERROR 28 : STREAM12: OUTLET DISTRIBUTOR TYPE NOT RECOGNISED.", ""}},
    {"SubstreamBoundsAsWholeReals",
     &msg::SubstreamNumberOutOfRange,
     3,
     2,
     10.0,
     {"", " ERROR 37 : SUBSTREAM  3 OF STREAM  2: SUBSTREAM NUMBER",
      "            MUST BE ABOVE 10. STREAM NUMBER BELOW 11."}},
    {"LayerTypeLetter",
     &msg::LayerTypeNotDefined,
     3,
     0,
     0.0,
     {"", " ERROR 51 : LAYER TYPE  C  APPEARS IN LAYER PATTERN",
      "            BUT NO TYPE DEFINITION (LIST OF STREAMS IT CONTAINS) IS GIVEN"}},
    {"OverlapInLayerCode",
     &msg::LayerStreamsOverlap,
     1,
     7,
     10.0,
     {"", " ERROR 35 : STREAMS  1 AND  7 ARE IN THE SAME LAYER (*) AND OVERLAP."}},
    {"ComplexPatternWithLongitudinalConduction",
     &msg::FlowPointsTooComplex,
     4,
     120,
     0.0,
     {"", " ERROR 21 : PATTERN OF INFLOW AND OUTFLOW POINTS TOO COMPLEX NEAR STEP 120",
      "            NEED SIX STEPS PER CALCULATION LEVEL WITH LONG.COND."}},
    {"TransferRateInKilowatts",
     &msg::EnthalpyTransferTooHigh,
     2,
     0,
     12345.6,
     {"", " ERROR 50 : ENTHALPY TRANSFER RATE INPUT (SECTION  2 ) IS GREATER",
      "            THAN THE MAXIMUM POSSIBLE VALUE (   12.346 KW)."}},
    {"EnthalpyInKelvinAndFahrenheit",
     &msg::InletEnthalpyInconsistent,
     4,
     0,
     1.5,
     {"", " WARNING 12: STREAM 4 INLET ENTHALPY INCONSISTENCY EQUIVALENT TO 1.50 K, 2.70 F",
      "             USE OF DIRECT CALCS, INSTEAD OF PRE-CALCULATED ARRAYS, MAY HELP."}},
    {"HardwayPorosity",
     &msg::HardwayPorosityReset,
     3,
     7,
     0.0,
     {"", " WARNING 22: HARDWAY DISTRIBUTOR STREAM  3 FIN NUMBER   7,HAS",
      "             TOO LOW POROSITY: POROSITY RESET TO 0.25."}},
    {"FinHeightsPerStream",
     &msg::FinHeightsDifferInUse,
     101,
     102,
     5.0,
     {"", " WARNING 23: FIN NUMBER 101 AND 102 HAVE DIFFERENT HEIGHTS,",
      "             BUT ARE BOTH USED FOR STREAM  5."}},
    {"FinHeightsPerLayer",
     &msg::FinHeightsDifferInUse,
     2,
     4,
     -12.0,
     {"", " WARNING 23: STREAMS  2 AND  4 HAVE DIFFERENT FIN HEIGHTS,", "             BUT BOTH OCCUR IN LAYER B"}},
    {"RedistributorAgainstExtraLayers",
     &msg::RedistributorGeometryInconsistent,
     3,
     1,
     0.25,
     {"", " WARNING 27: REDISTRIBUTOR GEOMETRY FOR STREAM  3 IMPLIES0.250 OF FLOW DRAWN OFF.",
      "             THIS IS INCONSISTENT WITH NUMBER OF EXTRA LAYERS (144.6)"}},
    {"RedistributorAgainstInputFraction",
     &msg::RedistributorGeometryInconsistent,
     14,
     2,
     0.6,
     {"", " WARNING 27: REDISTRIBUTOR GEOMETRY FOR STREAM 14 IMPLIES0.600 OF FLOW DRAWN OFF.",
      "             THIS IS INCONSISTENT WITH FRACTION GIVEN IN INPUT (144.6)"}},
    {"LengthInMillimetresAndInches",
     &msg::LengthInputDiffers,
     0,
     2,
     1.2,
     {"", " WARNING 28: THE EFFECTIVE LENGTH YOU INPUT DIFFERS FROM THE CALCULATED",
      "             VALUE (  1200. MM /   47.2 IN). YOUR INPUT WAS USED."}},
    {"TripleBanking",
     &msg::UnusualLayerPattern,
     6,
     -45,
     0.0,
     {"", " WARNING 31: UNUSUAL FEATURE IN LAYER PATTERN:",
      "             TRIPLE BANKING AROUND STREAM  6 IN LAYER  45 (AND MAYBE OTHERS)"}},
    {"DoubleBankingInputUsed",
     &msg::DoubleBankingDiffers,
     2,
     450,
     0.5,
     {"", " WARNING 32: STREAM 2: CALCULATED DOUBLE BANKING 0.500 DIFFERS FROM INPUT VALUE.",
      "             THE INPUT VALUE ( 0.450 ) IS USED."}},
    {"DoubleBankingZeroForCold",
     &msg::DoubleBankingInconsistent,
     10,
     8,
     0.0,
     {"", " WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.  10 HOT LAYERS,   8 COLD.",
      "             0.000 EXPECTED FOR COLD STREAM(S)."}},
    {"DoubleBankingCheckCold",
     &msg::DoubleBankingInconsistent,
     8,
     10,
     -0.5,
     {"", " WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.   8 HOT LAYERS,  10 COLD.",
      "             CHECK COLD STREAM VALUES CAREFULLY."}},
    {"DoubleBankingSetForCold",
     &msg::DoubleBankingInconsistent,
     8,
     10,
     0.5,
     {"", " WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.   8 HOT LAYERS,  10 COLD.",
      "             SET TO 0.500 FOR ALL COLD STREAM(S)."}},
    {"DoubleBankingEqualLayersOnlyNonStandard",
     &msg::DoubleBankingInconsistent,
     5,
     5,
     0.5,
     {"", " WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.   5 HOT LAYERS,   5 COLD."}},
    {"DoubleBankingNonStandard",
     &msg::DoubleBankingInconsistent,
     5,
     5,
     2.0,
     {"", " WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.   5 HOT LAYERS,   5 COLD.",
      "             LAYERS DIFFERENCE BY MORE THAN A FACTOR OF 2 IS NON-STANDARD"}},
    {"MainLayersResetFromRoundedReal",
     &msg::MainLayerCountReset,
     3,
     12,
     9.5,
     {"", " WARNING 41: NUMBER OF MAIN LAYERS FOR STREAM  3 RESET FROM  10 TO  12",
      "             TO BE CONSISTENT WITH LAYER PATTERN AND LAYER TYPES"}},
    {"RedistributionPointInMetresAndInches",
     &msg::RedistributionDistanceReset,
     4,
     0,
     1.27,
     {"", " WARNING 45: DISTANCE TO REDISTRIBUTION POINT FOR STREAM  4",
      "             RESET TO 1.27m /  50.0in, TO MATCH CHANGE IN MAIN FIN TYPE"}},
    {"UnusedLayerTypeKeepsABlankLine",
     &msg::LayerTypeUnused,
     2,
     0,
     0.0,
     {"", " WARNING 46: LAYER TYPE  B  DEFINED BUT NOT USED IN LAYER PATTERN", "  "}},
    {"NotConvergedWithConductionFailure",
     &msg::HeatTransferNotConverged,
     1,
     0,
     0.0,
     {"", " MESSAGE 10: THE HEAT TRANSFER CALCULATION HAS NOT CONVERGED.",
      "             RESULTS RELATE ONLY TO FINAL ATTEMPT.", "", " FAILURE IN LONGITUDINAL CONDUCTION CALCULATION."}},
    {"NotConvergedAtLevel",
     &msg::NotConvergedAtLevel,
     50,
     0,
     0.0012,
     {"", " MESSAGE 12: THE HEAT TRANSFER CALCULATION HAS NOT CONVERGED",
      "             AT 0.1200 PERCENT LEVEL, AFTER   50 ITERATIONS.",
      "             RESULTS RELATE ONLY TO FINAL ATTEMPT."}},
    {"NotConvergedStepsWithConduction",
     &msg::NotConvergedAtLevel,
     5,
     20,
     -1.0,
     {"", " ( STEPS   5 TO  20 , LONG. COND. CALC )"}},
    {"CloseConvergenceEndsWithEmptyLine",
     &msg::ConvergenceClose,
     0,
     0,
     0.0345,
     {"", " MESSAGE 15: CONVERGENCE WAS CLOSE AT THIS LEVEL. RESULTS MAY",
      "             BE ACCEPTABLE. ONLY   3.45 PERCENT OF EXCHANGER UNCONVERGED", ""}},
    {"ConvergedPointsCompleted",
     &msg::ConvergenceOverPoints,
     37,
     -12045,
     0.00125,
     {"", " MESSAGE 17: CONVERGENCE TO  0.125 PERCENT AFTER   37 ITERATIONS.",
      "             (POINTS  12 -  45 ) CALCULATION COMPLETED FOR THESE POINTS."}},
    {"ConvergedPointsContinuing",
     &msg::ConvergenceOverPoints,
     37,
     12045,
     0.00125,
     {"", " MESSAGE 17: CONVERGENCE TO  0.125 PERCENT AFTER   37 ITERATIONS.",
      "             (POINTS  12 -  45 ) CALCULATION CONTINUING TO GIVEN", "             NO. OF ITERATIONS."}},
    {"ConvergedPointsNextLevel",
     &msg::ConvergenceContinuing,
     8,
     3017,
     0.01,
     {"", " MESSAGE 16: CONVERGENCE TO  1.000 PERCENT AFTER    8 ITERATIONS.",
      "             (POINTS   3 -  17 ) CALCULATION CONTINUING AT NEXT", "             ACCURACY LEVEL."}},
    {"DampingReduced",
     &msg::DivergenceRestart,
     40,
     31,
     0.25,
     {"", " MESSAGE 13: SERIOUS DIVERGENCE AFTER   40 ITERATIONS,",
      "             CALCULATIONS RESTARTED FROM ITERATION NO.  31 ,",
      "             WITH DAMPING FACTOR REDUCED TO    0.250."}},
    // Texts that a condition leaves empty: nothing after the separator.
    {"RedistributorWarningWithoutVariant", &msg::RedistributorGeometryInconsistent, 3, 3, 0.25, {}},
    {"FinHeightsWithoutSign", &msg::FinHeightsDifferInUse, 2, 4, 0.0, {}},
    {"NoteSixteenForCompletedPoints", &msg::ConvergenceContinuing, 8, -3017, 0.01, {}},
};

class PrintProgramMessageText : public ::testing::TestWithParam<TextCase> {};

// The 80-column and scratch units must get the bare text, the printer the same text below the
// separator. The rows with an empty text still expect the separator on the printer, so writing it
// must not depend on whether a condition leaves any text.
TEST_P(PrintProgramMessageText, WritesTheTextOnEveryUnitAfterTheSeparator) {
    const TextCase& c = GetParam();
    ReportUnits units;
    RunStatus status{};
    PrintProgramMessage(units.pc, *c.message, c.a, c.b, c.x, status);

    // With an empty `expected` this stays at two lines; for HardwayPorosity it grows to five.
    Lines printed = {"", kSeparator};
    printed.insert(printed.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), c.expected);
    EXPECT_EQ(units.Lines(ReportUnits::kScratch), c.expected);
    EXPECT_EQ(units.Lines(ReportUnits::kPrinter), printed);
}

// GoogleTest builds the test's name from the label, so a new row needs a label that is unique in
// its table and has only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, PrintProgramMessageText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.label); });

// One message and the state expected around a single call. `outcomeBefore` is planted in the
// design outcome word; the values after it are read back when the call returns. A row that counts
// nothing repeats the starting 2, 3 and 7.
struct CountCase {
    const char* label;
    const MessageRow* message;
    Int outcomeBefore;
    Int errors, warnings, lastCheck, outcomeAfter;
};

// The run status starts at 2 errors, last check 7 (a value no count leaves),
// 3 warnings.
const CountCase kCountCases[] = {
    {"Error", &msg::PassLengthsTooLong, 0, 3, 3, kCheckError, 0},
    {"Warning", &msg::HardwayPorosityReset, 0, 2, 4, kCheckWarning, 0},
    {"LowNoteCountsAsWarning", &msg::DivergenceRestart, 0, 2, 4, kCheckWarning, 0},
    {"NoteFifteenCountsAndMarksClose", &msg::ConvergenceClose, 0, 2, 4, kCheckWarning, 1},
    {"NoteFifteenKeepsAnEarlierOutcome", &msg::ConvergenceClose, 2, 2, 4, kCheckWarning, 2},
    {"NoteSixteenCountsNothing", &msg::ConvergenceContinuing, 0, 2, 3, 7, 0},
    {"NoteEighteenCountsAsWarning", &msg::ConductionCodeReset, 0, 2, 4, kCheckWarning, 0},
    {"NoteTwentyOneMarksUnconvergedUncounted", &msg::ThermosiphonNotConverged, 1, 2, 3, 7, 2},
    {"NoteTwelveCountsAndMarksUnconverged", &msg::NotConvergedAtLevel, 1, 2, 4, kCheckWarning, 2},
    {"WarningTwelveMarksNothing", &msg::InletEnthalpyInconsistent, 0, 2, 4, kCheckWarning, 0},
};

class PrintProgramMessageCount : public ::testing::TestWithParam<CountCase> {};

// Counting and marking are separate effects, and the cases take them apart:
// ThermosiphonNotConverged turns the outcome from 1 into 2 without counting, NotConvergedAtLevel
// does both, and InletEnthalpyInconsistent only counts. ConvergenceClose turns a 0 into 1 but must
// leave an earlier 2 standing.
TEST_P(PrintProgramMessageCount, CountsAndMarksAsItsRowSays) {
    const CountCase& c = GetParam();
    ReportUnits units;
    RunStatus status{};
    status(kRunErrors) = 2;
    status(kRunLastCheck) = 7;
    status(kRunWarnings) = 3;
    // The outcome word lives in a global store, so it has to be planted before the call; a value
    // left by another test would otherwise decide the rows that keep what they find.
    designStatusWords.words(kDesignOutcomeWord) = c.outcomeBefore;

    PrintProgramMessage(units.pc, *c.message, 1, 1, 1.0, status);

    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(status(kRunWarnings), c.warnings);
    EXPECT_EQ(status(kRunLastCheck), c.lastCheck);
    EXPECT_EQ(designStatusWords.words(kDesignOutcomeWord), c.outcomeAfter);
    // Puts the shared store back for later tests. The checks above are EXPECTs, which carry on
    // after a failure, so this line is reached even when one of them fails.
    designStatusWords = DesignStatusWords{};
}

INSTANTIATE_TEST_SUITE_P(Counts, PrintProgramMessageCount, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A unit number of zero switches that output off. The 80-column unit must still get its text, and
// without a printer no lines may be reserved on a page.
TEST(PrintProgramMessage, SkipsUnitsOfZeroAndWritesNoSeparatorWithoutAPrinter) {
    ReportUnits units;
    units.pc(kPcPrinterUnit) = 0;
    units.pc(kPcScratchUnit) = 0;
    RunStatus status{};
    PrintProgramMessage(units.pc, msg::HardwayPorosityReset, 3, 7, 0.0, status);

    EXPECT_EQ(units.Lines(ReportUnits::kColumns),
              (Lines{"", " WARNING 22: HARDWAY DISTRIBUTOR STREAM  3 FIN NUMBER   7,HAS",
                     "             TOO LOW POROSITY: POROSITY RESET TO 0.25."}));
    EXPECT_TRUE(units.Lines(ReportUnits::kPrinter).empty());
    EXPECT_TRUE(units.Lines(ReportUnits::kScratch).empty());
    EXPECT_EQ(units.pc(kPcLineCount), 10);  // no printer, no page
}

// The three calls share one `units`, so the line count runs on from the fixture's 10 and the order
// of the calls matters: 10 + 5 = 15 for the warning, + 6 = 21 for the note, + 5 = 26 for the last
// message.
TEST(PrintProgramMessage, ReservesFiveLinesForErrorsAndWarningsAndSixForNotes) {
    ReportUnits units;
    RunStatus status{};
    PrintProgramMessage(units.pc, msg::HardwayPorosityReset, 3, 7, 0.0, status);
    EXPECT_EQ(units.pc(kPcLineCount), 15);
    PrintProgramMessage(units.pc, msg::ConvergedOnIteration, 3, 0, 0.0, status);
    EXPECT_EQ(units.pc(kPcLineCount), 21);
    PrintProgramMessage(units.pc, msg::NoFinDataBank, 3, 0, 0.0, status);
    EXPECT_EQ(units.pc(kPcLineCount), 26);
}

// Every row of the family has its text, headed by its own class and number:
// under the parameters given, or else under a second set for the texts that a
// condition chooses.
TEST(PrintProgramMessage, EveryProgramMessagePrintsItsOwnHeading) {
    for (const MessageRow& row : kMessageTable) {
        // Rows of other families must be passed over, because PrintProgramMessage throws
        // InternalError for them.
        if (row.family != kFamilyProgram) continue;
        const std::string word = row.severity == kSeverityError     ? "ERROR"
                                 : row.severity == kSeverityWarning ? "WARNING"
                                                                    : "MESSAGE";
        // The colon closes the number, so that message 1 is not found in the heading of message
        // 11. Only errors have a blank before it: " ERROR 11 :" but " WARNING 22:".
        const std::string heading =
            " " + word + " " + std::to_string(row.number) + (row.severity == kSeverityError ? " :" : ":");
        // One matching try is enough. A set of parameters under which a condition leaves the text
        // empty does not count against the row, as long as the other value of b brings out the
        // heading.
        bool found = false;
        for (const Int b : {1, 0}) {
            ReportUnits units;
            RunStatus status{};
            PrintProgramMessage(units.pc, row, 1, b, 0.5, status);
            for (const std::string& line : units.Lines(ReportUnits::kColumns))
                if (line.starts_with(heading)) found = true;
            // Some notes mark the outcome word, and the mark would otherwise carry over to the
            // next row and to later tests.
            designStatusWords = DesignStatusWords{};
        }
        EXPECT_TRUE(found) << row.name << " does not print \"" << heading << "\"";
    }
}

// The family must be checked before anything is written or counted: after both throws the printer
// does not even hold the separator, and the counts are still zero.
TEST(PrintProgramMessage, AMessageOfAnotherFamilyIsAFaultOfTheCaller) {
    ReportUnits units;
    RunStatus status{};
    EXPECT_THROW(PrintProgramMessage(units.pc, msg::FlowDirectionReset, 1, 1, 1.0, status), InternalError);
    EXPECT_THROW(PrintProgramMessage(units.pc, msg::HeaderUnused, 1, 1, 1.0, status), InternalError);
    EXPECT_TRUE(units.Lines(ReportUnits::kPrinter).empty());
    EXPECT_EQ(status(kRunErrors) + status(kRunWarnings), 0);
}

// The layer code arrives as x in LayerStreamsOverlap, where 10 prints as *, and as a in
// LayerTypeNotDefined, where 3 prints as C. The values 42 and -11 lie outside the codes that have
// a character, one on either side, and must throw instead of printing something else.
TEST(PrintProgramMessage, ALayerCodeOutsideTheAlphabetIsAFaultOfTheCaller) {
    ReportUnits units;
    RunStatus status{};
    EXPECT_THROW(PrintProgramMessage(units.pc, msg::LayerStreamsOverlap, 1, 2, 42.0, status), InternalError);
    EXPECT_THROW(PrintProgramMessage(units.pc, msg::LayerTypeNotDefined, -11, 0, 0.0, status), InternalError);
}

}  // namespace
}  // namespace pf
