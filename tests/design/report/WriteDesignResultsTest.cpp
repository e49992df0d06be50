// The design results report on hand-filled saved cases: which cases go to
// which unit, the heading lines, the box and the closing size check.

#include "design/report/WriteDesignResults.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/correlations/passages/LocalPassageFixture.hpp"
#include "tests/design/report/ReportLines.hpp"

namespace pf {
namespace {

using fixtures::Count;
using fixtures::Lines;
using fixtures::ReportUnits;

// Holds three saved cases with the same figures, so a test changes just the field it examines and
// a printed case can be told from the others by its number. The stores are global, hence the reset
// before and after each test.
class DesignResults : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(designCaseStore);
        ResetStore(calculationStreamData);
        for (Int N = 1; N <= 3; ++N) {
            DesignCase& dc = designCaseStore.Cases(N);
            dc.SeriesCount = 1;
            // The length of 2.0 m stays under its limit of 3.0 m, and the height and width stay
            // under both smaller limits, 1.2 m and 1.0 m, so a size failure appears just where a
            // test provokes one.
            dc.SeriesUnitLength(1) = 2.0;
            dc.LengthProfile(kPoints) = 1.8;
            dc.StackHeight = 0.5;
            dc.LayerWidth = 0.6;
            dc.ParallelCount = 1.0;
            dc.LayersPerExchanger = 40.0;
            dc.TotalSurfaceArea = 120.0;
            dc.CaseWeights.fill(500.0);
            dc.OutcomeCode = 2;
            dc.OverallAreaMargin = 1.05;
        }
        designCaseStore.LastSavedCase = 3;
        limits(1) = 3.0;
        limits(2) = 1.2;
        limits(3) = 1.0;
        units.pc(kPcReportUnitSystem) = kUnitSystemSI;
    }
    void TearDown() override {
        ResetStore(designCaseStore);
        ResetStore(calculationStreamData);
    }
    // The selector picks the cases: a positive number prints that case, 0 the last saved one, and
    // a negative one prints them all and marks the case of its absolute value as the best. The 1.0
    // and 1.1 come back in the heading as the flow and area factors.
    void Write(Int selector, Int metal = 1) {
        WriteDesignResults(units.pc, 0, selector, 1, kPoints, 0.0, 1.0, 1.1, limits, metal, absent, absent, absent,
                           status);
    }

    static constexpr Int kPoints = 5;
    ReportUnits units;
    RealArray1<3> limits{};
    DesignStreamInts absent{};  // one stream, absent: no properties to evaluate
    RunStatus status{};
};

TEST_F(DesignResults, SelectorZeroPrintsTheLastSavedCaseOnPrinterAndColumnUnits) {
    Write(0);
    for (const Int unit : {ReportUnits::kPrinter, ReportUnits::kColumns}) {
        const Lines lines = units.Lines(unit);
        EXPECT_EQ(Count(lines, " DESIGN NUMBER  3 :   DESIGN SAFETY FACTORS :  FLOW 1.000 :  AREA 1.100"), 1);
        // The shorter text matches the heading of any case, so a count of 1 rules out cases 1 and
        // 2 on the same unit.
        EXPECT_EQ(Count(lines, "DESIGN NUMBER"), 1);
    }
    EXPECT_TRUE(units.Lines(ReportUnits::kScratch).empty());
    EXPECT_DOUBLE_EQ(designCaseStore.Cases(3).CaseWeights(kWeightOperating), 500.0);
}

TEST_F(DesignResults, NegativeSelectorPrintsEveryCaseAndOnlyTheBestOnTheThirdUnit) {
    Write(-2);
    const Lines columns = units.Lines(ReportUnits::kColumns);
    // The text " DESIGN NUMBER" fills 14 characters, so the three from index 14 are the
    // right-aligned case number. Collecting them in line order checks the sequence as well as the
    // set.
    std::vector<std::string> numbers;
    for (const std::string& l : columns)
        if (l.rfind(" DESIGN NUMBER", 0) == 0) numbers.push_back(l.substr(14, 3));
    EXPECT_EQ(numbers, (std::vector<std::string>{"  1", "  2", "  3"}));
    EXPECT_EQ(Count(columns, " *** THIS IS THE BEST DESIGN ***"), 1);
    const Lines third = units.Lines(ReportUnits::kScratch);
    EXPECT_EQ(Count(third, " DESIGN NUMBER  2"), 1);
    EXPECT_EQ(Count(third, "DESIGN NUMBER"), 1);
}

TEST_F(DesignResults, ErrorCountOnlyOnTheLastSavedCase) {
    status(kRunErrors) = 2;
    status(kRunWarnings) = 5;
    Write(-1);
    const Lines lines = units.Lines(ReportUnits::kColumns);
    // Asserted rather than expected, because the search below starts from this line and would have
    // nothing to start from without it.
    ASSERT_EQ(Count(lines, " ERRORS =  2 : WARNINGS =  5"), 1);
    const auto errors = std::find(lines.begin(), lines.end(), " ERRORS =  2 : WARNINGS =  5");
    // Searching onward from the error line for heading 3 shows that the counts stand above the
    // last case and not after it.
    EXPECT_NE(
        std::find_if(errors, lines.end(), [](const std::string& l) { return l.rfind(" DESIGN NUMBER  3", 0) == 0; }),
        lines.end());
}

TEST_F(DesignResults, NoSavedCaseNoReport) {
    designCaseStore.LastSavedCase = 0;
    Write(0);
    EXPECT_TRUE(units.Lines(ReportUnits::kColumns).empty());
}

struct SizeCase {
    const char* label;
    Real over_m;
    bool failure;
};
class DesignSizeCheck : public DesignResults, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(DesignSizeCheck, FailsOnlyBeyondOneMillimetre) {
    // The excess is added to the length limit of 3.0 m: 3.0005 m must pass and 3.002 m must fail,
    // which brackets the tolerance of 1 mm from both sides.
    designCaseStore.Cases(1).SeriesUnitLength(1) = limits(1) + GetParam().over_m;
    Write(1);
    const Lines lines = units.Lines(ReportUnits::kColumns);
    EXPECT_EQ(Count(lines, " *** DESIGN FAILURE"), GetParam().failure ? 1 : 0);
    EXPECT_EQ(Count(lines, " *** EXCHANGER LENGTH EXCEEDS MAXIMUM PERMITTED (  3000. mm )"),
              GetParam().failure ? 1 : 0);
    // The height of 0.5 m is within its limit in both runs, so a failure must name the length and
    // leave the height out.
    EXPECT_EQ(Count(lines, "STACK HEIGHT EXCEEDS"), 0);
}
const SizeCase kSizes[] = {{"HalfMillimetreOver", 0.0005, false}, {"TwoMillimetresOver", 0.002, true}};
// The label becomes part of the test name, where GoogleTest accepts letters, digits and
// underscores, so labels are written without blanks and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Lengths, DesignSizeCheck, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DesignResults, BoxNamesTheMetalAndBlanksAnUnknownOne) {
    Write(1, 3);
    // The name field is 47 characters wide: 8 for TITANIUM, 1 blank and 38 more. The next test
    // finds the same 47 characters blank for a code without a name.
    EXPECT_EQ(Count(units.Lines(ReportUnits::kColumns), " * TITANIUM " + std::string(38, ' ')), 1);
}

TEST_F(DesignResults, UnknownMetalPrintsBlanks) {
    Write(1, 7);
    EXPECT_EQ(Count(units.Lines(ReportUnits::kColumns), " * " + std::string(47, ' ') + "    full of water ="), 1);
}

TEST_F(DesignResults, ParallelCountOfExactlyOnePointOneHasNoCrossSectionLine) {
    // The value sits on the threshold itself, so a comparison that lets 1.1 through would print
    // the line and fail here.
    designCaseStore.Cases(1).ParallelCount = 1.1;
    Write(1);
    EXPECT_EQ(Count(units.Lines(ReportUnits::kColumns), "EXCHANGER CROSS SECTION"), 0);
}

// The operating weight of a case: its empty weight and each stream's hold-up
// at the largest of its inlet and outlet densities. Stream 4 of the passage
// fixture enters as a liquid of 1000 kg/m3 and leaves as a vapour of about
// 20 kg/m3 (its binary's tables at 1 MPa): its 0.05 m3 weigh 50 kg full of
// liquid, on top of the case's 500 kg empty.
class OperatingWeight : public fixtures::LocalPassage {
protected:
    static constexpr Int s = fixtures::kPassageStream;
    void SetUp() override {
        // The base class goes first, since the property tables of the stream come from it and the
        // figures below are laid on top.
        LocalPassage::SetUp();
        ResetStore(designCaseStore);
        DesignCase& dc = designCaseStore.Cases(1);
        dc.SeriesCount = 1;
        dc.SeriesUnitLength(1) = 2.0;
        dc.LengthProfile(kPoints) = 1.8;
        dc.StackHeight = 0.5;
        dc.LayerWidth = 0.6;
        dc.ParallelCount = 1.0;
        dc.LayersPerExchanger = 40.0;
        dc.CaseWeights.fill(500.0);
        dc.StreamHoldUpVolume(s) = 0.05;
        designCaseStore.LastSavedCase = 1;
        CalculationStreamData& cs = calculationStreamData;
        cs.InletPressure(s) = 1.0e6;
        cs.AllowedPressureDrop(s) = 2.0e4;
        cs.InletTemperature(s) = 200.0;
        cs.InletQuality(s) = 0.0;
        cs.OutletTemperature(s) = 290.0;
        cs.OutletQuality(s) = 1.0;
        // A direction other than 0 makes the stream present, so its hold-up is weighed, unlike the
        // absent stream of the fixture above.
        direction(s) = 1;
        limits.fill(10.0);
    }
    void TearDown() override {
        ResetStore(designCaseStore);
        LocalPassage::TearDown();
    }
    static constexpr Int kPoints = 5;
    RealArray1<3> limits{};
    DesignStreamInts direction{};
    RunStatus status{};
};

TEST_F(OperatingWeight, AddsEachStreamsHoldUpAtItsDensestEnd) {
    for (const bool liquidOut : {false, true}) {
        // Turned round, the stream enters as the vapour and leaves as the liquid.
        CalculationStreamData& cs = calculationStreamData;
        cs.InletTemperature(s) = liquidOut ? 290.0 : 200.0;
        cs.InletQuality(s) = liquidOut ? 1.0 : 0.0;
        cs.OutletTemperature(s) = liquidOut ? 200.0 : 290.0;
        cs.OutletQuality(s) = liquidOut ? 0.0 : 1.0;
        // Each pass gets its own report units, so that the count of 1 below concerns the lines of
        // this pass.
        ReportUnits printed;
        printed.pc(kPcReportUnitSystem) = kUnitSystemSI;
        WriteDesignResults(printed.pc, 0, 1, s, kPoints, 0.0, 1.0, 1.0, limits, 1, direction, direction, direction,
                           status);
        // 500 + 0.05 x 1000 = 550 kg in both passes. Taking the inlet density alone would give
        // about 501 kg in the second. The case is not refilled between passes, so a weight added
        // to the previous result instead of the empty weight would show 600 kg.
        EXPECT_NEAR(designCaseStore.Cases(1).CaseWeights(kWeightOperating), 550.0, 1e-6) << liquidOut;
        EXPECT_EQ(Count(printed.Lines(ReportUnits::kColumns), "operating =   550."), 1) << liquidOut;
    }
}

}  // namespace
}  // namespace pf
