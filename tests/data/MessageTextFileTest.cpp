// The message-text file against the engine's source: every message number the
// engine can log has a wording, and the file keeps to its own format.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kMessageFile = PF_SOURCE_DIR "/data/VurizIdiVozadid.txt";

//! Numbers the engine logs without a literal at the call: the item checks write
//! their messages straight into the log, and three message families compute
//! their numbers (heat balance 300 + n and 310 + n, design 300 + n, the
//! property package's table of message ids).
const std::vector<std::pair<int, int>> kComputedNumbers = {
    {1, 4},     {7, 7},                                       // item checks
    {310, 311}, {313, 313}, {321, 326},                       // heat-balance messages
    {360, 368},                                               // design messages
    {801, 806}, {811, 819}, {821, 827}, {831, 835},           // property package message ids
};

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
std::map<int, int> HeaderNumbers(const std::vector<std::string>& records, char marker) {
    std::map<int, int> numbers;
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

//! Every positive message number logged with a literal in the source, and every
//! message-number constant (kMessage... = n).
std::map<int, std::string> NumbersInSource() {
    const std::regex call(R"(\b(?:RecordMessage|LogMessage)\s*\(\s*[^,;()]+,\s*(\d+)\s*,)");
    const std::regex constant(R"(constexpr\s+Int\s+kMessage\w*\s*=\s*(\d+)\s*;)");
    std::map<int, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PF_SOURCE_DIR "/src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".hpp") continue;
        std::ifstream in(entry.path());
        std::stringstream all;
        all << in.rdbuf();
        const std::string text = all.str();
        for (const auto* pattern : {&call, &constant}) {
            for (std::sregex_iterator it(text.begin(), text.end(), *pattern), end; it != end; ++it) {
                const int number = std::stoi((*it)[1].str());
                if (number > 0) found.emplace(number, entry.path().filename().string());
            }
        }
    }
    return found;
}

TEST(MessageTextFile, EveryNumberTheEngineLogsHasAWording) {
    const auto records = ReadRecords(kMessageFile);
    ASSERT_FALSE(records.empty()) << kMessageFile;
    const auto headers = HeaderNumbers(records, Marker(records));
    for (const auto& [number, file] : NumbersInSource()) {
        EXPECT_TRUE(headers.count(number)) << "message " << number << " (logged in " << file << ") has no wording";
    }
    for (const auto& [first, last] : kComputedNumbers) {
        for (int number = first; number <= last; ++number) {
            EXPECT_TRUE(headers.count(number)) << "message " << number << " has no wording";
        }
    }
    EXPECT_TRUE(headers.count(10)) << "the stand-in text for unknown numbers";
    EXPECT_TRUE(headers.count(9)) << "a step not available in this build";
}

TEST(MessageTextFile, KeepsToItsFormat) {
    const auto records = ReadRecords(kMessageFile);
    const char marker = Marker(records);
    ASSERT_EQ(marker, '#');
    std::size_t first = 0;
    while (first < records.size() && (records[first].empty() || records[first][0] == ' ')) ++first;
    ASSERT_GE(records.size(), first + 10);
    for (std::size_t k = first + 1; k < first + 10; ++k) EXPECT_NE(records[k].substr(0, 2), "#M") << "word record";

    const std::set<std::string> codes = {"ST", "SI", "IO", "NL", "I1", "I2", "I3", "I4", "R1", "R2", "R3", "R4"};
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
