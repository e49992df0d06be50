#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "geometry/AxialPositionLists.hpp"
#include "geometry/GeometryPreprocessing.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "tests/geometry/GridInvariants.hpp"
#include "tests/geometry/LayoutFixture.hpp"

namespace pf {
namespace {

using fixtures::ListElement;
using fixtures::PlainList;

// ---------------------------------------------------------------------------
// Merging close neighbours of a sorted list.

struct MergeCase {
    std::string label;
    Real tolerance;
    std::vector<Real> positions;
    std::vector<Int> kinds;
    std::vector<Real> merged;
    std::vector<Int> mergedKinds;
    std::vector<Int> map;  // empty: not checked
};

const std::vector<MergeCase> kMergeCases = {
    {"FreeFourMillimetresApartMergeIntoTheirMidpoint",
     0.005,
     {0, 0.5, 0.504, 1},
     {1, 0, 0, 1},
     {0, 0.502, 1},
     {1, 0, 1},
     {1, 2, 2, 3}},
    {"FreeSixMillimetresApartStay", 0.005, {0, 0.5, 0.506, 1}, {1, 0, 0, 1}, {0, 0.5, 0.506, 1}, {1, 0, 0, 1}, {}},
    {"FixedOneAndAHalfMillimetresApartStay",
     0.005,
     {0, 0.5, 0.5015, 1},
     {1, 1, 1, 1},
     {0, 0.5, 0.5015, 1},
     {1, 1, 1, 1},
     {1, 2, 3, 4}},
    {"FixedEightTenthsApartKeepTheHigherKind", 0.005, {0, 0.5, 0.5008, 1}, {1, 2, 1, 1}, {0, 0.5, 1}, {1, 2, 1}, {}},
    {"FixedEightTenthsApartOnEqualKindsKeepTheUpper",
     0.005,
     {0, 0.5, 0.5008, 1},
     {1, 1, 1, 1},
     {0, 0.5008, 1},
     {1, 1, 1},
     {}},
    {"AnInnerEdgeDisappearsIntoAReferencePosition",
     0.002,
     {0, 0.5, 0.501, 1},
     {1, 1, 0, 1},
     {0, 0.5, 1},
     {1, 1, 1},
     {}},
    {"FreeNeighboursMergeInTurn",
     0.005,
     {0, 0.5, 0.503, 0.506, 1},
     {1, 0, 0, 0, 1},
     {0, 0.50375, 1},
     {1, 0, 1},
     {1, 2, 2, 2, 3}},
};

class MergeCases : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeCases, SurvivorsKindsAndMap) {
    const MergeCase& c = GetParam();
    AxialWorkPositions positions{FillWith, 0.0};
    AxialWorkCodes kinds{};
    AxialWorkCodes map{};
    Int count = static_cast<Int>(c.positions.size());
    for (Int i = 1; i <= count; ++i) {
        positions(i) = c.positions[static_cast<std::size_t>(i - 1)];
        kinds(i) = c.kinds[static_cast<std::size_t>(i - 1)];
    }
    const Int before = count;
    MergeCloseBoundaries(c.tolerance, 9.0, count, kinds, positions, map);

    ASSERT_EQ(count, static_cast<Int>(c.merged.size()));
    for (Int i = 1; i <= count; ++i) {
        EXPECT_NEAR(positions(i), c.merged[static_cast<std::size_t>(i - 1)], 1e-12) << "entry " << i;
        EXPECT_EQ(kinds(i), c.mergedKinds[static_cast<std::size_t>(i - 1)]) << "entry " << i;
    }
    for (Int i = count + 1; i <= before; ++i) EXPECT_EQ(positions(i), 9.0);  // the filler
    for (std::size_t i = 0; i < c.map.size(); ++i) EXPECT_EQ(map(static_cast<Int>(i) + 1), c.map[i]) << "old " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Lists, MergeCases, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------
// Whole lists from staged layouts.

class AxialListsTest : public fixtures::LayoutFixture {
protected:
    void Build() {
        PrepareSideLayout(status);
        ASSERT_EQ(status(kRunErrors), 0);
        BuildAxialPositionLists(status);
    }
    static Int Boundaries() { return gridCounts.words(kGridAxialBoundaries); }
    static Int Points() { return gridCounts.words(kGridAxialPoints); }
    static Int PointsOfInterval(Int k) {
        Int n = 0;
        for (Int p = 1; p <= Points(); ++p) n += arrayModel.AxialGridPointRecords(kGridPointInterval, p) == k ? 1 : 0;
        return n;
    }
};

//! One stream's list with a zone repeated over several passes, split by
//! `splits` into as many boundaries.
void SplitZoneLayout(Int splits) {
    fixtures::LayoutFixture::Stream(1, kHotStream, kFlowFromEndA);
    fixtures::LayoutFixture::List(1, 1,
                                  {{kInletDistributor, 1, 0.1},
                                   {kRepeatedZone, 1, 1.0},
                                   {kPassCount, splits, 0.0},
                                   {kOutletDistributor, 1, 0.1}});
}

//! One stream over a plain 1 m zone.
void PlainLayout() {
    fixtures::LayoutFixture::Stream(1, kHotStream, kFlowFromEndA);
    fixtures::LayoutFixture::List(1, 1, PlainList(1, {1.0}));
}

// A 1 m core at grid resolution 1: target step 0.04 m. The 0.25 m interval
// between two interior boundaries takes 8 points 0.0354 m apart, and two
// midpoints since that is above half the step.
TEST_F(AxialListsTest, AnInteriorIntervalOfAQuarterMetre) {
    Stream(1, kHotStream, kFlowFromEndA);
    List(1, 1, PlainList(1, {0.25, 0.25, 0.3}));
    Build();
    const ArrayModel& am = arrayModel;

    EXPECT_EQ(status(kRunErrors), 0);
    const std::vector<Real> boundaries = {0.05, 0.1, 0.35, 0.6, 0.9, 0.95};
    const std::vector<Int> kinds = {kBoundaryStreamEnd, kBoundaryInnerEdge, kBoundaryZoneEdge,
                                    kBoundaryZoneEdge,  kBoundaryInnerEdge, kBoundaryStreamEnd};
    ASSERT_EQ(Boundaries(), 6);
    for (Int i = 1; i <= 6; ++i) {
        EXPECT_NEAR(am.AxialBoundaries(i), boundaries[static_cast<std::size_t>(i - 1)], 1e-12) << i;
        EXPECT_EQ(am.AxialBoundaryRecords(kBoundaryKind, i), kinds[static_cast<std::size_t>(i - 1)]) << i;
    }
    EXPECT_EQ(PointsOfInterval(2), 10);
    // Boundary 3 is straddled by points 2 mm apart.
    const Int first = am.AxialBoundaryRecords(kBoundaryGridPoint, 3);
    EXPECT_NEAR(am.AxialGridPositions(first), 0.351, 1e-12);
    EXPECT_NEAR(am.AxialGridPositions(first - 1), 0.349, 1e-12);
    EXPECT_EQ(am.AxialGridPointRecords(kGridPointBoundary, first), 3);
    EXPECT_EQ(am.AxialGridPointRecords(kGridPointBoundary, first - 1), 3);

    EXPECT_EQ(am.SideGridRecords(kSideGridInletReferenceBoundary, 1), 1);
    EXPECT_EQ(am.SideGridRecords(kSideGridOutletReferenceBoundary, 1), 6);
    EXPECT_EQ(am.SideGridRecords(kSideGridOutletReferencePoint, 1), Points());
    EXPECT_NEAR(am.AxialGridPositions(am.SideGridRecords(kSideGridOutletInnerPoint, 1)), 0.899, 1e-12);
    EXPECT_NEAR(am.AgeomSide(kAgeomSideInletStretch, 1), 0.05, 1e-12);
    EXPECT_EQ(gridCounts.words(kGridWidthPositions), 2);
    EXPECT_NEAR(am.WidthPositions(2), 0.615, 1e-12);
    EXPECT_EQ(gridCounts.words(kGridPointsInAll), 2 * Points());
    fixtures::ExpectGridInvariants("quarter metre");
}

// A zone over several passes followed by a pass count of 3 is split in thirds.
TEST_F(AxialListsTest, ARepeatedZoneIsSplitInThirds) {
    SplitZoneLayout(3);
    Build();
    EXPECT_EQ(status(kRunErrors), 0);
    Int found = 0;
    for (Int i = 1; i <= Boundaries(); ++i) {
        const Real b = arrayModel.AxialBoundaries(i);
        if (std::abs(b - (0.1 + 1.0 / 3)) < 0.0006 || std::abs(b - (0.1 + 2.0 / 3)) < 0.0006) ++found;
    }
    EXPECT_EQ(found, 2);
    fixtures::ExpectGridInvariants("thirds");
}

// Two zone edges next to hardway zones, in two layer types 1.5 mm apart: both
// are fixed, so the merge keeps them; they leave no room for the points that
// straddle each boundary, and merge before the grid is laid, which stays
// strictly ascending.
TEST_F(AxialListsTest, FixedBoundariesTooCloseForTheGridMerge) {
    Stream(1, kHotStream, kFlowFromEndA);
    Stream(2, kColdStream, kFlowFromEndA);
    List(1, 1, {{kInletDistributor, 1, 0.1}, {kHardwayZone, 1, 0.4}, {kZone, 1, 0.4}, {kOutletDistributor, 1, 0.1}});
    List(2, 1,
         {{kInletDistributor, 2, 0.1}, {kHardwayZone, 1, 0.4015}, {kZone, 1, 0.3985}, {kOutletDistributor, 2, 0.1}});
    Build();
    EXPECT_EQ(status(kRunErrors), 0);
    Int near = 0;
    for (Int i = 1; i <= Boundaries(); ++i) near += std::abs(arrayModel.AxialBoundaries(i) - 0.501) < 0.0015 ? 1 : 0;
    EXPECT_EQ(near, 1);
    fixtures::ExpectGridInvariants("close fixed boundaries");
}

// Fin edges closer than the grid's straddling points allow. The main fins of
// two layer types starting 3.3 mm apart stay boundaries at their exact
// places, each the inner boundary of its own side, straddled by exact points
// more than the element search's half millimetre away, with a point between
// them, so that neither side's fin is counted over the other's step. Merged
// as before: the same fins 2 mm apart, where the straddling points could not
// lie so far from both edges; and two edges of one layer type 3.3 mm apart
// (a short plain element between hardway zones, whose edges the lists keep).
struct CloseEdgesCase {
    std::string label;
    std::vector<ListElement> first;
    std::vector<ListElement> second;
    Real lo;  //!< the two close edges [m]
    Real hi;
    bool apart;
};
class CloseFinEdges : public AxialListsTest, public ::testing::WithParamInterface<CloseEdgesCase> {};

TEST_P(CloseFinEdges, StayApartWhereTheGridCanTellThem) {
    const CloseEdgesCase& c = GetParam();
    Stream(1, kHotStream, kFlowFromEndA);
    Stream(2, kColdStream, kFlowFromEndA);
    List(1, 1, c.first);
    List(2, 1, c.second);
    Build();
    EXPECT_EQ(status(kRunErrors), 0);
    const ArrayModel& am = arrayModel;

    Int near = 0;
    for (Int i = 1; i <= Boundaries(); ++i) {
        const Real b = am.AxialBoundaries(i);
        if (b > c.lo - 0.001 && b < c.hi + 0.001) ++near;
    }
    if (!c.apart) {
        EXPECT_EQ(near, 1);
        fixtures::ExpectGridInvariants(c.label);
        return;
    }
    EXPECT_EQ(near, 2);
    for (Int s = 1; s <= 2; ++s) {
        const Real edge = Side(kIgeomSideLayerType, s) == 1 ? c.lo : c.hi;
        EXPECT_NEAR(am.AxialBoundaries(am.SideGridRecords(kSideGridInletInnerBoundary, s)), edge, 1e-12)
            << "side " << s;
    }
    Int between = 0;
    for (Int p = 1; p <= Points(); ++p) {
        const Real z = am.AxialGridPositions(p);
        EXPECT_GT(std::min(std::abs(z - c.lo), std::abs(z - c.hi)), 0.0006) << "grid point " << p;
        between += z > c.lo && z < c.hi ? 1 : 0;
    }
    EXPECT_GE(between, 1);
    fixtures::ExpectGridInvariants(c.label);
}

//! A main fin from `edge` to 0.6 m between distributors of the set.
std::vector<ListElement> FinFrom(Int set, Real edge) {
    return {{kInletDistributor, set, edge}, {kZone, 1, 0.6 - edge}, {kOutletDistributor, set, 0.1}};
}

INSTANTIATE_TEST_SUITE_P(Edges, CloseFinEdges,
                         ::testing::Values(CloseEdgesCase{"ThreeAndAThirdMillimetresApart", FinFrom(1, 0.1),
                                                          FinFrom(2, 0.1033), 0.1, 0.1033, true},
                                           CloseEdgesCase{"TwoMillimetresApart", FinFrom(1, 0.1), FinFrom(2, 0.102),
                                                          0.1, 0.102, false},
                                           CloseEdgesCase{"OneLayerType",
                                                          {{kInletDistributor, 1, 0.1},
                                                           {kHardwayZone, 1, 0.2},
                                                           {kPlainElement, 0, 0.0033},
                                                           {kHardwayZone, 1, 0.2967},
                                                           {kOutletDistributor, 1, 0.1}},
                                                          FinFrom(2, 0.1),
                                                          0.3,
                                                          0.3033,
                                                          false}),
                         [](const auto& info) { return info.param.label; });

// A main fin of 1.2 mm whose edges lie off the whole millimetre, between
// distributors of about 0.2 m, and in a second layer type a fin of 0.1 m whose
// inlet edge lies 0.7 mm beyond the short one's: the short fin's edges stay
// boundaries at their exact places (the merges would have joined them, and
// the rounding moved them), the nearby edge gives way to them, every other
// boundary lies on a whole millimetre, and the fin gets its ten steps.
// A fin used hardway is held as a plain one.
class ShortFin : public AxialListsTest, public ::testing::WithParamInterface<Int> {};

TEST_P(ShortFin, KeepsItsEdgesInPlace) {
    Stream(1, kHotStream, kFlowFromEndA);
    Stream(2, kColdStream, kFlowFromEndA);
    const Real nearEdge = 0.2003;
    const Real farEdge = nearEdge + 0.0012;
    List(1, 1, {{kInletDistributor, 1, nearEdge}, {GetParam(), 1, 0.0012}, {kOutletDistributor, 1, 0.2}});
    List(2, 1, {{kInletDistributor, 2, nearEdge + 0.0007}, {kZone, 1, 0.1}, {kOutletDistributor, 2, 0.1005}});
    Build();
    EXPECT_EQ(status(kRunErrors), 0);
    const ArrayModel& am = arrayModel;

    Int atEdges = 0;
    for (Int i = 1; i <= Boundaries(); ++i) {
        const Real b = am.AxialBoundaries(i);
        if (b == nearEdge || b == farEdge) {
            ++atEdges;
            continue;
        }
        EXPECT_GE(std::min(std::abs(b - nearEdge), std::abs(b - farEdge)), 0.0037) << "boundary " << i;
        EXPECT_NEAR(b, std::round(b * 1000.0) / 1000.0, 1e-12) << "boundary " << i;
    }
    EXPECT_EQ(atEdges, 2);
    Int inside = 0;
    for (Int p = 1; p <= Points(); ++p) {
        const Real z = am.AxialGridPositions(p);
        inside += z > nearEdge && z < farEdge ? 1 : 0;
    }
    EXPECT_EQ(inside, kShortZoneSteps);
    fixtures::ExpectGridInvariants("short fin");
}

INSTANTIATE_TEST_SUITE_P(Zones, ShortFin, ::testing::Values(kZone, kHardwayZone),
                         [](const auto& info) { return std::string(info.param == kZone ? "Plain" : "Hardway"); });

// A boundary too close to a short fin's edge for the points that straddle
// it gives way to the edge, and the edge takes its kind: the cold stream's
// end, 1 mm from the far edge of the hot stream's fin of 1.2 mm, is a
// boundary of the kind that starts a new load section, and so is the edge
// it merges into (the fin's near edge, alone, a plain zone edge).
TEST_F(AxialListsTest, AStreamEndMergedIntoAShortFinsEdgeKeepsItsKind) {
    const auto stage = [this](Real hotZone) {
        SetUp();
        Stream(1, kHotStream, kFlowFromEndA);
        Stream(2, kColdStream, kFlowFromEndB);
        List(1, 1, {{kInletDistributor, 1, 0.2003}, {kZone, 1, hotZone}, {kOutletDistributor, 1, 0.3015 - hotZone}});
        List(2, 1,
             {{kEmptyZone, 1, 0.2025}, {kOutletDistributor, 2, 0.0}, {kZone, 1, 0.199}, {kInletDistributor, 2, 0.0}});
        Build();
        ASSERT_EQ(status(kRunErrors), 0);
    };
    const auto kindAt = [](Real z) {
        for (Int i = 1; i <= Boundaries(); ++i)
            if (std::abs(arrayModel.AxialBoundaries(i) - z) < 1e-9)
                return arrayModel.AxialBoundaryRecords(kBoundaryKind, i);
        return Int{-1};
    };
    stage(0.1);  // a long fin: the stream's end stands on its own
    ASSERT_FALSE(HasFatalFailure());
    const Int endKind = kindAt(0.203);
    ASSERT_GT(endKind, kBoundaryZoneEdge + 1);
    stage(0.0012);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(kindAt(0.203), -1) << "merged";
    EXPECT_EQ(kindAt(0.2015), endKind);
    EXPECT_EQ(kindAt(0.2003), kBoundaryZoneEdge);
}

// The point budget: layer by layer the pattern's layers share it; without
// them the boundaries fit (warning 202), or not even then (error 201, no grid).
TEST_F(AxialListsTest, TooManyBoundariesSwitchLayerByLayerOff) {
    SplitZoneLayout(100);
    arrayModel.OptionFlags(kOptionFlagsSolverMode) = kSolverMultiLayer;
    arrayModel.IgeomPF(kIgeomPFPatternLayers) = 360;
    Build();
    EXPECT_EQ(Logged(msg::LayerByLayerOffForGrid), 1);
    EXPECT_EQ(arrayModel.OptionFlags(kOptionFlagsSolverMode), kSolverRating);
    EXPECT_EQ(status(kRunErrors), 0);
    fixtures::ExpectGridInvariants("layer by layer off");
}

TEST_F(AxialListsTest, BoundariesBeyondTheLimitLeaveNoGrid) {
    SplitZoneLayout(20);
    arrayModel.IgeomPF(kIgeomPFExchangerType) = kTwoStreamUnit;
    arrayModel.IgeomPF(kIgeomPFLayerGroups) = 5;  // limit 2001 / (13 x 5) = 30 points
    Build();
    EXPECT_EQ(Logged(msg::GridPointLimitExceeded), 1);
    EXPECT_EQ(Logged(msg::LayerByLayerOffForGrid), 0);
    EXPECT_EQ(Points(), 0);
}

// Capacities: each overflow is error 222, and no count passes its capacity.
struct CapacityCase {
    std::string label;
    std::function<void()> stage;
};
class Capacities : public AxialListsTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(Capacities, AreHeldWithError222) {
    GetParam().stage();
    Build();
    EXPECT_EQ(Logged(msg::GridCapacityExceeded), 1);
    EXPECT_LE(Boundaries(), 120);
    EXPECT_LE(Points(), 2001);
    EXPECT_LE(gridCounts.words(kGridWidthPositions), 50);
}

INSTANTIATE_TEST_SUITE_P(Grid, Capacities,
                         ::testing::Values(CapacityCase{"MoreThan120Boundaries", [] { SplitZoneLayout(200); }},
                                           CapacityCase{"MoreThan50WidthPositions",
                                                        [] {
                                                            PlainLayout();
                                                            arrayModel.OptionFlags(kOptionFlagsStepsAcross) = 60;
                                                        }},
                                           CapacityCase{"MoreThan2500Cells",
                                                        [] {
                                                            PlainLayout();
                                                            arrayModel.OptionFlags(kOptionFlagsGridResolution) = 4;
                                                            arrayModel.OptionFlags(kOptionFlagsStepsAcross) = 20;
                                                        }}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace pf
