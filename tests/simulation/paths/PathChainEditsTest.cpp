#include "simulation/paths/PathChainEdits.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "simulation/paths/PathSectors.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

class PathChainEdits : public ::testing::Test {
protected:
    void SetUp() override { fixtures::ResetPathTables(); }
    void TearDown() override { fixtures::ResetPathTables(); }

    static NetworkModel& Model() { return networkModel(); }
    //! The sectors of the chain from `first`, each with its link.
    static std::vector<std::pair<Int, Int>> Chain(Int first) {
        std::vector<std::pair<Int, Int>> chain;
        WalkSectorChain(first, Model().Sectors, [&](Int s) { chain.push_back({s, Model().Sectors(s).InextSector}); });
        return chain;
    }
    using Links = std::vector<std::pair<Int, Int>>;
};

// Points 10 to 14 spaced evenly over a sector from 0.25 to 0.75 m (pass 1),
// each naming a source point from 100 in whole steps of (108 - 100) / 4; then
// points 20 to 22 at the locations of the sources 10, 12 and 14 in the second
// pass, which runs back, linked back from their sources (mode 3); mode 2 takes
// the locations without the links.
TEST_F(PathChainEdits, CreateSectorPoints) {
    NetworkModel& m = Model();
    SectorRecord& sector = fixtures::StageSector(3, 1, 0.25, 0.75, 2.0, 1, 1);
    sector.Info(kSectorInfoFlowDirection) = -1;
    sector.AreaL = 4.5;
    CreateSectorPoints(kPointsEvenlySpaced, sector, 1, 10, 14, 100, 108, 0.25, 0.75, m.Points);
    for (Int i = 10; i <= 14; ++i) {
        const PointRecord& p = m.Points(i);
        const Real f = 0.125 * static_cast<Real>(i - 10);
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_EQ(p.Ipoint, i);
        EXPECT_EQ(p.Isector, 3);
        EXPECT_EQ(p.Iother, 100 + 2 * (i - 10));
        EXPECT_EQ(p.InextOther, 0);
        EXPECT_EQ(p.Info(kPointInfoFlowDirection), -1);
        EXPECT_EQ(p.AreaL, 4.5);
        EXPECT_DOUBLE_EQ(p.Z_locatn, 0.25 + f);
        EXPECT_DOUBLE_EQ(p.Z_path, 2.0 + f);
    }
    EXPECT_EQ(sector.InletHT.Info(kPointInfoFlowDirection), -1);
    EXPECT_EQ(sector.OutletHT.Info(kPointInfoFlowDirection), -1);

    CreateSectorPoints(kPointsLinkedToSources, sector, 2, 20, 22, 10, 14, 0.0, 0.0, m.Points);
    for (Int i = 20; i <= 22; ++i) {
        const Int source = 10 + 2 * (i - 20);
        EXPECT_EQ(m.Points(i).Iother, source);
        EXPECT_EQ(m.Points(source).Iother, i);
        EXPECT_EQ(m.Points(i).Z_locatn, m.Points(source).Z_locatn);
        // The second pass from the far end back: 2.0 + 0.5 + (0.75 - z).
        EXPECT_DOUBLE_EQ(m.Points(i).Z_path, 2.5 + (0.75 - m.Points(source).Z_locatn));
    }
    CreateSectorPoints(kPointsAtSources, sector, 1, 30, 30, 11, 11, 0.0, 0.0, m.Points);
    EXPECT_EQ(m.Points(30).Z_locatn, m.Points(11).Z_locatn);
    EXPECT_EQ(m.Points(11).Iother, 102);
}

// With a step, a sector is inserted in series at the end of each branch of
// the chain, taking the branch's link; with step 0 a chain is appended in
// series at the end, or becomes the chain of a path without sectors.
TEST_F(PathChainEdits, InsertSectorsIntoPathChain) {
    NetworkModel& m = Model();
    PathRecord& path = m.Paths(2);
    path.Ipath = 2;
    path.Ifirst = 1;
    m.Sectors(1).InextSector = -2;
    m.Sectors(2).InextSector = 3;
    InsertSectorsIntoPathChain(10, path, 20, m.Sectors);
    EXPECT_EQ(Chain(1), (Links{{1, 20}, {20, -2}, {2, 3}, {3, 30}, {30, 0}}));
    EXPECT_EQ(m.Sectors(20).Ipath, 2);
    EXPECT_EQ(m.Sectors(30).Ipath, 2);
    EXPECT_EQ(m.Sectors(2).Ipath, 0);

    m.Sectors(40).InextSector = -41;
    InsertSectorsIntoPathChain(0, path, 40, m.Sectors);
    EXPECT_EQ(Chain(1).back(), (std::pair<Int, Int>{41, 0}));
    EXPECT_EQ(m.Sectors(30).InextSector, 40);
    EXPECT_EQ(m.Sectors(40).Ipath, 2);
    EXPECT_EQ(m.Sectors(41).Ipath, 2);

    PathRecord& empty = m.Paths(5);
    empty.Ipath = 5;
    InsertSectorsIntoPathChain(0, empty, 45, m.Sectors);
    EXPECT_EQ(empty.Ifirst, 45);
    EXPECT_EQ(m.Sectors(45).Ipath, 5);
}

// A path of two parallel chains through two cross-flow passes (sectors 1, 2
// and 3, 4, 5, pass 1 then pass 2 twice) becomes one path per pass, each with
// the two chains' sectors of its pass in parallel, two sectors of one pass in
// series staying in series: the first pass keeps the path, the second is new. In series (pass order 1, 2) each pass
// takes the whole flow share; the sectors' shares are scaled so that the branch ends add up to it. A pass that starts a
// branch (order 1, -2) halves the share and links in parallel.
TEST_F(PathChainEdits, SplitPathByPasses) {
    for (const bool parallelPasses : {false, true}) {
        SCOPED_TRACE(parallelPasses ? "passes in parallel" : "passes in series");
        fixtures::ResetPathTables();
        NetworkModel& m = Model();
        m.Control.LayerTypeCount = 2;
        m.Control.PathCount = 3;
        PathRecord& whole = m.Paths(3);
        whole.Ipath = 3;
        whole.Iside = 3;
        whole.Ifirst = 1;
        whole.InextPath = 7;
        whole.KnetPath = kPathOfSectors;
        whole.FlowFrac = 0.8;
        m.Paths(1).KnetPath = kPathOfBranches;
        const Int passes[] = {1, 2, 1, 2, 2};
        const Real areas[] = {1.0, 2.0, 4.0, 8.0, 16.0};
        const Real shares[] = {0.3, 0.3, 0.1, 0.1, 0.1};
        for (Int s = 1; s <= 5; ++s) {
            m.Sectors(s).Info(kSectorInfoXpassNumber) = passes[s - 1];
            m.Sectors(s).AreaHT = areas[s - 1];
            m.Sectors(s).FlowFrac = m.Sectors(s).FlowFracBase = shares[s - 1];
        }
        m.Sectors(1).InextSector = 2;
        m.Sectors(2).InextSector = -3;
        m.Sectors(3).InextSector = 4;
        m.Sectors(4).InextSector = 5;

        IntArray1<kLayerTypeCapacity> order{};
        order(1) = 1;
        order(2) = parallelPasses ? -2 : 2;
        Int path = 3, last = 0;
        SplitPathByPasses(order, 1, path, last, m.Control, m.Paths, m.Sectors);

        EXPECT_EQ(path, 3);
        EXPECT_EQ(last, 4);
        EXPECT_EQ(m.Control.PathCount, 4);
        const PathRecord& first = m.Paths(3);
        const PathRecord& second = m.Paths(4);
        EXPECT_EQ(Chain(first.Ifirst), (Links{{1, -3}, {3, 0}}));
        EXPECT_EQ(Chain(second.Ifirst), (Links{{2, -4}, {4, 5}, {5, 0}}));
        EXPECT_EQ(first.InextPath, parallelPasses ? -4 : 4);
        EXPECT_EQ(second.InextPath, 7);
        EXPECT_EQ(second.Ipath, 4);
        EXPECT_EQ(second.Iside, 3);
        EXPECT_EQ(second.KnetPath, kPathOfSectors);
        EXPECT_EQ(m.Sectors(3).Ipath, 3);
        EXPECT_EQ(m.Sectors(4).Ipath, 4);
        EXPECT_EQ(m.Sectors(5).Ipath, 4);
        EXPECT_EQ(first.AreaHT, 5.0);
        EXPECT_EQ(second.AreaHT, 26.0);
        const Real share = parallelPasses ? 0.4 : 0.8;
        EXPECT_DOUBLE_EQ(first.FlowFrac, share);
        EXPECT_DOUBLE_EQ(second.FlowFrac, share);
        // Branch ends 0.3 + 0.1 scaled to the pass's share, and the sectors
        // before the ends with them.
        EXPECT_DOUBLE_EQ(m.Sectors(1).FlowFrac, 0.3 * share / 0.4);
        EXPECT_DOUBLE_EQ(m.Sectors(4).FlowFracBase, 0.1 * share / 0.4);
        EXPECT_DOUBLE_EQ(m.Sectors(5).FlowFrac, 0.1 * share / 0.4);
        EXPECT_EQ(m.Paths(1).Ifirst, 3);  // the collector parent names the first pass path
    }
}

// The split stops before it changes anything when the new paths would not
// fit the path table; a pass order that is no order of the passes is an
// internal error.
TEST_F(PathChainEdits, SplitPathByPassesAtTheLimit) {
    NetworkModel& m = Model();
    m.Control.LayerTypeCount = 2;
    m.Control.PathCount = NetworkModel::MaxPaths;
    m.Paths(3).Ifirst = 1;
    m.Sectors(1).Info(kSectorInfoXpassNumber) = 1;
    IntArray1<kLayerTypeCapacity> order{};
    order(1) = 1;
    order(2) = 2;
    Int path = 3, last = 0;
    SplitPathByPasses(order, 0, path, last, m.Control, m.Paths, m.Sectors);
    EXPECT_EQ(path, 3);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(m.Control.PathCount, NetworkModel::MaxPaths);
    EXPECT_EQ(m.Paths(3).Ifirst, 1);

    m.Control.PathCount = 3;
    order(2) = 1;
    EXPECT_THROW(SplitPathByPasses(order, 0, path, last, m.Control, m.Paths, m.Sectors), InternalError);
}

// Along the chain, branches included; a sector off the chain keeps its shares.
TEST_F(PathChainEdits, ScalePathFlowShares) {
    NetworkModel& m = Model();
    m.Paths(1).Ifirst = 1;
    m.Sectors(1).InextSector = -2;
    for (Int s = 1; s <= 3; ++s) m.Sectors(s).FlowFrac = m.Sectors(s).FlowFracBase = 0.5;
    ScalePathFlowShares(0.4, m.Paths(1), m.Sectors);
    for (Int s = 1; s <= 2; ++s) {
        EXPECT_DOUBLE_EQ(m.Sectors(s).FlowFrac, 0.2);
        EXPECT_DOUBLE_EQ(m.Sectors(s).FlowFracBase, 0.2);
    }
    EXPECT_EQ(m.Sectors(3).FlowFrac, 0.5);
}

// The chain's end points move by the shift that puts the first inlet at the
// value, and the points with them unless the shift is 1e-4 m or less (either
// way); the value returned is the largest outlet coordinate.
TEST_F(PathChainEdits, ShiftPathCoordinates) {
    NetworkModel& m = Model();
    const struct {
        Real value;
        Real shift;
        bool pointsMove;
    } cases[] = {{3.0, 2.5, true}, {0.25, -0.25, true}, {0.50005, 5.0e-5, false}, {0.49995, -5.0e-5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("shift " + std::to_string(c.shift));
        fixtures::ResetPathTables();
        m.Paths(1).Ifirst = 1;
        fixtures::StageSector(1, 1, 0.0, 0.5, 0.5, 1, 3).InextSector = -2;
        fixtures::StageSector(2, 1, 0.0, 0.75, 0.5, 4, 5);
        const Real before = m.Points(4).Z_path;
        Real value = c.value;
        ShiftPathCoordinates(value, m.Paths(1), m.Sectors, m.Points);
        EXPECT_DOUBLE_EQ(m.Sectors(1).InletHT.Z_path, c.value);
        EXPECT_DOUBLE_EQ(m.Sectors(2).OutletHT.Z_path, 1.25 + c.shift);
        EXPECT_DOUBLE_EQ(m.Points(4).Z_path, c.pointsMove ? before + c.shift : before);
        EXPECT_DOUBLE_EQ(value, 1.25 + c.shift);
    }
    Real value = 1.0;
    ShiftPathCoordinates(value, m.Paths(9), m.Sectors, m.Points);
    EXPECT_EQ(value, -1.0e6);
}

// Words 2 to 4 of the values into the end points and points of every sector
// of the chain; the other words and sectors off the chain unchanged.
TEST_F(PathChainEdits, CopyInfoToPathPoints) {
    NetworkModel& m = Model();
    m.Paths(1).Ifirst = 1;
    fixtures::StageSector(1, 1, 0.0, 0.5, 0.0, 1, 2).InextSector = 2;
    fixtures::StageSector(2, 1, 0.5, 1.0, 0.5, 3, 3);
    fixtures::StageSector(3, 1, 0.5, 1.0, 0.5, 4, 4);
    IntArray1<10> values{};
    for (Int w = 1; w <= 10; ++w) values(w) = 10 * w;
    CopyInfoToPathPoints(values, 2, 4, m.Paths(1), m.Sectors, m.Points);
    for (PointRecord* p : {&m.Sectors(1).InletHT, &m.Sectors(2).OutletHT, &m.Points(1), &m.Points(3)}) {
        EXPECT_EQ(p->Info(1), 0);
        EXPECT_EQ(p->Info(2), 20);
        EXPECT_EQ(p->Info(4), 40);
        EXPECT_EQ(p->Info(5), 0);
    }
    EXPECT_EQ(m.Points(4).Info(2), 0);
    EXPECT_EQ(m.Sectors(3).InletHT.Info(2), 0);
}

// The cross-flow pair: side 1's first sector (0 to 1.2 m, 0.9 m across, four
// points) split into 3 sub-sectors by 0.2, 0.3 and 0.5; side 2's (0.9 m back
// to 0, 1.2 m across, three points) into 2 by 1 and 3 (a quarter and three
// quarters).
class CrossflowPair : public PathChainEdits {
protected:
    void SetUp() override {
        PathChainEdits::SetUp();
        NetworkModel& m = Model();
        m.Control.SectorCount = 2;
        m.Control.PointCount = 20;
        Stage(1, 0.0, 1.2, 0.9, 1, 4, 3, 0, 6.0, 2.0, 1000.0);
        Stage(2, 0.9, 0.0, 1.2, 5, 7, 2, 9, 4.0, 3.0, -800.0);
        fractionsA(1) = 0.2;
        fractionsA(2) = 0.3;
        fractionsA(3) = 0.5;
        fractionsB(1) = 1.0;
        fractionsB(2) = 3.0;
    }
    //! Side s on path s, whose first sector s runs from zIn to zOut, `span`
    //! across, with points first..last, splits into `parts` and links on to `link`.
    static void Stage(Int s, Real zIn, Real zOut, Real span, Int first, Int last, Int parts, Int link, Real area,
                      Real flow, Real load) {
        NetworkModel& m = Model();
        SideRecord& side = m.Sides(s);
        InitSideRecord(side);
        side.Ifirst = s;
        side.Model(kSideModelCrossflowSubSectors) = static_cast<Real>(parts);
        m.Paths(s).Ipath = s;
        m.Paths(s).Ifirst = s;
        SectorRecord& sector = fixtures::StageSector(s, s, zIn, zOut, 0.0, first, last);
        sector.InextSector = link;
        sector.Info(kSectorInfoXpassNumber) = s;
        sector.AreaHT = sector.AreaHTBase = area;
        sector.AreaL = area / std::abs(zOut - zIn);
        sector.FlowArea = 0.01 * area;
        sector.FlowFrac = sector.FlowFracBase = 1.0;
        sector.HeatLoad = load;
        sector.CellSpan = span;
        for (FlowState* state :
             {&sector.InletState, &sector.OutletState, &sector.StartInletState, &sector.StartOutletState})
            state->MassFlow = flow;
        for (Int i = first; i <= last; ++i) {
            m.Points(i).AreaL = sector.AreaL;
            m.Points(i).PointFlowState.MassFlow = flow;
        }
    }
    void Build() {
        NetworkModel& m = Model();
        BuildCrossflowSectorPair(1, 2, fractionsA, fractionsB, m.Control, m.Sides, m.Paths, m.Sectors, m.Points);
    }
    CrossflowFractions fractionsA{};
    CrossflowFractions fractionsB{};
};

TEST_F(CrossflowPair, SubSectorsShareTheSectorAndTheirPointsFaceEachOther) {
    NetworkModel& m = Model();
    const SectorRecord wholeA = m.Sectors(1);
    const SectorRecord wholeB = m.Sectors(2);
    Build();
    EXPECT_EQ(m.Control.SectorCount, 7);
    EXPECT_EQ(m.Control.PointCount, 32);

    // The sub-sectors add up to the sector they split, to 1e-12.
    const auto conserved = [&](const SectorRecord& whole, Int first, Int count) {
        Real area = 0.0, areaL = 0.0, share = 0.0, load = 0.0, flow = 0.0, span = 0.0;
        for (Int c = first; c < first + count; ++c) {
            const SectorRecord& sub = m.Sectors(c);
            area += sub.AreaHT;
            areaL += sub.AreaL;
            share += sub.FlowFrac;
            load += sub.HeatLoad;
            flow += sub.InletState.MassFlow;
            span += sub.CellSpan;
        }
        EXPECT_NEAR(area, whole.AreaHT, 1e-12);
        EXPECT_NEAR(areaL, whole.AreaL, 1e-12);
        EXPECT_NEAR(share, whole.FlowFrac, 1e-12);
        EXPECT_NEAR(load, whole.HeatLoad, 1e-12);
        EXPECT_NEAR(flow, whole.InletState.MassFlow, 1e-12);
        EXPECT_NEAR(span, whole.CellSpan, 1e-12);
    };
    conserved(wholeA, 3, 3);
    conserved(wholeB, 6, 2);

    // Sub-sectors across their side, in parallel at the head of the path.
    EXPECT_EQ(m.Paths(1).Ifirst, 3);
    EXPECT_EQ(m.Paths(2).Ifirst, 6);
    EXPECT_EQ(Chain(3), (Links{{3, -4}, {4, -5}, {5, 0}}));
    EXPECT_EQ(m.Sectors(6).InextSector, -7);
    EXPECT_EQ(m.Sectors(7).InextSector, 9);
    const Real middlesA[] = {0.09, 0.315, 0.675};  // 0.9 m x (0.1, 0.35, 0.75)
    for (Int i = 1; i <= 3; ++i) {
        const SectorRecord& sub = m.Sectors(2 + i);
        EXPECT_EQ(sub.Isector, 2 + i);
        EXPECT_EQ(sub.CellPosition, i);
        EXPECT_NEAR(sub.CellLocation, middlesA[i - 1], 1e-12);
        EXPECT_EQ(sub.Info(kSectorInfoXpassNumber), 1);
        EXPECT_EQ(sub.Ipoint1, 21 + 2 * (i - 1));
        EXPECT_EQ(sub.Ipoint2, 22 + 2 * (i - 1));
    }
    EXPECT_NEAR(m.Sectors(7).CellLocation, 0.75, 1e-12);  // 1.2 m x (0.25 + 0.375)
    EXPECT_EQ(m.Sectors(7).Ipoint1, 30);
    EXPECT_EQ(m.Sectors(7).Ipoint2, 32);

    // Side 1's points lie at the middles of side 2's stretches laid along its
    // 1.2 m (0.15 and 0.75 m); side 2's at the middles of side 1's along its
    // 0.9 m run back from 0.9 m (0.81, 0.585, 0.225 m).
    const Real alongA[] = {0.15, 0.75};
    const Real alongB[] = {0.09, 0.315, 0.675};
    for (Int i = 1; i <= 3; ++i)
        for (Int k = 1; k <= 2; ++k) {
            SCOPED_TRACE("sub-sectors " + std::to_string(i) + " and " + std::to_string(k));
            const Int pa = 21 + 2 * (i - 1) + (k - 1);
            const Int pb = 27 + 3 * (k - 1) + (i - 1);
            const PointRecord& a = m.Points(pa);
            const PointRecord& b = m.Points(pb);
            EXPECT_EQ(a.Ipoint, pa);
            EXPECT_EQ(a.Isector, 2 + i);
            EXPECT_EQ(b.Isector, 5 + k);
            EXPECT_NEAR(a.Z_locatn, alongA[k - 1], 1e-12);
            EXPECT_NEAR(a.Z_path, alongA[k - 1], 1e-12);
            EXPECT_NEAR(b.Z_locatn, 0.9 - alongB[i - 1], 1e-12);
            EXPECT_NEAR(b.Z_path, alongB[i - 1], 1e-12);
            EXPECT_EQ(a.Iother, pb);
            EXPECT_EQ(b.IotherBack, pa);
            EXPECT_EQ(b.Iother, 0);
            EXPECT_NEAR(a.AreaL, m.Sectors(2 + i).AreaL, 1e-12);
            EXPECT_NEAR(a.PointFlowState.MassFlow, m.Sectors(2 + i).InletState.MassFlow, 1e-12);
            EXPECT_NEAR(b.PointFlowState.MassFlow, m.Sectors(5 + k).InletState.MassFlow, 1e-12);
        }
    // Each crossing of side 2 holds its whole area per length across side 1's strips.
    for (Int k = 1; k <= 2; ++k) {
        Real areaL = 0.0;
        for (Int i = 1; i <= 3; ++i) areaL += m.Points(21 + 2 * (i - 1) + (k - 1)).AreaL;
        EXPECT_NEAR(areaL, wholeA.AreaL, 1e-12);
    }
    // The nearest point of the sector was copied: 0.15 m lies nearest point 1
    // (0.24 m), 0.75 m nearest point 3 (0.72 m).
    EXPECT_EQ(m.Points(21).InextOther, 1);
    EXPECT_EQ(m.Points(22).InextOther, 3);
}

TEST_F(CrossflowPair, AtTheCapacityOrWithoutASectorNothingChanges) {
    NetworkModel& m = Model();
    const SectorRecord before = m.Sectors(1);
    m.Control.SectorCount = NetworkModel::MaxSectors - 4;  // five are needed
    Build();
    EXPECT_EQ(m.Control.SectorCount, NetworkModel::MaxSectors - 4);
    EXPECT_EQ(m.Paths(1).Ifirst, 1);
    m.Control.SectorCount = 2;
    m.Control.PointCount = NetworkModel::MaxPoints - 11;  // twelve are needed
    Build();
    EXPECT_EQ(m.Control.PointCount, NetworkModel::MaxPoints - 11);
    EXPECT_EQ(m.Paths(2).Ifirst, 2);
    m.Control.PointCount = 20;
    m.Paths(2).Ifirst = 0;
    Build();
    EXPECT_EQ(m.Control.SectorCount, 2);
    EXPECT_EQ(m.Sectors(1).AreaHT, before.AreaHT);
    EXPECT_EQ(m.Sectors(3).Isector, 0);
}

TEST_F(CrossflowPair, CallersFaultsAreInternalErrors) {
    NetworkModel& m = Model();
    EXPECT_THROW(
        BuildCrossflowSectorPair(1, 1, fractionsA, fractionsA, m.Control, m.Sides, m.Paths, m.Sectors, m.Points),
        InternalError);
    fractionsB(2) = -3.0;
    EXPECT_THROW(Build(), InternalError);
    fractionsB.fill(0.0);
    EXPECT_THROW(Build(), InternalError);
    m.Sides(1).Model(kSideModelCrossflowSubSectors) = kCrossflowSubSectorCapacity + 1.0;
    EXPECT_THROW(Build(), InternalError);
    EXPECT_EQ(m.Control.SectorCount, 2);
}

}  // namespace
}  // namespace pf
