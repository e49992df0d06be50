#include "support/BandedSystem.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace pf {
namespace {

// Gaussian elimination within the band: a pentadiagonal system whose first
// pivot is zero (the rows change places) against its solution by hand, and
// a singular one.
TEST(BandedSystem, SolvesWithRowInterchangesAndRefusesASingularSystem) {
    BandedSystem<8, 3> s;
    // x = (1, 2, 3, 4, 5): rows [0 1 2 . .], [1 0 1 1 .], [2 1 3 0 1],
    // [. 1 1 4 2], [. . 1 2 5].
    const Real rows[5][5] = {{0, 1, 2, 0, 0}, {1, 0, 1, 1, 0}, {2, 1, 3, 0, 1}, {0, 1, 1, 4, 2}, {0, 0, 1, 2, 5}};
    ASSERT_TRUE(StartBandedSystem(s, 5, 2));
    for (Int r = 1; r <= 5; ++r) {
        Real sum = 0.0;
        for (Int c = 1; c <= 5; ++c) {
            if (std::abs(c - r) <= 2) s.At(r, c) = rows[r - 1][c - 1];
            sum += rows[r - 1][c - 1] * static_cast<Real>(c);
        }
        s.Rhs(r) = sum;
    }
    ASSERT_TRUE(SolveBandedSystem(s));
    for (Int r = 1; r <= 5; ++r) EXPECT_NEAR(s.Rhs(r), static_cast<Real>(r), 1e-12) << r;

    ASSERT_TRUE(StartBandedSystem(s, 3, 1));
    s.At(1, 1) = 1.0;
    s.At(1, 2) = 2.0;
    s.At(2, 1) = 2.0;
    s.At(2, 2) = 4.0;
    s.At(3, 3) = 1.0;
    EXPECT_FALSE(SolveBandedSystem(s));
}

// A system started again on a store that a pivoting solve filled in: the
// first solve's row interchanges left coefficients in the fill-in room of
// its rows (the third w columns right of the band as built), and the second
// system, whose rows need no interchange, carries them through its
// elimination unless the start clears every column a row holds. Its rows
// [4 1 .], [1 4 1], [. 1 4] with x = (1, 1, 1).
TEST(BandedSystem, StartsAfreshOnAStoreAPivotingSolveFilledIn) {
    BandedSystem<8, 3> s;
    ASSERT_TRUE(StartBandedSystem(s, 3, 1));
    s.At(1, 2) = 1.0;  // a zero first pivot: rows 1 and 2 change places
    s.At(2, 1) = 1.0;
    s.At(2, 2) = 1.0;
    s.At(2, 3) = 5.0;
    s.At(3, 2) = 2.0;
    s.At(3, 3) = 3.0;
    for (Int r = 1; r <= 3; ++r) s.Rhs(r) = 1.0;
    ASSERT_TRUE(SolveBandedSystem(s));
    ASSERT_NE(s.At(1, 3), 0.0) << "the interchange filled in the first row";
    ASSERT_TRUE(StartBandedSystem(s, 3, 1));
    for (Int r = 1; r <= 3; ++r) {
        s.At(r, r) = 4.0;
        if (r > 1) s.At(r, r - 1) = 1.0;
        if (r < 3) s.At(r, r + 1) = 1.0;
        s.Rhs(r) = r == 2 ? 6.0 : 5.0;
    }
    ASSERT_TRUE(SolveBandedSystem(s));
    for (Int r = 1; r <= 3; ++r) EXPECT_NEAR(s.Rhs(r), 1.0, 1e-12) << r;
}

// The rows of a system lie packed at its own width: a narrower system after
// a wider one, whose coefficients fill the storage, starts from zeroes and
// solves as a fresh store does (the tridiagonal [2 1], [1 2 1], [1 2] with
// x = (1, 1, 1)); a coefficient outside a row's band is refused.
TEST(BandedSystem, ANarrowerSystemAfterAWiderOneStartsAfresh) {
    BandedSystem<8, 3> s;
    ASSERT_TRUE(StartBandedSystem(s, 8, 3));
    for (Int r = 1; r <= 8; ++r)
        for (Int c = std::max<Int>(1, r - 3); c <= std::min<Int>(8, r + 6); ++c) s.At(r, c) = 7.0;
    ASSERT_TRUE(StartBandedSystem(s, 3, 1));
    s.At(1, 1) = 2.0;
    s.At(1, 2) = 1.0;
    s.At(2, 1) = 1.0;
    s.At(2, 2) = 2.0;
    s.At(2, 3) = 1.0;
    s.At(3, 2) = 1.0;
    s.At(3, 3) = 2.0;
    s.Rhs(1) = 3.0;
    s.Rhs(2) = 4.0;
    s.Rhs(3) = 3.0;
    ASSERT_TRUE(SolveBandedSystem(s));
    for (Int r = 1; r <= 3; ++r) EXPECT_NEAR(s.Rhs(r), 1.0, 1e-12) << r;
    EXPECT_THROW(s.At(3, 1), InternalError);
}

// A system beyond the store's rows or band is refused, not written past it.
TEST(BandedSystem, RefusesASystemBeyondItsCapacity) {
    BandedSystem<8, 3> s;
    EXPECT_FALSE(StartBandedSystem(s, 9, 1));
    EXPECT_FALSE(StartBandedSystem(s, 4, 4));
    EXPECT_EQ(s.Rows, 0);
    EXPECT_TRUE(StartBandedSystem(s, 8, 3));
}

}  // namespace
}  // namespace pf
