// The layer-by-layer phase of a rating through `pfhx execute`: the counterflow
// cores of the effectiveness-NTU tests, stacked "ABABABAB" (four hot layers A
// and four cold layers B), against an independent model of that stack; and
// the layer loads of a rating, which are those of the solution it ended with.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/CrossflowKeys.hpp"
#include "tests/cli/LayerByLayerKeys.hpp"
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
using fixtures::WithLayerByLayer;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

// The reference: the same core solved layer by layer, independently of the
// engine (a short script, run once): every parting sheet isothermal through
// its thickness, the primary surface of each layer on both of its sheets
// (film 100 W/(m2 K) in series with half the sheet and fin thickness), each
// fin a straight fin of uniform section joining two sheets, its heat at
// either base k t m (theta1 cosh(m b) - theta2) / sinh(m b) with
// m = sqrt(2 h / (k t)), b = H - t (Incropera and DeWitt, Fundamentals of
// Heat and Mass Transfer, fin with prescribed temperatures at both ends), the
// two cap sheets adiabatic; each sheet's balance gives its temperature from
// the layers' fluid temperatures, and the eight fluid temperatures along the
// zone then follow a linear system of differential equations, integrated
// closely enough (fourth-order Runge-Kutta, 2000 steps; 1000 steps agree
// within 1e-6 W) with the hot inlets at end A and the cold inlets at end B.
//
// In an endless stack ...ABAB... every sheet has a hot layer on one side and
// a cold one on the other, the fins carry no heat between sheets and the
// stack gives the stream-by-stream phase's duty (the effectiveness-NTU
// value). The two outer layers of a finite stack reach the wall through one
// sheet only; with four layers per stream the stack gives 0.6 % to 1.1 % less
// duty than the effectiveness-NTU value, which the layer-by-layer phase must
// reproduce rather than the effectiveness-NTU duty.
struct StackCase {
    const char* label;
    double coldFlow;    //!< [kg/s]
    double zoneLength;  //!< [m]
    double ntuDuty;     //!< [W], the effectiveness-NTU (stream-by-stream) duty
    double stackDuty;   //!< [W], the layer-by-layer reference
    friend void PrintTo(const StackCase& c, std::ostream* os) { *os << c.label; }
};

const StackCase kStackCases[] = {
    {"Cr05Ntu2", 2.0, 2.679239147037595, 77460.03, 76638.88},
    {"Cr1Ntu2", 1.0, 2.679239147037595, 66666.67, 65978.25},
    {"Cr09Ntu5", 1.0 / 0.9, 6.698097867593987, 86643.89, 86142.94},
};

//! The counterflow keys with the layer-by-layer phase asked for and the
//! stacking pattern given.
std::string LayerByLayerKeys(const StackCase& c) {
    return WithLayerByLayer(CounterflowKeys({{true, 400.0, 1.0}, {false, 300.0, c.coldFlow}}, c.zoneLength, 3),
                            "ABABABAB");
}

class LayerByLayerSlow : public ::testing::TestWithParam<StackCase> {};

TEST_P(LayerByLayerSlow, StackedCounterflowMatchesTheIndependentStackModel) {
    const StackCase& c = GetParam();
    ScratchDirectory dir;
    const std::string input = dir / "stacked.keys";
    const std::string output = dir / "written.keys";
    WriteWholeFile(input, LayerByLayerKeys(c));
    const Result r = Pfhx({"execute", input, "-o", output});
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    const auto phase = r.err.find("++ main layer by layer Simulation");
    ASSERT_NE(phase, std::string::npos) << r.err;
    EXPECT_TRUE(Has(r.err.substr(phase), "Stop:  converged")) << r.err;
    const std::string keys = ReadWholeFile(output);
    const double hotLoad = ResultKeyValue(keys, "Strm_HeatLoad[1]");
    const double coldLoad = ResultKeyValue(keys, "Strm_HeatLoad[2]");
    EXPECT_NEAR(-hotLoad, c.stackDuty, 0.005 * c.stackDuty);
    EXPECT_NEAR(coldLoad, c.stackDuty, 0.005 * c.stackDuty);
    EXPECT_NEAR(hotLoad + coldLoad, 0.0, 1.0e-8 * c.stackDuty);
    // Below the endless stack's duty: the outer layers lose, none gains.
    EXPECT_LT(coldLoad, c.ntuDuty);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerByLayerSlow, ::testing::ValuesIn(kStackCases),
                         [](const auto& info) { return std::string(info.param.label); });

//! Each layer type's load and its load per layer (`LayerQ_AllLayers`,
//! `LayerQ_PerLayer`) in written result keys.
struct LayerTypeLoads {
    std::vector<double> all, perLayer;
};

LayerTypeLoads LayerLoadsOf(const std::string& keys, int types) {
    LayerTypeLoads loads;
    for (int t = 1; t <= types; ++t) {
        loads.all.push_back(ResultKeyValue(keys, "LayerQ_AllLayers[" + std::to_string(t) + "]"));
        loads.perLayer.push_back(ResultKeyValue(keys, "LayerQ_PerLayer[" + std::to_string(t) + "]"));
    }
    return loads;
}

//! The keys `pfhx execute` writes for `input`, the run converged.
std::string ExecutedKeys(const ScratchDirectory& dir, const std::string& input) {
    const std::string in = dir / "in.keys";
    const std::string out = dir / "out.keys";
    WriteWholeFile(in, input);
    const Result r = Pfhx({"execute", in, "-o", out});
    EXPECT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.err, "Stop:  converged")) << r.err;
    return ReadWholeFile(out);
}

// The layer loads of a multi-layer rating are its layer-by-layer solution's:
// each stream is the only one of its layer type, and the type's load is the
// stream's load within 1e-6 of it, the load per layer that over the type's
// four layers. Two stackings of the Cr1Ntu2 core at grid 1 differ by 4.2 %
// in duty (the outer layers of "AABBAABB" face a sheet of their own stream)
// and so in their loads per layer. The table was filled from the states of
// the stream-by-stream phase: its loads missed the stream loads by 0.8 % and
// 4.4 %.
TEST(LayerLoadsSlow, AreTheLayerByLayerSolutionOfEachStacking) {
    ScratchDirectory dir;
    const std::string core =
        fixtures::Replaced(CounterflowKeys({{true, 400.0, 1.0}, {false, 300.0, 1.0}}, 2.679239147037595, 1),
                           "Calc_FullOutput = 2\n", "Calc_FullOutput = 1\n");
    LayerTypeLoads stacked[2];
    double duty[2] = {};
    const char* patterns[] = {"ABABABAB", "AABBAABB"};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(patterns[k]);
        const std::string keys = ExecutedKeys(dir, WithLayerByLayer(core, patterns[k]));
        stacked[k] = LayerLoadsOf(keys, 2);
        for (int t = 1; t <= 2; ++t) {
            const double load = ResultKeyValue(keys, "Strm_HeatLoad[" + std::to_string(t) + "]");
            EXPECT_NEAR(stacked[k].all[t - 1], load, 1.0e-6 * std::abs(load)) << t;
            EXPECT_NEAR(stacked[k].perLayer[t - 1], load / 4.0, 1.0e-6 * std::abs(load)) << t;
        }
        duty[k] = ResultKeyValue(keys, "Strm_HeatLoad[2]");
    }
    EXPECT_GT(std::abs(duty[0] - duty[1]), 0.01 * duty[0]);
    EXPECT_GT(std::abs(stacked[0].perLayer[1] - stacked[1].perLayer[1]), 0.01 * std::abs(stacked[0].perLayer[1]));
}

// A crossflow core (one pass, five steps across, grid 2) is solved in cells:
// its layer loads are the cells' loads, the streams' (they were the 80 kW of
// the states before the division into cells, against a duty of 41.3 kW).
TEST(LayerLoadsSlow, OfACrossflowCoreAreThoseOfItsCells) {
    ScratchDirectory dir;
    const std::string keys = ExecutedKeys(dir, fixtures::Replaced(fixtures::CrossflowKeys(1.0, 1.0, 1.0, 2, 5),
                                                                  "Calc_FullOutput = 2\n", "Calc_FullOutput = 1\n"));
    const LayerTypeLoads loads = LayerLoadsOf(keys, 2);
    for (int s = 1; s <= 2; ++s) {
        const double load = ResultKeyValue(keys, "Strm_HeatLoad[" + std::to_string(s) + "]");
        EXPECT_NEAR(loads.all[s - 1], load, 1.0e-6 * std::abs(load)) << s;
    }
}

// The shipped three-stream example, rated by the multi-layer program: each
// stream's layer type carries its load (it was 0.13 % to 0.34 % off).
TEST(LayerLoadsSlow, OfTheShippedMultiLayerExampleAreItsStreamLoads) {
    ScratchDirectory dir;
    const std::string deck = dir / "multi-stream-rating.dat";
    WriteWholeFile(deck, ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/multi-stream-rating.dat"));
    const std::string imported = dir / "imported.keys";
    ASSERT_EQ(Pfhx({"import", deck, "-o", imported}).status, kExitCompleted);
    const std::string keys = ExecutedKeys(dir, ReadWholeFile(imported));
    const LayerTypeLoads loads = LayerLoadsOf(keys, 3);
    for (int s = 1; s <= 3; ++s) {
        const double load = ResultKeyValue(keys, "Strm_HeatLoad[" + std::to_string(s) + "]");
        EXPECT_NEAR(loads.all[s - 1], load, 1.0e-6 * std::abs(load)) << s;
    }
}

}  // namespace
}  // namespace pfhx
