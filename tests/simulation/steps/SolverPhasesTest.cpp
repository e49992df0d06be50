// Tests of the frame of the solver's iterations: the phase transitions with
// their notes, the outcome messages with their parameters, and the
// thermosiphon flow iteration over side 1 of a constant-cp liquid with
// scripted circuit balances, its "VY1" line and its rescaling.
#include "simulation/steps/SolverPhases.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "services/messages/RecordMessage.hpp"
#include "simulation/network/ExchangeSideStreamData.hpp"
#include "simulation/steps/HeatBalanceConvergence.hpp"
#include "simulation/steps/SideLoadScaling.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/simulation/network/NetworkStreamFixtures.hpp"
#include "tests/simulation/steps/SideTestFixtures.hpp"

namespace pf {
namespace {

using Numbers = std::vector<Int>;

Numbers LoggedNumbers() {
    Numbers n;
    for (Int e = 1; e <= messageLog.entryCount; ++e) n.push_back(messageLog.numbers(e));
    return n;
}

// ---------------------------------------------------------------------------
// Phase transitions.

struct PhaseCase {
    std::string label;
    Int phase;
    Int calcMode;
    Int thermosiphon;
    Int layerByLayer;
    Int status;  //!< IterationStatus of the phase just ended
    Int next;
    Numbers notes;
    Int phaseFollow;  //!< expected PhaseFollowWord (-1: unchanged)
};

class PhaseTransitions : public ::testing::TestWithParam<PhaseCase> {
protected:
    void SetUp() override { ClearMessageLog(status); }
    void TearDown() override {
        ClearMessageLog(status);
        ClearArrayModel();
    }
    RunStatus status{};
};

TEST_P(PhaseTransitions, FollowTheRequestsAndNoteUnconvergedPhases) {
    const PhaseCase& c = GetParam();
    SolverControlBlock control;
    auto sides = std::make_unique<SideTable>();
    control.SideCount = 2;
    for (Int k = 1; k <= 2; ++k) (*sides)(k).AreaScale = 5.0;
    control.CalcMode = c.calcMode;
    control.ThermosiphonOption = c.thermosiphon;
    control.LayerByLayerWord = c.layerByLayer;
    control.IterationStatus = c.status;
    control.RunWord = kRunWordRating;
    control.IterationLimit = 100;
    control.PhaseFollowWord = -1;
    control.Iteration = 37;
    control.EndFlag = kEndFlagEndPhase;
    arrayModel.OptionFlags(kOptionFlagsMaxIterations) = 500;
    arrayModel.OptionFlags(kOptionFlagsSolverMode) = c.layerByLayer;

    Int phase = c.phase;
    AdvanceSolverPhase(control, *sides, phase, status);
    EXPECT_EQ(phase, c.next);
    EXPECT_EQ(LoggedNumbers(), c.notes);
    EXPECT_EQ(control.PhaseFollowWord, c.phaseFollow);
    const bool entersTwo = c.phase == kSolverPhasePreliminary && c.next == kSolverPhaseStreamByStream;
    EXPECT_EQ(control.RunWord, entersTwo ? kRunWordPhaseTwo : kRunWordRating);
    EXPECT_EQ(control.IterationLimit, entersTwo ? 500 : 100);
    EXPECT_EQ((*sides)(2).AreaScale, entersTwo ? 1.0 : 5.0);
    // The phase ended stands as it ended: the next one starts afresh itself
    // (`StartSolverPhase`), the outcome reads the last.
    EXPECT_EQ(control.Iteration, 37);
    EXPECT_EQ(control.EndFlag, kEndFlagEndPhase);
    EXPECT_EQ(control.IterationStatus, c.status);
    if (c.next == kSolverPhaseThird && c.thermosiphon == kThermosiphonIterationFollows)
        EXPECT_EQ(control.ThermosiphonOption, kThermosiphonIterationActive);
    if (c.next == kSolverPhaseThird && c.thermosiphon != kThermosiphonIterationFollows) {
        EXPECT_EQ(control.LayerByLayerWord, kSolverLayerByLayerActive);
        EXPECT_EQ(arrayModel.OptionFlags(kOptionFlagsSolverMode), kSolverLayerByLayerActive);
    }
}

constexpr Int kCheck = kCalculationModeChecking;
constexpr Int kMulti = kCalculationModeMultiStream;
constexpr Int kTsReq = kThermosiphonIterationFollows;
constexpr Int kLbReq = kSolverMultiLayer;
constexpr Int kRating = kSolverRating;
constexpr Int kBad = kIterationNotConverging;
constexpr Int kGood = kIterationConverged;

const PhaseCase kPhaseCases[] = {
    {"CheckingEndsAfterPhase1", 1, kCheck, 0, kRating, kBad, 0, {}, -1},
    {"Phase1Unconverged", 1, kMulti, 0, kRating, kBad, 2, {401}, 2},
    {"Phase1ConvergedNoNote", 1, kMulti, 0, kRating, kGood, 2, {}, 2},
    {"Phase1ThermosiphonFollows", 1, kMulti, kTsReq, kRating, kGood, 2, {}, 1},
    {"Phase1LayersFollow", 1, kMulti, 0, kLbReq, kIterationConverging, 2, {401}, 1},
    {"Phase2Thermosiphon", 2, kMulti, kTsReq, kLbReq, kBad, 3, {402}, 2},
    {"Phase2LayerByLayer", 2, kMulti, 0, kLbReq, kIterationDiverging, 3, {403}, 2},
    {"Phase2LayerByLayerConverged", 2, kMulti, 0, kLbReq, kGood, 3, {}, 2},
    {"Phase2Last", 2, kMulti, kThermosiphonCircuits, kRating, kBad, 0, {}, -1},
    {"Phase3Ends", 3, kMulti, kThermosiphonIterationActive, kLbReq, kBad, 0, {}, -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, PhaseTransitions, ::testing::ValuesIn(kPhaseCases),
                         [](const auto& info) { return info.param.label; });

// A phase starts its convergence afresh at one point, whatever the phase
// before left: its count, status, end flag and history, every word of its
// convergence state (the hold and its release, the brakes and their
// release, the grown step and its ceiling, the verdict), each side's load
// bound and outlet pressure changes. The settings and the histories of the
// measures are the run's.
TEST(StartSolverPhase, StartsThePhasesConvergenceStateAfresh) {
    SolverControlBlock control;
    auto sides = std::make_unique<SideTable>();
    control.SideCount = 2;
    control.ToleranceQ = 1.0e-4;
    control.Iteration = 321;
    control.EndFlag = kEndFlagEndPhase;
    control.IterationStatus = kIterationNotConverging;
    control.HistorySelector = HistoryChoice::HeldAtMaximumLoads;
    control.ConvergenceHistory.fill(0.5);
    PhaseConvergenceState& phase = control.Phase;
    phase.StepGrowth = 8.0;
    phase.GrowthMeasure = phase.LatestStep = phase.StepCeiling = phase.HoldMeasure = 0.3;
    phase.HoldIteration = phase.HoldBegan = 200;
    phase.HoldReleased = phase.BrakesReleased = phase.CoupledMarch = true;
    phase.PressureJumpAt = 300;
    phase.FluxLimitCuts = phase.WallClampMoves = 7;
    phase.FreshClamp = FreshClampMode::Done;
    phase.ProfileMismatchHistory.fill(1.0e-3);
    phase.Verdict = {SolveReason::Stalled, 0.5, 1.0e-4, 0, SolveHold::Held};
    for (Int k = 1; k <= 2; ++k) {
        (*sides)(k).LoadBound = 1000.0;
        (*sides)(k).PressureChangeHistory.fill(1.0e-5);
    }
    StartSolverPhase(control, *sides);
    EXPECT_EQ(control.Iteration, 0);
    EXPECT_EQ(control.EndFlag, kEndFlagContinue);
    EXPECT_EQ(control.IterationStatus, kIterationNotConverged);
    EXPECT_EQ(control.HistorySelector, HistoryChoice::Default);
    EXPECT_EQ(control.ToleranceQ, 1.0e-4);
    EXPECT_EQ(control.ConvergenceHistory(5), 0.5);
    const PhaseConvergenceState fresh;
    EXPECT_EQ(phase.StepGrowth, fresh.StepGrowth);
    EXPECT_FALSE(phase.GrowthMeasure || phase.LatestStep || phase.StepCeiling || phase.HoldMeasure ||
                 phase.PressureJumpAt);
    EXPECT_EQ(phase.HoldBegan, 0);
    EXPECT_FALSE(phase.HoldReleased || phase.BrakesReleased || phase.CoupledMarch);
    EXPECT_EQ(phase.FluxLimitCuts + phase.WallClampMoves, 0);
    EXPECT_EQ(phase.FreshClamp, FreshClampMode::Off);
    EXPECT_EQ(phase.ProfileMismatchHistory(1), NotGivenReal);
    EXPECT_EQ(phase.Verdict, SolveVerdict{});
    for (Int k = 1; k <= 2; ++k) {
        EXPECT_EQ((*sides)(k).LoadBound, NotGivenReal) << k;
        EXPECT_EQ((*sides)(k).PressureChangeHistory(1), NotGivenReal) << k;
    }
}

// ---------------------------------------------------------------------------
// Outcome messages.

struct OutcomeCase {
    std::string label;
    Int status;
    Real measure;  //!< ConvergenceMeasure
    Real slope;    //!< SlopeMeasure
    Numbers messages;
};

class Outcome : public ::testing::TestWithParam<OutcomeCase> {
protected:
    void SetUp() override {
        ClearMessageLog(status);
        control.ToleranceQ = control.ToleranceP = 1.0e-4;
        control.Iteration = 321;
        control.SideCount = 2;
        for (Int k = 1; k <= 2; ++k) {
            (*sides)(k).Istream = k;
            (*sides)(k).ConvergenceP = 0.0;
        }
    }
    void TearDown() override { ClearMessageLog(status); }
    RunStatus status{};
    SolverControlBlock control;
    std::unique_ptr<SideTable> sides = std::make_unique<SideTable>();
};

TEST_P(Outcome, RecordsTheStatusMessages) {
    const OutcomeCase& c = GetParam();
    control.IterationStatus = c.status;
    control.ConvergenceHistory(1) = c.measure;
    control.SlopeMeasure = c.slope;
    control.Phase.Verdict = {SolveReason::SlopeNotMet, c.slope, 1.0e-4, 0, SolveHold::Free};
    ReportSolverOutcome(control, *sides, status);
    EXPECT_EQ(LoggedNumbers(), c.messages);
    // The results carry the verdict for the host.
    EXPECT_EQ(simulationResults().Verdict, control.Phase.Verdict);
    EXPECT_EQ(simulationResults().SolutionNotConverged, c.status == kIterationConverged ? 0 : 1);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 321);
    const Numbers& m = c.messages;
    if (m.back() == 445) {
        const Int e = static_cast<Int>(m.size());
        EXPECT_DOUBLE_EQ(messageLog.realParameters(1, e), 100.0 * c.measure);
        EXPECT_DOUBLE_EQ(messageLog.realParameters(2, e), 100.0 * 1.0e-4);
        EXPECT_DOUBLE_EQ(messageLog.realParameters(3, e), 100.0 * c.slope);
    }
}

// m is the larger of the two measures in percent.
const OutcomeCase kOutcomeCases[] = {
    {"Converged", kIterationConverged, 0.5, 0.5, {446}},
    {"NotConvergingLarge", kIterationNotConverging, 0.2, 0.0, {441, 444, 445}},
    {"NotConvergingSmall", kIterationNotConverging, 0.05, 0.0, {441, 445}},
    {"MeasureTwoPercent", kIterationNotConverged, 0.02, 0.0, {443, 445}},
    {"SlopeTenPercent", kIterationDiverging, 0.0, 0.1, {443, 445}},
    {"BelowTwoPercent", kIterationConverging, 0.019, 0.001, {442, 445}},
    {"AboveTenPercent", kIterationNotConverged, 0.001, 0.11, {444, 445}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Outcome, ::testing::ValuesIn(kOutcomeCases),
                         [](const auto& info) { return info.param.label; });

// A measure that is no number grades the solution as unreliable (444, an
// error), whichever of the two it is: compared, it would pass as small.
TEST_F(Outcome, AMeasureThatIsNoNumberIsUnreliable) {
    const Real nan = std::nan("");
    for (const Real measure : {nan, 0.0}) {
        const Real slope = std::isnan(measure) ? 0.0 : nan;
        for (const Int s : {kIterationNotConverged, kIterationConverging, kIterationNotConverging}) {
            ClearMessageLog(status);
            control.IterationStatus = s;
            control.ConvergenceHistory(1) = measure;
            control.SlopeMeasure = slope;
            ReportSolverOutcome(control, *sides, status);
            const Numbers expected = s == kIterationNotConverging ? Numbers{441, 444, 445} : Numbers{444, 445};
            EXPECT_EQ(LoggedNumbers(), expected) << s << " " << measure;
            EXPECT_EQ(status(kRunErrors), 1);
        }
    }
}

// An iterated thermosiphon flow unsettled at the edge of dry-out (its loop
// more than 1e-7 of its head from balance, its stream leaving at a quality
// of 0.95 or more) is why the solution has not converged: 477, an error,
// names the stream, its quality and flow in place of the grade by the
// measures (442 would read the values as near an answer), 444 still where
// the measures exceed 10 %. A settled flow, a wet outlet or a converged
// solution leave the outcome as it was.
// One thermosiphon stream (stream 2) whose circulated flow is iterated, on
// a fresh model and circuit work area.
void StageOneIteratedThermosiphonStream() {
    ClearArrayModel();
    ClearCircuitWorkArea();
    ArrayModel& am = arrayModel;
    am.Ioption(kIoptionThermosiphonStreamCount) = 1;
    am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1) = 2;
    am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, 1) = kCircuitFlowFollows;
    am.Istream(kIstreamType, 2) = kThermosiphonStream;
}

struct DryOutOutcomeCase {
    std::string label;
    Int status;
    Real ratio;
    Real quality;
    Real measure;
    Numbers messages;
};

void PrintTo(const DryOutOutcomeCase& c, std::ostream* os) { *os << c.label; }

class DryOutOutcome : public ::testing::TestWithParam<DryOutOutcomeCase> {
protected:
    void SetUp() override {
        ClearMessageLog(status);
        StageOneIteratedThermosiphonStream();
        arrayModel.Astream(kAstreamMassFlow, 2) = 0.1129;
        control.ToleranceQ = control.ToleranceP = 1.0e-4;
        control.Iteration = 500;
        control.SideCount = 2;
        for (Int k = 1; k <= 2; ++k) {
            (*sides)(k).Istream = k;
            (*sides)(k).ConvergenceP = 0.0;
        }
    }
    void TearDown() override {
        ClearMessageLog(status);
        ClearArrayModel();
        ClearCircuitWorkArea();
    }
    RunStatus status{};
    SolverControlBlock control;
    std::unique_ptr<SideTable> sides = std::make_unique<SideTable>();
};

TEST_P(DryOutOutcome, SaysSoInPlaceOfTheGrade) {
    const DryOutOutcomeCase& c = GetParam();
    circuitWorkArea.Circuits(1).PressureRatio = c.ratio;
    arrayModel.ApThx(kEndQuality, kOutletEnd, 2) = c.quality;
    control.IterationStatus = c.status;
    control.ConvergenceHistory(1) = c.measure;
    control.SlopeMeasure = 0.0;
    ReportSolverOutcome(control, *sides, status);
    EXPECT_EQ(LoggedNumbers(), c.messages);
    EXPECT_EQ(simulationResults().SolutionNotConverged, c.status == kIterationConverged ? 0 : 1);
    if (c.messages.front() != 477) return;
    EXPECT_EQ(messageLog.integerParameters(1, 1), 500);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 2);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), c.quality);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 1), 0.1129);
    EXPECT_EQ(status(kRunErrors), c.measure > 0.1 ? 2 : 1);
}

const DryOutOutcomeCase kDryOutOutcomeCases[] = {
    {"UnsettledAtDryOut", kIterationConverging, 1.0 + 3.5e-5, 0.994, 0.002, {477, 445}},
    {"UnsettledAtTheDewPoint", kIterationNotConverged, 1.0 - 2.0e-7, 1.0, 0.002, {477, 445}},
    {"NotConvergingAtDryOut", kIterationNotConverging, 1.0 + 3.5e-5, 0.95, 0.002, {477, 445}},
    {"UnreliableAtDryOut", kIterationNotConverged, 1.0 + 3.5e-5, 0.994, 0.2, {477, 444, 445}},
    {"SettledAtDryOut", kIterationConverging, 1.0 + 5.0e-8, 0.994, 0.002, {442, 445}},
    {"UnsettledWet", kIterationConverging, 1.0 + 3.5e-5, 0.94, 0.002, {442, 445}},
    {"ConvergedAtDryOut", kIterationConverged, 1.0 + 3.5e-5, 0.994, 0.0, {446}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DryOutOutcome, ::testing::ValuesIn(kDryOutOutcomeCases),
                         [](const auto& info) { return info.param.label; });

// The pressure warnings per side, and 451 naming the side with the largest
// unsettled outlet pressure with that side's own percentage.
TEST_F(Outcome, PressureWarningsNameTheirSides) {
    control.SideCount = 3;
    control.IterationStatus = kIterationConverged;
    SideRecord& a = (*sides)(1);
    a.Istream = 7;
    a.ActivePressureLimit = kPressureLimitSpecified;
    a.PressureDropScale = 4.0;
    a.MinPressure = 2.0e5;
    a.ConvergenceP = -0.05;
    SideRecord& b = (*sides)(2);
    b.Istream = 8;
    b.ActivePressureLimit = kPressureLimitDrop;
    b.PressureDropScale = 2.0;
    b.InletState.Pressure = 3.0e5;
    b.OutletState.Pressure = 2.0e5;
    b.ConvergenceP = 0.02;
    SideRecord& c = (*sides)(3);
    c.Istream = 9;
    c.ConvergenceP = 0.5e-4;  // within the tolerance
    ReportSolverOutcome(control, *sides, status);
    ASSERT_EQ(LoggedNumbers(), (Numbers{446, 452, 453, 451}));
    EXPECT_EQ(messageLog.integerParameters(1, 2), 7);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 2), 0.25);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 2), 2.0e5);
    EXPECT_EQ(messageLog.integerParameters(1, 3), 8);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 3), 3.0e5);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 3), 1.0e5);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(3, 3), 0.5e5);
    // Two sides unsettled; side 1 has the largest change, 5 %, though side 2 came later.
    EXPECT_EQ(messageLog.integerParameters(1, 4), 2);
    EXPECT_EQ(messageLog.integerParameters(2, 4), 1);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 4), 0.01);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 4), 5.0);
}

// A condenser held at its maximum loads that ends unconverged while its
// steam outlet pressure drifts 1e-5 an iteration (each change a tenth of
// the tolerance, every measure at nothing: the condenser at ten times its
// area) has that side named by 451; the water, settled, is not; a
// converged run is not held to the drift.
TEST_F(Outcome, AHeldCondenserNamesItsDriftingPressure) {
    for (const Int verdict : {kIterationNotConverged, kIterationConverged}) {
        ClearMessageLog(status);
        control.SideCount = 2;
        control.IterationStatus = verdict;
        control.RunWord = kRunWordPhaseTwo;
        control.HistorySelector = HistoryChoice::HeldAtMaximumLoads;
        for (Int k = 1; k <= 2; ++k) {
            SideRecord& side = (*sides)(k);
            side.Ifirst = k;
            side.InletState.VapourFraction = k == 1 ? 1.0 : 0.0;
            side.OutletState.VapourFraction = 0.0;
            side.ConvergenceP = k == 1 ? -1.0e-5 : 0.0;
            side.PressureChangeHistory.fill(side.ConvergenceP);
        }
        ReportSolverOutcome(control, *sides, status);
        const Numbers logged = LoggedNumbers();
        const bool named = std::find(logged.begin(), logged.end(), 451) != logged.end();
        EXPECT_EQ(named, verdict != kIterationConverged) << verdict;
        if (!named) continue;
        const Int at = static_cast<Int>(logged.size());
        EXPECT_EQ(messageLog.integerParameters(1, at), 1);
        EXPECT_EQ(messageLog.integerParameters(2, at), 1);
    }
}

// A side held at its pressure floor by a scale below 1 gets warning 453 even
// when the limit it last met is marked no longer: the inlet pressure, the
// drop its outlet pressure shows and the drop its flow would need.
TEST_F(Outcome, ASideHeldAtItsFloorIsNamed) {
    control.SideCount = 2;
    control.IterationStatus = kIterationConverged;
    SideRecord& a = (*sides)(1);
    a.Istream = 4;
    a.PressureDropScale = 0.16;
    a.InletState.Pressure = 2000.0;
    a.OutletState.Pressure = 1200.0;
    SideRecord& b = (*sides)(2);
    b.Istream = 5;
    b.PressureDropScale = 1.0;
    ReportSolverOutcome(control, *sides, status);
    ASSERT_EQ(LoggedNumbers(), (Numbers{446, 453}));
    EXPECT_EQ(messageLog.integerParameters(1, 2), 4);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 2), 2000.0);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 2), 800.0);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(3, 2), 800.0 / 0.16);
}

// ---------------------------------------------------------------------------
// Thermosiphon flow iteration.

// Columns 1-19 the title, 21-27 the flow F7.1, 29-32 the unit, blanks to 65.
TEST(ThermosiphonFlowLine, IsSixtyFiveColumnsWithTheFlowInF71) {
    EXPECT_EQ(ThermosiphonFlowLine(12.34), "  Thermosiphon flow    12.3 kg/s                                 ");
    EXPECT_EQ(ThermosiphonFlowLine(12.34).size(), 65u);
    EXPECT_EQ(ThermosiphonFlowLine(123456.0).substr(19, 13), " ******* kg/s");
}

// What the scripted circuit balance leaves in the stream tables and what it received.
struct CircuitScript {
    Real flow = 0.0;            //!< inlet flow after the balance [kg/s]
    Real outletEnthalpy = 0.0;  //!< outlet enthalpy after the balance [J/kg]
    Int calls = 0;
    Int circuit = 0;
    Int mode = 0;
    RealArray1<4> parts{};
    Real reciprocal = 0.0;
};
CircuitScript script;
std::vector<std::string> monitorLines;

constexpr Int kStream = fixtures::kConstantCpLiquid;  // h = 4000 (T - 273.15)
constexpr Int kCircuit = 2;
constexpr Real kFlow = 1.5;  // [kg/s]
Real Enthalpy(Real T) { return 4000.0 * (T - 273.15); }

void ScriptedBalance(Int circuit, Int mode, const RealArray1<4>& parts, Real reciprocal, RunStatus&) {
    ++script.calls;
    script.circuit = circuit;
    script.mode = mode;
    script.parts = parts;
    script.reciprocal = reciprocal;
    arrayModel.Astream(kAstreamMassFlow, kStream) = script.flow;
    arrayModel.ApThx(kEndEnthalpy, kOutletEnd, kStream) = script.outletEnthalpy;
}
void NoTwoStreamResult(RealArray1<2>&) { FAIL() << "one stream has no two-stream result"; }

class ThermosiphonFlows : public ::testing::Test {
protected:
    void SetUp() override {
        // The side first: its staging clears the array model.
        SideRecord& side = fixtures::StageSideWithOnePath();
        fixtures::BuildNetworkStreamFixtures();
        ArrayModel& am = arrayModel;
        am.Astream(kAstreamMassFlow, kStream) = kFlow;
        End(kInletEnd, 300.0);
        End(kOutletEnd, 340.0);
        am.Istream(kIstreamThermosiphonCircuit, kStream) = kCircuit;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, kCircuit) = kCircuitFlowFollows;

        side.Istream = kStream;
        side.Kind = kThermosiphonStream;
        side.MinPressure = 0.5e5;
        side.PressureDropScale = 2.0;
        for (Int i = 1; i <= 4; ++i) side.SideDpParts(i) = 100.0 * static_cast<Real>(i);
        Real flow = 0.0;
        ExchangeSideStreamData(kLoadSideFromStream, side, flow);
        PathRecord& path = networkModel().Paths(1);
        path.InletState = side.InletState;
        path.OutletState = side.OutletState;
        control.SideCount = 1;

        script = CircuitScript{};
        monitorLines.clear();
        pfbridge::Monitor m;
        m.progress = [](std::string_view code, std::string_view text) {
            if (code == "VY1") monitorLines.emplace_back(text);
        };
        pfbridge::MonitorLink::Install(m);
    }
    void TearDown() override {
        pfbridge::MonitorLink::Install(pfbridge::Monitor{});
        fixtures::ClearStagedSide();
        fixtures::ClearNetworkStreamFixtures();
    }
    static void End(Int end, Real T) {
        arrayModel.ApThx(kEndPressure, end, kStream) = 1.0e5;
        arrayModel.ApThx(kEndTemperature, end, kStream) = T;
        arrayModel.ApThx(kEndEnthalpy, end, kStream) = Enthalpy(T);
        arrayModel.ApThx(kEndQuality, end, kStream) = 0.0;
    }
    void Iterate() {
        NetworkModel& m = networkModel();
        IterateThermosiphonFlowsWith({&ScriptedBalance, &NoTwoStreamResult}, control, m.Sides, m.Paths, m.Sectors,
                                     m.Points, status);
    }
    static SideRecord& Side() { return networkModel().Sides(1); }
    static PathRecord& Path() { return networkModel().Paths(1); }

    SolverControlBlock control;
    RunStatus status{};
};

// The circuit gets the side's pressure-drop parts per unit scale; a doubled
// flow is told to the host and every flow of the side doubled, and a doubled
// enthalpy rise stretches every enthalpy about the inlet.
TEST_F(ThermosiphonFlows, ChangedFlowIsToldAndTheSideRescaled) {
    script.flow = 2.0 * kFlow;
    script.outletEnthalpy = Enthalpy(380.0);
    Iterate();
    ASSERT_EQ(script.calls, 1);
    EXPECT_EQ(script.circuit, kCircuit);
    EXPECT_EQ(script.mode, kCircuitAlone);
    EXPECT_DOUBLE_EQ(script.reciprocal, 0.5);
    for (Int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(script.parts(i), 50.0 * static_cast<Real>(i)) << i;
    ASSERT_EQ(monitorLines.size(), 1u);
    EXPECT_EQ(monitorLines[0], "  Thermosiphon flow     3.0 kg/s                                 ");
    EXPECT_DOUBLE_EQ(Path().InletState.MassFlow, 2.0 * kFlow);
    EXPECT_DOUBLE_EQ(Path().OutletState.MassFlow, 2.0 * kFlow);
    EXPECT_NEAR(Path().InletState.SpecificEnthalpy, Enthalpy(300.0), 1e-6);
    EXPECT_NEAR(Path().OutletState.SpecificEnthalpy, Enthalpy(380.0), 1e-6);
    EXPECT_NEAR(Side().HeatLoad, 2.0 * kFlow * (Enthalpy(380.0) - Enthalpy(300.0)), 1e-6);
}

// A flow that changes by less than 1e-10 relatively sends no line and rescales nothing.
TEST_F(ThermosiphonFlows, NegligibleChangeSendsNothing) {
    script.flow = kFlow * (1.0 + 5.0e-11);
    script.outletEnthalpy = Enthalpy(380.0);
    Iterate();
    EXPECT_EQ(script.calls, 1);
    EXPECT_TRUE(monitorLines.empty());
    EXPECT_EQ(Path().InletState.MassFlow, kFlow);
    EXPECT_NEAR(Path().OutletState.SpecificEnthalpy, Enthalpy(340.0), 1e-6);
}

// No enthalpy rise before the balance gives no ratio to stretch by: the
// enthalpies stay as they were and stay finite, while the flow is rescaled.
TEST_F(ThermosiphonFlows, ZeroEnthalpyRiseKeepsTheEnthalpies) {
    End(kOutletEnd, 300.0);
    Real flow = 0.0;
    ExchangeSideStreamData(kLoadSideFromStream, Side(), flow);
    Path().OutletState = Side().OutletState;
    const Real inlet = Path().InletState.SpecificEnthalpy;
    const Real outlet = Path().OutletState.SpecificEnthalpy;
    script.flow = 2.0 * kFlow;
    script.outletEnthalpy = Enthalpy(320.0);
    Iterate();
    EXPECT_EQ(monitorLines.size(), 1u);
    EXPECT_DOUBLE_EQ(Path().OutletState.MassFlow, 2.0 * kFlow);
    EXPECT_EQ(Path().OutletState.SpecificEnthalpy, outlet);
    EXPECT_EQ(Path().InletState.SpecificEnthalpy, inlet);
    EXPECT_TRUE(std::isfinite(Side().OutletState.SpecificEnthalpy));
}

// A circuit whose flow does not follow the side leaves the side's states alone.
TEST_F(ThermosiphonFlows, CircuitNotFollowedLeavesTheStates) {
    arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, kCircuit) = kCircuitFlowFollows - 1;
    script.flow = 2.0 * kFlow;
    script.outletEnthalpy = Enthalpy(340.0);
    Iterate();
    EXPECT_EQ(monitorLines.size(), 1u);
    EXPECT_EQ(Path().InletState.MassFlow, kFlow);
}

// Sides that are not thermosiphons are never balanced; the built circuits
// leave a circuit the run does not count (no circuit count given) as it is.
TEST_F(ThermosiphonFlows, OnlyThermosiphonSidesReachTheCircuits) {
    Side().Kind = kColdStream;
    Iterate();
    EXPECT_EQ(script.calls, 0);
    NetworkModel& m = networkModel();
    EXPECT_NO_THROW(IterateThermosiphonFlows(control, m.Sides, m.Paths, m.Sectors, m.Points, status));
    Side().Kind = kThermosiphonStream;
    IterateThermosiphonFlows(control, m.Sides, m.Paths, m.Sectors, m.Points, status);
    EXPECT_EQ(arrayModel.Astream(kAstreamMassFlow, kStream), kFlow);
    EXPECT_TRUE(monitorLines.empty());
}

// One side balanced with the other stream's flow following the circuit: the
// circuit is asked in that mode, a doubled flow doubles every flow of the
// side without a line to the host, and the enthalpies are not stretched.
TEST_F(ThermosiphonFlows, OneSideBalanceScalesItsFlowsOnly) {
    NetworkModel& m = networkModel();
    const auto balance = [&] {
        BalanceThermosiphonSideWith({&ScriptedBalance, &NoTwoStreamResult}, Side(), m.Paths, m.Sectors, m.Points,
                                    status);
    };
    script.flow = 2.0 * kFlow;
    script.outletEnthalpy = Enthalpy(380.0);
    balance();
    ASSERT_EQ(script.calls, 1);
    EXPECT_EQ(script.circuit, kCircuit);
    EXPECT_EQ(script.mode, kCircuitOtherFlowFollows);
    EXPECT_DOUBLE_EQ(script.reciprocal, 0.5);
    for (Int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(script.parts(i), 50.0 * static_cast<Real>(i)) << i;
    EXPECT_TRUE(monitorLines.empty());
    EXPECT_DOUBLE_EQ(Path().InletState.MassFlow, 2.0 * kFlow);
    EXPECT_DOUBLE_EQ(Path().OutletState.MassFlow, 2.0 * kFlow);
    EXPECT_DOUBLE_EQ(Side().InletState.MassFlow, 2.0 * kFlow);
    EXPECT_NEAR(Path().OutletState.SpecificEnthalpy, Enthalpy(340.0), 1e-6);

    // A negligible change scales nothing; a side that is no thermosiphon is
    // not balanced.
    script.flow = 2.0 * kFlow * (1.0 + 5.0e-11);
    balance();
    EXPECT_EQ(script.calls, 2);
    EXPECT_DOUBLE_EQ(Path().InletState.MassFlow, 2.0 * kFlow);
    Side().Kind = kColdStream;
    balance();
    EXPECT_EQ(script.calls, 2);
}

// ---------------------------------------------------------------------------
// The flow iteration in an exchanger of two streams: side 2 a hot gas of
// constant cp beside the thermosiphon side, held by the solver at 2.5 kg/s
// from 450 K to 350 K while its stream's rows still hold the state the run
// started with (the solver writes them at its end only).

constexpr Int kGas = fixtures::kIdealGasVapour;
Real GasEnthalpy(Real T) { return fixtures::kVapourH0 + fixtures::kVapourCp * (T - fixtures::kLiquidT0); }
constexpr Real kGasFlow = 2.5;                         // [kg/s]
constexpr Real kGasLoad = -kGasFlow * 1040.0 * 100.0;  // [W]

//! The gas's rows as the circuits' two-stream result read them.
struct GasRows {
    Real load = 0.0;
    Real flow = 0.0;
    Real outletEnthalpy = 0.0;
};
GasRows gasRows;
void RecordingTwoStreamResult(RealArray1<2>& result) {
    const ArrayModel& am = arrayModel;
    gasRows = {am.Astream(kAstreamHeatLoad, kGas), am.Astream(kAstreamMassFlow, kGas),
               am.ApThx(kEndEnthalpy, kOutletEnd, kGas)};
    result(1) = 11.0;
    result(2) = -22.0;
}

class TwoStreamFlows : public ThermosiphonFlows {
protected:
    void SetUp() override {
        ThermosiphonFlows::SetUp();
        NetworkModel& m = networkModel();
        SideRecord& gas = m.Sides(2);
        InitSideRecord(gas);
        gas.Iside = 2;
        gas.Istream = kGas;
        gas.Ifirst = 2;
        gas.Kind = kHotStream;
        gas.Qscale = gas.AreaScale = gas.PressureDropScale = 1.0;
        PathRecord& path = m.Paths(2);
        path.Ipath = path.Iside = 2;
        path.KnetPath = kPathOfSectors;
        ArrayModel& am = arrayModel;
        am.Istream(kIstreamType, kGas) = kHotStream;
        am.Astream(kAstreamMassFlow, kGas) = kGasFlow;
        GasEnd(kInletEnd, 450.0);
        GasEnd(kOutletEnd, 350.0);
        Real flow = 0.0;
        ExchangeSideStreamData(kLoadSideFromStream, gas, flow);
        path.InletState = gas.InletState;
        path.OutletState = gas.OutletState;
        // The rows as the run started: a tenth of the load.
        GasEnd(kOutletEnd, 440.0);
        am.Astream(kAstreamHeatLoad, kGas) = 0.1 * kGasLoad;
        control.SideCount = 2;
        gasRows = GasRows{};
    }
    void TearDown() override {
        InitSideRecord(networkModel().Sides(2));
        ThermosiphonFlows::TearDown();
    }
    static void GasEnd(Int end, Real T) {
        arrayModel.ApThx(kEndPressure, end, kGas) = 1.0e5;
        arrayModel.ApThx(kEndTemperature, end, kGas) = T;
        arrayModel.ApThx(kEndEnthalpy, end, kGas) = GasEnthalpy(T);
        arrayModel.ApThx(kEndQuality, end, kGas) = 1.0;
    }
    void IterateBoth() {
        NetworkModel& m = networkModel();
        IterateThermosiphonFlowsWith({&ScriptedBalance, &RecordingTwoStreamResult}, control, m.Sides, m.Paths,
                                     m.Sectors, m.Points, status);
    }
    static SideRecord& Gas() { return networkModel().Sides(2); }

    //! The circuit doubles the water's flow and keeps its load: 240 kW.
    static void DoubledFlowKeptLoad() {
        script.flow = 2.0 * kFlow;
        script.outletEnthalpy = Enthalpy(320.0);
    }
    static constexpr Real kWaterLoad = 2.0 * kFlow * 4000.0 * 20.0;  // [W]
};

// The gas is brought to the water's load from the state the solver holds,
// its rise stretched, and written back to its rows before the circuits'
// two-stream result reads them; both sides take the maximum loads it gives.
TEST_F(TwoStreamFlows, OtherSideFollowsTheLoadFromItsOwnState) {
    DoubledFlowKeptLoad();
    IterateBoth();
    EXPECT_EQ(script.mode, kCircuitAlone);
    EXPECT_NEAR(Side().HeatLoad, kWaterLoad, 1.0e-6);
    EXPECT_NEAR(Gas().HeatLoad, -kWaterLoad, 1.0e-6);
    EXPECT_DOUBLE_EQ(Gas().InletState.MassFlow, kGasFlow);
    EXPECT_NEAR(Gas().OutletState.SpecificEnthalpy, GasEnthalpy(450.0) - kWaterLoad / kGasFlow, 1.0e-6);
    EXPECT_NEAR(Gas().OutletState.Temperature, 450.0 - kWaterLoad / (kGasFlow * 1040.0), 1.0e-6);
    EXPECT_NEAR(gasRows.load, -kWaterLoad, 1.0e-6);
    EXPECT_DOUBLE_EQ(gasRows.flow, kGasFlow);
    EXPECT_NEAR(gasRows.outletEnthalpy, Gas().OutletState.SpecificEnthalpy, 1.0e-6);
    EXPECT_EQ(Side().MaxLoad, 11.0);
    EXPECT_EQ(Gas().MaxLoad, -22.0);
}

// A gas whose load follows its flow keeps its outlet temperature: its flow
// carries the water's load.
TEST_F(TwoStreamFlows, OtherSideWhoseLoadFollowsItsFlowScalesItsFlow) {
    arrayModel.Istream(kIstreamSimulationType, kGas) = kLoadChangeByFlow;
    DoubledFlowKeptLoad();
    IterateBoth();
    EXPECT_EQ(script.mode, kCircuitAlone);
    const Real flow = kGasFlow * kWaterLoad / -kGasLoad;
    EXPECT_NEAR(Gas().InletState.MassFlow, flow, 1.0e-12);
    EXPECT_NEAR(Gas().OutletState.SpecificEnthalpy, GasEnthalpy(350.0), 1.0e-6);
    EXPECT_NEAR(Gas().HeatLoad, -kWaterLoad, 1.0e-6);
    EXPECT_NEAR(gasRows.flow, flow, 1.0e-12);
    EXPECT_NEAR(gasRows.load, -kWaterLoad, 1.0e-6);
}

// ---------------------------------------------------------------------------
// The thermosiphon phase held while an iterated flow moves.

struct HoldCase {
    std::string label;
    Int thermosiphon;  //!< ThermosiphonOption
    Int status;        //!< IterationStatus the heat balance left
    Int endFlag;       //!< EndFlag it left
    Real ratio;        //!< the circuit's pressure ratio at its last balance
    Int iteration;
    Int statusAfter;
    Int endFlagAfter;
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.label; }

class HoldPhase : public ::testing::TestWithParam<HoldCase> {
protected:
    void SetUp() override { StageOneIteratedThermosiphonStream(); }
    void TearDown() override {
        ClearArrayModel();
        ClearCircuitWorkArea();
    }
};

TEST_P(HoldPhase, GoesOnWhileAnIteratedFlowMoves) {
    const HoldCase& c = GetParam();
    circuitWorkArea.Circuits(1).PressureRatio = c.ratio;
    SolverControlBlock control;
    control.ThermosiphonOption = c.thermosiphon;
    control.IterationStatus = c.status;
    control.EndFlag = c.endFlag;
    control.Iteration = c.iteration;
    control.IterationLimit = 500;
    HoldPhaseForThermosiphonFlows(control);
    EXPECT_EQ(control.IterationStatus, c.statusAfter);
    EXPECT_EQ(control.EndFlag, c.endFlagAfter);
    // A phase held for its flows says so.
    const bool held = c.statusAfter != c.status;
    EXPECT_EQ(control.Phase.Verdict.reason, held ? SolveReason::ThermosiphonFlowsMove : SolveReason::None);
}

const HoldCase kHoldCases[] = {
    {"SettledFlowEnds", kThermosiphonIterationActive, kIterationConverged, kEndFlagEndPhase, 1.0 + 5.0e-8, 90,
     kIterationConverged, kEndFlagEndPhase},
    {"MovingFlowGoesOn", kThermosiphonIterationActive, kIterationConverged, kEndFlagEndPhase, 1.0 + 2.0e-7, 90,
     kIterationConverging, kEndFlagContinue},
    {"MovingFlowAtTheLimitEndsUnconverged", kThermosiphonIterationActive, kIterationConverged, kEndFlagEndPhase,
     1.0 - 2.0e-7, 500, kIterationConverging, kEndFlagEndPhase},
    {"FinishingStageStaysOpen", kThermosiphonIterationActive, kIterationConverged, kEndFlagFinishing, 1.001, 90,
     kIterationConverging, kEndFlagFinishing},
    {"UnconvergedPhaseLeftAlone", kThermosiphonIterationActive, kIterationNotConverged, kEndFlagContinue, 1.001, 90,
     kIterationNotConverged, kEndFlagContinue},
    {"StreamPhaseLeftAlone", kThermosiphonIterationFollows, kIterationConverged, kEndFlagEndPhase, 1.001, 90,
     kIterationConverged, kEndFlagEndPhase},
};

INSTANTIATE_TEST_SUITE_P(Cases, HoldPhase, ::testing::ValuesIn(kHoldCases),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace pf
