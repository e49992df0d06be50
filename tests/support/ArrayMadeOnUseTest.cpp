#include "support/ArrayMadeOnUse.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace pf {
namespace {

using Table = ArrayMadeOnUse<Real, 2, 3, 4>;  // slices of 6 along the last index

//! A table built over memory that holds other values, as a reset leaves it.
struct OverStaleMemory {
    OverStaleMemory() {
        std::memset(static_cast<void*>(&table), 0x5A, sizeof(Table));
        std::construct_at(&table, FillWith, NotGivenReal);
    }
    union {
        Table table;
    };
};

// Stale memory is never seen: every element reads as not given until written,
// a write makes the slices up to its own with the fresh value, and the made run
// is those slices in storage order (first index fastest).
TEST(ArrayMadeOnUse, ReadsFreshUntilWrittenAndMakesSlicesInOrder) {
    auto built = std::make_unique<OverStaleMemory>();
    Table& t = built->table;
    const Table& read = t;
    EXPECT_EQ(t.MadeSlices(), 0);
    EXPECT_TRUE(t.Made().empty());
    EXPECT_EQ(read(2, 3, 4), NotGivenReal);
    EXPECT_EQ(t.MadeSlices(), 0) << "a read makes nothing";

    t(2, 1, 3) = 7.0;
    EXPECT_EQ(t.MadeSlices(), 3);
    ASSERT_EQ(t.Made().size(), 18u);
    for (std::size_t k = 0; k < 18; ++k) EXPECT_EQ(t.Made()[k], k == 13 ? 7.0 : NotGivenReal) << k;
    EXPECT_EQ(read(2, 1, 3), 7.0);
    EXPECT_EQ(read(1, 1, 4), NotGivenReal);

    // A write into a made slice makes nothing more; one beyond makes the rest.
    t(1, 1, 1) = 1.0;
    EXPECT_EQ(t.MadeSlices(), 3);
    t(1, 3, 4) = 4.0;
    EXPECT_EQ(t.MadeSlices(), 4);
    EXPECT_EQ(read(2, 3, 4), NotGivenReal);
    EXPECT_EQ(read(1, 3, 4), 4.0);
}

// A reset rebuilds the table: what the last run wrote is gone for every reader,
// and a slice made again comes back with the fresh value, not the old one.
TEST(ArrayMadeOnUse, AResetUnmakesEverySlice) {
    auto built = std::make_unique<OverStaleMemory>();
    Table& t = built->table;
    for (Int k = 1; k <= 4; ++k) t(1, 1, k) = static_cast<Real>(k);
    std::construct_at(&t, FillWith, NotGivenReal);  // as the reset of the store holding it rebuilds it
    const Table& read = t;
    EXPECT_EQ(t.MadeSlices(), 0);
    for (Int k = 1; k <= 4; ++k) EXPECT_EQ(read(1, 1, k), NotGivenReal) << k;
    t(2, 1, 2) = 9.0;
    EXPECT_EQ(read(1, 1, 1), NotGivenReal);
    EXPECT_EQ(read(1, 1, 2), NotGivenReal);
    EXPECT_EQ(read(2, 1, 2), 9.0);
}

// Two tables compare as their readers see them: a slice made but holding the
// fresh value equals one not made, over whatever stale memory lies beneath; a
// difference in any element, made or beyond the made run, is seen.
TEST(ArrayMadeOnUse, TablesCompareAsTheyRead) {
    auto a = std::make_unique<OverStaleMemory>();
    auto b = std::make_unique<OverStaleMemory>();
    EXPECT_TRUE(a->table == b->table);
    a->table(1, 1, 3) = NotGivenReal;  // makes slices 1 to 3 with the fresh value
    EXPECT_TRUE(a->table == b->table);
    EXPECT_TRUE(b->table == a->table);
    b->table(2, 3, 4) = 1.0;
    EXPECT_FALSE(a->table == b->table) << "the last element, beyond a's made run";
    a->table(2, 3, 4) = 1.0;
    EXPECT_TRUE(a->table == b->table);
    a->table(1, 2, 2) = 3.0;
    EXPECT_FALSE(b->table == a->table) << "an element inside both made runs";
}

// Freshening a made slice gives it the fresh value and leaves its neighbours;
// freshening a slice beyond the made run makes nothing (it reads fresh already).
// Four indices address and make along the last one as three do.
TEST(ArrayMadeOnUse, FresheningASliceAndFourIndices) {
    auto built = std::make_unique<OverStaleMemory>();
    Table& t = built->table;
    const Table& read = t;
    for (Int k = 1; k <= 2; ++k) t(2, 3, k) = static_cast<Real>(k);
    t.FreshenSlice(1);
    EXPECT_EQ(read(2, 3, 1), NotGivenReal);
    EXPECT_EQ(read(2, 3, 2), 2.0);
    t.FreshenSlice(2);  // the last made slice
    EXPECT_EQ(read(2, 3, 2), NotGivenReal);
    t.FreshenSlice(4);
    EXPECT_EQ(t.MadeSlices(), 2);
    EXPECT_THROW(t.FreshenSlice(5), InternalError);

    ArrayMadeOnUse<Real, 2, 3, 2, 3> four{FillWith, NotGivenReal};
    four(2, 3, 2, 2) = 5.0;
    EXPECT_EQ(four.MadeSlices(), 2);
    EXPECT_EQ(four.Made().size(), 24u);
    EXPECT_EQ(four.Made()[23], 5.0);
    EXPECT_EQ(std::as_const(four)(2, 3, 2, 3), NotGivenReal);
    EXPECT_THROW(four(1, 4, 1, 1), InternalError);
}

// Tables of one and two indices make element by element and column by column.
TEST(ArrayMadeOnUse, OneAndTwoIndices) {
    ArrayMadeOnUse<Real, 5> line{FillWith, NotGivenReal};
    line(3) = 2.0;
    EXPECT_EQ(line.MadeSlices(), 3);
    EXPECT_EQ(line(2), NotGivenReal);
    EXPECT_EQ(std::as_const(line)(5), NotGivenReal);

    ArrayMadeOnUse<Real, 3, 2> columns{FillWith, -1.0};
    columns(2, 1) = 5.0;
    ASSERT_EQ(columns.Made().size(), 3u);
    EXPECT_EQ(columns.Made()[0], -1.0);
    EXPECT_EQ(columns.Made()[1], 5.0);
    EXPECT_EQ(std::as_const(columns)(3, 2), -1.0);
}

// Every index is checked, on reads and writes alike, and making beyond the last
// slice is refused: an internal error with the index and its extent, naming
// the caller, and nothing made.
TEST(ArrayMadeOnUse, EveryIndexIsCheckedAndTheFaultNamesTheCaller) {
    auto built = std::make_unique<OverStaleMemory>();
    Table& t = built->table;
    const Table& read = t;
    struct Case {
        std::function<void()> access;
        Int index, extent;
    };
    const Case cases[] = {
        {[&] { t(3, 1, 1) = 1.0; }, 3, 2}, {[&] { t(1, 4, 1) = 1.0; }, 4, 3},    {[&] { t(1, 1, 5) = 1.0; }, 5, 4},
        {[&] { t(0, 9, 9) = 1.0; }, 0, 2}, {[&] { (void)read(1, 1, 5); }, 5, 4}, {[&] { (void)read(1, 0, 1); }, 0, 3},
        {[&] { t.MakeThrough(5); }, 5, 4},
    };
    for (const Case& c : cases) {
        try {
            c.access();
            ADD_FAILURE() << "no fault for index " << c.index;
        } catch (const InternalError& e) {
            EXPECT_EQ(e.index(), c.index);
            EXPECT_EQ(e.extent(), c.extent);
            EXPECT_NE(e.routine().find("TestBody"), std::string::npos) << e.routine();
        }
    }
    EXPECT_EQ(t.MadeSlices(), 0);
}

}  // namespace
}  // namespace pf
