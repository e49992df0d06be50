#include "simulation/network/NetworkTopology.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "geometry/AxialPositionLists.hpp"
#include "geometry/GeometryPreprocessing.hpp"
#include "simulation/network/InitialiseNetworkModel.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/simulation/CellGrid.hpp"
#include "tests/geometry/LayoutFixture.hpp"

namespace pf {
namespace {

// ---------------------------------------------------------------------------
// Layouts through the geometry preprocessing, built into a network.

class GeneratedNetwork : public fixtures::LayoutFixture {
protected:
    void SetUp() override { LayoutFixture::SetUp(); }
    void TearDown() override { ClearArrayModel(); }

    //! One exchanger, 0.6 m effective width, 1.2 m core. Stream 1 (hot, from
    //! end A) in layer types 1 (4 layers) and 3 (2 layers), so that its path
    //! has two chains from its inlet; stream 2 (cold, from end B, 3 layers) in
    //! layer type 2, against the axis. Distributors 0.1 m long.
    void Generate(Int stepsAcross = 2) {
        ArrayModel& am = arrayModel;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 1;
        am.OptionFlags(kOptionFlagsStepsAcross) = stepsAcross;
        Stream(1, kHotStream, kFlowFromEndA);
        Stream(2, kColdStream, kFlowFromEndB);
        List(1, 4, fixtures::PlainList(1, {1.0}));
        List(2, 3, {{kOutletDistributor, 2, 0.1}, {kZone, 1, 1.0}, {kInletDistributor, 2, 0.1}});
        List(3, 2, fixtures::PlainList(1, {1.0}));
        for (Int L = 1; L <= 3; ++L) am.AgeomLay(kAgeomLayLayerHeight, L) = 0.006;
        PrepareSideLayout(status);
        BuildAxialPositionLists(status);
        PrepareStreamGeometry(status);
        ASSERT_EQ(status(kRunErrors), 0);
        ASSERT_EQ(am.Ioption(kIoptionSideCount), 3);
    }

    void Build() {
        InitialiseNetworkModel(0, status);
        BuildNetworkTopology(status);
        ASSERT_EQ(status(kRunErrors), 0);
    }

    static Int Stations() { return gridCounts.words(kGridAxialPoints); }
};

// One path per stream, numbered as the stream; the hot stream's second chain
// (its side in layer type 3) runs in parallel from the path inlet, linked by
// minus its number; every chain ends at 0 without a cycle, and each side's
// area is the sum of its sectors'.
TEST_F(GeneratedNetwork, PathsChainsAndAreas) {
    Generate();
    ASSERT_FALSE(HasFatalFailure());
    Build();
    const NetworkModel& m = networkModel();
    for (Int s = 1; s <= 2; ++s) {
        EXPECT_EQ(m.Sides(s).Ifirst, s);
        EXPECT_EQ(m.Paths(s).Ipath, s);
        EXPECT_EQ(m.Paths(s).Iside, s);
        EXPECT_EQ(m.Paths(s).KnetPath, kPathOfSectors);
        EXPECT_EQ(m.Paths(s).FlowFrac, 1.0);
        EXPECT_EQ(m.Paths(s).PathDirection, arrayModel.Istream(kIstreamFlowDirection, s));
    }
    std::vector<Int> hotChain;
    for (Int s = 1; s <= 3; ++s)
        if (m.Sectors(s).Istream == 1) hotChain.push_back(s);
    ASSERT_EQ(hotChain.size(), 2U);
    EXPECT_EQ(m.Paths(1).Ifirst, hotChain[0]);
    EXPECT_EQ(m.Sectors(hotChain[0]).InextSector, -hotChain[1]);

    for (Int s = 1; s <= 2; ++s) {
        std::set<Int> seen;
        Real area = 0.0;
        Int link = m.Paths(s).Ifirst;
        while (link != 0) {
            const Int sector = link > 0 ? link : -link;
            ASSERT_TRUE(seen.insert(sector).second) << "a cycle at sector " << sector;
            area += m.Sectors(sector).AreaHT;
            link = m.Sectors(sector).InextSector;
        }
        EXPECT_NEAR(m.Sides(s).AreaHT, area, 1.0e-12 * area);
        EXPECT_GT(area, 0.0);
    }
    EXPECT_EQ(m.Control.BuiltFlag, 1);
    EXPECT_EQ(m.Control.DutyControlWord, 1);
}

// The points of each sector lie within its stretch, with path coordinates
// from its inlet; the cold stream runs towards end A, so its lowest-numbered
// point takes its higher station. Every point of a sector and its end points
// start with the coefficient 1000 and no pressure gradients.
TEST_F(GeneratedNetwork, SectorPointsInFlowOrder) {
    Generate();
    ASSERT_FALSE(HasFatalFailure());
    Build();
    const NetworkModel& m = networkModel();
    for (Int s = 1; s <= 3; ++s) {
        const SectorRecord& sector = m.Sectors(s);
        const Int in = sector.Info(kSectorInfoInletAxialIndex);
        const Int out = sector.Info(kSectorInfoOutletAxialIndex);
        const Real zIn = arrayModel.AxialGridPositions(in);
        const Real zOut = arrayModel.AxialGridPositions(out);
        EXPECT_EQ(m.Points(sector.Ipoint1).Info(kPointInfoAxialIndex), in);
        EXPECT_EQ(m.Points(sector.Ipoint2).Info(kPointInfoAxialIndex), out);
        for (Int pt = sector.Ipoint1; pt <= sector.Ipoint2; ++pt) {
            const PointRecord& p = m.Points(pt);
            EXPECT_EQ(p.Isector, s);
            EXPECT_GE(p.Z_locatn, std::min(zIn, zOut));
            EXPECT_LE(p.Z_locatn, std::max(zIn, zOut));
            EXPECT_DOUBLE_EQ(p.Z_path, std::abs(p.Z_locatn - zIn));
            EXPECT_EQ(p.HTC_stream, kStartHeatTransferCoefficient);
            EXPECT_EQ(p.DpGradFriction, 0.0);
            EXPECT_EQ(p.HeatLeakShare, 0.0);
        }
        EXPECT_EQ(sector.InletHT.Z_path, 0.0);
        EXPECT_DOUBLE_EQ(sector.OutletHT.Z_path, std::abs(zOut - zIn));
        EXPECT_EQ(sector.InletHT.HTC_stream, kStartHeatTransferCoefficient);
        EXPECT_EQ(sector.OutletHT.HTC_stream, kStartHeatTransferCoefficient);
        EXPECT_EQ(sector.Kmatch, 0);
        EXPECT_EQ(sector.KresOther, 2);
        EXPECT_EQ(sector.KTwall, kWallTermAHalved);
        if (sector.Istream == 2) {
            EXPECT_GT(in, out);
            EXPECT_EQ(m.Points(sector.Ipoint1).Info(kPointInfoAxialIndex), std::max(in, out));
        }
    }
}

// Rows link by station, never by point number: each point's Iother has the
// same station, and row 0 passes its links on in InextOther.
TEST_F(GeneratedNetwork, RowsLinkEqualStations) {
    Generate();
    ASSERT_FALSE(HasFatalFailure());
    Build();
    const NetworkModel& m = networkModel();
    const Int n = Stations();
    Int links = 0;
    for (Int pt = 1; pt <= m.Control.PointCount; ++pt) {
        const PointRecord& p = m.Points(pt);
        EXPECT_EQ(p.Info(kPointInfoWidthIndex), 1) << pt;
        if (p.Iother == 0) continue;
        ++links;
        EXPECT_EQ(m.Points(p.Iother).Info(kPointInfoAxialIndex), p.Info(kPointInfoAxialIndex)) << pt;
        EXPECT_EQ(m.Points(p.Iother).IotherBack, pt);
    }
    EXPECT_EQ(links, 3 * n);  // rows 0-1, 1-2, 2-3
    for (Int pt = 1; pt <= n; ++pt) EXPECT_EQ(m.Points(pt).InextOther, m.Points(pt).Iother);
}

// Each row of cells: the half distances add up to the axial span and across
// the width to the width span, 0 with a single step across.
TEST_F(GeneratedNetwork, CellHalfDistancesAddUpToTheSpans) {
    for (Int across : {1, 3}) {
        SCOPED_TRACE(across);
        ClearArrayModel();
        LayoutFixture::SetUp();
        Generate(across);
        ASSERT_FALSE(HasFatalFailure());
        if (across > 1)
            for (Int w = 1; w <= across; ++w) arrayModel.WidthPositions(w) = 0.6 * (w - 1) / (across - 1);
        Build();
        const CellGrid& cells = cellGrid();
        const Int n = Stations();
        ASSERT_EQ(cells.CellCount, across * n);
        const Real axialSpan = arrayModel.AxialGridPositions(n) - arrayModel.AxialGridPositions(1);
        const Real widthSpan = across > 1 ? 0.6 : 0.0;
        for (Int w = 1; w <= across; ++w) {
            Real sum = 0.0;
            for (Int i = 1; i <= n; ++i) {
                const Int c = (i - 1) * across + w;
                sum += cells.Reals(kCellHalfToPrevious, c) + cells.Reals(kCellHalfToNext, c);
                EXPECT_EQ(cells.Reals(kCellAxialPosition, c), arrayModel.AxialGridPositions(i));
            }
            EXPECT_NEAR(sum, axialSpan, 1.0e-12);
        }
        for (Int i = 1; i <= n; ++i) {
            Real sum = 0.0;
            for (Int w = 1; w <= across; ++w) {
                const Int c = (i - 1) * across + w;
                sum += cells.Reals(kCellHalfToPreviousWidth, c) + cells.Reals(kCellHalfToNextWidth, c);
            }
            EXPECT_NEAR(sum, widthSpan, 1.0e-12);
        }
    }
}

// A stream with flow-direction code 4 gets no path: its side keeps Ifirst 0
// and its geometry side no sector.
TEST_F(GeneratedNetwork, NoPathForAStreamWithoutExchange) {
    Generate();
    ASSERT_FALSE(HasFatalFailure());
    arrayModel.Istream(kIstreamFlowDirection, 2) = kFlowNoExchange;
    Build();
    const NetworkModel& m = networkModel();
    EXPECT_EQ(m.Sides(2).Ifirst, 0);
    EXPECT_EQ(m.Paths(2).Ipath, 0);
    for (Int s = 1; s <= 3; ++s)
        if (arrayModel.IgeomSide(kIgeomSideStream, s) == 2) EXPECT_EQ(m.Sectors(s).Isector, 0);
    EXPECT_EQ(m.Sides(1).Ifirst, 1);
}

// A stream set in from an end: the cold stream's layers begin with an empty
// zone of 0.3 m, so its side leaves inside the core, from its outlet
// distributor after the empty zone. The
// grid straddles that boundary with two stations 1 mm either side; the side's
// last station is the one inside its span, and its outlet end point lies at
// the boundary itself, half the straddling step beyond it: the hot side runs
// on across the boundary and passes heat over the half of its step that lies
// within the cold side's span, and so must the cold side. The ends at the
// core's ends are stations.
TEST_F(GeneratedNetwork, AnEndInsideTheCoreLiesAtItsBoundary) {
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFExchangersInParallel) = 1;
    Stream(1, kHotStream, kFlowFromEndA);
    Stream(2, kColdStream, kFlowFromEndB);
    List(1, 4, fixtures::PlainList(1, {1.0}));
    List(2, 4, {{kEmptyZone, 1, 0.3}, {kOutletDistributor, 2, 0.1}, {kZone, 1, 0.7}, {kInletDistributor, 2, 0.1}});
    for (Int L = 1; L <= 2; ++L) am.AgeomLay(kAgeomLayLayerHeight, L) = 0.006;
    PrepareSideLayout(status);
    BuildAxialPositionLists(status);
    PrepareStreamGeometry(status);
    ASSERT_EQ(status(kRunErrors), 0);
    Build();
    ASSERT_FALSE(HasFatalFailure());
    const NetworkModel& m = networkModel();
    const SectorRecord& cold = m.Sectors(2);
    ASSERT_EQ(cold.Istream, 2);
    const Real edge = am.AxialBoundaries(am.SideGridRecords(kSideGridOutletReferenceBoundary, 2));
    const Real last = m.Points(cold.Ipoint2).Z_locatn;
    EXPECT_NEAR(edge, 0.35, 1e-12) << "the reference position of its outlet distributor";
    EXPECT_NEAR(last, edge + 0.001, 1e-12) << "the station inside the span";
    EXPECT_NEAR(cold.OutletHT.Z_locatn, edge, 1e-12);
    EXPECT_NEAR(cold.OutletHT.Z_path - m.Points(cold.Ipoint2).Z_path, 0.001, 1e-12);
    EXPECT_EQ(cold.InletHT.Z_locatn, m.Points(cold.Ipoint1).Z_locatn);
    EXPECT_EQ(cold.InletHT.Z_path, 0.0);
    const SectorRecord& hot = m.Sectors(1);
    EXPECT_EQ(hot.InletHT.Z_locatn, m.Points(hot.Ipoint1).Z_locatn);
    EXPECT_EQ(hot.OutletHT.Z_path, m.Points(hot.Ipoint2).Z_path);
    // The hot side's step across the boundary: from the station outside the
    // cold side's span to the one inside, 1 mm either side of it.
    const Int inside = m.Points(cold.Ipoint2).Info(kPointInfoAxialIndex);
    EXPECT_NEAR(am.AxialGridPositions(inside - 1), edge - 0.001, 1e-12);
}

// ---------------------------------------------------------------------------
// A short main fin between long distributors.

struct ShortZoneCase {
    const char* label;
    Real zone;    //!< [m] the main fin of both streams
    Real offset;  //!< [m] by which the cold stream's fin lies further from end A
    friend void PrintTo(const ShortZoneCase& c, std::ostream* os) { *os << c.label; }
};

class ShortZoneNetwork : public fixtures::LayoutFixture, public ::testing::WithParamInterface<ShortZoneCase> {
protected:
    void TearDown() override { ClearArrayModel(); }
};

// Stream 1 (hot, from end A, layer type 1) and stream 2 (cold, from end B,
// layer type 2), each with a short main fin (element 2) between distributors
// of about 0.2 m, its edges off the whole millimetre. The march takes each
// step at the mean of its two points: the points the element search puts in
// the fin, so taken, must cover the fin's own length, for either direction
// of flow. Before, the grid merged the fin's edges away (the fin had no point
// of its own, or one point whose steps reached 0.2 m into the distributors)
// and the search stepped over a fin under 0.5 mm.
TEST_P(ShortZoneNetwork, TheFinsPointsCoverItsOwnLength) {
    const ShortZoneCase& c = GetParam();
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFExchangersInParallel) = 1;
    Stream(1, kHotStream, kFlowFromEndA);
    Stream(2, kColdStream, kFlowFromEndB);
    List(1, 4, {{kInletDistributor, 1, 0.2003}, {kZone, 1, c.zone}, {kOutletDistributor, 1, 0.2 + c.offset}});
    List(2, 3, {{kOutletDistributor, 2, 0.2003 + c.offset}, {kZone, 1, c.zone}, {kInletDistributor, 2, 0.2}});
    for (Int L = 1; L <= 2; ++L) am.AgeomLay(kAgeomLayLayerHeight, L) = 0.006;
    PrepareSideLayout(status);
    BuildAxialPositionLists(status);
    PrepareStreamGeometry(status);
    ASSERT_EQ(status(kRunErrors), 0);
    InitialiseNetworkModel(0, status);
    BuildNetworkTopology(status);
    ASSERT_EQ(status(kRunErrors), 0);

    const NetworkModel& m = networkModel();
    for (Int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        const SectorRecord& sector = m.Sectors(s);
        ASSERT_EQ(sector.Isector, s);
        const auto inFin = [&](Int pt) { return m.Points(pt).Info(kPointInfoElementPosition) == 2 ? 1.0 : 0.0; };
        Real covered = 0.0;
        Int finPoints = 0;
        for (Int pt = sector.Ipoint1; pt <= sector.Ipoint2; ++pt) {
            finPoints += inFin(pt) > 0.0 ? 1 : 0;
            if (pt == sector.Ipoint1) continue;
            covered += 0.5 * (inFin(pt - 1) + inFin(pt)) * std::abs(m.Points(pt).Z_locatn - m.Points(pt - 1).Z_locatn);
        }
        EXPECT_NEAR(covered, c.zone, 1.0e-12);
        EXPECT_GE(finPoints, kShortZoneSteps);
    }
}

INSTANTIATE_TEST_SUITE_P(Fins, ShortZoneNetwork,
                         ::testing::Values(ShortZoneCase{"UnderHalfAMillimetre", 0.0004, 0.0},
                                           ShortZoneCase{"OneAndAHalfMillimetres", 0.0015, 0.0},
                                           ShortZoneCase{"FourMillimetres", 0.004, 0.0},
                                           ShortZoneCase{"ThirtyMillimetres", 0.03, 0.0},
                                           ShortZoneCase{"TwoFinsAMillimetreApart", 0.002, 0.001}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Staged grids.

class StagedGrid : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        ClearCellGrid();
    }
    void TearDown() override {
        ClearArrayModel();
        ClearCellGrid();
    }
    //! n stations at these positions [m].
    static void Stations(const std::vector<Real>& z) {
        gridCounts.words(kGridAxialPoints) = static_cast<Int>(z.size());
        for (std::size_t i = 0; i < z.size(); ++i) arrayModel.AxialGridPositions(static_cast<Int>(i) + 1) = z[i];
    }
};

// A repeated zone of 4 passes, 0.4 m long from 0.1 m, across an effective
// width of 1 m: pitch 0.1 m, r = 0.1, band 5 mm. Stations within 5 mm of an
// inner channel boundary carry a negative mark; direction code 2 numbers the
// channels from the far end; a station outside the element keeps its mark.
TEST_F(StagedGrid, ChannelMarksOfARepeatedZone) {
    const std::vector<Real> z{0.1, 0.103, 0.15, 0.1955, 0.2045, 0.25, 0.35, 0.45, 0.497, 0.5, 0.55};
    Stations(z);
    ArrayModel& am = arrayModel;
    am.AgeomPF(kAgeomPFEffectiveWidth) = 1.0;
    auto& lists = am.LayerElementLists;
    lists.Layer_ElementType(2, 1) = kRepeatedZone;
    lists.Layer_ElementNo(2, 1) = 4;
    lists.Layer_ElementLength(2, 1) = 0.4;
    lists.Layer_ElementDistance(2, 1) = 0.5;

    struct Case {
        Int direction;
        std::vector<Int> marks;
    };
    for (const Case& c : {Case{kFlowFromEndA, {1, 1, 1, -1, -2, 2, 3, 4, 4, 4, 77}},
                          Case{kFlowFromEndB, {4, 4, 4, -4, -3, 3, 2, 1, 1, 1, 77}}}) {
        StationMarks marks;
        marks(11) = 77;
        MarkDistributorChannels(2, 1, c.direction, marks);
        for (Int i = 1; i <= 11; ++i)
            EXPECT_EQ(marks(i), c.marks[i - 1]) << "direction " << c.direction << " z " << z[i - 1];
    }

    // A cross-flow pass is one channel; a plain zone marks nothing.
    lists.Layer_ElementType(2, 1) = kCrossflowPass;
    StationMarks one;
    MarkDistributorChannels(2, 1, kFlowFromEndA, one);
    for (Int i = 1; i <= 10; ++i) EXPECT_EQ(one(i), 1) << i;
    lists.Layer_ElementType(2, 1) = kZone;
    StationMarks none;
    MarkDistributorChannels(2, 1, kFlowFromEndA, none);
    for (Int i = 1; i <= 11; ++i) EXPECT_EQ(none(i), 0) << i;
}

// The fin conduction of uncovered points: 0.5 k n t / H with k interpolated
// between the conductivities at the two ends; generic layers read their own
// table; the second generic kind and generic fin-end code 2 conduct nothing;
// covered points and points of no station are left alone.
TEST_F(StagedGrid, EmptyLayerFinConduction) {
    Stations({0.0, 0.5, 1.0});
    ArrayModel& am = arrayModel;
    am.Aoption(kAoptionConductivityB) = 100.0;  // at end A
    am.Aoption(kAoptionConductivityA) = 200.0;  // at end B
    // Fin 1: corrugated, H 6 mm, t 0.2 mm, 500 fins/m. Fin 2: generic, H 8
    // mm, secondary thickness 0.3 mm, 400 subchannels/m.
    am.FinCodeTable(kFinCodeInternals, 1) = kCorrugatedFinInternals;
    am.FinDimensionTable(kFinHeight, 1) = 0.006;
    am.FinDimensionTable(kFinThickness, 1) = 0.0002;
    am.FinDimensionTable(kFinFrequency, 1) = 500.0;
    am.FinCodeTable(kFinCodeInternals, 2) = kFirstGenericInternals;
    am.GenericLayerTable(kGenericLayerHeight, 2) = 0.008;
    am.GenericLayerTable(kGenericSecAreaThickness, 2) = 0.0003;
    am.GenericLayerTable(kGenericSubchannels, 2) = 400.0;
    am.FinCodeTable(kFinCodeInternals, 3) = kSecondGenericInternals;
    am.FinDimensionTable(kFinHeight, 3) = 0.006;
    am.FinDimensionTable(kFinThickness, 3) = 0.0002;
    am.FinDimensionTable(kFinFrequency, 3) = 500.0;

    NetworkModel& m = networkModel();
    SolverControlBlock block;
    block.AxialPositionCount = 3;
    block.PointCount = 9;
    for (Int pt = 1; pt <= 9; ++pt) InitPointRecord(m.Points(pt));
    const auto stage = [&](Int pt, Int station, Int fin) {
        m.Points(pt).Info(kPointInfoAxialIndex) = station;
        m.Points(pt).Info(kPointInfoFinSlot) = fin;
    };
    stage(4, 1, 1);
    stage(5, 2, 1);
    stage(6, 3, 2);
    stage(7, 3, 3);
    stage(8, 0, 1);
    stage(9, 2, 1);
    m.Points(9).Isector = 1;
    ComputeEmptyLayerFinConduction(block, m.Points);
    EXPECT_NEAR(m.Points(4).HTC_secondary, 0.5 * 100.0 * 500.0 * 0.0002 / 0.006, 1.0e-9);
    EXPECT_NEAR(m.Points(5).HTC_secondary, 0.5 * 150.0 * 500.0 * 0.0002 / 0.006, 1.0e-9);
    EXPECT_NEAR(m.Points(6).HTC_secondary, 0.5 * 200.0 * 400.0 * 0.0003 / 0.008, 1.0e-9);
    EXPECT_EQ(m.Points(7).HTC_secondary, 0.0);
    EXPECT_EQ(m.Points(8).HTC_secondary, 0.0);
    EXPECT_EQ(m.Points(9).HTC_secondary, NotGivenReal);
    EXPECT_EQ(gridCounts.words(kGridAxialPoints), 3);

    am.GenericLayerCodes(kGenericFinEnds, 2) = kGenericFinEndsNotConducting;
    ComputeEmptyLayerFinConduction(block, m.Points);
    EXPECT_EQ(m.Points(6).HTC_secondary, 0.0);
}

// More cells than the cell grid holds are refused before any cell is
// written; the largest grid that fits is built whole.
TEST_F(StagedGrid, CellGridCapacity) {
    std::vector<Real> z(50);
    for (std::size_t i = 0; i < z.size(); ++i) z[i] = 0.01 * static_cast<Real>(i);
    Stations(z);
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFLayerGroups) = 1;
    NetworkModel& m = networkModel();
    SolverControlBlock block;
    block.AxialPositionCount = 50;

    am.OptionFlags(kOptionFlagsStepsAcross) = 51;  // 51 x 50 x 1 = 2550 cells
    EXPECT_THROW(BuildCellGrid(block, m.Sides, m.Sectors, m.Points), InternalError);
    EXPECT_EQ(cellGrid().CellCount, 0);
    EXPECT_EQ(cellGrid().Reals(kCellAxialPosition, 1), NotGivenReal);

    am.OptionFlags(kOptionFlagsStepsAcross) = 50;  // 2500 cells
    BuildCellGrid(block, m.Sides, m.Sectors, m.Points);
    EXPECT_EQ(cellGrid().CellCount, 2500);
    EXPECT_EQ(cellGrid().Reals(kCellAxialPosition, 2500), 0.49);
}

}  // namespace
}  // namespace pf
