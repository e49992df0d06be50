// The distributor types of a design: precedence, presets, placement at both
// ends, side entry, postponed choices and the redistribution partners.
//
// The golden trace is tests/design/golden/distributor-types-six-streams.txt;
// run with PF_REGENERATE_LISTINGS=1 to write it, then review it with git diff.

#include "design/setup/SetDistributorTypes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/IssueDesignMessage.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/GoldenListing.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Lines = std::vector<std::string>;

const std::string kGoldenFolder = std::string(PF_SOURCE_DIR) + "/tests/design/golden/";

constexpr Int kFromA = 1;
constexpr Int kFromB = -1;

//! One stream: allowed pressure drop [Pa], direction, whether it reaches
//! end A and end B, inlet and outlet type given (0 none), and its qualities.
struct StreamSpec {
    Real dp;
    Int direction;
    bool atA;
    bool atB;
    Int inletType = 0;
    Int outletType = 0;
    Real inletQuality = 0.0;
    Real outletQuality = 0.0;
};

class DistributorTypes : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        ResetStore(designStatusWords);
        RunStatus cleared{};
        ClearMessageLog(cleared);
    }

    void Streams(const std::vector<StreamSpec>& specs) {
        n = static_cast<Int>(specs.size());
        for (Int i = 1; i <= n; ++i) {
            const StreamSpec& s = specs[static_cast<std::size_t>(i - 1)];
            dp(i) = s.dp;
            direction(i) = s.direction;
            reaches(i, kEndA) = s.atA ? 1 : 0;
            reaches(i, kEndB) = s.atB ? 1 : 0;
            type(i, 1) = s.inletType;
            type(i, 2) = s.outletType;
            inletQuality(i) = s.inletQuality;
            outletQuality(i) = s.outletQuality;
        }
    }

    Lines Place() {
        ReportUnits units;
        units.pc(kPcPrinterUnit) = 0;
        units.pc(kPcScratchUnit) = 0;
        SetDistributorTypes(units.pc, ReportUnits::kColumns, n, dp, inletQuality, outletQuality, direction, reaches,
                            redistributionCode, redistributionStream, type, slots, status);
        return units.Lines(ReportUnits::kColumns);
    }

    //! The types of stream i, inlet and outlet.
    std::vector<Int> Types(Int i) const { return {type(i, 1), type(i, 2)}; }

    Int n = 0;
    DesignStreamReals dp{}, inletQuality{}, outletQuality{};
    DesignStreamInts direction{}, redistributionCode{}, redistributionStream{};
    DesignStreamEnds reaches{};
    IntArray2<kStreamCapacity, 4> type{};
    IntArray2<kEndDistributorPositions, 2> slots{};
    RunStatus status{};
};

// Six streams: one with both types given (a full end at end B), one with one
// type given, a mid end at end A, a choice postponed until end B is full, a
// stream between the ends on side entry, and a redistribution partner.
TEST_F(DistributorTypes, SixStreamGoldenTrace) {
    Streams({
        {20000.0, kFromA, true, true},
        {50000.0, kFromB, true, true},
        {30000.0, kFromA, true, true, 0, 0, 0.5, 1.0},  // two-phase: weighs 15000
        {80000.0, kFromB, true, true, -6, 0},
        {100000.0, kFromA, true, true, 2, 1},
        {40000.0, kFromA, false, false},
    });
    redistributionCode(6) = 1;
    redistributionStream(6) = 1;
    const Lines trace = Place();
    std::string listing;
    for (const std::string& line : trace) listing += line + "\n";
    fixtures::CompareWithGoldenListing(kGoldenFolder + "distributor-types-six-streams.txt", listing);

    EXPECT_EQ(Types(1), (std::vector<Int>{-4, 6}));
    EXPECT_EQ(Types(2), (std::vector<Int>{-6, 6}));
    EXPECT_EQ(Types(3), (std::vector<Int>{3, -6}));
    EXPECT_EQ(Types(4), (std::vector<Int>{-6, 6}));
    EXPECT_EQ(Types(5), (std::vector<Int>{2, 1}));
    EXPECT_EQ(Types(6), (std::vector<Int>{6, -6}));
    // End A: the mid end, the preset corner, stream 1's corner, stream 4 and
    // stream 2 on the sides. End B: stream 5's full end, the sides.
    EXPECT_EQ(slots(1, kEndA), 3);
    EXPECT_EQ(slots(2, kEndA), 5);
    EXPECT_EQ(slots(3, kEndA), 1);
    EXPECT_EQ(slots(4, kEndA), 4);
    EXPECT_EQ(slots(5, kEndA), 2);
    EXPECT_EQ(slots(6, kEndA), 2);
    for (Int p = 1; p <= 3; ++p) EXPECT_EQ(slots(p, kEndB), 5);
    EXPECT_EQ(slots(4, kEndB), 4);
    EXPECT_EQ(slots(5, kEndB), 2);
    EXPECT_EQ(slots(6, kEndB), 1);
    EXPECT_EQ(slots(7, kEndB), 3);
    EXPECT_EQ(messageLog.entryCount, 0);
}

// Every type given: the heading alone, nothing changed, the partner of a
// redistribution not made a side distributor.
TEST_F(DistributorTypes, AllPresetChangeNothing) {
    Streams({{1000.0, kFromA, true, true, 2, -2}, {5000.0, kFromB, true, true, 3, 6}});
    redistributionCode(2) = 1;
    redistributionStream(2) = 1;
    const Lines trace = Place();
    EXPECT_EQ(trace, (Lines{"", " *** ALL DISTRIBUTOR TYPES PRESET"}));
    EXPECT_EQ(Types(1), (std::vector<Int>{2, -2}));
    EXPECT_EQ(Types(2), (std::vector<Int>{3, 6}));
    // Stream 2 flows from end B: its inlet (3) books the centre of end B.
    EXPECT_EQ(slots(1, kEndB), 2);
}

// More than 7 streams at an end is WARNING 62 once for that end; 7 is not.
TEST_F(DistributorTypes, TooManyStreamsAtAnEndWarnOncePerEnd) {
    std::vector<StreamSpec> seven(7, StreamSpec{1000.0, kFromA, true, true});
    Streams(seven);
    Place();
    EXPECT_EQ(messageLog.entryCount, 0);

    std::vector<StreamSpec> eight(8, StreamSpec{1000.0, kFromA, true, true});
    eight[7].atB = false;
    eight.push_back({1000.0, kFromB, false, true});
    eight.push_back({1000.0, kFromB, false, true});
    Streams(eight);
    const Lines trace = Place();
    ASSERT_EQ(messageLog.entryCount, 2);
    EXPECT_EQ(messageLog.numbers(1), 362);
    EXPECT_EQ(messageLog.integerParameters(1, 1), kEndA);
    EXPECT_EQ(messageLog.numbers(2), 362);
    EXPECT_EQ(messageLog.integerParameters(1, 2), kEndB);
    EXPECT_EQ(status(kRunWarnings), 2);
    // Nine streams at end B and seven positions: the last found none free.
    Int unrealistic = 0;
    for (const std::string& line : trace) unrealistic += line.find("IS NOT REALISISTIC") != std::string::npos ? 1 : 0;
    EXPECT_GT(unrealistic, 0);
    for (Int i = 1; i <= n; ++i) {
        EXPECT_NE(type(i, 1), kPostponedDistributor);
        EXPECT_NE(type(i, 2), kPostponedDistributor);
    }
}

struct FullEndCase {
    const char* label;
    std::vector<StreamSpec> streams;
    Int expectedInlet;
    Int expectedOutlet;
};

// The lowest weight is a full end at end A when it is below 0.2 of the next
// and at most 3 streams reach end A; it is a full end at end B too when end B
// is free, both its vapour fractions exceed 0.1 and at most 3 streams reach
// end B, else a mid end there. Otherwise it takes the left-hand corner of end
// A and the right-hand corner of end B.
const FullEndCase kFullEndCases[] = {
    {"BelowAFifthOfTheNext", {{999.0, kFromA, true, true}, {5000.0, kFromB, true, true}}, 1, 3},
    {"AtAFifthOfTheNext", {{1000.0, kFromA, true, true}, {5000.0, kFromB, true, true}}, 2, -2},
    {"FourStreamsAtEndA",
     {{100.0, kFromA, true, true},
      {5000.0, kFromB, true, true},
      {5000.0, kFromA, true, true},
      {5000.0, kFromB, true, true}},
     2,
     -2},
    {"VapourAtBothEnds", {{999.0, kFromA, true, true, 0, 0, 0.95, 1.0}, {5000.0, kFromB, true, true}}, 1, 1},
    {"NotReachingEndB", {{999.0, kFromA, true, false}, {5000.0, kFromB, true, true}}, 1, 6},
    {"OneStreamHasNoCandidate", {{999.0, kFromA, true, true}}, 2, -2},
};

class FullEnds : public DistributorTypes, public ::testing::WithParamInterface<FullEndCase> {};

TEST_P(FullEnds, GoToFarTheLowestWeight) {
    Streams(GetParam().streams);
    Place();
    EXPECT_EQ(Types(1), (std::vector<Int>{GetParam().expectedInlet, GetParam().expectedOutlet}));
}

INSTANTIATE_TEST_SUITE_P(Distributors, FullEnds, ::testing::ValuesIn(kFullEndCases),
                         [](const auto& info) { return std::string(info.param.label); });

// From exactly 5 streams at an end the first in precedence takes a mid end;
// with 4 it takes the first free corner.
TEST_F(DistributorTypes, MidEndFromFiveStreams) {
    std::vector<StreamSpec> five(5, StreamSpec{1000.0, kFromA, true, true});
    Streams(five);
    Lines trace = Place();
    EXPECT_EQ(type(1, 1), kMidEndDistributor);
    EXPECT_EQ(slots(1, kEndA), 1);
    EXPECT_NE(std::find(trace.begin(), trace.end(), " STREAM  1 USE MID-END DISTRIB: 5 OR MORE STREAMS AT SAME END"),
              trace.end());

    std::vector<StreamSpec> four(4, StreamSpec{1000.0, kFromA, true, true});
    type = {};
    Streams(four);
    trace = Place();
    EXPECT_EQ(type(1, 1), kEndCornerDistributor);
    EXPECT_EQ(slots(1, kEndA), 0);
}

struct BookingCase {
    const char* label;
    Int code;
    std::vector<Int> positions;  // booked at end A
};

const BookingCase kBookingCases[] = {
    {"FullEnd", 1, {1, 2, 3}},
    {"FullEndRight", -1, {1, 2, 3}},
    {"MidEnd", 3, {1}},
    {"LeftCorner", 2, {2}},
    {"RightCorner", -2, {3}},
    {"TwinCorners", 12, {2, 3}},
    {"TwinFullEndLeftSide", 11, {4}},
    {"TwinMidEndLeftSide", 13, {4}},
    {"LeftSide", 6, {4}},
    {"RightSide", -5, {5}},
    {"TwinSidesBothHands", 15, {4, 5}},
    {"Direct", 8, {}},
    {"Unsized", 9, {}},
};

class PresetBookings : public DistributorTypes, public ::testing::WithParamInterface<BookingCase> {};

// A stream flowing from end A with its inlet given: the positions it books at
// end A; its outlet (given 6, at end B) books end B only.
TEST_P(PresetBookings, FollowTheCode) {
    Streams({{1000.0, kFromA, true, true, GetParam().code, 6}});
    Place();
    std::vector<Int> booked;
    for (Int p = 1; p <= kEndDistributorPositions; ++p)
        if (slots(p, kEndA) == 1) booked.push_back(p);
    EXPECT_EQ(booked, GetParam().positions);
    // At end B the left hand is positions 5 and 7.
    EXPECT_EQ(slots(5, kEndB), 1);
}

INSTANTIATE_TEST_SUITE_P(Distributors, PresetBookings, ::testing::ValuesIn(kBookingCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A stream that reaches neither end enters and leaves at the sides, on
// opposite hands; here end A has no side taken and end B its left one (5).
TEST_F(DistributorTypes, AStreamBetweenTheEndsEntersAtTheSides) {
    Streams({{1000.0, kFromB, false, false}, {5000.0, kFromA, true, true, 2, 6}});
    const Lines trace = Place();
    // End B: 5 booked, 4 free, so the side headers nearer end A go right.
    EXPECT_EQ(Types(1), (std::vector<Int>{6, -6}));
    const Lines tail(trace.end() - 4, trace.end());
    EXPECT_EQ(tail, (Lines{" ** OTHER DISTRIBUTORS", " NO HEADERS ON SIDES AT TOP, CHECK HEADERS AT BOTTOM",
                           " SIDE HEADERS NEARER END A: SET ON R.H.SIDE",
                           " STREAM  1 : SET BOTH DISTRIBUTORS AS SIDE ENTRY/EXIT"}));
}

struct OnePresetCase {
    const char* label;
    Int given;
    Int expected;
};

// A stream from end A that does not reach end B, its inlet given: the outlet
// mirrors it, a twin code (above 7) copied as its magnitude.
const OnePresetCase kOnePresetCases[] = {
    {"LeftSide", 6, -6}, {"RightCorner", -2, 2}, {"TwinEnd", 11, 11}, {"TwinSides", 16, 16}, {"Direct", 8, 8},
};

class OnePresetAwayFromAnEnd : public DistributorTypes, public ::testing::WithParamInterface<OnePresetCase> {};

TEST_P(OnePresetAwayFromAnEnd, MirrorsTheGivenType) {
    Streams({{1000.0, kFromA, true, false, GetParam().given, 0}, {5000.0, kFromB, true, true}});
    Place();
    EXPECT_EQ(Types(1), (std::vector<Int>{GetParam().given, GetParam().expected}));
}

INSTANTIATE_TEST_SUITE_P(Distributors, OnePresetAwayFromAnEnd, ::testing::ValuesIn(kOnePresetCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A right-hand type given at one end puts the other on the left hand, at the
// first free of the corner and the sides; with every position of the end
// taken (after WARNING 62) the stream takes position 7 again, traced as not
// realistic.
TEST_F(DistributorTypes, OnePresetReachingTheOtherEnd) {
    Streams({{1000.0, kFromA, true, true, 0, -6}, {5000.0, kFromA, true, true, 2, 6}});
    Place();
    EXPECT_EQ(type(1, 1), 6);  // corner 2 is stream 2's: side 4
    EXPECT_EQ(slots(4, kEndA), 1);

    std::vector<StreamSpec> full(7, StreamSpec{5000.0, kFromA, true, true, 6, 6});
    full[0] = {1000.0, kFromA, true, true, 1, 1};
    full[1] = {1000.0, kFromA, true, true, -6, -6};
    full[2] = {1000.0, kFromA, true, true, -6, -6};
    full.push_back({100.0, kFromA, true, true, 0, -6});
    type = {};
    Streams(full);
    const Lines trace = Place();
    EXPECT_EQ(messageLog.numbers(1), 362);
    EXPECT_EQ(type(8, 1), -6);
    EXPECT_EQ(slots(7, kEndA), 8);
    EXPECT_NE(std::find(trace.begin(), trace.end(), " DISTRIBUTOR POSITION FOR STREAM   8  IS NOT REALISISTIC"),
              trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(),
                        " STREAM  8 : PROBLEM FINDING BEST  INLET DISTRIB. POSITION: SET R.H.SIDE "),
              trace.end());
}

}  // namespace
}  // namespace pf
