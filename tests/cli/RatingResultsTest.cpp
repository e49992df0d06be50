// A host's rating run from its keys to its result keys: the shipped
// two-stream example, imported, executes without a missing step and writes
// the result grid's keys, whose totals agree with each other; and the same
// core with uniform stream properties meets the counterflow identities of
// the textbook (log-mean temperature difference, effectiveness-NTU).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::FindResultKeyValue;
using fixtures::Has;
using fixtures::Pfhx;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

//! The highest index of `key` in the written key file (0 when none).
int LastIndex(const std::string& keys, const std::string& key) {
    int last = 0;
    while (FindResultKeyValue(keys, key + "[" + std::to_string(last + 1) + "]")) ++last;
    return last;
}

TEST(RatingResultsSlow, TheTwoStreamExampleExecutesToItsResults) {
    ScratchDirectory dir;
    const std::string deck = dir / "case.dat";
    WriteWholeFile(deck, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/two-stream-rating.deck"));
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

    const auto heatLoad = FindResultKeyValue(keys, "ExchCalc_HeatLoad");
    const auto balance = FindResultKeyValue(keys, "ExchCalc_HeatBalance");
    const auto ua = FindResultKeyValue(keys, "ExchCalc_UAvalue");
    const auto uaFinal = FindResultKeyValue(keys, "ExchCalc_UAvalueFinal");
    const auto meanDifference = FindResultKeyValue(keys, "ExchCalc_MeanTemperatureDifference");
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
    EXPECT_EQ(FindResultKeyValue(keys, "Point_HeatLoadFraction[1]"), 0.0);
    EXPECT_DOUBLE_EQ(*FindResultKeyValue(keys, "Point_HeatLoadFraction[" + std::to_string(rows) + "]"), 1.0);
    EXPECT_NEAR(*FindResultKeyValue(keys, "Point_HeatLoad[" + std::to_string(rows) + "]"), *heatLoad, 1e-9 * *heatLoad);
    EXPECT_EQ(LastIndex(keys, "Point_DistanceFromA"), rows);

    // Both streams: their profiles along the length and their totals.
    for (const char* s : {"1", "2"}) {
        SCOPED_TRACE(std::string("stream ") + s);
        EXPECT_GT(LastIndex(keys, std::string("StreamPoint_Temperature_Str") + s), 1);
        for (const char* key :
             {"Strm_MeanHTC", "Strm_MeanFinEfficiency", "Strm_DeltaTmean", "Strm_DeltaTmin", "Strm_LayerHeatLoad"})
            EXPECT_TRUE(FindResultKeyValue(keys, std::string(key) + "[" + s + "]")) << key;
        const auto efficiency = FindResultKeyValue(keys, std::string("Strm_MeanFinEfficiency[") + s + "]");
        ASSERT_TRUE(efficiency);
        EXPECT_GT(*efficiency, 0.0);
        EXPECT_LE(*efficiency, 1.0);
    }
    EXPECT_TRUE(FindResultKeyValue(keys, "Exch_WeightOperating"));
}

// ---------------------------------------------------------------------------
// Uniform properties.

//! Specific heat of both streams with uniform properties [kJ/(kg K)].
constexpr double kUniformCp_kJ = 1.04;

//! The example deck with the property lines of both streams made uniform:
//! specific enthalpy cp (T + 200 K) at every curve temperature (lines 322
//! from the temperatures of lines 321), and constant density, specific heat,
//! viscosity and conductivity (lines 332 to 335).
std::string UniformPropertyDeck(const std::string& deck) {
    const std::map<std::string, std::string> constant{
        {"332", "10.0"}, {"333", "1.04"}, {"334", "0.015"}, {"335", "0.02"}};
    std::map<std::string, std::vector<double>> temperatures;  // by continuation suffix
    std::istringstream lines(deck);
    std::ostringstream out;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string tag;
        fields >> tag;
        const std::string number = tag.substr(0, 3);
        const std::string suffix = tag.size() > 3 ? tag.substr(3) : "";
        std::vector<double> values;
        for (double v = 0.0; fields >> v;) values.push_back(v);
        if (line.empty() || line[0] == '*' || values.size() != 6) {
            out << line << "\n";
        } else if (number == "321") {
            temperatures[suffix] = values;
            out << line << "\n";
        } else if (number == "322") {
            out << tag;
            for (double T : temperatures.at(suffix)) out << " " << kUniformCp_kJ * (T + 200.0);
            out << "\n";
        } else if (constant.count(number) != 0) {
            out << tag;
            for (int k = 0; k < 6; ++k) out << " " << constant.at(number);
            out << "\n";
        } else {
            out << line << "\n";
        }
    }
    return out.str();
}

TEST(RatingResultsSlow, UniformPropertiesMeetTheCounterflowIdentities) {
    ScratchDirectory dir;
    const std::string deck = dir / "uniform.dat";
    WriteWholeFile(deck,
                   UniformPropertyDeck(ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/two-stream-rating.deck")));
    const std::string input = dir / "uniform.keys";
    ASSERT_EQ(Pfhx({"import", deck, "-o", input}).status, kExitCompleted);
    const std::string output = dir / "written.keys";
    const auto r = Pfhx({"execute", input, "-o", output});
    EXPECT_EQ(r.status, kExitCompleted) << r.err;
    const std::string keys = ReadWholeFile(output);

    const auto value = [&](const std::string& key) {
        const auto v = FindResultKeyValue(keys, key);
        EXPECT_TRUE(v) << key;
        return v.value_or(0.0);
    };
    const double Q = value("ExchCalc_HeatLoad");
    const double meanDifference = value("ExchCalc_MeanTemperatureDifference");
    const double ua = value("ExchCalc_UAvalue");
    EXPECT_LE(std::abs(value("ExchCalc_HeatBalance")), 1.0);
    // Stream 1 the hot one from end A, stream 2 the cold one from end B.
    const double hotIn = value("Strm_InletTemperature[1]");
    const double hotOut = value("Strm_OutletTemperature[1]");
    const double coldIn = value("Strm_InletTemperature[2]");
    const double coldOut = value("Strm_OutletTemperature[2]");
    ASSERT_GT(hotIn, coldIn);

    // Log-mean temperature difference of a counterflow exchanger of constant
    // specific heats (Incropera and DeWitt, Fundamentals of Heat and Mass
    // Transfer, eq. 11.15): the grid's load-weighted mean must equal it.
    const double dT1 = hotIn - coldOut;
    const double dT2 = hotOut - coldIn;
    const double lmtd = (dT1 - dT2) / std::log(dT1 / dT2);
    EXPECT_NEAR(meanDifference / lmtd, 1.0, 0.005) << meanDifference << " against " << lmtd;

    // Effectiveness of a counterflow exchanger (ibid., eq. 11.29a) at
    // NTU = UA / Cmin gives back the duty.
    const double cp = kUniformCp_kJ * 1000.0;
    const double Chot = value("Strm_FlowRate[1]") * cp;
    const double Ccold = value("Strm_FlowRate[2]") * cp;
    const double Cmin = std::min(Chot, Ccold);
    const double Cr = Cmin / std::max(Chot, Ccold);
    const double ntu = ua / Cmin;
    const double e = std::exp(-ntu * (1.0 - Cr));
    const double effectiveness = (1.0 - e) / (1.0 - Cr * e);
    EXPECT_NEAR(effectiveness * Cmin * (hotIn - coldIn) / Q, 1.0, 0.01);

    // The UA of the grid's cells and that of the final composite curves.
    EXPECT_NEAR(ua / value("ExchCalc_UAvalueFinal"), 1.0, 0.01);
    const int rows = LastIndex(keys, "Point_HeatLoadFraction");
    ASSERT_GT(rows, 1);
    EXPECT_DOUBLE_EQ(value("Point_HeatLoadFraction[" + std::to_string(rows) + "]"), 1.0);
    EXPECT_NEAR(value("Point_HeatLoad[" + std::to_string(rows) + "]"), Q, 1e-9 * Q);
}

}  // namespace
}  // namespace pfhx
