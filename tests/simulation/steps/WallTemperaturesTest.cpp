// Tests of the wall temperatures: the tridiagonal solve against dense
// elimination, the local balance of one element against the series-resistance
// result, the flux limit, Fourier conduction along a wall, the mirror sheet,
// the end-point extrapolation, the heat-leak shares, the films taking the
// heat leak at its size and the cells of a split model.
#include "simulation/steps/WallTemperatures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "simulation/network/DistributeHeatLeak.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/AxialTemperatureEnvelopeWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/run/words/WallElementTableWords.hpp"
#include "stores/simulation/CellGrid.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

// ---------------------------------------------------------------------------
// The tridiagonal solve.

TEST(SolveTridiagonal, NoPositiveToleranceOrAZeroPivotIsSingular) {
    TridiagonalVector a{}, b{}, c{}, d{}, x{};
    for (Int k = 1; k <= 3; ++k) {
        b(k) = 2.0;
        d(k) = 1.0;
    }
    Int status = kTridiagonalSolved;
    for (Real eps : {0.0, -1e-6}) {
        TridiagonalVector bb = b, dd = d;
        SolveTridiagonal(a, bb, c, dd, 1, 3, eps, x, status);
        EXPECT_EQ(status, kTridiagonalSingular) << eps;
        EXPECT_EQ(x(1), 0.0);  // nothing solved
    }
    // A first row without diagonal.
    TridiagonalVector bb = b, dd = d;
    bb(1) = 0.0;
    SolveTridiagonal(a, bb, c, dd, 1, 3, 1e-6, x, status);
    EXPECT_EQ(status, kTridiagonalSingular);
    // A pivot eliminated to zero on the way: rows (1 1; 1 1 ...).
    TridiagonalVector a2{}, b2{}, c2{}, d2{};
    b2(1) = 1.0, c2(1) = 1.0, a2(2) = 1.0, b2(2) = 1.0, c2(2) = 1.0, a2(3) = 1.0, b2(3) = 1.0;
    SolveTridiagonal(a2, b2, c2, d2, 1, 3, 1e-6, x, status);
    EXPECT_EQ(status, kTridiagonalSingular);
}

TEST(SolveTridiagonal, AgreesWithDenseEliminationOnAnOffsetRange) {
    // An unsymmetric, diagonally dominant system on rows 3 to 9, solved
    // independently by Gaussian elimination with partial pivoting.
    constexpr Int first = 3, last = 9, n = last - first + 1;
    TridiagonalVector a{}, b{}, c{}, d{}, x{};
    double dense[n][n + 1] = {};
    for (Int k = first; k <= last; ++k) {
        const double s = static_cast<double>(k);
        a(k) = k > first ? -0.3 * s : 0.0;
        c(k) = k < last ? -0.7 + 0.1 * s : 0.0;
        b(k) = 4.0 + std::sin(s);
        d(k) = std::cos(3.0 * s) * 100.0;
        const Int r = k - first;
        if (k > first) dense[r][r - 1] = a(k);
        dense[r][r] = b(k);
        if (k < last) dense[r][r + 1] = c(k);
        dense[r][n] = d(k);
    }
    for (Int col = 0; col < n; ++col) {
        Int pivot = col;
        for (Int r = col + 1; r < n; ++r)
            if (std::abs(dense[r][col]) > std::abs(dense[pivot][col])) pivot = r;
        for (Int j = 0; j <= n; ++j) std::swap(dense[col][j], dense[pivot][j]);
        for (Int r = col + 1; r < n; ++r) {
            const double m = dense[r][col] / dense[col][col];
            for (Int j = col; j <= n; ++j) dense[r][j] -= m * dense[col][j];
        }
    }
    double expected[n];
    for (Int r = n - 1; r >= 0; --r) {
        double sum = dense[r][n];
        for (Int j = r + 1; j < n; ++j) sum -= dense[r][j] * expected[j];
        expected[r] = sum / dense[r][r];
    }
    Int status = kTridiagonalSingular;
    SolveTridiagonal(a, b, c, d, first, last, 1e-6, x, status);
    ASSERT_EQ(status, kTridiagonalSolved);
    for (Int k = first; k <= last; ++k) EXPECT_NEAR(x(k), expected[k - first], 1e-12) << k;
}

// ---------------------------------------------------------------------------
// Small hand-built stacks.

class WallFixture : public ::testing::Test {
protected:
    NetworkModel& m = networkModel();
    SolverControlBlock& control = m.Control;

    void SetUp() override {
        fixtures::ResetPathTables();
        for (Int s = 1; s <= 2; ++s) InitSideRecord(m.Sides(s));
        ClearCellGrid();
        ArrayModel& am = arrayModel;
        am.AgeomPF(kAgeomPFEffectiveWidth) = 1.0;
        am.AgeomPF(kAgeomPFStackHeight) = 0.5;
        am.AgeomPF(kAgeomPFConductionCrossSection) = 0.01;
        am.IgeomPF(kIgeomPFExchangersInParallel) = 1;
        am.IgeomPF(kIgeomPFMetal) = 1;
        am.IgeomPF(kIgeomPFSymmetry) = kNoSymmetry;
        am.Ioption(kIoptionLongitudinalConduction) = kNoLongitudinalConduction;
        control.LayerGroupCount = 1;
        control.WidthPositionCount = 1;
        control.CellsPerLayerGroup = 0;
    }
    void TearDown() override { fixtures::ResetPathTables(); }

    //! N elements at the positions z, each heading a stack (points N + 1 ...).
    void Grid(std::initializer_list<Real> z) {
        Int i = 0;
        for (Real position : z) arrayModel.AxialGridPositions(++i) = position;
        control.AxialPositionCount = i;
        gridCounts.words(kGridAxialPoints) = i;
        for (Int k = 1; k <= i; ++k) {
            arrayModel.AxialTemperatureEnvelope(kAxialStationHeatLeak, k) = 0.0;
            m.Points(k).HeatLeakShare = 0.0;
            arrayModel.AxialGridPointRecords(kGridPointCoverage, k) = kCoverageBoth;
        }
    }

    //! A fluid point of stream `stream` (sector = stream) stacked on element i.
    PointRecord& Stack(Int i, Int point, Int stream, Real h, Real areaL, Real T) {
        Int last = i;
        while (m.Points(last).Iother != 0) last = m.Points(last).Iother;
        m.Points(last).Iother = point;
        PointRecord& p = m.Points(point);
        p.Ipoint = point;
        p.Isector = stream;
        p.HTC_stream = h;
        p.HTC_secondary = 0.0;
        p.AreaL = areaL;
        p.HeatLeakShare = 0.0;
        p.PointFlowState.Temperature = T;
        m.Sectors(stream).Istream = stream;
        m.Sides(stream).AreaHT = 1.0;
        m.Sides(stream).QLoadTarget = 1e9;
        return p;
    }

    //! Point `number` of sector `sector`: a film of 100 W/(m2 K) over areaL
    //! [m2 per metre of its path], fluid at T [K], at path coordinate z [m].
    PointRecord& SectorPoint(Int number, Int sector, Real areaL, Real T, Real z) {
        PointRecord& p = m.Points(number);
        p.Ipoint = number;
        p.Isector = sector;
        p.HTC_stream = 100.0;
        p.AreaL = areaL;
        p.PointFlowState.Temperature = T;
        p.Z_path = z;
        return p;
    }

    //! Sector s of stream `stream` over points first..last, its end records
    //! at path coordinates zIn and zOut [m]; the streams' flux limits far off.
    void PathSector(Int s, Int stream, Int first, Int last, Real zIn, Real zOut) {
        SectorRecord& sector = m.Sectors(s);
        sector.Istream = stream;
        sector.Ipoint1 = first;
        sector.Ipoint2 = last;
        sector.InletHT.Z_path = zIn;
        sector.OutletHT.Z_path = zOut;
        m.Sides(stream).AreaHT = 1.0;
        m.Sides(stream).QLoadTarget = 1e9;
    }

    void Solve() { SolveWallTemperatures(control, m.Sides, m.Sectors, m.Points); }
};

TEST_F(WallFixture, OneElementBetweenTwoFluidsIsTheSeriesResistanceResult) {
    // Two films in parallel onto one wall node: Tw = (h1 A1 T1 + h2 A2 T2) /
    // (h1 A1 + h2 A2), and with a heat leak Q into the node (sum hA T + Q) /
    // sum hA (steady energy balance of the node), all per metre of the
    // exchanger: the films' A' are per metre, and so is the leak of an
    // element 0.2 m long (half the way to its neighbour), Q / 0.2 m.
    Grid({0.0, 0.4});
    Stack(1, 11, 1, 500.0, 2.0, 300.0);
    Stack(1, 12, 2, 200.0, 1.5, 250.0);
    Solve();
    const Real expected = (500.0 * 2.0 * 300.0 + 200.0 * 1.5 * 250.0) / (500.0 * 2.0 + 200.0 * 1.5);
    EXPECT_NEAR(m.Points(11).WallTemperature, expected, 1e-9);
    EXPECT_NEAR(m.Points(12).WallTemperature, expected, 1e-9);
    EXPECT_NEAR(m.Points(11).HeatFlux, 500.0 * (expected - 300.0), 1e-6);
    EXPECT_NEAR(m.Points(12).WallSuperheat, expected - 250.0, 1e-9);
    EXPECT_EQ(m.Points(12).WallFaceTemperatureDifference, 0.0);
    EXPECT_NEAR(cellGrid().Reals(kCellWallTemperature, 1), expected, 1e-9);

    arrayModel.WallElementTable(kWallHeatLeak, 1) = 26.0;  // 130 W/m
    Solve();
    EXPECT_NEAR(m.Points(11).WallTemperature, (500.0 * 2.0 * 300.0 + 200.0 * 1.5 * 250.0 + 130.0) / 1300.0, 1e-9);
}

// A side that ends inside the core (stream 2, from station 3 to station 2)
// has its outlet end point at its boundary, half the grid's step across it
// beyond its last point; stream 1 runs on across the boundary, from station
// 1, where it is alone on its wall and passes nothing, to station 2. The end
// point takes its last point's wall values, not a linear extrapolation of
// its two points: the heat stream 1 passes over its step across the
// boundary (the trapezoid of its two fluxes over 2 mm) is then what stream 2
// takes over its half of it (1 mm at the end's flux and the point's), and
// the wall stays balanced. An end point between its points (or at its
// nearest one) keeps the extrapolation.
TEST_F(WallFixture, AnEndBeyondItsNearestPointTakesItsValuesAndKeepsTheStepBalanced) {
    Grid({0.0, 0.002, 0.05});
    Stack(1, 11, 1, 100.0, 1.0, 380.0).Z_path = 0.0;
    Stack(2, 12, 1, 100.0, 1.0, 379.0).Z_path = 0.002;
    Stack(3, 13, 1, 100.0, 1.0, 370.0).Z_path = 0.05;
    Stack(3, 22, 2, 100.0, 1.0, 340.0).Z_path = 0.0;
    Stack(2, 23, 2, 100.0, 1.0, 360.0).Z_path = 0.048;
    PathSector(1, 1, 11, 13, 0.0, 0.05);
    PathSector(2, 2, 22, 23, 0.0, 0.049);
    control.SectorCount = 2;
    Solve();
    const SectorRecord& cold = m.Sectors(2);
    const PointRecord& last = m.Points(23);
    EXPECT_EQ(m.Points(11).HeatFlux, 0.0);
    EXPECT_EQ(cold.OutletHT.HeatFlux, last.HeatFlux);
    EXPECT_EQ(cold.OutletHT.WallTemperature, last.WallTemperature);
    const Real hotStep = 0.5 * (m.Points(11).HeatFlux + m.Points(12).HeatFlux) * 0.002;
    const Real coldStep = 0.5 * (last.HeatFlux + cold.OutletHT.HeatFlux) * 0.001;
    EXPECT_NEAR(hotStep + coldStep, 0.0, 1e-12 * std::abs(hotStep));
    EXPECT_NE(m.Points(22).HeatFlux, last.HeatFlux);
    EXPECT_EQ(cold.InletHT.HeatFlux, m.Points(22).HeatFlux);  // at its nearest point

    m.Sectors(2).OutletHT.Z_path = 0.04;  // between the two points: linear
    Solve();
    EXPECT_NEAR(cold.OutletHT.HeatFlux, last.HeatFlux + (m.Points(22).HeatFlux - last.HeatFlux) / 6.0, 1e-9);
}

TEST_F(WallFixture, HeatFluxIsCutAtAHundredTimesTheSidesTargetFlux) {
    Grid({0.0});
    Stack(1, 11, 1, 500.0, 1.0, 300.0);
    Stack(1, 12, 2, 500.0, 1.0, 200.0);
    m.Sides(1).QLoadTarget = -20.0;  // target flux 10 W/m2 over 2 m2
    m.Sides(1).AreaHT = 2.0;
    Solve();  // Tw = 250 K: an uncut flux of -25000 W/m2
    EXPECT_DOUBLE_EQ(m.Points(11).HeatFlux, -1000.0);
    EXPECT_DOUBLE_EQ(m.Points(12).HeatFlux, 25000.0);
}

TEST_F(WallFixture, HeatFluxIsNeverCutBelowWhatItsFilmPassesAcrossTheInletSpan) {
    // Once the brakes are released, a stream whose net load is small (a tenth
    // of a watt per square metre here) takes h (Tw - T) wherever the
    // difference lies within the span of the inlets: cutting it would leave
    // the wall's balance at the point open, and the hot and cold duties
    // apart. The solve returns the points it cut.
    struct Case {
        const char* what;
        Real inlet1, inlet2, inlet3;  // [K]; side 3 takes no part
        Int released;
        Real expectedFlux;  // point 11 [W/m2]
        Int cuts;
    };
    const Case cases[] = {
        {"inlets 100 K apart: the uncut flux", 300.0, 200.0, 1000.0, 1, -25000.0, 0},
        {"inlets 20 K apart: cut at the film across 20 K", 290.0, 270.0, 100.0, 1, -10000.0, 1},
        {"one inlet known: the target's cut", 290.0, NotGivenReal, 100.0, 1, -10.0, 1},
        {"brakes on: the target's cut", 300.0, 200.0, 1000.0, 0, -10.0, 1},
    };
    Grid({0.0});
    Stack(1, 11, 1, 500.0, 1.0, 300.0);
    Stack(1, 12, 2, 500.0, 1.0, 200.0);
    InitSideRecord(m.Sides(3));
    control.SideCount = 3;
    for (const Case& c : cases) {
        control.Phase.BrakesReleased = c.released == 1;
        const Real inlets[] = {c.inlet1, c.inlet2, c.inlet3};
        for (Int k = 1; k <= 3; ++k) {
            m.Sides(k).Ifirst = k <= 2 ? 1 : 0;
            m.Sides(k).InletState.Temperature = inlets[k - 1];
        }
        m.Sides(1).QLoadTarget = -0.2;  // target flux 0.1 W/m2 over 2 m2: a cut at 10 W/m2
        m.Sides(1).AreaHT = 2.0;
        m.Sides(2).QLoadTarget = 2000.0;  // a cut at 100000 W/m2
        m.Sides(2).AreaHT = 2.0;
        EXPECT_EQ(SolveWallTemperatures(control, m.Sides, m.Sectors, m.Points), c.cuts) << c.what;  // Tw = 250 K
        EXPECT_DOUBLE_EQ(m.Points(11).HeatFlux, c.expectedFlux) << c.what;
        EXPECT_DOUBLE_EQ(m.Points(12).HeatFlux, 25000.0) << c.what;  // within its own target's cut
    }
}

TEST_F(WallFixture, ConductionOnlyWallIsLinearAndConservesEnergy) {
    // Fourier: without films or leaks inside, the steady temperature along a
    // uniform wall is linear in position, whatever the spacing of the grid;
    // the two end elements are held near 400 K and 100 K by strong films.
    arrayModel.Ioption(kIoptionLongitudinalConduction) = 1;
    Grid({0.0, 0.1, 0.25, 0.3, 0.6, 1.0});
    const Int N = control.AxialPositionCount;
    for (Int i = 1; i <= N; ++i) {
        arrayModel.WallElementTable(kWallAxialConductance, i) = 2.0;
        arrayModel.WallElementTable(kWallHeatLeak, i) = 0.0;
        arrayModel.WallElementTable(kWallTemperature, i) = 250.0;
    }
    Stack(1, 11, 1, 1e4, 1.0, 400.0);
    Stack(N, 12, 2, 1e4, 1.0, 100.0);
    Solve();
    const auto Tw = [&](Int i) { return arrayModel.WallElementTable(kWallTemperature, i); };
    const auto z = [&](Int i) { return arrayModel.AxialGridPositions(i); };
    EXPECT_GT(Tw(1), 390.0);
    EXPECT_LT(Tw(N), 110.0);
    for (Int i = 2; i < N; ++i) EXPECT_NEAR(Tw(i), Tw(1) + (Tw(N) - Tw(1)) * (z(i) - z(1)) / (z(N) - z(1)), 1e-8) << i;

    // With heat leaks, the net heat of the elements adds up to the leaks.
    for (Int i = 1; i <= N; ++i) arrayModel.WallElementTable(kWallHeatLeak, i) = 10.0 * static_cast<Real>(i);
    Solve();
    Real leak = 0.0, net = 0.0;
    for (Int i = 1; i <= N; ++i) {
        leak += arrayModel.WallElementTable(kWallHeatLeak, i);
        net += arrayModel.WallElementTable(kWallNetHeat, i);
    }
    EXPECT_NEAR(net, leak, 1e-9);
    EXPECT_NE(arrayModel.WallElementTable(kWallNetHeat, 1), 10.0);  // conduction moved heat
}

// The march weighs each element's film heat over half of each step beside
// it (the trapezoid), so the conduction must move heat between elements as
// the same lengths weigh it, or the films of the two streams take in
// different heats: on a short core's grid of steps of 1 and 2 mm, an end
// element's row taken over 1 mm where its half step is 0.5 mm left the hot
// and cold loads of a gas-heated liquid 1.1e-3 apart, settled, and the run
// ended 441. A hot stream cooling along the wall against a cold one at
// 300 K, with steps of 2, 1, 2, 1 and 0.5 mm: the heat the hot films give
// the wall, weighed by the half steps, is the heat the cold films take.
TEST_F(WallFixture, ConductionKeepsTheFilmsHeatsEqualAsTheMarchWeighsThem) {
    arrayModel.Ioption(kIoptionLongitudinalConduction) = 1;
    Grid({0.0, 0.002, 0.003, 0.005, 0.006, 0.0065});
    const Int N = control.AxialPositionCount;
    for (Int i = 1; i <= N; ++i) {
        arrayModel.WallElementTable(kWallAxialConductance, i) = 0.05;
        arrayModel.WallElementTable(kWallHeatLeak, i) = 0.0;
        arrayModel.WallElementTable(kWallTemperature, i) = 350.0;
        Stack(i, 10 + i, 1, 100.0, 1.0, 400.0 - 10.0 * static_cast<Real>(i));
        Stack(i, 20 + i, 2, 150.0, 1.0, 300.0);
    }
    Solve();
    const auto z = [&](Int i) { return arrayModel.AxialGridPositions(i); };
    Real hot = 0.0;
    Real cold = 0.0;
    for (Int i = 1; i <= N; ++i) {
        const Real half = 0.5 * ((i < N ? z(i + 1) - z(i) : 0.0) + (i > 1 ? z(i) - z(i - 1) : 0.0));
        const Real Tw = arrayModel.WallElementTable(kWallTemperature, i);
        hot += half * 100.0 * (m.Points(10 + i).PointFlowState.Temperature - Tw);
        cold += half * 150.0 * (Tw - 300.0);
    }
    EXPECT_GT(std::abs(arrayModel.WallElementTable(kWallNetHeat, 1)), 1e-3);  // conduction moved heat
    EXPECT_NEAR(hot, cold, 1e-9 * cold);
}

TEST_F(WallFixture, ASingularConductionSystemKeepsTheLocalBalance) {
    // No films anywhere and no conductance: every pivot is 0.
    arrayModel.Ioption(kIoptionLongitudinalConduction) = 1;
    Grid({0.0, 0.5});
    for (Int i = 1; i <= 2; ++i) {
        arrayModel.WallElementTable(kWallAxialConductance, i) = 0.0;
        arrayModel.WallElementTable(kWallHeatLeak, i) = 0.0;
        arrayModel.WallElementTable(kWallTemperature, i) = 123.0;
    }
    arrayModel.Aoption(kAoptionHighestInletTemperature) = 300.0;
    Solve();
    EXPECT_EQ(arrayModel.WallElementTable(kWallTemperature, 1), 123.0);
    EXPECT_EQ(arrayModel.WallElementTable(kWallNetHeat, 2), 0.0);
}

// A model split into cells: element 1 (of two, 1 m apart) has two cells
// across the width, each with a point of a hot sector along the length
// (area per metre of length) and of a cold cross-flow strip (area per metre
// of width, its points 0.5 m apart). Each cell's wall is the balance of its
// own films, the strip's area taken back to the cell's 0.5 m of length; the
// layer type's own point at the element, which no longer carries flow, has
// no say.
TEST_F(WallFixture, SplitModelGivesEachCellTheBalanceOfItsOwnFilms) {
    Grid({0.0, 1.0});
    control.WidthPositionCount = 2;
    control.CellsPerLayerGroup = 4;
    Stack(1, 11, 1, 100.0, 5.0, 900.0);  // the unsplit point: stale
    CellGrid& cells = cellGrid();
    const Real hotT[] = {400.0, 380.0}, coldT[] = {300.0, 340.0};
    for (Int w = 1; w <= 2; ++w) {
        // Hot sector w (points 20 + 2w - 1 at element 1 and 20 + 2w at element 2).
        const Int first = 20 + 2 * w - 1;
        PathSector(w, 1, first, first + 1, 0.0, 1.0);
        SectorPoint(first, w, 2.0, hotT[w - 1], 0.0).Iother = 30 + w;
        SectorPoint(first + 1, w, 2.0, hotT[w - 1], 1.0);
        SectorPoint(30 + w, 3, 0.4, coldT[w - 1], 0.5 * static_cast<Real>(w - 1));
        cells.Integers(kCellFirstPoint, w) = first;
        cells.Reals(kCellHalfToPrevious, w) = 0.0;
        cells.Reals(kCellHalfToNext, w) = 0.5;
    }
    // The cold strip of element 1: across the width, 0.5 m from point to point.
    PathSector(3, 2, 31, 32, 0.0, 0.5);
    Solve();
    // Per metre of length: hot 100 x 2, cold 100 x 0.4 x (0.25 m / 0.5 m).
    const Real hotFilm = 200.0, coldFilm = 20.0;
    for (Int w = 1; w <= 2; ++w) {
        const Real expected = (hotFilm * hotT[w - 1] + coldFilm * coldT[w - 1]) / (hotFilm + coldFilm);
        EXPECT_NEAR(m.Points(20 + 2 * w - 1).WallTemperature, expected, 1e-9) << "cell " << w;
        EXPECT_NEAR(m.Points(30 + w).WallTemperature, expected, 1e-9) << "cell " << w;
        EXPECT_NEAR(m.Points(30 + w).HeatFlux, 100.0 * (expected - coldT[w - 1]), 1e-6) << "cell " << w;
        EXPECT_NEAR(cells.Reals(kCellWallTemperature, w), expected, 1e-9) << "cell " << w;
    }

    // A heat leak into the element lifts every cell's wall alike, so that
    // the cells' films take it up together: sum of hA' (Tw - T) over the
    // element's 0.5 m = leak.
    arrayModel.WallElementTable(kWallHeatLeak, 1) = 88.0;
    Solve();
    Real absorbed = 0.0;
    for (Int w = 1; w <= 2; ++w) {
        const Real Tw = m.Points(30 + w).WallTemperature;
        EXPECT_EQ(m.Points(20 + 2 * w - 1).WallTemperature, Tw);
        absorbed += (hotFilm * (Tw - hotT[w - 1]) + coldFilm * (Tw - coldT[w - 1])) * 0.5;
    }
    EXPECT_NEAR(absorbed, 88.0, 1e-9);
}

TEST_F(WallFixture, MirrorTwoSheetTakesTheSheetBelowAndDoublesTheLastFilm) {
    // Two layers without fins (S = 0), mirrored about the last sheet: sheet 1
    // balances layer 1's film and its leak, sheet 2 both films (the last one
    // doubled, standing for its mirror image) and sheet 3 equals sheet 2.
    control.LayerByLayerWord = kSolverLayerByLayerActive;
    arrayModel.IgeomPF(kIgeomPFSymmetry) = kMirrored;
    Grid({0.0});
    Stack(1, 11, 1, 400.0, 1.0, 300.0);
    Stack(1, 12, 2, 100.0, 1.0, 200.0);
    m.Points(1).HeatLeakShare = 10.0;  // W = 1: A(1) = 10 W/m
    m.Points(12).HeatLeakShare = 5.0;  // A(3), unused by the mirror sheet
    Solve();
    const Real H1 = 0.5 * 400.0, H2 = 2.0 * 0.5 * 100.0;
    const Real T1 = (H1 * 300.0 + 10.0) / H1;
    const Real T2 = (H2 * 200.0 + H1 * 300.0 + 0.0) / (H1 + H2);
    EXPECT_NEAR(m.Points(1).WallTemperature, T1, 1e-9);
    EXPECT_NEAR(m.Points(11).WallFaceTemperature1, T1, 1e-9);
    EXPECT_NEAR(m.Points(11).WallFaceTemperature2, T2, 1e-9);
    EXPECT_NEAR(m.Points(12).WallFaceTemperature2, T2, 1e-9);
    EXPECT_NEAR(m.Points(12).WallTemperature, T2, 1e-9);
    EXPECT_NEAR(m.Points(11).WallFaceTemperatureDifference, T1 - T2, 1e-9);
}

struct EndCase {
    const char* label;
    Real zEnd;  // path coordinate of the end point (a at 0.1)
    Real zB;    // path coordinate of b
    Real TwA, TwB, qA, qB;
    Real Tw, q;  // expected
};

class EndExtrapolation : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndExtrapolation, StaysNearTheTwoNearestPoints) {
    const EndCase& c = GetParam();
    PointRecord a, b, end;
    a.Z_path = 0.1, b.Z_path = c.zB, end.Z_path = c.zEnd;
    a.WallTemperature = c.TwA, b.WallTemperature = c.TwB;
    a.HeatFlux = c.qA, b.HeatFlux = c.qB;
    a.WallFaceTemperature1 = c.TwA + 3.0, b.WallFaceTemperature1 = c.TwB + 1.0;
    ExtrapolateEndWallValues(a, b, end, true);
    EXPECT_NEAR(end.WallTemperature, c.Tw, 1e-9);
    EXPECT_NEAR(end.HeatFlux, c.q, 1e-9);
    // The sheet offset: 3 K at a, 1 K at b, extrapolated within 1 K of that range.
    const Real offset = end.WallFaceTemperature1 - end.WallTemperature;
    EXPECT_NEAR(end.WallTemperature - end.WallFaceTemperature2, offset, 1e-9);
    EXPECT_GE(offset, 0.0 - 1e-12);
    EXPECT_LE(offset, 4.0 + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndExtrapolation,
    ::testing::Values(EndCase{"Linear", 0.05, 0.2, 300.0, 302.0, 1000.0, 1100.0, 299.0, 950.0},
                      EndCase{"TemperatureHeldOneKelvinOut", 0.0, 0.2, 300.0, 310.0, 1000.0, 1000.0, 299.0, 1000.0},
                      EndCase{"FluxHeldWithinTwentyPercent", 0.0, 0.2, 300.0, 300.0, 1000.0, 2000.0, 300.0, 800.0},
                      EndCase{"NegativeFluxHeldToo", 0.0, 0.2, 300.0, 300.0, -1000.0, -2000.0, 300.0, -800.0},
                      EndCase{"CoincidentPointsTakeTheNearer", 0.0, 0.1005, 300.0, 280.0, 500.0, 900.0, 300.0, 500.0}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Heat-leak shares.

TEST_F(WallFixture, SheetSharesAddUpToTheLeakOfOneParallelUnit) {
    // Mirror pattern 1: the cap share Q W / P at the two outer sheets and
    // 2 Q H / (P layers) per sheet; with one unit in parallel they add up to Q.
    ArrayModel& am = arrayModel;
    Grid({0.0, 0.2, 0.6});
    am.AxialTemperatureEnvelope(kAxialStationHeatLeak, 2) = 50.0;  // [W/m] over 0.3 m
    am.IgeomPF(kIgeomPFLayers) = 4;
    TridiagonalVector shares{};
    Real total = 0.0;
    DistributeElementHeatLeak(2, 5, shares, total);
    EXPECT_DOUBLE_EQ(total, 15.0);
    Real sum = 0.0;
    for (Int j = 1; j <= 5; ++j) sum += shares(j);
    EXPECT_NEAR(sum, 15.0, 1e-12);
    const Real P = 2.0 * 1.5;
    EXPECT_NEAR(shares(1), 15.0 * 1.0 / P + 0.5 * 2.0 * 15.0 * 0.5 / (P * 4.0), 1e-12);
    // Mirrored: the first and inner sheets doubled, the last sheet one sheet's
    // share (2) or two (3).
    const Real b = 2.0 * 15.0 * 0.5 / (P * 4.0);
    am.IgeomPF(kIgeomPFSymmetry) = kMirrored;
    DistributeElementHeatLeak(2, 5, shares, total);
    EXPECT_NEAR(shares(3), 2.0 * b, 1e-12);
    EXPECT_NEAR(shares(5), b, 1e-12);
    am.IgeomPF(kIgeomPFSymmetry) = kMirroredDoubled;
    DistributeElementHeatLeak(2, 5, shares, total);
    EXPECT_NEAR(shares(5), 2.0 * b, 1e-12);
}

TEST_F(WallFixture, ElementLeaksAddUpToTheExchangersHeatLeak) {
    // The station table holds W/m; the elements' W add up to Calc_HeatLeak.
    ArrayModel& am = arrayModel;
    Grid({0.0, 0.1, 0.35, 0.5, 0.9, 1.2});
    am.Aoption(kAoptionHeatLeak) = 250.0;
    am.Aoption(kAoptionHeatLeakUniformity) = 0.4;
    DistributeHeatLeak();
    ComputeWallElementConductances(control, m.Points);
    Real sum = 0.0;
    for (Int i = 1; i <= control.AxialPositionCount; ++i) sum += am.WallElementTable(kWallHeatLeak, i);
    EXPECT_NEAR(sum, 250.0, 1e-9);
    // No axial conduction: no conductance written.
    EXPECT_EQ(am.WallElementTable(kWallAxialConductance, 1), NotGivenReal);
}

// The films of every stack take its element's heat leak per metre of the
// element, as their A' is per metre: over the wall, each element weighed by
// its length (half the way to each neighbour, as the march's trapezoid
// weighs its points), the heat the films pass, the sum of A' q, adds up to
// the exchanger's leak, with or without axial conduction (which moves heat
// between the elements and adds up to nothing over them) and layer by layer
// (the sheets taking their shares of the leak). Two streams of different
// films and temperatures in each stack, on a grid of unequal steps. Taken
// per element instead, the films passed the leak times each element's
// length again.
struct LeakCase {
    const char* label;
    bool conduction;
    bool layered;
    friend void PrintTo(const LeakCase& c, std::ostream* os) { *os << c.label; }
};

class FilmsTakeTheLeak : public WallFixture, public ::testing::WithParamInterface<LeakCase> {};

TEST_P(FilmsTakeTheLeak, OverTheWallTheyPassTheExchangersLeak) {
    const LeakCase& c = GetParam();
    ArrayModel& am = arrayModel;
    if (c.conduction) am.Ioption(kIoptionLongitudinalConduction) = 1;
    if (c.layered) {
        control.LayerByLayerWord = kSolverLayerByLayerActive;
        am.IgeomPF(kIgeomPFPatternLayers) = 2;
    }
    am.IgeomPF(kIgeomPFLayers) = 2;
    am.Aoption(kAoptionHeatLeak) = 250.0;
    am.Aoption(kAoptionHeatLeakUniformity) = 0.4;
    am.Aoption(kAoptionHighestInletTemperature) = 300.0;
    Grid({0.0, 0.1, 0.35, 0.5, 0.9, 1.2});
    const Int N = control.AxialPositionCount;
    Int point = 10;
    for (Int i = 1; i <= N; ++i) {
        Stack(i, ++point, 1, 300.0, 1.0, 380.0 - 10.0 * static_cast<Real>(i));
        Stack(i, ++point, 2, 120.0, 1.5, 250.0 + 5.0 * static_cast<Real>(i));
    }
    DistributeHeatLeak();
    ComputeWallElementConductances(control, m.Points);
    Solve();
    Real passed = 0.0;
    for (Int i = 1; i <= N; ++i)
        for (Int p = m.Points(i).Iother; p != 0; p = m.Points(p).Iother)
            passed += ElementLength(i) * m.Points(p).AreaL * m.Points(p).HeatFlux;
    EXPECT_NEAR(passed, 250.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(WallTemperatures, FilmsTakeTheLeak,
                         ::testing::Values(LeakCase{"localBalance", false, false},
                                           LeakCase{"axialConduction", true, false},
                                           LeakCase{"layerByLayer", false, true},
                                           LeakCase{"layerByLayerWithConduction", true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WallFixture, LayerByLayerSharesRestartFromTheLeakAtEverySolve) {
    // Twenty solves of a conducting layered wall: the shares of each stack are
    // its leak's shares plus that solve's net conduction, both per unit of the
    // element's length (as the films' terms of the sheets' balances are), not
    // an ever-growing sum; over the wall, each element's length weighing its
    // shares, the conduction adds up to nothing and the leaks to the
    // exchanger's.
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionLongitudinalConduction) = 1;
    am.IgeomPF(kIgeomPFLayers) = 2;
    am.IgeomPF(kIgeomPFPatternLayers) = 2;
    am.Aoption(kAoptionHeatLeak) = 90.0;
    am.Aoption(kAoptionHeatLeakUniformity) = 0.2;
    am.Aoption(kAoptionHighestInletTemperature) = 300.0;
    control.LayerByLayerWord = kSolverLayerByLayerActive;
    Grid({0.0, 0.3, 0.6, 1.0});
    const Int N = control.AxialPositionCount;
    Int point = 10;
    for (Int i = 1; i <= N; ++i) {
        Stack(i, ++point, 1, 300.0, 1.0, 280.0 + 10.0 * static_cast<Real>(i));
        Stack(i, ++point, 2, 200.0, 1.0, 250.0 - 5.0 * static_cast<Real>(i));
    }
    DistributeHeatLeak();
    ComputeWallElementConductances(control, m.Points);
    const auto stackSum = [&](Int i) {
        Real sum = m.Points(i).HeatLeakShare;
        for (Int p = m.Points(i).Iother; p != 0; p = m.Points(p).Iother) sum += m.Points(p).HeatLeakShare;
        return sum;  // W = 1
    };
    const Real lengths[] = {0.15, 0.3, 0.35, 0.2};  // half the intervals beside each element [m]
    for (Int iteration = 1; iteration <= 20; ++iteration) {
        Solve();
        Real leaks = 0.0;
        Real conducted = 0.0;
        for (Int i = 1; i <= N; ++i) {
            const Real leak = am.WallElementTable(kWallHeatLeak, i);
            const Real net = am.WallElementTable(kWallNetHeat, i) - leak;
            const Real length = lengths[static_cast<std::size_t>(i - 1)];
            EXPECT_NEAR(stackSum(i) * length, leak + net, 1e-9) << i << " at " << iteration;
            leaks += leak;
            conducted += stackSum(i) * length - leak;
        }
        EXPECT_NEAR(leaks, 90.0, 1e-9) << iteration;
        EXPECT_NEAR(conducted, 0.0, 1e-9) << iteration;
    }
    EXPECT_GT(std::abs(am.WallElementTable(kWallNetHeat, 1) - am.WallElementTable(kWallHeatLeak, 1)), 1e-3);
}

// The middle element (of three, at 0, 0.4 and 1 m: a cell 0.2 + 0.3 m long)
// of a model split into two cells across an effective width of 2 m. Each
// cell has a point of a hot sector along the length (100 W/(m2 K) x 2 m2 per
// metre, its stretch of path the cell's 0.5 m) and a point of one cold strip
// across the width (100 W/(m2 K) x 0.4 m2 per metre of width) at 0.6 m and
// 1.6 m of the strip's 2 m. A strip point's stretch is half the way to each
// neighbour, the strip's ends at its ends: 0.8 m and 0.7 m, taken back to the
// cell's 0.5 m of length: cold films of 64 and 56 W/(m K). With a leak Q of
// 88 W into the element (176 W/m over its 0.5 m), each cell's wall stands
// above its own film-weighted fluid temperature by Q / 0.5 m over all the
// element's films (520 W/(m K)), so that the films take up the leak together
// (by hand from the cell balance).
TEST_F(WallFixture, CrossflowCellsShareTheElementByTheirStretchOfStrip) {
    ArrayModel& am = arrayModel;
    am.AgeomPF(kAgeomPFEffectiveWidth) = 2.0;
    Grid({0.0, 0.4, 1.0});
    control.WidthPositionCount = 2;
    control.CellsPerLayerGroup = 6;
    am.WallElementTable(kWallHeatLeak, 2) = 88.0;
    CellGrid& cells = cellGrid();
    const Real hotT[] = {400.0, 380.0}, coldT[] = {300.0, 340.0}, stripZ[] = {0.6, 1.6}, z[] = {0.0, 0.4, 1.0};
    for (Int w = 1; w <= 2; ++w) {
        // Hot sector w: points 20 + 3w - 2 to 20 + 3w at the three elements.
        const Int first = 20 + 3 * w - 2;
        PathSector(w, 1, first, first + 2, 0.0, 1.0);
        for (Int k = 0; k < 3; ++k) SectorPoint(first + k, w, 2.0, hotT[w - 1], z[k]);
        m.Points(first + 1).Iother = 30 + w;
        SectorPoint(30 + w, 3, 0.4, coldT[w - 1], stripZ[w - 1]);
        const Int cell = 2 + w;  // element 2, width position w
        cells.Integers(kCellFirstPoint, cell) = first + 1;
        cells.Reals(kCellHalfToPrevious, cell) = 0.2;
        cells.Reals(kCellHalfToNext, cell) = 0.3;
    }
    PathSector(3, 2, 31, 32, 0.0, 2.0);
    Solve();
    const Real hotFilm = 200.0, coldFilm[] = {64.0, 56.0}, allFilms = 2.0 * hotFilm + 64.0 + 56.0;
    Real absorbed = 0.0;
    for (Int w = 1; w <= 2; ++w) {
        const Real fluid = (hotFilm * hotT[w - 1] + coldFilm[w - 1] * coldT[w - 1]) / (hotFilm + coldFilm[w - 1]);
        const Real expected = fluid + 176.0 / allFilms;
        EXPECT_NEAR(cells.Reals(kCellWallTemperature, 2 + w), expected, 1e-9) << "cell " << w;
        EXPECT_NEAR(m.Points(20 + 3 * w - 1).WallTemperature, expected, 1e-9) << "cell " << w;
        EXPECT_NEAR(m.Points(30 + w).WallTemperature, expected, 1e-9) << "cell " << w;
        EXPECT_NEAR(m.Points(30 + w).HeatFlux, 100.0 * (expected - coldT[w - 1]), 1e-6) << "cell " << w;
        const Real Tw = m.Points(30 + w).WallTemperature;
        absorbed += (hotFilm * (Tw - hotT[w - 1]) + coldFilm[w - 1] * (Tw - coldT[w - 1])) * 0.5;
    }
    EXPECT_NEAR(absorbed, 88.0, 1e-9);
}

// Conduction alone between three elements 0.5 m apart: each link conducts
// g = 1 W m/K / 0.5 m = 2 W/K, each row takes its links over its own length
// (0.25 m at the ends, 0.5 m in the middle), and the end elements are held by
// films of 8 W/K toward 400 K and 100 K. The end rows read 16 T1 - 8 T2 =
// 3200 and 16 T3 - 8 T2 = 800, the middle one T2 = (T1 + T3) / 2: 325, 250
// and 175 K (by hand). The first element loses g (T1 - T2) = 150 W to the
// second, which passes it on to the third: net heats -150, 0 and +150 W. In
// the layer-by-layer model each of the two sheets of a stack (one layer) takes
// half of its element's net heat, per metre of the element's length (0.25 m
// at the ends) and of the 2 m width.
class AxialConduction : public WallFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(AxialConduction, MovesHeatFromTheWarmEndElementToTheCold) {
    const bool layered = GetParam();
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionLongitudinalConduction) = 1;
    if (layered) {
        control.LayerByLayerWord = kSolverLayerByLayerActive;
        am.IgeomPF(kIgeomPFPatternLayers) = 1;
        am.IgeomPF(kIgeomPFLayers) = 1;
        am.AgeomPF(kAgeomPFEffectiveWidth) = 2.0;
    }
    Grid({0.0, 0.5, 1.0});
    for (Int i = 1; i <= 3; ++i) {
        am.WallElementTable(kWallAxialConductance, i) = 1.0;
        am.WallElementTable(kWallHeatLeak, i) = 0.0;
        am.WallElementTable(kWallTemperature, i) = 250.0;
    }
    Stack(1, 11, 1, 8.0, 1.0, 400.0);
    Stack(3, 13, 2, 8.0, 1.0, 100.0);
    Solve();
    const Real wall[] = {325.0, 250.0, 175.0};
    const Real net[] = {-150.0, 0.0, 150.0};
    for (Int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(am.WallElementTable(kWallTemperature, i), wall[i - 1], 1e-9) << "element " << i;
        EXPECT_NEAR(am.WallElementTable(kWallNetHeat, i), net[i - 1], 1e-9) << "element " << i;
    }
    if (!layered) return;
    // Each sheet's share per metre of length and width: net / 0.25 m / 2 sheets / 2 m.
    for (Int i = 1; i <= 3; ++i) EXPECT_NEAR(m.Points(i).HeatLeakShare, net[i - 1], 1e-9) << "element " << i;
    EXPECT_NEAR(m.Points(11).HeatLeakShare, -150.0, 1e-9);
    EXPECT_NEAR(m.Points(13).HeatLeakShare, 150.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(WallTemperatures, AxialConduction, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "layerByLayer" : "oneWall"); });

}  // namespace
}  // namespace pf
