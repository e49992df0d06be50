// The design driver over a table of scripted steps: each scripted step notes
// its call and the words the driver handed it, and adds an error where a test
// asks for one. The host's progress lines join the same call list, so the
// order of steps and progress is checked as one.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "design/driver/RunDesignCalculation.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignDriverState.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/design/DesignStepArrays.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/RunDriverState.hpp"
#include "tests/common/ReportUnitsFixture.hpp"

namespace pf {
namespace {

using fixtures::ReportUnits;
using Calls = std::vector<std::string>;

// The entries of the step table, in the driver's order, with the names the
// call list uses.
constexpr std::array kSlots = {
    &DesignSteps::startTrace,          &DesignSteps::writeProcessConditions,  &DesignSteps::buildCompositeCurves,
    &DesignSteps::allocateLayerSets,   &DesignSteps::checkRedistribution,     &DesignSteps::determineSections,
    &DesignSteps::writeCompositeTable, &DesignSteps::setBasicParameters,      &DesignSteps::setDpBasis,
    &DesignSteps::setFinHeights,       &DesignSteps::selectFinTypes,          &DesignSteps::setFinPerformance,
    &DesignSteps::setMechanicalSizes,  &DesignSteps::setStreamCodes,          &DesignSteps::determineZones,
    &DesignSteps::setHeaderDiameters,  &DesignSteps::setDistributorTypes,     &DesignSteps::runIteration,
    &DesignSteps::copyScratchFile,     &DesignSteps::writeFinCharacteristics, &DesignSteps::writeFinPerformanceTable,
    &DesignSteps::writeProfiles,       &DesignSteps::writeSavedArrays,        &DesignSteps::writeDesignResults,
    &DesignSteps::writeLayoutChart,    &DesignSteps::copyDesignToGeometry,    &DesignSteps::writeResultsFile,
    &DesignSteps::fillFinRecords,      &DesignSteps::fillResultRecords,       &DesignSteps::buildLayerTypeElements,
};
// Matched to kSlots by index alone, so a new step needs its name at the same position in this
// list. With a name too few the last entry would be a null pointer, from which Step cannot build a
// string.
constexpr std::array<const char*, kSlots.size()> kNames = {"trace",
                                                           "process conditions",
                                                           "composite curves",
                                                           "layer sets",
                                                           "redistribution",
                                                           "sections",
                                                           "composite table",
                                                           "basic parameters",
                                                           "dp basis",
                                                           "fin heights",
                                                           "fin types",
                                                           "fin performance",
                                                           "mechanical sizes",
                                                           "stream codes",
                                                           "zones",
                                                           "header diameters",
                                                           "distributor types",
                                                           "iteration",
                                                           "scratch copy",
                                                           "fin characteristics",
                                                           "fin table",
                                                           "profiles",
                                                           "saved arrays",
                                                           "design results",
                                                           "layout chart",
                                                           "hand-over",
                                                           "results file",
                                                           "fin records",
                                                           "result records",
                                                           "layer types"};

// Every step and progress line of a design without errors and with the
// options of the host path (no fin tables, no saved arrays, design results
// under the chosen number, no zones).
const Calls kFullRun = {"VY3",
                        "trace",
                        "process conditions",
                        "composite curves",
                        "layer sets",
                        "redistribution",
                        "sections",
                        "composite table",
                        "VY4",
                        "basic parameters",
                        "dp basis",
                        "fin heights",
                        "fin types",
                        "fin performance",
                        "mechanical sizes",
                        "stream codes",
                        "header diameters",
                        "distributor types",
                        "VY5",
                        "iteration",
                        "VY6",
                        "scratch copy",
                        "profiles",
                        "design results",
                        "layout chart",
                        "hand-over",
                        "results file",
                        "fin records",
                        "result records",
                        "layer types"};

//! What a step saw when the driver called it.
struct Seen {
    // The values are copied at the moment of the call, before the scripted step changes anything,
    // so later changes by the driver or by other steps do not show here.
    Int runStage = 0;
    Int reportFlag = 0;
    Int errorFlag = 0;
    Int savedFinCount = 0;
    Int arraysSelection = 0;
    Int designNumber = 0;
    // The unit number in the scratch unit's control word, which the driver changes between the
    // design steps and the reports.
    Int thirdUnit = 0;
    // Read from the deck reader's SavedWarnings, a global store and not part of the DesignRun the
    // step receives.
    Int resultsWarningBaseline = 0;
    std::string programName;
};

//! The script of one run and what it recorded.
struct Script {
    // Empty by default, which matches no step name, so no step adds an error.
    std::string errorIn;  //!< the step that adds an error
    Calls calls;
    // Keyed by step name, so a step called twice would keep just its last view; the call list is
    // what shows a repeat.
    std::map<std::string, Seen> seen;
    std::map<std::string, std::string> progressText;
};

// The step table holds plain functions without room for test data, so they reach the running
// test's script through this pointer. It is set from SetUp to TearDown, and a scripted step called
// outside that time would dereference null.
Script* script = nullptr;

// Differs from case 1, where the sizing starts, so a driver that failed to pass on the iteration's
// choice would be caught.
constexpr Int kChosenCase = 2;
// With the 3 fins added by the selection the slot count becomes 7, so a saved count of 4 can come
// only from before the selection.
constexpr Int kFinsOfTheInput = 4;
constexpr Int kFinsSelected = 3;
constexpr Int kAuxiliaryUnit = 19;

// Records first and acts afterwards: what a step changes or counts is visible to the steps after
// it, not in its own record.
void Step(std::size_t k, DesignRun& r) {
    const std::string name = kNames[k];
    script->calls.push_back(name);
    // The values follow the order of the fields in Seen. Most are Int, so a swapped pair would
    // compile and mislabel what was recorded.
    script->seen[name] = {r.runStage,
                          r.reportFlag,
                          r.errorFlag,
                          r.savedFinCount,
                          r.arraysSelection,
                          r.designNumber,
                          r.pc(kPcScratchUnit),
                          deckReaderState.SavedWarnings,
                          std::string(r.header.ProgramName.trimmed())};
    // What the real steps leave for the driver.
    if (name == "composite curves") {
        // Stream 1 becomes 1, stream 2 becomes 0 and the others stay at -1, which gives the
        // caller's copy a pattern it can be checked against.
        designControl.HotColdFlag.fill(-1);
        designControl.HotColdFlag(1) = 1;
        designControl.HotColdFlag(2) = 0;
        // Raises the warnings from 5 to 6 between the two points at which the driver takes its
        // baseline.
        r.status(kRunWarnings) += 1;
    }
    if (name == "fin types") finTypeData.FinSlotCount += kFinsSelected;
    // Stands in for the outcome of the sizing; the driver reads it to number the design in the
    // reports.
    if (name == "iteration") r.header.ChosenCase = kChosenCase;
    // Raises the warnings from 6 to 7 after the second baseline, which must then stay at 6.
    if (name == "distributor types") r.status(kRunWarnings) += 1;
    // Counted after the step has been recorded, so the driver can notice it no earlier than its
    // next check.
    if (name == script->errorIn) r.status(kRunErrors) += 1;
}

// A plain function cannot carry its index as data, so each step gets its own instantiation with
// the index in its type.
template <std::size_t K>
void Scripted(DesignRun& r) {
    Step(K, r);
}

template <std::size_t... K>
DesignSteps MakeScriptedSteps(std::index_sequence<K...>) {
    // Starts with every entry empty. A step that is in DesignSteps but not in kSlots would stay
    // that way and fail when the driver called it.
    DesignSteps steps{};
    ((steps.*kSlots[K] = &Scripted<K>), ...);
    return steps;
}

const DesignSteps kScripted = MakeScriptedSteps(std::make_index_sequence<kSlots.size()>{});

//! The calls of the full run up to and including `last`.
Calls FullRunUpTo(const std::string& last) {
    // A name that is not in the list yields the whole run, so a misspelt one does not fail here.
    // For "fin types" the result has 13 entries, the progress codes VY3 and VY4 among them.
    const auto end = std::find(kFullRun.begin(), kFullRun.end(), last);
    return Calls(kFullRun.begin(), end == kFullRun.end() ? end : end + 1);
}

// Sets up a small design with two streams and runs the driver over the scripted steps. The driver
// works on global stores, so they are reset both before and after each test.
class DesignDriver : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStores();
        // Must precede the installation of the monitor, whose progress function writes through
        // this pointer.
        script = &script_;
        pfbridge::Monitor m;
        m.progress = [](std::string_view code, std::string_view text) {
            script->calls.emplace_back(code);
            // Copied into strings, because the views need not outlive the call.
            script->progressText[std::string(code)] = std::string(text);
        };
        pfbridge::MonitorLink::Install(m);
        // The driver is expected to move this number into the third report unit once the design
        // steps are done.
        programControlBlock.words(kPcbCopyUnit) = kAuxiliaryUnit;
        finTypeData.FinSlotCount = kFinsOfTheInput;
        // The driver should copy this into the design control store, whose own value has just been
        // reset.
        distributorWork.CapSheetThickness = 0.006;
        exchangerBlockData.NumberOfStreams = 2;
        // Filled with -1 so that an entry the driver has not set can be told from the sides 0 and
        // 1.
        streamSides.fill(-1);
        // Warnings from before the design, so that a baseline taken at its start is 5 and cannot
        // be mistaken for an untouched 0.
        status(kRunWarnings) = 5;
        units.pc(kPcRunNumber) = 1;
    }
    void TearDown() override {
        // Takes the progress function out before the script pointer is cleared; the other way
        // round, a progress line in between would write through null.
        pfbridge::MonitorLink::Install(pfbridge::Monitor{});
        script = nullptr;
        ResetStores();
    }
    // A store that the driver, the scripted steps or a test here begins to change has to be added
    // to this list, or its values carry over into the next test.
    static void ResetStores() {
        ResetStore(calculationStreamData);
        ResetStore(calculationOptions);
        ResetStore(programControlBlock);
        ResetStore(deckReaderState);
        ResetStore(designControl);
        ResetStore(designDriverState);
        ResetStore(designStatusWords);
        ResetStore(designStepArrays);
        ResetStore(distributorWork);
        ResetStore(exchangerBlockData);
        ResetStore(finTypeData);
    }

    // Calls the driver with a step table of the test's choice. The results come back in the
    // members streamSides, runStage and status. The default output level of 2 is high enough for
    // the results file to be written.
    void Run(const DesignSteps& steps, Int outputLevel = 2) {
        RunDesignSteps(steps, units.pc, outputLevel, streamSides, runStage, status);
    }

    Script script_;
    ReportUnits units;
    DesignStreamInts streamSides{};
    // Starts one stage early, so that the driver's own move to the main calculation can be seen.
    Int runStage = kRunStagePreliminary;
    RunStatus status{};
};

TEST_F(DesignDriver, AWholeDesignRunsEveryStepInOrderAndHandsOnTheDriversWords) {
    Run(kScripted);

    // Compares steps and progress codes in one list, so a progress line that comes too early or
    // too late fails as well.
    EXPECT_EQ(script_.calls, kFullRun);
    // Each progress text is padded with blanks to 40 characters, and the padding is part of what
    // is compared.
    EXPECT_EQ(script_.progressText["VY3"], "-- set composite hot and cold streams   ");
    EXPECT_EQ(script_.progressText["VY4"], "-- geometry detail - calculation started");
    EXPECT_EQ(script_.progressText["VY5"], "-- main heat transfer calculation begun ");
    EXPECT_EQ(script_.progressText["VY6"], "-- output generation started            ");
    EXPECT_EQ(programControlBlock.words(kPcbProgramCode), kProgramDesign);
    EXPECT_EQ(script_.seen["trace"].programName, "ZEBL1");

    // Run stage 3 up to the sizing, 4 from it on.
    EXPECT_EQ(script_.seen["distributor types"].runStage, kRunStageMainCalculation);
    EXPECT_EQ(script_.seen["iteration"].runStage, kRunStageReturned);
    // Still the stage set before the sizing: the reports that follow do not change it.
    EXPECT_EQ(runStage, kRunStageReturned);

    // The stream sides of the heat balance reach the caller.
    EXPECT_EQ(streamSides(1), 1);
    EXPECT_EQ(streamSides(2), 0);
    // There is no third stream, so its entry keeps the -1.
    EXPECT_EQ(streamSides(3), -1);

    // Results warnings count from the start of the design and again from the
    // geometry set-up; the warnings of later steps leave the baseline alone.
    EXPECT_EQ(script_.seen["process conditions"].resultsWarningBaseline, 5);
    // One more than at the start, for the warning that the composite curves step added.
    EXPECT_EQ(script_.seen["basic parameters"].resultsWarningBaseline, 6);
    EXPECT_EQ(deckReaderState.SavedWarnings, 6);
    // The warning from the distributor types is counted in the status but not in the baseline of
    // 6.
    EXPECT_EQ(status(kRunWarnings), 7);

    EXPECT_EQ(script_.seen["process conditions"].reportFlag, 0);
    EXPECT_EQ(script_.seen["composite table"].errorFlag, 0);
    // The fin performance gets the fins the input defined, not those the
    // selection added.
    EXPECT_EQ(script_.seen["fin performance"].savedFinCount, kFinsOfTheInput);
    EXPECT_EQ(designControl.CapSheetThickness, 0.006);

    // The sizing starts from case 1 at step 0 and no steps of cases 2 to 6.
    EXPECT_EQ(designStepArrays.CurrentStepCase, 0);
    // Case 1 alone starts with a step base of 0, while the other cases carry the marker for no
    // stored steps.
    EXPECT_EQ(designStepArrays.CaseStepBase(1), 0);
    for (Int c = 2; c <= kDesignCaseCapacity; ++c) EXPECT_EQ(designStepArrays.CaseStepBase(c), kNoStoredSteps) << c;
    EXPECT_EQ(designStatusWords.words(kDesignChosenCaseWord), kChosenCase);
    EXPECT_EQ(script_.seen["design results"].designNumber, kChosenCase);
    EXPECT_EQ(script_.seen["layout chart"].designNumber, kChosenCase);

    // The third report unit is the scratch file's during the design steps and
    // the auxiliary listing's for the reports.
    EXPECT_EQ(script_.seen["process conditions"].thirdUnit, ReportUnits::kScratch);
    EXPECT_EQ(script_.seen["profiles"].thirdUnit, kAuxiliaryUnit);
    // The driver does not put the scratch unit back, so a second run in the same test has to
    // restore the word itself if it needs it.
    EXPECT_EQ(units.pc(kPcScratchUnit), kAuxiliaryUnit);
}

struct StopCase {
    const char* label;
    const char* errorIn;  // "" with an error counted before the design
    // The step after which the driver checks, not the one that fails. An error in the layer sets
    // still lets redistribution, sections and the composite table run.
    const char* lastCall;
    // An early stop leaves the main calculation stage; a design that reaches the sizing ends as
    // returned, whatever errors its later steps add.
    Int runStage;
};

// The design stops on the errors counted so far after the process conditions,
// the composite table, the fin types and the fin performance data; errors of
// the later steps, the sizing among them, do not stop it.
const StopCase kStops[] = {
    {"ErrorBeforeTheDesign", "", "process conditions", kRunStageMainCalculation},
    {"ProcessConditions", "process conditions", "process conditions", kRunStageMainCalculation},
    {"HeatBalance", "composite curves", "composite table", kRunStageMainCalculation},
    {"LayerSets", "layer sets", "composite table", kRunStageMainCalculation},
    {"Sections", "sections", "composite table", kRunStageMainCalculation},
    {"BasicParameters", "basic parameters", "fin types", kRunStageMainCalculation},
    {"FinTypes", "fin types", "fin types", kRunStageMainCalculation},
    {"FinPerformance", "fin performance", "fin performance", kRunStageMainCalculation},
    {"MechanicalSizes", "mechanical sizes", "layer types", kRunStageReturned},
    {"DistributorTypes", "distributor types", "layer types", kRunStageReturned},
    {"Sizing", "iteration", "layer types", kRunStageReturned},
    {"Profiles", "profiles", "layer types", kRunStageReturned},
};

// Adds the parameter through WithParamInterface, since DesignDriver already derives from Test and
// TestWithParam would bring in a second Test base.
class DesignDriverStops : public DesignDriver, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DesignDriverStops, AtTheStepsThatCheckForErrors) {
    const StopCase& c = GetParam();
    script_.errorIn = c.errorIn;
    // The empty name triggers no step, so the error is counted here. In this way each case ends
    // with exactly one error.
    if (std::string(c.errorIn).empty()) status(kRunErrors) = 1;
    Run(kScripted);
    EXPECT_EQ(script_.calls, FullRunUpTo(c.lastCall));
    EXPECT_EQ(runStage, c.runStage);
    EXPECT_EQ(status(kRunErrors), 1);
    // A design stopped before the sizing has chosen no case, so the word keeps its reset value.
    if (c.runStage == kRunStageMainCalculation) EXPECT_EQ(designStatusWords.words(kDesignChosenCaseWord), 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, DesignDriverStops, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DesignDriver, TheHeatBalancesErrorIsFlaggedToTheCompositeTable) {
    script_.errorIn = "composite curves";
    Run(kScripted);
    EXPECT_EQ(script_.seen["process conditions"].reportFlag, 0);
    // The flag is derived from the error count after the composite curves step, and the table is
    // still written with the flag set.
    EXPECT_EQ(script_.seen["composite table"].errorFlag, 1);
}

TEST_F(DesignDriver, AnErrorBeforeTheDesignPrintsTheProcessConditionsOnEveryUnitAndStops) {
    // The real trace and process conditions; the rest scripted.
    DesignSteps steps = kScripted;
    // These two entries come from the real step table and write real output, so they no longer add
    // their names to the call list.
    steps.startTrace = BuiltDesignSteps().startTrace;
    steps.writeProcessConditions = BuiltDesignSteps().writeProcessConditions;
    CalculationStreamData& cs = calculationStreamData;
    // The loads of the two streams cancel, -1000 for stream 1 and 1000 for stream 2, which gives
    // the real report step a balanced pair to print.
    for (Int s = 1; s <= 2; ++s) {
        cs.MassFlow(s) = 1.0;
        cs.HeatLoad(s) = s == 1 ? -1000.0 : 1000.0;
    }
    units.pc(kPcReportUnitSystem) = kUnitSystemSI;
    status(kRunErrors) = 1;
    Run(steps);

    // Just the progress line is left: the two real steps are not recorded, and none of the
    // scripted ones was reached.
    EXPECT_EQ(script_.calls, Calls{"VY3"});
    EXPECT_EQ(runStage, kRunStageMainCalculation);
    const std::string heading =
        " **PROC " + std::string(17, '-') + " P R O C E S S   C O N D I T I O N S " + std::string(17, '-');
    for (const Int unit : {ReportUnits::kPrinter, ReportUnits::kColumns, ReportUnits::kScratch}) {
        // Read by fixed unit number, and counted to show that the heading reaches each unit once
        // and not twice.
        const auto lines = units.Lines(unit);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), heading), 1) << "unit " << unit;
    }
}

// One setting of the output options, and how the run must differ from kFullRun and from the words
// the reports normally receive.
struct OptionCase {
    const char* label;
    // Composite loads set to 1 give a report flag of -1. Fin data set to 1 adds the two fin
    // tables, unless the printer unit is 0.
    Int compositeLoads, finData,
        designOptions;  // design output options 1, 2 and 4
    // 1 writes all saved arrays with selection 0, 2 writes selected ones with selection -1, and 0
    // and 3 write none.
    Int arraysFlag;
    Int longitudinalConduction;
    Int printerUnit;
    // At 0 the results file is skipped and the third unit ends as 0 instead of the auxiliary unit.
    Int outputLevel;
    // Expected: the report flag, the calls added to and removed from those of
    // the host path's options, and the words the reports receive.
    Int reportFlag;
    // Added calls must be listed in call order and follow one another directly. Each removed call
    // has to be in kFullRun, because it is looked up there and erased without a check.
    Calls added, removed;
    // With the chosen case 2, design option 0 or 1 passes 2 to the reports and option 2 passes -2.
    // Option 3 drops both reports, and the expected number is then 0.
    Int arraysSelection, designNumber, thirdUnit;
    const char* after;  // the call the added calls follow
};

const OptionCase kOptions[] = {
    {"CompositeLoadsOnEveryUnit",
     1,
     0,
     0,
     0,
     0,
     ReportUnits::kPrinter,
     2,
     -1,
     {},
     {},
     0,
     kChosenCase,
     kAuxiliaryUnit,
     ""},
    {"FinTables",
     0,
     1,
     0,
     0,
     0,
     ReportUnits::kPrinter,
     2,
     0,
     {"fin characteristics", "fin table"},
     {},
     0,
     kChosenCase,
     kAuxiliaryUnit,
     "scratch copy"},
    {"FinTablesNeedThePrinter", 0, 1, 0, 0, 0, 0, 2, 0, {}, {}, 0, kChosenCase, kAuxiliaryUnit, ""},
    {"AllSavedArrays",
     0,
     0,
     0,
     1,
     0,
     ReportUnits::kPrinter,
     2,
     0,
     {"saved arrays"},
     {},
     0,
     kChosenCase,
     kAuxiliaryUnit,
     "profiles"},
    {"SelectedSavedArrays",
     0,
     0,
     0,
     2,
     0,
     ReportUnits::kPrinter,
     2,
     0,
     {"saved arrays"},
     {},
     -1,
     kChosenCase,
     kAuxiliaryUnit,
     "profiles"},
    {"NoSavedArraysForThree", 0, 0, 0, 3, 0, ReportUnits::kPrinter, 2, 0, {}, {}, 0, kChosenCase, kAuxiliaryUnit, ""},
    {"DesignOptionsOne", 0, 0, 1, 0, 0, ReportUnits::kPrinter, 2, 0, {}, {}, 0, kChosenCase, kAuxiliaryUnit, ""},
    {"DesignNumberNegated", 0, 0, 2, 0, 0, ReportUnits::kPrinter, 2, 0, {}, {}, 0, -kChosenCase, kAuxiliaryUnit, ""},
    {"NoDesignResults",
     0,
     0,
     3,
     0,
     0,
     ReportUnits::kPrinter,
     2,
     0,
     {},
     {"design results", "layout chart"},
     0,
     0,
     kAuxiliaryUnit,
     ""},
    {"ZonesWithLongitudinalConduction",
     0,
     0,
     0,
     0,
     1,
     ReportUnits::kPrinter,
     2,
     0,
     {"zones"},
     {},
     0,
     kChosenCase,
     kAuxiliaryUnit,
     "stream codes"},
    {"NoResultsFileBelowOutputLevelOne",
     0,
     0,
     0,
     0,
     0,
     ReportUnits::kPrinter,
     0,
     0,
     {},
     {"results file"},
     0,
     kChosenCase,
     0,
     ""},
};

class DesignDriverOptions : public DesignDriver, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(DesignDriverOptions, ChooseTheReports) {
    const OptionCase& c = GetParam();
    CalculationStreamData& cs = calculationStreamData;
    cs.DesignOutputOptions(kDesignOutputCompositeLoads) = c.compositeLoads;
    cs.DesignOutputOptions(kDesignOutputFinData) = c.finData;
    cs.DesignOutputOptions(kDesignOutputDesignOptions) = c.designOptions;
    calculationOptions.OutputFlags(kOutputFlagArrays) = c.arraysFlag;
    calculationOptions.LongitudinalConduction = c.longitudinalConduction;
    // Replaces the fixture's printer unit; a 0 here is how a case takes the printer away.
    units.pc(kPcPrinterUnit) = c.printerUnit;
    Run(kScripted, c.outputLevel);

    // Apart from the calls the options add or remove, the calls are those of
    // the host path's options; each added call sits in its place.
    Calls expected;
    // Holds the recorded calls without the added ones, which are checked separately for their
    // position further down.
    for (const std::string& call : script_.calls)
        if (std::find(c.added.begin(), c.added.end(), call) == c.added.end()) expected.push_back(call);
    Calls full = kFullRun;
    for (const std::string& call : c.removed) full.erase(std::find(full.begin(), full.end(), call));
    EXPECT_EQ(expected, full);
    if (!c.added.empty()) {
        const auto at = std::find(script_.calls.begin(), script_.calls.end(), c.added.front());
        // The next check reads the call before this one, so the added call must not be the first
        // in the list.
        ASSERT_NE(at, script_.calls.begin());
        EXPECT_EQ(*(at - 1), c.after);
        // Takes as many calls as were added, starting at the first, so "fin characteristics" must
        // be followed at once by "fin table".
        EXPECT_EQ(Calls(at, at + static_cast<std::ptrdiff_t>(c.added.size())), c.added);
    }

    EXPECT_EQ(script_.seen["process conditions"].reportFlag, c.reportFlag);
    // Looking up a step that was not called creates an empty record, so the expected value for a
    // skipped step is 0. A 0 for the saved arrays therefore also fits the case in which all of
    // them are written.
    EXPECT_EQ(script_.seen["saved arrays"].arraysSelection, c.arraysSelection);
    EXPECT_EQ(script_.seen["design results"].designNumber, c.designNumber);
    EXPECT_EQ(script_.seen["layout chart"].designNumber, c.designNumber);
    EXPECT_EQ(units.pc(kPcScratchUnit), c.thirdUnit);
}

INSTANTIATE_TEST_SUITE_P(Options, DesignDriverOptions, ::testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DesignDriver, ALaterRunAfterATracedDesignHasNoEightyColumnListingAndNoTrace) {
    DesignSteps steps = kScripted;
    // The real trace step is needed because it is what sets the trace unit that the second run
    // looks at.
    steps.startTrace = BuiltDesignSteps().startTrace;
    Run(steps);
    EXPECT_EQ(designDriverState.TraceUnit, ReportUnits::kColumns);
    EXPECT_EQ(units.pc(kPcColumnUnit), ReportUnits::kColumns);

    units.pc(kPcRunNumber) = 2;
    // The first run left this word on the auxiliary unit, so it is set back before the second run
    // starts.
    units.pc(kPcScratchUnit) = ReportUnits::kScratch;
    const auto traceLines = units.Lines(ReportUnits::kColumns);  // the first run's trace
    // Makes sure that the first run did write a trace; without one the second run would have no
    // reason to turn the unit off.
    ASSERT_FALSE(traceLines.empty());
    Run(steps);
    // The unit is switched off by negating its number, so the number itself is kept and can be
    // restored.
    EXPECT_EQ(units.pc(kPcColumnUnit), -ReportUnits::kColumns);
    // Accepts 0 as well as a negated unit, since both mean that no trace is written.
    EXPECT_LE(designDriverState.TraceUnit, 0);
}

TEST_F(DesignDriver, TheEightyColumnUnitStaysOnWithoutAnEarlierTraceOrInTheFirstRun) {
    DesignSteps steps = kScripted;
    steps.startTrace = BuiltDesignSteps().startTrace;
    // Run 2 after a design without trace.
    units.pc(kPcRunNumber) = 2;
    // Set by hand in place of a first run: a later run with no trace before it must leave the
    // 80-column unit on.
    designDriverState.TraceUnit = 0;
    Run(steps);
    EXPECT_EQ(units.pc(kPcColumnUnit), ReportUnits::kColumns);
    // Run 1 whatever the trace unit was left at.
    units.pc(kPcRunNumber) = 1;
    // The opposite pair: a trace unit is set, but in run 1 it must not count. The unit is turned
    // off only when a later run and an earlier trace come together.
    designDriverState.TraceUnit = ReportUnits::kColumns;
    Run(steps);
    EXPECT_EQ(units.pc(kPcColumnUnit), ReportUnits::kColumns);
}

}  // namespace
}  // namespace pf
