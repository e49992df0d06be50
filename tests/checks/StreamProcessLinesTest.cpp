/*
 * Exercises the check of the per-stream process items and compares what it leaves behind with
 * worked values. A test calls Run to fill the run store with streams, overwrites single words,
 * gives the input items under test and then calls Check. Results are read from the run words, the
 * status of an item, and the error counts or message log. Run has to come before the overwrites,
 * because it writes the stream types and end conditions itself. Labelled tables cover the rules
 * that have several outcomes.
 */
#include "checks/StreamProcessLines.hpp"

#include <gtest/gtest.h>

#include <string>

#include "checks/InputChecks.hpp"
#include "checks/StreamProcessData.hpp"
#include "services/messages/FormatMessageParameters.hpp"
#include "services/messages/MessageTable.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/DrawOffConditionsWords.hpp"
#include "stores/run/words/DrawOffTableWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

class StreamProcessLinesTest : public InputItemFixture {
protected:
    //! The run as the earlier checks leave it: mode, exchanger type and the
    //! streams, each exchanging heat.
    static void Run(Int mode, Int exchangerType, Int streams) {
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionCalculationMode) = mode;
        am.IgeomPF(kIgeomPFExchangerType) = exchangerType;
        am.Ioption(kIoptionStreamCount) = streams;
        // Odd streams are hot, running 400 K to 300 K, and even ones cold, running 250 K to 350 K.
        // All enter at 5 bar, leave at 4.8 bar and may lose 0.2 bar, the numbers from which the
        // minimum pressure tests work.
        for (Int s = 1; s <= streams; ++s) {
            am.Istream(kIstreamType, s) = s % 2 == 1 ? kHotStream : kColdStream;
            am.Istream(kIstreamFlowDirection, s) = s % 2 == 1 ? 1 : 2;
            Ends(s, 5.0e5, 4.8e5, s % 2 == 1 ? 400 : 250, s % 2 == 1 ? 300 : 350);
            am.Astream(kAstreamAllowedPressureLoss, s) = 2.0e4;
        }
    }
    static void Ends(Int s, Real pIn, Real pOut, Real tIn, Real tOut) {
        ArrayModel& am = arrayModel;
        am.ApThx(kEndPressure, kInletEnd, s) = pIn;
        am.ApThx(kEndPressure, kOutletEnd, s) = pOut;
        am.ApThx(kEndTemperature, kInletEnd, s) = tIn;
        am.ApThx(kEndTemperature, kOutletEnd, s) = tOut;
    }
    void Check() { CheckStreamProcessLines(status); }
};

// ---------------------------------------------------------------------------
// Nozzle losses: a value given for one stream is the default of the next.

TEST_F(StreamProcessLinesTest, NozzleVelocityHeadsCarryToTheStreamsAfter) {
    Run(1, 1, 3);
    Check();
    for (Int s = 1; s <= 3; ++s) {
        EXPECT_EQ(arrayModel.Astream(kAstreamInletNozzleHeads, s), 1.05) << s;
        EXPECT_EQ(arrayModel.Astream(kAstreamOutletNozzleHeads, s), 0.6) << s;
    }
    // The second half needs a fresh store: the words filled above would otherwise still be there
    // when the given values are checked.
    SetUp();
    Run(1, 1, 3);
    // Inlet heads are given for stream 1 and outlet heads for stream 2, so the inlet value reaches
    // all three streams, while stream 1 keeps the outlet default of 0.6.
    Give(222, 3, 1, 1.2);
    Give(222, 4, 2, 0.9);
    Check();
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(am.Astream(kAstreamInletNozzleHeads, 1), 1.2);
    EXPECT_EQ(am.Astream(kAstreamInletNozzleHeads, 2), 1.2);
    EXPECT_EQ(am.Astream(kAstreamInletNozzleHeads, 3), 1.2);
    // A carried value counts as a real default, even though it began as a given item of another
    // stream.
    EXPECT_EQ(StatusOf(222, 3, 3), 2);
    EXPECT_EQ(am.Astream(kAstreamOutletNozzleHeads, 1), 0.6);
    EXPECT_EQ(am.Astream(kAstreamOutletNozzleHeads, 3), 0.9);
}

// ---------------------------------------------------------------------------
// Simulation type of stream 2.

struct SimulationTypeCase {
    // Becomes part of the test name, so it has to be unique in its table and made of letters,
    // digits and underscores.
    const char* label;
    Int mode;
    Int exchangerType;
    Int type1;
    Int type2;
    Int drawOffs2;
    Real given;
    Int expected;
    // Status of item 217.5. In these tests 0 is not examined, 1 omitted without a default, 2 a
    // real default, 3 an integer default, 4 accepted, 5 accepted with a warning, 6 refused and 9
    // required but omitted.
    Int itemStatus;
};

// GoogleTest finds this overload through the namespace of the type and prints the label when a
// case fails, instead of the bytes of the struct.
void PrintTo(const SimulationTypeCase& c, std::ostream* os) { *os << c.label; }

// A given 4 is accepted for a plain stream, but beside a stream 1 of type 3 it gets status 6 and
// the word becomes 5, the default there. In modes 3 and 4 the given 4 is not examined, and the
// code becomes 2 and 0 from the mode.
const SimulationTypeCase kSimulationTypeCases[] = {
    {"PlainStreamDefaults3", 1, 1, 1, 2, 0, NotGivenReal, 3, 3},
    {"PlainStreamTakes4", 1, 1, 1, 2, 0, 4, 4, 4},
    {"BesideAThermosiphonDefaults5", 1, 1, 3, 1, 0, NotGivenReal, 5, 3},
    {"BesideAThermosiphonRejects4", 1, 1, 3, 1, 0, 4, 5, 6},
    {"KettleHotStreamDefaults5", 1, 4, 2, 1, 0, NotGivenReal, 5, 3},
    {"DrawOffParentOnly3", 2, 1, 1, 2, 1, 5, 3, 6},
    {"ThermosiphonOnly3", 1, 1, 1, 3, 0, 3, 3, 4},
    {"CheckingModeIs2", 3, 1, 1, 2, 0, 4, 2, 0},
    {"DesignIs0", 4, 1, 1, 2, 0, 4, 0, 0},
};

class SimulationType : public StreamProcessLinesTest, public ::testing::WithParamInterface<SimulationTypeCase> {};

TEST_P(SimulationType, FollowsTheStreamAndItsNeighbour) {
    const SimulationTypeCase& c = GetParam();
    Run(c.mode, c.exchangerType, 2);
    // Set after Run, which has just made stream 1 hot and stream 2 cold.
    arrayModel.Istream(kIstreamType, 1) = c.type1;
    arrayModel.Istream(kIstreamType, 2) = c.type2;
    arrayModel.Istream(kIstreamDrawOffCount, 2) = c.drawOffs2;
    Give(217, 5, 2, c.given);
    Check();
    EXPECT_EQ(arrayModel.Istream(kIstreamSimulationType, 2), c.expected);
    EXPECT_EQ(StatusOf(217, 5, 2), c.itemStatus);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimulationType, ::testing::ValuesIn(kSimulationTypeCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StreamProcessLinesTest, ADesignRunFixesItsCodesAndTakesGravityFromTheDesignOption) {
    Run(4, 1, 2);
    arrayModel.Ioption(kIoptionDesignGravityDp) = 1;
    // Given although a design run does not look at them: both keep status 0, and the pressure
    // calculation becomes 3 instead of the 6 given in item 219.1.
    Give(224, 1, 1, 2);
    Give(219, 1, 1, 6);
    Check();
    const ArrayModel& am = arrayModel;
    for (Int s = 1; s <= 2; ++s) {
        EXPECT_EQ(am.Istream(kIstreamSimulationType, s), 0);
        EXPECT_EQ(am.Istream(kIstreamPressureCalculation, s), 3);
        EXPECT_EQ(am.Istream(kIstreamSolutionMethod, s), 5);
        EXPECT_EQ(am.Istream(kIstreamGravityDp, s), 1);
        EXPECT_EQ(am.Istream(kIstreamCoefficientCalculation, s), 0);
    }
    EXPECT_EQ(StatusOf(224, 1, 1), 0);
    EXPECT_EQ(StatusOf(219, 1, 1), 0);
    EXPECT_EQ(am.Ioption(kIoptionDrawOffCount), 0);  // no draw-offs in design
    EXPECT_EQ(status(kRunErrors), 0);
}

TEST_F(StreamProcessLinesTest, ARatingStreamTakesItsDefaults) {
    Run(1, 1, 2);
    Give(205, 6, 1, 0.0);  // a zero code counts as omitted
    Check();
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(am.Istream(kIstreamSimulationType, 1), 3);
    EXPECT_EQ(am.Astream(kAstreamFoulingResistance, 1), 0.0);
    EXPECT_EQ(am.Istream(kIstreamGravityDp, 1), 2);
    EXPECT_EQ(StatusOf(205, 6, 1), 3);
    // A coefficient has no default: the word keeps the not-given marker and the status is 1, which
    // is not an error.
    EXPECT_EQ(am.Astream(kAstreamFirstCoefficient, 1), NotGivenReal);
    EXPECT_EQ(StatusOf(206, 1, 1), 1);
    EXPECT_EQ(am.Astream(kAstreamFirstCoefficientMultiplier, 1), 1.0);
    EXPECT_EQ(am.Astream(kAstreamPressureDropMultiplier, 1), 1.0);
    // In these three flags 1 means yes and 2 means no.
    EXPECT_EQ(am.Istream(kIstreamCoefficientGiven, 1), 2);
    EXPECT_EQ(am.Istream(kIstreamCoefficientMultiplied, 1), 2);
    EXPECT_EQ(am.Istream(kIstreamPressureDropMultiplied, 1), 2);
    EXPECT_EQ(am.Istream(kIstreamPressureCalculation, 1), 5);
    EXPECT_EQ(am.Istream(kIstreamCoefficientCalculation, 1), 1);
    EXPECT_EQ(am.Istream(kIstreamFrictionCalculation, 1), 1);
    EXPECT_EQ(am.Istream(kIstreamCoefficientOption, 1), 5);
    EXPECT_EQ(am.Istream(kIstreamSolutionMethod, 1), 1);
    EXPECT_EQ(am.Istream(kIstreamUAPressureVariation, 1), 3);
    EXPECT_EQ(am.Istream(kIstreamFlowSpecification, 1), 0);          // no flow distribution
    EXPECT_EQ(am.Astream(kAstreamCrossPassHeads, 1), NotGivenReal);  // not a crossflow unit
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(status(kRunWarnings), 0);
}

// ---------------------------------------------------------------------------
// Flags of given coefficients and multipliers.

struct FlagCase {
    const char* label;
    Int line;
    Int item;
    Real value;
    Int flag31;
    Int flag32;
    Int flag33;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.label; }

// A multiplier of 1.0005 is off from 1 by 0.0005, within the tolerance, and leaves its flag at 2;
// 1.01 is off by 0.01 and sets it to 1. The coefficient of 1e11 is refused, and a refused value
// must not be flagged as given.
const FlagCase kFlagCases[] = {
    {"TwoPhaseCoefficientGiven", 206, 2, 500, 1, 2, 2},
    {"MultiplierWithinATenthOfAPercent", 206, 5, 1.0005, 2, 2, 2},
    {"MultiplierOtherThanOne", 206, 6, 1.01, 2, 1, 2},
    {"PressureDropMultiplier", 207, 5, 2.0, 2, 2, 1},
    {"RejectedCoefficientIsNotGiven", 206, 1, 1e11, 2, 2, 2},
};

class CoefficientFlags : public StreamProcessLinesTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(CoefficientFlags, SayWhatWasGiven) {
    const FlagCase& c = GetParam();
    Run(1, 1, 2);
    Give(c.line, c.item, 2, c.value);
    Check();
    EXPECT_EQ(arrayModel.Istream(kIstreamCoefficientGiven, 2), c.flag31);
    EXPECT_EQ(arrayModel.Istream(kIstreamCoefficientMultiplied, 2), c.flag32);
    EXPECT_EQ(arrayModel.Istream(kIstreamPressureDropMultiplied, 2), c.flag33);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoefficientFlags, ::testing::ValuesIn(kFlagCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StreamProcessLinesTest, FlowSpecificationWithoutExcessesBecomesUniform) {
    Run(2, 1, 2);
    arrayModel.Ioption(kIoptionFlowDistribution) = 1;
    // Stream 1 has no excess, so its specification falls to 3 with both excesses at 0. Stream 2
    // gets specification 1, and its last layer is set to -10 to offset the +10 given here.
    Give(215, 3, 2, 10.0);
    Check();
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(am.Istream(kIstreamFlowSpecification, 1), 3);
    EXPECT_EQ(am.Astream(kAstreamFirstLayerExcess, 1), 0.0);
    EXPECT_EQ(am.Astream(kAstreamLastLayerExcess, 1), 0.0);
    EXPECT_EQ(am.Istream(kIstreamFlowSpecification, 2), 1);
    EXPECT_EQ(am.Astream(kAstreamFirstLayerExcess, 2), 10.0);
    EXPECT_EQ(am.Astream(kAstreamLastLayerExcess, 2), -10.0);  // the last layer balances the first
    EXPECT_EQ(StatusOf(219, 6, 1), 0);                         // flow balance is for the other modes
}

TEST_F(StreamProcessLinesTest, FlowBalanceOutsideTheMultiLayerMode) {
    // Exchanger type 3 turns the omitted cross-pass heads into a default of 0, where type 1 in the
    // rating test leaves them not given.
    Run(1, 3, 2);
    arrayModel.Ioption(kIoptionFlowDistribution) = 1;
    Check();
    EXPECT_EQ(arrayModel.Istream(kIstreamFlowBalance, 1), 1);
    EXPECT_EQ(StatusOf(219, 6, 1), 3);
    EXPECT_EQ(arrayModel.Astream(kAstreamCrossPassHeads, 1), 0.0);  // velocity heads between passes
    EXPECT_EQ(StatusOf(215, 2, 1), 2);
}

// ---------------------------------------------------------------------------
// The preset temperature difference: only for a cold or thermosiphon stream
// whose coefficients are precalculated, and a difference, not a temperature.

struct DeltaCase {
    const char* label;
    Int type;
    // Item 219.2: with 1 the difference is examined for a suitable stream, while 2 or an omitted
    // value leaves it unexamined.
    Real precalculated;
    Real delta;
    Real expected;
    Int itemStatus;
};

void PrintTo(const DeltaCase& c, std::ostream* os) { *os << c.label; }

const DeltaCase kDeltaCases[] = {
    {"ColdPrecalculated", kColdStream, 1, 5.0, 5.0, 4},
    {"ThermosiphonPrecalculated", kThermosiphonStream, 1, 5.0, 5.0, 4},
    {"ColdNotPrecalculated", kColdStream, 2, 5.0, NotGivenReal, 0},
    {"ColdWithoutTheOption", kColdStream, NotGivenReal, 5.0, NotGivenReal, 0},
    {"HotStreamHasNone", kHotStream, 1, 5.0, NotGivenReal, 0},
    {"OmittedStaysNotGiven", kColdStream, 1, NotGivenReal, NotGivenReal, 1},
    {"AboveTheLimitIsAnError", kColdStream, 1, 200.0, NotGivenReal, 6},
};

class PresetTemperatureDifference : public StreamProcessLinesTest, public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(PresetTemperatureDifference, IsCheckedOnItsOwnOption) {
    const DeltaCase& c = GetParam();
    Run(1, 1, 2);
    arrayModel.Istream(kIstreamType, 2) = c.type;
    Give(219, 2, 2, c.precalculated);
    Give(219, 3, 2, c.delta);
    // An unrelated real item just before, whose value rounds to 1.
    Give(215, 3, 2, 1.0);
    // Under this option and mode 2 item 215.3 is used, as in the flow specification test, so its
    // 1.0 takes part in the check. If the decision rested on that value instead of 219.2, the rows
    // with 219.2 at 2 or omitted would fail.
    arrayModel.Ioption(kIoptionFlowDistribution) = 1;
    arrayModel.Ioption(kIoptionCalculationMode) = 2;
    Check();
    EXPECT_EQ(arrayModel.Astream(kAstreamPresetDeltaT, 2), c.expected);
    EXPECT_EQ(StatusOf(219, 3, 2), c.itemStatus);
}

INSTANTIATE_TEST_SUITE_P(Cases, PresetTemperatureDifference, ::testing::ValuesIn(kDeltaCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StreamProcessLinesTest, APresetTemperatureDifferenceIsListedAsADifference) {
    Run(1, 1, 2);
    Give(219, 2, 2, 1);
    Give(219, 3, 2, 50.0);  // above the expected 10 K: a warning
    Check();
    ASSERT_EQ(Logged(msg::ItemOutsideExpectedRange, 219, 3), 1);
    Int entry = 0;
    for (Int p = 1; p <= messageLog.entryCount; ++p)
        if (messageLog.numbers(p) == msg::ItemOutsideExpectedRange.number) entry = p;
    ParameterLengths lengths{};
    ParameterTexts texts{};
    FormatMessageParameters(kLabelEveryReal, entry, 1, lengths, texts);  // SI user units, deg C
    // A difference of 50 K is also 50 deg C. Converted like a temperature it would lose 273.15 and
    // come out as -223.15, and the 10 K limit would be wrong in the same way.
    EXPECT_EQ(std::string(texts(5).sub(1, lengths(5))), "50.0 deg C");
    EXPECT_EQ(std::string(texts(7).sub(1, lengths(7))), "10.0 deg C");
}

// ---------------------------------------------------------------------------
// Minimum pressure, checked where the pressure calculation uses it.

TEST_F(StreamProcessLinesTest, MinimumPressureDefaultsFromTheEndPressuresAndTheAllowedLoss) {
    struct Case {
        const char* label;
        Real pressureCalc;
        Real given;
        Real expected;
        Int itemStatus;
    };
    // 5 bar in, 4.8 bar out, 0.2 bar allowed: min(3.75, 4.8, max(2.5, 4.6)) bar;
    // bounds 0.05 bar, min(1, 2.4) bar, 4.95 bar.
    const Case cases[] = {
        {"Default", NotGivenReal, NotGivenReal, 3.75e5, 2},     {"Given", NotGivenReal, 1.0e5, 1.0e5, 4},
        {"LowGivenIsAWarning", NotGivenReal, 1.0e4, 1.0e4, 5},  {"TooLowIsAnError", NotGivenReal, 1.0e3, 3.75e5, 6},
        {"NotUsedByPressureCalculation4", 4, 1.0e5, 3.75e5, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Run(1, 1, 2);
        Give(219, 1, 1, c.pressureCalc);
        Give(205, 4, 1, c.given);
        Check();
        // The default is 3.75 bar because that is below both the 4.8 bar outlet and max(2.5, 4.6)
        // = 4.6 bar. A given 1 bar lies on the expected lower bound and is accepted. At 0.1 bar
        // the value is kept with a warning, being still above 0.05 bar, while 0.01 bar is refused
        // and replaced by the default. Pressure calculation 4 ignores the given value, yet the
        // word still gets 3.75 bar.
        EXPECT_EQ(arrayModel.Astream(kAstreamMinimumPressure, 1), c.expected) << c.label;
        EXPECT_EQ(StatusOf(205, 4, 1), c.itemStatus) << c.label;
    }
}

TEST_F(StreamProcessLinesTest, MinimumPressureStaysNotGivenWithoutBothEndPressures) {
    // A missing end pressure is an error of its own check; the minimum must not
    // become a value scaled from the not-given marker (5e-21 Pa).
    for (const Int missingEnd : {kInletEnd, kOutletEnd}) {
        SetUp();
        Run(1, 1, 2);
        // One end of stream 2 is removed after Run has filled both. Stream 1 stays complete and
        // must still get its default, so the gap affects one stream alone.
        arrayModel.ApThx(kEndPressure, missingEnd, 2) = NotGivenReal;
        Check();
        EXPECT_EQ(arrayModel.Astream(kAstreamMinimumPressure, 2), NotGivenReal) << missingEnd;
        EXPECT_EQ(arrayModel.Astream(kAstreamMinimumPressure, 1), 3.75e5) << missingEnd;
    }
}

// ---------------------------------------------------------------------------
// Draw-offs.

struct DrawOffCase {
    const char* label;
    Int parentType;
    Real t1;
    Real t2;
    Int status1;
    Int status2;
};

void PrintTo(const DrawOffCase& c, std::ostream* os) { *os << c.label; }

// Parent running 400 K to 300 K (hot) or 300 K to 400 K (cold): a later
// draw-off lies past the one before it in the parent's direction.
const DrawOffCase kDrawOffCases[] = {
    {"HotInTurn", kHotStream, 350, 320, 4, 4},
    {"HotSecondAboveTheFirst", kHotStream, 350, 360, 4, 6},
    {"HotFirstOutsideTheEnds", kHotStream, 410, 390, 6, 4},  // a rejected first sets no bound
    {"ColdInTurn", kColdStream, 350, 380, 4, 4},
    {"ColdSecondBelowTheFirst", kColdStream, 350, 320, 4, 6},
    {"SecondOmittedIsAnError", kHotStream, 350, NotGivenReal, 4, 9},
};

class DrawOffs : public StreamProcessLinesTest, public ::testing::WithParamInterface<DrawOffCase> {};

TEST_P(DrawOffs, LieWithinTheirParent) {
    const DrawOffCase& c = GetParam();
    Run(1, 1, 3);
    // The type and the end temperatures have to change together, or the parent would run against
    // the direction in which its draw-offs are ordered.
    arrayModel.Istream(kIstreamType, 1) = c.parentType;
    if (c.parentType == kHotStream)
        Ends(1, 6.0e5, 5.0e5, 400, 300);
    else
        Ends(1, 6.0e5, 5.0e5, 300, 400);
    for (Int j = 1; j <= 2; ++j) {
        Give(225, 1, j, 1);
        Give(225, 2, j, 0.1 * static_cast<Real>(j));
    }
    // With a hot parent, 350 then 360 is refused because the second is hotter than the first; with
    // a cold parent, 350 then 320 is refused for the opposite reason. If the first is 410, above
    // the 400 K inlet, the second is held against the parent's ends alone and 390 passes.
    Give(225, 4, 1, c.t1);
    Give(225, 4, 2, c.t2);
    Check();
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(StatusOf(225, 4, 1), c.status1);
    EXPECT_EQ(StatusOf(225, 4, 2), c.status2);
    // Stays 2 in every row: a refused or omitted temperature does not remove a draw-off, as the
    // count rests on the entries that name a stream.
    EXPECT_EQ(am.Ioption(kIoptionDrawOffCount), 2);
    EXPECT_EQ(am.DrawOffTable(kDrawOffParent, 1), 1);
    EXPECT_EQ(am.DrawOffTable(kDrawOffParent, 2), 1);
    EXPECT_EQ(am.Istream(kIstreamFirstDrawOff, 1), 1);  // the first draw-off taken from the stream
    // The shares 0.1 and 0.2 do not add up to exactly 0.3 in binary floating point, hence the
    // tolerance.
    EXPECT_NEAR(am.Astream(kAstreamDrawnOff, 1), 0.3, 1e-12);
    EXPECT_EQ(am.DrawOffConditions(kDrawOffPressure, 1), 5.5e5);  // the mean of the parent's end pressures
    EXPECT_EQ(StatusOf(225, 3, 1), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawOffs, ::testing::ValuesIn(kDrawOffCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StreamProcessLinesTest, DrawOffsTakeTheStreamNumbersLeftAfterTheStreams) {
    struct Case {
        Int streams;
        Int exchangerType;
        Int checked;
    };
    // With exchanger type 1 the rows fit min(4, 20 - streams): 4 streams give 4, 16 give 4 and 20
    // give 0. Exchanger type 3 gives 0 even with numbers left.
    for (const Case c : {Case{4, 1, 4}, Case{16, 1, 4}, Case{20, 1, 0}, Case{4, 3, 0}}) {
        SetUp();
        Run(1, c.exchangerType, c.streams);
        for (Int j = 1; j <= 5; ++j) {
            Give(225, 1, j, 2);
            Give(225, 2, j, 0.01);
            Give(225, 4, j, 300);
        }
        Check();
        EXPECT_EQ(arrayModel.Ioption(kIoptionDrawOffCount), c.checked)
            << c.streams << " streams, type " << c.exchangerType;
        // Entries beyond the count are left unexamined, not refused, so they keep status 0.
        for (Int j = 1; j <= 5; ++j)
            EXPECT_EQ(StatusOf(225, 1, j), j <= c.checked ? 4 : 0) << c.streams << " streams, draw-off " << j;
    }
}

// The draw-offs are the entries up to their count: an entry after one that
// names no stream (blank, or refused) would never be calculated, and is refused.
class DrawOffGap : public StreamProcessLinesTest, public ::testing::WithParamInterface<Real> {};

TEST_P(DrawOffGap, TheEntryAfterItIsRefused) {
    const Real first = GetParam();
    Run(1, 1, 3);
    // The first entry is blank or names stream 4, which a run of three streams does not have; the
    // second names a real stream.
    Give(225, 1, 1, first);
    Give(225, 1, 2, 1.0);
    Give(225, 2, 2, 0.2);
    Give(225, 4, 2, 350);
    Check();
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(StatusOf(225, 1, 1), first == 4.0 ? 6 : 1);
    EXPECT_EQ(am.DrawOffTable(kDrawOffParent, 1), 0);
    ASSERT_EQ(Logged(msg::DrawOffAfterBlankEntry, 2), 1);
    // Reads the newest log entry, so the refusal of entry 2 has to be the last message the check
    // writes.
    EXPECT_EQ(messageLog.integerParameters(3, messageLog.entryCount), 1);
    EXPECT_EQ(am.Ioption(kIoptionDrawOffCount), 0);
    // The count is a minimum because a refused stream number is an error besides the gap itself.
    EXPECT_GE(status(kRunErrors), 1);
}

// A blank first entry, and one naming no stream of the run.
INSTANTIATE_TEST_SUITE_P(FirstEntry, DrawOffGap, ::testing::Values(NotGivenReal, 4.0));

TEST_F(StreamProcessLinesTest, TheNamesReachTheResultTexts) {
    Run(1, 1, 2);
    // The names are set before Check, since the results are expected to hold them once it has run.
    exchangeArea.streamNames.texts(1) = "Hot gas";
    exchangeArea.finNames.texts(20) = "Serrated 9.5";
    Check();
    const SimulationResults& r = simulationResults();
    EXPECT_EQ(r.StreamNames(1), "Hot gas");
    EXPECT_EQ(r.FinNames(20), "Serrated 9.5");
    EXPECT_EQ(r.StreamNames(2), exchangeArea.streamNames.texts(2));  // not given stays not given
}

}  // namespace
}  // namespace pf
