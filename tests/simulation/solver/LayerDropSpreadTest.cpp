// The spread of a stream's layer drops after the solve: the sectors of a
// path that end at one place (a junction, or the end of the path) side by
// side, their frictional drops from the path inlet, and message 456 where
// the smallest falls short of the largest by more than the named share.
#include "simulation/solver/LayerDropSpread.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/messages/RecordMessage.hpp"
#include "stores/services/MessageLog.hpp"
#include "tests/simulation/paths/PathTestFixtures.hpp"

namespace pf {
namespace {

// The path of stream 2: sectors 1 to n in parallel chains from its inlet
// (each chain one sector, linked by negative links), each ending at the
// path's end with the given frictional pressure change from the path inlet
// [Pa, negative: a loss]; `node`, when given, is the junction the first two
// end at instead.
class LayerDrops : public ::testing::Test {
protected:
    NetworkModel& m = networkModel();
    RunStatus status{};
    void SetUp() override {
        fixtures::ResetPathTables();
        ClearMessageLog(status);
    }
    void TearDown() override {
        fixtures::ResetPathTables();
        ClearMessageLog(status);
    }
    void Chains(const std::vector<Real>& changes, Int node = 0) {
        const Int n = static_cast<Int>(changes.size());
        for (Int s = 1; s <= n; ++s) {
            SectorRecord& sector = m.Sectors(s);
            sector.Isector = s;
            sector.Istream = 2;
            sector.CumFrictionLoss = changes[static_cast<std::size_t>(s - 1)];
            sector.InextSector = s < n ? -(s + 1) : 0;
            if (s <= 2) sector.InodeOut = node;
        }
        m.Control.PathCount = 2;
        m.Paths(2).KnetPath = kPathOfSectors;
        m.Paths(2).Ifirst = 1;
    }
    void Warn() { WarnOfWideLayerDrops(m.Control, m.Paths, m.Sectors, status); }
};

struct SpreadCase {
    const char* label;
    std::vector<Real> changes;
    Real spread;
    bool warned;
    friend void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.label; }
};

const SpreadCase kSpreads[] = {
    {"OneLayerHasNoSpread", {-1000.0}, 0.0, false},
    {"EqualLayers", {-1000.0, -1000.0, -1000.0}, 0.0, false},
    {"JustWithinTheShare", {-1000.0, -810.0, -900.0}, 0.19, false},
    {"JustBeyondTheShare", {-900.0, -790.0, -1000.0}, 0.21, true},
    // The 5 and 8 mm fins of one stream on a standard core: 2,364 and 1,199 Pa.
    {"FinsOfTwoHeights", {-2364.0, -1199.0}, (2364.0 - 1199.0) / 2364.0, true},
    // Layers without a frictional drop have none to spread.
    {"NoDropAtAll", {0.0, 0.0}, 0.0, false},
};

class LayerDropSpreads : public LayerDrops, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(LayerDropSpreads, WarnBeyondTheShareWithTheStreamAndItsDrops) {
    const SpreadCase& c = GetParam();
    Chains(c.changes);
    EXPECT_NEAR(WidestLayerDropRange(m.Paths(2), m.Sectors).Spread(), c.spread, 1e-12);
    Warn();
    ASSERT_EQ(CountLoggedMessages(msg::LayerDropsApart, status), c.warned ? 1 : 0);
    EXPECT_EQ(status(kRunWarnings), c.warned ? 1 : 0);
    if (!c.warned) return;
    EXPECT_EQ(messageLog.numbers(1), 456);
    EXPECT_EQ(messageLog.integerParameters(1, 1), 2);
    const auto [least, largest] = std::minmax_element(c.changes.begin(), c.changes.end());
    EXPECT_DOUBLE_EQ(messageLog.realParameters(1, 1), -*largest);
    EXPECT_DOUBLE_EQ(messageLog.realParameters(2, 1), -*least);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerDropSpreads, ::testing::ValuesIn(kSpreads),
                         [](const auto& info) { return std::string(info.param.label); });

// The layers that end at one junction are compared among themselves, not
// with those that end at the path's end: two at junction 1 (1,000 and
// 700 Pa) spread 30 %, the path's end holds one layer.
TEST_F(LayerDrops, TheLayersOfEachPlaceAreComparedAmongThemselves) {
    Chains({-1000.0, -700.0, -400.0}, 1);
    const LayerDropRange range = WidestLayerDropRange(m.Paths(2), m.Sectors);
    EXPECT_EQ(range.count, 2);
    EXPECT_DOUBLE_EQ(range.least, 700.0);
    EXPECT_DOUBLE_EQ(range.largest, 1000.0);
    // Apart, three chain ends of 1,000, 700 and 400 Pa would spread 60 %.
    m.Sectors(1).InodeOut = m.Sectors(2).InodeOut = 0;
    EXPECT_NEAR(WidestLayerDropRange(m.Paths(2), m.Sectors).Spread(), 0.6, 1e-12);
}

}  // namespace
}  // namespace pf
