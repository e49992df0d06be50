// Tests of the coupled wall solve of stiff sides over a hand-built
// counterflow core of eight stations: a hot and a cold liquid side of one
// sector each, stiff films on one wall. The fluxes it sets are those the
// wall passes at the profiles their march then reaches (by the engine's own
// march, walk and extrapolation of the end points, and a wall balance by
// hand), a profile that is its own march keeps its fluxes, a flux cut at its
// limit keeps its cut, and the roads it does not take leave the fluxes
// alone.
#include "simulation/steps/CoupledWallSolve.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "simulation/steps/SectorMarch.hpp"
#include "simulation/steps/SideEnthalpies.hpp"
#include "simulation/steps/SideMarch.hpp"
#include "simulation/steps/WallTemperatures.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/WallElementTableWords.hpp"
#include "stores/simulation/CoupledMarchWork.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

constexpr Int kStations = 8;
constexpr Real kLength_m = 8.0;
constexpr Real kCp = 4200.0;  // [J/(kg K)], h = cp (T - 300 K)

class CoupledWallSolveTest : public ::testing::Test {
protected:
    // Stations 1 to 8 (stack heads, points 1 to 8); the hot side's points 9
    // to 16 at stations 1 to 8 along its flow from end A, the cold side's
    // points 17 to 24 at stations 8 to 1 along its flow from end B. Films
    // of h W/(m2 K) over 1 m2 per metre; hot 0.03 kg/s from 380 K, cold
    // 0.0375 kg/s from 293.15 K; each profile linear from its inlet.
    void SetUp() override {
        fixtures::ResetPathTables(3 * kStations);
        arrayModel.Ioption(kIoptionLongitudinalConduction) = kNoLongitudinalConduction;
        SolverControlBlock& c = m->Control;
        c.SideCount = 2;
        c.RunWord = kRunWordPhaseTwo;
        c.AxialPositionCount = kStations;
        c.CellsPerLayerGroup = 0;
        StageSide(1, kHotStream, 0.03, 380.0, 300.0, 2000.0);
        StageSide(2, kColdStream, 0.0375, 293.15, 360.0, 2000.0);
        for (Int i = 1; i <= kStations; ++i) {
            m->Points(i).Iother = HotPoint(i);
            m->Points(HotPoint(i)).Iother = ColdPoint(i);
            m->Points(ColdPoint(i)).Iother = 0;
        }
        BalanceWall();
    }
    void TearDown() override {
        fixtures::ResetPathTables();
        for (Int k = 1; k <= 2; ++k) InitSideRecord(m->Sides(k));
    }

    static Int HotPoint(Int station) { return kStations + station; }
    static Int ColdPoint(Int station) { return 3 * kStations + 1 - station; }

    void StageSide(Int k, Int kind, Real flow, Real inletT, Real outletT, Real film) {
        SideRecord& side = m->Sides(k);
        InitSideRecord(side);
        side.Iside = side.Istream = side.Ifirst = k;
        side.Kind = kind;
        side.Kfixed = kSideBuiltFromStream;
        side.KsimulQ = kLoadChangeByOutletEnthalpy;
        side.MarchMode = kMarchAveraged;
        side.Qscale = side.AreaScale = side.LoadCorrection = 1.0;
        side.RelaxFactor1 = side.RelaxFactor = 1.0;
        side.InletState.MassFlow = side.SideFlow = flow;
        side.InletState.SpecificEnthalpy = kCp * (inletT - 300.0);
        for (Int i = 1; i <= StateVector::Extent1; ++i) side.InletVector(i) = 0.0;
        PathRecord& path = m->Paths(k);
        path.Ipath = path.Iside = k;
        path.KnetPath = kPathOfSectors;
        path.Ifirst = k;
        path.InletState.MassFlow = path.StartInletState.MassFlow = path.StartOutletState.MassFlow = flow;
        for (Int t = 1; t <= 4; ++t) path.PathEnergyTerms(t) = 0.0;
        const bool hot = kind == kHotStream;
        SectorRecord& sector = hot ? fixtures::StageSector(k, k, 0.0, kLength_m, 0.0, kStations + 1, 2 * kStations)
                                   : fixtures::StageSector(k, k, kLength_m, 0.0, 0.0, 2 * kStations + 1, 3 * kStations);
        sector.Ipath = k;
        sector.InletState.MassFlow = flow;
        for (Int t = 1; t <= 4; ++t) sector.SectorEnergyTerms(t) = 0.0;
        const auto dress = [&](PointRecord& p) {
            const Real T = inletT + (outletT - inletT) * p.Z_path / kLength_m;
            p.AreaL = 1.0;
            p.HTC_stream = film;
            p.HeatLeakShare = 0.0;
            p.PointFlowState.MassFlow = flow;
            p.PointFlowState.Temperature = T;
            p.PointFlowState.SpecificEnthalpy = kCp * (T - 300.0);
            p.PointFlowState.TemperatureEnthalpySlope = 1.0 / kCp;
            p.PointFlowState.VapourFraction = 0.0;
        };
        dress(sector.InletHT);
        dress(sector.OutletHT);
        for (Int i = sector.Ipoint1; i <= sector.Ipoint2; ++i) {
            PointRecord& p = m->Points(i);
            dress(p);
            p.Info(kPointInfoAxialIndex) = hot ? i - kStations : 3 * kStations + 1 - i;
            p.Info(kPointInfoLayerType) = k;
            p.Info(kPointInfoStreamKind) = kind;
        }
    }

    //! The wall solve by hand: each station's wall at the film-weighted mean
    //! of its two points (with axial conduction, the tridiagonal balance of
    //! the films and the conduction to the stations beside it), each point's
    //! flux its film's across it, and the end points' fluxes extrapolated as
    //! the engine does.
    void BalanceWall() {
        TridiagonalVector a{}, b{}, c{}, d{}, wall{};
        for (Int i = 1; i <= kStations; ++i) {
            const PointRecord& hot = m->Points(HotPoint(i));
            const PointRecord& cold = m->Points(ColdPoint(i));
            const Real films = hot.HTC_stream * hot.AreaL + cold.HTC_stream * cold.AreaL;
            const AxialConductionTerms t =
                conduction ? AxialConductionOf(i, kStations) : AxialConductionTerms{0.0, 0.0, 1.0};
            a(i) = -t.previous / t.length;
            b(i) = films + (t.previous + t.next) / t.length;
            c(i) = -t.next / t.length;
            d(i) = hot.HTC_stream * hot.AreaL * hot.PointFlowState.Temperature +
                   cold.HTC_stream * cold.AreaL * cold.PointFlowState.Temperature;
        }
        Int status = kTridiagonalSolved;
        SolveTridiagonal(a, b, c, d, 1, kStations, 1e-12, wall, status);
        ASSERT_EQ(status, kTridiagonalSolved);
        for (Int i = 1; i <= kStations; ++i)
            for (PointRecord* p : {&m->Points(HotPoint(i)), &m->Points(ColdPoint(i))}) {
                p->WallTemperature = wall(i);
                p->HeatFlux = p->HTC_stream * (wall(i) - p->PointFlowState.Temperature);
            }
        for (Int k = 1; k <= 2; ++k) {
            SectorRecord& s = m->Sectors(k);
            const EndValueSources in = EndValuesFrom(m->Points, s.Ipoint1, s.Ipoint1 + 1, s.InletHT);
            const EndValueSources out = EndValuesFrom(m->Points, s.Ipoint2, s.Ipoint2 - 1, s.OutletHT);
            ExtrapolateEndWallValues(m->Points(in.a), m->Points(in.b), s.InletHT, false);
            ExtrapolateEndWallValues(m->Points(out.a), m->Points(out.b), s.OutletHT, false);
        }
    }

    //! Each side marched with the fluxes it has and its profile walked the
    //! whole way to its march; the temperatures follow.
    void MarchAndWalk() {
        StackStepShares shares(m->Points);
        for (Int k = 1; k <= 2; ++k) {
            MarchSideStates(m->Sides(k), m->Paths, m->Sectors, m->Points, m->Nodes, shares);
            UpdateSideEnthalpies(m->Sides(k), m->Paths, m->Sectors, m->Points, m->Nodes);
        }
        ForEachRecord(
            [](PointRecord& p) { p.PointFlowState.Temperature = 300.0 + p.PointFlowState.SpecificEnthalpy / kCp; });
    }

    void ForEachRecord(const std::function<void(PointRecord&)>& f) {
        for (Int k = 1; k <= 2; ++k) {
            SectorRecord& s = m->Sectors(k);
            f(s.InletHT);
            for (Int i = s.Ipoint1; i <= s.Ipoint2; ++i) f(m->Points(i));
            f(s.OutletHT);
        }
    }

    //! The fluxes of every record, in the order of ForEachRecord.
    std::vector<Real> Fluxes() {
        std::vector<Real> q;
        ForEachRecord([&q](PointRecord& p) { q.push_back(p.HeatFlux); });
        return q;
    }

    //! The place in `Fluxes()` of point p, or of an end point: -k the inlet
    //! end of side k's sector, -2 - k its outlet end.
    static std::size_t Index(Int p) {
        const Int perSide = kStations + 2;
        if (p == -1) return 0;
        if (p == -2) return perSide;
        if (p == -3) return perSide - 1;
        if (p == -4) return 2 * perSide - 1;
        return static_cast<std::size_t>(p <= 2 * kStations ? p - kStations : p - 2 * kStations + perSide);
    }

    void ExpectTheWallPassesTheCoupledFluxes(Real correction);

    Int Couple() { return CoupleSideFluxes(m->Control, m->Sides, m->Paths, m->Sectors, m->Points); }

    NetworkModel* m = &networkModel();
    bool conduction = false;  //!< axial conduction along the wall
};

Real LargestMagnitude(const std::vector<Real>& q) {
    Real largest = 0.0;
    for (const Real v : q) largest = std::max(largest, std::abs(v));
    return largest;
}

// The defining property: the march of the coupled fluxes reaches the
// profiles at which the wall passes exactly those fluxes at every point (the
// slopes are constant, so the linearised system is the march's own; an end
// point's flux follows its points as long as its extrapolation keeps within
// its cut), and a profile that is its own march keeps the fluxes of its
// wall solve: a few such steps reach it, and the solve then changes nothing.
TEST_F(CoupledWallSolveTest, FluxesAreWhatTheWallPassesAtTheProfilesTheirMarchReaches) {
    for (const Real correction : {1.0, 1.05}) {
        SetUp();
        ExpectTheWallPassesTheCoupledFluxes(correction);
        TearDown();
    }
}

// With each side's load correction (the walk takes its march's heat times
// it), the march and walk of the coupled fluxes reach the profiles at which
// the wall passes them; with none the hot side gives what the cold side
// takes.
void CoupledWallSolveTest::ExpectTheWallPassesTheCoupledFluxes(Real correction) {
    m->Sides(1).LoadCorrection = correction;
    m->Sides(2).LoadCorrection = 2.0 - correction;
    const std::vector<Real> plain = Fluxes();
    const Real scale = LargestMagnitude(plain);
    ASSERT_EQ(Couple(), 1);
    const Real hot = m->Points(HotPoint(5)).HeatFlux;
    const Real cold = m->Points(ColdPoint(5)).HeatFlux;
    // The linear start is far from its march: the fluxes move.
    EXPECT_GT(std::abs(hot - plain[Index(HotPoint(5))]), 0.1 * scale);
    std::vector<Real> coupled(3 * kStations + 1);
    for (Int p = kStations + 1; p <= 3 * kStations; ++p) coupled[p] = m->Points(p).HeatFlux;
    // Each end point's flux moves as its extrapolation from its sector's two
    // nearest points (linear from the even fluxes of the start), or as its
    // nearest point's where it lies beyond it.
    for (Int k = 1; k <= 2; ++k) {
        const SectorRecord& sector = m->Sectors(k);
        for (Int e = 0; e < 2; ++e) {
            const PointRecord& end = e == 0 ? sector.InletHT : sector.OutletHT;
            const Int nearest = e == 0 ? sector.Ipoint1 : sector.Ipoint2;
            const auto [a, b] = EndValuesFrom(m->Points, nearest, e == 0 ? nearest + 1 : nearest - 1, end);
            const Real f =
                a == b ? 0.0 : (end.Z_path - m->Points(a).Z_path) / (m->Points(b).Z_path - m->Points(a).Z_path);
            const Real expected = (1.0 - f) * (coupled[a] - plain[Index(a)]) + f * (coupled[b] - plain[Index(b)]);
            EXPECT_NEAR(end.HeatFlux - plain[Index(e == 0 ? -k : -2 - k)], expected, 1e-9 * scale) << k << " " << e;
        }
    }

    MarchAndWalk();
    BalanceWall();
    for (Int p = kStations + 1; p <= 3 * kStations; ++p)
        EXPECT_NEAR(m->Points(p).HeatFlux, coupled[p], 1e-9 * scale) << p;
    // Without conduction the wall passes each station's heat across.
    if (!conduction) EXPECT_NEAR(hot + cold, 0.0, 1e-9 * scale);
    if (correction == 1.0 && !conduction)
        EXPECT_NEAR(m->Sides(1).HeatLoad + m->Sides(2).HeatLoad, 0.0, 1e-9 * m->Sides(2).HeatLoad);

    for (Int step = 1; step <= 5; ++step) {
        ASSERT_EQ(Couple(), 1);
        MarchAndWalk();
        BalanceWall();
    }
    const std::vector<Real> reached = Fluxes();
    ASSERT_EQ(Couple(), 1);
    const std::vector<Real> again = Fluxes();
    for (std::size_t r = 0; r < again.size(); ++r) EXPECT_NEAR(again[r], reached[r], 1e-9 * scale) << r;
}

// The coupled solve's largest predicted change of a point's temperature,
// which bounds the step of the loads and profiles to 10 K, is the largest
// in magnitude, a fall as much as a rise: the march of the coupled fluxes
// reaches the predicted profiles (the slopes are constant), and the largest
// change there is the hot profile's fall from its linear start.
TEST_F(CoupledWallSolveTest, TheLargestPredictedChangeCountsAFallAsARise) {
    std::vector<Real> before;
    ForEachRecord([&before](PointRecord& p) { before.push_back(p.PointFlowState.Temperature); });
    ASSERT_EQ(Couple(), 1);
    const Real predicted = coupledMarchWork().LargestTemperatureChange;
    MarchAndWalk();
    Real rise = 0.0, fall = 0.0;
    std::size_t r = 0;
    ForEachRecord([&](PointRecord& p) {
        const Real change = p.PointFlowState.Temperature - before[r++];
        rise = std::max(rise, change);
        fall = std::min(fall, change);
    });
    ASSERT_GT(-fall, rise + 1.0);  // the fixture's largest change is a fall
    EXPECT_NEAR(predicted, -fall, 1e-9 * -fall);
}

// With axial conduction along the wall (a conductance of 2,000 W m/K
// between stations 8/9 m apart, against films of 4,000 W/(K m)) the walls'
// changes are unknowns of the system, each balancing its films' changes and
// its conduction to the stations beside it: the march of the coupled fluxes
// reaches the profiles at which the conducting wall passes them, where the
// two sides' fluxes at a station no longer cancel.
TEST_F(CoupledWallSolveTest, WithAxialConductionTheWallsChangeAsTheirConductionSolveHasThem) {
    arrayModel.Ioption(kIoptionLongitudinalConduction) = 1;
    for (Int i = 1; i <= kStations; ++i) {
        arrayModel.AxialGridPositions(i) = kLength_m * static_cast<Real>(i) / static_cast<Real>(kStations + 1);
        arrayModel.WallElementTable(kWallAxialConductance, i) = 2000.0;
    }
    conduction = true;
    BalanceWall();
    ASSERT_GT(std::abs(m->Points(HotPoint(5)).HeatFlux + m->Points(ColdPoint(5)).HeatFlux), 1.0);
    ExpectTheWallPassesTheCoupledFluxes(1.0);
}

// A flux the wall solve cut at its limit keeps its cut; the others move.
TEST_F(CoupledWallSolveTest, AFluxCutAtItsLimitKeepsItsCut) {
    PointRecord& cut = m->Points(HotPoint(4));
    cut.HeatFlux *= 0.5;
    const Real held = cut.HeatFlux;
    const Real neighbour = m->Points(HotPoint(5)).HeatFlux;
    ASSERT_EQ(Couple(), 1);
    EXPECT_EQ(cut.HeatFlux, held);
    EXPECT_NE(m->Points(HotPoint(5)).HeatFlux, neighbour);
}

// Where the coupled road is not taken the fluxes of the wall solve stand.
TEST_F(CoupledWallSolveTest, RoadsNotTakenLeaveTheWallSolveFluxes) {
    struct Case {
        const char* label;
        std::function<void(NetworkModel&)> change;
        Int expected;
    };
    const Case cases[] = {
        {"stiff films, the main phase", [](NetworkModel&) {}, 1},
        // The hot side's own film passes 8 x (8/9 m / 0.03 kg/s) x h / 4200 x 1/2 units.
        {"films of 37 units",
         [](NetworkModel& n) {
             for (Int p = kStations + 1; p <= 3 * kStations; ++p) n.Points(p).HTC_stream = 1300.0;
         },
         0},
        {"films of 45 units",
         [](NetworkModel& n) {
             for (Int p = kStations + 1; p <= 3 * kStations; ++p) n.Points(p).HTC_stream = 1600.0;
         },
         1},
        {"the preliminary phase", [](NetworkModel& n) { n.Control.RunWord = kRunWordRating; }, 0},
        {"axial wall conduction", [](NetworkModel&) { arrayModel.Ioption(kIoptionLongitudinalConduction) = 1; }, 1},
        {"cells across the core", [](NetworkModel& n) { n.Control.CellsPerLayerGroup = 2; }, 0},
        {"the flux cut holding", [](NetworkModel& n) { n.Control.Phase.FluxLimitCuts = 1; }, 0},
        {"the flux cut released",
         [](NetworkModel& n) {
             n.Control.Phase.FluxLimitCuts = 1;
             n.Control.Phase.BrakesReleased = true;
         },
         1},
        // A two-phase point is followed by its slope, and a side that
        // enters in one phase may leave within its two-phase region; one
        // that condenses across the core (enters as vapour, leaves liquid)
        // or enters two-phase keeps off the road.
        {"a point between its bubble and dew points",
         [](NetworkModel& n) { n.Points(HotPoint(3)).PointFlowState.VapourFraction = 0.5; }, 1},
        {"a side boiling at its outlet",
         [](NetworkModel& n) {
             n.Sides(2).InletState.VapourFraction = 0.0;
             n.Sides(2).OutletState.VapourFraction = 0.3;
         },
         1},
        {"a side condensing across the core", [](NetworkModel& n) { n.Sides(1).InletState.VapourFraction = 1.0; }, 0},
        {"a side entering two-phase", [](NetworkModel& n) { n.Sides(1).InletState.VapourFraction = 0.4; }, 0},
        {"a side whose flow carries its load", [](NetworkModel& n) { n.Sides(2).KsimulQ = kLoadChangeByFlow; }, 0},
        {"a side marched in the integrated mode", [](NetworkModel& n) { n.Sides(2).MarchMode = kMarchIntegrated; }, 0},
        {"a junction in a side's chain", [](NetworkModel& n) { n.Sectors(1).InodeOut = 1; }, 0},
        {"one side taking part", [](NetworkModel& n) { n.Sides(2).Ifirst = 0; }, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        c.change(*m);
        BalanceWall();
        const std::vector<Real> plain = Fluxes();
        EXPECT_EQ(Couple(), c.expected) << c.label;
        if (c.expected == 0) EXPECT_EQ(Fluxes(), plain) << c.label;
        TearDown();
    }
}

}  // namespace
}  // namespace pf
