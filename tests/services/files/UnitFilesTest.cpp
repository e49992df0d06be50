/*
 * Runs ManageUnitFiles on real files in a scratch directory: 0 fills the unit table, 1 opens a
 * unit and -1 closes one, or all of them when the unit is 0. The fixture puts the input name and
 * engine directory into shared stores, and the tests read the result from numberedUnits, the unit
 * table, the path statuses and the message log. Since those stores outlive a test, the fixture
 * sets them up again before each one and closes the units after it. A further group calls the
 * first-record tests directly; they tell the engine's own files from others.
 */
#include "run/ClearInputItemStore.hpp"
#include "services/files/UnitFiles.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "platform/Platform.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/services/FileNameSlots.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/UnitControlBlock.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

using fixtures::ReadWholeFile;
using fixtures::ScratchDirectory;
using fixtures::WriteWholeFile;

class UnitFilesTest : public ::testing::Test {
protected:
    // The engine directory is made before ManageUnitFiles runs the fill, and the output level and
    // title are set after it, so these two hold the test's values whatever the fill writes.
    // SetInput changes the input slot alone; the second name stays case.VYI in tests that pick
    // another input.
    void SetUp() override {
        ClearInputItemStore();
        ClearMessageLog(status_);
        std::filesystem::create_directory(dir_.path() / "engine");
        SetInput("case.VYI");
        fileNameSlots.names(kNameSecond) = dir_ / "case.VYI";
        fileNameSlots.names(kNameEngineDirectory) = dir_ / "engine";
        ManageUnitFiles(0, 0, status_);
        unitControlBlock.OutputLevel = 1;
        unitControlBlock.FirstRunTitle = "";
        fileNameSlots.inputIsDefaultName = 0;
    }
    // The monitors some tests install hold a reference to a vector local to the test body, so an
    // empty monitor must take their place before later code reports progress.
    void TearDown() override {
        numberedUnits.CloseAll();
        pfbridge::MonitorLink::Install(pfbridge::Monitor{});
    }

    void SetInput(const std::string& name) { fileNameSlots.names(kNameInput) = dir_ / name; }
    // Positions as the tests use them: 1 the fin data bank, 2 the case file, 3 the process-stream
    // file, 4 the generated deck.
    void SetHostPath(Int position, const std::string& path) { exchangeArea.hostFilePaths.texts(position) = path; }
    // Values met below: 0 no finding, 1 an existing file is named, 4 the file name is settled, 6
    // the path was looked up and not used.
    Int PathStatus(Int position) const { return exchangeArea.hostFilePaths.statuses(position); }
    // The numbers of the logged messages, in log order.
    static std::vector<Int> Logged() {
        std::vector<Int> numbers;
        for (Int k = 1; k <= messageLog.entryCount; ++k) numbers.push_back(messageLog.numbers(k));
        return numbers;
    }

    ScratchDirectory dir_;
    RunStatus status_{};
};

// ---- File names ------------------------------------------------------------

struct NameCase {
    // The name generator of the suite returns this label, and GoogleTest takes only letters,
    // digits and underscores there, with no label used twice in a suite.
    const char* label;
    const char* input;
    Int unit;
    const char* expected;      //!< "#" stands for the process id
    bool extended;             //!< the name had to be kept apart from the input
    bool hostDefault = false;  //!< the input is the host's own default name (a check or an execution)
};

// Units 16, 17, 19, 62 and 68 put their letter in place of the last character: case.VYI becomes
// case.VYL for unit 16. Units 22 and 21 replace the whole extension, giving case.RBQ and
// case_.GXD. Where the result would equal the input apart from letter case, the ending is added
// instead: unit 17 would turn case.txt into case.txT, which counts as the same name, so the file
// is case.txtT.
const NameCase kNameCases[] = {
    {"PrinterFile", "case.VYI", 16, "case.VYL", false},
    {"ShortListingFile", "case.VYI", 17, "case.VYT", false},
    {"AuxiliaryListingFile", "case.VYI", 19, "case.VYV", false},
    {"ResultsFile", "case.VYI", 62, "case.VYF", false},
    {"ScratchFile", "case.VYI", 68, "case.VYE", false},
    {"ProcessStreamFile", "case.VYI", 22, "case.RBQ", false},
    {"GeneratedDeckFile", "case.VYI", 21, "case_.GXD", false},
    {"DefaultNameTakesTheProcessId", "FNAME.VYI", 16, "FNAME#.VYL", false, true},
    {"ProcessIdAlsoInTheDeckNames", "FNAME.VYI", 21, "FNAME#_.GXD", false, true},
    {"ADeckNamedLikeTheDefaultTakesNoProcessId", "FNAME.VYI", 16, "FNAME.VYL", false},
    {"OtherLetterCaseTakesNoProcessId", "fname.vyi", 16, "fname.vyL", false},
    {"ShortNameTakesNoProcessId", "NAME.VYI", 16, "NAME.VYL", false},
    {"ShortNameInASubFolder", "runs/7", 16, "runs/L", false},
    {"ExtensionlessNameInASubFolder", "a/b/x", 17, "a/b/T", false},
    {"InputEndingInTheListingLetter", "RUN.DAT", 17, "RUN.DATT", true},
    {"InputEndingInTheLetterOfAnotherCase", "case.txt", 17, "case.txtT", true},
    {"InputEndingInTheAuxiliaryLetter", "x.csv", 19, "x.csvV", true},
    {"InputEndingInThePrinterLetter", "RUN.DAL", 16, "RUN.DALL", true},
    {"InputNamedLikeTheScratchFile", "deck.e", 68, "deck.eE", true},
    {"InputNamedLikeAProcessStreamFile", "x.rbq", 22, "x.rbq.RBQ", true},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

// WithParamInterface is used rather than TestWithParam because UnitFilesTest already derives from
// testing::Test, and a second Test base would make the fixture ambiguous.
class UnitFileNameTest : public UnitFilesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(UnitFileNameTest, NamesTheFileAfterTheInputAndNeverAsTheInput) {
    const NameCase& c = GetParam();
    SetInput(c.input);
    // With process id 4711 and this flag set, FNAME.VYI gives FNAME4711.VYL; the same name with
    // the flag at 0 gives FNAME.VYL, so the spelling alone does not bring the id in.
    fileNameSlots.inputIsDefaultName = c.hostDefault ? 1 : 0;
    std::filesystem::create_directories(std::filesystem::path(dir_ / c.input).parent_path());
    WriteWholeFile(dir_ / c.input, "001 START\n");
    ManageUnitFiles(1, c.unit, status_);

    std::string expected = c.expected;
    if (const auto hash = expected.find('#'); hash != std::string::npos)
        expected.replace(hash, 1, std::to_string(CurrentProcessId()));
    ASSERT_TRUE(numberedUnits.IsOpen(c.unit));
    EXPECT_EQ(numberedUnits.PathOf(c.unit), dir_ / expected);
    EXPECT_FALSE(NamesSameFile(numberedUnits.PathOf(c.unit), dir_ / c.input));

    // Writing and closing carries the output through to its final place, so an output that shared
    // the input's name would show as changed input text.
    numberedUnits.WriteRecord(c.unit, "report line");
    numberedUnits.Close(c.unit);
    EXPECT_EQ(ReadWholeFile(dir_ / c.input), "001 START\n");  // the input is never touched
    // Adding to the name is worth exactly one note, with the unit number as its first integer
    // parameter; a name made in the usual way logs nothing.
    if (c.extended) {
        ASSERT_EQ(messageLog.entryCount, 1);
        EXPECT_EQ(messageLog.numbers(1), msg::OutputNameExtended.number);
        EXPECT_EQ(messageLog.severities(1), kSeverityNote);
        EXPECT_EQ(messageLog.integerParameters(1, 1), c.unit);
    } else {
        EXPECT_EQ(messageLog.entryCount, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, UnitFileNameTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The first open stores the name with the id back into the input slot, and the second derives from
// that. With id 4711 the slot holds FNAME4711.VYI and unit 17 gets FNAME4711.VYT; adding the id on
// each call would give FNAME47114711.VYT.
TEST_F(UnitFilesTest, TheProcessIdGoesIntoTheInputNameOnce) {
    SetInput("FNAME.VYI");
    fileNameSlots.inputIsDefaultName = 1;
    ManageUnitFiles(1, 16, status_);
    ManageUnitFiles(1, 17, status_);
    const std::string withId = dir_ / ("FNAME" + std::to_string(CurrentProcessId()) + ".VYI");
    EXPECT_EQ(fileNameSlots.names(kNameInput).trimmed(), withId);
    EXPECT_EQ(numberedUnits.PathOf(17), dir_ / ("FNAME" + std::to_string(CurrentProcessId()) + ".VYT"));
}

TEST_F(UnitFilesTest, TheInputDeckIsTheInputNameItself) {
    SetInput("RUN.DAT");
    WriteWholeFile(dir_ / "RUN.DAT", "001 START\n");
    ManageUnitFiles(1, 15, status_);
    EXPECT_EQ(numberedUnits.PathOf(15), dir_ / "RUN.DAT");
    EXPECT_EQ(unitControlBlock.UnitTable(kSlotInputDeck).UnitOpen, 1);
}

// ---- Reference files -------------------------------------------------------

TEST_F(UnitFilesTest, ReferenceFilesOpenOnlyWhenTheyExist) {
    ManageUnitFiles(1, 67, status_);
    EXPECT_FALSE(numberedUnits.IsOpen(67));
    // The fill sets this slot's availability to 1, so the 0 comes from the open that found no
    // file. The sum checked at the end also covers this call: a missing text file raises neither
    // errors nor warnings.
    EXPECT_EQ(unitControlBlock.UnitTable(kSlotMessageText).UnitAvailable, 0);
    EXPECT_EQ(unitControlBlock.UnitTable(kSlotMessageText).UnitOpen, 0);

    ManageUnitFiles(0, 0, status_);
    WriteWholeFile(dir_ / "engine/VurizIdiVozadid.txt", "texts\n");
    ManageUnitFiles(1, 67, status_);
    EXPECT_EQ(numberedUnits.PathOf(67), dir_ / "engine/VurizIdiVozadid.txt");
    EXPECT_EQ(unitControlBlock.UnitTable(kSlotMessageText).UnitAvailable, 1);
    EXPECT_EQ(unitControlBlock.UnitTable(kSlotMessageText).UnitOpen, 1);
    EXPECT_EQ(status_(kRunErrors) + status_(kRunWarnings), 0);
}

// Only a regular file within the engine's size limit is read, links followed:
// a device, a FIFO or a folder never holds the run, and says why.
struct ReferenceCase {
    const char* label;
    Int unit;                                       //!< 15 the deck (the input name), 51 the host's fin data bank
    // A plain function pointer, which the captureless lambdas in the table convert to. The file
    // cannot be made in the table itself, because each test has a scratch directory of its own
    // that exists only while the test runs.
    std::string (*plant)(const ScratchDirectory&);  //!< makes the file, returns its name
    const char* why;                                //!< UnreadableFileReason, "" when it is read
};

// /dev/zero has no end, so reading it whole would never finish; that is why the kind of file must
// be checked before its contents are read.
const ReferenceCase kReferenceCases[] = {
    {"DeviceAsTheBank", 51, [](const ScratchDirectory&) { return std::string("/dev/zero"); }, "is not a regular file"},
    {"FolderAsTheBank", 51,
     [](const ScratchDirectory& d) {
         std::filesystem::create_directory(d.path() / "bank");
         return d / "bank";
     },
     "is a folder, not a file"},
    {"FifoAsTheDeck", 15,
     [](const ScratchDirectory& d) {
         // By default, opening a FIFO for reading waits until a writer appears, and none comes
         // here, so a missing check would show as a hanging test.
         EXPECT_EQ(::mkfifo((d / "deck.dat").c_str(), 0600), 0);
         return d / "deck.dat";
     },
     "is not a regular file"},
    {"DeckOverTheSizeLimit", 15,
     [](const ScratchDirectory& d) {
         WriteWholeFile(d / "deck.dat", "");
         // resize_file sets the length without writing the contents, here one byte beyond the
         // limit; the next case, at exactly the limit, is read, so the bound is inclusive.
         std::filesystem::resize_file(d / "deck.dat", static_cast<std::uintmax_t>(kLargestReadFile) + 1);
         return d / "deck.dat";
     },
     "is larger than the 16 MiB the engine reads"},
    {"DeckAtTheSizeLimit", 15,
     [](const ScratchDirectory& d) {
         WriteWholeFile(d / "deck.dat", "");
         std::filesystem::resize_file(d / "deck.dat", static_cast<std::uintmax_t>(kLargestReadFile));
         return d / "deck.dat";
     },
     ""},
    {"LinkToADeck", 15,
     [](const ScratchDirectory& d) {
         WriteWholeFile(d / "real.dat", "001 START\n");
         std::filesystem::create_symlink(d / "real.dat", d / "deck.dat");
         return d / "deck.dat";
     },
     ""},
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.label; }

class ReferenceFileTest : public UnitFilesTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ReferenceFileTest, IsReadOnlyWhenARegularFileWithinTheLimit) {
    const ReferenceCase& c = GetParam();
    const std::string name = c.plant(dir_);
    if (c.unit == 15) SetInput(std::filesystem::path(name).filename().string());
    if (c.unit == 51) SetHostPath(1, name);
    // The bank beside the engine is present in each case, so where unit 51 stays closed it is by
    // decision and not for want of a fallback.
    WriteWholeFile(dir_ / "engine/FinData.txt", "bank\n");
    ManageUnitFiles(1, c.unit, status_);

    const bool read = *c.why == '\0';
    EXPECT_EQ(UnreadableFileReason(name) == c.why, !read) << UnreadableFileReason(name);
    if (c.unit == 15) {
        EXPECT_EQ(numberedUnits.IsOpen(15), read);
        EXPECT_EQ(unitControlBlock.UnitTable(kSlotInputDeck).UnitOpen, read ? 1 : 0);
        return;
    }
    // The host's bank was looked up and not used: the one beside the engine is
    // read when the host's is no file; a device stays unread (error 171 follows).
    EXPECT_EQ(PathStatus(1), 6);
    const bool folder = std::filesystem::is_directory(name);
    EXPECT_EQ(numberedUnits.PathOf(51), folder ? dir_ / "engine/FinData.txt" : "");
    EXPECT_EQ(Logged(), folder ? std::vector<Int>{msg::FinBankPathMissing.number} : std::vector<Int>{});
}

INSTANTIATE_TEST_SUITE_P(Files, ReferenceFileTest, ::testing::ValuesIn(kReferenceCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(UnitFilesTest, TheFinDataBankBesideTheEngineWithoutAHostPath) {
    std::vector<std::string> lines;
    pfbridge::Monitor monitor;
    monitor.progress = [&](std::string_view, std::string_view text) { lines.emplace_back(text); };
    pfbridge::MonitorLink::Install(monitor);
    // An engine directory given as the data bank's own name is used once, not twice.
    fileNameSlots.names(kNameEngineDirectory) = dir_ / "engine/FinData.txt";
    WriteWholeFile(dir_ / "engine/FinData.txt", "bank\n");

    ManageUnitFiles(1, 51, status_);
    EXPECT_EQ(numberedUnits.PathOf(51), dir_ / "engine/FinData.txt");
    EXPECT_EQ(lines, std::vector<std::string>{"-- Fin Data Bank Opened"});
    // The host gave no path for the bank: no finding (status 0), and no error,
    // since nothing the host named is missing.
    EXPECT_EQ(PathStatus(1), 0);
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_EQ(status_(kRunErrors), 0);
}

// The open succeeds and an error is still counted: the run has a bank, but not the one the host
// named. In the test before, no host path means status 0 and an empty log.
TEST_F(UnitFilesTest, AHostFinDataBankPathNamingNoFileIsError188AndTheEngineBankIsUsed) {
    WriteWholeFile(dir_ / "engine/FinData.txt", "bank\n");
    SetHostPath(1, dir_ / "missing-bank.txt");
    ManageUnitFiles(1, 51, status_);
    EXPECT_EQ(numberedUnits.PathOf(51), dir_ / "engine/FinData.txt");
    EXPECT_EQ(PathStatus(1), 6);
    EXPECT_EQ(Logged(), std::vector<Int>{msg::FinBankPathMissing.number});
    EXPECT_EQ(status_(kRunErrors), 1);
}

TEST_F(UnitFilesTest, AHostFinDataBankPathThatExistsIsUsed) {
    WriteWholeFile(dir_ / "bank.txt", "bank\n");
    WriteWholeFile(dir_ / "case.pfx", "case\n");
    SetHostPath(1, dir_ / "bank.txt");
    SetHostPath(2, dir_ / "case.pfx");
    SetHostPath(3, dir_ / "missing.rbq");
    ManageUnitFiles(1, 51, status_);
    EXPECT_EQ(numberedUnits.PathOf(51), dir_ / "bank.txt");
    EXPECT_EQ(PathStatus(1), 4);
    EXPECT_EQ(PathStatus(2), 1);  // names an existing file
    // The path at position 3 names no file, yet its status stays 0, because it is looked up when
    // unit 22 is opened and that does not happen here. Position 2 gets its status from the opening
    // of unit 51.
    EXPECT_EQ(PathStatus(3), 0);
    EXPECT_EQ(messageLog.entryCount, 0);
}

// ---- Host paths of the process-stream file and the generated deck ----------

TEST_F(UnitFilesTest, ProcessStreamAndDeckFilesFallBackToTheCaseFileThenTheInputName) {
    // No path of its own: the name from the input name, status 4.
    ManageUnitFiles(1, 22, status_);
    EXPECT_EQ(numberedUnits.PathOf(22), dir_ / "case.RBQ");
    EXPECT_EQ(PathStatus(3), 4);
    // A path of its own that names no file is looked up and not used (status
    // 6), and the host is told so; the file takes the engine's name.
    std::vector<std::string> lines;
    pfbridge::Monitor monitor;
    monitor.progress = [&](std::string_view, std::string_view text) { lines.emplace_back(text); };
    pfbridge::MonitorLink::Install(monitor);
    SetHostPath(3, dir_ / "missing.rbq");
    ManageUnitFiles(1, 22, status_);
    EXPECT_EQ(numberedUnits.PathOf(22), dir_ / "case.RBQ");
    EXPECT_EQ(PathStatus(3), 6);
    EXPECT_EQ(lines, std::vector<std::string>{dir_ / "missing.rbq" +
                                              ": the process-stream file named by the host does not exist; not used;"
                                              " the engine names the file itself"});
    SetHostPath(3, "");

    // A case file that exists: its name with the extension replaced.
    std::filesystem::create_directory(dir_.path() / "host");
    WriteWholeFile(dir_ / "host/plant.pfx", "case\n");
    SetHostPath(2, dir_ / "host/plant.pfx");
    // Unit 22 is still open from the call above. Opening it again lets the earlier file go and
    // works the name out anew, so PathOf moves from case.RBQ to host/plant.RBQ without a close
    // between.
    ManageUnitFiles(1, 22, status_);
    ManageUnitFiles(1, 21, status_);
    EXPECT_EQ(numberedUnits.PathOf(22), dir_ / "host/plant.RBQ");
    // From a case file the generated deck takes the plain name plant.VYI; from the input name it
    // would be case_.GXD, with the underscore.
    EXPECT_EQ(numberedUnits.PathOf(21), dir_ / "host/plant.VYI");

    // Its own path that exists wins.
    WriteWholeFile(dir_ / "streams.txt", "");
    // The case file at position 2 is still set, so this fixes the order: a path of its own that
    // exists, then the case file, then the input name. The planted file is empty and is taken all
    // the same.
    SetHostPath(3, dir_ / "streams.txt");
    ManageUnitFiles(1, 22, status_);
    EXPECT_EQ(numberedUnits.PathOf(22), dir_ / "streams.txt");
    EXPECT_EQ(PathStatus(3), 4);
    EXPECT_EQ(messageLog.entryCount, 0);
}

// The process-stream file and the generated deck replace a three-letter
// extension: of a name without one (a deck "runs/7", a case file "cases/g/ab")
// no name is made from it, so that no file lands outside its folder ("suVYI"
// or "gVYI" one folder up).
struct ExtensionCase {
    const char* label;
    const char* input;
    Int unit;
    const char* caseFile;  //!< the host's case file, "" for none
    const char* expected;  //!< the file's name, "" when it is not written (warning 13)
};

const ExtensionCase kExtensionCases[] = {
    {"ProcessStreamFileOfAShortDeckName", "runs/7", 22, "", ""},
    {"GeneratedDeckOfADeckWithoutExtension", "sub/c", 21, "", ""},
    {"GeneratedDeckOfATwoLetterExtension", "sub/deck.da", 21, "", ""},
    {"GeneratedDeckOfAHiddenName", "sub/.abc", 21, "", ""},
    {"GeneratedDeckOfAThreeLetterExtension", "sub/deck.dat", 21, "", "sub/deck_.GXD"},
    {"CaseFileWithoutExtension", "case.VYI", 21, "cases/g/ab", "case_.GXD"},
    {"CaseFileWithAThreeLetterExtension", "case.VYI", 22, "cases/g/ab.cas", "cases/g/ab.RBQ"},
};

void PrintTo(const ExtensionCase& c, std::ostream* os) { *os << c.label; }

class ExtensionNameTest : public UnitFilesTest, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(ExtensionNameTest, StaysInTheFolderOfTheNameItIsMadeFrom) {
    namespace fs = std::filesystem;
    const ExtensionCase& c = GetParam();
    SetInput(c.input);
    fs::create_directories(fs::path(dir_ / c.input).parent_path());
    WriteWholeFile(dir_ / c.input, "001 START\n");
    if (*c.caseFile != '\0') {
        fs::create_directories(fs::path(dir_ / c.caseFile).parent_path());
        WriteWholeFile(dir_ / c.caseFile, "case\n");
        SetHostPath(2, dir_ / c.caseFile);
    }
    // The whole scratch tree is listed before and after, so a file that lands in the wrong folder
    // is caught too. The list is taken after the planted files are written, which keeps them out
    // of the difference.
    std::vector<std::string> before;
    for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) before.push_back(entry.path().string());

    ManageUnitFiles(1, c.unit, status_);
    numberedUnits.WriteRecord(c.unit, "report line");
    // Closing comes before the second listing because an output can be written under a temporary
    // name until its unit closes, and that name would be counted as a made file.
    numberedUnits.CloseAll();
    std::vector<std::string> made;
    for (const auto& entry : fs::recursive_directory_iterator(dir_.path()))
        if (std::find(before.begin(), before.end(), entry.path().string()) == before.end())
            made.push_back(entry.path().string());
    if (*c.expected == '\0') {
        EXPECT_EQ(made, std::vector<std::string>{});
        EXPECT_EQ(Logged(), std::vector<Int>{msg::OutputFileNotOpened.number});
    } else {
        EXPECT_EQ(made, std::vector<std::string>{dir_ / c.expected});
        EXPECT_EQ(messageLog.entryCount, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ExtensionNameTest, ::testing::ValuesIn(kExtensionCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(UnitFilesTest, TheCaseFileIsNeverTakenForTheProcessStreamFile) {
    WriteWholeFile(dir_ / "plant.RBQ", "host case\n");
    // Replacing the extension of plant.RBQ by RBQ gives the host's own file back, so the ending is
    // added to the full name instead and the change is logged.
    SetHostPath(2, dir_ / "plant.RBQ");
    ManageUnitFiles(1, 22, status_);
    EXPECT_EQ(numberedUnits.PathOf(22), dir_ / "plant.RBQ.RBQ");
    EXPECT_EQ(Logged(), std::vector<Int>{msg::OutputNameExtended.number});
    numberedUnits.WriteRecord(22, "stream");
    numberedUnits.Close(22);
    EXPECT_EQ(ReadWholeFile(dir_ / "plant.RBQ"), "host case\n");
}

// ---- Output level, failures and closing --------------------------------------

TEST_F(UnitFilesTest, OutputLevelMinusTwoOpensNoOutputFile) {
    unitControlBlock.OutputLevel = -2;
    WriteWholeFile(dir_ / "engine/VurizIdiVozadid.txt", "texts\n");
    // Unit 67 is read, not written, so the output level does not hold it back. The outputs left
    // out are not failures, and nothing is logged for them.
    for (Int unit : {16, 17, 19, 62, 68, 67}) ManageUnitFiles(1, unit, status_);
    for (Int unit : {16, 17, 19, 62, 68}) EXPECT_FALSE(numberedUnits.IsOpen(unit)) << unit;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "case.VYL"));
    EXPECT_TRUE(numberedUnits.IsOpen(67));
    EXPECT_EQ(messageLog.entryCount, 0);
}

TEST_F(UnitFilesTest, AnOutputFileThatCannotBeOpenedIsReportedAndItsWritesDropped) {
    SetInput("no-such-directory/case.VYI");
    ManageUnitFiles(1, 16, status_);
    EXPECT_FALSE(numberedUnits.IsOpen(16));
    EXPECT_EQ(unitControlBlock.UnitTable(kSlotPrinter).UnitOpen, 0);
    EXPECT_EQ(Logged(), std::vector<Int>{msg::OutputFileNotOpened.number});
    EXPECT_EQ(messageLog.integerParameters(1, 1), 16);
    EXPECT_EQ(status_(kRunWarnings), 1);
    EXPECT_EQ(status_(kRunErrors), 0);
    numberedUnits.WriteRecord(16, "dropped");  // no file anywhere takes it
    EXPECT_FALSE(std::filesystem::exists(dir_ / "no-such-directory"));
}

TEST_F(UnitFilesTest, WithoutAnInputNameNoOutputFileIsMade) {
    const auto here = std::filesystem::current_path();
    // With no input name, an output name would be its ending alone, such as L for unit 16,
    // relative to the working directory. Working in the scratch directory puts a stray file where
    // the check can see it; the old directory is restored before the checks.
    std::filesystem::current_path(dir_.path());
    fileNameSlots.names(kNameInput) = "";
    ManageUnitFiles(1, 16, status_);
    std::filesystem::current_path(here);
    EXPECT_FALSE(numberedUnits.IsOpen(16));
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path() / "engine"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "L"));
    EXPECT_EQ(Logged(), std::vector<Int>{msg::OutputFileNotOpened.number});
}

TEST_F(UnitFilesTest, AUnitLeftOpenByAnEarlierCallIsLetGo) {
    WriteWholeFile(dir_ / "old.DAT", "old deck\n");
    // Opened straight through numberedUnits, past ManageUnitFiles, so the later call has to let go
    // of a file it did not open itself.
    ASSERT_TRUE(numberedUnits.OpenExisting(15, dir_ / "old.DAT"));
    SetInput("missing.DAT");
    ManageUnitFiles(1, 15, status_);
    EXPECT_FALSE(numberedUnits.IsOpen(15));  // no stale deck is read in place of the missing one
}

TEST_F(UnitFilesTest, ClosingOneUnitOrEveryUnit) {
    WriteWholeFile(dir_ / "engine/VurizIdiVozadid.txt", "texts\n");
    for (Int unit : {16, 17, 68, 67}) ManageUnitFiles(1, unit, status_);
    ManageUnitFiles(-1, 17, status_);
    EXPECT_FALSE(numberedUnits.IsOpen(17));
    EXPECT_EQ(unitControlBlock.UnitTable(kSlotShortListing).UnitOpen, 0);
    EXPECT_TRUE(numberedUnits.IsOpen(16));

    ManageUnitFiles(-1, 0, status_);
    for (Int unit : {16, 68, 67}) EXPECT_FALSE(numberedUnits.IsOpen(unit)) << unit;
    for (Int s = 1; s <= UnitControlBlock::Slots; ++s) EXPECT_EQ(unitControlBlock.UnitTable(s).UnitOpen, 0) << s;
    EXPECT_EQ(unitControlBlock.UnitTable(kSlotScratch).UnitNumber, 68);  // numbers stay in place
}

TEST_F(UnitFilesTest, TheFillAssignsTheFixedUnits) {
    // One entry per slot, in slot order: the table counts from 1 and the array from 0, hence s - 1
    // below. A new slot needs an entry here, or the loop reads past the end. Number 1 stands in
    // several slots, so a number does not always point to one slot.
    const Int expected[] = {16, 17, 19, 62, 1, 1, 1, 51, 1, 1, 1, 1, 1, 1, 22, 21, 68, 67, 20, 15};
    for (Int s = 1; s <= UnitControlBlock::Slots; ++s) {
        EXPECT_EQ(unitControlBlock.UnitTable(s).UnitNumber, expected[s - 1]) << s;
        EXPECT_EQ(unitControlBlock.UnitTable(s).UnitAvailable, s == kSlotMessageText ? 1 : 0) << s;
    }
}

TEST_F(UnitFilesTest, AWritableUnitIsRewoundAfterTheTestRecord) {
    ManageUnitFiles(1, 21, status_);
    Int ok = -1;
    // TestUnitWritable writes a record of its own and then rewinds, so the next record replaces
    // it: the file ends up with 001 START alone. Without the rewind the test record would stand
    // first in the deck.
    TestUnitWritable(21, ok);
    EXPECT_EQ(ok, 1);
    numberedUnits.WriteRecord(21, "001 START");
    numberedUnits.Close(21);
    EXPECT_EQ(ReadWholeFile(dir_ / "case_.GXD"), "001 START\n");

    TestUnitWritable(21, ok);  // closed: nothing can be written
    EXPECT_EQ(ok, 0);
}

// ---- Files the engine did not write -------------------------------------------

struct FirstRecordCase {
    const char* label;
    NumberedUnits::FirstRecordTest
        test;  //!< the test of the listings, of the results file, the generated deck or the process-stream file
    std::string record;  //!< the first record with text of a file
    std::string next;    //!< the record with text after it
    bool writtenHere;
};

// A blank, the job name in its 10 characters and the title in its 58.
const std::string kTitleRecord = " N2COOLER  Nitrogen cooler - two-stream counterflow rating" + std::string(11, ' ');
// 23 characters and 53 blanks make 76, the width of an echoed line. The pointer record in the
// table has the same width, with its star in column 23, under the last letter of the line.
const std::string kEchoedLine = "    START DARV  B1SIMUL" + std::string(53, ' ');
const std::string kNoPackageMessages = " *** NO PROPERTIES PACKAGE ERRORS OR WARNINGS" + std::string(35, ' ');
const std::string kInputHeading = " **INPUT-O - - - - - - - - O P T S   D A T A: DEFAULTS IN () - - - - - - - - - - -";
// 71 characters long: cut to 69 it has the width of a title record, and with nine dots added the
// full 80, so width alone must not pass a note off as the engine's.
const std::string kNotes = " Minutes of the design review, 15 December, room 4, all present: notes.";

// A title record has no fixed wording, so its shape does not settle the matter. It counts when a
// record the engine writes comes next or, standing alone, when it matches the title of this run's
// deck: the N2WARMER record has the same 69 characters and is refused. The refused notes imitate
// single features, such as leading stars, a padded width or a blank in front, to show that one of
// them is not enough.
const FirstRecordCase kFirstRecordCases[] = {
    {"PageHeader", WrittenByThisEngine,
     "1 DARV version 9.10: 22.07.16:  QOLM MULTI-STREAM PLATE-FIN EXCHANGER PROGRAM     RUN  1  PAGE  1", "", true},
    {"PropertyPageHeader", WrittenByThisEngine,
     "1 QOLM Physical Property Package: MOD  7.00   15.04.08               PAGE  P07", "", true},
    {"NoTextAtAll", WrittenByThisEngine, "", "", true},
    {"RunTitleBeforeThePackageSummary", WrittenByThisEngine, kTitleRecord, kNoPackageMessages, true},
    {"RunTitleBeforeTheRunSummary", WrittenByThisEngine, kTitleRecord, " *** RUN  1 - FAILURE DUE TO INPUT ERRORS",
     true},
    {"RunTitleBeforeTheInputHeading", WrittenByThisEngine, kTitleRecord, kInputHeading.substr(0, 80), true},
    // Alone, only the title record of the deck's first run as this run reads it.
    {"RunTitleAlone", WrittenByThisEngine, kTitleRecord, "", true},
    {"RunTitleCopiedAloneAsEightyCharacters", WrittenByThisEngine, kTitleRecord + std::string(11, ' '), "", true},
    {"AnotherRunTitleAlone", WrittenByThisEngine, " N2WARMER  Nitrogen warmer" + std::string(43, ' '), "", false},
    {"ALineOfNotesBetweenBlanksOfTheTitlesWidth", WrittenByThisEngine, " " + std::string(67, 'x') + " ", "", false},
    {"ALineOfNotesBetweenBlanksOfAnEchoesWidth", WrittenByThisEngine, " " + std::string(74, 'x') + " ", "", false},
    {"ALineOfNotesBetweenBlanksOfEightyCharacters", WrittenByThisEngine, " " + std::string(78, 'x') + " ", "", false},
    {"RunTitleWithoutAJobName", WrittenByThisEngine, std::string(11, ' ') + "Nitrogen cooler" + std::string(43, ' '),
     kNoPackageMessages, true},
    {"ScratchRecordCopiedAsEightyCharacters", WrittenByThisEngine, kTitleRecord + std::string(11, ' '),
     kNoPackageMessages, true},
    {"EchoedInputLineAndItsPointer", WrittenByThisEngine, kEchoedLine,
     std::string(22, ' ') + "*" + std::string(53, ' '), true},
    {"FrameOfAReaderWarning", WrittenByThisEngine, " " + std::string(78, '*'), "", true},
    {"FrameOfAMessage", WrittenByThisEngine, " " + std::string(79, '*'), "", true},
    {"ReaderWarning", WrittenByThisEngine, " ** WARNING I6 **  END OF FILE - INTERPRETED AS A FINISH LINE", "", true},
    {"InputError", WrittenByThisEngine, " *** ERROR E1 *** Line 202 item 3 :  Input value omitted", "", true},
    {"RunSummary", WrittenByThisEngine, " *** RUN  1  COMPLETED. - NOTE THE MESSAGES", "", true},
    {"TraceHeading", WrittenByThisEngine,
     " **TRACE ------------- D E S I G N   T R A C E   I N I T I A T E D -------------", "", true},
    {"HeadingOfTheEchoedInput", WrittenByThisEngine, "     THE FOLLOWING INPUT DATA CARDS WERE SUPPLIED", "", true},
    // A person's notes: kept, whatever their first line has of the engine's records.
    {"NotesUnderStars", WrittenByThisEngine, " ** my notes", "", false},
    {"NotesUnderThreeStars", WrittenByThisEngine, " *** RUNNING ORDER", "", false},
    {"NotesAsAMessage", WrittenByThisEngine, " ** WARNING: the pump trips", "", false},
    {"NotesBetweenBlanks", WrittenByThisEngine, " a note ", "", false},
    {"NotesOfATitleRecordsLength", WrittenByThisEngine, kNotes, " Present: all.", false},
    {"NotesOfAPaddedWidth", WrittenByThisEngine, kNotes.substr(0, 69), " Present: all.", false},
    {"ALineOfNotesOfAPaddedWidth", WrittenByThisEngine, kNotes.substr(0, 69), "", false},
    {"NotesOfEightyCharacters", WrittenByThisEngine, kNotes + std::string(9, '.'), kNotes + std::string(9, '.'), false},
    {"NotesUnderAFrameOfItsOwn", WrittenByThisEngine, " ****** notes ******", "", false},
    {"IndentedText", WrittenByThisEngine, "        a note", "", false},
    {"ALineThatStartsWithABlank", WrittenByThisEngine, " N2COOLER  Nitrogen cooler", "", false},
    {"ADeckLineAfterABlank", WrittenByThisEngine, " START DARV  B1SIMUL", "", false},
    {"DeckControlLine", WrittenByThisEngine, "START DARV  B1SIMUL", "", false},
    {"DeckComment", WrittenByThisEngine, "* a deck", "", false},
    {"KeyFile", WrittenByThisEngine, "# keys", "", false},
    {"NewPageWithoutAHeader", WrittenByThisEngine, "1 page of something else", "", false},
    {"ShortNewPage", WrittenByThisEngine, "1 ", "", false},
    {"WindowsLineEnd", WrittenByThisEngine, "\r", "", false},
    {"ResultsFile", WrittenAsResultsFile, " %%CONT", "  66.0000      24.0000", true},
    {"ResultsFileWithoutText", WrittenAsResultsFile, "", "", true},
    {"ListingUnderAResultsFilesName", WrittenAsResultsFile, kTitleRecord, kNoPackageMessages, false},
    {"NotesUnderAResultsFilesName", WrittenAsResultsFile, " %%CONTROL notes", "", false},
    {"GeneratedDeck", WrittenAsGeneratedDeck, "START DARV  FIX B1SIMUL" + std::string(41, ' '), "", true},
    {"GeneratedDeckWithoutText", WrittenAsGeneratedDeck, "", "", true},
    {"HandWrittenDeck", WrittenAsGeneratedDeck, "START DARV  FIX B1SIMUL", "", false},
    {"ReportForADeck", WrittenAsGeneratedDeck, kTitleRecord, "", false},
    {"ProcessStreamFile", WrittenAsProcessStreamFile, "201 " + std::string("FEED") + std::string(36, ' '), "", true},
    {"ShortStreamLine", WrittenAsProcessStreamFile, "201 FEED", "", false},
    {"SomeonesData", WrittenAsProcessStreamFile, "someone's data", "", false},
};

void PrintTo(const FirstRecordCase& c, std::ostream* os) { *os << c.label; }

class FirstRecordTest : public ::testing::TestWithParam<FirstRecordCase> {};

TEST_P(FirstRecordTest, TellsTheEnginesFilesFromOtherFiles) {
    // The run reads a deck whose first run has the title record kTitleRecord.
    unitControlBlock.FirstRunTitle = kTitleRecord;
    EXPECT_EQ(GetParam().test(GetParam().record, GetParam().next), GetParam().writtenHere);
    // No fixture resets the shared title after this suite, so the test does. EXPECT above lets the
    // body go on after a failure, so this line is still reached.
    unitControlBlock.FirstRunTitle = "";
}

INSTANTIATE_TEST_SUITE_P(Records, FirstRecordTest, ::testing::ValuesIn(kFirstRecordCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A host path of the generated deck or the process-stream file that names a
// file the engine did not write: the file is kept and the output takes the
// input's name with the file's ending; an earlier file of the engine is replaced.
struct HostPathCase {
    const char* label;
    Int position;
    Int unit;
    std::string planted;
    const char* otherName;  //!< where the output goes when the planted file is kept; "" it is replaced
};

// The planted decks start with an empty line, because the decision is taken on the first record
// with text. Trailing blanks count: the engine's deck record is 23 characters and 41 blanks, 64 in
// all, and its stream record 8 and 36, 44 in all, so they must not be trimmed from the samples.
// Where the file is kept, the ending goes behind the whole input name: case.VYI_.GXD, not
// case_.GXD.
const HostPathCase kHostPathCases[] = {
    {"ForeignFileAsTheGeneratedDeck", 4, 21, "someone's data\n", "case.VYI_.GXD"},
    {"HandWrittenDeckAsTheGeneratedDeck", 4, 21, "\nSTART DARV  B1SIMUL\n", "case.VYI_.GXD"},
    {"EarlierGeneratedDeck", 4, 21, "\nSTART DARV  FIX B1SIMUL" + std::string(41, ' ') + "\n", ""},
    {"ForeignFileAsTheProcessStreamFile", 3, 22, "someone's data\n", "case.VYI.RBQ"},
    {"EarlierProcessStreamFile", 3, 22, "\n201 FEED" + std::string(36, ' ') + "\n", ""},
};

void PrintTo(const HostPathCase& c, std::ostream* os) { *os << c.label; }

class HostPathGuardTest : public UnitFilesTest, public ::testing::WithParamInterface<HostPathCase> {};

TEST_P(HostPathGuardTest, ReplacesOnlyAFileOfItsOwnKind) {
    const HostPathCase& c = GetParam();
    const std::string path = dir_ / "named-by-the-host.txt";
    WriteWholeFile(path, c.planted);
    SetHostPath(c.position, path);
    ManageUnitFiles(1, c.unit, status_);
    const bool kept = *c.otherName != '\0';
    EXPECT_EQ(numberedUnits.PathOf(c.unit), kept ? dir_ / c.otherName : path);
    EXPECT_EQ(Logged(), kept ? std::vector<Int>{msg::OutputNameExtended.number} : std::vector<Int>{});
    // The empty record gives the new file a first line without text, like the planted engine
    // files, and the expected text below starts with that line end.
    numberedUnits.WriteRecord(c.unit, "");
    numberedUnits.WriteRecord(c.unit, "new output");
    ManageUnitFiles(-1, c.unit, status_);
    EXPECT_EQ(ReadWholeFile(path), kept ? c.planted : "\nnew output\n");
}

INSTANTIATE_TEST_SUITE_P(Paths, HostPathGuardTest, ::testing::ValuesIn(kHostPathCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(UnitFilesTest, AFileTheEngineDidNotWriteIsKeptAndTheReportTakesTheInputsName) {
    WriteWholeFile(dir_ / "case.VYI", "001 START\n");
    WriteWholeFile(dir_ / "case.VYL", "START DARV\n");  // another deck, named as the report would be
    ManageUnitFiles(1, 16, status_);
    // Unit 16 would be named case.VYL, but the deck found there is kept, so the letter goes behind
    // the whole input name, case.VYI and L.
    EXPECT_EQ(numberedUnits.PathOf(16), dir_ / "case.VYIL");
    EXPECT_EQ(Logged(), std::vector<Int>{msg::OutputNameExtended.number});
    numberedUnits.WriteRecord(16, " REPORT");
    ManageUnitFiles(-1, 16, status_);
    EXPECT_EQ(ReadWholeFile(dir_ / "case.VYL"), "START DARV\n");
    EXPECT_EQ(ReadWholeFile(dir_ / "case.VYIL"), " REPORT\n");

    // When the other name holds such a file too, the unit stays closed.
    WriteWholeFile(dir_ / "case.VYIL", "not a report\n");
    ManageUnitFiles(1, 16, status_);
    EXPECT_FALSE(numberedUnits.IsOpen(16));
    // The log runs on over both calls: the first entry is from the first open, the other two from
    // the second, which turns to the longer name and then gives up. The note about the name does
    // not count as a warning, so the count is 1.
    EXPECT_EQ(Logged(), (std::vector<Int>{msg::OutputNameExtended.number, msg::OutputNameExtended.number,
                                          msg::OutputFileNotOpened.number}));
    EXPECT_EQ(status_(kRunWarnings), 1);
    EXPECT_EQ(ReadWholeFile(dir_ / "case.VYIL"), "not a report\n");
}

TEST_F(UnitFilesTest, AReportThatCannotBePutInPlaceIsAnErrorAndTheEarlierOneStays) {
    // The page header in front marks the file as the engine's own, so the report may replace it
    // and keeps the name case.VYL.
    const std::string earlier = "1 DARV version 9.10: 22.07.16:  EARLIER REPORT\n";
    WriteWholeFile(dir_ / "case.VYL", earlier);
    ManageUnitFiles(1, 16, status_);
    ASSERT_TRUE(numberedUnits.IsReport(16));
    ASSERT_TRUE(CheckOutputFiles(status_));
    // The file the unit writes until it closes goes away under it.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        if (entry.path().filename().string().starts_with(".tirlo-")) std::filesystem::remove(entry.path());
    // With that file gone there is nothing to put in place of case.VYL at closing. One error is
    // expected then, and the earlier report must still be whole, so opening the unit must not have
    // emptied it.
    numberedUnits.WriteRecord(16, " NEW REPORT");
    ManageUnitFiles(-1, 16, status_);
    EXPECT_EQ(Logged(), std::vector<Int>{msg::OutputFileFailed.number});
    EXPECT_EQ(messageLog.severities(1), kSeverityError);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 16);
    EXPECT_EQ(status_(kRunErrors), 1);
    EXPECT_EQ(ReadWholeFile(dir_ / "case.VYL"), earlier);
}

TEST(EngineDirectoryTest, IsTheDirectoryOfTheEngineLibrary) {
    const std::string dir = GetEngineDirectory();
    // equivalent fails on a path that does not exist, so an empty name stops the test first. It
    // compares the files themselves, so a link or another spelling of the same directory also
    // passes.
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(std::filesystem::equivalent(dir, PF_ENGINE_DIR));
    EXPECT_TRUE(std::filesystem::exists(dir + "/libTirloPlateFin.so"));
}

}  // namespace
}  // namespace pf
