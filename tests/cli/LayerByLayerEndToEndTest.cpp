// The layer-by-layer phase of a rating through `pfhx execute`: the counterflow
// cores of the effectiveness-NTU tests, stacked "ABABABAB" (four hot layers A
// and four cold layers B), against an independent model of that stack.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/CounterflowKeys.hpp"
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

}  // namespace
}  // namespace pfhx
