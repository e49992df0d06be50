/*
 * Runs the placing of hot and cold streams into sets of layers and compares what it leaves behind:
 * the allocation and preset arrays, the set count and members in streamLayoutInput, the warnings
 * in messageLog and the trace lines. The table cases go through Allocate, which numbers the
 * streams from 1 in the order listed and leaves the results in the fixture's arrays. The layout
 * and the log are shared stores, so the fixture resets them before and after each test. Later
 * tests call the pairing pass and the grouping directly, on ranges and presets written by hand.
 */
#include "design/setup/AllocateStreamsToLayerSets.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;
using Ints = std::vector<Int>;

// Side codes as the allocation reads them. Each set expected below holds streams of a single side,
// and the negative code keeps a stream out of the preset check.
constexpr Int kHot = 1;
constexpr Int kCold = 0;
constexpr Int kAbsent = -1;

// A hot stream falls from inlet to outlet and a cold one rises, so the range is the span between
// the two, whichever is higher.
struct Stream {
    Real inlet_K, outlet_K;
    Int side;
    // Number of the stream whose layers this one shares. Its own number means alone in its layers,
    // 0 means no wish.
    Int preset;
};

//! One warning 68: the two streams and their overlap [K].
struct Overlap {
    // The order matters, as the two are compared with the first and second integer parameter of
    // the message. The preset check puts the stream that holds the link first (2, 1), the later
    // placing gives (1, 2).
    Int a, b;
    Real overlap_K;
};

// One run of the allocation: the streams going in and the complete state expected afterwards.
struct Case {
    const char* label;
    std::vector<Stream> streams;
    // Per stream the lowest stream number in its set, or 0 if it has the set to itself.
    Ints allocation;
    // A stream that joined a set names the set's lowest stream here, even if it came in with 0. A
    // link dropped for its overlap is back at 0, while an own number or a number that names no
    // stream stays as it was.
    Ints presetsAfter;
    Int setCount;
    // Sets stand in the order they were opened, but the members within a set in ascending stream
    // number.
    std::vector<Ints> members;  // per set, its members in order
    std::vector<Overlap> warnings;
    Lines trace;  // after the two headings; empty: not checked
};

// Streams without a preset are placed widest range first. In the first case stream 3 spans 290 -
// 220 = 70 K and opens set 1; streams 1 and 2 span 20 K each, so 1 opens set 2 and 2 joins it, its
// 250 K lying below 280 K. The overlap cases move the inlet of stream 2 past the outlet of stream
// 1: 280.05 - 280 = 0.05 K still shares, with a warning, 280.15 - 280 = 0.15 K does not. A preset
// group goes ahead of wider streams, so there the 70 K stream gets set 2.
const Case kCases[] = {
    {"HotStreamsApartShareOneSetTheColdIsAlone",
     {{300.0, 280.0, kHot, 0}, {250.0, 230.0, kHot, 0}, {220.0, 290.0, kCold, 0}},
     {1, 1, 0},
     {0, 1, 0},
     2,
     {{3}, {1, 2}},
     {},
     {" ALLOCATE STREAM  3 TO NEW LAYER  1", " ALLOCATE STREAM  1 TO NEW LAYER  2", " ALLOCATE STREAM  2 TO LAYER  2"}},
    {"AnOverlapOfFiveHundredthsSharesWithAWarning",
     {{300.0, 280.0, kHot, 0}, {280.05, 260.0, kHot, 0}, {220.0, 290.0, kCold, 0}},
     {1, 1, 0},
     {0, 1, 0},
     2,
     {{3}, {1, 2}},
     {{1, 2, 0.05}},
     {}},
    {"AnOverlapOfFifteenHundredthsKeepsTheSetsApart",
     {{300.0, 280.0, kHot, 0}, {280.15, 260.0, kHot, 0}, {220.0, 290.0, kCold, 0}},
     {0, 0, 0},
     {0, 0, 0},
     3,
     {{3}, {2}, {1}},
     {},
     {}},
    {"TouchingRangesShareWithoutAWarning",
     {{300.0, 280.0, kHot, 0}, {280.0, 260.0, kHot, 0}, {220.0, 290.0, kCold, 0}},
     {1, 1, 0},
     {0, 1, 0},
     2,
     {{3}, {1, 2}},
     {},
     {}},
    {"APresetPairOverlappingByFiveHundredthsIsWarnedTwice",
     {{300.0, 280.0, kHot, 0}, {280.05, 260.0, kHot, 1}, {220.0, 290.0, kCold, 0}},
     {1, 1, 0},
     {0, 1, 0},
     2,
     {{1, 2}, {3}},
     {{2, 1, 0.05}, {1, 2, 0.05}},
     {" STREAMS  2 AND  1 HAVE BEEN PRE-SET AS IN SAME LAYERS", " ALLOCATE STREAM  2 AND  1 TO NEW LAYER  1",
      " ALLOCATE OTHER STREAMS, THOSE WITH LARGEST TEMP.RANGES FIRST", " ALLOCATE STREAM  3 TO NEW LAYER  2"}},
    {"APresetLinkOverlappingByFiveKelvinIsDropped",
     {{300.0, 280.0, kHot, 0}, {285.0, 260.0, kHot, 1}, {220.0, 290.0, kCold, 0}},
     {0, 0, 0},
     {0, 0, 0},
     3,
     {{3}, {2}, {1}},
     {{2, 1, 5.0}},
     {" STREAMS  2 AND  1 HAVE BEEN PRE-SET AS IN SAME LAYERS",
      " ALLOCATE OTHER STREAMS, THOSE WITH LARGEST TEMP.RANGES FIRST", " ALLOCATE STREAM  3 TO NEW LAYER  1",
      " ALLOCATE STREAM  2 TO NEW LAYER  2", " ALLOCATE STREAM  1 TO NEW LAYER  3"}},
    {"AStreamPresetAloneTakesNoOther",
     {{300.0, 280.0, kHot, 1}, {250.0, 230.0, kHot, 0}, {220.0, 290.0, kCold, 0}},
     {0, 0, 0},
     {1, 0, 0},
     3,
     {{1}, {3}, {2}},
     {},
     {" STREAM  1 HAS BEEN PRE-SET AS ALONE IN ITS LAYERS", " ALLOCATE STREAM  1 AS ONLY STREAM IN LAYER  1",
      " ALLOCATE STREAM  3 TO NEW LAYER  2", " ALLOCATE STREAM  2 TO NEW LAYER  3"}},
    {"AStreamNamingOnePresetAloneJoinsIt",
     {{300.0, 280.0, kHot, 1}, {250.0, 230.0, kHot, 1}, {220.0, 290.0, kCold, 0}},
     {1, 1, 0},
     {1, 1, 0},
     2,
     {{1, 2}, {3}},
     {},
     {}},
    {"AnotherSetThatFitsIsNoted",
     {{400.0, 380.0, kHot, 0}, {390.0, 300.0, kHot, 0}, {250.0, 240.0, kHot, 0}, {200.0, 395.0, kCold, 0}},
     {0, 2, 2, 0},
     {0, 0, 2, 0},
     3,
     {{4}, {2, 3}, {1}},
     {},
     {" ALLOCATE STREAM  4 TO NEW LAYER  1", " ALLOCATE STREAM  2 TO NEW LAYER  2",
      " ALLOCATE STREAM  1 TO NEW LAYER  3", " ALLOCATE STREAM  3 TO LAYER  2",
      " ( NOTE: STREAM  3 COULD ALSO HAVE GONE IN LAYER  3 )"}},
    {"EqualRangesPlaceTheLowerNumberFirst",
     {{220.0, 290.0, kCold, 0}, {300.0, 280.0, kHot, 0}, {260.0, 240.0, kHot, 0}},
     {0, 2, 2},
     {0, 0, 2},
     2,
     {{1}, {2, 3}},
     {},
     {" ALLOCATE STREAM  1 TO NEW LAYER  1", " ALLOCATE STREAM  2 TO NEW LAYER  2", " ALLOCATE STREAM  3 TO LAYER  2"}},
    // An input of 0 for "the stream whose layers it shares" arrives as 21,
    // which names no stream: no link, the range rule places the stream.
    {"APresetNamingNoStreamLinksNothing",
     {{300.0, 280.0, kHot, 21}, {250.0, 230.0, kHot, 0}, {220.0, 290.0, kCold, 0}},
     {1, 1, 0},
     {21, 1, 0},
     2,
     {{3}, {1, 2}},
     {},
     {" ALLOCATE STREAM  3 TO NEW LAYER  1", " ALLOCATE STREAM  1 TO NEW LAYER  2", " ALLOCATE STREAM  2 TO LAYER  2"}},
};

class LayerSets : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    // Being static, this cannot reach the fixture's status, so a local one serves for the call.
    static void Clean() {
        ResetStore(streamLayoutInput);
        ResetStore(designStatusWords);
        RunStatus status{};
        ClearMessageLog(status);
    }

    //! Runs the allocation of the streams with the 80-column unit as trace.
    void Allocate(const std::vector<Stream>& streams) {
        // Stream numbers and the design arrays count from 1, the vector from 0, hence the s - 1
        // below.
        const Int n = static_cast<Int>(streams.size());
        for (Int s = 1; s <= n; ++s) {
            const Stream& v = streams[static_cast<std::size_t>(s - 1)];
            inlet(s) = v.inlet_K;
            outlet(s) = v.outlet_K;
            side(s) = v.side;
            presets(s) = v.preset;
        }
        // Cleared with the fixture's own status, so that the entries and counts checked afterwards
        // belong to this run.
        ClearMessageLog(status);
        AllocateStreamsToLayerSets(units.pc, ReportUnits::kColumns, n, inlet, outlet, side, presets, allocation,
                                   status);
    }

    ReportUnits units;
    RunStatus status{};
    DesignStreamReals inlet{};
    DesignStreamReals outlet{};
    DesignStreamInts side{};
    DesignStreamInts presets{};
    // The 99 marks elements that were not written: a 0 read after a run was put there by the code
    // under test.
    DesignStreamInts allocation{FillWith, 99};
};

class LayerSetCase : public LayerSets, public ::testing::WithParamInterface<Case> {};

// Checks the arrays first, then the layout store, the message log and last the trace, which some
// cases leave out.
TEST_P(LayerSetCase, FormsTheSetsTheirMembersAndWarnings) {
    const Case& c = GetParam();
    // A member left by an earlier run of the deck is not kept.
    streamLayoutInput.LayerSetMembers(5, 7) = 9;
    Allocate(c.streams);

    const std::size_t n = c.streams.size();
    for (std::size_t s = 1; s <= n; ++s) {
        EXPECT_EQ(allocation(static_cast<Int>(s)), c.allocation[s - 1]) << "allocation of stream " << s;
        EXPECT_EQ(presets(static_cast<Int>(s)), c.presetsAfter[s - 1]) << "preset of stream " << s;
    }
    const StreamLayoutInput& layout = streamLayoutInput;
    EXPECT_EQ(layout.LayerSetCount, c.setCount);
    // Goes through the whole table, unused slots and sets past the count included. The 9 planted
    // in set 7 must therefore read 0, as no case forms more than three sets.
    for (Int k = 1; k <= StreamLayoutInput::MaxLayerSets; ++k) {
        const Ints expected =
            k <= static_cast<Int>(c.members.size()) ? c.members[static_cast<std::size_t>(k - 1)] : Ints{};
        for (Int m = 1; m <= StreamLayoutInput::MaxLayerSetMembers; ++m) {
            const Int want = m <= static_cast<Int>(expected.size()) ? expected[static_cast<std::size_t>(m - 1)] : 0;
            EXPECT_EQ(layout.LayerSetMembers(m, k), want) << "member " << m << " of set " << k;
        }
    }

    // Stops here on a mismatch, because the loop below reads as many log entries as there are
    // warnings expected.
    ASSERT_EQ(messageLog.entryCount, static_cast<Int>(c.warnings.size()));
    EXPECT_EQ(status(kRunWarnings), static_cast<Int>(c.warnings.size()));
    EXPECT_EQ(status(kRunErrors), 0);
    for (std::size_t w = 0; w < c.warnings.size(); ++w) {
        const Int entry = static_cast<Int>(w + 1);
        EXPECT_EQ(messageLog.numbers(entry), msg::TemperatureRangesOverlap.logged);
        EXPECT_EQ(messageLog.integerParameters(1, entry), c.warnings[w].a);
        EXPECT_EQ(messageLog.integerParameters(2, entry), c.warnings[w].b);
        EXPECT_NEAR(messageLog.realParameters(1, entry), c.warnings[w].overlap_K, 1e-9);
    }

    // Nothing may follow the trace comparison, since cases without trace lines leave the test
    // here.
    if (c.trace.empty()) return;
    Lines expected = {"", " *** SET COMPOSITE HOT AND COLD STREAMS", "",
                      " *** CHECK FOR MULTIPLE STREAMS IN THE SAME SET OF LAYERS"};
    expected.insert(expected.end(), c.trace.begin(), c.trace.end());
    // The trace unit also gets each warning 68 printed; compare the trace
    // lines of the allocation only.
    Lines trace;
    for (const std::string& line : units.Lines(ReportUnits::kColumns)) {
        // The indented lines continue the text of a warning. A blank line kept just before it
        // belongs to the warning too and is taken out again; without that the comparison would
        // find an extra empty line.
        if (line.starts_with(" WARNING 68") || line.starts_with("             ")) {
            if (!trace.empty() && trace.back().empty()) trace.pop_back();
            continue;
        }
        trace.push_back(line);
    }
    EXPECT_EQ(trace, expected);
}

// The label becomes the test name, so it has to be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LayerSetCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LayerSets, TwoStreamsFormNoSetAndTraceOnlyTheHeadings) {
    // A value the allocation would not arrive at for two streams, so finding it again shows the
    // count was left alone.
    streamLayoutInput.LayerSetCount = 7;
    Allocate({{300.0, 280.0, kHot, 0}, {250.0, 230.0, kHot, 0}});
    EXPECT_EQ(allocation(1), 0);
    EXPECT_EQ(allocation(2), 0);
    EXPECT_EQ(allocation(3), 99);                   // only streams 1 and 2 are cleared
    EXPECT_EQ(streamLayoutInput.LayerSetCount, 7);  // not written
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), (Lines{"", " *** SET COMPOSITE HOT AND COLD STREAMS", "",
                                                         " *** CHECK FOR MULTIPLE STREAMS IN THE SAME SET OF LAYERS"}));
}

TEST_F(LayerSets, ASetKeepsTwelveMembersAndTheAllocationHoldsThemAll) {
    // Fourteen hot streams 10 K apart, each 5 K wide, and one cold stream.
    std::vector<Stream> streams;
    // Stream 1 runs from 490 to 485 K, stream 2 from 480 to 475 K and stream 14 from 360 to 355 K,
    // which leaves 5 K between neighbours and no overlap. The cold stream spans 280 K and so takes
    // set 1, the hot ones share set 2.
    for (Int s = 1; s <= 14; ++s) {
        const Real top = 500.0 - 10.0 * static_cast<Real>(s);
        streams.push_back({top, top - 5.0, kHot, 0});
    }
    streams.push_back({200.0, 480.0, kCold, 0});
    Allocate(streams);
    EXPECT_EQ(streamLayoutInput.LayerSetCount, 2);
    for (Int m = 1; m <= StreamLayoutInput::MaxLayerSetMembers; ++m)
        EXPECT_EQ(streamLayoutInput.LayerSetMembers(m, 2), m);
    // Streams 13 and 14 find no slot in the member table, yet their allocation still names stream
    // 1 as the head of the set.
    for (Int s = 1; s <= 14; ++s) EXPECT_EQ(allocation(s), 1) << "stream " << s;
    EXPECT_EQ(allocation(15), 0);
}

TEST_F(LayerSets, AnAbsentStreamIsNotCheckedForPresetLinks) {
    // Stream 3 takes no part: its link to stream 1 draws no trace line and no
    // warning at the preset check, though the ranges overlap.
    Allocate({{300.0, 280.0, kHot, 0}, {220.0, 290.0, kCold, 0}, {295.0, 285.0, kAbsent, 1}});
    for (const std::string& line : units.Lines(ReportUnits::kColumns))
        EXPECT_FALSE(line.starts_with(" STREAMS")) << line;
}

// The pairing pass and the grouping, which the allocation never reaches.

TEST_F(LayerSets, ThePairingPassLinksStreamsOfASideThatNoStreamForbids) {
    // Cold 3 (60 K wide) and 4 (25 K) first, then hot 1 and 2 (20 K each).
    const Int n = 4;
    inlet(1) = 300.0, outlet(1) = 280.0, side(1) = kHot;
    inlet(2) = 270.0, outlet(2) = 250.0, side(2) = kHot;
    inlet(3) = 200.0, outlet(3) = 260.0, side(3) = kCold;
    inlet(4) = 265.0, outlet(4) = 290.0, side(4) = kCold;
    const LayerSetRanges ranges = RangesOfStreams(n, inlet, outlet);
    EXPECT_EQ((Ints{ranges.order(1), ranges.order(2), ranges.order(3), ranges.order(4)}), (Ints{3, 4, 1, 2}));

    // Takes the streams in the order of ranges and writes both arrays: the link into presets and
    // the group's lowest stream into allocation. Cold 3 ends at 260 K and cold 4 starts at 265 K,
    // hot 2 starts at 270 K and hot 1 ends at 280 K, so both pairs are clear of each other.
    PairStreamsSharingLayers(units.pc, ReportUnits::kColumns, ranges, side, presets, allocation, status);
    // 4 joins 3; 3 cannot join 4, which is linked to it already; 2 joins 1.
    EXPECT_EQ((Ints{presets(1), presets(2), presets(3), presets(4)}), (Ints{0, 1, 0, 3}));
    EXPECT_EQ((Ints{allocation(1), allocation(2), allocation(3), allocation(4)}), (Ints{1, 1, 3, 3}));
    EXPECT_EQ(units.Lines(ReportUnits::kColumns), (Lines{" SET STREAMS  3 AND  4 AS BEING IN SAME LAYERS",
                                                         " SET STREAMS  1 AND  2 AS BEING IN SAME LAYERS"}));
    EXPECT_EQ(messageLog.entryCount, 0);
}

TEST_F(LayerSets, ThePairingPassWarnsOfASmallOverlapAndSkipsALargeOne) {
    const Int n = 3;
    inlet(1) = 300.0, outlet(1) = 280.0, side(1) = kHot;
    inlet(2) = 285.0, outlet(2) = 279.95, side(2) = kHot;  // 5 K into stream 1: never paired with it
    inlet(3) = 280.05, outlet(3) = 275.0, side(3) = kHot;  // 0.05 K into stream 1
    const LayerSetRanges ranges = RangesOfStreams(n, inlet, outlet);
    PairStreamsSharingLayers(units.pc, 0, ranges, side, presets, allocation, status);
    // Stream 2 is passed over without a message, unlike a preset link with the same 5 K overlap,
    // which is warned of before it is dropped.
    EXPECT_EQ((Ints{presets(1), presets(2), presets(3)}), (Ints{0, 0, 1}));
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 1);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 3);
    EXPECT_NEAR(messageLog.realParameters(1, 1), 0.05, 1e-9);
}

// Links going into the grouping and the group heads expected from it, one element per stream; 0
// means in no group.
struct GroupCase {
    const char* label;
    Ints presets;
    Ints allocation;
};

// In the chain, 3 names 2 and 2 names 1, so all three get head 1. In the third case 3 and 4 form a
// group before 4's link to 2 is followed; 2 is lower and becomes the head of all three. In the
// fourth, 1 names 5 and 5 names 3, which puts 1, 3 and 5 under head 1.
const GroupCase kGroupCases[] = {
    {"AChainJoinsOneGroup", {0, 1, 2, 0, 0}, {1, 1, 1, 0, 0}},
    {"StreamsNamingEitherOfAPairJoinIt", {3, 0, 0, 1}, {1, 0, 1, 1}},
    {"AnUnplacedLowerStreamHeadsTheGroupItJoins", {0, 0, 4, 2}, {0, 2, 2, 2}},
    {"AnUnplacedStreamJoinsALowerHead", {5, 0, 0, 0, 3}, {1, 0, 1, 0, 1}},
    {"APresetNamingNoStreamLinksNothing", {21, 1, 0}, {1, 1, 0}},
};

class GroupStreams : public ::testing::TestWithParam<GroupCase> {};

// The allocation starts at 99, so the zeros expected for unlinked streams must be written by the
// grouping itself.
TEST_P(GroupStreams, HeadsEachLinkedGroupByItsLowestStream) {
    const GroupCase& c = GetParam();
    const Int n = static_cast<Int>(c.presets.size());
    DesignStreamInts presets{};
    DesignStreamInts allocation{FillWith, 99};
    for (Int s = 1; s <= n; ++s) presets(s) = c.presets[static_cast<std::size_t>(s - 1)];
    GroupStreamsSharingLayers(n, presets, allocation);
    Ints got;
    for (Int s = 1; s <= n; ++s) got.push_back(allocation(s));
    EXPECT_EQ(got, c.allocation);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupStreams, ::testing::ValuesIn(kGroupCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
