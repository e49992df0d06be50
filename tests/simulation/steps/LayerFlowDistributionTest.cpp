// Tests of the side flow handed down its paths and sectors, the relaxed layer
// shares, and the thermosiphon redistribution with a corrected total.
#include "simulation/steps/LayerFlowDistribution.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

#include "simulation/steps/LayerFlowRedistribution.hpp"
#include "simulation/steps/SideLoadScaling.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"
#include "tests/simulation/steps/SideTestFixtures.hpp"

namespace pf {
namespace {

using fixtures::ClearStagedSide;
using fixtures::StageSector;
using fixtures::StageSideWithOnePath;

class LayerFlowDistribution : public ::testing::Test {
protected:
    void TearDown() override { ClearStagedSide(); }

    //! Sector s of path `path` with one point (point s) and its link.
    SectorRecord& Sector(Int s, Int path, Int link, Real share) {
        SectorRecord& sector = StageSector(s, 1, 0.0, 1.0, 0.0, s, s);
        sector.Ipath = path;
        sector.InextSector = link;
        sector.FlowFrac = share;
        return sector;
    }
    void Distribute(SideRecord& side, PathRecord& path) {
        DistributePathFlow(side, path, m.Sectors, m.Points, m.Nodes);
    }

    NetworkModel& m = networkModel();
};

// 10 kg/s down a path: sector 1 (0.6 of it) loses a quarter to junction 1
// and feeds sector 2 in series (whose own share is not read); sector 3 starts
// a parallel branch with 0.4 of the path flow and the whole junction flow.
// The chain ends carry the path's 10 kg/s.
TEST_F(LayerFlowDistribution, APathHandsItsFlowDownByShareSeriesAndJunction) {
    SideRecord& side = StageSideWithOnePath();
    PathRecord& path = m.Paths(1);
    path.Ifirst = 1;
    path.InletState.MassFlow = 10.0;
    SectorRecord& s1 = Sector(1, 1, 2, 0.6);
    s1.InodeOut = 1;
    s1.FlFracNodeOut = 0.25;
    SectorRecord& s2 = Sector(2, 1, -3, 0.9);
    SectorRecord& s3 = Sector(3, 1, 0, 0.4);
    s3.InodeIn = 1;
    s3.FlFracNodeIn = 1.0;
    m.Nodes(1).NodeFlowState.MassFlow = 99.0;  // what an earlier walk left
    Distribute(side, path);

    EXPECT_DOUBLE_EQ(s1.InletState.MassFlow, 6.0);
    EXPECT_DOUBLE_EQ(s1.StartOutletState.MassFlow, 6.0);
    EXPECT_DOUBLE_EQ(s1.OutletState.MassFlow, 4.5);
    EXPECT_DOUBLE_EQ(m.Points(1).PointFlowState.MassFlow, 6.0);
    EXPECT_DOUBLE_EQ(m.Nodes(1).NodeFlowState.MassFlow, 1.5);
    EXPECT_DOUBLE_EQ(s2.InletState.MassFlow, 4.5);
    EXPECT_DOUBLE_EQ(m.Points(2).PointFlowState.MassFlow, 4.5);
    EXPECT_DOUBLE_EQ(s3.InletState.MassFlow, 5.5);
    EXPECT_DOUBLE_EQ(s3.OutletHT.PointFlowState.MassFlow, 5.5);
    EXPECT_DOUBLE_EQ(s2.OutletState.MassFlow + s3.OutletState.MassFlow, 10.0);
    EXPECT_DOUBLE_EQ(path.OutletState.MassFlow, 10.0);
}

// A collector of three branch paths: the first takes 0.7 of the side's
// 10 kg/s, the second follows it in series (its own share not read), the
// third runs in parallel with 0.3. A path of sectors is distributed itself.
TEST_F(LayerFlowDistribution, ASideHandsItsFlowToItsBranchPaths) {
    SideRecord& side = StageSideWithOnePath();
    side.InletState.MassFlow = 10.0;
    PathRecord& collector = m.Paths(1);
    collector.KnetPath = kPathOfBranches;
    collector.Ifirst = 2;
    const Real shares[] = {0.7, 0.5, 0.3};
    const Int links[] = {3, -4, 0};
    for (Int q = 2; q <= 4; ++q) {
        PathRecord& branch = m.Paths(q);
        branch.Ipath = q;
        branch.KnetPath = kPathOfSectors;
        branch.Ifirst = q;
        branch.FlowFrac = shares[q - 2];
        branch.InextPath = links[q - 2];
        Sector(q, q, 0, 1.0);
    }
    DistributeSideFlow(side, m.Paths, m.Sectors, m.Points, m.Nodes);
    EXPECT_DOUBLE_EQ(collector.InletState.MassFlow, 10.0);
    EXPECT_DOUBLE_EQ(m.Paths(2).InletState.MassFlow, 7.0);
    EXPECT_DOUBLE_EQ(m.Sectors(2).InletState.MassFlow, 7.0);
    EXPECT_DOUBLE_EQ(m.Paths(3).InletState.MassFlow, 7.0);
    EXPECT_DOUBLE_EQ(m.Sectors(3).InletState.MassFlow, 7.0);
    EXPECT_DOUBLE_EQ(m.Paths(4).InletState.MassFlow, 3.0);
    EXPECT_DOUBLE_EQ(m.Points(4).PointFlowState.MassFlow, 3.0);

    // A side of one path of sectors.
    collector.KnetPath = kPathOfSectors;
    collector.Ifirst = 5;
    Sector(5, 1, 0, 0.8);
    side.InletState.MassFlow = 5.0;
    DistributeSideFlow(side, m.Paths, m.Sectors, m.Points, m.Nodes);
    EXPECT_DOUBLE_EQ(m.Sectors(5).InletState.MassFlow, 4.0);
    EXPECT_DOUBLE_EQ(collector.OutletState.MassFlow, 5.0);
}

// Sector 1 (1 kg/s, balanced 2) feeds sector 3 in series (0.8 kg/s, balanced
// 0.8, drawing on junction 1 with 1 kg/s gathered); sector 2 runs in
// parallel (2 kg/s, balanced 1). With relaxation 0.1 the new flows are 1.1,
// 0.8 and 1.9 kg/s of the path's 3 kg/s; the loads follow them (1100, 500,
// 1900 W: 3500 W) and the path's 3850 W stretches its enthalpy rises by 1.1
// about its inlet enthalpy.
TEST_F(LayerFlowDistribution, RelaxedSharesFollowTheBalancedFlows) {
    fixtures::BuildNetworkStreamFixtures();
    SideRecord& side = StageSideWithOnePath();
    side.FlowRelaxation = 0.1;
    side.ScalingMode = kScaleMassFlow;
    side.ScaleValue = 7.0;
    PathRecord& path = m.Paths(1);
    path.Ifirst = 1;
    path.InletState.MassFlow = 3.0;
    path.PathHeatLoad = 3850.0;
    const Real hIn = fixtures::kWaterLiquidEnthalpy - 2.0e5;
    const auto liquid = [](FlowState& f, Real h) {
        f.Pressure = kStandardAtmosphere_Pa;
        f.SpecificEnthalpy = h;
    };
    for (FlowState* f : {&path.InletState, &path.StartInletState}) liquid(*f, hIn);
    for (FlowState* f : {&path.OutletState, &path.StartOutletState}) liquid(*f, hIn + 1.0e5);
    struct Spec {
        Int s, link;
        Real walk, balanced, load;
    };
    for (const Spec& c : {Spec{1, 3, 1.0, 2.0, 1000.0}, Spec{3, -2, 0.8, 0.8, 500.0}, Spec{2, 0, 2.0, 1.0, 2000.0}}) {
        SectorRecord& sector = Sector(c.s, 1, c.link, 0.0);
        sector.StartInletState.MassFlow = c.walk;
        sector.BalancedFlow = c.balanced;
        sector.HeatLoad = c.load;
        for (FlowState* f : {&sector.StartInletState, &sector.InletState, &sector.InletHT.PointFlowState,
                             &m.Points(c.s).PointFlowState})
            liquid(*f, hIn);
        for (FlowState* f : {&sector.OutletHT.PointFlowState, &sector.OutletState, &sector.StartOutletState})
            liquid(*f, hIn + 1.0e5);
    }
    m.Sectors(3).InodeIn = 1;
    m.Nodes(1).NodeFlowState.MassFlow = 1.0;

    RelaxSideLayerShares(side, m.Paths, m.Sectors, m.Points, m.Nodes);
    const auto& s = m.Sectors;
    EXPECT_DOUBLE_EQ(s(1).FlowFrac, 1.1 / 3.0);
    EXPECT_DOUBLE_EQ(s(3).FlowFrac, 0.8 / 3.0);
    EXPECT_DOUBLE_EQ(s(2).FlowFrac, 1.9 / 3.0);
    EXPECT_DOUBLE_EQ(s(1).HeatLoad, 1100.0);
    EXPECT_DOUBLE_EQ(s(3).HeatLoad, 500.0);
    EXPECT_DOUBLE_EQ(s(2).HeatLoad, 1900.0);
    EXPECT_DOUBLE_EQ(s(3).FlFracNodeIn, 0.8);
    EXPECT_DOUBLE_EQ(s(1).FlFracNodeOut, (1.1 - 0.8) / 1.1);
    EXPECT_EQ(s(3).FlFracNodeOut, NotGivenReal);  // it feeds no sector in series
    for (Int k : {1, 2, 3}) {
        EXPECT_NEAR(s(k).OutletState.SpecificEnthalpy, hIn + 1.1e5, 1e-6) << k;
        EXPECT_NEAR(s(k).InletState.SpecificEnthalpy, hIn, 1e-6) << k;
        EXPECT_GT(s(k).OutletState.Temperature, 273.15) << k;
    }
    EXPECT_NEAR(path.OutletState.SpecificEnthalpy, hIn + 1.1e5, 1e-6);
    // The side's own scaling words stay.
    EXPECT_EQ(side.ScalingMode, kScaleMassFlow);
    EXPECT_EQ(side.ScaleValue, 7.0);
    fixtures::ClearNetworkStreamFixtures();
}

// The thermosiphon variants on two parallel layers of 1 kg/s each (2 kg/s
// side flow, 1e4 Pa available): expected values computed by hand from the
// rules (the friction weights 1 / x, 1 / (0.2 (0.1 - x) + 0.1) below 0.1).
struct TotalCase {
    const char* label;
    Real stepShare;             //!< StepThSiph
    Real friction1, friction2;  //!< -CumFrictionLoss [Pa]
    Real gravity1, gravity2;    //!< -CumGravityLoss [Pa]
    Real quality1, quality2;    //!< outlet vapour fractions
    Real balanced1, balanced2;  //!< [kg/s]
    Real total;                 //!< the applied total [kg/s]
};

constexpr TotalCase kTotalCases[] = {
    // Drive far below the available difference: the root 0.44 held at 0.8,
    // the total raised to 2.5 kg/s; layer 2 (x = 0.05, weight 1 / 0.11)
    // counts its friction heavier and is given less flow.
    {"root held at 0.8", 0.1, 1000.0, 2000.0, 100.0, 300.0, 0.5, 0.05, 1.8910923944596005, 0.6089076055403994, 2.05},
    // The same held by the step: 0.1 x |total - 2| <= 0.01 x 2.
    {"change held by the step", 0.01, 1000.0, 2000.0, 100.0, 300.0, 0.5, 0.05, 1.6641613071244488, 0.5358386928755515,
     2.02},
    // Drive above the available difference: root 1.0541, total 1.8974 kg/s.
    {"root within bounds", 0.1, 10000.0, 12000.0, 100.0, 100.0, 0.4, 0.4, 0.9918947311929018, 0.9054718649081259,
     1.9897366596101027},
    // The same with layer 2's outlet at x = 0.04: weight 1 / 0.112, not 25.
    {"smoothed weight below 0.1", 0.1, 10000.0, 12000.0, 100.0, 100.0, 0.4, 0.04, 1.2478636385103852,
     0.6027754037841581, 1.9850639042294544},
};

class ThermosiphonTotal : public LayerFlowDistribution,
                          public ::testing::WithParamInterface<std::tuple<TotalCase, bool>> {};

TEST_P(ThermosiphonTotal, CorrectsTheTotalAndBalancesTheLayers) {
    const auto& [c, variantB] = GetParam();
    SideRecord& side = StageSideWithOnePath();
    side.Kind = kThermosiphonStream;
    side.LayerFlowMode = kLayerFlowsApplied;
    side.InletState.Pressure = 2.0e5;
    side.OutTargetState.Pressure = 1.9e5;
    side.InletState.MassFlow = side.OutletState.MassFlow = 2.0;
    side.HeatLoad = 1000.0;
    m.Control.StepThSiph = c.stepShare;
    m.Paths(1).Ifirst = 1;
    const Real friction[] = {c.friction1, c.friction2};
    const Real gravity[] = {c.gravity1, c.gravity2};
    const Real quality[] = {c.quality1, c.quality2};
    for (Int s = 1; s <= 2; ++s) {
        SectorRecord& sector = Sector(s, 1, s == 1 ? -2 : 0, 0.5);
        sector.CumFrictionLoss = -friction[s - 1];
        sector.CumGravityLoss = -gravity[s - 1];
        sector.OutletState.VapourFraction = quality[s - 1];
        sector.OutletState.RegionCode = kRegionTwoPhase;
        sector.StartInletState.MassFlow = sector.InletState.MassFlow = 1.0;
    }
    if (variantB)
        RedistributeThermosiphonFlowsB(m.Control, side, m.Paths, m.Sectors, m.Points);
    else
        RedistributeThermosiphonFlowsA(m.Control, side, m.Paths, m.Sectors, m.Points);

    EXPECT_NEAR(m.Sectors(1).BalancedFlow, c.balanced1, 1e-12);
    EXPECT_NEAR(m.Sectors(2).BalancedFlow, c.balanced2, 1e-12);
    EXPECT_NEAR(m.Sectors(1).InletState.MassFlow, 0.9 + 0.1 * c.balanced1, 1e-12);
    EXPECT_DOUBLE_EQ(m.Points(2).PointFlowState.MassFlow, m.Sectors(2).InletState.MassFlow);
    EXPECT_NEAR(side.InletState.MassFlow, c.total, 1e-12);
    EXPECT_NEAR(side.OutletState.MassFlow, c.total, 1e-12);
    EXPECT_NEAR(side.HeatLoad, 1000.0 * c.total / 2.0, 1e-9);
    EXPECT_EQ(side.ScalingMode, kScaleEnthalpyRise);
}

std::string TotalCaseName(const ::testing::TestParamInfo<std::tuple<TotalCase, bool>>& info) {
    std::string name = std::get<0>(info.param).label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name + (std::get<1>(info.param) ? "_B" : "_A");
}

INSTANTIATE_TEST_SUITE_P(Cases, ThermosiphonTotal,
                         ::testing::Combine(::testing::ValuesIn(kTotalCases), ::testing::Bool()), TotalCaseName);

// Without the applying code only the balanced flows are set; with the
// layer state code the enthalpy stretch of a layer leaving nearly dry is
// capped at 1 / (0.99 x + 0.01).
TEST_F(LayerFlowDistribution, ThermosiphonVariantsApplyOnlyUnderTheirCodes) {
    fixtures::BuildNetworkStreamFixtures();
    SideRecord& side = StageSideWithOnePath();
    side.Kind = kThermosiphonStream;
    side.LayerFlowMode = kLayerFlowsApplied + 1;
    side.InletState.Pressure = 2.0e5;
    side.OutTargetState.Pressure = 1.9e5;
    side.InletState.MassFlow = 2.0;
    side.InletState.SpecificEnthalpy = fixtures::kWaterLiquidEnthalpy - 2.0e5;
    m.Control.StepThSiph = 0.1;
    m.Paths(1).Ifirst = 1;
    for (Int s = 1; s <= 2; ++s) {
        SectorRecord& sector = Sector(s, 1, s == 1 ? -2 : 0, 0.5);
        sector.CumFrictionLoss = s == 1 ? -1000.0 : -4000.0;
        sector.CumGravityLoss = -100.0;
        sector.StartInletState.MassFlow = sector.InletState.MassFlow = 1.0;
        for (FlowState* f : {&sector.StartInletState, &sector.InletState, &sector.InletHT.PointFlowState,
                             &sector.OutletHT.PointFlowState, &sector.OutletState, &sector.StartOutletState,
                             &m.Points(s).PointFlowState}) {
            f->Pressure = kStandardAtmosphere_Pa;
            f->SpecificEnthalpy = side.InletState.SpecificEnthalpy + 1.0e4;
        }
        sector.OutletState.VapourFraction = 0.999;
    }
    RedistributeThermosiphonFlowsA(m.Control, side, m.Paths, m.Sectors, m.Points);
    EXPECT_GT(m.Sectors(1).BalancedFlow, m.Sectors(2).BalancedFlow);
    EXPECT_EQ(m.Sectors(1).InletState.MassFlow, 1.0);
    EXPECT_EQ(m.Sectors(2).InletState.MassFlow, 1.0);
    EXPECT_DOUBLE_EQ(side.InletState.MassFlow, 2.0);

    // Applied with the stretch: layer 2 (the heavier friction) loses flow,
    // so its stretch 1 / ratio passes the cap of a layer leaving at x = 0.999.
    side.LayerFlowMode = kLayerFlowsApplied;
    side.LayerStateMode = 1;
    side.InletState.MassFlow = 2.0;
    for (Int s = 1; s <= 2; ++s) m.Sectors(s).InletState.MassFlow = 1.0;
    RedistributeThermosiphonFlowsA(m.Control, side, m.Paths, m.Sectors, m.Points);
    const Real cap = 1.0 / (0.99 * 0.999 + 0.01);
    ASSERT_GT(1.0 / m.Sectors(2).InletState.MassFlow, cap);
    EXPECT_DOUBLE_EQ(side.ScaleValue, cap);
    fixtures::ClearNetworkStreamFixtures();
}

}  // namespace
}  // namespace pf
