// Ratings the solver once stopped on unconverged or reported as converged
// with their heat balance open, through `pfhx execute` at the engine's
// default limits and heat-load tolerance (1e-4): crossflow at small capacity
// ratios, co-current two-pass crossflow, counterflow close approaches of a
// gas, a liquid and a vapour of rising cp, six streams with two small
// liquids of opposite class, the multi-layer program on a pinched core (also
// at a heat-load tolerance of 1e-8), six gases, and the stiff point profiles
// of liquid and gas counterflow at NTU 100 to 160 and a five-stream core with
// two small stiff liquids, these also at the tightest tolerance; and sound
// ratings of simple shape that once ended without an answer (a stream set
// in from an end, liquids whose cp varies, in counterflow and in single-pass
// and multi-pass crossflow, axial wall conduction, condensers
// and boilers under it, a stream boiling at its outlet), also at the
// tightest tolerance within 5,000 iterations.
// Each must
// converge (message 446, none of 414 or 441 to 444), close its heat balance
// within the tolerance, and give every stream's load within 1e-4 of the duty
// of its reference (2e-4 for crossflow at the default steps across the
// core).
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/LayerByLayerKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/cli/SolverConvergenceCases.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::CounterflowKeys;
using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Replaced;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

using fixtures::solver_convergence::Defaults;
using fixtures::solver_convergence::kBoilingOutletCases;
using fixtures::solver_convergence::kCrossflowClampCases;
using fixtures::solver_convergence::kCrossflowVaryingCpCases;
using fixtures::solver_convergence::kPartialCondenserCases;
using fixtures::solver_convergence::kReferenceCases;
using fixtures::solver_convergence::kStiffProfileCases;
using fixtures::solver_convergence::kStreamSetInCases;
using fixtures::solver_convergence::kTwoPhaseConductionCases;
using fixtures::solver_convergence::kVaryingCpCases;
using fixtures::solver_convergence::kWallConductionCases;
using fixtures::solver_convergence::ReferenceCase;

//! The result keys written by `pfhx execute` of the rating `keys`, which
//! must complete and converge (message 446, none of 414 or 441 to 444);
//! none when it did not complete.
std::string ConvergedResultKeys(const std::string& keys) {
    ScratchDirectory dir;
    const std::string input = dir / "rating.keys";
    const std::string output = dir / "written.keys";
    WriteWholeFile(input, keys);
    const Result r = Pfhx({"execute", input, "-o", output});
    EXPECT_EQ(r.status, kExitCompleted) << r.err << r.out;
    if (r.status != kExitCompleted) return {};
    EXPECT_TRUE(Has(r.out, "message 446 ")) << r.out;
    for (const char* stalled : {"message 414 ", "message 441 ", "message 442 ", "message 443 ", "message 444 "})
        EXPECT_FALSE(Has(r.out, stalled)) << stalled << r.out;
    return ReadWholeFile(output);
}

//! Expects each stream's load within `tolerance` of the duty of its
//! reference load; returns the sum of the loads [W].
double ExpectLoadsNear(const std::string& keys, const std::vector<double>& loads, double tolerance) {
    double duty = 0.0;
    for (const double q : loads) duty += q > 0.0 ? q : 0.0;
    double balance = 0.0;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const double load = ResultKeyValue(keys, "Strm_HeatLoad[" + std::to_string(i + 1) + "]");
        EXPECT_NEAR(load, loads[i], tolerance * duty) << "stream " << i + 1;
        balance += load;
    }
    return balance;
}

class SolverConvergenceSlow : public ::testing::TestWithParam<ReferenceCase> {};

//! Runs the case through `pfhx execute` with `extraKeys` after its own and
//! checks that it converged, its balance closed within `balanceTolerance`
//! of the duty and every stream within the case's tolerance of its
//! reference.
void ExpectConvergedToTheReference(const ReferenceCase& c, const std::string& extraKeys, double balanceTolerance) {
    const std::string keys = ConvergedResultKeys(c.keys() + extraKeys);
    if (keys.empty()) return;
    double duty = 0.0;
    for (const double q : c.loads) duty += q > 0.0 ? q : 0.0;
    EXPECT_NEAR(ExpectLoadsNear(keys, c.loads, c.tolerance), 0.0, balanceTolerance * duty);
}

TEST_P(SolverConvergenceSlow, ConvergesToTheReferenceWithTheBalanceClosed) {
    ExpectConvergedToTheReference(GetParam(), "", 1.0e-4);  // the default heat-load tolerance
}

INSTANTIATE_TEST_SUITE_P(Cases, SolverConvergenceSlow, ::testing::ValuesIn(kReferenceCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(StiffProfiles, SolverConvergenceSlow, ::testing::ValuesIn(kStiffProfileCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The close approaches and the many-stream core of stiff point profiles
// converge at the tightest heat-load tolerance too, within the default
// iteration limit, the written loads balanced to it.
class SolverConvergenceTightSlow : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(SolverConvergenceTightSlow, StaysConvergedAtTheTightestTolerance) {
    ExpectConvergedToTheReference(GetParam(), "Conv_ToleranceQ = 1e-8\n", 1.0e-8);
}

INSTANTIATE_TEST_SUITE_P(StiffProfiles, SolverConvergenceTightSlow, ::testing::ValuesIn(kStiffProfileCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Sound ratings of simple shape that once ended without an answer converge
// at the tightest heat-load tolerance within 5,000 iterations, the written
// loads balanced to it.
class SolverConvergenceTightestSlow : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(SolverConvergenceTightestSlow, ConvergesAtTheTightestTolerance) {
    ExpectConvergedToTheReference(GetParam(), "Conv_ToleranceQ = 1e-8\nConv_MaxIterations = 5000\n", 1.0e-8);
}

INSTANTIATE_TEST_SUITE_P(StreamSetIn, SolverConvergenceSlow, ::testing::ValuesIn(kStreamSetInCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(StreamSetIn, SolverConvergenceTightestSlow, ::testing::ValuesIn(kStreamSetInCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(VaryingCp, SolverConvergenceSlow, ::testing::ValuesIn(kVaryingCpCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(VaryingCp, SolverConvergenceTightestSlow, ::testing::ValuesIn(kVaryingCpCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(CrossflowVaryingCp, SolverConvergenceSlow, ::testing::ValuesIn(kCrossflowVaryingCpCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(CrossflowVaryingCp, SolverConvergenceTightestSlow, ::testing::ValuesIn(kCrossflowClampCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(WallConduction, SolverConvergenceSlow, ::testing::ValuesIn(kWallConductionCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(WallConduction, SolverConvergenceTightestSlow, ::testing::ValuesIn(kWallConductionCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(TwoPhaseConduction, SolverConvergenceSlow, ::testing::ValuesIn(kTwoPhaseConductionCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(TwoPhaseConduction, SolverConvergenceTightestSlow,
                         ::testing::ValuesIn(kTwoPhaseConductionCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(PartialCondenser, SolverConvergenceSlow, ::testing::ValuesIn(kPartialCondenserCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(BoilingOutlet, SolverConvergenceSlow, ::testing::ValuesIn(kBoilingOutletCases),
                         [](const auto& info) { return std::string(info.param.label); });
INSTANTIATE_TEST_SUITE_P(BoilingOutlet, SolverConvergenceTightestSlow, ::testing::ValuesIn(kBoilingOutletCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The multi-layer program on a wall that conducts along the core: two gases
// (400 K and 300 K) over 2.8 m at grid 2, stacked "ABABABABA" (hot 0.1 kg/s
// in five layers, cold 0.145 kg/s in four), "ABBABBA" (0.1 kg/s in three,
// 0.12 kg/s in four) and "BAABBAAB" (0.1 and 0.11 kg/s in four each). Each
// converges at the default heat-load tolerance and at 1e-8 within 5,000
// iterations, its balance closed, and conduction lowers its duty as it
// lowers the duty of the same core in the stream-by-stream program (3e-4,
// 2.9e-3 and 4.9e-3 of it), within 2e-4 of the duty. The conduction the
// sheets took in once went in per element, not per unit of its length: the
// duties parted by 4e-5 to 1.3e-3 and every stacking ended 441.
struct ConductingStack {
    const char* pattern;
    double hotFlow, coldFlow;  //!< [kg/s]
    int hotLayers, coldLayers;
    friend void PrintTo(const ConductingStack& c, std::ostream* os) { *os << c.pattern; }
};

class LayerByLayerConductionSlow : public ::testing::TestWithParam<ConductingStack> {};

TEST_P(LayerByLayerConductionSlow, ConvergesAndConductionCostsWhatItCostsStreamByStream) {
    const ConductingStack& c = GetParam();
    const auto core = [&c](bool layered, bool conducting, const std::string& tolerance) {
        fixtures::CounterflowOptions options = Defaults(2);
        options.toleranceQ = tolerance;
        options.wallConduction = conducting;
        fixtures::CounterflowStream hot{true, 400.0, c.hotFlow};
        fixtures::CounterflowStream cold{false, 300.0, c.coldFlow};
        hot.layers = c.hotLayers;
        cold.layers = c.coldLayers;
        const std::string keys = CounterflowKeys({hot, cold}, 2.8, options) + "Conv_MaxIterations = 5000\n";
        return layered ? fixtures::WithLayerByLayer(keys, c.pattern) : keys;
    };
    const auto duty = [](const std::string& keys) {
        const std::string written = ConvergedResultKeys(keys);
        if (written.empty()) return 0.0;
        return ResultKeyValue(written, "Strm_HeatLoad[2]");
    };
    for (const std::string tolerance : {"", "1e-8"}) {
        const std::string written = ConvergedResultKeys(core(true, true, tolerance));
        if (written.empty()) continue;
        const double hot = ResultKeyValue(written, "Strm_HeatLoad[1]");
        const double cold = ResultKeyValue(written, "Strm_HeatLoad[2]");
        EXPECT_NEAR(hot + cold, 0.0, (tolerance.empty() ? 1.0e-4 : 1.0e-8) * cold) << tolerance;
        if (tolerance.empty()) continue;
        const double layered = duty(core(true, false, tolerance));
        const double streamByStream = duty(core(false, false, tolerance));
        const double conductingStreamByStream = duty(core(false, true, tolerance));
        EXPECT_NEAR(cold - layered, conductingStreamByStream - streamByStream, 2.0e-4 * cold);
    }
}

INSTANTIATE_TEST_SUITE_P(Stackings, LayerByLayerConductionSlow,
                         ::testing::Values(ConductingStack{"ABABABABA", 0.1, 0.145, 5, 4},
                                           ConductingStack{"ABBABBA", 0.1, 0.12, 3, 4},
                                           ConductingStack{"BAABBAAB", 0.1, 0.11, 4, 4}),
                         [](const auto& info) { return std::string(info.param.pattern); });

// The six gases fully converged (heat-load tolerance 1e-8, the full result
// set): still within 1e-4 of the duty of the common-wall model, and each
// stream's point profile its own march's, so that the exchanger's area
// ratio (heat-transfer area over the area the profile's changes take at the
// fluxes of the wall) stands at 1. A point held at the other class's
// temperature, which a stream of its own class took it past, left the
// profile off its march and the ratio at 1.008.
TEST(SolverSelfConsistentSlow, SixGasesMeetTheirModelWithTheProfileOnItsMarch) {
    const std::string keys =
        ConvergedResultKeys(Replaced(fixtures::solver_convergence::SixGases(fixtures::solver_convergence::Tight(2)),
                                     "Calc_FullOutput = 2\n", "Calc_FullOutput = 1\n"));
    if (keys.empty()) return;
    ExpectLoadsNear(keys, fixtures::solver_convergence::kSixGasLoads, 1.0e-4);
    EXPECT_NEAR(ResultKeyValue(keys, "ExchCalc_AreaRatio"), 1.0, 1.0e-5);
}

// The verdict of a run at limits around the iteration it stops at, the
// multi-layer core pinched with its hot stream the Cmin one: at the
// engine's limit (above it), at the iteration its layer-by-layer phase
// stops at (read from its message 446), converged with the same loads; one
// below, not converged (442), as the run then was. No limit gives a verdict
// that a larger one takes back, as one falling inside the finishing stage
// did.
TEST(SolverVerdictSlow, LimitsAroundTheStopGiveTheVerdictOfTheirIteration) {
    const auto run = [](const std::string& keys, Result& r) {
        ScratchDirectory dir;
        const std::string input = dir / "rating.keys";
        const std::string output = dir / "written.keys";
        WriteWholeFile(input, keys);
        r = Pfhx({"execute", input, "-o", output});
        return ResultKeyValue(ReadWholeFile(output), "Strm_HeatLoad[2]");
    };
    const std::string keys = fixtures::solver_convergence::MultiLayerPinchedHotMin();
    Result r;
    const double load = run(keys, r);
    ASSERT_EQ(r.status, kExitCompleted) << r.err << r.out;
    const std::smatch m = [&r] {
        std::smatch found;
        std::regex_search(r.out, found, std::regex("converged in ([0-9]+) iterations"));
        return found;
    }();
    ASSERT_EQ(m.size(), 2u) << r.out;
    const int stop = std::stoi(m[1].str());
    for (const int limit : {stop - 1, stop}) {
        Result at;
        const double atLoad = run(keys + "Conv_MaxIterations = " + std::to_string(limit) + "\n", at);
        const bool converged = limit >= stop;
        EXPECT_EQ(at.status, converged ? kExitCompleted : kExitErrors) << limit << at.out;
        EXPECT_EQ(Has(at.out, "message 446 "), converged) << limit << at.out;
        EXPECT_EQ(Has(at.out, "message 442 "), !converged) << limit << at.out;
        if (converged) EXPECT_EQ(atLoad, load) << limit;
    }
}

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
