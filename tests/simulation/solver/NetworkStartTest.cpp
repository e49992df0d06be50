// Tests of the simulation's start stage with scripted steps: which start
// estimate runs, the withdrawal of a composite-curve cross, the inflow check
// of the sectors, the stop after a stream set-up error, and each side's
// targets and pressure-drop limit.
#include "simulation/solver/NetworkStart.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/services/MessageLog.hpp"

namespace pf {
namespace {

// What the scripted steps did, and what they are to do.
struct StartScript {
    // Stands for a failed stream set-up: the step SetUp then raises the error count in the status
    // and logs no message, so only the status can stop the stage.
    bool setUpError = false;
    Int crosses = 0;             //!< errors 325 the composite curves log
    bool directionNote = false;  //!< note 221 logged before the stage
    Real sectorInflow = 1.0;     //!< [kg/s]
    Int loads = 0;
    Int twoStreamStarts = 0;
    Int twoStreamHotSide = 0;
    Int compositeBuilds = 0;
    Int compositeStarts = 0;
    Int spreads = 0;
    Int balances = 0;
};
// The steps are free functions without an object of their own, so their orders and their counts
// pass through this one variable. The fixture's SetUp renews it, or counts would carry over from
// test to test.
StartScript script;

void SetUp(RunStatus& status) {
    if (script.setUpError) status(kRunErrors) += 1;
}
// A side loaded at 6 bar in, 5.8 bar out, 0.2 bar allowed.
void Load(Int, SideRecord& side, Real& flow) {
    ++script.loads;
    side.InletState.Pressure = 6.0e5;
    side.OutletState.Pressure = 5.8e5;
    side.InletState.MassFlow = side.OutletState.MassFlow = flow = 1.0;
    // Heat load is signed by class: a hot side gives heat up (-1000 W), a cold side takes it in
    // (+1000 W).
    side.HeatLoad = side.Kind == kHotStream ? -1000.0 : 1000.0;
    side.DpMax = 0.2e5;
}
void TwoStream(const SolverControlBlock&, SideRecord& hot, SideRecord&) {
    ++script.twoStreamStarts;
    script.twoStreamHotSide = hot.Iside;
}
void Composite(Int, RunStatus& status) {
    ++script.compositeBuilds;
    for (Int i = 0; i < script.crosses; ++i) RecordMessage(msg::TemperatureCross, status);
}
void HeatLeak() {}
void PathStates(SideRecord& side, PathTable&, SectorTable& sectors, PointTable&, NodeTable&) {
    // The side's number serves as the sector's number, which holds only because StageSides gives
    // side k the sector k.
    sectors(side.Iside).InletState.MassFlow = script.sectorInflow;
}
void FromComposite(const SolverControlBlock&, SectorTable&, PointTable&) { ++script.compositeStarts; }
void Spread(const SolverControlBlock&, SectorTable&, PointTable&) { ++script.spreads; }
void Balance(const SolverControlBlock&, const SideTable&, const PathTable&, SectorTable&, PointTable&, NodeTable&) {
    ++script.balances;
}

// The steps are matched by position. FromComposite and Spread have the same signature, so
// exchanging them would still compile and would only swap their counts.
const NetworkStartCalls kScripted{SetUp,      Load,          TwoStream, Composite, HeatLeak,
                                  PathStates, FromComposite, Spread,    Balance};

std::vector<Int> LoggedNumbers() {
    std::vector<Int> n;
    for (Int e = 1; e <= messageLog.entryCount; ++e) n.push_back(messageLog.numbers(e));
    return n;
}

class NetworkStart : public ::testing::Test {
protected:
    void SetUp() override {
        script = StartScript{};
        ClearMessageLog(status);
        ClearArrayModel();
        NetworkModel& m = networkModel();
        InitSolverControlBlock(m.Control);
        for (Int k = 1; k <= 3; ++k) {
            InitSideRecord(m.Sides(k));
            m.Sides(k).DpLimit = 0.0;  // kept by the initialiser
            InitSectorRecord(m.Sectors(k));
        }
    }
    // Clears the script, the log and the first three sides and sectors again, since these stores
    // are global and outlive the test.
    void TearDown() override { SetUp(); }
    //! `count` active sides, side 1 cold and the others hot, each with one
    //! sector of its own.
    void StageSides(Int count, Int drawOffs) {
        NetworkModel& m = networkModel();
        m.Control.SideCount = m.Control.PathCount = m.Control.SectorCount = count;
        m.Control.DrawOffCount = drawOffs;
        for (Int k = 1; k <= count; ++k) {
            SideRecord& side = m.Sides(k);
            // A nonzero Ifirst marks the side as active; a test sets it to 0 to take a side out
            // while SideCount still includes it.
            side.Iside = side.Istream = side.Ifirst = k;
            side.Kind = k == 1 ? kColdStream : kHotStream;
            SectorRecord& sector = m.Sectors(k);
            sector.Ipoint1 = sector.Ipoint2 = 1;
            sector.Istream = k;
            sector.Info(kSectorInfoLayerType) = 4;
        }
    }
    RunStatus status{};
};

struct ChoiceCase {
    std::string label;
    Int sides;
    Int drawOffs;
    bool directionNote;
    Int crosses;
    Int twoStreamStarts;
    bool compositeStart;
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.label; }
};

class StartChoice : public NetworkStart, public ::testing::WithParamInterface<ChoiceCase> {};

// The two choices are independent. The two-stream start runs for exactly two sides without a
// draw-off, even with the direction note logged. The composite-curve start runs unless that note
// or a cross is logged; otherwise the spread and the balance run in its place. The curves
// themselves are built in every case.
TEST_P(StartChoice, FollowsTheStreamsAndTheLoggedMessages) {
    const ChoiceCase& c = GetParam();
    StageSides(c.sides, c.drawOffs);
    // Logged ahead of the stage, because the stage finds the note in the message log.
    if (c.directionNote) RecordMessage(msg::StreamDirectionDiffers, status);
    script.crosses = c.crosses;
    InitialiseNetworkSolutionWith(kScripted, status);

    EXPECT_EQ(script.loads, c.sides);
    EXPECT_EQ(script.twoStreamStarts, c.twoStreamStarts);
    if (c.twoStreamStarts > 0) EXPECT_EQ(script.twoStreamHotSide, 2);  // side 1 is the cold one
    EXPECT_EQ(script.compositeBuilds, 1);
    EXPECT_EQ(script.compositeStarts, c.compositeStart ? 1 : 0);
    EXPECT_EQ(script.spreads, c.compositeStart ? 0 : 1);
    EXPECT_EQ(script.balances, c.compositeStart ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartChoice,
                         ::testing::ValuesIn(std::vector<ChoiceCase>{
                             {"TwoStreams", 2, 0, false, 0, 1, true},
                             {"TwoStreamsAndADrawOff", 2, 1, false, 0, 0, true},
                             {"ThreeStreams", 3, 0, false, 0, 0, true},
                             {"DirectionNote", 2, 0, true, 0, 1, false},
                             {"CompositeCross", 3, 0, false, 2, 0, false},
                         }),
                         [](const auto& info) { return info.param.label; });

// The log must hold 327 alone: both 325 entries are gone, and two crosses still give a single
// warning.
TEST_F(NetworkStart, ACompositeCrossIsWithdrawnAndLeavesWarning327) {
    StageSides(2, 0);
    script.crosses = 2;
    InitialiseNetworkSolutionWith(kScripted, status);
    EXPECT_EQ(LoggedNumbers(), std::vector<Int>{327});
    // Two errors logged and both withdrawn: none left; the warning counts.
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(status(kRunWarnings), 1);
}

TEST_F(NetworkStart, ASectorWithoutInflowIsError210AndTheStageGoesOn) {
    StageSides(2, 0);
    // Small but not zero: a flow of 0.5e-6 kg/s already counts as no inflow.
    script.sectorInflow = 0.5e-6;
    InitialiseNetworkSolutionWith(kScripted, status);
    ASSERT_EQ(LoggedNumbers(), (std::vector<Int>{210, 210}));
    // The first index is the parameter, the second the log entry, so (3, 2) below is the sector
    // named by the second message.
    EXPECT_EQ(messageLog.integerParameters(1, 1), 4);  // the sector's layer type
    EXPECT_EQ(messageLog.integerParameters(2, 1), 1);  // its stream
    EXPECT_EQ(messageLog.integerParameters(3, 1), 1);  // the sector
    EXPECT_EQ(messageLog.integerParameters(3, 2), 2);
    EXPECT_EQ(status(kRunErrors), 2);
    EXPECT_EQ(script.compositeStarts, 1);
}

// Unlike error 210, which lets the stage run on, an error from the set-up ends it before any side
// is loaded. DpLimit then still has the 0.0 that the fixture gave it.
TEST_F(NetworkStart, AStreamSetUpErrorLeavesTheNetworkUntouched) {
    StageSides(2, 0);
    script.setUpError = true;
    InitialiseNetworkSolutionWith(kScripted, status);
    EXPECT_EQ(script.loads, 0);
    EXPECT_EQ(script.compositeBuilds, 0);
    EXPECT_EQ(networkModel().Sides(1).DpLimit, 0.0);
}

TEST_F(NetworkStart, ActiveSidesTakeTheirTargetsAndPressureDropLimit) {
    StageSides(2, 0);
    networkModel().Sides(2).Ifirst = 0;  // inactive: not loaded
    InitialiseNetworkSolutionWith(kScripted, status);
    const SideRecord& side = networkModel().Sides(1);
    EXPECT_EQ(script.loads, 1);
    EXPECT_EQ(side.InTargetState.Pressure, 6.0e5);
    EXPECT_EQ(side.OutTargetState.Pressure, 5.8e5);
    EXPECT_EQ(side.QLoadTarget, 1000.0);
    // Outlet less inlet, 5.8 - 6.0 bar, so a loss is negative.
    EXPECT_DOUBLE_EQ(side.DpTarget, -0.2e5);
    // max(0.2, -0.2, 6 - 0.5 x 5.8, 0.8 x 6) bar = 4.8 bar.
    EXPECT_DOUBLE_EQ(side.DpLimit, 4.8e5);
    EXPECT_EQ(networkModel().Sides(2).DpLimit, 0.0);
}

TEST(PressureDropLimit, IsTheLargestOfItsFourTerms) {
    EXPECT_DOUBLE_EQ(PressureDropLimit(0.2e5, -0.2e5, 6.0e5, 5.8e5), 4.8e5);  // 80 % of the inlet
    // 6 - 0.5 x 1 = 5.5 bar exceeds 0.8 x 6 = 4.8 bar.
    EXPECT_DOUBLE_EQ(PressureDropLimit(0.2e5, -0.2e5, 6.0e5, 1.0e5), 5.5e5);  // outlet at half its pressure
    EXPECT_DOUBLE_EQ(PressureDropLimit(9.0e5, -0.2e5, 6.0e5, 5.8e5), 9.0e5);  // the allowed drop
    // Negative pressures make both pressure terms negative (-0.5 and -0.8 bar) and the allowed
    // drop is 0, which leaves the target change of 0.5 bar as the largest.
    EXPECT_DOUBLE_EQ(PressureDropLimit(0.0, 0.5e5, -1.0e5, -1.0e5), 0.5e5);   // the target change
}

}  // namespace
}  // namespace pf
