// Tests of the sector march: the exponential approach to a linearly varying
// wall temperature against its closed form, the meeting point of two
// temperature-enthalpy lines, the averaged step flux, the effective area of a
// step, and a whole sector of uniform flux against the area and heat it must
// add up to.
#include "simulation/steps/SectorMarch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "properties/state/StreamState.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

// ---------------------------------------------------------------------------
// IntegrateExponentialProfile.

// The fluid temperature at z for a fluid entering at T0 along a wall at
// Tw0 + g z, with k = U A c / m: the solution of the first-order linear
// equation dT/dz = k (Tw0 + g z - T) (integrating factor e^(kz)).
Real ClosedForm(Real T0, Real k, Real Tw0, Real g, Real z) {
    return Tw0 + g * z - g / k + (T0 - Tw0 + g / k) * std::exp(-k * z);
}

TEST(IntegrateExponentialProfile, Branches) {
    // c = 1/1024 and U A = 512 W/(m K) make U A c = 0.5 exactly, so that a
    // length of 20 m at 0.5 kg/s lies exactly on the bound U A c L = 20 m.
    constexpr Real c = 1.0 / 1024.0, U = 512.0, m = 0.5, Tw0 = 350.0, g = 10.0;
    const struct Case {
        const char* label;
        Real T0;
        Real c;
        Real U;
        Real A;
        Real L;
        Real T;  // expected [K]
    } cases[] = {
        // 308.0353988212529 K: the closed form with k = 100 x 2 / (4000 x 0.5)
        // = 0.1 1/m over 1.5 m (evaluated once in Python).
        {"exponential", 300.0, 1.0 / 4000.0, 100.0, 2.0, 1.5, 308.0353988212529},
        // On the bound the exponential is kept: it differs from the
        // followed-wall form by (T0 - Tw0 + g) e^-20 = -4.9e-7 K.
        {"U A c L = 20 m, exponential", 100.0, c, U, 1.0, 20.0, ClosedForm(100.0, 1.0, Tw0, g, 20.0)},
        // Past the bound the fluid follows the wall at the lag g m / (U A c).
        {"large exchange", 100.0, c, U, 1.0, 20.5, Tw0 - g * m / (U * c) + g * 20.5},
        // U A L = 0.0005 W/K: nothing exchanged.
        {"negligible exchange", 100.0, c, 0.001, 1.0, 0.5, 100.0},
    };
    for (const Case& k : cases) {
        Real T = 0.0, dh = 0.0;
        IntegrateExponentialProfile(k.T0, k.c, m, k.U, k.A, Tw0, g, k.L, T, dh);
        EXPECT_NEAR(T, k.T, 1e-10) << k.label;
        EXPECT_NEAR(dh * k.c, k.T - k.T0, 1e-10) << k.label;
    }
    // The exponential and the followed-wall forms are told apart on the bound.
    Real T = 0.0, dh = 0.0;
    IntegrateExponentialProfile(100.0, c, m, U, 1.0, Tw0, g, 20.0, T, dh);
    EXPECT_GT(std::abs(T - (Tw0 - g + g * 20.0)), 4e-7);
}

TEST(IntegrateExponentialProfile, TwoPhaseTakesTheMeanWallFluxWithAFlowFloor) {
    // c below 1e-6: qw = U (Tw0 + g L / 2 - T0) = 50 (350 + 5 - 300) = 2750 W/m2.
    for (const Real m : {0.2, 1e-5}) {
        Real T = 0.0, dh = 0.0;
        IntegrateExponentialProfile(300.0, 5e-7, m, 50.0, 2.0, 350.0, 10.0, 1.0, T, dh);
        const Real flow = m < 1e-4 ? 1e-4 : m;
        EXPECT_NEAR(dh, 2750.0 * 2.0 * 1.0 / flow, 1e-9 * std::abs(dh)) << m;
        EXPECT_NEAR(T, 300.0 + dh * 5e-7, 1e-12) << m;
        // The mean flux comes back as m dh / (A L).
        if (m >= 1e-4) EXPECT_NEAR(m * dh / (2.0 * 1.0), 2750.0, 1e-9);
    }
}

TEST(IntegrateExponentialProfile, MatchesTheClosedFormOverAnyNumberOfSubSteps) {
    // Water-like stream, 0.3 kg/s, cp 4180 J/(kg K), U A = 250 W/(m K):
    // k = 0.19936 1/m; a wall rising 8 K/m from 340 K; 2.5 m.
    constexpr Real T0 = 290.0, c = 1.0 / 4180.0, m = 0.3, U = 125.0, A = 2.0, Tw0 = 340.0, g = 8.0, L = 2.5;
    const Real k = U * A * c / m;
    const Real expected = ClosedForm(T0, k, Tw0, g, L);
    for (const Int n : {1, 10, 1000}) {
        const Real l = L / static_cast<Real>(n);
        Real T = T0, dhTotal = 0.0;
        for (Int i = 0; i < n; ++i) {
            Real next = 0.0, dh = 0.0;
            IntegrateExponentialProfile(T, c, m, U, A, Tw0 + g * l * static_cast<Real>(i), g, l, next, dh);
            T = next;
            dhTotal += dh;
        }
        EXPECT_NEAR(T, expected, 1e-9) << n << " sub-steps";
        EXPECT_NEAR(dhTotal, (expected - T0) / c, 1e-9 / c) << n << " sub-steps";
    }
}

// ---------------------------------------------------------------------------
// IntersectLinearProfiles.

FlowState Line(Real h, Real T, Real slope) {
    FlowState s;
    s.SpecificEnthalpy = h;
    s.Temperature = T;
    s.TemperatureEnthalpySlope = slope;
    return s;
}

TEST(IntersectLinearProfiles, KnownLinesClampAndEqualSlopes) {
    const struct Case {
        const char* label;
        FlowState a;
        FlowState b;
        Real hX;
    } cases[] = {
        // T = 300 + (h - 1e5) / 1000 and T = 330 + (h - 2e5) / 4000 meet where
        // 200 + h / 1000 = 280 + h / 4000: h = 80 x 4000 / 3.
        {"meeting inside", Line(1e5, 300.0, 1e-3), Line(2e5, 330.0, 2.5e-4), 320000.0 / 3.0},
        {"either order", Line(2e5, 330.0, 2.5e-4), Line(1e5, 300.0, 1e-3), 320000.0 / 3.0},
        // T = 300 + (h - 1e5) / 4000 and T = 320 + (h - 2e5) / 2000 meet at
        // 2.2e5, beyond the second state: held at its enthalpy.
        {"meeting outside", Line(1e5, 300.0, 2.5e-4), Line(2e5, 320.0, 5e-4), 2e5},
        {"equal slopes", Line(1e5, 300.0, 2.5e-4), Line(3e5, 310.0, 2.5e-4), 2e5},
        {"slopes within 1e-10", Line(1e5, 300.0, 2.5e-4), Line(3e5, 310.0, 2.5e-4 + 5e-11), 2e5},
    };
    for (const Case& c : cases) {
        Real hX = 0.0;
        IntersectLinearProfiles(c.a, c.b, hX);
        EXPECT_NEAR(hX, c.hX, 1e-6) << c.label;
    }
}

// ---------------------------------------------------------------------------
// The steps of a march.

SideRecord AveragedSide() {
    SideRecord side;
    side.Istream = 1;
    side.Qscale = 1.0;
    side.AreaScale = 1.0;
    side.MarchMode = kMarchAveraged;
    return side;
}

PointRecord StepPoint(Int number, Real z, Real flux, Real h, Real T, Real Tw) {
    PointRecord p;
    p.Ipoint = number;
    p.Z_path = z;
    p.AreaL = 2.0;
    p.HeatFlux = flux;
    p.HeatLeakShare = 0.0;
    p.WallTemperature = Tw;
    p.HTC_stream = 100.0;
    p.PointFlowState.MassFlow = 0.5;
    p.PointFlowState.SpecificEnthalpy = h;
    p.PointFlowState.Temperature = T;
    p.PointFlowState.TemperatureEnthalpySlope = 1.0 / 4000.0;
    p.PointFlowState.RegionCode = kRegionSubcooledLiquid;
    for (Int i = 1; i <= StateVector::Extent1; ++i) p.PointVector(i) = 0.0;
    return p;
}

TEST(ComputeSectorOutletState, AveragedFlux) {
    const struct Case {
        const char* label;
        Int ipoint0;
        Real q0;
        Int ipoint1;
        Real q1;
        Real qf;
    } cases[] = {
        {"mean", 1, 200.0, 2, 100.0, 150.0},
        {"both negative", 1, -200.0, 2, -100.0, -150.0},
        // The mean also where the flux changes sign or vanishes, so that the
        // steps of all sides at two wall elements balance as their fluxes do.
        {"opposite signs, positive sum", 1, 300.0, 2, -50.0, 125.0},
        {"opposite signs, negative sum", 1, 100.0, 2, -300.0, -100.0},
        {"second end without flux", 1, 400.0, 2, 0.0, 200.0},
        {"both within 0.001", 1, 0.0005, 2, -0.0005, 0.0},
        {"negative first end without flux", -1, 0.0005, 2, 80.0, 80.0},
        {"negative second end without flux", 1, 60.0, -2, -0.0002, 60.0},
    };
    const SideRecord side = AveragedSide();
    for (const Case& c : cases) {
        const PointRecord w = StepPoint(c.ipoint0, 0.0, c.q0, 1e5, 300.0, 310.0);
        const PointRecord p = StepPoint(c.ipoint1, 0.1, c.q1, 1.1e5, 302.0, 312.0);
        FlowState state;
        Real qf = 0.0;
        ComputeSectorOutletState(side, w, p, state, qf);
        EXPECT_DOUBLE_EQ(qf, c.qf) << c.label;
        EXPECT_EQ(state, p.PointFlowState) << c.label;  // the point's own state
    }
}

TEST(ComputeSectorHeatExchange, IncrementsAndEffectiveArea) {
    // dz 0.1 m, Am 2 m2/m: dA 0.2 m2; m 0.5 kg/s.
    const struct Case {
        const char* label;
        Real dz;
        Real q0, q1;
        Real dh;  // enthalpy rise of the step [J/kg]
        Real effective;
    } cases[] = {
        // q = 0.5 x 100 = 50 W at qf = 1000 W/m2: x = 0.05 m2.
        {"heat over flux", 0.1, 1000.0, 1000.0, 100.0, 0.05},
        {"flux within 0.001: the whole area", 0.1, 0.0008, 0.0008, 100.0, 0.2},
        // q = 0.5 x 1e4 = 5000 W at 1 W/m2: 5000 m2, held at 100 dA = 20 m2.
        {"limited to 100 dA", 0.1, 1.0, 1.0, 1e4, 20.0},
        {"heat against the flux", 0.1, 1000.0, 1000.0, -100.0, 0.2},
        {"zero length", 0.0, 1000.0, 1000.0, 100.0, 0.0},
    };
    const SideRecord side = AveragedSide();
    for (const Case& c : cases) {
        PointRecord w = StepPoint(0, 1.0, c.q0, 1e5, 300.0, 320.0);
        w.HeatLeakShare = 0.4;
        for (Int i = 1; i <= StateVector::Extent1; ++i) w.PointVector(i) = 10.0 * static_cast<Real>(i);
        PointRecord p = StepPoint(3, 1.0 + c.dz, c.q1, 1e5 + c.dh, 304.0, 330.0);
        p.HeatLeakShare = 0.6;
        const StateVector before = w.PointVector;
        ComputeSectorHeatExchange(side, w, p);
        const Real dA = c.dz * 2.0;
        const Real qf = 0.5 * (c.q0 + c.q1);
        const StateVector& v = p.PointVector;
        EXPECT_NEAR(v(kVectorArea) - before(kVectorArea), dA, 1e-12) << c.label;
        EXPECT_NEAR(v(kVectorEffectiveArea) - before(kVectorEffectiveArea), c.effective, 1e-12) << c.label;
        EXPECT_NEAR(v(kVectorHeat) - before(kVectorHeat), qf * dA, 1e-12) << c.label;
        EXPECT_NEAR(v(kVectorHeatLeakShare) - before(kVectorHeatLeakShare), 0.5 * dA, 1e-12) << c.label;
        // ((330 - 304) + (320 - 300)) / 2 = 23 K; (330 + 320) / 2 = 325 K.
        EXPECT_NEAR(v(kVectorTemperatureDifference) - before(kVectorTemperatureDifference), 23.0 * dA, 1e-12)
            << c.label;
        EXPECT_NEAR(v(kVectorWallTemperature) - before(kVectorWallTemperature), 325.0 * dA, 1e-12) << c.label;
        // The work record moves on to the point.
        EXPECT_EQ(w.Ipoint, 3) << c.label;
        EXPECT_EQ(w.PointVector(kVectorArea), v(kVectorArea)) << c.label;
    }
}

// A side held at its maximum load (bound 300 W at a side inlet flow of 1 kg/s)
// keeps the heat exchanged from its inlet within the bound per unit of flow:
// a step of 0.5 kg/s that starts with 120 W of its 150 W room and whose flux
// gives 200 W exchanges 30 W, at the flux that heat gives (its effective area
// follows that flux); heat against the bound and a side without a bound are
// not held. A flux of at most 1e-4 of the side's mean flux at its target
// load (here 1000 W / 10 m2: 0.01 W/m2), held or not, counts the whole step
// as effective; without a target load only 1 mW/m2 does.
TEST(ComputeSectorHeatExchange, HeldWithinTheLoadBound) {
    const struct Case {
        const char* label;
        Real bound;            // [W], not given: none
        Real flux;             // at both ends [W/m2]
        Real dh;               // the step's enthalpy rise [J/kg]
        Real heat;             // expected increment [W]
        Real effective;        // [m2]
        Real target = 1000.0;  // the side's target load [W]
    } cases[] = {
        // dA = 0.2 m2: 1000 W/m2 gives 200 W; held at 30 W (150 W/m2), q = 0.5 x 100 = 50 W.
        {"held at the bound", 300.0, 1000.0, 100.0, 30.0, 50.0 / 150.0},
        {"no bound", NotGivenReal, 1000.0, 100.0, 200.0, 50.0 / 1000.0},
        {"against the bound", 300.0, -1000.0, -100.0, -200.0, 50.0 / 1000.0},
        // 0.005 W/m2 <= 0.01 W/m2: negligible when held, the whole 0.2 m2.
        {"negligible when held", 300.0, 0.005, 1.0, 0.001, 0.2},
        {"negligible without a bound", NotGivenReal, 0.005, 1.0, 0.001, 0.2},
        // Each side of kNegligibleHeldFluxShare (0.01 W/m2 here): 0.009 W/m2
        // is negligible; 0.011 W/m2 counts, its 1 W over it held at 100 dA.
        {"0.009 W/m2 negligible", 300.0, 0.009, 1.0, 0.0018, 0.2},
        {"0.011 W/m2 counted", 300.0, 0.011, 1.0, 0.0022, 20.0},
        // 0.5 W over 0.005 W/m2 is 100 m2: held at 100 dA.
        {"counted without a target load", NotGivenReal, 0.005, 1.0, 0.001, 20.0, NotGivenReal},
    };
    for (const Case& c : cases) {
        SideRecord side = AveragedSide();
        side.LoadBound = c.bound;
        side.InletState.MassFlow = 1.0;
        side.QLoadTarget = c.target;
        side.AreaHT = 10.0;
        for (Int i = 1; i <= StateVector::Extent1; ++i) side.InletVector(i) = 5.0;
        PointRecord w = StepPoint(0, 1.0, c.flux, 1e5, 300.0, 320.0);
        w.PointVector(kVectorHeat) = 5.0 + 120.0;
        PointRecord p = StepPoint(3, 1.1, c.flux, 1e5 + c.dh, 304.0, 330.0);
        ComputeSectorHeatExchange(side, w, p);
        EXPECT_NEAR(p.PointVector(kVectorHeat) - 125.0, c.heat, 1e-12) << c.label;
        EXPECT_NEAR(p.PointVector(kVectorEffectiveArea), c.effective, 1e-12) << c.label;
    }
}

TEST(ComputeSectorHeatExchange, AreaAndHeatScales) {
    // The area scale enters the integrals, not the area; the heat scale
    // divides the heat that sets the effective area.
    SideRecord side = AveragedSide();
    side.AreaScale = 1.5;
    side.Qscale = 2.0;
    PointRecord w = StepPoint(0, 0.0, 1000.0, 1e5, 300.0, 320.0);
    PointRecord p = StepPoint(1, 0.1, 1000.0, 1e5 + 100.0, 304.0, 330.0);
    ComputeSectorHeatExchange(side, w, p);
    EXPECT_NEAR(p.PointVector(kVectorArea), 0.2, 1e-12);
    EXPECT_NEAR(p.PointVector(kVectorHeat), 1000.0 * 0.2 * 1.5, 1e-9);
    EXPECT_NEAR(p.PointVector(kVectorEffectiveArea), 0.5 * 100.0 / 2.0 / 1000.0, 1e-12);
}

// ---------------------------------------------------------------------------
// A whole sector.

class SectorMarchTest : public ::testing::Test {
protected:
    void SetUp() override { fixtures::ResetPathTables(); }
    void TearDown() override { fixtures::ResetPathTables(); }

    //! The step shares of one march (the states do not change in a test's march).
    StackStepShares shares{networkModel().Points};

    //! Sector 1 from z = 0 to 2 m with points first..last, area per length
    //! 1 + z m2/m, uniform wall flux q and wall temperature 320 + 5 z.
    SectorRecord& UniformFluxSector(Int first, Int last, Real q) {
        NetworkModel& m = networkModel();
        SectorRecord& sector = fixtures::StageSector(1, 1, 0.0, 2.0, 0.0, first, last);
        const auto dress = [q](PointRecord& p) {
            p.AreaL = 1.0 + p.Z_path;
            p.HeatFlux = q;
            p.HeatLeakShare = 0.25;
            p.WallTemperature = 320.0 + 5.0 * p.Z_path;
            p.PointFlowState.MassFlow = 0.8;
            p.PointFlowState.SpecificEnthalpy = 1e5 + 1000.0 * p.Z_path;
            p.PointFlowState.Temperature = 300.0 + 0.25 * p.Z_path;
        };
        dress(sector.InletHT);
        dress(sector.OutletHT);
        for (Int i = first; i <= last; ++i)
            if (i != 0) dress(m.Points(i));
        for (Int i = 1; i <= StateVector::Extent1; ++i) sector.InletHT.PointVector(i) = 0.0;
        return sector;
    }
};

TEST_F(SectorMarchTest, UniformFluxAddsUpToFluxTimesArea) {
    NetworkModel& m = networkModel();
    constexpr Real q = 1500.0;  // [W/m2]
    SectorRecord& sector = UniformFluxSector(1, 7, q);
    const SideRecord side = AveragedSide();
    MarchSectorPoints(side, m.Paths(1), sector, m.Points, shares);
    // The integral of 1 + z over 0..2 m is 4 m2; the trapezoids are exact on
    // a linear area per length.
    const StateVector& out = sector.OutletHT.PointVector;
    EXPECT_NEAR(out(kVectorArea), 4.0, 1e-12);
    EXPECT_NEAR(out(kVectorHeat), q * 4.0, 1e-9);
    EXPECT_NEAR(out(kVectorHeatLeakShare), 0.25 * 4.0, 1e-12);
    // The running sums at a point: the area up to it, 1 z + z^2 / 2.
    const PointRecord& p4 = m.Points(4);
    EXPECT_NEAR(p4.PointVector(kVectorArea), p4.Z_path + 0.5 * p4.Z_path * p4.Z_path, 1e-12);
    EXPECT_NEAR(p4.PointVector(kVectorHeat), q * p4.PointVector(kVectorArea), 1e-9);
}

TEST_F(SectorMarchTest, PointsNumberedZeroAreSkipped) {
    NetworkModel& m = networkModel();
    SectorRecord& sector = UniformFluxSector(1, 3, 900.0);
    const SideRecord side = AveragedSide();
    MarchSectorPoints(side, m.Paths(1), sector, m.Points, shares);
    const StateVector expected = sector.OutletHT.PointVector;
    // The same points reached through a range that holds the number 0.
    sector.Ipoint1 = 0;
    for (Int i = 1; i <= StateVector::Extent1; ++i) sector.OutletHT.PointVector(i) = 0.0;
    MarchSectorPoints(side, m.Paths(1), sector, m.Points, shares);
    for (Int i = 1; i <= StateVector::Extent1; ++i) EXPECT_DOUBLE_EQ(sector.OutletHT.PointVector(i), expected(i));
}

TEST_F(SectorMarchTest, IntegratedFormGivesTheClosedFormFluxWhateverTheSplit) {
    // One step of 0.5 m between end points of equal slope and coefficient:
    // the exponential profile is exact, so the phase-boundary split (taken
    // when the region codes differ) must not change the flux m dh / (dz Am).
    // The outlet's enthalpy lies above the inlet's, so the bisection runs.
    SectorRecord& sector = UniformFluxSector(1, 0, 0.0);  // no points
    sector.OutletHT.Z_path = 0.5;
    for (PointRecord* p : {&sector.InletHT, &sector.OutletHT}) {
        p->AreaL = 2.0;
        p->HTC_stream = 150.0;
        p->PointFlowState.TemperatureEnthalpySlope = 1.0 / 3000.0;
    }
    sector.InletHT.PointFlowState.RegionCode = kRegionSubcooledLiquid;
    sector.InletHT.WallTemperature = 340.0;
    sector.OutletHT.WallTemperature = 344.0;  // g = 8 K/m
    sector.OutletHT.PointFlowState.SpecificEnthalpy = 1.6e5;
    SideRecord side = AveragedSide();
    side.MarchMode = kMarchIntegrated;
    const Real k = 150.0 * 2.0 / 3000.0 / 0.8;
    const Real T = ClosedForm(300.0, k, 340.0, 8.0, 0.5);
    const Real flux = 0.8 * (T - 300.0) * 3000.0 / (0.5 * 2.0);
    for (const Int region : {kRegionSubcooledLiquid, kRegionTwoPhase}) {
        sector.OutletHT.PointFlowState.RegionCode = region;
        PointRecord work = sector.InletHT;
        FlowState state;
        Real qf = 0.0;
        ComputeSectorOutletState(side, work, sector.OutletHT, state, qf);
        EXPECT_NEAR(qf, flux, 1e-9 * flux) << region;
    }
    // A step shorter than 0.1 mm is averaged whatever the mode.
    sector.OutletHT.Z_path = 0.00005;
    sector.InletHT.HeatFlux = 700.0;
    sector.OutletHT.HeatFlux = 500.0;
    FlowState state;
    Real qf = 0.0;
    ComputeSectorOutletState(side, sector.InletHT, sector.OutletHT, state, qf);
    EXPECT_DOUBLE_EQ(qf, 600.0);
}

// ---------------------------------------------------------------------------
// A step across a phase boundary.

PointRecord PhasePoint(Real h, Real T, Real slope, Int region, Real flux) {
    PointRecord p;
    p.PointFlowState.SpecificEnthalpy = h;
    p.PointFlowState.Temperature = T;
    p.PointFlowState.TemperatureEnthalpySlope = slope;
    p.PointFlowState.RegionCode = region;
    p.HeatFlux = flux;
    return p;
}

TEST(PhaseBoundaryShare, EachEndsFluxHoldsUpToTheBoundary) {
    // Vapour at 355 K (cp 1000 J/(kg K)) condensing at 350 K: the vapour line
    // reaches 350 K at 2.95e5 J/kg, half way to the two-phase end (r = 1/2).
    // A flux five times the vapour's beyond it: 5/6 of the step is vapour.
    const PointRecord vapour = PhasePoint(3.0e5, 355.0, 1e-3, kRegionSuperheatedVapour, -1000.0);
    const PointRecord wet = PhasePoint(2.9e5, 350.0, 0.0, kRegionTwoPhase, -5000.0);
    // The last of the condensate at 350 K and a liquid at 330 K (cp 3000):
    // the liquid line meets 350 K at 0.8e5, a quarter of the way (r = 1/4);
    // f = 0.25 x 600 / (0.75 x 3000 + 0.25 x 600) = 1/16.
    const PointRecord condensate = PhasePoint(1.0e5, 350.0, 0.0, kRegionTwoPhase, -3000.0);
    const PointRecord liquid = PhasePoint(0.2e5, 330.0, 1.0 / 3000.0, kRegionSubcooledLiquid, -600.0);
    const struct Case {
        const char* label;
        PointRecord a, b;
        Real share;
        Real r;  // the share of the enthalpy change reached at the boundary
    } cases[] = {
        {"dew point crossed", vapour, wet, 5.0 / 6.0, 0.5},
        {"bubble point crossed", condensate, liquid, 1.0 / 16.0, 0.25},
        {"either way round", wet, vapour, 1.0 / 6.0, 0.5},
        // One flux at both ends: its mean is that flux whatever the share.
        {"equal end fluxes", vapour, PhasePoint(2.9e5, 350.0, 0.0, kRegionTwoPhase, -1000.0), kTrapezoidShare, 0.5},
        {"one region", wet, condensate, kTrapezoidShare, -1.0},
        {"from the dew line into the vapour", PhasePoint(2.95e5, 350.0, 1e-3, kRegionSaturatedVapour, -5000.0), vapour,
         kTrapezoidShare, -1.0},
        {"region not set", PhasePoint(3.0e5, 355.0, 1e-3, 0, -1000.0), wet, kTrapezoidShare, -1.0},
        {"fluxes of opposite sign", PhasePoint(3.0e5, 355.0, 1e-3, kRegionSuperheatedVapour, 1000.0), wet,
         kTrapezoidShare, -1.0},
        {"no enthalpy change", PhasePoint(2.9e5, 355.0, 1e-3, kRegionSuperheatedVapour, -1000.0), wet, kTrapezoidShare,
         -1.0},
        // A pinched end (the stream at the wall) carries the noise of a zero
        // difference, here of the other end's sign: weighed, it would take
        // the step's flux to 2e-12 of the vapour's.
        {"pinched two-phase end", vapour, PhasePoint(2.9e5, 350.0, 0.0, kRegionTwoPhase, -1e-9), kTrapezoidShare, -1.0},
        {"pinched vapour end", PhasePoint(3.0e5, 355.0, 1e-3, kRegionSuperheatedVapour, -1e-9), wet, kTrapezoidShare,
         -1.0},
        // From vapour to liquid in one step the weighing stays; these two
        // ends' lines meet at the vapour end (r = 0), so the liquid's flux
        // holds the whole step.
        {"vapour to a pinched liquid", vapour, PhasePoint(0.2e5, 330.0, 1.0 / 3000.0, kRegionSubcooledLiquid, -1e-9),
         0.0, -1.0},
    };
    for (const Case& c : cases) {
        const Real f = PhaseBoundaryShare(c.a, c.b);
        EXPECT_NEAR(f, c.share, 1e-12) << c.label;
        // The heat up to the boundary is the boundary's share of the step's.
        if (c.r >= 0.0) {
            const Real before = f * c.a.HeatFlux;
            EXPECT_NEAR(before / (before + (1.0 - f) * c.b.HeatFlux), c.r, 1e-12) << c.label;
        }
    }
}

// With the wall temperatures known, each end's conductance (flux over its
// difference to the wall) carries its flux to the boundary, and each part of
// the step holds the mean of its end flux and its boundary flux.
TEST(PhaseBoundaryShare, EachEndsConductanceCarriesItsFluxToTheBoundary) {
    const auto withWall = [](PointRecord p, Real wall) {
        p.WallTemperature = wall;
        return p;
    };
    // The dew point case above against a 340 K wall: boundary fluxes 666.7 and
    // 5000 W/m2, part means 833.3 and 5000, step mean 1428.6 W/m2, so
    // f = (1428.6 - 5000) / (1000 - 5000) = 25/28 (by hand).
    const PointRecord vapour = withWall(PhasePoint(3.0e5, 355.0, 1e-3, kRegionSuperheatedVapour, -1000.0), 340.0);
    const PointRecord wet = withWall(PhasePoint(2.9e5, 350.0, 0.0, kRegionTwoPhase, -5000.0), 340.0);
    EXPECT_NEAR(PhaseBoundaryShare(vapour, wet), 25.0 / 28.0, 1e-12);
    // One conductance on both sides (100 W/(m2 K)): the flux is continuous at
    // the boundary, 1000 W/m2 at 350 K against a wall at 340 K, with 1500 at
    // the vapour end (355 K against 340 K): part means 1250 and 1000, step
    // mean 1 / (0.5 / 1250 + 0.5 / 1000) = 1111.1, f = (1111.1 - 1000) / 500.
    const PointRecord hot = withWall(PhasePoint(3.0e5, 355.0, 1e-3, kRegionSuperheatedVapour, -1500.0), 340.0);
    const PointRecord cooled = withWall(PhasePoint(2.9e5, 350.0, 0.0, kRegionTwoPhase, -1000.0), 340.0);
    EXPECT_NEAR(PhaseBoundaryShare(hot, cooled), (1.0 / (0.5 / 1250.0 + 0.5 / 1000.0) - 1000.0) / 500.0, 1e-12);
    // A wall at a stream's own temperature gives no conductance: each end's
    // flux holds up to the boundary, as without walls.
    EXPECT_NEAR(PhaseBoundaryShare(withWall(vapour, 355.0), wet), 5.0 / 6.0, 1e-12);
    // One flux at both ends (-1000 W/m2) against the 340 K wall: the boundary
    // fluxes differ (666.7 and 1000 W/m2), but any share of equal end fluxes
    // gives the same mean, and the share solved for would divide by their
    // zero difference.
    const PointRecord wetAtVapourFlux = withWall(PhasePoint(2.9e5, 350.0, 0.0, kRegionTwoPhase, -1000.0), 340.0);
    EXPECT_EQ(PhaseBoundaryShare(vapour, wetAtVapourFlux), kTrapezoidShare);
}

// A point of one stream against its wall: its flux from its film coefficient.
PointRecord FilmPoint(Real h, Real T, Real slope, Int region, Real wall, Real film) {
    PointRecord p = PhasePoint(h, T, slope, region, film * (wall - T));
    p.WallTemperature = wall;
    p.HTC_stream = film;
    return p;
}

// The mean flux of the step from a to b that its share gives.
Real StepMeanFlux(const PointRecord& a, const PointRecord& b) {
    const Real f = PhaseBoundaryShare(a, b);
    return f * a.HeatFlux + (1.0 - f) * b.HeatFlux;
}

// Water at 1 atm heated from 90 deg C across its bubble point along one step,
// the wall linear along the step, films of 1500 W/(m2 K) in the liquid and
// 12000 in the boiling part, 0.3 kg/s over 2 m2/m. The exact mean flux
// m (h(b) - h(a)) / (A L) is from an independent march of the same physics
// (the liquid's temperature and the boiling enthalpy integrated along the
// step by fourth-order Runge-Kutta in 40,000 steps); the states are IAPWS-97
// (saturation 373.1243 K and 418,990.7 J/kg, liquid at 363.15 K 376,992.5
// J/kg). The step split at the boundary stays within a fifth of the exact
// flux (11-20 %) where the plain mean of the end fluxes is up to 38 % off
// (first and last rows), the wall near saturation at the two-phase end
// included. (A step whose exact flux lies beyond both end fluxes, as 385 K to
// 376 K over 1 m gives with 58,934 W/m2, cannot be met by any share of them.)
TEST(PhaseBoundaryShare, TheMeanFluxFollowsAnIndependentMarchAcrossTheBubblePoint) {
    constexpr Real Tsat = 373.1243;
    constexpr Real liquidH = 376992.5;
    constexpr Real liquidT = 363.15;
    constexpr Real cp = 4210.64;  // (h_f - h) / (Tsat - T) [J/(kg K)]
    const struct Case {
        Real length;        // [m]
        Real wallA, wallB;  // [K]
        Real boilingH;      // h(b) from the exact march [J/kg]
        Real exactMean;     // [W/m2]
    } cases[] = {
        {0.6, 380.0, 378.0, 498546.179, 30388.41},
        {1.0, 378.0, 374.0, 479020.082, 15304.13},
        {0.6, 382.0, 373.2, 428415.595, 12855.76},
        {0.8, 382.0, 373.2, 492687.901, 21692.88},
    };
    for (const Case& c : cases) {
        const PointRecord a = FilmPoint(liquidH, liquidT, 1.0 / cp, kRegionSubcooledLiquid, c.wallA, 1500.0);
        PointRecord b = FilmPoint(c.boilingH, Tsat, 0.0, kRegionTwoPhase, c.wallB, 12000.0);
        b.Z_path = c.length;
        EXPECT_NEAR(StepMeanFlux(a, b) / c.exactMean, 1.0, 0.2)
            << c.length << " m, walls " << c.wallA << " K to " << c.wallB << " K";
        // Marched the other way round the step has the same mean flux.
        EXPECT_NEAR(StepMeanFlux(b, a), StepMeanFlux(a, b), 1e-9 * c.exactMean) << c.length;
    }
}

// The heat of a boiling step that crosses a phase boundary moves smoothly
// with its end states: each row gives the step just before and just after an
// event, 1e-4 K or 1 J/kg apart, and their mean fluxes must agree within
// 0.1 %. Water at 1 atm (IAPWS-97 states as above); the boiling part's film
// 12000 W/(m2 K), the liquid's 1500; near dry-out the two-phase film blends
// into the vapour's (the vapour 600 W/(m2 K), steam cp 2080 J/(kg K)). The
// walls are such that the step's mean flux lies between its end fluxes: a
// mean beyond both cannot be met by a share and is held at the nearer end.
TEST(PhaseBoundaryShare, ABoilingStepsHeatMovesSmoothlyWithItsEndStates) {
    constexpr Real Tsat = 373.1243;
    constexpr Real hf = 418990.7;   // saturated liquid [J/kg]
    constexpr Real hg = 2675570.0;  // saturated vapour [J/kg]
    constexpr Real cp = 4210.64;
    constexpr Real cpV = 2080.0;
    const auto at = [](PointRecord p, Real z) {
        p.Z_path = z;
        return p;
    };
    const auto liquid = [&](Real h, Real wall, Real z) {
        return at(FilmPoint(h, Tsat + (h - hf) / cp, 1.0 / cp, kRegionSubcooledLiquid, wall, 1500.0), z);
    };
    const auto wet = [&](Real h, Real wall, Real film, Real z) {
        return at(FilmPoint(h, Tsat, 0.0, kRegionTwoPhase, wall, film), z);
    };
    const auto vapour = [&](Real h, Real wall, Real z) {
        return at(FilmPoint(h, Tsat + (h - hg) / cpV, 1.0 / cpV, kRegionSuperheatedVapour, wall, 600.0), z);
    };
    const PointRecord subcooled = liquid(376992.5, 380.0, 0.0);
    const struct Case {
        const char* label;
        PointRecord a1, b1;  // before
        PointRecord a2, b2;  // after
    } cases[] = {
        // The step's two-phase end comes to its wall (the old weighing jumped
        // sixfold here: the plain mean at the wall, an end-flux weighing just
        // off it).
        {"the wall at the two-phase end passes saturation", subcooled, wet(4.3e5, Tsat - 1e-4, 12000.0, 0.5), subcooled,
         wet(4.3e5, Tsat + 1e-4, 12000.0, 0.5)},
        {"the liquid end reaches the bubble point", liquid(hf - 1.0, 376.0, 0.0), wet(4.3e5, 380.0, 12000.0, 0.5),
         wet(hf + 1.0, 376.0, 12000.0, 0.0), wet(4.3e5, 380.0, 12000.0, 0.5)},
        {"the two-phase end falls back to the bubble point", subcooled, wet(hf + 1.0, Tsat + 1.0, 12000.0, 0.5),
         subcooled, liquid(hf - 1.0, Tsat + 1.0, 0.5)},
        // A boiling two-phase end against a vapour end: the two-phase film
        // at x = 0.9999 is the vapour's (the old weighing carried the boiling
        // film to the dew point and dropped 25-30 % as the end crossed).
        {"the vapour end falls back to the dew point", wet(2.45e6, 380.0, 12000.0, 0.0), vapour(hg + 1.0, 376.0, 0.5),
         wet(2.45e6, 380.0, 12000.0, 0.0), wet(hg - 1.0, 376.0, 600.0, 0.5)},
    };
    for (const Case& c : cases) {
        const Real before = StepMeanFlux(c.a1, c.b1);
        const Real after = StepMeanFlux(c.a2, c.b2);
        EXPECT_GT(before, 0.0) << c.label;
        EXPECT_NEAR(before / after, 1.0, 1e-3) << c.label << ": " << before << " against " << after << " W/m2";
    }
}

// A boiling step whose two-phase end stands below its wall's temperature (its
// flux against the heat, as a pinched end's noise may be) still passes the
// liquid's heat up to the boundary: left to itself the boundary would sit at
// the step's start and the step would pass nothing. The liquid end of the
// water boiler's bubble-point step as a run gave it (9,700 W/m2, film 2316.5
// W/(m2 K), wall 367.34 K), the two-phase end at 373.1242 K, wall 373.1174 K,
// film 8867.1, -60 W/m2. The liquid part alone, its flux linear from the
// liquid end to the film times the wall's difference to saturation, passes
// 0.5 (9699.6 + 2316.5 (373.1174 - 373.1243)) = 4841.8 W/m2 over the whole
// step: the split's mean flux lies between half and all of that.
TEST(PhaseBoundaryShare, ATwoPhaseEndBelowItsWallLeavesTheLiquidsHeat) {
    PointRecord a = FilmPoint(376993.0, 363.15, 1.0 / 4210.64, kRegionSubcooledLiquid, 367.3372, 2316.5);
    PointRecord b = FilmPoint(419232.8, 373.1242, 0.0, kRegionTwoPhase, 373.1174, 8867.1);
    a.HeatFlux = 9699.58;
    b.HeatFlux = -60.01;
    b.Z_path = 0.2;
    const Real mean = StepMeanFlux(a, b);
    EXPECT_GT(mean, 0.5 * 4841.8);
    EXPECT_LT(mean, 4841.8);
}

class StackShareTest : public SectorMarchTest {
protected:
    // Three stations; layer type 1 (points 4 to 6) carries a hot stream
    // that condenses between stations 1 and 2, layer type 2 (points 7 to 9)
    // a cold liquid whose fluxes balance the hot ones at every station.
    void SetUp() override {
        SectorMarchTest::SetUp();
        NetworkModel& m = networkModel();
        fixtures::StageSector(1, 1, 0.0, 2.0, 0.0, 4, 6);
        fixtures::StageSector(2, 2, 0.0, 2.0, 0.0, 7, 9);
        const Real hotFlux[3] = {-1000.0, -5000.0, -4000.0};
        for (Int i = 1; i <= 3; ++i) {
            m.Points(i).Iother = 3 + i;
            for (Int lt = 1; lt <= 2; ++lt) {
                PointRecord& p = m.Points(3 * lt + i);
                p.Iother = lt == 1 ? 6 + i : 0;
                p.Info(kPointInfoAxialIndex) = i;
                p.Info(kPointInfoLayerType) = lt;
                p.AreaL = 1.0;
                p.HeatLeakShare = 0.0;
                p.WallTemperature = 340.0;
                p.PointFlowState.MassFlow = 1.0;
                p.HeatFlux = lt == 1 ? hotFlux[i - 1] : -hotFlux[i - 1];
                p.PointFlowState.RegionCode = lt == 1 ? kRegionTwoPhase : kRegionSubcooledLiquid;
                p.PointFlowState.TemperatureEnthalpySlope = lt == 1 ? 0.0 : 1.0 / 4000.0;
            }
        }
        // The hot stream's first point is the vapour of the table above.
        FlowState& vapour = m.Points(4).PointFlowState;
        vapour.SpecificEnthalpy = 3.0e5;
        vapour.Temperature = 355.0;
        vapour.TemperatureEnthalpySlope = 1e-3;
        vapour.RegionCode = kRegionSuperheatedVapour;
        m.Points(5).PointFlowState.SpecificEnthalpy = 2.9e5;
        m.Points(5).PointFlowState.Temperature = 350.0;
        for (SectorRecord* s : {&m.Sectors(1), &m.Sectors(2)})
            for (Int i = 1; i <= StateVector::Extent1; ++i) s->InletHT.PointVector(i) = 0.0;
    }
};

TEST_F(StackShareTest, BothSidesOfTheWallTakeTheCrossingStreamsShare) {
    // Each step must give the cold stream the heat the hot one loses.
    NetworkModel& m = networkModel();
    SectorRecord& hot = m.Sectors(1);
    SectorRecord& cold = m.Sectors(2);
    const SideRecord side = AveragedSide();
    MarchSectorPoints(side, m.Paths(1), hot, m.Points, shares);
    MarchSectorPoints(side, m.Paths(2), cold, m.Points, shares);

    const auto stepHeat = [&m](Int from, Int to) {
        return m.Points(to).PointVector(kVectorHeat) - m.Points(from).PointVector(kVectorHeat);
    };
    // Across the dew point (r = 1/2, at 350 K against the 340 K wall) the
    // vapour's conductance, 1000 / 15, gives 666.7 W/m2 at the boundary and the
    // condensate's, 5000 / 10, 5000 W/m2: part means 833.3 and 5000, the
    // step's mean 1 / (0.5 / 833.3 + 0.5 / 5000) = 1428.6 W/m2 (by hand).
    EXPECT_NEAR(stepHeat(4, 5), -0.5 / (0.5 / (2500.0 / 3.0) + 0.5 / 5000.0), 1e-9);
    EXPECT_NEAR(stepHeat(7, 8), -stepHeat(4, 5), 1e-9);
    // Within one region the trapezoid.
    EXPECT_NEAR(stepHeat(5, 6), -4500.0 * 0.5, 1e-9);
    EXPECT_NEAR(stepHeat(8, 9), -stepHeat(5, 6), 1e-9);
}

// With axial wall conduction the fluxes of a stack sum to the heat its
// element conducts in (per unit length), S = sum A' q, which the wall's
// solve spreads over the films as h e, e = S / sum h A'. The steps of the
// stack must exchange the trapezoid of it, 1/2 (S(a) + S(b)) dz Am, whatever
// share the crossing stream takes, so that the hot and cold duties add up
// to the conduction's trapezoid, nothing over the wall.
TEST_F(StackShareTest, UnderConductionTheStepsExchangeTheTrapezoidOfTheConductedHeat) {
    NetworkModel& m = networkModel();
    const Int option = arrayModel.Ioption(kIoptionLongitudinalConduction);
    constexpr Int kWithConduction = 1;  // `Calc_LongCond` 1
    arrayModel.Ioption(kIoptionLongitudinalConduction) = kWithConduction;
    const Real conducted[3] = {300.0, 900.0, -600.0};  // S at each station [W/m]
    const Real film[2] = {50.0, 150.0};                // h of the hot and the cold stream [W/(m2 K)]
    for (Int i = 1; i <= 3; ++i)
        for (Int lt = 1; lt <= 2; ++lt) {
            PointRecord& p = m.Points(3 * lt + i);
            p.HTC_stream = film[lt - 1];
            p.HeatFlux += film[lt - 1] * conducted[i - 1] / (film[0] + film[1]);
        }
    ASSERT_NE(shares.Share(4, 5), kTrapezoidShare);
    const SideRecord side = AveragedSide();
    MarchSectorPoints(side, m.Paths(1), m.Sectors(1), m.Points, shares);
    MarchSectorPoints(side, m.Paths(2), m.Sectors(2), m.Points, shares);
    arrayModel.Ioption(kIoptionLongitudinalConduction) = option;

    const auto stepHeat = [&m](Int from, Int to) {
        return m.Points(to).PointVector(kVectorHeat) - m.Points(from).PointVector(kVectorHeat);
    };
    // Each step passes 0.5 m2 (dz Am), as in the test above.
    EXPECT_NEAR(stepHeat(4, 5) + stepHeat(7, 8), 0.5 * 0.5 * (300.0 + 900.0), 1e-9);  // across the dew point
    EXPECT_NEAR(stepHeat(5, 6) + stepHeat(8, 9), 0.5 * 0.5 * (900.0 - 600.0), 1e-9);  // within one region
}

// The shares of a march, each station pair's worked out once, are the
// shares worked out afresh for every step, whichever pairs held a slot before:
// another step from the same station, the reverse step, and steps from a
// station whose number shares the slot.
TEST_F(StackShareTest, ASharesSlotHoldsOnlyItsOwnStationPair) {
    NetworkModel& m = networkModel();
    // Station 3 of the hot stream below its dew point too, so that the step
    // from station 1 to 3 crosses with a share of its own.
    m.Points(6).PointFlowState.SpecificEnthalpy = 2.8e5;
    m.Points(6).PointFlowState.Temperature = 349.0;
    // A station numbered one slot round from station 1: its stack holds
    // point 1100, of the hot stream, with steps to point 1101 at the next
    // station and to point 77 at station 2 (1100 - 1023).
    const Int far = 1 + StackStepShares::Slots;
    m.Points(far).Iother = 1100;
    const auto stage = [&m](Int point, Int from, Int station, Real flux) {
        PointRecord& p = m.Points(point);
        p = m.Points(from);
        p.Iother = 0;
        p.Isector = 1;
        p.Info(kPointInfoAxialIndex) = station;
        p.HeatFlux = flux;
    };
    stage(1100, 4, far, -2000.0);
    stage(1101, 5, far + 1, -3000.0);
    stage(77, 5, 2, -8000.0);

    const std::pair<Int, Int> steps[] = {{4, 5},     {4, 6}, {4, 5}, {5, 4}, {4, 5}, {1100, 1101}, {4, 5},
                                         {1100, 77}, {4, 5}, {0, 5}, {4, 5}, {4, 4}, {4, 5}};
    Real before = kTrapezoidShare;
    for (const auto& [first, second] : steps) {
        const Real share = shares.Share(first, second);
        EXPECT_EQ(share, StackStepShare(m.Points, first, second)) << first << " to " << second;
        // Each step's share differs from the one before, so a slot read for
        // the wrong pair shows.
        EXPECT_NE(share, before) << first << " to " << second;
        before = share;
    }
}

TEST(ComputeSectorOutletState, IntegratedStepSplitsAtThePhaseBoundary) {
    // A subcooled liquid (slope 1/4000, U 200) reaching the boiling line of a
    // two-phase end state (slope 1e-8, U 500) along a wall at 360 K over 1 m.
    // Before the boundary T(l) = 360 - 60 e^(-0.1 l) (k = 200 / 4000 / 0.5),
    // after it the flux is uniform at U1 (360 - T(l)).
    PointRecord w = StepPoint(1, 0.0, 0.0, 1.0e5, 300.0, 360.0);
    PointRecord p = StepPoint(2, 1.0, 0.0, 1.4e5, 305.0, 360.0);
    w.AreaL = p.AreaL = 1.0;
    w.HTC_stream = 200.0;
    p.HTC_stream = 500.0;
    p.PointFlowState.RegionCode = kRegionTwoPhase;
    p.PointFlowState.TemperatureEnthalpySlope = 1e-8;
    SideRecord side = AveragedSide();
    side.MarchMode = kMarchIntegrated;
    FlowState state;
    Real qf = 0.0;
    ComputeSectorOutletState(side, w, p, state, qf);

    // Where the lines T = 300 + (h - 1e5) / 4000 and T = 305 + 1e-8 (h - 1.4e5)
    // meet, and the length l at which the liquid's enthalpy gets there.
    const Real hX = (5.0 - 1.4e5 * 1e-8 + 1e5 / 4000.0) / (1.0 / 4000.0 - 1e-8);
    const Real l = -10.0 * std::log(1.0 - (hX - 1.0e5) / 240000.0);
    const Real T1 = 360.0 - 60.0 * std::exp(-0.1 * l);
    const Real dh = (T1 - 300.0) * 4000.0 + 500.0 * (360.0 - T1) * (1.0 - l) / 0.5;
    // Ten halvings place l within 1 mm: about 17 W/m2 of flux per mm here.
    EXPECT_NEAR(qf, 0.5 * dh, 20.0);
}

TEST(ComputeSectorHeatExchange, IntegratedStateIsCarriedOn) {
    // The constant-cp liquid fixture (cp 4000 J/(kg K), h = 0 at 273.15 K,
    // 1 bar): along a wall at 350 + 6 z K over 0.8 m, with U A = 300 W/(m K)
    // at 0.5 kg/s, the end state is the closed-form temperature (both halves
    // of the step share slope and coefficient), and the step's heat is
    // m (h(S) - h(W)) exactly.
    fixtures::BuildNetworkStreamFixtures();
    const auto liquid = [](Real T) {
        FlowState s;
        s.Pressure = 1.0e5;
        s.MassFlow = 0.5;
        s.Temperature = T;
        EvaluateFlowState(fixtures::kConstantCpLiquid, kStateGivenTemperature, s);
        return s;
    };
    PointRecord w = StepPoint(1, 0.0, 0.0, 0.0, 0.0, 350.0);
    PointRecord p = StepPoint(2, 0.8, 0.0, 0.0, 0.0, 354.8);
    w.PointFlowState = liquid(300.0);
    p.PointFlowState = liquid(305.0);  // the stored state, replaced
    w.AreaL = p.AreaL = 1.5;
    w.HTC_stream = p.HTC_stream = 200.0;
    SideRecord side = AveragedSide();
    side.Istream = fixtures::kConstantCpLiquid;
    side.MarchMode = kMarchIntegratedState;
    const Real hW = w.PointFlowState.SpecificEnthalpy;
    ComputeSectorHeatExchange(side, w, p);
    fixtures::ClearNetworkStreamFixtures();

    const Real T = ClosedForm(300.0, 300.0 / 4000.0 / 0.5, 350.0, 6.0, 0.8);
    EXPECT_NEAR(w.PointFlowState.Temperature, T, 1e-9);
    EXPECT_NEAR(w.PointFlowState.SpecificEnthalpy, 4000.0 * (T - 273.15), 1e-6);
    EXPECT_NEAR(p.PointVector(kVectorHeat), 0.5 * (w.PointFlowState.SpecificEnthalpy - hW), 1e-6);
    EXPECT_EQ(p.PointFlowState.Temperature, 305.0);  // the point keeps its own state
}

}  // namespace
}  // namespace pf
