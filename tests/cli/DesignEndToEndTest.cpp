// The shipped two-stream design keys (examples/two-stream-design.keys) run
// end to end: the design sizes the exchanger, prints its reports, hands the
// chosen design over and returns its records to the host; and the endings of
// a design of a water boiler, as a script and a host read them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bridge/HostBridge.hpp"
#include "cli/KeyFile.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

//! `text` with every run of blanks and line ends made one blank, as a
//! message reads whatever lines its listing breaks it into.
std::string OneSpaced(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (blank && !out.empty() && out.back() == ' ') continue;
        out += blank ? ' ' : c;
    }
    return out;
}

using fixtures::Count;
using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Result;
using fixtures::ResultKeyValue;
using fixtures::StatusOfKey;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;

const std::string kKeys = std::string(PF_SOURCE_DIR) + "/examples/two-stream-design.keys";

TEST(DesignEndToEndSlow, TheTwoStreamDesignKeysReturnTheChosenDesign) {
    ScratchDirectory dir;
    const std::string written = dir / "written.keys";
    const Result r = Pfhx({"execute", kKeys, "-o", written});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    EXPECT_EQ(Count(r.err, "is not available in this build"), 0) << r.err;
    EXPECT_TRUE(Has(r.err, "VY6 -- output generation started")) << r.err;
    const std::string keys = ReadWholeFile(written);

    // The sizes: a positive length, width and stack height, whole layers and
    // exchangers in parallel.
    for (const char* key : {"Exch_CoreLength", "Exch_CoreWidth", "Exch_StackHeight"})
        EXPECT_GT(ResultKeyValue(keys, key), 0.0) << key;
    for (const char* key : {"Exch_NumLayers", "Exch_NumParallel"}) {
        const double v = ResultKeyValue(keys, key);
        EXPECT_GE(v, 1.0) << key;
        EXPECT_EQ(v, std::round(v)) << key;
    }
    // The layer types and their elements, the stream geometry, distributor
    // and fin records, and each stream's results: 60 kW each way, within the
    // allowed 20 kPa.
    for (const char* key : {"Layer_ElementLength[1]", "StrGeom_FinHeight[1]", "StrGeom_FinHeight[2]",
                            "DistIn_FinHeight[1]", "DistOut_FinHeight[2]", "Fin_Height[1]"})
        EXPECT_GT(ResultKeyValue(keys, key), 0.0) << key;
    EXPECT_NEAR(ResultKeyValue(keys, "Strm_HeatLoad[1]"), -60000.0, 1.0);
    EXPECT_NEAR(ResultKeyValue(keys, "Strm_HeatLoad[2]"), 60000.0, 1.0);
    for (const char* key : {"Strm_PressureDrop[1]", "Strm_PressureDrop[2]"}) {
        EXPECT_GT(ResultKeyValue(keys, key), 0.0) << key;
        EXPECT_LE(ResultKeyValue(keys, key), 20000.0) << key;
    }
    // Every nozzle within twice its share of the allowed drop.
    EXPECT_FALSE(Has(r.out, "message 385 ")) << r.out;
}

// The same duty with margins of 1.2 on flow and area: the headers at end B
// (stream 2's inlet, stream 1's outlet) fit the width no more, and the width
// fit narrows stream 2's inlet port from 45.75 to 45.1 mm, within 0.9 of
// which its 41.14 mm bore no longer fits: the bore steps down to the next
// standard one, 26.64 mm, with one nozzle kept, as the nozzle sizing has it,
// and its nozzle takes 42 % of the stream's allowed drop (7.4 % without the margins).
// The design handed back says so: warning 385 names that stream end.
TEST(DesignEndToEndSlow, MarginsThatStepANozzleBoreDownAreWarnedOf) {
    ScratchDirectory dir;
    const std::string keyFile = dir / "margins.keys";
    pf::fixtures::WriteWholeFile(
        keyFile, fixtures::Replaced(
                     fixtures::Replaced(ReadWholeFile(kKeys), "Design_AreaScaling = 1\n", "Design_AreaScaling = 1.2\n"),
                     "Design_FlowScaling = 1\n", "Design_FlowScaling = 1.2\n"));
    const std::string written = dir / "written.keys";
    const Result r = Pfhx({"execute", keyFile, "-o", written});
    ASSERT_EQ(r.status, kExitCompleted) << r.err;
    const std::string keys = ReadWholeFile(written);
    EXPECT_DOUBLE_EQ(ResultKeyValue(keys, "DistIn_NozzleIntDiameter[2]"), 0.02664);
    EXPECT_EQ(ResultKeyValue(keys, "DistIn_NumNozzlesPerUnit[2]"), 1.0);
    EXPECT_EQ(Count(r.out, "message 385 "), 1) << r.out;
    // Design 1, stream 2, its inlet: the bore and the next standard one.
    EXPECT_TRUE(Has(r.out, "0.026640000;  1; 0.041140000;  1;     1;     2;     1;")) << r.out;
    EXPECT_LE(ResultKeyValue(keys, "Strm_PressureDrop[2]"), 20000.0);
}

// The same duty with a length limit of 0.3 m: the core needs 0.48 m, so the
// design is stopped (warning 366, one exchanger in series) and handed back
// over its limit (warning 364). A host reads values and statuses, not the
// run's warnings: the run counts error 372 and the length it cannot keep is
// in error; the width and the stack height, within their limits, are not.
TEST(DesignEndToEndSlow, ADesignOverItsSizeLimitsIsHandedBackMarked) {
    ScratchDirectory dir;
    const std::string keyFile = dir / "short.keys";
    pf::fixtures::WriteWholeFile(
        keyFile, fixtures::Replaced(ReadWholeFile(kKeys), "Design_MaxLength = 6", "Design_MaxLength = 0.3"));
    const std::string written = dir / "written.keys";
    const Result r = Pfhx({"execute", keyFile, "-o", written});
    EXPECT_EQ(r.status, kExitErrors) << r.err;
    EXPECT_TRUE(Has(r.out, "message 372 category 1:")) << r.out;
    // More cores in series would fit 0.3 m (the ends take 0.10 m): 366 says
    // the one in series is the limit, and 372 names the length alone, the
    // stack being within its limit.
    const std::string said = OneSpaced(r.out);
    EXPECT_TRUE(Has(said, "366 More than 1 exchangers in series are needed")) << r.out;
    EXPECT_FALSE(Has(said, "message 387 ")) << r.out;
    EXPECT_TRUE(Has(said, "limits; its core is 482.3 mm long against at most 300.0 mm. It is no answer")) << r.out;
    EXPECT_FALSE(Has(said, "its stack")) << r.out;
    const std::string keys = ReadWholeFile(written);
    EXPECT_GT(ResultKeyValue(keys, "Exch_CoreLength"), 0.3);
    EXPECT_EQ(StatusOfKey(keys, "Exch_CoreLength"), 6);
    EXPECT_EQ(StatusOfKey(keys, "Exch_CoreWidth"), 0);
    EXPECT_EQ(StatusOfKey(keys, "Exch_StackHeight"), 0);

    // Within its limits the same design is handed back unmarked.
    const Result within = Pfhx({"execute", kKeys, "-o", written});
    EXPECT_EQ(within.status, kExitCompleted) << within.err;
    EXPECT_EQ(StatusOfKey(ReadWholeFile(written), "Exch_CoreLength"), 0);
}

// A length limit shorter than the two ends of a core alone (distributors and
// end bars, 103 mm of the shipped design's): no number of cores in series
// would fit, and the design says so (387) where it said "more than 1 in
// series" (366); its status line keeps a blank before a ratio of ten or more.
TEST(DesignEndToEndSlow, ALengthLimitShorterThanTheEndsSaysSo) {
    for (const char* limit : {"0.05", "0.01"}) {
        SCOPED_TRACE(limit);
        ScratchDirectory dir;
        const std::string keyFile = dir / "short.keys";
        pf::fixtures::WriteWholeFile(keyFile, fixtures::Replaced(ReadWholeFile(kKeys), "Design_MaxLength = 6",
                                                                 std::string("Design_MaxLength = ") + limit));
        const Result r = Pfhx({"execute", keyFile, "-o", dir / "written.keys"});
        EXPECT_EQ(r.status, kExitErrors) << r.err;
        const std::string said = OneSpaced(r.out);
        EXPECT_TRUE(Has(said, "387 The two ends of a core, with their distributors and end bars, alone take 103.3 mm,"))
            << r.out;
        EXPECT_TRUE(Has(said, "no number of exchangers in series would fit the length")) << r.out;
        EXPECT_FALSE(Has(said, "366 More than")) << r.out;
        EXPECT_TRUE(Has(said, "limits; its core is 482.3 mm long against at most")) << r.out;
        // The length 9.6 or 48.2 times its maximum, each behind a blank.
        EXPECT_TRUE(Has(r.err, limit == std::string("0.05") ? "length is   9.6 times" : "length is  48.2 times"))
            << r.err;
    }
}

// How a design ends, as a script reads it (pfhx's exit status) and as a host
// does (the engine object's `LastRunOutcome` and the statuses of the size and
// drop keys), never from the text of its messages: a design that claims its
// drops, one whose core does not bear its duty out, one whose drops are above
// their allowance and one over its size limits. The last two are no answer to
// the duty as asked: each counts an error (386, 372) and marks the keys that
// say why in error; the others complete, their keys unmarked.
struct DesignEndingCase {
    const char* label;
    const char* from;  //!< a line of the boiling-water design keys ...
    const char* to;    //!< ... and the lines it becomes ("" for none)
    const char* says;  //!< the design's own words for its pass
    int exit;
    pf::RunEnding ending;
    int lengthStatus;     //!< of `Exch_CoreLength`
    int waterDropStatus;  //!< of `Strm_PressureDrop[1]` and `Strm_PercentAllowedDP[1]`
};

const DesignEndingCase kDesignEndings[] = {
    {"Claims", "", "", "pressure drops OK", kExitCompleted, pf::RunEnding::Succeeded, 0, 0},
    {"NotBorneOut", "Strm_InletTemperature[2] = 438.15",
     "Strm_InletTemperature[2] = 438.15\nStrm_OutletTemperature[2] = 399.15", "core does not bear out outlets/duties",
     kExitCompleted, pf::RunEnding::ResultsWarnings, 0, 0},
    {"DropsFailed", "StrDesign_NumLayers[1] = 20", "StrDesign_NumLayers[1] = 8",
     "failure: pressure drops high and/or area too low", kExitErrors, pf::RunEnding::Errors, 0, 6},
    {"Oversize", "Design_MaxLength = 6", "Design_MaxLength = 0.5", "times maximum, depth is", kExitErrors,
     pf::RunEnding::Errors, 6, 0},
};

void PrintTo(const DesignEndingCase& c, std::ostream* os) { *os << c.label; }

class DesignEndingSlow : public ::testing::TestWithParam<DesignEndingCase> {
protected:
    void TearDown() override { pf::numberedUnits.CloseAll(); }
};

TEST_P(DesignEndingSlow, IsReadFromTheExitStatusTheOutcomeAndTheKeyStatuses) {
    const DesignEndingCase& c = GetParam();
    ScratchDirectory dir;
    const std::string keyFile = dir / "boiler.keys";
    std::string keys = ReadWholeFile(std::string(PF_SOURCE_DIR) + "/tests/cli/designs/boiling-water-design.keys");
    if (*c.from != '\0') keys = fixtures::Replaced(keys, c.from, c.to);
    pf::fixtures::WriteWholeFile(keyFile, keys);

    const std::string written = dir / "written.keys";
    const Result r = Pfhx({"execute", keyFile, "-o", written});
    EXPECT_EQ(r.status, c.exit) << r.err;
    EXPECT_TRUE(Has(r.err, c.says)) << r.err;
    const std::string results = ReadWholeFile(written);
    EXPECT_EQ(StatusOfKey(results, "Exch_CoreLength"), c.lengthStatus);
    EXPECT_EQ(StatusOfKey(results, "Exch_CoreWidth"), 0);
    EXPECT_EQ(StatusOfKey(results, "Exch_StackHeight"), 0);
    EXPECT_EQ(StatusOfKey(results, "Strm_PressureDrop[1]"), c.waterDropStatus);
    EXPECT_EQ(StatusOfKey(results, "Strm_PercentAllowedDP[1]"), c.waterDropStatus);
    // The hot liquid's drop is within its allowance in every case.
    EXPECT_EQ(StatusOfKey(results, "Strm_PressureDrop[2]"), 0);

    // A host of the same keys reads the ending from the engine object.
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    ASSERT_EQ(ReadKeyFile(keyFile, scalars, arrays).refused, 0u);
    ROruzaVuvAdozud engine;
    engine.TransferData(&scalars, &arrays);
    engine.CheckData(&scalars, &arrays);
    engine.Execute();
    const pf::RunOutcome outcome = engine.LastRunOutcome();
    EXPECT_EQ(static_cast<int>(outcome.ending), static_cast<int>(c.ending));
    EXPECT_EQ(outcome.completed(), c.exit == kExitCompleted);
    EXPECT_EQ(outcome.errors > 0, c.exit != kExitCompleted) << outcome.errors;
    EXPECT_FALSE(outcome.solutionInError);
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignEndingSlow, ::testing::ValuesIn(kDesignEndings),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pfhx
