// The fin performance data of a design: the point curves checked, stored as
// logarithms in Reynolds-number order, the cross-section values of each fin,
// and "NO WARN" for the fins of the data bank.

#include "design/setup/SetFinPerformanceData.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "correlations/FinPerformance.hpp"
#include "correlations/FinRecordGeometry.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/FinGeometryInput.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;

//! A point of a fin's curve: Reynolds number, friction factor, Colburn j.
struct Point {
    Real re, f, j;
};

class FinPerformance : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        calculationStreamData.FinDataOption = 1;  // no "NO WARN" in the bank
    }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        ResetStore(streamLayoutInput);
        ResetStore(finTypeData);
        ResetStore(finGeometryInput);
        ResetStore(finRecords);
        ResetStore(calculationStreamData);
    }

    //! Record r holds fin `number` of no type (its points taken as given)
    //! with these points, in the slots in order.
    static void Record(Int r, Real number, const std::vector<Point>& points) {
        finTypeData.FinSlotCount = std::max(finTypeData.FinSlotCount, r);
        Word(r, 1) = number;
        Int w = 13;
        for (const Point& p : points) {
            Word(r, w) = p.re;
            Word(r, w + 1) = p.f;
            Word(r, w + 2) = p.j;
            w += 3;
        }
    }
    static Real& Word(Int r, Int w) { return finGeometryInput.FinLines((w - 1) % 6 + 1, (w - 1) / 6 + 1, r); }

    static Real Re(Int k, Int n) { return std::exp(finTypeData.LogReynoldsNumbers(k, n)); }
    static Real F(Int k, Int n) { return std::exp(finTypeData.LogFrictionFactors(k, n)); }
    static Real J(Int k, Int n) { return std::exp(finTypeData.LogColburnFactors(k, n)); }

    RunStatus status{};
};

TEST_F(FinPerformance, PointsAreSortedByReynoldsNumberWithTheirFactors) {
    Record(1, 1, {{5000, 0.02, 0.005}, {500, 0.08, 0.02}, {2000, 0.04, 0.01}});
    ReportUnits units;
    SetFinPerformanceData(units.pc, 0, 1, finGeometryInput, status);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(finTypeData.FirstPerformancePoint(1), 1);
    EXPECT_EQ(finTypeData.LastPerformancePoint(1), 3);
    const Point expected[] = {{500, 0.08, 0.02}, {2000, 0.04, 0.01}, {5000, 0.02, 0.005}};
    for (Int k = 1; k <= 3; ++k) {
        const Point& p = expected[k - 1];
        EXPECT_DOUBLE_EQ(finTypeData.LogReynoldsNumbers(k, 1), std::log(p.re)) << k;
        EXPECT_DOUBLE_EQ(finTypeData.LogFrictionFactors(k, 1), std::log(p.f)) << k;
        EXPECT_DOUBLE_EQ(finTypeData.LogColburnFactors(k, 1), std::log(p.j)) << k;
    }
}

TEST_F(FinPerformance, EqualReynoldsNumbersAreRaisedOneApart) {
    Record(1, 1, {{800, 0.05, 0.01}, {800, 0.05, 0.01}, {800, 0.05, 0.01}, {1500, 0.04, 0.009}});
    ReportUnits units;
    SetFinPerformanceData(units.pc, 0, 1, finGeometryInput, status);
    EXPECT_NEAR(Re(1, 1), 800.0, 1e-9);
    EXPECT_NEAR(Re(2, 1), 801.0, 1e-9);
    EXPECT_NEAR(Re(3, 1), 802.0, 1e-9);
    EXPECT_NEAR(Re(4, 1), 1500.0, 1e-9);
}

struct CheckCase {
    const char* label;
    Real re;
    Int errors, warnings;
};

const CheckCase kChecks[] = {
    {"WithinTheExpectedRange", 5000, 0, 0},
    {"AboveTheExpectedRangeIsAWarningAndStays", 2.5e5, 0, 1},
    {"AboveThePermittedRangeIsAnError", 2.0e7, 1, 0},
    {"ZeroIsOmittedAndAnError", 0.0, 1, 0},
};

class PointChecks : public FinPerformance, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PointChecks, CountAndPrintOnTheReportUnits) {
    const CheckCase& c = GetParam();
    Record(1, 1, {{c.re, 0.05, 0.01}});
    ReportUnits units;
    SetFinPerformanceData(units.pc, 0, 1, finGeometryInput, status);
    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(status(kRunWarnings), c.warnings);
    if (c.errors == 0) EXPECT_NEAR(Re(1, 1), c.re, 1e-6 * c.re);
    EXPECT_EQ(units.Lines(ReportUnits::kPrinter).empty(), c.errors + c.warnings == 0);
}

INSTANTIATE_TEST_SUITE_P(Design, PointChecks, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FinPerformance, AFinNumberAbove20UsesTheRecordsSlotAndAFinNotUsedGetsNoTables) {
    Record(1, 2, {{700, 0.05, 0.01}});  // fin 2 in record 1
    Record(2, 25, {{900, 0.05, 0.01}});
    Record(3, 3, {{1100, 0.05, 0.01}});
    Word(3, 5) = 2;  // fin-used code 2
    ReportUnits units;
    SetFinPerformanceData(units.pc, 0, 3, finGeometryInput, status);
    EXPECT_NEAR(Re(1, 2), 900.0, 1e-9) << "record 2's fin 25 lands in slot 2, after record 1's fin 2";
    EXPECT_EQ(finTypeData.FirstPerformancePoint(2), 17);
    EXPECT_EQ(finTypeData.LastPerformancePoint(2), 17);
    EXPECT_EQ(finTypeData.LastPerformancePoint(3), 0);
    EXPECT_EQ(finTypeData.LogReynoldsNumbers(1, 3), NotGivenReal);
}

TEST_F(FinPerformance, ARecordWithoutNumberTakesTheSmallestFree) {
    Record(1, NotGivenReal, {{700, 0.05, 0.01}});
    Record(2, 1, {{900, 0.05, 0.01}});
    Record(3, NotGivenReal, {{1100, 0.05, 0.01}});
    ReportUnits units;
    SetFinPerformanceData(units.pc, 0, 3, finGeometryInput, status);
    EXPECT_EQ(Word(1, 1), 2.0);
    EXPECT_EQ(Word(3, 1), 3.0);
    EXPECT_NEAR(Re(1, 2), 700.0, 1e-9);
    EXPECT_NEAR(Re(1, 3), 1100.0, 1e-9);
}

// "NO WARN" in the fin data bank, with the bank's fin in record 2.
class NoWarn : public FinPerformance {
protected:
    void SetUp() override {
        FinPerformance::SetUp();
        calculationStreamData.FinDataOption = 0;
        calculationStreamData.FinCodeNumber(2) = 105;
        Record(1, 1, {{2.5e5, 0.05, 0.01}});
        Record(2, 2, {{2.5e5, 0.05, 0.01}});
        Record(3, 3, {{2.0e7, 0.05, 0.01}});
    }
};

TEST_F(NoWarn, SilencesTheChecksFromTheFirstBankFinOnButCountsTheirErrors) {
    ReportUnits units;
    status(kRunWarnings) = 4;
    const PrintControl before = units.pc;
    SetFinPerformanceData(units.pc, 0, 3, finGeometryInput, status);
    for (const Int w : {kPcPrinterUnit, kPcColumnUnit, kPcScratchUnit}) EXPECT_EQ(units.pc(w), before(w)) << w;
    EXPECT_EQ(status(kRunWarnings), 5) << "record 1's warning only";
    EXPECT_EQ(status(kRunErrors), 1) << "record 3's error, not printed";
    const auto printed = units.Lines(ReportUnits::kPrinter);
    Int warnings = 0;
    for (const std::string& line : printed) warnings += line.find("WARNING") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1) << ::testing::PrintToString(printed);
    for (const std::string& line : printed) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

TEST_F(NoWarn, LeavesAUnitSwitchedOffInAnEarlierRunSwitchedOff) {
    ReportUnits units;
    units.pc(kPcColumnUnit) = -ReportUnits::kColumns;  // run 2: the 80-column listing is off
    SetFinPerformanceData(units.pc, 0, 3, finGeometryInput, status);
    EXPECT_EQ(units.pc(kPcColumnUnit), -ReportUnits::kColumns);
    EXPECT_EQ(units.pc(kPcPrinterUnit), ReportUnits::kPrinter);
    EXPECT_EQ(units.pc(kPcScratchUnit), ReportUnits::kScratch);
    EXPECT_TRUE(units.Lines(ReportUnits::kColumns).empty());
}

TEST_F(FinPerformance, WithoutABankFinNoWarnChangesNothing) {
    calculationStreamData.FinDataOption = 0;
    Record(1, 1, {{2.5e5, 0.05, 0.01}});
    ReportUnits units;
    units.pc(kPcColumnUnit) = -ReportUnits::kColumns;
    SetFinPerformanceData(units.pc, 0, 1, finGeometryInput, status);
    EXPECT_EQ(units.pc(kPcColumnUnit), -ReportUnits::kColumns);
    EXPECT_EQ(status(kRunWarnings), 1);
}

TEST_F(FinPerformance, APlainFinGetsItsCrossSectionAndFinRecord) {
    // A plain fin 6.35 mm high, 0.203 mm thick, 787 per m, the design's fin 1:
    // free-flow area (1 - f t)(H - t) = 5.1649e-3 m2/m and, with the channel
    // s = 1/f - t wide and h = H - t high, Dh = 2 s h / (s + h) = 1.8193 mm.
    finTypeData.FinSlotCount = 1;
    finTypeData.FinType(1) = kFinTypePlain;
    finTypeData.FinHeight(1) = 0.00635;
    finTypeData.FinThickness(1) = 0.000203;
    finTypeData.FinFrequency(1) = 787.0;
    finTypeData.FinPorosity(1) = 0.0;
    finTypeData.SerrationLength(1) = 0.0;
    ReportUnits units;
    SetFinPerformanceData(units.pc, ReportUnits::kColumns, 0, finGeometryInput, status);
    EXPECT_NEAR(finTypeData.FlowAreaPerWidth(1), 5.1649e-3, 5e-8);
    EXPECT_NEAR(finTypeData.HydraulicDiameter(1), 1.8193e-3, 5e-8);
    EXPECT_NEAR(finTypeData.PrimaryPerimeterPerWidth(1), 2.0 * (1.0 - 787 * 0.000203), 1e-12);
    EXPECT_NEAR(finTypeData.SecondaryPerimeterPerWidth(1), 2.0 * 787 * (0.00635 - 0.000203), 1e-12);
    EXPECT_NEAR(finRecords.records(1).hydraulicDiameter, 1.8193e-3, 5e-8);
    EXPECT_EQ(finRecords.records(1).finTypeCode, kFinTypePlain);
    // The correlation's 16 points, each checked; the record the design added
    // is cleared again.
    EXPECT_EQ(finTypeData.LastPerformancePoint(1), 16);
    EXPECT_EQ(status(kRunErrors), 0);
    for (Int k = 2; k <= 16; ++k) EXPECT_GT(Re(k, 1), Re(k - 1, 1));
    EXPECT_EQ(Word(1, 1), NotGivenReal);
    EXPECT_EQ(Word(1, 7), NotGivenReal);
    const auto lines = units.Lines(ReportUnits::kColumns);
    EXPECT_EQ(lines.at(0), "  ");
    EXPECT_EQ(lines.at(1), "  *** FIN PERFORMANCE DATA - USING METHODS OF THE DESIGN HANDBOOK");
    EXPECT_EQ(lines.at(2), "  SET/CHECK PERFORMANCE DATA FOR FIN NO. 1");
}

TEST_F(FinPerformance, AnInputRecordIsCompletedInItsOwnUnits) {
    finGeometryInput.DeckFinDataFlag = kUnitSystemSI;  // mm and fins per m
    Record(1, 1, {});
    finTypeData.FinType(1) = kFinTypePerforated;
    finTypeData.FinHeight(1) = 0.0064;
    finTypeData.FinThickness(1) = 0.000406;
    finTypeData.FinFrequency(1) = 590.0;
    finTypeData.FinPorosity(1) = 0.05;
    finTypeData.SerrationLength(1) = 0.0;
    ReportUnits units;
    SetFinPerformanceData(units.pc, 0, 1, finGeometryInput, status);
    EXPECT_EQ(Word(1, 2), 2.0);
    EXPECT_NEAR(Word(1, 7), 6.4, 1e-12);
    EXPECT_NEAR(Word(1, 8), 0.406, 1e-12);
    EXPECT_NEAR(Word(1, 9), 590.0, 1e-9);
    EXPECT_NEAR(Word(1, 10), 0.05, 1e-12);
    EXPECT_EQ(finTypeData.LastPerformancePoint(1), 16);
}

// The design example's plain fin (6.35 mm high, 0.2 mm thick, 591 per m)
// with the example's flat factors at two Reynolds numbers, its record in
// each unit system of the fin input: metres (a host's keys), millimetres and
// fins per metre (an SI deck), inches and fins per inch (a British deck).
// The fin carries its slot number as its code number, as the input check
// gives every input fin. The correlation ranges of its points, and so the
// warnings and the lines that print them, are those of the fin: the same in
// every unit system, and the same as for a record without a code number.
// The unit of the record once followed the code number (millimetres for
// any): the fin of the keys was taken 1,000 times too small, the British one
// 25.4 times, and the British deck gave other warnings than the SI deck.
TEST_F(FinPerformance, TheRangesOfAnInputFinAreTheSameInEveryUnitSystem) {
    struct Units {
        Int system, code;
        Real length, frequency;  //!< the record's height per metre, fins per fin per metre
    };
    const Units kUnits[] = {{kUnitSystemInternalSI, 0, 1.0, 1.0},
                            {kUnitSystemInternalSI, 1, 1.0, 1.0},
                            {kUnitSystemSI, 1, 1000.0, 1.0},
                            {kFinUnitsInches, 1, 1.0 / 0.0254, 0.0254}};
    std::vector<std::vector<std::string>> printed;
    std::vector<Int> warnings;
    for (const Units& u : kUnits) {
        ResetAll();
        status = RunStatus{};
        finGeometryInput.DeckFinDataFlag = u.system;
        calculationStreamData.FinDataOption = 1;
        calculationStreamData.FinCodeNumber(1) = u.code;
        calculationStreamData.FinPrandtlCorrection(1) = 1.0;  // the check's default: every point judged
        streamLayoutInput.FinCorrelationWord = kFirstFinCorrelations;
        Record(1, 1, {{1000.0, 0.02, 0.005}, {5000.0, 0.02, 0.005}});
        Word(1, 7) = 0.00635 * u.length;
        Word(1, 8) = 0.0002 * u.length;
        Word(1, 9) = 591.0 * u.frequency;
        finTypeData.FinType(1) = kFinTypePlain;
        ReportUnits units;
        SetFinPerformanceData(units.pc, 0, 1, finGeometryInput, status);
        warnings.push_back(status(kRunWarnings));
        printed.push_back(units.Lines(ReportUnits::kPrinter));
    }
    EXPECT_GT(warnings[0], 0);
    for (std::size_t k = 1; k < printed.size(); ++k) {
        EXPECT_EQ(warnings[k], warnings[0]) << k;
        EXPECT_EQ(printed[k], printed[0]) << k;
    }
}

}  // namespace
}  // namespace pf
