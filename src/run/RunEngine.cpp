// The run driver and its entry routines.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "deck/DeckImport.hpp"
#include "deck/DeckWriters.hpp"
#include "deck/PropertyBankLineFiler.hpp"
#include "deck/PropertyInputStore.hpp"
#include "deck/ReadInputDeck.hpp"
#include "design/driver/RunDesignCalculation.hpp"
#include "geometry/GeometryPreprocessing.hpp"
#include "run/CalculationStoreResets.hpp"
#include "run/CheckInputData.hpp"
#include "run/ClearInputItemStore.hpp"
#include "run/EntryRoutines.hpp"
#include "run/StartRun.hpp"
#include "services/files/UnitFiles.hpp"
#include "services/files/WorkFiles.hpp"
#include "services/messages/HostMonitor.hpp"
#include "services/messages/HostNotices.hpp"
#include "services/messages/ListRunMessages.hpp"
#include "services/messages/NotBuilt.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/messages/StopRequest.hpp"
#include "services/messages/WriteRunSummary.hpp"
#include "services/reports/DumpArrayModel.hpp"
#include "services/units/UnitsOfMeasure.hpp"
#include "simulation/solver/NetworkSolver.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/interface/EngineNameArea.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/RunDriverState.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/services/FileNameSlots.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/UnitControlBlock.hpp"
#include "stores/simulation/SimulationResultsView.hpp"
#include "streams/StreamSetUp.hpp"

namespace pf {

namespace {

// Sends one progress line: the code and a text blank-padded to 40 characters.
void Progress(const char* code, std::string_view text) {
    const FixedText<40> padded(text);
    SendMonitorMessage(code, kMonitorCodeLength, padded.data(), 40);
}

bool ErrorsCounted(const RunStatus& status) { return status(kRunErrors) > 0; }

constexpr std::string_view kNoRunNotice =
    "the input deck holds no complete run (a START line, its data lines and an EXEC line)";

// How the stages of one run ended.
enum class RunEnd {
    EndOfRun,   // go on to the run's status line and listing
    LeaveLoop,  // no more runs: close down
    Stopped,    // the host asked the stop: status line and listing, then close down
};

// Ends the run as stopped at the user's request, as an error, so that the
// host never takes a stopped run for a complete one.
void MarkRunStopped(RunStatus& status) {
    runDriverState.runStopped = 1;
    RecordMessage(msg::RunStopped, status);
}

// The host's stop request (`Stop`, from any thread), looked at between the
// stages of a run; the long steps within a stage look at it themselves
// (`HonourStopRequest`).
bool StopBetweenStages(RunStatus& status) {
    if (!StopRequestSet()) return false;
    MarkRunStopped(status);
    return true;
}

// A deck that could not be opened (missing, no regular file, larger than the
// engine reads) is named with why, and nothing of it is run.
bool DeckNotOpened(RunStatus& status) {
    if (unitControlBlock.UnitTable(kSlotInputDeck).UnitOpen == 1) return false;
    const std::string deck(fileNameSlots.names(kNameInput).trimmed());
    const std::string line = deck + ": the input deck " + UnreadableFileReason(deck) + "; nothing was run";
    SendMonitorLine(line.data(), static_cast<Int>(line.size()));
    RecordMessage(msg::InputDeckNotRead, status);
    return true;
}

// Reads the next run of the deck. False when there is none to go on with (the
// deck could not be read, or ended before any run), the reason logged.
bool ReadDeckRun(Int runMode, Int& deckRuns) {
    RunDriverState& d = runDriverState;
    PrintControl& pc = d.printControl;
    RunStatus& st = d.status;
    Int& programCode = programControlBlock.words(kPcbProgramCode);
    if (deckRuns == 0 && d.deckControl == kDeckAtStart && DeckNotOpened(st)) return false;
    programControlBlock.words(kPcbInputUnit) = pc(kPcInputUnit);
    RunStep(st, [&] {
        ReadInputDeck(pc, programControlBlock.words(kPcbInputUnit), d.deckControl, calculationOptions.RunType, st);
    });
    if (!ErrorsCounted(st) && deckReaderState.DeckProgramCode > 0) {
        programCode = deckReaderState.DeckProgramCode;
        FillProgramName(programCode, d.programName);
    }
    if (d.deckControl == kDeckFinished) {
        // A deck that ends before any run (empty, no control lines, no
        // START or no EXEC) is an error, never a run that went well.
        if (deckRuns > 0) return true;
        RecordMessage(msg::DeckHoldsNoRun, st);
        SendMonitorLine(kNoRunNotice.data(), static_cast<Int>(kNoRunNotice.size()));
        return false;
    }
    ++deckRuns;
    // A run of nothing but its control lines is an error, not a run of defaults.
    if (deckReaderState.RunDataLines == 0) RecordMessage(msg::DeckRunWithoutData, st, std::llabs(pc(kPcRunNumber)));
    if (runMode == kRunModeImport) {
        // An import takes the first run: the runs after it are counted, a
        // change run that a CHANGE line has opened included.
        const bool changeOpened = d.deckControl == kDeckInChange || d.deckControl == kDeckInContinued;
        const Int left = CountRunsLeftInDeck(programControlBlock.words(kPcbInputUnit)) + (changeOpened ? 1 : 0);
        if (left > 0) RecordMessage(msg::DeckRunsNotImported, st, left, left + 1);
    }
    return true;
}

// The run's stages from the deck to the main calculation. `deckRuns` counts
// the runs the deck reader has returned in this call of the driver.
RunEnd RunStages(Int runMode, Int& deckRuns) {
    RunDriverState& d = runDriverState;
    PrintControl& pc = d.printControl;
    RunStatus& st = d.status;
    Int& programCode = programControlBlock.words(kPcbProgramCode);
    Int outputRequest = 2;
    const bool deckMode = runMode == kRunModeBatch || runMode == kRunModeImport;

    if (StopBetweenStages(st)) return RunEnd::Stopped;
    if (deckMode && !ReadDeckRun(runMode, deckRuns)) return RunEnd::EndOfRun;
    // A deck run read with errors is skipped. (Host runs read no deck; what the
    // start-up logged does not keep their input checks from running.)
    if (deckMode && ErrorsCounted(st)) return RunEnd::EndOfRun;
    if (runMode == kRunModeBatch && d.deckControl == kDeckAtStart) return RunEnd::EndOfRun;
    if (d.deckControl == kDeckFinished) return RunEnd::LeaveLoop;

    if (deckMode) {
        if (StopBetweenStages(st)) return RunEnd::Stopped;
        RunStep(st, [&] {
            NormaliseStreamCodes(programCode);
            ImportDeckIntoItemStore(pc, runMode, st);
            // The deck writer writes the input as the deck gave it, without
            // what the checks add.
            TakeInputAsGiven();
        });
        // A batch run never calculates with input items the reader could not
        // take: they would be taken as omitted (an import hands the host what
        // it has, with message 70 naming the lines).
        const DeckReaderState& dr = deckReaderState;
        if (runMode == kRunModeBatch && dr.Findings.DataLinesWithLostValues > 0)
            RecordMessage(msg::DeckRunWithLostValues, st, dr.Findings.DataLinesWithLostValues,
                          dr.Findings.FirstDataLineWithLostValues, dr.Findings.FirstDataFileLineWithLostValues);
        if (runMode == kRunModeImport) {
            ListRunMessages(1, 0);
            return RunEnd::LeaveLoop;
        }
        if (StopBetweenStages(st)) return RunEnd::Stopped;
    }

    WriteRunHeader(pc);
    Progress(kMonitorProgress, "-- checking user input data");
    CheckInputData(programCode, st);
    // Host runs name the program from the checked program code, so that no name
    // of an earlier import carries over.
    FillProgramName(programCode, d.programName);
    if (runMode == kRunModeCheck) return RunEnd::LeaveLoop;

    d.runStage = kRunStageInputChecks;
    if (ErrorsCounted(st)) return RunEnd::EndOfRun;
    if (StopBetweenStages(st)) return RunEnd::Stopped;
    d.runStage = kRunStagePreliminary;
    Progress(kMonitorProgress, "-- processing geometry data");

    if (programCode != kProgramDesign) {
        RunStep(st, [&] { PrepareSideLayout(st); });
        if (ErrorsCounted(st)) return RunEnd::EndOfRun;
        RunStep(st, [&] { BuildAxialPositionLists(st); });
        if (ErrorsCounted(st)) return RunEnd::EndOfRun;
        RunStep(st, [&] { PrepareStreamGeometry(st); });
        if (ErrorsCounted(st)) return RunEnd::EndOfRun;
        RunStep(st, [&] {
            SelectReportPoints();
            PrepareBlockGeometry();
        });
        if (ErrorsCounted(st)) return RunEnd::EndOfRun;
    }

    RunStep(st, [&] {
        TransferInputToCalculation(programCode);
        if (programCode != kProgramDesign) PrepareDistributorGeometry(st);
        DumpArrayModel(kArrayModelDumpUnit, kDumpAllInput);
    });
    if (ErrorsCounted(st)) return RunEnd::EndOfRun;
    if (StopBetweenStages(st)) return RunEnd::Stopped;
    if (runMode == kRunModeBatch || runMode == kRunModeImport) {
        RunStep(st, [&] {
            WriteInputListing(pc, 0, finTypeData.FinSlotCount, arrayModel.Ioption(kIoptionDistributorOption),
                              arrayModel.Ioption(kIoptionStreamCount), arrayModel.IgeomPF(kIgeomPFCrossflowPasses),
                              d.programName);
        });
    }

    Progress(kMonitorProgress, "-- processing properties data");
    d.savedErrors = st(kRunErrors);
    deckReaderState.SavedWarnings = st(kRunWarnings);
    programControlBlock.words(kPcbScratchUnit) = pc(kPcScratchUnit);
    // The property stage counts from zero; the counts before it are added back after.
    st.fill(0);
    RunStep(st, [&] {
        // The package re-reads bank entries through the deck's own line filer.
        PropertyBankLineFiler bankFiler(pc);
        SetUpStreamProperties(pc, programControlBlock.words(kPcbScratchUnit), d.programName,
                              calculationOptions.PropertyOutputMode, calculationOptions.ReportUnitSystem,
                              deckReaderState.PropertyPressures, bankFiler, st);
    });
    st(kRunErrors) += d.savedErrors;
    st(kRunWarnings) += deckReaderState.SavedWarnings;
    if (ErrorsCounted(st)) return RunEnd::EndOfRun;
    if (StopBetweenStages(st)) return RunEnd::Stopped;

    d.dumpLevel = arrayModel.Ioption(kIoptionDebugOption);
    d.deckOption = arrayModel.Ioption(kIoptionOutputFile);
    if (d.deckOption == kOutputFileGeneratedDeck) {
        Int ok = 0;
        TestUnitWritable(d.runUnits(kRunUnitGeneratedDeck), ok);
        if (ok == 1) RunStep(st, [&] { WriteInputDeck(programCode, 1, d.runUnits(kRunUnitGeneratedDeck)); });
    } else if (d.deckOption == kOutputFileProcessStream) {
        for (Int s = 1; s <= ArrayModel::MaxStreams; ++s) {
            d.processStreamTable(kProcessStreamMassFlow, s) = arrayModel.Astream(kAstreamMassFlow, s);
            d.processStreamTable(kProcessStreamHeatLoad, s) = arrayModel.Astream(kAstreamHeatLoad, s);
            for (Int k = 1; k <= kEndQuantities; ++k) {
                d.processStreamTable(kProcessStreamInlet + k - 1, s) = arrayModel.ApThx(k, kInletEnd, s);
                d.processStreamTable(kProcessStreamOutlet + k - 1, s) = arrayModel.ApThx(k, kOutletEnd, s);
            }
        }
        Int ok = 0;
        TestUnitWritable(d.runUnits(kRunUnitProcessStream), ok);
        if (ok == 1)
            RunStep(st, [&] {
                WriteProcessStreamFile(arrayModel.Ioption(kIoptionStreamCount), d.runUnits(kRunUnitProcessStream),
                                       d.processStreamTable, simulationResultsView().StreamNames);
            });
    }

    Progress(kMonitorProgress, "-- beginning main calculation");
    d.runStage = kRunStageMainCalculation;
    if (programCode == kProgramStopAfterInput || programCode == kProgramStopAfterGeometry ||
        programCode == kProgramStopAfterProperties) {
        // No main calculation.
    } else if (programCode == kProgramDesign) {
        RunStep(st, [&] {
            SetUpStreams(st);
            DumpArrayModel(kArrayModelDumpUnit, kDumpStreams);
            TransferDesignInputToCalculation(programCode);
            RunDesignCalculation(pc, outputRequest, d.designStreamWords, d.runStage, st);
            Progress(kMonitorProgress, "-- generating output data");
        });
    } else {
        RunStep(st, [&] {
            InitialiseNetworkModel(d.dumpLevel, st);
            BuildNetworkTopology(st);
            InitialiseNetworkSolution(st);
            DumpArrayModel(kArrayModelDumpUnit, kDumpStreams);
            if (!ErrorsCounted(st)) {
                SolveNetwork(st);
                Progress(kMonitorProgress, "-- generating output data");
                if (arrayModel.OptionFlags(kOptionFlagsResultsMode) == kResultsFull) {
                    BuildSimulationResultGrid(st);
                    DumpArrayModel(kArrayModelDumpUnit, kDumpResults);
                }
            }
        });
    }
    d.runStage = kRunStageReturned;
    // A stop asked during the main calculation makes this run a stopped run:
    // one final status, naming the stop (the solver has said at which
    // iteration it stopped, message 413), and the deck's later runs unread.
    if (StopRequestSet()) {
        d.runStopped = 1;
        return RunEnd::Stopped;
    }
    return RunEnd::EndOfRun;
}

// Sends the run's final status ("VY9") and keeps it, with how the run ended,
// as the last run's: the engine object hands the ending to the host.
void SendRunStatus(RunEnding ending, std::string_view text) {
    RunDriverState& d = runDriverState;
    d.runStatusText = text;
    d.runEnding = static_cast<Int>(ending);
    SendMonitorMessage("VY9", kMonitorCodeLength, d.runStatusText.data(), 40);
}

// Without its name in the private temporary directory the engine has nowhere
// to keep its work files and (for the host's runs) its reports: the run stops
// before anything is opened, never falling back to the current folder.
bool StoppedWithoutTemporaryDirectory() {
    if (!fileNameSlots.names(kNameSecond).trimmed().empty()) return false;
    std::string problem;
    TemporaryInputName(problem);
    if (problem.empty()) problem = "the engine was given no name in the private temporary directory";
    problem += "; nothing was run";
    SendMonitorLine(problem.data(), static_cast<Int>(problem.size()));
    SendRunStatus(RunEnding::NoTemporaryDirectory, kNoTemporaryDirectoryStatus);
    return true;
}

void CopyEngineNames(const FixedText<255>& input, const FixedText<255>& second, bool inputIsDefaultName) {
    fileNameSlots.names(kNameInput) = input;
    fileNameSlots.inputIsDefaultName = inputIsDefaultName ? 1 : 0;
    fileNameSlots.names(kNameSecond) = second;
    fileNameSlots.names(kNameEngineDirectory) = engineNameArea.engineDirectory;
}

}  // namespace

RunEnding RunEndingOf(const RunStatus& status, Int savedWarnings) {
    if (status(kRunErrors) > 0) return RunEnding::Errors;
    return status(kRunWarnings) > savedWarnings ? RunEnding::ResultsWarnings : RunEnding::Succeeded;
}

FixedText<40> BuildRunStatusText(const RunStatus& status, Int savedWarnings) {
    FixedText<40> text;
    switch (RunEndingOf(status, savedWarnings)) {
        case RunEnding::Errors: {
            text = std::string(kErrorsStatus) + "     errors";
            char digits[8];
            if (status(kRunErrors) > 999)
                std::snprintf(digits, sizeof digits, "***");
            else
                std::snprintf(digits, sizeof digits, "%3lld", static_cast<long long>(status(kRunErrors)));
            text.place(19, std::string_view(digits, 3));
            break;
        }
        case RunEnding::ResultsWarnings: text = kResultsWarningsStatus; break;
        default: text = kSucceededStatus; break;
    }
    return text;
}

// The end of a run: summary, stage error line, status text.
void EndRun(Int runMode) {
    RunDriverState& d = runDriverState;
    PrintControl& pc = d.printControl;
    RunStatus& st = d.status;

    if (d.dumpLevel == kDebugOutputOn) {
        programControlBlock.words(kPcbCopyUnit) = pc(kPcCopyUnit);
        if (d.runStage <= kRunStagePreliminary)
            CopyScratchFile(programControlBlock.words(kPcbScratchUnit), programControlBlock.words(kPcbCopyUnit));
        pc(kPcScratchUnit) = pc(kPcCopyUnit);
        Int code = kSummaryCompleted;
        if (d.runStage == kRunStageInputChecks) code = kSummaryInputErrors;
        if (d.runStage == kRunStagePreliminary) code = kSummaryPreliminaryErrors;
        if (d.runStage >= kRunStageMainCalculation && st(kRunErrors) != d.savedErrors) code = kSummaryCalculationErrors;
        if (runMode == kRunModeBatch || runMode == kRunModeExecute) WriteRunSummary(pc, code, st, d.runSummaryCounter);
    }

    // A stopped run names the stop, not the errors of the stage it ended in.
    if (d.runStopped == 1) {
        SendRunStatus(RunEnding::Stopped, kStoppedStatus);
        return;
    }
    if (d.runStage == kRunStageInputChecks) Progress("VY2", "-- error(s) in input data");
    if (d.runStage == kRunStagePreliminary) Progress("VY4", "-- error(s) in preliminary calculations");

    SendRunStatus(RunEndingOf(st, deckReaderState.SavedWarnings),
                  BuildRunStatusText(st, deckReaderState.SavedWarnings).view());
}

void RunImportMode() {
    CopyEngineNames(engineNameArea.importName, engineNameArea.defaultName, false);
    RunEngine(kRunModeImport);
}

void RunCheckMode() {
    CopyEngineNames(engineNameArea.defaultName, engineNameArea.defaultName, true);
    RunEngine(kRunModeCheck);
}

void RunExecuteMode() {
    CopyEngineNames(engineNameArea.defaultName, engineNameArea.defaultName, true);
    RunEngine(kRunModeExecute);
}

void RunBatchMode(const RunEndedCall& runEnded) {
    CopyEngineNames(engineNameArea.importName, engineNameArea.defaultName, false);
    RunEngine(kRunModeBatch, runEnded);
}

void RunEngine(Int runMode, const RunEndedCall& runEnded) {
    RunDriverState& d = runDriverState;
    PrintControl& pc = d.printControl;
    RunStatus& st = d.status;

    d.runEnding = static_cast<Int>(RunEnding::NotEnded);
    if (StoppedWithoutTemporaryDirectory()) return;

    const Int outputRequest = 2;
    programControlBlock.words(kPcbProgramCode) = kProgramMultiStream;
    d.deckControl = kDeckAtStart;
    if (runMode == kRunModeBatch) ClearInputItemStore();

    // The call starts with an empty log; the start-up's findings go into it.
    ClearMessageLog(st);
    StartRun(pc, outputRequest, runMode, d.runUnits, st);

    calculationOptions.RunType = 0;
    calculationOptions.ReportUnitSystem = kUnitSystemSIAbsolute;
    d.runSummaryCounter = 0;
    pc(kPcRunNumber) = 0;
    Progress(kMonitorProgress, "-- processing user input data");

    Int deckRuns = 0;
    for (bool firstRun = true;; firstRun = false) {
        // What the start-up logged (a report file that could not be opened, a
        // step not in this build) belongs to the first run: it is listed and
        // counted there, not wiped before anyone saw it.
        if (!firstRun) {
            ClearMessageLog(st);
            // A further run of a deck calculates from its own input only.
            if (runMode == kRunModeBatch) ResetStoresBetweenDeckRuns();
        }
        d.savedErrors = 0;
        deckReaderState.SavedWarnings = 0;
        pc(kPcLineCount) = 0;
        pc(kPcPageNumber) = 0;
        pc(kPcReportUnitSystem) = calculationOptions.ReportUnitSystem;
        // A run that ends before its input checks (deck errors) reports as a
        // run with input errors, with the debug option as the start-up checked it.
        d.runStage = kRunStageInputChecks;
        d.runStopped = 0;
        d.dumpLevel = arrayModel.Ioption(kIoptionDebugOption);

        d.designStreamWords.fill(-1);

        const Int runsBefore = deckRuns;
        // A stop the host asked for within a stage ends the run where it was.
        RunEnd end = RunEnd::Stopped;
        try {
            end = RunStages(runMode, deckRuns);
        } catch (const StopRequested&) {
            MarkRunStopped(st);
        }
        // A stop met where no step looked at it ends the run all the same.
        if (end == RunEnd::EndOfRun && d.runStopped == 0 && StopBetweenStages(st)) end = RunEnd::Stopped;
        if (end == RunEnd::LeaveLoop) break;
        // A report that has lost records (a full disk) is an error of this run.
        CheckOutputFiles(st);
        EndRun(runMode);
        ListRunMessages(1, d.dumpLevel);
        // The stores hold this run's results until the next run resets them.
        if (runEnded && deckRuns > runsBefore) runEnded();
        // A stop ends the deck too: its later runs are not read. An import
        // takes the first run whatever became of it.
        if (end == RunEnd::Stopped || runMode == kRunModeImport || d.deckControl == kDeckAtStart ||
            d.deckControl == kDeckFinished)
            break;
    }

    if ((runMode == kRunModeBatch || runMode == kRunModeExecute) && d.dumpLevel == kDebugOutputOn)
        WriteRunSummary(pc, kSummaryEndOfInput, st, d.runSummaryCounter);
    const Int errorsBeforeClosing = st(kRunErrors);
    // What the reports still hold reaches their files before any is put in
    // place, so that a loss shows now rather than with some reports placed.
    if (d.runStopped == 0) CheckOutputFiles(st);
    // The reports of a stopped run are incomplete: the previous complete
    // reports under their names are kept, and the new ones are dropped. So
    // are those of a run that another run kept off one of its reports, or
    // that lost records of one: the set under the reports' names stays one
    // run's.
    if (d.runStopped == 1 || unitControlBlock.ReportsBlocked == 1 || unitControlBlock.ReportsLost == 1)
        numberedUnits.AbandonAll();
    ManageUnitFiles(-1, 0, st);
    ManageWorkFiles(-1, 0, 3, 0, st);
    // Records lost when the files were closed change the outcome the host was
    // told: it gets the status again.
    if (st(kRunErrors) > errorsBeforeClosing)
        SendRunStatus(RunEndingOf(st, deckReaderState.SavedWarnings),
                      BuildRunStatusText(st, deckReaderState.SavedWarnings).view());
}

}  // namespace pf
