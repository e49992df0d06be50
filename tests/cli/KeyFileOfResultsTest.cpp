// A key file that holds the engine's own result keys (the file `execute`
// wrote, laid over the input it ran) is read as input: the keys the engine
// only hands back are skipped with one note that names the first and counts
// them, a key that is neither input nor result stays refused as unknown, and
// the many keys such a file gives again are named up to a limit and counted
// past it.

#include <gtest/gtest.h>

#include <string>

#include "bridge/HostBridge.hpp"
#include "cli/KeyFile.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

struct Read {
    KeyFileFindings findings;
    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
};

Read ReadText(const ScratchDirectory& dir, const std::string& text) {
    const std::string path = dir / "results.keys";
    WriteWholeFile(path, text);
    Read r;
    r.findings = ReadKeyFile(path, r.scalars, r.arrays);
    return r;
}

TEST(KeyFileOfResults, SkipsTheResultOnlyKeysWithOneNote) {
    ScratchDirectory dir;
    // Written by `execute`: each value with its source and status; an input
    // key that is a result too (Strm_HeatLoad, Calc_AreaFactor) is taken.
    const Read r = ReadText(dir,
                            "Calc_AreaFactor = 1.05  # source 2 status 0\n"
                            "ExchCalc_HeatLoad = 298322.2  # source 2 status 0\n"
                            "Strm_HeatLoad[1] = -298322.2  # source 2 status 0\n"
                            "Strm_PressureDrop[2] = 11430  # source 2 status 6\n"
                            "Strm_PressureDrop[per set] = 2\n"
                            "# CalcIter_Convergence[3] has no value  # status 9\n"
                            "CalcIter_Convergence[1] = 124.196  # source 2 status 0\n");
    ASSERT_EQ(r.findings.refused, 0u);
    ASSERT_EQ(r.findings.all.size(), 1u);
    EXPECT_EQ(r.findings.all[0].Message(),
              dir / "results.keys" +
                  ":2: warning: ExchCalc_HeatLoad and 3 more lines of result-only keys are skipped: results the "
                  "engine hands back, which it takes no value of as input");
    EXPECT_NE(r.scalars.Find("Calc_AreaFactor"), nullptr);
    EXPECT_NE(r.arrays.Find("Strm_HeatLoad"), nullptr);
    EXPECT_EQ(r.scalars.Find("ExchCalc_HeatLoad"), nullptr);
    EXPECT_EQ(r.arrays.Find("Strm_PressureDrop"), nullptr);
    EXPECT_EQ(r.arrays.Find("CalcIter_Convergence"), nullptr);
}

TEST(KeyFileOfResults, NamesALoneResultOnlyKeyAndStillRefusesAnUnknownOne) {
    ScratchDirectory dir;
    const Read r = ReadText(dir, "ExchCalc_HeatLoad = 1\nExchCalc_HeatLoads = 1\n");
    ASSERT_EQ(r.findings.refused, 1u);
    ASSERT_EQ(r.findings.all.size(), 2u);
    EXPECT_EQ(r.findings.all[0].Message(), dir / "results.keys" +
                                               ":1: warning: ExchCalc_HeatLoad is a result-only key and is skipped: "
                                               "a result the engine hands back, which it takes no value of as input");
    EXPECT_EQ(r.findings.all[1].Message(),
              dir / "results.keys" +
                  ":2: unknown key 'ExchCalc_HeatLoads': neither an input key nor a result key of the engine");
}

// 25 keys given twice (the input under the results laid over it): the first
// 20 named with both lines, the other 5 as one count, each later value taken.
TEST(KeyFileOfResults, NamesTheFirstKeysGivenAgainAndCountsTheRest) {
    ScratchDirectory dir;
    std::string text;
    for (int pass = 1; pass <= 2; ++pass)
        for (int i = 1; i <= 25; ++i)
            text += "Fin_ColburnJ[" + std::to_string(i) + "] = 0.00" + std::to_string(pass) + "\n";
    const Read r = ReadText(dir, text);
    ASSERT_EQ(r.findings.refused, 0u);
    ASSERT_EQ(r.findings.all.size(), 21u);
    EXPECT_EQ(r.findings.all[0].Message(), dir / "results.keys" +
                                               ":26: warning: Fin_ColburnJ[1] is given again; this value replaces "
                                               "the one of line 1");
    EXPECT_EQ(r.findings.all[19].line, 45);
    EXPECT_EQ(r.findings.all[20].Message(), dir / "results.keys" +
                                                ": warning: 5 more keys are given again; each later value replaces "
                                                "the earlier");
    const pfbridge::HostArray* j = r.arrays.Find("Fin_ColburnJ");
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(j->elements.size(), 25u);
    for (const pfbridge::HostValue& v : j->elements) EXPECT_EQ(v.text, "0.002");
}

}  // namespace
}  // namespace pfhx
