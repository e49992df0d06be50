// The tolerant golden-file comparisons of tests/common/GoldenNumbers.hpp, used
// by the design deck's results file and returned keys: a comparison that let a
// changed number through would let every result it guards drift unnoticed, so
// each must fail on a change past its tolerance and on a changed text.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/common/GoldenNumbers.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using pf::fixtures::CompareWithGoldenKeys;
using pf::fixtures::CompareWithGoldenNumbers;
using pf::fixtures::LastPrintedDigit;
using pf::fixtures::RegeneratingGoldenFiles;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WholeNumber;
using pf::fixtures::WriteWholeFile;

TEST(GoldenNumbers, TheLastPrintedDigitOfEachNumberForm) {
    // The unit is ten to the power of the exponent less the count of decimals: "0.240147E-02" has
    // six decimals and exponent -2, so 1e-8, while "371993." has none, so 1.0.
    const struct {
        const char* token;
        double unit;
    } cases[] = {{"1.00000", 1e-5},   {"0.240147E-02", 1e-8}, {"371993.", 1.0}, {"15", 1.0},
                 {"-1.5E+03", 100.0}, {"2.5e-1", 0.01},       {"-0.0012", 1e-4}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LastPrintedDigit(c.token), c.unit) << c.token;
}

// A token with anything left over, such as "1.5mm", has to give a result that tests false, and so
// do "nan" and "inf", which strtod would accept.
TEST(GoldenNumbers, OnlyAWholeTokenIsANumber) {
    EXPECT_EQ(WholeNumber("0.240147E-02"), 0.240147e-2);
    EXPECT_EQ(WholeNumber("-15"), -15.0);
    for (const char* text : {"", "STREAM", "1.5mm", "%%GEOX", "nan", "inf"}) EXPECT_FALSE(WholeNumber(text)) << text;
}

TEST(GoldenNumbers, AResultsFileMayDifferByOneUnitOfItsLastDigitOnly) {
    // While regenerating, the comparison reports no mismatch, so the failures expected below would
    // not occur.
    if (RegeneratingGoldenFiles()) GTEST_SKIP() << "the comparison writes its golden file instead";
    ScratchDirectory dir;
    const std::string golden = dir / "golden.txt";
    WriteWholeFile(golden, "%%GEOX  1\n  1.00000  0.240147E-02  371993.\n");
    // Each number is exactly one unit off (1e-5, 1e-8 and 1), the largest change that must still
    // pass.
    CompareWithGoldenNumbers(golden, "%%GEOX  1\n  1.00001  0.240148E-02  371994.\n");
    // EXPECT_NONFATAL_FAILURE wants exactly one failure whose message contains the given text, so
    // the line reported is checked too. Here 1.00002 is two units off.
    EXPECT_NONFATAL_FAILURE(CompareWithGoldenNumbers(golden, "%%GEOX  1\n  1.00002  0.240147E-02  371993.\n"),
                            "line 2");
    // A number printed with more digits is held to the golden's last digit.
    EXPECT_NONFATAL_FAILURE(CompareWithGoldenNumbers(golden, "%%GEOX  1\n  1.000015  0.240147E-02  371993.\n"),
                            "line 2");
    // The change is only 2e-8, which one absolute tolerance shared by the whole line would let
    // through.
    EXPECT_NONFATAL_FAILURE(CompareWithGoldenNumbers(golden, "%%GEOX  1\n  1.00000  0.240149E-02  371993.\n"),
                            "line 2");
    // Two units here are about 5e-6 of the value, so a loose relative tolerance would miss them.
    EXPECT_NONFATAL_FAILURE(CompareWithGoldenNumbers(golden, "%%GEOX  1\n  1.00000  0.240147E-02  371991.\n"),
                            "line 2");
    EXPECT_NONFATAL_FAILURE(CompareWithGoldenNumbers(golden, "%%GEOY  1\n  1.00000  0.240147E-02  371993.\n"),
                            "line 1");
    EXPECT_NONFATAL_FAILURE(CompareWithGoldenNumbers(golden, "%%GEOX  1\n  1.00000  0.240147E-02\n"), "line 2");
}

TEST(GoldenNumbers, ReturnedKeysMayDifferWithinTheRelativeToleranceOnly) {
    if (RegeneratingGoldenFiles()) GTEST_SKIP() << "the comparison writes its golden file instead";
    ScratchDirectory dir;
    const std::string golden = dir / "golden.keys";
    WriteWholeFile(golden,
                   "# returned keys\nExch_CoreLength = 1.25  # source 2 status 4\n"
                   "Strm_Name[1] = \"hot\"  # source 1 status 4\n");
    // The length is off by 8e-8 of its value, inside 1e-6. The golden's "# returned keys" heading
    // is left out, and that alone must not fail the comparison.
    const std::string same =
        "Exch_CoreLength = 1.2500001  # source 2 status 4\nStrm_Name[1] = \"hot\"  # source 1 status 4\n";
    CompareWithGoldenKeys(golden, same, 1e-6);
    // Each entry breaks one thing: 1.2500100 is off by 8e-6, and the status case differs only
    // after the "#", so that trailing note has to be compared as well.
    const struct {
        const char* change;
        std::string text;
    } cases[] = {
        {"past the tolerance",
         "Exch_CoreLength = 1.2500100  # source 2 status 4\nStrm_Name[1] = \"hot\"  # source 1 status 4\n"},
        {"sign", "Exch_CoreLength = -1.25  # source 2 status 4\nStrm_Name[1] = \"hot\"  # source 1 status 4\n"},
        {"status", "Exch_CoreLength = 1.25  # source 2 status 6\nStrm_Name[1] = \"hot\"  # source 1 status 4\n"},
        {"text", "Exch_CoreLength = 1.25  # source 2 status 4\nStrm_Name[1] = \"cold\"  # source 1 status 4\n"},
        {"key lost", "Exch_CoreLength = 1.25  # source 2 status 4\n"},
        {"key added", same + "Exch_CoreWidth = 0.5  # source 2 status 4\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // The message must name the golden file, and a case that reports two failures fails here
        // too.
        EXPECT_NONFATAL_FAILURE(CompareWithGoldenKeys(golden, c.text, 1e-6), golden);
    }
}

}  // namespace
}  // namespace pfhx
