// The basic design parameters (flow directions and orientation, design
// pressures, nozzle counts and presets) and the pressure-drop basis.

#include "design/setup/SetBasicDesignParameters.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;
using Ints = std::vector<Int>;

// Tests two steps that prepare a design. SetBasicDesignParameters settles flow directions, design
// pressures, nozzle counts and the flags for preset geometry; SetDesignDpBasis uses the directions
// and the orientation to decide which streams count gravity in their pressure drop. Both work on
// global stores, which the fixture clears around each test. A test first sets up its streams, then
// overrides single values and only then runs, because the setup puts inlet pressures and
// directions back to their defaults. Stored values and printed trace lines are both checked.
constexpr Int kHot = 1;
constexpr Int kCold = 0;
constexpr Int kAbsent = -1;
constexpr Int kNotGiven = kDirectionNotGiven;

class BasicParameters : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    // Also called inside a test that runs several options. It clears the stores only; the side,
    // allocation, inlet pressure and status members keep their values.
    static void ResetAll() {
        ResetStore(exchangerBlockData);
        ResetStore(distributorGeometry);
        ResetStore(distributorWork);
        ResetStore(calculationStreamData);
        ResetStore(designStreamArrays);
        ResetStore(designControl);
        ResetStore(designStatusWords);
        RunStatus status{};
        ClearMessageLog(status);
    }

    //! Streams of the given sides, every inlet at 5 bar.
    void Streams(const Ints& sides) {
        // Must come after ResetAll, which clears the stream count, and before a test sets its own
        // directions or inlet pressures, which are overwritten here.
        exchangerBlockData.NumberOfStreams = static_cast<Int>(sides.size());
        for (Int s = 1; s <= static_cast<Int>(sides.size()); ++s) {
            // Stores count streams from 1 and the vector from 0, hence the shift.
            side(s) = sides[static_cast<std::size_t>(s - 1)];
            inletPressure(s) = 5.0e5;
            exchangerBlockData.FlowDirectionSign(s) = kNotGiven;
        }
    }

    // Option 0 runs without the geometry input and option 3 with it. The report units are created
    // afresh, so the lines returned belong to this run alone. The design pressures go in and come
    // back through the same array, so a preset has to be written there beforehand.
    Lines Run(Int option) {
        ReportUnits units;
        SetBasicDesignParameters(units.pc, ReportUnits::kColumns, option, side, allocation, inletPressure,
                                 calculationStreamData.DesignPressure, status);
        return units.Lines(ReportUnits::kColumns);
    }

    DesignStreamInts side{};
    DesignStreamInts allocation{};
    DesignStreamReals inletPressure{};
    RunStatus status{};
};

bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One expected log entry: the stream that was reset, the stream whose preset was followed, and the
// side.
struct Warning {
    Int stream, other;
    // Written as 1.0 for hot and -1.0 for cold, unlike the side codes of the streams, where cold
    // is 0.
    Real side;
};

// Directions are signs: 1 is flow from A to B, -1 from B to A, and 0 no flow. The orientation is
// positive with end A at the top.
struct DirectionCase {
    const char* label;
    Real orientation;
    Ints sides;
    Ints directions;  // as given; 10 not given
    // Holds an entry for absent streams too, which end at 0.
    Ints expected;
    Real expectedOrientation;
    std::string orientationLine;
    std::vector<Warning> warnings;
};

// With nothing preset, hot streams run downward and cold ones upward, so turning the exchanger
// over flips the signs. A preset overrides this: the first one with flow on a side sets that side,
// and the other side runs opposite. In the row with hot presets -1 and 1, stream 2 is reset to -1
// with a warning naming stream 1, and the cold stream gets 1. A preset of 0 is kept and does not
// count as the first, so there the -1 of stream 2 rules.
const DirectionCase kDirectionCases[] = {
    {"NoOrientationHotFromAColdFromB",
     NotGivenReal,
     {kHot, kCold, kHot, kCold},
     {10, 10, 10, 10},
     {1, -1, 1, -1},
     1.0,
     " SET VERTICAL EXCHANGER - END A AT TOP",
     {}},
    {"EndAAtTheBottomReversesThem",
     -1.0,
     {kHot, kCold, kHot, kCold},
     {10, 10, 10, 10},
     {-1, 1, -1, 1},
     -1.0,
     " EXCHANGER ORIENTATION PRESET - VERTICAL",
     {}},
    {"ConflictingHotPresetsWarnAndTakeTheFirst",
     NotGivenReal,
     {kHot, kHot, kCold},
     {-1, 1, 10},
     {-1, -1, 1},
     1.0,
     " SET VERTICAL EXCHANGER - END A AT TOP",
     {{2, 1, 1.0}}},
    {"ConflictingColdPresetsWarnWithTheColdSign",
     0.5,
     {kCold, kCold, kHot},
     {1, -1, 10},
     {1, 1, -1},
     0.5,
     " EXCHANGER ORIENTATION PRESET - INCLINED",
     {{2, 1, -1.0}}},
    {"AColdPresetSetsTheHotOpposite",
     0.0,
     {kHot, kCold},
     {10, 1},
     {-1, 1},
     0.0,
     " EXCHANGER ORIENTATION PRESET - HORIZONTAL",
     {}},
    {"NoFlowIsNoConflict",
     NotGivenReal,
     {kHot, kHot, kHot},
     {0, -1, 10},
     {0, -1, -1},
     1.0,
     " SET VERTICAL EXCHANGER - END A AT TOP",
     {}},
    {"OrientationCodeFourReadsVertical",
     10.0,
     {kHot, kCold, kAbsent},
     {10, 10, 10},
     {1, -1, 0},
     10.0,
     " EXCHANGER ORIENTATION PRESET - VERTICAL",
     {}},
};

class FlowDirections : public BasicParameters, public ::testing::WithParamInterface<DirectionCase> {};

// Compares the directions, the orientation and the warnings, the latter both as printed lines and
// as log entries. The logs are matched in order, so conflicts must be reported in the order of the
// row.
TEST_P(FlowDirections, FollowTheOrientationAndTheFirstPresetOfEachSide) {
    const DirectionCase& c = GetParam();
    Streams(c.sides);
    exchangerBlockData.OrientationFactor = c.orientation;
    // Replaces the not-given marks that Streams has just written, so the order of the two steps
    // matters.
    for (Int s = 1; s <= static_cast<Int>(c.directions.size()); ++s)
        exchangerBlockData.FlowDirectionSign(s) = c.directions[static_cast<std::size_t>(s - 1)];
    const Lines trace = Run(0);
    for (Int s = 1; s <= static_cast<Int>(c.expected.size()); ++s)
        EXPECT_EQ(exchangerBlockData.FlowDirectionSign(s), c.expected[static_cast<std::size_t>(s - 1)]) << s;
    EXPECT_EQ(exchangerBlockData.OrientationFactor, c.expectedOrientation);
    // Guards the iterator range below, which would run past the end of a shorter trace.
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(Lines(trace.begin(), trace.begin() + 3), (Lines{"", " *** BASIC DESIGN PARAMETERS", ""}));
    EXPECT_TRUE(Has(trace, c.orientationLine));
    // A warning 61 is printed on the trace too.
    for (const Warning& w : c.warnings)
        EXPECT_TRUE(Has(trace, " WARNING 61: SPECIFIED FLOW DIRECTION OF STREAM  " + std::to_string(w.stream) +
                                   "  IS INCOMPATIBLE WITH THAT"));
    EXPECT_EQ(status(kRunWarnings), static_cast<Int>(c.warnings.size()));
    // Stops the test before the loop reads entries that were not written; a row without warnings
    // also proves here that the log stayed empty.
    ASSERT_EQ(messageLog.entryCount, static_cast<Int>(c.warnings.size()));
    for (std::size_t w = 0; w < c.warnings.size(); ++w) {
        const Int entry = static_cast<Int>(w) + 1;
        EXPECT_EQ(messageLog.numbers(entry), msg::FlowDirectionReset.logged);
        EXPECT_EQ(messageLog.integerParameters(1, entry), c.warnings[w].stream);
        EXPECT_EQ(messageLog.integerParameters(2, entry), c.warnings[w].other);
        EXPECT_EQ(messageLog.realParameters(1, entry), c.warnings[w].side);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FlowDirections, ::testing::ValuesIn(kDirectionCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Checks the text for the three kinds of stream in one run. The default orientation has end A at
// the top, so the hot stream runs from A to B and the cold one back.
TEST_F(BasicParameters, TheTraceNamesEachStreamsKindAndDirection) {
    Streams({kHot, kCold, kAbsent});
    const Lines trace = Run(0);
    EXPECT_TRUE(Has(trace, " STREAM  1 IS A HOT STREAM:   FLOW FROM A TO B  "));
    EXPECT_TRUE(Has(trace, " STREAM  2 IS A COLD STREAM:  FLOW FROM B TO A  "));
    // Not present and no direction given: no flow, as the routine ends it.
    EXPECT_TRUE(Has(trace, " STREAM  3 IS NOT PRESENT:    NO FLOW IN EXCHGR."));
    EXPECT_EQ(exchangerBlockData.FlowDirectionSign(3), 0);
}

// Pressures are in Pa, and the line is the one expected last on the trace.
struct PressureCase {
    const char* label;
    Real preset_Pa, inlet_Pa, expected_Pa;
    std::string line;
};

// The rule is 1.25 times the inlet pressure, but at least 1 bar: 20 bar gives 25, while 0.7 bar
// would give 0.875 and is lifted to 1. A preset of 30 bar is taken as it is, and one of 5000 Pa is
// too small to count. An inlet that is not a number must end at 1 bar instead of spreading into
// the design pressure.
const PressureCase kPressureCases[] = {
    {"APresetOf5000PaIsIgnored", 5000.0, 20.0e5, 25.0e5,
     "          SET DESIGN PRESSURE = 1.25 * INLET PRESSURE =  25.0 BAR"},
    {"APresetIsKept", 30.0e5, 20.0e5, 30.0e5, "          DESIGN PRESSURE : PRESET VALUE =  30.0 BAR"},
    {"ZeroPointSevenBarGivesOneBar", NotGivenReal, 0.7e5, 1.0e5,
     "          SET DESIGN PRESSURE = 1 BAR FOR VACUUM OPERATION"},
    {"AnInletThatIsNotANumberGivesOneBar", NotGivenReal, std::numeric_limits<Real>::quiet_NaN(), 1.0e5,
     "          SET DESIGN PRESSURE = 1 BAR FOR VACUUM OPERATION"},
};

class DesignPressures : public BasicParameters, public ::testing::WithParamInterface<PressureCase> {};

// Uses a single stream, so that its pressure line is the last one on the trace and can be picked
// with back().
TEST_P(DesignPressures, AreTheirPresetsOrAQuarterAboveTheInletAndAtLeastOneBar) {
    const PressureCase& c = GetParam();
    Streams({kHot});
    inletPressure(1) = c.inlet_Pa;
    calculationStreamData.DesignPressure(1) = c.preset_Pa;
    const Lines trace = Run(0);
    EXPECT_DOUBLE_EQ(calculationStreamData.DesignPressure(1), c.expected_Pa);
    // Calling back() on an empty vector is undefined, so the test must stop first.
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), c.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignPressures, ::testing::ValuesIn(kPressureCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Four exchangers in parallel, two per unit: two nozzles where none is given,
// twice the count for a twin type, none for a direct type; in every option.
TEST_F(BasicParameters, NozzleCountsAreCompletedDoubledForTwinsAndZeroedForDirectTypes) {
    // The counts must come out the same with and without the geometry input.
    for (const Int option : {0, 3}) {
        // Needed in each pass: counts are completed in place, so the 6 nozzles left by option 0
        // would be doubled again to 12 under option 3.
        ResetAll();
        Streams({kHot, kCold});
        exchangerBlockData.NumberOfExchangers = 4.0;
        distributorWork.ExchangersPerUnit = 2.0;
        DistributorGeometry& dg = distributorGeometry;
        dg.DistributorType(1, kPresetInlet) = 1;
        dg.DistributorType(1, kPresetOutlet) = 12;
        dg.NozzleCount(1, kPresetOutlet) = 3;
        dg.DistributorType(2, kPresetInlet) = 8;
        dg.NozzleCount(2, kPresetInlet) = 5;
        // A negative type must count as a twin like its positive form: no count is given, so the
        // default 4 / 2 = 2 is doubled to 4.
        dg.DistributorType(2, kPresetOutlet) = -14;
        Run(option);
        EXPECT_EQ(dg.NozzleCount(1, kPresetInlet), 2) << option;
        // The 3 nozzles given for twin type 12 become 6. Under option 0 the type itself ends at 0,
        // so the doubling has to happen before the types are cleared.
        EXPECT_EQ(dg.NozzleCount(1, kPresetOutlet), 6) << option;
        // A direct type has no nozzles, and the 5 given are dropped.
        EXPECT_EQ(dg.NozzleCount(2, kPresetInlet), 0) << option;
        EXPECT_EQ(dg.NozzleCount(2, kPresetOutlet), 4) << option;
        // Without the distributor input its types are cleared.
        EXPECT_EQ(dg.DistributorType(1, kPresetOutlet), option == 0 ? 0 : 12) << option;
    }
}

// Option 3 takes the sizes, layer counts and distributors of the input.
TEST_F(BasicParameters, PresetsComeFromTheInputAndLayerCountsAreSharedInASet) {
    Streams({kHot, kHot, kCold, kCold});
    ExchangerBlockData& eb = exchangerBlockData;
    DistributorGeometry& dg = distributorGeometry;
    eb.NumberOfExchangers = 2.0;
    eb.EffectiveWidth = 1.2;
    eb.LayersPerStream(2) = 40.0;
    eb.LayersPerStream(4) = 12.0;
    eb.MainFinSlots(1, 1) = -3;
    eb.MainFinSlots(3, 1) = 2;
    // Equal allocation values put streams 1 and 2 in one set; stream 1, the lower number, is its
    // head.
    allocation(1) = 1;
    allocation(2) = 1;
    // Stream 1: a full end (width fixed) and a twin end by dimension B.
    dg.DistributorType(1, kPresetInlet) = 1;
    dg.DistributorType(1, kPresetOutlet) = 12;
    dg.DimensionB(1, kPresetOutlet) = 0.3;
    dg.NozzleDiameter(1, kPresetOutlet) = 0.1;
    // Stream 3: side-entry types 4 and 6 by dimension A.
    dg.DistributorType(3, kPresetInlet) = 4;
    dg.DimensionA(3, kPresetInlet) = 0.15;
    dg.DistributorType(3, kPresetOutlet) = -6;
    dg.DimensionA(3, kPresetOutlet) = 0.2;
    // The two inlet pads are given opposite signs on purpose; the sign kept for the inlet must be
    // that of pad 2.
    dg.InletPadFin1(3) = -1;
    dg.InletPadFin2(3) = 4;
    dg.OutletPadFin2(3) = -2;
    // A leftover value, there to show that the run sets the wall thickness back to zero.
    designControl.HeaderWallThickness(1) = 0.01;
    Run(3);

    const DesignStreamArrays& ds = designStreamArrays;
    const DesignControl& dc = designControl;
    EXPECT_EQ(ds.ParallelCountPreset, 1);
    EXPECT_EQ(ds.WidthFixed, 1);
    EXPECT_EQ(ds.EffectiveLengthPreset, 0);
    // Stream 2's count goes to its head, stream 1; stream 4 keeps its own.
    EXPECT_EQ(ds.StreamLayersFixed(1), 1);
    EXPECT_EQ(ds.StreamLayersFixed(2), 1);
    EXPECT_EQ(ds.StreamLayersFixed(3), 0);
    EXPECT_EQ(ds.StreamLayersFixed(4), 1);
    // Streams 1, 2 and 4 count as fixed, although layers were given only for 2 and 4.
    EXPECT_EQ(ds.FixedLayerStreamCount, 3);
    EXPECT_EQ(eb.LayersPerStream(1), 40.0);
    EXPECT_EQ(ds.MainFinPresetSign(1), -1);
    EXPECT_EQ(ds.MainFinPresetSign(3), 1);

    EXPECT_EQ(ds.InletTypePreset(1), 1);
    EXPECT_EQ(ds.OutletTypePreset(1), 1);
    EXPECT_EQ(ds.InletTypePreset(2), 0);
    EXPECT_EQ(ds.PortWidthGiven(1, kPresetInlet), 1);
    // A full end spans the exchanger width, so its dimension B is filled in from the effective
    // width of 1.2.
    EXPECT_EQ(dg.DimensionB(1, kPresetInlet), 1.2);
    EXPECT_EQ(ds.NozzleBoreGiven(1, kPresetOutlet), 1);
    EXPECT_EQ(ds.NozzleBoreGiven(1, kPresetInlet), 0);
    EXPECT_EQ(ds.DistributorLengthGiven(3, kPresetOutlet), 1);
    // The header size follows the port: dimension B for the end types of stream 1 and dimension A
    // for the side entries of stream 3. The maximum is the larger of inlet and outlet, 1.2 of 1.2
    // and 0.3 for stream 1, and stays 0 for stream 2, which has no distributor.
    EXPECT_EQ(dc.BasicHeaderDiameter(1, kPresetInlet), 1.2);
    EXPECT_EQ(dc.BasicHeaderDiameter(1, kPresetOutlet), 0.3);
    EXPECT_EQ(dc.MaxHeaderDiameter(1), 1.2);
    EXPECT_EQ(dc.HeaderWallThickness(1), 0.0);
    EXPECT_EQ(dc.BasicHeaderDiameter(3, kPresetInlet), 0.15);
    EXPECT_EQ(dc.BasicHeaderDiameter(3, kPresetOutlet), 0.2);
    EXPECT_EQ(dc.MaxHeaderDiameter(3), 0.2);
    EXPECT_EQ(dc.MaxHeaderDiameter(2), 0.0);
    EXPECT_EQ(ds.InletPadFinPresetSign(3), 1);
    EXPECT_EQ(ds.OutletPadFinPresetSign(3), -1);
}

// The counterpart of the option 3 test: similar input is present in the stores, but under option 0
// none of it may raise a preset flag, not even through the layer count shared in a set.
TEST_F(BasicParameters, WithoutTheGeometryOptionNothingIsPreset) {
    Streams({kHot, kHot});
    exchangerBlockData.NumberOfExchangers = 2.0;
    exchangerBlockData.LayersPerStream(1) = 10.0;
    distributorGeometry.DistributorType(1, kPresetInlet) = 3;
    distributorGeometry.NozzleDiameter(1, kPresetInlet) = 0.1;
    allocation(1) = 1;
    allocation(2) = 1;
    Run(0);
    const DesignStreamArrays& ds = designStreamArrays;
    EXPECT_EQ(ds.ParallelCountPreset, 0);
    EXPECT_EQ(ds.StreamLayersFixed(1), 0);
    EXPECT_EQ(ds.StreamLayersFixed(2), 0);
    EXPECT_EQ(ds.FixedLayerStreamCount, 0);
    EXPECT_EQ(ds.InletTypePreset(1), 0);
    EXPECT_EQ(ds.NozzleBoreGiven(1, kPresetInlet), 0);
}

// The directions here are final signs, as the earlier step would leave them, so none is marked as
// not given.
struct GravityCase {
    const char* label;
    Real orientation;
    Int option;
    Ints directions;
    // Only option 2 looks at this value.
    std::vector<Real> qualityRise;  // outlet minus inlet
    Ints expected;
    Lines trace;  // after the routines before it
};

// Flow is upward when orientation and direction have opposite signs. Option 1 flags upward and
// stagnant streams: with orientation 1, directions 1, -1 and 0 give flags 0, 1 and 1. Option 2
// also wants the quality to rise by more than 0.01, so 0.011 counts and 0.01 does not, and a
// downward stream is left out even with a rise of 1.0.
const GravityCase kGravityCases[] = {
    {"OptionOneFlagsUpflowAndNoFlow",
     1.0,
     1,
     {1, -1, 0},
     {0.0, 0.0, 0.0},
     {0, 1, 1},
     {"", " *** DESIGN BASED ON FRICTIONAL PRESSURE DROP ONLY, ", "     EXCEPT FOR STREAM(S)   2  3",
      "     FOR WHICH IT IS BASED ON FRICTION + GRAVITATION"}},
    {"OptionTwoNeedsAQualityRiseAboveAHundredth",
     -1.0,
     2,
     {1, 1, -1},
     {0.011, 0.01, 1.0},
     {1, 0, 0},
     {"", " *** DESIGN BASED ON FRICTIONAL PRESSURE DROP ONLY, ", "     EXCEPT FOR STREAM(S)   1",
      "     FOR WHICH IT IS BASED ON FRICTION + GRAVITATION"}},
    {"OrientationCodeFourHasNoGravity",
     10.0,
     1,
     {1, -1},
     {0.0, 0.0},
     {0, 0},
     {"", " *** DESIGN BASED ON FRICTIONAL PRESSURE DROP ONLY FOR ALL STREAMS", "", "     EXCHANGER IS HORIZONTAL"}},
    {"OptionTwoWithoutBoilingUpflow",
     1.0,
     2,
     {-1},
     {0.0},
     {0},
     {"", " *** DESIGN BASED ON FRICTIONAL PRESSURE DROP ONLY FOR ALL STREAMS", "",
      "     ITEM 023.4 = 2, BUT NO UPFLOW BOILING STREAMS"}},
    {"OptionZeroHasNone",
     1.0,
     0,
     {-1},
     {0.5},
     {0},
     {"", " *** DESIGN BASED ON FRICTIONAL PRESSURE DROP ONLY FOR ALL STREAMS", ""}},
};

class GravityBasis : public BasicParameters, public ::testing::WithParamInterface<GravityCase> {};

// Sets the stores directly instead of using Streams, since the basis needs no sides or pressures.
// The whole trace is compared, so an extra or missing blank line fails the test too.
TEST_P(GravityBasis, FlagsTheStreamsWhoseDesignDropIncludesGravitation) {
    const GravityCase& c = GetParam();
    const Int n = static_cast<Int>(c.directions.size());
    exchangerBlockData.NumberOfStreams = n;
    exchangerBlockData.OrientationFactor = c.orientation;
    calculationStreamData.PressureDropType = c.option;
    DesignStreamReals inlet{};
    DesignStreamReals outlet{};
    for (Int s = 1; s <= n; ++s) {
        exchangerBlockData.FlowDirectionSign(s) = c.directions[static_cast<std::size_t>(s - 1)];
        // The inlet qualities stay at zero, so the outlet value is the rise itself.
        outlet(s) = c.qualityRise[static_cast<std::size_t>(s - 1)];
        // Neither 0 nor 1, so a flag that the call fails to write is seen.
        calculationStreamData.GravityHeadFlag(s) = 7;
    }
    ReportUnits units;
    SetDesignDpBasis(ReportUnits::kColumns, inlet, outlet);
    for (Int s = 1; s <= n; ++s)
        EXPECT_EQ(calculationStreamData.GravityHeadFlag(s), c.expected[static_cast<std::size_t>(s - 1)]) << s;
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), c.trace);
}

INSTANTIATE_TEST_SUITE_P(Cases, GravityBasis, ::testing::ValuesIn(kGravityCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Twenty flagged streams: nineteen labels on the line, the twentieth on a line
// of its own after a blank line.
TEST_F(BasicParameters, TheTwentiethLabelTakesALineOfItsOwn) {
    // Orientation 1 with direction -1 makes all twenty streams flow upward, and option 1 flags
    // them whatever their quality, so empty quality arrays are enough.
    exchangerBlockData.NumberOfStreams = 20;
    exchangerBlockData.OrientationFactor = 1.0;
    calculationStreamData.PressureDropType = 1;
    for (Int s = 1; s <= 20; ++s) exchangerBlockData.FlowDirectionSign(s) = -1;
    ReportUnits units;
    SetDesignDpBasis(ReportUnits::kColumns, DesignStreamReals{}, DesignStreamReals{});
    const Lines trace = units.Lines(ReportUnits::kColumns);
    // The lines are read by index below, so the count must be right before they are touched.
    ASSERT_EQ(trace.size(), 6u);
    EXPECT_EQ(trace[2], "     EXCEPT FOR STREAM(S)   1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19");
    EXPECT_EQ(trace[3], "");
    EXPECT_EQ(trace[4], " 20");
}

}  // namespace
}  // namespace pf
