#include "services/messages/ListRunMessages.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "tests/common/MessageFileFixture.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/services/ResultCategoryList.hpp"
#include "stores/services/UnitControlBlock.hpp"

namespace pf {
namespace {

constexpr Int kScratchUnit = 68;

class ListRunMessagesTest : public fixtures::MessageFileTest {
protected:
    void SetUp() override {
        MessageFileTest::SetUp();
        ResetStore(unitControlBlock);
        auto& table = unitControlBlock.UnitTable;
        table(kSlotMessageText) = {kMessageUnitNumber, 1, 1};
        table(kSlotScratch) = {kScratchUnit, 0, 1};
        table(kSlotPrinter) = {16, 0, 0};
        table(kSlotShortListing) = {17, 0, 0};
        unitControlBlock.OutputLevel = 1;
        arrayModel.OptionFlags(18) = 2;
        ASSERT_TRUE(numberedUnits.Open(kScratchUnit, PathTo("scratch.E")));
    }
    void TearDown() override {
        numberedUnits.Close(kScratchUnit);
        ResetStore(unitControlBlock);
        ResetStore(inputCatalogue);
        arrayModel.OptionFlags(18) = 0;
        MessageFileTest::TearDown();
    }
    static constexpr Int kMessageUnitNumber = fixtures::kMessageUnit;

    //! The engine's own message-text file.
    void OpenEngineMessageFile() {
        ASSERT_TRUE(numberedUnits.OpenExisting(kMessageUnitNumber, PF_SOURCE_DIR "/data/VurizIdiVozadid.txt"));
    }
    //! Test messages after the word records.
    void OpenTestMessageFile(const std::vector<std::string>& messages) {
        std::vector<std::string> records = fixtures::kWordRecords;
        records.insert(records.end(), messages.begin(), messages.end());
        OpenMessageFile(records);
    }
    //! The records the listing wrote on the scratch unit.
    std::vector<std::string> Scratch() {
        numberedUnits.Flush(kScratchUnit);
        std::ifstream in(PathTo("scratch.E"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::vector<fixtures::HostCall> Lines() const {
        std::vector<fixtures::HostCall> out;
        for (const auto& call : host) {
            if (call.kind == "line") out.push_back(call);
        }
        return out;
    }
    //! An 80-column line with the given texts from the given columns.
    static std::string Columns(std::initializer_list<std::pair<int, std::string>> pieces) {
        std::string line(80, ' ');
        for (const auto& [column, text] : pieces) line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
        return line;
    }
    static std::string Trim(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    //! The scratch records without trailing blanks, joined by "|".
    std::string ScratchText() {
        std::string all;
        for (const auto& line : Scratch()) all += Trim(line) + "|";
        return all;
    }
    RunStatus status{};
    const std::string banner = " " + std::string(79, '*');
};

TEST_F(ListRunMessagesTest, MessagesListWithConvertedLabelledValues) {
    OpenEngineMessageFile();
    RecordMessage(2, 165, 3, 0, 0, 0, 2.5e5, 3.0e5, 2.0e5, NotGivenReal, 8, 8, 8, 0, status);
    RecordMessage(1, 871, 2, 0, 0, 0, 300.0, 310.0, NotGivenReal, NotGivenReal, 1, 1, 0, 0, status);
    ListRunMessages(1, 1);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 165);
    EXPECT_EQ(lines[0].text.size(), 560u);
    EXPECT_EQ(Trim(lines[1].text.substr(0, 80)),
              " Hot stream 2 leaves at 26.85 deg C, below the lowest inlet temperature 36.85");
    EXPECT_EQ(Trim(lines[1].text.substr(80)), " deg C.");
    EXPECT_EQ(ScratchText(),
              "|" + banner + "|" +
                  " Stream 3: an allowable pressure loss of 2.50 bar cannot be accepted for an|"
                  " inlet pressure of 3.0 bar; an allowable pressure loss of 2.0 bar is used|"
                  " instead.|"
                  "|" + banner + "|" +
                  " Hot stream 2 leaves at 26.85 deg C, below the lowest inlet temperature 36.85|"
                  " deg C.|");
    // Records first, then the lines.
    ASSERT_GE(host.size(), 4u);
    EXPECT_EQ(host[0].kind, "record");
    EXPECT_EQ(host[1].kind, "record");
}

TEST_F(ListRunMessagesTest, MissingNumberFallsBackToMessageTen) {
    OpenEngineMessageFile();
    RecordMessage(1, 777, 4, 5, 0, 0, 2.5e5, NotGivenReal, NotGivenReal, NotGivenReal, 8, 0, 0, 0, status);
    ListRunMessages(1, 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].number, 777);
    EXPECT_EQ(Trim(lines[0].text.substr(0, 80)),
              " A message was logged for which this message file holds no text. Its integer");
    EXPECT_NE(lines[0].text.find("values are 4, 5, 0 and 0; its real values are 2.50 bar, 0.0, 0.0"),
              std::string::npos);
}

TEST_F(ListRunMessagesTest, EveryMessageTheEngineLogsHasItsOwnText) {
    // Message 9 (a step not in this build) is listed with its own text.
    OpenEngineMessageFile();
    LogMessage(1, 9, status);
    ListRunMessages(1, 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].number, 9);
    EXPECT_NE(lines[0].text.find("not available in this build"), std::string::npos);
}

TEST_F(ListRunMessagesTest, ItemChecksAreListedInGroupsAfterTheirHeadings) {
    OpenTestMessageFile({"#M001", "Expected range heading.", "#M002", "Permitted range heading."});
    inputCatalogue.entries(45) = "Use geometry in Design";
    inputCatalogue.entries(100) = "Maximum length";
    RecordMessage(1, 2, 23, 3, 0, 45, 5.0, 0.0, 1.0, NotGivenReal, 0, 0, 0, 0, status);
    RecordMessage(2, 1, 102, 4, 0, 100, 12.0, 1.0, 10.0, NotGivenReal, 25, 25, 25, 0, status);
    ListRunMessages(1, 1);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].number, 1);
    EXPECT_EQ(Trim(lines[0].text), " Expected range heading.");
    EXPECT_EQ(lines[1].number, 1);
    EXPECT_EQ(lines[1].text.size(), 80u);
    EXPECT_EQ(lines[1].text, Columns({{1, "#102.4"}, {14, "Maximum length"}, {40, "12.0 m"}, {60, "(1.0 / 10.0)"}}));
    EXPECT_EQ(lines[2].number, 2);
    EXPECT_EQ(lines[3].number, 2);
    EXPECT_EQ(ScratchText(), "|" + banner + "| Expected range heading.|" + Trim(lines[1].text) + "||" + banner +
                                 "| Permitted range heading.|" + Trim(lines[3].text) + "|");
}

TEST_F(ListRunMessagesTest, WithoutAListingTheHostStillGetsTheWordings) {
    OpenTestMessageFile({"#M003", "Required items missing."});
    inputCatalogue.entries(45) = "Use geometry in Design";
    RecordMessage(1, 3, 23, 3, 0, 45, NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal, 0, 0, 0, 0, status);
    ListRunMessages(1, 0);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The heading's wording reaches the host although nothing is printed.
    EXPECT_EQ(lines[0].text.find("Required items missing."), 1u) << lines[0].text;
    EXPECT_EQ(lines[1].text, Columns({{1, "#023.3"}, {14, "Use geometry in Design"}, {39, "  Omission is an Error"}}));
    EXPECT_TRUE(Scratch().empty());
}

TEST_F(ListRunMessagesTest, WithoutTheMessageFileOnlyTheHostHearsOfTheMessages) {
    OpenEngineMessageFile();
    unitControlBlock.UnitTable(kSlotMessageText).UnitAvailable = 0;
    LogMessage(1, 171, status);
    ListRunMessages(1, 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].number, 171);
    EXPECT_EQ(lines[0].text, std::string(560, ' '));
    EXPECT_TRUE(Scratch().empty());
}

TEST_F(ListRunMessagesTest, OnlyRecordsForNumbersOutsideTheListing) {
    OpenEngineMessageFile();
    LogMessage(2, 5, status);
    LogMessage(2, 6, status);
    LogMessage(3, 8, status);
    ListRunMessages(1, 1);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(host.size(), 3u);
    EXPECT_TRUE(Scratch().empty());
}

TEST_F(ListRunMessagesTest, NotesFrom901To999HaveNoBanner) {
    OpenTestMessageFile({"#M920", "A note without banner."});
    LogMessage(3, 920, status);
    ListRunMessages(1, 1);
    EXPECT_EQ(ScratchText(), " A note without banner.|");
}

TEST_F(ListRunMessagesTest, FileWithoutTheNumberOrMessageTen) {
    OpenTestMessageFile({"#M011", "Eleven."});
    LogMessage(2, 450, status);
    ListRunMessages(1, 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, -1);
    EXPECT_EQ(lines[0].text, "MESSAGE FILE NOT RECOGNIZED");
    EXPECT_EQ(lines[1].number, 450);
    EXPECT_EQ(lines[1].text, std::string(560, ' '));
    EXPECT_EQ(ScratchText(), "|" + banner + "| MESSAGE FILE NOT RECOGNISED (OR DOES NOT CONTAIN MESSAGE 10)||" +
                                 banner + "|");
}

TEST_F(ListRunMessagesTest, LongMessagePrintsEveryPartUnderOneBanner) {
    std::vector<std::string> records = {"#M030"};
    for (int r = 0; r < 22; ++r) records.push_back("abcde fghij klmno pqrst uvwxy abcde fghij klmno pqrst uvwxy");
    records.push_back("#M031");
    records.push_back("Next.");
    OpenTestMessageFile(records);
    LogMessage(2, 30, status);
    LogMessage(2, 31, status);
    ListRunMessages(1, 1);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text.size(), 560u);  // the host gets the first part only
    const auto scratch = Scratch();
    Int banners = 0;
    Int textLines = 0;
    for (const auto& line : scratch) {
        if (line == banner) ++banners;
        if (line.starts_with(" abcde") || line.starts_with(" fghij") || line.starts_with(" klmno") ||
            line.starts_with(" pqrst") || line.starts_with(" uvwxy"))
            ++textLines;
    }
    EXPECT_EQ(banners, 2);
    EXPECT_GT(textLines, 14);  // more than two buffers of lines
    EXPECT_EQ(Trim(scratch.back()), " Next.");
}

TEST_F(ListRunMessagesTest, CategoriesInOrderOfFirstOccurrence) {
    for (const Int number : {2, 24, 212, 801, 2, 611, 999}) LogMessage(1, number, status);
    ClassifyMessageCategories();
    ASSERT_EQ(resultCategoryList.count, 4);
    EXPECT_EQ(resultCategoryList.codes(1), 6);
    EXPECT_EQ(resultCategoryList.codes(2), 48);
    EXPECT_EQ(resultCategoryList.codes(3), 17);
    EXPECT_EQ(resultCategoryList.codes(4), 46);
}

}  // namespace
}  // namespace pf
