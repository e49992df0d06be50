/*
 * Brings the engine to the state in which the run driver can begin its first run, and prints the
 * package header of a run. StartRun resets the unit control block, the calculation options and the
 * derived stores, checks the output options, opens the unit and work files, and then hands the
 * unit numbers on. The numbers travel from the slot table to the program control block, and from
 * there to the page control and the run's unit list. WriteRunHeader later takes its printer unit
 * from that page control, so StartRun has to come first.
 */
#include "run/StartRun.hpp"

#include "checks/StartupOutputOptions.hpp"
#include "deck/ReadInputDeck.hpp"
#include "run/CalculationStoreResets.hpp"
#include "services/files/UnitFiles.hpp"
#include "services/files/WorkFiles.hpp"
#include "services/items/InputCatalogue.hpp"
#include "services/messages/HostMonitor.hpp"
#include "services/messages/NotBuilt.hpp"
#include "services/reports/PageControl.hpp"
#include "services/reports/ProgramIdentification.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/services/UnitControlBlock.hpp"

namespace pf {

namespace {

// The engine's version and date.
constexpr Int kVersionMajor = 9;
constexpr Int kVersionMinor = 10;
constexpr Int kVersionDay = 22;
constexpr Int kVersionMonth = 7;
constexpr Int kVersionYear = 2016;

constexpr Int kLinesPerPage = 66;
// RunEngine closes the work files with a literal 3, so a change here needs the same change there.
constexpr Int kWorkFileCount = 3;

// The progress texts of the start-up, 40 characters each.
constexpr FixedText<40> kTitleLine{"Tirlo ZazurOvu with QOLM methods"};
constexpr FixedText<40> kTitleUnderline{"      ========"};
constexpr FixedText<40> kStatusReportLine{"== Runtime Status Report"};

// The output level of an output request.
Int OutputLevelOf(Int outputRequest) {
    // RunEngine passes 2, which reaches the last return and gives level 1, as does any other value
    // not tested here, such as 3 or -3.
    if (outputRequest == 0 || outputRequest == -1) return 0;
    if (outputRequest == 1) return -1;
    if (outputRequest == -2) return -2;
    return 1;
}

Int UnitOfSlot(Int slot) { return unitControlBlock.UnitTable(slot).UnitNumber; }

void WriteIdentificationLine(Int unit, Real version, const FixedText<1>& testLetter, const FixedText<6>& code,
                             const FixedText<60>& title) {
    // By Fortran edit rules a version of 9.1 fills its five columns as " 9.10", with the test
    // letter directly behind it.
    WriteRecords(unit, "(5X,A,1X,F5.2,A1,1X,A)", {code, version, testLetter, title});
}

}  // namespace

// The caller clears the message log first, because this function adds its findings to the status
// and never clears it. The program code word, which RunEngine sets beforehand, is not written
// here.
void StartRun(PrintControl& pc, Int outputRequest, Int runMode, RunUnitList& runUnits, RunStatus& status) {
    IntArray1<10> startupOptions{};

    // This reset comes before the assignments below, which it would otherwise wipe out.
    ResetStore(unitControlBlock);
    unitControlBlock.workFileCount = kWorkFileCount;
    unitControlBlock.OutputLevel = OutputLevelOf(outputRequest);
    unitControlBlock.linesPerPage = kLinesPerPage;

    // A reference, so each assignment through it lands in the shared control block.
    auto& pcb = programControlBlock.words;
    pcb(kPcbVersionMajor) = kVersionMajor;
    pcb(kPcbVersionMinor) = kVersionMinor;
    pcb(kPcbVersionDay) = kVersionDay;
    pcb(kPcbVersionMonth) = kVersionMonth;
    pcb(kPcbVersionYear) = kVersionYear;
    pcb(kPcbTestBuild) = 0;

    // The program's identification record; no later step reads it.
    Real version = 0.0;
    FixedText<1> testLetter;
    FixedText<6> code;
    FixedText<60> title;
    IntArray1<10> date{};
    SetProgramIdentification(version, testLetter, code, title, date);

    SendMonitorLine(kTitleLine.data(), kTitleLine.size());
    SendMonitorLine(kTitleUnderline.data(), kTitleUnderline.size());
    SendMonitorMessage("VY0", kMonitorCodeLength, kStatusReportLine.data(), kStatusReportLine.size());

    Real realFill = NotGivenReal;
    Int integerFill = 0;
    ResetCalculationOptions(realFill, integerFill);
    ResetDerivedStores(realFill, integerFill);
    RunStep(status, [] { BuildInputCatalogue(); });

    Int debugOption = 0;
    Int outputFileOption = 0;
    RunStep(status, [&] { CheckStartupOutputOptions(runMode, debugOption, outputFileOption, startupOptions); });
    // The option checks log their warnings with the first run's messages, so
    // the run counts them too. Their errors do not stop the run: a rejected
    // option keeps its default.
    status(kRunWarnings) += startupOptions(kRunWarnings);

    // No slot's unit number is read before this call, since the block holding the table was reset
    // above.
    ManageUnitFiles(0, 0, status);
    if (runMode == kRunModeBatch || runMode == kRunModeImport) {
        // The deck's first run title: a report holding that record alone is
        // one this engine wrote, which the run may replace.
        const Int deck = UnitOfSlot(kSlotInputDeck);
        // The deck is opened just to fetch its title and closed again. The title has to be stored
        // before the loop below opens the reports, and the deck is opened afresh for reading after
        // them.
        ManageUnitFiles(1, deck, status);
        unitControlBlock.FirstRunTitle = FirstRunTitleRecord(deck);
        ManageUnitFiles(-1, deck, status);
    }
    for (Int slot : {kSlotPrinter, kSlotShortListing, kSlotAuxiliary, kSlotResults, kSlotScratch, kSlotMessageText})
        ManageUnitFiles(1, UnitOfSlot(slot), status);
    // These two files are opened on request only, yet their unit numbers go into runUnits either
    // way. A number there does not prove an open file, and RunStages tests the unit before it
    // writes.
    if (outputFileOption == kOutputFileGeneratedDeck) ManageUnitFiles(1, UnitOfSlot(kSlotGeneratedDeck), status);
    if (outputFileOption == kOutputFileProcessStream) ManageUnitFiles(1, UnitOfSlot(kSlotProcessStream), status);
    if (runMode == kRunModeBatch || runMode == kRunModeImport) ManageUnitFiles(1, UnitOfSlot(kSlotInputDeck), status);

    ManageWorkFiles(1, 0, unitControlBlock.workFileCount, 0, status);

    pcb(kPcbPrinterUnit) = UnitOfSlot(kSlotPrinter);
    pcb(kPcbColumnUnit) = UnitOfSlot(kSlotShortListing);
    pcb(kPcbCopyUnit) = UnitOfSlot(kSlotAuxiliary);
    pcb(kPcbResultsUnit) = UnitOfSlot(kSlotResults);
    pcb(kPcbFinBankUnit) = UnitOfSlot(kSlotFinBank);
    pcb(kPcbScratchUnit) = UnitOfSlot(kSlotScratch);
    pcb(kPcbInputUnit) = UnitOfSlot(kSlotInputDeck);
    pcb(kPcbLinesPerPage) = unitControlBlock.linesPerPage;

    pc(kPcPrinterUnit) = pcb(kPcbPrinterUnit);
    pc(kPcColumnUnit) = pcb(kPcbColumnUnit);
    pc(kPcLinesPerPage) = pcb(kPcbLinesPerPage);
    pc(kPcFinBankUnit) = pcb(kPcbFinBankUnit);
    pc(kPcScratchUnit) = pcb(kPcbScratchUnit);
    pc(kPcResultsUnit) = pcb(kPcbResultsUnit);
    pc(kPcInputUnit) = pcb(kPcbInputUnit);
    pc(kPcCopyUnit) = pcb(kPcbCopyUnit);
    // A request below 2 blanks the printer and column units in the page control alone; the control
    // block and runUnits keep the real numbers. WriteRunHeader then finds unit 0 and prints
    // nothing.
    if (outputRequest < 2) {
        pc(kPcPrinterUnit) = 0;
        pc(kPcColumnUnit) = 0;
    }

    pcb(kPcbSpareWord) = 0;

    runUnits(kRunUnitInput) = pcb(kPcbInputUnit);
    runUnits(kRunUnitPrinter) = pcb(kPcbPrinterUnit);
    runUnits(kRunUnitColumn) = pcb(kPcbColumnUnit);
    runUnits(kRunUnitCopy) = pcb(kPcbCopyUnit);
    runUnits(kRunUnitFinBank) = pcb(kPcbFinBankUnit);
    runUnits(kRunUnitResults) = pcb(kPcbResultsUnit);
    runUnits(kRunUnitScratch) = pcb(kPcbScratchUnit);
    runUnits(kRunUnitGeneratedDeck) = UnitOfSlot(kSlotGeneratedDeck);
    runUnits(kRunUnitProcessStream) = UnitOfSlot(kSlotProcessStream);
    runUnits(kRunUnitSpare) = 0;
}

void WriteRunHeader(PrintControl& pc) {
    const Int unit = pc(kPcPrinterUnit);
    // Run numbers other than 1 print no header, so a deck with several runs does not repeat it for
    // run 2.
    if (unit < 1 || pc(kPcRunNumber) != 1) return;

    // The 10 equals the records written below: three blank, the heading, two blank, and two
    // identification lines with a blank after each (3 + 1 + 2 + 4). Keep them in step when adding
    // a package.
    AdvancePage(pc, 10);
    for (int i = 0; i < 3; ++i) WriteLine(unit, "");
    WriteLine(unit, "     THIS PROGRAM CONTAINS THE FOLLOWING QOLM STANDARD PACKAGES:");
    WriteLine(unit, "");
    WriteLine(unit, "");

    Real version = 0.0;
    FixedText<1> testLetter;
    FixedText<6> code;
    FixedText<60> title;
    SetPropertyPackageIdentification(version, testLetter, code, title);
    WriteIdentificationLine(unit, version, testLetter, code, title);
    WriteLine(unit, "");
    // The same four variables are filled again, so the first package's line must be written before
    // this call.
    SetZak40InterfaceIdentification(version, testLetter, code, title);
    WriteIdentificationLine(unit, version, testLetter, code, title);
    WriteLine(unit, "");
}

}  // namespace pf
