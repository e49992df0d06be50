// Tests of the side's load scaling and pressure control over a small
// hand-built side: the three area-scaling rules and their bounds, the inlet
// enthalpy and flow adjustments, the order of the pressure rules with the
// pressure-drop limit, the guards against a zero quotient, and the states the
// state scaling visits.
#include "simulation/steps/SideLoadScaling.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "stores/run/words/IstreamWords.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"
#include "tests/simulation/steps/SideTestFixtures.hpp"

namespace pf {
namespace {

constexpr Real kInletPressure = 1.0e5;   // [Pa]
constexpr Real kGradient = -5000.0;      // friction over the 2 m sector [Pa/m]
constexpr Real kDrop = 2.0 * kGradient;  // its pressure change at unit scale [Pa]

// Side 1 with one path of one 2 m sector (points 1 to 3) of 1 kg/s and a
// constant friction gradient; its last profile consistent with scale 1.
class SideLoadScalingTest : public ::testing::Test {
protected:
    void SetUp() override {
        SideRecord& side = fixtures::StageSideWithOnePath();
        NetworkModel& m = networkModel();
        PathRecord& path = m.Paths(1);
        path.Ifirst = 1;
        SectorRecord& sector = fixtures::StageSector(1, 1, 0.0, 2.0, 0.0, 1, 3);
        sector.Ipath = 1;
        sector.Z_locIn = 0.0;
        sector.Z_locOut = 2.0;
        sector.InletSpreadLength = 0.0;
        sector.InletState.MassFlow = sector.StartInletState.MassFlow = sector.StartOutletState.MassFlow = 1.0;
        for (Int k = 1; k <= 4; ++k) sector.InletEndTerms(k) = sector.OutletEndTerms(k) = 0.0;
        const auto dress = [](PointRecord& p) {
            p.DpGradFriction = kGradient;
            p.DpGradGravity = 0.0;
            p.AccelerationTerm = 0.0;
        };
        dress(sector.InletHT);
        dress(sector.OutletHT);
        for (Int i = 1; i <= 3; ++i) dress(m.Points(i));

        side.PressureDropScale = 1.0;
        side.MinPressure = 1.0;
        side.DpLimit = 1.0e9;
        side.InletState.Pressure = kInletPressure;
        side.OutletState.Pressure = kInletPressure + kDrop;
        side.SideDpParts(kDpPartFriction) = kDrop;
        side.OutTargetState.Pressure = 80000.0;
        side.ConvergenceP = -7.0;  // a mark: not touched
        side.QLoadTarget = 1000.0;
        side.RelaxFactor1 = side.RelaxFactor = 1.0;
    }
    void TearDown() override { fixtures::ClearStagedSide(); }

    static SideRecord& Side() { return networkModel().Sides(1); }
    static void Pressure() {
        NetworkModel& m = networkModel();
        AdjustSideFlowForPressureLimits(m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes);
    }
    static void Load() {
        NetworkModel& m = networkModel();
        AdjustSideHeatLoadScaling(m.Control, m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes);
    }
};

TEST_F(SideLoadScalingTest, AreaScaleByTheExchangedShareOfTheTarget) {
    const struct Case {
        const char* label;
        Real b, areaBefore;
        Real area, relax1, relax;
    } cases[] = {
        {"above 0.2", 0.5, 1.0, 2.0, 1.0, 1.0},
        // Large area scales tell the rules apart: only the middle one caps.
        {"0.2 takes the middle rule", 0.2, 3.0e9, 1.0e10, 1.0, 1.0},
        {"middle", 0.1, 1.0, 5.0, 0.5, 1.0},
        {"-0.2 takes the last rule", -0.2, 3.0e9, 1.5e10, -1.0, 1.0},
        {"heat of the wrong sign", -0.5, 1.0, 5.0, -1.0, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SideRecord& side = Side();
        side.AreaScale = c.areaBefore;
        side.RelaxFactor1 = side.RelaxFactor = 1.0;
        side.Qscale = 2.0;  // target share 500 W
        side.InletVector(kVectorHeat) = 100.0;
        side.OutletVector(kVectorHeat) = 100.0 + c.b * 500.0;
        Load();
        EXPECT_DOUBLE_EQ(side.AreaScale, c.area);
        EXPECT_DOUBLE_EQ(side.RelaxFactor1, c.relax1);
        EXPECT_DOUBLE_EQ(side.RelaxFactor, c.relax);
    }
}

TEST_F(SideLoadScalingTest, ZeroTargetLeavesTheAreaScale) {
    SideRecord& side = Side();
    side.AreaScale = 3.0;
    side.QLoadTarget = 0.0;
    side.OutletVector(kVectorHeat) = 100.0;
    side.InletVector(kVectorHeat) = 0.0;
    Load();
    EXPECT_EQ(side.AreaScale, 3.0);
    EXPECT_EQ(side.RelaxFactor1, 1.0);
}

TEST_F(SideLoadScalingTest, MainPhaseAdjustsInletEnthalpyOrFlow) {
    NetworkModel& m = networkModel();
    m.Control.RunWord = kRunWordPhaseTwo;
    SideRecord& side = Side();
    side.NextHeatLoad = 1.2e5;
    side.InletState.MassFlow = 2.0;
    side.InletState.SpecificEnthalpy = 0.5e5;
    side.InTargetState.MassFlow = 2.0;
    side.InTargetState.SpecificEnthalpy = 1.0e5;
    side.OutTargetState.SpecificEnthalpy = 2.0e5;
    side.InletVector(kVectorHeat) = 0.0;
    side.OutletVector(kVectorHeat) = 800.0;
    side.LoadCorrection = 1.0;
    const Real pointFlow = 2.0, pointEnthalpy = 0.7e5;
    m.Points(2).PointFlowState.MassFlow = pointFlow;
    m.Points(2).PointFlowState.SpecificEnthalpy = pointEnthalpy;

    // Inlet enthalpy free: h = 2e5 - 1.2e5 / 2 = 1.4e5, a shift of 0.9e5.
    side.KsimulQ = kLoadChangeByInletEnthalpy;
    Load();
    EXPECT_EQ(side.ScalingMode, kScaleAddEnthalpy);
    EXPECT_DOUBLE_EQ(side.ScaleValue, 0.9e5);
    EXPECT_DOUBLE_EQ(side.InletState.SpecificEnthalpy, 1.4e5);
    EXPECT_DOUBLE_EQ(m.Points(2).PointFlowState.SpecificEnthalpy, pointEnthalpy + 0.9e5);

    // Flow free: share 800 / 1000 of the inlet target flow; scale 1.2e5 /
    // (2e5 - 1e5) / 2 = 0.6.
    side.KsimulQ = kLoadChangeByFlow;
    side.InletVector(kVectorHeat) = 0.0;
    side.OutletVector(kVectorHeat) = 800.0;
    Load();
    EXPECT_DOUBLE_EQ(side.SideFlow, 1.6);
    EXPECT_EQ(side.ScalingMode, kScaleMassFlow);
    EXPECT_DOUBLE_EQ(side.ScaleValue, 0.6);
    EXPECT_DOUBLE_EQ(side.InletState.MassFlow, 1.2);
    EXPECT_DOUBLE_EQ(m.Points(2).PointFlowState.MassFlow, 0.6 * pointFlow);

    // Flow free with a zero target: nothing scaled.
    side.QLoadTarget = 0.0;
    side.ScaleValue = 5.0;
    Load();
    EXPECT_DOUBLE_EQ(side.SideFlow, 1.6);
    EXPECT_EQ(side.ScaleValue, 5.0);
    EXPECT_DOUBLE_EQ(side.InletState.MassFlow, 1.2);

    // Load held: nothing done and the side not marched again.
    side.KsimulQ = kLoadChangeByOutletEnthalpy;
    side.OutletVector(kVectorArea) = -3.0;
    Load();
    EXPECT_EQ(side.OutletVector(kVectorArea), -3.0);
}

TEST_F(SideLoadScalingTest, PressureRulesInTheirOrder) {
    // d = -10000 Pa per unit scale, friction and acceleration alike.
    const struct Case {
        const char* label;
        Int code;
        Real dpTarget, dpMax, minPressure, dpLimit;
        Int limit;
        Real scale, inlet, change;
    } cases[] = {
        {"target drop", kPressureTargetDrop, -5000.0, 1.0e9, 1.0, 1.0e9, kPressureLimitTarget, 0.5, kInletPressure,
         -1.0},
        {"target before the drop limit", kPressureTargetDrop, -5000.0, 1.0e9, 1.0, 1000.0, kPressureLimitTarget, 0.5,
         kInletPressure, -1.0},
        {"floor exceeded", kPressureFloor, 0.0, 1.0e9, 95000.0, 1.0e9, kPressureLimitSpecified, 0.5, kInletPressure,
         -1.0},
        // Inlet 80000 + 10000 x 0.4 follows the outlet target.
        {"friction limit", kPressureFrictionLimit, 0.0, 4000.0, 1.0, 1.0e9, kPressureLimitSpecified, 0.4, 84000.0,
         1.0 - kInletPressure / 84000.0},
        {"drop limit, free side", kPressureFree, 0.0, 1.0e9, 1.0, 8000.0, kPressureLimitDrop, 0.8, kInletPressure,
         -0.25},
        {"drop limit met exactly, floor side", kPressureFloor, 0.0, 1.0e9, 1.0, 10000.0, kPressureLimitDrop, 1.0,
         kInletPressure, 0.0},
        {"drop limit, code outside 2 to 6", 7, 0.0, 1.0e9, 1.0, 8000.0, kPressureLimitDrop, 0.8, kInletPressure, -0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        SideRecord& side = Side();
        side.KsimulP = c.code;
        side.DpTarget = c.dpTarget;
        side.DpMax = c.dpMax;
        side.MinPressure = c.minPressure;
        side.DpLimit = c.dpLimit;
        side.ActivePressureLimit = -1;
        Pressure();
        EXPECT_EQ(side.ActivePressureLimit, c.limit);
        EXPECT_DOUBLE_EQ(side.PressureDropScale, c.scale);
        EXPECT_DOUBLE_EQ(side.InletState.Pressure, c.inlet);
        EXPECT_DOUBLE_EQ(side.ConvergenceP, c.change);
        // The new profile under the new scale.
        EXPECT_DOUBLE_EQ(side.OutletState.Pressure, c.inlet + c.scale * kDrop);
    }
}

TEST_F(SideLoadScalingTest, NoLimitReached) {
    SideRecord& side = Side();
    // A floor within its margin: scale back to 1, no new profile, nothing stored.
    side.KsimulP = kPressureFloor;
    side.PressureDropScale = 2.0;
    side.OutletState.Pressure = kInletPressure + 2.0 * kDrop;
    side.ActivePressureLimit = kPressureLimitSpecified;
    Pressure();
    EXPECT_EQ(side.ActivePressureLimit, kPressureLimitNone);
    EXPECT_EQ(side.PressureDropScale, 1.0);
    EXPECT_EQ(side.OutletState.Pressure, kInletPressure + 2.0 * kDrop);
    EXPECT_EQ(side.ConvergenceP, -7.0);

    // Outlet held: scale 1, the inlet follows the outlet target and the
    // profile's own relative change stands.
    SetUp();
    side.KsimulP = kPressureOutletHeld;
    Pressure();
    EXPECT_EQ(side.ActivePressureLimit, kPressureLimitNone);
    EXPECT_DOUBLE_EQ(side.InletState.Pressure, 90000.0);
    EXPECT_DOUBLE_EQ(side.OutletState.Pressure, 80000.0);
    EXPECT_DOUBLE_EQ(side.ConvergenceP, 1.0 - 80000.0 / 90000.0);

    // A code outside 2 to 6: nothing changes and the profile's change (none) stands.
    SetUp();
    side.KsimulP = 7;
    side.PressureDropScale = 1.0;
    side.ActivePressureLimit = kPressureLimitTarget;
    Pressure();
    EXPECT_EQ(side.ActivePressureLimit, kPressureLimitTarget);
    EXPECT_EQ(side.PressureDropScale, 1.0);
    EXPECT_EQ(side.ConvergenceP, 0.0);
}

TEST_F(SideLoadScalingTest, ZeroQuotientsLeaveTheScale) {
    const struct Case {
        const char* label;
        Real scale0, gradient, dpTarget;
    } cases[] = {
        {"zero scale", 0.0, kGradient, -5000.0},
        {"zero change per unit scale", 1.0, 0.0, -5000.0},
        {"zero target", 1.0, kGradient, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        NetworkModel& m = networkModel();
        SideRecord& side = Side();
        for (Int i = 1; i <= 3; ++i) m.Points(i).DpGradFriction = c.gradient;
        m.Sectors(1).InletHT.DpGradFriction = m.Sectors(1).OutletHT.DpGradFriction = c.gradient;
        side.OutletState.Pressure = kInletPressure + 2.0 * c.gradient * c.scale0;
        side.PressureDropScale = c.scale0;
        side.KsimulP = kPressureTargetDrop;
        side.DpTarget = c.dpTarget;
        Pressure();
        EXPECT_EQ(side.PressureDropScale, c.scale0);
        EXPECT_TRUE(std::isfinite(side.ConvergenceP));
        EXPECT_TRUE(std::isfinite(side.OutletState.Pressure));
    }
}

TEST_F(SideLoadScalingTest, StateScalingVisitsEveryStateOnce) {
    // Mode 1 adds 1 Pa to every state visited, from 0; a path of sectors and
    // a collector with two branch paths.
    NetworkModel& m = networkModel();
    const auto zero = [&] {
        for (Int i = 1; i <= 10; ++i) m.Points(i).PointFlowState.Pressure = 0.0;
        for (Int s = 1; s <= 3; ++s) {
            SectorRecord& x = m.Sectors(s);
            for (FlowState* f : {&x.StartInletState, &x.InletState, &x.InletHT.PointFlowState,
                                 &x.OutletHT.PointFlowState, &x.OutletState, &x.StartOutletState})
                f->Pressure = 0.0;
        }
        for (Int q = 1; q <= 3; ++q) {
            PathRecord& p = m.Paths(q);
            for (FlowState* f : {&p.InletState, &p.StartInletState, &p.StartOutletState, &p.OutletState})
                f->Pressure = 0.0;
        }
        Side().InletState.Pressure = Side().OutletState.Pressure = 0.0;
    };
    const auto sectorVisited = [&](Int s, Real expected) {
        const SectorRecord& x = m.Sectors(s);
        for (const FlowState* f : {&x.StartInletState, &x.InletState, &x.InletHT.PointFlowState,
                                   &x.OutletHT.PointFlowState, &x.OutletState, &x.StartOutletState})
            EXPECT_EQ(f->Pressure, expected);
        for (Int i = x.Ipoint1; i <= x.Ipoint2; ++i)
            if (i != 0) EXPECT_EQ(m.Points(i).PointFlowState.Pressure, expected);
    };
    const auto pathVisited = [&](Int q, Real expected) {
        const PathRecord& p = m.Paths(q);
        for (const FlowState* f : {&p.InletState, &p.StartInletState, &p.StartOutletState, &p.OutletState})
            EXPECT_EQ(f->Pressure, expected);
    };
    SideRecord& side = Side();
    side.ScalingMode = kScaleAddPressure;
    side.ScaleValue = 1.0;

    // Path of sectors: sectors 1 then 2 in parallel (negative link).
    fixtures::StageSector(2, 1, 0.0, 2.0, 0.0, 4, 5);
    m.Sectors(1).InextSector = -2;
    zero();
    ScaleSideStateVectors(side, m.Paths, m.Sectors, m.Points);
    EXPECT_EQ(side.InletState.Pressure, 1.0);
    EXPECT_EQ(side.OutletState.Pressure, 1.0);
    pathVisited(1, 1.0);
    sectorVisited(1, 1.0);
    sectorVisited(2, 1.0);
    sectorVisited(3, 0.0);

    // Collector path 1 with branch paths 2 (sector 1) and 3 (sector 2).
    m.Sectors(1).InextSector = 0;
    m.Paths(1).KnetPath = kPathOfBranches;
    m.Paths(1).Ifirst = 2;
    m.Paths(2).Ifirst = 1;
    m.Paths(2).InextPath = -3;
    m.Paths(3).Ifirst = 2;
    zero();
    ScaleSideStateVectors(side, m.Paths, m.Sectors, m.Points);
    for (Int q = 1; q <= 3; ++q) pathVisited(q, 1.0);
    sectorVisited(1, 1.0);
    sectorVisited(2, 1.0);

    // A mode outside 1 to 5 changes nothing.
    side.ScalingMode = 6;
    zero();
    ScaleSideStateVectors(side, m.Paths, m.Sectors, m.Points);
    pathVisited(1, 0.0);
    sectorVisited(1, 0.0);
}

TEST_F(SideLoadScalingTest, EnthalpyRiseScalingKeepsTheSideInletState) {
    // Water at 1 atm, liquid: every state 100 kJ/kg above the side inlet
    // moves to 50 kJ/kg above it and is re-evaluated; the inlet stays.
    fixtures::BuildNetworkStreamFixtures();
    NetworkModel& m = networkModel();
    SideRecord& side = Side();
    const Real hIn = fixtures::kWaterLiquidEnthalpy - 2.0e5;
    const auto state = [&](FlowState& f, Real h) {
        f.Pressure = kStandardAtmosphere_Pa;
        f.SpecificEnthalpy = h;
        f.Temperature = 0.0;
    };
    state(side.InletState, hIn);
    state(side.OutletState, hIn + 1.0e5);
    PathRecord& path = m.Paths(1);
    for (FlowState* f : {&path.InletState, &path.StartInletState, &path.StartOutletState, &path.OutletState})
        state(*f, hIn + 1.0e5);
    SectorRecord& x = m.Sectors(1);
    for (FlowState* f : {&x.StartInletState, &x.InletState, &x.InletHT.PointFlowState, &x.OutletHT.PointFlowState,
                         &x.OutletState, &x.StartOutletState})
        state(*f, hIn + 1.0e5);
    for (Int i = 1; i <= 3; ++i) state(m.Points(i).PointFlowState, hIn + 1.0e5);
    side.ScalingMode = kScaleEnthalpyRise;
    side.ScaleValue = 0.5;
    ScaleSideStateVectors(side, m.Paths, m.Sectors, m.Points);
    EXPECT_EQ(side.InletState.SpecificEnthalpy, hIn);
    EXPECT_GT(side.InletState.Temperature, 273.15);
    EXPECT_LT(side.InletState.Temperature, x.InletHT.PointFlowState.Temperature);
    for (const FlowState* f :
         {&side.OutletState, &path.OutletState, &x.InletHT.PointFlowState, &m.Points(2).PointFlowState}) {
        EXPECT_DOUBLE_EQ(f->SpecificEnthalpy, hIn + 0.5e5);
        EXPECT_GT(f->Temperature, 273.15);
        EXPECT_LT(f->Temperature, fixtures::kWaterSaturation_K);
    }
    fixtures::ClearNetworkStreamFixtures();
}

}  // namespace
}  // namespace pf
