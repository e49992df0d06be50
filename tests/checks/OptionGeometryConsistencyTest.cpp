/*
 * Tests how the option check fills in defaults, refuses items and skips those that do not apply,
 * in rating, crossflow, kettle and design runs. A test calls Run, which writes mode, exchanger
 * type and streams straight into the store, then gives its input items, then calls Check. The
 * outcome is read from the words of arrayModel and from the item statuses, because a word alone
 * cannot tell a default from a refused value. The bare status numbers are 0 not examined, 1
 * omitted and optional, 2 and 3 a real and an integer default, 4 accepted, 5 held with a warning,
 * 6 refused, 9 required but omitted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "checks/InputChecks.hpp"
#include "checks/StreamProcessData.hpp"
#include "services/messages/MessageTable.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/run/words/StreamDesignPresetCodesWords.hpp"
#include "stores/run/words/StreamDesignPresetValuesWords.hpp"
#include "tests/common/InputItemFixture.hpp"

namespace pf {
namespace {

class OptionGeometryConsistencyTest : public InputItemFixture {
protected:
    //! The run as the calculation options leave it: mode, exchanger type,
    //! streams with their flow directions and end temperatures.
    static void Run(Int mode, Int exchangerType, Int streams = 2) {
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionCalculationMode) = mode;
        am.IgeomPF(kIgeomPFExchangerType) = exchangerType;
        am.Ioption(kIoptionStreamCount) = streams;
        am.Ioption(kIoptionLayerStructure) = 1;
        // Directions alternate, so three streams get 1, 2, 1. A test that needs another direction
        // has to write it after Run.
        for (Int s = 1; s <= streams; ++s) am.Istream(kIstreamFlowDirection, s) = s % 2 == 1 ? 1 : 2;
    }
    static void Ends(Int s, Real tIn, Real tOut) {
        arrayModel.ApThx(kEndTemperature, kInletEnd, s) = tIn;
        arrayModel.ApThx(kEndTemperature, kOutletEnd, s) = tOut;
    }
    void Check() { CheckOptionGeometryConsistency(status); }
};

// ---------------------------------------------------------------------------
// A plain rating run (multi-stream, standard core, nothing given): every
// option takes its default, the run has full results.

struct DefaultCase {
    const char* label;
    // A callable and not a value: the table is built before the tests run, and the word has its
    // result only after Check.
    std::function<Real()> element;
    Real expected;
    Int line;  // the item whose status tells how the default came, 0 none
    Int item;
    Int itemStatus;
};

// GoogleTest finds this by argument-dependent lookup and prints the label; without it a failing
// case would show as raw bytes.
void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.label; }

Real I(Int k) { return static_cast<Real>(arrayModel.Ioption(k)); }
Real A(Int k) { return arrayModel.Aoption(k); }
Real F(Int k) { return static_cast<Real>(arrayModel.OptionFlags(k)); }
Real V(Int k) { return arrayModel.OptionValues(k); }

// Status 2 or 3 marks a default that the check filled in for an omitted item. Status 0 beside a
// value marks a word that is set although its item is not examined: with the leak at 0 W, for
// example, the uniformity is 1.0 with status 0.
const DefaultCase kRatingDefaults[] = {
    {"LongitudinalConduction", [] { return I(kIoptionLongitudinalConduction); }, 3, 20, 2, 3},
    {"Distributors", [] { return I(kIoptionDistributorOption); }, 1, 20, 3, 3},
    {"FinCorrelations", [] { return I(kIoptionFinCorrelations); }, 1, 21, 6, 3},
    {"DesignGeometryUseOutsideDesign", [] { return I(kIoptionDesignUseGeometry); }, 3, 23, 3, 0},
    {"HeatLeak", [] { return A(kAoptionHeatLeak); }, 0.0, 22, 1, 2},
    {"HeatLeakUniformityNotLookedAt", [] { return A(kAoptionHeatLeakUniformity); }, 1.0, 22, 2, 0},
    {"AreaFactor", [] { return A(kAoptionAreaFactor); }, 1.0, 22, 4, 2},
    {"SolverModeRating", [] { return F(kOptionFlagsSolverMode); }, 1, 0, 0, 0},
    {"GridResolution", [] { return F(kOptionFlagsGridResolution); }, 2, 25, 2, 3},
    {"MaxIterations", [] { return F(kOptionFlagsMaxIterations); }, 500, 25, 3, 3},
    {"ConvergenceCriterion", [] { return F(kOptionFlagsConvergenceCriterion); }, 4, 25, 4, 3},
    {"PreliminaryIterations", [] { return F(kOptionFlagsMaxPrelimIterations); }, 100, 25, 5, 3},
    {"StepsAcrossNotChecked", [] { return F(kOptionFlagsStepsAcross); }, 0, 25, 6, 0},
    {"CoefficientUpdateNotChecked", [] { return F(kOptionFlagsCoefficientUpdate); }, 1, 27, 4, 0},
    {"CallingProgram", [] { return F(kOptionFlagsCallingProgram); }, 0, 30, 1, 3},
    {"ResultsModeFull", [] { return F(kOptionFlagsResultsMode); }, 1, 30, 2, 0},
    {"RecapStorage", [] { return F(kOptionFlagsRecapStorage); }, 1, 30, 3, 3},
    {"GreyOut", [] { return F(kOptionFlagsGreyOut); }, 1, 30, 5, 3},
    {"PropertyRecalculation", [] { return F(kOptionFlagsPropertyRecalculation); }, 2, 29, 1, 3},
    {"OutputChecked", [] { return F(kOptionFlagsOutputChecked); }, 1, 0, 0, 0},
    {"RepeatedMessages", [] { return F(kOptionFlagsMessageSummary); }, 2, 29, 3, 3},
    {"HeatLoadTolerance", [] { return V(kOptionValuesHeatLoadTolerance); }, 1.0e-4, 26, 1, 2},
    {"PressureToleranceFollowsHeatLoad", [] { return V(kOptionValuesPressureTolerance); }, 1.0e-4, 26, 2, 2},
    {"Relaxation", [] { return V(kOptionValuesRelaxation); }, 0.1, 26, 3, 2},
    {"StepSize", [] { return V(kOptionValuesStepSize); }, 0.01, 26, 4, 2},
    {"ThermosiphonStepNotChecked", [] { return V(kOptionValuesThermosiphonStep); }, NotGivenReal, 26, 5, 0},
    {"MetalTemperatureOutputOnlyMultiLayer", [] { return I(kIoptionMetalTemperatureOutput); }, 0, 11, 4, 0},
    {"DisplayGridOnlyOtherTypes", [] { return I(kIoptionDisplayGrid); }, 0, 30, 6, 0},
};

class RatingDefaults : public OptionGeometryConsistencyTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(RatingDefaults, AreTheOptionDefaults) {
    const DefaultCase& c = GetParam();
    // Mode 1 with exchanger type 1 is the plain rating run of a standard core; no item is given.
    Run(1, 1);
    Check();
    EXPECT_EQ(c.element(), c.expected);
    if (c.line != 0) {
        EXPECT_EQ(StatusOf(c.line, c.item, 1), c.itemStatus);
    }
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(status(kRunWarnings), 0);
}

// The label becomes part of the test name, so it must be unique in its table and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(PlainRatingRun, RatingDefaults, ::testing::ValuesIn(kRatingDefaults),
                         [](const auto& info) { return std::string(info.param.label); });

// The default of 26.2 is whatever 26.1 holds, so it moves from 1.0e-4 to 0.005 here and still has
// the status of a default.
TEST_F(OptionGeometryConsistencyTest, ThePressureToleranceDefaultsToTheGivenHeatLoadTolerance) {
    Run(1, 1);
    Give(26, 1, 1, 0.005);
    Check();
    EXPECT_EQ(arrayModel.OptionValues(kOptionValuesPressureTolerance), 0.005);
    EXPECT_EQ(StatusOf(26, 2, 1), 2);
}

struct HeatLeakCase {
    const char* label;
    Real heatLeak;
    Real uniformity;  // given, or NotGivenReal
    Real expected;
    Int uniformityStatus;
};

void PrintTo(const HeatLeakCase& c, std::ostream* os) { *os << c.label; }

// The uniformity of the heat leak matters only for a leak above 1 W.
const HeatLeakCase kHeatLeakCases[] = {
    {"SmallLeakIgnoresUniformity", 0.5, 3.0, 1.0, 0},
    {"NegativeLeakDefaultsUniformity", -2.0, NotGivenReal, 1.0, 2},
    {"NegativeLeakTakesUniformity", -2.0, 0.5, 0.5, 4},
    {"UniformityBeyondFiveIsAnError", 10.0, 6.0, 1.0, 6},
};

class HeatLeak : public OptionGeometryConsistencyTest, public ::testing::WithParamInterface<HeatLeakCase> {};

// The size of the leak counts, not its sign: -2 W has its uniformity examined, 0.5 W does not. An
// unexamined 3.0 and a refused 6.0 both leave the word at 1.0, so the status is what tells them
// apart.
TEST_P(HeatLeak, DecidesWhetherUniformityIsChecked) {
    const HeatLeakCase& c = GetParam();
    Run(1, 1);
    Give(22, 1, 1, c.heatLeak);
    // Giving the NotGivenReal marker amounts to omitting the item: the row that does so expects
    // the default status 2.
    Give(22, 2, 1, c.uniformity);
    Check();
    EXPECT_EQ(arrayModel.Aoption(kAoptionHeatLeak), c.heatLeak);
    EXPECT_EQ(arrayModel.Aoption(kAoptionHeatLeakUniformity), c.expected);
    EXPECT_EQ(StatusOf(22, 2, 1), c.uniformityStatus);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeatLeak, ::testing::ValuesIn(kHeatLeakCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Steps across a crossflow unit: at most the axial points one pass can hold.

struct StepsCase {
    const char* label;
    Int passes;
    Real given;
    Int expected;
    Int itemStatus;
};

void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.label; }

// Four passes give 15 by default and allow 50, so 51 is refused and falls back to 15. At 200
// passes the axial points set the limit: 2001 / 600 = 3.3 is cut to 3, which is then default and
// upper limit at once, and 4 is refused. Without a pass count the default is the same 15 as for
// four.
const StepsCase kStepsCases[] = {
    {"FourPassesDefault", 4, NotGivenReal, 15, 3},  // 2(4 + 2) + 3
    {"FourPassesUpToFifty", 4, 50, 50, 5},          // above 43: a warning
    {"FourPassesAboveFiftyIsAnError", 4, 51, 15, 6},
    {"TwoHundredPassesDefault", 200, NotGivenReal, 3, 3},  // 2001 / 600 = 3
    {"TwoHundredPassesThreeIsAWarning", 200, 3, 3, 5},     // below the expected 7
    {"TwoHundredPassesFourIsAnError", 200, 4, 3, 6},
    {"NoPassCount", 0, NotGivenReal, 15, 3},
};

class StepsAcross : public OptionGeometryConsistencyTest, public ::testing::WithParamInterface<StepsCase> {};

TEST_P(StepsAcross, AreBoundByThePasses) {
    const StepsCase& c = GetParam();
    Run(1, 3);
    // Written between Run and Check: Run does not set the passes, and the limits of 25.6 depend on
    // them.
    arrayModel.IgeomPF(kIgeomPFCrossflowPasses) = c.passes;
    Give(25, 6, 1, c.given);
    Check();
    EXPECT_EQ(arrayModel.OptionFlags(kOptionFlagsStepsAcross), c.expected);
    EXPECT_EQ(StatusOf(25, 6, 1), c.itemStatus);
    // The coefficient update is checked for every exchanger type but the standard core.
    EXPECT_EQ(arrayModel.OptionFlags(kOptionFlagsCoefficientUpdate), 2);
    // In the standard core the same item has status 0 and its word is 1.
    EXPECT_EQ(StatusOf(27, 4, 1), 3);
    EXPECT_EQ(arrayModel.Ioption(kIoptionDisplayGrid), 1);
}

INSTANTIATE_TEST_SUITE_P(Crossflow, StepsAcross, ::testing::ValuesIn(kStepsCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Compared with the plain rating run, type 4 raises the grid default from 2 to 3, and the
// thermosiphon step, not examined there, gets a default of 0.1.
TEST_F(OptionGeometryConsistencyTest, AKettleHasTheFinerGridAndAThermosiphonStep) {
    Run(1, 4);
    arrayModel.Ioption(kIoptionThermosiphonStreamCount) = 1;
    Check();
    EXPECT_EQ(arrayModel.OptionFlags(kOptionFlagsGridResolution), 3);
    EXPECT_EQ(arrayModel.OptionValues(kOptionValuesThermosiphonStep), 0.1);
    EXPECT_EQ(StatusOf(26, 5, 1), 2);
}

// ---------------------------------------------------------------------------
// Design runs.

TEST_F(OptionGeometryConsistencyTest, ADesignRunSkipsTheSolverAndChecksItsOwnOptions) {
    Run(4, 1);
    Give(25, 3, 1, 7);  // a solver item given is not looked at
    Give(30, 1, 1, 5);
    Give(30, 2, 1, 2);
    Check();
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(am.OptionFlags(kOptionFlagsSolverMode), 4);
    // A design run does not set up the solver, so these words stay at 0 and at the not-given
    // marker. The 7 given for 25.3 leaves no trace either.
    for (Int k = 2; k <= 7; ++k) EXPECT_EQ(am.OptionFlags(k), 0) << k;
    for (Int k = 1; k <= 5; ++k) EXPECT_EQ(am.OptionValues(k), NotGivenReal) << k;
    EXPECT_EQ(StatusOf(25, 3, 1), 0);
    // Set to 2 without examining 20.3, where a rating run takes 1 as an integer default.
    EXPECT_EQ(am.Ioption(kIoptionDistributorOption), 2);  // distributors, not checked
    EXPECT_EQ(StatusOf(20, 3, 1), 0);
    EXPECT_EQ(am.Ioption(kIoptionDesignSteps), 50);  // design steps
    EXPECT_EQ(am.Aoption(kAoptionDesignFlowScaling), 1.0);
    EXPECT_EQ(am.Aoption(kAoptionDesignAreaScaling), 1.1);
    EXPECT_EQ(am.Ioption(kIoptionDesignUseGeometry), 3);
    EXPECT_EQ(am.Ioption(kIoptionDesignGravityDp), 3);
    EXPECT_EQ(am.Ioption(kIoptionDesignBankingPriority), 1);
    EXPECT_EQ(am.Ioption(kIoptionResistanceBasis), 1);
    EXPECT_EQ(am.Ioption(kIoptionDesignChecked), 1);
    EXPECT_EQ(am.Aoption(kAoptionDesignSectionRatio), 1.1);
    EXPECT_EQ(am.Aoption(kAoptionDesignMaxLength), NotGivenReal);  // size limits are optional
    // Status 1 is not the same as 0: the item was examined and found omitted, which is allowed and
    // raises no error.
    EXPECT_EQ(StatusOf(103, 4, 1), 1);
    // The output options are still checked: a calling program asks for the short set.
    EXPECT_EQ(am.OptionFlags(kOptionFlagsCallingProgram), 5);
    // The given 2 counts here because 30.1 names a calling program; the next test gives the same 2
    // without one.
    EXPECT_EQ(am.OptionFlags(kOptionFlagsResultsMode), 2);
    // Per stream: nozzle share and redistribution.
    for (Int s = 1; s <= 2; ++s) {
        EXPECT_EQ(am.StreamDesignPresetValues(kDesignNozzleShare, s), 10.0);
        EXPECT_EQ(am.StreamDesignPresetValues(kDesignValueTen, s), 10.0);
        EXPECT_EQ(am.StreamDesignPresetCodes(kDesignRedistribution, s), 1);
    }
    EXPECT_EQ(status(kRunErrors), 0);
}

// With 30.1 omitted the calling program defaults to 0, so 30.2 is not examined and the full
// results, mode 1, remain.
TEST_F(OptionGeometryConsistencyTest, TheResultsModeNeedsACallingProgram) {
    Run(1, 1);
    Give(30, 2, 1, 2);
    Check();
    EXPECT_EQ(arrayModel.OptionFlags(kOptionFlagsResultsMode), 1);
    EXPECT_EQ(StatusOf(30, 2, 1), 0);
}

struct SameLayerCase {
    const char* label;
    Real given;
    Int expected;
};

void PrintTo(const SameLayerCase& c, std::ostream* os) { *os << c.label; }

// A given zero is held as 21, which keeps it apart from an omitted item, which leaves 0. Run sets
// up two streams here, so 2 is another stream and 3 is beyond them.
const SameLayerCase kSameLayerCases[] = {
    {"ZeroIsItsOwnLayers", 0.0, 21},
    {"OmittedStaysZero", NotGivenReal, 0},
    {"AnotherStream", 2.0, 2},
    {"BeyondTheStreamsIsRejected", 3.0, 0},
};

class SameLayerAs : public OptionGeometryConsistencyTest, public ::testing::WithParamInterface<SameLayerCase> {};

TEST_P(SameLayerAs, IsStored) {
    const SameLayerCase& c = GetParam();
    Run(4, 1);
    Give(131, 2, 1, c.given);
    Check();
    EXPECT_EQ(arrayModel.StreamDesignPresetCodes(kDesignSameLayerAs, 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Design, SameLayerAs, ::testing::ValuesIn(kSameLayerCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(OptionGeometryConsistencyTest, GivenGeometryLeavesOnlyNozzleShareAndRedistributionPerStream) {
    for (const Real use : {2.0, 4.0}) {
        // GoogleTest has called SetUp once for the whole test, so the loop calls it again to keep
        // the second value from building on the first.
        SetUp();
        Run(4, 1);
        Give(23, 3, 1, use);
        Give(131, 2, 1, 0.0);
        Give(133, 1, 1, 5.0);
        Check();
        EXPECT_EQ(StatusOf(207, 2, 1), 2) << use;
        EXPECT_EQ(StatusOf(222, 1, 1), 3) << use;
        EXPECT_EQ(StatusOf(131, 2, 1), 0) << use;
        EXPECT_EQ(StatusOf(133, 1, 1), 0) << use;
        EXPECT_EQ(arrayModel.StreamDesignPresetCodes(kDesignSameLayerAs, 1), 0) << use;
    }
}

TEST_F(OptionGeometryConsistencyTest, AStreamThatPassesTheExchangeHasNoDesignItems) {
    Run(4, 1);
    arrayModel.Istream(kIstreamFlowDirection, 2) = 4;
    Check();
    EXPECT_EQ(StatusOf(207, 2, 1), 2);
    EXPECT_EQ(StatusOf(207, 2, 2), 0);
    EXPECT_EQ(arrayModel.StreamDesignPresetValues(kDesignNozzleShare, 2), NotGivenReal);
}

// The main fins chain: each further fin only after a positive one, and each
// fin from the second on takes over at a temperature between the stream's
// colder end and the change temperature before it.

struct ChangeCase {
    const char* label;
    Real change2;
    Real change3;
    Int status2;
    Int status3;
    Real held3;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.label; }

// The stream runs from 400 to 300. The second change may lie up to 400 and the third up to the
// second: after 350, 320 is accepted and 360 refused. When the second is 410 or omitted, the third
// is judged against 400 again, so 390 and 320 pass.
const ChangeCase kChangeCases[] = {
    {"BothInsideTheWindow", 350, 320, 4, 4, 320},
    {"ThirdAboveTheSecondIsAnError", 350, 360, 4, 6, NotGivenReal},
    {"SecondAboveTheHotEndIsAnError", 410, 390, 6, 4, 390},  // a rejected change sets no bound
    {"SecondOmittedIsAnError", NotGivenReal, 320, 9, 4, 320},
    {"ThirdOmittedIsAnError", 350, NotGivenReal, 4, 9, NotGivenReal},
};

class FinChangeTemperatures : public OptionGeometryConsistencyTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(FinChangeTemperatures, LieBetweenTheColdEndAndTheChangeBefore) {
    const ChangeCase& c = GetParam();
    Run(4, 1);
    Ends(1, 400, 300);
    // Items 133.1, 133.3 and 133.5 are the first three main fins. All three are positive, so the
    // chain reaches the third and two change temperatures are due.
    Give(133, 1, 1, 1);
    Give(133, 3, 1, 2);
    Give(133, 5, 1, 3);
    Give(222, 5, 1, c.change2);
    Give(222, 6, 1, c.change3);
    Check();
    EXPECT_EQ(StatusOf(222, 5, 1), c.status2);
    EXPECT_EQ(StatusOf(222, 6, 1), c.status3);
    const Int fin3 = 3;  // the change temperature of main fin k is word k
    EXPECT_EQ(arrayModel.StreamDesignPresetValues(fin3, 1), c.held3);
    EXPECT_EQ(StatusOf(223, 1, 1), 0);  // no fourth fin
    EXPECT_EQ(arrayModel.StreamDesignPresetValues(kDesignValueOne, 1), 1.0);
    // The error of a rejected change never names a bound of the not-given marker.
    for (Int p = 1; p <= messageLog.entryCount; ++p) {
        if (messageLog.numbers(p) != msg::ItemOutsidePermittedRange.number) continue;
        // Parameters 2 and 3 are the bounds named in the message: the cold end 300, and 350 or 400
        // depending on which change was refused. A marker left in as a bound would show up here.
        EXPECT_EQ(messageLog.realParameters(2, p), 300.0) << p;
        EXPECT_GE(messageLog.realParameters(3, p), 350.0) << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Design, FinChangeTemperatures, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(OptionGeometryConsistencyTest, TheFinChainStopsAtTheFirstFinNotPositive) {
    Run(4, 1);
    Give(133, 1, 1, 7);
    Give(133, 3, 1, 0);  // ends the chain
    Give(133, 5, 1, 9);
    Give(131, 5, 1, 12);
    Check();
    const ArrayModel& am = arrayModel;
    const Int fin1 = 1;  // main fin k is word k
    const Int fin2 = 2;
    EXPECT_EQ(am.StreamDesignPresetCodes(fin1, 1), 7);
    EXPECT_EQ(am.StreamDesignPresetCodes(fin2, 1), 0);
    EXPECT_EQ(StatusOf(133, 5, 1), 0);
    EXPECT_EQ(StatusOf(222, 5, 1), 0);  // no change temperature without a second fin
    // A hard-way fin requires its length.
    EXPECT_EQ(am.StreamDesignPresetCodes(kDesignHardwayFin, 1), 12);
    // Item 131.6 becomes required through 131.5: with 12 given there and no length, it gets status
    // 9 and one logged message.
    EXPECT_EQ(StatusOf(131, 6, 1), 9);
    EXPECT_EQ(Logged(msg::ItemRequiredButOmitted, 131, 6), 1);
}

}  // namespace
}  // namespace pf
