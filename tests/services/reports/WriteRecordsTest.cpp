/*
 * Checks that WriteRecords lays out values by a Fortran-style format and that WriteLine passes a
 * finished line through, both to a numbered unit. Each test opens the unit on a scratch file,
 * writes, and compares the bytes that Content() returns after closing the unit.
 */
#include "services/reports/WriteRecords.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

class WriteRecordsTest : public ::testing::Test {
protected:
    static constexpr Int kUnit = 31;

    void SetUp() override { path_ = (dir_ / "report.txt").string(); }
    void TearDown() override { numberedUnits.Close(kUnit); }
    std::string Content() {
        numberedUnits.Close(kUnit);
        // Binary mode keeps the line ends as written, so the comparison is byte for byte.
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    fixtures::ScratchDirectory scratch_;
    // Initialised from scratch_, which must therefore stay declared above it.
    std::filesystem::path dir_ = scratch_.path();
    std::string path_;
};

TEST_F(WriteRecordsTest, WritesEveryRecordOfTheLayoutAndReadyMadeLines) {
    ASSERT_TRUE(numberedUnits.Open(kUnit, path_));
    // The leading slash ends an empty record, which gives the blank first line; I3 then sets 2
    // right-aligned in three columns.
    WriteRecords(kUnit, "(/' *** RUN',I3,'  SUCCESSFULLY COMPLETED'/1X,34('='))", {2});
    WriteLine(kUnit, " END OF REPORT");
    const std::vector<FieldValue> row{1.5, 2.25, 3.0};
    // Three values meet a layout with two fields, so the layout starts again on a new record for
    // 3.00.
    WriteRecords(kUnit, "(1X,2F6.2)", row);
    EXPECT_EQ(Content(),
              "\n *** RUN  2  SUCCESSFULLY COMPLETED\n ==================================\n END OF REPORT\n"
              "   1.50  2.25\n   3.00\n");
}

TEST_F(WriteRecordsTest, UnitZeroOrAClosedUnitWritesNothing) {
    ASSERT_TRUE(numberedUnits.Open(kUnit, path_));
    WriteLine(kUnit, "kept");
    numberedUnits.Close(kUnit);
    // Covers zero, a negative number, the unit just closed and a number this test never opened.
    for (Int unit : {Int{0}, Int{-3}, kUnit, Int{150}}) {
        WriteRecords(unit, "(I3)", {1});
        WriteLine(unit, "dropped");
        // Reports that are switched off do not even format their layouts.
        EXPECT_NO_THROW(WriteRecords(unit, "(Q3)", {1}));
    }
    EXPECT_EQ(Content(), "kept\n");
}

TEST_F(WriteRecordsTest, AMalformedLayoutOnAnOpenUnitIsAnInternalError) {
    ASSERT_TRUE(numberedUnits.Open(kUnit, path_));
    // The layout lacks its closing parenthesis. The error must come before any output, so the file
    // stays empty.
    EXPECT_THROW(WriteRecords(kUnit, "(I3", {1}), InternalError);
    EXPECT_EQ(Content(), "");
}

}  // namespace
}  // namespace pf
