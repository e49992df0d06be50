// A host's rating run from its keys to its result keys: the shipped
// two-stream example, imported, executes without a missing step and writes
// the result grid's keys, whose totals agree with each other.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "cli/Commands.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Has;
using fixtures::Pfhx;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

//! The value of `key` (with its index, "Key[3]") in a written key file, a
//! line "key = value  # ..."; none when the file does not hold it.
std::optional<double> KeyValue(const std::string& keys, const std::string& key) {
    std::istringstream lines(keys);
    std::string line;
    const std::string start = key + " = ";
    while (std::getline(lines, line)) {
        if (line.rfind(start, 0) == 0) return std::strtod(line.c_str() + start.size(), nullptr);
    }
    return std::nullopt;
}

//! The highest index of `key` in the written key file (0 when none).
int LastIndex(const std::string& keys, const std::string& key) {
    int last = 0;
    while (KeyValue(keys, key + "[" + std::to_string(last + 1) + "]")) ++last;
    return last;
}

TEST(RatingResultsSlow, TheTwoStreamExampleExecutesToItsResults) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/two-stream-rating.dat"));
    const std::string input = dir / "case.keys";
    ASSERT_EQ(Pfhx({"import", deck, "-o", input}).status, kExitCompleted);
    const std::string output = dir / "written.keys";
    const auto r = Pfhx({"execute", input, "-o", output});
    EXPECT_EQ(r.status, kExitCompleted) << r.err;
    EXPECT_FALSE(Has(r.err, " is not available in this build")) << r.err;
    EXPECT_FALSE(Has(r.out, "message 414 ")) << r.out;
    const std::string keys = ReadWholeFile(output);
    // Every value the host gave was accepted.
    EXPECT_FALSE(Has(keys, "status 6")) << keys;
    EXPECT_FALSE(Has(keys, "status 9")) << keys;

    const auto heatLoad = KeyValue(keys, "ExchCalc_HeatLoad");
    const auto balance = KeyValue(keys, "ExchCalc_HeatBalance");
    const auto ua = KeyValue(keys, "ExchCalc_UAvalue");
    const auto uaFinal = KeyValue(keys, "ExchCalc_UAvalueFinal");
    const auto meanDifference = KeyValue(keys, "ExchCalc_MeanTemperatureDifference");
    ASSERT_TRUE(heatLoad && balance && ua && uaFinal && meanDifference) << keys;
    EXPECT_LE(std::abs(*balance), 1.0);
    EXPECT_GT(*meanDifference, 0.0);
    EXPECT_NEAR(*ua, *heatLoad / *meanDifference, 1e-9 * *ua);
    // The UA of the grid's cells and that of the final composite curves are
    // two readings of one exchange.
    EXPECT_NEAR(*ua / *uaFinal, 1.0, 0.01);

    // The cumulative load along the length ends at the exchanger's load.
    const int rows = LastIndex(keys, "Point_HeatLoadFraction");
    ASSERT_GT(rows, 1);
    EXPECT_EQ(KeyValue(keys, "Point_HeatLoadFraction[1]"), 0.0);
    EXPECT_DOUBLE_EQ(*KeyValue(keys, "Point_HeatLoadFraction[" + std::to_string(rows) + "]"), 1.0);
    EXPECT_NEAR(*KeyValue(keys, "Point_HeatLoad[" + std::to_string(rows) + "]"), *heatLoad, 1e-9 * *heatLoad);
    EXPECT_EQ(LastIndex(keys, "Point_DistanceFromA"), rows);

    // Both streams: their profiles along the length and their totals.
    for (const char* s : {"1", "2"}) {
        SCOPED_TRACE(std::string("stream ") + s);
        EXPECT_GT(LastIndex(keys, std::string("StreamPoint_Temperature_Str") + s), 1);
        for (const char* key : {"Strm_MeanHTC", "Strm_MeanFinEfficiency", "Strm_DeltaTmean", "Strm_DeltaTmin",
                                "Strm_LayerHeatLoad"})
            EXPECT_TRUE(KeyValue(keys, std::string(key) + "[" + s + "]")) << key;
        const auto efficiency = KeyValue(keys, std::string("Strm_MeanFinEfficiency[") + s + "]");
        ASSERT_TRUE(efficiency);
        EXPECT_GT(*efficiency, 0.0);
        EXPECT_LE(*efficiency, 1.0);
    }
    EXPECT_TRUE(KeyValue(keys, "Exch_WeightOperating"));
}

}  // namespace
}  // namespace pfhx
