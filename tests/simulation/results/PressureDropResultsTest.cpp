// Tests of the pressure-drop breakdown: the flow-weighted loss means of the
// distributor locations, the sector range they are taken over, the
// breakdown of each stream's totals into its parts (which must add up to
// the totals), the maldistribution flag, and the nozzle and distributor mass
// fluxes and velocity heads.
#include "simulation/results/PressureDropResults.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/correlations/LocalCoefficientBlock.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/DistributorEndWork.hpp"
#include "stores/simulation/RRpressureWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

SimulationResults& SR() { return simulationResults(); }

// ---------------------------------------------------------------------------
// Loss means.

// Layer type 1: element 1 the inlet distributor of stream 2, element 2 a
// zone, element 3 a redistributor of distributor set 4, element 4 an
// intermediate inlet of set 5, element 5 the outlet distributor of stream 2.
class LossMeans : public ::testing::Test {
protected:
    SectorRecord sector;
    PointRecord end;
    LossSums losses{};
    FlowSums flows{};

    void SetUp() override {
        ClearArrayModel();
        auto& lists = arrayModel.LayerElementLists;
        const Int types[] = {kInletDistributor, kZone, kRedistributorA, kIntermediateInlet, kOutletDistributor};
        const Int numbers[] = {1, 1, 4, 5, 1};
        for (Int b = 1; b <= 5; ++b) {
            lists.Layer_ElementType(b, 1) = types[b - 1];
            lists.Layer_ElementNo(b, 1) = numbers[b - 1];
            lists.Layer_StreamNo(b, 1) = 2;
        }
        sector.Info(kSectorInfoLayerType) = 1;
    }
    //! The end record at `element` with mass flow `w` and every loss item of
    //! its location (and the header branch) at `value`.
    void Add(Int element, Real w, Real value) {
        auto& items = distributorEndWork.LocationLossItems;
        for (Int i = 1; i <= LossItemTableShape::Items; ++i)
            for (Int loc = 1; loc <= LossItemTableShape::Locations; ++loc) items(i, loc) = value;
        end.Info(kPointInfoElementPosition) = element;
        end.PointFlowState.MassFlow = w;
        AccumulatePointLosses(end, sector, losses, flows);
    }
};

// Two end records of 1 and 3 kg/s with -10 and -40 Pa: the mean weighted by
// flow is (1 x -10 + 3 x -40) / 4 = -32.5 Pa.
TEST_F(LossMeans, AreWeightedByTheFlowOfEachEndRecord) {
    Add(1, 1.0, -10.0);
    Add(1, 3.0, -40.0);
    Add(5, 2.0, -7.0);
    AverageLossTables(losses, flows);
    const auto& M = SR().StreamLossTables.SectorLossMeans;
    for (Int i = 1; i <= LossItemTableShape::Items; ++i) {
        EXPECT_DOUBLE_EQ(M(i, kInletDistributorLocation, 2), -32.5) << i;
        EXPECT_DOUBLE_EQ(M(i, kOutletDistributorLocation, 2), -7.0) << i;
    }
    EXPECT_EQ(M(kLossMeanFriction, kInletDistributorLocation, 1), NotGivenReal);
    EXPECT_EQ(M(kLossMeanFriction, kRedistributorLocation, 2), NotGivenReal);
}

// A redistributor and an intermediate distributor go to the row of their
// distributor set; the redistributor also carries its header branch as
// location 5. A zone element adds nothing; an item not given adds nothing.
TEST_F(LossMeans, DistributorSetsTakeTheRowOfTheirSet) {
    Add(3, 2.0, -5.0);
    Add(4, 1.0, -3.0);
    Add(2, 9.0, -100.0);
    distributorEndWork.LocationLossItems(kLossMeanGravity, kInletDistributorLocation) = NotGivenReal;
    distributorEndWork.LocationLossItems(kLossMeanFriction, kInletDistributorLocation) = -4.0;
    end.Info(kPointInfoElementPosition) = 1;
    end.PointFlowState.MassFlow = 1.0;
    AccumulatePointLosses(end, sector, losses, flows);
    AverageLossTables(losses, flows);
    const auto& M = SR().StreamLossTables.SectorLossMeans;
    EXPECT_DOUBLE_EQ(M(kLossMeanFriction, kRedistributorLocation, 4), -5.0);
    EXPECT_DOUBLE_EQ(M(kLossMeanFriction, kHeaderBranchLocation, 4), -5.0);
    EXPECT_DOUBLE_EQ(M(kLossMeanFriction, kIntermediateDistributorLocation, 5), -3.0);
    EXPECT_EQ(M(kLossMeanFriction, kHeaderBranchLocation, 5), NotGivenReal);
    EXPECT_EQ(M(kLossMeanFriction, kRedistributorLocation, 2), NotGivenReal);
    EXPECT_DOUBLE_EQ(M(kLossMeanFriction, kInletDistributorLocation, 2), -4.0);
    EXPECT_EQ(M(kLossMeanGravity, kInletDistributorLocation, 2), NotGivenReal);
    EXPECT_DOUBLE_EQ(flows(kInletDistributorLocation, 2), 1.0);
}

// The whole table from the solved sectors, with stand-in correlations: the
// header losses give friction -60 Pa and gravity -20 Pa at the location.
Int headerCalls = 0;
void StubLocal(Int, Int, Int, Int, Int, Real, Real, Real, Real, Real, Real, Real, Real, Real&, Real&, Real&, Real&) {
    localCoefficientBlock.words(kLcbConductance) = 400.0;
}
void StubHeader(Int, Int, Int, Int location, Real, Real, Real, Real, Real, Real&, Real&, LossItemTable& table) {
    ++headerCalls;
    table(location, kLossMeanFriction) = -60.0;
    table(location, kLossMeanGravity) = -20.0;
}
constexpr PointCorrelationCalls kStubs{&StubLocal, &StubHeader};

class StreamLossTables : public ::testing::Test {
protected:
    NetworkModel& m = networkModel();
    void SetUp() override {
        fixtures::ResetPathTables();
        headerCalls = 0;
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionSideCount) = 1;
        am.AgeomPF(kAgeomPFEffectiveWidth) = 1.0;
        am.AgeomPF(kAgeomPFPartingSheetThickness) = 0.001;
        am.IgeomPF(kIgeomPFExchangerType) = kStandardCore;
        am.IgeomPF(kIgeomPFMetal) = 1;
        am.Istream(kIstreamType, 2) = kColdStream;
        am.FinDimensionTable(kFinHeight, 1) = 0.005;
        am.FinDimensionTable(kFinThickness, 1) = 0.0002;
        am.FinDimensionTable(kFinFrequency, 1) = 600.0;
        am.FinCodeTable(kFinCodeInternals, 1) = kCorrugatedFinInternals;
        auto& lists = am.LayerElementLists;
        const Int types[] = {kInletDistributor, kZone, kOutletDistributor};
        for (Int b = 1; b <= 3; ++b) {
            lists.Layer_ElementType(b, 1) = types[b - 1];
            lists.Layer_ElementNo(b, 1) = 1;
            lists.Layer_StreamNo(b, 1) = 2;
            lists.Layer_ElementLength(b, 1) = 0.25;
        }
        am.AgeomSide(kAgeomSideInletStretch, 1) = 0.2;
        am.AgeomSide(kAgeomSideOutletStretch, 1) = 0.2;
        for (Int loc = 1; loc <= 2; ++loc) {
            am.Idistrib(kIdistribType, loc, 1) = kWholeWidthType;
            am.Distrib(kDistribOwnPadLength, loc, 1) = 1.0;
            am.Distrib(kDistribOtherPadLength, loc, 1) = 1.0;
            am.Distrib(kDistribPercentAreaHT, loc, 1) = 50.0;
            am.Distrib(kDistribLengthA, loc, 1) = 0.2;
        }
        m.Control.Iteration = 1;
        Stage(1, 1, 2);
    }
    void TearDown() override { fixtures::ResetPathTables(); }
    //! Sector `s` of stream 2 from the inlet to the outlet distributor with
    //! points first..last.
    SectorRecord& Stage(Int s, Int first, Int last) {
        SectorRecord& sector = fixtures::StageSector(s, 2, 0.0, 1.0, 0.0, first, last);
        sector.Info(kSectorInfoLayerType) = 1;
        sector.Info(kSectorInfoGeomSide) = 1;
        sector.AreaL = 2.0;
        sector.InletHT.Info(kPointInfoElementPosition) = 1;
        sector.OutletHT.Info(kPointInfoElementPosition) = 3;
        for (PointRecord* p : {&sector.InletHT, &sector.OutletHT}) {
            p->PointFlowState.MassFlow = 3.0;
            p->PointFlowState.Temperature = 300.0;
            p->Info(kPointInfoFinSlot) = 1;
        }
        return sector;
    }
};

TEST_F(StreamLossTables, TakeEverySectorBeforeARefinementAndOnlyTheAppendedOnesAfter) {
    m.Control.SectorCount = 1;
    BuildStreamLossTables(m.Control, m.Sectors, kStubs);
    EXPECT_EQ(headerCalls, 2);  // the two ends of sector 1
    const auto& M = SR().StreamLossTables.SectorLossMeans;
    EXPECT_DOUBLE_EQ(M(kLossMeanFriction, kInletDistributorLocation, 2), -60.0);
    EXPECT_DOUBLE_EQ(M(kLossMeanGravity, kOutletDistributorLocation, 2), -20.0);

    // Sector 2 appended, and sector 3 an empty slot of the range.
    Stage(2, 3, 4);
    m.Control.SectorCount = 3;
    headerCalls = 0;
    BuildStreamLossTables(m.Control, m.Sectors, kStubs);
    EXPECT_EQ(headerCalls, 2);  // sector 2 only
}

// ---------------------------------------------------------------------------
// The breakdown of the totals.

constexpr Int kStreams = 3;
constexpr Int kSets = 4;
constexpr Int kRedistributorSet = 4;  // beyond the stream count: every set is searched

class Breakdown : public ::testing::Test {
protected:
    StreamPressureTotals Ft{}, Fg{}, Fa{};
    void SetUp() override {
        ClearArrayModel();
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = kStreams;
        am.IgeomPF(kIgeomPFDistributorSets) = kSets;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 1;
        for (Int s = 1; s <= kStreams; ++s) am.Istream(kIstreamFlowDirection, s) = kFlowFromEndA;
        auto& M = SR().StreamLossTables.SectorLossMeans;
        auto& N = SR().StreamLossTables.HeaderNozzleResults;
        for (Int s = 1; s <= kStreams; ++s) {
            Ft(s) = -10000.0 * s;
            Fg(s) = -500.0 * s;
            Fa(s) = -30.0;
            for (Int L : {kInletDistributorLocation, kOutletDistributorLocation}) {
                M(kLossMeanFriction, L, s) = -800.0 - 100.0 * L;
                M(kLossMeanGravity, L, s) = -40.0 * L;
                M(kLossEntry, L, s) = -100.0;
                M(kLossPad1FrictionPath1, L, s) = -200.0;
                M(kLossPad1FrictionPath2, L, s) = -300.0;
                M(kLossFirstTurn, L, s) = -50.0;
                M(kLossPad2FrictionPath1, L, s) = -150.0;
                M(kLossPad2FrictionPath2, L, s) = -250.0;
                M(kLossSecondTransition, L, s) = -60.0;
                M(kLossAcceleration, L, s) = -20.0;
            }
            N(kNozzleResultLoss, kInletNozzleEnd, s) = -400.0;
            N(kNozzleResultLoss, kOutletNozzleEnd, s) = -700.0;
        }
        // Stream 2 has the redistributor of set 4.
        am.Idistrib(kIdistribStream, kRedistributorEnd, kRedistributorSet) = 2;
        am.Idistrib(kIdistribType, kRedistributorEnd, kRedistributorSet) = kWholeWidthType;
        M(kLossMeanFriction, kRedistributorLocation, kRedistributorSet) = -1200.0;
        M(kLossMeanGravity, kRedistributorLocation, kRedistributorSet) = -90.0;
    }
    Real P(Int item, Int column) const { return SR().RRpressure(item, column); }
};

// Independent check: the friction parts (nozzles, distributors, main fin,
// redistributor) add up to the stream's total friction, and the gravity
// parts to its total gravity.
TEST_F(Breakdown, PartsAddUpToTheStreamTotals) {
    BuildStreamFlowAndPressureDropResults(Ft, Fg, Fa);
    for (Int s = 1; s <= kStreams; ++s) {
        Real friction = P(kRRpressureInletNozzle, s) + P(kRRpressureInletDistributorFriction, s) +
                        P(kRRpressureMainFinFriction, s) + P(kRRpressureOutletDistributorFriction, s) +
                        P(kRRpressureOutletNozzle, s);
        Real gravity = P(kRRpressureInletDistributorGravity, s) + P(kRRpressureMainFinGravity, s) +
                       P(kRRpressureOutletDistributorGravity, s);
        if (s == 2) {
            friction += P(kRRpressureRedistributorFriction, s);
            gravity += P(kRRpressureRedistributorGravity, s);
        }
        EXPECT_NEAR(friction, Ft(s), 1e-9 * std::abs(Ft(s))) << s;
        EXPECT_NEAR(gravity, Fg(s), 1e-9 * std::abs(Fg(s))) << s;
        EXPECT_EQ(P(kRRpressureTotalFriction, s), Ft(s));
        EXPECT_EQ(P(kRRpressureTotalGravity, s), Fg(s));
        EXPECT_EQ(P(kRRpressureTotalAcceleration, s), Fa(s));
    }
}

// Stream 2, by hand: main fin F = -20000 - (-900) - (-1000) - (-400) - (-700)
// - (-1200) = -15800 Pa; G = -1000 - (-40) - (-80) - (-90) = -790 Pa. The
// left-hand inlet path: -200 - 150 + (-100 - 50 - 60 + 20) = -540 Pa; right:
// -300 - 250 - 190 = -740 Pa. Percentages of Ft = -20000 Pa.
TEST_F(Breakdown, StreamWithARedistributorByHand) {
    BuildStreamFlowAndPressureDropResults(Ft, Fg, Fa);
    EXPECT_DOUBLE_EQ(P(kRRpressureMainFinFriction, 2), -15800.0);
    EXPECT_DOUBLE_EQ(P(kRRpressureMainFinGravity, 2), -790.0);
    EXPECT_DOUBLE_EQ(P(kRRpressureRedistributorFriction, 2), -1200.0);
    EXPECT_DOUBLE_EQ(P(kRRpressureRedistributorGravity, 2), -90.0);
    EXPECT_DOUBLE_EQ(P(kRRpressurePcInletFrictionLH, 2), 100.0 * -540.0 / -20000.0);
    EXPECT_DOUBLE_EQ(P(kRRpressurePcInletFrictionRH, 2), 100.0 * -740.0 / -20000.0);
    EXPECT_DOUBLE_EQ(P(kRRpressurePcMainFinFriction, 2), 79.0);
    EXPECT_DOUBLE_EQ(P(kRRpressurePcRedistributionFriction, 2), 6.0);
    EXPECT_DOUBLE_EQ(P(kRRpressurePcInletNozzle, 2), 2.0);
    EXPECT_DOUBLE_EQ(P(kRRpressurePcOutletNozzle, 2), 3.5);
    // Core -17000; LH -17000 - 540 - 540; RH -17000 - 740 - 740; without
    // nozzles -17000 - 900 - 1000.
    EXPECT_DOUBLE_EQ(P(kRRpressureTotalFrictionLH, 2), -18080.0);
    EXPECT_DOUBLE_EQ(P(kRRpressureTotalFrictionRH, 2), -18480.0);
    EXPECT_DOUBLE_EQ(P(kRRpressureTotalFrictionExclNozzle, 2), -18900.0);
    EXPECT_EQ(P(kRRpressureMaldistributionRisk, 2), kNoMaldistributionRisk);
    // The redistributor's own column (set 4): through friction and gravity,
    // and their share of the stream's friction plus gravity.
    EXPECT_DOUBLE_EQ(P(kRRpressureRedistribution, kRedistributorSet), -1290.0);
    EXPECT_DOUBLE_EQ(P(kRRpressureTotalForRedistribution, kRedistributorSet), -21000.0);
    EXPECT_DOUBLE_EQ(P(kRRpressurePcRedistribution, kRedistributorSet), 100.0 * 1290.0 / 21000.0);
}

TEST_F(Breakdown, StreamWithoutRedistributorKeepsItsRedistributorItemsUnset) {
    BuildStreamFlowAndPressureDropResults(Ft, Fg, Fa);
    for (Int item :
         {kRRpressureRedistributorFriction, kRRpressureRedistributorGravity, kRRpressurePcRedistributionFriction}) {
        EXPECT_EQ(P(item, 1), NotGivenReal) << item;
        EXPECT_EQ(P(item, 3), NotGivenReal) << item;
    }
}

// A stream without exchange gets no column, and its redistributor none.
TEST_F(Breakdown, StreamWithoutExchangeGetsNoColumn) {
    arrayModel.Istream(kIstreamFlowDirection, 2) = kFlowNoExchange;
    BuildStreamFlowAndPressureDropResults(Ft, Fg, Fa);
    for (Int item = 1; item <= 40; ++item) EXPECT_EQ(P(item, 2), NotGivenReal) << item;
    EXPECT_EQ(P(kRRpressureRedistribution, kRedistributorSet), NotGivenReal);
    EXPECT_NE(P(kRRpressureMainFinFriction, 1), NotGivenReal);
}

// Zero total friction: no percentages rather than infinities.
TEST_F(Breakdown, ZeroTotalFrictionLeavesThePercentagesUnset) {
    Ft(1) = 0.0;
    BuildStreamFlowAndPressureDropResults(Ft, Fg, Fa);
    for (Int item : {kRRpressurePcInletFrictionLH, kRRpressurePcInletFrictionRH, kRRpressurePcInletFriction,
                     kRRpressurePcMainFinFriction, kRRpressurePcOutletFrictionLH, kRRpressurePcOutletFrictionRH,
                     kRRpressurePcOutletFriction, kRRpressurePcInletNozzle, kRRpressurePcOutletNozzle})
        EXPECT_EQ(P(item, 1), NotGivenReal) << item;
    EXPECT_DOUBLE_EQ(P(kRRpressurePcMainFinFriction, 3), 100.0 * P(kRRpressureMainFinFriction, 3) / Ft(3));
}

// An intermediate distributor in the set: the redistribution friction mixes
// the through path (share 1 - r) with the intermediate and header-branch
// paths (share r).
TEST_F(Breakdown, IntermediateDistributorMixesByTheRedistributorFraction) {
    auto& M = SR().StreamLossTables.SectorLossMeans;
    arrayModel.Idistrib(kIdistribType, kIntermediateEnd, kRedistributorSet) = kWholeWidthType;
    arrayModel.Distrib(kDistribFlowFraction, kRedistributorEnd, kRedistributorSet) = 0.25;
    M(kLossMeanFriction, kIntermediateDistributorLocation, kRedistributorSet) = -300.0;
    M(kLossMeanFriction, kHeaderBranchLocation, kRedistributorSet) = -500.0;
    M(kLossMeanGravity, kIntermediateDistributorLocation, kRedistributorSet) = -10.0;
    M(kLossMeanGravity, kHeaderBranchLocation, kRedistributorSet) = -30.0;
    BuildStreamFlowAndPressureDropResults(Ft, Fg, Fa);
    // T = 0.75 (-1200) + 0.25 (-800) = -1100; U = 0.75 (-90) + 0.25 (-40) = -77.5.
    EXPECT_DOUBLE_EQ(P(kRRpressureRedistribution, kRedistributorSet), -1177.5);
    EXPECT_DOUBLE_EQ(P(kRRpressureIntermediateFriction, kRedistributorSet), -300.0);
    EXPECT_DOUBLE_EQ(P(kRRpressureRedistributorInOutGravity, kRedistributorSet), -30.0);
}

struct RiskCase {
    std::string label;
    Real lhPad, rhPad;  // pad-1 friction of the left- and right-hand path at both ends [Pa]
    Real expected;
};

class MaldistributionRisk : public Breakdown, public ::testing::WithParamInterface<RiskCase> {};

// Stream 1 with both distributors' friction at -1000 Pa and no common items:
// X = core - 2000 with core = Ft - (-2000) - (-1100) = -6900, so X = -8900
// and 1.1 |X| = 9790; LH = core + 2 lhPad.
TEST_P(MaldistributionRisk, IsRaisedExactlyWhenEitherPathExceedsTheLimit) {
    auto& M = SR().StreamLossTables.SectorLossMeans;
    for (Int L : {kInletDistributorLocation, kOutletDistributorLocation}) {
        for (Int item = 1; item <= LossItemTableShape::Items; ++item) M(item, L, 1) = 0.0;
        M(kLossMeanFriction, L, 1) = -1000.0;
        M(kLossPad1FrictionPath1, L, 1) = GetParam().lhPad;
        M(kLossPad1FrictionPath2, L, 1) = GetParam().rhPad;
    }
    BuildStreamFlowAndPressureDropResults(Ft, Fg, Fa);
    EXPECT_DOUBLE_EQ(P(kRRpressureTotalFrictionExclNozzle, 1), -8900.0);
    EXPECT_EQ(P(kRRpressureMaldistributionRisk, 1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, MaldistributionRisk,
                         ::testing::ValuesIn(std::vector<RiskCase>{
                             {"BothBelow", -1000.0, -1000.0, kNoMaldistributionRisk},
                             {"LeftAtTheLimit", -1445.0, -1000.0, kNoMaldistributionRisk},  // |LH| = 9790
                             {"LeftJustAbove", -1445.5, -1000.0, kMaldistributionRisk},
                             {"RightAbove", -1000.0, -2000.0, kMaldistributionRisk},
                         }),
                         [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------
// Mass fluxes.

// Distributor set 3 is stream 2's: its results go to column 2.
class MassFluxes : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = 2;
        am.IgeomPF(kIgeomPFDistributorSets) = 3;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 2;
        am.Istream(kIstreamFlowDirection, 2) = kFlowFromEndA;
        am.Astream(kAstreamMassFlow, 2) = 8.0;
        am.Astream(kAstreamDrawnOff, 2) = 0.25;
        am.Idistrib(kIdistribStream, kInletEndOfSet, 3) = 2;
        for (Int end : {kInletEndOfSet, kOutletEndOfSet}) {
            am.Idistrib(kIdistribType, end, 3) = kDistributorDiagonalType;
            am.Distrib(kDistribPad1FlowArea, end, 3) = 0.01;
            am.Distrib(kDistribPad2FlowArea, end, 3) = 0.02;
            am.Distrib(kDistribMainFinFlowArea, end, 3) = 0.04;
            am.Distrib(kDistribLengthB, end, 3) = 0.1;
        }
        auto& N = SR().StreamLossTables.HeaderNozzleResults;
        N(kNozzleResultVelocity, kInletNozzleEnd, 2) = 12.0;
        N(kNozzleResultDensity, kInletNozzleEnd, 2) = 5.0;
        N(kNozzleResultVelocity, kOutletNozzleEnd, 2) = 20.0;
        N(kNozzleResultDensity, kOutletNozzleEnd, 2) = 2.5;
    }
    Real R(Int item, Int column = 2) const { return SR().RRstream(item, column); }
};

// Flow per exchanger Fi = 8 / 2 = 4 kg/s at the inlet, Fo = 3 kg/s at the
// outlet; G = F / A and the velocity head G^2 / rho.
TEST_F(MassFluxes, GoToTheColumnOfTheSetsStream) {
    BuildNozzleAndDistributorMassFluxes();
    EXPECT_DOUBLE_EQ(R(kRRstreamMassFluxInletDistrib1), 400.0);
    EXPECT_DOUBLE_EQ(R(kRRstreamMassFluxInletDistrib2), 200.0);
    EXPECT_DOUBLE_EQ(R(kRRstreamMassFluxInletMainFin), 100.0);
    EXPECT_DOUBLE_EQ(R(kRRstreamRhoVSqInletDistrib1), 400.0 * 400.0 / 5.0);
    EXPECT_DOUBLE_EQ(R(kRRstreamRhoVSqInletDistrib2), 200.0 * 200.0 / 5.0);
    EXPECT_DOUBLE_EQ(R(kRRstreamMassFluxOutletDistrib1), 300.0);
    EXPECT_DOUBLE_EQ(R(kRRstreamMassFluxOutletDistrib2), 150.0);
    EXPECT_DOUBLE_EQ(R(kRRstreamMassFluxOutletMainFin), 75.0);
    EXPECT_DOUBLE_EQ(R(kRRstreamRhoVSqOutletDistrib1), 300.0 * 300.0 / 2.5);
    EXPECT_DOUBLE_EQ(R(kRRstreamRhoVSqOutletDistrib2), 150.0 * 150.0 / 2.5);
    for (Int item = 1; item <= 50; ++item) EXPECT_EQ(R(item, 3), NotGivenReal) << item;
}

// Independent check: for the nozzle mass flux G = rho v, rho v^2 = G^2 / rho
// and v = G / rho.
TEST_F(MassFluxes, NozzleVelocityHeadAndVelocityFollowFromTheMassFlux) {
    BuildNozzleAndDistributorMassFluxes();
    const Real Gin = R(kRRstreamMassFluxInletNozzle), Gout = R(kRRstreamMassFluxOutletNozzle);
    EXPECT_DOUBLE_EQ(Gin, 60.0);
    EXPECT_DOUBLE_EQ(Gout, 50.0);
    EXPECT_DOUBLE_EQ(R(kRRstreamInletNozzleRhoVSq), Gin * Gin / 5.0);
    EXPECT_DOUBLE_EQ(R(kRRstreamOutletNozzleRhoVSq), Gout * Gout / 2.5);
    EXPECT_DOUBLE_EQ(R(kRRstreamInletNozzleVelocity), Gin / 5.0);
    EXPECT_DOUBLE_EQ(R(kRRstreamOutletNozzleVelocity), Gout / 2.5);
}

struct SecondRegionCase {
    std::string label;
    Int end;
    Int word;
    Real value;
};

class WithoutSecondRegion : public MassFluxes, public ::testing::WithParamInterface<SecondRegionCase> {};

// Without a second pad region (area or length B 1e-6 or less) its flux and
// velocity head stay unset; the first region is still reported.
TEST_P(WithoutSecondRegion, LeavesItsFluxAndVelocityHeadUnset) {
    const auto& c = GetParam();
    arrayModel.Distrib(c.word, c.end, 3) = c.value;
    BuildNozzleAndDistributorMassFluxes();
    const bool inlet = c.end == kInletEndOfSet;
    EXPECT_EQ(R(inlet ? kRRstreamMassFluxInletDistrib2 : kRRstreamMassFluxOutletDistrib2), NotGivenReal);
    EXPECT_EQ(R(inlet ? kRRstreamRhoVSqInletDistrib2 : kRRstreamRhoVSqOutletDistrib2), NotGivenReal);
    EXPECT_NE(R(inlet ? kRRstreamMassFluxInletDistrib1 : kRRstreamMassFluxOutletDistrib1), NotGivenReal);
    EXPECT_NE(R(inlet ? kRRstreamMassFluxOutletDistrib2 : kRRstreamMassFluxInletDistrib2), NotGivenReal);
}

INSTANTIATE_TEST_SUITE_P(Regions, WithoutSecondRegion,
                         ::testing::ValuesIn(std::vector<SecondRegionCase>{
                             {"InletArea", kInletEndOfSet, kDistribPad2FlowArea, 1.0e-6},
                             {"InletLengthB", kInletEndOfSet, kDistribLengthB, 0.0},
                             {"OutletArea", kOutletEndOfSet, kDistribPad2FlowArea, 5.0e-7},
                             {"OutletLengthB", kOutletEndOfSet, kDistribLengthB, 1.0e-6},
                         }),
                         [](const auto& info) { return info.param.label; });

// The full-end and side-length types pass their flow through one pad: no
// second region is reported, whatever area or length B the end holds; every
// other distributor type reports both.
TEST_F(MassFluxes, OnlyTypesWithTwoPadsReportASecondRegion) {
    for (Int type = kDistributorFullEndType; type <= kDistributorCrossFinType; ++type) {
        SR().RRstream.fill(NotGivenReal);
        for (Int end : {kInletEndOfSet, kOutletEndOfSet}) arrayModel.Idistrib(kIdistribType, end, 3) = type;
        BuildNozzleAndDistributorMassFluxes();
        const bool onePad = type == kDistributorFullEndType || type == kDistributorSideLengthType;
        EXPECT_DOUBLE_EQ(R(kRRstreamMassFluxInletDistrib1), 400.0) << type;
        EXPECT_DOUBLE_EQ(R(kRRstreamMassFluxOutletDistrib1), 300.0) << type;
        EXPECT_EQ(R(kRRstreamMassFluxInletDistrib2) == NotGivenReal, onePad) << type;
        EXPECT_EQ(R(kRRstreamRhoVSqOutletDistrib2) == NotGivenReal, onePad) << type;
    }
}

// A direct end (type 8) reports the main-fin flux only; a zero flow area
// leaves its flux unset rather than infinite.
TEST_F(MassFluxes, DirectEndAndZeroAreaReportOnlyWhatIsFinite) {
    arrayModel.Idistrib(kIdistribType, kInletEndOfSet, 3) = kDirectType;
    arrayModel.Distrib(kDistribMainFinFlowArea, kOutletEndOfSet, 3) = 0.0;
    BuildNozzleAndDistributorMassFluxes();
    EXPECT_DOUBLE_EQ(R(kRRstreamMassFluxInletMainFin), 100.0);
    EXPECT_EQ(R(kRRstreamMassFluxInletDistrib1), NotGivenReal);
    EXPECT_EQ(R(kRRstreamRhoVSqInletDistrib1), NotGivenReal);
    EXPECT_EQ(R(kRRstreamMassFluxOutletMainFin), NotGivenReal);
    EXPECT_DOUBLE_EQ(R(kRRstreamMassFluxOutletDistrib1), 300.0);
}

}  // namespace
}  // namespace pf
