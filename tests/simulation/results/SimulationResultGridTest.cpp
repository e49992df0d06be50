// Tests of the simulation result grid on small hand-built networks: a
// two-stream counterflow core of three axial positions (hot liquid from end
// A, cold gas from end B) whose cells carry known states, coefficients and
// fluxes, so that every total has a hand value; the reported rows across the
// width; the messages; the guards against zero divisors; the draw-off
// states; and the order of the result builders, which are replaced by
// recorders here.
#include "simulation/results/SimulationResultGrid.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/DrawOffTableWords.hpp"
#include "stores/run/words/IgeomHeaderWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/simulation/CellGrid.hpp"
#include "stores/simulation/LayerResultWords.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "stores/simulation/RRexchangerWords.hpp"
#include "stores/simulation/RRstreamWords.hpp"
#include "stores/simulation/ResultPointTableWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/StreamPointWords.hpp"
#include "stores/simulation/StreamPropertyWords.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

// ---------------------------------------------------------------------------
// Recorders in place of the builders.

std::vector<std::string> called;
StreamPressureTotals passedFriction{};
StreamPressureTotals passedGravity{};
StreamPressureTotals passedAcceleration{};

ResultGridCalls Recorders() {
    ResultGridCalls c;
    c.compositeCurves = [](Int mode, RunStatus&) { called.push_back("composite " + std::to_string(mode)); };
    c.endPropertySets = [] { called.emplace_back("end properties"); };
    c.lossTables = [](const SolverControlBlock&, SectorTable&, const PointCorrelationCalls&) {
        called.emplace_back("loss tables");
    };
    c.pressureDrops = [](const StreamPressureTotals& f, const StreamPressureTotals& g, const StreamPressureTotals& a) {
        called.emplace_back("pressure drops");
        passedFriction = f, passedGravity = g, passedAcceleration = a;
    };
    c.layerLoads = [](const SolverControlBlock&, const PathTable&, const SectorTable&, const PointTable&) {
        called.emplace_back("layer loads");
    };
    c.thermosiphonResults = [] { called.emplace_back("thermosiphon"); };
    c.kettleShell = [](const PathTable&, RunStatus&) { called.emplace_back("kettle"); };
    c.weights = [] { called.emplace_back("weights"); };
    c.layerDetail = [] { called.emplace_back("layer detail"); };
    c.patternLines = [] { called.emplace_back("pattern lines"); };
    c.axialResults = [](const SolverControlBlock&, const PathTable&, const SectorTable&) {
        called.emplace_back("axial");
    };
    c.continuation = [] { called.emplace_back("continuation"); };
    return c;
}

Real LiquidEnthalpy(Real T_K) { return kLiquidCp * (T_K - kLiquidT0); }
Real VapourEnthalpy(Real T_K) { return kVapourH0 + kVapourCp * (T_K - kLiquidT0); }

// ---------------------------------------------------------------------------
// The core.

constexpr Int kHot = kConstantCpLiquid;  // stream 3, layer type 1, from end A
constexpr Int kCold = kIdealGasVapour;   // stream 5, layer type 2, from end B
constexpr Int kStreamsInRun = 5;
constexpr Int nL = 3;
constexpr Real kArea = 2.0;        // AreaL of every point [m2/m]
constexpr Real kFilm = 100.0;      // film coefficient [W/(m2 K)]
constexpr Real kFin = 0.8;         // fin efficiency
constexpr Real kHTC = 90.0;        // effective coefficient [W/(m2 K)]
constexpr Real kSectorArea = 3.0;  // sector AreaL [m2/m]
constexpr Real kHotT[nL] = {350.0, 340.0, 330.0};
constexpr Real kColdT[nL] = {320.0, 310.0, 300.0};
constexpr Real kGap = 15.0;    // stream to wall, each side [K]
constexpr Real kLoad = 8.0e4;  // each stream's heat load [W]

class ResultGrid : public ::testing::Test {
protected:
    NetworkModel& m = networkModel();
    ArrayModel& am = arrayModel;
    SimulationResults& sr = simulationResults();
    RunStatus status{};

    void SetUp() override {
        BuildLocalStateFixtures();
        InitSolverControlBlock(m.Control);
        for (Int k = 1; k <= kStreamCapacity; ++k) InitSideRecord(m.Sides(k)), InitPathRecord(m.Paths(k));
        for (Int k = 1; k <= 20; ++k) InitSectorRecord(m.Sectors(k));
        for (Int k = 1; k <= 400; ++k) InitPointRecord(m.Points(k));
        for (Int k = 1; k <= NetworkModel::MaxNodes; ++k) InitNodeRecord(m.Nodes(k));
        ClearCellGrid();
        ClearArrayModel();
        ClearMessageLog(status);
        called.clear();

        am.Ioption(kIoptionStreamCount) = kStreamsInRun;
        for (Int s = 1; s <= kStreamsInRun; ++s) am.Istream(kIstreamFlowDirection, s) = kFlowNoExchange;
        am.IgeomPF(kIgeomPFExchangerType) = kStandardCore;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 2;
        am.IgeomPF(kIgeomPFHighestLayerType) = 2;
        gridCounts.words(kGridAxialPoints) = nL;
        gridCounts.words(kGridWidthPositions) = 1;
        for (Int i = 1; i <= nL; ++i) {
            am.AxialGridPositions(i) = 0.5 * static_cast<Real>(i - 1);
            am.AxialGridPointRecords(kGridPointCoverage, i) = kCoverageBoth;
        }
        am.WidthPositions(1) = 0.4;
        Stream(kHot, kHotStream, kFlowFromEndA, 1, -kLoad, kHotT, -kGap, 1);
        Stream(kCold, kColdStream, kFlowFromEndB, 2, kLoad, kColdT, kGap, nL);
    }
    void TearDown() override {
        ClearArrayModel();
        ResetStore(propertyWorkArrays());
    }

    //! Stream s of `type` in layer type L (sector L), its points 3 L + i
    //! chained above the grid-row point i; its wall `gap` K above its
    //! temperatures; its inlet at station `inlet` (1 or nL).
    void Stream(Int s, Int type, Int direction, Int L, Real load, const Real (&T)[nL], Real gap, Int inlet) {
        am.Istream(kIstreamType, s) = type;
        am.Istream(kIstreamFlowDirection, s) = direction;
        am.Astream(kAstreamMassFlow, s) = 1.0;
        am.Astream(kAstreamHeatLoad, s) = load;
        am.IgeomStr(kIgeomStrLayers, s) = 4;
        const Int outlet = nL + 1 - inlet;
        am.IgeomStr(kIgeomStrInletReferencePoint, s) = inlet;
        am.IgeomStr(kIgeomStrOutletReferencePoint, s) = outlet;
        am.IgeomStr(kIgeomStrInletInnerPoint, s) = inlet;
        am.IgeomStr(kIgeomStrOutletInnerPoint, s) = outlet;
        am.ApThx(kEndPressure, kInletEnd, s) = 1.2e5;
        am.ApThx(kEndQuality, kInletEnd, s) = type == kHotStream ? 0.0 : 1.0;
        am.ApThx(kEndQuality, kOutletEnd, s) = type == kHotStream ? 0.0 : 1.0;
        sr.RRstream(kRRstreamAreaRatio, s) = 2.0;
        SectorRecord& sector = m.Sectors(L);
        sector.Isector = L, sector.Istream = s, sector.AreaL = kSectorArea;
        sector.Info(kSectorInfoLayerType) = L;
        for (Int i = 1; i <= nL; ++i) {
            const Int below = L == 1 ? i : 3 + i;
            const Int pt = 3 * L + i;
            m.Points(below).Iother = pt;
            PointRecord& p = m.Points(pt);
            p.Isector = L;
            p.PointFlowState.MassFlow = 1.0;
            p.PointFlowState.Pressure = 1.0e5;
            const Real Ti = T[i - 1];
            p.PointFlowState.Temperature = Ti;
            p.PointFlowState.SpecificEnthalpy = type == kHotStream ? LiquidEnthalpy(Ti) : VapourEnthalpy(Ti);
            p.AreaL = kArea;
            p.WallTemperature = Ti + gap;
            p.HeatFlux = kFilm * gap;  // negative for the hot stream
            p.HTC_stream = kHTC;
            p.PointCoefficients(kPointCoefficientFilm) = kFilm;
            p.PointCoefficients(kPointCoefficientFinEfficiency) = kFin;
            p.PointCoefficients(kPointCoefficientLiquidReynolds) = 500.0;
            p.PointCoefficients(kPointCoefficientVapourReynolds) = 800.0;
            p.DpGradFriction = -5.0;
            p.DpGradGravity = -1.0;
            p.DpGradAcceleration = 10.0 * static_cast<Real>(i);
            p.PointVector(kVectorHeat) = 1000.0 * static_cast<Real>(i);
        }
    }

    Real Point(Int item, Int p, Int s) const { return sr.StreamPointResults(item, p, s); }
    Real Row(Int item, Int k) const { return sr.ResultPointTable(item, k); }
    Real Stream(Int item, Int s) const { return sr.RRstream(item, s); }
    Real Exchanger(Int item) const { return sr.RRexchanger(item); }
    Int Logged(const MessageRow& row) { return CountLoggedMessages(row, status); }
    void Run() { BuildSimulationResultGrid(status, Recorders()); }
};

// ---------------------------------------------------------------------------
// The two-stream core on one width position.

TEST_F(ResultGrid, OneWidthPositionFillsIndicesInPositionOrderWhateverTheFlowDirection) {
    // On a standard core a pass count makes no cross-flow stream.
    am.IgeomStr(kIgeomStrHeaderFedPasses, kHot) = 2;
    Run();
    for (Int s : {kHot, kCold}) {
        for (Int i = 1; i <= nL; ++i) {
            SCOPED_TRACE("stream " + std::to_string(s) + " position " + std::to_string(i));
            EXPECT_EQ(Point(kStreamPointGridPoint, i, s), i);
            EXPECT_EQ(Point(kStreamPointDistance, i, s), am.AxialGridPositions(i));
            const Real T = s == kHot ? kHotT[i - 1] : kColdT[i - 1];
            EXPECT_NEAR(Point(kStreamPointTemperature, i, s), T, 1e-6);
            EXPECT_DOUBLE_EQ(Point(kStreamPointPressureChange, i, s), 1.0e5 - 1.2e5);
            EXPECT_DOUBLE_EQ(Point(kStreamPointHeatFlux, i, s), (s == kHot ? -kGap : kGap) * kFilm / 2.0);
            EXPECT_DOUBLE_EQ(Point(kStreamPointConductance, i, s), kHTC * kSectorArea);
            EXPECT_DOUBLE_EQ(Point(kStreamPointTotalGradient, i, s), -6.0 + 10.0 * static_cast<Real>(i));
            EXPECT_DOUBLE_EQ(Point(kStreamPointHeatLoad, i, s), 1000.0 * static_cast<Real>(i));
            // The grid row: the stream's temperature in its column.
            EXPECT_NEAR(Row(kResultPointFirstStreamTemperature + s - 1, i), T, 1e-6);
        }
        EXPECT_FALSE(IsValueGiven(Point(kStreamPointGridPoint, nL + 1, s)));
        // Single-phase liquid and gas: one Reynolds number each, no void fraction.
        EXPECT_EQ(IsValueGiven(Point(kStreamPointReynoldsLiquid, 1, s)), s == kHot);
        EXPECT_EQ(IsValueGiven(Point(kStreamPointReynoldsVapour, 1, s)), s == kCold);
        EXPECT_FALSE(IsValueGiven(Point(kStreamPointVoidFraction, 1, s)));
        EXPECT_FALSE(IsValueGiven(Point(kStreamPointCrossflowPass, 1, s)));
    }
    for (Int i = 1; i <= nL; ++i) {
        EXPECT_EQ(Row(kResultPointNumber, i), i);
        EXPECT_EQ(Row(kResultPointDistanceFromA, i), am.AxialGridPositions(i));
        EXPECT_EQ(Row(kResultPointWidthPosition, i), 0.4);
        EXPECT_NEAR(Row(kResultPointMeanTemperatureHot, i), kHotT[i - 1], 1e-6);
        EXPECT_NEAR(Row(kResultPointMeanTemperatureCold, i), kColdT[i - 1], 1e-6);
        EXPECT_NEAR(Row(kResultPointMeanTemperatureDifference, i), 30.0, 1e-6);
        EXPECT_NEAR(Row(kResultPointLeastDifference, i), 30.0, 1e-6);
        EXPECT_EQ(sr.LayerPointResults(kLayerPointStream, i, 1), kHot);
        EXPECT_NEAR(sr.LayerPointResults(kLayerPointTemperature, i, 2), kColdT[i - 1], 1e-6);
    }
}

// Each cell's hot-to-cold difference is 30 K and each stream's wall gap
// 15 K, so the load-weighted means are those values exactly.
TEST_F(ResultGrid, StreamAndExchangerTotalsOfTheCore) {
    Run();
    EXPECT_DOUBLE_EQ(Exchanger(kRRexchangerHeatLoad), kLoad);
    EXPECT_NEAR(Exchanger(kRRexchangerMeanTemperatureDifference), 30.0, 1e-9);
    EXPECT_NEAR(Exchanger(kRRexchangerUA), kLoad / 30.0, 1e-6);
    EXPECT_EQ(Logged(msg::ResultHeatBalanceOut), 0);
    for (Int s : {kHot, kCold}) {
        SCOPED_TRACE("stream " + std::to_string(s));
        EXPECT_NEAR(Stream(kRRstreamMeanHTC, s), kFilm, 1e-9);
        EXPECT_NEAR(Stream(kRRstreamMeanFinEfficiency, s), kFin, 1e-12);
        // T - Tw: positive for the hot stream, negative for the cold one.
        EXPECT_NEAR(Stream(kRRstreamDeltaTmean, s), s == kHot ? kGap : -kGap, 1e-9);
        EXPECT_NEAR(Stream(kRRstreamDeltaTmin, s), kGap, 1e-9);
        EXPECT_DOUBLE_EQ(Stream(kRRstreamLayerHeatLoad, s), am.Astream(kAstreamHeatLoad, s) / 8.0);
        EXPECT_FALSE(IsValueGiven(Stream(kRRstreamDewPoint, s)));
    }
    // Cumulative load along the length: equal steps of both streams.
    EXPECT_DOUBLE_EQ(Row(kResultPointHeatLoadFraction, 1), 0.0);
    EXPECT_DOUBLE_EQ(Row(kResultPointHeatLoadFraction, 2), 0.5);
    EXPECT_DOUBLE_EQ(Row(kResultPointHeatLoadFraction, nL), 1.0);
    EXPECT_DOUBLE_EQ(Row(kResultPointHeatLoad, nL), Exchanger(kRRexchangerHeatLoad));
}

TEST_F(ResultGrid, StreamEndsAndPressureDropInputs) {
    am.ApThx(kEndQuality, kOutletEnd, kHot) = 0.2;  // the void fraction is now averaged
    for (Int i = 1; i <= nL; ++i) m.Points(3 + i).PointCoefficients(kPointCoefficientVoidFraction) = 0.1 * i;
    m.Sides(kHot).PressureDropScale = 2.0;
    m.Paths(kHot).PathDpParts(kDpPartFriction) = -800.0;
    m.Paths(kHot).PathDpParts(kDpPartGravity) = 60.0;
    Run();
    EXPECT_DOUBLE_EQ(sr.StreamEndProperties(kPropVoidFraction, kInletEnd, kHot), 0.1);
    EXPECT_DOUBLE_EQ(sr.StreamEndProperties(kPropPointNumber, kInletEnd, kHot), 1.0);
    EXPECT_DOUBLE_EQ(sr.StreamEndProperties(kPropVoidFraction, kOutletEnd, kHot), 0.3);
    EXPECT_DOUBLE_EQ(sr.StreamEndProperties(kPropPointNumber, kOutletEnd, kHot), 3.0);
    EXPECT_DOUBLE_EQ(sr.StreamEndProperties(kPropPointNumber, kInletEnd, kCold), 3.0);
    EXPECT_DOUBLE_EQ(Point(kStreamPointVoidFraction, 2, kHot), 0.2);
    // The profile sampled every position of each stream's stretch.
    EXPECT_EQ(am.Istream(kIstreamProfilePointCount, kHot), nL);
    // Friction and gravity over the scale; the acceleration gradient at the
    // inlet less that at the outlet (10 i per position).
    EXPECT_DOUBLE_EQ(passedFriction(kHot), -400.0);
    EXPECT_DOUBLE_EQ(passedGravity(kHot), 30.0);
    EXPECT_DOUBLE_EQ(passedAcceleration(kHot), 10.0 - 30.0);
    EXPECT_DOUBLE_EQ(passedAcceleration(kCold), 30.0 - 10.0);
    EXPECT_DOUBLE_EQ(passedFriction(kCold), 0.0);  // no scale: nothing divided
}

TEST_F(ResultGrid, EveryCallStartsAfresh) {
    Run();
    EXPECT_DOUBLE_EQ(passedAcceleration(kHot), -20.0);
    // The second run has no station at the hot stream's inner ends: nothing
    // of the first run's capture may reach the pressure-drop breakdown.
    am.IgeomStr(kIgeomStrInletInnerPoint, kHot) = 0;
    am.IgeomStr(kIgeomStrOutletInnerPoint, kHot) = 0;
    am.Ioption(kIoptionReportedRows) = 7;
    Run();
    EXPECT_DOUBLE_EQ(passedAcceleration(kHot), 0.0);
    EXPECT_EQ(am.Ioption(kIoptionReportedRows), 0);
}

// Unequal cells, flows and pressures: positions at 0, 0.2 and 0.7 m (cells
// of 0.1, 0.35 and 0.25 m) and a second hot layer (type 3) of 3 kg/s at
// 0.9e5 Pa, 4 m2/m of area, 4 i K warmer than the first at position i, its
// wall 10 K below it, its film 150 + 50 i W/(m2 K) and fin efficiency
// 0.5 + 0.05 i. Worked by hand from the grid's definitions (mass-flow
// weighted states, AreaL weighted means, cell loads Q = sum of AreaL x cell
// size x flux; the sums computed once with python3):
//   P = (1 x 1e5 + 3 x 0.9e5) / 4 = 92500 Pa; T = (Ti + 3 (Ti + 4 i)) / 4;
//   Tw = (2 (Ti - 15) + 4 (Ti + 4 i - 10)) / 6; flux and film likewise;
//   Strm_MeanHTC = sum Q / sum Q/hf = 206.950778424281, the fin efficiency
//   0.676063829787234 and the difference to the wall 12.427304964539 K
//   weighted by Q; the exchanger's mean difference sum dQ / sum dQ/dT with
//   dQ = (Qc - Qh) / 2 and dT = T - Tc: 36.698487478304 K.
TEST_F(ResultGrid, UnequalCellsFlowsAndPressuresWeightTheirMeans) {
    am.AxialGridPositions(2) = 0.2;
    am.AxialGridPositions(3) = 0.7;
    SectorRecord& sector = m.Sectors(3);
    sector.Isector = 3, sector.Istream = kHot, sector.AreaL = kSectorArea;
    sector.Info(kSectorInfoLayerType) = 3;
    for (Int i = 1; i <= nL; ++i) {
        m.Points(6 + i).Iother = 12 + i;
        PointRecord& p = m.Points(12 + i);
        const Real k = static_cast<Real>(i);
        const Real T = kHotT[i - 1] + 4.0 * k;
        p.Isector = 3;
        p.PointFlowState.MassFlow = 3.0;
        p.PointFlowState.Pressure = 0.9e5;
        p.PointFlowState.Temperature = T;
        p.PointFlowState.SpecificEnthalpy = LiquidEnthalpy(T);
        p.AreaL = 4.0;
        p.WallTemperature = T - 10.0;
        p.PointCoefficients(kPointCoefficientFilm) = 150.0 + 50.0 * k;
        p.PointCoefficients(kPointCoefficientFinEfficiency) = 0.5 + 0.05 * k;
        p.HeatFlux = -10.0 * (150.0 + 50.0 * k);
        p.HTC_stream = kHTC;
    }
    Run();
    const Real T[nL] = {353.0, 346.0, 339.0};
    const Real Tw[nL] = {341.0, 333.666666666667, 326.333333333333};
    const Real flux[nL] = {-916.666666666667, -1083.33333333333, -1250.0};  // over the area ratio 2
    const Real film[nL] = {166.666666666667, 200.0, 233.333333333333};
    for (Int i = 1; i <= nL; ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        EXPECT_NEAR(Point(kStreamPointPressure, i, kHot), 92500.0, 1e-9);
        EXPECT_NEAR(Point(kStreamPointTemperature, i, kHot), T[i - 1], 1e-6);
        EXPECT_NEAR(Point(kStreamPointWallTemperature, i, kHot), Tw[i - 1], 1e-9);
        EXPECT_NEAR(Point(kStreamPointHeatFlux, i, kHot), flux[i - 1], 1e-9);
        EXPECT_NEAR(Point(kStreamPointFilmHTC, i, kHot), film[i - 1], 1e-9);
    }
    EXPECT_NEAR(Stream(kRRstreamMeanHTC, kHot), 206.950778424281, 1e-9);
    EXPECT_NEAR(Stream(kRRstreamMeanFinEfficiency, kHot), 0.676063829787234, 1e-12);
    EXPECT_NEAR(Stream(kRRstreamDeltaTmean, kHot), 12.427304964539, 1e-9);
    EXPECT_NEAR(Exchanger(kRRexchangerMeanTemperatureDifference), 36.698487478304, 1e-9);
}

// Two hot streams flowing from opposite ends against the cold one: the heat
// each gives counts along the length whichever way it flows. Stream 3 from
// end A steps 10 K at each position; stream 1 (layer type 3) from end B
// enters at 350 K and leaves at 330 K, 15 K of its fall between positions 1
// and 2 and 5 K between 2 and 3; all at 1 kg/s and 4000 J/(kg K). The hot
// loads from end A are 0, 40 + 60 and 80 + 80 kW, the cold stream's 0, 40
// and 80 kW: fractions (0.625 + 0.5) / 2 at position 2, 1 at the last.
TEST_F(ResultGrid, HotStreamsFromOppositeEndsAddAlongTheLength) {
    constexpr Int kHotFromB = kWaterOneLevel;
    constexpr Real kFromB[nL] = {330.0, 345.0, 350.0};
    Stream(kHotFromB, kHotStream, kFlowFromEndB, 3, -kLoad, kFromB, -kGap, nL);
    for (Int i = 1; i <= nL; ++i) {  // each cell's chain: hot from A, cold, hot from B
        m.Points(3 + i).Iother = 6 + i;
        m.Points(6 + i).Iother = 9 + i;
        m.Points(9 + i).Iother = 0;
    }
    Run();
    EXPECT_DOUBLE_EQ(Row(kResultPointHeatLoadFraction, 1), 0.0);
    EXPECT_NEAR(Row(kResultPointHeatLoadFraction, 2), (100.0 / 160.0 + 0.5) / 2.0, 1e-12);
    EXPECT_NEAR(Row(kResultPointHeatLoadFraction, nL), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(Row(kResultPointHeatLoad, nL), Exchanger(kRRexchangerHeatLoad));
}

// ---------------------------------------------------------------------------
// Rows across the width.

struct RowCountCase {
    std::string label;
    Int displayGrid, fewestStations, rows;
};

class ReportedRows : public ::testing::TestWithParam<RowCountCase> {};

TEST_P(ReportedRows, CountByDisplayGridRule) {
    const RowCountCase& c = GetParam();
    EXPECT_EQ(ReportedRowCount(c.displayGrid, c.fewestStations), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportedRows,
                         ::testing::ValuesIn(std::vector<RowCountCase>{{"Rule3Twenty", 3, 20, 10},
                                                                       {"Rule3Thirteen", 3, 13, 13},
                                                                       {"Rule3Fourteen", 3, 14, 7},
                                                                       {"Rule1", 1, 20, 3},
                                                                       {"Rule1NoPass", 1, 0, 3},
                                                                       {"OtherOne", 0, 1, 9},
                                                                       {"OtherFive", 0, 5, 5},
                                                                       {"OtherSeven", 4, 7, 7},
                                                                       {"OtherSeventeen", 2, 17, 9},
                                                                       {"OtherThirteen", 0, 13, 5},
                                                                       {"NoPass", 0, 0, 0}}),
                         [](const auto& info) { return info.param.label; });

//! The width position reported on each row 1..rows.size() (0: the row is
//! empty) for nW width positions at 1, 2, ... m.
struct RowCase {
    std::string label;
    Int widths;
    bool crossflowStream;
    Int displayGrid, fewestStations;
    std::vector<Int> positionOfRow;
};

class ReportedRowLayout : public ResultGrid, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ReportedRowLayout, RowsAndTheirDirection) {
    const RowCase& c = GetParam();
    constexpr Int n = 2;
    gridCounts.words(kGridAxialPoints) = n;
    gridCounts.words(kGridWidthPositions) = c.widths;
    for (Int j = 1; j <= c.widths; ++j) am.WidthPositions(j) = static_cast<Real>(j);
    if (c.crossflowStream) {
        am.IgeomPF(kIgeomPFExchangerType) = kCrossflowUnit;
        am.IgeomStr(kIgeomStrHeaderFedPasses, kHot) = 1;
    }
    am.Ioption(kIoptionDisplayGrid) = c.displayGrid;
    am.OptionFlags(kOptionFlagsFewestSidePoints) = c.fewestStations;
    Run();
    const Int rows = static_cast<Int>(c.positionOfRow.size());
    EXPECT_EQ(am.Ioption(kIoptionReportedRows), c.crossflowStream ? rows : 0);
    for (Int r = 1; r <= rows + 1; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        // Odd rows run from end A, even rows back from end B.
        const Int atA = r % 2 == 1 ? (r - 1) * n + 1 : r * n;
        const Int atB = r % 2 == 1 ? r * n : (r - 1) * n + 1;
        const Int j = r <= rows ? c.positionOfRow[static_cast<std::size_t>(r - 1)] : 0;
        if (j == 0) {
            EXPECT_FALSE(IsValueGiven(Row(kResultPointWidthPosition, atA)));
            continue;
        }
        EXPECT_EQ(Row(kResultPointWidthPosition, atA), j);
        EXPECT_EQ(Row(kResultPointDistanceFromA, atA), am.AxialGridPositions(1));
        EXPECT_EQ(Row(kResultPointDistanceFromA, atB), am.AxialGridPositions(n));
        EXPECT_EQ(Row(kResultPointNumber, atB), (j - 1) * n + n);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportedRowLayout,
                         ::testing::ValuesIn(std::vector<RowCase>{
                             {"NineWideFiveRows", 9, true, 0, 5, {1, 3, 5, 7, 9}},
                             // The counter reaches nR - 1 at position 7: position 9 is left out.
                             {"TenWideFiveRows", 10, true, 0, 5, {1, 3, 5, 7, 10}},
                             {"OneRowReportsTheFirstPositionOnly", 4, true, 3, 1, {1}},
                             {"MoreRowsThanPositions", 3, true, 0, 5, {1, 2, 0, 0, 3}},
                             {"NoCrossflowStreamNoRowCount", 4, false, 0, 5, {1, 0}}}),
                         [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------
// Cross-flow streams: three width positions, one pass of three stations on
// geometry side 1, three reported rows. The hot stream runs along the list,
// the cold one against it; both are in every cell.

class CrossflowGrid : public ResultGrid {
protected:
    static constexpr Int nW = 3;
    void SetUp() override {
        ResultGrid::SetUp();
        am.IgeomPF(kIgeomPFExchangerType) = kCrossflowUnit;
        am.Ioption(kIoptionDisplayGrid) = 3;
        am.OptionFlags(kOptionFlagsFewestSidePoints) = 3;
        am.AgeomPF(kAgeomPFEffectiveWidth) = 1.0;
        gridCounts.words(kGridWidthPositions) = nW;
        for (Int j = 1; j <= nW; ++j) am.WidthPositions(j) = 0.5 * static_cast<Real>(j - 1);
        am.SideGridRecords(kSideGridInletInnerPoint, 1) = 1;
        am.SideGridRecords(kSideGridOutletInnerPoint, 1) = nL;
        am.SideGridRecords(kSideGridCorePoints, 1) = nL;
        am.IgeomSide(kIgeomSideInletLocation, 1) = 1;
        am.IgeomSide(kIgeomSideHeaderFedPasses, 1) = 1;
        am.Istream(kIstreamSideDirection, kCold) = kSideAgainstList;
        for (Int s : {kHot, kCold}) am.IgeomStr(kIgeomStrHeaderFedPasses, s) = 1;
        for (Int L : {Int{1}, Int{2}}) {
            SectorRecord& sector = m.Sectors(L);
            sector.Info(kSectorInfoGeomSide) = 1;
            sector.Info(kSectorInfoXpassNumber) = 1;
            sector.Info(kSectorInfoXpassInLayerType) = 1;
        }
        CellGrid& cells = cellGrid();
        for (Int i = 1; i <= nL; ++i) {
            for (Int j = 1; j <= nW; ++j) {
                const Int cell = (i - 1) * nW + j;
                const Int hot = 100 + cell;
                const Int cold = 200 + cell;
                cells.Integers(kCellFirstPoint, cell) = hot;
                m.Points(hot) = m.Points(3 + i);
                m.Points(cold) = m.Points(6 + i);
                m.Points(hot).Iother = cold;
                m.Points(cold).Iother = 0;
                for (Int pt : {hot, cold}) {
                    m.Points(pt).Z_path = 0.1 * static_cast<Real>(j);
                    m.Points(pt).DpGradAcceleration = 10.0 * static_cast<Real>(i) + static_cast<Real>(j);
                }
            }
        }
    }
};

TEST_F(CrossflowGrid, ResultIndicesFollowThePassLayout) {
    Run();
    EXPECT_EQ(am.Ioption(kIoptionReportedRows), 3);
    for (Int i = 1; i <= nL; ++i) {
        for (Int j = 1; j <= nW; ++j) {
            SCOPED_TRACE("position " + std::to_string(i) + " width " + std::to_string(j));
            // Row rho of position i; even rows and the cold stream's mirror turn the width slot.
            const Int rho = i;
            const Int hotSlot = rho % 2 == 0 ? nW + 1 - j : j;
            const Int coldSlot = rho % 2 == 0 ? j : nW + 1 - j;
            const Int hotIndex = (rho - 1) * nW + hotSlot;
            const Int coldIndex = (rho - 1) * nW + coldSlot;
            const Int g = (j - 1) * nL + i;
            EXPECT_EQ(Point(kStreamPointGridPoint, hotIndex, kHot), g);
            EXPECT_EQ(Point(kStreamPointGridPoint, coldIndex, kCold), g);
            EXPECT_DOUBLE_EQ(Point(kStreamPointDistance, hotIndex, kHot), 0.1 * j);
            EXPECT_DOUBLE_EQ(Point(kStreamPointDistance, coldIndex, kCold), 1.0 - 0.1 * j);
            EXPECT_EQ(Point(kStreamPointCrossflowPass, hotIndex, kHot), 1.0);
        }
    }
    // Captured on cross-flow row 2 at the first and the last width position.
    EXPECT_DOUBLE_EQ(passedAcceleration(kHot), 21.0 - 23.0);
    EXPECT_DOUBLE_EQ(passedAcceleration(kCold), 21.0 - 23.0);
    // No temperature sums (no alternative element code): the layer type
    // reports the evaluated temperature.
    for (Int i = 1; i <= nL; ++i) EXPECT_NEAR(sr.LayerPointResults(kLayerPointTemperature, i, 1), kHotT[i - 1], 1e-6);
}

// The cold stream along the length beside the cross-flow hot stream: its
// indices run row by row, even rows backwards, and its end gradients are
// taken on the middle row.
TEST_F(CrossflowGrid, StreamAlongTheLengthFillsRowAfterRow) {
    am.IgeomStr(kIgeomStrHeaderFedPasses, kCold) = 0;
    Run();
    for (Int j = 1; j <= nW; ++j) {
        for (Int c = 1; c <= nL; ++c) {
            SCOPED_TRACE("width " + std::to_string(j) + " count " + std::to_string(c));
            const Int p = j % 2 == 1 ? (j - 1) * nL + c : j * nL - c + 1;
            EXPECT_EQ(Point(kStreamPointGridPoint, p, kCold), (j - 1) * nL + c);
            EXPECT_EQ(Point(kStreamPointDistance, p, kCold), am.AxialGridPositions(c));
        }
    }
    // The cold stream's inner ends are stations 3 (first) and 1 (last).
    EXPECT_DOUBLE_EQ(passedAcceleration(kCold), 32.0 - 12.0);
}

// ---------------------------------------------------------------------------
// Heat balance.

struct BalanceCase {
    std::string label;
    Real hot, cold, leak;
    Real mean, balance;  // [W], [%]; both not given without a load
    Int errors;          // message 414
};

class ResultHeatBalance : public ResultGrid, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(ResultHeatBalance, MeanLoadBalanceAndError414) {
    const BalanceCase& c = GetParam();
    am.Astream(kAstreamHeatLoad, kHot) = c.hot;
    am.Astream(kAstreamHeatLoad, kCold) = c.cold;
    am.Aoption(kAoptionHeatLeak) = c.leak;
    sr.SolutionNotConverged = 0;  // the solve converged
    Run();
    if (IsValueGiven(c.mean)) {
        EXPECT_DOUBLE_EQ(Exchanger(kRRexchangerHeatLoad), c.mean);
        EXPECT_NEAR(Exchanger(kRRexchangerHeatBalance), c.balance, 1e-9);
    } else {
        EXPECT_FALSE(IsValueGiven(Exchanger(kRRexchangerHeatLoad)));
        EXPECT_FALSE(IsValueGiven(Exchanger(kRRexchangerHeatBalance)));
    }
    EXPECT_EQ(Logged(msg::ResultHeatBalanceOut), c.errors);
    EXPECT_EQ(status(kRunErrors), c.errors);
    // An open balance sends the solution's values in error.
    EXPECT_EQ(sr.SolutionNotConverged, c.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultHeatBalance,
                         ::testing::ValuesIn(std::vector<BalanceCase>{
                             {"ColdTwoPercentAbove", -1.00e6, 1.02e6, 0.0, 1.01e6, 2.0e4 * 100.0 / 1.01e6, 1},
                             {"HeatLeakClosesIt", -1.00e6, 1.02e6, 2.0e4, 1.01e6, 0.0, 0},
                             {"WithinOnePercent", -1.00e6, 1.01e6, 0.0, 1.005e6, 1.0e4 * 100.0 / 1.005e6, 0},
                             {"NoLoadAtAll", 0.0, 0.0, 0.0, NotGivenReal, NotGivenReal, 0}}),
                         [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------
// Small differences, messages 454 and 455, and the guards.

TEST_F(ResultGrid, DifferencesBelowAMillikelvinAreStoredAsOne) {
    for (Int i = 1; i <= nL; ++i) {
        m.Points(3 + i).WallTemperature = kHotT[i - 1] - 0.0004;
        // The cold stream 0.0004 K above the hot one, its wall 0.0004 K above it.
        PointRecord& cold = m.Points(6 + i);
        const Real T = kHotT[i - 1] + 0.0004;
        cold.PointFlowState.Temperature = T;
        cold.PointFlowState.SpecificEnthalpy = VapourEnthalpy(T);
        cold.WallTemperature = T + 0.0004;
    }
    Run();
    EXPECT_NEAR(Stream(kRRstreamDeltaTmean, kHot), 0.001, 1e-12);
    EXPECT_NEAR(Stream(kRRstreamDeltaTmean, kCold), -0.001, 1e-12);
    EXPECT_NEAR(Stream(kRRstreamDeltaTmin, kHot), 0.001, 1e-12);
    EXPECT_NEAR(Row(kResultPointMeanTemperatureDifference, 2), 0.001, 1e-12);
    EXPECT_NEAR(Exchanger(kRRexchangerMeanTemperatureDifference), 0.001, 1e-12);
}

struct WarningCase {
    std::string label;
    Int calcMode;
    Real percentOfLoad;
    Real designPressure;  // [Pa]; the result end pressures are 1.2e5 and 1.0e5
    Int warnings454, warnings455;
};

class StreamWarnings : public ResultGrid, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(StreamWarnings, CheckingLoadAndDesignPressure) {
    const WarningCase& c = GetParam();
    am.Ioption(kIoptionCalculationMode) = c.calcMode;
    sr.RRstream(kRRstreamPercentSpecLoad, kHot) = c.percentOfLoad;
    am.Astream(kAstreamDesignPressure, kHot) = c.designPressure;
    sr.RRpThx(kEndPressure, kInletEnd, kHot) = 1.2e5;
    sr.RRpThx(kEndPressure, kOutletEnd, kHot) = 1.0e5;
    Run();
    EXPECT_EQ(Logged(msg::SpecifiedLoadNotReached), c.warnings454);
    EXPECT_EQ(Logged(msg::DesignPressureExceeded), c.warnings455);
    EXPECT_EQ(status(kRunWarnings), c.warnings454 + c.warnings455);
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamWarnings,
                         ::testing::ValuesIn(std::vector<WarningCase>{
                             {"CheckingBelow99", kCalculationModeChecking, 98.5, 2.0e5, 1, 0},
                             {"CheckingAt99", kCalculationModeChecking, 99.0, 2.0e5, 0, 0},
                             {"RatingBelow99", kCalculationModeMultiStream, 98.5, 2.0e5, 0, 0},
                             {"DesignBelowInlet", kCalculationModeMultiStream, 100.0, 1.1e5, 0, 1},
                             {"DesignAtInlet", kCalculationModeMultiStream, 100.0, 1.2e5, 0, 0}}),
                         [](const auto& info) { return info.param.label; });

TEST_F(ResultGrid, NoTwoSidedPositionLeavesTheSmallestDifferenceAt10000) {
    for (Int i = 1; i <= nL; ++i) am.AxialGridPointRecords(kGridPointCoverage, i) = kCoverageHotOnly;
    Run();
    EXPECT_EQ(Stream(kRRstreamDeltaTmin, kHot), 10000.0);
    EXPECT_EQ(Stream(kRRstreamDeltaTmin, kCold), 10000.0);
}

// A stream without a point in the grid, and an exchanger without a hot cell:
// the quotients of zero sums stay not given.
TEST_F(ResultGrid, ZeroSumsLeaveTheirQuotientsNotGiven) {
    for (Int i = 1; i <= nL; ++i) m.Points(i).Iother = 6 + i;  // the hot layer left out
    Run();
    for (Int item : {kRRstreamMeanHTC, kRRstreamMeanFinEfficiency, kRRstreamDeltaTmean})
        EXPECT_FALSE(IsValueGiven(Stream(item, kHot))) << item;
    EXPECT_EQ(Stream(kRRstreamDeltaTmin, kHot), 10000.0);
    EXPECT_NEAR(Stream(kRRstreamMeanHTC, kCold), kFilm, 1e-9);
    for (Int item : {kRRexchangerMeanTemperatureDifference, kRRexchangerUA})
        EXPECT_FALSE(IsValueGiven(Exchanger(item))) << item;
    for (Int item : {kResultPointHeatLoad, kResultPointHeatLoadFraction, kResultPointMeanTemperatureHot})
        EXPECT_FALSE(IsValueGiven(Row(item, nL))) << item;
    EXPECT_NEAR(Row(kResultPointMeanTemperatureCold, nL), kColdT[nL - 1], 1e-6);
}

// A cell chain that runs back into itself is a broken model: the walk stops
// with the internal error instead of summing its points over and over.
TEST_F(ResultGrid, ACellChainThatLoopsIsAnInternalError) {
    m.Points(3 * 2 + nL).Iother = nL;  // the cold point (layer type 2) of the last cell back to its grid point
    EXPECT_THROW(Run(), InternalError);
}

// The binary (bubble 250 K, dew 280 K at 1 MPa) enters the grid as a
// liquid: its previous quality starts at 1, so the first cell crosses both
// the dew and the bubble point at its pressure; its last cell is liquid, so
// the outlet dew point does not replace it.
TEST_F(ResultGrid, TwoPhaseStreamEnteringAsLiquidGetsBothPointsAtItsFirstCell) {
    am.Ioption(kIoptionStreamCount) = kStreamsInRun;
    am.Istream(kIstreamFlowDirection, kCold) = kFlowNoExchange;
    constexpr Int kBinary = kBinaryGlide;
    am.Istream(kIstreamType, kBinary) = kColdStream;
    am.Istream(kIstreamFlowDirection, kBinary) = kFlowFromEndB;
    m.Sectors(2).Istream = kBinary;
    for (Int i = 1; i <= nL; ++i) {
        PointRecord& p = m.Points(6 + i);
        p.PointFlowState.Pressure = kGlidePressures[0];
        p.PointFlowState.SpecificEnthalpy = kGlideBubbleEnthalpy[0] - 2.5e4 * static_cast<Real>(i);
    }
    Run();
    EXPECT_NEAR(Stream(kRRstreamBubblePoint, kBinary), kGlideBubble[0], 0.01);
    EXPECT_NEAR(Stream(kRRstreamDewPoint, kBinary), kGlideDew[0], 0.01);
    EXPECT_FALSE(IsValueGiven(Stream(kRRstreamBubblePoint, kHot)));
}

// ---------------------------------------------------------------------------
// Draw-off states.

TEST_F(ResultGrid, DrawOffStateGoesToTheOutletEndOfTheDrawOffStream) {
    constexpr Int kStreamsWithDrawOff = 7;
    constexpr Int kHeader = 2 * kStreamsWithDrawOff + 1;
    am.Ioption(kIoptionStreamCount) = kStreamsWithDrawOff;
    for (Int s : {Int{6}, kDrawOff}) am.Istream(kIstreamFlowDirection, s) = kFlowNoExchange;
    am.Ioption(kIoptionHeaderCount) = kHeader;
    am.IgeomHeader(kIgeomHeaderDrawOff, kHeader) = 1;
    am.DrawOffTable(kDrawOffParent, 1) = kHot;
    am.DrawOffTable(kDrawOffStream, 1) = kDrawOff;
    for (Int v = 1; v <= kEndQuantities; ++v) sr.RRpThx(v, kInletEnd, kHot) = 10.0 * v;
    FlowState& node = m.Nodes(2).NodeFlowState;
    node.Pressure = 1.1e5, node.Temperature = 320.0, node.SpecificEnthalpy = LiquidEnthalpy(320.0);
    node.VapourFraction = 0.0;

    // A header without a junction leaves the draw-off stream alone.
    Run();
    EXPECT_FALSE(IsValueGiven(sr.RRpThx(kEndPressure, kInletEnd, kDrawOff)));
    EXPECT_FALSE(IsValueGiven(sr.RRpThx(kEndPressure, kOutletEnd, kDrawOff)));

    am.IgeomHeader(kIgeomHeaderAdditionalNumber, kHeader) = 2;
    Run();
    for (Int v = 1; v <= kEndQuantities; ++v) EXPECT_EQ(sr.RRpThx(v, kInletEnd, kDrawOff), 10.0 * v);
    EXPECT_EQ(sr.RRpThx(kEndPressure, kOutletEnd, kDrawOff), 1.1e5);
    EXPECT_EQ(sr.RRpThx(kEndTemperature, kOutletEnd, kDrawOff), 320.0);
    EXPECT_NEAR(sr.StreamEndProperties(kPropTemperature, kOutletEnd, kDrawOff), 320.0, 0.01);
    EXPECT_FALSE(IsValueGiven(sr.StreamEndProperties(kPropTemperature, kInletEnd, kDrawOff)));
}

// ---------------------------------------------------------------------------
// The builders.

struct BuilderCase {
    std::string label;
    Int iterations, thermosiphonStreams, exchangerType, solverMode;
    std::vector<std::string> order;
};

class ResultBuilders : public ResultGrid, public ::testing::WithParamInterface<BuilderCase> {};

TEST_P(ResultBuilders, RunInTheirFixedOrderAfterTheGrid) {
    const BuilderCase& c = GetParam();
    m.Control.Iteration = c.iterations;
    am.Ioption(kIoptionThermosiphonStreamCount) = c.thermosiphonStreams;
    am.IgeomPF(kIgeomPFExchangerType) = c.exchangerType;
    am.OptionFlags(kOptionFlagsSolverMode) = c.solverMode;
    Run();
    std::vector<std::string> expected{"composite 2", "end properties"};
    expected.insert(expected.end(), c.order.begin(), c.order.end());
    EXPECT_EQ(called, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultBuilders,
                         ::testing::ValuesIn(std::vector<BuilderCase>{
                             {"Every",
                              12,
                              1,
                              kKettleUnit,
                              kSolverLayerByLayerActive,
                              {"loss tables", "pressure drops", "layer loads", "thermosiphon", "kettle", "weights",
                               "layer detail", "pattern lines", "axial", "continuation"}},
                             {"StandardCoreNoIteration",
                              0,
                              0,
                              kStandardCore,
                              kSolverRating,
                              {"loss tables", "pressure drops", "weights", "pattern lines", "continuation"}},
                             {"CrossflowUnit",
                              3,
                              0,
                              kCrossflowUnit,
                              kSolverMultiLayer,
                              {"loss tables", "pressure drops", "layer loads", "weights", "pattern lines", "axial",
                               "continuation"}}}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace pf
