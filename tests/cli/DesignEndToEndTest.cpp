// The shipped two-stream design keys (examples/two-stream-design.keys) run
// end to end: the design sizes the exchanger, prints its reports, hands the
// chosen design over and returns its records to the host.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

}  // namespace
}  // namespace pfhx
