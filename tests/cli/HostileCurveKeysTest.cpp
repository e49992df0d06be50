// Hostile property-curve keys through `pfhx check`, each added to the shipped
// steam-condenser keys: every one is refused or warned about with its line,
// in a few lines of standard error; a value the engine refuses has status 6.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "cli/Commands.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Count;
using fixtures::Has;
using fixtures::Pfhx;

struct CurveKeyCase {
    std::string label;
    std::string added;    //!< lines added at the end of the keys; the first is named
    int status;           //!< the exit status of the check
    std::string message;  //!< on standard error after "{file}:{line}: "
};

std::vector<CurveKeyCase> CurveKeyCases() {
    return {
        // Left to the engine and refused there, as any key's value.
        {"not a number", "SpecificEnthalpy[10] = abc", kExitErrors,
         "SpecificEnthalpy[10]: the value 'abc' is not a number (status 6, in error)"},
        {"nan", "VaporMassFraction[10] = nan", kExitErrors,
         "VaporMassFraction[10]: the value 'nan' is not a number (status 6, in error)"},
        {"infinity", "LiquidDensity[10] = inf", kExitErrors,
         "LiquidDensity[10]: the value 'inf' is not a finite number (status 6, in error)"},
        // A point beyond every curve: one line, never one per element not given.
        {"the bridge's last element", "Temperature[32767] = 300", kExitErrors,
         "Temperature[32767] = 300 (status 6, in error)"},
        {"a flow rate without package code 5", "FlowRateRef[1] = 0.05", kExitErrors,
         "FlowRateRef[1] = 0.05 (status 6, in error)"},
        // Refused before anything runs, as a value read as not given is.
        {"beyond a double", "LiquidViscosity[10] = 1e400", kExitUsage,
         "LiquidViscosity[10]: '1e400' is beyond the range of a number"},
        // A set structure the engine does not read, or that disagrees with it.
        {"per set against Temperature's", "SpecificEnthalpy[per set] = 10", kExitUsage,
         "SpecificEnthalpy[per set] = 10 disagrees with Temperature[per set] = 24"},
        {"streams against Temperature's", "VaporDensity[streams] = 3", kExitUsage,
         "VaporDensity[streams] = 3 disagrees with Temperature[streams] = 2"},
        {"structure of a per-stream key", "FlowRateRef[streams] = 2", kExitUsage,
         "FlowRateRef[streams]: FlowRateRef holds one value per stream"},
        // Curves for a stream the exchanger does not have.
        {"a third stream's curves", "NumberOfCurves[3] = 1", kExitCompleted,
         "warning: NumberOfCurves[3]: curves for stream 3, which the exchanger does not have (Exch_NumStreams = 2)"},
        // Known and taken: the package code that lets the flow rate be read.
        {"package code 5 with its flow rate", "DBToBeUsed[1] = 5\nFlowRateRef[1] = 0.05", kExitCompleted, ""},
    };
}

void PrintTo(const CurveKeyCase& c, std::ostream* os) { *os << c.label; }

class HostileCurveKeysSlow : public ::testing::TestWithParam<CurveKeyCase> {};

TEST_P(HostileCurveKeysSlow, IsRefusedOrWarnedWithItsLine) {
    const CurveKeyCase& c = GetParam();
    pf::fixtures::ScratchDirectory dir;
    std::string keys = pf::fixtures::ReadWholeFile(std::string(PF_SOURCE_DIR) + "/examples/steam-condenser.keys");
    if (!keys.ends_with("\n")) keys += "\n";
    const int line = static_cast<int>(std::count(keys.begin(), keys.end(), '\n')) + 1;
    const std::string file = dir / "curves.keys";
    pf::fixtures::WriteWholeFile(file, keys + c.added + "\n");

    const fixtures::Result r = Pfhx({"check", file, "-o", dir / "checked.keys"});
    EXPECT_EQ(r.status, c.status) << r.err;
    if (!c.message.empty()) {
        EXPECT_TRUE(Has(r.err, file + ":" + std::to_string(line) + ": " + c.message)) << r.err;
    }
    EXPECT_FALSE(Has(r.err, "unknown key")) << r.err;
    // A few lines at most: the engine's progress lines aside, pfhx names the
    // added line once and says nothing of anything else.
    EXPECT_LE(Count(r.err, "pfhx: "), c.status == kExitUsage ? 2 : 1) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Keys, HostileCurveKeysSlow, ::testing::ValuesIn(CurveKeyCases()), [](const auto& info) {
    std::string name;
    for (char ch : info.param.label) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

}  // namespace
}  // namespace pfhx
