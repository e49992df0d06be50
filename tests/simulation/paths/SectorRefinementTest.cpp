// Tests of the solver's refinements on small hand-built models: the split of
// the geometry sides into cells and the replication of the sectors per layer,
// with their capacity limits, and the layer flow factors.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "simulation/paths/SectorCellSplit.hpp"
#include "simulation/paths/SectorLayerReplication.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomSideWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/CellGrid.hpp"

namespace pf {
namespace {

// A core 1 m wide behind side bars of 0.01 m, divided into nW width
// positions; nL layer types (all of layer group 1 unless changed) with nAx
// axial positions 0.1 m apart, and one geometry side per path. Side s is of
// layer type 1, covers axial positions 1..nAx (or lo..hi), carries 2 kg/s
// of stream s over 3 m2, and its points are the layer type's.
class SectorRefinement : public ::testing::Test {
protected:
    void TearDown() override { Reset(0, 0, 0); }

    void Reset(Int nW, Int nAx, Int nL) {
        // The sides and grid points the cases write themselves, made as the
        // topology build makes those it numbers; the steps make the rest.
        MakeNetworkRecords(kSidesWritten, std::min<Int>(NetworkModel::MaxPoints, nAx * (nL + 1)));
        const NetworkRecordsMade made = MadeNetworkRecords();
        ClearArrayModel();
        ClearCellGrid();
        for (Int k = 1; k <= NetworkModel::MaxPaths; ++k) InitPathRecord(m.Paths(k));
        for (Int k = 1; k <= made.Sectors; ++k) InitSectorRecord(m.Sectors(k));
        for (Int k = 1; k <= std::min(touchedPoints, made.Points); ++k) InitPointRecord(m.Points(k));
        InitSolverControlBlock(m.Control);
        m.Control.CellsPerLayerGroup = 0;
        touchedPoints = 0;
        if (nAx == 0) return;
        ArrayModel& am = arrayModel;
        m.Control.WidthPositionCount = nW;
        m.Control.AxialPositionCount = nAx;
        m.Control.PointCount = nAx * (nL + 1);
        gridCounts.words(kGridPointsInAll) = nW * nAx;
        am.IgeomPF(kIgeomPFHighestLayerType) = nL;
        am.AgeomPF(kAgeomPFSideBarWidth) = 0.01;
        am.AgeomPF(kAgeomPFEffectiveWidth) = 1.0;
        am.AgeomPF(kAgeomPFCoreWidth) = 1.02;
        // Uneven width positions: 0.05, 0.35, 0.55, ... of the width.
        for (Int w = 1; w <= nW; ++w)
            am.WidthPositions(w) = 0.01 + (nW == 1 ? 0.5 : 0.05 + 0.9 * std::pow((w - 1.0) / (nW - 1.0), 1.3));
        for (Int k = 1; k <= std::min<Int>(nAx, ArrayModel::MaxAxialPoints); ++k)
            am.AxialGridPositions(k) = 0.1 * static_cast<Real>(k);
        for (Int t = 1; t <= nL; ++t) am.IgeomLay(kIgeomLayGroup, t) = 1;
        touchedPoints = std::min<Int>(NetworkModel::MaxPoints, nAx * (nL + 1) + nW * nAx * nL);
        for (Int t = 0; t <= nL && nAx <= ArrayModel::MaxAxialPoints; ++t) {
            for (Int k = 1; k <= nAx; ++k) {
                PointRecord& point = m.Points(t * nAx + k);
                point.Ipoint = t * nAx + k;
                point.Info(kPointInfoAxialIndex) = k;
                point.Info(kPointInfoElementPosition) = 1;
                point.Info(kPointInfoLayerType) = t;
                point.Info(kPointInfoWidthIndex) = 1;
                point.AreaL = 1.5;
                point.Z_locatn = 0.1 * static_cast<Real>(k);
                point.PointFlowState.MassFlow = 2.0;
                point.PointFlowState.SpecificEnthalpy = 1000.0 * static_cast<Real>(k);
            }
        }
    }

    // Geometry side s (and its path and stream s) of layer type t over
    // axial positions a (inlet) to b (outlet), flow orientation code `code`.
    SectorRecord& AddSide(Int s, Int t, Int a, Int b, Int code = 1) {
        ArrayModel& am = arrayModel;
        const Int nAx = m.Control.AxialPositionCount;
        am.IgeomSide(kIgeomSideLayerType, s) = t;
        am.IgeomSide(kIgeomSideInletLocation, s) = code;
        am.IgeomSide(kIgeomSideInletKind, s) = kSideEndStream;
        am.SideGridRecords(kSideGridInletReferencePoint, s) = a;
        am.SideGridRecords(kSideGridOutletReferencePoint, s) = b;
        am.AgeomSide(kAgeomSideInletReference, s) = 0.1 * static_cast<Real>(a);
        am.AgeomSide(kAgeomSideOutletReference, s) = 0.1 * static_cast<Real>(b);
        am.Ioption(kIoptionSideCount) = std::max(am.Ioption(kIoptionSideCount), s);
        SectorRecord& sector = m.Sectors(s);
        sector.Isector = s;
        sector.Istream = s;
        sector.Ipath = s;
        sector.Ipoint1 = t * nAx + std::min(a, b);
        sector.Ipoint2 = t * nAx + std::max(a, b);
        sector.Info(kSectorInfoLayerType) = t;
        sector.Info(kSectorInfoGeomSide) = s;
        sector.AreaHT = 3.0;
        sector.AreaL = 1.5;
        sector.FlowFrac = 1.0;
        sector.HeatLoad = 500.0;
        for (FlowState* state :
             {&sector.InletState, &sector.OutletState, &sector.StartInletState, &sector.StartOutletState,
              &sector.InletHT.PointFlowState, &sector.OutletHT.PointFlowState})
            state->MassFlow = 2.0;
        m.Paths(s).Ipath = s;
        m.Paths(s).Ifirst = s;
        m.Control.PathCount = std::max(m.Control.PathCount, s);
        m.Control.SectorCount = std::max(m.Control.SectorCount, s);
        return sector;
    }

    void Split() { SplitSectorsIntoCells(m.Control, m.Paths, m.Sectors, m.Points); }
    void Replicate() { ReplicateSectorsPerLayer(m.Control, m.Paths, m.Sectors, m.Points); }

    //! Every sector and point a step numbered is made.
    void ExpectNumberedRecordsMade() const {
        EXPECT_GE(MadeNetworkRecords().Sectors, m.Control.SectorCount);
        EXPECT_GE(MadeNetworkRecords().Points, m.Control.PointCount);
    }

    //! The geometry sides the cases add, at most.
    static constexpr Int kSidesWritten = 20;
    NetworkModel& m = networkModel();
    //! Points to clear at the next reset: at first all of them, since other
    //! suites leave the shared point table as their cases end.
    Int touchedPoints = NetworkModel::MaxPoints;
};

TEST_F(SectorRefinement, TenSidesAlongTheLengthSplitIntoFiveCellsEach) {
    Reset(5, 4, 1);
    for (Int s = 1; s <= 10; ++s) AddSide(s, 1, 1, 4);
    Split();
    EXPECT_EQ(m.Control.SectorCount, 60);
    EXPECT_EQ(m.Control.CellsPerLayerGroup, 20);
    ExpectNumberedRecordsMade();
    for (Int s = 1; s <= 10; ++s) {
        const Int first = 10 + 5 * (s - 1) + 1;
        EXPECT_EQ(m.Paths(s).Ifirst, first) << s;
        // The cells of a side add up to it (area and flow), and the chain of
        // a side runs through its cells as parallel branches.
        Real area = 0.0;
        Real flow = 0.0;
        Real load = 0.0;
        for (Int c = first; c < first + 5; ++c) {
            const SectorRecord& cell = m.Sectors(c);
            EXPECT_EQ(cell.Isector, c);
            EXPECT_EQ(cell.CellPosition, c - first + 1);
            area += cell.AreaHT;
            flow += cell.InletState.MassFlow;
            load += cell.HeatLoad;
            EXPECT_EQ(cell.InextSector, c + 1 < first + 5 ? -(c + 1) : 0) << c;
        }
        EXPECT_NEAR(area, 3.0, 1e-12) << s;
        EXPECT_NEAR(flow, 2.0, 1e-12) << s;
        EXPECT_NEAR(load, 500.0, 1e-12) << s;
    }
    // Each layer-type point of a cell carries its share of the area per
    // length and of the flow; the shares over the width add up to 1.
    Real share = 0.0;
    for (Int w = 1; w <= 5; ++w) {
        const Int q = 8 + (w - 1) * 4 + 1;  // the cell's first point
        EXPECT_EQ(m.Points(q).Info(kPointInfoWidthIndex), w);
        EXPECT_NEAR(m.Points(q).AreaL / 1.5, m.Points(q).PointFlowState.MassFlow / 2.0, 1e-15);
        share += m.Points(q).AreaL / 1.5;
        EXPECT_EQ(cellGrid().Integers(kCellFirstPoint, w), q);  // axial position 1
    }
    EXPECT_NEAR(share, 1.0, 1e-12);
}

TEST_F(SectorRefinement, UncoveredPositionsAreFilledWithTheWidthShare) {
    Reset(3, 3, 1);
    AddSide(1, 1, 1, 2);
    Split();
    // Block of layer type 1: 3 x 3 points after the 6 of the unsplit model;
    // the side's cells fill (k, w) = (1..2, w), the fill-in position 3.
    const Int blockStart = 6;
    Real share = 0.0;
    for (Int w = 1; w <= 3; ++w) {
        const Int r = cellGrid().Integers(kCellFirstPoint, (3 - 1) * 3 + w);
        ASSERT_GT(r, blockStart) << w;
        const PointRecord& point = m.Points(r);
        EXPECT_EQ(point.Info(kPointInfoAxialIndex), 3);
        EXPECT_EQ(point.Info(kPointInfoWidthIndex), w);
        EXPECT_EQ(point.InextOther, 1 * 3 + 3);
        EXPECT_DOUBLE_EQ(point.PointFlowState.MassFlow, 2.0);  // flow unchanged
        share += point.AreaL / 1.5;
    }
    EXPECT_NEAR(share, 1.0, 1e-12);
}

TEST_F(SectorRefinement, TwoLayerTypesOfOneGroupAreLinkedCellByCell) {
    Reset(2, 2, 2);
    AddSide(1, 1, 1, 2);
    AddSide(2, 2, 2, 1);
    Split();
    for (Int k = 1; k <= 2; ++k) {
        for (Int w = 1; w <= 2; ++w) {
            const Int r = cellGrid().Integers(kCellFirstPoint, (k - 1) * 2 + w);
            ASSERT_GT(r, 0);
            const PointRecord& first = m.Points(r);
            EXPECT_EQ(first.Info(kPointInfoLayerType), 1);
            const PointRecord& second = m.Points(first.Iother);
            EXPECT_EQ(second.Info(kPointInfoLayerType), 2);
            EXPECT_EQ(second.Info(kPointInfoAxialIndex), k);
            EXPECT_EQ(second.Info(kPointInfoWidthIndex), w);
            EXPECT_EQ(second.IotherBack, r);
        }
    }
}

TEST_F(SectorRefinement, ACrossFlowSideOfCodeFourRunsFromTheLastWidthPosition) {
    for (const Int orientation : {Int{1}, Int{3}}) {
        Reset(3, 3, 1);
        arrayModel.IgeomPF(kIgeomPFOrientation) = orientation;
        AddSide(1, 1, 1, 3, kAcrossBackward);
        Split();
        ASSERT_EQ(m.Control.SectorCount, 1 + 3) << orientation;  // one strip per axial position
        Real area = 0.0;
        for (Int c = 2; c <= 4; ++c) {
            const SectorRecord& strip = m.Sectors(c);
            area += strip.AreaHT;
            EXPECT_EQ(strip.Info(kSectorInfoFlowDirection), orientation == 3 ? -1 : 0);
            EXPECT_EQ(strip.Info(kSectorInfoInletAxialIndex), c - 1);
            EXPECT_DOUBLE_EQ(strip.InletHT.Z_locatn, 1.01);  // enters at the far side
            EXPECT_DOUBLE_EQ(strip.OutletHT.Z_locatn, 0.01);
            const PointRecord& firstPoint = m.Points(strip.Ipoint1);
            const PointRecord& lastPoint = m.Points(strip.Ipoint2);
            EXPECT_EQ(firstPoint.Info(kPointInfoWidthIndex), 3);
            EXPECT_EQ(lastPoint.Info(kPointInfoWidthIndex), 1);
            EXPECT_LT(firstPoint.Z_path, lastPoint.Z_path);
            EXPECT_GT(firstPoint.Z_locatn, lastPoint.Z_locatn);
        }
        EXPECT_NEAR(area, 3.0, 1e-12) << orientation;
    }
}

// A cross-flow side of two or three passes, two strips (axial positions) a
// pass, its cells numbered f = 2 on from its lowest axial position. Its flow
// crosses the width through the strips of a pass side by side, turns, and
// each strip's flow goes on, in series, into the strip as far from the turn
// on its other side; so each branch of parallel flow crosses every pass. The
// strips of the last pass end the branches: each points to the head of the
// next branch (a negative number), the last one to nothing. Entered from the
// lowest axial position:
//   2 passes: strips 1, 2 | 3, 4: 1 -> 4 and 2 -> 3, branches headed by f
//             and f+1: strip 4 ends the first (-> -(f+1)), strip 3 the last.
//   3 passes: strips 1, 2 | 3, 4 | 5, 6: 1 -> 4 -> 5 and 2 -> 3 -> 6:
//             strip 5 ends the first (-> -(f+1)), strip 6 the last.
// Entered from the highest, the passes run down the strips and the first
// branch starts at the last strip, the one the path enters:
//   2 passes: strips 4, 3 | 2, 1: 4 -> 1 and 3 -> 2: strip 1 ends the
//             first (-> -(f+2)), strip 2 the last.
//   3 passes: strips 6, 5 | 4, 3 | 2, 1: 6 -> 3 -> 2 and 5 -> 4 -> 1:
//             strip 2 ends the first (-> -(f+4)), strip 1 the last.
TEST_F(SectorRefinement, AMultiPassCrossFlowSideChainsEachStripThroughThePasses) {
    const struct Case {
        const char* label;
        Int passes;
        Int inlet, outlet;      // axial positions
        Int entry;              // the path's first cell
        std::vector<Int> next;  // InextSector of strips 1..n
    } cases[] = {
        {"two passes entered forwards", 2, 1, 4, 2, {5, 4, 0, -3}},
        {"three passes entered forwards", 3, 1, 6, 2, {5, 4, 7, 6, -3, 0}},
        {"two passes entered from the last cell", 2, 4, 1, 5, {-4, 0, 3, 2}},
        {"three passes entered from the last cell", 3, 6, 1, 7, {0, -6, 3, 2, 5, 4}},
    };
    for (const Case& c : cases) {
        const Int n = static_cast<Int>(c.next.size());
        Reset(3, n, 1);
        // The pass element spans its strips, 0.1 m each.
        arrayModel.LayerElementLists.Layer_ElementLength(1, 1) = 0.1 * static_cast<Real>(n / c.passes);
        AddSide(1, 1, c.inlet, c.outlet, kAcrossForward);
        arrayModel.IgeomSide(kIgeomSideHeaderFedPasses, 1) = c.passes;
        arrayModel.IgeomSide(kIgeomSideFirstPass, 1) = 1;
        Split();
        ASSERT_EQ(m.Control.SectorCount, 1 + n) << c.label;
        EXPECT_EQ(m.Paths(1).Ifirst, c.entry) << c.label;
        for (Int j = 1; j <= n; ++j)
            EXPECT_EQ(m.Sectors(1 + j).InextSector, c.next[static_cast<std::size_t>(j - 1)])
                << c.label << ", strip " << j;
    }
}

// The limits: a request that reaches the capacity exactly is carried out,
// one past it leaves the model as it was.
TEST_F(SectorRefinement, SplitAtTheSectorLimit) {
    // 20 sides of 49 cells: 20 + 980 = 1000 sectors.
    Reset(49, 2, 1);
    for (Int s = 1; s <= 20; ++s) AddSide(s, 1, 1, 2);
    Split();
    EXPECT_EQ(m.Control.SectorCount, 1000);
    EXPECT_EQ(m.Sectors(1000).Isector, 1000);
    // One cross-flow side of 1000 strips: 1001 sectors.
    Reset(1, 1000, 1);
    AddSide(1, 1, 1, 1000, kAcrossForward);
    const Int points = m.Control.PointCount;
    Split();
    EXPECT_EQ(m.Control.SectorCount, 1);
    EXPECT_EQ(m.Control.PointCount, points);
    EXPECT_EQ(m.Control.CellsPerLayerGroup, 0);
    EXPECT_EQ(m.Paths(1).Ifirst, 1);
    EXPECT_EQ(m.Sectors(2).Isector, 0);
    EXPECT_EQ(cellGrid().Integers(kCellFirstPoint, 1), 0);
    EXPECT_EQ(arrayModel.IgeomSide(kIgeomSideCellCount, 1), 1000);  // only the numbering
}

TEST_F(SectorRefinement, SplitAtThePointLimit) {
    // 2000 positions, 12 layer types, 1 width position: 2000 x 13 + 2000 x 12 = 50000 points.
    Reset(1, 2000, 12);
    AddSide(1, 1, 1, 2);
    Split();
    EXPECT_EQ(m.Control.PointCount, 50000);
    EXPECT_EQ(m.Points(50000).Ipoint, 50000);
    // 1 x 16667 x 2 + 16667 x 1 = 50001 points.
    Reset(1, 16667, 1);
    m.Control.SectorCount = 1;
    m.Control.PathCount = 1;
    m.Paths(1).Ifirst = 1;
    m.Sectors(1).Ipoint1 = 1;
    const Int points = m.Control.PointCount;
    Split();
    EXPECT_EQ(m.Control.PointCount, points);
    EXPECT_EQ(m.Control.SectorCount, 1);
    EXPECT_EQ(m.Paths(1).Ifirst, 1);
}

// Replication: one layer type of four layers in the pattern.
class LayerReplication : public SectorRefinement {
protected:
    void StageFourLayers(Int option, Int mirror) { StageLayers(3, 4, option, mirror); }

    // One side over nAx positions, its layer type in `layers` layers.
    void StageLayers(Int nAx, Int layers, Int option, Int mirror) {
        Reset(1, nAx, 1);
        ArrayModel& am = arrayModel;
        AddSide(1, 1, 1, nAx);
        am.IgeomLay(kIgeomLayLayers, 1) = layers;
        am.IgeomLay(kIgeomLayPatternLayers, 1) = layers;
        am.AgeomLay(kAgeomLayLayerHeight, 1) = 0.005;
        am.IgeomPF(kIgeomPFPatternLayers) = layers;
        am.IgeomPF(kIgeomPFSymmetry) = mirror;
        for (Int l = 1; l <= layers; ++l) am.LayerTypeSequence(l) = 1;
        am.LayerTypeStreams(1, 1) = 1;
        am.Istream(kIstreamFlowSpecification, 1) = option;
        am.Astream(kAstreamFirstLayerExcess, 1) = 10.0;
        am.Astream(kAstreamLastLayerExcess, 1) = -10.0;
        touchedPoints = std::min<Int>(NetworkModel::MaxPoints, nAx * (layers + 2));
    }
};

TEST_F(LayerReplication, FourLayersTakeTheExcessProfileAndAreChainedAndStacked) {
    StageFourLayers(kFlowSpecExcesses, kNoSymmetry);
    Replicate();
    EXPECT_EQ(m.Control.SectorCount, 5);
    EXPECT_EQ(m.Control.PointCount, 6 + 4 * 3);
    ExpectNumberedRecordsMade();
    EXPECT_EQ(m.Paths(1).Ifirst, 2);
    // 1.1, 1.0333, 0.9667, 0.9: linear from +10 % to -10 %, mean 1 already.
    const Real factor[] = {1.1, 1.1 - 0.2 / 3.0, 0.9 + 0.2 / 3.0, 0.9};
    Real flow = 0.0;
    for (Int l = 1; l <= 4; ++l) {
        const SectorRecord& copy = m.Sectors(1 + l);
        EXPECT_NEAR(copy.InletState.MassFlow, 0.5 * factor[l - 1], 1e-12) << l;
        EXPECT_NEAR(copy.AreaHT, 0.75, 1e-12) << l;
        EXPECT_EQ(copy.Ipoint1, (1 + l) * 3 + 1);
        EXPECT_EQ(copy.Ipoint2, (1 + l) * 3 + 3);
        EXPECT_EQ(copy.InextSector, l < 4 ? -(2 + l) : 0) << l;
        EXPECT_NEAR(m.Points(copy.Ipoint1).PointFlowState.MassFlow, 0.5 * factor[l - 1], 1e-12);
        flow += copy.InletState.MassFlow;
        // Each layer's points hang below the previous layer's (the base points for layer 1).
        for (Int k = 1; k <= 3; ++k) {
            const Int q = (1 + l) * 3 + k;
            const Int below = l == 1 ? k : l * 3 + k;
            EXPECT_EQ(m.Points(q).IotherBack, below);
            EXPECT_EQ(m.Points(below).Iother, q);
        }
    }
    EXPECT_NEAR(flow, 2.0, 1e-12);
}

TEST_F(LayerReplication, MirrorTwoHalvesTheLastLayer) {
    StageFourLayers(kFlowSpecUniform, kMirrored);
    Replicate();
    // Doubled shares 2 / 4, the last layer half of that.
    const Real share[] = {0.5, 0.5, 0.5, 0.25};
    for (Int l = 1; l <= 4; ++l) {
        const SectorRecord& copy = m.Sectors(1 + l);
        EXPECT_NEAR(copy.AreaHT, 3.0 * share[l - 1], 1e-12) << l;
        EXPECT_NEAR(copy.InletState.MassFlow, 2.0 * share[l - 1], 1e-12) << l;
        EXPECT_NEAR(m.Points(copy.Ipoint2).AreaL, 1.5 * share[l - 1], 1e-12) << l;
    }
}

TEST_F(LayerReplication, LimitsAndASplitModelLeaveTheModelUnchanged) {
    // 996 sectors in use and four copies: exactly 1000.
    StageFourLayers(kFlowSpecUniform, kNoSymmetry);
    m.Control.SectorCount = 996;
    Replicate();
    EXPECT_EQ(m.Control.SectorCount, 1000);
    EXPECT_EQ(m.Paths(1).Ifirst, 997);
    // 997: one past.
    StageFourLayers(kFlowSpecUniform, kNoSymmetry);
    m.Control.SectorCount = 997;
    Replicate();
    EXPECT_EQ(m.Control.SectorCount, 997);
    EXPECT_EQ(m.Control.PointCount, 6);
    EXPECT_EQ(m.Paths(1).Ifirst, 1);
    EXPECT_EQ(m.Sectors(998).Isector, 0);
    // 2000 positions, one layer type in 23 layers: 2 x 2000 points in use
    // and 23 x 2000 copies, exactly 50000 points.
    StageLayers(2000, 23, kFlowSpecUniform, kNoSymmetry);
    Replicate();
    EXPECT_EQ(m.Control.PointCount, 50000);
    EXPECT_EQ(m.Control.SectorCount, 24);
    EXPECT_EQ(m.Points(50000).Ipoint, 50000);
    EXPECT_EQ(m.Sectors(24).Ipoint2, 50000);
    // One point more in use: 50001, nothing copied.
    StageLayers(2000, 23, kFlowSpecUniform, kNoSymmetry);
    m.Control.PointCount = 2 * 2000 + 1;
    Replicate();
    EXPECT_EQ(m.Control.PointCount, 2 * 2000 + 1);
    EXPECT_EQ(m.Control.SectorCount, 1);
    EXPECT_EQ(m.Paths(1).Ifirst, 1);
    EXPECT_EQ(m.Sectors(2).Isector, 0);
    EXPECT_EQ(m.Points(50000).Ipoint, 0);
    // A model already divided into cells is not replicated.
    StageFourLayers(kFlowSpecUniform, kNoSymmetry);
    m.Control.CellsPerLayerGroup = 3;
    Replicate();
    EXPECT_EQ(m.Control.SectorCount, 1);
    EXPECT_EQ(m.Paths(1).Ifirst, 1);
    EXPECT_EQ(arrayModel.IgeomSide(kIgeomSideFirstCell, 1), 0);
}

struct FactorCase {
    const char* label;
    Int types;           // layer types carrying the stream, alternating in the pattern
    Int layers;          // layers in all
    Real first, last;    // excesses [%]
    Real expectedFirst;  // factor of layer 1
    Real expectedLast;   // factor of the last layer
};

class LayerFlowFactorsTest : public LayerReplication, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(LayerFlowFactorsTest, FactorsFollowTheProfileAndAverageOne) {
    const FactorCase& c = GetParam();
    Reset(1, 1, c.types);
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFPatternLayers) = c.layers;
    for (Int t = 1; t <= c.types; ++t) {
        am.IgeomLay(kIgeomLayLayers, t) = c.layers / c.types;
        am.AgeomLay(kAgeomLayLayerHeight, t) = 0.005 * static_cast<Real>(t);
        am.LayerTypeStreams(1, t) = 1;
    }
    for (Int l = 1; l <= c.layers; ++l) am.LayerTypeSequence(l) = (l - 1) % c.types + 1;
    am.Istream(kIstreamFlowSpecification, 1) = kFlowSpecExcesses;
    am.Astream(kAstreamFirstLayerExcess, 1) = c.first;
    am.Astream(kAstreamLastLayerExcess, 1) = c.last;
    LayerFlowFactors factors{};
    ComputeLayerFlowFactors(1, factors);
    EXPECT_NEAR(factors(1), c.expectedFirst, 1e-12);
    EXPECT_NEAR(factors(c.layers), c.expectedLast, 1e-12);
    Real weighted = 0.0;
    Real weights = 0.0;
    for (Int l = 1; l <= c.layers; ++l) {
        ASSERT_TRUE(std::isfinite(factors(l))) << l;
        const Real w = am.AgeomLay(kAgeomLayLayerHeight, am.LayerTypeSequence(l));
        weighted += factors(l) * w;
        weights += w;
    }
    EXPECT_NEAR(weighted / weights, 1.0, 1e-12);
    EXPECT_EQ(factors(c.layers + 1), 0.0);
}

// Layers of heights 0.005, 0.01, 0.005, 0.01 m (mean 0.0075 m, weights 2/3,
// 4/3, 2/3, 4/3) with the four-layer profile: the norm is the sum of the
// weights over the weighted sum of the profile.
constexpr Real kTwoTypeNorm = 4.0 / ((2.0 * 1.1 + 4.0 * (1.1 - 0.2 / 3.0) + 2.0 * (0.9 + 0.2 / 3.0) + 4.0 * 0.9) / 3.0);

// One type of five layers, +20 % and 0 %: the linear profile averages 1.1,
// and the parabola c u (1 - u) with c = -0.5 / 0.625 brings it to 1 while the
// ends stay. Two layers: 1.1 and 0.7 scaled by 1 / 0.9. Two types: the
// area-weighted normalisation.
INSTANTIATE_TEST_SUITE_P(Cases, LayerFlowFactorsTest,
                         ::testing::Values(FactorCase{"FiveLayersCorrected", 1, 5, 20.0, 0.0, 1.2, 1.0},
                                           FactorCase{"TwoLayersScaledToMeanOne", 1, 2, 10.0, -30.0, 1.1 / 0.9,
                                                      0.7 / 0.9},
                                           FactorCase{"TwoTypesWeightedByHeight", 2, 4, 10.0, -10.0, 1.1 * kTwoTypeNorm,
                                                      0.9 * kTwoTypeNorm}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
