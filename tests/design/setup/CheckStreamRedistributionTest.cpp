// The redistribution check on composite curves filled by hand: the extra point
// that separates neighbours of one layer set, and the choice of the stream
// that fills each free region.

#include "design/setup/CheckStreamRedistribution.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/common/ReportUnitsFixture.hpp"
#include "tests/design/setup/LinearCompositeCurves.hpp"

namespace pf {
namespace {

using fixtures::Composites;
using fixtures::CurveStream;
using fixtures::ReportUnits;
using Lines = std::vector<std::string>;
using Ints = std::vector<Int>;

constexpr Int kHot = 1;
constexpr Int kCold = 0;

// Position in the case's list gives the stream number. The defaults describe a hot stream that is
// alone in its set, without a preset and free to be redistributed.
struct Stream {
    CurveStream curve;
    Int side = kHot;
    Int allocation = 0;
    Int preset = 0;
    Int redistributionPreset = 0;
};

//! Per stream the redistribution code, partner and point expected.
struct Outcome {
    // The partner is the stream beside whose region the moved stream is put, and the point is the
    // one next to that partner's end. Before a stream that starts at 6 it is 6 - 1 = 5; after one
    // that ends at 4 it is 4 + 1 = 5.
    Int stream, code, partner, point;
};

struct Case {
    const char* label;
    Int points;
    std::vector<Stream> streams;
    // Streams left out are still checked, for zero in code, partner and point alike.
    std::vector<Outcome> redistributed;  // every other stream keeps code 0
    // Other lines may stand between these, but a line listed twice must also occur twice.
    Lines present;                       // trace lines expected, in this order
    // Matched anywhere within a line, so a fragment is enough to rule out a whole family of
    // messages.
    Lines absent;                        // texts no trace line holds
};

// Eleven points: the load fraction of point i is (i - 1) / 10. Cold streams 4
// and 5 span every point; cold stream 3 starts half-way, so the region before
// it holds half the load.
const Stream kHotOne{{1, 11, 1.0, 2.0e4, 1.0e4}, kHot};
// A second hot stream over the full length keeps the hot side from counting as a single stream,
// and neither of the two leaves a region free, so the cold side decides these cases.
const Stream kHotTwo{{1, 11, 1.0, 2.0e4, 1.0e4}, kHot};
// A cold stream over points first to last. Its load grows with the flow, which is how a case makes
// one of two equally long streams the better choice.
Stream Cold(Int first, Int last, Real flow, Int redistribution = 0) {
    return {{first, last, flow, 1.0e4, 2.0e4}, kCold, 0, 0, redistribution};
}

// A region's share is the load fraction outside the stream: starting at 6 leaves (6 - 1) / 10 =
// 0.5 before it, ending at 8 leaves (11 - 8) / 10 = 0.3 after it. A share of 0.1, from a start at
// 2, is not enough. The candidate reaching furthest into the region wins, then the larger load,
// then the lower number. Where streams 3 to 5 end at 6 together, none reaches into the region
// after another, so even a flow of 5 is not chosen. A preset equal to the stream's own number, as
// for stream 3 in the last case, means alone.
const Case kCases[] = {
    {"EqualExtentsTheLargerLoadWinsThoughLater",
     11,
     {kHotOne, kHotTwo, Cold(6, 11, 1.0), Cold(1, 11, 1.0), Cold(1, 11, 2.0)},
     {{5, kRedistributedBefore, 3, 5}},
     {" POSSIBLE REDISTRIBUTION IN LAYERS BEFORE STREAM  3 : 0.500 OF HEAT LOAD THERE",
      "    1 REGION(S) WHERE REDISTRIBUTION IS POSSIBLE", " STREAM  5 REDISTRIBUTED IN LAYERS BEFORE STREAM  3"},
     {"REVIEW REGION"}},
    {"EqualExtentsAndLoadsTheEarlierStays",
     11,
     {kHotOne, kHotTwo, Cold(6, 11, 1.0), Cold(1, 11, 1.0), Cold(1, 11, 1.0)},
     {{4, kRedistributedBefore, 3, 5}},
     {" STREAM  4 REDISTRIBUTED IN LAYERS BEFORE STREAM  3"},
     {}},
    {"AProhibitedStreamIsRefusedInEveryRegion",
     11,
     {kHotOne, kHotTwo, Cold(6, 8, 1.0), Cold(1, 11, 1.0, kRedistributionProhibited), Cold(1, 11, 1.0)},
     // The region before stream 3 (half the load) goes first, to stream 5;
     // the one after it (0.3) then finds stream 5 taken.
     {{5, kRedistributedBefore, 3, 5}},
     {" POSSIBLE REDISTRIBUTION IN LAYERS BEFORE STREAM  3 : 0.500 OF HEAT LOAD THERE",
      " POSSIBLE REDISTRIBUTION IN LAYERS AFTER STREAM  3 : 0.300 OF HEAT LOAD THERE",
      "    2 REGION(S) WHERE REDISTRIBUTION IS POSSIBLE", "      REVIEW REGION WITH LARGEST POTENTIAL FIRST",
      " STREAM  4 NOT REDISTRIBUTED: PROHIBITED IN INPUT", " STREAM  5 REDISTRIBUTED IN LAYERS BEFORE STREAM  3",
      " STREAM  4 NOT REDISTRIBUTED: PROHIBITED IN INPUT",
      " STREAM  5 ALREADY REDISTRIBUTED: ONLY ONE REDISTRIBUTION ALLOWED",
      " NO STREAM FOUND TO OCCUPY LAYERS AFTER STREAM  3"},
     {}},
    {"AnAfterSideExtentOfZeroIsNeverChosen",
     11,
     {kHotOne, kHotTwo, Cold(1, 6, 1.0), Cold(1, 6, 5.0), Cold(1, 6, 1.0)},
     {},
     {" POSSIBLE REDISTRIBUTION IN LAYERS AFTER STREAM  3 : 0.500 OF HEAT LOAD THERE",
      " NO STREAM FOUND TO OCCUPY LAYERS AFTER STREAM  4", " NO STREAM FOUND TO OCCUPY LAYERS AFTER STREAM  3"},
     {"REDISTRIBUTED IN LAYERS"}},
    {"ARegionOfExactlyATenthIsNotOffered",
     11,
     {kHotOne, kHotTwo, Cold(2, 11, 1.0), Cold(1, 11, 1.0), Cold(1, 11, 1.0)},
     {},
     {" NO REDISTRIBUTION BEFORE STREAM  3 : ONLY 0.100 OF TOTAL HEAT LOAD THERE",
      " NO SPACE FOR REDISTRIBUTION AFTER STREAM  3"},
     {"REGION(S)"}},
    {"ASingleHotStreamHasNoRegion",
     11,
     {{{4, 11, 1.0, 2.0e4, 1.0e4}, kHot}, Cold(1, 11, 1.0), Cold(1, 11, 1.0)},
     {},
     {" SINGLE HOT STREAM - NO REDISTRIBUTION"},
     {"BEFORE STREAM  1", "AFTER STREAM  1", "SINGLE COLD STREAM"}},
    {"AStreamPresetAloneIsNeitherOfferedNorMoved",
     11,
     {kHotOne, kHotTwo, {{6, 11, 1.0, 1.0e4, 2.0e4}, kCold, 0, 3}, Cold(1, 11, 1.0), Cold(1, 4, 1.0)},
     {{4, kRedistributedAfter, 5, 5}},
     {" STREAM  3 PRE-SET AS ALONE IN ITS LAYERS: NO REDISTRIBUTION OPTION",
      " POSSIBLE REDISTRIBUTION IN LAYERS AFTER STREAM  5 : 0.700 OF HEAT LOAD THERE",
      " STREAM  3 PRE-SET AS ALONE IN ITS LAYERS: CANNOT BE REDISTRIBUTED",
      " STREAM  4 REDISTRIBUTED IN LAYERS AFTER STREAM  5"},
     {}},
};

class Redistribution : public ::testing::TestWithParam<Case> {};

// Runs the check on one set of curves, then compares the codes of all streams and the trace.
TEST_P(Redistribution, ChoosesTheStreamForEachRegion) {
    const Case& c = GetParam();
    std::vector<CurveStream> curves;
    for (const Stream& s : c.streams) curves.push_back(s.curve);
    fixtures::FillLinearCurves(Composites{.points = c.points}, curves);
    const Int n = static_cast<Int>(c.streams.size());
    DesignStreamInts side{};
    DesignStreamInts allocation{};
    DesignStreamInts presets{};
    for (Int s = 1; s <= n; ++s) {
        const Stream& v = c.streams[static_cast<std::size_t>(s - 1)];
        side(s) = v.side;
        allocation(s) = v.allocation;
        presets(s) = v.preset;
        // The check gets this preset through the store and not as an argument. Writing it for each
        // stream, zero included, also removes a prohibition set by the case before.
        calculationStreamData.RedistributionPresets(s) = v.redistributionPreset;
    }
    ReportUnits units;
    CheckStreamRedistribution(ReportUnits::kColumns, n, side, presets, allocation, calculationStreamData.MassFlow);

    const DesignStreamArrays& ds = designStreamArrays;
    for (Int s = 1; s <= n; ++s) {
        // Stands for a stream that is not moved, unless the case lists an outcome for it.
        Outcome expected{s, 0, 0, 0};
        for (const Outcome& o : c.redistributed)
            if (o.stream == s) expected = o;
        EXPECT_EQ(ds.RedistributionCode(s), expected.code) << "stream " << s;
        EXPECT_EQ(ds.RedistributionPartner(s), expected.partner) << "stream " << s;
        EXPECT_EQ(ds.RedistributionPoint(s), expected.point) << "stream " << s;
    }
    const Lines trace = units.Lines(ReportUnits::kColumns);
    // The heading is read by index, so a shorter trace has to end the test first.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[1], " *** CHECK IF REDISTRIBUTION IS POSSIBLE");
    // The search resumes behind the line last found, which enforces the order. In the prohibited
    // case the refusal of stream 4 is listed for both regions, and one occurrence cannot satisfy
    // both.
    auto at = trace.begin();
    for (const std::string& line : c.present) {
        const auto found = std::find(at, trace.end(), line);
        ASSERT_NE(found, trace.end()) << "missing or out of order: \"" << line << "\"";
        at = found + 1;
    }
    for (const std::string& text : c.absent)
        for (const std::string& line : trace) EXPECT_EQ(line.find(text), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Regions, Redistribution, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Neighbours in one layer set: hot stream 2 starts at point 50, where hot
// stream 1 (its set's head) ends; cold stream 3 spans every point.
class Neighbours : public ::testing::Test {
protected:
    // Streams 1 and 2 share point 50 whatever the number of points, and the second one ends at the
    // last point. Allocation 1 puts both in the set headed by stream 1; stream 3 keeps 0 and has
    // no neighbour.
    void Fill(Int points) {
        fixtures::FillLinearCurves(
            Composites{.points = points},
            {{1, 50, 1.0, 3.0e4, 2.0e4}, {50, points, 1.0, 2.0e4, 1.0e4}, {1, points, 2.0, 1.0e4, 2.0e4}});
        side(1) = kHot;
        side(2) = kHot;
        side(3) = kCold;
        allocation(1) = 1;
        allocation(2) = 1;
    }
    // The report units live for one run, so the lines returned come from this call alone.
    Lines Run() {
        ReportUnits units;
        CheckStreamRedistribution(ReportUnits::kColumns, 3, side, presets, allocation, calculationStreamData.MassFlow);
        return units.Lines(ReportUnits::kColumns);
    }
    DesignStreamInts side{};
    DesignStreamInts allocation{};
    DesignStreamInts presets{};
};

TEST_F(Neighbours, AStreamStartingWhereItsPredecessorEndsGetsAPointOfItsOwn) {
    Fill(101);
    // A copy, not a reference: the check changes the curves in place, and the old values are
    // needed for the comparison below.
    const CompositeCurves before = compositeCurves;
    const Lines trace = Run();
    const CompositeCurves& cc = compositeCurves;
    const DesignStreamArrays& ds = designStreamArrays;
    // The links run both ways between the two neighbours, and 0 marks the end of the chain.
    EXPECT_EQ(ds.LayerPredecessor(2), 1);
    EXPECT_EQ(ds.LayerSuccessor(1), 2);
    EXPECT_EQ(ds.LayerPredecessor(1), 0);
    EXPECT_EQ(ds.LayerSuccessor(2), 0);
    // One point more than the 101 filled in. Ends at or before the shared point stay, those behind
    // it move up by one: stream 2 now runs from 51 to 102, stream 3 from 1 to 102, and stream 1
    // still ends at 50.
    EXPECT_EQ(cc.CompositePointCount, 102);
    EXPECT_EQ(cc.StreamLastPoint(1), 50);
    EXPECT_EQ(cc.StreamFirstPoint(2), 51);
    EXPECT_EQ(cc.StreamLastPoint(2), 102);
    EXPECT_EQ(cc.StreamFirstPoint(3), 1);
    EXPECT_EQ(cc.StreamLastPoint(3), 102);
    // Point 51 is a copy of point 50; the interval between them carries no
    // load and has the point's temperature difference; later points moved on.
    EXPECT_EQ(cc.HotCompositeTemperature(51), before.HotCompositeTemperature(50));
    EXPECT_EQ(cc.LoadFraction(51), before.LoadFraction(50));
    EXPECT_EQ(cc.StreamEnthalpy(51, 2), before.StreamEnthalpy(50, 2));
    EXPECT_EQ(cc.IntervalLoad(50), 0.0);
    EXPECT_EQ(cc.IntervalLmtd(50), before.HotCompositeTemperature(50) - before.ColdCompositeTemperature(50));
    EXPECT_EQ(cc.IntervalStreamCount(50), 2);
    EXPECT_EQ(cc.IntervalTwoPhaseCount(50), 2);
    // What was interval 50 is now interval 51, and the last one has moved from 100 to 101.
    EXPECT_EQ(cc.IntervalLoad(51), before.IntervalLoad(50));
    EXPECT_EQ(cc.IntervalLmtd(101), before.IntervalLmtd(100));
    // The added point carries no load, so the fractions still end at 1.
    EXPECT_EQ(cc.LoadFraction(102), 1.0);
    EXPECT_EQ(cc.StreamEnthalpy(102, 3), before.StreamEnthalpy(101, 3));
    const Lines expected{"", " ADD EXTRA STEP IN HEAT LOAD CURVES TO SEPARATE STREAMS  2 AND  1"};
    ASSERT_GE(trace.size(), 4u);
    // The first two lines are the blank one and the heading, so the message about the extra step
    // comes ahead of anything on the regions.
    EXPECT_EQ(Lines(trace.begin() + 2, trace.begin() + 4), expected);
    // Three streams, one of them the only cold one: the region after stream 1
    // and the one before stream 2 are filled by the neighbour.
    EXPECT_NE(std::find(trace.begin(), trace.end(),
                        " NO REDISTRIBUTION AFTER STREAM  1 : STREAM  2 OCCUPIES THE SAME LAYERS"),
              trace.end());
}

// With the arrays filled to their last point there is no room to shift the later points. The
// curves stay as they are and the neighbours go on sharing point 50.
TEST_F(Neighbours, NothingIsInsertedIntoFullCurves) {
    Fill(CompositeCurves::MaxPoints);
    const Lines trace = Run();
    EXPECT_EQ(compositeCurves.CompositePointCount, CompositeCurves::MaxPoints);
    EXPECT_EQ(compositeCurves.StreamFirstPoint(2), 50);
    EXPECT_EQ(compositeCurves.StreamLastPoint(1), 50);
    // The link between the neighbours is still recorded, as it does not depend on the extra point.
    EXPECT_EQ(designStreamArrays.LayerPredecessor(2), 1);
    for (const std::string& line : trace) EXPECT_EQ(line.find("ADD EXTRA STEP"), std::string::npos) << line;
}

}  // namespace
}  // namespace pf
