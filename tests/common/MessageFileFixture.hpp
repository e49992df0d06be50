#pragma once
// A message-text file written by a test, open on the message-text unit, and
// the message-log and host-monitor set-up that the listing tests share.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "services/messages/GetMessageText.hpp"
#include "stores/ResetStore.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/MessageTextState.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf::fixtures {

inline constexpr Int kMessageUnit = 67;

//! The ten word records of the test files, marker "#".
inline const std::vector<std::string> kWordRecords = {
    "#   all hot streams", "#   all cold streams", "#   stream", "#   inlet",
    "#   outlet",          "#   intermediate",     "#   end",    "#   inlet",
    "#   outlet",          "#   edition 1",
};

//! What the host received: listing lines and message records, in order.
struct HostCall {
    std::string kind;  //!< "line" or "record"
    Int number = 0;
    Int category = 0;
    std::string text;
};

//! Appends an entry straight to the message log, bypassing RecordMessage and
//! its counts: for the numbers the listing and the host records handle that no
//! message of the engine's table logs (the item groups 91-96, 5, 6, 8, 95,
//! numbers without a wording).
inline void PutLogEntry(Int number, Int severity, std::array<Int, 4> integers = {},
                        std::array<Real, 4> reals = {NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal},
                        std::array<Int, 4> kinds = {}) {
    auto& log = messageLog;
    const Int p = ++log.entryCount;
    log.numbers(p) = number;
    log.severities(p) = severity;
    for (Int k = 1; k <= 4; ++k) {
        const auto at = static_cast<std::size_t>(k - 1);
        log.integerParameters(k, p) = integers[at];
        log.realParameters(k, p) = reals[at];
        log.parameterKinds(k, p) = kinds[at];
    }
}

class MessageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMessageTextState();
        ResetStore(messageLog);
        pfbridge::Monitor m;
        m.listingLine = [this](std::int32_t n, std::string_view text) {
            host.push_back({"line", n, 0, std::string(text)});
        };
        m.messageRecord = [this](std::int32_t n, std::int32_t c, std::string_view text) {
            host.push_back({"record", n, c, std::string(text)});
        };
        pfbridge::MonitorLink::Install(m);
    }
    void TearDown() override {
        numberedUnits.Close(kMessageUnit);
        pfbridge::MonitorLink::Install(pfbridge::Monitor{});
        ResetMessageTextState();
        ResetStore(messageLog);
    }

    std::string PathTo(const std::string& name) const { return (dir_ / name).string(); }

    //! Writes the records to a file and opens the message-text unit on it.
    void OpenMessageFile(const std::vector<std::string>& records) {
        const std::string path = PathTo("messages.txt");
        {
            std::ofstream out(path, std::ios::binary);
            for (const auto& r : records) out << r << '\n';
        }
        ASSERT_TRUE(numberedUnits.OpenExisting(kMessageUnit, path));
    }
    //! The word records followed by the given message records.
    void OpenWithWords(const std::vector<std::string>& messages) {
        std::vector<std::string> records = kWordRecords;
        records.insert(records.end(), messages.begin(), messages.end());
        OpenMessageFile(records);
        ReadWords();
    }
    void ReadWords() {
        Int mode = kLookupReadWords;
        Look(0, mode);
    }
    //! One lookup with the fixture's integers and parameter texts.
    Int Look(Int number, Int& mode, Int width = 80) {
        GetMessageText(kMessageUnit, number, width, integers, lengths, texts, mode, buffer, lineCount);
        return mode;
    }
    //! Sets parameter text k and its length.
    void Parameter(Int k, const std::string& text) {
        texts(k) = text;
        lengths(k) = static_cast<Int>(text.size());
    }
    //! Output line k of the buffer (80 columns).
    std::string Line(Int k, Int width = 80) const { return std::string(buffer.sub((k - 1) * width + 1, k * width)); }
    //! Output line k without its trailing blanks.
    std::string Trimmed(Int k, Int width = 80) const {
        std::string s = Line(k, width);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }

    fixtures::ScratchDirectory scratch_;
    std::filesystem::path dir_ = scratch_.path();
    IntArray1<4> integers{};
    ParameterLengths lengths{};
    ParameterTexts texts{};
    MessageTextBuffer buffer{};
    Int lineCount = -1;
    std::vector<HostCall> host;
};

}  // namespace pf::fixtures
