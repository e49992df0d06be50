// Hostile property lines in the steam condenser deck (its water stream, data
// set 2): each is named by its message on `pfhx run` and `pfhx import`, the
// import and the run exit 1 alike when the reader lost values (the import
// still writes its keys, the run its results), no run says "converted and
// tidied without warnings" (notes 86 and 87), and where the values survive,
// the property report holds the exact curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "cli/Commands.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Count;
using fixtures::Has;
using fixtures::Pfhx;

const std::string kWaterHeader = "301 S      COOLING WATER 3 BAR\n";
const std::string kWaterEnd = "* -- end of steam property lines\n";

std::string Example() {
    return pf::fixtures::ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.dat");
}

//! The deck with `from` replaced by `to` (once).
std::string Replaced(const std::string& from, const std::string& to) {
    std::string deck = Example();
    const std::size_t at = deck.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) deck.replace(at, from.size(), to);
    return deck;
}

//! The water data set given `levels` times, at 3, 3.2, 3.4, ... bar.
std::string WaterLevels(int levels) {
    std::string deck = Example();
    const std::size_t first = deck.find(kWaterHeader);
    const std::size_t end = deck.find(kWaterEnd);
    const std::string set = deck.substr(first, end - first);
    std::string sets;
    for (int k = 0; k < levels; ++k) {
        std::string copy = set;
        const std::string pressure = "303 3 0";
        copy.replace(copy.find(pressure), pressure.size(), "303 " + std::to_string(3.0 + 0.2 * k) + " 0");
        sets += copy;
    }
    return deck.substr(0, first) + sets + deck.substr(end);
}

const std::string kOnePoint =
    "302 2 0 0 1\n303 3 0 18.015268 15 70\n321 15\n322 63.269\n323 0\n311 15\n312 999.194\n313 4.1884\n"
    "314 1.13746\n315 0.58892\n316 73.486\n";
const std::string kShort =
    "302 2 0 0 1\n303 3 0 18.015268 15 70\n321 15 20 30\n322 63.269 84.200 126.015\n323 0 0 0\n311 15 20 30\n"
    "312 999.194 998.297 995.740\n313 4.1884 4.1842 4.1795\n314 1.13746 1.00154 0.79722\n"
    "315 0.58892 0.59813 0.61450\n316 73.486 72.736 71.194\n";

//! The water data set replaced by `lines`.
std::string WaterSet(const std::string& lines) {
    std::string deck = Example();
    const std::size_t first = deck.find(kWaterHeader) + kWaterHeader.size();
    const std::size_t end = deck.find(kWaterEnd);
    return deck.substr(0, first) + lines + deck.substr(end);
}

// T-h-x rows of the water curve in the property report.
const std::string kFirstPoint = "            15.00      63.27     0.0000";
const std::string kSecondPoint = "            20.00      84.20     0.0000";
const std::string kLastPoint = "            70.00     293.24     0.0000";

struct LineCase {
    std::string label;
    std::string deck;
    int importStatus;
    std::vector<std::string> messages;  //!< message records of the run, as "message N "
    int levelMessages = 0;              //!< how many data sets message 74 refuses
    std::vector<std::string> inReport = {};
    std::vector<std::string> notInReport = {};
    std::string warning = "";  //!< a reader warning on standard error
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.label; }

std::vector<LineCase> LineCases() {
    return {
        {"typo in a temperature",
         Replaced("321 15 20 30", "321 15 2O 30"),
         kExitErrors,
         {"message 70 "},
         0,
         {kFirstPoint, kLastPoint},
         {kSecondPoint},
         "** WARNING I2 **  LINE 321 ,  CHARACTER  9  IS INCORRECT :-"},
        {"decimal comma",
         Replaced("321 15 20 30", "321 15 2,5 30"),
         kExitErrors,
         {"message 70 "},
         0,
         {kFirstPoint, kLastPoint},
         {kSecondPoint},
         "** WARNING I2 **  LINE 321 ,  CHARACTER  9  IS INCORRECT :-"},
        // A number that runs on past column 72, the last a line is read to.
        {"number past column 72",
         Replaced("321 15 20 30 40 50 60\n", "321 15 20 30 40 50" + std::string(51, ' ') + "60.25\n"),
         kExitErrors,
         {"message 70 "},
         0,
         {kFirstPoint, kSecondPoint},
         {},
         "** WARNING I2 **  LINE 321 ,  CHARACTER 73  IS INCORRECT :-"},
        {"curve past 24 points",
         Replaced("321A 70\n", "321A 70\n321D 80 90 100\n"),
         kExitErrors,
         {"message 71 ", "message 70 ", "(24 points, continuation lines A to C)"},
         0,
         {kFirstPoint, kSecondPoint, kLastPoint}},
        {"point line given twice",
         Replaced("321A 70\n", "321A 70\n321A 70\n"),
         kExitCompleted,
         {"message 72 "},
         0,
         {kFirstPoint, kSecondPoint, kLastPoint}},
        {"pressure of 3E30 bar",
         Replaced("303 3 0", "303 3E30 0"),
         kExitErrors,
         {"message 73 ", "message 70 ", "message 122 "}},
        {"pressure of 0 bar",
         Replaced("303 3 0", "303 0 0"),
         kExitErrors,
         {"message 75 ", "message 70 ", "message 122 "}},
        {"one-point curve", WaterSet(kOnePoint), kExitCompleted, {"message 843 "}},
        {"curve short of the stream's range", WaterSet(kShort), kExitCompleted, {"message 844 "}},
        {"six pressure levels", WaterLevels(6), kExitErrors, {"message 70 "}, 1},
        {"eleven pressure levels", WaterLevels(11), kExitErrors, {"message 70 "}, 6},
    };
}

class HostilePropertyLinesSlow : public ::testing::TestWithParam<LineCase> {};

TEST_P(HostilePropertyLinesSlow, AreNamedAndNeverReportedWithoutWarnings) {
    const LineCase& c = GetParam();
    pf::fixtures::ScratchDirectory dir;
    const std::string deck = dir / "hostile.dat";
    pf::fixtures::WriteWholeFile(deck, c.deck);

    // The import: its status, the levels it hands over, and its keys written.
    const std::string keys = dir / "hostile.keys";
    const fixtures::Result imported = Pfhx({"import", deck, "-o", keys});
    EXPECT_EQ(imported.status, c.importStatus) << imported.err << imported.out;
    const std::string written = pf::fixtures::ReadWholeFile(keys);
    EXPECT_TRUE(Has(written, "Exch_NumStreams = 2")) << written;
    if (c.levelMessages > 0) {
        EXPECT_TRUE(Has(written, "NumberOfCurves[2] = 5 ")) << written;
    }

    // The run: the messages, none saying "without warnings", and the curve;
    // it runs to its results unless a refused pressure leaves an input error
    // (message 122), and its exit status is the import's: a deck whose
    // values were lost is no complete run either.
    const fixtures::Result run = Pfhx({"run", deck});
    EXPECT_EQ(run.status, c.importStatus) << run.err;
    const bool inputError = std::find(c.messages.begin(), c.messages.end(), "message 122 ") != c.messages.end();
    EXPECT_EQ(Has(run.err, "VY9 -- Run completed:"), inputError) << run.err;
    for (const std::string& m : c.messages) EXPECT_TRUE(Has(run.out, m)) << m << run.out;
    EXPECT_EQ(Count(run.out, "message 74 "), c.levelMessages) << run.out;
    EXPECT_FALSE(Has(run.out, "message 86 ")) << run.out;
    EXPECT_FALSE(Has(run.out, "message 87 ")) << run.out;
    EXPECT_FALSE(Has(run.out, "without warnings")) << run.out;
    if (!c.warning.empty()) {
        EXPECT_TRUE(Has(run.err, c.warning)) << run.err;
    }
    const std::string report = pf::fixtures::ReadWholeFile(deck.substr(0, deck.size() - 1) + "P");
    for (const std::string& row : c.inReport) EXPECT_TRUE(Has(report, row)) << row << report;
    for (const std::string& row : c.notInReport) EXPECT_FALSE(Has(report, row)) << row << report;
}

INSTANTIATE_TEST_SUITE_P(Lines, HostilePropertyLinesSlow, ::testing::ValuesIn(LineCases()), [](const auto& info) {
    std::string name;
    for (char ch : info.param.label) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

}  // namespace
}  // namespace pfhx
