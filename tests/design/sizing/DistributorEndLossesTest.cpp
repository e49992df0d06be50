// Distributor flow geometry and end losses of a design pass.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "correlations/headers/HeaderHydraulics.hpp"
#include "design/sizing/DistributorEndLosses.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/design/HeaderNozzleLossTable.hpp"
#include "stores/design/SizingPassWork.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/streams/CompositeCurves.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

// A fin of 6.35 mm, 0.203 mm thick at 787 fins per metre (20 per inch).
constexpr Real kH = 0.00635;
constexpr Real kT = 0.000203;
constexpr Real kN = 787.0;
// (1 - t/h)(1 - n t): the open share of the frontal area of rectangular fin
// channels, (h - t)(p - t)/(h p) with the pitch p = 1/n (Kays and London,
// Compact Heat Exchangers, the plain-fin cross-section), evaluated by hand.
constexpr Real kOpenShare = 0.8133778;
constexpr Real kWe = 1.0;
constexpr Real kParallel = 2.0;
constexpr Real kLayers = 10.0;
constexpr Real kPi = 3.14159;  // the angles are reported with pi to six figures
// The areas carry the seven figures of the open share.
constexpr Real kAreaTolerance = 1e-8;

class DistributorEndLengthsTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    void Clear() {
        ResetStore(distributorGeometry);
        ResetStore(exchangerBlockData);
        ResetStore(finTypeData);
        ExchangerBlockData& eb = exchangerBlockData;
        eb.NumberOfStreams = 1;
        eb.EffectiveWidth = kWe;
        eb.NumberOfExchangers = kParallel;
        eb.LayersPerStream(1) = kLayers;
        eb.FlowDirectionSign(1) = 1;
        eb.OrientationFactor = 0.0;
        FinTypeData& f = finTypeData;
        f.FinHeight(1) = kH;
        f.FinThickness(1) = kT;
        f.FinFrequency(1) = kN;
        f.FinPorosity(1) = 0.1;
        f.SerrationLength(1) = 0.0;
        f.HydraulicDiameter(1) = 0.002;
        f.FinType(1) = kFinTypeSerrated;
        DistributorGeometry& g = distributorGeometry;
        for (Int p = 1; p <= kPadPositions; ++p) (g.*kPadFinSlots[p - 1])(1) = 1;
    }
    static void End(Int position, Int code, Real A, Real B) {
        distributorGeometry.DistributorType(1, position) = code;
        distributorGeometry.DimensionA(1, position) = A;
        distributorGeometry.DimensionB(1, position) = B;
    }
    void Run() { ComputeDistributorEndLengths(units_.pc, 0, status_); }
    //! The flow area of a region of width `width` and `layers` layers.
    static Real Area(Real width, Real layers = kLayers) { return kOpenShare * kH * width * kParallel * layers; }

    fixtures::ReportUnits units_;
    RunStatus status_{};
};

TEST_F(DistributorEndLengthsTest, OpenShareOfTheFinChannels) {
    End(kDistributorInlet, 1, 0.2, 0.1);
    Run();
    EXPECT_NEAR(distributorGeometry.FinOpenFraction(1), kOpenShare, 1e-7);
    EXPECT_DOUBLE_EQ(distributorGeometry.FinHydraulicDiameter(1), 0.002);
    EXPECT_DOUBLE_EQ(distributorGeometry.DistributorEffectiveWidth, kWe);
}

TEST_F(DistributorEndLengthsTest, GeometryByType) {
    const DistributorGeometry& g = distributorGeometry;
    const Real A = 0.3, B = 0.2, w = kWe - B;  // w: the width beside the port
    struct Case {
        const char* label;
        Int code;
        Real diagonal;
        Real angle1, angle2;
        Real area1, area2;
    };
    const Real d3 = 90.0 - std::atan(2.0 * A / w) * 180.0 / kPi;
    const Real d2 = 90.0 - std::atan(A / w) * 180.0 / kPi;
    const Real twinW = kWe / 2.0 - B;
    const Real d12 = 90.0 - std::atan(A / twinW) * 180.0 / kPi;
    const Real sin12 = std::sin(std::atan(A / twinW));
    const Case cases[] = {
        {"full end", 1, 0.0, 0.0, 0.0, Area(kWe), Area(kWe)},
        {"end", 2, std::sqrt(A * A + w * w), d2, d2, Area(B), Area(kWe * std::sin(std::atan(A / w)))},
        {"mid end", 3, std::sqrt(A * A + w * w / 4.0), d3, d3, Area(B), Area(kWe * std::sin(std::atan(2.0 * A / w)))},
        {"side entry", 5, std::sqrt(B * B + kWe * kWe), 90.0, 90.0, Area(B), Area(kWe)},
        {"twin end", 12, std::sqrt(A * A + twinW * twinW), d12, d12, Area(2.0 * B), Area(kWe * sin12)},
    };
    for (const Case& c : cases) {
        Clear();
        End(kDistributorInlet, c.code, A, B);
        Run();
        EXPECT_NEAR(g.Diagonal(1, kDistributorInlet), c.diagonal, 1e-12) << c.label;
        EXPECT_NEAR(g.DistributorAngle(1, 1), c.angle1, 1e-9) << c.label;
        EXPECT_NEAR(g.DistributorAngle(1, 2), c.angle2, 1e-9) << c.label;
        EXPECT_NEAR(g.FlowPositionArea(1, 1), c.area1, kAreaTolerance) << c.label;
        EXPECT_NEAR(g.FlowPositionArea(1, 2), c.area2, kAreaTolerance) << c.label;
        EXPECT_NEAR(g.FlowPositionArea(1, 3), Area(kWe), kAreaTolerance) << c.label;  // the main fin, full width
    }
}

TEST_F(DistributorEndLengthsTest, SquareSlantIsFortyFiveDegrees) {
    // DA equal to the uncovered width: a right isosceles triangle.
    const Real B = 0.4, w = kWe - B;
    End(kDistributorInlet, 2, w, B);
    Run();
    // 45 degrees, but for the six figures of pi: 90 - 45 x pi / 3.14159.
    EXPECT_NEAR(distributorGeometry.DistributorAngle(1, 1), 45.0, 4e-5);
    EXPECT_NEAR(distributorGeometry.Diagonal(1, kDistributorInlet), std::sqrt(2.0) * w, 1e-12);
}

TEST_F(DistributorEndLengthsTest, HardwayInletCrossesItsFinThroughAQuarterOpening) {
    // A serrated fin without a serration length has no opening: 0.25 is taken.
    End(kDistributorInlet, kDistributorCrossFinType, 0.3, 0.2);
    Run();
    const DistributorGeometry& g = distributorGeometry;
    EXPECT_DOUBLE_EQ(g.DistributorAngle(1, 1), 90.0);
    EXPECT_DOUBLE_EQ(g.DistributorAngle(1, 2), 0.0);
    EXPECT_NEAR(g.FlowPositionArea(1, 2), 0.25 * kH * kWe * kLayers * kParallel, 1e-12);
    EXPECT_DOUBLE_EQ(g.Diagonal(1, kDistributorInlet), 2.0 * kN);  // fins crossed per metre
}

TEST_F(DistributorEndLengthsTest, RedistributorIsAnEndTypeAndIntermediateTenIsNone) {
    const Real A = 0.3, B = 0.2, w = kWe - B;
    End(kDistributorRedistributor, 5, A, B);
    End(kDistributorIntermediate, kDistributorTwinOffset, 0.3, 0.2);
    distributorGeometry.ExtraLayers(1) = 4.0;
    Run();
    const DistributorGeometry& g = distributorGeometry;
    EXPECT_NEAR(g.Diagonal(1, kDistributorRedistributor), std::sqrt(A * A + w * w), 1e-12);
    EXPECT_DOUBLE_EQ(g.Diagonal(1, kDistributorIntermediate), 0.0);
    EXPECT_DOUBLE_EQ(g.FlowPositionArea(1, 10), 0.0);
    // Without inlet and outlet distributors the main fin regions beside the
    // redistributor carry its layers, and no intermediate layers at the outlet.
    EXPECT_NEAR(g.FlowPositionArea(1, 3), Area(kWe), kAreaTolerance);
    EXPECT_NEAR(g.FlowPositionArea(1, 4), Area(kWe), kAreaTolerance);
}

TEST_F(DistributorEndLengthsTest, ExtraLayersCountAtTheOutletAFractionDoesNot) {
    End(kDistributorOutlet, 1, 0.2, 0.2);
    distributorGeometry.ExtraLayers(1) = 2.0;
    Run();
    EXPECT_NEAR(distributorGeometry.FlowPositionArea(1, 6), Area(kWe, kLayers + 2.0), kAreaTolerance);
    distributorGeometry.ExtraLayers(1) = 0.3;
    Run();
    EXPECT_NEAR(distributorGeometry.FlowPositionArea(1, 6), Area(kWe), kAreaTolerance);
}

TEST_F(DistributorEndLengthsTest, RegionWithoutAFinHasNoAreaAndTouchesNoSlot) {
    End(kDistributorInlet, 2, 0.3, 0.2);
    distributorGeometry.InletPadFin2(1) = 0;
    distributorGeometry.InletPadFin1(1) = 0;
    distributorGeometry.InletMainFin(1) = 0;
    Run();
    EXPECT_DOUBLE_EQ(distributorGeometry.FlowPositionArea(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(distributorGeometry.FlowPositionArea(1, 2), 0.0);
    for (Int f = 1; f <= kFinSlotCapacity; ++f) EXPECT_DOUBLE_EQ(distributorGeometry.FinOpenFraction(f), 1.0e-5);
}

// The end losses with a scripted header loss: item i of location L is
// -(100 L + i) Pa, and the two results as the header losses form them.
struct ScriptedLoss {
    std::vector<Int> locations;
    std::vector<Real> pressures;
    std::vector<Real> temperatures;
};
ScriptedLoss scripted;

void ScriptedHeaderLoss(Int, Int endCode, Real, Real pressure, Real temperature, Real, Real& total, Real& friction,
                        LossItemTable& table) {
    scripted.locations.push_back(endCode);
    scripted.pressures.push_back(pressure);
    scripted.temperatures.push_back(temperature);
    for (Int i = 1; i <= LossItemTableShape::Items; ++i) table(endCode, i) = -(100.0 * endCode + i);
    const auto item = [&](Int i) { return table(endCode, i); };
    total = (item(kLossTotalPath1) + item(kLossTotalPath2)) / 2.0;
    friction = total - (item(kLossGravityPath1) + item(kLossGravityPath2)) / 2.0 - item(kLossAcceleration);
}

Real Item(Int location, Int i) { return -(100.0 * location + i); }

class HeaderNozzleLossesTest : public ::testing::Test {
protected:
    void SetUp() override {
        scripted = {};
        ResetStore(distributorGeometry);
        ResetStore(compositeCurves);
        ResetStore(exchangerBlockData);
        ResetStore(designControl);
        ResetMembers(calculationStreamData, &CalculationStreamData::GravityHeadFlag);
        CompositeCurves& cc = compositeCurves;
        cc.CompositePointCount = 5;
        for (Int k = 1; k <= 5; ++k) {
            cc.HotCompositeTemperature(k) = 400.0 - k;
            cc.ColdCompositeTemperature(k) = 300.0 - k;
            cc.StreamQuality(k, 1) = 0.0;
        }
        cc.StreamFirstPoint(1) = 2;
        cc.StreamLastPoint(1) = 5;
        direction(1) = 1;
        hotCold(1) = 1;
        flow(1) = 1.0;
        inlet(1) = 5.0e5;
        allowed(1) = 2.0e4;
        endLosses.fill(555.0);
        gravity.fill(555.0);
    }
    void TearDown() override {
        ResetStore(distributorGeometry);
        ResetStore(compositeCurves);
        ResetStore(exchangerBlockData);
        ResetStore(designControl);
        ResetMembers(calculationStreamData, &CalculationStreamData::GravityHeadFlag);
    }
    void Run() {
        scripted = {};
        ComputeHeaderNozzleLossesWith(ScriptedHeaderLoss, 1, direction, hotCold, flow, inlet, allowed, endLosses,
                                      gravity);
    }
    DesignStreamInts direction{};
    DesignStreamInts hotCold{};
    DesignStreamReals flow{}, inlet{}, allowed{};
    StreamEndLossTable endLosses{};
    StreamGravityLossTable gravity{};
};

TEST_F(HeaderNozzleLossesTest, EndLossesFromTheItemsOfEachEnd) {
    Run();
    for (const Int L : {kDistributorInlet, kDistributorOutlet}) {
        // The end loss is the mean total less its gravity: the friction and
        // the acceleration into or out of the main fin (item 14), the static
        // pressure change a rating finds between the header and the main fin.
        const Real grav = (Item(L, 8) + Item(L, 9)) / 2.0;
        const Real col = (Item(L, 10) + Item(L, 11)) / 2.0 - grav;
        EXPECT_DOUBLE_EQ(endLosses(1, L), col) << L;
        EXPECT_DOUBLE_EQ(gravity(1, L), grav) << L;
        EXPECT_DOUBLE_EQ(endLosses(1, L + 2), Item(L, 12)) << L;
        EXPECT_DOUBLE_EQ(endLosses(1, L + 4), col) << L;
        for (Int i = 1; i <= LossItemTableShape::Items; ++i)
            EXPECT_DOUBLE_EQ(headerNozzleLossTable.Current(1, L, i), Item(L, i)) << L << " item " << i;
    }
    EXPECT_DOUBLE_EQ(gravity(1, kGravityAlongCore), 555.0);  // the sizing pass's column
    // Inlet at the stream's first point: its nozzle at the inlet pressure,
    // its distributor beyond the nozzle (item 12) and the acceleration into
    // the main fin (item 14); before any core sizing the outlet at its last
    // point at the inlet pressure less the allowed drop; the hot composite.
    EXPECT_EQ(scripted.pressures, (std::vector<Real>{5.0e5, 5.0e5 - 112.0 - 114.0, 4.8e5}));
    EXPECT_EQ(scripted.temperatures, (std::vector<Real>{398.0, 398.0, 395.0}));
}

TEST_F(HeaderNozzleLossesTest, ColdStreamFromEndBTakesItsLastPointAsInlet) {
    direction(1) = -1;
    hotCold(1) = 0;
    Run();
    EXPECT_EQ(scripted.temperatures, (std::vector<Real>{295.0, 295.0, 298.0}));
}

// Once a core sizing has laid out the stream's profile, the outlet end is
// met as the rating's profile meets it: the main fin leaves at the inlet
// pressure with the inlet nozzle's change (item 12: -112 Pa) and the inlet
// end loss, less the core's drop (here 500 Pa at the outlet point); the distributor is evaluated at its header end,
// beyond its own friction (item 12 of location 2: 212 Pa), the nozzle beyond that, the acceleration out of the main fin
// (item 14: -214 Pa) and its own loss.
TEST_F(HeaderNozzleLossesTest, AnOutletOfASizedCoreIsMetFromItsMainFin) {
    CompositeCurves& cc = compositeCurves;
    for (Int k = 2; k <= 5; ++k) cc.StreamPressureProfile(k, 1) = 125.0 * (k - 1);
    Run();
    // The inlet end loss: friction 112 Pa less 114 Pa of acceleration.
    const Real mainFinExit = 5.0e5 - 112.0 + (112.0 - 114.0) - 500.0;
    const Real headerEnd = mainFinExit + 212.0;
    ASSERT_EQ(scripted.pressures.size(), 5U);
    EXPECT_DOUBLE_EQ(scripted.pressures[2], mainFinExit);
    EXPECT_DOUBLE_EQ(scripted.pressures[3], headerEnd);
    EXPECT_DOUBLE_EQ(scripted.pressures[4], headerEnd - 214.0 - 212.0);
    EXPECT_EQ(scripted.locations, (std::vector<Int>{1, 1, 2, 2, 2}));
}

// A full-end distributor lying against the end bar lets the flow through the
// core's end face: the rating's profile runs from the core's end and takes
// the distributor's friction per metre over the end bar's width too. A
// distributor whose header lies beside the layers, or one that lies back
// from the end bar, does not. Main fin beyond the effective length at that
// end lies between the distributor and the effective main fin: a 0.04 m
// distributor with 0.01 m of it fills the 0.05 m end.
TEST_F(HeaderNozzleLossesTest, AFullEndAgainstTheEndBarAlsoLosesAcrossIt) {
    exchangerBlockData.SideBarWidth = 0.015;
    exchangerBlockData.FlowDirectionSign(1) = 1;
    designControl.EndLength(1) = 0.05;
    designControl.EndLength(2) = 0.05;
    compositeCurves.StreamFirstPoint(1) = 1;
    compositeCurves.LengthProfile.fill(0.0);
    DistributorGeometry& g = distributorGeometry;
    const Real friction = 112.0;  // of the scripted inlet end
    const Real plain = friction - 114.0;
    struct Case {
        Int code;
        Real lengthA;
        Real nonEffective;
        Real endLoss;
    };
    for (const Case& c :
         {Case{kDistributorFullEndType, 0.05, 0.0, plain + friction * 0.015 / 0.05},
          Case{kDistributorTwinOffset + kDistributorFullEndType, 0.05, 0.0, plain + friction * 0.3},
          Case{-kDistributorFullEndType, 0.05, 0.0, plain + friction * 0.3},
          Case{kDistributorDiagonalType, 0.05, 0.0, plain}, Case{kDistributorFullEndType, 0.04, 0.0, plain},
          Case{kDistributorFullEndType, 0.04, 0.01, plain + friction * 0.015 / 0.04}}) {
        g.DistributorType(1, kDistributorInlet) = c.code;
        g.DimensionA(1, kDistributorInlet) = c.lengthA;
        g.NonEffectiveMainFin(1, kDistributorInlet) = c.nonEffective;
        Run();
        EXPECT_NEAR(endLosses(1, kEndLossInlet), c.endLoss, 1e-9)
            << c.code << " A " << c.lengthA << " beyond the effective length " << c.nonEffective;
    }
    // The outlet at end B against end B's length: 212 Pa of friction less
    // 214 Pa of acceleration, and the end bar only where the distributor
    // fills end B.
    g.DistributorType(1, kDistributorOutlet) = kDistributorFullEndType;
    g.DimensionA(1, kDistributorOutlet) = 0.05;
    for (const Real endB : {0.06, 0.05}) {
        designControl.EndLength(2) = endB;
        Run();
        EXPECT_NEAR(endLosses(1, kEndLossOutlet), -2.0 + (endB < 0.055 ? 212.0 * 0.3 : 0.0), 1e-9) << endB;
    }
}

TEST_F(HeaderNozzleLossesTest, GravityFlagAddsTheDistributorGravity) {
    calculationStreamData.GravityHeadFlag(1) = 1;
    Run();
    for (const Int L : {kDistributorInlet, kDistributorOutlet})
        EXPECT_DOUBLE_EQ(endLosses(1, L + 4), endLosses(1, L) + gravity(1, L)) << L;
}

TEST_F(HeaderNozzleLossesTest, NozzleOnlyEndLeavesItsEndLossNotGiven) {
    distributorGeometry.DistributorType(1, kDistributorOutlet) = kDistributorNozzlesOnly;
    Run();
    EXPECT_DOUBLE_EQ(endLosses(1, kEndLossOutlet), NotGivenReal);
    EXPECT_DOUBLE_EQ(endLosses(1, kEndLossOutletNozzle), Item(2, 12));
    EXPECT_DOUBLE_EQ(endLosses(1, kEndLossOutletUsed), 0.0);  // nothing left of before
    EXPECT_DOUBLE_EQ(gravity(1, kEndLossOutlet), 0.0);
    const auto& t = headerNozzleLossTable.Current;
    for (const Int i : {12, 13, 15}) EXPECT_DOUBLE_EQ(t(1, 2, i), Item(2, i)) << i;
    for (const Int i : {1, 8, 11, 14}) EXPECT_DOUBLE_EQ(t(1, 2, i), NotGivenReal) << i;
}

TEST_F(HeaderNozzleLossesTest, NoHeaderEndIsNotEvaluatedAndKeepsNothing) {
    distributorGeometry.DistributorType(1, kDistributorInlet) = kDistributorNoHeader;
    headerNozzleLossTable.Current(1, 1, 12) = 777.0;
    Run();
    EXPECT_EQ(scripted.locations, (std::vector<Int>{kDistributorOutlet}));
    for (const Int c : {kEndLossInlet, kEndLossInletNozzle, kEndLossInletUsed}) EXPECT_DOUBLE_EQ(endLosses(1, c), 0.0);
    EXPECT_DOUBLE_EQ(headerNozzleLossTable.Current(1, 1, 12), NotGivenReal);
}

TEST_F(HeaderNozzleLossesTest, StreamWithoutDirectionIsLeftAlone) {
    direction(1) = 0;
    Run();
    EXPECT_TRUE(scripted.locations.empty());
    EXPECT_DOUBLE_EQ(endLosses(1, kEndLossInlet), 555.0);
    EXPECT_DOUBLE_EQ(gravity(1, kEndLossInlet), 0.0);
}

// The loss across a redistribution: stream 1 (10 own layers) shares its
// partner's 30 layers before its point 5, so the branch carries 3/4 of its
// 2 kg/s. The scripted redistributor has 100 Pa of friction and 20 Pa of
// acceleration, the intermediate distributor 200 Pa and 10 Pa: the own
// layers' quarter takes the redistributor's friction over its first half, the
// whole flow over its second, the branch's three quarters the intermediate
// distributor's friction and acceleration:
// (1 - 3/8) (-100) + 3/4 (-210) = -220 Pa.
struct RedistributorCall {
    Int location;
    Real flow, branchFlow, pressure, temperature, quality;
    Int type;
    Real inletMainArea, outletMainArea;
    Int padFin;
};
std::vector<RedistributorCall> redistributorCalls;
//! The intermediate distributor's friction at pressure p, where a case sets
//! it; -200 Pa otherwise.
Real (*intermediateFrictionAt)(Real p) = nullptr;

void ScriptedRedistributorLoss(Int mode, Int stream, Int propertyStream, Int location, Real flow, Real branchFlow,
                               Real pressure, Real temperature, Real quality, Real& total, Real& friction,
                               LossItemTable& table) {
    EXPECT_EQ(mode, kHeaderLossSummaries);
    EXPECT_EQ(propertyStream, stream);
    const DistributorGeometry& g = distributorGeometry;
    redistributorCalls.push_back(
        {location, flow, branchFlow, pressure, temperature, quality, g.DistributorType(stream, location),
         g.FlowPositionArea(stream, 3), g.FlowPositionArea(stream, 4),
         location == kDistributorRedistributor ? g.RedistributorFin1(stream) : g.IntermediateFin2(stream)});
    const bool redistributor = location == kDistributorRedistributor;
    table(location, kLossMeanFriction) = redistributor            ? -100.0
                                         : intermediateFrictionAt ? intermediateFrictionAt(pressure)
                                                                  : -200.0;
    table(location, kLossAcceleration) = redistributor ? -20.0 : -10.0;
    total = friction = 0.0;  // the results are not what the loss is built from
}

class RedistributorLossesTest : public DistributorEndLengthsTest {
protected:
    void SetUp() override {
        DistributorEndLengthsTest::SetUp();
        redistributorCalls.clear();
        intermediateFrictionAt = nullptr;
        ResetStore(compositeCurves);
        ResetStore(designStreamArrays);
        ResetStore(sizingPassWork);
        // The outlet main fin beside a redistributor adds the flow factor of
        // the intermediate end computed last, which an earlier computation
        // leaves behind: every case here starts from none.
        ResetMembers(distributorWork, &DistributorWork::IntermediateFlowFactor);
        exchangerBlockData.NumberOfStreams = 2;
        exchangerBlockData.MainFinSlots(1, 1) = 1;
        DistributorGeometry& g = distributorGeometry;
        g.ExtraLayers(1) = -30.0;
        g.InletPadFin1(1) = 2;  // the distributor fin
        g.DimensionA(1, kDistributorRedistributor) = 0.05;
        End(kDistributorInlet, 1, 0.2, 0.1);
        CompositeCurves& cc = compositeCurves;
        cc.CompositePointCount = 10;
        cc.StreamFirstPoint(1) = 1;
        cc.StreamLastPoint(1) = 10;
        cc.HotCompositeTemperature(5) = 350.0;
        cc.StreamQuality(5, 1) = 0.2;
        cc.StreamPressureProfile(5, 1) = 3000.0;
        DesignStreamArrays& ds = designStreamArrays;
        ds.RedistributionCode(1) = kRedistributedBefore;
        ds.RedistributionPartner(1) = 2;
        ds.RedistributionPoint(1) = 5;
        hotCold(1) = 1;
        flow(1) = 2.0;
        inlet(1) = 1.0e6;
        allowed(1) = 2.0e4;
        endLosses(1, kEndLossInlet) = -1000.0;
        loss.fill(555.0);
    }
    void TearDown() override {
        DistributorEndLengthsTest::TearDown();
        intermediateFrictionAt = nullptr;
        ResetStore(compositeCurves);
        ResetStore(designStreamArrays);
        ResetStore(sizingPassWork);
        ResetMembers(distributorWork, &DistributorWork::IntermediateFlowFactor);
    }
    void Run() {
        ComputeRedistributorLossesWith(ScriptedRedistributorLoss, units_.pc, status_, 2, hotCold, flow, inlet,
                                       endLosses, allowed, loss);
    }
    DesignStreamInts hotCold{};
    DesignStreamReals flow{}, inlet{}, allowed{}, loss{};
    StreamEndLossTable endLosses{};
};

TEST_F(RedistributorLossesTest, TheOwnLayersAndTheBranchTakeTheirSharesAtThePointsState) {
    Run();
    // The branch leaves the partner's layers through the intermediate
    // distributor: a rating takes its friction at the end of its zone, 200 Pa
    // on, where the scripted friction is the same and settles.
    ASSERT_EQ(redistributorCalls.size(), 3u);
    EXPECT_EQ(redistributorCalls[2].location, kDistributorIntermediate);
    EXPECT_DOUBLE_EQ(redistributorCalls[2].pressure, 995800.0);
    redistributorCalls.pop_back();
    const RedistributorCall& r = redistributorCalls[0];
    const RedistributorCall& i = redistributorCalls[1];
    EXPECT_EQ(r.location, kDistributorRedistributor);
    EXPECT_EQ(i.location, kDistributorIntermediate);
    // The redistributor passes the own layers' quarter with the branch's
    // three quarters beside it; the intermediate distributor the branch.
    EXPECT_DOUBLE_EQ(r.flow, 0.5);
    EXPECT_DOUBLE_EQ(r.branchFlow, 1.5);
    EXPECT_DOUBLE_EQ(i.flow, 1.5);
    EXPECT_DOUBLE_EQ(i.branchFlow, 0.0);
    // At the point: 1e6 Pa less the inlet end's 1000 Pa and the 3000 Pa of
    // the profile, 350 K, quality 0.2.
    for (const RedistributorCall& c : redistributorCalls) {
        EXPECT_DOUBLE_EQ(c.pressure, 996000.0);
        EXPECT_DOUBLE_EQ(c.temperature, 350.0);
        EXPECT_DOUBLE_EQ(c.quality, 0.2);
        EXPECT_EQ(c.padFin, 2);
    }
    // As a rating gets them: a diagonal redistributor, a side-length
    // intermediate distributor, whose neighbouring main fin is the
    // partner's 30 of the 40 layers of the inlet side.
    EXPECT_EQ(r.type, kRedistributorEndType);
    EXPECT_EQ(i.type, kIntermediateRecordType);
    ASSERT_GT(r.inletMainArea, 0.0);
    EXPECT_NEAR(i.inletMainArea, 0.75 * r.inletMainArea, 1e-15);
    EXPECT_EQ(i.outletMainArea, r.outletMainArea);  // the outlet side keeps the own layers
    EXPECT_DOUBLE_EQ(loss(1), -220.0);
    EXPECT_DOUBLE_EQ(loss(2), 0.0);
}

// Gaining the partner's 30 layers after the point instead: the branch is
// again 30 of the 40 layers, 3/4 of the flow, and the main fin beside the
// intermediate distributor is the outlet side's; the loss is the same -220 Pa.
TEST_F(RedistributorLossesTest, AfterThePointTheBranchNarrowsTheOutletMainFin) {
    designStreamArrays.RedistributionCode(1) = kRedistributedAfter;
    distributorGeometry.ExtraLayers(1) = 30.0;
    Run();
    ASSERT_EQ(redistributorCalls.size(), 2u);
    const RedistributorCall& r = redistributorCalls[0];
    const RedistributorCall& i = redistributorCalls[1];
    EXPECT_DOUBLE_EQ(r.flow, 0.5);
    EXPECT_DOUBLE_EQ(r.branchFlow, 1.5);
    EXPECT_DOUBLE_EQ(i.flow, 1.5);
    // The branch enters the partner's layers beyond the redistributor's
    // first half, which the whole flow passes: 996,000 Pa less 50 Pa.
    EXPECT_DOUBLE_EQ(r.pressure, 996000.0);
    EXPECT_DOUBLE_EQ(i.pressure, 995950.0);
    ASSERT_GT(r.outletMainArea, 0.0);
    EXPECT_DOUBLE_EQ(i.outletMainArea, 0.75 * r.outletMainArea);
    EXPECT_EQ(i.inletMainArea, r.inletMainArea);
    EXPECT_DOUBLE_EQ(loss(1), -220.0);
}

// A stream without main fins named beside its distributors has its
// redistribution set up on its main fin (slot 1, as the named ones here): the
// main-fin areas beside it are those of named main fins, and the names are
// left missing afterwards.
TEST_F(RedistributorLossesTest, MissingMainFinsBesideTheDistributorsAreTheStreamsMainFin) {
    Run();
    ASSERT_EQ(redistributorCalls.size(), 3u);
    const RedistributorCall named = redistributorCalls[0];
    SetUp();
    distributorGeometry.InletMainFin(1) = 0;
    distributorGeometry.OutletMainFin(1) = 0;
    Run();
    ASSERT_EQ(redistributorCalls.size(), 3u);
    const RedistributorCall& r = redistributorCalls[0];
    ASSERT_GT(r.inletMainArea, 0.0);
    ASSERT_GT(r.outletMainArea, 0.0);
    EXPECT_EQ(r.inletMainArea, named.inletMainArea);
    EXPECT_EQ(r.outletMainArea, named.outletMainArea);
    EXPECT_DOUBLE_EQ(loss(1), -220.0);
    EXPECT_EQ(distributorGeometry.InletMainFin(1), 0);
    EXPECT_EQ(distributorGeometry.OutletMainFin(1), 0);
}

// A low-pressure branch leaving the partner's layers through a narrow
// intermediate distributor whose friction falls as 1/p: -c/p with c = 2e9
// Pa^2, 20 kPa at the point's 100 kPa. A rating takes it at the end of its
// zone, where p = 100 kPa - c/p: p = (1e5 + sqrt(1e10 - 4c)) / 2 =
// 72,360.68 Pa, a friction of 27,639.32 Pa, 38 % more than at the point.
// The loss is (1 - 3/8)(-100) + 3/4 (-27,639.32 - 10) = -20,799.49 Pa.
// Nearer the fold, c = 2.4e9 Pa^2 balances at 60 kPa, 40 kPa of friction:
// -62.5 + 3/4 (-40,010) = -30,070 Pa. With c = 3e9 Pa^2 no pressure balances
// (c > p^2 / 4): the branch cannot pass its flow, and its loss is the
// point's whole 100 kPa over its share 3/4: (1 - 3/8)(-100) + 3/4
// (-133,333.33 - 10) = -100,070 Pa.
TEST_F(RedistributorLossesTest, ALeavingBranchIsMetAtItsIntermediateDistributorsFarEnd) {
    inlet(1) = 104000.0;  // 1000 Pa at the inlet end and 3000 Pa of profile to the point
    intermediateFrictionAt = [](Real p) { return -2.0e9 / p; };
    Run();
    EXPECT_NEAR(loss(1), -20799.49, 0.05);
    ASSERT_GE(redistributorCalls.size(), 3u);
    EXPECT_DOUBLE_EQ(redistributorCalls[1].pressure, 100000.0);
    EXPECT_NEAR(redistributorCalls.back().pressure, 72360.68, 0.05);

    SetUp();
    inlet(1) = 104000.0;
    intermediateFrictionAt = [](Real p) { return -2.4e9 / p; };
    Run();
    EXPECT_NEAR(loss(1), -30070.0, 0.05);

    SetUp();
    inlet(1) = 104000.0;
    intermediateFrictionAt = [](Real p) { return -3.0e9 / p; };
    Run();
    EXPECT_NEAR(loss(1), -100070.0, 0.01);
}

// The sizing's profile takes the change across the redistribution as a step
// at the redistributor: where it took it at or before the point (in the
// stream's flow direction), the redistribution is met at the pressure
// before it, the step taken back out (500 Pa here); a step beyond the point
// is not in the point's pressure.
TEST_F(RedistributorLossesTest, TheRedistributionIsMetAtThePressureBeforeItsOwnStep) {
    for (const auto& [stepPoint, pressure] : {std::pair{5, 996500.0}, {4, 996500.0}, {6, 996000.0}, {0, 996000.0}}) {
        SetUp();
        sizingPassWork.RedistributionStepPoint(1) = stepPoint;
        sizingPassWork.RedistributionStep(1) = -500.0;
        Run();
        ASSERT_FALSE(redistributorCalls.empty());
        EXPECT_DOUBLE_EQ(redistributorCalls[0].pressure, pressure) << "step at point " << stepPoint;
    }
    // A stream from end B takes the step at and beyond the point in the
    // other order.
    SetUp();
    exchangerBlockData.FlowDirectionSign(1) = -1;
    sizingPassWork.RedistributionStepPoint(1) = 6;
    sizingPassWork.RedistributionStep(1) = -500.0;
    Run();
    ASSERT_FALSE(redistributorCalls.empty());
    EXPECT_DOUBLE_EQ(redistributorCalls[0].pressure, 996500.0);
}

TEST_F(RedistributorLossesTest, TheGeometryIsLeftAsItWas) {
    ComputeDistributorEndLengths(units_.pc, 0, status_);
    const DistributorGeometry before = distributorGeometry;
    Run();
    const DistributorGeometry& after = distributorGeometry;
    for (const Int e : {kDistributorRedistributor, kDistributorIntermediate})
        EXPECT_EQ(after.DistributorType(1, e), before.DistributorType(1, e));
    EXPECT_EQ(after.RedistributorFin1(1), before.RedistributorFin1(1));
    for (Int n = 1; n <= 11; ++n) EXPECT_EQ(after.FlowPositionArea(1, n), before.FlowPositionArea(1, n)) << n;
}

// No loss, and no evaluation, without a redistribution to build: none, one
// suspended, or one whose redistributor has no length yet.
TEST_F(RedistributorLossesTest, NoRedistributorNoLoss) {
    const std::vector<std::pair<const char*, void (*)()>> cases = {
        {"none", [] { designStreamArrays.RedistributionCode(1) = 0; }},
        {"suspended", [] { designStreamArrays.RedistributionCode(1) = -kRedistributedBefore; }},
        {"no length", [] { distributorGeometry.DimensionA(1, kDistributorRedistributor) = NotGivenReal; }},
    };
    for (const auto& [label, change] : cases) {
        SetUp();
        change();
        Run();
        EXPECT_TRUE(redistributorCalls.empty()) << label;
        EXPECT_EQ(loss(1), 0.0) << label;
    }
}

}  // namespace
}  // namespace pf
