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

}  // namespace
}  // namespace pfhx
