// Tests of the side march over small hand-built networks (series, parallel
// and junction sectors, a collector with branch paths), of the area-ratio
// statistics, the side point updates (group-mean temperatures, step heats),
// the copy of the area scale and the scaling of the working duty.
#include "simulation/steps/SideMarch.hpp"

#include <gtest/gtest.h>

#include "tests/simulation/steps/SideTestFixtures.hpp"

namespace pf {
namespace {

class SideMarchTest : public ::testing::Test {
protected:
    void SetUp() override { fixtures::StageSideWithOnePath(); }
    void TearDown() override { fixtures::ClearStagedSide(); }

    //! The step shares of a march (no test changes a state between marches).
    StackStepShares shares{networkModel().Points};

    //! Sector s of path `path`, 1 m long from path coordinate z, with one
    //! point (number s) in its middle, area per length `areaL`, uniform flux
    //! `flux` and a flat enthalpy.
    static SectorRecord& Sector(Int s, Int path, Real z, Real areaL, Real flux) {
        SectorRecord& sector = fixtures::StageSector(s, 1, z, z + 1.0, z, s, s);
        sector.Ipath = path;
        for (PointRecord* p : {&sector.InletHT, &sector.OutletHT, &networkModel().Points(s)}) {
            p->AreaL = areaL;
            p->HeatFlux = flux;
            p->HeatLeakShare = 0.0;
            p->WallTemperature = 330.0;
            p->PointFlowState.MassFlow = 1.0;
            p->PointFlowState.SpecificEnthalpy = 1e5;
            p->PointFlowState.Temperature = 300.0;
        }
        return sector;
    }

    //! The change of component i of a sector's vector over it.
    static Real Change(const SectorRecord& sector, Int i) {
        return sector.OutletHT.PointVector(i) - sector.InletHT.PointVector(i);
    }
};

// The march hands back the heat the side's load bound held back from its
// steps, in watts and as a magnitude: two sectors in series pass 200 and 600
// in the units of the state vector's heat (heat scale 2: 1600 W); held at
// 500 W, the march passes 500 W and holds back 1100 W, a hot side held at
// -500 W as much. Without a bound, or with one against the heat's way
// (never held), it holds back nothing.
TEST_F(SideMarchTest, TheMarchHandsBackTheHeatItsBoundHeldBack) {
    const struct Case {
        Real bound;  //!< [W]
        Real way;    //!< the sign of the fluxes
        Real duty;   //!< [W]
        Real heldBack;
    } cases[] = {{500.0, 1.0, 500.0, 1100.0},
                 {-500.0, -1.0, -500.0, 1100.0},
                 {NotGivenReal, 1.0, 1600.0, 0.0},
                 {-500.0, 1.0, 1600.0, 0.0}};
    for (const Case& c : cases) {
        NetworkModel& m = networkModel();
        Sector(1, 1, 0.0, 2.0, 100.0 * c.way).InextSector = 2;
        Sector(2, 1, 1.0, 3.0, 200.0 * c.way);
        m.Paths(1).Ifirst = 1;
        SideRecord& side = m.Sides(1);
        side.Qscale = 2.0;
        side.InletState.MassFlow = 1.0;
        side.LoadBound = c.bound;
        MarchSideStates(side, m.Paths, m.Sectors, m.Points, m.Nodes, shares);
        const Real duty = side.Qscale * (side.OutletVector(kVectorHeat) - side.InletVector(kVectorHeat));
        EXPECT_NEAR(duty, c.duty, 1e-9) << c.bound << " " << c.way;
        EXPECT_NEAR(side.HeldBackHeat, c.heldBack, 1e-9) << c.bound << " " << c.way;
    }
}

TEST_F(SideMarchTest, SeriesAndParallelSectorsOfAPath) {
    // 1 -> 2 in series, then -3: sector 3 starts again at the path inlet.
    NetworkModel& m = networkModel();
    SectorRecord& s1 = Sector(1, 1, 0.0, 2.0, 100.0);
    SectorRecord& s2 = Sector(2, 1, 1.0, 3.0, 200.0);
    SectorRecord& s3 = Sector(3, 1, 0.0, 5.0, 300.0);
    m.Paths(1).Ifirst = 1;
    s1.InextSector = 2;
    s2.InextSector = -3;
    MarchSideStates(m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes, shares);

    const StateVector& inlet = m.Sides(1).InletVector;
    for (Int i = 1; i <= StateVector::Extent1; ++i) {
        EXPECT_EQ(s1.InletHT.PointVector(i), inlet(i)) << i;
        EXPECT_EQ(s2.InletHT.PointVector(i), s1.OutletHT.PointVector(i)) << i;
        EXPECT_EQ(s3.InletHT.PointVector(i), inlet(i)) << i;  // the restart
        // The path (and the side) take every sector's change.
        EXPECT_NEAR(m.Sides(1).OutletVector(i) - inlet(i), Change(s1, i) + Change(s2, i) + Change(s3, i), 1e-9) << i;
    }
    EXPECT_NEAR(Change(s3, kVectorHeat), 300.0 * 5.0, 1e-9);
}

TEST_F(SideMarchTest, JunctionTakesItsShareAndPassesOnTheRest) {
    NetworkModel& m = networkModel();
    SectorRecord& s1 = Sector(1, 1, 0.0, 2.0, 100.0);
    SectorRecord& s2 = Sector(2, 1, 1.0, 2.0, 100.0);
    SectorRecord& s4 = Sector(4, 1, 0.0, 2.0, 100.0);
    m.Paths(1).Ifirst = 1;
    s1.InextSector = 2;
    s1.InodeOut = 3;
    s1.FlFracNodeOut = 0.3;
    s2.InextSector = -4;
    s4.InodeIn = 3;
    s4.FlFracNodeIn = 0.5;
    m.Nodes(3).NodeSide = 1;
    for (Int i = 1; i <= StateVector::Extent1; ++i) m.Nodes(3).NodeVector(i) = 1e6;  // left from before
    MarchSideStates(m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes, shares);

    const StateVector& inlet = m.Sides(1).InletVector;
    for (Int i = 1; i <= StateVector::Extent1; ++i) {
        const Real out1 = s1.OutletHT.PointVector(i);
        // The junction starts unset and takes 0.3 of sector 1's outlet.
        EXPECT_NEAR(m.Nodes(3).NodeVector(i), NotGivenReal + 0.3 * out1, 1e-12) << i;
        EXPECT_NEAR(s2.InletHT.PointVector(i), 0.7 * out1, 1e-12) << i;
        // Sector 4 restarts at the inlet and adds half the junction's vector.
        EXPECT_NEAR(s4.InletHT.PointVector(i), inlet(i) + 0.5 * m.Nodes(3).NodeVector(i), 1e-12) << i;
    }
}

TEST_F(SideMarchTest, AreaRatioBounds) {
    NetworkModel& m = networkModel();
    // One sector whose enthalpy rises: q = 1 x 400 = 400 W at 100 W/m2 over
    // each half: effective area 2 x 4 m2 against its area 2 m2.
    SectorRecord& s1 = Sector(1, 1, 0.0, 2.0, 100.0);
    s1.OutletHT.PointFlowState.SpecificEnthalpy = 1e5 + 800.0;
    m.Points(1).PointFlowState.SpecificEnthalpy = 1e5 + 400.0;
    m.Paths(1).Ifirst = 1;
    MarchSideStates(m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes, shares);
    const PathRecord& p = m.Paths(1);
    EXPECT_DOUBLE_EQ(p.AreaRatio, 2.0 / 8.0);
    EXPECT_DOUBLE_EQ(p.AreaRatioMin, p.AreaRatio);
    EXPECT_DOUBLE_EQ(p.AreaRatioMax, p.AreaRatio);
    EXPECT_DOUBLE_EQ(m.Sides(1).AreaRatioMax, p.AreaRatio);

    // A path without sectors keeps the starting bounds; with no effective
    // area its own ratio is 1, not 0 / 0.
    m.Paths(1).Ifirst = 0;
    MarchSideStates(m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes, shares);
    EXPECT_EQ(p.AreaRatioMin, kAreaRatioMinStart);
    EXPECT_EQ(p.AreaRatioMax, kAreaRatioMaxStart);
    EXPECT_EQ(p.AreaRatio, 1.0);
    for (Int i = 1; i <= StateVector::Extent1; ++i) EXPECT_EQ(m.Sides(1).OutletVector(i), m.Sides(1).InletVector(i));
}

TEST_F(SideMarchTest, CollectorMarchesItsBranchPaths) {
    // Path 1 collects branch paths 2 -> 3 in series and -5 in parallel.
    NetworkModel& m = networkModel();
    PathRecord& f = m.Paths(1);
    f.KnetPath = kPathOfBranches;
    f.Ifirst = 2;
    for (Int q : {2, 3, 5}) {
        m.Paths(q).Ipath = q;
        m.Paths(q).KnetPath = kPathOfSectors;
        m.Paths(q).Ifirst = q;
        Sector(q, q, 0.0, static_cast<Real>(q), 10.0 * static_cast<Real>(q));
    }
    m.Paths(2).InextPath = 3;
    m.Paths(3).InextPath = -5;
    // The first branch starts at the side inlet, not from what it held before.
    for (Int i = 1; i <= StateVector::Extent1; ++i) m.Paths(2).InletVector(i) = -1e6;
    MarchSideStates(m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes, shares);

    const StateVector& inlet = m.Sides(1).InletVector;
    Real heat = 0.0;
    for (Int i = 1; i <= StateVector::Extent1; ++i) {
        EXPECT_EQ(m.Paths(2).InletVector(i), inlet(i));
        EXPECT_EQ(m.Paths(3).InletVector(i), m.Paths(2).OutletVector(i));
        EXPECT_EQ(m.Paths(5).InletVector(i), inlet(i));
    }
    for (Int q : {2, 3, 5}) heat += m.Paths(q).OutletVector(kVectorHeat) - m.Paths(q).InletVector(kVectorHeat);
    EXPECT_NEAR(heat, 20.0 * 2.0 + 30.0 * 3.0 + 50.0 * 5.0, 1e-9);
    EXPECT_NEAR(m.Sides(1).OutletVector(kVectorHeat) - inlet(kVectorHeat), heat, 1e-9);
}

TEST_F(SideMarchTest, ABrokenChainRaisesTheInternalError) {
    NetworkModel& m = networkModel();
    SectorRecord& s1 = Sector(1, 1, 0.0, 1.0, 1.0);
    m.Paths(1).Ifirst = 1;
    s1.InextSector = 1;  // a loop
    EXPECT_THROW(MarchSideStates(m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes, shares), InternalError);
    EXPECT_THROW(UpdateSidePointValues(kPointStepHeats, m.Sides(1), m.Paths, m.Sectors, m.Points), InternalError);
}

TEST_F(SideMarchTest, CopySideValueToSectorsOfItsStreamOnly) {
    NetworkModel& m = networkModel();
    m.Control.SectorCount = 3;
    for (Int s = 1; s <= 4; ++s) {
        m.Sectors(s).Istream = s == 2 ? 2 : 1;
        m.Sectors(s).SectorAreaScale = 7.0;
    }
    m.Sides(1).AreaScale = 1.25;
    CopySideValueToSectors(m.Control, m.Sides(1), m.Sectors);
    EXPECT_EQ(m.Sectors(1).SectorAreaScale, 1.25);
    EXPECT_EQ(m.Sectors(2).SectorAreaScale, 7.0);  // another stream
    EXPECT_EQ(m.Sectors(3).SectorAreaScale, 1.25);
    EXPECT_EQ(m.Sectors(4).SectorAreaScale, 7.0);  // past the sector count
}

// ---------------------------------------------------------------------------
// The side point updates.

TEST_F(SideMarchTest, GroupMeanTemperatures) {
    NetworkModel& m = networkModel();
    // Points 1..7 at z = 0, 0.1, 0.3, 0.6, 0.7, 0.8, 1.0 with groups
    // 2 2 2 5 0 3 3: group 2 of three points, group 5 of one, no group, and
    // group 3 ended by the sector's last point.
    const Real z[] = {0.0, 0.1, 0.3, 0.6, 0.7, 0.8, 1.0};
    const Real T[] = {300.0, 304.0, 310.0, 320.0, 330.0, 340.0, 350.0};
    const Int group[] = {2, 2, 2, 5, 0, 3, 3};
    SectorRecord& sector = m.Sectors(1);
    sector.Ipoint1 = 1;
    sector.Ipoint2 = 7;
    m.Paths(1).Ifirst = 1;
    for (Int i = 1; i <= 7; ++i) {
        PointRecord& p = m.Points(i);
        p.Z_path = z[i - 1];
        p.PointFlowState.Temperature = T[i - 1];
        p.MixGroup = group[i - 1];
    }
    UpdateSidePointValues(kPointGroupMeans, m.Sides(1), m.Paths, m.Sectors, m.Points);
    // Trapezoids: (302 x 0.1 + 307 x 0.2) / 0.3.
    const Real mean2 = (302.0 * 0.1 + 307.0 * 0.2) / 0.3;
    for (Int i = 1; i <= 3; ++i) EXPECT_NEAR(m.Points(i).PointFlowState.Temperature, mean2, 1e-9) << i;
    EXPECT_EQ(m.Points(4).PointFlowState.Temperature, 320.0);  // a group of one
    EXPECT_EQ(m.Points(5).PointFlowState.Temperature, 330.0);  // no group
    EXPECT_NEAR(m.Points(6).PointFlowState.Temperature, 345.0, 1e-9);
    EXPECT_NEAR(m.Points(7).PointFlowState.Temperature, 345.0, 1e-9);
}

TEST_F(SideMarchTest, StepHeatsTelescopeToTheChangeOfFlowTimesEnthalpy) {
    NetworkModel& m = networkModel();
    SectorRecord& sector = fixtures::StageSector(1, 1, 0.0, 1.0, 0.0, 1, 4);
    m.Paths(1).Ifirst = 1;
    const auto set = [](PointRecord& p, Real flow, Real h) {
        p.PointFlowState.MassFlow = flow;
        p.PointFlowState.SpecificEnthalpy = h;
        p.StepHeatIn = p.StepHeatOut = -1.0;
    };
    set(sector.InletHT, 2.0, 1.0e5);
    set(m.Points(1), 2.0, 1.1e5);
    set(m.Points(2), 1.9, 1.3e5);
    set(m.Points(3), 1.9, 1.2e5);
    set(m.Points(4), 2.1, 1.6e5);
    set(sector.OutletHT, 2.0, 1.7e5);
    UpdateSidePointValues(kPointStepHeats, m.Sides(1), m.Paths, m.Sectors, m.Points);
    EXPECT_EQ(sector.InletHT.StepHeatIn, 0.0);
    EXPECT_EQ(sector.OutletHT.StepHeatOut, 0.0);
    EXPECT_DOUBLE_EQ(m.Points(2).StepHeatIn, 1.9 * 1.3e5 - 2.0 * 1.1e5);
    EXPECT_EQ(m.Points(1).StepHeatOut, m.Points(2).StepHeatIn);
    Real sum = 0.0;
    for (Int i = 1; i <= 4; ++i) sum += m.Points(i).StepHeatIn;
    sum += sector.OutletHT.StepHeatIn;
    EXPECT_NEAR(sum, 2.0 * 1.7e5 - 2.0 * 1.0e5, 1e-9);

    // An empty point range: the whole step from inlet to outlet at the ends.
    sector.Ipoint1 = 1;
    sector.Ipoint2 = 0;
    UpdateSectorPointValues(kPointStepHeats, sector, m.Points);
    EXPECT_DOUBLE_EQ(sector.OutletHT.StepHeatIn, 2.0 * 1.7e5 - 2.0 * 1.0e5);
    EXPECT_DOUBLE_EQ(sector.InletHT.StepHeatOut, sector.OutletHT.StepHeatIn);
}

TEST(ScaleSideWorkingDuty, FactorAndSpecifiedBound) {
    const struct Case {
        const char* label;
        Int mode;
        Real factor;
        Real heatLoad, working, specified;
        Real expected;
    } cases[] = {
        {"to the heat load", kScaleDutyToHeatLoad, 0.0, 1200.0, 1000.0, 5000.0, 1200.0},
        {"never below 1", kScaleDutyToHeatLoad, 0.0, 800.0, 1000.0, 5000.0, 1000.0},
        {"held under the specified duty", kScaleDutyToHeatLoad, 0.0, 6000.0, 1000.0, 5000.0, 0.999 * 5000.0},
        {"hot side, negative duties", kScaleDutyToHeatLoad, 0.0, -1500.0, -1000.0, -5000.0, -1500.0},
        {"no working duty", kScaleDutyToHeatLoad, 0.0, 1200.0, 0.0, 5000.0, 0.0},
        {"given factor", 2, 0.5, 1200.0, 1000.0, 5000.0, 500.0},
    };
    for (const Case& c : cases) {
        SideRecord side;
        side.HeatLoad = c.heatLoad;
        side.MaxLoad = c.working;
        side.MaxLoadEstimate = c.specified;
        ScaleSideWorkingDuty(c.mode, side, c.factor);
        EXPECT_DOUBLE_EQ(side.MaxLoad, c.expected) << c.label;
    }
}

}  // namespace
}  // namespace pf
