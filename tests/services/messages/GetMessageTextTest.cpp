#include "services/messages/GetMessageText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/MessageFileFixture.hpp"

namespace pf {
namespace {

using fixtures::kMessageUnit;
using GetMessageTextTest = fixtures::MessageFileTest;

TEST_F(GetMessageTextTest, FirstNonBlankRecordGivesTheMarkerAndTheWords) {
    OpenMessageFile({" a leading comment", "", "% marker record", "%   second word", "%", "%", "%", "%", "%", "%", "%",
                     "%   tenth", "%M012", "Twelve.", "%%", "%M013", "Thirteen."});
    ReadWords();
    EXPECT_EQ(messageTextState.marker(1), '%');
    EXPECT_EQ(messageTextState.words(2).trimmed(), "second word");
    EXPECT_EQ(messageTextState.wordLengths(3), 1);  // a blank word has length 1
    EXPECT_EQ(messageTextState.wordLengths(10), 5);

    Int mode = kLookupAfterRewind;
    numberedUnits.Rewind(kMessageUnit);
    EXPECT_EQ(Look(12, mode), kLookupComplete);
    EXPECT_EQ(lineCount, 1);
    EXPECT_EQ(Trimmed(1), " Twelve.");  // the end record closes message 12
    mode = kLookupSearch;
    EXPECT_EQ(Look(13, mode), kLookupComplete);
    EXPECT_EQ(Trimmed(1), " Thirteen.");
}

TEST_F(GetMessageTextTest, WordsAreReadAfreshAtEveryListing) {
    // A second word read after a rewind must pass over the leading records again.
    OpenMessageFile({" comment", "# 1 hot", "# 2 cold", "# 3 stream", "#", "#", "#", "#", "#", "#", "# 10"});
    ReadWords();
    numberedUnits.Rewind(kMessageUnit);
    ReadWords();
    EXPECT_EQ(messageTextState.words(1).trimmed(), "hot");
    EXPECT_EQ(messageTextState.words(3).trimmed(), "stream");
}

TEST_F(GetMessageTextTest, MessageWithoutTextGivesTheDefaultSentence) {
    OpenWithWords({"#M 7 ", "#M008", "Eight."});
    Int mode = kLookupSearch;
    EXPECT_EQ(Look(7, mode), kLookupComplete);
    EXPECT_EQ(lineCount, 1);
    EXPECT_EQ(Trimmed(1), " MESSAGE  7  HAS NO MESSAGE TEXT");
}

TEST_F(GetMessageTextTest, TextRecordsFlowIntoOneLine) {
    const std::string fullRecord = std::string(72, 'x') + " abcdefg";  // runs to column 80
    OpenWithWords({"#M020", "The value        ", "is high", "#M021", fullRecord, "hij"});
    Int mode = kLookupSearch;
    EXPECT_EQ(Look(20, mode), kLookupComplete);
    EXPECT_EQ(Trimmed(1), " The value is high");
    mode = kLookupSearch;
    EXPECT_EQ(Look(21, mode), kLookupComplete);
    // The record that runs to column 80 joins the next one without a blank; the
    // word that no longer fits moves to the next line behind its blank.
    EXPECT_EQ(Trimmed(1), " " + std::string(72, 'x'));
    EXPECT_EQ(Trimmed(2), " abcdefghij");
    EXPECT_EQ(lineCount, 2);
}

TEST_F(GetMessageTextTest, PlaceholdersInsertWordsAndParameters) {
    OpenWithWords({"#M030", "Flow in #ST is too low", "#M031", "The #SI pressure of #IO side", "#M032",
                   "Values #I1/#I4 and #R2.", "#M033", "First#NLSecond", "#M034", "Shown#$ hidden", "#M035",
                   "Unknown #XY code"});
    Parameter(1, "5");
    Parameter(4, "44");
    Parameter(6, "2.50 bar");
    integers(1) = 5;
    integers(2) = 2;
    integers(3) = 9;
    Int mode = kLookupSearch;
    Look(30, mode);
    EXPECT_EQ(Trimmed(1), " Flow in stream 5 is too low");
    integers(1) = -1;
    mode = kLookupAfterRewind;
    numberedUnits.Rewind(kMessageUnit);
    Look(30, mode);
    EXPECT_EQ(Trimmed(1), " Flow in all hot streams is too low");

    mode = kLookupSearch;
    Look(31, mode);
    EXPECT_EQ(Trimmed(1), " The outlet pressure of end side");  // i2 = 2 gives word 5, i3 = 9 word 7
    mode = kLookupSearch;
    Look(32, mode);
    EXPECT_EQ(Trimmed(1), " Values 5/44 and 2.50 bar.");  // inserted without blanks of their own
    mode = kLookupSearch;
    EXPECT_EQ(Look(33, mode), kLookupComplete);
    EXPECT_EQ(lineCount, 2);
    EXPECT_EQ(Trimmed(1), " First");
    EXPECT_EQ(Trimmed(2), " Second");
    mode = kLookupSearch;
    EXPECT_EQ(Look(34, mode), kLookupComplete);
    EXPECT_EQ(Trimmed(1), " Shown");
    mode = kLookupSearch;
    Look(35, mode);
    EXPECT_EQ(Trimmed(1), " Unknown #XY code");  // not a placeholder: printed as it stands
}

// A part between "#[n" and "#]n" is kept where integer n is not 0 and left
// out otherwise, also across records, nested in another part, and up to the
// end of the message when its close is missing; the message after it is found.
TEST_F(GetMessageTextTest, PartsAreKeptOrLeftOutByTheirInteger) {
    OpenWithWords({"#M050", "Over the limits#[2; long#]2#[3#[4,#]4 high#]3.", "#M051", "A#[1 one record",
                   "and the next#]1 end.", "#M052", "Start#[2 never closed", "#M053", "Next."});
    const struct {
        Int i2, i3, i4;
        const char* shown;
    } cases[] = {{1, 0, 0, " Over the limits; long."},
                 {0, 1, 0, " Over the limits high."},
                 {1, 1, 1, " Over the limits; long, high."},
                 {0, 0, 1, " Over the limits."}};
    for (const auto& c : cases) {
        integers(2) = c.i2;
        integers(3) = c.i3;
        integers(4) = c.i4;
        Int mode = kLookupAfterRewind;
        numberedUnits.Rewind(kMessageUnit);
        EXPECT_EQ(Look(50, mode), kLookupComplete);
        EXPECT_EQ(Trimmed(1), c.shown) << c.i2 << c.i3 << c.i4;
    }
    integers(1) = 0;
    integers(2) = 0;
    Int mode = kLookupSearch;
    EXPECT_EQ(Look(51, mode), kLookupComplete);
    EXPECT_EQ(Trimmed(1), " A end.");
    mode = kLookupSearch;
    EXPECT_EQ(Look(52, mode), kLookupComplete);
    EXPECT_EQ(Trimmed(1), " Start");
    mode = kLookupSearch;
    EXPECT_EQ(Look(53, mode), kLookupComplete);
    EXPECT_EQ(Trimmed(1), " Next.");
    integers(1) = 1;
    mode = kLookupAfterRewind;
    numberedUnits.Rewind(kMessageUnit);
    Look(51, mode);
    EXPECT_EQ(Trimmed(1), " A one record and the next end.");
}

TEST_F(GetMessageTextTest, MarkerInTheLastTwoColumnsEndsTheText) {
    OpenWithWords({"#M040", "Cut here" + std::string(70, ' ') + "#", "never shown"});
    Int mode = kLookupSearch;
    EXPECT_EQ(Look(40, mode), kLookupComplete);
    EXPECT_EQ(Trimmed(1), " Cut here");
}

TEST_F(GetMessageTextTest, LongMessageComesBackInTwoParts) {
    // About 600 characters of words of five letters.
    std::vector<std::string> records = {"#M050"};
    for (int r = 0; r < 10; ++r) records.push_back("abcde fghij klmno pqrst uvwxy abcde fghij klmno pqrst uvwxy");
    OpenWithWords(records);
    Int mode = kLookupSearch;
    EXPECT_EQ(Look(50, mode), kLookupContinue);
    EXPECT_EQ(lineCount, 7);
    for (Int k = 1; k <= 7; ++k) EXPECT_EQ(Line(k)[0], ' ') << "line " << k;
    // Whole words on each line: a line ends where the next begins with a blank.
    EXPECT_EQ(Trimmed(1), " abcde fghij klmno pqrst uvwxy abcde fghij klmno pqrst uvwxy abcde fghij klmno");
    EXPECT_EQ(Trimmed(2).substr(0, 7), " pqrst ");
    EXPECT_EQ(Look(50, mode), kLookupComplete);  // mode 1 goes on into a fresh buffer
    EXPECT_GE(lineCount, 1);
    EXPECT_EQ(Line(1)[0], ' ');
    EXPECT_EQ(Trimmed(lineCount).substr(Trimmed(lineCount).size() - 5), "uvwxy");
}

TEST_F(GetMessageTextTest, PlaceholderThatDoesNotFitStartsTheNextPart) {
    // Text that fills the buffer up to column 555, then a 20-character parameter.
    std::vector<std::string> records = {"#M060"};
    for (int line = 0; line < 6; ++line) records.push_back(std::string(78, 'a'));
    records.push_back(std::string(72, 'b') + " #R1 end");  // the placeholder at column 74
    Parameter(5, "12345678901234567890");
    OpenWithWords(records);
    Int mode = kLookupSearch;
    EXPECT_EQ(Look(60, mode), kLookupContinue);
    EXPECT_EQ(std::string(buffer.view()).find("123"), std::string::npos);
    EXPECT_EQ(Look(60, mode), kLookupComplete);
    EXPECT_EQ(Trimmed(1), " 12345678901234567890 end");
}

TEST_F(GetMessageTextTest, SearchesForwardOnlyAndReportsAMissingNumber) {
    OpenWithWords({"#M070", "Seventy.", "#Mabc", "Not a number.", "#M071", "Seventy-one."});
    Int mode = kLookupSearch;
    EXPECT_EQ(Look(70, mode), kLookupComplete);
    mode = kLookupSearch;
    EXPECT_EQ(Look(70, mode), kLookupNotFound);  // not ahead of the file position
    EXPECT_EQ(lineCount, 0);
    EXPECT_EQ(buffer, MessageTextBuffer{});
    numberedUnits.Rewind(kMessageUnit);
    mode = kLookupAfterRewind;
    EXPECT_EQ(Look(71, mode), kLookupComplete);  // the header without a number is passed over
    EXPECT_EQ(Trimmed(1), " Seventy-one.");
    mode = kLookupAfterRewind;
    numberedUnits.Rewind(kMessageUnit);
    EXPECT_EQ(Look(999, mode), kLookupNotFound);
}

TEST_F(GetMessageTextTest, WordsLongerThanALineAreBrokenAtTheLineEnd) {
    // Outside what a wording may hold, but the reader must neither loop nor
    // write past its buffer: the word is cut at each line end.
    std::vector<std::string> records = {"#M080"};
    for (int r = 0; r < 12; ++r) records.push_back(std::string(80, 'w'));  // one word of 960 characters
    OpenWithWords(records);
    Int mode = kLookupSearch;
    Int parts = 1;
    Look(80, mode);
    EXPECT_EQ(Line(1), " " + std::string(79, 'w'));
    while (mode == kLookupContinue && parts < 20) {
        Look(80, mode);
        ++parts;
    }
    EXPECT_EQ(mode, kLookupComplete);
    EXPECT_EQ(parts, 2);  // 960 characters in lines of 79 fit two buffers
}

TEST_F(GetMessageTextTest, FileWithoutWordRecordsHoldsNoMessages) {
    OpenMessageFile({" only comments", " #M010 is not a header here"});
    ReadWords();
    Int mode = kLookupAfterRewind;
    numberedUnits.Rewind(kMessageUnit);
    EXPECT_EQ(Look(10, mode), kLookupNotFound);
}

TEST_F(GetMessageTextTest, UnitZeroLeavesTheBufferAlone) {
    buffer = "kept";
    Int mode = kLookupAfterRewind;
    GetMessageText(0, 10, 80, integers, lengths, texts, mode, buffer, lineCount);
    EXPECT_EQ(buffer.trimmed(), "kept");
    EXPECT_EQ(mode, kLookupAfterRewind);
}

}  // namespace
}  // namespace pf
