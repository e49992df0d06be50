// The printed property reports: a stream data set, the phase compositions of
// a generated curve and the data of a component, on the main and the scratch
// unit of the package's print context.
//
// Whole reports are compared with golden listings in tests/properties/golden/
// (one file per case, the main unit then the scratch unit, then the line
// counter). To regenerate them after an intended change of a report:
//   PF_REGENERATE_LISTINGS=1 build-test/tests/pf_tests_properties --gtest_filter='PropertyReportGolden*'
// and review the difference (git diff tests/properties/golden). Without the
// variable the test only compares and never writes them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "properties/reports/PropertyReportUnits.hpp"
#include "properties/reports/PropertyReports.hpp"
#include "services/reports/ProgramIdentification.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "support/Types.hpp"
#include "tests/common/GoldenListing.hpp"
#include "tests/common/ScratchDirectory.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using fixtures::ReadLines;
using Lines = std::vector<std::string>;

// PF_SOURCE_DIR is a macro that expands to a string literal. Wrapping it in std::string makes the
// + a concatenation, since two plain literals cannot be added.
const std::string kGoldenFolder = std::string(PF_SOURCE_DIR) + "/tests/properties/golden/";

// The two unit numbers must differ, because both units are open at the same time and each is
// closed and reopened by its number.
constexpr Int kMain = 41;
constexpr Int kScratch = 42;
// The page-break test depends on this value: its sets need 6 lines, so a counter of 59 still
// leaves room (59 + 6 = 65) while 60 reaches 66 and forces a new page. Change the two together.
constexpr Int kLinesPerPage = 66;
// Several tests compare the counter with this value to tell whether the main unit was written, so
// each loop that reuses the context puts it back before printing.
constexpr Int kStartLine = 10;

// Unit systems of the print context.
constexpr Int kSI = 1;
constexpr Int kBritish = 2;
constexpr Int kMetric = 3;
// Systems without offset print absolute temperatures: 300 K comes out as 540.00 deg R here, while
// kBritish would give (300 - 255.372) x 1.8 = 80.33 deg F.
constexpr Int kBritishWithoutOffset = 5;
constexpr Int kSIWithoutOffset = 4;

// Output digits of a data set.
constexpr Int kReportDigit = 2;
constexpr Int kWater = fixtures::kWaterOneLevel;

//! The property print context on two open units of a scratch folder, and the
//! property stores emptied; the package's identification as start-up sets it
//! (the page headers print it).
class PropertyReportTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test prints to a unit
    // that did not open. The stores outlive the fixture object, so they are emptied here as well
    // as in TearDown.
    void SetUp() override {
        ASSERT_TRUE(numberedUnits.Open(kMain, main_));
        ASSERT_TRUE(numberedUnits.Open(kScratch, scratch_));
        context_(kContextMainUnit) = kMain;
        context_(kContextScratchUnit) = kScratch;
        context_(kContextLinesPerPage) = kLinesPerPage;
        context_(kContextLineCount) = kStartLine;
        context_(kContextPageNumber) = 1;
        context_(kContextRunNumber) = 1;
        context_(kContextUnitSystem) = kSI;
        // These four variables are only there to be passed to the call below and are not read
        // afterwards. The call is made for the identification it sets up.
        Real version = 0.0;
        FixedText<1> letter;
        FixedText<6> code;
        FixedText<60> title;
        SetPropertyPackageIdentification(version, letter, code, title);
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
    }
    // The units are closed here, before the members are destroyed, so no file of the scratch
    // folder is still open when dir_ goes. Without the two resets the next test in the same
    // process would start from this test's stores.
    void TearDown() override {
        numberedUnits.CloseAll();
        ResetStore(propertyWorkArrays());
        ResetStore(propertyInputStore());
    }

    // Closing the unit first brings everything written to it into the file before it is read.
    // After this call the unit is closed, so a test that wants to print again has to open it
    // again, as the table-driven loops do at the top of each pass.
    Lines Main() {
        numberedUnits.Close(kMain);
        return ReadLines(main_);
    }
    Lines Scratch() {
        numberedUnits.Close(kScratch);
        return ReadLines(scratch_);
    }
    //! Both units and the line counter, as a golden listing holds them.
    std::string Listing() {
        // Reading the units closes both of them, so a listing is taken once, after the last print.
        // The line counter is part of the text, so a report that looks the same but counts its
        // lines differently still fails the comparison.
        std::ostringstream text;
        text << "== main unit ==\n";
        for (const std::string& line : Main()) text << line << "\n";
        text << "== scratch unit ==\n";
        for (const std::string& line : Scratch()) text << line << "\n";
        text << "== line counter " << context_(kContextLineCount) << " ==\n";
        return text.str();
    }

    // This must stay ahead of main_ and scratch_: members are initialised in the order of their
    // declaration, and both paths are built from dir_.
    fixtures::ScratchDirectory dir_;
    std::string main_ = dir_ / "CASE.VYP";
    std::string scratch_ = dir_ / "scratch";
    // GoogleTest makes a new fixture object for each test, so the context starts zeroed and SetUp
    // fills it. Within one test it keeps its values from pass to pass, and a loop must set again
    // whatever an earlier pass changed.
    PropertyPrintContext context_{};
};

PropertyWorkArrays& W() { return propertyWorkArrays(); }
PropertyInputStore& In() { return propertyInputStore(); }

//! The first line of `lines` that starts with `head`, or "" when none does.
std::string LineStarting(const Lines& lines, const std::string& head) {
    // rfind with start position 0 can only match at the very beginning of the line, which makes it
    // a prefix test that does not scan the rest. Leading blanks in `head` therefore count, and
    // tell apart lines that differ only in their indent.
    for (const std::string& line : lines)
        if (line.rfind(head, 0) == 0) return line;
    return "";
}
//! The index of the first line equal to `text` (lines.size() when none).
std::size_t LineIndexAfter(const Lines& lines, const std::string& text) {
    // The result is the index of the matching line itself, in spite of the name. Callers add the
    // offset they need: + 3 from "  **LIQUID DATA" reaches the first table row, past two lines of
    // column headings and units.
    std::size_t i = 0;
    while (i < lines.size() && lines[i] != text) ++i;
    return i;
}
// Unlike LineStarting, this accepts the text anywhere in the line, for lines whose indent is
// itself under test.
std::string LineHolding(const Lines& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return line;
    return "";
}
//! The number printed in columns [from, from + width) of a line (1-based).
double NumberAt(const std::string& line, std::size_t from, std::size_t width) {
    // Columns are 1-based as in a print layout, so (11, 7) reads substr(10, 7). A line too short
    // for the field gives -1e300, which fails any EXPECT_NEAR instead of letting substr throw or a
    // cut-off number pass.
    if (line.size() < from - 1 + width) return -1.0e300;
    return std::stod(line.substr(from - 1, width));
}

// -- data sets ---------------------------------------------------------------

//! Water at 1 atm (set 1 of the stream state fixtures) as the package leaves
//! it: two-phase, from input, with liquid and vapour tables (IAPWS-IF97
//! values of tools/water-curve-values and Incropera Table A.6), its output
//! digits routing the report to `digit`.
void BuildWaterSet(Int digit) {
    // The fixtures come first because the lines below add to the set they build and overwrite some
    // of its values. Tests that vary a code, a table or an error must likewise do so after calling
    // BuildWaterSet, or their change is lost.
    fixtures::BuildStreamStateFixtures();
    PropertyWorkArrays& w = W();
    w.SetStreamDataSource(1) = 1;
    w.SetPhaseIndicator(1) = 2;
    w.ThxCode(1) = 1;
    w.SetComponentCount(1) = 1;
    w.DataSetOutputCode(kReportDigit, 1) = digit;
    w.StreamMolecularWeight(kWater) = 18.015;
    w.MolecularWeightSource(1) = 1;
    In().StreamDataSetTitles(1) = "Water condensing";
    // Each liquid row holds temperature, density, heat capacity, viscosity, conductivity and
    // surface tension in SI units. The vapour rows stop after conductivity, as a vapour has no
    // surface tension.
    fixtures::StorePhaseTable(
        1, fixtures::PhaseTable::Liquid,
        {{300.0, 1000.0, 4186.8, 855.0e-6, 0.613, 71.7e-3}, {373.124, 958.4, 4216.6, 282.0e-6, 0.679, 58.9e-3}});
    fixtures::StorePhaseTable(1, fixtures::PhaseTable::Vapour, {{373.124, 0.5977, 2077.4, 12.27e-6, 0.0251}});
    const PropertyWorkArrays::ThxCurve& cv = w.Curves(1);
    // The temperature error grows with the point, so a value read from the wrong interval shows
    // up: point 5 gets 0.02 x 5 = 0.1 K, printed as its half, 0.05. Points 4 and 5 are the bubble
    // and dew ends of the boiling step, so the latent heat stored at each point is their enthalpy
    // difference.
    for (Int j = 1; j <= cv.LevelPointCount; ++j) {
        w.TemperatureError(j, 1) = 0.02 * static_cast<Real>(j);
        w.QualityError(j, 1) = 0.004;
        w.Derivatives(1).EffectiveLatentHeat(j) = cv.SpecificEnthalpy(5) - cv.SpecificEnthalpy(4);
        w.Curves(1).LiquidMolecularWeight(j) = 18.015;
        w.Curves(1).VapourMolecularWeight(j) = 18.015;
    }
    // Replaces the 0.02 that the loop gave point 1, so this has to stay after the loop.
    w.TemperatureError(1, 1) = 0.05;
}

//! The binary of the fixtures (stream 4, sets 5 and 6) generated from
//! component sets 7 and 8 with the SRK method.
void BuildBinarySets() {
    fixtures::BuildStreamStateFixtures();
    PropertyWorkArrays& w = W();
    const Int s = fixtures::kBinaryGlide;
    // Both pressure levels of the stream get the same codes, so the two reports differ only by
    // what the fixtures store for each level. Output digit 1 sends them to the main unit alone.
    for (const Int k : {5, 6}) {
        w.SetStreamDataSource(k) = 3;
        w.SetPhaseIndicator(k) = 2;
        w.ThxCode(k) = 1;
        w.VleMethodCode(k) = 1;
        w.SetComponentCount(k) = 2;
        w.DataSetOutputCode(kReportDigit, k) = 1;
        w.MolecularWeightSource(k) = 2;
        w.PressureDependenceCode(k) = 2;
        w.DataSetTemperatureLimits(1, k) = 220.0;
        w.DataSetTemperatureLimits(2, k) = 320.0;
        In().StreamDataSetTitles(k) = "Ethane-propane";
    }
    w.StreamFirstComponent(s) = 7;
    w.StreamLastComponent(s) = 8;
    w.StreamMoleFractions(7, s) = 0.4;
    w.StreamMoleFractions(8, s) = 0.6;
    // The mean molecular weight has to agree with the mole fractions above: 0.4 x 30.07 + 0.6 x
    // 44.097 = 38.486 kg/kmol.
    w.StreamMolecularWeight(s) = 0.4 * 30.07 + 0.6 * 44.097;
    In().ComponentDataSetNames(7) = "ETHANE";
    In().ComponentDataSetNames(8) = "PROPANE";
}

// The label does double duty as the golden file's name and as the GoogleTest parameter name. It
// must therefore be unique and made of letters, digits and underscores only.
struct GoldenCase {
    const char* label;
    // Builds the stores and prints. The context is handed in because a plain lambda in the table
    // has no access to the fixture's protected members.
    std::function<void(PropertyPrintContext&)> run;
};

class PropertyReportGolden : public PropertyReportTest, public ::testing::WithParamInterface<GoldenCase> {};

// The case runs on stores that SetUp has just emptied, so cases do not depend on each other or on
// their order. Listing() then closes both units, and the whole text is compared at once.
TEST_P(PropertyReportGolden, MatchesItsListing) {
    GetParam().run(context_);
    fixtures::CompareWithGoldenListing(kGoldenFolder + GetParam().label + ".txt", Listing());
}

//! The phase-composition curve of a binary in the flash workspace: n points
//! from T0 in steps of 10 K, vapour fractions q, liquid and vapour mole
//! fractions of the light component xs and ys.
struct Flash {
    Real p_Pa;
    // This vector sets the number of points. The three vectors after it must be at least as long,
    // since StoreFlash indexes them all by its size.
    std::vector<Real> T;
    std::vector<Real> q;
    std::vector<Real> x1;
    std::vector<Real> y1;
    // The bubble and dew indices are 1-based positions on the curve, with 0 for a point that does
    // not lie on it. In that case Tb or Td still carries its temperature, or 0.0 when the curve
    // has no such point at all.
    Int ib;
    Int id;
    Real Tb;
    Real Td;
};
// Copies a case into the flash workspace, shifting from 0-based vectors to 1-based arrays. For a
// binary the second component gets the complement, so a liquid fraction of 0.7 stores 0.3 beside
// it. With last equal to first only one column is written, and the complement does not overwrite
// it.
void StoreFlash(const Flash& f, Int first, Int last) {
    PropertyWorkArrays::FlashWorkspace& fw = W().Flash;
    fw.WorkingCurvePressure = f.p_Pa;
    fw.WorkingPointCount = static_cast<Int>(f.T.size());
    fw.WorkingBubbleIndex = f.ib;
    fw.WorkingDewIndex = f.id;
    fw.BubbleTemperature = f.Tb;
    fw.DewTemperature = f.Td;
    for (std::size_t i = 0; i < f.T.size(); ++i) {
        const Int p = static_cast<Int>(i) + 1;
        fw.WorkingTemperature(p) = f.T[i];
        fw.WorkingVapourFraction(p) = f.q[i];
        fw.WorkingLiquidComposition(p, first) = f.x1[i];
        fw.WorkingVapourComposition(p, first) = f.y1[i];
        if (last > first) {
            fw.WorkingLiquidComposition(p, last) = 1.0 - f.x1[i];
            fw.WorkingVapourComposition(p, last) = 1.0 - f.y1[i];
        }
    }
    // The compositions at the bubble and dew points are the same for every case, whatever its
    // curve: 0.8/0.2 for the first bubble and 0.1/0.9 for the last drop. Each pair adds up to 1.
    fw.BubbleVapourComposition(first) = 0.8;
    fw.DewLiquidComposition(first) = 0.1;
    if (last > first) {
        fw.BubbleVapourComposition(last) = 0.2;
        fw.DewLiquidComposition(last) = 0.9;
    }
}
//! Stream 2 of component sets 3 and 4 (nitrogen and oxygen, 79/21 mole %),
//! or of set 3 alone.
void StoreAirStream(Int first, Int last) {
    // With last equal to first the stream is pure: its mole fraction becomes 1.0 and nothing is
    // stored for a second component. Otherwise the fractions 0.79 and 0.21 go in at positions 1
    // and 2.
    PropertyWorkArrays& w = W();
    const Int s = 2;
    w.StreamFirstComponent(s) = first;
    w.StreamLastComponent(s) = last;
    w.PositionOfComponent(first, s) = 1;
    w.ComponentMolecularWeight(first) = 28.0134;
    w.StreamMoleFractions(first, s) = last > first ? 0.79 : 1.0;
    In().ComponentDataSetNames(first) = "NITROGEN";
    if (last > first) {
        w.PositionOfComponent(last, s) = 2;
        w.ComponentMolecularWeight(last) = 31.9988;
        w.StreamMoleFractions(last, s) = 0.21;
        In().ComponentDataSetNames(last) = "OXYGEN";
    }
}

//! Component set 3 as the package leaves it: methane, two-phase, from the
//! ZAK40 bank, in streams 1 and 4, with a saturation table of `points` rows
//! and an ideal-gas table of 3 rows.
void StoreMethane(Int points) {
    PropertyWorkArrays& w = W();
    const Int c = 3;
    In().ComponentDataSetNames(c) = "METHANE";
    In().ComponentDataSetAltNames(c) = "CH4 BANK";
    w.ComponentDataSource(c) = 3;
    w.ComponentDatabankCode(c) = 2;
    w.ComponentPhaseIndicator(c) = 2;
    w.PositionOfComponent(c, 1) = 1;
    w.PositionOfComponent(c, 4) = 3;
    w.ComponentConstants(kConstantMolecularWeight, c) = 16.043;
    w.ComponentConstants(kConstantCriticalTemperature, c) = 190.56;
    w.ComponentConstants(kConstantCriticalPressure, c) = 45.99e5;
    // This is a molar volume, but the report prints a density, the molecular weight divided by it:
    // 16.043 / 0.0986 = 162.7 kg/m3.
    w.ComponentConstants(kConstantCriticalVolume, c) = 0.0986;
    w.ComponentConstants(kConstantAcentricFactor, c) = 0.011;
    w.SaturationPointCount(c) = points;
    // Every column that varies does so with the row number, so a swapped row or column changes the
    // print. Row 2, for example, has T = 110 K, a vapour pressure of 2.0e4 x 4 = 8.0e4 Pa and a
    // liquid enthalpy of 5.04e5 J/kg.
    for (Int i = 1; i <= points; ++i) {
        const Real T = 100.0 + 5.0 * static_cast<Real>(i);
        const Real values[9] = {T,
                                440.0 - 2.0 * i,
                                3400.0 + 20.0 * i,
                                1.2e-4,
                                0.19,
                                15.0e-3,
                                2.0e4 * static_cast<Real>(i * i),
                                5.1e5 - 3.0e3 * i,
                                8.0e5 + 1.0e3 * i};
        // The store is 1-based in both indices while the local array starts at 0, hence col - 1.
        for (Int col = 1; col <= 9; ++col) w.SaturationTable(i, col, c) = values[col - 1];
    }
    w.IdealGasPointCount(c) = 3;
    // The temperatures are 300, 400 and 500 K. The enthalpy counts from 200 K, so the first row
    // holds 2220 x 100 = 2.22e5 J/kg.
    for (Int i = 1; i <= 3; ++i) {
        const Real T = 200.0 + 100.0 * static_cast<Real>(i);
        const Real values[5] = {T, 2220.0 * (T - 200.0), 2220.0 + 100.0 * i, 1.1e-5 * i, 0.034 * i};
        for (Int col = 1; col <= 5; ++col) w.IdealGasTable(i, col, c) = values[col - 1];
    }
}

const GoldenCase kGoldenCases[] = {
    {"WaterSetBothUnits",
     [](PropertyPrintContext& context) {
         // Output digit 3 sends the report to both units, so this listing also records how the
         // main and the scratch copies differ.
         BuildWaterSet(3);
         PrintStreamDataSet(context, 0, kReportPrinted, 1, 0);
     }},
    {"WaterSetBritish",
     [](PropertyPrintContext& context) {
         BuildWaterSet(1);
         context(kContextUnitSystem) = kBritish;
         PrintStreamDataSet(context, 0, kReportPrinted, 1, 0);
     }},
    {"WaterSetRankine",
     [](PropertyPrintContext& context) {
         BuildWaterSet(1);
         context(kContextUnitSystem) = kBritishWithoutOffset;
         PrintStreamDataSet(context, 0, kReportPrinted, 1, 0);
     }},
    {"BinarySetsMetricTechnical",
     [](PropertyPrintContext& context) {
         BuildBinarySets();
         context(kContextUnitSystem) = kMetric;
         // Both sets go into one listing, so the second report starts from the line counter and
         // page that the first one left.
         PrintStreamDataSet(context, 0, kReportPrinted, 5, 0);
         PrintStreamDataSet(context, 0, kReportPrinted, 6, 0);
     }},
    {"SecondLiquidSet",
     [](PropertyPrintContext& context) {
         fixtures::BuildPhasePropertyFixtures();
         PropertyWorkArrays& w = W();
         w.SetStreamDataSource(8) = 1;
         w.SetPhaseIndicator(8) = 2;
         w.ThxCode(8) = 1;
         w.DataSetOutputCode(kReportDigit, 8) = 3;
         w.PressureDependenceCode(8) = 1;
         w.SecondLiquidTable(2, 6, 8) = NotGivenReal;  // no surface tension: the fraction takes its place
         PrintStreamDataSet(context, 0, kReportPrinted, 8, 0);
     }},
    {"CompositionsSeparateBubbleLine",
     [](PropertyPrintContext& context) {
         StoreAirStream(3, 4);
         // The bubble index is 0 and the bubble temperature of 77.5 K lies below the first point
         // at 78 K, so the bubble point has to be printed apart from the curve. The dew point is
         // on the curve, as point 4 at 81 K.
         StoreFlash({1.0e5,
                     {78.0, 79.0, 80.0, 81.0},
                     {0.1, 0.4, 0.7, 1.0},
                     {0.7, 0.6, 0.5, 0.4},
                     {0.9, 0.85, 0.8, 0.79},
                     0,
                     4,
                     77.5,
                     81.0},
                    3, 4);
         PrintPhaseCompositions(context, 3, 2, 3, 4);
     }},
    {"CompositionsBubbleOnCurve",
     [](PropertyPrintContext& context) {
         StoreAirStream(3, 4);
         // Both ends lie on the curve here, at points 1 and 4. Point 5 at 90 K is superheated
         // vapour beyond the dew point, with the fraction still 1.0 and the compositions
         // unchanged.
         StoreFlash({1.0e5,
                     {77.0, 78.0, 80.0, 82.0, 90.0},
                     {0.0, 0.3, 0.7, 1.0, 1.0},
                     {0.79, 0.65, 0.5, 0.4, 0.4},
                     {0.9, 0.85, 0.8, 0.79, 0.79},
                     1,
                     4,
                     77.0,
                     82.0},
                    3, 4);
         PrintPhaseCompositions(context, 3, 2, 3, 4);
     }},
    {"CompositionsSeparateDewLine",
     [](PropertyPrintContext& context) {
         StoreAirStream(3, 4);
         // The mirror image of the separate bubble line: the curve begins at the bubble point but
         // stops at 80 K with a vapour fraction of 0.7, so the dew point at 81 K is not one of its
         // points.
         StoreFlash({1.0e5, {77.5, 79.0, 80.0}, {0.0, 0.4, 0.7}, {0.79, 0.6, 0.5}, {0.9, 0.85, 0.8}, 1, 0, 77.5, 81.0},
                    3, 4);
         PrintPhaseCompositions(context, 3, 2, 3, 4);
     }},
    {"CompositionsLiquidOnly",
     [](PropertyPrintContext& context) {
         StoreAirStream(3, 4);
         // The vapour fraction is 0 all along and neither end of boiling exists, so both indices
         // and both temperatures are 0.
         StoreFlash(
             {1.0e6, {60.0, 65.0, 70.0}, {0.0, 0.0, 0.0}, {0.79, 0.79, 0.79}, {0.95, 0.95, 0.95}, 0, 0, 0.0, 0.0}, 3,
             4);
         PrintPhaseCompositions(context, 1, 2, 3, 4);
     }},
    {"CompositionsVapourOnlyScratch",
     [](PropertyPrintContext& context) {
         StoreAirStream(3, 4);
         // The counterpart for vapour, with a fraction of 1.0 throughout. Selector 2 prints it on
         // the scratch unit, so the main part of the listing stays empty.
         StoreFlash(
             {1.0e5, {200.0, 250.0, 300.0}, {1.0, 1.0, 1.0}, {0.5, 0.5, 0.5}, {0.79, 0.79, 0.79}, 0, 0, 0.0, 0.0}, 3,
             4);
         PrintPhaseCompositions(context, 2, 2, 3, 4);
     }},
    {"CompositionsSingleComponent",
     [](PropertyPrintContext& context) {
         StoreAirStream(3, 3);
         // A pure component boils at one temperature, so 77.35 K appears twice: as point 2 with
         // vapour fraction 0 and as point 3 with 1.
         StoreFlash({101325.0,
                     {70.0, 77.35, 77.35, 90.0},
                     {0.0, 0.0, 1.0, 1.0},
                     {1.0, 1.0, 1.0, 1.0},
                     {1.0, 1.0, 1.0, 1.0},
                     2,
                     3,
                     77.35,
                     77.35},
                    3, 3);
         PrintPhaseCompositions(context, 3, 2, 3, 3);
     }},
    {"ComponentTwoPhaseReport",
     [](PropertyPrintContext& context) {
         StoreMethane(4);
         PrintComponentData(context, 3, kReportPrinted, 3, 1);
     }},
    {"ComponentCardEcho",
     [](PropertyPrintContext& context) {
         // Nine points need a continuation card, since one card holds six. The last three go onto
         // it.
         StoreMethane(9);
         W().SaturationTable(1, 9, 3) = NotGivenReal;  // the 423 card holds its text alone
         // Row 1 belongs to the component being printed and row 2 to component 5, so the listing
         // also shows what becomes of a row stored for another set. The values of row 1 are 5.0,
         // 0.02, 7.0 and 0.04.
         In().InteractionRowCount = 2;
         In().InteractionRowSet(1) = 3;
         for (Int i = 1; i <= 4; ++i) In().InteractionRows(i, 1) = i % 2 == 1 ? 4.0 + i : 0.01 * i;
         In().InteractionRowSet(2) = 5;
         PrintComponentData(context, 0, 1, 3, 1);
     }},
    {"ComponentBankCopy",
     [](PropertyPrintContext& context) {
         StoreMethane(3);
         W().ComponentDatabankCode(3) = 47;
         PrintComponentData(context, kScratch, kReportBankCopy, 3, 0);
     }},
    {"StreamComponentTable",
     [](PropertyPrintContext& context) {
         StoreMethane(3);
         StoreAirStream(1, 2);
         // Methane joins nitrogen and oxygen as the third component by position alone; the
         // component range of stream 2 stays at 1 to 2. The print below passes -2, where the other
         // cases pass a positive component number.
         W().PositionOfComponent(3, 2) = 3;
         In().ComponentDataSetNames(3) = "METHANE";
         PrintComponentData(context, 0, 1, -2, 0);
     }},
};

// The name generator makes each case selectable by its label, as in
// --gtest_filter='*WaterSetRankine'. Without it GoogleTest would only number the cases.
INSTANTIATE_TEST_SUITE_P(Reports, PropertyReportGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return std::string(info.param.label); });

// -- stream data set ---------------------------------------------------------

TEST_F(PropertyReportTest, OutputDigitRoutesTheDataSetReport) {
    struct Case {
        const char* label;
        Int digit;
        bool main;
        bool scratch;
    };
    // The digit works as two flags: 1 for the main unit, 2 for the scratch unit, and 3 for both.
    for (const Case& c : {Case{"none", 0, false, false}, Case{"main", 1, true, false}, Case{"scratch", 2, false, true},
                          Case{"both", 3, true, true}}) {
        SCOPED_TRACE(c.label);
        BuildWaterSet(c.digit);
        // The end of the previous pass closed both units and removed their files, so they are
        // opened again here. In the first pass they are still open from SetUp.
        numberedUnits.Open(kMain, main_);
        numberedUnits.Open(kScratch, scratch_);
        // A pass that writes the main unit moves the counter and perhaps the page, so both go back
        // to their start values before the next comparison.
        context_(kContextLineCount) = kStartLine;
        context_(kContextPageNumber) = 1;
        PrintStreamDataSet(context_, 0, kReportPrinted, 1, 0);
        EXPECT_EQ(!Main().empty(), c.main);
        EXPECT_EQ(!Scratch().empty(), c.scratch);
        if (!c.main) {
            // The page state is the main unit's: untouched when it is not written.
            EXPECT_EQ(context_(kContextLineCount), kStartLine);
            EXPECT_EQ(context_(kContextPageNumber), 1);
        }
        // Removing the files keeps lines of this pass from being read as output of the next, which
        // may expect an empty unit.
        std::filesystem::remove(main_);
        std::filesystem::remove(scratch_);
    }
}

TEST_F(PropertyReportTest, DataSetOneStartsANewPageALaterSetOnlyWhenSixLinesDoNotFit) {
    struct Case {
        const char* label;
        Int set;
        Int lineCount;
        bool newPage;
    };
    for (const Case& c : {Case{"set 1 with room", 1, kStartLine, true}, Case{"set 2 with room", 2, 59, false},
                          Case{"set 2 without room", 2, 60, true}}) {
        SCOPED_TRACE(c.label);
        BuildWaterSet(1);
        PropertyWorkArrays& w = W();
        w.DataSetOutputCode(kReportDigit, 2) = 1;
        w.LiquidPointCount(2) = 0;
        w.Curves(2).LevelPointCount = 0;  // the header alone
        w.ThxCode(2) = 1;
        numberedUnits.Open(kMain, main_);
        context_(kContextLineCount) = c.lineCount;
        context_(kContextPageNumber) = 1;
        PrintStreamDataSet(context_, 0, kReportPrinted, c.set, 0);
        EXPECT_EQ(context_(kContextPageNumber), c.newPage ? 2 : 1);
        const Lines lines = Main();
        ASSERT_FALSE(lines.empty());
        // A new page puts the page header first. Without one the report opens directly with its
        // rule, so the first line tells the two apart independently of the page number.
        EXPECT_EQ(lines.front() == kReportRule, !c.newPage);
        std::filesystem::remove(main_);
    }
}

TEST_F(PropertyReportTest, CompositionOfComponentSetsSevenAndEightStartsWithTheHeadingAlone) {
    BuildBinarySets();
    PrintStreamDataSet(context_, 0, kReportPrinted, 5, 0);
    const Lines lines = Main();
    // The composition block follows a line of exactly 120 blanks, which serves as the anchor. An
    // empty line does not match it.
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != std::string(120, ' ')) ++at;
    ASSERT_LT(at + 2, lines.size());
    // The heading takes 20 characters and is padded to the 120 of a full line. The components
    // start on the next line, under a 20-blank indent, with 40.00 and 60.00 from the mole
    // fractions 0.4 and 0.6.
    EXPECT_EQ(lines[at + 1], "  Composition:Mole %" + std::string(100, ' '));
    const std::string second = std::string(20, ' ') + "  40.00 ETHANE        60.00 PROPANE     ";
    EXPECT_EQ(lines[at + 2], second + std::string(120 - second.size(), ' '));
    EXPECT_EQ(lines[at + 3], "");
}

TEST_F(PropertyReportTest, LiquidRowsWidenTheViscosityFieldAndEndEarlyWithoutSurfaceTension) {
    BuildWaterSet(1);
    // Viscosities are stored in Pa s and printed in centipoise, with fewer decimals as they grow:
    // 0.5 prints as 500.0000, 1.5 as 1500.00 and 2000 as 2000000. with none. The last row has no
    // surface tension, so it ends after the conductivity.
    fixtures::StorePhaseTable(1, fixtures::PhaseTable::Liquid,
                              {{300.0, 1200.0, 2000.0, 1.5, 0.2, 0.03},
                               {310.0, 1250.0, 2000.0, 2000.0, 0.2, 0.03},
                               {320.0, 1100.0, 2000.0, 0.5, 0.2, NotGivenReal}});
    PrintStreamDataSet(context_, 0, kReportPrinted, 1, 0);
    const Lines lines = Main();
    EXPECT_EQ(LineStarting(lines, "            26.85"),
              "            26.85     1200.0      2.000    1500.00     0.2000     30.000");
    EXPECT_EQ(LineStarting(lines, "            36.85"),
              "            36.85     1250.0      2.000   2000000.     0.2000     30.000");
    EXPECT_EQ(LineStarting(lines, "            46.85"),
              "            46.85     1100.0      2.000   500.0000     0.2000");
}

//! The T-h-x rows of a report: from the line after the unit line with "T(H)"
//! to the first empty line.
Lines ThxRows(const Lines& lines) {
    // The ++i that starts the second loop steps over the unit line itself. If that line is
    // missing, i is already past the end and the result is empty, which the callers' size checks
    // then report.
    Lines rows;
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find("T(H)") == std::string::npos) ++i;
    for (++i; i < lines.size() && !lines[i].empty() && lines[i].rfind("  DERIV", 0) != 0; ++i) rows.push_back(lines[i]);
    return rows;
}
std::string RightTrimmed(std::string s) {
    // For a string of blanks only, find_last_not_of gives npos, and npos + 1 wraps round to 0, so
    // the whole string is erased as it should be.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

TEST_F(PropertyReportTest, ThxRowsShowTheIntervalErrorsAndEndWithDashes) {
    BuildWaterSet(1);
    // The error stored at point j belongs to the interval from j - 1 to j and is printed on the
    // row of its first point. With rows counted from 0, the value of point 3 shows up in rows[1]
    // and that of point 4 in rows[2].
    W().TemperatureError(3, 1) = 0.005;  // interval 2-3
    W().TemperatureError(4, 1) = 2.0;    // interval 3-4
    PrintStreamDataSet(context_, 0, kReportPrinted, 1, 0);
    const Lines rows = ThxRows(Main());
    ASSERT_EQ(rows.size(), 8u);
    // Columns 53 to 72 hold the error text; quality errors inside the two-phase interval only.
    EXPECT_EQ(rows[1].substr(52, 20), "|         ?         ");  // "?" in column 11
    // Half of the 2.0 K stored above. The interval 2-3 has only 0.005 K, too little to print as a
    // number, and shows a question mark instead. Neither interval is two-phase, so the quality
    // column stays blank.
    EXPECT_EQ(rows[2].substr(52, 20), "|       1.0         ");
    EXPECT_EQ(rows[3].substr(52, 20), "|       0.05   0.002");  // half of 0.1 K and 0.004
    // The last point has no interval after it, so dashes take the place of both errors.
    EXPECT_EQ(RightTrimmed(rows[7]).substr(52), "|       ----    ---- |");
}

TEST_F(PropertyReportTest, DerivativesOnlyForInterpolatedLevelsOfATwoPhaseSet) {
    struct Case {
        const char* label;
        Int code;
        Int phase;
        bool shown;
    };
    // The second and third cases each change one condition of the first, which shows that both the
    // code and the two-phase state are needed.
    for (const Case& c : {Case{"code 2 two-phase", 2, 2, true}, Case{"code 1 two-phase", 1, 2, false},
                          Case{"code 2 liquid", 2, 0, false}}) {
        SCOPED_TRACE(c.label);
        BuildWaterSet(1);
        // These two lines come after BuildWaterSet because it sets the phase indicator to 2 on
        // every pass.
        W().PressureDependenceCode(1) = c.code;
        W().SetPhaseIndicator(1) = c.phase;
        numberedUnits.Open(kMain, main_);
        PrintStreamDataSet(context_, 0, kReportPrinted, 1, 0);
        const Lines lines = Main();
        EXPECT_EQ(!LineStarting(lines, "  DERIVATIVES AT BUBBLE,DEW POINTS:").empty(), c.shown);
        std::filesystem::remove(main_);
    }
}

TEST_F(PropertyReportTest, PressureDependenceIsInterpolatedOnlyWithANeighbourLevelOfTheSameStream) {
    fixtures::BuildStreamStateFixtures();
    for (const Int k : {1, 2}) W().DataSetOutputCode(kReportDigit, k) = 1;
    PrintStreamDataSet(context_, 0, kReportPrinted, 1, 0);  // water, one level
    PrintStreamDataSet(context_, 0, kReportPrinted, 2, 0);  // water, first of two levels
    const Lines lines = Main();
    Lines dependence;
    // The label is 21 characters long, so substr(21, 15) takes exactly the 15-character field
    // behind it. The lines are collected in print order, set 1 before set 2.
    for (const std::string& line : lines)
        if (line.rfind("  Pressure Dependence", 0) == 0) dependence.push_back(line.substr(21, 15));
    EXPECT_EQ(dependence, (Lines{"    2=ESTIMATED", " 2=INTERPOLATED"}));
}

// -- units -------------------------------------------------------------------

TEST_F(PropertyReportTest, TemperaturesWithoutOffsetAreLabelledRankineInBritishUnitsAndKelvinOtherwise) {
    struct Case {
        const char* label;
        Int system;
        const char* unitLine;
        double firstLiquidT;  //!< 300 K printed
    };
    // 300 K stays 300.0 in the kelvin systems and becomes 300 x 1.8 = 540.0 in Rankine. System 6
    // shows that a metric system without offset is labelled in kelvin too.
    for (const Case& c : {Case{"SI without offset", kSIWithoutOffset, "            deg K      kg/m3", 300.0},
                          Case{"British without offset", kBritishWithoutOffset, "            deg R     lb/ft3", 540.0},
                          Case{"metric without offset", 6, "            deg K      kg/m3", 300.0}}) {
        SCOPED_TRACE(c.label);
        BuildWaterSet(1);
        numberedUnits.Open(kMain, main_);
        context_(kContextUnitSystem) = c.system;
        PrintStreamDataSet(context_, 0, kReportPrinted, 1, 0);
        const Lines lines = Main();
        EXPECT_EQ(LineStarting(lines, "            deg ").substr(0, 28), c.unitLine);
        EXPECT_NEAR(NumberAt(lines[LineIndexAfter(lines, "  **LIQUID DATA") + 3], 11, 7), c.firstLiquidT, 0.005);
        std::filesystem::remove(main_);
    }
}

//! British units by the factors of NIST SP 811 (appendix B): 1 degF = 5/9 K
//! with 0 degF at 255.372 K, 1 lb/ft3 = 16.01846 kg/m3, 1 psi = 6894.757 Pa,
//! 1 Btu/(lb degF) = 4186.8 J/(kg K), 1 Btu/lb = 2326 J/kg.
TEST_F(PropertyReportTest, BritishUnitsPrintTheNistReferenceValues) {
    BuildWaterSet(1);
    fixtures::StorePhaseTable(1, fixtures::PhaseTable::Liquid, {{373.15, 1000.0, 4186.8, 2.82e-4, 0.679, 0.0589}});
    // Replaces the fixture's pressure with a round value: 1e5 / 6894.757 = 14.504 psia. The liquid
    // row above is chosen the same way, as 373.15 K gives (373.15 - 255.372) x 1.8 = 212.00 deg F.
    W().LevelPressure(1) = 1.0e5;
    context_(kContextUnitSystem) = kBritish;
    PrintStreamDataSet(context_, 0, kReportPrinted, 1, 0);
    const Lines lines = Main();
    const std::string row = lines[LineIndexAfter(lines, "  **LIQUID DATA") + 3];
    EXPECT_EQ(row.substr(10, 7), " 212.00");    // 373.15 K
    EXPECT_EQ(row.substr(19, 9), "     62.4");  // 1000 kg/m3
    EXPECT_EQ(row.substr(30, 9), "    1.000");  // 4186.8 J/(kg K)
    const std::string title = LineStarting(lines, "  *** STREAM");
    EXPECT_EQ(title.substr(59, 18), "    14.504 psia   ");  // 1e5 Pa
}

//! The latent heat of water at 1 atm from the IAPWS-IF97 levels of the
//! fixtures (hg - hf = 2256.5 kJ/kg) in British units: 970.1 Btu/lb, the latent
//! heat at 212 F of the British steam tables (Cengel & Boles, Thermodynamics,
//! Table A-4E: hfg = 970.1 Btu/lb at 212 F).
TEST_F(PropertyReportTest, WaterLatentHeatAtOneAtmosphereIsTheSteamTableValueInBritishUnits) {
    BuildWaterSet(1);
    context_(kContextUnitSystem) = kBritish;
    PrintStreamDataSet(context_, 0, kReportPrinted, 1, 0);
    // rows[3] is curve point 4, the bubble point, and rows[4] the dew point. The two ways of
    // getting the latent heat, the printed column and the difference of the printed enthalpies,
    // must both give 2256.5 / 2.326 = 970.1.
    const Lines rows = ThxRows(Main());
    ASSERT_GE(rows.size(), 5u);
    EXPECT_NEAR(NumberAt(rows[3], 42, 9), 970.1, 0.05);  // the bubble point's effective latent heat
    EXPECT_NEAR(NumberAt(rows[4], 19, 9) - NumberAt(rows[3], 19, 9), 970.1, 0.05);  // hg - hf
    EXPECT_NEAR(NumberAt(rows[3], 11, 7), 211.95, 0.005);                           // IAPWS-IF97: 373.1243 K = 211.95 F
}

// -- phase compositions ------------------------------------------------------

//! Air as 79/21 mole % nitrogen and oxygen is 76.71/23.29 mass % (molecular
//! weights 28.0134 and 31.9988 kg/kmol, CIAAW 2019 atomic weights).
TEST_F(PropertyReportTest, OverallCompositionOfAirPrintsItsMassPercentages) {
    StoreAirStream(3, 4);
    StoreFlash({1.0e5, {78.0, 79.0}, {0.1, 1.0}, {0.7, 0.6}, {0.9, 0.79}, 0, 2, 77.5, 79.0}, 3, 4);
    PrintPhaseCompositions(context_, 1, 2, 3, 4);
    const Lines lines = Main();
    // The line is found by the bubble temperature, 77.5 - 273.15 = -195.65 C, which stands in
    // brackets here because the bubble point is not on the curve. Being all liquid, it shows the
    // overall composition.
    const std::string full = LineStarting(lines, " (-195.65) 100.0 ");
    ASSERT_FALSE(full.empty());
    // Mass per cent comes before mole per cent for each component. For nitrogen it is 0.79 x
    // 28.0134 = 22.130 out of a mean of 28.850, which makes 76.71.
    EXPECT_EQ(full.substr(21), " 76.71 79.00   23.29 21.00");
}

TEST_F(PropertyReportTest, PhaseCompositionSelectorsKeepPagesAndTheRuleOnTheMainUnitOnly) {
    struct Case {
        const char* label;
        Int selector;
        bool main;
        bool scratch;
    };
    for (const Case& c : {Case{"nothing", 0, false, false}, Case{"main", 1, true, false},
                          Case{"scratch", 2, false, true}, Case{"both", 3, true, true}}) {
        SCOPED_TRACE(c.label);
        StoreAirStream(3, 4);
        StoreFlash({1.0e5, {200.0, 250.0}, {1.0, 1.0}, {0.5, 0.5}, {0.79, 0.79}, 0, 0, 0.0, 0.0}, 3, 4);
        numberedUnits.Open(kMain, main_);
        numberedUnits.Open(kScratch, scratch_);
        context_(kContextLineCount) = kStartLine;
        PrintPhaseCompositions(context_, c.selector, 2, 3, 4);
        const Lines main = Main();
        const Lines scratch = Scratch();
        EXPECT_EQ(!main.empty(), c.main);
        EXPECT_EQ(!scratch.empty(), c.scratch);
        if (c.main) {
            EXPECT_EQ(main.back(), kReportRule);
        }
        if (c.scratch) {
            EXPECT_NE(scratch.back(), kReportRule);
        }
        // The counter must move exactly when the main unit is printed. If scratch output moved it
        // too, page breaks on the main unit would fall in the wrong place.
        EXPECT_EQ(context_(kContextLineCount) != kStartLine, c.main);
        std::filesystem::remove(main_);
        std::filesystem::remove(scratch_);
    }
}

TEST_F(PropertyReportTest, SingleComponentCurvesPrintOneStatementInTheirUnit) {
    struct Case {
        const char* label;
        Int system;
        Flash flash;
        const char* statement;
    };
    // The boiling cases cover a bubble point beside the curve (index 0) and one on it. The same
    // 77.35 K prints as 77.35 - 273.15 = -195.80 C or as 77.35 x 1.8 = 139.23 R.
    const Case cases[] = {
        {"liquid",
         kSI,
         {1.0e6, {60.0, 70.0}, {0.0, 0.0}, {1.0, 1.0}, {1.0, 1.0}, 0, 0, 0.0, 0.0},
         "  *** SINGLE COMPONENT  -  LIQUID "},
        {"vapour",
         kSI,
         {1.0e5, {200.0, 300.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, 0, 0, 0.0, 0.0},
         "  *** SINGLE COMPONENT  -  VAPOUR "},
        {"boiling, separate bubble point",
         kSI,
         {101325.0, {77.35, 90.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, 0, 1, 77.35, 77.35},
         "  *** SINGLE COMPONENT  -  BOILING POINT -195.80 (C)  "},
        {"boiling on the curve, rankine",
         kBritishWithoutOffset,
         {101325.0, {70.0, 77.35, 77.35}, {0.0, 0.0, 1.0}, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, 2, 3, 77.35, 77.35},
         "  *** SINGLE COMPONENT  -  BOILING POINT  139.23 (R)  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StoreAirStream(3, 3);
        StoreFlash(c.flash, 3, 3);
        numberedUnits.Open(kMain, main_);
        // Set on every pass, since the context keeps the unit system of the case before.
        context_(kContextUnitSystem) = c.system;
        PrintPhaseCompositions(context_, 1, 2, 3, 3);
        const Lines lines = Main();
        EXPECT_EQ(LineStarting(lines, "  *** SINGLE"), c.statement);
        std::filesystem::remove(main_);
    }
}

// -- component data ----------------------------------------------------------

TEST_F(PropertyReportTest, ComponentPhaseIndicatorChoosesItsTableSections) {
    struct Case {
        const char* label;
        Int phase;
        bool liquid;
        bool saturation;
        bool gas;
    };
    // Only a two-phase component prints the saturation line. A pure liquid or a pure vapour keeps
    // the one table of its own phase.
    for (const Case& c : {Case{"liquid only", 0, true, false, false}, Case{"vapour only", 1, false, false, true},
                          Case{"two-phase", 2, true, true, true}}) {
        SCOPED_TRACE(c.label);
        StoreMethane(3);
        W().ComponentPhaseIndicator(3) = c.phase;
        numberedUnits.Open(kMain, main_);
        PrintComponentData(context_, 1, kReportPrinted, 3, 0);
        const Lines lines = Main();
        EXPECT_EQ(!LineStarting(lines, "  *** SATURATED LIQUID").empty(), c.liquid);
        EXPECT_EQ(!LineStarting(lines, "  *** SATURATION LINE").empty(), c.saturation);
        EXPECT_EQ(!LineStarting(lines, "  *** IDEAL GAS").empty(), c.gas);
        std::filesystem::remove(main_);
    }
}

TEST_F(PropertyReportTest, ComponentDataSourceLinesAndPetroleumFractions) {
    struct Case {
        const char* label;
        Int source;
        Int code;
        const char* obtained;  //!< the line after the title, "" none
        std::size_t column;    //!< the data-source line's first column, less one
        const char* sourceLine;
        bool petroleum;
    };
    // The petroleum block needs both source 2 and code 9999: code 12 from the same source prints
    // none, and neither does code 9999 from source 4.
    const Case cases[] = {
        {"user bank", 2, 12, "      OBTAINED FROM USER DATA BANK FOR CH4 BANK            ", 70,
         "    DATA SOURCE =2: PROPERTIES FROM USER DATA BANK", false},
        {"user bank petroleum fraction", 2, 9999, "      OBTAINED FROM USER DATA BANK FOR CH4 BANK            ", 70,
         "    DATA SOURCE =2: PROPERTIES FROM USER DATA BANK", true},
        {"DAPS petroleum fraction", 4, 9999, "          OBTAINED USING DAPS DATA FOR CH4 BANK            ", 65,
         "  DATA SOURCE =4: PROPS. FROM  DAPS  PET. FRACTION PACK", false},
        {"DAPS special pack", 5, 12, "", 70, " DATA SOURCE =5: PROPERTIES FROM DAPS SPECIAL PACK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StoreMethane(3);
        W().ComponentDataSource(3) = c.source;
        W().ComponentDatabankCode(3) = c.code;
        // Filled in every case, so a missing petroleum block comes from the source and code and
        // not from a lack of values.
        for (Int i = 1; i <= 4; ++i) W().ComponentReportValues(3, i) = 100.0 * i;
        numberedUnits.Open(kMain, main_);
        PrintComponentData(context_, 1, kReportPrinted, 3, 0);
        const Lines lines = Main();
        // The title stands two lines below the first rule and the "obtained" line follows it. A
        // source without such a line, like 5, prints a single blank there, so the lines below keep
        // their places.
        const std::size_t title = LineIndexAfter(lines, kReportRule) + 2;
        ASSERT_LT(title + 1, lines.size());
        EXPECT_EQ(lines[title + 1], std::string(c.obtained).empty() ? " " : c.obtained);
        EXPECT_EQ(LineHolding(lines, "DATA SOURCE ="), std::string(c.column, ' ') + c.sourceLine);
        EXPECT_EQ(!LineHolding(lines, "(PETROLEUM FRACTIONS)").empty(), c.petroleum);
        if (c.petroleum) {
            EXPECT_EQ(LineStarting(lines, "            100.0"), "            100.0      200.0      300.0      400.0");
        }
        std::filesystem::remove(main_);
    }
}

TEST_F(PropertyReportTest, CriticalConstantsDropTrailingValuesNotGivenAndPrintVolumesAsDensities) {
    struct Case {
        const char* label;
        Real M;
        Real Tc;
        Real pc;
        Real vc;
        Real omega;
        const char* row;
    };
    // The volume column prints M / vc, so 16 / 0.1 gives 160.00. The value 12.0 is too large for a
    // molar volume here and is taken as a density, printed unchanged. Values not given at the end
    // shorten the row instead of leaving blanks or zeros.
    const Case cases[] = {
        {"all five", 16.0, 190.56, 45.99e5, 0.1, 0.011,
         "            16.00     -82.59      45.99     160.00       0.01"},
        {"a stored density", 16.0, 190.56, 45.99e5, 12.0, NotGivenReal,
         "            16.00     -82.59      45.99      12.00"},
        {"no volume", 16.0, 190.56, 45.99e5, NotGivenReal, NotGivenReal, "            16.00     -82.59      45.99"},
        {"molecular weight only", 16.0, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal, "            16.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StoreMethane(3);
        // The values follow the order of `columns` below, not that of the struct; the two arrays
        // must be kept in step.
        const Real values[] = {c.Tc, c.pc, c.vc, c.omega, c.M};
        const Int columns[] = {kConstantCriticalTemperature, kConstantCriticalPressure, kConstantCriticalVolume,
                               kConstantAcentricFactor, kConstantMolecularWeight};
        for (int i = 0; i < 5; ++i) W().ComponentConstants(columns[i], 3) = values[i];
        numberedUnits.Open(kMain, main_);
        PrintComponentData(context_, 1, kReportPrinted, 3, 0);
        const Lines lines = Main();
        EXPECT_EQ(lines[LineIndexAfter(lines,
                                       "      "
                                       "     MOL.WT"
                                       "  CRIT.TEMP  CRIT.PRES  CRIT.DENS   ACENTRIC") +
                        2],
                  c.row);
        std::filesystem::remove(main_);
    }
}

TEST_F(PropertyReportTest, VapourPressureRowsChooseTheirLayoutByThePressure) {
    StoreMethane(3);
    PropertyWorkArrays& w = W();
    // The three pressures are 0.001 bar, exactly 1 bar, and just above it. They print in exponent
    // form, with five decimals and with three, so 1 bar itself still belongs to the middle layout.
    w.SaturationTable(1, 7, 3) = 100.0;
    w.SaturationTable(2, 7, 3) = 100000.0;
    w.SaturationTable(3, 7, 3) = 100001.0;
    w.SaturationTable(3, 9, 3) = NotGivenReal;  // the vapour enthalpy left off
    PrintComponentData(context_, 1, kReportPrinted, 3, 0);
    const Lines lines = Main();
    const std::size_t first = LineIndexAfter(lines, "              BAR      KJ/KG      KJ/KG") + 1;
    ASSERT_LT(first + 2, lines.size());
    EXPECT_EQ(lines[first], "        0.100E-02     507.00     801.00");
    EXPECT_EQ(lines[first + 1], "          1.00000     504.00     802.00");
    EXPECT_EQ(lines[first + 2], "            1.000     501.00");
}

TEST_F(PropertyReportTest, CardEchoContinuesOnAnACardBeyondSixPoints) {
    struct Case {
        const char* label;
        Int points;
        bool continuation;
    };
    for (const Case& c : {Case{"6 points", 6, false}, Case{"7 points", 7, true}, Case{"12 points", 12, true}}) {
        SCOPED_TRACE(c.label);
        StoreMethane(c.points);
        numberedUnits.Open(kMain, main_);
        PrintComponentData(context_, 0, 1, 3, 1);
        const Lines lines = Main();
        const std::string card = LineStarting(lines, " 411 ");
        // A card is a 5-character number field followed by 11 characters for each value, and it
        // holds at most six values: 5 + 11 x 6 = 71 for a full card.
        EXPECT_EQ(card.size(), 5u + 11u * static_cast<std::size_t>(std::min<Int>(c.points, 6)));
        const std::string more = LineStarting(lines, " 411A");
        EXPECT_EQ(!more.empty(), c.continuation);
        if (c.continuation) {
            // The continuation takes what is left: 5 + 11 = 16 characters for 7 points, and a full
            // 71 for 12.
            EXPECT_EQ(more.size(), 5u + 11u * static_cast<std::size_t>(c.points - 6));
        }
        std::filesystem::remove(main_);
    }
}

TEST_F(PropertyReportTest, InteractionPartnersThreeToALineInTheReport) {
    StoreMethane(3);
    PropertyWorkArrays& w = W();
    // Stream 1 of components 3 to 7 generated from component data.
    w.StreamFirstComponent(1) = 3;
    w.StreamLastComponent(1) = 7;
    w.SetStream(1) = 1;
    w.SetCodeWord(1) = 5;
    w.SetStreamDataSource(1) = 3;
    // Four partners are one more than a line holds, so component 7 goes to a second line. Each
    // entry shows the bank code, the component and the parameter; for j = 4 that is 14, 4 and
    // 0.040.
    for (Int j = 4; j <= 7; ++j) {
        w.ComponentDatabankCode(j) = 10 + j;
        w.InteractionParameters(3, j) = 0.01 * j;
    }
    PrintComponentData(context_, 1, kReportPrinted, 3, 0);
    const Lines lines = Main();
    const std::size_t heading = LineIndexAfter(lines, "  *** INTERACTION DATA FOR THIS COMPONENT (I)");
    ASSERT_LT(heading + 6, lines.size());
    EXPECT_EQ(lines[heading + 5], "           14   4     0.040      15   5     0.050      16   6     0.060");
    EXPECT_EQ(lines[heading + 6], "           17   7     0.070");
}

TEST_F(PropertyReportTest, AComponentInNoStreamHasTheStreamHeadingsAloneAndTheCounterFallsByOne) {
    StoreMethane(3);
    PropertyWorkArrays& w = W();
    // StoreMethane puts the component into streams 1 and 4, so both positions have to be cleared
    // to leave it in none.
    w.PositionOfComponent(3, 1) = 0;
    w.PositionOfComponent(3, 4) = 0;
    context_(kContextLinesPerPage) = 200;  // no new page between
    PrintComponentData(context_, 1, kReportPrinted, 3, 0);
    const Lines lines = Main();
    const std::size_t heading = LineIndexAfter(lines, "           STREAM  COMPONENT      PHASE       DATA  DATA BANK");
    ASSERT_LT(heading + 2, lines.size());
    // The data-source line stands two lines below the stream heading, which leaves no place for a
    // stream row between them.
    EXPECT_NE(lines[heading + 2].find("DATA SOURCE =3"), std::string::npos);
    // 12 for the block, one less for no stream row, N + 5 for each of the
    // three tables of 3 points, 1 for the closing rule.
    EXPECT_EQ(context_(kContextLineCount), kStartLine + 12 - 1 + 3 * (3 + 5) + 1);
}

TEST_F(PropertyReportTest, ComponentTemperaturesWithoutOffsetInBritishUnitsAreRankine) {
    StoreMethane(3);
    context_(kContextUnitSystem) = kBritishWithoutOffset;
    PrintComponentData(context_, 1, kReportPrinted, 3, 0);
    const Lines lines = Main();
    const std::size_t heading = LineIndexAfter(lines,
                                               "      "
                                               "     MOL.WT"
                                               "  CRIT.TEMP  CRIT.PRES  CRIT.DENS   ACENTRIC");
    ASSERT_LT(heading + 2, lines.size());
    EXPECT_EQ(lines[heading + 1], "                       DEG R       PSIA     LB/FT3     FACTOR");
    EXPECT_NEAR(NumberAt(lines[heading + 2], 20, 9), 343.01, 0.005);  // 190.56 K = 343.01 R
    // The 12 blanks before DEG matter: the unit line of the critical constants also contains DEG
    // R, but behind 23 blanks, so the prefix picks the table heading instead.
    EXPECT_EQ(LineStarting(lines, "            DEG "),
              "            DEG R     LB/FT3   BTU/LB F         CP BTU/H FT F    DYNE/CM");
}

}  // namespace
}  // namespace pf
