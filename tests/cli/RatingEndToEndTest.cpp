// A rating from a key file to its result keys through `pfhx execute`, against
// the effectiveness-NTU relations of a counterflow exchanger, and the shipped
// two-stream example run to convergence, with and without a heat leak, and
// the shipped steam condenser with a heat leak at its end pinch.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::CounterflowKeys;
using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

// The reference: with a given film coefficient h each stream's conductance per
// metre of zone is K = (P1 U1 + eta P2 h) x width x layers (a fin passage's
// primary surface through the wall, its secondary surface through the fin),
// with P1 = 2 (1 - n t) = 1.76 and P2 = 2 (H - t) n = 5.76 per unit width,
// U1 = 1 / (0.5 (tb + t) / k + 1 / h), fin efficiency eta = tanh(mL) / mL,
// mL = sqrt(h / (2 k t)) (H - t) (Kays and London, Compact Heat Exchangers,
// straight fin of uniform section), with the keys' h = 100 W/(m2 K),
// k = 200 W/(m K), tb = 1 mm, width 0.5 m and 4 layers: K = 1492.961 W/(K m)
// for both streams. Then UA = L / (1/Kh + 1/Kc) = 746.48 W/K per metre and
// NTU = UA / Cmin with Cmin = 1000 W/K (the hot stream, 1 kg/s), so the zone
// length of each case gives its NTU. The effectiveness of a counterflow
// exchanger is (1 - e^(-NTU(1-Cr))) / (1 - Cr e^(-NTU(1-Cr))), NTU / (1 + NTU)
// at Cr = 1 (Incropera and DeWitt, Fundamentals of Heat and Mass Transfer,
// table 11.3); duty = eps Cmin (400 - 300) K.
//
// The last cases put a main fin of 1 to 3 mm between distributors of 0.2 m
// that carry no heat: the rating must resolve the fin, however short, and
// rate it for the fin's area alone. Their flows are small enough for an NTU
// of 1.493 (Cmin 0.5, 1 and 1.5 W/K): eps 0.598870 at Cr 1, 0.689357 at
// Cr 0.5. Before, the grid merged the fin's edges into one boundary: the
// 1 mm fin passed no heat, the 2 and 3 mm ones 43 and 61 % too much.
struct NtuCase {
    const char* label;
    double coldFlow;                 //!< [kg/s]: Cr = hot flow / coldFlow
    double zoneLength;               //!< [m]: NTU x Cmin / 746.48
    double duty;                     //!< [W]
    double hotOutlet;                //!< [K]
    double coldOutlet;               //!< [K]
    double hotFlow = 1.0;            //!< [kg/s]
    double distributorLength = 0.0;  //!< [m] each distributor; 0: direct
    friend void PrintTo(const NtuCase& c, std::ostream* os) { *os << c.label; }
};

const NtuCase kNtuCases[] = {
    {"Cr05Ntu2", 2.0, 2.679239147037595, 77460.03, 322.540, 338.730},
    {"Cr1Ntu2", 1.0, 2.679239147037595, 66666.67, 333.333, 366.667},
    {"Cr09Ntu5", 1.0 / 0.9, 6.698097867593987, 86643.89, 313.356, 377.980},
    {"OneMillimetreFin", 0.0005, 0.001, 29.9435, 340.113, 359.887, 0.0005, 0.2},
    {"TwoMillimetreFinCr05", 0.002, 0.002, 68.9357, 331.064, 334.468, 0.001, 0.2},
    {"ThreeMillimetreFin", 0.0015, 0.003, 89.8306, 340.113, 359.887, 0.0015, 0.2},
};

class EffectivenessNtuSlow : public ::testing::TestWithParam<NtuCase> {};

TEST_P(EffectivenessNtuSlow, CounterflowRatingMatchesTheAnalyticDuty) {
    const NtuCase& c = GetParam();
    ScratchDirectory dir;
    const std::string input = dir / "counterflow.keys";
    const std::string output = dir / "written.keys";
    // Hot at 400 K, cold at 300 K, 100 intervals (grid resolution 3).
    fixtures::CounterflowOptions options;
    options.distributorLength = c.distributorLength;
    WriteWholeFile(input,
                   CounterflowKeys({{true, 400.0, c.hotFlow}, {false, 300.0, c.coldFlow}}, c.zoneLength, options));
    const Result r = Pfhx({"execute", input, "-o", output});
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.err, "Stop:  converged")) << r.err;
    const std::string keys = ReadWholeFile(output);
    const double hotLoad = ResultKeyValue(keys, "Strm_HeatLoad[1]");
    const double coldLoad = ResultKeyValue(keys, "Strm_HeatLoad[2]");
    EXPECT_NEAR(-hotLoad, c.duty, 0.005 * c.duty);
    EXPECT_NEAR(coldLoad, c.duty, 0.005 * c.duty);
    EXPECT_NEAR(hotLoad + coldLoad, 0.0, 1.0e-8 * c.duty);  // the heat-load tolerance
    EXPECT_NEAR(ResultKeyValue(keys, "Strm_OutletTemperature[1]"), c.hotOutlet, 0.5);
    EXPECT_NEAR(ResultKeyValue(keys, "Strm_OutletTemperature[2]"), c.coldOutlet, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectivenessNtuSlow, ::testing::ValuesIn(kNtuCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The shipped two-stream example, imported and run by a calling program with
// the short result set and the given keys added, to convergence; its hot and
// cold loads.
struct ExampleLoads {
    double hot = 0.0;
    double cold = 0.0;
};

ExampleLoads RateTwoStreamExample(const std::string& keys) {
    ScratchDirectory dir;
    const std::string deck = dir / "two-stream-rating.deck";
    WriteWholeFile(deck, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/two-stream-rating.deck"));
    const std::string imported = dir / "imported.keys";
    EXPECT_EQ(Pfhx({"import", deck, "-o", imported}).status, kExitCompleted);
    const std::string input = dir / "rating.keys";
    WriteWholeFile(input, ReadWholeFile(imported) + "CallingProgram = 1\nCalc_FullOutput = 2\n" + keys);
    const std::string output = dir / "written.keys";
    const Result r = Pfhx({"execute", input, "-o", output});
    EXPECT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.err, "Stop:  converged")) << r.err;
    const std::string written = ReadWholeFile(output);
    return {ResultKeyValue(written, "Strm_HeatLoad[1]"), ResultKeyValue(written, "Strm_HeatLoad[2]")};
}

// Balanced within the default heat-load tolerance (1e-4).
TEST(ShippedExampleSlow, TwoStreamRatingConvergesToBalancedLoads) {
    const ExampleLoads loads = RateTwoStreamExample("");
    EXPECT_LT(loads.hot, 0.0);
    EXPECT_GT(loads.cold, 0.0);
    EXPECT_NEAR(loads.hot + loads.cold, 0.0, 1.0e-4 * loads.cold);
}

// With a heat leak of 2 kW (its key given after the deck's 0; the deck's
// uniformity 0 takes it in rising from nothing at end A to twice the mean at
// end B) the loads add up to the leak. Before, the run stopped unconverged
// after 385 iterations with the loads adding up to 93 W.
TEST(ShippedExampleSlow, TwoStreamRatingTakesAHeatLeak) {
    const ExampleLoads loads = RateTwoStreamExample("Calc_HeatLeak = 2000\n");
    EXPECT_LT(loads.hot, 0.0);
    EXPECT_NEAR(loads.hot + loads.cold, 2000.0, 1.0e-4 * 2000.0);
}

// The shipped steam condenser (its host keys) with a heat leak: its
// condensate is held at an end pinch, cooled to the cooling water's inlet
// temperature, where the leak warms (or cools) the wall. The water, held
// opposite the pinch, takes the condensate's heat and the leak, so that the
// loads add up to the leak within 0.2 W at every uniformity. Before, the
// water was held at the condensate's bound plus the leak while the
// condensate's load settled short of that bound: the loads added up to
// 2011.9, 2006.3 and 2003.1 W with 2 kW at uniformities 0, 1 and 2, and to
// -1994.8 W with -2 kW.
struct CondenserLeakCase {
    const char* label;
    double leak;        //!< [W]
    double uniformity;  //!< `Calc_HeatLeakUniformity`
    friend void PrintTo(const CondenserLeakCase& c, std::ostream* os) { *os << c.label; }
};

const CondenserLeakCase kCondenserLeakCases[] = {
    {"TwoKilowattsRisingToEndB", 2000.0, 0.0},   // most of it at the pinched end B
    {"TwoKilowattsEven", 2000.0, 1.0},           // spread evenly
    {"TwoKilowattsFallingToEndB", 2000.0, 2.0},  // most of it at end A
    {"FiveKilowattsEven", 5000.0, 1.0},          // a larger leak
    {"TwoKilowattsOut", -2000.0, 1.0},           // the wall cooled at the pinched end
};

// The condensate's load cooled to the water's inlet temperature (293.15 K)
// on the deck's property curves, the bound its hold aims at: the water's
// load in the run without a leak, which stands at it [W].
constexpr double kCondensateToWaterInlet = -145164.2272;

class SteamCondenserLeakSlow : public ::testing::TestWithParam<CondenserLeakCase> {};

TEST_P(SteamCondenserLeakSlow, LoadsAddUpToTheLeak) {
    const CondenserLeakCase& c = GetParam();
    ScratchDirectory dir;
    const std::string input = dir / "condenser.keys";
    const std::string output = dir / "written.keys";
    std::ostringstream keys;
    keys << ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.keys")
         << "CallingProgram = 1\nCalc_FullOutput = 2\nCalc_HeatLeak = " << c.leak
         << "\nCalc_HeatLeakUniformity = " << c.uniformity << "\n";
    WriteWholeFile(input, keys.str());
    const Result r = Pfhx({"execute", input, "-o", output});
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.err, "Stop:  converged")) << r.err;
    const std::string written = ReadWholeFile(output);
    const double condensate = ResultKeyValue(written, "Strm_HeatLoad[1]");
    const double water = ResultKeyValue(written, "Strm_HeatLoad[2]");
    EXPECT_NEAR(condensate + water, c.leak, 0.2);
    // The condensate stands at its pinch within the heat-load tolerance.
    EXPECT_NEAR(condensate, kCondensateToWaterInlet, 1.0e-4 * std::abs(kCondensateToWaterInlet));
}

INSTANTIATE_TEST_SUITE_P(Cases, SteamCondenserLeakSlow, ::testing::ValuesIn(kCondenserLeakCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pfhx
