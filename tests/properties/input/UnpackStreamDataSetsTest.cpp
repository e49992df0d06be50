/*
 * Checks how one stream's stored input sets are unpacked into the property work arrays, and which
 * messages come out when the data are unusable or a limit has to be lowered. The input store, work
 * arrays, message log and mode flags are globals, so the fixture resets them before a test and
 * helpers then seed them. A test calls the unpacking once its input is in place and reads the work
 * arrays, the log or the printed report. Tests that loop over cases call SetUp again, or clear the
 * log, so that one case does not leak into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "properties/input/UnpackStreamDataSets.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/ProgramIdentification.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/properties/DataSetInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

// Engine numbers of the package's messages: ERROR P10, and any other warning (P37).
constexpr Int kNoPropertyData = 801;
constexpr Int kPackageWarning = 832;
constexpr Int kMainUnit = 33;

// Phase columns of the input store and the work arrays.
constexpr Int kLiquid = 1;
constexpr Int kVapour = 2;
constexpr Int kSecondLiquid = 3;

//! An empty input store with `streams` streams holding property data, fresh
//! work arrays, an empty message log and the package's units closed.
class UnpackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDataSetInputStore();
        ResetPropertyWorkArrays();
        ClearMessageLog(status_);
        Real version = 0.0;
        FixedText<1> letter;
        FixedText<6> code;
        FixedText<60> title;
        SetPropertyPackageIdentification(version, letter, code, title);
        // With the flag at 1 messages are recorded in the message log, where Logged() finds them;
        // with 0 they are printed to the report unit instead.
        propertyPackageModes.HostModeFlag = 1;
        context_(kContextLinesPerPage) = 66;
        context_(kContextUnitSystem) = 1;
        // Streams 1 and 2 count as having property data; a higher stream number is refused even if
        // its sets are filled.
        dataSetInputStore().PropertyStreamCount = 2;
    }
    void TearDown() override {
        // Units are closed here, before the members of a derived fixture are destroyed, so the
        // report file is no longer open when its scratch directory object goes.
        numberedUnits.CloseAll();
        ResetDataSetInputStore();
        ResetPropertyWorkArrays();
        propertyPackageModes = PropertyPackageModes{};
    }

    //! Stream s owns sets first..last of the phase, each with `points` T-h-x points.
    static void GiveSets(Int s, Int first, Int last, Int phase, Int points) {
        DataSetInputStore& d = dataSetInputStore();
        d.StreamFirstDataSet(s) = first;
        d.StreamLastDataSet(s) = last;
        d.StreamSourceClass(s) = 1;
        // A stream with a single set gets mode 2 and one with several pressure levels gets mode 1.
        d.StreamLevelMode(s) = first == last ? 2 : 1;
        d.StreamOutputCode(s) = 1100;
        for (Int k = first; k <= last; ++k) {
            d.DataSetPhaseCode(k) = phase;
            d.DataSetPointCount(k) = points;
            d.DataSetEnthalpyPointCount(k) = points;
            d.DataSetPressure(k) = 1.0e5;
            // A two-phase set (code 2) gets just its liquid range here; a test that needs vapour
            // points sets the vapour range afterwards.
            const Int column = phase == 1 ? kVapour : kLiquid;
            d.PhaseFirstPoint(column, k) = 1;
            d.PhaseLastPoint(column, k) = points;
            for (Int i = 1; i <= points; ++i) {
                d.InputThxCurve(i, 1, k) = 300.0 + static_cast<Real>(i);
                d.InputThxCurve(i, 2, k) = 1000.0 * static_cast<Real>(i);
                d.InputThxCurve(i, 3, k) = static_cast<Real>(phase);
            }
        }
    }
    //! Component sets first..first + count - 1 of stream s, at positions 1, 2, ...
    static void GiveComponents(Int s, Int first, Int count, std::vector<Real> weights) {
        DataSetInputStore& d = dataSetInputStore();
        d.StreamSourceClass(s) = 3;
        d.StreamComponentCount(s) = count;
        d.StreamComponentSetRange(1, s) = first;
        d.StreamComponentSetRange(2, s) = first + std::max<Int>(count, 1) - 1;
        for (Int n = first; n < first + std::max<Int>(count, 1); ++n) {
            d.ComponentSetStream(n) = s;
            d.ComponentSetNumberInStream(n) = n - first + 1;
            d.ComponentSetDatabankCode(n) = 10 + n;
            // Molecular weights go straight into the work arrays, not the input store, so
            // resetting the work arrays after this call would lose them.
            propertyWorkArrays().ComponentMolecularWeight(n) = weights[static_cast<std::size_t>(n - first)];
        }
    }
    // Basis 1 marks the amounts as masses. The default 0 serves tests that supply no amounts or do
    // not check the fractions made from them.
    void Unpack(Int s, Int basis = 0) { UnpackStreamDataSets(context_, s, basis, amounts_, status_); }
    // Gives the message numbers in the order they were logged, so comparing with a one-element
    // vector also proves that nothing else was logged.
    std::vector<Int> Logged() const {
        std::vector<Int> numbers;
        for (Int e = 1; e <= messageLog.entryCount; ++e) numbers.push_back(messageLog.numbers(e));
        return numbers;
    }

    PropertyPrintContext context_{};
    RunStatus status_{};
    // Amounts start as not given, not as zero, so a stream for which a test sets none is unpacked
    // without a composition from the caller.
    RealArray1<20> amounts_{FillWith, NotGivenReal};
};

TEST_F(UnpackTest, OutputCodeGivesItsFourDigitsToEverySetOfTheStream) {
    GiveSets(1, 1, 2, 0, 3);
    // The code is split from the left: 1203 gives digits 1, 2, 0 and 3, and both sets receive all
    // four. The zero in the middle must survive as a digit of its own.
    dataSetInputStore().StreamOutputCode(1) = 1203;
    Unpack(1);
    const PropertyWorkArrays& w = propertyWorkArrays();
    for (Int k : {1, 2}) {
        EXPECT_EQ(w.DataSetOutputCode(1, k), 1);
        EXPECT_EQ(w.DataSetOutputCode(2, k), 2);
        EXPECT_EQ(w.DataSetOutputCode(3, k), 0);
        EXPECT_EQ(w.DataSetOutputCode(4, k), 3);
        EXPECT_EQ(w.SetStream(k), 1);
        EXPECT_EQ(w.ThxCode(k), 1);
        EXPECT_EQ(w.PressureDependenceCode(k), 2);  // several levels: interpolate between them
    }
    // The six words form three first/last pairs, each holding the stream's set range 1..2: odd
    // words are 1, even words are 2.
    for (Int word = 1; word <= 6; ++word) EXPECT_EQ(w.StreamLevelRange(word, 1), word % 2 == 1 ? 1 : 2);
    EXPECT_EQ(w.Curves(2).LevelPointCount, 3);
    EXPECT_EQ(w.Curves(2).Temperature(3), 303.0);
    EXPECT_EQ(w.LiquidPointCount(2), 3);
}

TEST_F(UnpackTest, StreamWithoutPropertyDataIsErrorP10AndTouchesNothing) {
    // Stream 3 lies just past the two streams with data, 0 lies below the first, and 21 is far
    // beyond.
    for (const Int s : {3, 0, 21}) {
        SCOPED_TRACE(s);
        // The error count is expected to be 1 on each pass, so the log and its counts must be
        // cleared between streams.
        ClearMessageLog(status_);
        ResetPropertyWorkArrays();
        // The store keeps this weight for the later passes too, where it must not appear, since
        // another stream is asked for.
        if (s == 3) dataSetInputStore().StreamMolecularWeight(3) = 44.0;
        Unpack(s);
        EXPECT_EQ(Logged(), std::vector<Int>{kNoPropertyData});
        EXPECT_EQ(status_(kRunErrors), 1);
        EXPECT_EQ(messageLog.integerParameters(1, 1), s);
        const auto expected = std::make_unique<PropertyWorkArrays>();
        // The molecular weight of the requested stream is carried over even though the stream is
        // refused; it is the one permitted difference.
        if (s == 3) expected->StreamMolecularWeight(3) = 44.0;
        // Comparing the whole structure with a newly made one catches a stray write in any of its
        // tables, not just in those the test could name.
        EXPECT_TRUE(propertyWorkArrays() == *expected);
    }
}

// A set whose curve is input must bring points that fit its tables: with none
// (or a count beyond them) there is no curve to complete, and the stream's data
// are refused before any curve is made.
TEST_F(UnpackTest, InputSetWithoutCurvePointsIsErrorP10) {
    struct Case {
        const char* label;
        Int phase;
        Int points;
    };
    const Case cases[] = {
        {"liquid set, no points", 0, 0}, {"two-phase set, no points", 2, 0}, {"liquid set, count beyond 26", 0, 27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        // The helper fills at most 26 rows so that the test itself stays inside the curve. The
        // real count, 27 in the last case, is put in afterwards.
        GiveSets(1, 1, 1, c.phase, std::min<Int>(c.points, 26));
        dataSetInputStore().DataSetPointCount(1) = c.points;
        dataSetInputStore().DataSetEnthalpyPointCount(1) = c.points;
        Unpack(1);
        EXPECT_EQ(Logged(), std::vector<Int>{kNoPropertyData});
        EXPECT_EQ(status_(kRunErrors), 1);
    }
    // The same set with its points is taken in silence.
    SetUp();
    GiveSets(1, 1, 1, 0, 3);
    Unpack(1);
    EXPECT_TRUE(Logged().empty());
}

// A two-phase set: liquid at points 1..8, vapour at 5..12. The vapour table
// starts at row 1 with point 5; the curve's vapour columns keep point numbers.
TEST_F(UnpackTest, VapourTableRowsStartAtOneWhileCurveColumnsKeepPointNumbers) {
    // The helper gives the two-phase set a liquid range of 1..12; both phase ranges are then
    // overwritten so that they overlap at points 5..8.
    GiveSets(1, 1, 1, 2, 12);
    DataSetInputStore& d = dataSetInputStore();
    d.PhaseFirstPoint(kLiquid, 1) = 1;
    d.PhaseLastPoint(kLiquid, 1) = 8;
    d.PhaseFirstPoint(kVapour, 1) = 5;
    d.PhaseLastPoint(kVapour, 1) = 12;
    d.BubblePointIndex(1) = 5;
    d.DewPointIndex(1) = 8;
    for (Int i = 1; i <= 12; ++i) {
        // Each value carries its point number (105 is liquid at point 5, 205 vapour at point 5),
        // so a shifted row shows up as a wrong number.
        d.LiquidPropertyInput(i, 1, 1) = 100.0 + static_cast<Real>(i);
        d.VapourPropertyInput(i, 1, 1) = 200.0 + static_cast<Real>(i);
        d.PhaseEnthalpy(i, kVapour, 1) = 2000.0 + static_cast<Real>(i);
        d.PhaseMolWeight(i, kVapour, 1) = 20.0 + static_cast<Real>(i);
    }
    Unpack(1);
    const PropertyWorkArrays& w = propertyWorkArrays();
    const PropertyWorkArrays::ThxCurve& curve = w.Curves(1);
    EXPECT_EQ(w.LiquidPointCount(1), 8);
    // Points 5..12 make 12 - 5 + 1 = 8 rows, and a point's row is its number less 4: point 5 goes
    // to row 1 and point 12 to row 8.
    EXPECT_EQ(w.VapourPointCount(1), 8);
    EXPECT_EQ(curve.LevelBubbleIndex, 5);
    EXPECT_EQ(curve.LevelDewIndex, 8);
    EXPECT_EQ(curve.LevelPointCount, 12);
    EXPECT_EQ(w.LiquidTable(8, 1, 1), 108.0);
    EXPECT_EQ(w.VapourTable(1, 1, 1), 205.0);
    EXPECT_EQ(w.VapourTable(8, 1, 1), 212.0);
    // Row 9 is past the last vapour point and must stay not given.
    EXPECT_EQ(w.VapourTable(9, 1, 1), NotGivenReal);
    EXPECT_EQ(w.TableMolecularWeight(1, kVapour, 1), 25.0);
    EXPECT_EQ(curve.VapourEnthalpy(5), 2005.0);
    EXPECT_EQ(curve.VapourMolecularWeight(12), 32.0);
    // The input does hold 2004 for point 4, but the point lies before the vapour range, so the
    // curve must not take it.
    EXPECT_EQ(curve.VapourEnthalpy(4), NotGivenReal);
    EXPECT_EQ(curve.PhaseEnthalpyGiven, 1);
    EXPECT_EQ(curve.MolecularWeightGiven, 1);
}

// Streams given by tables alone take a molecular weight from their first set.
TEST_F(UnpackTest, TableStreamMolecularWeights) {
    struct Case {
        const char* label;
        Int phase;
        Real pointWeight;  // phase molecular weight of point 1, or not given
        bool vapourRow;    // the vapour table has its row
        Real expected;
        Real tolerance;
    };
    const Case cases[] = {
        {"liquid without a weight: the default", 0, NotGivenReal, false, 100.001, 0.0},
        {"liquid with point 1's weight", 0, 80.0, false, 80.0, 0.0},
        // Nitrogen at 300 K and 1 bar: 1.1233 kg/m3 (NIST WebBook), M = 28.013
        // kg/kmol; the ideal gas gives it within 0.01.
        {"vapour from its last table row", 1, NotGivenReal, true, 28.013, 0.01},
        {"vapour without rows stays not given", 1, NotGivenReal, false, NotGivenReal, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        // The table case has two points so that its last vapour row is row 2, the one filled
        // below.
        GiveSets(1, 1, 1, c.phase, c.vapourRow ? 2 : 3);
        DataSetInputStore& d = dataSetInputStore();
        const Int column = c.phase == 1 ? kVapour : kLiquid;
        d.PhaseMolWeight(1, column, 1) = c.pointWeight;
        d.PhaseMolWeight(2, column, 1) = 0.5;  // no weight: takes the stream's
        // A last point of 0 with a first point of 1 makes the vapour range empty, so there is no
        // row from which to derive a weight.
        if (c.phase == 1 && !c.vapourRow) d.PhaseLastPoint(kVapour, 1) = 0;
        if (c.vapourRow) {
            // The ideal gas gives M = density x R x T / p. With 1.1233 kg/m3, 300 K and the
            // helper's 1.0e5 Pa this is 1.1233 x 8314.46 x 300 / 1.0e5 = 28.019, inside the
            // tolerance around 28.013.
            d.VapourPropertyInput(2, 1, 1) = 300.0;
            d.VapourPropertyInput(2, 2, 1) = 1.1233;
        }
        if (c.phase == 1 && !c.vapourRow) d.DataSetPointCount(1) = 0;
        Unpack(1);
        const PropertyWorkArrays& w = propertyWorkArrays();
        EXPECT_NEAR(w.StreamMolecularWeight(1), c.expected, c.tolerance);
        const PropertyWorkArrays::ThxCurve& curve = w.Curves(1);
        const Real point2 = c.phase == 1 ? curve.VapourMolecularWeight(2) : curve.LiquidMolecularWeight(2);
        if (c.expected > 1.0) {
            // The 0.5 entered for point 2 is too small to count as a weight and is replaced: in
            // the second case the stream takes 80 from point 1 and point 2 becomes 80 as well.
            EXPECT_EQ(point2, w.StreamMolecularWeight(1));
        }
    }
}

// 50/50 by mass water (M 18.015) and ethanol (M 46.069): mole fractions
// 0.7189/0.2811, and the mean weight sum(z M) = 1 / sum(w/M) = 25.903.
TEST_F(UnpackTest, MassAmountsGiveMoleFractionsAndTheMeanWeight) {
    GiveSets(1, 1, 1, 2, 3);
    GiveComponents(1, 1, 2, {18.015, 46.069});
    amounts_(1) = 50.0;
    amounts_(2) = 50.0;
    // The masses are first scaled to fractions of 0.5 each. Dividing by the weights gives 0.02775
    // and 0.01085 kmol per kg of mixture, and 0.02775 / 0.03861 = 0.7189 for water.
    Unpack(1, 1);
    const PropertyWorkArrays& w = propertyWorkArrays();
    EXPECT_NEAR(w.StreamMoleFractions(1, 1), 0.7189, 1e-4);
    EXPECT_NEAR(w.StreamMoleFractions(2, 1), 0.2811, 1e-4);
    EXPECT_NEAR(w.StreamMassFractions(1, 1), 0.5, 1e-12);
    EXPECT_NEAR(w.StreamMolecularWeight(1), 1.0 / (0.5 / 18.015 + 0.5 / 46.069), 1e-9);
    EXPECT_EQ(w.ComponentByPosition(2, 1), 2);
    EXPECT_EQ(w.PositionOfComponent(2, 1), 2);
    EXPECT_EQ(w.ComponentDataSource(2), 3);
    EXPECT_EQ(w.ComponentDatabankCode(2), 12);
    EXPECT_EQ(w.ComponentReportValues(2, 4), 0.0);
    EXPECT_EQ(w.SetComponentCount(1), 2);
}

// A component-source stream whose component set was made for it (count 0,
// range naming one set) is a one-component stream.
TEST_F(UnpackTest, StreamWithOnlyAComponentRangeIsUnpackedWithItsComponent) {
    for (const Int count : {1, 0}) {
        SCOPED_TRACE(count);
        SetUp();
        GiveSets(1, 1, 1, 2, 3);
        // Stream 1 takes component sets 1 and 2, so the component of stream 2 has number 3 but
        // position 1. Mixing up the two kinds of index would then fail the checks below.
        GiveComponents(1, 1, 2, {18.015, 46.069});
        GiveSets(2, 3, 3, 0, 3);
        GiveComponents(2, 3, count, {58.12});
        dataSetInputStore().StreamVleMethod(2) = 1;
        Unpack(2);
        const PropertyWorkArrays& w = propertyWorkArrays();
        // No amounts are given, yet the sole component gets a fraction of exactly 1, and the
        // stream takes that component's weight unchanged.
        EXPECT_EQ(w.StreamMassFractions(3, 2), 1.0);
        EXPECT_EQ(w.StreamMoleFractions(3, 2), 1.0);
        EXPECT_EQ(w.StreamMolecularWeight(2), 58.12);
        // This index is a data set, not a component: set 3 belongs to stream 2 and reports one
        // component even when the stored count is 0.
        EXPECT_EQ(w.SetComponentCount(3), 1);
        EXPECT_EQ(w.VleMethodCode(3), 1);
        EXPECT_EQ(w.Zak40Request(2), 1);
        EXPECT_EQ(w.ComponentByPosition(1, 2), 3);
        EXPECT_EQ(w.ComponentDataSource(3), 3);
    }
}

//! A one-component liquid stream whose component boils at 350 K at the set's
//! pressure (its saturation table's second row), with the report unit open.
class PureLiquidLimitTest : public UnpackTest {
protected:
    void SetUp() override {
        // The base SetUp must come first, since it resets the work arrays and would wipe the
        // saturation table filled below; it also sets the recording mode that is switched off
        // here.
        UnpackTest::SetUp();
        // A fatal failure here ends SetUp and keeps the test body from running without a report
        // unit.
        ASSERT_TRUE(numberedUnits.Open(kMainUnit, report_));
        context_(kContextMainUnit) = kMainUnit;
        propertyPackageModes.HostModeFlag = 0;  // printed, not recorded
        GiveSets(1, 1, 1, 0, 3);
        GiveComponents(1, 1, 1, {100.0});
        DataSetInputStore& d = dataSetInputStore();
        d.ComponentSetPhase(1) = kLiquidOnly;
        CopyComponentPhaseIndicator(1);
        // This pressure equals column 7 of the second saturation row, so the boiling point is that
        // row's temperature in column 1, 350 K, with no interpolation between rows.
        d.DataSetPressure(1) = 8.0e4;
        PropertyWorkArrays& w = propertyWorkArrays();
        w.SaturationPointCount(1) = 2;
        w.SaturationTable(1, 1, 1) = 340.0;
        w.SaturationTable(1, 7, 1) = 5.0e4;
        w.SaturationTable(2, 1, 1) = 350.0;
        w.SaturationTable(2, 7, 1) = 8.0e4;
        d.StreamTemperatureLimits(1, 1) = 250.0;
    }
    // Call this after unpacking. The unit is closed first so that everything printed has reached
    // the file before it is read back, and nothing more can be printed through it afterwards.
    std::vector<std::string> Report() {
        numberedUnits.Close(kMainUnit);
        return fixtures::ReadLines(report_);
    }
    // The directory must be declared before the report path, because members are initialised in
    // order of declaration and the path is built from it.
    fixtures::ScratchDirectory dir_;
    std::string report_ = dir_ / "CASE.VYP";
};

TEST_F(PureLiquidLimitTest, UpperLimitAboveTheBoilingPointIsLoweredWithWarningP37) {
    // The limit of 400 K is above the 350 K boiling point, so the unpacked set gets 350.
    dataSetInputStore().StreamTemperatureLimits(2, 1) = 400.0;
    Unpack(1);
    EXPECT_NEAR(propertyWorkArrays().DataSetTemperatureLimits(2, 1), 350.0, 1e-9);
    EXPECT_EQ(status_(kRunWarnings), 1);
    const std::vector<std::string> lines = Report();
    bool found = false;
    for (const std::string& line : lines)
        found = found || line.find("BOILING POINT  76.9C / 170.3F") != std::string::npos;
    EXPECT_TRUE(found) << ::testing::PrintToString(lines);
}

TEST_F(PureLiquidLimitTest, LimitAtOrBelowTheBoilingPointOrNoBoilingPointChangesNothing) {
    struct Case {
        const char* label;
        Real upper_K;
        Int rows;
    };
    // In the first case 340 K is already under the boiling point of 350 K. In the second the limit
    // of 400 K would be lowered, but with no saturation rows there is no boiling point to compare
    // it with.
    for (const Case& c : {Case{"below", 340.0, 2}, Case{"no saturation table", 400.0, 0}}) {
        SCOPED_TRACE(c.label);
        ClearMessageLog(status_);
        dataSetInputStore().StreamTemperatureLimits(2, 1) = c.upper_K;
        propertyWorkArrays().SaturationPointCount(1) = c.rows;
        Unpack(1);
        EXPECT_EQ(propertyWorkArrays().DataSetTemperatureLimits(2, 1), c.upper_K);
        EXPECT_EQ(status_(kRunWarnings), 0);
    }
}

TEST_F(PureLiquidLimitTest, RecordedP37CarriesTheBoilingPoint) {
    // Undoes the printing mode chosen in SetUp, so that the same warning goes to the message log
    // and its parameter can be read in kelvin.
    propertyPackageModes.HostModeFlag = 1;
    dataSetInputStore().StreamTemperatureLimits(2, 1) = 400.0;
    Unpack(1);
    ASSERT_EQ(Logged(), std::vector<Int>{kPackageWarning});
    EXPECT_NEAR(messageLog.realParameters(1, 1), 350.0, 1e-9);
}

// Sets, points, rows and positions of the input store outside their tables
// are skipped: nothing is written past a table, the rest is unpacked.
TEST_F(UnpackTest, IndicesOutsideTheirTablesAreSkipped) {
    struct Case {
        const char* label;
        // The lambdas below capture nothing and so convert to this plain function pointer.
        void (*spoil)(DataSetInputStore&);
    };
    const Case cases[] = {
        {"set range beyond 40", [](DataSetInputStore& d) { d.StreamLastDataSet(1) = 45; }},
        {"liquid range beyond 24", [](DataSetInputStore& d) { d.PhaseLastPoint(kLiquid, 1) = 30; }},
        {"negative first point", [](DataSetInputStore& d) { d.PhaseFirstPoint(kLiquid, 1) = -3; }},
        {"vapour rows before row 1",
         [](DataSetInputStore& d) {
             d.PhaseFirstPoint(kVapour, 1) = 0;
             d.PhaseLastPoint(kVapour, 1) = 30;
         }},
        {"second liquid beyond 24",
         [](DataSetInputStore& d) {
             d.SecondLiquidPresent(1) = 1;
             d.PhaseFirstPoint(kSecondLiquid, 1) = 20;
             d.PhaseLastPoint(kSecondLiquid, 1) = 27;
         }},
        {"T-h-x count beyond 26", [](DataSetInputStore& d) { d.DataSetEnthalpyPointCount(1) = 27; }},
        {"point count beyond 26", [](DataSetInputStore& d) { d.DataSetPointCount(1) = 40; }},
        {"position beyond 20", [](DataSetInputStore& d) { d.ComponentSetNumberInStream(1) = 21; }},
        {"component range beyond 20", [](DataSetInputStore& d) { d.StreamComponentSetRange(2, 1) = 22; }},
        {"component count beyond 20", [](DataSetInputStore& d) { d.StreamComponentCount(1) = 25; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        GiveSets(1, 1, 1, 2, 10);
        GiveComponents(1, 1, 2, {18.015, 46.069});
        DataSetInputStore& d = dataSetInputStore();
        d.PhaseFirstPoint(kVapour, 1) = 6;
        d.PhaseLastPoint(kVapour, 1) = 10;
        amounts_(1) = 1.0;
        amounts_(2) = 1.0;
        // Spoiling comes last, on otherwise valid input, so that one bad index is tested at a time
        // and the helpers never loop over it.
        c.spoil(d);
        EXPECT_NO_THROW(Unpack(1));
        // An index outside its table is passed over without an error being counted. The unpacked
        // values are not compared here.
        EXPECT_EQ(status_(kRunErrors), 0);
    }
}

}  // namespace
}  // namespace pf
