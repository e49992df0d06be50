// Tests of the layer results on small hand-built networks: the layer-type
// and section loads (first law), the zig-zag curve and its end value, the
// wall statistics and report-position temperatures of the stack chain, and
// the per-stream layer rows with their relative loads.
#include "simulation/results/LayerResults.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/LayerResultWords.hpp"
#include "stores/simulation/ReportPointWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

SimulationResults& SR() { return simulationResults(); }

// ---------------------------------------------------------------------------
// Layer loads and zig-zag.

// Three axial positions 0, 0.5 and 1 m; a stack of three layers of types
// 1, 2, 1 (type 1 two layers, type 2 one). Type 1's records 4 to 6 carry
// sector 1 of hot stream 1 from end B (2 kg/s, 400 -> 100 J/kg, its records
// in flow order, numbered against the axis); type 2's records 7 to 9 carry
// sector 2 of cold stream 2 from end A (100 -> 500 J/kg at 1.5 kg/s). The
// path of stream k begins at sector k.
class LayerLoads : public ::testing::Test {
protected:
    NetworkModel& m = networkModel();
    static constexpr Int N = 3;
    void SetUp() override {
        fixtures::ResetPathTables();
        ArrayModel& am = arrayModel;
        gridCounts.words(kGridAxialPoints) = N;
        am.IgeomPF(kIgeomPFPatternLayers) = 3;
        am.IgeomPF(kIgeomPFLayers) = 3;
        am.IgeomPF(kIgeomPFHighestLayerType) = 2;
        am.IgeomPF(kIgeomPFLoadSections) = 1;
        am.IgeomLay(kIgeomLayLayers, 1) = 2;
        am.IgeomLay(kIgeomLayLayers, 2) = 1;
        am.LayerTypeSequence(1) = 1, am.LayerTypeSequence(2) = 2, am.LayerTypeSequence(3) = 1;
        am.Istream(kIstreamFlowDirection, 1) = kFlowFromEndB;
        am.Istream(kIstreamFlowDirection, 2) = kFlowFromEndA;
        for (Int j = 1; j <= N; ++j) SR().ResultPointTable(kResultPointDistanceFromA, j) = 0.5 * (j - 1);
        Sector(1, 1, 1, 4, 6, 2.0, 400.0, 100.0, {350.0, 250.0, 150.0}, true);
        Sector(2, 2, 2, 7, 9, 1.5, 100.0, 500.0, {150.0, 300.0, 450.0}, false);
        m.Control.PathCount = 2;
        for (Int k = 1; k <= 2; ++k) {
            m.Paths(k).KnetPath = kPathOfSectors;
            m.Paths(k).Ifirst = k;
        }
    }
    void TearDown() override { fixtures::ResetPathTables(); }
    void Sector(Int s, Int stream, Int type, Int first, Int last, Real flow, Real hIn, Real hOut, std::array<Real, 3> h,
                bool againstAxis) {
        SectorRecord& sector = m.Sectors(s);
        sector.Isector = s, sector.Istream = stream, sector.Ipoint1 = first, sector.Ipoint2 = last;
        sector.Info(kSectorInfoLayerType) = type;
        sector.InletState.MassFlow = flow;
        sector.InletState.SpecificEnthalpy = hIn;
        sector.OutletState.SpecificEnthalpy = hOut;
        for (Int p = first; p <= last; ++p) {
            const Int i = p - first;
            m.Points(p).Isector = s;
            m.Points(p).Info(kPointInfoAxialIndex) = againstAxis ? N - i : i + 1;
            m.Points(p).PointFlowState.SpecificEnthalpy = h[static_cast<std::size_t>(i)];
        }
    }
    void Split(Real distance) {
        arrayModel.IgeomPF(kIgeomPFLoadSections) = 2;
        arrayModel.Ioption(kIoptionSplitPointCount) = 1;
        arrayModel.Aoption(kAoptionFirstSplitDistance) = distance;
    }
    Real Load(Int slot, Int t) const { return SR().LayerLoadResults(slot, t); }
    void Build() { BuildLayerLoadAndZigZagResults(m.Control, m.Paths, m.Sectors, m.Points); }
};

// Independent check (first law): the hot sector gives up 2 x (400 - 100) =
// 600 W and the cold one takes 1.5 x (500 - 100) = 600 W; the layer-type
// totals equal those, per layer they are shared by the type's layers, and a
// balanced exchanger's zig-zag curve ends at 0.
TEST_F(LayerLoads, TypeTotalsAreTheStreamLoadsAndABalancedZigZagEndsAtZero) {
    Build();
    EXPECT_DOUBLE_EQ(Load(kLayerLoadAllLayers, 1), -600.0);
    EXPECT_DOUBLE_EQ(Load(kLayerLoadAllLayers, 2), 600.0);
    EXPECT_DOUBLE_EQ(Load(kLayerLoadPerLayer, 1), -300.0);
    EXPECT_DOUBLE_EQ(Load(kLayerLoadPerLayer, 2), 600.0);
    // One section: slot 1 is the per-layer load, and the detail curve the main one.
    const auto& zig = SR().ZigZagResults;
    for (Int t = 1; t <= 2; ++t) EXPECT_DOUBLE_EQ(Load(1, t), Load(kLayerLoadPerLayer, t));
    const Real expected[] = {0.0, -0.75, 0.75, 0.0};  // g = 3 / 1200 per W
    for (Int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(zig.values(i), expected[i - 1], 1e-12) << i;
        EXPECT_EQ(zig.detail(i, 1), zig.values(i)) << i;
    }
    EXPECT_EQ(zig.values(5), NotGivenReal);
}

// Unbalanced: the cold stream takes 400 W; the curve ends at
// Exch_NumLayers (absorbed - |released|) / (absorbed + |released|) = 3 (400 -
// 600) / 1000 = -0.6.
TEST_F(LayerLoads, ZigZagEndsAtTheNormalisedImbalance) {
    m.Sectors(2).InletState.MassFlow = 1.0;
    Build();
    EXPECT_NEAR(SR().ZigZagResults.values(4), 3.0 * (400.0 - 600.0) / 1000.0, 1e-12);
}

// Two sections split at 0.5 m (position 2): each section's loads, times the
// type's layers, add up to the type's total; section 1 holds positions 1 and
// 2: type 1 gives 2 (150 - 100) + 2 (250 - 150) = 300 W there.
TEST_F(LayerLoads, SectionLoadsAddUpToTheTypeTotal) {
    Split(0.5);
    Build();
    EXPECT_EQ(arrayModel.Ioption(kIoptionFirstSplitPoint), 2);
    EXPECT_DOUBLE_EQ(Load(1, 1), -150.0);
    EXPECT_DOUBLE_EQ(Load(2, 1), -150.0);
    EXPECT_DOUBLE_EQ(Load(1, 2), 300.0);
    EXPECT_DOUBLE_EQ(Load(2, 2), 300.0);
    for (Int t = 1; t <= 2; ++t) {
        const Real n = static_cast<Real>(arrayModel.IgeomLay(kIgeomLayLayers, t));
        EXPECT_NEAR((Load(1, t) + Load(2, t)) * n, Load(kLayerLoadAllLayers, t), 1e-9) << t;
    }
    // Section 1 is balanced (300 W each way): its detail curve ends at 0.
    EXPECT_NEAR(SR().ZigZagResults.detail(4, 1), 0.0, 1e-12);
    EXPECT_NEAR(SR().ZigZagResults.detail(2, 1), 3.0 / 600.0 * -150.0, 1e-12);
}

// After the layer-by-layer replication the path of stream 1 runs through two
// layer copies of sector 1 (sectors 3 and 4, records 10 to 15, each in flow
// order from end B, one the parallel chain of the other) at unequal flows,
// while sector 1 and its records keep the states of the phase before. The
// loads are the copies' (first law: 1.2 x (400 - 80) + 0.8 x (400 - 150) =
// 584 W released, not the 600 W of the stale sector), split at 0.5 m:
// copy 3 releases 1.2 x (120 - 80) + 1.2 x (220 - 120) = 168 W in section 1
// (positions 1 and 2) and 216 W in section 2, copy 4 0.8 x (180 - 150) +
// 0.8 x (260 - 180) = 88 W and 112 W.
TEST_F(LayerLoads, LoadsAreThoseOfTheSectorsThePathsReach) {
    Sector(3, 1, 1, 10, 12, 1.2, 400.0, 80.0, {340.0, 220.0, 120.0}, true);
    Sector(4, 1, 1, 13, 15, 0.8, 400.0, 150.0, {360.0, 260.0, 180.0}, true);
    m.Sectors(3).InextSector = -4;
    m.Paths(1).Ifirst = 3;
    Split(0.5);
    Build();
    EXPECT_DOUBLE_EQ(Load(kLayerLoadAllLayers, 1), -584.0);
    EXPECT_DOUBLE_EQ(Load(kLayerLoadPerLayer, 1), -292.0);
    EXPECT_DOUBLE_EQ(Load(1, 1), -(168.0 + 88.0) / 2.0);
    EXPECT_DOUBLE_EQ(Load(2, 1), -(216.0 + 112.0) / 2.0);
    EXPECT_DOUBLE_EQ(Load(kLayerLoadAllLayers, 2), 600.0);
}

// A sector without points (none of the builds makes one) counts its whole
// load, 1.5 x (500 - 100) = 600 W, in the section of its outlet position.
TEST_F(LayerLoads, ASectorWithoutPointsCountsAtItsOutlet) {
    SectorRecord& sector = m.Sectors(2);
    sector.Ipoint1 = sector.Ipoint2 = 0;
    sector.Info(kSectorInfoOutletAxialIndex) = 3;
    Split(0.5);
    Build();
    EXPECT_DOUBLE_EQ(Load(1, 2), 0.0);
    EXPECT_DOUBLE_EQ(Load(2, 2), 600.0);
}

// No heat load at all, or a type without layers: the values that would
// divide by zero stay unset.
TEST_F(LayerLoads, ZeroLoadAndATypeWithoutLayersLeaveUnsetValues) {
    for (Int p = 4; p <= 9; ++p) m.Points(p).PointFlowState.SpecificEnthalpy = 100.0;
    for (Int s = 1; s <= 2; ++s) {
        m.Sectors(s).InletState.SpecificEnthalpy = 100.0;
        m.Sectors(s).OutletState.SpecificEnthalpy = 100.0;
    }
    arrayModel.IgeomLay(kIgeomLayLayers, 2) = 0;
    Build();
    const auto& zig = SR().ZigZagResults;
    EXPECT_EQ(zig.values(1), 0.0);
    EXPECT_EQ(zig.detail(1, 1), 0.0);
    for (Int i = 2; i <= 4; ++i) {
        EXPECT_EQ(zig.values(i), NotGivenReal) << i;
        EXPECT_EQ(zig.detail(i, 1), NotGivenReal) << i;
    }
    EXPECT_EQ(Load(kLayerLoadAllLayers, 2), 0.0);
    EXPECT_EQ(Load(kLayerLoadPerLayer, 2), NotGivenReal);
    EXPECT_EQ(Load(1, 2), NotGivenReal);
    EXPECT_EQ(Load(kLayerLoadPerLayer, 1), 0.0);
}

// ---------------------------------------------------------------------------
// Layer detail.

// Two axial positions (heads 1 and 2, at 0.2 and 0.8 m); position 1 is report
// row 1, position 2 is not reported. Each chain holds three layers: stream 1
// (type 1, sector 1), stream 2 (type 2, sector 2), stream 1 (type 1, sector
// 3); the sectors run from position 1 to position 2 (points 1j and 2j of
// layer j).
class LayerDetail : public ::testing::Test {
protected:
    NetworkModel& m = networkModel();
    void SetUp() override {
        fixtures::ResetPathTables();
        ArrayModel& am = arrayModel;
        gridCounts.words(kGridAxialPoints) = 2;
        am.Ioption(kIoptionStreamCount) = 3;
        am.IgeomPF(kIgeomPFPatternLayers) = 3;
        am.IgeomLay(kIgeomLayLayers, 1) = 2;
        am.IgeomLay(kIgeomLayLayers, 2) = 1;
        am.LayerTypeSequence(1) = 1, am.LayerTypeSequence(2) = 2, am.LayerTypeSequence(3) = 1;
        am.LayerTypeStreams(1, 1) = 3;
        am.LayerTypeStreams(2, 2) = 3;
        am.AxialGridPositions(1) = 0.2;
        am.AxialGridPositions(2) = 0.8;
        am.AxialGridPointRecords(kGridPointPlot, 1) = 1;
        am.ApThx(kEndPressure, kInletEnd, 1) = 5.0e5;
        for (Int s = 1; s <= 3; ++s) am.Istream(kIstreamFlowDirection, s) = kFlowFromEndA;
        am.IgeomSide(kIgeomSideInletKind, 1) = kSideEndStream;
        am.IgeomSide(kIgeomSideOutletKind, 1) = kSideEndStream;
        const Int streams[] = {1, 2, 1};
        const Int types[] = {1, 2, 1};
        for (Int j = 1; j <= 2; ++j) {
            m.Points(j).WallTemperature = 300.0 + j;
            m.Points(j).Z_locatn = 0.2 + 0.6 * (j - 1);
            m.Points(j).Iother = 10 * j + 1;
        }
        for (Int layer = 1; layer <= 3; ++layer) {
            SectorRecord& sector = m.Sectors(layer);
            sector.Isector = layer, sector.Istream = streams[layer - 1];
            sector.Ipoint1 = 10 + layer, sector.Ipoint2 = 20 + layer;
            sector.Info(kSectorInfoGeomSide) = 1;
            sector.InletState.MassFlow = 0.5 * layer;
            sector.OutletState.MassFlow = 0.5 * layer;
            sector.OutletState.Temperature = 280.0 + layer;
            sector.OutletState.Pressure = 5.0e5 - 1000.0 * layer;
            sector.HeatLoad = 100.0 * layer;
            sector.SectorDpParts(kDpPartFriction) = -1000.0 * layer;
            for (Int j = 1; j <= 2; ++j) {
                PointRecord& p = m.Points(10 * j + layer);
                p.Isector = layer;
                p.Info(kPointInfoLayerType) = types[layer - 1];
                p.Iother = layer < 3 ? 10 * j + layer + 1 : 0;
                p.PointFlowState.Temperature = 270.0 + 10.0 * layer + j;
                p.PointFlowState.VapourFraction = 0.1 * layer;
            }
        }
        // The walls above each layer at position 1: 305, 290, 310.
        m.Points(11).WallFaceTemperature2 = 305.0;
        m.Points(12).WallFaceTemperature2 = 290.0;
        m.Points(13).WallFaceTemperature2 = 310.0;
        for (Int layer = 1; layer <= 3; ++layer) m.Points(20 + layer).WallFaceTemperature2 = 300.0;
    }
    void TearDown() override { fixtures::ResetPathTables(); }
};

TEST_F(LayerDetail, WallStatisticsAndReportTemperaturesOfTheStack) {
    BuildLayerDetailResults();
    const SimulationResults& r = SR();
    // Position 1: walls 301, 305, 290, 310 (walls 1 to 4).
    EXPECT_DOUBLE_EQ(r.ResultPointTable(kResultPointWallMean, 1), (301.0 + 305.0 + 290.0 + 310.0) / 4.0);
    EXPECT_DOUBLE_EQ(r.ResultPointTable(kResultPointWallRange, 1), 20.0);
    EXPECT_DOUBLE_EQ(r.ResultPointTable(kResultPointWallMinimum, 1), 290.0);
    EXPECT_DOUBLE_EQ(r.ResultPointTable(kResultPointWallMaximum, 1), 310.0);
    EXPECT_EQ(r.ResultPointTable(kResultPointMaxTwWallNumber, 1), 4.0);
    EXPECT_EQ(r.ResultPointTable(kResultPointMinTwWallNumber, 1), 3.0);
    // Type 1's wall-to-wall difference after layer 1 is |301 - 305| = 4; it is
    // taken up at layer 3, before that layer's own |290 - 310|.
    EXPECT_DOUBLE_EQ(r.ResultPointTable(kResultPointMaxTwTw, 1), 4.0);
    EXPECT_EQ(r.ResultPointTable(kResultPointMaxTwTwLayerType, 1), 1.0);
    EXPECT_EQ(r.ResultPointTable(kResultPointMaxTwTwLayerNumber, 1), 3.0);
    // Type 1 at position 1: layers 281 and 301 K, qualities 0.1 and 0.3.
    EXPECT_DOUBLE_EQ(r.LayerPointResults(kLayerPointTemperatureRange, 1, 1), 20.0);
    EXPECT_DOUBLE_EQ(r.LayerPointResults(kLayerPointTemperatureMin, 1, 1), 281.0);
    EXPECT_DOUBLE_EQ(r.LayerPointResults(kLayerPointQualityMax, 1, 1), 0.3);
    EXPECT_DOUBLE_EQ(r.LayerPointResults(kLayerPointMaxTwTw, 1, 1), 20.0);
    // Wall to stream: layer 1 |305 - 281| = 24 beats |301 - 281|, and layer 3's 9 and 11.
    EXPECT_DOUBLE_EQ(r.LayerPointResults(kLayerPointMaxTwTs, 1, 1), 24.0);
    // Report row 1 holds position 1; position 2 is not reported.
    EXPECT_EQ(r.PartingSheetTemperatures(1, 1), 301.0);
    EXPECT_EQ(r.PartingSheetTemperatures(4, 1), 310.0);
    EXPECT_EQ(r.LayerSavedTemperatures(2, 1), 291.0);
    EXPECT_DOUBLE_EQ(r.PartingSheetDistances(1), 0.2);
    for (Int row = 2; row <= 3; ++row) {
        EXPECT_EQ(r.PartingSheetDistances(row), NotGivenReal);
        for (Int wall = 1; wall <= 4; ++wall) EXPECT_EQ(r.PartingSheetTemperatures(wall, row), NotGivenReal);
    }
}

// The largest difference between adjacent stream layers: |312 - 292| = 20 K
// at position 2 between layers 2 and 3 (streams 2 and 1).
TEST_F(LayerDetail, LargestAdjacentLayerDifference) {
    m.Points(23).PointFlowState.Temperature = 312.0;
    BuildLayerDetailResults();
    const SimulationResults& r = SR();
    EXPECT_DOUBLE_EQ(r.LargestLayerDifference(kLargestDifference), 20.0);
    EXPECT_DOUBLE_EQ(r.LargestLayerDifference(kLargestDifferenceDistance), 0.8);
    EXPECT_EQ(r.ReportPointCounts(kReportCountMaxDTlayer2), 3);
    EXPECT_EQ(r.ReportPointCounts(kReportCountMaxDTpoint), 2);
    EXPECT_EQ(r.ReportPointCounts(kReportCountMaxDTstream1), 2);
    EXPECT_EQ(r.ReportPointCounts(kReportCountMaxDTstream2), 1);
}

// Stream 1's layers 1 and 3 move up to rows 1 and 2. Type 1 carries 100 +
// 300 W over two layers, 200 W per layer: relative loads 0.5 and 1.5; the
// mean friction change -2000 Pa gives relative losses 0.5 and 1.5.
TEST_F(LayerDetail, StreamRowsWithRelativeLoadsWithoutGaps) {
    BuildLayerDetailResults();
    const auto& D = SR().LayerDetailResults;
    EXPECT_EQ(D(kLayerDetailLayerNumber, 1, 1), 1.0);
    EXPECT_EQ(D(kLayerDetailLayerNumber, 2, 1), 3.0);
    EXPECT_EQ(D(kLayerDetailLayerType, 2, 1), 1.0);
    EXPECT_DOUBLE_EQ(D(kLayerDetailRelativeHeatLoad, 1, 1), 0.5);
    EXPECT_DOUBLE_EQ(D(kLayerDetailRelativeHeatLoad, 2, 1), 1.5);
    EXPECT_DOUBLE_EQ(D(kLayerDetailRelativePressureLoss, 1, 1), 0.5);
    EXPECT_DOUBLE_EQ(D(kLayerDetailRelativePressureLoss, 2, 1), 1.5);
    EXPECT_DOUBLE_EQ(D(kLayerDetailOutletTemperature, 2, 1), 283.0);
    EXPECT_DOUBLE_EQ(D(kLayerDetailPressureChange, 2, 1), -3000.0);
    EXPECT_DOUBLE_EQ(D(kLayerDetailInletFlow, 2, 1), 1.5);
    for (Int slot = 1; slot <= kLayerDetailSlots; ++slot) EXPECT_EQ(D(slot, 3, 1), NotGivenReal) << slot;
    // Stream 2 has one layer; stream 3 is in no layer type.
    EXPECT_EQ(D(kLayerDetailLayerNumber, 1, 2), 2.0);
    EXPECT_DOUBLE_EQ(D(kLayerDetailRelativeHeatLoad, 1, 2), 1.0);
    for (Int row = 1; row <= 3; ++row) EXPECT_EQ(D(kLayerDetailLayerNumber, row, 3), NotGivenReal);
}

// A heat share of 0.1 W or less per layer gives no relative heat load.
TEST_F(LayerDetail, SmallLayerShareGetsNoRelativeLoad) {
    m.Sectors(1).HeatLoad = 0.1;
    m.Sectors(3).HeatLoad = 0.1;
    m.Sectors(2).HeatLoad = 0.11;
    BuildLayerDetailResults();
    const auto& D = SR().LayerDetailResults;
    EXPECT_EQ(D(kLayerDetailRelativeHeatLoad, 1, 1), NotGivenReal);
    EXPECT_EQ(D(kLayerDetailRelativeHeatLoad, 2, 1), NotGivenReal);
    EXPECT_DOUBLE_EQ(D(kLayerDetailRelativeHeatLoad, 1, 2), 1.0);
}

}  // namespace
}  // namespace pf
