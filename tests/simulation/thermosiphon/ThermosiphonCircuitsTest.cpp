// The thermosiphon circuits: the start (flow reduction, pressure-drop value),
// the balance (iterated flow, pressure correction), the end-of-run check, the
// results for the host and the two-stream loads; a circuit of real pipes
// balanced to its static head.
#include "simulation/thermosiphon/ThermosiphonCircuits.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "properties/state/EvaluateLocalStreamState.hpp"
#include "properties/state/StreamState.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/run/words/PipeworkCodesWords.hpp"
#include "stores/run/words/PipeworkElementInputWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/run/words/ThermosiphonCircuitTableWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/simulation/PipeworkElementResultWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/ThermosiphonResultWords.hpp"
#include "streams/MaximumLoads.hpp"
#include "support/PhysicalConstants.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

constexpr Int kStream = fixtures::kBinaryGlide;
constexpr Int kCircuit = 1;
constexpr Real kColumnPressure = 1.5e6;  // [Pa]
constexpr Real kFlow0 = 2.0;             // [kg/s]
constexpr Real kInletHeight = 0.5;       // [m]
constexpr Real kStaticHead = 400.0;      // [Pa]

std::vector<Int> LoggedNumbers() {
    std::vector<Int> n;
    for (Int e = 1; e <= messageLog.entryCount; ++e) n.push_back(messageLog.numbers(e));
    return n;
}

class Circuits : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::BuildLocalStateFixtures();
        ClearArrayModel();
        ClearMessageLog(status);
        ClearCircuitWorkArea();
        ResetStore(simulationResults());
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionThermosiphonStreamCount) = 1;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, kCircuit) = kStream;
        am.Istream(kIstreamType, kStream) = kThermosiphonStream;
        am.Istream(kIstreamThermosiphonCircuit, kStream) = kCircuit;
        am.Istream(kIstreamPressureCalculation, kStream) = kPressureFree;
        am.Astream(kAstreamMassFlow, kStream) = kFlow0;
        am.Astream(kAstreamCompletedFlow, kStream) = kFlow0;
        am.ThermosiphonCircuitTable(kThermosiphonColumnPressure, kCircuit) = kColumnPressure;
        am.ThermosiphonCircuitTable(kThermosiphonInletHeight, kCircuit) = kInletHeight;

        LocalStreamState column{FillWith, NotGivenReal};
        column(lss::Pressure) = kColumnPressure;
        Int st = 0;
        EvaluateLocalStreamState(kStream, 0, kStateAtBubblePoint, 0, kDetailFull, column, st);
        rhoL = column(lss::LiquidDensity);
        // The stream leaves the exchanger with a tenth of it vaporised.
        Real T = 0.0;
        Real h = 0.0;
        Real x = 0.1;
        Real slope = 0.0;
        ComputeStreamState(kStream, 1, kStateGivenQuality, kColumnPressure, T, h, x, slope, st);
        am.ApThx(kEndEnthalpy, kOutletEnd, kStream) = h;
        am.ApThx(kEndEnthalpy, kInletEnd, kStream) = column(lss::SpecificEnthalpy);
    }
    void TearDown() override {
        ResetStore(propertyWorkArrays());
        ClearArrayModel();
        ClearMessageLog(status);
        ClearCircuitWorkArea();
    }

    //! A circuit of head-loss fractions whose inlet static head is `head` [Pa].
    void HeadLossCircuit(Int option, Real lossIn, Real lossOut, Real head = kStaticHead) {
        ArrayModel& am = arrayModel;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitType, kCircuit) = kCircuitWithHeadLosses;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, kCircuit) = option;
        am.ThermosiphonCircuitTable(kThermosiphonLiquidHeight, kCircuit) =
            kInletHeight + head / (rhoL * kGravityLocalCorrelations);
        am.ThermosiphonCircuitTable(kThermosiphonHeadLossIn, kCircuit) = lossIn;
        am.ThermosiphonCircuitTable(kThermosiphonHeadLossOut, kCircuit) = lossOut;
    }

    void Start() {
        SetThermosiphonInletEnthalpies();
        StartThermosiphonCircuits(status);
    }

    //! A circuit of real pipes with its flow iterated: a horizontal inlet
    //! pipe of 0.05 m, 10 m long, and an upward outlet pipe of 0.08 m, 2 m
    //! long, from a liquid surface 4 m up.
    static void PipeCircuit() {
        ArrayModel& am = arrayModel;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitType, kCircuit) = kCircuitWithPipework;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, kCircuit) = kCircuitFlowFollows;
        am.ThermosiphonCircuitTable(kThermosiphonLiquidHeight, kCircuit) = 4.0;
        am.Istream(kIstreamPipeworkSet, kStream) = 1;
        auto element = [&](Int word, Int n, Int type, Real d, Real length) {
            am.PipeworkElementInput(word + kPipeElementType, n, 1) = type;
            am.PipeworkElementInput(word + kPipeElementDiameter, n, 1) = d;
            am.PipeworkElementInput(word + kPipeElementLength, n, 1) = length;
            am.PipeworkElementInput(word + kPipeElementInSeries, n, 1) = 1.0;
            am.PipeworkElementInput(word + kPipeElementInParallel, n, 1) = 1.0;
        };
        element(0, 1, 2, 0.05, 10.0);
        element(kPipeworkOutletOffset, 1, 1, 0.08, 2.0);
        am.PipeworkCodes(kPipeworkInletElementCount, 1) = 1;
        am.PipeworkCodes(kPipeworkOutletElementCount, 1) = 1;
    }

    static Real End(Int quantity, Int end) { return arrayModel.ApThx(quantity, end, kStream); }
    static CircuitState& State() { return circuitWorkArea.Circuits(kCircuit); }

    RunStatus status{};
    Real rhoL = 0.0;
};

TEST_F(Circuits, RunWithoutAThermosiphonStreamOnlyResets) {
    arrayModel.Istream(kIstreamType, kStream) = kColdStream;
    HeadLossCircuit(kCircuitCheckOnly, 0.2, 0.1);
    const Real h0 = End(kEndEnthalpy, kInletEnd);
    Start();
    EXPECT_EQ(End(kEndEnthalpy, kInletEnd), h0);
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_EQ(State().ColumnState(lss::Pressure), NotGivenReal);
    // A circuit count past the work area's circuits reads no further.
    arrayModel.Ioption(kIoptionThermosiphonStreamCount) = 9;
    EXPECT_EQ(ThermosiphonCircuitCount(), kCircuitSlots);
    EXPECT_NO_THROW(Start());
}

// Loading a circuit's pipework starts from a cleared pipework half: what an
// earlier load of pipe elements and their results left is gone.
TEST_F(Circuits, LoadingAPipeworkClearsWhatTheCircuitHeldBefore) {
    CircuitPipework& w = circuitWorkArea.Pipework(kCircuit);
    w.ElementCount(kInletPipe) = 7;
    w.Elements(1, kOutletPipe)(1) = 3.0;
    w.Results(1, kOutletPipe).EntryDp = 5.0;
    HeadLossCircuit(kCircuitCheckOnly, 0.2, 0.1);
    TransferCircuitPipework(kLoadCircuitPipework, kCircuit);
    EXPECT_EQ(w.ElementCount(kInletPipe), 0);
    EXPECT_EQ(w.Elements(1, kOutletPipe)(1), NotGivenReal);
    EXPECT_EQ(w.Results(1, kOutletPipe).EntryDp, NotGivenReal);
    EXPECT_EQ(w.HeadLossIn, 0.2);
    EXPECT_EQ(w.HeadLossMode, kPipesByHeadLoss);
}

TEST_F(Circuits, StartReducesAnIteratedFlowTwentyTimesAtMostAndKeepsTheStream) {
    // 5 % of the static head drives the exchanger, whatever the flow: the
    // circuit cannot circulate, down to the twentieth flow tried.
    HeadLossCircuit(kCircuitFlowFollows, 0.95, 0.0);
    const Real pIn = End(kEndPressure, kInletEnd);
    Start();
    ASSERT_EQ(LoggedNumbers(), std::vector<Int>{476});
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(messageLog.integerParameters(1, 1), kStream);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), kFlow0);
    EXPECT_NEAR(messageLog.realParameters(2, 1), kFlow0 * std::pow(0.8, 19), 1.0e-15);
    EXPECT_EQ(arrayModel.Astream(kAstreamMassFlow, kStream), kFlow0);
    EXPECT_EQ(End(kEndPressure, kInletEnd), pIn);
    // The start parts are the inlet pipe's: the static head and its losses.
    EXPECT_NEAR(State().StartInletParts(kPipeStaticPart), kStaticHead, 1.0e-9);
    EXPECT_NEAR(State().StartInletParts(kPipeLossPart), -0.95 * kStaticHead, 1.0e-9);
}

// A first flow the pipes cannot carry: the inlet pipe's losses at 20 kg/s
// leave the exchanger no driving pressure. The start reduces the flow until
// they do, tells the flow it found, and keeps the stream's own.
TEST_F(Circuits, StartOfATooHighFlowTellsTheFlowToStartFrom) {
    PipeCircuit();
    arrayModel.Astream(kAstreamMassFlow, kStream) = 20.0;
    Start();
    ASSERT_EQ(LoggedNumbers(), std::vector<Int>{471});
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_EQ(messageLog.integerParameters(1, 1), kStream);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), 20.0);
    const Real found = messageLog.realParameters(2, 1);
    EXPECT_LT(found, 20.0);
    EXPECT_EQ(arrayModel.Astream(kAstreamMassFlow, kStream), 20.0);
    // The flow told is the first of the reductions by 0.8 at which the
    // exchanger gets a tenth of the static head; started from it, the
    // circuit starts without a word.
    const Real reductions = std::log(found / 20.0) / std::log(0.8);
    EXPECT_NEAR(reductions, std::round(reductions), 1.0e-9);
    ClearMessageLog(status);
    ClearCircuitWorkArea();
    arrayModel.Astream(kAstreamMassFlow, kStream) = found;
    Start();
    EXPECT_EQ(messageLog.entryCount, 0);
    ClearCircuitWorkArea();
    arrayModel.Astream(kAstreamMassFlow, kStream) = found / 0.8;
    Start();
    EXPECT_EQ(LoggedNumbers(), std::vector<Int>{471});
}

TEST_F(Circuits, StartWithADrivingPressureBelowATenthWarnsWhenTheFlowIsNotIterated) {
    HeadLossCircuit(kCircuitCheckOnly, 0.95, 0.0);
    Start();
    ASSERT_EQ(LoggedNumbers(), std::vector<Int>{473});
    EXPECT_EQ(messageLog.integerParameters(1, 1), kStream);
    EXPECT_NEAR(messageLog.realParameters(1, 1), 0.95 * kStaticHead, 1.0e-9);  // inlet loss
    EXPECT_DOUBLE_EQ(messageLog.realParameters(3, 1), kFlow0);
    EXPECT_NEAR(messageLog.realParameters(4, 1), kStaticHead, 1.0e-9);
}

// A driving pressure of 50 Pa from a static head of 400 Pa (inlet losses
// 200 Pa, outlet change 150 Pa): the pressure-drop value becomes 100 Pa.
struct DropCase {
    const char* label;
    Int option;
    Real dropBefore;  // [Pa]
    Real dropAfter;
    bool noted;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.label; }

const DropCase kDropCases[] = {
    {"check_only", kCircuitCheckOnly, 1000.0, 100.0, true},
    {"inlet_loss_corrected", kCircuitCorrectsInletLoss, 1000.0, 100.0, true},
    {"static_head_corrected", kCircuitCorrectsStaticHead, 20.0, 100.0, true},
    {"within_a_thousandth_of_the_head", kCircuitCheckOnly, 50.3, 50.3, false},
    {"iterated_flow_keeps_its_value", kCircuitFlowFollows, 1000.0, 1000.0, false},
};

class StartDropValue : public Circuits, public ::testing::WithParamInterface<DropCase> {};

TEST_P(StartDropValue, IsTheDrivingPressureAtLeast100Pa) {
    const DropCase& c = GetParam();
    HeadLossCircuit(c.option, 0.5, 0.375);
    arrayModel.Astream(kAstreamAllowedPressureLoss, kStream) = c.dropBefore;
    Start();
    EXPECT_NEAR(arrayModel.Astream(kAstreamAllowedPressureLoss, kStream), c.dropAfter, 1.0e-9);
    if (!c.noted) {
        EXPECT_EQ(messageLog.entryCount, 0);
    } else {
        ASSERT_EQ(LoggedNumbers(), std::vector<Int>{472});
        EXPECT_EQ(messageLog.integerParameters(1, 1), kStream);
        EXPECT_NEAR(messageLog.realParameters(1, 1), 100.0, 1.0e-9);
        EXPECT_NEAR(messageLog.realParameters(2, 1), 200.0, 1.0e-6);
        EXPECT_NEAR(messageLog.realParameters(3, 1), 150.0, 1.0e-6);
        EXPECT_NEAR(messageLog.realParameters(4, 1), kStaticHead, 1.0e-9);
    }
    // The stream's ends are the exchanger's ends of the two pipes.
    EXPECT_NEAR(End(kEndPressure, kInletEnd), kColumnPressure + 200.0, 1.0e-6);
    EXPECT_NEAR(End(kEndPressure, kOutletEnd), kColumnPressure + 150.0, 1.0e-6);
}

INSTANTIATE_TEST_SUITE_P(Options, StartDropValue, ::testing::ValuesIn(kDropCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The iterated flow: a loop total of 1.5 (or 0.5) static heads moves the flow
// by the step limit only; the outlet enthalpy rise follows by the mode.
struct FlowCase {
    const char* label;
    Real exchangerDrop;  // [Pa]
    Int mode;
    Real r;           // the limited ratio
    Real riseFactor;  // of the outlet enthalpy rise
};

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.label; }

const FlowCase kFlowCases[] = {
    {"too_much_loss_alone", 600.0, kCircuitAlone, 1.1, 1.1},
    {"too_much_loss_other_flow_follows", 600.0, kCircuitOtherFlowFollows, 1.1, 1.0},
    {"too_much_loss_other_load_follows", 600.0, kCircuitOtherLoadFollows, 1.1, 1.05},
    {"too_little_loss_alone", 200.0, kCircuitAlone, 0.9, 0.9},
};

class IteratedFlow : public Circuits, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(IteratedFlow, MovesByTheStepLimitAtMost) {
    const FlowCase& c = GetParam();
    HeadLossCircuit(kCircuitFlowFollows, 0.0, 0.0);
    Start();
    const Real hIn = End(kEndEnthalpy, kInletEnd);
    const Real rise = End(kEndEnthalpy, kOutletEnd) - hIn;
    RealArray1<4> parts{};
    parts(1) = -c.exchangerDrop;
    BalanceThermosiphonCircuit(kCircuit, c.mode, parts, 1.0, status);
    EXPECT_NEAR(State().PressureRatio, c.exchangerDrop / kStaticHead, 1.0e-9);
    EXPECT_NEAR(arrayModel.Astream(kAstreamMassFlow, kStream), kFlow0 / c.r, 1.0e-12);
    EXPECT_NEAR(End(kEndEnthalpy, kOutletEnd) - hIn, c.riseFactor * rise, 1.0e-6 * std::abs(rise));
    // The stream's ends are those of the pipes at the new flow and enthalpy.
    EXPECT_EQ(End(kEndPressure, kInletEnd), State().ExchangerInletState(lss::Pressure));
    EXPECT_EQ(End(kEndPressure, kOutletEnd), State().ExchangerOutletState(lss::Pressure));
    EXPECT_EQ(State().BalanceCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, IteratedFlow, ::testing::ValuesIn(kFlowCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Successive balances of an iterated flow: the flow moves by W / ratio (the
// step limit out of the way) and the load is kept, the rise scaled by the
// flow's inverse.
TEST_F(Circuits, IteratedFlowKeepsItsLoad) {
    HeadLossCircuit(kCircuitFlowFollows, 0.0, 0.0);
    arrayModel.OptionValues(kOptionValuesThermosiphonStep) = 0.9;
    Start();
    for (const Real ratio : {1.2, 0.8, 0.9}) {
        const Real w = arrayModel.Astream(kAstreamMassFlow, kStream);
        const Real load = w * (End(kEndEnthalpy, kOutletEnd) - End(kEndEnthalpy, kInletEnd));
        RealArray1<4> parts{};
        parts(1) = -ratio * kStaticHead;
        BalanceThermosiphonCircuit(kCircuit, kCircuitAlone, parts, 1.0, status);
        const Real next = arrayModel.Astream(kAstreamMassFlow, kStream);
        EXPECT_NEAR(next, w / ratio, 1.0e-12) << ratio;
        EXPECT_NEAR(next * (End(kEndEnthalpy, kOutletEnd) - End(kEndEnthalpy, kInletEnd)), load, 1.0e-6 * load)
            << ratio;
    }
}

// The load is kept across a flow step while the stream leaves partly
// liquid; a rise that would carry it past its dew point stops there, and a
// rise that has reached it stays, whichever way the flow moves.
TEST_F(Circuits, RiseKeptByAFlowStepStopsAtTheDewPoint) {
    HeadLossCircuit(kCircuitFlowFollows, 0.0, 0.0);
    arrayModel.OptionValues(kOptionValuesThermosiphonStep) = 0.9;
    Start();
    const Real hIn = End(kEndEnthalpy, kInletEnd);
    auto dewAt = [](Real p) {
        Real T = 0.0;
        Real h = 0.0;
        Real x = 0.0;
        Real slope = 0.0;
        Int st = 0;
        ComputeStreamState(kStream, 1, kStateAtDewPoint, p, T, h, x, slope, st);
        return h;
    };
    auto balanceFrom = [&](Real hOut, Real ratio) {
        arrayModel.ApThx(kEndEnthalpy, kOutletEnd, kStream) = hOut;
        const Real dew = dewAt(End(kEndPressure, kOutletEnd));
        RealArray1<4> parts{};
        parts(1) = -ratio * kStaticHead;
        BalanceThermosiphonCircuit(kCircuit, kCircuitAlone, parts, 1.0, status);
        return std::pair{End(kEndEnthalpy, kOutletEnd), dew};
    };
    // 0.8 of the way to the dew point, the flow nearly halved: the dew point.
    Real h = 0.0;
    Real dew = dewAt(End(kEndPressure, kOutletEnd));
    std::tie(h, dew) = balanceFrom(hIn + 0.8 * (dew - hIn), 2.0);
    EXPECT_NEAR(h, dew, 1.0e-6 * (dew - hIn));
    // Past the dew point already, the flow reduced: the rise stays.
    const Real past = dew + 0.1 * (dew - hIn);
    std::tie(h, dew) = balanceFrom(past, 1.5);
    EXPECT_NEAR(h, past, 1.0e-6 * (past - hIn));
    std::tie(h, dew) = balanceFrom(past, 0.5);
    EXPECT_NEAR(h, past, 1.0e-6 * (past - hIn));
    // Short of the dew point, a flow that grows shrinks the rise in proportion.
    const Real shortOfDew = hIn + 0.5 * (dew - hIn);
    const Real w = arrayModel.Astream(kAstreamMassFlow, kStream);
    std::tie(h, dew) = balanceFrom(shortOfDew, 0.5);
    const Real grown = arrayModel.Astream(kAstreamMassFlow, kStream) / w;
    EXPECT_NEAR(grown, 2.0, 1.0e-12);
    EXPECT_NEAR(h - hIn, (shortOfDew - hIn) / grown, 1.0e-6 * (shortOfDew - hIn));
}

// The thermosiphon phase goes on until every iterated flow has found its
// loop within 1e-7 of its static head at its last balance; a circuit whose
// flow is not iterated, or whose stream is no thermosiphon stream, counts
// for nothing.
TEST_F(Circuits, FlowsSettleWhenTheirLoopsBalancedWithinATenMillionth) {
    HeadLossCircuit(kCircuitFlowFollows, 0.0, 0.0);
    Start();
    EXPECT_FALSE(ThermosiphonFlowsSettled());  // no balance yet
    State().PressureRatio = 1.0 + 0.9e-7;
    EXPECT_TRUE(ThermosiphonFlowsSettled());
    State().PressureRatio = 1.0 - 1.1e-7;
    EXPECT_FALSE(ThermosiphonFlowsSettled());
    State().PressureRatio = std::nan("");
    EXPECT_FALSE(ThermosiphonFlowsSettled());
    arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, kCircuit) = kCircuitCheckOnly;
    EXPECT_TRUE(ThermosiphonFlowsSettled());
    arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, kCircuit) = kCircuitFlowFollows;
    arrayModel.Istream(kIstreamType, kStream) = kColdStream;
    EXPECT_TRUE(ThermosiphonFlowsSettled());
}

// A flow is unsettled at dry-out while its loop is more than 1e-7 of its
// head from balance and its stream leaves at a quality of 0.95 or more, or
// reached its dew point within the last 50 balances; a circuit whose flow
// is not iterated is never named.
TEST_F(Circuits, AFlowUnsettledAtDryOutNamesItsStream) {
    HeadLossCircuit(kCircuitFlowFollows, 0.0, 0.0);
    Start();
    auto named = [&](Real ratio, Real quality) {
        State().PressureRatio = ratio;
        arrayModel.ApThx(kEndQuality, kOutletEnd, kStream) = quality;
        return ThermosiphonStreamUnsettledAtDryOut();
    };
    EXPECT_EQ(named(1.0 + 2.0e-7, 0.95), kStream);
    EXPECT_EQ(named(1.0 - 2.0e-7, 1.0), kStream);
    EXPECT_EQ(named(1.0 + 0.9e-7, 0.99), 0);
    EXPECT_EQ(named(1.0 + 2.0e-7, 0.94), 0);
    State().BalanceCount = 60;
    State().LastDewPointBalance = 11;
    EXPECT_EQ(named(1.0 + 2.0e-7, 0.5), kStream);
    State().LastDewPointBalance = 10;
    EXPECT_EQ(named(1.0 + 2.0e-7, 0.5), 0);
    arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, kCircuit) = kCircuitCheckOnly;
    EXPECT_EQ(named(1.0 + 2.0e-7, 1.0), 0);
}

// The end of an iterated flow: its loop's losses against its static head
// (481 beyond 1 %), and a stream leaving at the edge of dry-out (475: an
// outlet quality of 0.95 or more, or one that reached the dew point within
// the last 50 balances).
TEST_F(Circuits, FinishOfAnIteratedFlowWarnsOfAnUnbalancedLoopAndOfDryOut) {
    HeadLossCircuit(kCircuitFlowFollows, 0.0, 0.0);
    Start();
    ClearMessageLog(status);
    RealArray1<4> exchanger{};
    auto finish = [&](Real losses, Real quality) {
        ClearMessageLog(status);
        arrayModel.ApThx(kEndQuality, kOutletEnd, kStream) = quality;
        exchanger(1) = -losses * kStaticHead;
        FinishThermosiphonStream(kStream, exchanger, status);
        return LoggedNumbers();
    };
    EXPECT_TRUE(finish(1.009, 0.3).empty());
    ASSERT_EQ(finish(1.02, 0.3), std::vector<Int>{481});
    EXPECT_EQ(messageLog.integerParameters(1, 1), kStream);
    EXPECT_NEAR(messageLog.realParameters(1, 1), 0.02 * kStaticHead, 1.0e-9);
    EXPECT_NEAR(messageLog.realParameters(2, 1), kStaticHead, 1.0e-9);
    EXPECT_EQ(finish(0.97, 0.3), std::vector<Int>{481});

    ASSERT_EQ(finish(1.0, 0.95), std::vector<Int>{475});
    EXPECT_EQ(messageLog.integerParameters(1, 1), kStream);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), 0.95);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 1), kFlow0);
    EXPECT_TRUE(finish(1.0, 0.94).empty());
    State().BalanceCount = 60;
    State().LastDewPointBalance = 11;
    EXPECT_EQ(finish(1.0, 0.5), std::vector<Int>{475});
    State().LastDewPointBalance = 10;
    EXPECT_TRUE(finish(1.0, 0.5).empty());
}

// The pressure correction of options 2 and 4: the outlet error is held to
// 0.3 static heads and halved; the inlet error is taken whole.
struct CorrectionCase {
    const char* label;
    Int option;
    Real outletError;  // [Pa]
    Real step;         // [Pa]
};

void PrintTo(const CorrectionCase& c, std::ostream* os) { *os << c.label; }

const CorrectionCase kCorrectionCases[] = {
    {"inlet_loss_large_error", kCircuitCorrectsInletLoss, 1000.0, 60.0},
    {"static_head_large_error", kCircuitCorrectsStaticHead, 1000.0, 60.0},
    {"static_head_negative_error", kCircuitCorrectsStaticHead, -1000.0, -60.0},
    {"static_head_small_error", kCircuitCorrectsStaticHead, 100.0, 50.0},
};

class PressureCorrection : public Circuits, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(PressureCorrection, HoldsTheOutletErrorToItsBandBeforeHalving) {
    const CorrectionCase& c = GetParam();
    HeadLossCircuit(c.option, 0.2, 0.1);
    Start();
    // The exchanger now drops more than the pipes leave it: the outlet error.
    const Real pIn = End(kEndPressure, kInletEnd);
    const Real pOut = End(kEndPressure, kOutletEnd) - c.outletError;
    arrayModel.ApThx(kEndPressure, kOutletEnd, kStream) = pOut;
    BalanceThermosiphonCircuit(kCircuit, kCircuitAlone, RealArray1<4>{}, 1.0, status);
    EXPECT_NEAR(State().OutletError, c.outletError, 1.0e-6);
    EXPECT_NEAR(State().InletError, 0.0, 1.0e-6);
    EXPECT_NEAR(State().Correction, c.step, 1.0e-6);
    EXPECT_NEAR(End(kEndPressure, kInletEnd), pIn + c.step, 1.0e-6);
    EXPECT_NEAR(End(kEndPressure, kOutletEnd), pOut + c.step, 1.0e-6);
    EXPECT_EQ(arrayModel.Astream(kAstreamMassFlow, kStream), kFlow0);
}

INSTANTIATE_TEST_SUITE_P(Options, PressureCorrection, ::testing::ValuesIn(kCorrectionCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Circuits, FinishWarnsOfAnUnbalancedLoopAndOfAShortLiquidHeight) {
    HeadLossCircuit(kCircuitCheckOnly, 0.2, 0.1);
    Start();
    ClearMessageLog(status);  // the start's note 472
    // Within 1 % of the static head (4 Pa) the loop balances.
    arrayModel.ApThx(kEndPressure, kOutletEnd, kStream) -= 3.0;
    FinishThermosiphonStream(kStream, RealArray1<4>{}, status);
    EXPECT_EQ(messageLog.entryCount, 0);
    arrayModel.ApThx(kEndPressure, kOutletEnd, kStream) -= 7.0;
    FinishThermosiphonStream(kStream, RealArray1<4>{}, status);
    ASSERT_EQ(LoggedNumbers(), std::vector<Int>{481});
    EXPECT_EQ(messageLog.integerParameters(1, 1), kStream);
    EXPECT_NEAR(messageLog.realParameters(1, 1), 10.0, 1.0e-6);
    EXPECT_NEAR(messageLog.realParameters(2, 1), kStaticHead, 1.0e-9);

    // A static head grown by half: the liquid height needed is half as much again.
    ClearMessageLog(status);
    arrayModel.ApThx(kEndPressure, kOutletEnd, kStream) += 10.0;
    State().InletParts(kPipeStaticPart) = 1.5 * kStaticHead;
    FinishThermosiphonStream(kStream, RealArray1<4>{}, status);
    ASSERT_EQ(LoggedNumbers(), std::vector<Int>{474});
    const Real height = kStaticHead / (rhoL * kGravityLocalCorrelations);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), kFlow0);
    EXPECT_NEAR(messageLog.realParameters(2, 1), height, 1.0e-12);
    EXPECT_NEAR(messageLog.realParameters(3, 1), 1.5 * height, 1.0e-12);
    EXPECT_NEAR(messageLog.realParameters(4, 1), 0.2 * kStaticHead, 1.0e-9);

    // The liquid height is not checked where the flow or the head is corrected.
    ClearMessageLog(status);
    arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, kCircuit) = kCircuitCorrectsStaticHead;
    FinishThermosiphonStream(kStream, RealArray1<4>{}, status);
    EXPECT_EQ(messageLog.entryCount, 0);
}

TEST_F(Circuits, ResultsGiveTheHeightsOnlyWhereTheStaticHeadWasCorrected) {
    SimulationResults& sr = simulationResults();
    auto result = [&](Int slot) { return sr.ThermosiphonResults(slot, kCircuit); };
    const Real rho = rhoL;

    HeadLossCircuit(kCircuitCorrectsStaticHead, 0.2, 0.1);
    Start();
    State().Correction = 981.6;
    StoreThermosiphonResults();
    EXPECT_NEAR(result(kTSExtraHeight), 100.0 / rho, 1.0e-12);
    const Real liquid = arrayModel.ThermosiphonCircuitTable(kThermosiphonLiquidHeight, kCircuit);
    EXPECT_NEAR(result(kTSTotalHeight), liquid + 100.0 / rho, 1.0e-12);
    EXPECT_NEAR(result(kTSHeadLossIn), 100.0 * 0.2 * kStaticHead / (kStaticHead + 981.6), 1.0e-9);
    EXPECT_EQ(result(kTSInletExtra), NotGivenReal);
    EXPECT_NEAR(result(kTSInletHead), kStaticHead, 1.0e-9);
    EXPECT_DOUBLE_EQ(result(kTSFlowRate), kFlow0);

    // Option 2 with inlet losses left: the correction is extra inlet loss.
    HeadLossCircuit(kCircuitCorrectsInletLoss, 0.2, 0.1);
    StoreThermosiphonResults();
    EXPECT_DOUBLE_EQ(result(kTSInletExtra), -981.6);
    EXPECT_NEAR(result(kTSHeadLossIn), 20.0, 1.0e-9);
    EXPECT_EQ(result(kTSExtraHeight), NotGivenReal);
    EXPECT_EQ(result(kTSTotalHeight), NotGivenReal);

    // The iterated flow reports the circuit's own fractions.
    HeadLossCircuit(kCircuitFlowFollows, 0.2, 0.1);
    ClearCircuitWorkArea();
    Start();
    StoreThermosiphonResults();
    EXPECT_DOUBLE_EQ(result(kTSHeadLossIn), 0.2);
    EXPECT_DOUBLE_EQ(result(kTSHeadLossOut), 0.1);
    EXPECT_EQ(result(kTSTotalHeight), NotGivenReal);
}

// A circuit of real pipes (a horizontal inlet pipe, an upward outlet pipe)
// with an exchanger whose drop rises with the square of the flow, its flow
// iterated until the loop balances.
TEST_F(Circuits, BalancedLoopLosesItsStaticHeadAtOneFlowThroughAllItsParts) {
    ArrayModel& am = arrayModel;
    PipeCircuit();
    Start();
    ASSERT_EQ(messageLog.entryCount, 0);

    constexpr Real kExchangerFactor = 2000.0;  // [Pa s2/kg2]
    for (Int i = 0; i < 200; ++i) {
        const Real w = am.Astream(kAstreamMassFlow, kStream);
        RealArray1<4> parts{};
        parts(1) = -kExchangerFactor * w * w;
        BalanceThermosiphonCircuit(kCircuit, kCircuitOtherFlowFollows, parts, 1.0, status);
        if (std::abs(am.Astream(kAstreamMassFlow, kStream) / w - 1.0) < 1.0e-9) break;
    }
    const Real w = am.Astream(kAstreamMassFlow, kStream);
    const CircuitState& cs = State();
    // The static head is lost around the loop: inlet, exchanger, outlet.
    const Real total = cs.InletParts(kPipeLossPart) - kExchangerFactor * w * w + cs.OutletParts(kPipeLossPart) +
                       cs.OutletParts(kPipeStaticPart);
    EXPECT_NEAR(total + cs.InletParts(kPipeStaticPart), 0.0, 0.01 * cs.InletParts(kPipeStaticPart));
    EXPECT_LT(cs.OutletParts(kPipeStaticPart), 0.0);  // the two-phase column rises

    // One flow through every part: the pipes as they stand are those of the
    // stream's own flow.
    PipeParts inlet{};
    PipeParts outlet{};
    RealArray1<4> ends{};
    ComputeCircuitPipe(kInletPipe, kCircuit, w, inlet, ends);
    ComputeCircuitPipe(kOutletPipe, kCircuit, w, outlet, ends);
    EXPECT_NEAR(inlet(kPipeLossPart), cs.InletParts(kPipeLossPart), 1.0e-9);
    EXPECT_NEAR(outlet(kPipeLossPart), cs.OutletParts(kPipeLossPart), 1.0e-9);

    RealArray1<4> exchanger{};
    exchanger(1) = -kExchangerFactor * w * w;
    FinishThermosiphonStream(kStream, exchanger, status);
    EXPECT_EQ(messageLog.entryCount, 0);  // no 481
    EXPECT_NEAR(cs.PressureRatio, 1.0, 0.01);

    // The element results of the stream's pipework set: the outlet pipe's
    // exit into the column loses a velocity head.
    const auto& r = simulationResults().PipeworkElementResults;
    EXPECT_EQ(r(kPipeOutElementType, 1, 1), 1.0);
    EXPECT_EQ(r(kPipeOutElementType, 2, 1), 7.0);
    EXPECT_LT(r(kPipeOutEntryDp, 2, 1), 0.0);
    EXPECT_EQ(r(kPipeInEntryDp, 2, 1), 0.0);
    EXPECT_GT(r(kPipeOutVoidFraction, 1, 1), 0.0);
}

// The two streams' loads of a two-stream exchanger: the duty without a
// temperature cross, a heat leak within 0.1 W ignored, a larger one added to
// the side it reaches.
struct LeakCase {
    const char* label;
    Real leak;  // [W]
    Real hotShift;
    Real coldShift;
};

void PrintTo(const LeakCase& c, std::ostream* os) { *os << c.label; }

const LeakCase kLeakCases[] = {
    {"small_leak_ignored", 0.05, 0.0, 0.0},
    {"heat_gained_by_the_cold_stream", 1000.0, 0.0, 1000.0},
    {"heat_lost_by_the_hot_stream", -1000.0, -1000.0, 0.0},
};

class TwoStreamLoads : public ::testing::TestWithParam<LeakCase> {
protected:
    void SetUp() override {
        fixtures::BuildLocalStateFixtures();
        ClearArrayModel();
    }
    void TearDown() override {
        ResetStore(propertyWorkArrays());
        ClearArrayModel();
    }
};

TEST_P(TwoStreamLoads, AreTheDutyWithoutCrossAndTheHeatLeak) {
    const LeakCase& c = GetParam();
    ArrayModel& am = arrayModel;
    // Stream 1 water at 1 atm, hot, cooled from 373 K; stream 2 water at 1
    // and 2 atm, cold, heated from 300 K.
    am.Istream(kIstreamType, 1) = kHotStream;
    am.Istream(kIstreamType, 2) = kThermosiphonStream;
    for (Int s = 1; s <= 2; ++s) {
        am.Astream(kAstreamMassFlow, s) = 1.0;
        am.ApThx(kEndPressure, kInletEnd, s) = am.ApThx(kEndPressure, kOutletEnd, s) = fixtures::kWater1atm.p_Pa;
    }
    am.ApThx(kEndTemperature, kInletEnd, 1) = 360.0;
    am.ApThx(kEndTemperature, kInletEnd, 2) = 300.0;
    for (Int s = 1; s <= 2; ++s) {
        Real h = 0.0;
        Real x = 0.0;
        Real slope = 0.0;
        Int st = 0;
        ComputeStreamState(s, 1, kStateGivenTemperature, am.ApThx(kEndPressure, kInletEnd, s),
                           am.ApThx(kEndTemperature, kInletEnd, s), h, x, slope, st);
        am.ApThx(kEndEnthalpy, kInletEnd, s) = am.ApThx(kEndEnthalpy, kOutletEnd, s) = h;
    }
    am.Aoption(kAoptionHeatLeak) = c.leak;

    RealArray1<2> flow{FillWith, 1.0};
    Array1<EndState, 2> inlet{};
    Array1<EndState, 2> outlet{};
    for (Int s = 1; s <= 2; ++s)
        for (Int q = 1; q <= kEndQuantities; ++q) {
            inlet(s)(q) = am.ApThx(q, kInletEnd, s);
            outlet(s)(q) = am.ApThx(q, kOutletEnd, s);
        }
    RealArray1<2> streamMax{};
    Real largest = 0.0;
    Real bound = 0.0;
    FindMaxDutyWithoutCross(flow, inlet, outlet, streamMax, largest, bound);
    ASSERT_GT(bound, 1000.0);

    RealArray1<2> loads{};
    ComputeTwoStreamCircuitResult(loads);
    EXPECT_DOUBLE_EQ(loads(1), -bound + c.hotShift);
    EXPECT_DOUBLE_EQ(loads(2), bound + c.coldShift);
    EXPECT_EQ(am.Astream(kAstreamMaximumLoad, 1), loads(1));
    EXPECT_EQ(am.Astream(kAstreamMaximumLoad, 2), loads(2));
}

INSTANTIATE_TEST_SUITE_P(HeatLeak, TwoStreamLoads, ::testing::ValuesIn(kLeakCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
