/*
 * Checks the text layout of DumpRealArray and DumpIntegerArray, and which arrays DumpArrayModel
 * prints at each stage. The fixture clears the global stores and opens a numbered unit on a
 * scratch file; a test dumps into it, closes it and reads the file back. Arrays are stored column
 * by column, and each one prints as an empty line, a label, and then blocks of up to ten rows with
 * one line per column. Two table-driven suites cover the number formats and the stages.
 */
#include "services/reports/DumpArrayModel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stores/ResetStore.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf {
namespace {

constexpr Int kUnit = 16;
constexpr Real N = NotGivenReal;

//! A test name from a case's label: letters and digits, the rest as '_'.
constexpr auto kCaseName = [](const auto& info) {
    // Test names must stay distinct after the replacement, or the framework rejects them. The cast
    // is needed because isalnum is undefined for negative char values. Any case type with a label
    // can use this.
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
};

class DumpArrayModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stores are global, so values left by another test would change the row limits and
        // the printed fields.
        ResetStore(arrayModel);
        ResetStore(simulationResults());
        path_ = scratch_ / "dump.L";
        ASSERT_TRUE(numberedUnits.Open(kUnit, path_));
    }
    void TearDown() override {
        numberedUnits.Close(kUnit);
        ResetStore(arrayModel);
    }
    //! The records written, trailing blanks dropped.
    std::vector<std::string> Lines() {
        // The unit is closed before reading, so a test has to make all its dumps before it asks
        // for lines.
        numberedUnits.Close(kUnit);
        std::ifstream in(path_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // For a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, which
            // leaves an empty string. Labels needs that to find the headers.
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
            if (line.find_last_not_of(' ') == std::string::npos) lines.back().clear();
        }
        return lines;
    }
    //! The labels printed, in order.
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        const std::vector<std::string> lines = Lines();
        // Written as k + 1 < size because the size is unsigned and may be 0. A row line keeps its
        // colon after trimming, so an empty line marks a header.
        for (std::size_t k = 0; k + 1 < lines.size(); ++k)
            if (lines[k].empty()) labels.push_back(lines[k + 1]);
        return labels;
    }

    fixtures::ScratchDirectory scratch_;
    std::string path_;
};

// The example layout: 50 rows, 3 columns, the last given row 12 in column 3:
// the header, rows 1-10 of the three columns, then rows 11-12.
TEST_F(DumpArrayModelTest, ARealArrayPrintsTenValuesALinePerColumn) {
    // Element (row, column) sits at (column - 1) * 50 + row - 1, so (12, 3) is 100 + 11. Rows 13
    // to 50 hold nothing and are left out: two header lines and two blocks of three lines make 8.
    std::vector<Real> a(150, N);
    a[0] = 1.5;           // (1, 1)
    a[50 + 1] = -2.25;    // (2, 2)
    a[100 + 11] = 123.4;  // (12, 3)
    DumpRealArray(kUnit, "Sample      ", 4, 50, 3, a);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Sample");
    EXPECT_EQ(lines[2], "  1 :  1.5000");
    EXPECT_EQ(lines[3], "  2 :         -2.2500");
    EXPECT_EQ(lines[4], "  3 :");
    EXPECT_EQ(lines[5], "  1 :");
    EXPECT_EQ(lines[6], "  2 :");
    EXPECT_EQ(lines[7], "  3 :" + std::string(8, ' ') + "  123.40");
}

struct FieldCase {
    const char* label;
    Int formatCode;
    Real value;
    const char* field;
};

const FieldCase kFieldCases[] = {
    {"code 4 small", 4, 12.5, " 12.5000"},
    {"code 4 above 99", 4, 150.0, "  150.00"},
    {"code 4 above 9900", 4, 12345.0, "  12345."},
    {"code 3 above 990", 3, 1234.5, "  1234.5"},
    {"code 2 small", 2, 3.14159, "    3.14"},
    {"code 2 above 9900", 2, 99999.0, "  99999."},
    {"whole thousands above a million", 2, 12345678.9, "  12345k"},
    {"not given is blank", 3, N, "        "},
    {"far too large shows asterisks", 2, 1.0e20, "*******k"},
};

class RealFields : public DumpArrayModelTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(RealFields, FollowTheirFormatCode) {
    const FieldCase& c = GetParam();
    const std::vector<Real> a{c.value};
    DumpRealArray(kUnit, "One         ", c.formatCode, 1, 1, a);
    // Read raw and not through Lines, which drops trailing blanks: the blank field of a value not
    // given and the full width of 100 must both be visible.
    numberedUnits.Close(kUnit);
    std::ifstream in(path_);
    std::string header, label, line;
    std::getline(in, header);
    std::getline(in, label);
    std::getline(in, line);
    ASSERT_EQ(line.size(), 100u);
    // A one-column array has no column number.
    EXPECT_EQ(line.substr(0, 5), "    :");
    EXPECT_EQ(line.substr(5, 8), c.field);
}

INSTANTIATE_TEST_SUITE_P(Fields, RealFields, ::testing::ValuesIn(kFieldCases), kCaseName);

// Integers: every value up to the row limit, zeros included; an array with
// nothing given prints its first row.
TEST_F(DumpArrayModelTest, AnIntegerArrayPrintsZerosUpToItsLastGivenRow) {
    // The second column starts at the sixth element. It is all zeros, yet three of them print,
    // because row 3 of the first column sets the limit for both.
    const std::vector<Int> a{7, 0, 3, 0, 0, 0, 0, 0, 0, 0};
    DumpIntegerArray(kUnit, "Ints        ", 5, 2, a);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "  1 :       7       0       3");
    EXPECT_EQ(lines[3], "  2 :       0       0       0");
}

// No given value in the later column's rows is lost: the row limit is the last
// given row of any column.
TEST_F(DumpArrayModelTest, EveryGivenValueIsPrinted) {
    std::vector<Real> a(60, N);
    a[29] = 30.0;     // column 1, row 30
    a[30 + 4] = 5.0;  // column 2, row 5
    DumpRealArray(kUnit, "Both        ", 2, 30, 2, a);
    const std::vector<std::string> lines = Lines();
    // A limit of 30 rows makes three blocks of two lines after the header. Row 30 is the tenth
    // field of the third block, so 9 * 8 blanks come before it.
    ASSERT_EQ(lines.size(), 2u + 3u * 2u);
    EXPECT_EQ(lines[6], "  1 :" + std::string(9 * 8, ' ') + "   30.00");
}

// A column count beyond the array prints only what the array holds.
TEST_F(DumpArrayModelTest, AColumnCountBeyondTheArrayIsCut) {
    // Four elements fill two columns of two rows, so two lines follow the header although 50
    // columns are asked for.
    const std::vector<Int> a{1, 2, 3, 4};
    DumpIntegerArray(kUnit, "Short       ", 2, 50, a);
    EXPECT_EQ(Lines().size(), 4u);
}

struct StageCase {
    const char* label;
    Int stage;
    std::vector<std::string> labels;
};

// These label lists are in print order, since the stage test compares the whole sequence.
const std::vector<std::string> kGeometry{"Aoption",  "AgeomPF",  "Ioption",   "IgeomPF",
                                         "AgeomLay", "AgeomStr", "AgeomSide", "AgeomHeader",
                                         "IgeomLay", "IgeomStr", "IgeomSide", "IgeomHeader"};
const std::vector<std::string> kDistributors{"Distrib", "Idistrib"};
const std::vector<std::string> kStreams{"Astream", "Istream", "ApThx 1,2"};
const std::vector<std::string> kResults{"RRstream", "RRpressure", "RRexchanger", "RRpThx 1,2"};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Built at start-up from the lists above. Such objects are initialised in order of definition
// within a source file, so the lists must stay ahead of this table.
const StageCase kStageCases[] = {
    {"stage 0 prints options, geometry, distributors and streams", 0, Joined({kGeometry, kDistributors, kStreams})},
    {"stage 1 prints options and geometry", 1, kGeometry},
    {"stage 2 prints the distributors", 2, kDistributors},
    {"stage 3 prints the streams", 3, kStreams},
    {"stage 10 prints the results", 10, kResults},
    {"stage 13 prints the results", 13, kResults},
    {"any other stage prints nothing", 5, {}},
};

class Stages : public DumpArrayModelTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(Stages, PrintTheirArraysWithTheDebugOptionOn) {
    const StageCase& c = GetParam();
    arrayModel.Ioption(kIoptionDebugOption) = kDebugOutputOn;
    arrayModel.Ioption(kIoptionStreamCount) = 2;
    DumpArrayModel(kUnit, c.stage);
    EXPECT_EQ(Labels(), c.labels);
}

INSTANTIATE_TEST_SUITE_P(ByStage, Stages, ::testing::ValuesIn(kStageCases), kCaseName);

// The model as the run holds it: the stream arrays of two streams, each
// stream a column; the end conditions of a stream as one column of eight.
TEST_F(DumpArrayModelTest, TheStreamArraysShowEachStreamsValues) {
    arrayModel.Ioption(kIoptionDebugOption) = kDebugOutputOn;
    arrayModel.Ioption(kIoptionStreamCount) = 2;
    // A stream's column holds four values for the inlet and then four for the outlet, with the
    // temperature second in each: the inlet one prints in field 2, the outlet one in field 4 + 2 =
    // 6.
    arrayModel.ApThx(kEndTemperature, kInletEnd, 1) = 300.0;
    arrayModel.ApThx(kEndTemperature, kOutletEnd, 2) = 250.0;
    DumpArrayModel(kUnit, 3);
    const std::vector<std::string> lines = Lines();
    const auto at = std::find(lines.begin(), lines.end(), "ApThx 1,2");
    ASSERT_NE(at, lines.end());
    // The two lines after the label are read below, so they must exist before at is indexed.
    ASSERT_GE(lines.end() - at, 3);
    EXPECT_EQ(at[1], "  1 :" + std::string(8, ' ') + "  300.00");
    EXPECT_EQ(at[2], "  2 :" + std::string(5 * 8, ' ') + "  250.00");
}

TEST_F(DumpArrayModelTest, PrintsNothingUnlessTheDebugOptionIsOne) {
    for (const Int option : {Int{0}, kDebugOutputOff, Int{3}}) {
        arrayModel.Ioption(kIoptionDebugOption) = option;
        // Stage 0 has the longest list in the stage table, so an empty file after three such calls
        // shows that the option holds back all of it.
        DumpArrayModel(kUnit, 0);
    }
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace pf
