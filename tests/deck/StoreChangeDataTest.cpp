#include "deck/StoreChangeData.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "stores/deck/DeckStore.hpp"
#include "tests/common/DeckTestFiles.hpp"

namespace pf {
namespace {

using fixtures::DeckFilesTest;

class ChangeDataTest : public DeckFilesTest {
protected:
    void SetUp() override {
        DeckFilesTest::SetUp();
        ResetDeckStore();
        // The deck store's reset keeps the flag lines; an earlier test's must not show here.
        deckStore.DeckFlagValues.fill(NotGivenReal);
        deckStore.DeckFlagLineGiven.fill(0);
    }

    struct Outcome {
        Int passOn = -1;
        Int warnings = 0;
    };

    //! Parses the line as the reader does in a change run (23 fields) and
    //! hands exactly the parsed fields to the change data.
    Outcome Change(const std::string& text, Int fieldCount = kChangeFieldCount) {
        InputLineText line(text);
        std::vector<Real> fields(static_cast<std::size_t>(fieldCount), -99.0);
        Int c1 = 0, c2 = 0, c3 = 0, lineNumber = 0, error = 0;
        ParseInputLine(0, kFreeFieldMode, fieldCount, line, c1, c2, c3, lineNumber, fields, error);
        Outcome o;
        const Int before = runStatus_(kRunWarnings);
        StoreChangeData(printControl_, lineNumber, line, 0, fields, o.passOn, block_, runStatus_);
        o.warnings = runStatus_(kRunWarnings) - before;
        return o;
    }

    Int block_ = 0;
};

TEST_F(ChangeDataTest, ItemsLandWhereTheirLineGroupKeepsThem) {
    DeckStore& d = deckStore;
    struct Case {
        const char* line;
        Int block;
        Real* item;
        Int counter;
    };
    const Case cases[] = {
        {"010 4 1.5", 0, &d.DeckOptionValues(4, 1), 1},
        {"023 3 2", 0, &d.DeckOptionValues(3, 7), 1},
        {"012 6 2", 0, &d.DeckOptionValues(6, 6), 1},
        {"106 9 0.25", 0, &d.DeckExchangerValues(3, 6), 2},
        {"111 30 4", 0, &d.DeckLayerStreamValues(6, 5), 9},
        {"112 300 0.5", 0, &d.DeckLayerFractionValues(6, 50), 10},
        {"121 8 2", 0, &d.DeckCircuitValues(2, 2, 1), 3},
        {"122 12 3", 0, &d.DeckCircuitValues(6, 2, 2), 3},
        {"131 13 7.5", 0, &d.DeckStreamGeometryValues(1, 1, 3), 4},
        {"132 120 1", 0, &d.DeckStreamGeometryValues(6, 2, 20), 4},
        {"133 12 4", 0, &d.DeckStreamGeometryValues(6, 4, 1), 4},
        {"133 13 4", 0, &d.DeckStreamGeometryValues(1, 3, 2), 4},
        {"133 240 4", 0, &d.DeckStreamGeometryValues(6, 4, 20), 4},
        {"135 7 1", 0, &d.DeckStreamPassValues(1, 1, 2), 5},
        {"136 6 1", 0, &d.DeckStreamPassValues(6, 2, 1), 5},
        {"137 12 1", 0, &d.DeckStreamPassValues(6, 5, 1), 5},
        {"144 120 9", 0, &d.DeckDistributorValues(6, 4, 20), 6},
        {"202 3 25.0", 4, &d.DeckStreamProcessValues(3, 1, 4), 7},
        {"203 7 1", 2, &d.DeckStreamProcessValues(1, 3, 2), 7},
        {"207 6 1", 0, &d.DeckStreamProcessValues(6, 9, 1), 7},  // block 0 counts as 1
        {"702 1 0.5", 3, &d.DeckFinValues(1, 1, 3), 8},
        {"710 30 1", 20, &d.DeckFinValues(6, 7, 20), 8},
    };
    for (const Case& c : cases) {
        ResetDeckStore();
        block_ = c.block;
        const Outcome o = Change(c.line);
        EXPECT_EQ(o.passOn, 0) << c.line;
        EXPECT_EQ(o.warnings, 0) << c.line;
        EXPECT_NE(*c.item, NotGivenReal) << c.line;
        EXPECT_EQ(d.DeckLineCounts(c.counter), 1) << c.line;
    }
}

TEST_F(ChangeDataTest, FlagLinesChangeWithoutBeingMarkedRead) {
    deckStore.DeckFlagLineGiven(6) = 0;  // the deck store's reset keeps these words
    Change("095 2 7");
    EXPECT_EQ(deckStore.DeckFlagValues(2, 6), 7.0);
    EXPECT_EQ(deckStore.DeckFlagLineGiven(6), 0);
    for (Int i = 1; i <= DeckStore::LineCountCount; ++i) EXPECT_EQ(deckStore.DeckLineCounts(i), 0);
}

TEST_F(ChangeDataTest, AnEmptyValueMakesTheItemNotGiven) {
    block_ = 2;
    deckStore.DeckStreamProcessValues(3, 1, 2) = 300.0;
    Change("202 3");
    EXPECT_EQ(deckStore.DeckStreamProcessValues(3, 1, 2), NotGivenReal);
}

TEST_F(ChangeDataTest, BlockSelectorsAndLinesThatPassOn) {
    EXPECT_EQ(Change("201 3").passOn, 1);
    EXPECT_EQ(block_, 3);
    Change("702 1 0.5");
    EXPECT_EQ(deckStore.DeckFinValues(1, 1, 3), 0.5);

    const Outcome refused = Change("201 25");
    EXPECT_EQ(refused.passOn, 0);
    EXPECT_EQ(refused.warnings, 1);
    EXPECT_EQ(block_, 3);

    for (const char* text :
         {"START DARV", "EXEC", "CHANGE", "FINISH", " EXEC", "002 JOB TITLE", "005 TEXT", "305 1 2", "401 C NAME"}) {
        EXPECT_EQ(Change(text).passOn, 1) << text;
    }
    block_ = 0;
    const Outcome complete = Change("202C 1 2 3");
    EXPECT_EQ(complete.passOn, 1);
    EXPECT_EQ(block_, 1);
}

TEST_F(ChangeDataTest, RefusalsAreWarningI5AtTheOffendingField) {
    OpenListings(false, true, false);
    struct Case {
        const char* line;
        Int position;
    };
    const Case cases[] = {
        {"202 7 1", 1},          // item beyond the six of line 202
        {"112 301 1", 1},        // item beyond the 300 of line 112
        {"123 1 1", 0},          // line 123 cannot be changed
        {"145 1 1", 0},          // nor can line 145
        {"134 5 1", 0},          // line 134 has a limit but no place
        {"134 121 1", 1},        // ... and the limit is tested first
        {"102 1 5 300 1 1", 3},  // a property line in a triple
        {"102 1 5 0.5 1 1", 3},  // a line number below 1
        {"102 1 5 711 1 1", 3},  // beyond 710
        {"102 1 5 103 0 1", 4},  // item 0 of the triple
        {"102 1 5 110 1 1", 3},  // line 110 (a text) in a triple: refused at its line field
        {"102 1 5.0 103 2 6.0 450 1 1.0", 6},
    };
    Int count = 0;
    for (const Case& c : cases) {
        const Outcome o = Change(c.line);
        EXPECT_EQ(o.passOn, 0) << c.line;
        EXPECT_EQ(o.warnings, 1) << c.line;
        ++count;
    }
    const std::vector<std::string> records = ColumnRecords();
    ASSERT_EQ(records.size(), static_cast<std::size_t>(count) * 6u);
    EXPECT_EQ(records[5], " ** WARNING I5 **  LINE 202 , ITEM  1   IS INCORRECT");
    EXPECT_EQ(records[2 * 6 + 5], " ** WARNING I5 **  LINE 123 , ITEM  0   IS INCORRECT");
    EXPECT_EQ(records[11 * 6 + 5], " ** WARNING I5 **  LINE 102 , ITEM  6   IS INCORRECT");
    // The changes before the refused triple stay stored.
    EXPECT_EQ(deckStore.DeckExchangerValues(1, 1), 5.0);
    EXPECT_EQ(deckStore.DeckExchangerValues(2, 2), 6.0);
}

TEST_F(ChangeDataTest, AtMostTwentyThreeFieldsAreUsed) {
    // A pair and seven triples fill 23 fields; a 24th field is ignored without a warning.
    std::string text = "010 1 1";
    for (int t = 0; t < 7; ++t) text += " 11 " + std::to_string(t % 6 + 1) + " 2";
    text += " 99";
    const Outcome o = Change(text, 24);
    EXPECT_EQ(o.warnings, 0);
    EXPECT_EQ(deckStore.DeckOptionValues(1, 1), 1.0);
    for (Int i = 1; i <= 6; ++i) EXPECT_EQ(deckStore.DeckOptionValues(i, 2), 2.0);
    EXPECT_EQ(deckStore.DeckLineCounts(1), 8);
}

TEST_F(ChangeDataTest, NeverReadsBeyondTheParsedFields) {
    // Exactly 23 fields with the last triple ending in field 23: the routine
    // stops there without looking for a 24th field (the address sanitizer
    // would report a read past the buffer).
    std::string full = "102 1 1";
    for (int t = 0; t < 7; ++t) full += " 103 " + std::to_string(t % 6 + 1) + " 3";
    EXPECT_EQ(Change(full, 23).warnings, 0);
    EXPECT_EQ(deckStore.DeckExchangerValues(6, 2), 3.0);

    // Only twelve fields parsed: the fifth triple's item would lie in field 13.
    // It counts as not given, so the triple is refused, not read from beyond.
    const Outcome shortLine = Change("102 1 5 103 2 6 104 3 7 105 4 8 102 5 9", 12);
    EXPECT_EQ(shortLine.warnings, 1);
    EXPECT_EQ(deckStore.DeckExchangerValues(4, 4), 8.0);
    EXPECT_EQ(deckStore.DeckExchangerValues(5, 1), NotGivenReal);
}

}  // namespace
}  // namespace pf
