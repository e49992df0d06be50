/*
 * Checks how a run starts up: StartRun clears the input and result stores, fills the control
 * block, the print control and the unit list, opens the report, work and reference files, and
 * reads the output options. SetUp first fills the file name slots and the program code, because
 * the names of the opened files derive from them. Input items have to be stored after the exchange
 * area is reset and before StartRun, which turns them into options. Cases then read the shared
 * stores and the unit table directly. TearDown closes the files and unlinks the monitor, as both
 * outlast a single case.
 */
#include "run/StartRun.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "platform/Platform.hpp"
#include "services/files/UnitFiles.hpp"
#include "services/files/WorkFiles.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/ProgramIdentification.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/design/DesignCaseStore.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/run/ProgramControlBlock.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/services/FileNameSlots.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/UnitControlBlock.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

using fixtures::ReadLines;
using fixtures::ScratchDirectory;
using fixtures::WriteWholeFile;

// A start-up in a directory of its own: the default input name, the second
// name and an engine directory holding a message-text file.
class StartRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every case starts from input no other case left behind.
        ResetExchangeArea();
        // The message-text file must exist before StartRun, which opens it on unit 67 from the
        // engine directory.
        std::filesystem::create_directory(dir_.path() / "engine");
        WriteWholeFile(dir_ / "engine/VurizIdiVozadid.txt", " message texts\n");
        fileNameSlots.names(kNameInput) = dir_ / "FNAME.VYI";
        fileNameSlots.names(kNameSecond) = dir_ / "FNAME.VYI";
        fileNameSlots.names(kNameEngineDirectory) = dir_ / "engine";
        fileNameSlots.inputIsDefaultName = 1;                              // the host's own default name
        programControlBlock.words(kPcbProgramCode) = kProgramMultiStream;  // as the run driver sets it
        ClearMessageLog(status_);

        // The monitor keeps code and text as an untrimmed pair, so padding blanks are part of what
        // the cases compare. The callback captures the fixture, which is why TearDown has to
        // unlink it.
        pfbridge::Monitor monitor;
        monitor.progress = [this](std::string_view code, std::string_view text) {
            progress_.emplace_back(std::string(code), std::string(text));
        };
        pfbridge::MonitorLink::Install(monitor);
    }
    void TearDown() override {
        // Closing reports into a status of its own, leaving status_ untouched. The two managers
        // run before CloseAll, which then closes whatever is still open on a numbered unit.
        RunStatus ignored{};
        ManageUnitFiles(-1, 0, ignored);
        ManageWorkFiles(-1, 0, 3, 0, ignored);
        numberedUnits.CloseAll();
        pfbridge::MonitorLink::Install(pfbridge::Monitor{});
    }

    // The process id goes between the stem and the ending: in process 1234, ".VYL" gives
    // FNAME1234.VYL. Two processes sharing a directory therefore write different report files.
    std::string Named(const std::string& ending) const {
        return dir_ / ("FNAME" + std::to_string(CurrentProcessId()) + ending);
    }

    ScratchDirectory dir_;
    PrintControl pc_{};
    RunUnitList units_{};
    RunStatus status_{};
    std::vector<std::pair<std::string, std::string>> progress_;
};

TEST_F(StartRunTest, ASecondCallStartsFromClearedStoresAndKeepsTheKeptWords) {
    // The last elements of two arrays, and a program control block word that
    // belongs to a writer elsewhere.
    constexpr Int kLastDistribItem = decltype(ArrayModel::Distrib)::Extent1;
    // The extents are taken from the array types, so the case still reaches the last element if an
    // array changes size.
    constexpr Int kLastFinCode = decltype(ArrayModel::FinCodeTable)::Extent1;
    constexpr Int kWordOfAnotherWriter = kPcbSpareWord + 1;
    // What a first call left behind, beyond every count of that run.
    arrayModel.Ioption(kIoptionStreamCount) = 2;
    // The leftovers sit at stream 20 while the stream count is 2. A start-up that cleared only as
    // far as the counts would leave them for a later, larger run to pick up.
    arrayModel.Distrib(kLastDistribItem, 4, 20) = 5.0;
    arrayModel.FinCodeTable(kLastFinCode, 20) = 7;
    simulationResults().LayerPointResults(15, 2001, 21) = 280.0;
    simulationResults().StreamNames(20) = "Hot gas";
    gridCounts.words(kGridAxialPoints) = 40;
    designCaseStore.LastSavedCase = 4;
    calculationStreamData.MassFlow(20) = 3.0;
    // Words the start-up keeps.
    programControlBlock.words(kWordOfAnotherWriter) = 11;
    programControlBlock.words(kPcbPrinterUnit) = 99;
    deckReaderState.PropertyPressures(3) = 2.5e5;
    // Set next to words that survive, but this one is cleared: the check after the call expects 0.
    deckReaderState.DeckProgramCode = kProgramDesign;
    deckStore.DeckTitle = "KEPT TITLE";
    streamLayoutInput.FinCorrelationWord = 2;
    calculationStreamData.SpecifiedProcessData(1, 1) = 1.25;

    StartRun(pc_, 2, kRunModeExecute, units_, status_);

    // Cleared means different things by type: integer words go to 0, while reals and names go to
    // the not-given mark, so that a real 0.0 stays distinguishable from a value nobody supplied.
    EXPECT_EQ(arrayModel.Ioption(kIoptionStreamCount), 0);
    EXPECT_EQ(arrayModel.Distrib(kLastDistribItem, 4, 20), NotGivenReal);
    EXPECT_EQ(arrayModel.FinCodeTable(kLastFinCode, 20), 0);
    EXPECT_EQ(simulationResults().LayerPointResults(15, 2001, 21), NotGivenReal);
    EXPECT_TRUE(simulationResults().StreamNames(20).IsNotGiven());
    EXPECT_EQ(gridCounts.words(kGridAxialPoints), 0);
    EXPECT_EQ(designCaseStore.LastSavedCase, 0);
    EXPECT_EQ(calculationStreamData.MassFlow(20), NotGivenReal);
    EXPECT_EQ(deckReaderState.DeckProgramCode, 0);

    EXPECT_EQ(programControlBlock.words(kWordOfAnotherWriter), 11);
    // Kept although the program code in the same store was cleared, so the deck reader state must
    // not be reset as a whole.
    EXPECT_EQ(deckReaderState.PropertyPressures(3), 2.5e5);
    EXPECT_EQ(deckStore.DeckTitle, "KEPT TITLE");
    EXPECT_EQ(streamLayoutInput.FinCorrelationWord, 2);
    EXPECT_EQ(calculationStreamData.SpecifiedProcessData(1, 1), 1.25);
}

TEST_F(StartRunTest, FillsTheControlRecordsAndOpensTheReportAndWorkFiles) {
    StartRun(pc_, 2, kRunModeExecute, units_, status_);

    const auto& w = programControlBlock.words;
    // Copies the first 17 words into a vector, so a mismatch prints the complete record instead of
    // one word.
    const std::vector<Int> control(w.data(), w.data() + 17);
    // The record opens with day, month and year, 22, 7, 2016. Further on come the unit numbers
    // that the files below are opened on, among them 16, 17, 19, 62 and 68, and the page length of
    // 66 lines.
    EXPECT_EQ(control, (std::vector<Int>{22, 7, 2016, 1, 9, 10, 0, 15, 51, 16, 17, 19, 62, 68, 66, 0, 0}));
    const std::vector<Int> print(pc_.data(), pc_.data() + 12);
    // Repeats units of the control block in an order of its own: printer unit 16 and column unit
    // 17 come first, then the page length. Code that indexes one record with the other's positions
    // would pick the wrong unit.
    EXPECT_EQ(print, (std::vector<Int>{16, 17, 66, 0, 0, 0, 0, 51, 68, 62, 15, 19}));
    const std::vector<Int> units(units_.data(), units_.data() + 10);
    EXPECT_EQ(units, (std::vector<Int>{15, 16, 17, 19, 51, 62, 68, 21, 22, 0}));
    // An output request of 2 becomes level 1. Requests of 1 and -2 become -1 and -2 in a later
    // case.
    EXPECT_EQ(unitControlBlock.OutputLevel, 1);
    EXPECT_EQ(unitControlBlock.linesPerPage, 66);
    EXPECT_EQ(unitControlBlock.workFileCount, 3);

    // The report files are named after the input name with the process id in it.
    const std::pair<Int, std::string> opened[] = {{16, "VYL"}, {17, "VYT"}, {19, "VYV"},
                                                  {62, "VYF"}, {68, "VYE"}, {31, "VYP"}};
    for (const auto& [unit, extension] : opened) {
        EXPECT_TRUE(numberedUnits.IsOpen(unit)) << unit;
        EXPECT_EQ(numberedUnits.PathOf(unit), Named("." + extension)) << unit;
    }
    // The scratch file beside the second name carries the process id as well.
    EXPECT_EQ(numberedUnits.PathOf(32), Named(".VYIPROPAD.VY"));
    // The reference file keeps its plain name without a process id, because it is opened where it
    // lies and not created for the run.
    EXPECT_EQ(numberedUnits.PathOf(67), dir_ / "engine/VurizIdiVozadid.txt");
    // Being in the unit list does not mean being open: these four are listed, yet the input deck
    // on 15 waits for an import and the generated deck on 21 for its output option.
    for (Int unit : {15, 21, 22, 51}) EXPECT_FALSE(numberedUnits.IsOpen(unit)) << unit;
}

TEST_F(StartRunTest, BuildsTheCatalogueAndChecksTheOutputOptions) {
    StartRun(pc_, 2, kRunModeExecute, units_, status_);

    const std::vector<std::pair<std::string, std::string>> expected = {
        {" ", "Tirlo ZazurOvu with QOLM methods        "},
        {" ", "      ========                          "},
        {"VY0", "== Runtime Status Report                "},
    };
    // Exactly three lines, in this order and padded to 40 characters. The VY1 lines of a run must
    // not come from the start-up.
    EXPECT_EQ(progress_, expected);
    EXPECT_EQ(status_(kRunErrors), 0);
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_EQ(inputCatalogue.index(204), 331);
    // With no item given, both options end at a definite off or none value, so later code need not
    // handle a not-given option.
    EXPECT_EQ(arrayModel.Ioption(kIoptionDebugOption), kDebugOutputOff);
    EXPECT_EQ(arrayModel.Ioption(kIoptionOutputFile), kOutputFileNone);
    // No output file asked for: neither optional output file is opened.
    EXPECT_FALSE(numberedUnits.IsOpen(21));
    EXPECT_FALSE(numberedUnits.IsOpen(22));
}

TEST_F(StartRunTest, AGeneratedDeckAskedForOpensItsUnit) {
    // Stored before the call, because StartRun reads the item to decide which optional file to
    // open. The value 1 opens unit 21 and leaves 22 closed.
    StoreItemValue(1, 6, 11, 1, 1.0);  // item 027.6: write a generated input deck
    StartRun(pc_, 2, kRunModeExecute, units_, status_);
    EXPECT_EQ(arrayModel.Ioption(kIoptionOutputFile), kOutputFileGeneratedDeck);
    EXPECT_TRUE(numberedUnits.IsOpen(21));
    EXPECT_FALSE(numberedUnits.IsOpen(22));
}

// The output options are accepted with a warning for a debug level of 1 and for
// either output file. The start-up's messages belong to the first run: each
// warning logged there is counted in the run's status too.
TEST_F(StartRunTest, WarningsOfTheOutputOptionsCountInTheRunsStatus) {
    // Each option contributes its own warning, so debug level 1 together with an output file gives
    // 2. The not-given value stands for an item the user left out and gives none.
    struct Case {
        const char* label;
        Real debugLevel;  //!< item 027.5
        Real outputFile;  //!< item 027.6
        Int warnings;
    };
    const Case cases[] = {
        {"defaults", NotGivenReal, NotGivenReal, 0},
        {"debug level 1", 1.0, NotGivenReal, 1},
        {"process-stream file", NotGivenReal, 3.0, 1},
        {"both", 1.0, 1.0, 2},
    };
    for (const auto& c : cases) {
        // Items, log and status are all cleared on every pass; a warning left from the pass before
        // would be added to the next count.
        ResetExchangeArea();
        ClearMessageLog(status_);
        status_.fill(0);
        StoreItemValue(1, 5, 11, 1, c.debugLevel);
        StoreItemValue(1, 6, 11, 1, c.outputFile);
        StartRun(pc_, 2, 3, units_, status_);
        EXPECT_EQ(status_(kRunWarnings), c.warnings) << c.label;
        EXPECT_EQ(status_(kRunErrors), 0) << c.label;
        // Counts the warnings in the log separately from the status, so a message that is logged
        // but not counted, or counted but not logged, shows up. Log positions start at 1.
        Int logged = 0;
        for (Int p = 1; p <= messageLog.entryCount; ++p) logged += messageLog.severities(p) == kSeverityWarning;
        EXPECT_EQ(logged, c.warnings) << c.label;
        RunStatus ignored{};
        // TearDown comes after the last pass, so each pass closes the files it opened before the
        // next StartRun opens them again.
        ManageUnitFiles(-1, 0, ignored);
        ManageWorkFiles(-1, 0, 3, 0, ignored);
    }
}

TEST_F(StartRunTest, AnOutputRequestBelowTwoSwitchesThePrintedReportsOff) {
    // A request of 1 sets the printer and column units in the print control to 0, while the unit
    // list goes on naming unit 16. Whether to print has to be read from the print control, not
    // from the list.
    StartRun(pc_, 1, kRunModeExecute, units_, status_);
    EXPECT_EQ(pc_(kPcPrinterUnit), 0);
    EXPECT_EQ(pc_(kPcColumnUnit), 0);
    EXPECT_EQ(unitControlBlock.OutputLevel, -1);
    EXPECT_EQ(units_(2), 16);  // the unit list still names the printer unit

    // Called again without closing anything in between: whatever the first call left, the printer
    // unit must not be open after a request of -2.
    StartRun(pc_, -2, kRunModeExecute, units_, status_);
    EXPECT_EQ(unitControlBlock.OutputLevel, -2);
    EXPECT_FALSE(numberedUnits.IsOpen(16));
    EXPECT_EQ(unitControlBlock.UnitTable(kSlotMessageText).UnitOpen, 1);  // reference files still open
}

TEST_F(StartRunTest, AnImportOpensTheInputDeckWhenItExists) {
    WriteWholeFile(dir_ / "RUN.DAT", "001 START\n");
    fileNameSlots.names(kNameInput) = dir_ / "RUN.DAT";
    // Marks the name as one chosen by the user. The deck is then opened under exactly that name,
    // with no process id added.
    fileNameSlots.inputIsDefaultName = 0;
    StartRun(pc_, 2, kRunModeImport, units_, status_);
    EXPECT_EQ(numberedUnits.PathOf(15), dir_ / "RUN.DAT");
    // The short listing of RUN.DAT would be RUN.DAT itself: it is RUN.DATT instead.
    EXPECT_EQ(numberedUnits.PathOf(17), dir_ / "RUN.DATT");
    // The content is unchanged, which shows that no listing was written over the deck it was named
    // after.
    EXPECT_EQ(fixtures::ReadWholeFile(dir_ / "RUN.DAT"), "001 START\n");

    // The call before left unit 15 open on RUN.DAT. A missing deck must leave the unit closed, or
    // the reader would go on with the previous deck.
    fileNameSlots.names(kNameInput) = dir_ / "MISSING.DAT";
    StartRun(pc_, 2, kRunModeImport, units_, status_);
    EXPECT_EQ(unitControlBlock.UnitTable(kSlotInputDeck).UnitOpen, 0);
    EXPECT_FALSE(numberedUnits.IsOpen(15));
}

TEST_F(StartRunTest, ProgramIdentificationOfTheStartUp) {
    StartRun(pc_, 2, kRunModeExecute, units_, status_);
    Real version = 0.0;
    FixedText<1> letter;
    FixedText<6> code;
    FixedText<60> title;
    // Filled with 5 beforehand, so the zeros expected behind the date show that all ten words are
    // written, not just the first three.
    IntArray1<10> date{FillWith, 5};
    SetProgramIdentification(version, letter, code, title, date);
    EXPECT_DOUBLE_EQ(version, 9.10);
    EXPECT_EQ(letter, " ");
    EXPECT_EQ(code, "DARV  ");
    EXPECT_EQ(title, "QOLM  MULTI-STREAM  PLATE-FIN  EXCHANGER  PROGRAM ");
    const std::vector<Int> words(date.data(), date.data() + 10);
    // The order here is year, month, day, the reverse of the 22, 7, 2016 in the control block.
    EXPECT_EQ(words, (std::vector<Int>{2016, 7, 22, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(StartRunTest, TheRunHeaderListsTheStandardPackagesOnTheFirstRunOnly) {
    StartRun(pc_, 2, kRunModeExecute, units_, status_);
    WriteRunHeader(pc_);  // run number 0 on the host paths: nothing
    // The header depends on the run number: 0 and 2 add nothing and 1 writes the package list, so
    // a deck of several runs carries it once.
    pc_(kPcRunNumber) = 1;
    WriteRunHeader(pc_);
    pc_(kPcRunNumber) = 2;
    WriteRunHeader(pc_);
    // Closes the printer unit so that its lines are in the file before it is read back.
    numberedUnits.Close(16);

    // The ten lines fit on the fresh page, so no page header comes first.
    const std::vector<std::string> expected = {
        "",
        "",
        "",
        "     THIS PROGRAM CONTAINS THE FOLLOWING QOLM STANDARD PACKAGES:",
        "",
        "",
        "     PPP     7.00  QOLM Physical Property Package" + std::string(30, ' '),
        "",
        "     ZAK40   0.00  DUMMY QOLM / ZAK40 INTERFACE" + std::string(32, ' '),
        "",
    };
    EXPECT_EQ(ReadLines(Named(".VYL")), expected);
    // The ten lines of run 1 are the whole count. The calls for run numbers 0 and 2 must not
    // advance it, or later page breaks would come too early.
    EXPECT_EQ(pc_(kPcLineCount), 10);
}

}  // namespace
}  // namespace pf
