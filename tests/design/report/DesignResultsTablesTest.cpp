// The two stream tables of the design results report on hand-filled cases:
// the geometry and performance rows (texts, blanks, optional blocks, Reynolds
// and Prandtl edits, unit counts), the group phase flags and the property
// headings, the column groups of the whole report, and the report's unit
// factors and mean coefficient against independent references.

#include "design/report/DesignResultsTables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/report/WriteDesignResults.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/design/report/ReportLines.hpp"

namespace pf {
namespace {

using fixtures::Count;
using fixtures::Lines;
using fixtures::ReportUnits;

//! The line that starts with `label`, or an empty text.
std::string Row(const Lines& lines, const std::string& label) {
    for (const std::string& l : lines)
        if (l.rfind(label, 0) == 0) return l;
    return {};
}

//! The 14-character field of the k-th stream (from 1) of a row.
std::string Field(const std::string& row, Int k) {
    const auto at = static_cast<std::size_t>(23 + 14 * (k - 1));
    return row.size() >= at + 14 ? row.substr(at, 14) : std::string("<short row>");
}

// Two present streams, the first hot from end A, the second cold from end B;
// fin slot 1 under both, plain fins; every quantity a clear value.
class StreamTables : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        CalculationStreamData& cs = calculationStreamData;
        FinTypeData& ft = finTypeData;
        ft.FinHeight(1) = 0.00635;
        ft.FinThickness(1) = 0.0002;
        ft.FinFrequency(1) = 591.0;
        ft.PrimaryPerimeterPerWidth(1) = 1.68;
        ft.SecondaryPerimeterPerWidth(1) = 9.68;
        ft.FinType(1) = 1;
        cs.FinCodeNumber(1) = 1234;
        designCaseStore.SideBarWidth = 0.015;
        designCaseStore.PartingSheetThickness = 0.0005;
        designCaseStore.CapSheetThickness = 0.005;
        DesignCase& c = dc();
        c.SeriesCount = 1;
        c.ParallelCount = 1.0;
        for (Int s = 1; s <= kStreams; ++s) {
            direction(s) = s == 1 ? 1 : -1;
            hotCold(s) = s == 1 ? 1 : 0;
            cs.InletQuality(s) = 0.0;
            cs.OutletQuality(s) = 0.0;
            cs.AllowedPressureDrop(s) = 20000.0;
            cs.HeatLoad(s) = s == 1 ? -60000.0 : 60000.0;
            c.CaseFractionOfMaxDp(s) = 0.5;
            for (Int k = 1; k <= kPressureDropColumns; ++k) c.PressureDropFractions(s, k) = 0.05;
            for (Int k = 1; k <= 3; ++k) c.StreamEndValues(s, k) = 0.0;
            c.StreamLayers(s) = 20.0;
            c.MeanLayerLoad(s) = 3000.0;
            c.StreamMeanDeltaT(s) = s == 1 ? -26.8 : 26.8;
            // The keys of the case: a stream's difference to the wall, its
            // coefficient and fin efficiency, its distributors' friction at
            // 0.05 of its allowed drop.
            CaseStreamResults& keys = results(s);
            keys.means.deltaT = s == 1 ? 26.8 : -26.8;
            keys.means.coefficient = 122.37;
            keys.means.finEfficiency = 0.9;
            keys.distributorFriction(1) = keys.distributorFriction(2) = -1000.0;
            c.StreamSurfaceArea(s) = 20.0;
            c.StreamMeanFinEfficiency(s) = 0.9;
            c.MainFinSlot(s) = 1;
            c.DistributorFinSlot(s) = 1;
            for (Int e = 1; e <= 2; ++e) {
                c.NozzleCount(s, e) = 4;
                for (Int g = 1; g <= kFlowGroupCount; ++g) c.EndFlowGroups(s, e, g) = 100.0;
            }
        }
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        ResetStore(designCaseStore);
        ResetStore(calculationStreamData);
        ResetStore(finTypeData);
        ResetStore(distributorWork);
    }

    static DesignCase& dc() { return designCaseStore.Cases(1); }

    StreamGeometryWork Work() {
        StreamGeometryWork w;
        ComputeStreamGeometryWork(dc(), kStreams, StreamLayoutArgs{orientation, direction, hotCold, layerSet}, results,
                                  w);
        return w;
    }

    //! The geometry and performance table of group `group` in unit system `system`.
    Lines Geometry(Int system = kUnitSystemSI, ColumnGroup group = {1, kStreams, 0}) {
        ReportUnits units;
        const StreamGeometryWork w = Work();
        WriteStreamGeometryTable(ReportUnits::kColumns, false, group, dc(), DesignReportUnitsOf(system), w,
                                 GroupPhaseFlagsOf(group, direction), direction);
        return units.Lines(ReportUnits::kColumns);
    }

    //! The duty table of both streams, properties as the table holds them.
    Lines DutyTable() {
        ReportUnits units;
        const ColumnGroup group{1, kStreams, 0};
        WriteStreamDutyTable(ReportUnits::kColumns, group, DesignReportUnitsOf(kUnitSystemSI), table,
                             GroupPhaseFlagsOf(group, direction));
        return units.Lines(ReportUnits::kColumns);
    }

    static constexpr Int kStreams = 2;
    Real orientation = 0.0;
    DesignStreamInts direction{}, hotCold{}, layerSet{};
    StreamPropertyTable table{};
    CaseStreamResultSet results{};
};

// ---- geometry and performance rows ----

struct DirectionCase {
    Real orientation;
    const char* hotFromA;
    const char* coldFromB;
};

TEST_F(StreamTables, DirectionTextsFollowOrientationSideAndFlow) {
    const DirectionCase cases[] = {{1.0, " HOT/DOWN", "  COLD/UP"},
                                   {-1.0, "   HOT/UP", "COLD/DOWN"},
                                   {0.0, "  HOT/A-B", " COLD/B-A"},
                                   {0.1, "  HOT/A-B", " COLD/B-A"}};
    for (const DirectionCase& c : cases) {
        orientation = c.orientation;
        const std::string row = Geometry().at(1);
        EXPECT_EQ(Field(row, 1), "     " + std::string(c.hotFromA)) << c.orientation;
        EXPECT_EQ(Field(row, 2), "     " + std::string(c.coldFromB)) << c.orientation;
    }
    // The other two combinations of side and flow.
    direction(1) = -1;
    hotCold(2) = 1;
    direction(2) = 1;
    orientation = 1.0;
    const std::string row = Geometry().at(1);
    EXPECT_EQ(Field(row, 1), "        HOT/UP");
    EXPECT_EQ(Field(row, 2), "      HOT/DOWN");
}

struct TypeCase {
    Int code;
    const char* field;  // the second stream's field of the inlet row
};

TEST_F(StreamTables, DistributorTypeTextsAndCodes) {
    const TypeCase cases[] = {{12, "    TWINEND/12"}, {-2, "     RH-END/-2"}, {5, "     LHSIDE/ 5"},
                              {0, "             0"},  {14, "       TWIN/14"}, {-5, "     RHSIDE/-5"},
                              {3, "     MIDEND/ 3"},  {-1, "        END/-1"}, {2, "     LH-END/ 2"}};
    for (const TypeCase& c : cases) {
        dc().DistributorTypeCodes(2, 1) = c.code;
        const std::string row = Row(Geometry(), " INLET DISTRIB:TYPE/CODE");
        // The label is 24 characters, the first field 13 and later ones 14.
        ASSERT_GE(row.size(), 24U + 13U + 14U) << c.code;
        EXPECT_EQ(row.substr(24 + 13), c.field) << c.code;
    }
}

TEST_F(StreamTables, FinNumbersOutsideOneTo9998PrintBlanks) {
    const struct {
        Int number;
        const char* field;
    } cases[] = {{1234, " 1234/ 1 PLAIN"}, {9999, "       1 PLAIN"}, {0, "       1 PLAIN"}, {9998, " 9998/ 1 PLAIN"}};
    for (const auto& c : cases) {
        calculationStreamData.FinCodeNumber(1) = c.number;
        EXPECT_EQ(Field(Row(Geometry(), " MAIN FINS - NO./TYPE  "), 1), c.field) << c.number;
    }
}

TEST_F(StreamTables, ActualDropBlockOnlyWhenEveryStreamUsesMoreThanOnePercent) {
    const struct {
        Real secondFraction;
        bool block;
    } cases[] = {{0.5, true}, {0.0101, true}, {0.01, false}, {0.0, false}};
    for (const auto& c : cases) {
        dc().CaseFractionOfMaxDp(2) = c.secondFraction;
        const Lines lines = Geometry();
        EXPECT_EQ(Count(lines, " FRACTION OF ACTUAL DP USED "), c.block ? 1 : 0) << c.secondFraction;
        // Without the block the nozzle row appears once, with it twice.
        EXPECT_EQ(Count(lines, "    IN NOZZLES  IN/OUT "), c.block ? 2 : 1) << c.secondFraction;
    }
    // Scaled by the fraction used: 0.05 / 0.5.
    dc().CaseFractionOfMaxDp(2) = 0.5;
    const Lines lines = Geometry();
    const auto block = std::find(lines.begin(), lines.end(), " FRACTION OF ACTUAL DP USED ");
    ASSERT_NE(block, lines.end());
    EXPECT_EQ(Field(*(block + 1), 1), "   0.100/0.100");
}

TEST_F(StreamTables, ReynoldsAndPrandtlEdits) {
    DesignCase& c = dc();
    c.EndFlowGroups(1, 1, kGroupLiquidReynolds) = 1.2e6;
    c.EndFlowGroups(1, 2, kGroupLiquidReynolds) = 999998.6;
    c.EndFlowGroups(1, 1, kGroupLiquidPrandtl) = 12.345;
    c.EndFlowGroups(1, 2, kGroupLiquidPrandtl) = 1.23456;
    c.EndFlowGroups(2, 1, kGroupLiquidPrandtl) = 2000.0;
    c.EndFlowGroups(2, 2, kGroupLiquidPrandtl) = 9.9;
    const Lines lines = Geometry();
    const std::string re = Row(lines, " Re(liq,MainFin)IN/OUT  ");
    EXPECT_EQ(Field(re, 1), "  >1.E6/999999");
    const std::string pr = Row(lines, " Pr (liq.)      IN/OUT  ");
    EXPECT_EQ(Field(pr, 1), "  12.35/ 1.235");
    EXPECT_EQ(Field(pr, 2), " 999.99/ 9.900");
    // Liquid only: no vapour lines.
    EXPECT_EQ(Count(lines, "Re(vap"), 0);
    EXPECT_EQ(Count(lines, "Pr (vap.)"), 0);
    // An absent stream, its vapour fractions never given, keeps the bare separator.
    direction(2) = 0;
    calculationStreamData.InletQuality(2) = NotGivenReal;
    calculationStreamData.OutletQuality(2) = NotGivenReal;
    EXPECT_EQ(Field(Row(Geometry(), " Re(liq,MainFin)IN/OUT  "), 2), "       /      ");
}

TEST_F(StreamTables, NozzlesPerUnitShareTheParallelExchangers) {
    distributorWork.ExchangersPerUnit = 2.0;
    const struct {
        Real parallel;
        const char* field;
    } cases[] = {{3.0, "      4.0/ 4.0"}, {4.0, "      2.0/ 2.0"}, {1.0, "      4.0/ 4.0"}};
    for (const auto& c : cases) {
        dc().ParallelCount = c.parallel;
        EXPECT_EQ(Field(Row(Geometry(), " NOZZLES/UNIT.IN/OUT   "), 1), c.field) << c.parallel;
    }
    // No exchangers per unit given: one exchanger to a unit, no division by 0.
    distributorWork.ExchangersPerUnit = 0.0;
    dc().ParallelCount = 4.0;
    EXPECT_EQ(Field(Row(Geometry(), " NOZZLES/UNIT.IN/OUT   "), 1), "      1.0/ 1.0");
}

TEST_F(StreamTables, GravityFieldsBlankForStreamsWithoutGravityHead) {
    calculationStreamData.PressureDropType = 1;
    calculationStreamData.GravityHeadFlag(1) = 1;
    calculationStreamData.GravityHeadFlag(2) = 0;
    dc().StreamEndValues(1, 3) = -2000.0;  // main fin: gm = 0.1
    dc().StreamEndValues(2, 3) = -2000.0;
    const Lines lines = Geometry();
    const std::string gravity = Row(lines, "     GRAV. IN MAIN FIN ");
    EXPECT_EQ(Field(gravity, 1), "         0.200");
    EXPECT_EQ(Field(gravity, 2), std::string(14, ' '));
    EXPECT_EQ(Field(Row(lines, "  GRAV.IN DISTS.IN/OUT "), 2), std::string(14, ' '));
    EXPECT_EQ(Field(Row(lines, "  GRAV.IN DISTS.IN/OUT "), 1), "   0.000/0.000");
    // Friction rows keep both streams: (0.5 - 0.1 - 4 x 0.05) / 0.5.
    const std::string friction = Row(lines, "     FRIC. IN MAIN FIN ");
    EXPECT_EQ(Field(friction, 1), "         0.400");
    EXPECT_EQ(Field(friction, 2), "         0.400");
    EXPECT_EQ(Field(Row(lines, "    TYPE OF PRESS.DROP "), 1), "   (FRIC+GRAV)");
    EXPECT_EQ(Field(Row(lines, "    TYPE OF PRESS.DROP "), 2), "    (FRICTION)");
    // The total change adds the gravity change only where it is not in the drop.
    const std::string total = Row(lines, " TOTAL PRESS.CHANGE  \" ");
    EXPECT_EQ(Field(total, 1), "       -0.1000");
    EXPECT_EQ(Field(total, 2), "       -0.1200");
}

TEST_F(StreamTables, SideBarRecordUnderTheFirstGroupOnly) {
    EXPECT_EQ(Count(Geometry(kUnitSystemSI, {1, 2, 0}),
                    " [ SIDE BARS  15.0 mm :  PARTING SHEETS  0.50mm :  CAP SHEETS  5.00mm ]"),
              1);
    const Lines second = Geometry(kUnitSystemSI, {2, 2, 1});
    EXPECT_EQ(Count(second, "SIDE BARS"), 0);
    EXPECT_EQ(second.at(0), " ----------------------" + std::string(14, '-'));
    EXPECT_EQ(Count(Geometry(kUnitSystemBritish, {1, 2, 0}),
                    " [ SIDE BARS  0.59 in :  PARTING SHEETS 0.020in :  CAP SHEETS 0.197in ]"),
              1);
}

TEST_F(StreamTables, PressureRowsInEachUnitSystem) {
    const struct {
        Int system;
        const char* label;
        const char* field;  // 0.5 x 20 kPa
    } cases[] = {{kUnitSystemSI, " PRESSURE DROP(DP) bar ", "        0.1000"},
                 {kUnitSystemBritish, " PRESSURE DROP(DP) psi ", "         1.450"},
                 {kUnitSystemMetricTechnical, " PRESSURE DROP kgf/cm2 ", "        0.1020"}};
    for (const auto& c : cases) EXPECT_EQ(Field(Row(Geometry(c.system), c.label), 1), c.field) << c.system;
}

TEST_F(StreamTables, DeltaTRowFollowsTheTemperatureScale) {
    const struct {
        Int system;
        const char* label;
        const char* field;  // the hot stream's 26.8 K above its wall
    } cases[] = {{1, " HEAT TRANS.DELTA-T  K ", "         26.80"},
                 {2, " HEAT TRANS.DELTA-T  F ", "         48.24"},
                 {4, " HEAT TRANS.DELTA-T  K ", "         26.80"},
                 {5, " HEAT TRANS.DELTA-T  K ", "         26.80"}};
    for (const auto& c : cases) EXPECT_EQ(Field(Row(Geometry(c.system), c.label), 1), c.field) << c.system;
}

// The rows whose quantities the host's keys carry print the keys' values, not
// the sizing's own: the temperature difference to the wall (`Strm_DeltaTmean`,
// the stream's less the wall's: the sizing's conductance mean, -26.8 K for the
// hot stream, is another quantity), the mean coefficient (`Strm_MeanHTC`), the
// fin efficiency (`Strm_MeanFinEfficiency`) and the distributors' friction
// (`StrmDp_InletDistributorFriction`, without the acceleration into the main
// fin that the sizing's end losses count); the whole change adds the
// acceleration (`Strm_PressureChange`). A stream without them shows 0.
TEST_F(StreamTables, RowsOfTheKeysQuantitiesPrintTheKeys) {
    results(1).means.finEfficiency = 0.812;
    results(1).distributorFriction(1) = -600.0;        // 0.03 of the 20 kPa allowed
    results(1).distributorFriction(2) = NotGivenReal;  // no distributor of its own
    results(1).acceleration = -150.0;
    results(2) = CaseStreamResults{};
    const Lines lines = Geometry();
    EXPECT_EQ(Field(Row(lines, " HEAT TRANS.DELTA-T  K "), 1), "         26.80");
    EXPECT_EQ(Field(Row(lines, " HEAT TRANS.DELTA-T  K "), 2), "          0.00");
    EXPECT_EQ(Field(Row(lines, " MEAN H.T.COEF. W/m2/K "), 1), "          122.");
    EXPECT_EQ(Field(Row(lines, " MEAN H.T.COEF. W/m2/K "), 2), "            0.");
    // Btu/(h ft2 F): 122.37 / 5.67826.
    EXPECT_EQ(Field(Row(Geometry(kUnitSystemBritish), " MEAN H.T.C. Btu/hft2F "), 1), "           22.");
    EXPECT_EQ(Field(Row(lines, " MEAN FIN EFFICIENCY - "), 1), "         0.812");
    EXPECT_EQ(Field(Row(lines, "    IN DISTRIBS.IN/OUT "), 1), "   0.030/0.000");
    // Of the actual drop, 0.5 of the allowed: 0.03 / 0.5.
    const Lines actual = Geometry();
    const auto at = std::find(actual.begin(), actual.end(), " FRACTION OF ACTUAL DP USED ");
    ASSERT_NE(at, actual.end());
    EXPECT_EQ(Field(*(at + 1), 1), "   0.060/0.000");
    // -0.5 x 20 kPa less 150 Pa of acceleration: -0.1015 bar.
    EXPECT_EQ(Field(Row(lines, " TOTAL PRESS.CHANGE  \" "), 1), "       -0.1015");
}

// Conversion factors against NIST Special Publication 811 (2008), appendix B:
// 1 psi = 6894.757 Pa, 1 lb = 0.45359237 kg, 1 Btu_IT/(h ft2 F) = 5.678263 W/(m2 K).
TEST(DesignReportUnits, BritishFactorsAgreeWithNist) {
    const DesignReportUnits u = DesignReportUnitsOf(kUnitSystemBritish);
    EXPECT_NEAR(u.pressure / 6894.757, 1.0, 1e-6);
    EXPECT_NEAR(u.weight / 0.45359237, 1.0, 1e-5);
    EXPECT_NEAR(u.coefficient / 5.67826, 1.0, 1e-5);
    EXPECT_EQ(u.lengthForm, kReportInchLengths);
    EXPECT_EQ(std::string(u.pressureDropLabel.view()), "  psi");
}

TEST(DesignReportUnits, TemperatureLabelsAndScalesByUnitSystem) {
    const struct {
        Int system;
        const char* label;
        Real at300K;  // 300 K as printed
        Int column;
        Int form;
    } cases[] = {{1, "  deg C", 26.85, 1, kReportMetricLengths}, {2, "  deg F", 80.33, 2, kReportInchLengths},
                 {3, "  deg C", 26.85, 3, kReportMetricLengths}, {4, "  deg K", 300.0, 1, kReportMetricLengths},
                 {5, "  deg K", 300.0, 2, kReportInchLengths},   {6, "  deg K", 300.0, 3, kReportMetricLengths}};
    for (const auto& c : cases) {
        const DesignReportUnits u = DesignReportUnitsOf(c.system);
        EXPECT_EQ(std::string(u.temperatureLabel.view()), c.label) << c.system;
        EXPECT_NEAR((300.0 - u.temperature.offset) / u.temperature.factor, c.at300K, 0.005) << c.system;
        EXPECT_EQ(u.column, c.column) << c.system;
        EXPECT_EQ(u.lengthForm, c.form) << c.system;
    }
}

// ---- group phase flags and property headings ----

TEST_F(StreamTables, PhaseFlagsByVapourFractionAndPresence) {
    const struct {
        const char* label;
        Real x1[2], x2[2];
        Int secondDirection;
        bool liquid, vapour, twoPhase;
    } cases[] = {
        {"all vapour", {1.0, 1.0}, {1.0, 1.0}, -1, false, true, false},
        {"all liquid", {0.0, 0.0}, {0.0, 0.0}, -1, true, false, false},
        {"totally condensing", {1.0, 1.0}, {0.0, 0.0}, -1, true, true, false},
        {"partly boiling", {0.0, 0.0}, {0.5, 0.0}, -1, true, true, true},
        {"just liquid", {0.99998, 0.0}, {0.0, 0.0}, -1, true, true, true},
        {"absent stream never given", {1.0, NotGivenReal}, {1.0, NotGivenReal}, 0, false, true, false},
        {"absent stream two-phase", {1.0, 0.5}, {1.0, 0.5}, 0, false, true, false},
    };
    for (const auto& c : cases) {
        for (Int s = 1; s <= kStreams; ++s) {
            calculationStreamData.InletQuality(s) = c.x1[s - 1];
            calculationStreamData.OutletQuality(s) = c.x2[s - 1];
        }
        direction(2) = c.secondDirection;
        const GroupPhaseFlags f = GroupPhaseFlagsOf({1, kStreams, 0}, direction);
        EXPECT_EQ(f.liquid, c.liquid) << c.label;
        EXPECT_EQ(f.vapour, c.vapour) << c.label;
        EXPECT_EQ(f.twoPhase, c.twoPhase) << c.label;
    }
}

TEST_F(StreamTables, AllVapourGroupPrintsVapourRowsRightAfterFouling) {
    for (Int s = 1; s <= kStreams; ++s) {
        calculationStreamData.InletQuality(s) = 1.0;
        calculationStreamData.OutletQuality(s) = 1.0;
        table(kVapourDensityProperty, s, kTableInlet) = 5.0;
    }
    const Lines lines = DutyTable();
    EXPECT_EQ(Count(lines, "LIQUID"), 0);
    const auto fouling =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" FOULING", 0) == 0; });
    ASSERT_NE(fouling, lines.end());
    ASSERT_LT(fouling + 2, lines.end());
    EXPECT_EQ(*(fouling + 1), " **VAPOUR PROPERTIES");
    EXPECT_EQ((fouling + 2)->substr(0, 12), " DENSITY    ");
    EXPECT_EQ(lines.end() - fouling, 1 + 1 + 4);
}

TEST_F(StreamTables, TotallyCondensingStreamHasNoSurfaceTensionRow) {
    calculationStreamData.InletQuality(1) = 1.0;
    calculationStreamData.OutletQuality(1) = 0.0;
    table(kLiquidDensityProperty, 1, kTableOutlet) = 800.0;
    table(kVapourDensityProperty, 1, kTableInlet) = 5.0;
    const Lines lines = DutyTable();
    EXPECT_EQ(Count(lines, " **LIQUID PROPERTIES"), 1);
    EXPECT_EQ(Count(lines, " **VAPOUR PROPERTIES"), 1);
    EXPECT_EQ(Count(lines, "SURF.TENS."), 0);
    // Liquid only at the outlet, vapour only at the inlet.
    const std::string liquid = Row(lines, " DENSITY    ");
    EXPECT_EQ(Field(liquid, 1), "       /   800");
    // A two-phase end brings the surface-tension row.
    calculationStreamData.OutletQuality(1) = 0.5;
    EXPECT_EQ(Count(DutyTable(), " SURF.TENS. "), 1);
}

// ---- column groups of the whole report ----

// Eight streams, all absent (no property to evaluate), on the printer and the
// 80-column unit.
TEST(DesignReportGroups, EightStreamsGoSevenAndOneOnThePrinterFourAndFourElsewhere) {
    ResetStore(designCaseStore);
    ResetStore(calculationStreamData);
    DesignCase& dc = designCaseStore.Cases(1);
    dc.SeriesCount = 1;
    dc.ParallelCount = 1.0;
    designCaseStore.LastSavedCase = 1;
    ReportUnits units;
    units.pc(kPcReportUnitSystem) = kUnitSystemSI;
    const DesignStreamInts none{};
    RunStatus status{};
    const RealArray1<3> limits{FillWith, 1.0};
    WriteDesignResults(units.pc, 0, 1, 8, 1, 0.0, 1.0, 1.0, limits, 1, none, none, none, status);
    const auto widths = [](const Lines& lines, const std::string& label) {
        std::vector<std::size_t> w;
        for (const std::string& l : lines)
            if (l.rfind(label, 0) == 0) w.push_back(l.size());
        return w;
    };
    const Lines printer = units.Lines(ReportUnits::kPrinter);
    const Lines columns = units.Lines(ReportUnits::kColumns);
    using Widths = std::vector<std::size_t>;
    EXPECT_EQ(widths(printer, " DESIGN SPECIFICATION  "), (Widths{23 + 7 * 14, 23 + 14}));
    EXPECT_EQ(widths(columns, " DESIGN SPECIFICATION  "), (Widths{23 + 4 * 14, 23 + 4 * 14}));
    EXPECT_EQ(widths(printer, " STREAM NUMBER         "), (Widths{23 + 7 * 14, 23 + 14}));
    // One dash row before the second group of each table.
    EXPECT_EQ(widths(printer, " ----------------------"), (Widths{23 + 14, 23 + 14}));
    EXPECT_EQ(widths(columns, " ----------------------"), (Widths{23 + 4 * 14, 23 + 4 * 14}));
    // Absent streams set no phase flag: no property headings.
    EXPECT_EQ(Count(printer, "PROPERTIES"), 0);
    EXPECT_EQ(Count(printer, "Re("), 0);
    ResetStore(designCaseStore);
    ResetStore(calculationStreamData);
}

}  // namespace
}  // namespace pf
