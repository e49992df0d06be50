#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "correlations/FinData.hpp"
#include "services/files/UnitFiles.hpp"
#include "services/values/FinSlotItems.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/services/FileNameSlots.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/services/UnitControlBlock.hpp"
#include "tests/common/InputItemFixture.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

using fixtures::ReadLines;
using fixtures::ScratchDirectory;
using fixtures::WriteWholeFile;

// A bank of three fins. Fin 123 is written 123.4 and followed by fin 10000
// (written 12000, its code behind a blank column 1), whose values must not
// reach fin 123. Comment and blank-column-2 lines that look like records are
// skipped.
// Fin 150's serration length stands beyond column 72 and is not read.
const std::string kBank = std::string(
                              "* test bank\n"
                              "*702 300\n"
                              "701        FIN A\n"
                              "702 123.4,2,0.5,,,1\n"
                              "7 3 99 99 99\n"
                              "703 6.35,0.2,700,,3.0,1\n"
                              "710 100 0.1 0.03  200 0.08 0.025\n"
                              "710 400 0.06 0.02\n"
                              "701        FIN B\n"
                              " 702 12000,1\n"
                              "703 9.5 0.15 600 0.1\n"
                              "710 500 0.05 0.015\n"
                              "701        FIN C\n"
                              "702 -150,3\n") +
                          "703 4.0,0.1,800,0.0," + std::string(52, ' ') + "5.0\n";

class LoadFinBankDataTest : public InputItemFixture {
protected:
    void SetUp() override {
        InputItemFixture::SetUp();
        std::filesystem::create_directory(dir_.path() / "engine");
        fileNameSlots.names(kNameInput) = dir_ / "case.VYI";
        fileNameSlots.names(kNameEngineDirectory) = dir_ / "engine";
        ManageUnitFiles(0, 0, status);
        unitControlBlock.OutputLevel = 1;
    }
    void TearDown() override { numberedUnits.CloseAll(); }

    void WriteBank(const std::string& text) { WriteWholeFile(dir_ / "engine/FinData.txt", text); }
    void Load(Int count) { LoadFinBankData(count, numbers_, status); }
    //! A slot with height, thickness, frequency and one performance point of its own.
    static void OwnFin(Int slot) {
        SetFinItem(702, 2, slot, 1);
        SetFinItem(703, 1, slot, 0.006);
        SetFinItem(703, 2, slot, 0.0002);
        SetFinItem(703, 3, slot, 600);
        SetPerformanceItem(1, 1, slot, 1000);
    }

    ScratchDirectory dir_;
    IntArray1<20> numbers_{};
};

// ---- Fins found ---------------------------------------------------------------

struct Expected {
    Int line;    // 702 or 703; 0 for a performance point
    Int item;    // item, or the point for line 0
    Real value;  // value, or the point's Re for line 0
};

struct FoundCase {
    const char* label;
    Int number;
    std::vector<Expected> expected;
};

const FoundCase kFoundCases[] = {
    {"DecimalNumberMatchesItsNearestInteger",
     123,
     {{702, 1, 2},
      {702, 2, 2},
      {702, 3, 0.5},
      {702, 4, 123},
      {702, 5, 1},
      {702, 6, 1},
      {703, 1, 0.00635},
      {703, 2, 0.0002},
      {703, 3, 700},
      {703, 4, NotGivenReal},
      {703, 5, 0.003},
      {703, 6, 1},
      {0, 1, 100},
      {0, 2, 200},
      {0, 3, 400},
      {0, 4, NotGivenReal}}},
    {"BlankFirstColumnAndANumberAbove10000Taken10000",
     10000,
     {{702, 2, 1}, {703, 1, 0.0095}, {703, 4, 0.1}, {0, 1, 500}, {0, 2, NotGivenReal}}},
    {"NegativeNumberByItsMagnitudeAndNothingBeyondColumn72",
     150,
     {{702, 2, 3}, {703, 1, 0.004}, {703, 4, 0.0}, {703, 5, NotGivenReal}, {0, 1, NotGivenReal}}},
};

class FoundFins : public LoadFinBankDataTest, public ::testing::WithParamInterface<FoundCase> {};

TEST_P(FoundFins, FillTheSlotAsIfGivenInTheInput) {
    WriteBank(kBank);
    numbers_(2) = GetParam().number;
    Load(2);
    EXPECT_EQ(messageLog.entryCount, 0);
    for (const Expected& e : GetParam().expected) {
        const Real got = e.line == 0 ? PerformanceItem(e.item, 1, 2) : FinItem(e.line, e.item, 2);
        EXPECT_DOUBLE_EQ(got, e.value) << "line " << e.line << " item " << e.item;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FoundFins, ::testing::ValuesIn(kFoundCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(LoadFinBankDataTest, NinthAndLaterPointLinesOverwriteTheLastPoint) {
    std::string bank = "701        LONG\n702 200,1\n703 5,0.1,900\n";
    for (Int k = 1; k <= 10; ++k)
        bank += "710 " + std::to_string(10 * k) + " 1 1  " + std::to_string(10 * k + 5) + " 2 2\n";
    WriteBank(bank);
    numbers_(1) = 200;
    Load(1);
    // Line k holds Re 10k and 10k + 5: point p, from line (p + 1) / 2, has Re 5p + 5.
    for (Int p = 1; p <= 15; ++p) EXPECT_DOUBLE_EQ(PerformanceItem(p, 1, 1), 5.0 * p + 5) << p;
    // Point 16 is the second point of the eighth line, then the first point of the ninth and of the tenth.
    EXPECT_DOUBLE_EQ(PerformanceItem(16, 1, 1), 100);
    EXPECT_DOUBLE_EQ(PerformanceItem(16, 2, 1), 1);
}

TEST_F(LoadFinBankDataTest, NoWarnLineSwitchesOffTheWarningsOnTabulatedData) {
    WriteBank("NO WARN\n" + kBank);
    numbers_(1) = 123;
    Load(1);
    EXPECT_EQ(arrayModel.Ioption(kIoptionBankNoWarn), 1);
    EXPECT_DOUBLE_EQ(FinItem(702, 2, 1), 2);
}

// A record the bank cannot give whole is refused with a message naming the
// fin, and the slot keeps only its number: a field that does not read would
// move the values after it along by one.
struct RefusedRecordCase {
    const char* label;
    std::string bank;
    const MessageRow& message;
    Int line;    //!< the line named (0: none)
    Int column;  //!< and its column
};

const RefusedRecordCase kRefusedRecordCases[] = {
    {"AFieldThatDoesNotRead", "701        BAD\n702 300,1\n703 9.5,x0.2,600\n710 100 0.1 0.02\n",
     msg::FinBankRecordUnreadable, 703, 9},
    {"ALetterOForAZero", "701        BAD\n702 300,1\n703 6,0.2,600\n710 1OO 0.1 0.02\n", msg::FinBankRecordUnreadable,
     710, 6},
    {"ARecordCutOff", "701        CUT\n702 300,1\n703 6", msg::FinBankRecordIncomplete, 0, 0},
    {"NoGeometryLine", "701        NONE\n702 300,1\n", msg::FinBankRecordIncomplete, 0, 0},
    {"AnEmptyBank", "", msg::FinNotInBankNoData, 0, 0},
};

class RefusedBankRecord : public LoadFinBankDataTest, public ::testing::WithParamInterface<RefusedRecordCase> {};

TEST_P(RefusedBankRecord, IsNamedAndLeavesTheSlotWithItsNumberOnly) {
    const RefusedRecordCase& c = GetParam();
    WriteBank(c.bank);
    numbers_(1) = 300;
    Load(1);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(Logged(c.message, 1, 300), 1);
    EXPECT_EQ(messageLog.integerParameters(3, 1), c.line);
    EXPECT_EQ(messageLog.integerParameters(4, 1), c.column);
    EXPECT_EQ(status(kRunErrors), 1);
    EXPECT_DOUBLE_EQ(FinItem(703, 2, 1), NotGivenReal);
    EXPECT_DOUBLE_EQ(FinItem(702, 2, 1), NotGivenReal);
    EXPECT_DOUBLE_EQ(PerformanceItem(1, 1, 1), NotGivenReal);
    EXPECT_DOUBLE_EQ(FinItem(702, 4, 1), 300);
}

INSTANTIATE_TEST_SUITE_P(Bank, RefusedBankRecord, ::testing::ValuesIn(kRefusedRecordCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- Fins not found, numbers not looked up, slot capacity -----------------------

TEST_F(LoadFinBankDataTest, MissingFinKeepsEarlierDataWithWarning176OrIsError166) {
    WriteBank(kBank);
    OwnFin(1);                 // had its own data
    SetFinItem(703, 6, 3, 1);  // had none but its layer-internals code
    SetPerformanceItem(2, 1, 3, 7);
    numbers_(1) = 400;
    numbers_(3) = 401;
    Load(3);
    EXPECT_EQ(Logged(msg::FinNotInBank), 1);
    EXPECT_EQ(Logged(msg::FinNotInBank, 1, 400), 1);
    // The one without data of its own is an error naming it.
    EXPECT_EQ(Logged(msg::FinNotInBankNoData, 3, 401), 1);
    EXPECT_DOUBLE_EQ(FinItem(703, 1, 1), 0.006);
    EXPECT_DOUBLE_EQ(FinItem(702, 2, 1), 1);
    EXPECT_DOUBLE_EQ(PerformanceItem(1, 1, 1), 1000);
    EXPECT_DOUBLE_EQ(FinItem(702, 4, 1), 400);
    // The slot without data: cleared, its number and in use set, the code kept.
    EXPECT_DOUBLE_EQ(PerformanceItem(2, 1, 3), NotGivenReal);
    EXPECT_DOUBLE_EQ(FinItem(702, 4, 3), 401);
    EXPECT_DOUBLE_EQ(FinItem(702, 5, 3), 1);
    EXPECT_DOUBLE_EQ(FinItem(703, 6, 3), 1);
}

TEST_F(LoadFinBankDataTest, NumbersBelow100AreNeverLookedUp) {
    WriteBank("701        NINETY\n702 99,2\n703 1,0.1,500\n");
    OwnFin(1);
    numbers_(1) = 99;
    Load(1);
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_DOUBLE_EQ(FinItem(702, 2, 1), 1);
    EXPECT_DOUBLE_EQ(FinItem(703, 1, 1), 0.006);
}

TEST_F(LoadFinBankDataTest, ACountBeyondTheSlotsLoadsTheTwentySlotsOnly) {
    WriteBank(kBank);
    numbers_(20) = 123;
    ASSERT_NO_THROW(Load(25));
    EXPECT_DOUBLE_EQ(FinItem(703, 3, 20), 700);
}

// ---- Errors ---------------------------------------------------------------------

// A bank that cannot be opened at all: error 171 names each fin the input
// takes from it, and a line to the host names the bank's file and why.
struct UnreadableBankCase {
    const char* label;
    void (*plant)(const std::filesystem::path& bank);
    const char* reason;
};

const UnreadableBankCase kUnreadableBankCases[] = {
    {"Missing", [](const std::filesystem::path&) {}, "does not exist"},
    {"AFolder", [](const std::filesystem::path& bank) { std::filesystem::create_directory(bank); },
     "is a folder, not a file"},
    {"ADanglingLink",
     [](const std::filesystem::path& bank) { std::filesystem::create_symlink(bank.parent_path() / "gone", bank); },
     "does not exist"},
};

class UnreadableBank : public LoadFinBankDataTest, public ::testing::WithParamInterface<UnreadableBankCase> {
protected:
    void TearDown() override {
        pfbridge::MonitorLink::Install(pfbridge::Monitor{});
        LoadFinBankDataTest::TearDown();
    }
    std::vector<std::string> LoadCapturingHostLines() {
        std::vector<std::string> lines;
        pfbridge::Monitor monitor;
        monitor.progress = [&](std::string_view, std::string_view text) { lines.emplace_back(text); };
        pfbridge::MonitorLink::Install(monitor);
        Load(3);
        return lines;
    }
};

TEST_P(UnreadableBank, IsError171ForEachFinAndNamedWithWhyAndTheFins) {
    const UnreadableBankCase& c = GetParam();
    const std::filesystem::path bank = dir_.path() / "engine/FinData.txt";
    c.plant(bank);
    OwnFin(1);
    numbers_(1) = 123;
    numbers_(2) = 7;  // an input fin: not taken from the bank
    numbers_(3) = 150;
    const std::vector<std::string> lines = LoadCapturingHostLines();
    EXPECT_EQ(Logged(msg::FinBankNotOpened, 1, 123), 1);
    EXPECT_EQ(Logged(msg::FinBankNotOpened, 3, 150), 1);
    EXPECT_EQ(messageLog.entryCount, 2);
    EXPECT_EQ(status(kRunErrors), 2);
    EXPECT_EQ(lines, std::vector<std::string>{bank.string() + ": the fin data bank " + c.reason +
                                              "; the input takes fins 123, 150 from it"});
    // Every slot stays as it was.
    EXPECT_DOUBLE_EQ(FinItem(702, 4, 1), NotGivenReal);
    EXPECT_DOUBLE_EQ(FinItem(703, 1, 1), 0.006);
}

INSTANTIATE_TEST_SUITE_P(Bank, UnreadableBank, ::testing::ValuesIn(kUnreadableBankCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(UnreadableBank, ABankThatMayNotBeReadIsNamedWithTheSystemsReason) {
    const std::filesystem::path bank = dir_.path() / "engine/FinData.txt";
    WriteBank(kBank);
    std::filesystem::permissions(bank, std::filesystem::perms::none);
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    numbers_(1) = 123;
    EXPECT_EQ(LoadCapturingHostLines(),
              std::vector<std::string>{bank.string() +
                                       ": the fin data bank cannot be read (Permission denied); the input takes fin "
                                       "123 from it"});
    EXPECT_EQ(Logged(msg::FinBankNotOpened, 1, 123), 1);
}

TEST_F(LoadFinBankDataTest, GenericInternalsAreError178AndTheOtherSlotsStillLoad) {
    WriteBank(kBank);
    OwnFin(1);
    SetFinItem(703, 6, 1, 2);
    numbers_(1) = 123;
    numbers_(2) = 123;
    Load(2);
    EXPECT_EQ(Logged(msg::BankFinWithGenericInternals, 1, 123), 1);
    EXPECT_EQ(messageLog.entryCount, 1);
    EXPECT_DOUBLE_EQ(FinItem(703, 1, 1), 0.006);
    EXPECT_DOUBLE_EQ(FinItem(703, 1, 2), 0.00635);
    // The bank is closed again after the load.
    EXPECT_EQ(unitControlBlock.UnitTable(kSlotFinBank).UnitOpen, 0);
}

TEST_F(LoadFinBankDataTest, TheBankBesideTheEngineLoadsWithoutAHostPathAndNoError) {
    WriteBank(kBank);
    numbers_(1) = 123;
    Load(1);
    EXPECT_EQ(status(kRunErrors), 0);
    EXPECT_EQ(messageLog.entryCount, 0);
    EXPECT_DOUBLE_EQ(FinItem(702, 2, 1), 2);
}

// ---- The engine's own fin data bank -------------------------------------------

// Every fin of data/FinData.txt, loaded as a run loads it, is a fin the checks
// accept: its number unique and in 100..9999, a known type, positive height,
// thickness below the fin pitch and the height, porosity in [0, 1), and
// performance points with ascending Reynolds numbers and positive f and j.
TEST_F(LoadFinBankDataTest, EveryFinOfTheEngineBankSatisfiesItsInvariants) {
    const std::string file = std::string(PF_SOURCE_DIR) + "/data/FinData.txt";
    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().substr(0, 1), "*");  // it begins with its own description
    std::set<Int> fins;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 72u) << line;  // nothing beyond the columns read
        if (line.rfind("702 ", 0) == 0) fins.insert(std::stoll(line.substr(4)));
        EXPECT_NE(line.rfind("NO WARN", 0), 0u) << "the engine's bank keeps the warnings on";
    }
    ASSERT_FALSE(fins.empty());
    fileNameSlots.names(kNameEngineDirectory) = std::string(PF_SOURCE_DIR) + "/data";
    for (const Int fin : fins) {
        SCOPED_TRACE(fin);
        EXPECT_GE(fin, kFirstBankFinNumber);
        EXPECT_LE(fin, kLastBankFinNumber);
        numbers_(1) = fin;
        Load(1);
        ASSERT_EQ(messageLog.entryCount, 0);
        const Real type = FinItem(702, 2, 1);
        EXPECT_GE(type, 1);
        EXPECT_LE(type, 5);
        const Real height = FinItem(703, 1, 1), thickness = FinItem(703, 2, 1), frequency = FinItem(703, 3, 1);
        EXPECT_GT(thickness, 0);
        EXPECT_LT(thickness, height);
        EXPECT_LT(thickness, 1.0 / frequency);
        EXPECT_GE(FinItem(703, 4, 1), 0);
        EXPECT_LT(FinItem(703, 4, 1), 1);
        EXPECT_GT(PerformanceItem(1, 1, 1), 1);
        for (Int p = 1; p <= kFinCurvePoints && PerformanceItem(p, 1, 1) != NotGivenReal; ++p) {
            EXPECT_GT(PerformanceItem(p, 2, 1), 0) << p;
            EXPECT_GT(PerformanceItem(p, 3, 1), 0) << p;
            if (p > 1) {
                EXPECT_GT(PerformanceItem(p, 1, 1), PerformanceItem(p - 1, 1, 1)) << p;
            }
        }
    }
}

}  // namespace
}  // namespace pf
