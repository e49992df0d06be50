// Tests of the level step of a two-side exchanger's accelerated load update
// over a hand-built wall of one element: a hot and a cold point on one wall,
// the Newton step on the two scale factors by hand, its clamp, and where no
// target is set.
#include "simulation/steps/LoadLevelStep.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "services/values/ValueGiven.hpp"
#include "simulation/steps/HeatBalanceConvergence.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

class LoadLevelStepTest : public ::testing::Test {
protected:
    // One axial position: the stack head (point 1) chains the hot side's
    // point 2 and the cold side's point 3, each the only point of its
    // sector, over a path of 1 m (a stretch of 0.5 m), h = 100 W/(m2 K) and
    // 1 m2 per metre. Hot: load -2000 W, exchanged heat -2100 W, its point
    // 50 kJ/kg below its inlet at dT/dh = 0.001 K kg/J (u = -50 K per unit
    // scale); cold: load 2000 W, exchanged heat 1950 W, u = +40 K.
    void SetUp() override {
        fixtures::ResetPathTables(4);
        for (Int k = 1; k <= 3; ++k) InitSideRecord(m->Sides(k));
        SolverControlBlock& c = m->Control;
        c.SideCount = 2;
        c.RunWord = kRunWordPhaseTwo;
        c.AxialPositionCount = 1;
        c.CellsPerLayerGroup = 0;
        m->Points(1).Iother = 2;
        m->Points(2).Iother = 3;
        m->Points(3).Iother = 0;
        const Real shifts[] = {-50000.0, 40000.0};  // h_p - h_in [J/kg]
        const Real loads[] = {-2000.0, 2000.0};
        const Real duties[] = {-2100.0, 1950.0};
        for (Int k = 1; k <= 2; ++k) {
            SectorRecord& sector = m->Sectors(k);
            sector.Istream = k;
            sector.Ipoint1 = sector.Ipoint2 = k + 1;
            sector.InletHT.Z_path = 0.0;
            sector.OutletHT.Z_path = 1.0;
            PointRecord& point = m->Points(k + 1);
            point.Isector = k;
            point.HTC_stream = 100.0;
            point.AreaL = 1.0;
            point.PointFlowState.TemperatureEnthalpySlope = 0.001;
            point.PointFlowState.SpecificEnthalpy = 100000.0 + shifts[k - 1];
            SideRecord& side = m->Sides(k);
            side.Ifirst = k;
            side.Qscale = side.AreaScale = 1.0;
            side.InletState.SpecificEnthalpy = 100000.0;
            side.HeatLoad = loads[k - 1];
            side.InletVector(kVectorHeat) = 0.0;
            side.OutletVector(kVectorHeat) = duties[k - 1];
        }
    }
    void TearDown() override { fixtures::ResetPathTables(); }
    void Compute() { ComputeLevelTargets(m->Control, m->Sides, m->Sectors, m->Points); }

    NetworkModel* m = &networkModel();
};

// By hand: each point's h A = 100 W/(K m), their sum 200; the weights
// h A x stretch = 50 W/K; the film-weighted shifts -5000 and 4000 W/m.
// S11 = 50 (-5000 / 200 + 50) = 1250, S12 = 50 x 4000 / 200 = 1000,
// S21 = -1250, S22 = 50 (4000 / 200 - 40) = -1000. With S - diag L =
// [[3250, 1000], [-1250, -3000]] and L - D = (100, 50): det = -8.5e6,
// g1 = (100 (-3000) - 1000 x 50) / det = 0.041176..., g2 = (3250 x 50 -
// 100 (-1250)) / det = -0.033823...; targets L (1 + g).
TEST_F(LoadLevelStepTest, NewtonStepOnTheTwoScaleFactors) {
    Compute();
    EXPECT_NEAR(m->Sides(1).LevelTarget, -2000.0 * (1.0 + 350000.0 / 8.5e6), 1e-9);
    EXPECT_NEAR(m->Sides(2).LevelTarget, 2000.0 * (1.0 - 287500.0 / 8.5e6), 1e-9);
}

// The stiffness of each side: half of h A x stretch x (1 - its share of the
// stack's h A) x dT/dh / m. Hot: 0.5 x 50 x 2 (area scale) x 0.75 x 0.001 /
// 0.5 = 0.075; cold (h 300): 0.5 x 150 x 0.25 x 0.001 / 0.3 = 0.0625.
TEST_F(LoadLevelStepTest, StiffnessIsHalfTheUnitsTheOtherFilmsLeaveTheSide) {
    // A third side, taking no part, makes a core of more than two sides.
    m->Control.SideCount = 3;
    m->Points(3).HTC_stream = 300.0;
    m->Sides(1).InletState.MassFlow = 0.5;
    m->Sides(1).AreaScale = 2.0;
    m->Sides(2).InletState.MassFlow = 0.3;
    Compute();
    EXPECT_NEAR(m->Sides(1).Stiffness, 0.5 * 50.0 * 2.0 * 0.75 * 0.001 / 0.5, 1e-12);
    EXPECT_NEAR(m->Sides(2).Stiffness, 0.5 * 150.0 * 0.25 * 0.001 / 0.3, 1e-12);
    // A side taking no part has none; nor has any outside the main phase.
    m->Sides(2).Ifirst = 0;
    Compute();
    EXPECT_FALSE(DiffersFromNotGiven(m->Sides(2).Stiffness));
    EXPECT_NEAR(m->Sides(1).Stiffness, 0.5 * 50.0 * 2.0 * 0.75 * 0.001 / 0.5, 1e-12);
    m->Control.RunWord = kRunWordRating;
    Compute();
    EXPECT_FALSE(DiffersFromNotGiven(m->Sides(1).Stiffness));
    // Two sides take no step of their own: none is worked out.
    m->Control.RunWord = kRunWordPhaseTwo;
    m->Sides(2).Ifirst = 2;
    m->Control.SideCount = 2;
    Compute();
    EXPECT_FALSE(DiffersFromNotGiven(m->Sides(1).Stiffness));
}

// A residual far beyond the derivatives' reach is clamped to half the load.
TEST_F(LoadLevelStepTest, ScaleFactorsAreClampedToHalfTheLoad) {
    m->Sides(1).OutletVector(kVectorHeat) = -2.0e6;
    Compute();
    const Real g1 = m->Sides(1).LevelTarget / -2000.0 - 1.0;
    EXPECT_DOUBLE_EQ(std::abs(g1), 0.5);
}

// No target outside the main phase, with more than two sides, with a side
// of zero load, or with a point of a side between its bubble and dew points:
// every side's target is not given.
TEST_F(LoadLevelStepTest, NoTargetOutsideTwoLoadedSidesOfTheMainPhase) {
    const auto noTargets = [this] {
        Compute();
        return !DiffersFromNotGiven(m->Sides(1).LevelTarget) && !DiffersFromNotGiven(m->Sides(2).LevelTarget);
    };
    m->Control.RunWord = kRunWordRating;
    EXPECT_TRUE(noTargets());
    SetUp();
    m->Sides(2).HeatLoad = 0.0;
    EXPECT_TRUE(noTargets());
    SetUp();
    m->Control.SideCount = 3;
    m->Sides(3).Ifirst = 3;
    m->Sides(3).HeatLoad = 10.0;
    EXPECT_TRUE(noTargets());
    SetUp();
    m->Points(3).PointFlowState.VapourFraction = 0.5;  // the cold point between its bubble and dew points
    EXPECT_TRUE(noTargets());
    SetUp();
    m->Points(3).PointFlowState.VapourFraction = 1.0;  // a saturated vapour has one slope
    EXPECT_FALSE(noTargets());
}

// Each side of kLevelReverseShare: the hot side's point passes 500 W with
// its load, and a second hot point of the stack (a third sector, of the hot
// stream) passes 95 W against it, within a fifth, or 105 W, past it: the
// side gives back too much of its heat for one scale of its rise, and no
// side takes a target.
TEST_F(LoadLevelStepTest, NoTargetWhereASidePassesMoreThanAFifthOfItsHeatAgainstItsLoad) {
    for (const Real against : {190.0, 210.0}) {
        SetUp();
        SectorRecord& sector = m->Sectors(3);
        sector.Istream = 1;
        sector.Ipoint1 = sector.Ipoint2 = 4;
        sector.InletHT.Z_path = 0.0;
        sector.OutletHT.Z_path = 1.0;
        PointRecord& point = m->Points(4);
        InitPointRecord(point);
        point.Isector = 3;
        point.HTC_stream = 100.0;
        point.AreaL = 1.0;
        point.PointFlowState.TemperatureEnthalpySlope = 0.001;
        point.PointFlowState.SpecificEnthalpy = 50000.0;
        m->Points(3).Iother = 4;
        m->Points(2).HeatFlux = -1000.0;  // over a stretch of 0.5 m: 500 W with the hot load
        m->Points(3).HeatFlux = 1000.0;
        point.HeatFlux = against;  // 95 or 105 W against it
        Compute();
        EXPECT_EQ(DiffersFromNotGiven(m->Sides(1).LevelTarget), against < 200.0) << against;
        EXPECT_EQ(DiffersFromNotGiven(m->Sides(2).LevelTarget), against < 200.0) << against;
    }
}

}  // namespace
}  // namespace pf
