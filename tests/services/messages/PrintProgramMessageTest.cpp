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

const std::string kSeparator = " " + std::string(78, '*');

struct TextCase {
    const char* label;
    Int number;
    Int messageClass;
    Int a, b;
    Real x;
    Lines expected;  // on the 80-column unit
};

const TextCase kTextCases[] = {
    {"StreamTooWideForItsField", 11, kProgramMessageError, 123, 0, 0.0,
     {"", " ERROR 11 : NO PROCESS DATA FOUND FOR STREAM **", ""}},
    {"RedistributorSideNotRecognised", 28, kProgramMessageError, 5, 3, 2.2,
     {"", " ERROR 28 : STREAM 5:    RE- DISTRIBUTOR SIDE NOT RECOGNISED.", ""}},
    {"OutletTypeNotRecognised", 28, kProgramMessageError, 12, 2, 1.0,
     {"", " ERROR 28 : STREAM12: OUTLET DISTRIBUTOR TYPE NOT RECOGNISED.", ""}},
    {"SubstreamBoundsAsWholeReals", 37, kProgramMessageError, 3, 2, 10.0,
     {"", " ERROR 37 : SUBSTREAM  3 OF STREAM  2: SUBSTREAM NUMBER",
      "            MUST BE ABOVE 10. STREAM NUMBER BELOW 11."}},
    {"LayerTypeLetter", 51, kProgramMessageError, 3, 0, 0.0,
     {"", " ERROR 51 : LAYER TYPE  C  APPEARS IN LAYER PATTERN",
      "            BUT NO TYPE DEFINITION (LIST OF STREAMS IT CONTAINS) IS GIVEN"}},
    {"OverlapInLayerCode", 35, kProgramMessageError, 1, 7, 10.0,
     {"", " ERROR 35 : STREAMS  1 AND  7 ARE IN THE SAME LAYER (*) AND OVERLAP."}},
    {"ComplexPatternWithLongitudinalConduction", 21, kProgramMessageError, 4, 120, 0.0,
     {"", " ERROR 21 : PATTERN OF INFLOW AND OUTFLOW POINTS TOO COMPLEX NEAR STEP 120",
      "            NEED SIX STEPS PER CALCULATION LEVEL WITH LONG.COND."}},
    {"TransferRateInKilowatts", 50, kProgramMessageError, 2, 0, 12345.6,
     {"", " ERROR 50 : ENTHALPY TRANSFER RATE INPUT (SECTION  2 ) IS GREATER",
      "            THAN THE MAXIMUM POSSIBLE VALUE (   12.346 KW)."}},
    {"EnthalpyInKelvinAndFahrenheit", 12, kProgramMessageWarning, 4, 0, 1.5,
     {"", " WARNING 12: STREAM 4 INLET ENTHALPY INCONSISTENCY EQUIVALENT TO 1.50 K, 2.70 F",
      "             USE OF DIRECT CALCS, INSTEAD OF PRE-CALCULATED ARRAYS, MAY HELP."}},
    {"HardwayPorosity", 22, kProgramMessageWarning, 3, 7, 0.0,
     {"", " WARNING 22: HARDWAY DISTRIBUTOR STREAM  3 FIN NUMBER   7,HAS",
      "             TOO LOW POROSITY: POROSITY RESET TO 0.25."}},
    {"FinHeightsPerStream", 23, kProgramMessageWarning, 101, 102, 5.0,
     {"", " WARNING 23: FIN NUMBER 101 AND 102 HAVE DIFFERENT HEIGHTS,",
      "             BUT ARE BOTH USED FOR STREAM  5."}},
    {"FinHeightsPerLayer", 23, kProgramMessageWarning, 2, 4, -12.0,
     {"", " WARNING 23: STREAMS  2 AND  4 HAVE DIFFERENT FIN HEIGHTS,",
      "             BUT BOTH OCCUR IN LAYER B"}},
    {"RedistributorAgainstExtraLayers", 27, kProgramMessageWarning, 3, 1, 0.25,
     {"", " WARNING 27: REDISTRIBUTOR GEOMETRY FOR STREAM  3 IMPLIES0.250 OF FLOW DRAWN OFF.",
      "             THIS IS INCONSISTENT WITH NUMBER OF EXTRA LAYERS (144.6)"}},
    {"RedistributorAgainstInputFraction", 27, kProgramMessageWarning, 14, 2, 0.6,
     {"", " WARNING 27: REDISTRIBUTOR GEOMETRY FOR STREAM 14 IMPLIES0.600 OF FLOW DRAWN OFF.",
      "             THIS IS INCONSISTENT WITH FRACTION GIVEN IN INPUT (144.6)"}},
    {"LengthInMillimetresAndInches", 28, kProgramMessageWarning, 0, 2, 1.2,
     {"", " WARNING 28: THE EFFECTIVE LENGTH YOU INPUT DIFFERS FROM THE CALCULATED",
      "             VALUE (  1200. MM /   47.2 IN). YOUR INPUT WAS USED."}},
    {"TripleBanking", 31, kProgramMessageWarning, 6, -45, 0.0,
     {"", " WARNING 31: UNUSUAL FEATURE IN LAYER PATTERN:",
      "             TRIPLE BANKING AROUND STREAM  6 IN LAYER  45 (AND MAYBE OTHERS)"}},
    {"DoubleBankingInputUsed", 32, kProgramMessageWarning, 2, 450, 0.5,
     {"", " WARNING 32: STREAM 2: CALCULATED DOUBLE BANKING 0.500 DIFFERS FROM INPUT VALUE.",
      "             THE INPUT VALUE ( 0.450 ) IS USED."}},
    {"DoubleBankingZeroForCold", 33, kProgramMessageWarning, 10, 8, 0.0,
     {"", " WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.  10 HOT LAYERS,   8 COLD.",
      "             0.000 EXPECTED FOR COLD STREAM(S)."}},
    {"DoubleBankingCheckCold", 33, kProgramMessageWarning, 8, 10, -0.5,
     {"", " WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.   8 HOT LAYERS,  10 COLD.",
      "             CHECK COLD STREAM VALUES CAREFULLY."}},
    {"DoubleBankingSetForCold", 33, kProgramMessageWarning, 8, 10, 0.5,
     {"", " WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.   8 HOT LAYERS,  10 COLD.",
      "             SET TO 0.500 FOR ALL COLD STREAM(S)."}},
    {"DoubleBankingEqualLayersOnlyNonStandard", 33, kProgramMessageWarning, 5, 5, 0.5,
     {"", " WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.   5 HOT LAYERS,   5 COLD."}},
    {"DoubleBankingNonStandard", 33, kProgramMessageWarning, 5, 5, 2.0,
     {"", " WARNING 33: DOUBLE BANKING FRACTIONS NOT CONSISTENT.   5 HOT LAYERS,   5 COLD.",
      "             LAYERS DIFFERENCE BY MORE THAN A FACTOR OF 2 IS NON-STANDARD"}},
    {"MainLayersResetFromRoundedReal", 41, kProgramMessageWarning, 3, 12, 9.5,
     {"", " WARNING 41: NUMBER OF MAIN LAYERS FOR STREAM  3 RESET FROM  10 TO  12",
      "             TO BE CONSISTENT WITH LAYER PATTERN AND LAYER TYPES"}},
    {"RedistributionPointInMetresAndInches", 45, kProgramMessageWarning, 4, 0, 1.27,
     {"", " WARNING 45: DISTANCE TO REDISTRIBUTION POINT FOR STREAM  4",
      "             RESET TO 1.27m /  50.0in, TO MATCH CHANGE IN MAIN FIN TYPE"}},
    {"UnusedLayerTypeKeepsABlankLine", 46, kProgramMessageWarning, 2, 0, 0.0,
     {"", " WARNING 46: LAYER TYPE  B  DEFINED BUT NOT USED IN LAYER PATTERN", "  "}},
    {"NotConvergedWithConductionFailure", 10, kProgramMessageNote, 1, 0, 0.0,
     {"", " MESSAGE 10: THE HEAT TRANSFER CALCULATION HAS NOT CONVERGED.",
      "             RESULTS RELATE ONLY TO FINAL ATTEMPT.", "", " FAILURE IN LONGITUDINAL CONDUCTION CALCULATION."}},
    {"NotConvergedAtLevel", 12, kProgramMessageNote, 50, 0, 0.0012,
     {"", " MESSAGE 12: THE HEAT TRANSFER CALCULATION HAS NOT CONVERGED",
      "             AT 0.1200 PERCENT LEVEL, AFTER   50 ITERATIONS.",
      "             RESULTS RELATE ONLY TO FINAL ATTEMPT."}},
    {"NotConvergedStepsWithConduction", 12, kProgramMessageNote, 5, 20, -1.0,
     {"", " ( STEPS   5 TO  20 , LONG. COND. CALC )"}},
    {"CloseConvergenceEndsWithEmptyLine", 15, kProgramMessageNote, 0, 0, 0.0345,
     {"", " MESSAGE 15: CONVERGENCE WAS CLOSE AT THIS LEVEL. RESULTS MAY",
      "             BE ACCEPTABLE. ONLY   3.45 PERCENT OF EXCHANGER UNCONVERGED", ""}},
    {"ConvergedPointsCompleted", 17, kProgramMessageNote, 37, -12045, 0.00125,
     {"", " MESSAGE 17: CONVERGENCE TO  0.125 PERCENT AFTER   37 ITERATIONS.",
      "             (POINTS  12 -  45 ) CALCULATION COMPLETED FOR THESE POINTS."}},
    {"ConvergedPointsContinuing", 17, kProgramMessageNote, 37, 12045, 0.00125,
     {"", " MESSAGE 17: CONVERGENCE TO  0.125 PERCENT AFTER   37 ITERATIONS.",
      "             (POINTS  12 -  45 ) CALCULATION CONTINUING TO GIVEN", "             NO. OF ITERATIONS."}},
    {"ConvergedPointsNextLevel", 16, kProgramMessageNote, 8, 3017, 0.01,
     {"", " MESSAGE 16: CONVERGENCE TO  1.000 PERCENT AFTER    8 ITERATIONS.",
      "             (POINTS   3 -  17 ) CALCULATION CONTINUING AT NEXT", "             ACCURACY LEVEL."}},
    {"DampingReduced", 13, kProgramMessageNote, 40, 31, 0.25,
     {"", " MESSAGE 13: SERIOUS DIVERGENCE AFTER   40 ITERATIONS,",
      "             CALCULATIONS RESTARTED FROM ITERATION NO.  31 ,",
      "             WITH DAMPING FACTOR REDUCED TO    0.250."}},
    // Texts that a condition leaves empty: nothing after the separator.
    {"RedistributorWarningWithoutVariant", 27, kProgramMessageWarning, 3, 3, 0.25, {}},
    {"FinHeightsWithoutSign", 23, kProgramMessageWarning, 2, 4, 0.0, {}},
    {"NoteSixteenForCompletedPoints", 16, kProgramMessageNote, 8, -3017, 0.01, {}},
    // Numbers and classes without a text.
    {"ErrorWithoutText", 12, kProgramMessageError, 1, 1, 1.0, {}},
    {"NoteBelowTen", 5, kProgramMessageNote, 1, 1, 1.0, {}},
    {"WarningAboveFifty", 51, kProgramMessageWarning, 1, 1, 1.0, {}},
    {"NumberAboveFiftySeven", 58, kProgramMessageError, 1, 1, 1.0, {}},
    {"UnknownClass", 10, 4, 1, 1, 1.0, {}},
};

class PrintProgramMessageText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PrintProgramMessageText, WritesTheTextOnEveryUnitAfterTheSeparator) {
    const TextCase& c = GetParam();
    ReportUnits units;
    RunStatus status{};
    PrintProgramMessage(units.pc, c.number, c.messageClass, c.a, c.b, c.x, status);

    Lines printed = {"", kSeparator};
    printed.insert(printed.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), c.expected);
    EXPECT_EQ(units.Lines(ReportUnits::kScratch), c.expected);
    EXPECT_EQ(units.Lines(ReportUnits::kPrinter), printed);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintProgramMessageText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct CountCase {
    const char* label;
    Int number;
    Int messageClass;
    Int outcomeBefore;
    Int errors, warnings, lastCheck, outcomeAfter;
};

// The run status starts at 2 errors, last check 7 (a value no count leaves),
// 3 warnings.
const CountCase kCountCases[] = {
    {"ErrorWithoutTextStillCounts", 12, kProgramMessageError, 0, 3, 3, kCheckError, 0},
    {"Warning", 22, kProgramMessageWarning, 0, 2, 4, kCheckWarning, 0},
    {"LowNoteCountsAsWarning", 5, kProgramMessageNote, 0, 2, 4, kCheckWarning, 0},
    {"NoteFifteenCountsAndMarksClose", 15, kProgramMessageNote, 0, 2, 4, kCheckWarning, 1},
    {"NoteFifteenKeepsAnEarlierOutcome", 15, kProgramMessageNote, 2, 2, 4, kCheckWarning, 2},
    {"NoteSixteenCountsNothing", 16, kProgramMessageNote, 0, 2, 3, 7, 0},
    {"NoteEighteenCountsAsWarning", 18, kProgramMessageNote, 0, 2, 4, kCheckWarning, 0},
    {"NoteTwentyOneMarksUnconvergedUncounted", 21, kProgramMessageNote, 1, 2, 3, 7, 2},
    {"NoteTwelveCountsAndMarksUnconverged", 12, kProgramMessageNote, 1, 2, 4, kCheckWarning, 2},
    {"WarningTwelveMarksNothing", 12, kProgramMessageWarning, 0, 2, 4, kCheckWarning, 0},
    {"UnknownClassCountsNothing", 10, 4, 0, 2, 3, 7, 0},
};

class PrintProgramMessageCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(PrintProgramMessageCount, CountsByClassAndNumber) {
    const CountCase& c = GetParam();
    ReportUnits units;
    RunStatus status{};
    status(kRunErrors) = 2;
    status(kRunLastCheck) = 7;
    status(kRunWarnings) = 3;
    designStatusWords.words(kDesignOutcomeWord) = c.outcomeBefore;

    PrintProgramMessage(units.pc, c.number, c.messageClass, 1, 1, 1.0, status);

    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(status(kRunWarnings), c.warnings);
    EXPECT_EQ(status(kRunLastCheck), c.lastCheck);
    EXPECT_EQ(designStatusWords.words(kDesignOutcomeWord), c.outcomeAfter);
    designStatusWords = DesignStatusWords{};
}

INSTANTIATE_TEST_SUITE_P(Counts, PrintProgramMessageCount, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PrintProgramMessage, SkipsUnitsOfZeroAndWritesNoSeparatorWithoutAPrinter) {
    ReportUnits units;
    units.pc(kPcPrinterUnit) = 0;
    units.pc(kPcScratchUnit) = 0;
    RunStatus status{};
    PrintProgramMessage(units.pc, 22, kProgramMessageWarning, 3, 7, 0.0, status);

    EXPECT_EQ(units.Lines(ReportUnits::kColumns),
              (Lines{"", " WARNING 22: HARDWAY DISTRIBUTOR STREAM  3 FIN NUMBER   7,HAS",
                     "             TOO LOW POROSITY: POROSITY RESET TO 0.25."}));
    EXPECT_TRUE(units.Lines(ReportUnits::kPrinter).empty());
    EXPECT_TRUE(units.Lines(ReportUnits::kScratch).empty());
    EXPECT_EQ(units.pc(kPcLineCount), 10);  // no printer, no page
}

TEST(PrintProgramMessage, ReservesFiveLinesForErrorsAndWarningsAndSixForNotes) {
    ReportUnits units;
    RunStatus status{};
    PrintProgramMessage(units.pc, 22, kProgramMessageWarning, 3, 7, 0.0, status);
    EXPECT_EQ(units.pc(kPcLineCount), 15);
    PrintProgramMessage(units.pc, 19, kProgramMessageNote, 3, 0, 0.0, status);
    EXPECT_EQ(units.pc(kPcLineCount), 21);
    PrintProgramMessage(units.pc, 99, kProgramMessageError, 3, 0, 0.0, status);
    EXPECT_EQ(units.pc(kPcLineCount), 26);
}

TEST(PrintProgramMessage, ALayerCodeOutsideTheAlphabetIsAFaultOfTheCaller) {
    ReportUnits units;
    RunStatus status{};
    EXPECT_THROW(PrintProgramMessage(units.pc, 35, kProgramMessageError, 1, 2, 42.0, status), InternalError);
    EXPECT_THROW(PrintProgramMessage(units.pc, 51, kProgramMessageError, -11, 0, 0.0, status), InternalError);
}

}  // namespace
}  // namespace pf
