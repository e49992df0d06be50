#include "services/messages/PrintedMessageTexts.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace pf {
namespace {

//! The label a printed message's opening layout shows for its own number:
//! "ERROR P18" and "WARNING P18" for the property package, "ERROR 11",
//! "WARNING 11" and "MESSAGE 11" for the others.
std::string OwnLabel(const MessageRow& row) {
    const std::string prefix = row.family == kFamilyProperty ? "P" : "";
    const char* word = row.severity == kSeverityError     ? "ERROR "
                       : row.severity == kSeverityWarning ? "WARNING "
                                                          : "MESSAGE ";
    return word + prefix + std::to_string(row.number);
}

//! Whether `layout` shows `label` as a whole number (not the start of a longer one).
bool ShowsLabel(std::string_view layout, const std::string& label) {
    for (std::size_t at = layout.find(label); at != std::string_view::npos; at = layout.find(label, at + 1)) {
        const std::size_t after = at + label.size();
        if (after >= layout.size() || std::isdigit(static_cast<unsigned char>(layout[after])) == 0) return true;
    }
    return false;
}

// Walks the whole message table: every printed message's words are found from
// its row, and the opening layout found is the one of that message's number,
// so a layout filed under a neighbour's row is caught.
TEST(PrintedMessageTexts, EveryPrintedRowFindsTheWordsOfItsOwnNumber) {
    for (const MessageRow& row : kMessageTable) {
        const std::string_view layout = FindPrintedLayout(row);
        if (row.family == kFamilyEngine) {
            EXPECT_TRUE(layout.empty()) << row.name << ": an engine message's wording is in the message-text file";
            continue;
        }
        ASSERT_FALSE(layout.empty()) << row.name << " has no printed wording";
        // MESSAGE 16 and 17 share a layout that prints their number as a parameter.
        if (&row == &msg::ConvergenceContinuing || &row == &msg::ConvergenceOverPoints) {
            EXPECT_NE(layout.find("MESSAGE ',I2"), std::string_view::npos) << row.name;
            continue;
        }
        EXPECT_TRUE(ShowsLabel(layout, OwnLabel(row))) << row.name << " finds " << layout;
    }
}

struct LayoutCase {
    const char* label;
    const MessageRow* message;
    Int k;
    std::string_view expected;  //!< empty: no such layout
};

const LayoutCase kLayoutCases[] = {
    {"FirstOpensTheMessage", &msg::NoLayerPattern, 0, "(/' ERROR 31 : NO LAYER PATTERN SPECIFIED ON LINE 110.')"},
    {"ExtraLineByNumber", &msg::NoLayerPattern, 2, "('            THIS MUST BE INPUT FOR TAVU.')"},
    {"PastTheLastIsNone", &msg::NoLayerPattern, 3, ""},
    {"NotTheNextMessages", &msg::TooManyLayers, 1, ""},
    {"EngineMessageHasNone", &msg::AllowedLossNotUsed, 0, ""},
    {"DesignFamily", &msg::TooManyDistributors, 0,
     "(/' WARNING 62: TOO MANY DISTRIBUTORS NEEDED AT ',A,':'/'             THE EXCHANGER DESIGNED CANNOT BE MADE.')"},
};

class PrintedLayoutLookup : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PrintedLayoutLookup, FindsLayoutKOfItsMessage) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(FindPrintedLayout(*c.message, c.k), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedLayoutLookup, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
