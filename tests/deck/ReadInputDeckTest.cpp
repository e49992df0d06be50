#include "deck/ReadInputDeck.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bridge/HostBridge.hpp"
#include "deck/PropertyInputStore.hpp"
#include "platform/RunClock.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/messages/StopRequest.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ProgramCodes.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/common/DeckTestFiles.hpp"

namespace pf {
namespace {

using fixtures::DeckFilesTest;
using fixtures::kColumnUnit;
using fixtures::kDeckUnit;
using fixtures::kPrinterUnit;

//! A run with every block, as a writer of decks would give it.
const std::vector<std::string> kOneRun{
    "START DARV  B1SIMUL",
    "001 OPTS",
    "002 JOB1 TEST DECK TITLE",
    "003 FIRST TEXT LINE",
    "* a comment line",
    "010 1 2 3 4 5 6",
    "011 1 1 0 0 0 0",
    "095 1",
    "",
    "101 GEOM B",
    "102 1 2 3",
    "106 1 2 3 4 5 6",
    "106 7 8 9 10 11 12",
    "110 ABAB",
    "131 1 2 3",
    "132 4 5 6",
    "133 7",
    "133A 8",
    "131 2",
    "141 1 2",
    "201 PROC",
    "202 100 0.5",
    "203 1 2 3 4 5 6",
    "201 PROC",
    "202 200",
    "301 S      FEED",
    "302 1 2 3",
    "311 1 2 3 4 5 6",
    "701 FINS",
    "702 1 3",
    "703 6.35 0.2 591",
    "EXEC",
};

std::string Deck(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

std::vector<std::string> With(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

//! What one call of the reader left: its state and the warnings it added.
struct Call {
    Int state;
    Int warnings;
};

class DeckReaderTest : public DeckFilesTest {
protected:
    void SetUp() override {
        DeckFilesTest::SetUp();
        SetRunClock({2024, 6, 11, 14, 30});
        ResetPropertyInputStore();
        deckStore.DeckFlagValues.fill(NotGivenReal);
        deckStore.DeckFlagLineGiven.fill(0);
    }
    void TearDown() override {
        UseSystemClock();
        DeckFilesTest::TearDown();
    }

    Call Read() {
        const Int before = runStatus_(kRunWarnings);
        ReadInputDeck(printControl_, kDeckUnit, state_, runType_, runStatus_);
        return {state_, runStatus_(kRunWarnings) - before};
    }
    //! Every warning code printed so far, from the 80-column listing and the
    //! scratch file together (each code once per place it was printed).
    std::string AllWarnings() const {
        std::string found;
        for (const auto& records : {ColumnRecords(), ScratchRecords()})
            for (const std::string& r : records) {
                const auto at = r.find("** WARNING I");
                if (at != std::string::npos) found += r.substr(at + 11, 2) + " ";
            }
        return found;
    }
    static bool Has(const std::vector<std::string>& records, const std::string& text) {
        return std::find(records.begin(), records.end(), text) != records.end();
    }

    Int state_ = kDeckAtStart;
    Int runType_ = -1;
};

// ---------------------------------------------------------------------------
// The order of control lines: each call's state and warning count.

struct Scenario {
    const char* label;
    std::vector<std::string> deck;
    std::vector<Call> calls;
    std::vector<std::string> warnings;  //!< codes that must have been printed
};

std::vector<Scenario> Scenarios() {
    return {
        {"one run then FINISH", With(kOneRun, {"FINISH"}), {{2, 0}, {4, 0}}, {}},
        {"one run without FINISH", kOneRun, {{2, 0}, {4, 1}}, {"I6"}},
        {"empty file", {}, {{4, 2}}, {"I7", "I4"}},
        {"only comments and blanks", {"* nothing", "", "  "}, {{4, 2}}, {"I7", "I4"}},
        {"START START",
         {"START DARV  B1SIMUL", "010 1", "START TAVU  B1SIMUL", "011 2", "EXEC", "FINISH"},
         {{2, 1}, {4, 0}},
         {"I4"}},
        {"run closed by CHANGE",
         {"START DARV  B1SIMUL", "010 1", "CHANGE", "010 1 7", "EXEC", "FINISH"},
         {{3, 1}, {2, 0}, {4, 0}},
         {"I4"}},
        // Lines that no START line opened are no run: dropped, never returned.
        {"EXEC before any run", {"EXEC", "FINISH"}, {{4, 2}}, {"I4"}},
        {"data and EXEC without START",
         {"001 OPTS", "010 1", "EXEC", "START DARV  B1SIMUL", "EXEC"},
         {{2, 1}, {4, 1}},
         {"I4", "I6"}},
        {"FINISH inside a run", {"START DARV  B1SIMUL", "010 1", "FINISH"}, {{4, 1}}, {"I4"}},
        {"CHANGE at the start", {"CHANGE", "010 1 5", "EXEC"}, {{4, 3}}, {"I4", "I7"}},
        {"CHANGE at the start closed by CHANGE", {"CHANGE", "010 1 5", "CHANGE", "EXEC", "FINISH"}, {{4, 3}}, {"I4"}},
        {"lines out of order",
         {"START DARV  B1SIMUL", "202 1", "132 1", "702 1", "024 1", "116 1", "EXEC"},
         {{2, 5}},
         {"I8", "I8", "I8", "I1", "I8"}},
        {"misspelt and unknown words",
         {"STRAT DRAV  B1SIMIL", "EXCE", "FINISH"},
         {{2, 4}, {4, 0}},
         {"I2", "I2", "I2", "I2"}},
        {"data before the first control line",
         {"010 1", "999 1", "START DARV  B1SIMUL", "EXEC"},
         {{2, 0}, {4, 1}},
         {"I6"}},
        {"continued change form",
         With(kOneRun, {"CHANGE =CONT", "010 2 9", "EXEC", "CHANGE =CNOT", "EXEC"}),
         {{2, 0}, {2, 0}, {2, 1}, {4, 1}},
         {"I2", "I6"}},
    };
}

TEST_F(DeckReaderTest, ControlLinesMoveTheReadState) {
    for (const Scenario& s : Scenarios()) {
        SCOPED_TRACE(s.label);
        numberedUnits.CloseAll();
        OpenListings();
        OpenDeck(Deck(s.deck));
        state_ = kDeckAtStart;
        runStatus_.fill(0);
        for (std::size_t k = 0; k < s.calls.size(); ++k) {
            const Call c = Read();
            EXPECT_EQ(c.state, s.calls[k].state) << "call " << k + 1;
            EXPECT_EQ(c.warnings, s.calls[k].warnings) << "call " << k + 1;
        }
        const std::string printed = AllWarnings();
        for (const std::string& code : s.warnings) EXPECT_NE(printed.find(code), std::string::npos) << code;
        EXPECT_EQ(runStatus_(kRunErrors), 0);
    }
}

// ---------------------------------------------------------------------------
// Every warning about a line names the line of the input file it was read
// from, counting the blank and comment lines and the runs read before; the
// end of the file is no line. What the host hears, warning by warning: the
// code, and "@" and the file line where one is named. The reader's messages
// about a line carry its file line too, and its findings the file line of
// the first line whose values were lost (of any line, and of a data line).

struct FileLineCase {
    const char* label;
    std::vector<std::string> deck;
    const char* lineEnd;
    Int calls;
    const char* heard;
    const char* messages = "";  //!< each message and its file line, then "lost" and "data" at theirs
};

std::vector<FileLineCase> FileLineCases() {
    return {
        {"misspelt control words after a comment and a blank line",
         {"* a deck", "", "STRAT DARV  B1SIMUL", "010 1", "EXCE", "FINISH"},
         "\n",
         2,
         "I2@3 I2@5"},
        // kOneRun fills lines 1 to 32 and draws no warning.
        {"a malformed property line of the second run",
         With(kOneRun, {"START DARV  B1SIMUL", "301 S      FEED", "302 1 2X 3", "EXEC", "FINISH"}), "\n", 3, "I2@35",
         "lost@35"},
        {"values refused and lines given again",
         {"START DARV  B1SIMUL", "001 OPTS", "010 1", "", "010 1E30", "301 S      FEED", "303 3E30 0", "321 1 2",
          "321 1 2", "321D 80", "301 S      FEED2", "303 0 0", "EXEC"},
         "\n",
         1,
         "",
         "76@5 78@5 73@7 72@9 71@10 75@12 lost@5 data@5"},
        {"a line without a card number",
         {"START DARV  B1SIMUL", "001 OPTS", "XYZ 1 2", "EXEC", "FINISH"},
         "\n",
         2,
         "I1@3"},
        {"a change item out of range, CR LF line ends", With(kOneRun, {"CHANGE", "010 99 1", "EXEC", "FINISH"}), "\r\n",
         3, "I5@34"},
        {"headers missing and a block too many",
         {"START DARV  B1SIMUL", "", "  ", "202 1", "* c", "132 1", "001 OPTS", "001 OPTS", "EXEC"},
         "\n",
         1,
         "I8@4 I8@6 I3@8"},
        {"the end of the file", {"START DARV  B1SIMUL", "010 1", "EXEC"}, "\n", 2, "I6"},
    };
}

TEST_F(DeckReaderTest, WarningsNameTheLineOfTheInputFile) {
    std::string heard;
    pfbridge::Monitor monitor;
    monitor.progress = [&heard](std::string_view, std::string_view text) {
        const std::size_t at = text.find("WARNING I");
        if (at == std::string_view::npos) return;
        heard += std::string(text.substr(at + 8, 2));
        const std::size_t line = text.find("(LINE ");
        if (line != std::string_view::npos) {
            const std::size_t end = text.find(" OF THE INPUT FILE)", line);
            heard += "@" + std::string(text.substr(line + 6, end - line - 6));
        }
        heard += " ";
    };
    pfbridge::MonitorLink::Install(std::move(monitor));
    // The parameter that holds the file line, by message.
    const std::pair<Int, Int> fileLineParameter[] = {{71, 4}, {72, 3}, {73, 4}, {75, 2}, {76, 3}, {78, 3}};
    for (const FileLineCase& c : FileLineCases()) {
        SCOPED_TRACE(c.label);
        numberedUnits.CloseAll();
        OpenListings();
        OpenDeck(Deck(c.deck, c.lineEnd));
        ClearMessageLog(runStatus_);
        state_ = kDeckAtStart;
        heard.clear();
        Int lost = 0, dataLost = 0;
        for (Int k = 0; k < c.calls; ++k) {
            Read();
            // Each call finds its own run's lines.
            if (lost == 0) lost = deckReaderState.Findings.FirstFileLineWithLostValues;
            if (dataLost == 0) dataLost = deckReaderState.Findings.FirstDataFileLineWithLostValues;
        }
        EXPECT_EQ(heard, std::string(c.heard) + (*c.heard != 0 ? " " : ""));
        std::string messages;
        for (Int k = 1; k <= messageLog.entryCount; ++k)
            for (const auto& [number, parameter] : fileLineParameter)
                if (messageLog.numbers(k) == number)
                    messages +=
                        std::to_string(number) + "@" + std::to_string(messageLog.integerParameters(parameter, k)) + " ";
        if (lost > 0) messages += "lost@" + std::to_string(lost) + " ";
        if (dataLost > 0) messages += "data@" + std::to_string(dataLost) + " ";
        EXPECT_EQ(messages, std::string(c.messages) + (*c.messages != 0 ? " " : ""));
        // Read, the reader leaves no file line for the lines filed after it.
        EXPECT_EQ(deckReaderState.FileLine, 0);
    }
    pfbridge::MonitorLink::Install(pfbridge::Monitor{});
}

// ---------------------------------------------------------------------------

TEST_F(DeckReaderTest, OneRunIsFiledIntoTheDeckStores) {
    OpenListings();
    OpenDeck(Deck(With(kOneRun, {"FINISH"})));
    printControl_(kPcRunNumber) = 0;
    const Call first = Read();
    EXPECT_EQ(first.state, kDeckAfterExec);
    EXPECT_EQ(first.warnings, 0);
    EXPECT_EQ(runType_, 2);
    EXPECT_EQ(deckReaderState.DeckProgramCode, kProgramMultiStream);
    EXPECT_EQ(deckReaderState.DeckRunType, 2);
    EXPECT_EQ(deckReaderState.DeckFieldFormat, 1);
    EXPECT_EQ(deckReaderState.DeckEchoCode, 1);
    EXPECT_EQ(printControl_(kPcRunNumber), 1);
    EXPECT_EQ(printControl_(kPcPrinterUnit), kPrinterUnit);
    EXPECT_EQ(printControl_(kPcColumnUnit), kColumnUnit);

    const DeckStore& d = deckStore;
    EXPECT_EQ(d.DeckJobName, FixedText<10>("JOB1"));
    EXPECT_EQ(d.DeckTitle, FixedText<58>("TEST DECK TITLE"));
    EXPECT_EQ(d.DeckTextLines(1), FixedText<68>("FIRST TEXT LINE"));
    EXPECT_EQ(d.DeckRunDate, FixedText<17>("11-JUN-2024 14:30"));
    EXPECT_EQ(d.DeckOptionValues(6, 1), 6.0);
    EXPECT_EQ(d.DeckOptionValues(1, 2), 1.0);
    EXPECT_EQ(d.DeckFlagValues(1, 6), 1.0);
    EXPECT_EQ(d.DeckFlagLineGiven(6), 1);
    EXPECT_EQ(d.DeckUnitCodes(kGeomUnitCode), 2);
    EXPECT_EQ(d.DeckUnitCodes(kProcUnitCode), 1);
    EXPECT_EQ(d.DeckExchangerValues(3, 1), 3.0);
    EXPECT_EQ(d.DeckExchangerValues(6, 5), 6.0);
    EXPECT_EQ(d.DeckExchangerValues(6, 6), 12.0);
    EXPECT_EQ(d.DeckLineCounts(2), 3);
    EXPECT_EQ(d.DeckLayerPattern(1), FixedText<60>("ABAB"));
    EXPECT_EQ(d.DeckLayerPatternLabels(1), FixedText<4>("110 "));
    EXPECT_EQ(d.DeckStreamGeometryValues(3, 1, 1), 3.0);
    EXPECT_EQ(d.DeckStreamGeometryValues(1, 3, 1), 7.0);
    EXPECT_EQ(d.DeckStreamGeometryValues(1, 4, 1), 8.0);  // "133A" is row 4
    EXPECT_EQ(d.DeckStreamGeometryValues(1, 1, 2), 2.0);
    EXPECT_EQ(d.DeckDistributorValues(2, 1, 2), 2.0);
    EXPECT_EQ(d.DeckStreamProcessValues(2, 1, 1), 0.5);
    EXPECT_EQ(d.DeckStreamProcessValues(6, 2, 1), 6.0);
    EXPECT_EQ(d.DeckStreamProcessValues(1, 1, 2), 200.0);
    EXPECT_EQ(d.DeckFinValues(3, 2, 1), 591.0);
    EXPECT_EQ(propertyInputStore().StreamDataSetCount, 1);
    EXPECT_EQ(propertyInputStore().StreamDataSetNames(1), FixedText<20>("FEED"));
    EXPECT_EQ(propertyInputStore().StreamDataSetRows(6, 4, 1), 6.0);

    // The echo: the heading, then every line as read (comments and blank lines too).
    const std::vector<std::string> printed = PrinterRecords();
    EXPECT_TRUE(Has(printed, "     THE FOLLOWING INPUT DATA CARDS WERE SUPPLIED"));
    EXPECT_TRUE(Has(printed, "     START DARV  B1SIMUL" + std::string(72 - 19, ' ')));
    EXPECT_TRUE(Has(printed, "     * a comment line" + std::string(72 - 16, ' ')));
    EXPECT_TRUE(Has(printed, "     EXEC" + std::string(68, ' ')));
    // The title goes to the 80-column listing, which gets no echo here, and to the scratch file.
    EXPECT_TRUE(Has(ColumnRecords(), " JOB1      TEST DECK TITLE" + std::string(58 - 15, ' ')));
    EXPECT_TRUE(Has(ScratchRecords(), " JOB1      TEST DECK TITLE" + std::string(58 - 15, ' ')));

    const Call second = Read();
    EXPECT_EQ(second.state, kDeckFinished);
    EXPECT_EQ(second.warnings, 0);
}

// Every START line begins its run from a reset deck store: nothing of a run
// abandoned by a second START, nor of the run before, carries over. The flag
// lines 090 to 099 are the run start-up's to reset, not the START line's.
TEST_F(DeckReaderTest, EverySTARTLineResetsTheDeckStore) {
    struct Case {
        const char* label;
        std::vector<std::string> deck;
        Int calls;  //!< reads up to the run looked at
    };
    const std::vector<Case> cases = {
        {"a second START abandons the open run",
         {"START DARV  B1SIMUL", "001 OPTS", "002 OLD  OLD TITLE", "010 1", "095 1", "START TAVU  B1SIMUL", "011 2",
          "EXEC", "FINISH"},
         1},
        {"the next run after EXEC",
         {"START DARV  B1SIMUL", "001 OPTS", "002 OLD  OLD TITLE", "010 1", "095 1", "EXEC", "START TAVU  B1SIMUL",
          "011 2", "EXEC", "FINISH"},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        OpenListings(false, false, false);
        OpenDeck(Deck(c.deck));
        state_ = kDeckAtStart;
        for (Int k = 1; k <= c.calls; ++k) Read();
        EXPECT_EQ(state_, kDeckAfterExec);
        EXPECT_EQ(deckReaderState.DeckProgramCode, 2);
        const DeckStore& d = deckStore;
        EXPECT_EQ(d.DeckOptionValues(1, 1), NotGivenReal);  // 010.1 of the earlier run
        EXPECT_EQ(d.DeckOptionValues(1, 2), 2.0);
        EXPECT_EQ(d.DeckTitle, FixedText<58>());
        EXPECT_EQ(d.DeckJobName, FixedText<10>());
        EXPECT_EQ(d.DeckLineCounts(1), 1);
        EXPECT_EQ(d.DeckFlagLineGiven(6), 1);
        TearDown();
    }
}

TEST_F(DeckReaderTest, ChangeRunAmendsThePreviousRun) {
    OpenListings();
    OpenDeck(Deck(With(kOneRun, {"CHANGE", "201 2", "202 1 250.0", "010 2 9.5 011 6 4", "EXEC", "FINISH"})));
    ASSERT_EQ(Read().state, kDeckAfterExec);
    const Call change = Read();
    EXPECT_EQ(change.state, kDeckAfterExec);
    EXPECT_EQ(change.warnings, 0);
    const DeckStore& d = deckStore;
    EXPECT_EQ(d.DeckStreamProcessValues(1, 1, 2), 250.0);
    EXPECT_EQ(d.DeckOptionValues(2, 1), 9.5);
    EXPECT_EQ(d.DeckOptionValues(6, 2), 4.0);
    // Everything else of the previous run stays, title and unit codes included.
    EXPECT_EQ(d.DeckStreamProcessValues(1, 1, 1), 100.0);
    EXPECT_EQ(d.DeckTitle, FixedText<58>("TEST DECK TITLE"));
    EXPECT_EQ(d.DeckUnitCodes(kGeomUnitCode), 2);
    EXPECT_TRUE(Has(PrinterRecords(), "     THE FOLLOWING CHANGE DATA CARDS WERE SUPPLIED "));
    EXPECT_EQ(Read().state, kDeckFinished);
}

TEST_F(DeckReaderTest, ACompleteLineReplacesTheLineOfTheSelectedBlock) {
    OpenListings(false, false, false);
    OpenDeck(Deck(With(kOneRun, {"CHANGE", "201 2", "202C 7 8", "EXEC"})));
    Read();
    Read();
    EXPECT_EQ(deckStore.DeckStreamProcessValues(1, 1, 2), 7.0);
    EXPECT_EQ(deckStore.DeckStreamProcessValues(2, 1, 2), 8.0);
}

TEST_F(DeckReaderTest, ContinuedChangeFormCountsItsOwnSubBlocks) {
    OpenListings(false, false, false);
    OpenDeck(Deck(With(kOneRun, {"CHANGE =CONT", "131C 9", "131C 8", "202C 5", "302C 4", "EXEC"})));
    Read();
    const Call change = Read();
    EXPECT_EQ(change.state, kDeckAfterExec);
    EXPECT_EQ(change.warnings, 1);  // the complete PROC line finds no block of this call: I8
    EXPECT_EQ(deckStore.DeckStreamGeometryValues(1, 1, 1), 9.0);
    EXPECT_EQ(deckStore.DeckStreamGeometryValues(1, 1, 2), 8.0);
    EXPECT_EQ(deckStore.DeckStreamProcessValues(1, 1, 1), 100.0);
    // Property lines are filed as new lines, not as property change data.
    EXPECT_EQ(propertyInputStore().StreamDataSetRows(1, 1, 1), 4.0);
}

TEST_F(DeckReaderTest, AChangeLineThatClosesARunKeepsEveryTriple) {
    // The CHANGE line closes the open run; its change data come in the next
    // call, which must read all 23 fields and echo the lines.
    OpenListings();
    std::string triples = "010 1 1";
    for (int t = 0; t < 7; ++t) triples += " 011 " + std::to_string(t % 6 + 1) + " 5";
    OpenDeck(Deck({"START DARV  B1SIMUL", "010 0", "CHANGE", triples, "EXEC"}));
    EXPECT_EQ(Read().state, kDeckInChange);
    const Call change = Read();
    EXPECT_EQ(change.state, kDeckAfterExec);
    EXPECT_EQ(change.warnings, 0);
    EXPECT_EQ(deckStore.DeckOptionValues(1, 1), 1.0);
    for (Int i = 1; i <= 6; ++i) EXPECT_EQ(deckStore.DeckOptionValues(i, 2), 5.0) << i;
    const std::vector<std::string> printed = PrinterRecords();
    EXPECT_TRUE(Has(printed, "     THE FOLLOWING CHANGE DATA CARDS WERE SUPPLIED "));
    std::string echoed = "     " + triples;
    echoed.resize(5 + 72, ' ');
    EXPECT_TRUE(Has(printed, echoed));
}

TEST_F(DeckReaderTest, StartLineChoices) {
    // Fixed fields, output letter T (no line-printer listing), echo to the 80-column listing.
    OpenListings();
    std::string line202 = "202       1.5      2.0   ,";
    OpenDeck(Deck({"START ZEBL  FIX T2DESIG", "201 PROC", line202, "EXEC", "START XXXX  B0CHECK", "EXEC"}));
    Read();
    EXPECT_EQ(deckReaderState.DeckProgramCode, kProgramDesign);
    EXPECT_EQ(runType_, 1);
    EXPECT_EQ(deckReaderState.DeckFieldFormat, 2);
    EXPECT_EQ(deckReaderState.DeckListingCode, 2);
    EXPECT_EQ(printControl_(kPcPrinterUnit), 0);
    EXPECT_EQ(deckStore.DeckStreamProcessValues(1, 1, 1), 1.5);
    EXPECT_EQ(deckStore.DeckStreamProcessValues(2, 1, 1), 2.0);
    EXPECT_TRUE(Has(ColumnRecords(), "     " + line202 + std::string(72 - line202.size(), ' ')));

    // The next call keeps the line printer off; an unknown program keeps the
    // driver's program (code 0), the run word CHECK is taken after its warning,
    // and the echo digit 0 echoes nothing.
    const std::size_t before = ColumnRecords().size();
    const Call next = Read();
    EXPECT_EQ(printControl_(kPcPrinterUnit), 0);
    EXPECT_EQ(deckReaderState.DeckProgramCode, 0);
    EXPECT_EQ(runType_, 3);
    EXPECT_EQ(next.warnings, 2);
    EXPECT_EQ(deckStore.DeckOptionValues(3, 7), 0.0);  // item 023.3 cleared for an unknown program
    const std::vector<std::string> after = ColumnRecords();
    EXPECT_FALSE(Has(std::vector<std::string>(after.begin() + static_cast<long>(before), after.end()),
                     "     EXEC" + std::string(68, ' ')));
}

TEST_F(DeckReaderTest, SpecialLines) {
    OpenListings(false, true, false);
    std::string pattern110 = "110 ABCABC";
    pattern110.resize(65, ' ');
    pattern110 += "X";  // column 66
    std::vector<std::string> lines{"START DARV  B1SIMUL", "101 GEOM", pattern110};
    for (int i = 0; i < 8; ++i) lines.push_back("110 AB");  // the ninth is ignored without a warning
    lines.insert(lines.end(), {"115 B 1 2", "116 9", "115 1 C", "115  Z", "001 OPTS", "001 OPTS B", "010 5", "EXEC"});
    OpenDeck(Deck(lines));
    const Call c = Read();
    EXPECT_EQ(c.state, kDeckAfterExec);
    // Column 66 of line 110; the letter of the second 115 in its third field;
    // the second OPTS header (I3, and its unit letter differs).
    EXPECT_EQ(c.warnings, 4);
    const std::vector<std::string> printed = ColumnRecords();
    EXPECT_TRUE(Has(printed, " ** WARNING I2 **  LINE 110 ,  CHARACTER 66  IS INCORRECT :-"));
    EXPECT_TRUE(Has(printed, " ** WARNING I2 **  LINE 115 ,  CHARACTER  7  IS INCORRECT :-"));
    EXPECT_TRUE(Has(printed, " ** WARNING I3 **  TOO MANY INPUT BLOCKS BEGINNING LINE   1"));
    const DeckStore& d = deckStore;
    EXPECT_EQ(d.DeckLayerPattern(1), FixedText<60>("ABCABC"));
    EXPECT_EQ(d.DeckLayerPattern(8), FixedText<60>("AB"));
    EXPECT_EQ(d.DeckLineCounts(12), 8);
    EXPECT_EQ(d.DeckLayerSequenceValues(1, 1, 1), 12.0);  // B in column 5
    EXPECT_EQ(d.DeckLayerSequenceValues(2, 1, 1), 1.0);
    EXPECT_EQ(d.DeckLayerSequenceValues(1, 2, 1), 9.0);  // line 116 completes entry 1
    EXPECT_EQ(d.DeckLayerSequenceValues(1, 1, 2), 1.0);  // a letter after a number is no layer type
    EXPECT_EQ(d.DeckLayerSequenceValues(2, 1, 2), NotGivenReal);
    EXPECT_EQ(d.DeckLayerSequenceValues(1, 1, 3), 36.0);  // Z after blanks
    // Only the first OPTS header gives the options their unit system; the
    // lines after a second OPTS header are ignored.
    EXPECT_EQ(d.DeckUnitCodes(kOptsUnitCode), 1);
    EXPECT_EQ(d.DeckOptionValues(1, 1), NotGivenReal);
}

TEST_F(DeckReaderTest, RepeatedLinesStopAtTheirCapacity) {
    OpenListings(false, false, false);
    std::vector<std::string> lines{"START DARV  B1SIMUL", "101 GEOM"};
    for (int i = 1; i <= 60; ++i) lines.push_back("112 " + std::to_string(i));
    for (int i = 1; i <= 20; ++i) lines.push_back("115 " + std::to_string(i));
    for (int i = 1; i <= 22; ++i) {
        lines.push_back("131 " + std::to_string(i));
        lines.push_back("136 " + std::to_string(i));
        lines.push_back("136 " + std::to_string(i + 100));
        lines.push_back("136 " + std::to_string(i + 200));
    }
    for (int i = 1; i <= 22; ++i) {
        lines.push_back("201 PROC");
        for (int k = 1; k <= 6; ++k) lines.push_back("203 " + std::to_string(10 * i + k));
        lines.push_back("701 FINS");
        for (int k = 1; k <= 11; ++k) lines.push_back("710 " + std::to_string(10 * i + k));
    }
    lines.push_back("EXEC");
    OpenDeck(Deck(lines));
    const Call c = Read();
    EXPECT_EQ(c.state, kDeckAfterExec);
    // I3 for the 21st and 22nd line 131 and for the 21st and 22nd PROC and FINS headers.
    EXPECT_EQ(c.warnings, 6);
    const DeckStore& d = deckStore;
    EXPECT_EQ(d.DeckLayerFractionValues(1, 50), 50.0);
    EXPECT_EQ(d.DeckLayerSequenceValues(1, 1, 15), 15.0);
    EXPECT_EQ(d.DeckStreamGeometryValues(1, 1, 20), 20.0);
    EXPECT_EQ(d.DeckStreamPassValues(1, 3, 20), 120.0);     // the first two lines 136 of stream 20
    EXPECT_EQ(d.DeckStreamProcessValues(1, 5, 20), 204.0);  // the first four lines 203 of block 20
    EXPECT_EQ(d.DeckFinValues(1, 11, 20), 209.0);           // the first nine lines 710 of block 20
    EXPECT_EQ(d.DeckLineCounts(10), 50);
}

TEST_F(DeckReaderTest, TheFortyFirstStreamDataSetIsWarningP4AndTheStoreKeepsItsForty) {
    OpenListings(false, true, false);
    ClearMessageLog(runStatus_);
    std::vector<std::string> lines{"START DARV  B1SIMUL"};
    for (int i = 1; i <= 41; ++i) lines.push_back("301 S      SET " + std::to_string(i));
    lines.insert(lines.end(), {"302 1", "EXEC"});
    OpenDeck(Deck(lines));
    const Call c = Read();
    EXPECT_EQ(c.state, kDeckAfterExec);
    EXPECT_EQ(c.warnings, 1);  // the lines of the refused set are ignored silently
    EXPECT_EQ(propertyInputStore().StreamDataSetCount, 40);
    EXPECT_EQ(propertyInputStore().StreamDataSetRows(1, 1, 40), NotGivenReal);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 832);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 4);
    EXPECT_EQ(messageLog.integerParameters(2, 1), 41);
    EXPECT_EQ(messageLog.integerParameters(3, 1), 40);
    EXPECT_TRUE(Has(ColumnRecords(), " ** WARNING P4 ** LINE 301/302  (NEW STREAM) NOW INPUT 41 TIMES."));
}

// A data line of one place (a line number in its block) given twice in a run
// is named (warning 78, line and block) and the later line counts; the same
// line in another block, a line that repeats by design and a change run's
// lines are no repeat.
TEST_F(DeckReaderTest, ADataLineGivenTwiceIsNamedAndTheLaterCounts) {
    OpenListings();
    OpenDeck(Deck({"START DARV  B1SIMUL", "010 1", "010 2", "201 PROC", "202 100", "201 PROC", "202 200", "202 300",
                   "131 1", "133 5", "133A 6", "133 7", "106 1", "106 2", "EXEC", "CHANGE", "010 3", "EXEC"}));
    ClearMessageLog(runStatus_);
    Read();
    std::vector<std::pair<Int, Int>> repeats;
    for (Int k = 1; k <= messageLog.entryCount; ++k)
        if (messageLog.numbers(k) == msg::DeckLineRepeated.number)
            repeats.emplace_back(messageLog.integerParameters(1, k), messageLog.integerParameters(2, k));
    EXPECT_EQ(repeats, (std::vector<std::pair<Int, Int>>{{10, 1}, {202, 2}, {133, 1}}));
    const DeckStore& d = deckStore;
    EXPECT_EQ(d.DeckOptionValues(1, 1), 2.0);
    EXPECT_EQ(d.DeckStreamProcessValues(1, 1, 1), 100.0);
    EXPECT_EQ(d.DeckStreamProcessValues(1, 1, 2), 300.0);
    EXPECT_EQ(d.DeckStreamGeometryValues(1, 3, 1), 7.0);
    EXPECT_EQ(d.DeckStreamGeometryValues(1, 4, 1), 6.0);
    EXPECT_EQ(deckReaderState.RunDataLines, 13);

    ClearMessageLog(runStatus_);
    Read();
    EXPECT_EQ(messageLog.entryCount, 0);
}

// What a run's driver asks of a deck besides its runs: the data lines of the
// run read last (none: nothing to run), the runs the rest of the deck holds up
// to its FINISH line, and the title record of its first run.
TEST_F(DeckReaderTest, TheRunsDataLinesTheRunsLeftAndTheFirstTitleAreCounted) {
    OpenListings();
    OpenDeck(Deck({"START DARV  B1SIMUL", "* comment", "", "EXEC", "START DARV  B1SIMUL", "002 JOB2 SECOND RUN",
                   "010 1", "EXEC", "START DARV  B1SIMUL", "EXEC", "CHANGE", "010 2", "EXEC", "FINISH",
                   "START DARV  B1SIMUL", "EXEC"}));
    // The first run gives no title before its EXEC line; the unit is rewound.
    EXPECT_EQ(FirstRunTitleRecord(kDeckUnit).str(), std::string(69, ' '));
    Read();
    EXPECT_EQ(deckReaderState.RunDataLines, 0);
    Read();
    EXPECT_EQ(deckReaderState.RunDataLines, 2);
    EXPECT_EQ(CountRunsLeftInDeck(kDeckUnit), 2);

    OpenDeck(Deck({"* a deck", "START DARV  B1SIMUL", "010 1", "002 N2COOLER Nitrogen cooler", "EXEC"}));
    EXPECT_EQ(FirstRunTitleRecord(kDeckUnit).str(), " N2COOLER  Nitrogen cooler" + std::string(43, ' '));
    EXPECT_EQ(Read().state, kDeckAfterExec);
}

// The host's stop is looked at on every line: a deck stops being read at once.
TEST_F(DeckReaderTest, AStopRequestEndsTheReadingAtTheNextLine) {
    OpenListings();
    OpenDeck(Deck(kOneRun));
    exchangeArea.stopRequest.store(1);
    EXPECT_THROW(Read(), StopRequested);
    exchangeArea.stopRequest.store(0);
}

TEST_F(DeckReaderTest, HostileDeckIsReadToTheEnd) {
    OpenListings();
    std::string bytes;
    bytes += "999 before any run\r\n";
    bytes += "EXEC\r\nEXEC\r\n";
    bytes += "START DARV  FIX B3SIMUL\r\n";
    bytes += std::string(5000, '9') + "\n";          // a very long line
    bytes += "010\t1\t2\n";                          // tabs
    bytes += "202 \xff\xfe\x80 1\n";                 // bytes above 127
    bytes += std::string("203 1") + '\0' + "2\n";    // a NUL byte
    bytes += "131 " + std::string(200, '1') + "\n";  // too many digits
    bytes += "102 1E999 1D-999 -.-. ++1 1.2.3 ***\n";
    bytes += "110 " + std::string(300, 'Z') + "\n";
    for (int i = 0; i < 30; ++i) bytes += "131 " + std::to_string(i) + "\n133A 1\n137 1\n145 1\n";
    for (int i = 0; i < 30; ++i) bytes += "201 PROC M\n203 1\n203 2\n203 3\n203 4\n203 5\n701 FINS 5\n710 1\n";
    for (int i = 0; i < 200; ++i) bytes += "112 " + std::to_string(i) + "\n115 Q\n116 1\n121 1\n122 2\n123 3\n";
    bytes += "CHANGE\n";
    for (int i = 0; i < 20; ++i) {
        bytes += "201 " + std::to_string(i * 7 - 40) + "\n";
        bytes += "133 240 1 136 241 2 710 30 1 112 300 1 0 0 0 702 7 1 999999999999 1 1\n";
        bytes += "131C 1 2\n203C 3\n CHANGE=CONTX\n";
        bytes += "START\nCHANGE\nCHANGE=\nEXEC\n";
    }
    bytes += "FINISH\nSTART DARV\n010 1";  // no line end at the very end
    OpenDeck(bytes);
    Int calls = 0;
    while (calls < 200) {
        ++calls;
        const Call c = Read();
        if (c.state == kDeckFinished) break;
    }
    EXPECT_EQ(state_, kDeckFinished);
    EXPECT_LT(calls, 200);
    EXPECT_GT(runStatus_(kRunWarnings), 50);
    // The one error: the runs beyond the deck's 50, counted (error 79).
    EXPECT_EQ(runStatus_(kRunErrors), 1);
    // The rest of the file after FINISH is read by a further call like a new deck part.
    const Call rest = Read();
    EXPECT_EQ(rest.state, kDeckFinished);
}

// ---------------------------------------------------------------------------
// A number that runs on past column 72 (the last significant column of a
// free-field line) is refused with warning I2 at column 73, never read cut short.

//! `line` blank-padded to column `column` - 1, then `text` from that column on.
std::string From(std::string line, std::size_t column, const std::string& text) {
    line.resize(column - 1, ' ');
    return line + text;
}

struct CutCase {
    const char* label;
    std::vector<std::string> deck;  //!< after the START line, before EXEC
    const char* warning;            //!< nullptr: no warning
    Real item1, item3;              //!< items 1 and 3 of line 010 as filed
};

const CutCase kCutCases[] = {
    {"number from column 70 to 75",
     {From("010 1 2", 70, "123456")},
     " ** WARNING I2 **  LINE  10 ,  CHARACTER 73  IS INCORRECT :-",
     1.0,
     NotGivenReal},
    {"exponent sign in column 73",
     {From("010 1 2", 70, "1.5-3")},
     " ** WARNING I2 **  LINE  10 ,  CHARACTER 73  IS INCORRECT :-",
     1.0,
     NotGivenReal},
    {"leading blank: column 73 as written",
     {From(" 010 1 2", 70, "4444")},
     " ** WARNING I2 **  LINE  10 ,  CHARACTER 73  IS INCORRECT :-",
     1.0,
     NotGivenReal},
    {"number ending in column 72, a note after a blank", {From("010 1 2", 70, "456 NOTE")}, nullptr, 1.0, 456.0},
    {"number ending in column 72, sequence digits from column 74",
     {From("010 1 2", 70, "456 00010")},
     nullptr,
     1.0,
     456.0},
    {"property line",
     {"301 S      FEED", From("302 1 2", 68, "7777777")},
     " ** WARNING I2 **  LINE 302 ,  CHARACTER 73  IS INCORRECT :-",
     NotGivenReal,
     NotGivenReal},
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.label; }

class CutNumber : public DeckReaderTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutNumber, IsRefusedWithAWarningNamingLineAndColumn) {
    const CutCase& c = GetParam();
    OpenListings(false, true, false);
    std::vector<std::string> lines{"START DARV  B1SIMUL"};
    lines.insert(lines.end(), c.deck.begin(), c.deck.end());
    lines.push_back("EXEC");
    OpenDeck(Deck(lines));
    const Call call = Read();
    EXPECT_EQ(call.state, kDeckAfterExec);
    EXPECT_EQ(call.warnings, c.warning ? 1 : 0);
    if (c.warning) {
        EXPECT_TRUE(Has(ColumnRecords(), c.warning)) << Joined(ColumnRecords());
    }
    EXPECT_EQ(deckStore.DeckOptionValues(1, 1), c.item1);
    EXPECT_EQ(deckStore.DeckOptionValues(3, 1), c.item3);
}

INSTANTIATE_TEST_SUITE_P(Lines, CutNumber, ::testing::ValuesIn(kCutCases), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// A property line is read as every data line is: a character that no number
// holds draws warning I2 at its column, and that value and the ones after it
// are not given; a comma between two digits counts as such a character (a
// decimal comma would split a point in two and shift the points after it).
struct PropertyTypoCase {
    const char* label;
    const char* line;          //!< a line 321 of the set
    const char* warning;       //!< nullptr: no warning
    std::vector<Real> points;  //!< points 1 to 4 of the curve temperature as filed
};

const PropertyTypoCase kPropertyTypoCases[] = {
    {"letter O for a zero",
     "321 15 2O 30 40",
     " ** WARNING I2 **  LINE 321 ,  CHARACTER  9  IS INCORRECT :-",
     {15, NotGivenReal, NotGivenReal, NotGivenReal}},
    {"decimal comma",
     "321 15 20 3,5 40",
     " ** WARNING I2 **  LINE 321 ,  CHARACTER 12  IS INCORRECT :-",
     {15, 20, NotGivenReal, NotGivenReal}},
    {"not a number",
     "321 15 nan 30",
     " ** WARNING I2 **  LINE 321 ,  CHARACTER  8  IS INCORRECT :-",
     {15, NotGivenReal, NotGivenReal, NotGivenReal}},
    {"lower-case exponent",
     "321 1.5e1 20",
     " ** WARNING I2 **  LINE 321 ,  CHARACTER  8  IS INCORRECT :-",
     {NotGivenReal, NotGivenReal, NotGivenReal, NotGivenReal}},
    {"commas between fields", "321 15, 20, 30", nullptr, {15, 20, 30, NotGivenReal}},
};

void PrintTo(const PropertyTypoCase& c, std::ostream* os) { *os << c.label; }

class PropertyLineTypo : public DeckReaderTest, public ::testing::WithParamInterface<PropertyTypoCase> {};

TEST_P(PropertyLineTypo, IsWarnedAtItsColumnAndLosesOnlyWhatFollows) {
    const PropertyTypoCase& c = GetParam();
    deckReaderState = DeckReaderState{};
    OpenListings(false, true, false);
    OpenDeck(Deck({"START DARV  B1SIMUL", "301 S      FEED", c.line, "EXEC"}));
    const Call call = Read();
    EXPECT_EQ(call.state, kDeckAfterExec);
    EXPECT_EQ(call.warnings, c.warning ? 1 : 0);  // the name of line 301 draws none
    if (c.warning) {
        EXPECT_TRUE(Has(ColumnRecords(), c.warning)) << Joined(ColumnRecords());
    }
    const Int lost = c.warning ? 1 : 0;
    EXPECT_EQ(deckReaderState.Findings.LinesWithLostValues, lost);
    EXPECT_EQ(deckReaderState.Findings.FirstLineWithLostValues, c.warning ? 321 : 0);
    EXPECT_EQ(propertyInputStore().LinesWithFindings, lost);
    for (std::size_t k = 0; k < c.points.size(); ++k)
        EXPECT_EQ(propertyInputStore().StreamDataSetRows(static_cast<Int>(k) + 1, 28, 1), c.points[k])
            << c.label << ", point " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Lines, PropertyLineTypo, ::testing::ValuesIn(kPropertyTypoCases), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST_F(DeckReaderTest, ACutNumberInChangeDataIsWarnedAbout) {
    OpenListings(false, true, false);
    OpenDeck(Deck({"START DARV  B1SIMUL", "010 1 2 3", "EXEC", "CHANGE", From("010 1 5 010 2", 70, "66666"), "EXEC"}));
    Read();
    const Call change = Read();
    EXPECT_EQ(change.state, kDeckAfterExec);
    EXPECT_EQ(change.warnings, 1);
    EXPECT_TRUE(Has(ColumnRecords(), " ** WARNING I2 **  LINE  10 ,  CHARACTER 73  IS INCORRECT :-"));
    EXPECT_EQ(deckStore.DeckOptionValues(1, 1), 5.0);  // the triple before the cut number is taken
}

TEST_F(DeckReaderTest, AChangeRunAppliesItsPropertyChangeLines) {
    OpenListings(false, true, false);
    ClearMessageLog(runStatus_);
    OpenDeck(Deck({"START DARV  B1SIMUL", "301 S      FEED", "302 1 2 3", "301 S      PRODUCT", "302 1 2 3", "EXEC",
                   "CHANGE", "302 1 9", "301 1", "302 1 5 311 3 7.5", "305 7 1", "302C 4", "EXEC"}));
    Read();
    ClearMessageLog(runStatus_);
    const Call change = Read();
    EXPECT_EQ(change.state, kDeckAfterExec);
    const PropertyInputStore& p = propertyInputStore();
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 2), 1.0);  // before any selection: ignored
    EXPECT_EQ(p.StreamDataSetRows(1, 1, 1), 4.0);  // 5, then the line filed anew with "C"
    EXPECT_EQ(p.StreamDataSetRows(3, 4, 1), 7.5);  // item 3 of line 311
    EXPECT_EQ(p.Line305Values(1, 1), NotGivenReal);
    EXPECT_EQ(change.warnings, 1);
    ASSERT_EQ(messageLog.entryCount, 1);
    EXPECT_EQ(messageLog.numbers(1), 832);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 3);
    EXPECT_TRUE(Has(ColumnRecords(), " ** WARNING P3 ** CHANGE DATA LINE 305, IN SET  1 FOR COMP OR STRE DATA."));
}

TEST_F(DeckReaderTest, FixedFieldsEndAtColumn64WithoutAWarning) {
    OpenListings(false, true, false);
    OpenDeck(Deck({"START DARV  FIX B1SIMUL", From("010 1", 70, "123456"), "EXEC"}));
    const Call c = Read();
    EXPECT_EQ(c.warnings, 0);
    EXPECT_EQ(deckStore.DeckOptionValues(1, 1), 1.0);
}

// ---------------------------------------------------------------------------
// A deck holds at most fifty runs, START lines without EXEC included: the
// line that would open the 51st run ends the deck with the maximum-runs line.

struct LimitCase {
    const char* label;
    std::string deck;
    std::vector<Int> states;  //!< the state after each call
    Int notRead;              //!< the runs error 79 counts as not read
};

std::vector<LimitCase> LimitCases() {
    std::string starts, complete;
    for (int i = 0; i < 60; ++i) starts += "START DARV  B1SIMUL\n010 1\n";
    for (int i = 0; i < 49; ++i) complete += "START DARV  B1SIMUL\n010 1\nEXEC\n";
    std::vector<Int> fortyNine(49, kDeckAfterExec);
    std::vector<Int> thenEnd = fortyNine;
    thenEnd.push_back(kDeckFinished);
    return {
        {"sixty START lines and one EXEC", starts + "EXEC\nFINISH\n", {kDeckFinished}, 10},
        {"forty-nine runs, then START lines without EXEC", complete + starts + "EXEC\n", thenEnd, 59},
        {"forty-nine runs, then changes", complete + "CHANGE\n010 1 2\nCHANGE\n010 1 3\nEXEC\n", thenEnd, 1},
        {"runs after a FINISH line are none", complete + "CHANGE\nCHANGE\nFINISH\n" + starts, thenEnd, 1},
    };
}

TEST_F(DeckReaderTest, StartLinesWithoutExecCountAgainstTheRunsOfADeck) {
    for (const LimitCase& c : LimitCases()) {
        SCOPED_TRACE(c.label);
        numberedUnits.CloseAll();
        OpenListings(false, true, false);
        OpenDeck(c.deck);
        state_ = kDeckAtStart;
        printControl_(kPcRunNumber) = 0;
        ClearMessageLog(runStatus_);
        std::vector<Int> states;
        for (std::size_t k = 0; k < c.states.size(); ++k) states.push_back(Read().state);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(printControl_(kPcRunNumber), 50);
        EXPECT_TRUE(Has(ColumnRecords(), " *** MAXIMUM OF 50 RUNS ALLOWED"));
        ASSERT_EQ(messageLog.entryCount, 1);
        EXPECT_EQ(messageLog.numbers(1), msg::DeckRunsBeyondLimit.number);
        EXPECT_EQ(messageLog.integerParameters(1, 1), c.notRead);
        EXPECT_EQ(messageLog.integerParameters(2, 1), 50);
        EXPECT_EQ(runStatus_(kRunErrors), 1);
    }
}

}  // namespace
}  // namespace pf
