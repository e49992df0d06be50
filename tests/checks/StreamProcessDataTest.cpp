/*
 * Gives input items for one to three streams, runs the stream process check and tests what it
 * makes of them. The check sorts the streams into hot and cold, types them, and completes
 * pressures, losses and codes that were left out. A test gives its items first and then calls Run
 * with the stream count and the mode; the results come back in classes, in the words of
 * arrayModel, in the item statuses and in the message log. Tests that loop over cases call SetUp
 * again before each one, so that errors and items do not carry over.
 */
#include "checks/StreamProcessData.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "services/messages/RecordMessage.hpp"
#include "stores/Codes.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

// In the given columns of a table NG leaves the item out; in the expected columns it means that
// the word still holds the marker.
constexpr Real NG = NotGivenReal;

class StreamProcessDataTest : public InputItemFixture {
protected:
    void Run(Int n, Int mode = kCalculationModeMultiStream) {
        CheckStreamProcessData(kProcessCheckContext, kProcessCheckUnits, mode, n, classes, status);
    }
    static void Temperatures(Int s, Real in, Real out) {
        if (in != NG) Give(204, 1, s, in);
        if (out != NG) Give(204, 2, s, out);
    }
    static Real EndPressure(Int end, Int s) { return arrayModel.ApThx(kEndPressure, end, s); }
    //! Stream 1 at 5 bar asks for an allowed loss of 99.5 % of its inlet pressure.
    static void GiveALossTheInletCannotTake() {
        Temperatures(1, 400, 300);
        Give(202, 2, 1, 1.0);
        Give(204, 3, 1, 500000);
        // This is 497500 Pa, just over the limit of 0.99 * 500000 = 495000 Pa. Flow and
        // temperatures are given too, so that no other item adds an error.
        Give(204, 4, 1, 0.995 * 500000);
    }
    IntArray1<20> classes{};
};

// Hot or cold from the temperatures, the qualities, and the other streams.
struct ClassCase {
    // The arrays have room for three streams. A case with two fills the third place with NG and U,
    // which the test does not read.
    const char* label;
    Int n;
    std::array<Real, 3> tIn;
    std::array<Real, 3> tOut;
    std::array<Real, 3> xIn;
    std::array<Real, 3> xOut;
    std::array<Int, 3> expected;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.label; }

constexpr Int H = kHotClass;
constexpr Int C = kColdClass;
constexpr Int U = kNotClassed;

// A stream that cools is hot, so 400 to 300 decides it. For a small change the qualities win: 300
// to 298 alone would be hot, but 0.0 to 1.0 evaporates and makes the stream cold. A single quality
// near an end is enough, as vapour at the inlet can only condense, which makes the stream hot.
// With neither clue the inlet is compared with the other streams: 397 is near 400 and hot, 203 is
// near 200 and cold, and 300 is near neither.
const ClassCase kClassCases[] = {
    {"ClearTemperatureChange", 3, {400, 200, NG}, {300, 300, NG}, {NG, NG, NG}, {NG, NG, NG}, {H, C, U}},
    {"SmallChangeFallsToQualities", 3, {300, 400, NG}, {300.5, 300, NG}, {0.0, NG, NG}, {1.0, NG, NG}, {C, H, U}},
    {"QualitiesComeBeforeASmallTemperatureChange",
     3,
     {300, 400, NG},
     {298, 300, NG},
     {0.0, NG, NG},
     {1.0, NG, NG},
     {C, H, U}},
    {"ChangeAbove1KWithoutQualities", 3, {300, 302, NG}, {298, 304, NG}, {NG, NG, NG}, {NG, NG, NG}, {H, C, U}},
    {"ChangeOf1KOrLessIsNotEnough", 3, {300, 400, 200}, {299.5, 300, 300}, {NG, NG, NG}, {NG, NG, NG}, {U, H, C}},
    {"InletVapourAloneIsHot", 3, {NG, 400, 200}, {NG, 300, 300}, {1.0, NG, NG}, {NG, NG, NG}, {H, H, C}},
    {"InletLiquidAloneIsCold", 3, {NG, 400, 200}, {NG, 300, 300}, {0.05, NG, NG}, {NG, NG, NG}, {C, H, C}},
    {"OutletVapourAloneIsCold", 3, {NG, 400, 200}, {NG, 300, 300}, {NG, NG, NG}, {0.95, NG, NG}, {C, H, C}},
    {"OutletLiquidAloneIsHot", 3, {NG, 400, 200}, {NG, 300, 300}, {NG, NG, NG}, {0.0, NG, NG}, {H, H, C}},
    {"TwoStreamsOneQualityTakesTheOtherSide", 2, {NG, 400, NG}, {NG, 300, NG}, {0.05, NG, NG}, {NG, NG, NG}, {C, H, U}},
    {"TwoStreamsEqualInletsFirstIsHot", 2, {300, 300, NG}, {NG, NG, NG}, {NG, NG, NG}, {NG, NG, NG}, {H, C, U}},
    {"TwoStreamsCoolerFirstIsCold", 2, {250, 300, NG}, {NG, NG, NG}, {NG, NG, NG}, {NG, NG, NG}, {C, H, U}},
    {"TwoStreamsOneInletOnlyStayUnclassed", 2, {250, NG, NG}, {NG, NG, NG}, {NG, NG, NG}, {NG, NG, NG}, {U, U, U}},
    {"InletNearTheHottestIsHot", 3, {400, 200, 397}, {300, 300, NG}, {NG, NG, NG}, {NG, NG, NG}, {H, C, H}},
    {"InletNearTheColdestIsCold", 3, {400, 200, 203}, {300, 300, NG}, {NG, NG, NG}, {NG, NG, NG}, {H, C, C}},
    {"InletInTheMiddleStaysUnclassed", 3, {400, 200, 300}, {300, 300, NG}, {NG, NG, NG}, {NG, NG, NG}, {H, C, U}},
};

class StreamClassTest : public StreamProcessDataTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(StreamClassTest, SortsTheStreams) {
    const ClassCase& c = GetParam();
    for (Int s = 1; s <= c.n; ++s) {
        const std::size_t i = static_cast<std::size_t>(s - 1);
        Temperatures(s, c.tIn[i], c.tOut[i]);
        if (c.xIn[i] != NG) Give(202, 3, s, c.xIn[i]);
        if (c.xOut[i] != NG) Give(202, 4, s, c.xOut[i]);
        // So that an unclassed stream is typed without an error.
        arrayModel.Istream(kIstreamFlowDirection, s) = kFlowFromEndA;
    }
    Run(c.n);
    for (Int s = 1; s <= c.n; ++s) {
        const Int expected = c.expected[static_cast<std::size_t>(s - 1)];
        EXPECT_EQ(classes(s), expected) << "stream " << s;
        // Hot and unclassed streams get the same type here, since an unclassed stream that flows
        // from end A is typed hot; the class is what tells them apart.
        EXPECT_EQ(arrayModel.Istream(kIstreamType, s), expected == C ? kColdStream : kHotStream) << "stream " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamClassTest, ::testing::ValuesIn(kClassCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StreamProcessDataTest, HighestAndLowestInletTemperaturesAreKept) {
    Temperatures(1, 400, 300);
    Temperatures(2, 200, 300);
    Run(2);
    EXPECT_EQ(arrayModel.Aoption(kAoptionHighestInletTemperature), 400.0);
    EXPECT_EQ(arrayModel.Aoption(kAoptionLowestInletTemperature), 200.0);
}

// With one thermosiphon stream asked for, the first cold stream, number 2, takes that type by
// default. Stream 3 then asks for the same type, is refused with status 6 and stays a plain cold
// stream.
TEST_F(StreamProcessDataTest, FirstColdStreamIsTheThermosiphonStreamAndASecondMayNotBe) {
    arrayModel.Ioption(kIoptionThermosiphonStreamCount) = 1;
    Temperatures(1, 400, 300);
    Temperatures(2, 200, 300);
    Temperatures(3, 210, 290);
    Give(205, 3, 3, 3.0);  // asks for a second thermosiphon stream
    Run(3);
    EXPECT_EQ(arrayModel.Istream(kIstreamType, 1), kHotStream);
    EXPECT_EQ(arrayModel.Istream(kIstreamType, 2), kThermosiphonStream);
    EXPECT_EQ(StatusOf(205, 3, 2), 3);
    EXPECT_EQ(arrayModel.Istream(kIstreamThermosiphonCircuit, 2), 1);
    EXPECT_EQ(arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1), 2);
    EXPECT_EQ(StatusOf(205, 3, 3), 6);
    EXPECT_EQ(arrayModel.Istream(kIstreamType, 3), kColdStream);
    EXPECT_EQ(Logged(msg::ItemCodeNotAllowed, 205, 3), 1);
}

TEST_F(StreamProcessDataTest, AHotStreamMayOnlyBeTypeOne) {
    Temperatures(1, 400, 300);
    Temperatures(2, 200, 300);
    Give(205, 3, 1, 2.0);
    Run(2);
    EXPECT_EQ(StatusOf(205, 3, 1), 6);
    EXPECT_EQ(arrayModel.Istream(kIstreamType, 1), kHotStream);
}

// Without temperatures, qualities or a direction there is nothing to derive a default type from,
// so the item is required. The class tests avoid this by setting a direction.
TEST_F(StreamProcessDataTest, AnUnclassedStreamWithoutFlowDirectionMustGiveItsType) {
    Run(1);
    EXPECT_EQ(StatusOf(205, 3, 1), 9);
    EXPECT_EQ(Logged(msg::ItemRequiredButOmitted, 205, 3), 1);
}

// Pressures completed from those given.
struct PressureCase {
    const char* label;
    Int mode;
    // The fields from inletGiven to allowedGiven are the input; those after them are what the
    // check must leave in the store and in the error count.
    Real inletGiven;
    Real outletGiven;
    Real lossGiven;
    Real allowedGiven;
    Real inlet;
    Real outlet;
    Real allowed;
    Real loss;
    Real designPressure;
    Int errors;
};

void PrintTo(const PressureCase& c, std::ostream* os) { *os << c.label; }

// At 30000 Pa the loss is 30000 / 5 = 6000, and 1.25 * 30000 = 37500 is raised to 100000. At
// 500000 Pa the loss is 1 % of 1500000 = 15000, which leaves 485000 at the outlet. The design
// pressure goes to the nearest 20000: 625000 becomes 620000 and 375000 becomes 380000. A given
// loss of 30000 leaves 470000. With both ends given the allowed loss is their full difference,
// 100000, beyond the usual 50000.
const PressureCase kPressureCases[] = {
    // Inlet 0.3 bar: loss a fifth of it, allowed loss in 400 Pa steps, design pressure at least 1 bar.
    {"LowInletPressureAlone", 1, 30000, NG, NG, NG, 30000, 24000, 6000, 6000, 100000, 0},
    // Inlet 5 bar: loss 1 % of (p + 10 bar), allowed loss at most 0.5 bar, 1.25 p in 0.2 bar steps.
    {"InletPressureAlone", 1, 500000, NG, NG, NG, 500000, 485000, 50000, 15000, 620000, 0},
    {"InletPressureAloneInDesign", 4, 500000, NG, NG, NG, 500000, 485000, 50000, 15000, 620000, 0},
    // Both ends given: the loss used for the defaults is their difference, whatever 207.6 says.
    {"BothEndsGiven", 1, 500000, 400000, 20000, NG, 500000, 400000, 100000, 20000, 620000, 0},
    {"AllowedLossGivesTheLoss", 1, 500000, NG, NG, 20000, 500000, 480000, 20000, 20000, 620000, 0},
    {"LossGivesTheOutlet", 1, 500000, NG, 30000, NG, 500000, 470000, 50000, 30000, 620000, 0},
    {"OutletAloneIsAlsoTheInlet", 1, NG, 300000, NG, NG, 300000, 300000, 50000, NG, 380000, 0},
    {"NothingGivenRequiresBothEnds", 1, NG, NG, NG, NG, NG, NG, 400, NG, NG, 2},
};

class PressureCompletionTest : public StreamProcessDataTest, public ::testing::WithParamInterface<PressureCase> {};

TEST_P(PressureCompletionTest, CompletesPressuresLossesAndDesignPressure) {
    const PressureCase& c = GetParam();
    Temperatures(1, 400, 300);
    // Temperatures and flow are given so that the error count covers the pressures alone.
    Give(202, 2, 1, 1.0);
    if (c.inletGiven != NG) Give(204, 3, 1, c.inletGiven);
    if (c.outletGiven != NG) Give(204, 6, 1, c.outletGiven);
    if (c.lossGiven != NG) Give(207, 6, 1, c.lossGiven);
    if (c.allowedGiven != NG) Give(204, 4, 1, c.allowedGiven);
    Run(1, c.mode);
    EXPECT_EQ(EndPressure(kInletEnd, 1), c.inlet);
    EXPECT_EQ(EndPressure(kOutletEnd, 1), c.outlet);
    EXPECT_EQ(arrayModel.Astream(kAstreamAllowedPressureLoss, 1), c.allowed);
    EXPECT_EQ(arrayModel.Astream(kAstreamPressureLoss, 1), c.loss);
    EXPECT_EQ(arrayModel.Astream(kAstreamDesignPressure, 1), c.designPressure);
    EXPECT_EQ(status(kRunErrors), c.errors);
    EXPECT_EQ(Logged(msg::AllowedLossNotUsed), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PressureCompletionTest, ::testing::ValuesIn(kPressureCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Completed values go into the items as well as into the stream words: the given inlet has status
// 4, the completed ones have status 2 and can be read back through ValueOf.
TEST_F(StreamProcessDataTest, DefaultsAreStoredWithTheirStatus) {
    Temperatures(1, 400, 300);
    Give(202, 2, 1, 1.0);
    Give(204, 3, 1, 30000);
    Run(1);
    EXPECT_EQ(StatusOf(204, 3, 1), 4);
    EXPECT_EQ(StatusOf(204, 6, 1), 2);
    EXPECT_EQ(ValueOf(204, 6, 1), 24000.0);
    EXPECT_EQ(StatusOf(204, 4, 1), 2);
    EXPECT_EQ(ValueOf(204, 4, 1), 6000.0);
    EXPECT_EQ(StatusOf(132, 6, 1), 2);
    EXPECT_EQ(ValueOf(132, 6, 1), 100000.0);
}

TEST_F(StreamProcessDataTest, AnAllowedLossTheInletCannotTakeIsReplacedWithWarning165InRating) {
    GiveALossTheInletCannotTake();
    Run(1, 1);
    EXPECT_EQ(arrayModel.Astream(kAstreamAllowedPressureLoss, 1), 50000.0);
    EXPECT_EQ(EndPressure(kOutletEnd, 1), 485000.0);
    // Asserted, because the lines below read the last log entry and mean nothing if the warning
    // was not logged.
    ASSERT_EQ(Logged(msg::AllowedLossNotUsed), 1);
    const Int p = messageLog.entryCount;
    EXPECT_EQ(messageLog.severities(p), kSeverityWarning);
    EXPECT_EQ(messageLog.integerParameters(1, p), 1);
    EXPECT_EQ(messageLog.realParameters(1, p), 0.995 * 500000);
    EXPECT_EQ(messageLog.realParameters(2, p), 500000.0);
    EXPECT_EQ(messageLog.realParameters(3, p), 50000.0);
    EXPECT_EQ(messageLog.parameterKinds(1, p), 8);
    EXPECT_EQ(messageLog.parameterKinds(3, p), 8);
    EXPECT_EQ(status(kRunErrors), 0);
}

// A design sizes the core to use the allowed loss, so one the inlet pressure
// cannot give is refused: above 0.99 of the inlet pressure the item is in
// error (a host's zero too), without warning 165's replacement.
TEST_F(StreamProcessDataTest, InDesignAnAllowedLossTheInletCannotTakeIsRefused) {
    // The limit is 0.99 * 500000 = 495000: 497500 and 600000 lie above it, 450000 below. Zero is
    // refused as well.
    const struct {
        Real allowed;
        bool refused;
    } cases[] = {{0.995 * 500000, true}, {600000, true}, {0.0, true}, {0.9 * 500000, false}, {20000, false}};
    for (const auto& c : cases) {
        SetUp();
        GiveALossTheInletCannotTake();
        Give(204, 4, 1, c.allowed);
        Run(1, 4);
        EXPECT_EQ(StatusOf(204, 4, 1), c.refused ? kItemStatusOutsidePermitted : kItemStatusAccepted) << c.allowed;
        EXPECT_EQ(status(kRunErrors), c.refused ? 1 : 0) << c.allowed;
        EXPECT_EQ(Logged(msg::AllowedLossNotUsed), 0) << c.allowed;
    }
}

// In a kettle the outlet pressure is the liquid head, 200000. The outlet given as 200002 differs
// by 2 Pa, so it is refused and the head is stored in its place; the inlet is completed to 210000,
// 10000 above the head.
TEST_F(StreamProcessDataTest, KettleThermosiphonStreamLeavesAtItsLiquidHead) {
    arrayModel.IgeomPF(kIgeomPFExchangerType) = kKettleUnit;
    arrayModel.Ioption(kIoptionThermosiphonStreamCount) = 1;
    Temperatures(1, 400, 300);
    Give(202, 2, 1, 1.0);
    Give(204, 3, 1, 500000);
    Temperatures(2, 250, 260);
    Give(202, 2, 2, 1.0);
    Give(208, 3, 2, 200000);
    Give(204, 6, 2, 200002);  // more than 1 Pa from the head
    Run(2);
    EXPECT_EQ(arrayModel.Istream(kIstreamType, 2), kThermosiphonStream);
    EXPECT_EQ(arrayModel.Astream(kAstreamLiquidHead, 2), 200000.0);
    EXPECT_EQ(EndPressure(kInletEnd, 2), 210000.0);
    EXPECT_EQ(EndPressure(kOutletEnd, 2), 200000.0);
    EXPECT_EQ(StatusOf(204, 6, 2), 6);
    EXPECT_EQ(StatusOf(204, 3, 2), 2);
    EXPECT_EQ(ValueOf(204, 3, 2), 210000.0);
}

TEST_F(StreamProcessDataTest, KettleThermosiphonStreamRequiresItsLiquidHead) {
    arrayModel.IgeomPF(kIgeomPFExchangerType) = kKettleUnit;
    arrayModel.Ioption(kIoptionThermosiphonStreamCount) = 1;
    Give(124, 5, 1, 300000);  // a column pressure does not stand in for the head in a kettle
    Temperatures(1, 400, 300);
    Give(202, 2, 1, 1.0);
    Give(204, 3, 1, 500000);
    Temperatures(2, 250, 260);
    Give(202, 2, 2, 1.0);
    Run(2);
    EXPECT_EQ(StatusOf(208, 3, 2), 9);
}

// The column pressure 124.5 serves as the liquid head here. The pressures are then set from that
// head, with the inlet 30000 and the outlet 5000 above it, where a kettle's outlet equals the
// head.
TEST_F(StreamProcessDataTest, ColumnPressureIsTheDefaultHeadOutsideAKettle) {
    arrayModel.Ioption(kIoptionThermosiphonStreamCount) = 1;
    Give(124, 5, 1, 300000);
    Temperatures(1, 400, 300);
    Give(202, 2, 1, 1.0);
    Give(204, 3, 1, 500000);
    Temperatures(2, 250, 260);
    Give(202, 2, 2, 1.0);
    Run(2);
    EXPECT_EQ(arrayModel.Astream(kAstreamLiquidHead, 2), 300000.0);
    EXPECT_EQ(EndPressure(kInletEnd, 2), 330000.0);
    EXPECT_EQ(EndPressure(kOutletEnd, 2), 305000.0);
}

TEST_F(StreamProcessDataTest, FlowIsMultipliedInRatingOnly) {
    for (Int mode : {1, 4}) {
        SetUp();
        Temperatures(1, 400, 300);
        Give(204, 3, 1, 500000);
        Give(202, 2, 1, 2.0);
        Give(212, 3, 1, 1.5);
        Run(1, mode);
        // Rating multiplies 2.0 by 1.5 to 3.0. In design the factor is not taken up: the flow
        // stays 2.0 and the multiplier word keeps the marker.
        EXPECT_EQ(arrayModel.Astream(kAstreamMassFlow, 1), mode == 1 ? 3.0 : 2.0) << "mode " << mode;
        EXPECT_EQ(arrayModel.Astream(kAstreamFlowMultiplier, 1), mode == 1 ? 1.5 : NG) << "mode " << mode;
    }
}

// With three streams at least two flows must be known. One is given here, so the other two are
// both required, not just one of them.
TEST_F(StreamProcessDataTest, FlowsAreRequiredWhenFewerThanAllButOneAreKnown) {
    Temperatures(1, 400, 300);
    Temperatures(2, 200, 300);
    Temperatures(3, 210, 290);
    for (Int s = 1; s <= 3; ++s) Give(204, 3, s, 500000);
    Give(202, 2, 1, 1.0);
    Run(3);
    EXPECT_EQ(StatusOf(202, 2, 1), 4);
    EXPECT_EQ(StatusOf(202, 2, 2), 9);
    EXPECT_EQ(StatusOf(202, 2, 3), 9);
    EXPECT_EQ(Logged(msg::ItemRequiredButOmitted, 202, 2), 2);
}

TEST_F(StreamProcessDataTest, AStreamPassingOverTheExchangeGetsItsInletPressureOnly) {
    Temperatures(1, 400, 300);
    Give(202, 2, 1, 1.0);
    Give(204, 3, 1, 500000);
    arrayModel.Istream(kIstreamFlowDirection, 2) = kFlowNoExchange;
    Give(204, 3, 2, 300000);
    Give(204, 1, 2, 290);
    Run(2);
    EXPECT_EQ(EndPressure(kInletEnd, 2), 300000.0);
    EXPECT_EQ(EndPressure(kOutletEnd, 2), NG);
    // The 290 is given and yet has status 0: for such a stream the check takes the inlet pressure
    // and leaves temperature and type alone.
    EXPECT_EQ(StatusOf(204, 1, 2), 0);
    EXPECT_EQ(arrayModel.Istream(kIstreamType, 2), 0);
}

TEST_F(StreamProcessDataTest, ADrawOffParentMustGiveItsTemperaturesAndFlow) {
    // This makes stream 1 a parent, and its temperatures and flow, left out here, become required.
    Give(225, 1, 1, 1.0);  // draw-off 1 is taken from stream 1
    Temperatures(2, 200, 300);
    Give(202, 2, 2, 1.0);
    Run(2);
    EXPECT_EQ(arrayModel.Istream(kIstreamDrawOffCount, 1), 1);
    EXPECT_EQ(StatusOf(204, 1, 1), 9);
    EXPECT_EQ(StatusOf(204, 2, 1), 9);
    EXPECT_EQ(StatusOf(202, 2, 1), 9);
    EXPECT_EQ(StatusOf(205, 1, 1), 0);  // its heat load is not looked at
}

// In mode 2 the 5 given in 217.5 becomes the default of the heat balance code, with status 3.
// Stream 2 gives its own code 3: the store holds 2, while the item keeps the 3.0 as given.
TEST_F(StreamProcessDataTest, HeatBalanceCodeFollowsTheSimulationTypeInMultiLayerRuns) {
    Temperatures(1, 400, 300);
    Give(202, 2, 1, 1.0);
    Give(204, 3, 1, 500000);
    Give(217, 5, 1, 5.0);
    Temperatures(2, 200, 300);
    Give(202, 2, 2, 1.0);
    Give(204, 3, 2, 500000);
    Give(205, 2, 2, 3.0);
    Run(2, 2);
    EXPECT_EQ(arrayModel.Istream(kIstreamHeatBalance, 1), 5);
    EXPECT_EQ(StatusOf(205, 2, 1), 3);
    EXPECT_EQ(arrayModel.Istream(kIstreamHeatBalance, 2), 2);  // a given 3 is held as 2
    EXPECT_EQ(ValueOf(205, 2, 2), 3.0);
}

// Stream 1 has no heat load given, so the fraction in 208.4 is examined and accepted.
TEST_F(StreamProcessDataTest, FractionOfMaximumLoadIsCheckedWhenNoHeatLoadIsGiven) {
    Temperatures(1, 400, 300);
    Give(202, 2, 1, 1.0);
    Give(204, 3, 1, 500000);
    Give(208, 4, 1, 0.5);
    Run(1);
    EXPECT_EQ(arrayModel.Astream(kAstreamFractionOfMaximumLoad, 1), 0.5);
    EXPECT_EQ(StatusOf(208, 4, 1), 4);
}

}  // namespace
}  // namespace pf
