// The independent rate-back check of the shipped designs
// (examples/two-stream-design.keys, examples/three-stream-design.keys): the
// keys a design returns, held as a host holds them, are rated again by the
// multi-stream simulation, which must find the design's duty, outlet
// temperatures and pressure drops.
//
// A host keeps its own input maps across the engine's calls: the results of
// `TransferResults` replace what the maps held, and the property curves, which
// are no result keys, stay as the host gave them. `pfhx execute` writes the
// result keys only, so the host's maps are rebuilt here: the design's key file
// with the returned keys laid over it, keeping every key the engine takes as
// input (its input key tables and the property-curve keys) and dropping the
// result-only keys, which a host never sends.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/KeyFile.hpp"
#include "interface/InputKeyLookup.hpp"
#include "interface/PropertyCurveExchange.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::Has;
using fixtures::Pfhx;
using fixtures::Result;
using fixtures::ResultKeyValue;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

const std::string kDesignKeys = std::string(PF_SOURCE_DIR) + "/examples/two-stream-design.keys";
const std::string kThreeStreamDesignKeys = std::string(PF_SOURCE_DIR) + "/examples/three-stream-design.keys";

//! A host's key as written in a key file: "Key" or "Key[index]", and its value.
struct HostKey {
    std::string name;   //!< the key itself, without an index
    std::string where;  //!< the key with its index as written
    std::string value;  //!< the value as written (a text in its quotes)
};

//! The keys of a key file's text, in file order.
std::vector<HostKey> KeysOf(const std::string& text) {
    std::vector<HostKey> keys;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        KeyLine parsed;
        const std::string error = ParseKeyLine(std::string_view(text).substr(from, end - from), parsed);
        EXPECT_EQ(error, "") << text.substr(from, end - from);
        if (error.empty() && !parsed.key.empty()) {
            const std::string where = parsed.indexText.empty() ? parsed.key : parsed.key + "[" + parsed.indexText + "]";
            keys.push_back({parsed.key, where, parsed.quoted ? "\"" + parsed.value + "\"" : parsed.value});
        }
        from = end + 1;
    }
    return keys;
}

//! Whether the engine takes `key` as input from a host.
bool TakenAsInput(const std::string& key) { return pf::LookUpInputKey(key).known || pf::IsPropertyCurveKey(key); }

//! Sets `where` to `value`, appending it when the keys do not hold it yet.
void Set(std::vector<HostKey>& keys, const std::string& name, const std::string& where, const std::string& value) {
    for (HostKey& k : keys)
        if (k.where == where) {
            k.value = value;
            return;
        }
    keys.push_back({name, where, value});
}

//! The host's input after the design: its own keys with every returned key
//! that the engine takes as input laid over them.
std::vector<HostKey> HostInputAfterDesign(const std::string& given, const std::string& returned) {
    std::vector<HostKey> keys;
    for (const HostKey& k : KeysOf(given))
        if (TakenAsInput(k.name)) Set(keys, k.name, k.where, k.value);
    for (const HostKey& k : KeysOf(returned))
        if (TakenAsInput(k.name)) Set(keys, k.name, k.where, k.value);
    return keys;
}

std::string KeyFileText(const std::vector<HostKey>& keys) {
    std::string text;
    for (const HostKey& k : keys) text += k.where + " = " + k.value + "\n";
    return text;
}

Result Execute(const std::string& keyFile, const std::string& written) {
    return Pfhx({"execute", keyFile, "-o", written});
}

//! A design and the rating of the keys it returned.
struct DesignAndRating {
    std::vector<HostKey> host;  //!< the host's input of the rating
    std::string returned;       //!< the keys the design returned
    std::string results;        //!< the keys the rating returned
};

//! Designs from `designKeys`, then rates the returned design with the program
//! code changed to the multi-stream rating and the distributors carrying no
//! heat; every other key is as the design returned it.
DesignAndRating DesignThenRate(const ScratchDirectory& dir, const std::string& designKeys) {
    DesignAndRating run;
    const std::string designed = dir / "designed.keys";
    const Result design = Execute(designKeys, designed);
    EXPECT_EQ(design.status, kExitCompleted) << design.err;
    run.returned = ReadWholeFile(designed);

    run.host = HostInputAfterDesign(ReadWholeFile(designKeys), run.returned);
    Set(run.host, "Calc_Mode", "Calc_Mode", "1");
    Set(run.host, "Calc_Distributors", "Calc_Distributors", "2");
    const std::string rateKeys = dir / "rate.keys";
    WriteWholeFile(rateKeys, KeyFileText(run.host));
    const std::string rated = dir / "rated.keys";
    const Result rating = Execute(rateKeys, rated);
    EXPECT_EQ(rating.status, kExitCompleted) << rating.err;
    EXPECT_FALSE(Has(rating.err, "in error")) << rating.err;
    run.results = ReadWholeFile(rated);
    return run;
}

TEST(DesignRateBackSlow, TheMultiStreamRatingOfTheReturnedDesignFindsItsDutyOutletsAndDrops) {
    ScratchDirectory dir;
    const DesignAndRating run = DesignThenRate(dir, kDesignKeys);
    ASSERT_FALSE(HasFailure());
    std::vector<HostKey> host = run.host;
    const std::string& returned = run.returned;
    const std::string& results = run.results;
    const std::string rateKeys = dir / "rate.keys";
    const std::string rated = dir / "rated.keys";

    // Duty within 2 % of 60 kW, the outlets within 1 K of 340 K and 330 K,
    // each drop within 5 % of the one the design sized for.
    EXPECT_NEAR(ResultKeyValue(results, "ExchCalc_HeatLoad"), 60000.0, 0.02 * 60000.0);
    EXPECT_NEAR(ResultKeyValue(results, "Strm_OutletTemperature[1]"), 340.0, 1.0);
    EXPECT_NEAR(ResultKeyValue(results, "Strm_OutletTemperature[2]"), 330.0, 1.0);
    for (const char* key : {"Strm_PressureDrop[1]", "Strm_PressureDrop[2]"}) {
        const double designedDrop = ResultKeyValue(returned, key);
        ASSERT_GT(designedDrop, 0.0) << key;
        EXPECT_NEAR(ResultKeyValue(results, key), designedDrop, 0.05 * designedDrop) << key;
    }

    // The rating calculates its outlets: the outlet temperatures the host's
    // keys carry (the design's, 340 K and 330 K) do not steer it, so the check
    // above is no echo of them.
    Set(host, "Strm_OutletTemperature", "Strm_OutletTemperature[1]", "360");
    WriteWholeFile(rateKeys, KeyFileText(host));
    const Result moved = Execute(rateKeys, rated);
    ASSERT_EQ(moved.status, kExitCompleted) << moved.err;
    EXPECT_NEAR(ResultKeyValue(ReadWholeFile(rated), "Strm_OutletTemperature[1]"),
                ResultKeyValue(results, "Strm_OutletTemperature[1]"), 1e-6);
}

// The returned two-stream design rated with the hot stream's inlet pressure
// cut to 2000 Pa: the 5.6 kPa its flow needs would take it below its
// pressure floor. The solver holds it there; the results report the drop
// its outlet pressure shows, and warning 453 says so, with the drop the flow
// would need.
TEST(DesignRateBackSlow, AStreamHeldAtItsPressureFloorReportsOneDropAndSaysSo) {
    ScratchDirectory dir;
    const DesignAndRating run = DesignThenRate(dir, kDesignKeys);
    ASSERT_FALSE(HasFailure());
    std::vector<HostKey> host = run.host;
    Set(host, "Strm_InletPressure", "Strm_InletPressure[1]", "2000");
    const std::string rateKeys = dir / "floor.keys";
    WriteWholeFile(rateKeys, KeyFileText(host));
    const std::string rated = dir / "floor-rated.keys";
    const Result rating = Execute(rateKeys, rated);
    ASSERT_EQ(rating.status, kExitCompleted) << rating.err;
    const std::string results = ReadWholeFile(rated);
    const double inlet = ResultKeyValue(results, "Strm_InletPressure[1]");
    const double outlet = ResultKeyValue(results, "Strm_OutletPressure[1]");
    EXPECT_DOUBLE_EQ(inlet, 2000.0);
    EXPECT_GT(outlet, 0.0);
    EXPECT_NEAR(ResultKeyValue(results, "Strm_TotalPressureDrop[1]"), inlet - outlet, 1e-6 * inlet);
    EXPECT_LT(ResultKeyValue(results, "Strm_PressureDrop[1]"), inlet);
    EXPECT_TRUE(Has(rating.out, "message 453 ")) << rating.out;
}

// The three-stream design: hot streams 1 (400 to 370 K) and 3 (370 to 340 K)
// follow one another in one layer set against the cold stream 2 (300 to
// 330 K), 30 + 30 kW against 60 kW. The rating of the returned design must
// find the total duty within 3 %.
TEST(DesignRateBackSlow, TheRatingOfTheReturnedThreeStreamDesignFindsItsDuty) {
    ScratchDirectory dir;
    const DesignAndRating run = DesignThenRate(dir, kThreeStreamDesignKeys);
    ASSERT_FALSE(HasFailure());
    EXPECT_NEAR(ResultKeyValue(run.results, "ExchCalc_HeatLoad"), 60000.0, 0.03 * 60000.0);
}

}  // namespace
}  // namespace pfhx
