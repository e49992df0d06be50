// The loss items of a stream between its header and the main fin: entry,
// pad friction along the two extreme paths, turns and area changes, gravity,
// acceleration, the nozzle, and the header flow of each stream end.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "correlations/headers/HeaderHydraulics.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "stores/correlations/LossItemTable.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "tests/correlations/passages/LocalPassageFixture.hpp"

namespace pf {
namespace {

using fixtures::kPassageFin;
using fixtures::kPassagePressure;

// The passage fixture's stream with a distributor geometry; its properties,
// liquid at 200 K: 1000 kg/m3, 2e-4 Pa s.
constexpr Int kStream = fixtures::kPassageStream;
constexpr Int kOtherFin = 7;                                    // the main fin, of another open fraction
constexpr Real kLiquidT = 200.0;                                // [K]
constexpr Real kW = 0.8, kA = 0.2, kB = 0.1, kDiagonal = 0.25;  // [m]
constexpr Real kFlow = 2.0;                                     // [kg/s]
constexpr Real kGravity = 9.81;                                 // [m/s2] of the fin passages
constexpr Real kRhoL = 1000.0;                                  // [kg/m3]

// Pad areas 0.004 and 0.008 m2 and a main-fin area of 0.01 m2 carry 2 kg/s of
// the liquid at 500, 250 and 200 kg/(m2 s): velocity heads of 125, 31.25 and
// 20 Pa. The fins' f = 0.02 over a hydraulic diameter of 2 mm gives pad
// gradients of -4 f VH / D = -5000 and -1250 Pa/m.
constexpr Real kVH1 = 125.0, kVH2 = 31.25, kVH3 = 20.0;
constexpr Real kPad1Gradient = -5000.0, kPad2Gradient = -1250.0;

class HeaderLoss : public fixtures::LocalPassage {
protected:
    void SetUp() override {
        LocalPassage::SetUp();
        fixtures::SetPassageFin(kOtherFin, kFinTypePlain);
        DistributorGeometry& g = distributorGeometry;
        g.DistributorEffectiveWidth = kW;
        g.DistributorOrientationFactor = 1.0;  // vertical, flowing up
        g.StreamSign(kStream) = 1;
        for (Int fin : {kPassageFin, kOtherFin}) g.FinHydraulicDiameter(fin) = 2.0e-3;
        g.FinOpenFraction(kPassageFin) = 0.9;
        g.FinOpenFraction(kOtherFin) = 0.8;
        for (Int end : {kDistributorInlet, kDistributorOutlet}) {
            g.DimensionA(kStream, end) = kA;
            g.DimensionB(kStream, end) = kB;
            g.Diagonal(kStream, end) = kDiagonal;
        }
        g.InletPadFin1(kStream) = g.InletPadFin2(kStream) = kPassageFin;
        g.OutletPadFin1(kStream) = g.OutletPadFin2(kStream) = kPassageFin;
        g.InletMainFin(kStream) = g.OutletMainFin(kStream) = kOtherFin;
        // Positions: inlet pads 1, 2; main fin 3, 4; outlet pads 6, 5.
        const Real areas[] = {0.004, 0.008, 0.01, 0.01, 0.008, 0.004};
        for (Int k = 1; k <= 6; ++k) g.FlowPositionArea(kStream, k) = areas[k - 1];
        g.DistributorAngle(kStream, 1) = 60.0;  // inlet: pad 1 into pad 2
        g.DistributorAngle(kStream, 2) = 30.0;  // inlet: pad 2 into the main fin
    }
    void TearDown() override {
        ResetStore(distributorGeometry);
        LocalPassage::TearDown();
    }

    //! One evaluation at the stream's `location` of the liquid (or at `quality`).
    LossItemTable Loss(Int mode, Int location, Real flow = kFlow, Real branchFlow = 0.0, Real quality = 0.0) {
        LossItemTable table{FillWith, 7.0};  // what an earlier evaluation left
        ComputeHeaderPressureLoss(mode, kStream, kStream, location, flow, branchFlow, kPassagePressure, kLiquidT,
                                  quality, total, friction, table);
        return table;
    }
    Real total = 0.0;
    Real friction = 0.0;
};

// Type 1 at the inlet, in upflow: the entry of 1.5 pad velocity heads, pad 1
// friction over A on both paths, no turn, the area change into the main fin
// (K = 1.05 / (0.9 x 0.8)), the liquid's weight over A, the acceleration to
// the main fin's velocity head.
TEST_F(HeaderLoss, InletAcrossTheWidth) {
    distributorGeometry.DistributorType(kStream, kDistributorInlet) = 1;
    const LossItemTable t = Loss(kHeaderLossSummaries, kDistributorInlet);
    EXPECT_DOUBLE_EQ(t(1, kLossEntry), -1.5 * kVH1);
    EXPECT_DOUBLE_EQ(t(1, kLossPad1FrictionPath1), kPad1Gradient * kA);
    EXPECT_DOUBLE_EQ(t(1, kLossPad1FrictionPath2), kPad1Gradient * kA);
    EXPECT_EQ(t(1, kLossFirstTurn), 0.0);
    EXPECT_EQ(t(1, kLossPad2FrictionPath1), 0.0);
    EXPECT_EQ(t(1, kLossPad2FrictionPath2), 0.0);
    EXPECT_NEAR(t(1, kLossSecondTransition), 7.048611111111111, 1.0e-12);
    EXPECT_DOUBLE_EQ(t(1, kLossGravityPath1), kGravity * kRhoL * kA);
    EXPECT_DOUBLE_EQ(t(1, kLossGravityPath2), kGravity * kRhoL * kA);
    EXPECT_DOUBLE_EQ(t(1, kLossAcceleration), -kVH3);
    const Real path = -1.5 * kVH1 + kPad1Gradient * kA + 7.048611111111111 + kGravity * kRhoL * kA;
    EXPECT_NEAR(t(1, kLossTotalPath1), path, 1.0e-9);
    EXPECT_NEAR(total, path, 1.0e-9);
    EXPECT_NEAR(friction, path - kGravity * kRhoL * kA + kVH3, 1.0e-9);
    // The summaries of mode 2.
    EXPECT_NEAR(t(1, kLossMeanTotal), path, 1.0e-9);
    EXPECT_DOUBLE_EQ(t(1, kLossMeanGravity), kGravity * kRhoL * kA);
    EXPECT_NEAR(t(1, kLossMeanFriction), path - kGravity * kRhoL * kA + kVH3, 1.0e-9);
    // The other locations keep what they held.
    EXPECT_EQ(t(2, kLossEntry), 7.0);
}

// The same fin slot on both sides of an area change gives K = 1: exactly one
// downstream velocity head less the upstream one.
TEST_F(HeaderLoss, AreaChangeWithinOneFinIsTheVelocityHeadChange) {
    distributorGeometry.DistributorType(kStream, kDistributorInlet) = 1;
    distributorGeometry.InletMainFin(kStream) = kPassageFin;
    const LossItemTable t = Loss(kHeaderLossSummaries, kDistributorInlet);
    EXPECT_DOUBLE_EQ(t(1, kLossSecondTransition), kVH2 - kVH3);
}

// Type 2 turns twice: VH_u - (1 + Kb) VH_d with Kb = 0.00028 theta^1.85
// (0.72 / sigma_d^4 VH_u/VH_d + 0.35) (1 + 1300 Re_u^-0.9); pad 1 at Re 5000
// turns 60 degrees into pad 2 (sigma 0.9), pad 2 at Re 2500 turns 30 degrees
// into the main fin (sigma 0.8). Its pads rub along path 1 over A in pad 1
// and along path 2 over the slant in pad 2; the right-hand form exchanges
// the paths.
TEST_F(HeaderLoss, TurnsAndTheRightHandForm) {
    DistributorGeometry& g = distributorGeometry;
    g.DistributorType(kStream, kDistributorInlet) = 2;
    LossItemTable t = Loss(kHeaderLossWithNozzle, kDistributorInlet);
    EXPECT_NEAR(t(1, kLossFirstTurn), -36.26069690918041, 1.0e-9);
    EXPECT_NEAR(t(1, kLossSecondTransition), -8.774841267114091, 1.0e-9);
    EXPECT_DOUBLE_EQ(t(1, kLossPad1FrictionPath1), kPad1Gradient * kA);
    EXPECT_EQ(t(1, kLossPad1FrictionPath2), 0.0);
    EXPECT_EQ(t(1, kLossPad2FrictionPath1), 0.0);
    EXPECT_DOUBLE_EQ(t(1, kLossPad2FrictionPath2), kPad2Gradient * kDiagonal);

    g.DistributorType(kStream, kDistributorInlet) = -2;
    t = Loss(kHeaderLossWithNozzle, kDistributorInlet);
    EXPECT_EQ(t(1, kLossPad1FrictionPath1), 0.0);
    EXPECT_DOUBLE_EQ(t(1, kLossPad1FrictionPath2), kPad1Gradient * kA);
    EXPECT_DOUBLE_EQ(t(1, kLossPad2FrictionPath1), kPad2Gradient * kDiagonal);
    EXPECT_EQ(t(1, kLossPad2FrictionPath2), 0.0);
    EXPECT_NEAR(t(1, kLossFirstTurn), -36.26069690918041, 1.0e-9);
}

struct GravityCase {
    const char* label;
    Int location;
    Int type;
    Real orientation;
    Int sign;
    Real z1, z2;  // [m] elevation changes of the two paths
};

void PrintTo(const GravityCase& c, std::ostream* os) { *os << c.label; }

// Type 2 runs A = 0.2 m along the core; its paths lie B/2 = 0.05 m and
// W - B/2 = 0.75 m across it; type 4's lie 0 and W = 0.8 m across it. Orientation value 1 is vertical, 0 horizontal
// with the width upright, -1 upside down (no sideways part), 10 horizontal
// and flat (no gravity at all).
const GravityCase kGravityCases[] = {
    {"Vertical", kDistributorInlet, 2, 1.0, 1, 0.2, 0.2},
    {"FlatGivesNone", kDistributorInlet, 2, 10.0, 1, 0.0, 0.0},
    {"UpsideDown", kDistributorInlet, 2, -1.0, 1, -0.2, -0.2},
    {"WidthUpright", kDistributorInlet, 2, 0.0, 1, -0.05, 0.75},
    {"FlowFromEndB", kDistributorInlet, 2, 1.0, -1, -0.2, -0.2},
    {"WidthUprightFromEndB", kDistributorInlet, 2, 0.0, -1, -0.05, 0.75},
    {"NoFlowDirection", kDistributorInlet, 2, 1.0, 0, 0.0, 0.0},
    {"RightHandExchangesTheOffsets", kDistributorInlet, -2, 0.0, 1, -0.75, 0.05},
    {"RightHandType4", kDistributorInlet, -4, 0.0, 1, -0.8, 0.0},
    {"OutletNegatesTheOffsets", kDistributorOutlet, 2, 0.0, 1, 0.05, -0.75},
};

class HeaderGravityCases : public HeaderLoss, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(HeaderGravityCases, AreTheLiquidsWeightOverTheElevation) {
    const GravityCase& c = GetParam();
    DistributorGeometry& g = distributorGeometry;
    g.DistributorType(kStream, c.location) = c.type;
    g.DistributorOrientationFactor = c.orientation;
    g.StreamSign(kStream) = c.sign;
    const LossItemTable t = Loss(kHeaderLossSummaries, c.location);
    EXPECT_NEAR(t(c.location, kLossGravityPath1), kGravity * kRhoL * c.z1, 1.0e-9);
    EXPECT_NEAR(t(c.location, kLossGravityPath2), kGravity * kRhoL * c.z2, 1.0e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderGravityCases, ::testing::ValuesIn(kGravityCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A location without a distributor and without a nozzle, and an intermediate
// location of code 10, give zeros and a cleared location.
TEST_F(HeaderLoss, NothingToEvaluate) {
    DistributorGeometry& g = distributorGeometry;
    LossItemTable t = Loss(kHeaderLossWithNozzle, kDistributorInlet);
    for (Int item = 1; item <= LossItemTableShape::Items; ++item) EXPECT_EQ(t(1, item), 0.0) << item;
    EXPECT_EQ(t(2, 1), 7.0);
    EXPECT_EQ(total, 0.0);
    EXPECT_EQ(friction, 0.0);

    g.DistributorType(kStream, kDistributorIntermediate) = kDistributorTwinOffset;
    g.DimensionA(kStream, kDistributorIntermediate) = kA;
    total = friction = 1.0;
    t = Loss(kHeaderLossSummaries, kDistributorIntermediate);
    for (Int item = 1; item <= LossItemTableShape::Items; ++item) EXPECT_EQ(t(4, item), 0.0) << item;
    EXPECT_EQ(total, 0.0);
    EXPECT_EQ(friction, 0.0);
}

// The intermediate location adds the redistributor's header branch as the
// last location-3 evaluation left it in the table, and leaves it there. Type
// 8 has no pads: its own items are the weight over A/2 = 0.1 m; its
// frictional part also takes off the acceleration to the main fins' 20 Pa
// velocity heads at both ends.
TEST_F(HeaderLoss, IntermediateTakesTheHeaderBranch) {
    DistributorGeometry& g = distributorGeometry;
    g.DistributorType(kStream, kDistributorIntermediate) = 8;
    g.DimensionA(kStream, kDistributorIntermediate) = kA;
    LossItemTable t{};
    t(kHeaderBranchLocation, kLossTotalPath1) = -100.0;
    t(kHeaderBranchLocation, kLossTotalPath2) = -300.0;
    t(kHeaderBranchLocation, kLossGravityPath1) = 50.0;
    t(kHeaderBranchLocation, kLossGravityPath2) = 30.0;
    const LossItemTable before = t;
    ComputeHeaderPressureLoss(kHeaderLossSummaries, kStream, kStream, kDistributorIntermediate, kFlow, 0.0,
                              kPassagePressure, kLiquidT, 0.0, total, friction, t);
    const Real weight = kGravity * kRhoL * kA / 2.0;
    EXPECT_DOUBLE_EQ(t(4, kLossGravityPath1), weight);
    EXPECT_DOUBLE_EQ(t(4, kLossAcceleration), -kVH3);
    EXPECT_NEAR(total, weight - 200.0, 1.0e-9);
    EXPECT_NEAR(friction, total - weight - 40.0 + kVH3 - kVH3, 1.0e-9);
    for (Int item = 1; item <= LossItemTableShape::Items; ++item)
        EXPECT_EQ(t(kHeaderBranchLocation, item), before(kHeaderBranchLocation, item)) << item;
}

// The nozzle of mode 1: 2 kg/s of the liquid through one bore of 0.1 m is
// 254.648 kg/(m2 s) (pi as 3.14159), a velocity head of 32.4228 Pa, of which
// the inlet loses 1.05; a location with a nozzle but no distributor still
// gets it, and its negative form leaves out the distributor items.
TEST_F(HeaderLoss, NozzleOfTheEnd) {
    DistributorGeometry& g = distributorGeometry;
    g.NozzleDiameter(kStream, kDistributorInlet) = 0.1;
    g.NozzleCount(kStream, kDistributorInlet) = 1;
    for (const Int location : {kDistributorInlet, -kDistributorInlet}) {
        g.DistributorType(kStream, kDistributorInlet) = location > 0 ? 0 : 1;
        const LossItemTable t = Loss(kHeaderLossWithNozzle, location);
        EXPECT_NEAR(t(1, kLossNozzlePressureChange), -34.04397521523257, 1.0e-9);
        EXPECT_NEAR(t(1, kLossNozzleVelocityHeadChange), 32.42283353831673, 1.0e-9);
        EXPECT_NEAR(t(1, kLossNozzleVelocity), 0.2546481240391012, 1.0e-12);
        EXPECT_EQ(t(1, kLossEntry), 0.0);
        EXPECT_EQ(total, 0.0);
    }
}

// The mixture density rhoL rhoV / (x rhoL + (1.001 - x) rhoV), seen through
// the nozzle velocity G / rho: a quality of 1e-6 is liquid, 0.9999 two-phase,
// above it vapour.
TEST_F(HeaderLoss, MixtureDensityByQuality) {
    DistributorGeometry& g = distributorGeometry;
    g.NozzleDiameter(kStream, kDistributorOutlet) = 0.1;
    g.NozzleCount(kStream, kDistributorOutlet) = 1;
    Real rhoL = 0.0, rhoV = 0.0, cp = 0.0, mu = 0.0, k = 0.0, sigma = 0.0;
    Int status = 0;
    EvaluateStreamProperties(kStream, 0, kPhaseEffectiveLiquid, kLiquidT, kPassagePressure, 1, 0, 1, 0, 0, rhoL, cp, mu,
                             k, sigma, status);
    EvaluateStreamProperties(kStream, 0, kPhaseVapour, kLiquidT, kPassagePressure, 1, 0, 1, 0, 0, rhoV, cp, mu, k,
                             sigma, status);
    ASSERT_GT(rhoL, 10.0 * rhoV);
    const Real G = 254.6481240391012;
    const struct {
        Real x, rho;
    } cases[] = {{1.0e-6, rhoL},
                 {0.5, rhoL * rhoV / (0.5 * rhoL + 0.501 * rhoV)},
                 {0.9999, rhoL * rhoV / (0.9999 * rhoL + 0.0011 * rhoV)},
                 {0.99991, rhoV}};
    for (const auto& c : cases) {
        const LossItemTable t = Loss(kHeaderLossWithNozzle, kDistributorOutlet, kFlow, 0.0, c.x);
        EXPECT_NEAR(t(2, kLossNozzleVelocity), G / c.rho, 1.0e-9 * G / c.rho) << c.x;
    }
}

// The header flow of each end: the outlet passes the flow less the fraction
// drawn off (the whole flow when it is a number of layers), seen through the
// nozzle velocity.
TEST_F(HeaderLoss, HeaderFlowOfTheOutlet) {
    DistributorGeometry& g = distributorGeometry;
    g.NozzleDiameter(kStream, kDistributorOutlet) = 0.1;
    g.NozzleCount(kStream, kDistributorOutlet) = 1;
    const Real wholeFlow = 0.2546481240391012;  // [m/s] of 2 kg/s
    const struct {
        Real redistribution, share;
    } cases[] = {{NotGivenReal, 1.0}, {0.3, 0.7}, {-0.3, 1.3}, {2.0, 1.0}, {-2.0, 1.0}};
    for (const auto& c : cases) {
        g.ExtraLayers(kStream) = c.redistribution;
        LossItemTable t{};
        ComputeHeaderFlowAndLoss(kStream, kDistributorOutlet, kFlow, kPassagePressure, kLiquidT, 0.0, total, friction,
                                 t);
        EXPECT_NEAR(t(2, kLossNozzleVelocity), c.share * wholeFlow, 1.0e-12) << c.redistribution;
    }
}

}  // namespace
}  // namespace pf
