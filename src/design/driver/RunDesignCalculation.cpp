#include "design/driver/RunDesignCalculation.hpp"

#include <string>
#include <string_view>

#include "services/messages/HostMonitor.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignDriverState.hpp"
#include "stores/design/DesignStatusWords.hpp"
#include "stores/design/DesignStepArrays.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/RunDriverState.hpp"
#include "support/FixedText.hpp"

namespace pf {

namespace {

constexpr Int kFirstRun = 1;
//! The first case of the sizing iteration starts its steps at 0.
constexpr Int kFirstCase = 1;
//! Option values that ask for a report.
constexpr Int kOptionOn = 1;
//! "OUTPUT FLAG (ARRAYS)" 2 and "O/P - DESIGN OPTIONS" 2: the second form of
//! their report (selected arrays, the design number negated).
constexpr Int kOptionSecondForm = 2;
constexpr Int kAllSavedArrays = 0;
constexpr Int kSelectedSavedArrays = -1;

// Sends one progress line: the code and a text blank-padded to 40 characters.
void Progress(const char* code, std::string_view text) {
    const FixedText<40> padded(text);
    SendMonitorMessage(code, kMonitorCodeLength, padded.data(), 40);
}

}  // namespace

void RunDesignCalculation(PrintControl& pc, Int outputLevel, DesignStreamInts& streamSides, Int& runStage,
                          RunStatus& status) {
    RunDesignSteps(BuiltDesignSteps(), pc, outputLevel, streamSides, runStage, status);
}

void RunDesignSteps(const DesignSteps& steps, PrintControl& pc, Int outputLevel, DesignStreamInts& streamSides,
                    Int& runStage, RunStatus& status) {
    const CalculationStreamData& cs = calculationStreamData;
    auto& pcb = programControlBlock.words;
    const auto errorsCounted = [&status] { return status(kRunErrors) > 0; };
    DesignRunHeader header;
    DesignRun run{pc, status, runStage, header};
    run.outputLevel = outputLevel;

    // Stream analysis.
    header.ProgramName = std::string(FindProgramCode(kProgramDesign)->letters) + "1";
    pcb(kPcbProgramCode) = kProgramDesign;
    // After a design run that traced, the later runs of the deck get no
    // 80-column listing and no trace.
    if (pc(kPcRunNumber) > kFirstRun && designDriverState.TraceUnit > 0) pc(kPcColumnUnit) = -pc(kPcColumnUnit);
    Progress("VY3", "-- set composite hot and cold streams");
    runStage = kRunStageMainCalculation;
    steps.startTrace(run);
    deckReaderState.SavedWarnings = status(kRunWarnings);
    run.reportFlag = 0;
    if (cs.DesignOutputOptions(kDesignOutputCompositeLoads) == kOptionOn) run.reportFlag = -1;
    if (errorsCounted()) run.reportFlag = 1;
    steps.writeProcessConditions(run);
    if (errorsCounted()) return;

    // The heat balance's errors stop the design only after the composite table.
    steps.buildCompositeCurves(run);
    streamSides = designControl.HotColdFlag;
    steps.allocateLayerSets(run);
    steps.checkRedistribution(run);
    steps.determineSections(run);
    run.errorFlag = errorsCounted() ? 1 : 0;
    steps.writeCompositeTable(run);
    if (errorsCounted()) return;

    // Geometry set-up.
    Progress("VY4", "-- geometry detail - calculation started");
    deckReaderState.SavedWarnings = status(kRunWarnings);
    steps.setBasicParameters(run);
    steps.setDpBasis(run);
    steps.setFinHeights(run);
    run.savedFinCount = finTypeData.FinSlotCount;
    steps.selectFinTypes(run);
    if (errorsCounted()) return;
    steps.setFinPerformance(run);
    if (errorsCounted()) return;
    designControl.CapSheetThickness = distributorWork.CapSheetThickness;
    steps.setMechanicalSizes(run);
    steps.setStreamCodes(run);
    if (calculationOptions.LongitudinalConduction > 0) steps.determineZones(run);
    steps.setHeaderDiameters(run);
    steps.setDistributorTypes(run);

    // Sizing: its errors do not stop the reports and the hand-over.
    Progress("VY5", "-- main heat transfer calculation begun");
    runStage = kRunStageReturned;
    DesignStepArrays& stepArrays = designStepArrays;
    stepArrays.CurrentStepCase = 0;
    stepArrays.CaseStepBase.fill(kNoStoredSteps);
    stepArrays.CaseStepBase(kFirstCase) = 0;
    steps.runIteration(run);
    designStatusWords.words(kDesignChosenCaseWord) = header.ChosenCase;

    // Reports, hand-over and results file.
    Progress("VY6", "-- output generation started");
    steps.copyScratchFile(run);
    pc(kPcScratchUnit) = outputLevel < 1 ? 0 : pcb(kPcbCopyUnit);
    if (cs.DesignOutputOptions(kDesignOutputFinData) == kOptionOn && pc(kPcPrinterUnit) > 0) {
        steps.writeFinCharacteristics(run);
        steps.writeFinPerformanceTable(run);
    }
    steps.writeProfiles(run);
    const Int arrays = calculationOptions.OutputFlags(kOutputFlagArrays);
    if (arrays == kOptionOn || arrays == kOptionSecondForm) {
        run.arraysSelection = arrays == kOptionOn ? kAllSavedArrays : kSelectedSavedArrays;
        steps.writeSavedArrays(run);
    }
    const Int options = cs.DesignOutputOptions(kDesignOutputDesignOptions);
    if (options <= kOptionSecondForm) {
        run.designNumber = options == kOptionSecondForm ? -header.ChosenCase : header.ChosenCase;
        steps.writeDesignResults(run);
        steps.writeLayoutChart(run);
    }
    steps.copyDesignToGeometry(run);
    if (outputLevel > 0) steps.writeResultsFile(run);
    steps.fillFinRecords(run);
    steps.fillResultRecords(run);
    steps.buildLayerTypeElements(run);
}

}  // namespace pf
