// Velocities and flow groups of a saved case against values worked by hand:
// nozzle velocity m F1 / (rho 0.7854 d2 n), main-fin velocity over the free
// flow area of the stream's layers, the homogeneous density of a two-phase
// end, Re = (1 - x) m Dh / (A mu) and Pr = mu cp / k, and the phase limits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/sizing/ComputeCaseFlowGroups.hpp"
#include "tests/design/sizing/CaseStoreFixture.hpp"

namespace pf {
namespace {

using casestore::FixedPhases;
using casestore::phasesAsked;

constexpr Int kCase = 2;

class CaseFlowGroups : public ::testing::Test {
protected:
    void SetUp() override { casestore::SetUpDesign(); }
    void Run(Real F1 = 1.0) { ComputeCaseFlowGroupsWith(kCase, designControl.HotColdFlag, F1, FixedPhases); }
    const DesignCase& dc() const { return designCaseStore.Cases(kCase); }
};

TEST_F(CaseFlowGroups, LiquidWaterAtBothEnds) {
    Run();
    // 10 kg/s of water (1000 kg/m3) through one nozzle of 77.92 mm bore:
    // 10 / (1000 x 0.7854 x 0.07792^2) = 2.097 m/s.
    EXPECT_NEAR(dc().NozzleVelocity(1, 1), 2.097, 5e-4);
    EXPECT_NEAR(dc().NozzleVelocity(1, 2), 2.097, 5e-4);
    // 10 layers x 0.5 m x 0.005 m2/m free area = 0.025 m2: 10 / (0.025 x 1000).
    EXPECT_NEAR(dc().MainFinVelocity(1, 1), 0.4, 1e-12);
    EXPECT_NEAR(dc().MainFinVelocity(1, 2), 0.4, 1e-12);
    for (Int e = 1; e <= 2; ++e) {
        // Re = 10 / 0.025 x 0.002 / 1.0016e-3; Pr of water at 20 C = 7.00.
        EXPECT_NEAR(dc().EndFlowGroups(1, e, kGroupLiquidReynolds), 400.0 * 0.002 / 1.0016e-3, 1e-9);
        EXPECT_NEAR(dc().EndFlowGroups(1, e, kGroupLiquidPrandtl), 7.00, 5e-3);
        EXPECT_EQ(dc().EndFlowGroups(1, e, kGroupVapourReynolds), NotGivenReal);
        EXPECT_EQ(dc().EndFlowGroups(1, e, kGroupVapourPrandtl), NotGivenReal);
    }
}

TEST_F(CaseFlowGroups, TwoPhaseEndTakesTheHomogeneousDensityAndSplitsTheFlow) {
    compositeCurves.StreamQuality(3, 1) = 0.5;
    Run();
    // 1 / (0.5 / 10 + 0.5 / 1000) = 19.80198 kg/m3.
    EXPECT_NEAR(dc().MainFinVelocity(1, 2), 10.0 / (0.025 * (1.0 / (0.5 / 10.0 + 0.5 / 1000.0))), 1e-9);
    EXPECT_NEAR(dc().MainFinVelocity(1, 2), 20.2, 1e-9);
    EXPECT_NEAR(dc().EndFlowGroups(1, 2, kGroupLiquidReynolds), 0.5 * 400.0 * 0.002 / 1.0016e-3, 1e-9);
    EXPECT_NEAR(dc().EndFlowGroups(1, 2, kGroupVapourReynolds), 0.5 * 400.0 * 0.002 / 1.0e-5, 1e-6);
    EXPECT_NEAR(dc().EndFlowGroups(1, 2, kGroupVapourPrandtl), 1.0, 1e-12);
}

TEST_F(CaseFlowGroups, QualityLimitsTakeOnePhase) {
    struct Case {
        Real x;
        Int phase;
        Real density;
    };
    for (const Case k : {Case{1.0e-5, 1, 1000.0}, Case{0.99999, 2, 10.0}}) {
        casestore::SetUpDesign();
        for (Int c = 1; c <= 3; ++c) compositeCurves.StreamQuality(c, 1) = k.x;
        distributorGeometry.NozzleCount(1, 1) = 0;
        distributorGeometry.NozzleCount(1, 2) = 0;
        Run();
        EXPECT_EQ(phasesAsked, (std::vector<Int>{k.phase, k.phase})) << k.x;
        EXPECT_NEAR(dc().MainFinVelocity(1, 1), 10.0 / (0.025 * k.density), 1e-9) << k.x;
        const bool liquid = k.phase == 1;
        EXPECT_EQ(dc().EndFlowGroups(1, 1, kGroupLiquidPrandtl) == NotGivenReal, !liquid) << k.x;
        EXPECT_EQ(dc().EndFlowGroups(1, 1, kGroupVapourPrandtl) == NotGivenReal, liquid) << k.x;
    }
}

TEST_F(CaseFlowGroups, DesignFactorScalesVelocitiesNotReynolds) {
    Run(1.0);
    const DesignCase plain = dc();
    Run(1.1);
    for (Int e = 1; e <= 2; ++e) {
        EXPECT_NEAR(dc().NozzleVelocity(1, e), 1.1 * plain.NozzleVelocity(1, e), 1e-12);
        EXPECT_NEAR(dc().MainFinVelocity(1, e), 1.1 * plain.MainFinVelocity(1, e), 1e-12);
        EXPECT_EQ(dc().EndFlowGroups(1, e, kGroupLiquidReynolds), plain.EndFlowGroups(1, e, kGroupLiquidReynolds));
    }
}

TEST_F(CaseFlowGroups, ExtraLayersWidenTheEndTheyBelongTo) {
    // +2: the outlet end has 12 layers; -2: the inlet end; a drawn-off
    // fraction of 0.3 changes neither.
    struct Case {
        Real X;
        Real inlet, outlet;
    };
    for (const Case k : {Case{2.0, 0.4, 10.0 / (12 * 0.5 * 0.005 * 1000)},
                         Case{-2.0, 10.0 / (12 * 0.5 * 0.005 * 1000), 0.4}, Case{0.3, 0.4, 0.4}}) {
        distributorGeometry.ExtraLayers(1) = k.X;
        Run();
        EXPECT_NEAR(dc().MainFinVelocity(1, 1), k.inlet, 1e-12) << k.X;
        EXPECT_NEAR(dc().MainFinVelocity(1, 2), k.outlet, 1e-12) << k.X;
    }
}

TEST_F(CaseFlowGroups, StreamFromEndBTakesItsInletEndAtItsLastPoint) {
    exchangerBlockData.FlowDirectionSign(1) = -1;
    compositeCurves.StreamQuality(1, 1) = 1.0;  // vapour at its outlet end
    Run();
    EXPECT_NEAR(dc().MainFinVelocity(1, 1), 0.4, 1e-12);
    EXPECT_NEAR(dc().MainFinVelocity(1, 2), 10.0 / (0.025 * 10.0), 1e-12);
    // And the pressure of each end from the stream's profile there.
    compositeCurves.StreamQuality(1, 1) = 0.0;
    std::vector<Real> pressures;
    static std::vector<Real>* sink = nullptr;
    sink = &pressures;
    ComputeCaseFlowGroupsWith(kCase, designControl.HotColdFlag, 1.0, [](Int, Int, Real, Real p, PhaseProperties& out) {
        sink->push_back(p);
        out = casestore::kWater;
    });
    EXPECT_EQ(pressures, (std::vector<Real>{2.0e5, 1.8e5, 2.0e5 - 200.0, 2.0e5}));
}

TEST_F(CaseFlowGroups, NoNozzlesAndAbsentStreamsGiveZeroVelocity) {
    distributorGeometry.NozzleCount(1, 2) = 0;
    casestore::AddStream(2, 0, 1, 3, 10.0);
    designCaseStore.Cases(kCase).EndFlowGroups(2, 1, kGroupLiquidPrandtl) = 3.0;
    designCaseStore.Cases(kCase).NozzleVelocity(3, 1) = 5.0;
    Run();
    EXPECT_EQ(dc().NozzleVelocity(1, 2), 0.0);
    EXPECT_GT(dc().NozzleVelocity(1, 1), 0.0);
    for (const Int s : {2, 3})
        for (Int e = 1; e <= 2; ++e) {
            EXPECT_EQ(dc().NozzleVelocity(s, e), 0.0);
            EXPECT_EQ(dc().MainFinVelocity(s, e), 0.0);
        }
    EXPECT_EQ(dc().EndFlowGroups(2, 1, kGroupLiquidPrandtl), 3.0);  // untouched
}

}  // namespace
}  // namespace pf
