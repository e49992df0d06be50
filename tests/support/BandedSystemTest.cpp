#include "support/BandedSystem.hpp"

#include <gtest/gtest.h>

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
