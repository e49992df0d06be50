// Tests of the solver loop with scripted steps: the phases and their
// announcements, the status and progress lines, the user stop, the
// iteration history, the heat balance, the temperature envelopes and the
// clamp of point temperatures; and of the iteration stage around it.
#include "simulation/solver/SolverLoop.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "correlations/passages/CorrelationComponent.hpp"
#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "simulation/flow/FlowStateEvaluation.hpp"
#include "simulation/solver/NetworkSolver.hpp"
#include "simulation/steps/HeatBalanceConvergence.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/correlations/CorrelationComponentState.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/AxialTemperatureEnvelopeWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"

namespace pf {
namespace {

// ---------------------------------------------------------------------------
// The scripted loop: every solver step a no-op but the convergence
// test, which counts the iteration and ends the phase as the script says.

struct LoopScript {
    Int endAt = 3;      //!< iteration that ends each phase
    Int basicFrom = 0;  //!< first iteration of basic convergence (0 none)
    Int stopAt = 0;     //!< iteration at which the host asks to stop (0 never)
    Real convergence = 0.01234;
    Int outcomes = 0;
    Int convergenceCalls = 0;
    std::vector<Int> cutsReturned;  //!< points the wall solve cuts, by iteration from 1 (none beyond)
    std::vector<Int> cutStreaks;    //!< the control block's streak of cutting solves, by iteration
};
LoopScript script;
std::vector<std::string> lines;

void Converge(SolverControlBlock& c, SideTable&) {
    ++script.convergenceCalls;
    script.cutStreaks.push_back(c.Phase.FluxLimitCuts);
    ++c.Iteration;
    c.ConvergenceHistory(1) = script.convergence;
    c.IterationStatus = kIterationConverging;
    c.EndFlag = c.Iteration >= script.endAt                                 ? kEndFlagEndPhase
                : (script.basicFrom > 0 && c.Iteration >= script.basicFrom) ? kEndFlagFinishing
                                                                            : kEndFlagContinue;
    if (c.Iteration == script.stopAt) exchangeArea.stopRequest = 1;
}
void Outcome(const SolverControlBlock&, const SideTable&, RunStatus&) { ++script.outcomes; }

SolverStepCalls ScriptedCalls() {
    SolverStepCalls c;
    c.evaluateSectorCoefficients = [](const SolverControlBlock&, SectorTable&, PointTable&,
                                      const PointCorrelationCalls&) {};
    c.computeWallElementConductances = [](const SolverControlBlock&, PointTable&) {};
    c.computeStreamHeaderLosses = [](const SideTable&, PathTable&) {};
    c.solveWallTemperatures = [](const SolverControlBlock& control, const SideTable&, SectorTable&, PointTable&) {
        // The wall solve of iteration i runs before its convergence test.
        const auto i = static_cast<std::size_t>(control.Iteration);
        return i < script.cutsReturned.size() ? script.cutsReturned[i] : Int{0};
    };
    c.copySideValueToSectors = [](const SolverControlBlock&, const SideRecord&, SectorTable&) {};
    c.marchSideStates = [](SideRecord&, PathTable&, SectorTable&, PointTable&, NodeTable&, StackStepShares&) {};
    c.scaleSideWorkingDuty = [](Int, SideRecord&, Real) {};
    c.evaluateHeatBalanceConvergence = Converge;
    c.adjustSideHeatLoadScaling = [](const SolverControlBlock&, SideRecord&, PathTable&, SectorTable&, PointTable&,
                                     NodeTable&) {};
    c.updateSideEnthalpies = [](SideRecord&, PathTable&, SectorTable&, PointTable&, NodeTable&) {};
    c.computeSidePressureProfile = [](SideRecord&, PathTable&, SectorTable&, PointTable&, NodeTable&) {};
    c.adjustSideFlowForPressureLimits = [](SideRecord&, PathTable&, SectorTable&, PointTable&, NodeTable&) {};
    c.scaleSideStateVectors = [](SideRecord&, PathTable&, SectorTable&, PointTable&) {};
    c.updateSidePointValues = [](Int, const SideRecord&, const PathTable&, SectorTable&, PointTable&) {};
    c.reportSolverOutcome = Outcome;
    return c;
}

std::string Padded(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

class SolverLoop : public ::testing::Test {
protected:
    void SetUp() override {
        script = LoopScript{};
        lines.clear();
        ClearMessageLog(status);
        ClearArrayModel();
        ResetStore(simulationResults());
        NetworkModel& m = networkModel();
        InitSolverControlBlock(m.Control);
        m.Control.SideCount = 2;
        m.Control.CalcMode = kCalculationModeMultiStream;
        m.Control.HistoryInterval = 1;
        m.Control.ToleranceQ = 1.0e-8;
        for (Int k = 1; k <= 2; ++k) {
            InitSideRecord(m.Sides(k));
            m.Sides(k).Ifirst = k;
            m.Sides(k).Kind = k;
        }
        m.Sides(1).HeatLoad = -1000.0;
        m.Sides(2).HeatLoad = 990.0;
        m.Control.HeatLeak = 0.0;
        pfbridge::Monitor monitor;
        monitor.progress = [](std::string_view code, std::string_view text) {
            if (code == "VY1") lines.emplace_back(text);
        };
        pfbridge::MonitorLink::Install(monitor);
    }
    void TearDown() override {
        pfbridge::MonitorLink::Install(pfbridge::Monitor{});
        exchangeArea.stopRequest = 0;
        ClearMessageLog(status);
        ClearArrayModel();
        InitSolverControlBlock(networkModel().Control);
    }
    void Run() {
        NetworkModel& m = networkModel();
        RunNetworkSolverWith(ScriptedCalls(), m.Control, m.Sides, m.Paths, m.Sectors, m.Points, m.Nodes, status);
    }
    Int Count(std::string_view part) const {
        Int n = 0;
        for (const std::string& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    RunStatus status{};
};

TEST_F(SolverLoop, ACheckingCalculationStopsAfterItsFirstPhase) {
    networkModel().Control.CalcMode = kCalculationModeChecking;
    Run();
    const std::vector<std::string> expected{
        "++ main Checking calculation            ",
        Padded(" * iteration     3 Stop:  converging    ", 65),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(script.convergenceCalls, 3);
    EXPECT_EQ(script.outcomes, 1);
}

// The convergence test sees how many wall solves in a row, up to its own
// iteration's, cut a point's flux: a solve cutting none starts it again.
TEST_F(SolverLoop, CountsTheWallSolvesInARowThatCutAFlux) {
    networkModel().Control.CalcMode = kCalculationModeChecking;
    script.endAt = 6;
    script.cutsReturned = {2, 1, 5, 0, 3, 1};
    Run();
    const std::vector<Int> expected{1, 2, 3, 0, 1, 2};
    EXPECT_EQ(script.cutStreaks, expected);
}

// Each phase counts its own: the main phase does not inherit the
// preliminary phase's streak.
TEST_F(SolverLoop, EachPhaseCountsItsOwnStreakOfCuttingWallSolves) {
    script.endAt = 2;
    script.cutsReturned.assign(10, 1);
    Run();
    const std::vector<Int> expected{1, 2, 1, 2};
    EXPECT_EQ(script.cutStreaks, expected);
}

TEST_F(SolverLoop, ARatingRunsThePreliminaryAndTheStreamByStreamPhase) {
    script.endAt = 2;
    Run();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "++ preliminary Checking calculation     ");
    EXPECT_EQ(lines[2], "++ main stream by stream Simulation     ");
    EXPECT_EQ(script.convergenceCalls, 4);
    EXPECT_EQ(script.outcomes, 1);
}

TEST_F(SolverLoop, ProgressLinesFollowTheIterationNumberEveryFifthIteration) {
    networkModel().Control.CalcMode = kCalculationModeChecking;
    script.endAt = 12;
    Run();
    // Heat balance: 200 x (-1000 + 990) / 1990 = -1.005 %.
    const std::vector<std::string> expected{
        "++ main Checking calculation            ",
        "   iteration     5  convergence   1.234 %  heat balance  -1.005 %",
        "   iteration    10  convergence   1.234 %  heat balance  -1.005 %",
        Padded(" * iteration    12 Stop:  converging    ", 65),
    };
    EXPECT_EQ(lines, expected);
    // Columns 13-18, 33-39 and 57-63 of the progress line.
    EXPECT_EQ(lines[1].substr(12, 6), "     5");
    EXPECT_EQ(lines[1].substr(32, 7), "  1.234");
    EXPECT_EQ(lines[1].substr(56, 7), " -1.005");
    // A percentage of 100 or more fills its field and still stands apart.
    EXPECT_EQ(SolverProgressLine(5, 124.196, -10.5),
              "   iteration     5  convergence 124.196 %  heat balance -10.500 %");
    EXPECT_EQ(lines[1].size(), 65u);
}

TEST_F(SolverLoop, StatusTextsFollowTheConvergence) {
    networkModel().Control.CalcMode = kCalculationModeChecking;
    script.endAt = 1;
    script.convergence = 4.0e-8;  // below 5 x the heat-load tolerance
    Run();
    EXPECT_EQ(lines.back(), Padded(" * iteration     1 Stop:  near converged", 65));
}

TEST_F(SolverLoop, BasicConvergenceIsReportedOncePerPhase) {
    script.basicFrom = 2;
    script.endAt = 6;
    Run();
    EXPECT_EQ(Count("Basic"), 2);
    EXPECT_EQ(Count("Stop:"), 2);
    EXPECT_EQ(lines[1], Padded(" * iteration     2 Basic  converging    ", 65));
}

TEST_F(SolverLoop, AUserStopEndsThePhaseSkipsTheNextAndStillReportsTheOutcome) {
    script.stopAt = 2;
    script.endAt = 50;
    Run();
    const std::vector<std::string> expected{
        "++ preliminary Checking calculation     ",
        " * Stop at interrupt by User            ",
        Padded(" * iteration     2 Stop:  converging    ", 65),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(script.convergenceCalls, 2);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 413);
    EXPECT_EQ(status(kRunWarnings), 1);
    EXPECT_EQ(script.outcomes, 1);
    // The stop is the phase's verdict, its status as the iteration left it.
    const SolverControlBlock& control = networkModel().Control;
    EXPECT_EQ(control.Phase.Verdict.reason, SolveReason::UserStop);
    EXPECT_EQ(control.IterationStatus, kIterationConverging);
    EXPECT_EQ(control.EndFlag, kEndFlagEndPhase);
}

TEST_F(SolverLoop, EachIterationCutsTheLogBackToItsStart) {
    RecordMessage(msg::StreamDirectionDiffers, status);  // before the solver: kept
    SolverStepCalls calls = ScriptedCalls();
    calls.marchSideStates = [](SideRecord&, PathTable&, SectorTable&, PointTable&, NodeTable&, StackStepShares&) {
        RunStatus s{};
        RecordMessage(msg::CompositeCrossAtStart, s);
    };
    networkModel().Control.CalcMode = kCalculationModeChecking;
    NetworkModel& m = networkModel();
    RunNetworkSolverWith(calls, m.Control, m.Sides, m.Paths, m.Sectors, m.Points, m.Nodes, status);
    // Three iterations of two sides each: only the last iteration's two remain.
    EXPECT_EQ(messageLog.entryCount, 3);
    EXPECT_EQ(messageLog.numbers(1), 221);
}

TEST_F(SolverLoop, TheHistoryKeepsEveryIntervalthIterationOfTheLastPhase) {
    NetworkModel& m = networkModel();
    m.Control.CalcMode = kCalculationModeChecking;
    m.Control.HistoryInterval = 3;  // a main limit of 12000 over 5000 rows
    script.endAt = 10;
    Run();
    const auto& h = simulationResults().IterationHistory;
    for (Int r = 1; r <= 3; ++r) {
        EXPECT_EQ(h(1, r), 3.0 * static_cast<Real>(r));
        EXPECT_DOUBLE_EQ(h(2, r), 1.234);
        EXPECT_NEAR(h(3, r), -200.0 * 10.0 / 1990.0, 1e-12);
    }
    EXPECT_EQ(h(1, 4), NotGivenReal);
}

TEST_F(SolverLoop, EachPhaseStartsItsHistoryAfreshAndMakesOnlyTheRowsItWrites) {
    // A preliminary phase of six iterations, then a main phase of three: the
    // iteration that ends a phase keeps no row, so the first phase writes rows
    // 1 to 5 and the second rows 1 and 2.
    SolverStepCalls calls = ScriptedCalls();
    calls.evaluateHeatBalanceConvergence = [](SolverControlBlock& c, SideTable& sides) {
        Converge(c, sides);
        if (c.EndFlag == kEndFlagEndPhase) script.endAt = 3;
    };
    script.endAt = 6;
    NetworkModel& m = networkModel();
    RunNetworkSolverWith(calls, m.Control, m.Sides, m.Paths, m.Sectors, m.Points, m.Nodes, status);
    ASSERT_EQ(script.convergenceCalls, 9);
    const auto& h = simulationResults().IterationHistory;
    EXPECT_EQ(h(1, 1), 1.0);
    EXPECT_EQ(h(1, 2), 2.0);
    for (Int r = 3; r <= 5; ++r)
        for (Int w = 1; w <= 3; ++w) EXPECT_EQ(h(w, r), NotGivenReal) << "row " << r << " of the first phase";
    EXPECT_EQ(h.MadeSlices(), 5) << "rows no phase wrote stay unmade";
}

struct HistoryRowCase {
    std::string label;
    Int iteration;
    Int interval;
    Int row;
    friend void PrintTo(const HistoryRowCase& c, std::ostream* os) { *os << c.label; }
};

class HistoryRows : public ::testing::TestWithParam<HistoryRowCase> {};

TEST_P(HistoryRows, StayInsideTheTable) {
    EXPECT_EQ(IterationHistoryRow(GetParam().iteration, GetParam().interval), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryRows,
                         ::testing::ValuesIn(std::vector<HistoryRowCase>{
                             {"EveryIteration", 7, 1, 7},
                             {"MultipleOfThree", 12, 3, 4},
                             {"NotAMultiple", 13, 3, 0},
                             {"NoInterval", 5, 0, 0},
                             {"LastRow", 15000, 3, 5000},
                             {"PastTheLastRow", 15003, 3, 0},
                         }),
                         [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------
// The heat balance.

struct BalanceCase {
    std::string label;
    Real hot;
    Real cold;
    Real leak;
    Real error;
    Real percent;
    friend void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.label; }
};

class HeatBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(HeatBalance, SumsTheActiveSidesByClass) {
    const BalanceCase& c = GetParam();
    SolverControlBlock control;
    control.SideCount = 4;
    control.HeatLeak = c.leak;
    auto sides = std::make_unique<SideTable>();
    (*sides)(1).Kind = kHotStream;
    (*sides)(1).HeatLoad = c.hot;
    (*sides)(2).Kind = kColdStream;
    (*sides)(2).HeatLoad = 0.5 * c.cold;
    (*sides)(3).Kind = kThermosiphonStream;  // counts as cold
    (*sides)(3).HeatLoad = 0.5 * c.cold;
    (*sides)(4).Kind = kHotStream;  // inactive: not counted
    (*sides)(4).HeatLoad = -5.0e6;
    for (Int k = 1; k <= 3; ++k) (*sides)(k).Ifirst = k;
    HeatBalanceSums sums{};
    Real percent = -1.0;
    ComputeHeatBalance(control, *sides, sums, percent);
    EXPECT_DOUBLE_EQ(sums(kBalanceHot), c.hot);
    EXPECT_DOUBLE_EQ(sums(kBalanceCold), c.cold);
    EXPECT_DOUBLE_EQ(sums(kBalanceError), c.error);
    EXPECT_NEAR(percent, c.percent, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeatBalance,
                         ::testing::ValuesIn(std::vector<BalanceCase>{
                             {"Balanced", -1000.0, 1000.0, 0.0, 0.0, 0.0},
                             {"ColdShort", -1000.0, 900.0, 0.0, -100.0, -200.0 * 100.0 / 1900.0},
                             {"HeatLeakGained", -1000.0, 1100.0, 100.0, 0.0, 0.0},
                             // Under 0.1 W in one class the percentage is halved.
                             {"HotClassEmpty", -0.05, 100.0, 0.0, 99.95, 0.5 * 200.0 * 99.95 / 100.05},
                             // No load at all: nothing unbalanced, not a quotient by 0.
                             {"NoLoadAtAll", 0.0, 0.0, 0.0, 0.0, 0.0},
                             {"OnlyTheHeatLeak", 0.0, 0.0, 50.0, -50.0, 0.0},
                         }),
                         [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------
// The temperature envelopes and the clamp, on four stations with the grid's
// base row at points 1-4 and a hot row at 5-8, a cold row at 9-12.

class Envelopes : public ::testing::Test {
protected:
    static constexpr Int kStations = 4;
    void SetUp() override {
        ClearArrayModel();
        fixtures::BuildNetworkStreamFixtures();
        NetworkModel& m = networkModel();
        InitSolverControlBlock(m.Control);
        m.Control.AxialPositionCount = kStations;
        m.Control.PointCount = 3 * kStations;
        m.Control.SideCount = 2;
        m.Control.Iteration = 300;  // past the wall clamp
        m.Control.CalcMode = kCalculationModeMultiStream;
        for (Int p = 1; p <= 3 * kStations; ++p) {
            InitPointRecord(m.Points(p));
            const Int row = (p - 1) / kStations;  // 0 base, 1 hot, 2 cold
            m.Points(p).Info(kPointInfoAxialIndex) = (p - 1) % kStations + 1;
            m.Points(p).Info(kPointInfoStreamKind) = row;
            m.Points(p).PointFlowState.Pressure = 101325.0;
        }
    }
    void TearDown() override {
        fixtures::ClearNetworkStreamFixtures();
        NetworkModel& m = networkModel();
        InitSolverControlBlock(m.Control);
        for (Int p = 1; p <= 3 * kStations; ++p) InitPointRecord(m.Points(p));
        for (Int k = 1; k <= 2; ++k) {
            InitSectorRecord(m.Sectors(k));
            InitSideRecord(m.Sides(k));
        }
    }
    static void Temperatures(Int row, std::vector<Real> T) {
        for (Int j = 1; j <= kStations; ++j)
            networkModel().Points(row * kStations + j).PointFlowState.Temperature = T[static_cast<std::size_t>(j - 1)];
    }
    static Real Env(Int word, Int j) { return arrayModel.AxialTemperatureEnvelope(word, j); }
};

TEST_F(Envelopes, AreMadeMonotoneAlongEachClass) {
    // Hot falling from station 1 with a dip at 2; cold rising to station 4
    // with a bump at 3; the base row carries no stream and is not read.
    Temperatures(0, {1.0, 1.0, 1.0, 1.0});
    Temperatures(1, {360.0, 340.0, 345.0, 330.0});
    Temperatures(2, {300.0, 310.0, 330.0, 320.0});
    const NetworkModel& m = networkModel();
    BuildTemperatureEnvelopes(m.Control, m.Points);
    // Hottest hot swept from station 4 down: 330, 345, 345, 360.
    EXPECT_EQ(Env(kAxialStationHighestHot, 1), 360.0);
    EXPECT_EQ(Env(kAxialStationHighestHot, 2), 345.0);
    EXPECT_EQ(Env(kAxialStationHighestHot, 4), 330.0);
    // Coldest cold swept from station 4 down: 320, 320, 310, 300.
    EXPECT_EQ(Env(kAxialStationLowestCold, 3), 320.0);
    EXPECT_EQ(Env(kAxialStationLowestCold, 2), 310.0);
    EXPECT_EQ(Env(kAxialStationLowestCold, 1), 300.0);
    // The others as seen.
    EXPECT_EQ(Env(kAxialStationLowestHot, 2), 340.0);
    EXPECT_EQ(Env(kAxialStationHighestCold, 3), 330.0);
}

TEST_F(Envelopes, AStationNoStreamReachesBoundsNothing) {
    NetworkModel& m = networkModel();
    Temperatures(1, {360.0, 350.0, 340.0, 330.0});
    Temperatures(2, {300.0, 310.0, 320.0, 330.0});
    m.Points(kStations + 2).Info(kPointInfoStreamKind) = 0;      // no hot point at station 2
    m.Points(2 * kStations + 3).Info(kPointInfoAxialIndex) = 0;  // no cold point at station 3
    BuildTemperatureEnvelopes(m.Control, m.Points);
    EXPECT_EQ(Env(kAxialStationLowestHot, 2), 0.0);
    EXPECT_EQ(Env(kAxialStationHighestCold, 2), 310.0);  // the point of no stream is of neither class
    EXPECT_EQ(Env(kAxialStationHighestCold, 3), 10000.0);
    // The monotone sweeps fill the gaps from their neighbours.
    EXPECT_EQ(Env(kAxialStationHighestHot, 2), 340.0);
    EXPECT_EQ(Env(kAxialStationLowestCold, 3), 330.0);
}

// Side 1 hot (stream 1, water at 1 atm) with one sector over the hot row;
// side 2 cold over the cold row.
class Clamp : public Envelopes {
protected:
    void SetUp() override {
        Envelopes::SetUp();
        NetworkModel& m = networkModel();
        m.Control.SectorCount = 2;
        for (Int k = 1; k <= 2; ++k) {
            SideRecord& side = m.Sides(k);
            InitSideRecord(side);
            side.Ifirst = k;
            side.Kind = k;
            SectorRecord& sector = m.Sectors(k);
            InitSectorRecord(sector);
            sector.Istream = k;
            sector.Ipoint1 = k * kStations + 1;
            sector.Ipoint2 = k * kStations + kStations;
        }
        m.Sides(1).InletState.Temperature = 370.0;
        m.Sides(1).OutletState.Temperature = 335.0;
        m.Sides(2).InletState.Temperature = 300.0;
        m.Sides(2).OutletState.Temperature = 340.0;
        Temperatures(1, {365.0, 350.0, 340.0, 335.0});
        Temperatures(2, {305.0, 315.0, 325.0, 333.0});
    }
    static Int Balance(Int stream) { return arrayModel.Istream(kIstreamClampBalance, stream); }
    // Sides for a hold at their maximum loads: the hot side (water,
    // 0.01 kg/s from 370 K) at its load bound of -1000 W, the cold side's
    // maximum half the hot side's down to the cold inlet's 300 K. Returns
    // that exchange, the bound of an end pinch [W].
    static Real HoldAtLoadBound() {
        NetworkModel& m = networkModel();
        SideRecord& hot = m.Sides(1);
        hot.Istream = 1;
        hot.InletState.MassFlow = 0.01;
        hot.InletState.Pressure = hot.OutletState.Pressure = 101325.0;
        EvaluateFlowState(1, kStateGivenTemperature, hot.InletState);
        FlowState cooled = hot.OutletState;
        cooled.Temperature = 300.0;
        EvaluateFlowState(1, kStateGivenTemperature, cooled);
        const Real endPinchLoad = 0.01 * (cooled.SpecificEnthalpy - hot.InletState.SpecificEnthalpy);
        hot.Qscale = 1.0;
        hot.InletVector(kVectorHeat) = 0.0;
        hot.LoadBound = -1000.0;
        SideRecord& cold = m.Sides(2);
        cold.Istream = 2;
        cold.InletState.MassFlow = 0.0;
        cold.InletState.Pressure = cold.OutletState.Pressure = 101325.0;
        cold.MaxLoadEstimate = -0.5 * endPinchLoad;
        return endPinchLoad;
    }
};

TEST_F(Clamp, RaisesAHotPointBelowTheColdEnvelopeAndCountsIt) {
    NetworkModel& m = networkModel();
    BuildTemperatureEnvelopes(m.Control, m.Points);
    // The hot point at station 3 falls under the coldest cold there (325).
    m.Points(kStations + 3).PointFlowState.Temperature = 320.0;
    arrayModel.Istream(kIstreamClampBalance, 5) = 7;  // every stream's balance starts at 0
    // Held to the envelope, not to its wall: no wall move.
    EXPECT_EQ(ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhaseStreamByStream), 0);
    EXPECT_DOUBLE_EQ(m.Points(kStations + 3).PointFlowState.Temperature, 325.001);
    EXPECT_EQ(Balance(1), 1);
    EXPECT_EQ(Balance(2), 0);
    EXPECT_EQ(Balance(5), 0);
    // The state is completed again at the new temperature.
    EXPECT_GT(m.Points(kStations + 3).PointFlowState.SpecificEnthalpy, 1.0e5);
    // Under the coupled march the envelope bounds without a margin: a
    // pinched profile may reach the other stream's temperature.
    m.Points(kStations + 3).PointFlowState.Temperature = 320.0;
    m.Control.Phase.CoupledMarch = true;
    ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhaseStreamByStream);
    EXPECT_DOUBLE_EQ(m.Points(kStations + 3).PointFlowState.Temperature, 325.0);
}

// The strips of a crossflow core by the other stream's inlet come within a
// hair of its temperature at a high NTU: in the main phase of a core split
// into cells the envelope bounds without a margin, which would hold them
// off the profile their march returns to.
TEST_F(Clamp, InTheMainPhaseOfACoreSplitIntoCellsTheEnvelopeBoundsWithoutAMargin) {
    NetworkModel& m = networkModel();
    BuildTemperatureEnvelopes(m.Control, m.Points);
    m.Control.CellsPerLayerGroup = 8;
    for (const auto& [runWord, bound] : {std::pair{kRunWordPhaseTwo, 325.0}, std::pair{Int{0}, 325.001}}) {
        m.Control.RunWord = runWord;
        m.Points(kStations + 3).PointFlowState.Temperature = 320.0;
        ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhaseStreamByStream);
        EXPECT_DOUBLE_EQ(m.Points(kStations + 3).PointFlowState.Temperature, bound) << "run word " << runWord;
    }
}

TEST_F(Clamp, LowersAColdPointAboveTheHotEnvelopeAndCopiesItIntoTheSectorEnd) {
    NetworkModel& m = networkModel();
    BuildTemperatureEnvelopes(m.Control, m.Points);
    // The cold point at station 4 (the sector's last) rises above the hottest hot there (335).
    m.Points(3 * kStations).PointFlowState.Temperature = 350.0;
    ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhaseStreamByStream);
    // The limit is the larger of 334.999 and the previous point's 325.
    EXPECT_DOUBLE_EQ(m.Points(3 * kStations).PointFlowState.Temperature, 334.999);
    EXPECT_DOUBLE_EQ(m.Sectors(2).OutletHT.PointFlowState.Temperature, 334.999);
    EXPECT_EQ(Balance(2), -1);
}

// The phase's first kWallClampIterations iterations hold the points to
// their walls; from the 200th the envelopes bound them.
TEST_F(Clamp, EarlyInAPhaseTheWallTemperatureBounds) {
    NetworkModel& m = networkModel();
    for (const Int iteration : {10, 199, 200}) {
        const bool early = iteration < 200;
        m.Control.Iteration = iteration;
        Temperatures(1, {365.0, 350.0, 340.0, 335.0});
        Temperatures(2, {305.0, 315.0, 325.0, 333.0});
        BuildTemperatureEnvelopes(m.Control, m.Points);
        for (Int p = kStations + 1; p <= 3 * kStations; ++p) m.Points(p).WallTemperature = 345.0;
        EXPECT_EQ(ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhaseStreamByStream),
                  early ? 2 : 0)
            << iteration;
        // Hot points under their wall: the limit is min(345.001, the previous point).
        EXPECT_DOUBLE_EQ(m.Points(kStations + 3).PointFlowState.Temperature, early ? 345.001 : 340.0) << iteration;
        EXPECT_EQ(Balance(1), early ? 2 : 0) << iteration;  // stations 3 and 4
    }
    m.Control.Iteration = 10;
    // Released, the wall bounds nothing: the envelopes do, and hold no point.
    Temperatures(1, {365.0, 350.0, 340.0, 335.0});
    Temperatures(2, {305.0, 315.0, 325.0, 333.0});
    for (Int p = kStations + 1; p <= 3 * kStations; ++p) m.Points(p).WallTemperature = 345.0;
    m.Control.Phase.BrakesReleased = true;
    EXPECT_EQ(ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhaseStreamByStream), 0);
    EXPECT_DOUBLE_EQ(m.Points(kStations + 3).PointFlowState.Temperature, 340.0);
}

TEST_F(Clamp, EarlyInAPhaseTheWallBoundsOnlyWhereTheOtherClassStandsAcrossIt) {
    NetworkModel& m = networkModel();
    m.Control.Iteration = 10;
    // The hot stream set in from the end of station 4: no hot point there,
    // and the cold stream runs on past its end to its outlet.
    m.Sectors(1).Ipoint2 = kStations + 3;
    m.Points(kStations + 4).Info(kPointInfoStreamKind) = 0;
    BuildTemperatureEnvelopes(m.Control, m.Points);
    for (Int j = 1; j <= kStations; ++j) {
        m.Points(kStations + j).WallTemperature = 330.0;
        m.Points(2 * kStations + j).WallTemperature = 345.0;
    }
    m.Points(2 * kStations + 3).PointFlowState.Temperature = 348.0;
    m.Points(2 * kStations + 4).PointFlowState.Temperature = 350.0;
    // Station 3, across from the hot stream: held at its wall.
    EXPECT_EQ(ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhaseStreamByStream), 1);
    EXPECT_DOUBLE_EQ(m.Points(2 * kStations + 3).PointFlowState.Temperature, 344.999);
    EXPECT_EQ(Balance(2), -1);
    // Station 4, in the hot stream's empty zone: its wall carries the cold
    // stream alone and holds nothing back (held there, the heat the march
    // gives the outlet would be taken back at every iteration).
    EXPECT_DOUBLE_EQ(m.Points(2 * kStations + 4).PointFlowState.Temperature, 350.0);
}

// Two sides held at their maximum loads after the wall clamp's switch: a
// hot point whose side's march has reached its load bound is held by its
// wall (it would otherwise be set to the cold stream's temperature of the
// iteration before, while the cold stream moves onto it and the two
// cross); a point short of the bound, a core not held, or a hold at an end
// pinch keep the envelope.
TEST_F(Clamp, APointPastItsHeldBoundKeepsToItsWallAwayFromAnEndPinch) {
    NetworkModel& m = networkModel();
    m.Control.RunWord = kRunWordPhaseTwo;
    m.Control.CellsPerLayerGroup = 0;  // one core, not split into cells
    m.Control.ToleranceQ = 1.0e-4;
    const Real endPinchLoad = HoldAtLoadBound();
    SideRecord& hot = m.Sides(1);
    struct Row {
        const char* label;
        HistoryChoice selector;
        Real maximum;  // the hot side's maximum load
        Real heat;     // the hot side's heat up to the point
        Real held;     // the point's temperature after the clamp
    };
    const Row rows[] = {
        {"held past its bound", HistoryChoice::HeldAtMaximumLoads, 0.5 * endPinchLoad, -1000.0, 345.0},
        {"held short of its bound", HistoryChoice::HeldAtMaximumLoads, 0.5 * endPinchLoad, -999.0, 325.0},
        // Each side of kPastBoundShare: within 0.9e-9 of the bound is past it, 1.1e-9 short is not.
        {"held within the share of its bound", HistoryChoice::HeldAtMaximumLoads, 0.5 * endPinchLoad,
         -1000.0 * (1.0 - 0.9e-9), 345.0},
        {"held just short of the share", HistoryChoice::HeldAtMaximumLoads, 0.5 * endPinchLoad,
         -1000.0 * (1.0 - 1.1e-9), 325.0},
        {"not held", HistoryChoice::Default, 0.5 * endPinchLoad, -1000.0, 325.001},
        {"held at an end pinch", HistoryChoice::HeldAtMaximumLoads, endPinchLoad, -1000.0, 325.0},
    };
    for (const Row& row : rows) {
        m.Control.HistorySelector = row.selector;
        hot.MaxLoadEstimate = row.maximum;
        Temperatures(1, {365.0, 350.0, 340.0, 335.0});
        Temperatures(2, {305.0, 315.0, 325.0, 333.0});
        BuildTemperatureEnvelopes(m.Control, m.Points);
        for (Int p = kStations + 1; p <= 3 * kStations; ++p) m.Points(p).WallTemperature = 345.0;
        // The hot point at station 3 falls under the coldest cold there (325).
        m.Points(kStations + 3).PointFlowState.Temperature = 320.0;
        m.Points(kStations + 3).PointVector(kVectorHeat) = row.heat;
        ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhaseStreamByStream);
        EXPECT_DOUBLE_EQ(m.Points(kStations + 3).PointFlowState.Temperature, row.held) << row.label;
    }
}

// Two sides held at their maximum loads at an end pinch, the hot one
// condensing (it enters as vapour, leaves as liquid): past its bound its
// march pulls its points below the cold stream, and the clamp sets them
// back. Set onto the cold stream's temperatures of the iteration's start
// (the envelope built then), one relaxation step above where the cold
// stream now stands, they hand it heat in proportion to its own fall, a
// nearly neutral mode; so does the wall the first iterations hold them to.
// With no front among the points, from early in the phase, the clamp reads
// the profiles as they stand and holds no point to its wall, until a front
// appears or the outlet pressures rest; a core of one-phase sides, or held
// away from an end pinch, keeps the envelope of the start and the wall.
TEST_F(Clamp, HeldAtAnEndPinchAcrossPhasesTheClampReadsTheProfilesAsTheyStand) {
    NetworkModel& m = networkModel();
    m.Control.RunWord = kRunWordPhaseTwo;
    m.Control.CellsPerLayerGroup = 0;  // one core, not split into cells
    m.Control.ToleranceQ = 1.0e-4;
    m.Control.HistorySelector = HistoryChoice::HeldAtMaximumLoads;
    const Real endPinchLoad = HoldAtLoadBound();
    SideRecord& hot = m.Sides(1);
    SideRecord& cold = m.Sides(2);
    struct Row {
        const char* label;
        Real vapourIn;          // the hot side's vapour fraction at its inlet (at its outlet 0)
        Real maximum;           // its maximum load
        Int iteration;          // of the phase
        FreshClampMode before;  // `FreshClamp` before the iteration
        bool front;             // a hot point at station 1 between its bubble and dew points
        Real pressures;         // each side's four latest outlet pressure changes
        FreshClampMode after;   // `FreshClamp` for the clamp
        Real held;              // the hot point's temperature after the clamp
    };
    constexpr Real moving = 1.0e-5;
    constexpr Real resting = 1.0e-7;
    const Row rows[] = {
        {"across phases, early", 1.0, endPinchLoad, 10, FreshClampMode::Off, false, moving, FreshClampMode::On, 322.0},
        {"across phases, on since early", 1.0, endPinchLoad, 300, FreshClampMode::On, false, moving, FreshClampMode::On,
         322.0},
        {"across phases, first seen late", 1.0, endPinchLoad, 300, FreshClampMode::Off, false, moving,
         FreshClampMode::Off, 325.0},
        {"across phases, a front appears", 1.0, endPinchLoad, 300, FreshClampMode::On, true, moving,
         FreshClampMode::Done, 325.0},
        {"across phases, a front early", 1.0, endPinchLoad, 10, FreshClampMode::Off, true, moving, FreshClampMode::Off,
         345.0},
        {"across phases, pressures resting", 1.0, endPinchLoad, 300, FreshClampMode::On, false, resting,
         FreshClampMode::Done, 325.0},
        // Each side of kFreshClampSettled: changes of 0.9e-6 rest, 1.1e-6 do not.
        {"across phases, pressures within the settled share", 1.0, endPinchLoad, 300, FreshClampMode::On, false, 0.9e-6,
         FreshClampMode::Done, 325.0},
        {"across phases, pressures just past it", 1.0, endPinchLoad, 300, FreshClampMode::On, false, 1.1e-6,
         FreshClampMode::On, 322.0},
        {"across phases, done stays done", 1.0, endPinchLoad, 10, FreshClampMode::Done, false, moving,
         FreshClampMode::Done, 345.0},
        {"one phase, early", 0.0, endPinchLoad, 10, FreshClampMode::On, false, moving, FreshClampMode::Off, 345.0},
        {"across phases away from an end pinch", 1.0, 0.5 * endPinchLoad, 300, FreshClampMode::On, false, moving,
         FreshClampMode::Off, 345.0},
    };
    for (const Row& row : rows) {
        m.Control.Iteration = row.iteration;
        m.Control.Phase.FreshClamp = row.before;
        hot.MaxLoadEstimate = row.maximum;
        hot.InletState.VapourFraction = row.vapourIn;
        hot.OutletState.VapourFraction = 0.0;
        cold.InletState.VapourFraction = cold.OutletState.VapourFraction = 0.0;
        for (Int k = 1; k <= 2; ++k) m.Sides(k).PressureChangeHistory = RealArray1<5>{FillWith, row.pressures};
        Temperatures(1, {365.0, 350.0, 340.0, 335.0});
        Temperatures(2, {305.0, 315.0, 325.0, 333.0});
        for (Int p = kStations + 1; p <= 3 * kStations; ++p)
            m.Points(p).PointFlowState.RegionCode = kRegionSubcooledLiquid;
        if (row.front) m.Points(kStations + 1).PointFlowState.RegionCode = kRegionTwoPhase;
        BuildTemperatureEnvelopes(m.Control, m.Points);
        for (Int p = kStations + 1; p <= 3 * kStations; ++p) m.Points(p).WallTemperature = 345.0;
        // The iteration's update: the cold point at station 3 falls from
        // 325 to 322, the hot one past its bound to 320, below it.
        m.Points(2 * kStations + 3).PointFlowState.Temperature = 322.0;
        m.Points(kStations + 3).PointFlowState.Temperature = 320.0;
        m.Points(kStations + 3).PointVector(kVectorHeat) = -1000.0;
        NoteFreshClamp(m.Control, m.Sides, m.Points);
        EXPECT_EQ(m.Control.Phase.FreshClamp, row.after) << row.label;
        ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhaseStreamByStream);
        EXPECT_DOUBLE_EQ(m.Points(kStations + 3).PointFlowState.Temperature, row.held) << row.label;
        // The cold point stands below every hot one: nothing lowers it.
        EXPECT_DOUBLE_EQ(m.Points(2 * kStations + 3).PointFlowState.Temperature, 322.0) << row.label;
    }
}

// A third row of points (13-16), its sector the third: a stream of either
// class beside the hot stream 1 (row 1) and the cold stream 2 (row 2). Where
// it is of the class of the point tested, a colder hot (or hotter cold)
// stream takes that point beyond the other class through the common wall;
// a row of the point's own stream (a further strip of it) does not.
struct ThirdRowCase {
    const char* label;
    Int stream;             //!< the third row's stream
    bool hot;               //!< its class
    std::vector<Real> row;  //!< its temperatures along its flow [K]
    Int testedRow;          //!< 1 the hot point, 2 the cold one, at station 3
    Real tested;            //!< the tested point's temperature [K]
    Real expected;          //!< after the clamp [K]
    friend void PrintTo(const ThirdRowCase& c, std::ostream* os) { *os << c.label; }
};

class ClampBesideAThirdRow : public Clamp, public ::testing::WithParamInterface<ThirdRowCase> {
protected:
    void SetUp() override {
        Clamp::SetUp();
        const ThirdRowCase& c = GetParam();
        NetworkModel& m = networkModel();
        m.Control.PointCount = 4 * kStations;
        m.Control.SectorCount = 3;
        m.Control.SideCount = 3;
        for (Int j = 1; j <= kStations; ++j) {
            PointRecord& point = m.Points(3 * kStations + j);
            InitPointRecord(point);
            point.Info(kPointInfoAxialIndex) = j;
            point.Info(kPointInfoStreamKind) = c.hot ? kHotStream : kColdStream;
            point.PointFlowState.Pressure = 101325.0;
        }
        Temperatures(3, c.row);
        SideRecord& side = m.Sides(3);
        InitSideRecord(side);
        side.Ifirst = 3;
        side.Kind = c.hot ? kHotStream : kColdStream;
        SectorRecord& sector = m.Sectors(3);
        InitSectorRecord(sector);
        sector.Istream = c.stream;
        sector.Ipoint1 = 3 * kStations + 1;
        sector.Ipoint2 = 4 * kStations;
        sector.InletHT.PointFlowState.Temperature = c.row.front();
    }
    void TearDown() override {
        NetworkModel& m = networkModel();
        for (Int p = 3 * kStations + 1; p <= 4 * kStations; ++p) InitPointRecord(m.Points(p));
        InitSectorRecord(m.Sectors(3));
        InitSideRecord(m.Sides(3));
        Clamp::TearDown();
    }
};

TEST_P(ClampBesideAThirdRow, OnlyTheOtherStreamsBoundAPoint) {
    const ThirdRowCase& c = GetParam();
    NetworkModel& m = networkModel();
    BuildTemperatureEnvelopes(m.Control, m.Points);
    const Int tested = c.testedRow * kStations + 3;
    m.Points(tested).PointFlowState.Temperature = c.tested;
    ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhaseStreamByStream);
    EXPECT_DOUBLE_EQ(m.Points(tested).PointFlowState.Temperature, c.expected);
    // The third row, along its flow from its first point, is never moved.
    for (Int j = 1; j <= kStations; ++j)
        EXPECT_DOUBLE_EQ(m.Points(3 * kStations + j).PointFlowState.Temperature, c.row[static_cast<std::size_t>(j - 1)])
            << "station " << j;
}

// At station 3 the coldest cold is 325 K and the hottest hot 340 K (rows 1
// and 2 of the fixture); the clamp keeps a point 0.001 K inside its bound.
INSTANTIATE_TEST_SUITE_P(
    Streams, ClampBesideAThirdRow,
    ::testing::ValuesIn(std::vector<ThirdRowCase>{
        // A hot stream warming from 300 K stands at 310 K there: the hot
        // point at 320 K, under the cold envelope, is left alone ...
        {"ColderHotStreamLetsAHotPointPassTheColdOnes", 3, true, {300.0, 305.0, 310.0, 315.0}, 1, 320.0, 320.0},
        // ... and one under every other stream is raised to the lowest of them.
        {"AHotPointUnderAllTheOthersIsRaisedToTheLowest", 3, true, {300.0, 305.0, 310.0, 315.0}, 1, 305.0, 310.001},
        // A further strip of the hot point's own stream bounds nothing.
        {"ItsOwnStreamBoundsNoHotPoint", 1, true, {300.0, 305.0, 310.0, 315.0}, 1, 320.0, 325.001},
        // The cold side's mirror: a cold stream cooling from 370 K.
        {"HotterColdStreamLetsAColdPointPassTheHotOnes", 3, false, {370.0, 360.0, 350.0, 345.0}, 2, 345.0, 345.0},
        {"AColdPointOverAllTheOthersIsLoweredToTheHighest", 3, false, {370.0, 360.0, 350.0, 345.0}, 2, 355.0, 349.999},
        {"ItsOwnStreamBoundsNoColdPoint", 2, false, {370.0, 360.0, 350.0, 345.0}, 2, 345.0, 339.999},
    }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Clamp, BlendsTheLastStretchOfAStreamTowardsItsOutletInThePreliminaryPhase) {
    NetworkModel& m = networkModel();
    BuildTemperatureEnvelopes(m.Control, m.Points);
    // The hot outlet (332 K at station 4) lies under the coldest cold there (333 K).
    m.Sides(1).OutletState.Temperature = 332.0;
    arrayModel.IgeomStr(kIgeomStrOutletReferencePoint, 1) = kStations;
    arrayModel.AgeomStr(kAgeomStrReferenceDistance, 1) = 1.0;
    m.Points(2 * kStations).Z_path = 0.99;  // b = 0.8 at the last hot point
    m.Points(2 * kStations).PointFlowState.Temperature = 330.0;
    ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhasePreliminary);
    // limit = 0.2 x 333.001 + 0.8 x 332
    EXPECT_NEAR(m.Points(2 * kStations).PointFlowState.Temperature, 0.2 * 333.001 + 0.8 * 332.0, 1e-9);
}

TEST_F(Clamp, AStreamOfNoLengthIsNotBlended) {
    NetworkModel& m = networkModel();
    BuildTemperatureEnvelopes(m.Control, m.Points);
    m.Sides(1).OutletState.Temperature = 332.0;
    arrayModel.IgeomStr(kIgeomStrOutletReferencePoint, 1) = kStations;
    arrayModel.AgeomStr(kAgeomStrReferenceDistance, 1) = 0.0;
    m.Points(2 * kStations).Z_path = 0.0;
    m.Points(2 * kStations).PointFlowState.Temperature = 330.0;
    ClampPointTemperatures(m.Control, m.Sides, m.Sectors, m.Points, kSolverPhasePreliminary);
    // The unblended limit: min(333.001, the previous point's 340).
    EXPECT_DOUBLE_EQ(m.Points(2 * kStations).PointFlowState.Temperature, 333.001);
}

// ---------------------------------------------------------------------------
// The iteration stage lets the outside correlation component go also when a
// step stops the run.

class HeldComponent : public ExternalCorrelationComponent {
public:
    bool Create() override {
        ++created;
        return true;
    }
    Int EvaluateChannelCorrelation(std::span<const Real>, std::span<const Real>, std::span<const Real>,
                                   std::span<const Real>, std::span<const Real>, std::span<const Real>,
                                   std::span<const Real>, Real&, Real&, Int&, Int&) override {
        return 0;
    }
    void Release() override { ++released; }
    Int created = 0;
    Int released = 0;
};

TEST(SolveNetworkStage, ReleasesTheCorrelationComponentWhenAStepStopsTheRun) {
    HeldComponent component;
    RegisterCorrelationComponent(&component);
    NetworkModel& m = networkModel();
    InitSolverControlBlock(m.Control);
    // A side of a stream past the stores' streams: storing its results after
    // the loop is an internal error, so the stage stops there.
    m.Control.SideCount = 1;
    m.Sides(1) = SideRecord{};
    m.Sides(1).Kind = kThermosiphonStream;
    m.Sides(1).Istream = ArrayModel::MaxStreams + 1;
    m.Sides(1).PressureDropScale = 1.0;
    RunStatus status{};
    EXPECT_THROW(SolveNetwork(status), InternalError);
    EXPECT_EQ(component.created, 1);
    EXPECT_EQ(component.released, 1);
    EXPECT_EQ(correlationComponentState.UseCount, 0);
    RegisterCorrelationComponent(nullptr);
    InitSolverControlBlock(m.Control);
    m.Sides(1) = SideRecord{};
    ClearMessageLog(status);
}

}  // namespace
}  // namespace pf
