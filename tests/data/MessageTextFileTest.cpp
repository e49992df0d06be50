// The message-text file against the engine's message table: every number the
// log takes a message under has a wording and every wording such a number; and
// the file keeps to its own format.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "services/messages/MessageTable.hpp"

namespace {

using pf::Int;
using pf::MessageRow;

const std::string kMessageFile = PF_SOURCE_DIR "/data/VurizIdiVozadid.txt";

std::vector<std::string> ReadRecords(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> records;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        records.push_back(line);
    }
    return records;
}

//! Message number -> count of headers in the file.
std::map<Int, int> HeaderNumbers(const std::vector<std::string>& records, char marker) {
    std::map<Int, int> numbers;
    for (const auto& r : records) {
        if (r.size() >= 2 && r[0] == marker && r[1] == 'M') {
            std::string field = r.substr(2, 3);
            field.erase(std::remove(field.begin(), field.end(), ' '), field.end());
            ++numbers[std::stoi(field)];
        }
    }
    return numbers;
}

char Marker(const std::vector<std::string>& records) {
    for (const auto& r : records) {
        if (!r.empty() && r[0] != ' ') return r[0];
    }
    return ' ';
}

//! What the sweep finds between a message table and the records of a message file.
struct SweepFindings {
    std::vector<Int> rowsWithoutWording;  //!< log numbers of rows that have no header in the file
    std::vector<Int> wordingsWithoutRow;  //!< headers whose number no row is logged under
};

//! Rows of every family are swept by the number the log takes them under; a
//! printed message that is never logged, or that a shared message carries,
//! has no wording of its own.
SweepFindings SweepMessages(std::span<const MessageRow> table, const std::vector<std::string>& records) {
    const auto headers = HeaderNumbers(records, Marker(records));
    std::set<Int> rows;
    SweepFindings found;
    for (const MessageRow& row : table) {
        if (row.logged <= 0) continue;
        rows.insert(row.logged);
        if (!headers.contains(row.logged)) found.rowsWithoutWording.push_back(row.logged);
    }
    for (const auto& [number, count] : headers) {
        if (!rows.contains(number)) found.wordingsWithoutRow.push_back(number);
    }
    return found;
}

TEST(MessageTextFile, EveryRowHasAWordingAndEveryWordingARow) {
    const auto records = ReadRecords(kMessageFile);
    ASSERT_FALSE(records.empty()) << kMessageFile;
    const SweepFindings found = SweepMessages(pf::kMessageTable, records);
    for (const Int number : found.rowsWithoutWording) ADD_FAILURE() << "message " << number << " has no wording";
    for (const Int number : found.wordingsWithoutRow) ADD_FAILURE() << "wording " << number << " has no message row";
}

struct SweepCase {
    const char* label;
    std::vector<MessageRow> extraRows;      //!< planted after the engine's rows
    std::vector<std::string> extraRecords;  //!< planted at the end of the engine's file
    std::vector<Int> rowsWithoutWording;
    std::vector<Int> wordingsWithoutRow;
};

class MessageSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(MessageSweep, FindsWhatWasPlanted) {
    const SweepCase& c = GetParam();
    std::vector<MessageRow> table(std::begin(pf::kMessageTable), std::end(pf::kMessageTable));
    table.insert(table.end(), c.extraRows.begin(), c.extraRows.end());
    auto records = ReadRecords(kMessageFile);
    records.insert(records.end() - 1, c.extraRecords.begin(), c.extraRecords.end());  // before the end mark

    const SweepFindings found = SweepMessages(table, records);
    EXPECT_EQ(found.rowsWithoutWording, c.rowsWithoutWording);
    EXPECT_EQ(found.wordingsWithoutRow, c.wordingsWithoutRow);
}

using pf::kFamilyDesign;
using pf::kFamilyProgram;
using pf::kFamilyProperty;
using pf::kSeverityError;
using pf::kSeverityWarning;

const SweepCase kSweepCases[] = {
    {"UnusedRow", {{990, kSeverityError, "Planted"}}, {}, {990}, {}},
    {"NumberWithoutRow", {}, {"#M991", " A planted wording."}, {}, {991}},
    {"Both", {{990, pf::kSeverityNote, "Planted"}}, {"#M991", " A planted wording."}, {990}, {991}},
    {"MatchingPair", {{992, kSeverityWarning, "Planted"}}, {"#M992", " A planted wording."}, {}, {}},
    // Printed families: swept by their log number, not by the number they print.
    {"PropertyMessageLoggedWithoutWording",
     {{99, kSeverityWarning, "Planted", {}, kFamilyProperty, 993, pf::kListedInPlaceOfPrint}},
     {},
     {993},
     {}},
    {"DesignMessageWordedUnderItsLogNumber",
     {{69, kSeverityWarning, "Planted", {}, kFamilyDesign, 994, pf::kPrintedAndListed}},
     {"#M994", " A planted wording."},
     {},
     {}},
    {"PrintedOnlyMessageNeedsNoWording",
     {{99, kSeverityError, "Planted", {}, kFamilyProgram, pf::kNotLogged, pf::kPrintedOnly}},
     {},
     {},
     {}},
    {"CarriedMessageNeedsNoWordingOfItsOwn",
     {{98, kSeverityError, "Planted", {}, kFamilyProperty, pf::CarriedBy(831), pf::kPrintedAndListed}},
     {},
     {},
     {}},
    {"PrintedNumberIsNoLogNumber",
     {{995, kSeverityWarning, "Planted", {}, kFamilyProgram, pf::kNotLogged, pf::kPrintedOnly}},
     {"#M995", " A planted wording."},
     {},
     {995}},
};

INSTANTIATE_TEST_SUITE_P(Planted, MessageSweep, ::testing::ValuesIn(kSweepCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(MessageSweep, WorksOnASmallTableAndFile) {
    constexpr MessageRow table[] = {
        {1, pf::kSeverityError, "One"}, {2, pf::kSeverityError, "Two"}, {7, pf::kSeverityNote, "Seven"}};
    const std::vector<std::string> records = {" A heading.", "#1 first word", "#M001",   " One.", "#M002",
                                              " Two.",       "#M003",         " Three.", "##"};
    const SweepFindings found = SweepMessages(table, records);
    EXPECT_EQ(found.rowsWithoutWording, std::vector<Int>{7});
    EXPECT_EQ(found.wordingsWithoutRow, std::vector<Int>{3});
}

TEST(MessageTextFile, KeepsToItsFormat) {
    const auto records = ReadRecords(kMessageFile);
    const char marker = Marker(records);
    ASSERT_EQ(marker, '#');
    std::size_t first = 0;
    while (first < records.size() && (records[first].empty() || records[first][0] == ' ')) ++first;
    ASSERT_GE(records.size(), first + 10);
    for (std::size_t k = first + 1; k < first + 10; ++k) EXPECT_NE(records[k].substr(0, 2), "#M") << "word record";

    // The placeholders, and the opening and closing marks of a part kept by
    // integer parameter 1 to 4.
    const std::set<std::string> codes = {"ST", "SI", "IO", "NL", "I1", "I2", "I3", "I4", "R1", "R2",
                                         "R3", "R4", "[1", "[2", "[3", "[4", "]1", "]2", "]3", "]4"};
    for (const auto& [number, count] : HeaderNumbers(records, marker)) {
        EXPECT_EQ(count, 1) << "message " << number << " is held " << count << " times";
    }
    for (std::size_t k = first + 10; k < records.size(); ++k) {
        const std::string& r = records[k];
        EXPECT_LE(r.size(), 78u) << "record " << k + 1 << " reaches the columns that end a text";
        if (r.starts_with("#M") || r.starts_with("##")) continue;
        for (std::size_t c = r.find(marker); c != std::string::npos; c = r.find(marker, c + 1)) {
            const std::string code = r.substr(c + 1, 2);
            EXPECT_TRUE(codes.count(code) || code.starts_with("$")) << "record " << k + 1 << ": " << r;
        }
    }
}

}  // namespace
