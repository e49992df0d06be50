// Tests of the solver trace tables: the layout of each table on small
// hand-built models, written to the printer file.
#include "simulation/solver/SolverTrace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "simulation/steps/ConvergenceVerdict.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

// The unit under which each test's scratch file is opened. The table writers take no stream
// argument, so they must reach the file through this number, and the fixture has to open this unit
// before a test writes anything.
constexpr Int kPrinter = 16;

//! Sets the first entries of a 1-based table.
template <class Table, class Value>
void SetFirst(Table& table, std::initializer_list<Value> values) {
    // The index rises before each store, so the first value lands in entry 1. Entries past the
    // list keep what they held, and the list must not be longer than the table.
    Int i = 0;
    for (const Value v : values) table(++i) = v;
}

// Fixture for the tests that write to the printer file. A test fills records of the shared model,
// calls the writers and then calls Lines(), which closes the unit. Anything written after that
// needs the unit opened again, as the point table test does.
class SolverTrace : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset must come first because it also clears the trace flag; in the other order
        // every table would stay silent. If the open fails, the fatal assertion ends the set-up
        // and the test body does not run.
        ResetModel();
        m.Control.TraceFlag = kTraceOn;
        ASSERT_TRUE(numberedUnits.Open(kPrinter, dir_ / "printer.txt"));
    }
    void TearDown() override {
        // Lines() has usually closed the unit by now, so this second close has to be harmless. It
        // still matters for a test that stops at a failed assertion before reading its lines.
        numberedUnits.Close(kPrinter);
        ResetModel();
    }
    // The records the tests fill, back to their fresh values.
    void ResetModel() {
        InitSolverControlBlock(m.Control);
        m.Control.TraceFlag = 0;
        // These bounds are the highest record numbers the tests may fill: 3 sides, 25 paths, 25
        // sectors and 60 points. A test that goes beyond them must raise them, or its values stay
        // in the shared model for the next test.
        for (Int i = 1; i <= 3; ++i) InitSideRecord(m.Sides(i));
        for (Int i = 1; i <= 25; ++i) InitPathRecord(m.Paths(i));
        for (Int i = 1; i <= 25; ++i) InitSectorRecord(m.Sectors(i));
        for (Int i = 1; i <= 60; ++i) InitPointRecord(m.Points(i));
    }
    //! The printer file's lines so far; closes the unit.
    std::vector<std::string> Lines() {
        // Closing comes before reading so that buffered output has reached the file.
        numberedUnits.Close(kPrinter);
        return fixtures::ReadLines(dir_ / "printer.txt");
    }
    //! The lines that begin with `label`.
    static std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& label) {
        std::vector<std::string> found;
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test. Trailing blanks in a label count: " Ipoint      " finds the Ipoint
        // rows but not the Ipoint1 rows.
        for (const std::string& line : lines)
            if (line.rfind(label, 0) == 0) found.push_back(line);
        return found;
    }

    // A reference to the one model shared by the whole program, not a copy, which is why it is
    // reset both before and after each test.
    NetworkModel& m = networkModel();
    fixtures::ScratchDirectory dir_;
};

TEST_F(SolverTrace, NothingIsWrittenWithTheTraceFlagOff) {
    // The value 2 shows that a flag which is merely non-zero does not switch the tables on.
    for (const Int flag : {0, 2}) {
        m.Control.TraceFlag = flag;
        WritePathTable(1, 1, m.Paths);
        WriteSectorTable(1, 1, m.Sectors);
        WritePointTable(1, 1, m.Points);
        WriteSampledPointRows(kSampledPointTable, kSelectByLayerType, 1, 1, 1, 1, kSampledRows, m.Points);
        WriteIterationTrace(kIterationTraceLoadsAndAreas, m.Control, m.Sides(1));
        WriteSideProfileTable(kProfileTemperature, m.Control, m.Sides(1), m.Sectors, m.Points);
        WriteSectorAreaRatioLine(m.Control, m.Sectors);
        WriteSidePairTable(m.Sides(1), m.Sides(2));
        // Without a reason the hold trace would write nothing whatever the flag says, so one is
        // set to leave the flag as the only thing that can silence it.
        m.Control.Phase.HoldChange.reason = SolveReason::HoldBegunStalled;
        WritePhaseEndTrace(m.Control);
        WriteHoldChangeTrace(m.Control, m.Sides, "reading the envelopes");
    }
    EXPECT_TRUE(Lines().empty());
}

// A phase's end says its status and its verdict with the deciding test's
// figures, and the hold it was given under; a hold's beginning or release
// says its reason, the step the sides take, its ceiling and how the clamp
// read the profiles; an iteration whose hold did not change writes nothing.
TEST_F(SolverTrace, VerdictLinesOfAPhasesEndAndOfItsHold) {
    m.Control.SideCount = 2;
    // A non-zero Ifirst makes a side count as active. With both sides active the held step comes
    // from side 2, so the line shows 0.01000 and not side 1's 0.02.
    for (Int k = 1; k <= 2; ++k) m.Sides(k).Ifirst = k;
    m.Sides(1).RelaxFactor1 = 0.02;
    m.Sides(2).RelaxFactor1 = 0.01;  // the last active side's step is the held one
    m.Control.Iteration = 57;
    // No hold change is recorded yet, so this call must add no line: the expected text has a
    // single line for iteration 57.
    WriteHoldChangeTrace(m.Control, m.Sides, "holding points to their wall temperatures");
    // The fields are the reason, the measured figure, its bound, the stream and the hold. The
    // figures print with a mantissa below one, so 2.34e-4 becomes 0.234E-03 and 1.0e-3 becomes
    // 0.100E-02.
    m.Control.Phase.HoldChange = {SolveReason::HoldBegunStalled, 2.34e-4, 1.0e-3, 2, SolveHold::Held};
    WriteHoldChangeTrace(m.Control, m.Sides, "holding points to their wall temperatures");
    m.Control.Iteration = 158;
    m.Control.Phase.LatestStep = 0.2;
    m.Control.Phase.StepCeiling = 0.35;
    // For this reason the two figures are iteration counts and print as whole numbers, 101 and
    // 100. The stream number is 0 and the line names no stream. The step shown is now LatestStep,
    // 0.2, and no longer a side's relaxation factor.
    m.Control.Phase.HoldChange = {SolveReason::HoldReleasedNoProgress, 101.0, 100.0, 0, SolveHold::Released};
    WriteHoldChangeTrace(m.Control, m.Sides, "reading the envelopes of the iteration's start");
    m.Control.Iteration = 1139;
    m.Control.IterationStatus = kIterationConverged;
    // The hold stored in the verdict is what puts "held at the maximum loads" ahead of the reason.
    // The release still recorded in HoldChange plays no part in this line.
    m.Control.Phase.Verdict = {SolveReason::SettledLoadsDutiesPressures, 1.8e-6, 1.0e-4, 1, SolveHold::Held};
    WritePhaseEndTrace(m.Control);
    m.Control.IterationStatus = kIterationNotConverged;
    // A stop by the user has no deciding figures, so the line ends after the reason.
    m.Control.Phase.Verdict = {SolveReason::UserStop, 0.0, 0.0, 0, SolveHold::Free};
    WritePhaseEndTrace(m.Control);
    // Neighbouring literals join into one string, so these eight pieces make four lines. A comma
    // added or lost between pieces would change the number of expected lines.
    const std::vector<std::string> expected = {
        " *** Iteration   57 : a stall with a load at its maximum, a hold begun : stream  2 load short of its maximum "
        " 0.234E-03 against a bound of 0.100E-02 : held step 0.01000, ceiling none, clamp holding points to their"
        " wall temperatures",
        " *** Iteration  158 : a hold without progress, released : iterations since its progress 101 against a"
        " window of 100 : step 0.20000, ceiling 0.35000, clamp reading the envelopes of the iteration's start",
        " *** Iteration 1139 : phase ended converged : held at the maximum loads, loads, duties and outlet pressures"
        " settled : stream  1 largest change  0.180E-05 against a tolerance of 0.100E-03",
        " *** Iteration 1139 : phase ended not converged : the user's stop request",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(SolverTrace, PathTableOfTwentyPathsHasOneLinePerRow) {
    for (Int p = 1; p <= 20; ++p) {
        m.Paths(p).Ipath = p;
        m.Paths(p).FlowFrac = 0.125;
        m.Paths(p).AreaHT = 123.0;
    }
    WritePathTable(1, 20, m.Paths);
    const std::vector<std::string> lines = Lines();
    // Three heading lines and seven rows. Twenty paths are the most that fit on one line: 13 label
    // columns and 20 fields of 6 make 133.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], " *** Paths ***");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3].substr(0, 25), " Ipath            1     2");
    EXPECT_EQ(lines[3].size(), 13u + 20u * 6u);
    // A flow fraction of 0.125 is 12.5 per cent, rounded away from zero.
    EXPECT_EQ(lines[8].substr(0, 19), " FlowFrac(%)     13");
    // An F6.0 field ends in the decimal point.
    EXPECT_EQ(lines[9].substr(0, 19), " AreaHT        123.");
}

TEST_F(SolverTrace, PathTableOfTwentyOnePathsRepeatsTheLabelOnTheSecondLine) {
    for (Int p = 1; p <= 21; ++p) m.Paths(p).Ipath = p;
    WritePathTable(1, 21, m.Paths);
    const std::vector<std::string> lines = Lines();
    // The heading stays at three lines, while each of the seven rows now takes two: 3 + 14 = 17
    // lines.
    ASSERT_EQ(lines.size(), 3u + 7u * 2u);
    const char* labels[] = {" Ipath       ", " Iside       ", " Ifirst      ", " InextPath   ",
                            " KnetPath    ", " FlowFrac(%) ", " AreaHT      "};
    for (Int row = 0; row < 7; ++row) {
        const std::string& full = lines[3 + 2 * row];
        const std::string& rest = lines[4 + 2 * row];
        EXPECT_EQ(full.substr(0, 13), labels[row]);
        EXPECT_EQ(full.size(), 13u + 120u);
        EXPECT_EQ(rest.substr(0, 13), labels[row]);
        EXPECT_EQ(rest.size(), 13u + 6u);
    }
    EXPECT_EQ(lines[4], " Ipath           21");
}

TEST_F(SolverTrace, SectorTableOfTwentyOneSectorsIsABlockOfTwentyAndABlockOfOne) {
    for (Int s = 1; s <= 21; ++s) {
        m.Sectors(s).Isector = s;
        // The end records' point number decides whether their tables carry a title. The outlet
        // ends rely on the fresh value from the reset for the same effect.
        m.Sectors(s).InletHT.Ipoint = 0;
    }
    m.Sectors(1).FlowFrac = 0.125;
    SetFirst(m.Sectors(1).Info, {1, 2, 3, 4, 5, 6});
    m.Sectors(1).InodeIn = 7;
    m.Sectors(1).InodeOut = 8;
    m.Sectors(1).Z_locIn = 0.5;
    m.Sectors(1).Z_locOut = 1.25;
    m.Sectors(1).FlFracNodeIn = 0.5;
    m.Sectors(1).AreaHT = 45.0;
    WriteSectorTable(1, 21, m.Sectors);
    const std::vector<std::string> lines = Lines();
    // One title for the whole table.
    EXPECT_EQ(Starting(lines, " *** Sectors ***").size(), 1u);
    // Each block writes its rows and its two end-record tables.
    const std::vector<std::string> isector = Starting(lines, " Ipoint1     ");
    // Twenty-one sectors give two blocks, so each row label occurs twice. The first block fills
    // all twenty fields, and the second starts again in the first field with sector 21.
    ASSERT_EQ(isector.size(), 2u);
    EXPECT_EQ(isector[0].size(), 13u + 120u);
    EXPECT_EQ(Starting(lines, " Isector         21").size(), 1u);
    EXPECT_EQ(Starting(lines, " ** InletHT ").size(), 2u);
    EXPECT_EQ(Starting(lines, " ** OutletHT ").size(), 2u);
    // End records have Ipoint 0: their point tables have no title.
    EXPECT_TRUE(Starting(lines, " *** Points ***").empty());
    // Two blocks with an inlet and an outlet table each give four point tables, each with its own
    // Ipoint row.
    EXPECT_EQ(Starting(lines, " Ipoint      ").size(), 4u);

    // The row layouts of the first sector.
    auto first = [&](const std::string& label, std::size_t width) {
        // Takes the first line with this label, which belongs to the first block, and cuts it
        // after sector 1's field: 13 label columns and 6 for the value make 19. A missing label
        // gives an empty string, so the comparison fails without indexing an empty list.
        const std::vector<std::string> found = Starting(lines, label);
        return found.empty() ? std::string() : found[0].substr(0, width);
    };
    EXPECT_EQ(first(" FlowFrac(%) ", 19), " FlowFrac(%)     13");
    EXPECT_EQ(first(" Info(1:3)   ", 19), " Info(1:3)    1 2 3");
    EXPECT_EQ(first(" Info(4:6)   ", 19), " Info(4:6)    4 5 6");
    EXPECT_EQ(first(" InodeIn/Out ", 19), " InodeIn/Out    7 8");
    EXPECT_EQ(first(" Z_locIn  /mm", 19), " Z_locIn  /mm   500");
    EXPECT_EQ(first(" Z_locOut   \"", 19), " Z_locOut   \"  1250");
    // The rows whose label is a text item stand one column further right.
    EXPECT_EQ(first(" FlFracNodeIn ", 20), " FlFracNodeIn  0.500");
    EXPECT_EQ(first(" AreaHT       ", 20), " AreaHT          45.");

    // The end-record tables follow the rows: a blank line before the inlet.
    const auto inlet = std::find(lines.begin(), lines.end(), " ** InletHT ");
    // This must be a fatal check, since the lines below step back from the iterator and
    // dereference it.
    ASSERT_NE(inlet, lines.end());
    EXPECT_EQ(*(inlet - 1), "");
    // A width of 200 is longer than the line, and substr stops at the end, so the whole AreaL row
    // is compared. This shows that it is the last row before the blank line.
    EXPECT_EQ(*(inlet - 2), first(" AreaL        ", 200));
}

TEST_F(SolverTrace, PointTableWithAndWithoutItsTitle) {
    m.Points(1).Ipoint = 1;
    SetFirst(m.Points(1).Info, {1, 2, 3, 4, 5, 6});
    m.Points(1).AreaL = 2.0;
    // Positions are stored in metres and print in whole millimetres with halves rounded away from
    // zero: 0.0125 m is 12.5 mm and shows as 13, and -0.0025 m shows as -3.
    m.Points(1).Z_locatn = 0.0125;
    m.Points(1).Z_path = -0.0025;
    m.Points(1).PointFlowState.Temperature = 300.26;
    m.Points(1).HTC_stream = 1234.0;
    WritePointTable(1, 1, m.Points);
    std::vector<std::string> lines = Lines();
    const std::vector<std::string> expected = {
        "",
        " *** Points ***",
        "",
        " Ipoint           1",
        " Iother           0",
        " InextOther       0",
        " Isector          0",
        " Info(1:3)    1 2 3",
        " Info(4:6)    4 5 6",
        " AreaL     m2    2.",
        " Z_locatn /mm    13",
        " Z_path     \"    -3",
        " Temperature  300.3",
        " HTC_stream    1234.",
        " ",
    };
    EXPECT_EQ(lines, expected);

    // A first point numbered 0 writes no title, but its rows and blank line.
    ASSERT_TRUE(numberedUnits.Open(kPrinter, dir_ / "printer.txt"));
    m.Points(1).Ipoint = 0;
    WritePointTable(1, 1, m.Points);
    lines = Lines();
    // Eleven rows and the closing line of one blank. The count also shows that opening the unit
    // again starts the file afresh; otherwise the fifteen lines of the first table would still be
    // there.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], " Ipoint           0");
    EXPECT_EQ(lines[11], " ");
}

TEST_F(SolverTrace, EmptyRangeWritesTheTitleAndEachLabelOnce) {
    // A last number below the first is an empty range. The writer must still produce its three
    // heading lines and seven bare labels.
    WritePathTable(1, 0, m.Paths);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[3], " Ipath       ");
    EXPECT_EQ(lines[9], " AreaHT      ");
}

// Points 1 to 9 of layer type 1 at 0, 0.1, ... 0.8 m; point 10 of layer type
// 2 at 0.4 m.
class SolverTraceSample : public SolverTrace {
protected:
    void SetUp() override {
        // The base set-up resets the points, so it has to run before they are filled.
        SolverTrace::SetUp();
        for (Int j = 1; j <= 9; ++j) {
            m.Points(j).Ipoint = j;
            m.Points(j).Info(kPointInfoLayerType) = 1;
            m.Points(j).Z_locatn = 0.1 * static_cast<Real>(j - 1);
            m.Points(j).PointFlowState.Temperature = 300.0 + static_cast<Real>(j);
        }
        m.Points(10).Ipoint = 10;
        m.Points(10).Info(kPointInfoLayerType) = 2;
        // The same position as point 5, so only the layer type keeps the two apart when a row is
        // sampled at 0.4 m.
        m.Points(10).Z_locatn = 0.4;
    }
};

TEST_F(SolverTraceSample, RowsTakeTheNearestPointOfTheGroupWithinOneStep) {
    // Five rows over 0 to 0.8 m: positions 0, 0.2, 0.4, 0.6, 0.8 m.
    WriteSampledPointRows(kSampledPositions, kSelectByLayerType, 1, 10, 1, 2, 5, m.Points);
    // The five rows are 0.8 / 4 = 0.2 m apart and so take points 1, 3, 5, 7 and 9, whose
    // temperatures are 301 to 309 in steps of two. The range of layer types is 1 to 1 here, so
    // this call writes one line where the call above writes two.
    WriteSampledPointRows(kSampledTemperatures, kSelectByLayerType, 1, 10, 1, 1, 5, m.Points);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "    1    9 Z=     0.  200.  400.  600.  800.");
    // Group 2 has its one point at row 3 only; the other rows are empty slots
    // (points with initial values) and the row's ends show slot numbers 0.
    EXPECT_EQ(lines[1], "    0    0 Z=     0.    0.  400.    0.    0.");
    EXPECT_EQ(lines[2], "    1    9 T=  301.0 303.0 305.0 307.0 309.0");
}

TEST_F(SolverTraceSample, AllPointsAtOnePositionFillNoSlot) {
    // With no spread in position the step between rows is zero. The writer must get through this
    // without matching a point, and still write its line with empty slots.
    for (Int j = 1; j <= 10; ++j) m.Points(j).Z_locatn = 0.3;
    WriteSampledPointRows(kSampledPositions, kSelectEveryPoint, 1, 10, 1, 1, 3, m.Points);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "    0    0 Z=     0.    0.    0.");
}

TEST_F(SolverTraceSample, SampledPointTableAndOtherKinds) {
    // A sample whose first slot stayed empty is a point table without title.
    WriteSampledPointRows(kSampledPointTable, kSelectByLayerType, 1, 10, 2, 2, 5, m.Points);
    WriteSampledPointRows(7, kSelectByLayerType, 1, 10, 1, 1, 5, m.Points);
    const std::vector<std::string> lines = Lines();
    // All twelve lines belong to the first call: eleven rows and the closing blank one. Kind 7 is
    // not a known kind and adds nothing.
    ASSERT_EQ(lines.size(), 12u);
    // Only the third slot, at 0.4 m, finds a point of layer type 2. The first slot therefore has
    // point number 0, which suppresses the title.
    EXPECT_EQ(lines[0], " Ipoint           0     0    10     0     0");
}

TEST_F(SolverTrace, IterationLinesAndBanner) {
    m.Control.Iteration = 5;
    SetFirst(m.Control.ConvergenceHistory, {0.5, 0.25, 0.125, 0.0625, 1.0});
    // Loads are held in watts and print as whole kilowatts: 1500 shows as 2, -2500 as -3 and 499
    // as 0.
    SetFirst(m.Control.HeatLoadHistory, {1500.0, -2500.0, 1000000.0, 0.0, 499.0});
    SetFirst(m.Control.AreaRatioHistory, {1.0, 0.5, 2.0, 1.5, 0.25});
    m.Sides(3).MaxLoad = 2500.0;
    m.Sides(3).AreaScale = 1.0;
    WriteIterationTrace(kIterationTraceBanner, m.Control, m.Sides(1));
    // This kind writes a blank line, the loads line and the areas line. That is why two blank
    // lines follow the first banner below but only one follows the second, where the kind with
    // areas alone comes next.
    WriteIterationTrace(kIterationTraceLoadsAndAreas, m.Control, m.Sides(3));
    // The iteration number has a field of three characters. A number of four digits does not fit
    // and shows as three asterisks, as in Fortran output.
    m.Control.Iteration = 1000;
    WriteIterationTrace(kIterationTraceBanner, m.Control, m.Sides(1));
    WriteIterationTrace(kIterationTraceAreas, m.Control, m.Sides(3));
    const std::vector<std::string> expected = {
        "",
        "",
        " ********** Iteration  5 **********",
        "",
        "",
        " *** Iteration  5 : Q-conv-error= 0.50000 0.25000 0.12500 0.06250 1.00000 : Q-load(kW)=        2       -3"
        "     1000        0        0 : Max-Load=        3",
        " *** Iteration  5 : Q-conv-error= 0.50000 0.25000 0.12500 0.06250 1.00000 : Area-Ratio=  1.00000  0.50000"
        "  2.00000  1.50000  0.25000 : Area-Scaling=  1.00000",
        "",
        "",
        " ********** Iteration*** **********",
        "",
        " *** Iteration*** : Q-conv-error= 0.50000 0.25000 0.12500 0.06250 1.00000 : Area-Ratio=  1.00000  0.50000"
        "  2.00000  1.50000  0.25000 : Area-Scaling=  1.00000",
    };
    EXPECT_EQ(Lines(), expected);
}

// One side, stream 2: sector 1 of path 2 with its points, sector 2 of
// another stream.
class SolverTraceProfile : public SolverTrace {
protected:
    void SetUp() override {
        SolverTrace::SetUp();
        m.Control.SectorCount = 2;
        m.Control.Iteration = 7;
        m.Sides(2).Iside = 2;
        m.Sides(2).Istream = 2;
        SectorRecord& s = m.Sectors(1);
        s.Ipath = 2;
        s.Isector = 1;
        s.Istream = 2;
        s.InletHT.PointFlowState.Temperature = 250.0;
        s.OutletHT.PointFlowState.Temperature = 350.0;
        for (Int j = 1; j <= 60; ++j) m.Points(j).PointFlowState.Temperature = 100.0 + static_cast<Real>(j);
        // A sector of another stream, inside the sector count, which the table of side 2 must
        // leave out. The profile tests count their lines to check this.
        m.Sectors(2).Istream = 1;
        m.Sectors(2).Isector = 2;
    }
    //! The temperatures the profile line of sector 1 shows between its bars.
    std::vector<std::string> PointColumns(Int first, Int last) {
        // The writer takes the sector's points from this range, which must stay within the 60
        // points filled above. Since Lines() closes the unit, this helper can be used only once in
        // a test.
        m.Sectors(1).Ipoint1 = first;
        m.Sectors(1).Ipoint2 = last;
        WriteSideProfileTable(kProfileTemperature, m.Control, m.Sides(2), m.Sectors, m.Points);
        const std::vector<std::string> lines = Lines();
        // A fatal assertion cannot be used in a function that returns a value, so the count is
        // checked here and the early return below guards the access to the second line.
        EXPECT_EQ(lines.size(), 2u);
        std::vector<std::string> shown;
        if (lines.size() != 2u) return shown;
        const std::string& line = lines[1];
        EXPECT_EQ(line.size(), 152u);
        EXPECT_EQ(line.substr(16, 8), " 250.0 |");
        // The last bar closes the point values. Each value takes 6 columns from column 24 on, so
        // twenty of them end at 144, and the bar and the outlet value fill the line to 152.
        const std::size_t end = line.rfind(" |");
        for (std::size_t c = 24; c + 6 <= end; c += 6) shown.push_back(line.substr(c, 6));
        EXPECT_EQ(line.substr(end, 8), " | 350.0");
        return shown;
    }
};

// One case of the thinning of a sector's points. The label becomes part of the test's name, so it
// must be unique and made of letters and digits.
struct StrideCase {
    const char* label;
    Int span;                // Ipoint2 - Ipoint1
    std::size_t shownCount;  // the point values between the bars
    const char* lastShown;   // the last of them
};

class SolverTraceStride : public SolverTraceProfile, public ::testing::WithParamInterface<StrideCase> {};

TEST_P(SolverTraceStride, ShowsAtMostTwentyPointsOfASector) {
    const StrideCase& c = GetParam();
    // The cases fit a stride of 1 + span / 20 in whole numbers. A span of 39 gives stride 2 and
    // points 5, 7, ... 43, twenty in all; a span of 40 gives stride 3 and points 5, 8, ... 44,
    // fourteen in all. The sector's last point appears only when the stride divides the span.
    const std::vector<std::string> shown = PointColumns(5, 5 + c.span);
    ASSERT_EQ(shown.size(), c.shownCount);
    // Points numbered j hold 100 + j K; the first is always point 5.
    EXPECT_EQ(shown.front(), " 105.0");
    EXPECT_EQ(shown.back(), c.lastShown);
}

const StrideCase kStrideCases[] = {
    {"Span19AllTwenty", 19, 20, " 124.0"},
    {"Span20ElevenWithTheLast", 20, 11, " 125.0"},
    {"Span21ElevenWithoutTheLast", 21, 11, " 125.0"},
    {"Span39TwentyWithoutTheLast", 39, 20, " 143.0"},
    {"Span40FourteenByThrees", 40, 14, " 144.0"},
};

INSTANTIATE_TEST_SUITE_P(Spans, SolverTraceStride, ::testing::ValuesIn(kStrideCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SolverTraceProfile, HeadingAndColumnsOfASideProfile) {
    m.Sectors(1).Ipoint1 = 3;
    m.Sectors(1).Ipoint2 = 4;
    // Fluxes are stored in W/m2 and print in kW/m2 with one decimal, so 1500 shows as 1.5 and
    // 12345 as 12.3.
    m.Sectors(1).InletHT.HeatFlux = 1500.0;
    m.Points(3).HeatFlux = -2000.0;
    m.Points(4).HeatFlux = 12345.0;
    m.Sectors(1).OutletHT.HeatFlux = 0.0;
    WriteSideProfileTable(kProfileHeatFlux, m.Control, m.Sides(2), m.Sectors, m.Points);
    WriteSideProfileTable(kProfileNothing, m.Control, m.Sides(2), m.Sectors, m.Points);
    WriteSideProfileTable(99, m.Control, m.Sides(2), m.Sectors, m.Points);
    m.Control.Iteration = 1000;
    WriteSideProfileTable(kProfileCumulativeHeatLoad, m.Control, m.Sides(2), m.Sectors, m.Points);
    const std::vector<std::string> lines = Lines();
    // The heat flux and cumulative load tables give a heading and a row each, the unknown code 99
    // a row alone, and kProfileNothing no line: 2 + 0 + 1 + 2 = 5.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], " Pth/Sec/Points  ==*** Side 2 Stream 2 Heat Fluxes (kW/m2) ***== #  7");
    // Rows are padded to a fixed 152 columns, so the expected text is filled with blanks and cut
    // to that length.
    const std::string blank(152, ' ');
    EXPECT_EQ(lines[1], ("  2  1    3   4    1.5 |  -2.0  12.3 |   0.0" + blank).substr(0, 152));
    // A code outside the table: no heading, the sector columns and the bars.
    EXPECT_EQ(lines[2], ("  2  1    3   4        |             |" + blank).substr(0, 152));
    EXPECT_EQ(lines[3], " Pth/Sec/Points    *** Side 2 Stream 2 Cumulative QQht (MW) ***  #***");
}

TEST_F(SolverTrace, SectorAreaRatioLineContinuesWithPairsOnly) {
    m.Control.SectorCount = 25;
    for (Int s = 1; s <= 25; ++s) {
        m.Sectors(s).AreaHT = 4.0;
        m.Sectors(s).InletHT.PointVector(kVectorEffectiveArea) = 1.0;
        m.Sectors(s).OutletHT.PointVector(kVectorEffectiveArea) = 3.0;
        m.Sectors(s).OutletState.Temperature = 280.126;
    }
    WriteSectorAreaRatioLine(m.Control, m.Sectors);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 24), " Arat,Tout  0.500 280.13");
    // The label takes 10 columns and each pair of ratio and temperature 14, with 24 pairs on the
    // first line. The 25th goes to a second line, which does not repeat the label.
    EXPECT_EQ(lines[0].size(), 10u + 24u * 14u);
    EXPECT_EQ(lines[1], "  0.500 280.13");
}

TEST_F(SolverTrace, SidePairTable) {
    m.Sides(1).Iside = 1;
    m.Sides(2).Iside = 2;
    m.Sides(1).KsimulQ = 3;
    m.Sides(1).KsimulP = 1;
    m.Sides(2).KsimulQ = 5;
    // Each code has a field of two characters, so 2.5 and -2.5, rounded to 3 and -3, stand
    // together as "3-3" with no blank between them.
    SetFirst(m.Sides(1).Model, {2.5, -2.5, 1.0});
    m.Sides(1).InTargetState.Temperature = 300.04;
    m.Sides(2).MinAreaRatio = 0.5;
    WriteSidePairTable(m.Sides(1), m.Sides(2));
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[1], " *** Sides ***");
    EXPECT_EQ(lines[3], " Iside                  1           2");
    EXPECT_EQ(lines[7], " KsimulQ,P           3  1        5  0");
    // Model codes print as whole numbers, halves away from zero.
    EXPECT_EQ(lines[9], " Model 1-5      3-3 1 0 0   0 0 0 0 0");
    EXPECT_EQ(lines[11], " InTarget-T         300.0         0.0");
    EXPECT_EQ(lines[19], " MinAreaRatio       0.000       0.500");
}

TEST(SolverTraceFormat, ScaledValuesTakeTheirDecimalsFromTheLargestMagnitude) {
    const Real values[] = {1.5, 12.25, -3.0, 400.0};
    std::string line;
    // Largest 12.25 (one integer digit by the truncated log), negatives: F6.2.
    FormatScaledValues(1, 3, 6, 8, values, 1.0, line);
    EXPECT_EQ(line.size(), 121u);
    EXPECT_EQ(line.substr(0, 24), "    1.50   12.25   -3.00");
    // Largest 400 (two digits by the log), none negative: F6.2 after x 0.1 is
    // F6.3 for 40.
    line.clear();
    FormatScaledValues(4, 4, 6, 6, values, 0.1, line);
    EXPECT_EQ(line.substr(0, 6), "40.000");
    // Fields that would pass column 121 are not written.
    line.clear();
    const Real many[30] = {};
    // Twelve of the thirty 10-column fields end at column 120, and one blank completes the 121.
    // The thirteenth would end at 130 and is dropped.
    FormatScaledValues(1, 30, 6, 10, many, 1.0, line);
    EXPECT_EQ(line.substr(114, 7), " 0.000 ");
    EXPECT_EQ(line.size(), 121u);
}

}  // namespace
}  // namespace pf
