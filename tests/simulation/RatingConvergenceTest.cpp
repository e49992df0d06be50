// A run stopped short of convergence sends its solution values in error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::CounterflowKeys;
using fixtures::CounterflowOptions;
using fixtures::CounterflowStream;
using fixtures::Has;
using fixtures::ModelFluid;
using fixtures::Pfhx;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

//! Runs keys through `pfhx execute`; the written result keys.
std::string Execute(const std::string& keys, Result& r) {
    ScratchDirectory dir;
    const std::string input = dir / "case.keys";
    const std::string output = dir / "written.keys";
    WriteWholeFile(input, keys);
    r = Pfhx({"execute", input, "-o", output});
    return ReadWholeFile(output);
}

//! The run converged within its limit: it says so, and no message tells of
//! a solve that stopped short (441 to 444) or of a heat balance left open (414).
void ExpectConverged(const Result& r) {
    EXPECT_EQ(r.status, kExitCompleted) << r.err;
    EXPECT_TRUE(Has(r.out, "message 446 ")) << r.out;
    for (const char* stalled : {"message 441 ", "message 442 ", "message 443 ", "message 444 ", "message 414 "})
        EXPECT_FALSE(Has(r.out, stalled)) << stalled;
}

// A run stopped at its iteration limit before converging (NTU 20 at Cr 0.5,
// 20 iterations) sends the values of its solution in error (status 6), so
// that a host reading only the keys can tell; the same run carried to
// convergence sends them without. Its temperatures stay within the inlets.
TEST(UnconvergedRunSlow, SendsItsSolutionValuesInError) {
    CounterflowOptions options;
    options.gridResolution = 2;
    options.toleranceQ = "1e-5";
    const std::string keys =
        CounterflowKeys({{true, 400.0, 0.1}, {false, 300.0, 0.2}}, 2.679, options);
    Result stopped;
    const std::string unconverged = Execute(keys + "Conv_MaxIterations = 20\n", stopped);
    EXPECT_FALSE(Has(stopped.out, "message 446 ")) << stopped.out;
    for (const char* key : {"Strm_HeatLoad[1] = ", "Strm_HeatLoad[2] = ", "Strm_OutletTemperature[1] = ",
                            "Strm_OutletTemperature[2] = "}) {
        const std::size_t at = unconverged.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        const std::string line = unconverged.substr(at, unconverged.find('\n', at) - at);
        EXPECT_TRUE(Has(line, "status 6")) << line;
    }
    EXPECT_GE(ResultKeyValue(unconverged, "Strm_OutletTemperature[1]"), 300.0);
    EXPECT_LE(ResultKeyValue(unconverged, "Strm_OutletTemperature[2]"), 400.0);

    Result converged;
    const std::string done = Execute(keys, converged);
    ExpectConverged(converged);
    EXPECT_FALSE(Has(done, "status 6")) << done;
}

}  // namespace
}  // namespace pfhx
