// The temperature and pressure profiles report and the stream layout chart on
// a hand-filled saved case: eleven points 0.1 m apart over a 1 m effective
// length, clean temperatures and pressure drops, so each printed field can be
// written down by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/report/WriteStreamLayoutChart.hpp"
#include "design/report/WriteTemperaturePressureProfiles.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/SeriesExchangerEnds.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/design/report/ReportLines.hpp"

namespace pf {
namespace {

using fixtures::Count;
using fixtures::Lines;
using fixtures::ReportUnits;

constexpr Int kPoints = 11;

//! The line that starts with `head`, or an empty text.
std::string Starting(const Lines& lines, const std::string& head) {
    for (const std::string& l : lines)
        if (l.rfind(head, 0) == 0) return l;
    return {};
}

//! The characters from `first` (1-based) of the line, `n` of them.
std::string At(const std::string& line, Int first, Int n) {
    const auto from = static_cast<std::size_t>(first - 1);
    return line.size() >= from ? line.substr(from, static_cast<std::size_t>(n)) : std::string("<short line>");
}

// Case 1 (and 2, a copy with a longer last point) of one exchanger: points
// 0.1 m apart, end zones of 0.1 m, hot 400.15 K falling 5 K a point, cold
// 300.15 K rising 2 K, wall 350.15 K; stream j's drop 100 j Pa per interval.
class Profiles : public ::testing::Test {
protected:
    void SetUp() override {
        Clear();
        CompositeCurves& cc = compositeCurves;
        cc.CompositePointCount = kPoints;
        for (Int p = 1; p <= kPoints; ++p) {
            cc.HotCompositeTemperature(p) = 400.15 - 5.0 * static_cast<Real>(p - 1);
            cc.ColdCompositeTemperature(p) = 300.15 + 2.0 * static_cast<Real>(p - 1);
            cc.WallTemperatureProfile(p) = 350.15;
        }
        for (Int N = 1; N <= 2; ++N) {
            DesignCase& dc = designCaseStore.Cases(N);
            dc.SeriesCount = 1;
            dc.SeriesUnitLength(1) = 1.2;
            dc.SeriesUnitEndPoint(1) = kPoints;
            dc.EndZoneLength(1) = 0.1;
            dc.EndZoneLength(2) = 0.1;
            for (Int p = 1; p <= kPoints; ++p) {
                dc.LengthProfile(p) = 0.1 * static_cast<Real>(p - 1);
                dc.WallTemperatureProfile(p) = 350.15;
            }
        }
        designCaseStore.Cases(2).LengthProfile(kPoints) = 2.0;
        designCaseStore.LastSavedCase = 2;
        header.ChosenCase = 1;
        units.pc(kPcReportUnitSystem) = kUnitSystemSI;
        Streams(2);
    }
    void TearDown() override { Clear(); }
    static void Clear() {
        ResetStore(designCaseStore);
        ResetStore(compositeCurves);
        ResetStore(seriesExchangerEnds);
        ResetStore(calculationStreamData);
    }

    //! n streams over the whole length, each heading its own layer set, odd
    //! ones hot (+1), even ones cold (-1).
    void Streams(Int n) {
        streamCount = n;
        for (Int j = 1; j <= kStreamCapacity; ++j) {
            const bool on = j <= n;
            direction(j) = on ? (j % 2 == 1 ? 1 : -1) : 0;
            allocation(j) = on ? j : 0;
            compositeCurves.StreamFirstPoint(j) = on ? 1 : 0;
            compositeCurves.StreamLastPoint(j) = on ? kPoints : 0;
            for (Int N = 1; N <= 2; ++N) {
                DesignCase& dc = designCaseStore.Cases(N);
                dc.MainFinBefore(j) = 0.01;
                dc.MainFinAfter(j) = 0.02;
                dc.SeriesUnitEndPressure(1, j) = 1500.0 * static_cast<Real>(j);
                dc.SeriesUnitEndPressure(2, j) = 700.0 * static_cast<Real>(j);
                for (Int p = 1; p <= kPoints; ++p)
                    dc.CaseStreamPressureProfile(p, j) = 100.0 * static_cast<Real>(j * (p - 1));
            }
        }
    }
    void WriteProfiles(Int flag = 1) {
        WriteTemperaturePressureProfiles(units.pc, header, flag, streamCount, direction, allocation);
    }
    void WriteChart(Int designNumber = 1, Int extraUnit = 0) {
        WriteStreamLayoutChart(units.pc, extraUnit, designNumber, direction, compositeCurves.StreamFirstPoint,
                               compositeCurves.StreamLastPoint, allocation, kPoints, streamCount);
    }
    //! The chart rows (the 53 characters after the 17-character margin).
    static std::vector<std::string> ChartRows(const Lines& lines) {
        std::vector<std::string> rows;
        bool in = false;
        for (const std::string& l : lines) {
            if (l == " ***STREAM LAYOUT") {
                in = true;
                continue;
            }
            if (in && l.size() >= 17 + 53) rows.push_back(l.substr(17, 53));
        }
        return rows;
    }

    ReportUnits units;
    DesignRunHeader header;
    Int streamCount = 0;
    DesignStreamInts direction{}, allocation{};
};

TEST_F(Profiles, PointRowsCarryDistanceTemperaturesAndOneDropPerLayerSet) {
    WriteProfiles();
    const Lines lines = units.Lines(ReportUnits::kColumns);
    EXPECT_EQ(Count(lines, " **TPPROF-- T E M P E R A T U R E   A N D   P R E S S U R E   P R O F I L E S --"), 1);
    EXPECT_EQ(Count(lines, " DESIGN NUMBER  1"), 1);
    EXPECT_EQ(Starting(lines, "        mm"), "        mm     deg C   deg C   deg C      mbar    mbar");
    // Point 3: 0.2 m from the effective start plus the 0.1 m end zone; 117.0,
    // 31.0 and 77.0 deg C; drops 200 Pa and 400 Pa in mbar; a 40-character text.
    EXPECT_EQ(Starting(lines, "     300.0"),
              "     300.0     117.0    31.0    77.0       2.0     4.0" + std::string(24, ' '));
    EXPECT_EQ(Starting(lines, "       0.0  END  A  OF EXCHANGER"), "       0.0  END  A  OF EXCHANGER  1");
    // The end-B line after the last point's rows, at the overall length.
    const auto endB = std::find(lines.begin(), lines.end(), "    1200.0  END  B  OF EXCHANGER  1");
    ASSERT_NE(endB, lines.end());
    EXPECT_EQ(endB[-2].substr(0, 29), "    1120.0  STREAM  1  OUTLET");
    EXPECT_EQ(endB[-1].substr(0, 29), "    1120.0  STREAM  2  INLET ");
    // Stream 1 flows from end A: its inlet before point 1, 10 mm of main fin
    // back; stream 2 enters at its last point, 20 mm on.
    EXPECT_EQ(Starting(lines, "      90.0  STREAM  1  INLET "),
              "      90.0  STREAM  1  INLET " + std::string(9, ' ') + "  (STR 1)" + std::string(31, ' '));
    EXPECT_EQ(At(Starting(lines, "    1120.0  STREAM  2  INLET "), 39, 17), std::string(10, ' ') + "(STR 2)");
    EXPECT_EQ(At(Starting(lines, "    1120.0  STREAM  1  OUTLET"), 39, 8), "    15.0");
    EXPECT_EQ(lines.back(), "  *** PRESSURE DROPS ARE FRICTION LOSSES ONLY");
    EXPECT_EQ(Count(lines, "COULD BE SHOWN"), 0);
}

struct ColumnCase {
    Int sets;
    Int unit;
    std::string unitsLine;  // its labels, after the 38 characters of headings
    Int width;              // of the point rows' text
    bool notAll, seeLineprinter;
};

TEST_F(Profiles, LayerSetsBeyondTheUnitsColumnsAreCutWithTheNotesWhereTheyApply) {
    auto labels = [](Int n) {
        std::string s;
        for (Int k = 0; k < n; ++k) s += "    mbar";
        return s;
    };
    const ColumnCase cases[] = {
        {12, ReportUnits::kPrinter, labels(10), 80, true, false},
        {12, ReportUnits::kColumns, labels(5), 40, true, true},
        {5, ReportUnits::kPrinter, labels(5), 40, false, false},
        {5, ReportUnits::kColumns, labels(5), 40, false, false},
        {6, ReportUnits::kPrinter, labels(6), 80, false, false},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.sets) + " sets on unit " + std::to_string(c.unit));
        ReportUnits fresh;
        fresh.pc(kPcReportUnitSystem) = kUnitSystemSI;
        Streams(c.sets);
        WriteTemperaturePressureProfiles(fresh.pc, header, 1, streamCount, direction, allocation);
        const Lines lines = fresh.Lines(c.unit);
        EXPECT_EQ(At(Starting(lines, "        mm"), 39, 200), c.unitsLine);
        EXPECT_EQ(Starting(lines, "     300.0").size(), static_cast<std::size_t>(38 + c.width));
        EXPECT_EQ(Count(lines, std::string(36, ' ') + "NOT ALL STREAM PRESSURE DROPS COULD BE SHOWN"),
                  c.notAll ? 1 : 0);
        EXPECT_EQ(Count(lines, std::string(36, ' ') + "SEE LINEPRINTER OUTPUT FOR FULLER LISTING"),
                  c.seeLineprinter ? 1 : 0);
    }
}

TEST_F(Profiles, UnitSystemsSelectHeadingsScalesAndPressureEdits) {
    struct UnitCase {
        Int system;
        std::string unitsLine;
        std::string row;  // point 3's distance, temperatures and first drop (200 Pa)
    };
    // 0.3 m = 11.811 in; 390.15 K = 242.6 deg F; 200 Pa = 0.029 psi = 0.0020 kgf/cm2.
    const UnitCase cases[] = {
        {1, "        mm     deg C   deg C   deg C      mbar", "     300.0     117.0    31.0    77.0       2.0"},
        {2, "      inch     deg F   deg F   deg F       psi", "      11.8     242.6    87.8   170.6     0.029"},
        {3, "        mm     deg C   deg C   deg C   kgf/cm2", "     300.0     117.0    31.0    77.0    0.0020"},
        {4, "        mm     deg K   deg K   deg K      mbar", "     300.0     390.1   304.1   350.1       2.0"},
        {5, "      inch     deg K   deg K   deg K       psi", "      11.8     390.1   304.1   350.1     0.029"},
        {6, "        mm     deg K   deg K   deg K   kgf/cm2", "     300.0     390.1   304.1   350.1    0.0020"},
    };
    Streams(1);
    for (const UnitCase& c : cases) {
        SCOPED_TRACE("unit system " + std::to_string(c.system));
        ReportUnits fresh;
        fresh.pc(kPcReportUnitSystem) = c.system;
        WriteTemperaturePressureProfiles(fresh.pc, header, 0, streamCount, direction, allocation);
        const Lines lines = fresh.Lines(ReportUnits::kColumns);
        EXPECT_EQ(Count(lines, c.unitsLine), 1);
        EXPECT_EQ(Count(lines, c.row), 1);
    }
}

TEST_F(Profiles, InletMarkersByStreamNumberAndColumn) {
    // Streams 1 to 11 share the layers of stream 12, which heads the only set:
    // every marker falls in column 1, stream 12's from character 2.
    Streams(12);
    for (Int j = 1; j <= 12; ++j) allocation(j) = 12;
    WriteProfiles(0);
    Lines lines = units.Lines(ReportUnits::kColumns);
    EXPECT_EQ(At(Starting(lines, "    1120.0  STREAM 12  INLET "), 39, 10), " (STR 12) ");
    EXPECT_EQ(At(Starting(lines, "      90.0  STREAM  5  INLET "), 39, 10), "  (STR 5) ");
    // Several streams in one column: the last one's drop shows (stream 12's).
    EXPECT_EQ(At(Starting(lines, "     300.0"), 39, 8), "    24.0");
}

TEST_F(Profiles, TenthColumnGetsNoInletMarkerButShowsItsOutletDrop) {
    Streams(10);
    WriteProfiles(1);
    const Lines lines = units.Lines(ReportUnits::kPrinter);
    // Stream 10 flows from end B: inlet at its last point, outlet at its first.
    EXPECT_EQ(At(Starting(lines, "    1120.0  STREAM 10  INLET "), 39, 80), std::string(80, ' '));
    EXPECT_EQ(At(Starting(lines, "      90.0  STREAM 10  OUTLET"), 39 + 72, 8), "   150.0");
    EXPECT_EQ(At(Starting(lines, "      90.0  STREAM  9  INLET "), 39 + 64, 9), "  (STR 9)");
}

TEST_F(Profiles, RedistributionLinesByCode) {
    DesignCase& dc = designCaseStore.Cases(1);
    Streams(3);
    dc.RedistributionCode(1) = 1;
    dc.RedistributionPoint(1) = 4;
    dc.RedistributionPartner(1) = 2;
    dc.RedistributionCode(3) = -1;
    dc.RedistributionPoint(3) = 6;
    WriteProfiles(0);
    const Lines lines = units.Lines(ReportUnits::kColumns);
    EXPECT_EQ(Count(lines, "     400.0  STREAM  1  REDISTRIBUTION POINT, IN LAYERS OF STREAM  2"), 1);
    EXPECT_EQ(Count(lines, "     600.0  STREAM  3  REDISTRIBUTION NOT PRACTICAL"), 1);
    EXPECT_EQ(Count(lines, "REDISTRIBUTION"), 2);
}

TEST_F(Profiles, SeriesEndsAndExtraLengthForHeaders) {
    // Two exchangers: the first, 0.75 m long, ends 0.65 m from its end A,
    // halfway between points 6 (0.6 m) and 7; 0.05 m of header length is
    // inserted in the interval before point 9.
    DesignCase& dc = designCaseStore.Cases(1);
    dc.SeriesCount = 2;
    dc.SeriesUnitLength(1) = 0.75;
    dc.SeriesUnitLength(2) = 0.65;
    dc.SeriesUnitEndPoint(1) = 6;
    dc.SeriesUnitEndPoint(2) = kPoints;
    seriesExchangerEnds.InsertedLength(9) = 0.05;
    Streams(1);
    WriteProfiles(0);
    const Lines lines = units.Lines(ReportUnits::kColumns);
    const auto from = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("     600.0     102.0    37.0    77.0", 0) == 0;
    });
    ASSERT_NE(from, lines.end());
    // The junction row at h = 0.5 (temperatures halfway to point 7), end B at
    // the first length, end A of exchanger 2 and the row at the half end
    // zones; point 7 then lies (1 - h) 0.1 m + 0.1 m from the new end A.
    const Lines expected = {
        "     650.0      99.5    38.0    77.0", "     750.0  END  B  OF EXCHANGER  1",  "",
        "       0.0  END  A  OF EXCHANGER  2",  "     100.0      99.5    38.0    77.0",
    };
    EXPECT_EQ(Lines(from + 1, from + 6), expected);
    EXPECT_EQ(At(from[6], 1, 46), "     150.0      97.0    39.0    77.0       6.0");
    // Point 9 at 350 mm: the inserted length takes the second half of the
    // 0.1 m step, so a row at 300 mm with the drop interpolated halfway.
    const auto extra = std::find(lines.begin(), lines.end(), "            EXTRA LENGTH FOR HEADERS");
    ASSERT_NE(extra, lines.end());
    EXPECT_EQ(At(extra[-1], 1, 46), "     300.0      87.0    43.0    77.0       7.5");
    EXPECT_EQ(At(extra[1], 1, 46), "     350.0      87.0    43.0    77.0       8.0");
    // The outlet of the second exchanger with its own end drop (700 Pa).
    EXPECT_EQ(At(Starting(lines, "     570.0  STREAM  1  OUTLET"), 39, 8), "     7.0");
    EXPECT_EQ(Count(lines, "     650.0  END  B  OF EXCHANGER  2"), 1);
    EXPECT_EQ(Count(lines, "END  A  OF EXCHANGER"), 2);
}

TEST_F(Profiles, PressureDropNotesFollowTheGravityOption) {
    const std::vector<std::vector<std::string>> notes = {
        {"  *** PRESSURE DROPS ARE FRICTION LOSSES ONLY"},
        {" *** PRESSURE DROPS ARE FROM FRICTION IN DOWNFLOW STREAMS", "    BUT FRICTION AND GRAVITY IN UPFLOW STREAMS"},
        {" ** PRESSURE DROPS ARE FROM FRICTION IN DOWNFLOW", " AND SINGLE PHASE UPFLOW STREAMS",
         "    BUT FRICTION AND GRAVITY IN 2-PHASE UPFLOW STREAMS"},
    };
    for (Int type = 0; type <= 2; ++type) {
        SCOPED_TRACE(type);
        ReportUnits fresh;
        fresh.pc(kPcReportUnitSystem) = kUnitSystemSI;
        calculationStreamData.PressureDropType = type;
        WriteTemperaturePressureProfiles(fresh.pc, header, 0, streamCount, direction, allocation);
        const Lines lines = fresh.Lines(ReportUnits::kColumns);
        const auto& n = notes[static_cast<std::size_t>(type)];
        ASSERT_GE(lines.size(), n.size() + 1);
        EXPECT_EQ(Lines(lines.end() - static_cast<std::ptrdiff_t>(n.size()) - 1, lines.end()), [&] {
            Lines l{""};
            l.insert(l.end(), n.begin(), n.end());
            return l;
        }());
    }
}

TEST_F(Profiles, PrinterGetsEverySavedCaseWithFlagTwoAndNothingWithFlagZero) {
    WriteProfiles(2);
    EXPECT_EQ(Count(units.Lines(ReportUnits::kPrinter), " DESIGN NUMBER"), 2);
    EXPECT_EQ(Count(units.Lines(ReportUnits::kColumns), " DESIGN NUMBER"), 1);
    ReportUnits fresh;
    fresh.pc(kPcReportUnitSystem) = kUnitSystemSI;
    WriteTemperaturePressureProfiles(fresh.pc, header, 0, streamCount, direction, allocation);
    EXPECT_TRUE(fresh.Lines(ReportUnits::kPrinter).empty());
}

// ---- the layout chart ----

TEST_F(Profiles, ChartFullLengthStreamFromEndAStartsWithItsEntryMark) {
    Streams(1);
    WriteChart();
    const std::vector<std::string> rows = ChartRows(units.Lines(ReportUnits::kColumns));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0], "*" + std::string(50, '1') + "  ");
    const Lines lines = units.Lines(ReportUnits::kColumns);
    EXPECT_EQ(lines.back(), "        END A    ");
}

TEST_F(Profiles, ChartMemberIsDrawnInItsHeadsRowWithItsMarkAtItsLastPoint) {
    Streams(3);
    allocation(2) = 1;
    compositeCurves.StreamFirstPoint(2) = 3;  // place 11
    compositeCurves.StreamLastPoint(2) = 7;   // place 31
    WriteChart();
    const Lines lines = units.Lines(ReportUnits::kColumns);
    const std::vector<std::string> rows = ChartRows(lines);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0], "*" + std::string(9, '1') + std::string(20, '2') + "*" + std::string(20, '1') + "  ");
    EXPECT_EQ(rows[1], "*" + std::string(50, '3') + "  ");
    EXPECT_EQ(Count(lines, "        END A    " + rows[1] + "  END B"), 1);
}

TEST_F(Profiles, ChartSeriesBreaksInsertBlankColumns) {
    struct SeriesCase {
        Int count;
        std::vector<Real> lengths;
        std::string row;
    };
    // End zones 0.1 m: the first break at 0.7 - 0.2 = 0.5 m (place 26), the
    // second at 0.5 + 0.5 - 0.2 = 0.8 m (place 41).
    const SeriesCase cases[] = {
        {2, {0.7, 0.5}, "*" + std::string(24, '1') + " " + std::string(26, '1') + " "},
        {3, {0.7, 0.5, 0.4}, "*" + std::string(24, '1') + " " + std::string(15, '1') + " " + std::string(11, '1')},
    };
    Streams(1);
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.count);
        DesignCase& dc = designCaseStore.Cases(1);
        dc.SeriesCount = c.count;
        for (std::size_t i = 0; i < c.lengths.size(); ++i) dc.SeriesUnitLength(static_cast<Int>(i) + 1) = c.lengths[i];
        ReportUnits fresh;
        WriteStreamLayoutChart(fresh.pc, 0, 1, direction, compositeCurves.StreamFirstPoint,
                               compositeCurves.StreamLastPoint, allocation, kPoints, streamCount);
        const std::vector<std::string> rows = ChartRows(fresh.Lines(ReportUnits::kColumns));
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_EQ(rows[0], c.row);
    }
}

TEST_F(Profiles, ChartNegatedCaseDrawsCaseOneAndTheAuxiliaryUnitOnlyForTheCaseAskedFor) {
    // Case 2's last point is twice as far: a stream to point 9 (0.8 m) ends
    // at place 41 in case 1, at place 21 in case 2.
    Streams(1);
    compositeCurves.StreamLastPoint(1) = 9;
    WriteChart(-2);
    EXPECT_EQ(ChartRows(units.Lines(ReportUnits::kColumns))[0], "*" + std::string(40, '1') + std::string(12, ' '));
    EXPECT_TRUE(units.Lines(ReportUnits::kScratch).empty());

    ReportUnits fresh;
    WriteStreamLayoutChart(fresh.pc, 0, 2, direction, compositeCurves.StreamFirstPoint, compositeCurves.StreamLastPoint,
                           allocation, kPoints, streamCount);
    EXPECT_EQ(ChartRows(fresh.Lines(ReportUnits::kColumns))[0], "*" + std::string(20, '1') + std::string(32, ' '));
    EXPECT_EQ(ChartRows(fresh.Lines(ReportUnits::kScratch)).size(), 1U);

    ReportUnits alone;
    WriteStreamLayoutChart(alone.pc, -ReportUnits::kScratch, -1, direction, compositeCurves.StreamFirstPoint,
                           compositeCurves.StreamLastPoint, allocation, kPoints, streamCount);
    EXPECT_TRUE(alone.Lines(ReportUnits::kPrinter).empty());
    EXPECT_TRUE(alone.Lines(ReportUnits::kColumns).empty());
    EXPECT_EQ(ChartRows(alone.Lines(ReportUnits::kScratch)).size(), 1U);
}

TEST_F(Profiles, ChartTwentySetsGiveTwentyRowsFramedByTheEnds) {
    Streams(20);
    WriteChart();
    const Lines lines = units.Lines(ReportUnits::kPrinter);
    const std::vector<std::string> rows = ChartRows(lines);
    ASSERT_EQ(rows.size(), 20U);
    EXPECT_EQ(rows[19], std::string(50, 'K') + "*  ");
    EXPECT_EQ(Count(lines, "        END A    " + std::string(50, '2') + "*    END B"), 1);
}

TEST_F(Profiles, ChartRedistributedLayersAreDrawnInThePartnersRow) {
    // Stream 3 (from end A) is redistributed into stream 2's layers before
    // point 5 (place 21): code 1 draws from its first point with its mark.
    Streams(3);
    DesignCase& dc = designCaseStore.Cases(1);
    dc.RedistributionCode(3) = 1;
    dc.RedistributionPoint(3) = 5;
    dc.RedistributionPartner(3) = 2;
    WriteChart();
    const std::vector<std::string> rows = ChartRows(units.Lines(ReportUnits::kColumns));
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[1], "*" + std::string(20, '3') + std::string(29, '2') + "*  ");
}

}  // namespace
}  // namespace pf
