/*
 * Runs the listing of logged messages and compares its two outputs: the calls the host receives
 * and the records written to the scratch unit. A test first opens a message-text file, either the
 * engine's own or one made for the test, then logs its entries and calls ListRunMessages. Lines
 * picks the text lines out of the host's calls, and ScratchText joins the printed records into one
 * string. The unit table, the input catalogue and one option flag are global state that the
 * fixture sets up and clears. The last test calls only the sorting of messages into categories.
 */
#include "services/messages/ListRunMessages.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "stores/deck/InputCatalogue.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/services/ResultCategoryList.hpp"
#include "stores/services/UnitControlBlock.hpp"
#include "tests/common/MessageFileFixture.hpp"

namespace pf {
namespace {

constexpr Int kScratchUnit = 68;

class ListRunMessagesTest : public fixtures::MessageFileTest {
protected:
    void SetUp() override {
        MessageFileTest::SetUp();
        ResetStore(unitControlBlock);
        // Only the scratch file is opened in SetUp. The message file is left to each test, which
        // chooses its contents, so a test must open one before it lists messages with text.
        auto& table = unitControlBlock.UnitTable;
        table(kSlotMessageText) = {kMessageUnitNumber, 1, 1};
        table(kSlotScratch) = {kScratchUnit, 0, 1};
        table(kSlotPrinter) = {16, 0, 0};
        table(kSlotShortListing) = {17, 0, 0};
        unitControlBlock.OutputLevel = 1;
        arrayModel.OptionFlags(kOptionFlagsMessageSummary) = 2;
        ASSERT_TRUE(numberedUnits.Open(kScratchUnit, PathTo("scratch.E")));
    }
    void TearDown() override {
        // The scratch unit is closed before the base class tears down, the reverse of the order in
        // SetUp.
        numberedUnits.Close(kScratchUnit);
        ResetStore(unitControlBlock);
        ResetStore(inputCatalogue);
        // The array model is not reset as a whole, so the one flag SetUp changed is put back by
        // hand; otherwise it would stay at 2 for later tests.
        arrayModel.OptionFlags(kOptionFlagsMessageSummary) = 0;
        MessageFileTest::TearDown();
    }
    static constexpr Int kMessageUnitNumber = fixtures::kMessageUnit;

    //! The engine's own message-text file.
    void OpenEngineMessageFile() {
        // Tests that use this file compare real wordings, so a change to one of those texts in the
        // data file has to be made in the expected strings too.
        ASSERT_TRUE(numberedUnits.OpenExisting(kMessageUnitNumber, PF_SOURCE_DIR "/data/VurizIdiVozadid.txt"));
    }
    //! Test messages after the word records.
    void OpenTestMessageFile(const std::vector<std::string>& messages) {
        // The word records must lead the file, because the reader takes its marker and its words
        // from there before it looks up a message.
        std::vector<std::string> records = fixtures::kWordRecords;
        records.insert(records.end(), messages.begin(), messages.end());
        OpenMessageFile(records);
    }
    //! The records the listing wrote on the scratch unit.
    std::vector<std::string> Scratch() {
        // The file is read through a second stream while the unit is still open, so records held
        // in its buffer must be written out first.
        numberedUnits.Flush(kScratchUnit);
        std::ifstream in(PathTo("scratch.E"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Keeps the order in which the host got the lines and leaves out the message records, which
    // are also in its call list.
    std::vector<fixtures::HostCall> Lines() const {
        std::vector<fixtures::HostCall> out;
        for (const auto& call : host) {
            if (call.kind == "line") out.push_back(call);
        }
        return out;
    }
    //! An 80-column line with the given texts from the given columns.
    static std::string Columns(std::initializer_list<std::pair<int, std::string>> pieces) {
        // Column 14 is index 13. Each piece overwrites as many blanks as it has characters, so the
        // line stays 80 long as long as no piece runs past the end.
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
        // An empty record adds a bare "|", so an expected text that starts with "|" and the banner
        // means a blank line above the banner.
        std::string all;
        for (const auto& line : Scratch()) all += Trim(line) + "|";
        return all;
    }
    RunStatus status{};
    // One blank and 79 asterisks fill the 80 columns of a listing line.
    const std::string banner = " " + std::string(79, '*');
};

// Warning 384 names the design, the redistributed stream and the stream
// beside whose distributor its redistributor is cut; warning 457 the stream,
// the distributor set and item of its drop breakdown, the part and the
// inlet pressure it exceeds.
TEST_F(ListRunMessagesTest, TheRedistributorAndDropPartWarningsNameTheirStreams) {
    OpenEngineMessageFile();
    RecordMessage(msg::DesignRedistributorWithoutRoom, status, 2, 1, 4);
    // The integers are stream, set and item. The reals are in pascal and print in bar: -138400 /
    // 100000 = -1.384 and 105900 / 100000 = 1.059.
    RecordMessage(msg::DropPartUnphysical, status, 2, 2, 23, 0, -138400.0, 105900.0);
    ListRunMessages(1, 1);
    EXPECT_EQ(ScratchText(), "|" + banner + "|" +
                                 " Design 2: the redistributor of stream 1 ends too near stream 4's section for|"
                                 " stream 4's distributor and an end bar: the core cuts its other side in stream|"
                                 " 4's layers short, by enough to take stream 1's drop past its allowance. The|"
                                 " design claims neither its targets nor its drops.|"
                                 "|" +
                                 banner + "|" +
                                 " Stream 2: item 23 of its pressure-drop breakdown (distributor set 2, 0 the|"
                                 " stream's own) is -1.384 bar, no loss its flow can take: a rise, or more than|"
                                 " its inlet pressure of 1.059 bar. The solve held the stream at a pressure floor:|"
                                 " its drop and pressures are no solution for it.|");
}

TEST_F(ListRunMessagesTest, MessagesListWithConvertedLabelledValues) {
    OpenEngineMessageFile();
    RecordMessage(msg::AllowedLossNotUsed, status, 3, 0, 0, 0, 2.5e5, 3.0e5, 2.0e5);
    // Logged in kelvin and listed in deg C: 300 - 273.15 = 26.85 and 310 - 273.15 = 36.85.
    RecordMessage(msg::HotStreamTooCold, status, 2, 0, 0, 0, 300.0, 310.0);
    ListRunMessages(1, 1);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 165);
    // The host gets the whole text buffer with its padding, seven lines of 80 characters, in one
    // piece. The second printed line therefore starts at index 80 of the text.
    EXPECT_EQ(lines[0].text.size(), 560u);
    EXPECT_EQ(Trim(lines[1].text.substr(0, 80)),
              " Hot stream 2 leaves at 26.85 deg C, below the lowest inlet temperature 36.85");
    EXPECT_EQ(Trim(lines[1].text.substr(80)), " deg C.");
    EXPECT_EQ(ScratchText(), "|" + banner + "|" +
                                 " Stream 3: an allowable pressure loss of 2.50 bar cannot be accepted for an|"
                                 " inlet pressure of 3.0 bar; an allowable pressure loss of 2.0 bar is used|"
                                 " instead.|"
                                 "|" +
                                 banner + "|" +
                                 " Hot stream 2 leaves at 26.85 deg C, below the lowest inlet temperature 36.85|"
                                 " deg C.|");
    // Records first, then the lines.
    ASSERT_GE(host.size(), 4u);
    // Both entries go out as records before the first text line, so a host sees all records of the
    // run ahead of the wordings.
    EXPECT_EQ(host[0].kind, "record");
    EXPECT_EQ(host[1].kind, "record");
}

TEST_F(ListRunMessagesTest, MissingNumberFallsBackToMessageTen) {
    OpenEngineMessageFile();
    // The engine's file has no message 777. The wording of message 10 is used instead and filled
    // with this entry's own parameters, while the host still gets the number 777.
    fixtures::PutLogEntry(777, kSeverityError, {4, 5, 0, 0}, {2.5e5, NotGivenReal, NotGivenReal, NotGivenReal},
                          {8, 0, 0, 0});
    ListRunMessages(1, 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].number, 777);
    EXPECT_EQ(Trim(lines[0].text.substr(0, 80)),
              " A message was logged for which this message file holds no text. Its integer");
    // The reals that were not given appear as 0.0.
    EXPECT_NE(lines[0].text.find("values are 4, 5, 0 and 0; its real values are 2.50 bar, 0.0, 0.0"),
              std::string::npos);
}

TEST_F(ListRunMessagesTest, EveryMessageTheEngineLogsHasItsOwnText) {
    // Message 9 (a step not in this build) is listed with its own text.
    OpenEngineMessageFile();
    RecordMessage(msg::StepNotAvailable, status);
    ListRunMessages(1, 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].number, 9);
    // The number alone would prove little: a message without a text is also sent under its own
    // number, but with the wording of message 10.
    EXPECT_NE(lines[0].text.find("not available in this build"), std::string::npos);
}

TEST_F(ListRunMessagesTest, ItemChecksAreListedInGroupsAfterTheirHeadings) {
    OpenTestMessageFile({"#M001", "Expected range heading.", "#M002", "Permitted range heading."});
    inputCatalogue.entries(45) = "Use geometry in Design";
    inputCatalogue.entries(100) = "Maximum length";
    // Logged with the permitted range first, the reverse of the expected listing, so the order
    // must come from the groups and not from the log.
    RecordItemMessage(msg::ItemOutsidePermittedRange, 0, status, 23, 3, 0, 45, 5.0, 0.0, 1.0, NotGivenReal);
    RecordItemMessage(msg::ItemOutsideExpectedRange, 25, status, 102, 4, 0, 100, 12.0, 1.0, 10.0, NotGivenReal);
    ListRunMessages(1, 1);

    const auto lines = Lines();
    // Two groups with one heading and one item each. The item line carries the number of its
    // group, like the heading.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].number, 1);
    EXPECT_EQ(Trim(lines[0].text), " Expected range heading.");
    EXPECT_EQ(lines[1].number, 1);
    EXPECT_EQ(lines[1].text.size(), 80u);
    // Kind 25 labels the value in metres; the bounds are of the same kind and stay without a unit.
    EXPECT_EQ(lines[1].text, Columns({{1, "#102.4"}, {14, "Maximum length"}, {40, "12.0 m"}, {60, "(1.0 / 10.0)"}}));
    EXPECT_EQ(lines[2].number, 2);
    EXPECT_EQ(lines[3].number, 2);
    // Each group has one blank line and one banner, and its item follows the heading directly.
    EXPECT_EQ(ScratchText(), "|" + banner + "| Expected range heading.|" + Trim(lines[1].text) + "||" + banner +
                                 "| Permitted range heading.|" + Trim(lines[3].text) + "|");
}

TEST_F(ListRunMessagesTest, EveryItemGroupIsListedInItsOrderAndForm) {
    OpenTestMessageFile({"#M004", "Codes heading.", "#M007", "Omitted heading.", "#M008", "Eight heading.", "#M091",
                         "Group 91 heading.", "#M096", "Group 96 heading."});
    inputCatalogue.entries(45) = "Use geometry in Design";
    // Logged against the listing's order: 7, 96, 8, 4, 91.
    RecordItemMessage(msg::ItemOmittedWithWarning, 0, status, 23, 3, 0, 45, NotGivenReal, NotGivenReal, NotGivenReal,
                      NotGivenReal);
    fixtures::PutLogEntry(96, kSeverityWarning, {23, 3, 0, 45}, {2.0, 3.0, 0.0, 0.0});
    fixtures::PutLogEntry(8, kSeverityNote, {23, 3, 0, 45});
    // With kind -3 the values print as whole numbers: 6.0 becomes "6" and the two zero bounds "(0
    // / 0)".
    RecordItemMessage(msg::ItemCodeNotAllowed, -3, status, 23, 3, 0, 45, 6.0, 0.0, 0.0, 0.0);
    fixtures::PutLogEntry(91, kSeverityWarning, {23, 3, 0, 45}, {2.0, 3.0, 0.0, 0.0});
    ListRunMessages(1, 1);

    const std::string item = Columns({{1, "#023.3"}, {14, "Use geometry in Design"}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 8u);  // message 8 is not listed
    const Int order[] = {4, 91, 96, 7};
    // Lines come in pairs, so the heading of group k is at 2 * k and its item at 2 * k + 1, both
    // under the group's number.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[2 * k].number, order[k]);
        EXPECT_EQ(lines[2 * k + 1].number, order[k]);
    }
    // Codes: the host gets the whole reference, the listing stops before the bounds.
    EXPECT_EQ(Trim(lines[0].text), " Codes heading.");
    EXPECT_EQ(lines[1].text, Columns({{1, "#023.3"}, {14, "Use geometry in Design"}, {40, "6"}, {60, "(0 / 0)"}}));
    // Groups 91-96: the bracketed second value, listed in full.
    EXPECT_EQ(lines[3].text, Columns({{1, "#023.3"}, {14, "Use geometry in Design"}, {40, "2.0"}, {60, "[3.0]"}}));
    EXPECT_EQ(lines[5].text, lines[3].text);
    // Omitted with a warning: the reference to column 38 and what the omission means.
    EXPECT_EQ(lines[7].text, Columns({{1, "#023.3"}, {14, "Use geometry in Design"}, {39, "  Omission is risky"}}));

    // The code item is printed up to column 59, since its bounds start in column 60. The omitted
    // item is printed without the remark that the host's line has from column 39.
    EXPECT_EQ(ScratchText(), "|" + banner + "| Codes heading.|" + Trim(lines[1].text.substr(0, 59)) + "||" + banner +
                                 "| Group 91 heading.|" + Trim(lines[3].text) + "||" + banner + "| Group 96 heading.|" +
                                 Trim(lines[5].text) + "||" + banner + "| Omitted heading.|" + Trim(item) + "|");
}

TEST_F(ListRunMessagesTest, NumbersListedWithTheirOwnTextAndNumbersOnlySent) {
    struct Case {
        Int number;
        bool listed;
    };
    // The cases lie on both sides of the changes: 6 is only sent and 9 is listed, 90 is listed and
    // 97 is not, 99 is only sent and 100 is listed.
    const Case cases[] = {{5, false},  {6, false},  {9, true},   {10, true}, {90, true},
                          {97, false}, {99, false}, {100, true}, {999, true}};
    std::vector<std::string> records;
    for (const auto& c : cases) {
        // Pads the number to three digits, so 9 gives "#M009" and 90 gives "#M090".
        records.push_back("#M" + std::string(c.number < 10 ? "00" : (c.number < 100 ? "0" : "")) +
                          std::to_string(c.number));
        // The numbers that are not listed get a text as well, so their absence cannot be due to a
        // missing wording.
        records.push_back("Text " + std::to_string(c.number) + ".");
    }
    OpenTestMessageFile(records);
    for (const auto& c : cases) fixtures::PutLogEntry(c.number, kSeverityWarning);
    ListRunMessages(1, 1);

    std::vector<Int> listed;
    for (const auto& line : Lines()) listed.push_back(line.number);
    std::vector<Int> expected;
    for (const auto& c : cases)
        if (c.listed) expected.push_back(c.number);
    EXPECT_EQ(listed, expected);
    // Nine records and five lines make fourteen calls; taking away the lines leaves one record for
    // each case.
    EXPECT_EQ(host.size() - listed.size(), std::size(cases));  // every entry goes out as a record
}

TEST_F(ListRunMessagesTest, WithoutAListingTheHostStillGetsTheWordings) {
    OpenTestMessageFile({"#M003", "Required items missing."});
    inputCatalogue.entries(45) = "Use geometry in Design";
    RecordItemMessage(msg::ItemRequiredButOmitted, 0, status, 23, 3, 0, 45, NotGivenReal, NotGivenReal, NotGivenReal,
                      NotGivenReal);
    // The second argument 0 turns the printed listing off; the other tests pass 1.
    ListRunMessages(1, 0);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The heading's wording reaches the host although nothing is printed.
    EXPECT_EQ(lines[0].text.find("Required items missing."), 1u) << lines[0].text;
    EXPECT_EQ(lines[1].text, Columns({{1, "#023.3"}, {14, "Use geometry in Design"}, {39, "  Omission is an Error"}}));
    // Not even a banner or a blank record may be written.
    EXPECT_TRUE(Scratch().empty());
}

TEST_F(ListRunMessagesTest, WithoutTheMessageFileOnlyTheHostHearsOfTheMessages) {
    OpenEngineMessageFile();
    // The file is open and readable, yet marked as unavailable, so the listing has to go by the
    // table entry and not by the state of the unit.
    unitControlBlock.UnitTable(kSlotMessageText).UnitAvailable = 0;
    RecordMessage(msg::FinBankNotOpened, status);
    ListRunMessages(1, 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].number, 171);
    // Without a wording the host still gets a line under the message's number, a full buffer of
    // 560 blanks.
    EXPECT_EQ(lines[0].text, std::string(560, ' '));
    EXPECT_TRUE(Scratch().empty());
}

TEST_F(ListRunMessagesTest, OnlyRecordsForNumbersOutsideTheListing) {
    OpenEngineMessageFile();
    fixtures::PutLogEntry(5, kSeverityWarning);
    fixtures::PutLogEntry(6, kSeverityWarning);
    fixtures::PutLogEntry(8, kSeverityNote);
    ListRunMessages(1, 1);
    EXPECT_TRUE(Lines().empty());
    // One record for each of the three entries and nothing else.
    EXPECT_EQ(host.size(), 3u);
    EXPECT_TRUE(Scratch().empty());
}

TEST_F(ListRunMessagesTest, NotesFrom901To999HaveNoBanner) {
    OpenTestMessageFile({"#M920", "A note without banner."});
    fixtures::PutLogEntry(920, kSeverityNote);
    ListRunMessages(1, 1);
    // The blank record that comes before a banner is missing too, so the note starts directly with
    // its text.
    EXPECT_EQ(ScratchText(), " A note without banner.|");
}

TEST_F(ListRunMessagesTest, FileWithoutTheNumberOrMessageTen) {
    // The file holds neither the logged number nor message 10, so the fallback wording fails as
    // well.
    OpenTestMessageFile({"#M011", "Eleven."});
    RecordMessage(msg::StoppedByUser, status);
    ListRunMessages(1, 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The number -1 marks a line about the file itself. It comes ahead of the logged message and
    // is not padded to 560 characters.
    EXPECT_EQ(lines[0].number, -1);
    EXPECT_EQ(lines[0].text, "MESSAGE FILE NOT RECOGNIZED");
    EXPECT_EQ(lines[1].number, msg::StoppedByUser.number);
    EXPECT_EQ(lines[1].text, std::string(560, ' '));
    // The notice takes a banner of its own. The logged message then gets its blank line and
    // banner, with no text below.
    EXPECT_EQ(ScratchText(),
              "|" + banner + "| MESSAGE FILE NOT RECOGNISED (OR DOES NOT CONTAIN MESSAGE 10)||" + banner + "|");
}

TEST_F(ListRunMessagesTest, LongMessagePrintsEveryPartUnderOneBanner) {
    std::vector<std::string> records = {"#M013"};
    // Each record has 59 characters and a blank joins it to the next, so 22 of them come to about
    // 1320. Two buffers hold 2 * 560 = 1120, so the message needs at least a third part.
    for (int r = 0; r < 22; ++r) records.push_back("abcde fghij klmno pqrst uvwxy abcde fghij klmno pqrst uvwxy");
    records.push_back("#M014");
    records.push_back("Next.");
    OpenTestMessageFile(records);
    RecordMessage(msg::OutputFileNotOpened, status);
    RecordMessage(msg::OutputNameExtended, status);
    ListRunMessages(1, 1);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text.size(), 560u);  // the host gets the first part only
    const auto scratch = Scratch();
    Int banners = 0;
    Int textLines = 0;
    for (const auto& line : scratch) {
        if (line == banner) ++banners;
        // A line may begin with any of the five words, depending on where the one before was
        // broken, so all five are accepted.
        if (line.starts_with(" abcde") || line.starts_with(" fghij") || line.starts_with(" klmno") ||
            line.starts_with(" pqrst") || line.starts_with(" uvwxy"))
            ++textLines;
    }
    // One banner for each of the two messages; the later parts of the long one must not repeat it.
    EXPECT_EQ(banners, 2);
    // Two buffers hold 2 * 7 = 14 lines, so a higher count shows that printing went on past the
    // second part.
    EXPECT_GT(textLines, 14);  // more than two buffers of lines
    EXPECT_EQ(Trim(scratch.back()), " Next.");
}

TEST_F(ListRunMessagesTest, CategoriesInOrderOfFirstOccurrence) {
    // Seven entries with six different numbers leave four codes. The second 2 adds no further
    // code, and the codes stay in the order found instead of being sorted: 6, 48, 17, 46.
    for (const Int number : {2, 24, 212, 801, 2, 611, 999}) fixtures::PutLogEntry(number, kSeverityError);
    ClassifyMessageCategories();
    // Stops the test on a wrong count, so that no codes beyond the filled part of the list are
    // compared.
    ASSERT_EQ(resultCategoryList.count, 4);
    EXPECT_EQ(resultCategoryList.codes(1), 6);
    EXPECT_EQ(resultCategoryList.codes(2), 48);
    EXPECT_EQ(resultCategoryList.codes(3), 17);
    EXPECT_EQ(resultCategoryList.codes(4), 46);
}

}  // namespace
}  // namespace pf
