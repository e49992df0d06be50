// The fin characteristics and fin performance tables, from five hand-filled
// fin slots on the printer unit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/report/WriteFinTables.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/design/report/ReportLines.hpp"

namespace pf {
namespace {

using fixtures::Lines;
using fixtures::ReportUnits;

// Five fins: 1 a plain fin of 6.35 mm, 0.203 mm, 787 fins/m (used by stream 1
// and the empty layers); 2 serrated (stream 3 through its distributor only);
// 3 below one fin per metre; 4 used by nobody; 5 with a type code outside 1..4
// (used by stream 2, whose direction is 0: never listed).
class FinTables : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStore(finTypeData);
        ResetStore(exchangerBlockData);
        ResetStore(distributorGeometry);
        FinTypeData& ft = finTypeData;
        ft.FinSlotCount = 5;
        const struct {
            Int type;
            Real h, t, F, p1, p2, area, dh;
            Int points;
        } fins[] = {
            {kFinTypePlain, 6.35e-3, 0.203e-3, 787.0, 1.574, 9.515, 4.838e-3, 1.54e-3, 16},
            {kFinTypeSerrated, 9.5e-3, 0.2e-3, 591.0, 1.5, 10.9, 7.2e-3, 2.1e-3, 3},
            {kFinTypePerforated, 5.0e-3, 0.2e-3, 0.5, 1.0, 2.0, 4.0e-3, 8.0e-3, 1},
            {kFinTypeWavy, 6.0e-3, 0.15e-3, 600.0, 1.2, 7.0, 5.0e-3, 1.8e-3, 2},
            {7, 3.0e-3, 0.1e-3, 1000.0, 1.0, 5.0, 2.5e-3, 1.2e-3, 2},
        };
        for (Int f = 1; f <= 5; ++f) {
            const auto& c = fins[f - 1];
            ft.FinType(f) = c.type;
            ft.FinHeight(f) = c.h;
            ft.FinThickness(f) = c.t;
            ft.FinFrequency(f) = c.F;
            ft.PrimaryPerimeterPerWidth(f) = c.p1;
            ft.SecondaryPerimeterPerWidth(f) = c.p2;
            ft.FlowAreaPerWidth(f) = c.area;
            ft.HydraulicDiameter(f) = c.dh;
            ft.FirstPerformancePoint(f) = 16 * (f - 1) + 1;
            ft.LastPerformancePoint(f) = ft.FirstPerformancePoint(f) + c.points - 1;
            for (Int k = 1; k <= c.points; ++k) {
                ft.LogReynoldsNumbers(k, f) = std::log(100.0 * static_cast<Real>(k * f));
                ft.LogFrictionFactors(k, f) = std::log(0.1 / static_cast<Real>(k));
                ft.LogColburnFactors(k, f) = std::log(0.02 / static_cast<Real>(k));
            }
        }
        ExchangerBlockData& eb = exchangerBlockData;
        eb.EmptyLayerFin = 1;
        eb.MainFinSlots(1, 1) = 1;
        eb.MainFinSlots(2, 1) = 5;
        eb.MainFinSlots(3, 1) = 1;
        distributorGeometry.InletPadFin1(3) = 2;
        direction(1) = 1;
        direction(3) = -1;
    }
    void TearDown() override {
        ResetStore(finTypeData);
        ResetStore(exchangerBlockData);
        ResetStore(distributorGeometry);
    }
    Lines Characteristics(Int system, Int mode = 2) {
        ReportUnits units;
        units.pc(kPcReportUnitSystem) = system;
        WriteFinCharacteristics(units.pc, mode, direction, 3);
        return units.Lines(ReportUnits::kPrinter);
    }
    Lines Performance() {
        ReportUnits units;
        WriteFinPerformanceTable(units.pc);
        return units.Lines(ReportUnits::kPrinter);
    }
    DesignStreamInts direction{};
};

const std::string kHeading1 =
    " FIN   FIN      FIN       FIN       FIN  ASPECT  BLOCKAGE  PERIMETERS / LAYER  FLOW AREA  HYDRAULIC   USED IN";
const std::string kHeading2 =
    " NO.  TYPE   HEIGHT THICKNESS FREQUENCY   RATIO  FRACTION  PRIMARY, SECONDARY  PER LAYER   DIAMETER   STREAMS";

// Unit systems 4 to 6 print like 1 to 3. The plain fin's aspect ratio and
// blockage by hand: pitch 1/787 m = 1.27065 mm; (6.35 - 0.203)/(1.27065 -
// 0.203) = 5.7575; ((1.27065 - 0.203)/6.35 + 1) x 787 x 0.203e-3 = 0.1866.
// Per-layer values: 1.574 m/m over 40 in = 1.016 m is 1.599 m = 62.96 in;
// 4.838e-3 m2/m over 1.016 m is 4.9154e-3 m2 = 7.619 sq.in.
TEST_F(FinTables, CharacteristicsInMillimetresAndInches) {
    struct Case {
        Int system;
        std::string title, units, fin1;
    } cases[] = {
        {kUnitSystemSI, "    ( BASED ON NOTIONAL LAYER WIDTH OF  1.00 M )",
         "                 MM        MM    FINS/M                         MM         MM        MM2         MM",
         "  1  PLAIN     6.35     0.203     787.0    5.76     0.187    1574.0    9515.0      4838.       1.54   0  1  "
         "3"},
        {kUnitSystemBritishAbsolute, "    ( BASED ON NOTIONAL LAYER WIDTH OF  40.00 IN )",
         "                 IN        IN   FINS/IN                         IN         IN      SQ.IN         IN",
         "  1  PLAIN    0.250    0.0080     19.99    5.76     0.187     62.96    380.60      7.619      0.061   0  1  "
         "3"},
        {kUnitSystemMetricTechnical, "    ( BASED ON NOTIONAL LAYER WIDTH OF  1.00 M )",
         "                 MM        MM    FINS/M                         MM         MM        MM2         MM",
         "  1  PLAIN     6.35     0.203     787.0    5.76     0.187    1574.0    9515.0      4838.       1.54   0  1  "
         "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        const Lines lines = Characteristics(c.system);
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "  F I N    C H A R A C T E R I S T I C S" + c.title);
        EXPECT_EQ(lines[3], "");
        EXPECT_EQ(lines[4], kHeading1);
        EXPECT_EQ(lines[5], kHeading2);
        EXPECT_EQ(lines[6], c.units);
        EXPECT_EQ(lines[7], c.fin1);
    }
}

TEST_F(FinTables, FinTypesPitchLimitAndStreamLists) {
    const Lines lines = Characteristics(kUnitSystemSI);
    ASSERT_EQ(lines.size(), 12u);
    // Stream 3 uses fin 2 in its inlet distributor only.
    EXPECT_EQ(lines[8].substr(0, 10), "  2  SERR.");
    EXPECT_EQ(lines[8].substr(99), "   3");
    // 0.5 fins/m counts with a pitch of 1 m: (5 - 0.2)/(1000 - 0.2) mm and
    // ((1000 - 0.2)/5 + 1) x 0.5 x 0.2e-3.
    EXPECT_EQ(lines[9].substr(0, 57), "  3  PERF.     5.00     0.200       0.5    0.00     0.020");
    // Fin 4 is used by nobody; fin 5 by stream 2 only, which takes no part.
    EXPECT_EQ(lines[10].size(), 99u);
    EXPECT_EQ(lines[10].substr(0, 10), "  4   WAVY");
    EXPECT_EQ(lines[11].size(), 99u);
    EXPECT_EQ(lines[11].substr(0, 10), "  5    N/A");

    // Mode 3 lists the empty layers only.
    EXPECT_EQ(Characteristics(kUnitSystemSI, 3)[7].substr(99), "   0");
}

// All twenty streams and the empty layers on fin 1: the record has room for
// twenty entries (ten on each line); the twenty-first is left out.
TEST_F(FinTables, StreamListOfTwentyOneEntriesKeepsTheFirstTwenty) {
    for (Int s = 1; s <= kStreamCapacity; ++s) {
        exchangerBlockData.MainFinSlots(s, 6) = 1;
        direction(s) = 1;
    }
    ReportUnits units;
    units.pc(kPcReportUnitSystem) = kUnitSystemSI;
    WriteFinCharacteristics(units.pc, 2, direction, kStreamCapacity);
    const Lines lines = units.Lines(ReportUnits::kPrinter);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[7].substr(99), "   0  1  2  3  4  5  6  7  8  9");
    EXPECT_EQ(lines[8], std::string(100, ' ') + " 10 11 12 13 14 15 16 17 18 19");
}

TEST_F(FinTables, NothingWithThePrinterOff) {
    ReportUnits units;
    units.pc(kPcPrinterUnit) = 0;
    WriteFinCharacteristics(units.pc, 2, direction, 3);
    WriteFinPerformanceTable(units.pc);
    EXPECT_TRUE(units.Lines(ReportUnits::kPrinter).empty());
}

// Five fins: the headings once, then fins 1 to 4 under their dashed number
// line and fin 5 alone under its own; a curve shorter than 16 points leaves
// its cell blank and keeps the next fin's column in place.
TEST_F(FinTables, PerformanceInGroupsOfFour) {
    const Lines lines = Performance();
    ASSERT_EQ(lines.size(), 3u + 3u + 2u + 16u + 2u + 16u);
    EXPECT_EQ(lines[2], "  F I N    P E R F O R M A N C E   D A T A");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4],
              "  REYNOLDS FRICT1ON   COLBURN   REYNOLDS FRICT1ON   COLBURN  "
              " REYNOLDS FRICT1ON   COLBURN   REYNOLDS FRICT1ON   COLBURN  ");
    EXPECT_EQ(lines[5],
              "    NUMBER   FACTOR  J-FACTOR     NUMBER   FACTOR  J-FACTOR  "
              "   NUMBER   FACTOR  J-FACTOR     NUMBER   FACTOR  J-FACTOR  ");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7],
              "    ----- FIN NUMBER  1 -----     ----- FIN NUMBER  2 -----  "
              "   ----- FIN NUMBER  3 -----     ----- FIN NUMBER  4 -----  ");
    EXPECT_EQ(lines[8],
              "      100.   0.1000   0.02000       200.   0.1000   0.02000  "
              "     300.   0.1000   0.02000       400.   0.1000   0.02000  ");
    // Point 2: fin 3 has one point only.
    EXPECT_EQ(lines[9], "      200.   0.0500   0.01000       400.   0.0500   0.01000  " + std::string(30, ' ') +
                            "     800.   0.0500   0.01000  ");
    // Point 16: fin 1 alone has one.
    EXPECT_EQ(lines[23], "     1600.   0.0063   0.00125  " + std::string(3 * 30, ' '));
    EXPECT_EQ(lines[24], "");
    EXPECT_EQ(lines[25], "    ----- FIN NUMBER  5 -----  ");
    EXPECT_EQ(lines[26], "      500.   0.1000   0.02000  ");
}

TEST_F(FinTables, UpToFourFinsNumberLineBeforeTheHeadings) {
    finTypeData.FinSlotCount = 2;
    const Lines lines = Performance();
    ASSERT_EQ(lines.size(), 3u + 2u + 3u + 16u);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "  ------ FIN NUMBER  1 ------   ------ FIN NUMBER  2 ------  ");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6].substr(0, 29), "  REYNOLDS FRICT1ON   COLBURN");
}

}  // namespace
}  // namespace pf
