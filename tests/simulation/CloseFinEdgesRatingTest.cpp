// A rating whose layer types start their fins a few millimetres apart must
// count each fin from where it starts. Three gases over 0.2 m of zone at
// h = 100 W/(m2 K), each in four layers of its own layer type: a hot one
// (0.4 kg/s at 400 K) over the whole zone, two cold ones (0.15 kg/s at
// 300 K each) set in from end A by empty zones of 10 mm and 13.3 mm, so that
// their fins' edges lie 3.3 mm apart, closer than the grid's straddling
// points leave room for. Every stream has distributors of 50 mm that carry
// no heat, so that the fins' edges lie apart from the streams' ends, whose
// reference positions merge as ever. The reference is the sectioned common-wall model
// (tools/solver-reference-values): the hot gas alone over 10 mm, with the
// first cold gas over 3.3 mm, with both over the rest. Merged into one
// boundary, the two edges had one pair of straddling points, the first cold
// gas's fin began inside the grid step before them, and the step passed heat
// as partly finned: 6174.56 W for it, 0.5 % over, and the hot gas's load
// 0.3 % over.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::CounterflowKeys;
using fixtures::CounterflowOptions;
using fixtures::Has;
using fixtures::ModelFluid;
using fixtures::Pfhx;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

// The sectioned common-wall model's loads [W] (tools/solver-reference-values).
constexpr double kLoads[3] = {-12137.57851, 6141.900218, 5995.678294};

TEST(CloseFinEdgesRating, CountsEachFinFromItsOwnEdge) {
    CounterflowOptions options;
    options.gridResolution = 2;
    options.distributorLength = 0.05;
    const std::string keys = CounterflowKeys({{true, 400.0, 0.4},
                                              {false, 300.0, 0.15, ModelFluid::Vapour, 0.01},
                                              {false, 300.0, 0.15, ModelFluid::Vapour, 0.0133}},
                                             0.2, options);
    ScratchDirectory dir;
    const std::string input = dir / "case.keys";
    const std::string output = dir / "written.keys";
    WriteWholeFile(input, keys);
    const Result r = Pfhx({"execute", input, "-o", output});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    ASSERT_TRUE(Has(r.out, "message 446 ")) << r.out;
    const std::string written = ReadWholeFile(output);
    for (int s = 1; s <= 3; ++s) {
        const double load = ResultKeyValue(written, "Strm_HeatLoad[" + std::to_string(s) + "]");
        EXPECT_NEAR(load, kLoads[s - 1], 1.0e-4 * -kLoads[0]) << "stream " << s;
    }
}

}  // namespace
}  // namespace pfhx
