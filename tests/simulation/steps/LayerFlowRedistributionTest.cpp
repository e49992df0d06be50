// Tests of the layer flow redistribution: the parallel sectors of a side's
// first path balanced against their pressure changes, group totals kept, and
// the flows applied only under the applying code.
#include <gtest/gtest.h>

#include <cmath>

#include "simulation/steps/LayerFlowRedistribution.hpp"
#include "simulation/steps/SideLoadScaling.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "tests/simulation/steps/SideTestFixtures.hpp"

namespace pf {
namespace {

using fixtures::ClearStagedSide;
using fixtures::StageSector;
using fixtures::StageSideWithOnePath;

struct SectorSpec {
    Int link;       // InextSector
    Int outNode;    // InodeOut
    Real flow;      // kg/s
    Real friction;  // CumFrictionLoss [Pa]
    Real gravity;   // CumGravityLoss [Pa]
};

class LayerFlowRedistribution : public ::testing::Test {
protected:
    void TearDown() override { ClearStagedSide(); }

    // Side 1 with its first path's sectors 1..n as given, each with one
    // point (point s) carrying its flow; the side relaxes by 0.1.
    SideRecord& Stage(std::initializer_list<SectorSpec> specs, Int mode) {
        SideRecord& side = StageSideWithOnePath();
        side.LayerFlowMode = mode;
        side.FlowRelaxation = 0.1;
        side.PressureDropScale = 1.0;
        m.Paths(1).Ifirst = 1;
        m.Paths(1).InletHeaderTerms(1) = 0.0;
        Int s = 0;
        for (const SectorSpec& spec : specs) {
            ++s;
            SectorRecord& sector = StageSector(s, 1, 0.0, 1.0, 0.0, s, s);
            sector.InextSector = spec.link;
            sector.InodeOut = spec.outNode;
            sector.CumFrictionLoss = spec.friction;
            sector.CumGravityLoss = spec.gravity;
            for (FlowState* state :
                 {&sector.InletState, &sector.StartInletState, &sector.OutletState, &sector.StartOutletState,
                  &sector.InletHT.PointFlowState, &sector.OutletHT.PointFlowState, &m.Points(s).PointFlowState})
                state->MassFlow = spec.flow;
        }
        return side;
    }
    void Redistribute(SideRecord& side) { RedistributeSideLayerFlows(side, m.Paths, m.Sectors, m.Points, m.Nodes); }

    NetworkModel& m = networkModel();
};

TEST_F(LayerFlowRedistribution, EqualPressureChangesKeepTheFlows) {
    SideRecord& side =
        Stage({{-2, 0, 1.0, 500.0, 0.0}, {-3, 0, 2.0, 500.0, 0.0}, {0, 0, 3.0, 500.0, 0.0}}, kLayerFlowsApplied);
    Redistribute(side);
    for (Int s = 1; s <= 3; ++s) {
        const Real flow = static_cast<Real>(s);
        EXPECT_DOUBLE_EQ(m.Sectors(s).BalancedFlow, flow) << s;
        EXPECT_DOUBLE_EQ(m.Sectors(s).InletState.MassFlow, flow) << s;
        EXPECT_DOUBLE_EQ(m.Points(s).PointFlowState.MassFlow, flow) << s;
    }
}

// One light sector (1 kg/s) beside a heavy one whose pressure change is 1 Pa:
// the light sector's change is 10 or 100 times the group's flow-weighted
// mean, and its balance factor stops at sqrt(10) in both cases.
struct ClampCase {
    const char* label;
    Real heavyFlow;    // kg/s
    Real lightChange;  // Pa
    Real heavyRatio;   // the heavy sector's change over the mean
};

class LayerFlowClamp : public LayerFlowRedistribution, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(LayerFlowClamp, APressureChangeFarAboveTheMeanStopsAtRootTen) {
    const ClampCase& c = GetParam();
    SideRecord& side = Stage({{-2, 0, 1.0, c.lightChange, 0.0}, {0, 0, c.heavyFlow, 1.0, 0.0}}, kLayerFlowsApplied);
    Redistribute(side);
    const SectorRecord& light = m.Sectors(1);
    const SectorRecord& heavy = m.Sectors(2);
    // Before normalisation light = 1 / sqrt(10), heavy = flow / sqrt(ratio).
    const Real u = 1.0 / std::sqrt(10.0) + c.heavyFlow / std::sqrt(c.heavyRatio);
    const Real total = 1.0 + c.heavyFlow;
    EXPECT_NEAR(light.BalancedFlow, total / u / std::sqrt(10.0), 1e-12);
    EXPECT_NEAR(light.BalancedFlow + heavy.BalancedFlow, total, 1e-12);
    // The flow moves a tenth of the way.
    EXPECT_NEAR(light.InletState.MassFlow, 0.9 + 0.1 * light.BalancedFlow, 1e-12);
    EXPECT_DOUBLE_EQ(m.Points(1).PointFlowState.MassFlow, light.InletState.MassFlow);
    EXPECT_DOUBLE_EQ(light.StartOutletState.MassFlow, light.InletState.MassFlow);
}

// 1 x 11 + 99 x 1 = 100 x 1.1: the light change is 10 times the mean;
// 1 x 111 + 999 x 1 = 1000 x 1.11: 100 times.
INSTANTIATE_TEST_SUITE_P(Cases, LayerFlowClamp,
                         ::testing::Values(ClampCase{"TenTimes", 99.0, 11.0, 1.0 / 1.1},
                                           ClampCase{"HundredTimes", 999.0, 111.0, 1.0 / 1.11}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LayerFlowRedistribution, GroupsKeepTheirTotalsAndASeriesSectorFollowsItsSuccessor) {
    // 1 in series into 2; 2 and 3 end at junction 7 (group 1); 4 and 5 end
    // the chain without a junction (group 0).
    SideRecord& side = Stage({{2, 0, 2.0, 0.0, 0.0},
                              {-3, 7, 2.0, 300.0, 0.0},
                              {-4, 7, 1.0, 100.0, 0.0},
                              {-5, 0, 4.0, 50.0, 0.0},
                              {0, 0, 4.0, 400.0, 0.0}},
                             kLayerFlowsApplied);
    m.Paths(1).NodeList(1) = 7;
    Redistribute(side);
    const auto& s = m.Sectors;
    EXPECT_NEAR(s(2).BalancedFlow + s(3).BalancedFlow, 3.0, 1e-12);
    EXPECT_NEAR(s(4).BalancedFlow + s(5).BalancedFlow, 8.0, 1e-12);
    EXPECT_GT(s(3).BalancedFlow, 1.0);  // the smaller change draws flow
    EXPECT_GT(s(4).BalancedFlow, 4.0);
    EXPECT_DOUBLE_EQ(s(1).BalancedFlow, s(2).BalancedFlow);
    EXPECT_DOUBLE_EQ(s(1).InletState.MassFlow, s(2).InletState.MassFlow);
    EXPECT_DOUBLE_EQ(m.Points(1).PointFlowState.MassFlow, s(2).InletState.MassFlow);
}

// Gravity heads of -50 and -200 Pa: the changes are taken from the one of
// smaller magnitude plus the inlet header loss, -50 + 10 = -40 Pa. Changes
// 50 and 200 Pa, mean 125: factors sqrt(90 / 165) and sqrt(240 / 165),
// normalised to the 2 kg/s of the group (computed by hand).
TEST_F(LayerFlowRedistribution, ChangesCountFromTheSmallerGravityHeadAndTheInletLoss) {
    SideRecord& side = Stage({{-2, 0, 1.0, 100.0, -50.0}, {0, 0, 1.0, 400.0, -200.0}}, kLayerFlowsApplied);
    m.Paths(1).InletHeaderTerms(1) = 10.0;
    Redistribute(side);
    EXPECT_NEAR(m.Sectors(1).BalancedFlow, 1.2404082057734576, 1e-12);
    EXPECT_NEAR(m.Sectors(2).BalancedFlow, 0.7595917942265425, 1e-12);
}

TEST_F(LayerFlowRedistribution, OtherCodesSetOnlyTheBalancedFlow) {
    for (const Int mode : {Int{0}, Int{2}}) {
        SideRecord& side = Stage({{-2, 0, 1.0, 100.0, 0.0}, {0, 0, 1.0, 400.0, 0.0}}, mode);
        Redistribute(side);
        EXPECT_GT(m.Sectors(1).BalancedFlow, 1.0) << mode;
        for (Int s = 1; s <= 2; ++s) {
            EXPECT_DOUBLE_EQ(m.Sectors(s).InletState.MassFlow, 1.0) << mode;
            EXPECT_DOUBLE_EQ(m.Sectors(s).OutletState.MassFlow, 1.0) << mode;
            EXPECT_DOUBLE_EQ(m.Points(s).PointFlowState.MassFlow, 1.0) << mode;
        }
    }
}

TEST_F(LayerFlowRedistribution, AGroupWithoutFlowKeepsItsFlows) {
    SideRecord& side = Stage({{-2, 0, 0.0, 100.0, 0.0}, {0, 0, 0.0, 400.0, 0.0}}, kLayerFlowsApplied);
    Redistribute(side);
    for (Int s = 1; s <= 2; ++s) {
        EXPECT_EQ(m.Sectors(s).BalancedFlow, 0.0) << s;
        EXPECT_EQ(m.Sectors(s).InletState.MassFlow, 0.0) << s;
    }
}

// The thermosiphon side: inlet at 2 bar, outlet target 0.1 bar lower.
class ThermosiphonLayerFlows : public LayerFlowRedistribution {
protected:
    SideRecord& StageThermosiphon(std::initializer_list<SectorSpec> specs, Int mode, Real sideFlow) {
        SideRecord& side = Stage(specs, mode);
        side.Kind = kThermosiphonStream;
        side.InletState.Pressure = 2.0e5;
        side.OutTargetState.Pressure = 1.9e5;
        side.InletState.MassFlow = sideFlow;
        side.InletState.SpecificEnthalpy = 1.0e5;
        return side;
    }
    void Redistribute(SideRecord& side) {
        RedistributeThermosiphonLayerFlows(0, m.Control, side, m.Paths, m.Sectors, m.Points);
    }
};

TEST_F(ThermosiphonLayerFlows, GravityLimitedLayersTakeTheirOutletEstimates) {
    // Every gravity term (2e4 Pa) exceeds the available 1e4 Pa.
    SideRecord& side =
        StageThermosiphon({{-2, 0, 1.0, 0.0, -2.0e4}, {-3, 0, 1.0, 0.0, -2.0e4}, {0, 0, 1.0, 0.0, -2.0e4}}, 2, 3.0);
    m.Sectors(1).OutletState.RegionCode = kRegionSubcooledLiquid;
    m.Sectors(2).OutletState.RegionCode = kRegionSuperheatedVapour;
    SectorRecord& twoPhase = m.Sectors(3);
    twoPhase.OutletState.RegionCode = kRegionTwoPhase;
    twoPhase.HeatLoad = 0.0;  // no heat: the estimate is 0, the floor holds
    twoPhase.OutletState.VapourFraction = 0.5;
    twoPhase.OutletState.TwoPhaseTerm = 1e-6;
    for (Int s = 1; s <= 3; ++s) m.Sectors(s).FlowFrac = 1.0 / 3.0;
    Redistribute(side);
    // 2 m, 0.9 m and 0.001 x F0 x share, normalised to the side flow F0 = 3.
    const Real n = 3.0 / (2.0 + 0.9 + 0.001);
    EXPECT_NEAR(m.Sectors(1).BalancedFlow, 2.0 * n, 1e-12);
    EXPECT_NEAR(m.Sectors(2).BalancedFlow, 0.9 * n, 1e-12);
    EXPECT_NEAR(m.Sectors(3).BalancedFlow, 0.001 * n, 1e-12);
    EXPECT_EQ(side.ScalingMode, kScaleEnthalpyRise);
    EXPECT_DOUBLE_EQ(m.Sectors(1).InletState.MassFlow, 1.0);  // code 2 applies nothing
}

TEST_F(ThermosiphonLayerFlows, AppliedFlowsStepATenthAndSetTheSideLoad) {
    // Two layers below the gravity limit, one with twice the friction.
    SideRecord& side =
        StageThermosiphon({{-2, 0, 1.0, -1000.0, -100.0}, {0, 0, 1.0, -2000.0, -100.0}}, kLayerFlowsApplied, 2.0);
    for (Int s = 1; s <= 2; ++s) {
        m.Sectors(s).InletState.SpecificEnthalpy = 1.0e5;
        m.Sectors(s).OutletState.SpecificEnthalpy = 1.5e5;
    }
    Redistribute(side);
    const auto& s = m.Sectors;
    EXPECT_NEAR(s(1).BalancedFlow + s(2).BalancedFlow, 2.0, 1e-12);
    EXPECT_GT(s(1).BalancedFlow, s(2).BalancedFlow);
    EXPECT_NEAR(s(1).InletState.MassFlow, 0.9 + 0.1 * s(1).BalancedFlow, 1e-12);
    EXPECT_DOUBLE_EQ(m.Points(1).PointFlowState.MassFlow, s(1).InletState.MassFlow);
    EXPECT_NEAR(side.HeatLoad, (s(1).InletState.MassFlow + s(2).InletState.MassFlow) * 0.5e5, 1e-6);
}

// Each layer's drive is its friction loss plus its gravity head (within the
// available 1e4 Pa): 1100 and 2300 Pa, counted from the least gravity head
// of 100 Pa against the flow-weighted mean 1700 Pa; the factors sqrt(1000 /
// 1600) and sqrt(2200 / 1600), normalised to the side's 2 kg/s (computed by hand).
TEST_F(ThermosiphonLayerFlows, BalancedFlowsFollowTheDriveAboveTheLeastGravityHead) {
    SideRecord& side =
        StageThermosiphon({{-2, 0, 1.0, -1000.0, -100.0}, {0, 0, 1.0, -2000.0, -300.0}}, kLayerFlowsApplied, 2.0);
    Redistribute(side);
    EXPECT_NEAR(m.Sectors(1).BalancedFlow, 1.1946005043014458, 1e-12);
    EXPECT_NEAR(m.Sectors(2).BalancedFlow, 0.8053994956985543, 1e-12);
}

TEST_F(ThermosiphonLayerFlows, ZeroFlowsAreKeptAndAPositiveLinkIsFollowed) {
    // Sector 1 leads on to 2 by a positive link: both are visited.
    SideRecord& side =
        StageThermosiphon({{2, 0, 0.0, -1000.0, -100.0}, {0, 0, 0.0, -2000.0, -100.0}}, kLayerFlowsApplied, 0.0);
    Redistribute(side);
    for (Int s = 1; s <= 2; ++s) {
        EXPECT_EQ(m.Sectors(s).BalancedFlow, 0.0) << s;
        EXPECT_EQ(m.Sectors(s).InletState.MassFlow, 0.0) << s;
    }
    // A chain that links back on itself is a broken model, not a hang.
    m.Sectors(2).InextSector = 1;
    EXPECT_THROW(Redistribute(side), InternalError);
}

}  // namespace
}  // namespace pf
