// A whole design run from host keys: the steam condenser of the examples
// asked for a design, with the cooling water's outlet left open. The stream
// set-up completes both streams (note 860 each), the water's outlet from the
// heat balance; the design writes its process conditions, builds its composite
// curves, forms no layer sets of its two streams, sets up its fins, sheets,
// headers and distributors, sizes the exchanger and runs through its reports,
// hand-over and results to a successful end.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Count;
using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Replaced;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

//! The first real parameter of every host record of message `number`, in order.
std::vector<double> FirstRealsOf(const std::string& out, int number) {
    std::vector<double> values;
    const std::string head = "message " + std::to_string(number) + " category ";
    for (std::size_t at = out.find(head); at != std::string::npos; at = out.find(head, at + 1)) {
        const std::size_t colon = out.find(':', at);
        values.push_back(std::strtod(out.c_str() + colon + 1, nullptr));
    }
    return values;
}

TEST(DesignStageSlow, TheStreamsAreCompletedAndTheDesignRunsToItsEnd) {
    ScratchDirectory dir;
    std::string keys = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.keys");
    keys = Replaced(keys, "\nCalc_Mode = 1\n", "\nCalc_Mode = 4\n");
    keys = Replaced(keys, "Strm_OutletMassQuality[2] = 0\n", "");
    keys = Replaced(keys, "Strm_OutletTemperature[2] = 333.15\n", "");
    const std::string file = dir / "design.keys";
    WriteWholeFile(file, keys);
    const std::string written = dir / "written.keys";
    const Result r = Pfhx({"execute", file, "-o", written});

    EXPECT_EQ(r.status, kExitCompleted) << r.err;
    EXPECT_EQ(Count(r.err, " is not available in this build"), 0) << r.err;
    EXPECT_TRUE(Has(r.err, "VY3 -- set composite hot and cold streams")) << r.err;
    EXPECT_TRUE(Has(r.err, "VY4 -- geometry detail - calculation started")) << r.err;
    EXPECT_TRUE(Has(r.err, "VY5 -- main heat transfer calculation begun")) << r.err;
    EXPECT_TRUE(Has(r.err, "VY6 -- output generation started")) << r.err;
    EXPECT_TRUE(Has(r.err, "VY9 -- Run successfully completed")) << r.err;
    EXPECT_EQ(Count(r.out, "message 9 "), 0) << r.out;

    // IAPWS-IF97: 0.0555556 kg/s of steam from 110 degC vapour to 90 degC
    // liquid at 1.01325 bar gives 0.0555556 x (2696.165 - 376.993) kJ/kg =
    // 128.843 kW, which takes 0.770556 kg/s of water at 3 bar from 20 degC
    // (84.200 kJ/kg) to 251.408 kJ/kg, 333.1544 K. The stream curves are the
    // deck's, read to within a watt and a millikelvin of these.
    const std::vector<double> loads = FirstRealsOf(r.out, 860);
    ASSERT_EQ(loads.size(), 2u) << r.out;
    EXPECT_NEAR(loads[0], -128843.0, 1.0);
    EXPECT_NEAR(loads[1], 128843.0, 1.0);
    const std::string result = ReadWholeFile(written);
    EXPECT_NEAR(ResultKeyValue(result, "Strm0_OutletTemperature[2]"), 333.1544, 1e-3) << result;
    EXPECT_TRUE(Has(result, "\nStrm0_OutletTemperature[1] = 363.15  # source 2 status 0\n")) << result;
    EXPECT_TRUE(Has(result, "\nStrm_StreamNo[2] = 2  # source 2 status 0\n")) << result;
}

}  // namespace
}  // namespace pfhx
