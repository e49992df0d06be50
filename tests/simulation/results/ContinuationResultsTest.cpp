#include "simulation/results/ContinuationResults.hpp"

#include <gtest/gtest.h>

#include <string>

#include "bridge/HostBridge.hpp"
#include "interface/ResultKeys.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "tests/common/HostMaps.hpp"

namespace pf {
namespace {

using pfbridge::ArrayMap;
using pfbridge::ParseSI;

constexpr Int kPositions = 2001;

//! A value that names its table (1 points, 2 axial), slot, position and stream.
Real Planted(Int table, Int slot, Int p, Int s) {
    return static_cast<Real>(table * 100000000 + slot * 1000000 + p * 100 + s);
}

//! Every stream of the two main tables filled with its planted values.
void PlantMainTables() {
    SimulationResults& r = simulationResults();
    for (Int s = 1; s <= 20; ++s) {
        for (Int p = 1; p <= kPositions; ++p) {
            for (Int k = 1; k <= 25; ++k) r.StreamPointResults(k, p, s) = Planted(1, k, p, s);
            for (Int k = 1; k <= 20; ++k) r.StreamAxialResults(k, p, s) = Planted(2, k, p, s);
        }
    }
}

struct Case {
    std::string label;
    Int streams;
};

class ContinuationCopy : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ClearArrayModel(); }
};

// Streams 17 up to the run's count reach the copies slot for slot; the other
// copies stay not given, and the main tables are untouched.
TEST_P(ContinuationCopy, HoldsStreamsSeventeenUpToTheCount) {
    const Int n = GetParam().streams;
    PlantMainTables();
    arrayModel.Ioption(kIoptionStreamCount) = n;
    CopyContinuationResults();
    const SimulationResults& r = simulationResults();
    for (Int c = 1; c <= 4; ++c) {
        const Int s = 16 + c;
        Int wrong = 0;
        for (Int p = 1; p <= kPositions; ++p) {
            for (Int k = 1; k <= 25; ++k)
                wrong += r.StreamPointResultsContd(k, p, c) != (s <= n ? Planted(1, k, p, s) : NotGivenReal);
            for (Int k = 1; k <= 20; ++k)
                wrong += r.StreamAxialResultsContd(k, p, c) != (s <= n ? Planted(2, k, p, s) : NotGivenReal);
        }
        EXPECT_EQ(wrong, 0) << "stream " << s;
        EXPECT_EQ(r.StreamPointResults(25, kPositions, s), Planted(1, 25, kPositions, s));
    }
}

INSTANTIATE_TEST_SUITE_P(ContinuationResults, ContinuationCopy,
                         ::testing::Values(Case{"sixteen_streams", 16}, Case{"one_stream", 1},
                                           Case{"eighteen_streams", 18}, Case{"twenty_streams", 20}),
                         [](const auto& info) { return info.param.label; });

// What the host reads: the Contd keys deliver streams 17 to 20 with the values
// of the main tables, and nothing in a run of 16 streams.
TEST(ContinuationResultKeys, DeliverTheMainTablesValuesOrNothing) {
    for (Int n : {16, 20}) {
        ClearArrayModel();
        PlantMainTables();
        arrayModel.Ioption(kIoptionStreamCount) = n;
        CopyContinuationResults();
        ArrayMap arrays;  // a host that holds the two keys
        for (const char* key : {"StreamPoint_TemperatureContd", "StreamX_OutletPressureContd"}) arrays.Array(key);
        ExportArrayResults(&arrays);
        for (const char* key : {"StreamPoint_TemperatureContd", "StreamX_OutletPressureContd"}) {
            const bool points = std::string(key).starts_with("StreamPoint");
            const Int slot = points ? 2 : 6;
            for (Int s = 17; s <= 20; ++s) {
                for (Int p : {Int{1}, Int{1000}, kPositions}) {
                    const auto v = fixtures::Element(arrays, key, static_cast<std::size_t>(kPositions * (s - 17) + p));
                    if (n == 16) {
                        EXPECT_TRUE(v.text.empty()) << key << " stream " << s;
                    } else {
                        EXPECT_EQ(ParseSI(v.text), Planted(points ? 1 : 2, slot, p, s)) << key << " stream " << s;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace pf
