// Ratings the solver once stopped on unconverged or reported as converged
// with their heat balance open, through `pfhx execute` at the engine's
// default limits and heat-load tolerance (1e-4): crossflow at small capacity
// ratios, co-current two-pass crossflow, counterflow close approaches of a
// gas, a liquid and a vapour of rising cp, and six streams with two small
// liquids of opposite class. Each must converge (message 446, none of 414 or
// 441 to 444), close its heat balance within the tolerance, and give every
// stream's load within 1e-4 of the duty of its reference (2e-4 for
// crossflow at the default steps across the core).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/CrossflowKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::CounterflowKeys;
using fixtures::CounterflowOptions;
using fixtures::CrossflowKeys;
using fixtures::Has;
using fixtures::ModelFluid;
using fixtures::MultiPassCrossflowKeys;
using fixtures::Pfhx;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

// The references are printed by tools/solver-reference-values, each from a
// model of its own (the script tells them): Mason's series for single-pass
// crossflow with both streams unmixed, a strip-keeping cell march for the
// two-pass core, the effectiveness-NTU closed form for counterflow, an RK4
// integration of the counterflow equations for the vapours of rising cp, and
// the exact common-wall model (eigenmodes) for the six streams. The cores
// are those of CounterflowKeys (UA 746.48 W/K per metre of zone for two
// streams at h = 100 W/(m2 K)); hot streams enter at 400 K and cold ones at
// 300 K unless told otherwise.

//! The engine's own heat-load tolerance and iteration limit at the given
//! grid resolution.
CounterflowOptions Defaults(int gridResolution) {
    CounterflowOptions options;
    options.gridResolution = gridResolution;
    options.toleranceQ.clear();
    return options;
}

struct ReferenceCase {
    const char* label;
    std::string (*keys)();
    std::vector<double> loads;  //!< [W] each stream's reference load (hot ones negative)
    double tolerance;           //!< of each load, relative to the duty
    friend void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.label; }
};

// Single-pass crossflow over a 1 m zone at the default steps across, the
// Cmin stream at UA / NTU / 1000 kg/s: Mason's effectiveness 0.9954174254
// (NTU 8, Cr 0.15), 0.9999045370 (NTU 16, Cr 0.15), 0.9999636167 (NTU 30,
// Cr 0.3), duty = eps x Cmin x 100 K.
std::string Ntu8Cr015HotMin() { return CrossflowKeys(0.09331007285, 0.6220671524, 1.0, Defaults(3), 0); }
std::string Ntu8Cr015ColdMin() { return CrossflowKeys(0.6220671524, 0.09331007285, 1.0, Defaults(3), 0); }
std::string Ntu16Cr015HotMin() { return CrossflowKeys(0.04665503643, 0.3110335762, 1.0, Defaults(3), 0); }
std::string Ntu16Cr015ColdMin() { return CrossflowKeys(0.3110335762, 0.04665503643, 1.0, Defaults(3), 0); }
std::string Ntu30Cr03HotMin() { return CrossflowKeys(0.02488268609, 0.08294228698, 1.0, Defaults(3), 0); }
// Two passes over a 1 m zone, the cold stream entering at the pass by the
// hot inlet, Cr 0.5 with the hot stream the Cmin one: the cell march's
// effectiveness 0.6356904360 (NTU 2) and 0.6213220983 (NTU 4).
std::string TwoPassCoCurrentNtu2() {
    return MultiPassCrossflowKeys(0.3732402914, 0.7464805828, 1.0, Defaults(3), 2, true);
}
std::string TwoPassCoCurrentNtu4() {
    return MultiPassCrossflowKeys(0.1866201457, 0.3732402914, 1.0, Defaults(3), 2, true);
}
// Counterflow: gas at NTU 80.0003 (zone 10.717 m), Cr 0.95, the hot stream
// the Cmin one, eps 0.9990680168; liquid (cp 4200) from 380 K and 293.15 K
// at NTU 119.9997 (zone 20.255 m), Cr 1, eps 0.9917355178; the vapours of
// rising cp at 0.1 kg/s each way over 12.86 m (NTU 80 at the mean cp).
std::string GasNtu80Cr095() {
    return CounterflowKeys({{true, 400.0, 0.1}, {false, 300.0, 0.1052631579}}, 10.717, Defaults(2));
}
std::string LiquidNtu120Cr1() {
    return CounterflowKeys({{true, 380.0, 0.03, ModelFluid::Liquid}, {false, 293.15, 0.03, ModelFluid::Liquid}}, 20.255,
                           Defaults(2));
}
std::string RisingCpNtu80Cr1() {
    return CounterflowKeys(
        {{true, 400.0, 0.1, ModelFluid::RisingCpVapour}, {false, 300.0, 0.1, ModelFluid::RisingCpVapour}}, 12.86,
        Defaults(2));
}
// Six streams over 3.6 m: hot gases at 470 K (0.5 kg/s) and 440 K (0.4
// kg/s), a small hot liquid at 360 K (0.07 kg/s, h 400), cold gases at 280 K
// (0.6 kg/s) and 310 K (0.5 kg/s), and a small cold liquid entering at 400 K
// (0.05 kg/s, h 300), hotter than the hot liquid: it is warmed, then cooled.
std::string SixStreamsTwoSmallLiquids() {
    return CounterflowKeys({{true, 470.0, 0.5},
                            {true, 440.0, 0.4},
                            {true, 360.0, 0.07, ModelFluid::Liquid, 0.0, 400.0},
                            {false, 280.0, 0.6},
                            {false, 310.0, 0.5},
                            {false, 400.0, 0.05, ModelFluid::Liquid, 0.0, 300.0}},
                           3.6, Defaults(3));
}

const ReferenceCase kReferenceCases[] = {
    {"CrossflowNtu8Cr015HotMin", Ntu8Cr015HotMin, {-9288.247248, 9288.247248}, 2.0e-4},
    {"CrossflowNtu8Cr015ColdMin", Ntu8Cr015ColdMin, {-9288.247248, 9288.247248}, 2.0e-4},
    {"CrossflowNtu16Cr015HotMin", Ntu16Cr015HotMin, {-4665.05826, 4665.05826}, 2.0e-4},
    {"CrossflowNtu16Cr015ColdMin", Ntu16Cr015ColdMin, {-4665.05826, 4665.05826}, 2.0e-4},
    {"CrossflowNtu30Cr03HotMin", Ntu30Cr03HotMin, {-2488.178078, 2488.178078}, 2.0e-4},
    {"TwoPassCoCurrentNtu2", TwoPassCoCurrentNtu2, {-23726.52836, 23726.52836}, 2.0e-4},
    {"TwoPassCoCurrentNtu4", TwoPassCoCurrentNtu4, {-11595.12205, 11595.12205}, 2.0e-4},
    {"CounterflowGasNtu80Cr095", GasNtu80Cr095, {-9990.680168, 9990.680168}, 1.0e-4},
    {"CounterflowLiquidNtu120Cr1", LiquidNtu120Cr1, {-10852.66094, 10852.66094}, 1.0e-4},
    {"CounterflowRisingCpNtu80Cr1", RisingCpNtu80Cr1, {-11850.49292, 11850.49292}, 1.0e-4},
    {"SixStreamsTwoSmallLiquids",
     SixStreamsTwoSmallLiquids,
     {-72937.90885, -46622.88535, -8875.045666, 76812.82229, 49893.41941, 1729.598165},
     1.0e-4},
};

class SolverConvergence : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(SolverConvergence, ConvergesToTheReferenceWithTheBalanceClosed) {
    const ReferenceCase& c = GetParam();
    ScratchDirectory dir;
    const std::string input = dir / "rating.keys";
    const std::string output = dir / "written.keys";
    WriteWholeFile(input, c.keys());
    const Result r = Pfhx({"execute", input, "-o", output});
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    EXPECT_TRUE(Has(r.out, "message 446 ")) << r.out;
    for (const char* stalled : {"message 414 ", "message 441 ", "message 442 ", "message 443 ", "message 444 "})
        EXPECT_FALSE(Has(r.out, stalled)) << stalled << r.out;
    const std::string keys = ReadWholeFile(output);
    double duty = 0.0;
    for (const double q : c.loads) duty += q > 0.0 ? q : 0.0;
    double balance = 0.0;
    for (std::size_t i = 0; i < c.loads.size(); ++i) {
        const double load = ResultKeyValue(keys, "Strm_HeatLoad[" + std::to_string(i + 1) + "]");
        EXPECT_NEAR(load, c.loads[i], c.tolerance * duty) << "stream " << i + 1;
        balance += load;
    }
    EXPECT_NEAR(balance, 0.0, 1.0e-4 * duty);  // the default heat-load tolerance
}

INSTANTIATE_TEST_SUITE_P(Cases, SolverConvergence, ::testing::ValuesIn(kReferenceCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A rating stopped by its iteration limit before it converged (message 442)
// sends its results with status 6, and pfhx says so and exits 1, the keys
// written all the same. The counterflow core of the effectiveness-NTU tests
// (NTU 2, Cr 0.5) at 10 iterations.
TEST(UnconvergedRating, SendsResultsInErrorAndExitsOne) {
    ScratchDirectory dir;
    const std::string input = dir / "rating.keys";
    const std::string output = dir / "written.keys";
    WriteWholeFile(input, CounterflowKeys({{true, 400.0, 1.0}, {false, 300.0, 2.0}}, 2.679239147037595, Defaults(3)) +
                              "Conv_MaxIterations = 10\n");
    const Result r = Pfhx({"execute", input, "-o", output});
    EXPECT_EQ(r.status, kExitErrors) << r.err << r.out;
    EXPECT_TRUE(Has(r.out, "message 442 ")) << r.out;
    EXPECT_TRUE(Has(r.err, "pfhx: results went back in error (status 6)")) << r.err;
    const std::string keys = ReadWholeFile(output);
    EXPECT_TRUE(Has(keys, "Strm_HeatLoad[1] = ")) << keys;
    EXPECT_NE(keys.find("# source 2 status 6"), std::string::npos) << keys;
}

}  // namespace
}  // namespace pfhx
