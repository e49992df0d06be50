// The words of the array model's arrays are reached by name: a first index
// written as a bare number (`Ioption(41)`, `Istream(6, s)`) hides what the word
// holds and breaks silently when a layout moves. This scan of src/, tests/,
// bridge/ and cli/ rejects such an index on every array whose words are named
// in a words header (stores/run/*Words.hpp, stores/simulation/*Words.hpp) or
// beside its store, and on the arrays of the same kind that have no named
// word yet. Comments and string literals are not code and are not scanned.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/common/ScratchDirectory.hpp"
#include "tests/layers/SourceCode.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

// The arrays read word by word: the labelled arrays of the array model and of
// the simulation results, the option arrays, the per-stream, thermosiphon, fin
// and draw-off tables read by their first word, the per-position records of
// the axial grid, the word blocks of the program control block and the grid,
// the stream property tables of the results read by their slot, the local
// coefficient block with its raw copy, the wall, end-loss and point
// coefficient tables of the solver steps, and the fin performance curves.
constexpr std::array<std::string_view, 47> kWordArrays{
    "Aoption",
    "Ioption",
    "AgeomPF",
    "IgeomPF",
    "AgeomLay",
    "IgeomLay",
    "Distrib",
    "Idistrib",
    "AgeomSide",
    "IgeomSide",
    "AgeomStr",
    "IgeomStr",
    "AgeomHeader",
    "IgeomHeader",
    "Astream",
    "Istream",
    "ApThx",
    "RRstream",
    "RRpThx",
    "RRpressure",
    "RRexchanger",
    "OptionFlags",
    "OptionValues",
    "ThermosiphonCircuitCodes",
    "FinCodeTable",
    "ThermosiphonCircuitTable",
    "StreamDesignPresetValues",
    "StreamDesignPresetCodes",
    "DrawOffTable",
    "DrawOffValues",
    "DrawOffConditions",
    "programControlBlock.words",
    "gridCounts.words",
    "PipeworkCodes",
    "PipeworkElementInput",
    "AxialGridPointRecords",
    "AxialTemperatureEnvelope",
    "StreamPropertyProfiles",
    "StreamEndProperties",
    "localCoefficientBlock.words",
    "localCoefficientRaw.words",
    "WallElementTable",
    "EndLossTable",
    "LocationLossItems",
    "DistributorEndTerms",
    "PointCoefficients",
    "FinPerformanceCurves",
};

struct Finding {
    std::string file;  // relative to the scanned root
    int line = 0;
    std::string text;
};

// The pattern of a bare-number first index on one of the arrays.
const std::regex& BareFirstIndex() {
    static const std::regex pattern = [] {
        std::string names;
        for (std::string_view name : kWordArrays) {
            if (!names.empty()) names += '|';
            for (char c : name) {
                if (c == '.')
                    names += "\\s*\\.\\s*";
                else
                    names += c;
            }
        }
        return std::regex("(^|[^A-Za-z0-9_])(" + names + ")\\s*\\(\\s*[-+]?[0-9]");
    }();
    return pattern;
}

// Whether the code mentions one of the arrays at all.
bool NamesAnArray(const std::string& code) {
    for (std::string_view name : kWordArrays) {
        const std::string_view last = name.substr(name.rfind('.') + 1);
        if (code.find(last) != std::string::npos) return true;
    }
    return false;
}

std::vector<Finding> ScanTree(const fs::path& root) {
    std::vector<Finding> findings;
    for (const char* top : {"src", "tests", "bridge", "cli"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
            std::ifstream in(entry.path());
            bool inBlockComment = false;
            std::string text;
            for (int number = 1; std::getline(in, text); ++number) {
                const std::string code = CodeOf(text, inBlockComment);
                if (!NamesAnArray(code)) continue;  // the pattern is slow; most lines name none
                if (std::regex_search(code, BareFirstIndex()))
                    findings.push_back({fs::relative(entry.path(), root).generic_string(), number, text});
            }
        }
    }
    return findings;
}

std::string Describe(const std::vector<Finding>& findings) {
    std::ostringstream out;
    for (const Finding& f : findings) out << f.file << ":" << f.line << ": " << f.text << "\n";
    return out.str();
}

TEST(LabelledArrayIndexSlow, NoWordIsReachedByABareNumber) {
    const std::vector<Finding> findings = ScanTree(PF_SOURCE_DIR);
    EXPECT_TRUE(findings.empty()) << "name the word in the array's words header:\n" << Describe(findings);
}

// The scan itself, on a small tree: a planted bare index on a labelled array,
// on an option array and on the program control block is found; a named word,
// a computed index, a bare number past the first index, comments and strings
// are not.
TEST(LabelledArrayIndexSlow, FindsAPlantedBareIndexAndNothingElse) {
    fixtures::ScratchDirectory dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "src" / "checks");
    fs::create_directories(root / "tests" / "run");
    std::ofstream(root / "src" / "checks" / "Planted.cpp")
        << "void F(Int s) {\n"
           "    arrayModel.Ioption(kIoptionStreamCount) = 2;\n"
           "    arrayModel.Istream(6, s) = 4;\n"
           "    arrayModel.Astream(kAstreamFirstPressureLevel + k - 1, s) = 1.0;\n"
           "    arrayModel.ApThx(k, 1, s) = 0.0;\n"
           "    // arrayModel.Ioption(41) in a comment\n"
           "    Log(\"Ioption(41) in a string\");\n"
           "    /* OptionFlags(12) in a block\n"
           "       comment */ x = am.OptionFlags( 12 );\n"
           "}\n";
    std::ofstream(root / "tests" / "run" / "PlantedTest.cpp")
        << "TEST(A, B) { EXPECT_EQ(programControlBlock.words(18), 11); }\n"
           "TEST(A, C) { EXPECT_EQ(messageTextState.words(2), 11); }\n";

    const std::vector<Finding> findings = ScanTree(root);
    ASSERT_EQ(findings.size(), 3u) << Describe(findings);
    std::vector<std::string> found;
    for (const Finding& f : findings) found.push_back(f.file + ":" + std::to_string(f.line));
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found[0], "src/checks/Planted.cpp:3");
    EXPECT_EQ(found[1], "src/checks/Planted.cpp:9");
    EXPECT_EQ(found[2], "tests/run/PlantedTest.cpp:1");
}

}  // namespace
}  // namespace pf
