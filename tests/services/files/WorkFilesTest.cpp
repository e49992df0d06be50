#include "services/files/WorkFiles.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.hpp"
#include "services/files/UnitFiles.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/services/FileNameSlots.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/UnitTables.hpp"
#include "stores/services/WorkFileTable.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

using fixtures::ReadLines;
using fixtures::ReadWholeFile;
using fixtures::ScratchDirectory;
using fixtures::WriteWholeFile;

class WorkFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearMessageLog(status_);
        fileNameSlots.names(kNameInput) = dir_ / "FNAME4711.VYI";
        fileNameSlots.names(kNameSecond) = dir_ / "FNAME.VYI";
    }
    void TearDown() override { numberedUnits.CloseAll(); }

    std::string WithProcessId(const std::string& stem, const std::string& ending) const {
        return dir_ / (stem + std::to_string(CurrentProcessId()) + ending);
    }

    ScratchDirectory dir_;
    RunStatus status_{};
};

TEST_F(WorkFilesTest, OpensThePropertyPackageFilesBesideTheInputAndTheSecondName) {
    ManageWorkFiles(1, 0, 3, 0, status_);
    EXPECT_EQ(numberedUnits.PathOf(kPropertyReportUnit), dir_ / "FNAME4711.VYP");
    // The second name (with the process id put into its default ending, as in
    // the input name), "PROPAD" and the three characters before the input name's last.
    EXPECT_EQ(numberedUnits.PathOf(kPropertyScratchUnit), WithProcessId("FNAME", ".VYIPROPAD.VY"));
    EXPECT_EQ(workFileTable.units(1), 31);
    EXPECT_EQ(workFileTable.units(2), 32);
    EXPECT_EQ(workFileTable.packageOption, 1);

    ManageWorkFiles(-1, 2, 3, 0, status_);  // closes the scratch file only
    EXPECT_TRUE(numberedUnits.IsOpen(kPropertyReportUnit));
    EXPECT_FALSE(numberedUnits.IsOpen(kPropertyScratchUnit));
    ManageWorkFiles(-1, 0, 3, 0, status_);
    EXPECT_FALSE(numberedUnits.IsOpen(kPropertyReportUnit));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "FNAME4711.VYP"));  // a close does not delete
}

TEST_F(WorkFilesTest, ClearingTheTableOpensAndClosesNothing) {
    ManageWorkFiles(1, 1, 3, 0, status_);
    ManageWorkFiles(-2, 0, 3, 0, status_);
    for (Int e = 1; e <= WorkFileTable::Entries; ++e) EXPECT_EQ(workFileTable.units(e), 0) << e;
    EXPECT_TRUE(numberedUnits.IsOpen(kPropertyReportUnit));
}

TEST_F(WorkFilesTest, EveryCallRefreshesTheUnitTables) {
    unitTables.UnitFactorTable(8, 2) = 1.0;
    unitTables.UnitLabelTable(8, 2) = "spoilt";
    ManageWorkFiles(-2, 0, 3, 0, status_);
    // 1 psi = 1 lbf/in2, from the pound, the standard gravity and the inch (NIST SP 811: 6894.757 Pa).
    EXPECT_EQ(unitTables.UnitFactorTable(8, 2), 0.45359237 * 9.80665 / (0.0254 * 0.0254));
    EXPECT_EQ(unitTables.UnitLabelTable(8, 2), "      psia");
}

TEST_F(WorkFilesTest, AScratchNameThatCannotBeHadIsMadeUniqueWithTheProcessId) {
    // A link into another directory stands in the plain name's way.
    const std::string scratch = WithProcessId("FNAME", ".VYIPROPAD.VY");
    std::filesystem::create_directory(dir_.path() / "elsewhere");
    WriteWholeFile(dir_ / "elsewhere/kept.txt", "kept\n");
    std::filesystem::create_symlink(dir_.path() / "elsewhere/kept.txt", scratch);

    ManageWorkFiles(1, 2, 3, 0, status_);
    // Before the last dot.
    EXPECT_EQ(numberedUnits.PathOf(kPropertyScratchUnit),
              WithProcessId("FNAME" + std::to_string(CurrentProcessId()) + ".VYIPROPAD", ".VY"));
    numberedUnits.WriteRecord(kPropertyScratchUnit, "scratch");
    numberedUnits.Close(kPropertyScratchUnit);
    EXPECT_EQ(ReadWholeFile(dir_ / "elsewhere/kept.txt"), "kept\n");  // the link is never followed
    EXPECT_TRUE(std::filesystem::is_symlink(scratch));
    // The change of name is a note, which counts neither as a warning nor as an error.
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), msg::OutputNameExtended.number);
    EXPECT_EQ(messageLog.severities(1), kSeverityNote);
}

// The property report beside the input is kept from what stands under its
// name as the other reports are: a file the engine did not write is kept and
// the report takes the input's name with "P" appended; anything else under
// the name is not written. No name with the process id is left behind.
struct PropertyReportCase {
    const char* label;
    void (*plant)(const std::string& report);
    const char* openedOn;  //!< the name the unit opens on, in the folder; "" when it stays closed
    std::vector<Int> logged;
};

const PropertyReportCase kPropertyReportCases[] = {
    {"EarlierReport",
     [](const std::string& r) { WriteWholeFile(r, "1 QOLM Physical Property Package: MOD  7\n"); },
     "FNAME4711.VYP",
     {}},
    {"ForeignFile",
     [](const std::string& r) { WriteWholeFile(r, "\nsomeone's data\n"); },
     "FNAME4711.VYIP",
     {msg::OutputNameExtended.number}},
    {"Directory",
     [](const std::string& r) { std::filesystem::create_directory(r); },
     "",
     {msg::OutputFileNotOpened.number}},
};

void PrintTo(const PropertyReportCase& c, std::ostream* os) { *os << c.label; }

class PropertyReportNameTest : public WorkFilesTest, public ::testing::WithParamInterface<PropertyReportCase> {};

TEST_P(PropertyReportNameTest, TakesTheInputNameFormOrIsNotWritten) {
    const PropertyReportCase& c = GetParam();
    c.plant(dir_ / "FNAME4711.VYP");
    ManageWorkFiles(1, 1, 3, 0, status_);
    const std::string openedOn = *c.openedOn == '\0' ? "" : dir_ / c.openedOn;
    EXPECT_EQ(numberedUnits.PathOf(kPropertyReportUnit), openedOn);
    std::vector<Int> logged;
    for (Int e = 1; e <= messageLog.entryCount; ++e) logged.push_back(messageLog.numbers(e));
    EXPECT_EQ(logged, c.logged);
    ManageWorkFiles(-1, 1, 3, 0, status_);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        names.insert(entry.path().filename().string());
    std::set<std::string> expected{"FNAME4711.VYP"};
    if (*c.openedOn != '\0') expected.insert(c.openedOn);
    EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(Planted, PropertyReportNameTest, ::testing::ValuesIn(kPropertyReportCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WorkFilesTest, TheSecondNameOfANameWithoutADotEndsInTheProcessId) {
    std::filesystem::create_directory(dir_.path() / "scratch");
    Int result = -1;
    OpenWorkFile(40, FixedText<255>(dir_ / "scratch"), FixedText<7>("UNKNOWN"), result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(numberedUnits.PathOf(40), WithProcessId("scratch", ""));
}

// The second name's process id goes before the last dot of the file's own
// name: a dot of a folder would take the file out of it.
TEST_F(WorkFilesTest, TheSecondNameStaysInTheFolderOfADottedFolder) {
    std::filesystem::create_directories(dir_.path() / "runs.d/scratch");
    Int result = -1;
    OpenWorkFile(40, FixedText<255>(dir_ / "runs.d/scratch"), FixedText<7>("UNKNOWN"), result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(numberedUnits.PathOf(40), dir_ / ("runs.d/scratch" + std::to_string(CurrentProcessId())));
}

// The scratch name takes the dot and two letters of a three-letter extension;
// of an input without one (a deck "runs/7") it takes nothing, where the "/" of
// its folder made a name in a folder that does not exist.
TEST_F(WorkFilesTest, TheScratchNameOfAnInputWithoutAnExtensionTakesNothingOfIt) {
    std::filesystem::create_directory(dir_.path() / "runs");
    for (const char* input : {"runs/7", "runs/ab"}) {
        fileNameSlots.names(kNameInput) = dir_ / input;
        ManageWorkFiles(1, 2, 3, 0, status_);
        EXPECT_EQ(numberedUnits.PathOf(kPropertyScratchUnit), WithProcessId("FNAME", ".VYIPROPAD")) << input;
        ManageWorkFiles(-1, 2, 3, 0, status_);
    }
    EXPECT_EQ(messageLog.entryCount, 0);
}

TEST_F(WorkFilesTest, AWorkFileThatCannotBeOpenedAtAllIsReported) {
    fileNameSlots.names(kNameInput) = dir_ / "missing/FNAME4711.VYI";
    ManageWorkFiles(1, 1, 3, 0, status_);
    EXPECT_FALSE(numberedUnits.IsOpen(kPropertyReportUnit));
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), msg::OutputFileNotOpened.number);
    EXPECT_EQ(messageLog.integerParameters(1, 1), kPropertyReportUnit);
    EXPECT_EQ(status_(kRunWarnings), 1);  // counted in the run's status like any warning

    Int result = 0;
    OpenWorkFile(40, FixedText<255>(dir_ / "missing/x.dat"), FixedText<7>("UNKNOWN"), result);
    EXPECT_NE(result, 0);
}

TEST_F(WorkFilesTest, AWorkFileNeverTakesTheInputsName) {
    fileNameSlots.names(kNameInput) = dir_ / "deck.vyp";
    WriteWholeFile(dir_ / "deck.vyp", "001 START\n");
    ManageWorkFiles(1, 1, 3, 0, status_);
    EXPECT_EQ(numberedUnits.PathOf(kPropertyReportUnit), dir_ / "deck.vypP");
    EXPECT_EQ(ReadWholeFile(dir_ / "deck.vyp"), "001 START\n");
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), msg::OutputNameExtended.number);
}

// ---- Long input names ---------------------------------------------------------

struct LongNameCase {
    const char* label;
    std::size_t length;    //!< of the whole input name
    const char* ending;    //!< the input name's last characters
    const char* expected;  //!< the property report's last characters; "" when it is refused
};

const LongNameCase kLongNameCases[] = {
    {"Of254Characters", 254, ".dat", ".daP"},
    {"Of255Characters", 255, ".dat", ".daP"},
    {"Of255CharactersEndingInItsOwnLetter", 255, ".vyp", ".vypP"},  // 256: never cut back to the input's name
    {"Of254CharactersEndingInItsOwnLetter", 254, ".vyp", ".vypP"},
};

void PrintTo(const LongNameCase& c, std::ostream* os) { *os << c.label; }

class LongInputNameTest : public WorkFilesTest, public ::testing::WithParamInterface<LongNameCase> {};

TEST_P(LongInputNameTest, ThePropertyReportIsNamedInFullOrRefused) {
    const LongNameCase& c = GetParam();
    const std::string folder = dir_ / "";
    const std::string input = folder + std::string(c.length - folder.size() - 4, 'x') + c.ending;
    ASSERT_EQ(input.size(), c.length);
    WriteWholeFile(input, "001 START\n");
    fileNameSlots.names(kNameInput) = input;

    ManageWorkFiles(1, 1, 3, 0, status_);
    const std::string expected = input.substr(0, input.size() - 4) + c.expected;
    if (expected.size() <= 255) {
        EXPECT_EQ(numberedUnits.PathOf(kPropertyReportUnit), expected);
    } else {
        EXPECT_FALSE(numberedUnits.IsOpen(kPropertyReportUnit));
        EXPECT_EQ(messageLog.numbers(messageLog.entryCount), msg::OutputFileNotOpened.number);
    }
    numberedUnits.WriteRecord(kPropertyReportUnit, " PROPERTY REPORT");
    ManageWorkFiles(-1, 1, 3, 0, status_);
    EXPECT_EQ(ReadWholeFile(input), "001 START\n");
}

INSTANTIATE_TEST_SUITE_P(Names, LongInputNameTest, ::testing::ValuesIn(kLongNameCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- Scratch copies -------------------------------------------------------------

class CopyScratchFileTest : public WorkFilesTest {
protected:
    static constexpr Int kSource = 68;
    static constexpr Int kTarget = 19;
    void SetUp() override {
        WorkFilesTest::SetUp();
        ASSERT_TRUE(numberedUnits.Open(kSource, dir_ / "run.E"));
        ASSERT_TRUE(numberedUnits.Open(kTarget, dir_ / "run.V"));
    }
};

TEST_F(CopyScratchFileTest, CopiesEveryRecordAsEightyCharactersAndRewindsTheSource) {
    numberedUnits.WriteRecord(kSource, " FIRST");
    numberedUnits.WriteRecord(kSource, std::string(85, 'x'));
    numberedUnits.WriteRecord(kTarget, " LISTING");
    CopyScratchFile(kSource, kTarget);
    numberedUnits.Close(kTarget);

    const std::vector<std::string> expected = {" LISTING", " FIRST" + std::string(74, ' '), std::string(80, 'x')};
    EXPECT_EQ(ReadLines(dir_ / "run.V"), expected);
    // The source stands at its start again, for its writers.
    numberedUnits.WriteRecord(kSource, " AGAIN");
    numberedUnits.Close(kSource);
    EXPECT_EQ(ReadWholeFile(dir_ / "run.E"), " AGAIN\n");
}

TEST_F(CopyScratchFileTest, AnEmptySourceOrNoTargetCopiesNothing) {
    numberedUnits.WriteRecord(kTarget, " LISTING");
    CopyScratchFile(kSource, kTarget);
    numberedUnits.WriteRecord(kSource, " ONE");
    CopyScratchFile(kSource, 0);
    numberedUnits.WriteRecord(kSource, " TWO");  // after the rewind: replaces ONE
    numberedUnits.Close(kSource);
    numberedUnits.Close(kTarget);
    EXPECT_EQ(ReadWholeFile(dir_ / "run.V"), " LISTING\n");
    EXPECT_EQ(ReadWholeFile(dir_ / "run.E"), " TWO\n");
}

}  // namespace
}  // namespace pf
