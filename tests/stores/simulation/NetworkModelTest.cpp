#include "stores/simulation/NetworkModel.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stores/simulation/CellGrid.hpp"
#include "stores/simulation/CoupledMarchWork.hpp"
#include "tests/common/StoreResetCheck.hpp"

namespace pf {
namespace {

using WordRange = std::pair<Int, Int>;  //!< first and last word, inclusive

//! The bits of one 64-bit word of a record.
std::uint64_t WordBits(const void* record, Int word) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, static_cast<const unsigned char*>(record) + (word - 1) * sizeof(Int), sizeof bits);
    return bits;
}

//! The reset column of a record, word by word: the words in `zero` are 0 (an
//! integer 0, a real 0.0 or a word the reset leaves as the engine loaded it),
//! every other word is a real not given.
::testing::AssertionResult HoldsResetColumn(const void* record, Int words, const std::vector<WordRange>& zero) {
    const std::uint64_t notGiven = std::bit_cast<std::uint64_t>(NotGivenReal);
    for (Int w = 1; w <= words; ++w) {
        bool isZero = false;
        for (const auto& [first, last] : zero) isZero = isZero || (w >= first && w <= last);
        const std::uint64_t expected = isZero ? 0 : notGiven;
        if (WordBits(record, w) != expected)
            return ::testing::AssertionFailure()
                   << "word " << w << " of " << words << " is not " << (isZero ? "zero" : "not given");
    }
    return ::testing::AssertionSuccess();
}

//! The zero words of a point, shifted by `offset` words (for a sector's end points).
std::vector<WordRange> PointZeroWords(Int offset) {
    return {{offset + 1, offset + 18}, {offset + 19, offset + 19}, {offset + 31, offset + 34}};
}

// Each record kind, freshly built, holds the reset column word by word: its
// integers and flow-state region codes 0, the reals the layout resets to 0.0
// zero, and every other real not given; a sector's end points too.
TEST(NetworkModelTest, FreshRecordsHoldTheirResetColumnWordByWord) {
    const SolverControlBlock block{};
    EXPECT_TRUE(HoldsResetColumn(&block, 72, {{1, 36}, {43, 47}}));

    const SideRecord side{};
    EXPECT_TRUE(HoldsResetColumn(
        &side, 185,
        {{1, 35}, {36, 45}, {46, 46}, {55, 55}, {69, 69}, {72, 75}, {76, 76}, {85, 85}, {106, 108}, {110, 113}}));

    const ReservedRecord reserved{};
    EXPECT_TRUE(HoldsResetColumn(&reserved, 35, {{1, 35}}));

    const PathRecord path{};
    EXPECT_TRUE(HoldsResetColumn(&path, 102, {{1, 21}, {24, 24}, {33, 33}, {42, 42}, {51, 51}, {72, 72}, {81, 101}}));

    const auto point = std::make_unique<PointRecord>();
    EXPECT_TRUE(HoldsResetColumn(point.get(), 101, PointZeroWords(0)));

    const auto sector = std::make_unique<SectorRecord>();
    std::vector<WordRange> sectorZero{{1, 31}, {34, 35}, {69, 69}, {78, 78}, {87, 87}, {96, 96}};
    for (Int offset : {104, 205})
        for (const WordRange& r : PointZeroWords(offset)) sectorZero.push_back(r);
    EXPECT_TRUE(HoldsResetColumn(sector.get(), 355, sectorZero));

    const NodeRecord node{};
    EXPECT_TRUE(HoldsResetColumn(&node, 23, {{1, 5}}));
}

// Each initialiser brings its record back to the fresh one and leaves the
// words its owners write before use as they were.
TEST(NetworkModelTest, InitialisersGiveFreshRecordsAndLeaveTheKeptWords) {
    using B = SolverControlBlock;
    B block;
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(
        block, [&] { InitSolverControlBlock(block); }, &B::LayerGroupCount, &B::CellsPerLayerGroup, &B::HistoryInterval,
        &B::Words30to36));
    SideRecord side;
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(
        side, [&] { InitSideRecord(side); }, &SideRecord::Word23, &SideRecord::DpLimit));
    ReservedRecord reserved;
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(reserved, [&] { InitReservedRecord(reserved); }));
    PathRecord path;
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(path, [&] { InitPathRecord(path); }));
    // The sector's end points are reset with it.
    using S = SectorRecord;
    auto sector = std::make_unique<S>();
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(
        *sector, [&] { InitSectorRecord(*sector); }, &S::Words29to31, &S::AreaHTBase, &S::FlowArea));
    PointRecord point;
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(point, [&] { InitPointRecord(point); }));
    NodeRecord node;
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(node, [&] { InitNodeRecord(node); }));
    FlowState state;
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(state, [&] { InitFlowState(state); }));
    StateVector vector;
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(vector, [&] { InitSixUnsetReals(vector); }));
    for (Int k = 1; k <= 6; ++k) EXPECT_EQ(vector(k), NotGivenReal);
}

TEST(NetworkModelTest, ClearingTheCellGridGivesAFreshGrid) {
    EXPECT_TRUE(fixtures::ResetGivesFreshStore(cellGrid(), [] { ClearCellGrid(); }));
    EXPECT_EQ(cellGrid().CellCount, 0);
    EXPECT_EQ(cellGrid().Integers(kCellFirstPoint, CellGrid::MaxCells), 0);
    EXPECT_EQ(cellGrid().Reals(CellGrid::Words, CellGrid::MaxCells), NotGivenReal);
}

// The coupled march's work, cleared at every run's start: a fresh store,
// its tables made on use unmade again and its banded system left unwritten
// (started by each solve before it is read): their memory is not touched.
TEST(NetworkModelTest, ClearingTheCoupledMarchWorkGivesAFreshStore) {
    CoupledMarchWork& work = coupledMarchWork();
    fixtures::DirtyEveryByte(work);
    ClearCoupledMarchWork();
    EXPECT_TRUE(fixtures::IsFreshOverDirtyBytes(work, &CoupledMarchWork::System));
    EXPECT_EQ(work.Records.MadeSlices(), 0);
    EXPECT_EQ(work.RecordOfPoint.MadeSlices(), 0);
}

}  // namespace
}  // namespace pf
