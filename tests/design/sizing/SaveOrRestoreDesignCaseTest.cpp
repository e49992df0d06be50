// The case save against a block worked by hand: the length breakdown and the
// series lengths, the surface, hold-up and metal weight, the bounded pressure
// drop fractions, the pressure profile with its joints and outlet terms, and a
// restore that brings back only the geometry.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/sizing/SaveOrRestoreDesignCase.hpp"
#include "tests/design/sizing/CaseStoreFixture.hpp"

namespace pf {
namespace {

using casestore::AddStream;

struct PassValues {
    StreamEndLossTable endLosses{};
    StreamGravityLossTable gravity{};
    DesignStreamReals finEfficiency{}, meanDeltaT{}, fractionOfMaxDp{}, areaMargin{}, heatLoad{};
    PressureDropFractionTable fractions{};
    DesignStreamReals totalWidth{};
};

class CaseStore : public ::testing::Test {
protected:
    void SetUp() override {
        casestore::SetUpDesign();
        for (Int s = 1; s <= kStreamCapacity; ++s) pass.heatLoad(s) = 1.0e5;
    }
    void Save(Int N) {
        SaveOrRestoreDesignCaseWith(casestore::FixedPhases, 1, N, 1.0, pass.endLosses, pass.gravity, pass.finEfficiency,
                                    pass.meanDeltaT, pass.fractionOfMaxDp, pass.fractions, pass.areaMargin, 0.05,
                                    pass.heatLoad, pass.totalWidth);
    }
    static Real SevenLengths(const DesignCase& dc, Int s) {
        return dc.DeadZoneBefore(s) + dc.DistributorBefore(s) + dc.MainFinBefore(s) + dc.EffectiveMainFin(s) +
               dc.MainFinAfter(s) + dc.DistributorAfter(s) + dc.DeadZoneAfter(s);
    }
    PassValues pass;
};

TEST_F(CaseStore, OneUnitLengthsCloseOnTheUnitLengthUnlessTheFarDeadZoneIsRaised) {
    // Stream 2 spans the second half; stream 3 has a 0.2 m outlet distributor
    // that leaves less than a bar width for its far dead zone.
    AddStream(2, 1, 2, 3, 10.0);
    AddStream(3, 1, 1, 3, 10.0);
    distributorGeometry.DimensionA(3, 2) = 0.2;
    Save(1);
    const DesignCase& dc = designCaseStore.Cases(1);
    const Real J = 2 * (0.1 + 0.01);
    EXPECT_DOUBLE_EQ(dc.SeriesUnitLength(1), 1.0 + J);
    EXPECT_EQ(dc.SeriesUnitLength(2), 0.0);
    EXPECT_NEAR(SevenLengths(dc, 1), 1.0 + J, 1e-12);
    EXPECT_NEAR(SevenLengths(dc, 2), 1.0 + J, 1e-12);
    EXPECT_NEAR(dc.DeadZoneBefore(2), 0.5 + 0.1 - 0.1 + 0.01, 1e-12);
    EXPECT_NEAR(dc.EffectiveMainFin(2), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(dc.DeadZoneAfter(3), 0.01);
    // 0.09 m short of the unit, raised by 0.1 m to the bar width.
    EXPECT_NEAR(SevenLengths(dc, 3), 1.0 + J + 0.1, 1e-12);
    EXPECT_EQ(designCaseStore.LastSavedCase, 1);
    EXPECT_DOUBLE_EQ(dc.LayerWidth, 0.52);
    EXPECT_DOUBLE_EQ(designCaseStore.CapSheetThickness, 0.005);
}

TEST_F(CaseStore, TwoUnitsTakeHalfTheEndZonesAtTheirJoint) {
    designControl.ExchangersInSeries = 2;
    designControl.EndLength(1) = 0.09;  // end zones 0.1 and 0.3 m with the 0.01 m bar
    designControl.EndLength(2) = 0.29;
    seriesExchangerEnds.SeriesUnitEndPoint(1) = 1;
    seriesExchangerEnds.SeriesUnitEndLength(1) = 0.4;
    seriesExchangerEnds.SeriesUnitEndPoint(2) = 3;
    seriesExchangerEnds.SeriesUnitEndLength(2) = 1.0;
    seriesExchangerEnds.LastSeriesUnit(1) = 2;
    Save(1);
    const DesignCase& dc = designCaseStore.Cases(1);
    EXPECT_NEAR(dc.SeriesUnitLength(1), 0.4 + 0.3, 1e-12);        // S(1) + 0.1 + 0.4/2
    EXPECT_NEAR(dc.SeriesUnitLength(2), 1.0 - 0.4 + 0.5, 1e-12);  // S(2) - S(1) + 0.2 + 0.3
    EXPECT_EQ(dc.SeriesUnitEndPoint(1), 1);
    EXPECT_EQ(dc.SeriesCount, 2);
    // The stream crosses the joint: its seven lengths close on the total less one joint.
    EXPECT_NEAR(SevenLengths(dc, 1), 1.0 + 2 * 0.4 - 0.4, 1e-12);
}

TEST_F(CaseStore, MetalAndHoldUpOfAOneStreamBlockWorkedByHand) {
    // Hand figures of the fixture's block: 1.0 m effective, end lengths 0.1 m,
    // bars 0.01 m, layer width 0.52 m, 10 layers; main fin 0.005 m high,
    // 0.2 mm thick, 500 per m over 10 x 1.0 m layer length; distributor fin
    // 0.3 mm thick, 300 per m over 10 x 0.2 m; a header of 0.5 m (full end)
    // and one of 0.1 m (port width), each with one 77.92 mm nozzle, walls 6 mm.
    const Real pi = 3.14159;
    const Real sheets = (1.2 + 0.02) * 0.52 * 1.0 * (0.001 * 9.0 + 2.0 * 0.005);
    const Real mainFin = 10.0 * 0.5 * ((0.005 - 0.0002) * 500.0 * 0.0002 + 0.0002);
    const Real distributorFin = 2.0 * 0.5 * ((0.005 - 0.0003) * 300.0 * 0.0003 + 0.0003);
    const auto header = [&](Real D) { return pi / 2.0 * D * (0.2 + D / 2.0) * 0.006 + 0.15 * pi * 0.07792 * 0.006; };
    const Real bars = (2.0 * (10.0 + 2.0) + (2.0 * 0.52 - 0.5 - 0.1) * 10.0) * 0.01 * 0.005;
    const Real V = sheets + mainFin + distributorFin + header(0.5) + header(0.1) + bars;
    const Real holdUp = 10.0 * 0.5 * 0.005 + 2.0 * 0.5 * 0.0045 + pi / 8.0 * (0.25 + 0.01) * (0.2 - 2.0 * 0.005);
    struct Case {
        Int metal;
        Real density;
    };  // aluminium, stainless steel, titanium
    for (const Case k : {Case{1, 2700.0}, Case{2, 7700.0}, Case{3, 4500.0}}) {
        exchangerBlockData.FinMetalCode = k.metal;
        Save(1);
        const DesignCase& dc = designCaseStore.Cases(1);
        EXPECT_NEAR(dc.CaseWeights(kWeightEmpty), V * k.density, 1e-9) << k.metal;
        EXPECT_EQ(designControl.CaseWeight, dc.CaseWeights(kWeightEmpty));
        EXPECT_NEAR(dc.CaseWeights(kWeightFullOfWater) - dc.CaseWeights(kWeightEmpty), 1000.0 * holdUp, 1e-9);
        EXPECT_NEAR(dc.StreamHoldUpVolume(1), holdUp, 1e-12);
        EXPECT_NEAR(dc.TotalSurfaceArea, 10.0 * 0.5 * (2.0 + 3.0), 1e-12);
    }
    // The twin and right-hand forms of the full-end type have the same header.
    exchangerBlockData.FinMetalCode = 1;
    distributorGeometry.DistributorType(1, 1) = -(kDistributorTwinOffset + kDistributorFullEndType);
    Save(1);
    EXPECT_NEAR(designCaseStore.Cases(1).CaseWeights(kWeightEmpty), V * 2700.0, 1e-9);
}

TEST_F(CaseStore, UnfilledLayersAddFillerMetal) {
    // Stream 1 now spans only the first half: 10 x 0.5 m of the 12 m of
    // layer length in the block stays free, filled with half the
    // distributor fin's metal per plan area.
    compositeCurves.StreamLastPoint(1) = 2;
    Save(1);
    const Real withFiller = designCaseStore.Cases(1).CaseWeights(kWeightEmpty);
    const Real U = 1.2 * 10.0 - (0.5 * 10.0 + 2.0);
    const Real M = 0.5 * 10.0 * (1.0 + 1.0) * 0.5 * 0.0003 / 10.0;
    // Taking the filler away: a layer set headed by another stream adds none.
    designControl.LayerSetAllocation(1) = 2;
    Save(1);
    EXPECT_NEAR(withFiller - designCaseStore.Cases(1).CaseWeights(kWeightEmpty), U * M * 2700.0, 1e-9);
}

TEST_F(CaseStore, RedistributedLayersCountWhereTheyLie) {
    // Redistribution at point 2 (0.5 m) of a stream from end A in 10 layers:
    // d = r = 0.5 m; the main-fin length and so the surface change by X x 0.5.
    // A redistributor of 0.05 m within the effective main fin is main fin in
    // none of the stream's layers, its own 10 and the X it shares (a rating
    // counts no main-fin surface there): its layer length counts with the
    // distributor fin.
    designStreamArrays.RedistributionCode(1) = 2;
    designStreamArrays.RedistributionPoint(1) = 2;
    compositeCurves.LengthProfile(2) = 0.25;  // d = 0.25, r = 0.75
    struct Case {
        Real X;
        Real mainFinLength;
        Real redistributor;  // [m], NotGivenReal: none
    };
    const Real none = NotGivenReal;
    for (const Case k : {Case{2.0, 0.25 * 10 + 0.75 * 12, none}, Case{-2.0, 0.75 * 10 + 0.25 * 12, none},
                         Case{0.3, 10.0, none}, Case{2.0, 0.25 * 10 + 0.75 * 12 - 0.05 * 12, 0.05},
                         Case{-2.0, 0.75 * 10 + 0.25 * 12 - 0.05 * 12, 0.05}, Case{0.3, 10.0 - 0.05 * 10, 0.05}}) {
        distributorGeometry.ExtraLayers(1) = k.X;
        distributorGeometry.DimensionA(1, kDistributorRedistributor) = k.redistributor;
        Save(1);
        const DesignCase& dc = designCaseStore.Cases(1);
        EXPECT_NEAR(dc.StreamSurfaceArea(1), k.mainFinLength * 0.5 * 5.0, 1e-12) << k.X << " " << k.redistributor;
        EXPECT_NEAR(dc.TotalSurfaceArea, dc.StreamSurfaceArea(1), 1e-12);
    }
}

// Stream 1 (10 layers) shares the layers of its partner, stream 2 (6 layers),
// before its point 2, and those of stream 2's partner, stream 3 (4 layers),
// when stream 2 is redistributed in the same sense. The case keeps what the
// sizing pass counts in the intervals before the point.
TEST_F(CaseStore, RedistributedLayersAreThePartnersAndTheirPartnersInTheSameSense) {
    AddStream(2, 1, 1, 3, 6.0);
    AddStream(3, 1, 1, 3, 4.0);
    DesignStreamArrays& ds = designStreamArrays;
    ds.RedistributionPoint(1) = 2;
    ds.RedistributionPoint(2) = 2;
    struct Case {
        const char* label;
        Int code1, partner1, code2, partner2;
        Real layers;
    };
    const Case cases[] = {
        {"partner's partner in the other sense", kRedistributedBefore, 2, kRedistributedAfter, 3, 6.0},
        {"partner's partner in the same sense", kRedistributedBefore, 2, kRedistributedBefore, 3, 10.0},
        {"partner's own redistribution suspended", kRedistributedBefore, 2, -kRedistributedBefore, 3, 10.0},
        {"partner without a partner", kRedistributedBefore, 2, kRedistributedBefore, 0, 6.0},
        {"partner's partner beyond the streams", kRedistributedBefore, 2, kRedistributedBefore, kStreamCapacity + 1,
         6.0},
        {"no partner", kRedistributedBefore, 0, kRedistributedBefore, 3, 0.0},
        {"partner beyond the streams", kRedistributedBefore, kStreamCapacity + 1, kRedistributedBefore, 3, 0.0},
        {"suspended", -kRedistributedBefore, 2, kRedistributedBefore, 3, 0.0},
    };
    for (const Case& c : cases) {
        ds.RedistributionCode(1) = c.code1;
        ds.RedistributionPartner(1) = c.partner1;
        ds.RedistributionCode(2) = c.code2;
        ds.RedistributionPartner(2) = c.partner2;
        Save(1);
        EXPECT_DOUBLE_EQ(designCaseStore.Cases(1).RedistributedLayers(1), c.layers) << c.label;
        EXPECT_DOUBLE_EQ(IntervalLayers(1, 1), 10.0 + c.layers) << c.label;
        EXPECT_DOUBLE_EQ(IntervalLayers(2, 1), 10.0) << c.label;  // on the point's other side
    }
}

TEST_F(CaseStore, FractionsAreBoundedAndLayerLoadsShared) {
    pass.fractionOfMaxDp(1) = 1500.0;
    pass.fractions(1, 2) = 12.5;
    pass.fractions(1, 3) = 0.5;
    Save(3);
    const DesignCase& dc = designCaseStore.Cases(3);
    EXPECT_EQ(dc.CaseFractionOfMaxDp(1), 999.999);
    EXPECT_EQ(dc.PressureDropFractions(1, 2), 9.999);
    EXPECT_EQ(dc.PressureDropFractions(1, 3), 0.5);
    EXPECT_NEAR(dc.MeanLayerLoad(1), 2.0e5, 1e-9);  // 2 x 1e6 W / 10 layers
    EXPECT_NEAR(dc.RelativeLayerLoad(1), 1.0e5 / 2.0e6, 1e-15);
    EXPECT_EQ(designCaseStore.LastSavedCase, 3);
    EXPECT_EQ(dc.WallTemperatureProfile(2), 302.0);
}

// Two units, the first ending a quarter of the way through the interval 0.5
// to 1.0 m (F(1) = 0.25); end losses R3 = 10, R4 = 20, R5 = 30, R6 = 40 Pa give the
// inlet offset 40 Pa, the joint allowance 50 Pa and the outlet terms 60 Pa;
// the stream's outlet slot holds 50 Pa more than its last effective point.
TEST_F(CaseStore, PressureProfileCrossesAJointInEitherDirection) {
    compositeCurves.CompositePointCount = 4;
    compositeCurves.LengthProfile(4) = 1.5;
    designControl.ExchangersInSeries = 2;
    seriesExchangerEnds.SeriesUnitEndPoint(1) = 2;
    seriesExchangerEnds.SeriesUnitEndLength(1) = 0.625;
    seriesExchangerEnds.SeriesUnitEndPoint(2) = 4;
    seriesExchangerEnds.SeriesUnitEndLength(2) = 1.5;
    seriesExchangerEnds.LastSeriesUnit(1) = 2;
    pass.endLosses(1, 3) = 10.0;
    pass.endLosses(1, 4) = 20.0;
    pass.endLosses(1, 5) = 30.0;
    pass.endLosses(1, 6) = 40.0;
    struct Case {
        Int direction;
        Real dp[4];
        Real profile[4];
        Real unitEnd[2];
    };
    const Case cases[] = {
        // From end A: unit 1 ends 0.25 of the way from point 2 to 3.
        {+1, {0, 100, 200, 300}, {40, 140, 340, 440}, {140 + 50 + 0.25 * 100, 440 + 50 + 60}},
        // From end B: unit 2 ends 1 - 0.25 of the way from point 3 back to 2.
        {-1, {300, 200, 100, 0}, {440, 340, 140, 40}, {440 + 50 + 60, 140 + 50 + 0.75 * 100}},
    };
    for (const Case& k : cases) {
        exchangerBlockData.FlowDirectionSign(1) = k.direction;
        compositeCurves.StreamFirstPoint(1) = 1;
        compositeCurves.StreamLastPoint(1) = 4;
        for (Int c = 1; c <= 4; ++c) compositeCurves.StreamPressureProfile(c, 1) = k.dp[c - 1];
        compositeCurves.StreamOutletPressureDrop(1) = 350.0;
        Save(1);
        const DesignCase& dc = designCaseStore.Cases(1);
        for (Int c = 1; c <= 4; ++c)
            EXPECT_NEAR(dc.CaseStreamPressureProfile(c, 1), k.profile[c - 1], 1e-9) << k.direction << c;
        EXPECT_NEAR(dc.SeriesUnitEndPressure(1, 1), k.unitEnd[0], 1e-9) << k.direction;
        EXPECT_NEAR(dc.SeriesUnitEndPressure(2, 1), k.unitEnd[1], 1e-9) << k.direction;
    }
}

TEST_F(CaseStore, OneUnitStreamEndingAtTheLastPointKeepsItsOutletLoss) {
    // The stream's drop to its outlet end comes from its own slot, also when
    // its last point is the last point of the curves.
    compositeCurves.StreamOutletPressureDrop(1) = 200.0 + 75.0;
    pass.endLosses(1, 4) = 20.0;
    pass.endLosses(1, 6) = 40.0;
    Save(1);
    EXPECT_NEAR(designCaseStore.Cases(1).SeriesUnitEndPressure(1, 1), 200.0 + 75.0 + 60.0, 1e-9);
}

TEST_F(CaseStore, RestoreBringsBackTheGeometryOnly) {
    Save(1);
    // The design moves on and is saved as case 2; then the iteration changes
    // what a restore must leave alone.
    exchangerBlockData.EffectiveWidth = 0.8;
    exchangerBlockData.EffectiveLength = 2.0;
    designControl.EndLength(1) = 0.3;
    compositeCurves.LengthProfile(3) = 2.0;
    exchangerBlockData.LayersPerStream(1) = 14.0;
    distributorGeometry.DimensionA(1, 1) = 0.4;
    Save(2);
    const Real weightOfCase2 = designControl.CaseWeight;
    const DesignCase before = designCaseStore.Cases(1);
    distributorGeometry.NozzleCount(1, 1) = 3;
    designControl.ExchangersInSeries = 2;
    compositeCurves.StreamPressureProfile(3, 1) = 999.0;

    Save(-1);
    const ExchangerBlockData& eb = exchangerBlockData;
    EXPECT_DOUBLE_EQ(eb.EffectiveWidth, 0.5);
    EXPECT_DOUBLE_EQ(eb.EffectiveLength, 1.0);
    EXPECT_DOUBLE_EQ(designControl.EndLength(1), 0.1);
    EXPECT_DOUBLE_EQ(compositeCurves.LengthProfile(3), 1.0);
    EXPECT_DOUBLE_EQ(eb.LayersPerStream(1), 10.0);
    EXPECT_DOUBLE_EQ(distributorGeometry.DimensionA(1, 1), 0.1);
    EXPECT_DOUBLE_EQ(pass.totalWidth(1), 10.0 * 0.5 * 1.0);
    EXPECT_DOUBLE_EQ(eb.StreamEffectiveLength(1), 1.0);
    EXPECT_DOUBLE_EQ(eb.DistanceToHeatTransferFin(1), 0.01 + 0.1);
    // Left alone: series count, nozzle counts, profiles and results.
    EXPECT_EQ(designControl.ExchangersInSeries, 2);
    EXPECT_EQ(distributorGeometry.NozzleCount(1, 1), 3);
    EXPECT_EQ(compositeCurves.StreamPressureProfile(3, 1), 999.0);
    EXPECT_EQ(designControl.CaseWeight, weightOfCase2);
    EXPECT_EQ(designCaseStore.LastSavedCase, 2);
    EXPECT_EQ(designCaseStore.Cases(1).CaseWeights(kWeightEmpty), before.CaseWeights(kWeightEmpty));
}

TEST_F(CaseStore, RestoringAStreamSavedWithoutLayersGivesNoDoubleBanking) {
    exchangerBlockData.LayersPerStream(1) = 0.0;
    exchangerBlockData.DoubleBanking(1) = 0.5;
    Save(1);
    Save(-1);
    EXPECT_EQ(exchangerBlockData.DoubleBanking(1), 0.0);
    // With layers the fraction comes back.
    exchangerBlockData.LayersPerStream(1) = 10.0;
    exchangerBlockData.DoubleBanking(1) = 0.5;
    Save(1);
    exchangerBlockData.DoubleBanking(1) = 0.0;
    Save(-1);
    EXPECT_DOUBLE_EQ(exchangerBlockData.DoubleBanking(1), 0.5);
}

TEST_F(CaseStore, CaseNumberOutsideTheStoreIsAnInternalFault) {
    for (const Int N : {0, 7, -7}) EXPECT_THROW(Save(N), InternalError) << N;
}

}  // namespace
}  // namespace pf
