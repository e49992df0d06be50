#pragma once
// A reader of the results file for the tests: splits the lines into blocks
// (tag line, data rows, comment and text lines, end line) and reads each data
// row back into its six numbers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "stores/services/NumberedUnitFiles.hpp"
#include "support/Types.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pf::fixtures {

struct ResultsBlock {
    std::string tagLine;                  //!< the whole tag line
    std::string tag;                      //!< the four characters after "%%"
    std::vector<std::vector<Real>> rows;  //!< the data rows, six numbers each
    std::vector<std::string> otherLines;  //!< comment, text and section tag lines, in order
    std::string endLine;
    //! The block's numbers in file order.
    std::vector<Real> Numbers() const {
        std::vector<Real> all;
        for (const auto& r : rows) all.insert(all.end(), r.begin(), r.end());
        return all;
    }
};

//! The six numbers of a data row: 78 characters, each number a blank and 12
//! characters; a row of another shape fails the test.
inline std::vector<Real> ReadDataRow(const std::string& line) {
    std::vector<Real> numbers;
    EXPECT_EQ(line.size(), 78u) << "[" << line << "]";
    for (std::size_t k = 0; k + 13 <= line.size(); k += 13) {
        EXPECT_EQ(line[k], ' ') << "[" << line << "]";
        numbers.push_back(std::strtod(line.substr(k + 1, 12).c_str(), nullptr));
    }
    return numbers;
}

//! Splits the file into blocks; a line outside a block, or a block without
//! its end line, fails the test.
inline std::vector<ResultsBlock> ReadResultsBlocks(const std::vector<std::string>& lines) {
    std::vector<ResultsBlock> blocks;
    bool open = false;
    for (const std::string& line : lines) {
        if (!open) {
            EXPECT_EQ(line.rfind(" %%", 0), 0u) << "outside a block: [" << line << "]";
            ResultsBlock b;
            b.tagLine = line;
            b.tag = line.substr(3, 4);
            blocks.push_back(b);
            open = true;
            continue;
        }
        ResultsBlock& b = blocks.back();
        if (line.rfind(" %%END ", 0) == 0) {
            b.endLine = line;
            open = false;
        } else if (line.rfind(" %*", 0) == 0 || line.rfind("  %*", 0) == 0 || b.tag == "TITL" || b.tag == "LAYP" ||
                   b.tag == "CNAM" || line.rfind(" %%" + b.tag, 0) == 0) {
            // Comment and text lines, and the tag lines of the further
            // sections of a block that shares one end line among them.
            b.otherLines.push_back(line);
        } else {
            b.rows.push_back(ReadDataRow(line));
        }
    }
    EXPECT_FALSE(open) << "the last block has no end line";
    return blocks;
}

//! The unit of the results file in the tests.
inline constexpr Int kResultsUnit = 62;

//! The results unit open on a scratch file, and the lines written to it.
class ResultsUnit {
public:
    ResultsUnit() { EXPECT_TRUE(numberedUnits.Open(kResultsUnit, dir_ / "RESULTS")); }
    ~ResultsUnit() { numberedUnits.Close(kResultsUnit); }
    ResultsUnit(const ResultsUnit&) = delete;
    ResultsUnit& operator=(const ResultsUnit&) = delete;
    std::vector<std::string> Lines() {
        numberedUnits.Close(kResultsUnit);
        return ReadLines(dir_ / "RESULTS");
    }
    std::vector<ResultsBlock> Blocks() { return ReadResultsBlocks(Lines()); }

private:
    ScratchDirectory dir_;
};

}  // namespace pf::fixtures
