#include "simulation/network/PathStartStates.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/GeometryPreprocessing.hpp"
#include "simulation/network/InitialiseNetworkModel.hpp"
#include "simulation/network/NetworkTopology.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "tests/geometry/LayoutFixture.hpp"
#include "tests/simulation/network/StartEstimateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! Every real of the state is finite.
bool Finite(const FlowState& s) {
    return std::isfinite(s.MassFlow) && std::isfinite(s.Pressure) && std::isfinite(s.Temperature) &&
           std::isfinite(s.SpecificEnthalpy) && std::isfinite(s.Density) && std::isfinite(s.TemperatureEnthalpySlope);
}

//! The sum of the sectors' duties along a path, by its links.
Real PathSectorDuty(const PathRecord& path, const SectorTable& sectors) {
    Real sum = 0.0;
    for (Int link = path.Ifirst; link != 0;) {
        const SectorRecord& sector = sectors(link > 0 ? link : -link);
        sum += sector.HeatLoad;
        link = sector.InextSector;
    }
    return sum;
}

// ---------------------------------------------------------------------------
// A hand-built side of the ideal gas: 1 kg/s cooled from 400 to 300 K while
// its pressure falls from 2 to 1.8 bar, 10 m2 over three sectors: 1 (2 m2)
// in series with 2 (3 m2), and 3 (5 m2) in parallel from the path inlet.
// The path adds 0.25 kg/s and 2080 J/kg (2 K) to its inlet flow.

constexpr Real kSideFlow = 1.0;
constexpr Real kAddedFlow = 0.25;
constexpr Real kAddedEnthalpy = 2080.0;
constexpr Real kPointZ[3] = {0.0, 0.4, 1.0};

class HandBuiltPath : public ::testing::Test {
protected:
    void SetUp() override {
        BuildNetworkStreamFixtures();
        ResetNetworkRecords();
        NetworkModel& m = networkModel();
        SideRecord& side = m.Sides(1);
        side.Iside = 1;
        side.Istream = kIdealGasVapour;
        side.Ifirst = 1;
        side.AreaHT = 10.0;
        side.InletState = StateAt(kIdealGasVapour, 400.0, 2.0e5, kSideFlow);
        side.OutletState = StateAt(kIdealGasVapour, 300.0, 1.8e5, kSideFlow);
        side.HeatLoad = kSideFlow * (side.OutletState.SpecificEnthalpy - side.InletState.SpecificEnthalpy);
        PathRecord& path = m.Paths(1);
        path.Ifirst = 1;
        path.AreaHT = 10.0;
        path.AddedState.MassFlow = kAddedFlow;
        path.AddedState.SpecificEnthalpy = kAddedEnthalpy;
        Sector(1, 0.6, 2.0, 2);
        Sector(2, 0.6, 3.0, -3);
        Sector(3, 0.4, 5.0, 0);
    }
    void TearDown() override {
        ResetNetworkRecords();
        ClearNetworkStreamFixtures();
    }

    static void Sector(Int k, Real flowFrac, Real area, Int next) {
        NetworkModel& m = networkModel();
        SectorRecord& sector = m.Sectors(k);
        sector.Isector = k;
        sector.Istream = kIdealGasVapour;
        sector.FlowFrac = flowFrac;
        sector.AreaHT = area;
        sector.InextSector = next;
        sector.Ipoint1 = 3 * k - 2;
        sector.Ipoint2 = 3 * k;
        sector.InletHT.Z_path = 0.0;
        sector.OutletHT.Z_path = kPointZ[2];
        for (Int i = 0; i < 3; ++i) m.Points(sector.Ipoint1 + i).Z_path = kPointZ[i];
    }
    static void Start() {
        NetworkModel& m = networkModel();
        StartSidePathStates(m.Sides(1), m.Paths, m.Sectors, m.Points, m.Nodes);
    }
};

// The area shares of the side's duty add up to it (first law); each sector
// leaves at its share on its own flow, its points lie linear in the path
// coordinate, and the start copies equal the states.
TEST_F(HandBuiltPath, SharesAddUpAndPointsAreLinear) {
    Start();
    const NetworkModel& m = networkModel();
    const SideRecord& side = m.Sides(1);
    EXPECT_NEAR(PathSectorDuty(m.Paths(1), m.Sectors), side.HeatLoad, 1.0e-9 * std::abs(side.HeatLoad));
    const Real dPdh = (1.8e5 - 2.0e5) / side.HeatLoad;  // the side's pressure-enthalpy line [Pa kg/J]
    for (Int k = 1; k <= 3; ++k) {
        const SectorRecord& sector = m.Sectors(k);
        const Real flow = sector.InletState.MassFlow;
        const Real dh = side.HeatLoad * sector.AreaHT / side.AreaHT / flow;
        EXPECT_NEAR(sector.OutletState.SpecificEnthalpy - sector.InletState.SpecificEnthalpy, dh, 1.0e-6) << k;
        EXPECT_NEAR(sector.OutletState.Pressure - sector.InletState.Pressure, dh * dPdh * kSideFlow, 1.0e-6) << k;
        EXPECT_EQ(sector.StartInletState, sector.InletState) << k;
        EXPECT_EQ(sector.StartOutletState, sector.OutletState) << k;
        for (Int i = 0; i < 3; ++i) {
            const FlowState& s = m.Points(sector.Ipoint1 + i).PointFlowState;
            const Real f = kPointZ[i] / kPointZ[2];
            EXPECT_NEAR(s.SpecificEnthalpy, sector.InletState.SpecificEnthalpy + f * dh, 1.0e-6) << k << " " << i;
            EXPECT_NEAR(s.Temperature, 273.15 + (s.SpecificEnthalpy - kVapourH0) / kVapourCp, 1.0e-9);
            EXPECT_EQ(s.MassFlow, flow);
        }
        EXPECT_EQ(sector.OutletHT.PointFlowState, sector.OutletState) << k;
    }
    EXPECT_EQ(m.Paths(1).OutletState.SpecificEnthalpy, side.OutletState.SpecificEnthalpy);
    EXPECT_EQ(m.Paths(1).StartOutletState, m.Paths(1).OutletState);
}

// The first sector is fed with the path inlet plus the added state; the
// series successor with its predecessor's outlet; the parallel one with the
// path inlet without the added state, at (path flow + added flow) x FlowFrac.
TEST_F(HandBuiltPath, FeedsOfFirstSeriesAndParallelSectors) {
    Start();
    const NetworkModel& m = networkModel();
    const FlowState& in = m.Sides(1).InletState;
    EXPECT_NEAR(m.Sectors(1).InletState.MassFlow, (kSideFlow + kAddedFlow) * 0.6, 1.0e-12);
    EXPECT_NEAR(m.Sectors(1).InletState.SpecificEnthalpy, in.SpecificEnthalpy + kAddedEnthalpy, 1.0e-9);
    EXPECT_EQ(m.Sectors(2).InletState, m.Sectors(1).OutletState);
    EXPECT_NEAR(m.Sectors(3).InletState.MassFlow, (kSideFlow + kAddedFlow) * 0.4, 1.0e-12);
    EXPECT_EQ(m.Sectors(3).InletState.SpecificEnthalpy, in.SpecificEnthalpy);
}

// A sector drawing from a junction that no sector has fed yet starts with its
// empty state and no flow, and every state stays finite. A junction a sector
// delivers to takes its share of the outlet flow, the rest flows on.
TEST_F(HandBuiltPath, EmptyAndFedJunctions) {
    NetworkModel& m = networkModel();
    m.Nodes(1).NodeSide = 1;
    m.Nodes(2).NodeSide = 1;
    m.Nodes(1).NodeFlowState = StateAt(kIdealGasVapour, 350.0, 1.0e5, 9.0);  // emptied at the start
    m.Sectors(1).InodeOut = 1;
    m.Sectors(1).FlFracNodeOut = 0.25;
    m.Sectors(3).InodeIn = 2;
    m.Sectors(3).FlFracNodeIn = 1.0;
    Start();
    EXPECT_EQ(m.Sectors(3).InletState.MassFlow, 0.0);
    EXPECT_EQ(m.Sectors(3).HeatLoad, 0.0);
    for (Int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(Finite(m.Sectors(k).OutletState)) << k;
        for (Int p = m.Sectors(k).Ipoint1; p <= m.Sectors(k).Ipoint2; ++p)
            EXPECT_TRUE(std::isfinite(m.Points(p).PointFlowState.SpecificEnthalpy)) << p;
    }
    const Real flow1 = m.Sectors(1).InletState.MassFlow;
    EXPECT_NEAR(m.Nodes(1).NodeFlowState.MassFlow, 0.25 * flow1, 1.0e-12);
    EXPECT_EQ(m.Nodes(1).NodeFlowState.SpecificEnthalpy, m.Sectors(1).OutletState.SpecificEnthalpy);
    EXPECT_NEAR(m.Sectors(1).OutletState.MassFlow, 0.75 * flow1, 1.0e-12);
}

// A first sector with an inlet junction draws from it, not from the path
// inlet: the junction is emptied at the start, so it gets no flow.
TEST_F(HandBuiltPath, FirstSectorDrawsFromItsJunction) {
    NetworkModel& m = networkModel();
    m.Nodes(3).NodeSide = 1;
    m.Sectors(1).InodeIn = 3;
    m.Sectors(1).FlFracNodeIn = 1.0;
    Start();
    EXPECT_EQ(m.Sectors(1).InletState.MassFlow, 0.0);
    EXPECT_EQ(m.Sectors(1).StartInletState, m.Sectors(1).InletState);
}

// The area share and its degenerate divisors: the whole side takes the
// side's outlet; a share of the duty goes on the inlet flow along the side's
// pressure-enthalpy line; without inlet flow the enthalpy stays; without a
// side enthalpy change the pressure changes by the area share.
TEST_F(HandBuiltPath, AreaShareOutlet) {
    SideRecord& side = networkModel().Sides(1);
    const FlowState in = StateAt(kIdealGasVapour, 380.0, 1.9e5, 0.5);
    const Real Q = side.HeatLoad;
    const struct Case {
        const char* label;
        Real area;
        Real flow;
        bool flatSide;
        Real dh;
        Real dp;
    } cases[] = {
        {"whole side", 10.0, 0.5, false, NotGivenReal, NotGivenReal},
        {"a fifth", 2.0, 0.5, false, 0.2 * Q / 0.5, 0.2 * Q / 0.5 * (-2.0e4 / Q)},
        {"no inlet flow", 2.0, 0.0, false, 0.0, 0.0},
        {"no side enthalpy change", 2.0, 0.5, true, 0.0, 0.2 * -2.0e4},
    };
    for (const Case& c : cases) {
        SideRecord local = side;
        if (c.flatSide) {
            local.OutletState.SpecificEnthalpy = local.InletState.SpecificEnthalpy;
            local.HeatLoad = 0.0;
        }
        FlowState inlet = in;
        inlet.MassFlow = c.flow;
        FlowState out;
        AreaShareOutletState(local, c.area, inlet, out);
        EXPECT_TRUE(Finite(out)) << c.label;
        if (c.dh == NotGivenReal) {
            EXPECT_EQ(out.SpecificEnthalpy, side.OutletState.SpecificEnthalpy) << c.label;
            EXPECT_EQ(out.Pressure, side.OutletState.Pressure) << c.label;
            EXPECT_EQ(out.MassFlow, side.OutletState.MassFlow) << c.label;
            continue;
        }
        EXPECT_NEAR(out.SpecificEnthalpy - in.SpecificEnthalpy, c.dh, 1.0e-6) << c.label;
        EXPECT_NEAR(out.Pressure - in.Pressure, c.dp, 1.0e-6) << c.label;
        EXPECT_EQ(out.MassFlow, c.flow) << c.label;
    }
}

// A sector without length puts every point at its inlet state.
TEST_F(HandBuiltPath, ZeroLengthSectorKeepsFiniteStates) {
    NetworkModel& m = networkModel();
    SectorRecord& sector = m.Sectors(1);
    sector.OutletHT.Z_path = 0.0;
    for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p) m.Points(p).Z_path = 0.0;
    sector.InletState = StateAt(kIdealGasVapour, 400.0, 2.0e5, 0.6);
    sector.OutletState = StateAt(kIdealGasVapour, 380.0, 1.9e5, 0.6);
    InterpolateSectorPointStates(sector, m.Points);
    for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p)
        EXPECT_EQ(m.Points(p).PointFlowState.SpecificEnthalpy, sector.InletState.SpecificEnthalpy) << p;
    EXPECT_NEAR(sector.HeatLoad, 0.6 * (GasEnthalpy(380.0) - GasEnthalpy(400.0)), 1.0e-6);
}

// A link chain that never ends is an internal error, not an endless walk.
TEST_F(HandBuiltPath, CyclicChainIsAnInternalError) {
    networkModel().Sectors(3).InextSector = 1;
    EXPECT_THROW(Start(), InternalError);
}

// ---------------------------------------------------------------------------
// A generated layout: liquid water in both streams, the hot stream in two
// layer types so that its path has a parallel chain.

class GeneratedPathStates : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        BuildNetworkStreamFixtures();
    }
    void TearDown() override { ClearNetworkStreamFixtures(); }
};

TEST_F(GeneratedPathStates, SectorDutiesAddUpToTheSide) {
    ArrayModel& am = arrayModel;
    am.IgeomPF(kIgeomPFExchangersInParallel) = 1;
    Stream(1, kHotStream, kFlowFromEndA);
    Stream(2, kColdStream, kFlowFromEndB);
    List(1, 2, PlainList(1, {0.4, 0.5}));
    List(2, 3, {{kOutletDistributor, 2, 0.15}, {kZone, 1, 0.9}, {kInletDistributor, 2, 0.15}});
    List(3, 1, PlainList(1, {0.9}));
    for (Int L = 1; L <= 3; ++L) am.AgeomLay(kAgeomLayLayerHeight, L) = 0.005;
    PrepareSideLayout(status);
    BuildAxialPositionLists(status);
    PrepareStreamGeometry(status);
    InitialiseNetworkModel(0, status);
    BuildNetworkTopology(status);
    ASSERT_EQ(status(kRunErrors), 0);

    NetworkModel& m = networkModel();
    const struct End { Real tIn, tOut, p; } ends[] = {{360.0, 330.0, 101325.0}, {300.0, 320.0, 202650.0}};
    for (Int s = 1; s <= 2; ++s) {
        SideRecord& side = m.Sides(s);
        const End& e = ends[s - 1];
        side.InletState = StateAt(s, e.tIn, e.p, 0.5);
        side.OutletState = StateAt(s, e.tOut, e.p, 0.5);
        side.HeatLoad = 0.5 * (side.OutletState.SpecificEnthalpy - side.InletState.SpecificEnthalpy);
        StartSidePathStates(side, m.Paths, m.Sectors, m.Points, m.Nodes);
        EXPECT_NEAR(PathSectorDuty(m.Paths(side.Ifirst), m.Sectors), side.HeatLoad, 1.0e-9 * std::abs(side.HeatLoad))
            << s;
        for (Int link = m.Paths(s).Ifirst; link != 0;) {
            const SectorRecord& sector = m.Sectors(link > 0 ? link : -link);
            const Real L = sector.OutletHT.Z_path - sector.InletHT.Z_path;
            const Real dh = sector.OutletState.SpecificEnthalpy - sector.InletState.SpecificEnthalpy;
            ASSERT_GT(L, 0.0);
            for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p) {
                const FlowState& state = m.Points(p).PointFlowState;
                const Real f = (m.Points(p).Z_path - sector.InletHT.Z_path) / L;
                EXPECT_NEAR(state.SpecificEnthalpy, sector.InletState.SpecificEnthalpy + f * dh, 1.0e-6) << p;
                EXPECT_EQ(state.RegionCode, kRegionSubcooledLiquid) << p;
            }
            link = sector.InextSector;
        }
    }
    // The hot stream's second chain starts from the path inlet.
    const SectorRecord& first = m.Sectors(m.Paths(1).Ifirst);
    ASSERT_LT(first.InextSector, 0);
    const SectorRecord& parallel = m.Sectors(-first.InextSector);
    EXPECT_EQ(parallel.InletState.SpecificEnthalpy, m.Sides(1).InletState.SpecificEnthalpy);
    EXPECT_NEAR(first.InletState.MassFlow + parallel.InletState.MassFlow, 0.5, 1.0e-9);
}

}  // namespace
}  // namespace pf
