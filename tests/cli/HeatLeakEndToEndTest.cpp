// A heat leak (`Calc_HeatLeak`, `Calc_HeatLeakUniformity`) through
// `pfhx execute`: the counterflow core of two constant-cp gases rated by the
// multi-stream and the multi-layer programs at the solver's defaults, and the
// same gases in single-pass crossflow, against independent models whose wall
// takes the leak.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/CrossflowKeys.hpp"
#include "tests/cli/LayerByLayerKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::CounterflowKeys;
using fixtures::CrossflowKeys;
using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Result;
using fixtures::ResultKeyValue;
using fixtures::WithLayerByLayer;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

// The references (tools/solver-reference-values, "A heat leak into the
// two-gas core"): the hot gas at 400 K and 1 kg/s, the cold one at 300 K and
// 1.5 kg/s, each of cp 1000 J/(kg K) and of conductance 1492.961 W/(K m) per
// metre of zone (the counterflow keys' film of 100 W/(m2 K) on four layers).
// The leak per metre runs linearly along the zone from f q0 at end A to
// (2 - f) q0 at end B, q0 = Q / L, adding up to Q. Counterflow, zone
// 0.614 m: one wall at (sum K T + q) / sum K, each gas gaining K (Tw - T),
// solved exactly (the exponential of the linear system); stacked
// "ABABABAB": each parting sheet takes its share of q (a cap sheet W / P and
// half a sheet's share, a sheet 2 H / (P layers), W 0.5 m, stack height H
// 0.057 m, P = 2 (W + H)), the fins joining the sheets; crossflow, zone
// 1.34 m, the cold gas across the width: a cell march with the leak spread
// evenly across the width, on 100 and 200 cells a side, extrapolated. Before,
// the multi-stream program took about a hundredth of the leak and never
// converged; the multi-layer program took as little of it on its sheets.
struct LeakCase {
    const char* label;
    double leak;         //!< [W]
    double uniformity;   //!< at end A
    double counterflow;  //!< cold load [W]
    double stacked;      //!< cold load [W]
    double crossflow;    //!< cold load [W]
    friend void PrintTo(const LeakCase& c, std::ostream* os) { *os << c.label; }
};

// The crossflow core's cold load without a leak [W].
constexpr double kCrossflowWithoutLeak = 52242.0081;

const LeakCase kLeakCases[] = {
    {"HalfAWatt", 0.5, 1.0, 33119.79686, 32532.77643, 52242.28471},
    {"LostAllAtEndB", -2000.0, 0.0, 32149.26998, 31561.50021, 51246.60931},
    {"EvenKilowatt", 1000.0, 1.0, 33650.64343, 33062.74595, 52795.21991},
    {"TwoKilowattsAllAtEndA", 2000.0, 2.0, 34273.71848, 33682.43874, 53459.45655},
    {"ReversingAlongTheCore", 5000.0, 3.0, 36234.90658, 35630.97529, 55563.19129},
};

enum class Program { MultiStream, MultiLayer, Crossflow };

struct Rating {
    Result run;
    double hot = 0.0;
    double cold = 0.0;
};

//! The core rated by `program` with the leak, at the solver's defaults.
Rating Rate(Program program, double leak, double uniformity) {
    const fixtures::CounterflowStream hot{true, 400.0, 1.0};
    const fixtures::CounterflowStream cold{false, 300.0, 1.5};
    fixtures::CounterflowOptions options;
    options.toleranceQ.clear();
    std::string keys = program == Program::Crossflow ? CrossflowKeys(hot, cold, 1.34, options, 6)
                                                     : CounterflowKeys({hot, cold}, 0.614, options);
    if (program == Program::MultiLayer) keys = WithLayerByLayer(keys, "ABABABAB");
    std::ostringstream leakKeys;
    leakKeys.precision(17);
    leakKeys << "Calc_HeatLeak = " << leak << "\nCalc_HeatLeakUniformity = " << uniformity << "\n";
    keys = fixtures::Replaced(keys, "Calc_HeatLeak = 0\n", leakKeys.str());
    ScratchDirectory dir;
    const std::string input = dir / "leak.keys";
    const std::string output = dir / "written.keys";
    WriteWholeFile(input, keys);
    Rating r{Pfhx({"execute", input, "-o", output})};
    const std::string written = ReadWholeFile(output);
    r.hot = ResultKeyValue(written, "Strm_HeatLoad[1]");
    r.cold = ResultKeyValue(written, "Strm_HeatLoad[2]");
    return r;
}

//! Whether the run's last phase (the layer-by-layer one of the multi-layer
//! program) converged and the run completed.
void ExpectConverged(const Rating& r, Program program) {
    ASSERT_EQ(r.run.status, kExitCompleted) << r.run.err << r.run.out;
    const auto last = program == Program::MultiLayer ? r.run.err.find("++ main layer by layer Simulation")
                                                     : r.run.err.find("++ main stream by stream Simulation");
    ASSERT_NE(last, std::string::npos) << r.run.err;
    EXPECT_TRUE(Has(r.run.err.substr(last), "Stop:  converged")) << r.run.err;
}

class HeatLeakSlow : public ::testing::TestWithParam<LeakCase> {};

TEST_P(HeatLeakSlow, CounterflowProgramsTakeTheLeakAtItsSize) {
    const LeakCase& c = GetParam();
    for (const Program program : {Program::MultiStream, Program::MultiLayer}) {
        SCOPED_TRACE(program == Program::MultiStream ? "multi-stream" : "multi-layer");
        const Rating r = Rate(program, c.leak, c.uniformity);
        ExpectConverged(r, program);
        EXPECT_NEAR(r.hot + r.cold, c.leak, 1e-4 * std::abs(c.leak));
        const double reference = program == Program::MultiStream ? c.counterflow : c.stacked;
        EXPECT_NEAR(r.cold, reference, 1e-4 * reference);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeatLeakSlow, ::testing::ValuesIn(kLeakCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The crossflow grid (six steps across the core) gives its duty within about
// 4e-4 of the exact one without a leak: the leak's part of the cold load,
// what it adds to the rating without a leak, is held to the reference's; on
// the rows of each uniformity's end (0 and 3) and of an even leak.
TEST(HeatLeakCrossflowSlow, TakesTheLeakAtItsSize) {
    const Rating without = Rate(Program::Crossflow, 0.0, 1.0);
    for (const LeakCase& c : {kLeakCases[1], kLeakCases[2], kLeakCases[4]}) {
        SCOPED_TRACE(c.label);
        const Rating r = Rate(Program::Crossflow, c.leak, c.uniformity);
        ExpectConverged(r, Program::Crossflow);
        EXPECT_NEAR(r.hot + r.cold, c.leak, 1e-4 * std::abs(c.leak));
        const double share = c.crossflow - kCrossflowWithoutLeak;
        EXPECT_NEAR(r.cold - without.cold, share, 2e-3 * std::abs(share));
    }
}

}  // namespace
}  // namespace pfhx
