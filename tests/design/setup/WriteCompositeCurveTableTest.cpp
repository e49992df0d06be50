// The composite curve table: golden listings in three unit systems (to
// rewrite them after a deliberate change: PF_REGENERATE_LISTINGS=1, then review
// the difference), the cut of a wide chart, and the totals of two
// constant-cp streams against the analytic LMTD.

#include "design/setup/WriteCompositeCurveTable.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "design/setup/CheckStreamRedistribution.hpp"
#include "stores/Codes.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/common/GoldenListing.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/design/setup/LinearCompositeCurves.hpp"

namespace pf {
namespace {

using fixtures::Composites;
using fixtures::CurveStream;
using fixtures::ReportUnits;
using Lines = std::vector<std::string>;

const std::string kGoldenFolder = std::string(PF_SOURCE_DIR) + "/tests/design/golden/";

//! What each unit received, as one text.
std::string Listing(ReportUnits& units) {
    std::ostringstream text;
    const auto unit = [&](const char* name, Int number) {
        text << "== " << name << " ==\n";
        for (const std::string& line : units.Lines(number)) text << line << "\n";
    };
    unit("printer unit", ReportUnits::kPrinter);
    unit("80-column unit", ReportUnits::kColumns);
    unit("third unit", ReportUnits::kScratch);
    return text.str();
}

// Twenty stream slots, twelve streams on 101 points. Streams 1, 2 and 20
// follow one another in the layers of set 1; 10, 12, 14, 16 and 18 in those of
// set 10; 3, 5, 7 and 9 are alone; the slots not on the curves belong to set 3.
// Stream 5 is redistributed before stream 7 up to point 30 and stream 7 before
// stream 9 up to point 20, so stream 5 is copied into the columns of 7 and 9.
// Interval 50 carries 2e9 W and interval 60 -1.5e9 W; the others 2e5 W.
void FillTwelveStreams() {
    std::vector<CurveStream> streams(20);
    const auto range = [&](Int s, Int first, Int last) { streams[static_cast<std::size_t>(s - 1)] = {first, last}; };
    range(1, 1, 30);
    range(2, 31, 60);
    range(20, 61, 101);
    range(3, 1, 101);
    range(5, 10, 101);
    range(7, 1, 80);
    range(9, 40, 101);
    range(10, 1, 20);
    range(12, 21, 50);
    range(14, 51, 70);
    range(16, 71, 90);
    range(18, 91, 101);
    fixtures::FillLinearCurves(Composites{.points = 101, .load_W = 2.0e7}, streams);
    CompositeCurves& cc = compositeCurves;
    cc.IntervalLoad(50) = 2.0e9;
    cc.IntervalLoad(60) = -1.5e9;
    Real total = 0.0;
    for (Int i = 1; i < cc.CompositePointCount; ++i) total += cc.IntervalLoad(i);
    cc.TotalLoad = total;
    cc.TemperatureCrossFlag = 1;

    DesignStreamArrays& ds = designStreamArrays;
    const auto follows = [&](Int later, Int earlier) {
        ds.LayerPredecessor(later) = earlier;
        ds.LayerSuccessor(earlier) = later;
    };
    follows(2, 1);
    follows(20, 2);
    follows(12, 10);
    follows(14, 12);
    follows(16, 14);
    follows(18, 16);
    ds.RedistributionCode(5) = kRedistributedBefore;
    ds.RedistributionPartner(5) = 7;
    ds.RedistributionPoint(5) = 30;
    ds.RedistributionCode(7) = kRedistributedBefore;
    ds.RedistributionPartner(7) = 9;
    ds.RedistributionPoint(7) = 20;
}

DesignStreamInts TwelveStreamSets() {
    DesignStreamInts allocation{};
    for (const Int s : {1, 2, 20}) allocation(s) = 1;
    for (const Int s : {10, 12, 14, 16, 18}) allocation(s) = 10;
    for (const Int s : {4, 6, 8, 11, 13, 15, 17, 19}) allocation(s) = 3;
    return allocation;
}

struct Setting {
    Int option, errorFlag;
};

struct SystemCase {
    const char* label;
    Int unitSystem;
    std::vector<Setting> settings;
};

class CompositeTableListing : public ::testing::TestWithParam<SystemCase> {};

// The trace unit is the 80-column unit, as in a design: the table always goes
// there; the printer takes it with the option or an error, the third unit with
// an error only.
TEST_P(CompositeTableListing, MatchesTheGoldenListing) {
    std::string listing;
    for (const Setting& s : GetParam().settings) {
        FillTwelveStreams();
        ReportUnits units;
        units.pc(kPcReportUnitSystem) = GetParam().unitSystem;
        WriteCompositeCurveTable(units.pc, ReportUnits::kColumns, s.option, s.errorFlag, TwelveStreamSets(), 20);
        listing += "==== option " + std::to_string(s.option) + ", error flag " + std::to_string(s.errorFlag) +
                   " ====\n" + Listing(units);
    }
    fixtures::CompareWithGoldenListing(kGoldenFolder + "composite-table-" + GetParam().label + ".txt", listing);
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, CompositeTableListing,
                         ::testing::Values(SystemCase{"si", kUnitSystemSI, {{0, 0}, {0, 1}}},
                                           SystemCase{"british", kUnitSystemBritish, {{1, 0}}},
                                           SystemCase{"si-absolute", kUnitSystemSIAbsolute, {{0, 0}}}),
                         [](const auto& info) {
                             std::string name = info.param.label;
                             std::erase(name, '-');
                             return name;
                         });

// Twenty streams alone, each of width 3 (streams 10 to 18 are redistributed
// into 1 to 9): the chart ends at column 127, so every row is cut to 80
// columns, or to 79 where column 81 holds a character (stream 14 copied into
// the column of stream 5, at 81 and 82, up to point 5).
TEST(CompositeTable, AWideChartIsCutAndSaysSoOnTheListingsOnly) {
    std::vector<CurveStream> streams(20, CurveStream{1, 11});
    fixtures::FillLinearCurves(Composites{}, streams);
    DesignStreamArrays& ds = designStreamArrays;
    for (Int j = 10; j <= 18; ++j) {
        ds.RedistributionCode(j) = kRedistributedBefore;
        ds.RedistributionPartner(j) = j - 9;
        ds.RedistributionPoint(j) = j == 14 ? 5 : 0;
    }
    ReportUnits units;
    units.pc(kPcReportUnitSystem) = kUnitSystemSI;
    WriteCompositeCurveTable(units.pc, ReportUnits::kColumns, 0, 1, DesignStreamInts{}, 20);
    for (const Int unit : {ReportUnits::kPrinter, ReportUnits::kColumns, ReportUnits::kScratch}) {
        const Lines lines = units.Lines(unit);
        ASSERT_GE(lines.size(), 7u + 11u + 2u) << unit;
        std::size_t at = 0;
        while (at < lines.size() && !lines[at].starts_with(" NO.")) ++at;
        ASSERT_LT(at + 12, lines.size());
        for (Int i = 1; i <= 11; ++i) {
            const std::string& row = lines[at + 1 + static_cast<std::size_t>(i)];
            EXPECT_EQ(row.size(), i <= 5 ? 79u : 80u) << "unit " << unit << " point " << i;
            EXPECT_EQ(row.substr(66), i <= 5 ? "   1  2  3  4" : "   1  2  3  4 ") << row;
        }
        const std::string tail = lines.back();
        if (unit == ReportUnits::kPrinter) {
            EXPECT_EQ(tail, " *** NOTE PARTLY EMPTY LAYERS FILLED BY REDISTRIBUTION OF OTHER STREAMS");
        } else {
            EXPECT_EQ(tail, " *** NOTE  STREAMS PRESENT  OUTPUT HERE IS INCOMPLETE");
        }
    }
}

// Hot 400 to 340 K at 1000 W/K against cold 300 to 330 K at 2000 W/K: the
// totals are the LMTD 30 / ln(70/40) = 53.61 K, 60 kW and Q / LMTD =
// 1119.23 W/K = 1.12 kW/K (log-mean temperature difference, e.g. Incropera,
// Fundamentals of Heat and Mass Transfer, eq. 11.15). An interval without load
// and without temperature difference (a separating point at a pinch) adds
// nothing: its UA step is 0 and the totals stay numbers.
TEST(CompositeTable, TotalsAreTheLogMeanDifferenceAndTheUa) {
    for (const bool pinch : {false, true}) {
        fixtures::FillLinearCurves(Composites{}, {{1, 11}, {1, 11}});
        if (pinch) {
            // Interval 5 becomes a copy of point 5 whose load moves to interval 6.
            CompositeCurves& cc = compositeCurves;
            cc.IntervalLoad(6) += cc.IntervalLoad(5);
            cc.IntervalLmtd(6) = cc.HotCompositeTemperature(7) - cc.ColdCompositeTemperature(7);
            cc.IntervalLoad(5) = 0.0;
            cc.IntervalLmtd(5) = 0.0;
        }
        ReportUnits units;
        units.pc(kPcReportUnitSystem) = kUnitSystemSI;
        WriteCompositeCurveTable(units.pc, ReportUnits::kColumns, 0, 0, DesignStreamInts{}, 2);
        const Lines lines = units.Lines(ReportUnits::kColumns);
        ASSERT_GE(lines.size(), 2u);
        const std::string& totals = lines.back();
        EXPECT_EQ(lines[lines.size() - 2], "                           [MEAN=         --------        --------");
        if (!pinch) {
            EXPECT_EQ(totals.substr(26, 8), "  53.61]") << totals;
            EXPECT_EQ(totals.substr(38, 11), "      60.00") << totals;
            EXPECT_EQ(totals.substr(54, 11), "       1.12") << totals;
        }
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
            EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
            EXPECT_EQ(line.find("*"), line.starts_with(" **COMPOS") ? 1u : std::string::npos) << line;
        }
        if (pinch) {
            const std::string& row5 = lines[lines.size() - 14 + 5];
            EXPECT_EQ(row5.substr(0, 3), "  5") << row5;
            EXPECT_EQ(row5.substr(26, 7), "   0.00") << row5;  // LMTD
            EXPECT_EQ(row5.substr(42, 7), "   0.00") << row5;  // load
            EXPECT_EQ(row5.substr(58, 7), "   0.00") << row5;  // UA
        }
    }
}

}  // namespace
}  // namespace pf
