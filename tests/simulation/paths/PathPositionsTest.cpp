#include "simulation/paths/PathPositions.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "properties/state/StreamState.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

// A sector from a = 0.25 m to b = 0.75 m (one pass d = 0.5 m) whose inlet
// end point lies at path coordinate c = 1.0 m; its outlet end point at c + d.
// (Lengths exact in binary, so that an end of a pass is one.)
constexpr Real a = 0.25, b = 0.75, c = 1.0, d = 0.5;

struct LocateCase {
    const char* label;
    Int mode;
    bool againstTheAxis;  // the sector from b to a
    Int pass;             // given in the other mode
    Real zLoc;            // given in the other mode
    Real zPath;           // given in mode 1
    Int expectPass;
    Real expect;  // the location in mode 1, the path coordinate otherwise
};

class LocatePositionOnPathTest : public ::testing::TestWithParam<LocateCase> {};

TEST_P(LocatePositionOnPathTest, BothWays) {
    const LocateCase& t = GetParam();
    SectorRecord sector;
    sector.InletHT.Z_locatn = t.againstTheAxis ? b : a;
    sector.Z_farEndHT = t.againstTheAxis ? a : b;
    sector.InletHT.Z_path = c;
    sector.OutletHT.Z_path = c + d;
    PointRecord point;
    point.Z_locatn = t.zLoc;
    point.Z_path = t.zPath;
    Int pass = t.pass;
    LocatePositionOnPath(t.mode, sector, pass, point);
    EXPECT_EQ(pass, t.expectPass);
    if (t.mode == kLocationFromPath) {
        EXPECT_NEAR(point.Z_locatn, t.expect, 1.0e-12);
        EXPECT_EQ(point.Z_path, t.zPath);
    } else {
        EXPECT_NEAR(point.Z_path, t.expect, 1.0e-12);
        EXPECT_EQ(point.Z_locatn, t.zLoc);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocatePositionOnPathTest,
    ::testing::Values(
        // Mode 1: every pass after the first runs the first pass's way.
        LocateCase{"ThirdPass", kLocationFromPath, false, 0, 0.0, c + 2.5 * d, 3, a + 0.5 * d},
        LocateCase{"EndOfTheSecondPass", kLocationFromPath, false, 0, 0.0, c + 2.0 * d, 2, b},
        LocateCase{"FirstPass", kLocationFromPath, false, 0, 0.0, c + 0.3, 1, a + 0.3},
        LocateCase{"BeforeTheInlet", kLocationFromPath, false, 0, 0.0, c - 0.1, 1, a - 0.1},
        LocateCase{"ThirdPassAgainstTheAxis", kLocationFromPath, true, 0, 0.0, c + 2.5 * d, 3, b - 0.5 * d},
        // The other mode: even passes run back from the far end.
        LocateCase{"SecondPassRunsBack", kPathFromLocation, false, 2, a + 0.25 * d, 0.0, 2, c + 1.75 * d},
        LocateCase{"FirstPass", kPathFromLocation, false, 1, a + 0.25 * d, 0.0, 1, c + 0.25 * d},
        LocateCase{"ThirdPass", kPathFromLocation, false, 3, a + 0.25 * d, 0.0, 3, c + 2.25 * d},
        LocateCase{"SecondPassAgainstTheAxis", 7, true, 2, b - 0.25 * d, 0.0, 2, c + 1.75 * d},
        LocateCase{"WithinAMillimetreBeyond", kPathFromLocation, false, 1, b + 0.0009, 0.0, 1, c + d + 0.0009},
        // Within 1 mm an even pass runs back from the far end even there;
        // beyond it the location lies past the outlet end point.
        LocateCase{"WithinAMillimetreBeyondInTheSecondPass", kPathFromLocation, false, 2, b + 0.0009, 0.0, 2,
                   c + d - 0.0009},
        LocateCase{"BeyondAMillimetreInTheSecondPass", kPathFromLocation, false, 2, b + 0.0015, 0.0, 2, c + d + 0.0015},
        LocateCase{"BeforeTheInletEnd", kPathFromLocation, false, 3, a - 0.05, 0.0, 3, c - 0.05},
        LocateCase{"BeyondTheOutletEnd", kPathFromLocation, false, 3, b + 0.05, 0.0, 3, c + d + 0.05}),
    [](const auto& info) {
        return std::string(info.param.mode == kLocationFromPath ? "LocationFromPath" : "PathFromLocation") +
               info.param.label;
    });

// A sector of no length has one pass: the location lies as far from its one
// position as the path coordinate from its inlet's (the walk of passes would
// never end).
TEST(LocatePositionOnPath, SectorOfNoLength) {
    SectorRecord sector;
    sector.InletHT.Z_locatn = sector.Z_farEndHT = 0.3;
    sector.InletHT.Z_path = sector.OutletHT.Z_path = 0.5;
    PointRecord point;
    point.Z_path = 0.75;
    Int pass = 0;
    LocatePositionOnPath(kLocationFromPath, sector, pass, point);
    EXPECT_EQ(pass, 1);
    EXPECT_DOUBLE_EQ(point.Z_locatn, 0.55);
}

// ---------------------------------------------------------------------------
// States between points: the ideal-gas vapour (cp 1040 J/(kg K)) of the
// fixtures, whose temperature is linear in its enthalpy.

class SectorStates : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::ResetPathTables();
        fixtures::BuildNetworkStreamFixtures();
    }
    void TearDown() override {
        fixtures::ClearNetworkStreamFixtures();
        fixtures::ResetPathTables();
    }
    //! The point's state: 2 kg/s at 1 bar and T [K].
    static void SetState(PointRecord& point, Real T) {
        point.PointFlowState.MassFlow = 2.0;
        point.PointFlowState.Pressure = 1.0e5;
        point.PointFlowState.Temperature = T;
        EvaluateFlowState(fixtures::kIdealGasVapour, kStateGivenTemperature, point.PointFlowState);
    }
};

// Every listed word is blended (1 - p) A + p B; the flow state is
// interpolated by the stream's properties; the numbers are kept where A and B
// agree; the location follows from the blended path coordinate; what is not
// listed keeps the result's own value.
TEST_F(SectorStates, InterpolateSectorStateBlendsAndLocates) {
    SectorRecord& sector = fixtures::StageSector(1, fixtures::kIdealGasVapour, 0.25, 0.75, 0.0, 1, 1);
    PointRecord A, B;
    A.Ipoint = 4;
    B.Ipoint = 5;
    A.Iother = 9;
    B.Iother = 8;
    A.InextOther = B.InextOther = 6;
    A.Isector = B.Isector = 1;
    SetState(A, 300.0);
    SetState(B, 400.0);
    // A in the first pass at 0.625 m, B in the second pass back at 0.625 m:
    // the blended path coordinate 0.5 m is the end of the first pass, 0.75 m.
    A.Z_locatn = B.Z_locatn = 0.625;
    A.Z_path = 0.375;
    B.Z_path = 0.625;
    // The blended words: 1, 2, ... in A, 100 in B.
    const auto blended = [](PointRecord& p) {
        return std::array<Real*, 14>{&p.DpGradFriction,
                                     &p.DpGradGravity,
                                     &p.DpGradAcceleration,
                                     &p.HTC_stream,
                                     &p.Word37,
                                     &p.HeatLeakShare,
                                     &p.HeatFlux,
                                     &p.WallTemperature,
                                     &p.OtherSideTemperature,
                                     &p.Words45to46(1),
                                     &p.Words45to46(2),
                                     &p.DpParts(kDpPartFriction),
                                     &p.DpParts(kDpPartGravity),
                                     &p.DpParts(kDpPartCarried)};
    };
    Real value = 1.0;
    for (Real* w : blended(A)) *w = value++;
    for (Real* w : blended(B)) *w = 100.0;
    for (Int i = 1; i <= 6; ++i) {
        A.PointVector(i) = static_cast<Real>(i);
        B.PointVector(i) = 10.0 * static_cast<Real>(i);
    }

    PointRecord result;
    result.AreaL = 7.0;
    result.WallFaceTemperature1 = 333.0;
    result.DpParts(kDpPartAcceleration) = -5.0;
    result.HTC_secondary = 42.0;
    constexpr Real p = 0.5;
    InterpolateSectorState(sector, A, B, p, result);

    EXPECT_EQ(result.Ipoint, 0);
    EXPECT_EQ(result.Iother, 0);
    EXPECT_EQ(result.InextOther, 6);
    EXPECT_EQ(result.Isector, 1);
    EXPECT_NEAR(result.PointFlowState.Temperature, 350.0, 1.0e-9);
    EXPECT_EQ(result.PointFlowState.MassFlow, 2.0);
    EXPECT_DOUBLE_EQ(result.Z_path, 0.5);
    EXPECT_DOUBLE_EQ(result.Z_locatn, 0.75);
    value = 1.0;
    for (Real* w : blended(result)) EXPECT_DOUBLE_EQ(*w, 0.5 * value++ + 50.0);
    for (Int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(result.PointVector(i), 5.5 * static_cast<Real>(i));
    EXPECT_EQ(result.AreaL, 7.0);
    EXPECT_EQ(result.WallFaceTemperature1, 333.0);
    EXPECT_EQ(result.DpParts(kDpPartAcceleration), -5.0);
    EXPECT_EQ(result.HTC_secondary, 42.0);

    // Into A itself: the same result.
    PointRecord intoA = A;
    intoA.AreaL = 7.0;
    intoA.WallFaceTemperature1 = 333.0;
    intoA.DpParts(kDpPartAcceleration) = -5.0;
    intoA.HTC_secondary = 42.0;
    InterpolateSectorState(sector, intoA, B, p, intoA);
    EXPECT_EQ(intoA.HeatFlux, result.HeatFlux);
    EXPECT_EQ(intoA.PointFlowState, result.PointFlowState);
    EXPECT_EQ(intoA.Z_locatn, result.Z_locatn);
}

// Two sectors of a chain, the second (0.5 to 1.0 m) after the first (0 to
// 0.5 m), four points each, the temperature rising by 150 K/m from 300 K at
// end A: a state is found in the sector that brackets its location, by
// walking back along the chain; within 1 mm of an end point it is that end
// point; where no sector reaches it, the nearest end point of the chain: its
// outlet beyond it, its inlet before it.
TEST_F(SectorStates, StateAtPathPositionFindsTheBracketingPoints) {
    NetworkModel& m = networkModel();
    fixtures::StageSector(1, fixtures::kIdealGasVapour, 0.0, 0.5, 0.0, 1, 4);
    fixtures::StageSector(2, fixtures::kIdealGasVapour, 0.5, 1.0, 0.5, 5, 8).Iadjacent = 1;
    for (Int s = 1; s <= 2; ++s) {
        SectorRecord& sector = m.Sectors(s);
        SetState(sector.InletHT, 300.0 + 150.0 * sector.InletHT.Z_locatn);
        SetState(sector.OutletHT, 300.0 + 150.0 * sector.OutletHT.Z_locatn);
        for (Int i = sector.Ipoint1; i <= sector.Ipoint2; ++i)
            SetState(m.Points(i), 300.0 + 150.0 * m.Points(i).Z_locatn);
    }
    const struct {
        const char* label;
        Real position;
        Real T;        // expected temperature
        Real zLocatn;  // expected location
    } cases[] = {
        {"between two points of the second sector", 0.73, 300.0 + 150.0 * 0.73, 0.73},
        {"between a point and the outlet end", 0.95, 300.0 + 150.0 * 0.95, 0.95},
        {"in the first sector, found back along the chain", 0.2, 330.0, 0.2},
        {"within 1 mm after the second sector's inlet", 0.5005, 375.0, 0.5},
        {"1.5 mm after the second sector's inlet", 0.5015, 300.0 + 150.0 * 0.5015, 0.5015},
        {"beyond the chain's end", 1.2, 450.0, 1.0},
        {"before the chain's start", -0.2, 300.0, 0.0},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.label);
        PointRecord result;
        StateAtPathPosition(t.position, 1, 2, m.Sectors, m.Points, result);
        EXPECT_NEAR(result.PointFlowState.Temperature, t.T, 1.0e-9);
        EXPECT_NEAR(result.Z_locatn, t.zLocatn, 1.0e-12);
    }

    // Its bracketing points' states enclose the state at a located position.
    PointRecord result;
    StateAtPathPosition(0.77, 1, 2, m.Sectors, m.Points, result);
    EXPECT_GT(result.PointFlowState.Temperature, m.Points(6).PointFlowState.Temperature);
    EXPECT_LT(result.PointFlowState.Temperature, m.Points(7).PointFlowState.Temperature);
    EXPECT_GT(result.Z_path, m.Points(6).Z_path);
    EXPECT_LT(result.Z_path, m.Points(7).Z_path);

    // No sector to look in: a fresh point at the position.
    StateAtPathPosition(0.3, 1, 0, m.Sectors, m.Points, result);
    EXPECT_EQ(result.Z_locatn, 0.3);
    EXPECT_EQ(result.PointFlowState, FlowState{});
}

}  // namespace
}  // namespace pf
