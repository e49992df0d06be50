#include "simulation/paths/PathSectors.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/GeometryPreprocessing.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/IgeomHeaderWords.hpp"
#include "tests/geometry/LayoutFixture.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

// ---------------------------------------------------------------------------
// Layouts through the geometry preprocessing: side layout, axial positions,
// stream geometry.

class GeneratedLayoutSectors : public fixtures::LayoutFixture {
protected:
    void SetUp() override {
        fixtures::ResetPathTables();
        LayoutFixture::SetUp();
    }
    void TearDown() override { fixtures::ResetPathTables(); }

    //! Two exchangers in parallel, 0.6 m effective width. Stream 1 (hot, 4
    //! layers, from end A) in two sections through an intermediate header at
    //! 0.9-1.0 m; stream 2 (cold, 3 layers, from end B) in one side against
    //! the axis. Distributors 0.1 m long; the core 1.65 m.
    void Generate() {
        ArrayModel& am = arrayModel;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 2;
        Stream(1, kHotStream, kFlowFromEndA);
        Stream(2, kColdStream, kFlowFromEndB);
        List(1, 4,
             {{kInletDistributor, 1, 0.1},
              {kZone, 1, 0.8},
              {kIntermediateOutlet, 1, 0.05},
              {kIntermediateInlet, 1, 0.05},
              {kZone, 1, 0.55},
              {kOutletDistributor, 1, 0.1}});
        List(2, 3, {{kOutletDistributor, 2, 0.1}, {kZone, 1, 1.45}, {kInletDistributor, 2, 0.1}});
        am.AgeomLay(kAgeomLayLayerHeight, 1) = 0.006;
        am.AgeomLay(kAgeomLayLayerHeight, 2) = 0.008;
        am.IgeomPF(kIgeomPFIntermediateHeaders) = 1;
        am.Idistrib(kIdistribStream, kIntermediateEnd, 1) = 1;
        am.Idistrib(kIdistribRedistributorHeader, kRedistributorEnd, 1) = 1;
        PrepareSideLayout(status);
        BuildAxialPositionLists(status);
        PrepareStreamGeometry(status);
        ASSERT_EQ(status(kRunErrors), 0);
        ASSERT_EQ(am.Ioption(kIoptionSideCount), 3);
    }
};

// The cold stream runs against the axis: its points still ascend, its inlet
// position is the larger. Its area is that of both faces of its 3 layers over
// the 0.6 m width in 2 exchangers along the 1.55 m between the middles of its
// two distributors (plain geometry); its flow area is the layers' cross-section.
TEST_F(GeneratedLayoutSectors, ASideAgainstTheAxis) {
    Generate();
    ASSERT_FALSE(HasFatalFailure());
    NetworkModel& m = networkModel();
    Int side = 3;
    BuildPathSectors(m.Paths(2), side, m.Sectors, m.Nodes);
    EXPECT_EQ(side, 3);

    const SectorRecord& s = m.Sectors(3);
    const Int nAx = gridCounts.words(kGridAxialPoints);
    const Int in = s.Info(kSectorInfoInletAxialIndex);
    const Int out = s.Info(kSectorInfoOutletAxialIndex);
    EXPECT_GT(in, out);
    EXPECT_EQ(s.Ipoint1, 2 * nAx + out);
    EXPECT_EQ(s.Ipoint2, 2 * nAx + in);
    EXPECT_NEAR(arrayModel.AxialGridPositions(in), 1.6, 1.0e-12);
    EXPECT_NEAR(arrayModel.AxialGridPositions(out), 0.05, 1.0e-12);
    EXPECT_NEAR(s.AreaHT, 2.0 * 0.6 * 3.0 * 2.0 * 1.55, 1.0e-12);
    EXPECT_EQ(s.AreaHTBase, s.AreaHT);
    EXPECT_NEAR(s.AreaL, 2.0 * 0.6 * 3.0 * 2.0, 1.0e-12);
    EXPECT_NEAR(s.FlowArea, 0.6 * 0.008 * 3.0 * 2.0, 1.0e-15);
    EXPECT_EQ(s.Z_farEndHT, arrayModel.AxialGridPositions(out));
    EXPECT_EQ(s.Z_farEnd, s.Z_locOut);
    EXPECT_EQ(s.Istream, 2);
    EXPECT_EQ(s.Ipath, 2);
    EXPECT_EQ(s.Isector, 3);
    EXPECT_EQ(s.Info(kSectorInfoGeomSide), 3);
    EXPECT_EQ(s.Info(kSectorInfoLayerType), 2);
    EXPECT_EQ(s.Info(kSectorInfoLayerGroup), 1);
    EXPECT_EQ(s.Info(kSectorInfoFlowDirection), arrayModel.IgeomSide(kIgeomSideGravitySign, 3));
    EXPECT_EQ(s.InextSector, 0);
    EXPECT_EQ(s.InodeIn, 0);
    EXPECT_EQ(s.InodeOut, 0);
    EXPECT_EQ(s.Npass, 1);
    EXPECT_EQ(s.KTwall, kWallTermAHalved);
    EXPECT_EQ(s.CellSpan, 0.6);
    EXPECT_EQ(s.FlowFrac, 1.0);
    EXPECT_EQ(s.FlowFracBase, 1.0);
    EXPECT_EQ(m.Paths(2).NodeCount, 0);
}

// The hot stream's two sections are two chains, joined as the path builder
// joins them (the second in parallel from the path inlet); both meet the
// intermediate header's junction (additional header 1), which the path counts
// once. The path's area is the sum over its sectors, and by hand 2 x 0.6 m x
// 4 layers x 2 exchangers along each section's stretch: from the inlet
// distributor's middle (0.05 m) to the junction, and from it to the outlet
// distributor's middle (1.6 m), the grid points at the junction lying 1 mm
// inside its boundaries (0.925 and 0.975 m), where the grid straddles them.
TEST_F(GeneratedLayoutSectors, TwoSectionsThroughAJunction) {
    Generate();
    ASSERT_FALSE(HasFatalFailure());
    NetworkModel& m = networkModel();
    PathRecord& path = m.Paths(1);
    path.Ipath = path.Iside = 1;
    path.KnetPath = kPathOfSectors;
    Int side = 1;
    BuildPathSectors(path, side, m.Sectors, m.Nodes);
    EXPECT_EQ(side, 1);
    path.Ifirst = 1;
    side = 2;
    BuildPathSectors(path, side, m.Sectors, m.Nodes);
    m.Sectors(1).InextSector = -2;
    SumPathSectorTotals(1, m.Sectors, m.Paths);

    const Real byHand = 2.0 * 0.6 * 4.0 * 2.0 * ((0.924 - 0.05) + (1.6 - 0.976));
    EXPECT_NEAR(path.AreaHT, byHand, 1.0e-12);
    EXPECT_DOUBLE_EQ(path.AreaHT, m.Sectors(1).AreaHT + m.Sectors(2).AreaHT);

    EXPECT_EQ(m.Sectors(1).InodeIn, 0);
    EXPECT_EQ(m.Sectors(1).InodeOut, 1);
    EXPECT_EQ(m.Sectors(1).FlFracNodeOut, arrayModel.AgeomSide(kAgeomSideOutletShare, 1));
    EXPECT_EQ(m.Sectors(1).FlFracNodeIn, NotGivenReal);
    EXPECT_EQ(m.Sectors(2).InodeIn, 1);
    EXPECT_EQ(m.Sectors(2).InodeOut, 0);
    EXPECT_EQ(m.Sectors(2).FlFracNodeIn, arrayModel.AgeomSide(kAgeomSideFlowFraction, 2));
    EXPECT_EQ(path.NodeCount, 1);
    EXPECT_EQ(path.NodeList(1), 1);
    EXPECT_EQ(m.Nodes(1).Inode, 1);
    EXPECT_EQ(m.Nodes(1).NodeSide, 1);
    EXPECT_EQ(m.Nodes(2).Inode, 0);
}

// ---------------------------------------------------------------------------
// Sides staged in the array model: a 1 m core of 11 axial positions 0.1 m
// apart, side bars of 15 mm, 0.5 m effective width, one exchanger.

//! One staged side: stream, layer type, end kinds, headers, the next side of
//! its chain, its grid points at the inlet and outlet, its end positions [m].
struct StagedSide {
    Int stream = 1;
    Int layerType = 1;
    Int inKind = kSideEndStream;
    Int outKind = kSideEndStream;
    Int inHeader = 1;
    Int outHeader = 2;
    Int next = 0;
    Int inPoint = 1;
    Int outPoint = 11;
    Real zIn = 0.0;
    Real zOut = 1.0;
};

class StagedSectors : public ::testing::Test {
protected:
    static constexpr Int kAxialPositions = 11;
    static constexpr Int kStreams = 2;

    void SetUp() override {
        fixtures::ResetPathTables();
        ArrayModel& am = arrayModel;
        gridCounts.words(kGridAxialPoints) = kAxialPositions;
        for (Int i = 1; i <= kAxialPositions; ++i) am.AxialGridPositions(i) = 0.1 * static_cast<Real>(i - 1);
        am.AgeomPF(kAgeomPFCoreLength) = 1.0;
        am.AgeomPF(kAgeomPFSideBarWidth) = 0.015;
        am.AgeomPF(kAgeomPFEffectiveWidth) = 0.5;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 1;
        am.Ioption(kIoptionStreamCount) = kStreams;
        for (Int t = 1; t <= 3; ++t) {
            am.IgeomLay(kIgeomLayLayers, t) = 2 * t;
            am.IgeomLay(kIgeomLayGroup, t) = t == 3 ? 2 : 0;
            am.AgeomLay(kAgeomLayLayerHeight, t) = 0.005;
        }
        for (Int h = 1; h <= ArrayModel::MaxHeaders; ++h)
            am.IgeomHeader(kIgeomHeaderAdditionalNumber, h) = h - 2 * kStreams;
    }
    void TearDown() override { fixtures::ResetPathTables(); }

    //! Side s as given; its end positions are the boundaries s and 50 + s,
    //! its inner points one position inside its reference points.
    static void Stage(Int s, const StagedSide& d) {
        ArrayModel& am = arrayModel;
        am.IgeomSide(kIgeomSideStream, s) = d.stream;
        am.IgeomSide(kIgeomSideLayerType, s) = d.layerType;
        am.IgeomSide(kIgeomSideInletKind, s) = d.inKind;
        am.IgeomSide(kIgeomSideOutletKind, s) = d.outKind;
        am.IgeomSide(kIgeomSideInletHeader, s) = d.inHeader;
        am.IgeomSide(kIgeomSideOutletHeader, s) = d.outHeader;
        am.IgeomSide(kIgeomSideDownstream, s) = d.next;
        am.IgeomSide(kIgeomSideGravitySign, s) = s % 2 == 0 ? 1 : -1;
        am.IgeomSide(kIgeomSideFirstPass, s) = s + 10;
        am.SideGridRecords(kSideGridInletReferenceBoundary, s) = s;
        am.SideGridRecords(kSideGridOutletReferenceBoundary, s) = 50 + s;
        am.AxialBoundaries(s) = d.zIn;
        am.AxialBoundaries(50 + s) = d.zOut;
        am.SideGridRecords(kSideGridInletReferencePoint, s) = d.inPoint;
        am.SideGridRecords(kSideGridOutletReferencePoint, s) = d.outPoint;
        const Int inward = d.inPoint < d.outPoint ? 1 : -1;
        am.SideGridRecords(kSideGridInletInnerPoint, s) = d.inPoint + inward;
        am.SideGridRecords(kSideGridOutletInnerPoint, s) = d.outPoint - inward;
        am.AgeomSide(kAgeomSideOutletShare, s) = 0.01 * static_cast<Real>(s);
        am.AgeomSide(kAgeomSideFlowFraction, s) = 0.1 * static_cast<Real>(s);
        am.AgeomSide(kAgeomSideHeaderShare, s) = 0.2 * static_cast<Real>(s);
    }
    static void DistributorTypes(Int stream, Int inlet, Int outlet) {
        arrayModel.Idistrib(kIdistribType, kInletEndOfSet, stream) = inlet;
        arrayModel.Idistrib(kIdistribType, kOutletEndOfSet, stream) = outlet;
    }
    static void Build(Int path, Int side) {
        NetworkModel& m = networkModel();
        BuildPathSectors(m.Paths(path), side, m.Sectors, m.Nodes);
    }
    static const SectorRecord& Sector(Int s) { return networkModel().Sectors(s); }
};

// A chain of three sides through two junctions: each becomes the sector of
// its number, linked to the next and back to the one before; all take the
// first side's stream, layer type, flow direction and cross-flow pass (and
// their layer group, at least 1), but their own points, positions and shares.
// Every end of a kind above 2 meets its header's junction; the second side's
// inlet (kind 2) does not, although its header has one.
TEST_F(StagedSectors, AChainOfSidesThroughJunctions) {
    Stage(4, {.stream = 2,
              .layerType = 3,
              .outKind = kSideEndRedistributorB,
              .outHeader = 5,
              .next = 7,
              .inPoint = 1,
              .outPoint = 4,
              .zIn = 0.02,
              .zOut = 0.35});
    Stage(7, {.stream = 2,
              .layerType = 1,
              .inKind = kSideEndRedistributorA,
              .outKind = kSideEndIntermediate,
              .inHeader = 5,
              .outHeader = 6,
              .next = 9,
              .inPoint = 5,
              .outPoint = 7,
              .zIn = 0.4,
              .zOut = 0.65});
    Stage(9, {.stream = 1,
              .layerType = 2,
              .inKind = kSideEndIntermediate,
              .inHeader = 6,
              .outHeader = 4,
              .inPoint = 8,
              .outPoint = 11,
              .zIn = 0.7,
              .zOut = 0.985});
    DistributorTypes(2, 4, 4);
    NetworkModel& m = networkModel();
    Int side = 4;
    BuildPathSectors(m.Paths(2), side, m.Sectors, m.Nodes);
    EXPECT_EQ(side, 9);

    const Int nAx = kAxialPositions;
    const struct Expect {
        Int s, next, adjacent, point1, point2, inNode, outNode;
        Real areaHT;
    } expects[] = {
        // 2 faces x 0.5 m x 6 layers (of layer type 3) along each side's grid stretch.
        {4, 7, 0, 3 * nAx + 1, 3 * nAx + 4, 0, 1, 6.0 * 0.3},
        {7, 9, 4, 3 * nAx + 5, 3 * nAx + 7, 0, 2, 6.0 * 0.2},
        {9, 0, 7, 3 * nAx + 8, 3 * nAx + 11, 2, 0, 6.0 * 0.3},
    };
    for (const Expect& e : expects) {
        const SectorRecord& s = Sector(e.s);
        SCOPED_TRACE("sector " + std::to_string(e.s));
        EXPECT_EQ(s.Isector, e.s);
        EXPECT_EQ(s.Info(kSectorInfoGeomSide), e.s);
        EXPECT_EQ(s.InextSector, e.next);
        EXPECT_EQ(s.Iadjacent, e.adjacent);
        EXPECT_EQ(s.Ipoint1, e.point1);
        EXPECT_EQ(s.Ipoint2, e.point2);
        EXPECT_EQ(s.InodeIn, e.inNode);
        EXPECT_EQ(s.InodeOut, e.outNode);
        EXPECT_NEAR(s.AreaHT, e.areaHT, 1.0e-12);
        EXPECT_EQ(s.Istream, 2);
        EXPECT_EQ(s.Ipath, 2);
        EXPECT_EQ(s.Info(kSectorInfoLayerType), 3);
        EXPECT_EQ(s.Info(kSectorInfoLayerGroup), 2);
        EXPECT_EQ(s.Info(kSectorInfoFlowDirection), 1);
        EXPECT_EQ(s.Info(kSectorInfoXpassNumber), 14);
        EXPECT_EQ(s.Info(kSectorInfoFirstStation), arrayModel.SideGridRecords(kSideGridInletInnerPoint, e.s));
        EXPECT_EQ(s.Info(kSectorInfoLastStation), arrayModel.SideGridRecords(kSideGridOutletInnerPoint, e.s));
        EXPECT_EQ(s.Z_locIn, arrayModel.AxialBoundaries(e.s));
        EXPECT_EQ(s.FlowFrac, 0.2 * static_cast<Real>(e.s));
        EXPECT_EQ(s.FlowFracBase, s.FlowFrac);
        EXPECT_EQ(s.FlFracNodeIn, e.inNode > 0 ? 0.1 * static_cast<Real>(e.s) : NotGivenReal);
        EXPECT_EQ(s.FlFracNodeOut, e.outNode > 0 ? 0.01 * static_cast<Real>(e.s) : NotGivenReal);
        EXPECT_EQ(s.Kmatch, 1);
        EXPECT_EQ(s.KsecOther, -1);
        EXPECT_EQ(s.KresOther, 2);
    }
    // The junctions of headers 5 and 6 (additional headers 1 and 2).
    EXPECT_EQ(m.Paths(2).NodeCount, 2);
    EXPECT_EQ(m.Paths(2).NodeList(1), 1);
    EXPECT_EQ(m.Paths(2).NodeList(2), 2);
    EXPECT_EQ(m.Nodes(2).NodeSide, 2);
}

// A side whose inlet meets a junction and whose outlet is of kind 2 has only
// its inlet junction, and only that one is registered.
TEST_F(StagedSectors, InletJunctionOnly) {
    Stage(1, {.inKind = kSideEndRedistributorB, .outKind = kSideEndRedistributorA, .inHeader = 5, .outHeader = 6});
    Build(1, 1);
    EXPECT_EQ(Sector(1).InodeIn, 1);
    EXPECT_EQ(Sector(1).InodeOut, 0);
    EXPECT_EQ(Sector(1).FlFracNodeOut, NotGivenReal);
    const NetworkModel& m = networkModel();
    EXPECT_EQ(m.Paths(1).NodeCount, 1);
    EXPECT_EQ(m.Nodes(1).Inode, 1);
    EXPECT_EQ(m.Nodes(2).Inode, 0);
}

// A path that meets seven junctions counts them all and lists the first five;
// a junction met again (the fourth chain's outlet is the third's inlet
// junction) is not counted twice. A junction another path met first is not
// counted for this one, but takes this path's stream.
TEST_F(StagedSectors, MoreJunctionsThanTheListHolds) {
    for (Int j = 1; j <= 7; ++j)
        Stage(j, {.inKind = kSideEndIntermediate,
                  .outKind = j == 4 ? kSideEndShared : kSideEndStream,
                  .inHeader = 4 + j,
                  .outHeader = j == 4 ? 7 : 2});
    NetworkModel& m = networkModel();
    RegisterPathNode(7, 2, m.Paths(2), m.Nodes);
    for (Int j = 1; j <= 7; ++j) Build(1, j);
    const PathRecord& path = m.Paths(1);
    EXPECT_EQ(path.NodeCount, 6);
    for (Int k = 1; k <= 5; ++k) EXPECT_EQ(path.NodeList(k), k) << "entry " << k;
    EXPECT_EQ(m.Nodes(7).NodeSide, 1);
    EXPECT_EQ(m.Paths(2).NodeCount, 1);
}

// An end within 1 mm of the side bar (15 mm from either core end) moves to
// that core end, unless the stream's distributor at that end is of type 2 to 7.
struct SnapCase {
    const char* label;
    Int inletType;
    Int outletType;
    Real zIn;
    Real zOut;
    Real expectIn;
    Real expectOut;
};

class EndsAtTheSideBar : public StagedSectors, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(EndsAtTheSideBar, SnapToTheCoreEnds) {
    const SnapCase& c = GetParam();
    Stage(1, {.zIn = c.zIn, .zOut = c.zOut});
    DistributorTypes(1, c.inletType, c.outletType);
    Build(1, 1);
    EXPECT_EQ(Sector(1).Z_locIn, c.expectIn);
    EXPECT_EQ(Sector(1).Z_locOut, c.expectOut);
    EXPECT_EQ(Sector(1).Z_farEnd, c.expectOut);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndsAtTheSideBar,
                         ::testing::Values(SnapCase{"AtTheBars", 1, 1, 0.015, 0.985, 0.0, 1.0},
                                           SnapCase{"WithinAMillimetre", 0, 8, 0.0159, 0.9841, 0.0, 1.0},
                                           SnapCase{"BeyondAMillimetre", 1, 9, 0.0161, 0.9839, 0.0161, 0.9839},
                                           SnapCase{"AgainstTheAxis", 1, 10, 0.985, 0.015, 1.0, 0.0},
                                           SnapCase{"TypesTwoAndSevenKeepTheirEnds", 2, 7, 0.015, 0.985, 0.015, 0.985},
                                           SnapCase{"OneEndKept", 5, 1, 0.015, 0.985, 0.015, 1.0}),
                         [](const auto& info) { return info.param.label; });

// A chain that runs into a sector already built (a cycle of the side links,
// or two chains meeting) is an internal error, never an endless walk.
TEST_F(StagedSectors, AChainMeetingABuiltSectorIsAnInternalError) {
    Stage(1, {.next = 2});
    Stage(2, {.next = 1});
    EXPECT_THROW(Build(1, 1), InternalError);
}

// A collector path's area is the sum of its branch paths', each of which keeps
// its own sum; links are followed by their magnitude.
TEST(SumPathSectorTotals, CollectorAndBranches) {
    fixtures::ResetPathTables();
    NetworkModel& m = networkModel();
    const Real areas[] = {1.5, 2.25, 4.0, 8.0};
    for (Int s = 1; s <= 4; ++s) m.Sectors(s).AreaHT = areas[s - 1];
    m.Sectors(1).InextSector = -2;  // branch path 3: sectors 1 and 2 in parallel
    m.Sectors(3).InextSector = 4;   // branch path 4: sectors 3 and 4 in series
    m.Paths(3).Ifirst = 1;
    m.Paths(3).KnetPath = m.Paths(4).KnetPath = kPathOfSectors;
    m.Paths(4).Ifirst = 3;
    m.Paths(3).InextPath = -4;
    m.Paths(2).Ifirst = 3;
    m.Paths(2).KnetPath = kPathOfBranches;
    SumPathSectorTotals(2, m.Sectors, m.Paths);
    EXPECT_EQ(m.Paths(3).AreaHT, 3.75);
    EXPECT_EQ(m.Paths(4).AreaHT, 12.0);
    EXPECT_EQ(m.Paths(2).AreaHT, 15.75);

    SumPathSectorTotals(4, m.Sectors, m.Paths);
    EXPECT_EQ(m.Paths(4).AreaHT, 12.0);
    Real total = -1.0;
    SumSectorChainArea(m.Paths(1), total, m.Sectors);  // a path without sectors
    EXPECT_EQ(total, 0.0);
    fixtures::ResetPathTables();
}

}  // namespace
}  // namespace pf
