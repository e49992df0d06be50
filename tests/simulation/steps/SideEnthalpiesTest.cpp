// Tests of the enthalpy walks over small hand-built networks: the relaxed
// point enthalpies, the first law over a marched side (series, parallel and
// collector paths), the outlet enthalpy from a path's own load or from its
// chain ends, junction states, the load variance, the energy terms and the
// re-placing of points by effective area.
#include "simulation/steps/SideEnthalpies.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "simulation/steps/SideMarch.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "tests/simulation/steps/SideTestFixtures.hpp"

namespace pf {
namespace {

constexpr Real kInletEnthalpy = 1.0e5;  // [J/kg]
constexpr Real kSideFlow = 2.0;         // [kg/s]

class SideEnthalpiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SideRecord& side = fixtures::StageSideWithOnePath();
        side.Kfixed = kSideBuiltFromStream;
        side.LoadCorrection = 1.0;
        side.RelaxFactor1 = side.RelaxFactor = 1.0;
        side.SideFlow = kSideFlow;
        side.InletState.MassFlow = kSideFlow;
        side.InletState.SpecificEnthalpy = kInletEnthalpy;
        side.HeatLoad = 1.0e4;
        side.MaxVarianceQ = 0.0;
        for (Int i = 1; i <= StateVector::Extent1; ++i) side.InletVector(i) = 0.0;
        PathRecord& path = networkModel().Paths(1);
        path.Ifirst = 1;
        SetPathFlow(path, kSideFlow);
    }
    void TearDown() override { fixtures::ClearStagedSide(); }

    static void SetPathFlow(PathRecord& path, Real flow) {
        path.InletState.MassFlow = path.StartInletState.MassFlow = path.StartOutletState.MassFlow = flow;
    }

    //! Sector s of flow `flow` from path coordinate z, 1 m long, with points
    //! first..last, wall flux `flux`, wall 40 K above the fluid, and every
    //! enthalpy `h`; its energy terms 0.
    static SectorRecord& Sector(Int s, Real z, Int first, Int last, Real flow, Real flux, Real h) {
        SectorRecord& sector = fixtures::StageSector(s, 1, z, z + 1.0, z, first, last);
        sector.Ipath = 1;
        sector.Z_locOut = z + 1.0;
        sector.FlowFrac = flow / kSideFlow;
        sector.InletState.MassFlow = flow;
        for (Int k = 1; k <= 4; ++k) sector.SectorEnergyTerms(k) = 0.0;
        const auto dress = [&](PointRecord& p) {
            p.AreaL = 1.5;
            p.HeatFlux = flux;
            p.HeatLeakShare = 0.0;
            p.PointFlowState.MassFlow = flow;
            p.PointFlowState.SpecificEnthalpy = h;
            p.PointFlowState.Temperature = 300.0;
            p.WallTemperature = 340.0;
        };
        dress(sector.InletHT);
        dress(sector.OutletHT);
        for (Int i = first; i <= last; ++i) dress(networkModel().Points(i));
        return sector;
    }
};

TEST_F(SideEnthalpiesTest, RelaxedPointEnthalpies) {
    // One sector of 2 kg/s (F = 2 kg/s) with heat 0, 400, 1000, 1600 W up to
    // its inlet, points and outlet (from 50 W at the inlet) and enthalpies
    // 0.9e5 + 300, 500, 900 J/kg above the inlet end point's.
    NetworkModel& m = networkModel();
    const Real Q[] = {50.0, 450.0, 1050.0, 1650.0};
    const Real h[] = {0.9e5, 0.9e5 + 300.0, 0.9e5 + 500.0, 0.9e5 + 900.0};
    const struct Case {
        const char* label;
        Real relax1, relax, correction;
    } cases[] = {
        {"relax factors 1: the heat-implied rise", 1.0, 1.0, 1.0},
        {"relax factors 0: the rise kept", 0.0, 0.0, 1.0},
        {"partly relaxed, corrected load", 0.25, 0.5, 1.1},
    };
    for (const Case& c : cases) {
        SectorRecord& sector = Sector(1, 0.0, 1, 2, kSideFlow, 0.0, 0.0);
        PointRecord* points[] = {&sector.InletHT, &m.Points(1), &m.Points(2), &sector.OutletHT};
        for (Int k = 0; k < 4; ++k) {
            points[k]->PointVector(kVectorHeat) = Q[k];
            points[k]->PointFlowState.SpecificEnthalpy = h[k];
        }
        SideRecord& side = m.Sides(1);
        side.RelaxFactor1 = c.relax1;
        side.RelaxFactor = c.relax;
        side.LoadCorrection = c.correction;
        UpdateSideEnthalpies(side, m.Paths, m.Sectors, m.Points, m.Nodes);
        Real variance = 0.0;
        for (Int k = 0; k < 4; ++k) {
            const Real a = (Q[k] - Q[0]) / kSideFlow;  // the heat-implied rise
            const Real d = h[k] - h[0];                // the rise it had
            const Real expected = kInletEnthalpy + (1.0 - c.relax1) * d + c.relax * a * c.correction;
            EXPECT_NEAR(points[k]->PointFlowState.SpecificEnthalpy, expected, 1e-9) << c.label << " " << k;
            variance = std::max(variance, std::abs(a - d));
        }
        // The load variance is relative to the specific load the side had.
        EXPECT_NEAR(side.MaxVarianceQ, variance / (1.0e4 / kSideFlow), 1e-12) << c.label;
        side.MaxVarianceQ = 0.0;
        side.HeatLoad = 1.0e4;
    }
}

TEST_F(SideEnthalpiesTest, FirstLawOverAMarchedSide) {
    // Sectors 1 -> 2 in series at 1.2 kg/s and -3 in parallel at 0.8 kg/s,
    // marched from the side inlet, then walked without relaxation.
    NetworkModel& m = networkModel();
    StackStepShares shares(m.Points);
    SectorRecord& s1 = Sector(1, 0.0, 1, 3, 1.2, 800.0, kInletEnthalpy);
    SectorRecord& s2 = Sector(2, 1.0, 4, 5, 1.2, 600.0, kInletEnthalpy);
    SectorRecord& s3 = Sector(3, 0.0, 6, 8, 0.8, 900.0, kInletEnthalpy);
    s1.InextSector = 2;
    s2.InextSector = -3;
    SideRecord& side = m.Sides(1);
    MarchSideStates(side, m.Paths, m.Sectors, m.Points, m.Nodes, shares);
    UpdateSideEnthalpies(side, m.Paths, m.Sectors, m.Points, m.Nodes);

    const Real exchanged = side.Qscale * (side.OutletVector(kVectorHeat) - side.InletVector(kVectorHeat));
    ASSERT_NEAR(exchanged, 1.5 * (800.0 + 600.0 + 900.0), 1e-9);
    const Real sectors = s1.HeatLoad + s2.HeatLoad + s3.HeatLoad;
    EXPECT_NEAR(side.HeatLoad, exchanged, 1e-12 * exchanged);
    EXPECT_NEAR(m.Paths(1).PathHeatLoad, sectors, 1e-12 * sectors);
    EXPECT_NEAR(side.HeatLoad, sectors, 1e-12 * sectors);
    EXPECT_NEAR(s3.HeatLoad, 1.5 * 900.0, 1e-9);
    // The series sector starts where the first ended; the outlet takes the
    // path's load over its inlet flow.
    EXPECT_EQ(s2.StartInletState.SpecificEnthalpy, s1.StartOutletState.SpecificEnthalpy);
    EXPECT_EQ(s3.StartInletState.SpecificEnthalpy, kInletEnthalpy);
    EXPECT_NEAR(side.OutletState.SpecificEnthalpy, kInletEnthalpy + exchanged / kSideFlow, 1e-9);
}

TEST_F(SideEnthalpiesTest, CollectorSumsItsBranches) {
    // Collector path 1 with branch paths 2 -> 3 in series and -4 in parallel.
    NetworkModel& m = networkModel();
    PathRecord& f = m.Paths(1);
    f.KnetPath = kPathOfBranches;
    f.Ifirst = 2;
    const Real flows[] = {0.0, 0.0, 1.5, 1.5, 0.5};
    for (Int q : {2, 3, 4}) {
        PathRecord& path = m.Paths(q);
        path.Ipath = q;
        path.KnetPath = kPathOfSectors;
        path.Ifirst = q;
        SetPathFlow(path, flows[q]);
        Sector(q, 0.0, 0, -1, flows[q], 0.0, kInletEnthalpy);
        m.Sectors(q).OutletHT.PointVector(kVectorHeat) = 100.0 * static_cast<Real>(q);
        m.Sectors(q).InletHT.PointVector(kVectorHeat) = 0.0;
    }
    m.Paths(2).InextPath = 3;
    m.Paths(3).InextPath = -4;
    SideRecord& side = m.Sides(1);
    UpdateSideEnthalpies(side, m.Paths, m.Sectors, m.Points, m.Nodes);
    // Each branch's load is its exchanged heat: 200, 300 and 400 W.
    EXPECT_NEAR(f.PathHeatLoad, 900.0, 1e-9);
    EXPECT_NEAR(side.HeatLoad, 900.0, 1e-9);
    EXPECT_EQ(m.Paths(3).InletState.SpecificEnthalpy, m.Paths(2).OutletState.SpecificEnthalpy);
    EXPECT_EQ(m.Paths(4).InletState.SpecificEnthalpy, kInletEnthalpy);
    EXPECT_NEAR(side.OutletState.SpecificEnthalpy, kInletEnthalpy + 900.0 / kSideFlow, 1e-9);
}

TEST_F(SideEnthalpiesTest, OutletFromOwnLoadOrFromTheChainEnds) {
    // Chain 1 (-> -2), 2 (-> 3, continues), 3 (-> -4), 4 (end), with outlet
    // locations 1.0, 1.0, 0.97 and 0.90 m and walk outlet enthalpies set below.
    NetworkModel& m = networkModel();
    const Real zOut[] = {1.0, 1.0, 0.97, 0.90};
    const Int next[] = {-2, 3, -4, 0};
    const Real frac[] = {0.2, 0.5, 0.6, 0.3};
    const Real hOut[] = {2.0e5, 9.0e5, 3.0e5, 4.0e5};
    PathRecord& path = m.Paths(1);
    const auto stage = [&] {
        for (Int s = 1; s <= 4; ++s) {
            SectorRecord& sector = m.Sectors(s);
            sector.Z_locOut = zOut[s - 1];
            sector.InextSector = next[s - 1];
            sector.FlowFrac = frac[s - 1];
            sector.StartOutletState.SpecificEnthalpy = hOut[s - 1];
        }
    };
    stage();
    // Largest outlet location 1.0 m: sectors 1 and 3 (0.03 m off) end a
    // chain within reach; sector 2 continues, sector 4 lies 0.1 m off.
    path.PathDirection = kFlowFromEndA;
    MeanBranchOutletEnthalpy(path, m.Sectors, m.Nodes);
    EXPECT_NEAR(path.StartOutletState.SpecificEnthalpy, (0.2 * 2.0e5 + 0.6 * 3.0e5) / 0.8, 1e-6);
    // Smallest, 0.90 m: sector 4 alone (sector 3 lies 0.07 m off).
    path.PathDirection = kFlowFromEndB;
    MeanBranchOutletEnthalpy(path, m.Sectors, m.Nodes);
    EXPECT_NEAR(path.StartOutletState.SpecificEnthalpy, 4.0e5, 1e-6);

    // Through the walk: outlet and inlet flows within 0.001 kg/s take the
    // path's own load; further apart the chain ends.
    for (const Real outletFlow : {kSideFlow - 0.0009, kSideFlow - 0.002}) {
        for (Int s = 1; s <= 4; ++s) Sector(s, 0.0, 0, -1, 0.5, 0.0, kInletEnthalpy);
        stage();
        for (Int s = 1; s <= 4; ++s) m.Sectors(s).OutletHT.PointVector(kVectorHeat) = 1000.0;
        path.PathDirection = kFlowFromEndA;
        path.StartOutletState.MassFlow = outletFlow;
        UpdateSideEnthalpies(m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes);
        const Real ownLoad = kInletEnthalpy + path.PathHeatLoad / kSideFlow;
        const Real ends = (0.2 * m.Sectors(1).StartOutletState.SpecificEnthalpy +
                           0.6 * m.Sectors(3).StartOutletState.SpecificEnthalpy) /
                          0.8;
        EXPECT_NEAR(path.OutletState.SpecificEnthalpy, outletFlow > kSideFlow - 0.001 ? ownLoad : ends, 1e-6)
            << outletFlow;
        EXPECT_NE(ownLoad, ends);
    }
}

TEST_F(SideEnthalpiesTest, JunctionCarriesTheWalkOutletToTheNextBranch) {
    // Sector 1 leaves 0.4 of its flow into junction 2 and ends its chain;
    // sector 3 starts a parallel chain from that junction (not from a sector
    // in series), so it takes the junction's state whole.
    NetworkModel& m = networkModel();
    SectorRecord& s1 = Sector(1, 0.0, 0, -1, 1.0, 0.0, kInletEnthalpy);
    SectorRecord& s3 = Sector(3, 1.0, 0, -1, 0.4, 0.0, kInletEnthalpy);
    s1.OutletHT.PointVector(kVectorHeat) = 500.0;
    s1.InletHT.PointVector(kVectorHeat) = 0.0;
    s1.InodeOut = 2;
    s1.FlFracNodeOut = 0.4;
    s1.InextSector = -3;
    s1.StartOutletState.MassFlow = 1.0;
    s3.InodeIn = 2;
    s3.FlFracNodeIn = 1.0;
    m.Nodes(2).NodeSide = 1;
    m.Nodes(2).NodeFlowState.SpecificEnthalpy = -7.0;  // reset before the walk
    UpdateSideEnthalpies(m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes);
    // Sector 1 at 1 kg/s: F = 1 kg/s, a rise of 500 J/kg.
    EXPECT_NEAR(s1.StartOutletState.SpecificEnthalpy, kInletEnthalpy + 500.0, 1e-9);
    EXPECT_NEAR(m.Nodes(2).NodeFlowState.MassFlow, 0.4, 1e-12);
    EXPECT_EQ(m.Nodes(2).NodeFlowState.SpecificEnthalpy, s1.StartOutletState.SpecificEnthalpy);
    EXPECT_EQ(s3.StartInletState.SpecificEnthalpy, s1.StartOutletState.SpecificEnthalpy);
}

TEST_F(SideEnthalpiesTest, EnergyTermsAndZeroDivisors) {
    NetworkModel& m = networkModel();
    SectorRecord& sector = Sector(1, 0.0, 0, -1, kSideFlow, 0.0, kInletEnthalpy);
    sector.OutletHT.PointVector(kVectorHeat) = 2000.0;
    sector.InletHT.PointVector(kVectorHeat) = 0.0;
    // Energy terms at the four places of the sector and of the path.
    const Real e[] = {10.0, 30.0, 60.0, 100.0};
    const Real E[] = {1.0, 3.0, 6.0, 10.0};
    for (Int k = 1; k <= 4; ++k) {
        sector.SectorEnergyTerms(k) = e[k - 1];
        m.Paths(1).PathEnergyTerms(k) = E[k - 1];
    }
    SideRecord& side = m.Sides(1);
    UpdateSideEnthalpies(side, m.Paths, m.Sectors, m.Points, m.Nodes);
    const Real h0 = kInletEnthalpy - (3.0 - 1.0);  // after the path's inlet header
    const Real walkIn = h0 - (10.0 - 3.0);
    const Real hb = walkIn - (30.0 - 10.0);
    const Real outletHT = hb + 2000.0 / kSideFlow;
    EXPECT_NEAR(sector.InletState.SpecificEnthalpy, hb, 1e-9);
    EXPECT_NEAR(sector.OutletState.SpecificEnthalpy, outletHT - 60.0, 1e-9);
    EXPECT_NEAR(sector.StartOutletState.SpecificEnthalpy, outletHT - 60.0 - (100.0 - 60.0), 1e-9);
    EXPECT_NEAR(sector.HeatLoad, kSideFlow * (outletHT - 60.0 - hb + 100.0 - 10.0), 1e-9);

    // No side flow, no inlet flow and no heat load: everything stays finite.
    side.SideFlow = 0.0;
    side.InletState.MassFlow = 0.0;
    side.HeatLoad = 0.0;
    side.MaxVarianceQ = 0.0;
    SetPathFlow(m.Paths(1), 0.0);
    UpdateSideEnthalpies(side, m.Paths, m.Sectors, m.Points, m.Nodes);
    EXPECT_TRUE(std::isfinite(sector.OutletHT.PointFlowState.SpecificEnthalpy));
    EXPECT_TRUE(std::isfinite(side.OutletState.SpecificEnthalpy));
    EXPECT_TRUE(std::isfinite(side.HeatLoad));
    EXPECT_EQ(side.MaxVarianceQ, 0.0);
}

TEST_F(SideEnthalpiesTest, ASideNotFromAStreamReplacesItsPointsByEffectiveArea) {
    NetworkModel& m = networkModel();
    SectorRecord& sector = Sector(1, 0.0, 1, 3, kSideFlow, 0.0, kInletEnthalpy);
    sector.InletHT.PointVector(kVectorEffectiveArea) = 10.0;
    sector.OutletHT.PointVector(kVectorEffectiveArea) = 14.0;
    const Real effective[] = {10.5, 12.0, 13.0};
    for (Int i = 1; i <= 3; ++i) m.Points(i).PointVector(kVectorEffectiveArea) = effective[i - 1];
    SideRecord& side = m.Sides(1);
    side.Kfixed = 0;
    const Real before = sector.OutletHT.PointFlowState.SpecificEnthalpy;
    UpdateSideEnthalpies(side, m.Paths, m.Sectors, m.Points, m.Nodes);
    // 1 m over 4 m2 of effective area.
    for (Int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(m.Points(i).Z_path, (effective[i - 1] - 10.0) / 4.0, 1e-12) << i;
        EXPECT_NEAR(m.Points(i).Z_locatn, m.Points(i).Z_path, 1e-12) << i;
    }
    EXPECT_EQ(sector.OutletHT.PointFlowState.SpecificEnthalpy, before);  // no enthalpy walk
}

}  // namespace
}  // namespace pf
