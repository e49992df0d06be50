// The stream-by-stream phase of a single-pass crossflow core through
// `pfhx execute`: the counterflow core of the effectiveness-NTU tests with the
// cold stream turned across the width (CrossflowKeys), its sides split into
// cells, against the exact effectiveness of a crossflow exchanger with both
// streams unmixed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/cli/CrossflowKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::CrossflowKeys;
using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

// The references: the exact effectiveness of a crossflow exchanger with both
// streams unmixed, from the series solution (Mason, 1954; in the form of
// Baclic, 1990): e = 1 / (Cr NTU) sum over n >= 0 of
// [1 - e^(-NTU) sum_{m<=n} NTU^m / m!] [1 - e^(-Cr NTU) sum_{m<=n} (Cr NTU)^m / m!],
// summed once to 120 terms and checked against an independent march of the
// crossflow equations over a 300 x 300 grid (same values to 5 digits).
// The hot stream (1 kg/s, cp 1000 J/(kg K)) is the smaller capacity, the
// inlets are 100 K apart, so the duty is e x 100 kW; the zone length gives
// NTU = length x 746.48 / 1000 as in the effectiveness-NTU tests.
struct CrossflowCase {
    const char* label;
    double coldFlow;       //!< [kg/s]
    double zoneLength;     //!< [m]
    double effectiveness;  //!< exact, both streams unmixed
    friend void PrintTo(const CrossflowCase& c, std::ostream* os) { *os << c.label; }
};

const CrossflowCase kCrossflowCases[] = {
    {"Cr1Ntu1", 1.0, 1.3396195735187975, 0.47622},
    {"Cr1Ntu2", 1.0, 2.679239147037595, 0.61425},
    {"Cr05Ntu2", 2.0, 2.679239147037595, 0.73241},
};

constexpr double kDutyPerEffectiveness = 100000.0;  // [W]: Cmin 1000 W/K x 100 K

//! The effectiveness of a run at a grid resolution and a number of steps
//! across the core; the stream-by-stream phase must balance and, when
//! `mustConverge`, meet the tolerance (a coarse grid may stall just above the
//! 1e-8 tolerance of the keys, at a heat balance of 0.000 %).
double RunEffectiveness(const CrossflowCase& c, int gridResolution, int stepsAcross, bool mustConverge) {
    ScratchDirectory dir;
    const std::string input = dir / "crossflow.keys";
    const std::string output = dir / "written.keys";
    WriteWholeFile(input, CrossflowKeys(1.0, c.coldFlow, c.zoneLength, gridResolution, stepsAcross));
    const Result r = Pfhx({"execute", input, "-o", output});
    // A run that stalls short of the tolerance sends its values in error and
    // exits 1; a converged one exits 0.
    EXPECT_EQ(r.status, Has(r.out, "message 446 ") ? kExitCompleted : kExitErrors) << r.err << r.out;
    const auto phase = r.err.find("++ main stream by stream Simulation");
    EXPECT_NE(phase, std::string::npos) << r.err;
    if (phase == std::string::npos) return 0.0;
    if (mustConverge) EXPECT_TRUE(Has(r.err.substr(phase), "Stop:  converged")) << r.err;
    const std::string keys = ReadWholeFile(output);
    const double hotLoad = ResultKeyValue(keys, "Strm_HeatLoad[1]");
    const double coldLoad = ResultKeyValue(keys, "Strm_HeatLoad[2]");
    EXPECT_NEAR(hotLoad + coldLoad, 0.0, 1.0e-6 * coldLoad);
    return coldLoad / kDutyPerEffectiveness;
}

class CrossflowSlow : public ::testing::TestWithParam<CrossflowCase> {};

// Two steps across a coarse grid, then six across a finer one: the finer
// grid comes closer to the exact value and lies within 2 % of it.
TEST_P(CrossflowSlow, RefinedGridApproachesTheExactUnmixedEffectiveness) {
    const CrossflowCase& c = GetParam();
    const double coarse = RunEffectiveness(c, 2, 2, false);
    const double fine = RunEffectiveness(c, 3, 6, true);
    EXPECT_NEAR(fine, c.effectiveness, 0.02 * c.effectiveness);
    EXPECT_LT(std::abs(fine - c.effectiveness), std::abs(coarse - c.effectiveness))
        << "coarse " << coarse << ", fine " << fine;
}

INSTANTIATE_TEST_SUITE_P(Cases, CrossflowSlow, ::testing::ValuesIn(kCrossflowCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pfhx
