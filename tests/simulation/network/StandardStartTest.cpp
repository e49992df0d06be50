#include "simulation/network/StandardStart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "simulation/network/PathStartStates.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "tests/simulation/network/StartEstimateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

//! Five axial stations 0.25 m apart: four intervals.
constexpr Int kStations = 5;

class StandardStart : public ::testing::Test {
protected:
    void SetUp() override {
        BuildNetworkStreamFixtures();
        ResetNetworkRecords();
        SolverControlBlock& c = networkModel().Control;
        c.AxialPositionCount = kStations;
        c.SideCount = 2;
        c.SectorCount = 2;
    }
    void TearDown() override {
        ResetNetworkRecords();
        ClearNetworkStreamFixtures();
    }

    //! Side and path s of the ideal gas at 1 kg/s from tIn to tOut [K] with
    //! one sector s whose points stand at `stations`, on a path coordinate
    //! of 0.25 m per station.
    static void Side(Int s, Int kind, Real tIn, Real tOut, const std::vector<Int>& stations) {
        NetworkModel& m = networkModel();
        SideRecord& side = m.Sides(s);
        side.Iside = s;
        side.Istream = kIdealGasVapour;
        side.Kind = kind;
        side.Ifirst = s;
        side.AreaHT = 1.0;
        side.InletState = StateAt(kIdealGasVapour, tIn, 1.0e5, 1.0);
        side.OutletState = StateAt(kIdealGasVapour, tOut, 1.0e5, 1.0);
        side.HeatLoad = GasEnthalpy(tOut) - GasEnthalpy(tIn);
        m.Paths(s).Ifirst = s;
        m.Paths(s).AreaHT = 1.0;
        SectorRecord& sector = m.Sectors(s);
        sector.Isector = s;
        sector.Istream = kIdealGasVapour;
        sector.FlowFrac = 1.0;
        sector.AreaHT = 1.0;
        sector.Ipoint1 = 10 * s;
        sector.Ipoint2 = sector.Ipoint1 + static_cast<Int>(stations.size()) - 1;
        sector.InletHT.Z_path = 0.0;
        sector.OutletHT.Z_path = 0.25 * static_cast<Real>(stations.size() - 1);
        for (Int p = sector.Ipoint1; p <= sector.Ipoint2; ++p) {
            m.Points(p).Info(kPointInfoAxialIndex) = stations[static_cast<std::size_t>(p - sector.Ipoint1)];
            m.Points(p).Z_path = 0.25 * static_cast<Real>(p - sector.Ipoint1);
        }
        StartSidePathStates(side, m.Paths, m.Sectors, m.Points, m.Nodes);
    }
    static Real PointEnthalpy(Int p) { return networkModel().Points(p).PointFlowState.SpecificEnthalpy; }
};

// The hot side (400 to 300 K) covers all four intervals, the cold side
// (300 to 404 K, the same 104 kW) runs against it over stations 5 to 2.
// Interval 1 carries only hot heat: the hot side gives it up there, and the
// renormalisation moves it to intervals 2 to 4, which then carry a third of
// the duty on either side. Each side keeps its first-pass duty.
TEST_F(StandardStart, BalancingKeepsEachSideDuty) {
    Side(1, kHotStream, 400.0, 300.0, {1, 2, 3, 4, 5});
    Side(2, kColdStream, 300.0, 400.0, {5, 4, 3, 2});
    NetworkModel& m = networkModel();
    const Real duty = m.Sides(2).HeatLoad;
    ASSERT_NEAR(m.Sectors(1).HeatLoad, -duty, 1.0e-6);

    BalanceIntervalHeatLoads(m.Control, m.Sides, m.Paths, m.Sectors, m.Points, m.Nodes);
    EXPECT_NEAR(m.Sectors(1).HeatLoad, -duty, 1.0e-9 * duty);
    EXPECT_NEAR(m.Sectors(2).HeatLoad, duty, 1.0e-9 * duty);
    const Real hIn = m.Sectors(1).InletState.SpecificEnthalpy;
    EXPECT_NEAR(PointEnthalpy(10), hIn, 1.0e-6);
    EXPECT_NEAR(PointEnthalpy(11), hIn, 1.0e-6);
    for (Int i = 2; i <= 4; ++i) EXPECT_NEAR(PointEnthalpy(10 + i), hIn - duty * (i - 1) / 3.0, 1.0e-6) << i;
    const Real cIn = m.Sectors(2).InletState.SpecificEnthalpy;
    for (Int i = 0; i <= 3; ++i) EXPECT_NEAR(PointEnthalpy(20 + i), cIn + duty * i / 3.0, 1.0e-6) << i;
    EXPECT_NEAR(m.Sectors(1).OutletState.SpecificEnthalpy, hIn - duty, 1.0e-6);
    EXPECT_EQ(m.Sectors(1).OutletHT.PointFlowState, m.Sectors(1).OutletState);
    EXPECT_NEAR(m.Points(12).PointFlowState.Temperature, 400.0 - 100.0 / 3.0, 1.0e-9);

    // In the measuring mode the walk leaves every state as it is.
    const FlowState before = m.Points(12).PointFlowState;
    IntervalRow ones{FillWith, 1.0};
    IntervalRow loads{};
    Real sideLoad = 0.0;
    WalkSideIntervalLoads(kMeasureIntervalLoads, ones, m.Sides(1), m.Paths(1), m.Sectors, m.Points, m.Nodes, loads,
                          sideLoad);
    EXPECT_NEAR(sideLoad, -duty, 1.0e-9 * duty);
    EXPECT_NEAR(loads(1), 0.0, 1.0e-6);
    EXPECT_NEAR(loads(3), -duty / 3.0, 1.0e-6);
    EXPECT_EQ(m.Points(12).PointFlowState, before);
}

// A hot side whose only intervals carry no cold heat is left without load by
// the factors: it keeps its own profile and its duty, with finite states.
TEST_F(StandardStart, SideWithoutSharedIntervalKeepsItsProfile) {
    Side(1, kHotStream, 400.0, 300.0, {1, 2, 3});
    Side(2, kColdStream, 300.0, 350.0, {5, 4});
    NetworkModel& m = networkModel();
    const Real before = PointEnthalpy(11);
    BalanceIntervalHeatLoads(m.Control, m.Sides, m.Paths, m.Sectors, m.Points, m.Nodes);
    EXPECT_NEAR(m.Sectors(1).HeatLoad, m.Sides(1).HeatLoad, 1.0e-6);
    EXPECT_NEAR(m.Sectors(2).HeatLoad, m.Sides(2).HeatLoad, 1.0e-6);
    EXPECT_NEAR(PointEnthalpy(11), before, 1.0e-6);
}

// The working tables hold the grid's 2000 intervals; more is an internal error.
TEST_F(StandardStart, MoreIntervalsThanTheTablesHold) {
    Side(1, kHotStream, 400.0, 300.0, {1, 2, 3});
    NetworkModel& m = networkModel();
    m.Control.AxialPositionCount = kIntervalCapacity + 2;
    EXPECT_THROW(BalanceIntervalHeatLoads(m.Control, m.Sides, m.Paths, m.Sectors, m.Points, m.Nodes), InternalError);
}

// The spreading over the heat-transfer stretch: steps inside it count whole,
// steps across one of its ends half, steps outside not at all. Points at
// stations 1 to 5, 0.25 m apart, from 400 to 300 K: with the stretch 2..4
// the weighted lengths are 0, 0.125, 0.375, 0.625, 0.75 of 0.75. A stretch
// no step reaches, or distributors that transfer heat, leave the linear
// states of the path states.
TEST_F(StandardStart, SpreadingOverTheStretch) {
    const struct Case {
        const char* label;
        Int first;
        Int last;
        Int distributors;
        std::vector<Real> share;
    } cases[] = {
        {"stretch 2 to 4", 2, 4, 2, {0.0, 1.0 / 6.0, 0.5, 5.0 / 6.0, 1.0}},
        {"ends given in reverse", 4, 2, 2, {0.0, 1.0 / 6.0, 0.5, 5.0 / 6.0, 1.0}},
        {"whole length", 1, 5, 2, {0.0, 0.25, 0.5, 0.75, 1.0}},
        {"no step in the stretch", 7, 9, 2, {0.0, 0.25, 0.5, 0.75, 1.0}},
        {"distributors transfer heat", 2, 4, kDistributorHeatTransferOn, {0.0, 0.25, 0.5, 0.75, 1.0}},
    };
    for (const Case& c : cases) {
        Side(1, kHotStream, 400.0, 300.0, {1, 2, 3, 4, 5});
        NetworkModel& m = networkModel();
        m.Control.DistributorOption = c.distributors;
        m.Sectors(1).Info(kSectorInfoFirstStation) = c.first;
        m.Sectors(1).Info(kSectorInfoLastStation) = c.last;
        SpreadSectorEnthalpyChange(m.Control, m.Sectors, m.Points);
        for (Int i = 0; i < kStations; ++i) {
            const FlowState& s = m.Points(10 + i).PointFlowState;
            EXPECT_NEAR(s.Temperature, 400.0 - 100.0 * c.share[static_cast<std::size_t>(i)], 1.0e-9) << c.label << i;
            EXPECT_EQ(s.Pressure, 1.0e5) << c.label;
        }
    }
}

}  // namespace
}  // namespace pf
