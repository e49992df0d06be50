/*
 * Checks which options CheckCalculationOptions and CheckStartupOutputOptions settle on when input
 * items are given, left out or contradict each other. A test puts in items with Give(line, item,
 * index, value), calls Run, then compares three things: the codes held in arrayModel, the status
 * of each item and the error and warning counters. The items have to be in place before Run. In
 * the status codes expected here, 0 means not examined, 3 a default taken, 4 accepted, 5 accepted
 * with a warning, 6 refused and 9 required but omitted.
 */
#include "checks/CalculationOptions.hpp"

#include <gtest/gtest.h>

#include "checks/InputChecks.hpp"
#include "checks/StartupOutputOptions.hpp"
#include "checks/StreamProcessData.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

class CalculationOptionsTest : public InputItemFixture {
protected:
    //! A hot and a cold stream with temperatures, flows and inlet pressures.
    static void TwoStreams() {
        // No stream type is given: 400 to 300 cools and comes out as hot, 250 to 350 warms and
        // comes out as cold.
        Stream(1, 400, 300);
        Stream(2, 250, 350);
    }
    static void Stream(Int s, Real tIn, Real tOut) {
        Give(204, 1, s, tIn);
        Give(204, 2, s, tOut);
        Give(202, 2, s, 1.0);
        Give(204, 3, s, 500000);
    }
    void Run() { CheckCalculationOptions(status); }
};

TEST_F(CalculationOptionsTest, APlainRatingRunTakesTheDefaults) {
    TwoStreams();
    Run();
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(am.Ioption(kIoptionRunChecked), 1);
    EXPECT_EQ(am.IgeomPF(kIgeomPFExchangerType), kStandardCore);
    EXPECT_EQ(am.Ioption(kIoptionCalculationMode), kCalculationModeMultiStream);
    EXPECT_EQ(am.Ioption(kIoptionProgramCode), kProgramMultiStream);
    EXPECT_EQ(am.Ioption(kIoptionLayerStructure), 1);
    EXPECT_EQ(am.Ioption(kIoptionStreamCount), 2);
    EXPECT_EQ(am.Ioption(kIoptionLayerTypeCount), 2);  // min(streams, 5)
    EXPECT_EQ(am.Ioption(kIoptionThermosiphonStreamCount), 0);
    EXPECT_EQ(am.IgeomPF(kIgeomPFDistributorSets), 2);  // one per stream
    EXPECT_EQ(am.Istream(kIstreamType, 1), kHotStream);
    EXPECT_EQ(am.Istream(kIstreamType, 2), kColdStream);
    // Flow directions from the stream types.
    EXPECT_EQ(am.Istream(kIstreamFlowDirection, 1), kFlowFromEndA);
    EXPECT_EQ(am.Istream(kIstreamFlowDirection, 2), kFlowFromEndB);
    // Each pair is a line and item that was not given; the streamed text names the pair that
    // fails, since all share one assertion.
    for (const auto& [line, item] : {std::pair<Int, Int>{105, 5}, {10, 6}, {25, 1}, {24, 1}, {24, 3}, {24, 4}, {24, 6}})
        EXPECT_EQ(StatusOf(line, item, 1), 3) << line << "." << item;
    EXPECT_EQ(StatusOf(132, 1, 1), 3);
    // A default is also written back as the item's value, so 24.6 reads 2.0 although nothing was
    // given.
    EXPECT_EQ(ValueOf(24, 6, 1), 2.0);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(status(kRunWarnings), 0);
    // The property ranges follow: two pressure levels per stream.
    EXPECT_EQ(am.Istream(kIstreamPressureLevelCount, 1), 2);
}

// The three Real fields are input, where NotGivenReal leaves the item out; the fields from program
// on are expected results.
struct OptionCase {
    const char* label;
    Real exchangerType;
    Real mode;
    Real streams;
    Int program;
    Int modeHeld;
    Int streamsHeld;
    // 0 in the cases that end in mode 2 or 4, 3 in those that hold mode 1.
    Int thermosiphonStatus;  // of 024.4
    Int rejectedLine;        // the option item rejected, 0 none
    Int rejectedItem;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.label; }

// A refused value gives way to the default: mode 5 on exchanger type 1 sets 10.6 to status 6, and
// mode 1 with program 1 is held. On type 1 the program equals the mode held; on types 2, 3 and 4
// it is 3.
const OptionCase kOptionCases[] = {
    {"MultiLayerMode", 1, 2, NotGivenReal, 2, 2, 2, 0, 0, 0},
    {"DesignMode", 1, 4, NotGivenReal, 4, 4, 2, 0, 0, 0},
    {"CrossflowUnit", 3, NotGivenReal, NotGivenReal, 3, 1, 2, 3, 0, 0},
    {"CrossflowUnitRejectsMode2", 3, 2, NotGivenReal, 3, 1, 2, 3, 10, 6},
    {"KettleRejectsMode2", 4, 2, NotGivenReal, 3, 1, 2, 3, 10, 6},
    {"TwoStreamUnitRejectsThreeStreams", 2, NotGivenReal, 3, 3, 1, 2, 3, 24, 1},
    {"ModeAbove4IsRejected", 1, 5, NotGivenReal, 1, 1, 2, 3, 10, 6},
};

class OptionRulesTest : public CalculationOptionsTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionRulesTest, FixModeProgramAndCounts) {
    const OptionCase& c = GetParam();
    if (c.exchangerType != NotGivenReal) Give(105, 5, 1, c.exchangerType);
    if (c.mode != NotGivenReal) Give(10, 6, 1, c.mode);
    if (c.streams != NotGivenReal) Give(24, 1, 1, c.streams);
    // Only streams 1 and 2 are described, even where three are asked for; that count is refused
    // and 2 is held.
    TwoStreams();
    Give(132, 1, 1, 1);  // flow directions the crossflow and kettle units need
    Give(132, 1, 2, 2);
    Run();
    EXPECT_EQ(arrayModel.Ioption(kIoptionProgramCode), c.program);
    EXPECT_EQ(arrayModel.Ioption(kIoptionCalculationMode), c.modeHeld);
    EXPECT_EQ(arrayModel.Ioption(kIoptionStreamCount), c.streamsHeld);
    EXPECT_EQ(StatusOf(24, 4, 1), c.thermosiphonStatus);
    if (c.rejectedLine != 0) {
        EXPECT_EQ(StatusOf(c.rejectedLine, c.rejectedItem, 1), 6);
        // A lower bound only, so further errors that follow from the refusal do not fail the case.
        EXPECT_GE(status(kRunErrors), 1);
    } else {
        EXPECT_EQ(status(kRunErrors), 0);
    }
}

// The label becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, OptionRulesTest, ::testing::ValuesIn(kOptionCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CalculationOptionsTest, KettleThermosiphonStreamFlowsInDirection3Only) {
    Give(105, 5, 1, 4);
    Stream(1, 400, 300);
    Stream(2, 250, 260);
    Give(208, 3, 2, 200000);
    Run();
    EXPECT_EQ(arrayModel.Ioption(kIoptionThermosiphonStreamCount), 1);
    EXPECT_EQ(arrayModel.Istream(kIstreamType, 2), kThermosiphonStream);
    EXPECT_EQ(arrayModel.Istream(kIstreamFlowDirection, 2), kFlowAcross);
    // Status 3 shows that the direction across was filled in by the check, not read from input.
    EXPECT_EQ(StatusOf(132, 1, 2), 3);
    EXPECT_EQ(arrayModel.Istream(kIstreamFlowDirection, 1), kFlowFromEndA);
}

TEST_F(CalculationOptionsTest, TwoStreamUnitNeedsTheFirstFlowDirection) {
    Give(105, 5, 1, 2);
    TwoStreams();
    Run();
    // The standard core derives this direction from the stream type; exchanger type 2 takes no
    // default, so the direction stays 0.
    EXPECT_EQ(StatusOf(132, 1, 1), 9);
    EXPECT_EQ(arrayModel.Istream(kIstreamFlowDirection, 1), 0);
    // After a first stream that does not flow across, only across.
    EXPECT_EQ(arrayModel.Istream(kIstreamFlowDirection, 2), kFlowAcross);
}

TEST_F(CalculationOptionsTest, WhenEveryEarlierStreamPassesOverTheLastMayTakeCode3Not4) {
    Give(24, 1, 1, 3);
    Give(132, 1, 1, 4);
    Give(132, 1, 2, 4);
    Give(204, 3, 1, 500000);
    Give(204, 3, 2, 500000);
    Stream(3, 400, 300);
    for (Real code : {3.0, 4.0}) {
        Give(132, 1, 3, code);
        // Counters, statuses and stored codes of the first pass must not reach the second. The
        // given items outlast the clearing, so only the code of stream 3 changes.
        status.fill(0);
        ClearArrayModel();
        Run();
        EXPECT_EQ(StatusOf(132, 1, 3), code == 3.0 ? 4 : 6) << "code " << code;
    }
}

TEST_F(CalculationOptionsTest, SeveralThermosiphonStreamsMustEachBeNamed) {
    Give(24, 1, 1, 3);
    Give(24, 4, 1, 2);
    // The index is the circuit and the value its stream: circuit 1 names stream 3, while circuit 2
    // is left without one.
    Give(124, 6, 1, 3);
    Stream(1, 400, 300);
    Stream(2, 250, 350);
    Stream(3, 260, 340);
    Give(205, 3, 2, 2);
    Give(205, 3, 3, 3);
    Run();
    // The link is held both ways: circuit 1 holds stream 3, and stream 3 holds circuit 1.
    EXPECT_EQ(arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1), 3);
    EXPECT_EQ(arrayModel.Istream(kIstreamThermosiphonCircuit, 3), 1);
    EXPECT_EQ(arrayModel.Istream(kIstreamType, 3), kThermosiphonStream);
    EXPECT_EQ(StatusOf(124, 6, 2), 9);  // the second circuit names no stream
}

class StartupOutputOptionsTest : public InputItemFixture {
protected:
    void Run(Int runMode) { CheckStartupOutputOptions(runMode, debug, output, table); }
    // Both start at 0, which no test here expects, so a result left unwritten is noticed.
    Int debug = 0;
    Int output = 0;
    IntArray1<10> table{};
};

TEST_F(StartupOutputOptionsTest, WithoutItemsNoOutputFileAndDebugLevel2) {
    Run(3);
    EXPECT_EQ(debug, 2);
    EXPECT_EQ(output, 2);
    EXPECT_EQ(arrayModel.Ioption(kIoptionDebugOption), kDebugOutputOff);
    EXPECT_EQ(arrayModel.Ioption(kIoptionOutputFile), kOutputFileNone);
    EXPECT_EQ(StatusOf(27, 5, 1), 3);
    EXPECT_EQ(StatusOf(27, 6, 1), 3);
    EXPECT_EQ(StatusOf(105, 5, 1), 0);  // only looked at
}

TEST_F(StartupOutputOptionsTest, AGeneratedDeckIsAcceptedWithAWarning) {
    Give(27, 6, 1, 1);
    Run(3);
    EXPECT_EQ(output, 1);
    EXPECT_EQ(StatusOf(27, 6, 1), 5);
    EXPECT_EQ(table(kRunWarnings), 1);
}

TEST_F(StartupOutputOptionsTest, AKettleUnitWritesNoOutputFile) {
    Give(105, 5, 1, 4);
    // The item is given but never examined for a kettle: its status stays 0 and output is 2, as
    // without the item.
    Give(27, 6, 1, 3);
    Run(3);
    EXPECT_EQ(output, 2);
    EXPECT_EQ(StatusOf(27, 6, 1), 0);
}

TEST_F(StartupOutputOptionsTest, BatchRunsDefaultToDebugLevel1) {
    Run(0);
    EXPECT_EQ(debug, 1);
    EXPECT_EQ(StatusOf(27, 5, 1), 3);
    EXPECT_EQ(ValueOf(27, 5, 1), 1.0);
}

TEST_F(StartupOutputOptionsTest, DebugLevel1GivenIsAcceptedWithAWarning) {
    Give(27, 5, 1, 1);
    Run(3);
    EXPECT_EQ(debug, 1);
    // As the batch default, level 1 has status 3; given as input in run mode 3 it is used too, but
    // with status 5.
    EXPECT_EQ(StatusOf(27, 5, 1), 5);
}

}  // namespace
}  // namespace pf
