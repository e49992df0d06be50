// Options the engine reads only for some cores or programs: `check` (and
// `execute`, whose check is the same) names a value of the user's that the
// run does not use on standard error, with its line and the condition it is
// read on, and the written key line says so after its status. The counterflow
// core of the rating tests with the steps across the core, the layer flow
// distribution and a flow balance per stream given: on the standard core
// none of them is read (each was echoed as accepted, status 0, and changed
// nothing); on the crossflow core of one pass all three are, and the
// longitudinal conduction option of the fixture is not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CounterflowKeys.hpp"
#include "tests/cli/CrossflowKeys.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Count;
using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Result;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

const std::string kOptions =
    "Conv_NumXsteps = 5\nCalc_FlowDistribution = 1\nStrSpec_FlowBalance[1] = 1\nStrSpec_FlowBalance[2] = 2\n";

struct CoreCase {
    const char* label;
    std::string keys;
    //! The lines of the checked keys that say their value is not used.
    std::vector<std::string> notUsed;
    friend void PrintTo(const CoreCase& c, std::ostream* os) { *os << c.label; }
};

class UnusedOptions : public ::testing::TestWithParam<CoreCase> {};

TEST_P(UnusedOptions, AreNamedWithTheirLineAndMarkedInTheCheckedKeys) {
    const CoreCase& c = GetParam();
    ScratchDirectory dir;
    const std::string input = dir / "case.keys";
    const std::string output = dir / "checked.keys";
    const std::string keys = c.keys + kOptions;
    WriteWholeFile(input, keys);
    const Result r = Pfhx({"check", input, "-o", output});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    const std::string checked = ReadWholeFile(output);
    for (const std::string& line : c.notUsed) {
        EXPECT_TRUE(Has(checked, "\n" + line + "  # source 1 status 0, not used in this run\n")) << line << checked;
        // Named on standard error with its line in the file read.
        const std::size_t at = keys.find("\n" + line + "\n");
        ASSERT_NE(at, std::string::npos) << line;
        const std::string named = "pfhx: " + input + ":" + std::to_string(Count(keys.substr(0, at + 1), "\n") + 1) +
                                  ": " + line + " is not used in this run: the engine reads ";
        EXPECT_TRUE(Has(r.err, named)) << named << r.err;
    }
    // Every other value of the user's is read.
    EXPECT_EQ(Count(checked, "not used"), static_cast<int>(c.notUsed.size())) << checked;
    EXPECT_EQ(Count(r.err, "is not used in this run"), static_cast<int>(c.notUsed.size())) << r.err;
}

TEST(UnusedOptions, TheConditionOfTheStepsAcrossTheCoreIsSaid) {
    ScratchDirectory dir;
    const std::string input = dir / "case.keys";
    WriteWholeFile(input, fixtures::CounterflowKeys({{true, 400.0, 1.0}, {false, 300.0, 1.0}}, 1.0, 1) + kOptions);
    const Result r = Pfhx({"check", input, "-o", dir / "checked.keys"});
    EXPECT_TRUE(Has(r.err,
                    "Conv_NumXsteps = 5 is not used in this run: the engine reads Conv_NumXsteps only for core types "
                    "above 1 (Exch_Type 2 to 4)\n"))
        << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cores, UnusedOptions,
    ::testing::Values(CoreCase{"StandardCore",
                               fixtures::CounterflowKeys({{true, 400.0, 1.0}, {false, 300.0, 1.0}}, 1.0, 1),
                               {"Conv_NumXsteps = 5", "Calc_FlowDistribution = 1", "StrSpec_FlowBalance[1] = 1",
                                "StrSpec_FlowBalance[2] = 2"}},
                      // Longitudinal conduction is an option of a standard core's.
                      CoreCase{"CrossflowCore", fixtures::CrossflowKeys(1.0, 1.0, 1.0, 1, 0), {"Calc_LongCond = 3"}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pfhx
