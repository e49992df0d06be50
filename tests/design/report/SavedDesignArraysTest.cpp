// The saved design step arrays report, from hand-filled step arrays and
// composite curves: which cases, streams and intervals it prints, and each
// piece of the report by action code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/report/WriteSavedDesignArrays.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignStepArrays.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/design/report/ReportLines.hpp"

namespace pf {
namespace {

using fixtures::Count;
using fixtures::Lines;
using fixtures::ReportUnits;

constexpr const char* kNoData = " *** NO DATA AVAILABLE";
constexpr const char* kStreamOne = "  STREAM  1 = ";
constexpr const char* kStreamTwo = "  STREAM  2 = ";

//! Lines that start with the text.
Lines Starting(const Lines& lines, const std::string& text) {
    Lines found;
    for (const std::string& l : lines)
        if (l.rfind(text, 0) == 0) found.push_back(l);
    return found;
}

// Two streams on a curve of 201 points: stream 1 (hot) over points 1 to 41,
// stream 2 (cold) over points 60 and 61 only. Each case given steps holds a
// step for every interval of both streams; step s has conductance s W/K per m,
// so a row shows which step it prints.
class SavedArrays : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(designStepArrays);
        ResetStore(compositeCurves);
        CompositeCurves& cc = compositeCurves;
        cc.CompositePointCount = 201;
        cc.StreamFirstPoint(1) = 1;
        cc.StreamLastPoint(1) = 41;
        cc.StreamFirstPoint(2) = 60;
        cc.StreamLastPoint(2) = 61;
        for (Int pt = 1; pt <= 201; ++pt) {
            cc.HotCompositeTemperature(pt) = 400.0 - static_cast<Real>(pt);
            cc.ColdCompositeTemperature(pt) = 300.0 - static_cast<Real>(pt);
            cc.StreamEnthalpy(pt, 1) = 1000.0 * static_cast<Real>(pt);
            cc.StreamEnthalpy(pt, 2) = 2000.0 * static_cast<Real>(pt);
        }
        DesignStepArrays& d = designStepArrays;
        for (Int n = 1; n <= kDesignCaseCapacity; ++n) d.CaseStepBase(n) = kNoStoredSteps;
        hotCold(1) = 1;
        hotCold(2) = 0;
    }
    void TearDown() override {
        ResetStore(designStepArrays);
        ResetStore(compositeCurves);
    }
    //! Gives case n its steps; case n's steps are numbered from 100 n.
    void GiveSteps(Int n) {
        DesignStepArrays& d = designStepArrays;
        d.CaseStepBase(n) = 100 * n;
        d.CaseEffectiveWidth(n) = 0.8;
        d.CaseParallelCount(n) = 1.0;
        Int s = 100 * n;
        for (Int j = 1; j <= 2; ++j) {
            d.CaseMassFlux(1, j, n) = 20.0;
            d.CaseMassFlux(2, j, n) = 30.0;
            d.CaseInletPressure(j, n) = 5.0e5;
            d.CaseFinSlot(j, n) = j;
            for (Int pt = compositeCurves.StreamFirstPoint(j); pt < compositeCurves.StreamLastPoint(j); ++pt) {
                ++s;
                d.StepIndex(pt, j, n) = s;
                d.StepConductance(s) = static_cast<Real>(s);
                d.StepExchangeFactor(s) = 0.9;
                d.StepQuality(s) = 0.25;
                d.StepVoidFraction(s) = 0.75;
                d.StepCoefficient(s) = 1500.0;
                d.StepLiquidReynolds(s) = 800.0;
                d.StepVapourReynolds(s) = 2500.0;
                d.StepEfficiency(s) = 0.85;
                d.StepFrictionGradient(s) = -2000.0;
                d.StepGravityGradient(s) = 300.0;
                d.StepDynamicHead(s) = 40.0;
            }
        }
    }
    Lines Report(Int selection, Int system = kUnitSystemSI) {
        ReportUnits units;
        units.pc(kPcReportUnitSystem) = system;
        WriteSavedDesignArrays(units.pc, selection, 2, hotCold);
        return units.Lines(ReportUnits::kPrinter);
    }
    //! The conductance field of each step row (the step number).
    static std::vector<std::string> StepsShown(const Lines& lines) {
        std::vector<std::string> steps;
        for (const std::string& l : lines)
            if (l.size() > 40 && l.find("      -  ") == 29) steps.push_back(l.substr(20, 9));
        return steps;
    }
    DesignStreamInts hotCold{};
};

// The whole report of case 1 in SI units, from the blank line before the
// banner: basis line, headings with the units line, each stream's heading
// marked approximate, stream 1's rows at intervals 1, 6, ..., 36 and its last
// (k = (40 + 5)/10 + 1 = 5 on a curve of 201 points) and stream 2's one row.
// Values by hand: interval 1 of the hot stream at (399 + 398)/2 K = 125.35 C
// and (1 + 2)/2 kJ/kg; 2000 Pa/m = 0.0200 bar/m; 40 Pa = 0.0004 bar.
TEST_F(SavedArrays, ListingOfOneCase) {
    GiveSteps(1);
    const Lines lines = Report(0);
    const Lines expected = {
        "",
        " **ARRAYS----------------- A R R A Y S   S E T   U P   P R I O R   T O   M A I N   C A L C U L A T I O N "
        "-------------------------",
        "",
        "  E.T.F IS BASED ON AREA CORRESPONDING TO ONE LAYER,  800. MM WIDE, WITH A STEP LENGTH OF 1000.0 MM",
        "",
        "  SPECIFIC  TEMP-    ENTHALPY TRANSFER  STEP  QUALITY,VOID  HEAT TRANS.  REYNOLDS NO.  FIN EFFICIENCY   "
        "----PRESSURE---- MOMENTUM",
        "  ENTHALPY  ERATURE  FUNCTIONS (E.T.F)  CODE      FRACTION   COEFF.     (LIQ)   (VAP)                       "
        "GRADIENTS        TERM",
        "     KJ/KG    DEG C           W/K/STEP                       W/M2/K                                       "
        "BAR/M    BAR/M      BAR",
        "                      (NORMAL) (BYPASS)                  (WITH FOULING)                (NORMAL)(BYPASS) "
        "(FRICTION)(GRAVITY)      ",
        "",
        " *** ARRAYS FOR DESIGN CASE  1",
        "",
        "  STREAM  1 =                                         ,  FIN NUMBER  1,  MASS FLUX =   20.00 KG/M2 S,  "
        "PRESSURE =   5.00 BAR (APPROX.)",
        "",
        "     1.500   125.35     101.0      -    0.90  0.250  0.750   1500.0     800.    2500.   0.850     -     "
        "-0.0200   0.0030   0.0004",
        "     6.500   120.35     106.0      -    0.90  0.250  0.750   1500.0     800.    2500.   0.850     -     "
        "-0.0200   0.0030   0.0004",
        "    11.500   115.35     111.0      -    0.90  0.250  0.750   1500.0     800.    2500.   0.850     -     "
        "-0.0200   0.0030   0.0004",
        "    16.500   110.35     116.0      -    0.90  0.250  0.750   1500.0     800.    2500.   0.850     -     "
        "-0.0200   0.0030   0.0004",
        "    21.500   105.35     121.0      -    0.90  0.250  0.750   1500.0     800.    2500.   0.850     -     "
        "-0.0200   0.0030   0.0004",
        "    26.500   100.35     126.0      -    0.90  0.250  0.750   1500.0     800.    2500.   0.850     -     "
        "-0.0200   0.0030   0.0004",
        "    31.500    95.35     131.0      -    0.90  0.250  0.750   1500.0     800.    2500.   0.850     -     "
        "-0.0200   0.0030   0.0004",
        "    36.500    90.35     136.0      -    0.90  0.250  0.750   1500.0     800.    2500.   0.850     -     "
        "-0.0200   0.0030   0.0004",
        "    40.500    86.35     140.0      -    0.90  0.250  0.750   1500.0     800.    2500.   0.850     -     "
        "-0.0200   0.0030   0.0004",
        "",
        "  STREAM  2 =                                         ,  FIN NUMBER  2,  MASS FLUX =   20.00 KG/M2 S,  "
        "PRESSURE =   5.00 BAR (APPROX.)",
        "",
        "   121.000   -33.65     141.0      -    0.90  0.250  0.750   1500.0     800.    2500.   0.850     -     "
        "-0.0200   0.0030   0.0004",
    };
    ASSERT_GE(lines.size(), expected.size() + 2);
    const Lines tail(lines.end() - static_cast<std::ptrdiff_t>(expected.size()), lines.end());
    EXPECT_EQ(tail, expected);
}

// Rows: the first interval, every k-th after it and the last; k = (span + 5)/10,
// one more when the span is below half the curve's points (a span of 40 on
// 81 points is not).
TEST_F(SavedArrays, IntervalsShownFollowTheCurveLength) {
    struct Case {
        Int points;
        std::vector<std::string> steps;
    } cases[] = {
        {201,
         {"    101.0", "    106.0", "    111.0", "    116.0", "    121.0", "    126.0", "    131.0", "    136.0",
          "    140.0", "    141.0"}},
        {81,
         {"    101.0", "    105.0", "    109.0", "    113.0", "    117.0", "    121.0", "    125.0", "    129.0",
          "    133.0", "    137.0", "    140.0", "    141.0"}},
    };
    GiveSteps(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        compositeCurves.CompositePointCount = c.points;
        EXPECT_EQ(StepsShown(Report(0)), c.steps);
    }
}

// The heading is repeated with the second mass flux where the stream's mass
// flux changes, not at its first point; a step without a record prints a note
// in place of its row.
TEST_F(SavedArrays, RedistributionHeadingAndMissingStep) {
    GiveSteps(1);
    designStepArrays.CaseRedistributionPoint(1, 1) = 11;
    designStepArrays.CaseRedistributionPoint(2, 1) = 60;
    designStepArrays.StepIndex(6, 1, 1) = 0;
    const Lines lines = Report(0);
    const Lines headings = Starting(lines, kStreamOne);
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_NE(headings[0].find("MASS FLUX =   20.00"), std::string::npos);
    EXPECT_NE(headings[1].find("MASS FLUX =   30.00"), std::string::npos);
    EXPECT_EQ(Starting(lines, kStreamTwo).size(), 1u);
    EXPECT_EQ(Count(lines, kNoData), 1);
    const std::vector<std::string> steps = StepsShown(lines);
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[1], "    111.0");
    // The repeated heading comes right before the row of point 11.
    const auto at = std::find(lines.begin(), lines.end(), headings[1]);
    ASSERT_NE(at, lines.end());
    EXPECT_EQ((at + 2)->substr(20, 9), "    111.0");
}

TEST_F(SavedArrays, SelectionOfCases) {
    struct Case {
        const char* label;
        Int selection;
        bool secondGivenUp;
        std::vector<Int> printed;
    } cases[] = {
        {"last case", 0, false, {3}},
        {"every case", -1, false, {1, 2, 3}},
        {"every case, one given up", -1, true, {1, 3}},
        {"case 2 alone", 2, false, {2}},
        {"a case given up alone", 2, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        for (Int n = 1; n <= 3; ++n) GiveSteps(n);
        if (c.secondGivenUp) designStepArrays.CaseStepBase(2) = kNoStoredSteps;
        const Lines lines = Report(c.selection);
        std::vector<Int> printed;
        for (Int n = 1; n <= 3; ++n)
            if (Count(lines, " *** ARRAYS FOR DESIGN CASE  " + std::to_string(n)) == 1) printed.push_back(n);
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(static_cast<Int>(Starting(lines, kStreamOne).size()), static_cast<Int>(c.printed.size()));
    }
}

// With the printer off each chosen case gets a note on the 80-column and the
// scratch unit instead of its report.
TEST_F(SavedArrays, PrinterOffNotesOnTheOtherUnits) {
    GiveSteps(1);
    GiveSteps(2);
    ReportUnits units;
    units.pc(kPcPrinterUnit) = 0;
    units.pc(kPcReportUnitSystem) = kUnitSystemSI;
    WriteSavedDesignArrays(units.pc, -1, 2, hotCold);
    const Lines expected = {"", " *** NO LINEPRINTER OUTPUT: REQUESTED ARRAYS FOR DESIGN CASE 1 CANNOT BE PRODUCED", "",
                            " *** NO LINEPRINTER OUTPUT: REQUESTED ARRAYS FOR DESIGN CASE 2 CANNOT BE PRODUCED"};
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), expected);
    EXPECT_EQ(units.Lines(ReportUnits::kScratch), expected);
    EXPECT_TRUE(units.Lines(ReportUnits::kPrinter).empty());
}

// Unit systems 4 and 5: absolute temperatures in kelvin; the British absolute
// system prints no units line and keeps degrees Fahrenheit (398.5 K is
// 257.63 F).
TEST_F(SavedArrays, UnitsLineAndTemperatureScale) {
    GiveSteps(1);
    const Lines kelvin = Report(0, kUnitSystemSIAbsolute);
    EXPECT_EQ(Count(kelvin, "     KJ/KG    DEG K           W/K/STEP"), 1);
    EXPECT_EQ(StepsShown(kelvin).size(), 10u);
    EXPECT_EQ(Count(kelvin, "     1.500   398.50"), 1);
    const Lines british = Report(0, kUnitSystemBritishAbsolute);
    EXPECT_EQ(Count(british, "DEG"), 0);
    EXPECT_EQ(Count(british, "     0.645   257.63"), 1);
}

// British units against NIST SP 811 factors: 1 bar/m = 4.4208 psi/ft and
// 1 kg/(m2 s) = 737.34 lb/(ft2 h); 1 W/K = 1.8956 Btu/(h F); 1 W/(m2 K) =
// 0.17611 Btu/(h ft2 F); 1 kJ/kg = 0.42992 Btu/lb.
TEST_F(SavedArrays, BritishRowsAndHeading) {
    GiveSteps(1);
    DesignStepArrays& d = designStepArrays;
    d.CaseMassFlux(1, 1, 1) = 100.0;
    d.StepFrictionGradient(101) = -1.0e5;
    d.StepGravityGradient(101) = 1.0e5;
    d.StepConductance(101) = 1000.0;
    d.StepCoefficient(101) = 1000.0;
    compositeCurves.StreamEnthalpy(1, 1) = 10000.0;
    compositeCurves.StreamEnthalpy(2, 1) = 10000.0;
    const Lines lines = Report(0, kUnitSystemBritish);
    const Lines headings = Starting(lines, kStreamOne);
    ASSERT_EQ(headings.size(), 1u);
    EXPECT_NE(headings[0].find(",  MASS FLUX =   73734. LB/FT2 H,  PRESSURE =   72.5 PSIA (APPROX.)"),
              std::string::npos);
    ASSERT_FALSE(StepsShown(lines).empty());
    const auto row =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("     4.299", 0) == 0; });
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(row->substr(20, 9), "   1895.6");
    EXPECT_EQ(row->substr(59, 8), "   176.1");
    EXPECT_EQ(row->substr(102, 18), "  -4.4208   4.4208");
    EXPECT_EQ(Count(lines, "    BTU/LB    DEG F       BTU/H/F/STEP"), 1);
}

// The notes of the boiling methods: code, p and the wall-superheat setting x.
TEST(DesignStepArrayNotes, ByMethodCodeAndSetting) {
    const std::string n1 =
        "  THE ARRAYS ARE FOR ILLUSTRATION ONLY: HEAT TRANSFER AND PRESSURE DROP ARE SET DIRECTLY"
        " DURING THE MAIN CALCULATIONS.";
    const std::string n2 =
        "  BOILING COEFFICIENTS USE A NOMINAL WALL SUPERHEAT OF 0.01 TIMES THE ABSOLUTE STREAM"
        " TEMPERATURE.";
    const std::string n3 =
        "  BOILING COEFFICIENTS HERE USE A NOMINAL WALL SUPERHEAT. IN THE MAIN CALCULATION, LOCAL"
        " SUPERHEATS ARE USED.";
    const std::string n4 =
        "  BOILING COEFFICIENTS USE A NOMINAL WALL SUPERHEAT, EQUAL TO ONE PERCENT OF THE ABSOLUTE"
        " TEMPERATURE";
    const auto n5 = [](const char* value) {
        return std::string("  BOILING COEFFICIENTS ARE BASED ON A WALL TO STREAM TEMP. DIFFERENCE OF") + value +
               " DEG. AS SPECIFIED IN THE INPUT.";
    };
    const std::string n6 = "  BOILING COEFFICIENTS USE A NON-STANDARD METHOD";
    const std::string n7 =
        "  BOILING COEFFICIENTS USE THE CHEN CONVECTIVE-ONLY METHOD, AS USED IN EARLIER VERSIONS OF"
        " THE PROGRAM";
    struct Case {
        const char* label;
        Int code, p, system;
        Real x;
        Lines expected;
        Int counted;
    } cases[] = {
        {"no boiling note", 0, 0, 1, 0.0, {n1}, 1},
        {"nothing at all", 0, 1, 1, 0.0, {}, 0},
        {"superheat by temperature", 1, 0, 1, 0.5, {n1, n2}, 2},
        {"nominal, illustration", 1, 0, 1, 0.0, {n1, n3}, 2},
        {"nominal", 1, 1, 1, 0.01, {n4}, 1},
        {"at -0.01 both", 1, 1, 1, -0.01, {n4, n5("   0.01")}, 1},
        {"given difference", 1, 0, 1, -5.0, {n1, n5("   5.00")}, 2},
        {"given difference, deg F", 1, 1, 2, -5.0, {n5("   9.00")}, 1},
        {"convective only", -1, 1, 1, 0.0, {n7}, 1},
        {"another method", 3, 1, 1, 0.0, {n6}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ReportUnits units;
        DesignStepLine line;
        line.temperature = c.x;
        WriteDesignStepArrays(units.pc, c.code, c.p, kStepArraysNotes, c.system, kStepFormApproximate, line);
        EXPECT_EQ(units.pc(kPcLineCount), 10 + c.counted);
        EXPECT_EQ(units.Lines(ReportUnits::kPrinter), c.expected);
    }
}

// The basis line with exchangers in parallel and in inches; the error pieces
// and the full row of form 2; actions without a piece write nothing.
TEST(DesignStepArrayPieces, BasisErrorsAndFullRow) {
    DesignStepLine line;
    line.layerWidth = 1.016;
    line.stepLength = 1.0;
    line.conductance = 10.0;
    line.bypassConductance = 20.0;
    line.finEfficiency = 0.5;
    line.bypassFinEfficiency = 0.25;
    ReportUnits units;
    WriteDesignStepArrays(units.pc, 0, 3, kStepArraysBasis, kUnitSystemBritish, kStepFormApproximate, line);
    WriteDesignStepArrays(units.pc, 0, 1, kStepArraysBasis, kUnitSystemSI, kStepFormApproximate, line);
    WriteDesignStepArrays(units.pc, 1, 1, kStepArraysRow, kUnitSystemSI, kStepFormFull, line);
    WriteDesignStepArrays(units.pc, 0, 0, kStepArraysPressureErrors, kUnitSystemSI, kStepFormFull, line);
    WriteDesignStepArrays(units.pc, 0, 0, 7, kUnitSystemSI, kStepFormFull, line);
    WriteDesignStepArrays(units.pc, 0, 0, 0, kUnitSystemSI, kStepFormFull, line);
    EXPECT_EQ(units.pc(kPcLineCount), 10 + 2 + 2 + 1 + 3);
    const Lines lines = units.Lines(ReportUnits::kPrinter);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0],
              "  E.T.F IS BASED ON AREA CORRESPONDING TO ONE LAYER, IN  3 EXCHANGERS,  40.0 IN WIDE, WITH A"
              " STEP LENGTH OF  39.37 IN");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2],
              "  E.T.F IS BASED ON AREA CORRESPONDING TO ONE LAYER, 1016. MM WIDE, WITH A STEP LENGTH OF"
              " 1000.0 MM");
    EXPECT_EQ(lines[4].substr(20, 19), "     10.0     20.0 ");
    EXPECT_EQ(lines[4].substr(85, 16), "   0.500   0.250");
    EXPECT_EQ(lines[5], " *** ERRORS DUE TO INTERPOLATION AT A DIFFERENT PRESSURE");
    EXPECT_EQ(lines[6], " : GIVEN  : ACTUAL : ...PERCENTAGE         : ...ACTUAL     : ......PERCENTAGE");
}

}  // namespace
}  // namespace pf
