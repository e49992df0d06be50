// Tests of the side pressure profile over small hand-built sides: the floor
// of a lumped step and of a point step, the Fanning and hydrostatic profiles
// of a single-phase side, the spread inlet end loss, flow-weighted branch
// ends, the relative outlet change, and the header nozzle losses.
#include "simulation/steps/SidePressureProfile.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"
#include "tests/simulation/steps/SideTestFixtures.hpp"

namespace pf {
namespace {

constexpr Real kInletPressure = 2.0e5;  // [Pa]
using NozzleTable = decltype(StreamLossTableSet::HeaderNozzleResults);

DpPartSet Terms(Real friction, Real gravity, Real acceleration) {
    DpPartSet t{};
    t(kDpPartFriction) = friction;
    t(kDpPartGravity) = gravity;
    t(kDpPartAcceleration) = acceleration;
    return t;
}

Real Sum(const DpPartSet& parts) { return parts(1) + parts(2) + parts(3) + parts(4); }

TEST(ApplyPressureStep, FloorCutsFrictionAndAccelerationInProportionButNeverGravity) {
    const struct Case {
        const char* label;
        DpPartSet terms;
        Real scale, reference, pressure;
        Real pressureAfter, friction, gravity, acceleration;
    } cases[] = {
        {"above the floor, scaled", Terms(-100.0, -50.0, -20.0), 2.0, 1.0e6, 1.0e5, 1.0e5 - 340.0, -200.0, -100.0,
         -40.0},
        // floor 500 = half of 1000; cut (500 - 1000) / -800 = 0.625, then gravity.
        {"half the pressure", Terms(-600.0, -100.0, -200.0), 1.0, 1.0e6, 1000.0, 400.0, -375.0, -100.0, -125.0},
        // floor 300 = the reference pressure, below half.
        {"the reference pressure", Terms(-900.0, 0.0, 0.0), 1.0, 300.0, 1000.0, 300.0, -700.0, 0.0, 0.0},
        // A pressure not positive: its floor lies above it, a gain stays whole.
        {"no drop below a negative pressure", Terms(0.0, -10.0, 0.0), 1.0, 1.0e6, -100.0, -110.0, 0.0, -10.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Real p = c.pressure;
        DpPartSet parts{};
        parts(kDpPartCarried) = 7.0;
        Real minimum = kMinPressureStart;
        ApplyPressureStep(c.terms, c.scale, c.reference, p, parts, minimum);
        EXPECT_DOUBLE_EQ(p, c.pressureAfter);
        EXPECT_DOUBLE_EQ(parts(kDpPartFriction), c.friction);
        EXPECT_DOUBLE_EQ(parts(kDpPartGravity), c.gravity);
        EXPECT_DOUBLE_EQ(parts(kDpPartAcceleration), c.acceleration);
        EXPECT_EQ(parts(kDpPartCarried), 7.0);
        EXPECT_DOUBLE_EQ(minimum, std::min(c.pressure, c.pressureAfter));
    }
}

TEST(StepPointPressure, EndsAtHalfThePressureBeforeGravity) {
    SectorRecord sector;
    sector.InletSpreadLength = 0.0;
    PointRecord y, p;
    y.Z_path = 0.0;
    p.Z_path = 1.0;
    y.PointFlowState.Pressure = 1000.0;
    y.DpGradFriction = p.DpGradFriction = -1000.0;
    y.DpGradGravity = p.DpGradGravity = -50.0;
    y.AccelerationTerm = 0.0;
    p.AccelerationTerm = 200.0;
    for (Int k = 1; k <= 4; ++k) y.DpParts(k) = static_cast<Real>(k);
    Real minimum = kMinPressureStart;
    StepPointPressure(sector, 1.0, y, p, minimum);
    // Friction -1000 and acceleration -200 would end at -200: cut to end at
    // 500, keeping their ratio 5; gravity -50 after.
    EXPECT_DOUBLE_EQ(p.PointFlowState.Pressure, 450.0);
    const Real dF = p.DpParts(kDpPartFriction) - 1.0;
    const Real dA = p.DpParts(kDpPartAcceleration) - 4.0;
    EXPECT_DOUBLE_EQ(dF + dA, -500.0);
    EXPECT_DOUBLE_EQ(dF / dA, 5.0);
    EXPECT_DOUBLE_EQ(p.DpParts(kDpPartGravity), 2.0 - 50.0);
    EXPECT_EQ(p.DpParts(kDpPartCarried), 3.0);
    EXPECT_DOUBLE_EQ(minimum, 450.0);
}

// Side 1: one path of sectors; sector s from z to z + 2 m with three points
// at 0.5 m spacing, every gradient and end term given.
class SidePressureProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SideRecord& side = fixtures::StageSideWithOnePath();
        side.PressureDropScale = 1.0;
        side.MinPressure = 1.0;
        side.InletState.Pressure = kInletPressure;
        side.OutletState.Pressure = kInletPressure;
        networkModel().Paths(1).Ifirst = 1;
    }
    void TearDown() override { fixtures::ClearStagedSide(); }

    static SectorRecord& Sector(Int s, Int first, Real flow, Real friction, Real gravity, Real length = 2.0) {
        SectorRecord& sector = fixtures::StageSector(s, 1, 0.0, length, 0.0, first, first + 2);
        sector.Ipath = 1;
        sector.Z_locIn = 0.0;
        sector.Z_locOut = length;
        sector.InletSpreadLength = 0.0;
        sector.InletState.MassFlow = sector.StartInletState.MassFlow = flow;
        sector.StartOutletState.MassFlow = flow;
        for (Int k = 1; k <= 4; ++k) sector.InletEndTerms(k) = sector.OutletEndTerms(k) = 0.0;
        const auto dress = [&](PointRecord& p) {
            p.DpGradFriction = friction;
            p.DpGradGravity = gravity;
            p.AccelerationTerm = 0.0;
        };
        dress(sector.InletHT);
        dress(sector.OutletHT);
        for (Int i = first; i <= first + 2; ++i) dress(networkModel().Points(i));
        return sector;
    }
    static void Profile() {
        NetworkModel& m = networkModel();
        ComputeSidePressureProfile(m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes);
    }
};

// Fanning: a single-phase stream of constant friction factor has the constant
// gradient dp/dz = -4 f (G^2 / 2 rho) / Dh; f = 0.005, G = 50 kg/(m2 s),
// rho = 5 kg/m3, Dh = 2 mm give -2500 Pa/m, so the 2 m sector loses 5000 Pa
// linearly (twice that with a pressure-drop scale of 2).
TEST_F(SidePressureProfileTest, FanningFrictionGivesALinearProfileWhosePartsAddUp) {
    constexpr Real f = 0.005, G = 50.0, rho = 5.0, Dh = 0.002;
    constexpr Real gradient = -4.0 * f * (G * G / (2.0 * rho)) / Dh;
    static_assert(gradient == -2500.0);
    for (const Real scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        NetworkModel& m = networkModel();
        m.Sides(1).PressureDropScale = scale;
        Sector(1, 1, 1.0, gradient, 0.0);
        Profile();
        const SideRecord& side = m.Sides(1);
        for (Int i = 1; i <= 3; ++i)
            EXPECT_DOUBLE_EQ(m.Points(i).PointFlowState.Pressure,
                             kInletPressure + scale * gradient * m.Points(i).Z_path);
        const Real total = side.OutletState.Pressure - kInletPressure;
        EXPECT_DOUBLE_EQ(total, scale * gradient * 2.0);
        EXPECT_NEAR(Sum(side.SideDpParts), total, 1e-12);
        EXPECT_DOUBLE_EQ(side.SideDpParts(kDpPartFriction), total);
        EXPECT_DOUBLE_EQ(side.StepMinPressure, side.OutletState.Pressure);
        EXPECT_DOUBLE_EQ(m.Sectors(1).CumFrictionLoss, total);
    }
}

// Hydrostatics: liquid of 1000 kg/m3 flowing 1 m upwards loses rho g L =
// 9810 Pa to gravity (rho g L), with g = 9.81 m/s2 as the local correlations
// take it; from a low inlet pressure the gravity part still is taken whole.
TEST_F(SidePressureProfileTest, HydrostaticGravityPartIsNeverCut) {
    constexpr Real rho = 1000.0;
    static_assert(kGravityLocalCorrelations == 9.81);
    for (const Real inlet : {kInletPressure, 12000.0}) {
        SCOPED_TRACE(inlet);
        NetworkModel& m = networkModel();
        m.Sides(1).InletState.Pressure = inlet;
        Sector(1, 1, 1.0, 0.0, -rho * kGravityLocalCorrelations, 1.0);
        Profile();
        EXPECT_NEAR(m.Sides(1).SideDpParts(kDpPartGravity), -9810.0, 1e-9);
        EXPECT_NEAR(m.Sides(1).OutletState.Pressure, inlet - 9810.0, 1e-9);
    }
}

TEST_F(SidePressureProfileTest, InletEndLossSpreadOverItsLengthOrLumped) {
    // An inlet end loss of -800 Pa, spread over the first metre, lumped, or
    // spread over the 0.5 m between the sector's inlet and its inlet end point.
    constexpr Real P = kInletPressure;
    const struct Case {
        const char* label;
        Real spread, locationIn;
        Real sectorInlet, endPoint, p1, p2, p3;
    } cases[] = {
        {"spread over 1 m", 1.0, 0.0, P, P, P - 400.0, P - 800.0, P - 800.0},
        {"lumped", 0.001, 0.0, P - 800.0, P - 800.0, P - 800.0, P - 800.0, P - 800.0},
        {"spread before the end point", 0.5, -0.5, P, P - 800.0, P - 800.0, P - 800.0, P - 800.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NetworkModel& m = networkModel();
        SectorRecord& sector = Sector(1, 1, 1.0, 0.0, 0.0);
        sector.InletEndTerms(kSectorEndLoss) = -800.0;
        sector.InletSpreadLength = c.spread;
        sector.Z_locIn = c.locationIn;
        Profile();
        EXPECT_DOUBLE_EQ(sector.InletState.Pressure, c.sectorInlet);
        EXPECT_DOUBLE_EQ(sector.InletHT.PointFlowState.Pressure, c.endPoint);
        EXPECT_DOUBLE_EQ(m.Points(1).PointFlowState.Pressure, c.p1);
        EXPECT_DOUBLE_EQ(m.Points(2).PointFlowState.Pressure, c.p2);
        EXPECT_DOUBLE_EQ(m.Points(3).PointFlowState.Pressure, c.p3);
        EXPECT_DOUBLE_EQ(m.Sides(1).OutletState.Pressure, P - 800.0);
        EXPECT_DOUBLE_EQ(m.Sides(1).SideDpParts(kDpPartFriction), -800.0);
    }
}

TEST_F(SidePressureProfileTest, ParallelChainsMeetAtTheirFlowWeightedMeanPressure) {
    // Two sectors in parallel from the path inlet header (-100 Pa): 1 kg/s
    // losing 2000 Pa, 3 kg/s losing 4000 Pa; mean -3500 Pa; outlet header -50 Pa.
    NetworkModel& m = networkModel();
    Sector(1, 1, 1.0, -1000.0, 0.0).InextSector = -2;
    Sector(2, 4, 3.0, -2000.0, 0.0);
    PathRecord& path = m.Paths(1);
    path.InletHeaderTerms(kDpPartFriction) = -100.0;
    path.OutletHeaderTerms(kDpPartFriction) = -50.0;
    Profile();
    EXPECT_DOUBLE_EQ(path.PressureAfterInletHeader, kInletPressure - 100.0);
    EXPECT_DOUBLE_EQ(m.Sectors(2).InletState.Pressure, kInletPressure - 100.0);
    EXPECT_DOUBLE_EQ(m.Sectors(1).StartOutletState.Pressure, kInletPressure - 2100.0);
    EXPECT_DOUBLE_EQ(m.Sectors(2).StartOutletState.Pressure, kInletPressure - 4100.0);
    EXPECT_DOUBLE_EQ(path.MeanOutletPressure, kInletPressure - 3600.0);
    EXPECT_DOUBLE_EQ(m.Sides(1).OutletState.Pressure, kInletPressure - 3650.0);
    EXPECT_DOUBLE_EQ(Sum(m.Sides(1).SideDpParts), -3650.0);
    EXPECT_DOUBLE_EQ(m.Sectors(2).CumFrictionLoss, -4100.0);
}

TEST_F(SidePressureProfileTest, CollectorBranchesMeetAtTheirFlowWeightedMeanPressure) {
    // The same two chains as branch paths 2 and 3 of collector path 1, the
    // collector's inlet header (-100 Pa) counted in the side's parts.
    NetworkModel& m = networkModel();
    PathRecord& f = m.Paths(1);
    f.KnetPath = kPathOfBranches;
    f.Ifirst = 2;
    f.InletHeaderTerms(kDpPartFriction) = -100.0;
    for (const Int q : {2, 3}) {
        PathRecord& branch = m.Paths(q);
        branch.Ipath = q;
        branch.Iside = 1;
        branch.KnetPath = kPathOfSectors;
        branch.Ifirst = q - 1;
        branch.OutletState.MassFlow = q == 2 ? 1.0 : 3.0;
    }
    m.Paths(2).InextPath = -3;
    Sector(1, 1, 1.0, -1000.0, 0.0).Ipath = 2;
    Sector(2, 4, 3.0, -2000.0, 0.0).Ipath = 3;
    Profile();
    EXPECT_DOUBLE_EQ(m.Paths(3).InletState.Pressure, kInletPressure - 100.0);
    EXPECT_DOUBLE_EQ(f.MeanOutletPressure, kInletPressure - 3600.0);
    EXPECT_DOUBLE_EQ(m.Sides(1).OutletState.Pressure, kInletPressure - 3600.0);
    EXPECT_DOUBLE_EQ(Sum(m.Sides(1).SideDpParts), -3600.0);
}

TEST_F(SidePressureProfileTest, OutletPressureChangeIsRelativeToTheLastOutletPressure) {
    NetworkModel& m = networkModel();
    Sector(1, 1, 1.0, -1000.0, 0.0);
    SideRecord& side = m.Sides(1);
    side.OutletState.Pressure = 2.0 * (kInletPressure - 2000.0);
    Profile();
    EXPECT_DOUBLE_EQ(side.ConvergenceP, 0.5);
    Profile();
    EXPECT_EQ(side.ConvergenceP, 0.0);
    side.OutletState.Pressure = NotGivenReal;
    Profile();
    EXPECT_EQ(side.ConvergenceP, 1.0);
}

TEST_F(SidePressureProfileTest, JunctionCarriesPressureAndPartsToTheChainItStarts) {
    // Sector 1 runs into junction 1, which starts sector 2 (a new chain).
    NetworkModel& m = networkModel();
    SectorRecord& s1 = Sector(1, 1, 1.0, -1000.0, 0.0);
    s1.InextSector = -2;
    s1.InodeOut = 1;
    s1.FlFracNodeOut = 1.0;
    SectorRecord& s2 = Sector(2, 4, 1.0, -500.0, 0.0);
    s2.InodeIn = 1;
    s2.FlFracNodeIn = 1.0;
    NodeRecord& node = m.Nodes(1);
    node.Inode = 1;
    node.NodeSide = 1;
    Profile();
    EXPECT_DOUBLE_EQ(node.NodeFlowState.Pressure, kInletPressure - 2000.0);
    EXPECT_DOUBLE_EQ(node.NodeDpParts(kDpPartFriction), -2000.0);
    EXPECT_DOUBLE_EQ(m.Sides(1).OutletState.Pressure, kInletPressure - 3000.0);
    EXPECT_DOUBLE_EQ(m.Sides(1).SideDpParts(kDpPartFriction), -3000.0);
}

TEST_F(SidePressureProfileTest, AFlowJoiningAChainMeetsItAtTheFlowWeightedMeanPressureOfBoth) {
    // Sector 1 (1 kg/s, -4000 Pa) ends at junction 1, where it joins the
    // chain of sector 2 (3 kg/s, -1000 Pa) as sector 3 (4 kg/s, -500 Pa)
    // begins: they meet at 3/4 (-1000) + 1/4 (-4000) = -1750 Pa, the parts
    // alike, and the outlet pressure is the inlet's less its parts.
    NetworkModel& m = networkModel();
    SectorRecord& branch = Sector(1, 1, 1.0, -2000.0, 0.0);
    branch.InextSector = -2;
    branch.InodeOut = 1;
    branch.FlFracNodeOut = 1.0;
    Sector(2, 4, 3.0, -500.0, 0.0).InextSector = 3;
    SectorRecord& joined = Sector(3, 7, 4.0, -250.0, 0.0);
    joined.InodeIn = 1;
    joined.FlFracNodeIn = 1.0;
    NodeRecord& node = m.Nodes(1);
    node.Inode = 1;
    node.NodeSide = 1;
    Profile();
    EXPECT_DOUBLE_EQ(joined.StartInletState.Pressure, kInletPressure - 1750.0);
    EXPECT_DOUBLE_EQ(m.Sides(1).OutletState.Pressure, kInletPressure - 2250.0);
    EXPECT_DOUBLE_EQ(m.Sides(1).SideDpParts(kDpPartFriction), -2250.0);
}

// Header nozzle losses of stream 1 (water at 1 atm, its liquid given a
// density of 10 kg/m3) through one nozzle of 0.1 m bore (its area with pi
// taken as 3.14159, as the nozzle correlation does) at 0.785398 kg/s:
// G = 100 kg/(m2 s), velocity head G^2 / (2 rho) = 500 Pa, velocity G / rho =
// 10 m/s; the loss is K = 1.05 (inlet) or 0.6 (outlet) velocity heads.
class StreamHeaderLossesTest : public ::testing::Test {
protected:
    static constexpr Real kDensity = 10.0;
    static constexpr Real kBore = 0.1;
    void SetUp() override {
        fixtures::StageSideWithOnePath();
        fixtures::BuildNetworkStreamFixtures();
        fixtures::StorePhaseTable(
            1, fixtures::PhaseTable::Liquid,
            {{280.0, kDensity, 4216.6, 2.8e-4, 0.68, 0.059}, {400.0, kDensity, 4216.6, 2.8e-4, 0.68, 0.059}});
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = 1;
        am.Istream(kIstreamFlowDirection, 1) = kFlowFromEndA;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 2;
        am.IgeomPF(kIgeomPFExchangersPerUnit) = 2;
        NetworkModel& m = networkModel();
        m.Sides(1).MinPressure = 0.5 * kStandardAtmosphere_Pa;
        const Real flow = 100.0 * kPiFiveDecimals * kBore * kBore / 4.0;
        for (FlowState* state : {&m.Paths(1).InletState, &m.Paths(1).OutletState}) {
            state->MassFlow = flow;
            state->Pressure = kStandardAtmosphere_Pa;
            state->SpecificEnthalpy = fixtures::kWaterLiquidEnthalpy - 1.0e5;
        }
        for (const Int end : {kInletEndOfSet, kOutletEndOfSet}) {
            am.Idistrib(kIdistribNozzlesPerUnit, end, 1) = 1;
            am.Distrib(kDistribNozzleDiameter, end, 1) = kBore;
        }
        results().HeaderNozzleResults = NozzleTable{FillWith, 0.0};
    }
    void TearDown() override {
        fixtures::ClearNetworkStreamFixtures();
        fixtures::ClearStagedSide();
        results().HeaderNozzleResults = NozzleTable{FillWith, NotGivenReal};
    }
    static StreamLossTableSet& results() { return simulationResults().StreamLossTables; }
    static void Losses() {
        NetworkModel& m = networkModel();
        ComputeStreamHeaderLosses(m.Sides, m.Paths);
    }
};

TEST_F(StreamHeaderLossesTest, NozzleLossIsKVelocityHeads) {
    Losses();
    const auto& r = results().HeaderNozzleResults;
    const PathRecord& path = networkModel().Paths(1);
    EXPECT_NEAR(r(kNozzleResultLoss, kInletEndOfSet, 1), -525.0, 1e-9);
    EXPECT_NEAR(r(kNozzleResultVelocityHead, kInletEndOfSet, 1), 500.0, 1e-9);
    EXPECT_NEAR(r(kNozzleResultVelocity, kInletEndOfSet, 1), 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(r(kNozzleResultDensity, kInletEndOfSet, 1), kDensity);
    EXPECT_NEAR(r(kNozzleResultLoss, kOutletEndOfSet, 1), -300.0, 1e-9);
    EXPECT_NEAR(r(kNozzleResultVelocityHead, kOutletEndOfSet, 1), -500.0, 1e-9);
    EXPECT_NEAR(path.InletHeaderTerms(kDpPartFriction), -525.0, 1e-9);
    EXPECT_NEAR(path.OutletHeaderTerms(kDpPartFriction), -300.0, 1e-9);
}

TEST_F(StreamHeaderLossesTest, NoNozzleOrASmallBoreGivesNoLossAndStillTheDensity) {
    const struct Case {
        const char* label;
        Int nozzles;
        Real bore;
        Real written;  // values 1 to 3 afterwards
    } cases[] = {
        {"no nozzle", 0, kBore, 0.0},
        {"bore of 1 mm", 1, 0.001, 0.0},
        {"bore not given", 1, NotGivenReal, NotGivenReal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        results().HeaderNozzleResults = NozzleTable{FillWith, NotGivenReal};
        networkModel().Paths(1).InletHeaderTerms(kDpPartFriction) = -1.0;
        arrayModel.Idistrib(kIdistribNozzlesPerUnit, kInletEndOfSet, 1) = c.nozzles;
        arrayModel.Distrib(kDistribNozzleDiameter, kInletEndOfSet, 1) = c.bore;
        Losses();
        const auto& r = results().HeaderNozzleResults;
        for (const Int v : {kNozzleResultLoss, kNozzleResultVelocityHead, kNozzleResultVelocity})
            EXPECT_EQ(r(v, kInletEndOfSet, 1), c.written);
        EXPECT_DOUBLE_EQ(r(kNozzleResultDensity, kInletEndOfSet, 1), kDensity);
        EXPECT_EQ(networkModel().Paths(1).InletHeaderTerms(kDpPartFriction), 0.0);
    }
}

TEST_F(StreamHeaderLossesTest, AStreamOutsideTheExchangeIsLeftAlone) {
    arrayModel.Istream(kIstreamFlowDirection, 1) = kFlowNoExchange;
    networkModel().Paths(1).InletHeaderTerms(kDpPartFriction) = -1.0;
    Losses();
    EXPECT_EQ(results().HeaderNozzleResults(kNozzleResultDensity, kInletEndOfSet, 1), 0.0);
    EXPECT_EQ(networkModel().Paths(1).InletHeaderTerms(kDpPartFriction), -1.0);
}

}  // namespace
}  // namespace pf
