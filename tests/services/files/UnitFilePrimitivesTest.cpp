/*
 * Tests the numbered units against real files in a test directory. The deck tests write a small
 * file, read it in records of a chosen length and check the text together with the returned count,
 * where 0 means end of file. The last test goes one layer up and reads the same unit through
 * ParseInputLine.
 */
#include "services/files/UnitFilePrimitives.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "deck/ParseInputLine.hpp"
#include "services/files/ReadUnitLine.hpp"
#include "tests/common/DeckTestFiles.hpp"

namespace pf {
namespace {

using fixtures::DeckFilesTest;
using fixtures::kDeckUnit;

class UnitFileTest : public DeckFilesTest {
protected:
    // The buffer starts full of question marks, so a record that was not padded with blanks shows
    // up in the comparison.
    std::string ReadRecord(Int unit, Int length, Int& result) {
        std::string buffer(static_cast<std::size_t>(length), '?');
        result = ReadUnitLine(unit, std::span<char>(buffer.data(), buffer.size()));
        return buffer;
    }
};

TEST_F(UnitFileTest, RecordsArePaddedCutAndEndAtEndOfFile) {
    // CR LF endings, a tab, a byte above 127, a line far beyond 80 columns and
    // a last line without a line end.
    const std::string longLine = "010 " + std::string(300, '7');
    OpenDeck("START\r\n010\t1 2\r\n002 \xC9T\xC9\n" + longLine + "\nEXEC");
    Int result = 0;
    EXPECT_EQ(ReadRecord(kDeckUnit, 10, result), "START     ");
    EXPECT_EQ(result, 10);
    EXPECT_EQ(ReadRecord(kDeckUnit, 10, result), "010\t1 2   ");
    EXPECT_EQ(ReadRecord(kDeckUnit, 10, result), "002 \xC9T\xC9   ");
    // The line has 304 characters; the read keeps 80 and drops the other 224, so the next read
    // starts at EXEC.
    EXPECT_EQ(ReadRecord(kDeckUnit, 80, result), longLine.substr(0, 80));
    EXPECT_EQ(ReadRecord(kDeckUnit, 10, result), "EXEC      ");
    EXPECT_EQ(result, 10);
    ReadRecord(kDeckUnit, 10, result);
    EXPECT_EQ(result, 0);
    ReadRecord(kDeckUnit, 10, result);
    EXPECT_EQ(result, 0);
}

TEST_F(UnitFileTest, ReadingAUnitThatIsNotOpenIsEndOfFile) {
    Int result = -1;
    ReadRecord(42, 80, result);
    EXPECT_EQ(result, 0);
}

TEST_F(UnitFileTest, OpenCreatesAMissingFileAndReportsFailure) {
    // Here -1 means opened, also when the file had to be created, and 0 means failure.
    EXPECT_EQ(OpenUnitFile(21, PathTo("new.dat")), -1);
    EXPECT_TRUE(std::filesystem::exists(PathTo("new.dat")));
    CloseUnitFile(21);
    EXPECT_FALSE(numberedUnits.IsOpen(21));
    EXPECT_EQ(OpenUnitFile(21, PathTo("no-such-directory/new.dat")), 0);
}

TEST_F(UnitFileTest, RewindAndBackspaceReposition) {
    OpenDeck("FIRST\nSECOND\nTHIRD\n");
    Int result = 0;
    ReadRecord(kDeckUnit, 6, result);
    EXPECT_EQ(ReadRecord(kDeckUnit, 6, result), "SECOND");
    // Reading SECOND left the unit before THIRD, so one step back gives SECOND again, not FIRST.
    BackspaceUnitFile(kDeckUnit);
    EXPECT_EQ(ReadRecord(kDeckUnit, 6, result), "SECOND");
    RewindUnitFile(kDeckUnit);
    EXPECT_EQ(ReadRecord(kDeckUnit, 6, result), "FIRST ");
}

TEST_F(UnitFileTest, ParseInputLineReadsThroughTheUnit) {
    OpenDeck("202 1.5 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33\n");
    InputLineText line("KEEP ME");
    std::array<Real, 12> fields{};
    fields.fill(-1.0);
    Int c1 = 0, c2 = 0, c3 = 0, number = 0, error = 0;
    ParseInputLine(kDeckUnit, kFixedFieldMode, 12, line, c1, c2, c3, number, fields, error);
    EXPECT_EQ(number, 202);
    // The deck line has 95 characters, so these blanks come from the cut, not from a short line.
    EXPECT_EQ(line.sub(65, 80), std::string(16, ' '));  // fixed fields keep 64 columns
    EXPECT_EQ(error, 0);
    // Columns 5-14 hold "1.5 2 3 4 ", which gives 1.5; column 15 is the 5.
    EXPECT_EQ(fields[0], 1.5);  // a blank after the digits ends the ten-column field
    EXPECT_EQ(fields[1], 5.0);  // columns 15-24

    // At end of file the line, codes and fields keep what they held.
    line = "KEEP ME";
    fields.fill(-1.0);
    ParseInputLine(kDeckUnit, kFreeFieldMode, 12, line, c1, c2, c3, number, fields, error);
    EXPECT_EQ(error, kEndOfInput);
    EXPECT_EQ(line, InputLineText("KEEP ME"));
    EXPECT_EQ(number, 202);
    EXPECT_EQ(fields[0], -1.0);
}

}  // namespace
}  // namespace pf
