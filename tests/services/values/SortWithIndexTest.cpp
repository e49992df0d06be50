/*
 * Checks SortWithIndex and SortDescendingWithIndex, which sort a range of values in place, record
 * where each value went and report whether anything moved. Small cases fix the meaning of the
 * results, a comparison with std::stable_sort covers ties in both directions, and the last tests
 * cover empty ranges and ranges past the end.
 */
#include "services/values/SortWithIndex.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace pf {
namespace {

TEST(SortWithIndex, SmallCases) {
    std::vector<Real> v{3, 1, 2};
    std::vector<Int> ix(3);
    // Neither 0 nor 1, so the call has to set it.
    Int changed = -1;
    SortWithIndex(v, 1, 1, 3, ix, changed);
    EXPECT_EQ(v, (std::vector<Real>{1, 2, 3}));
    // The index runs from old place to new, counted from 1: 3 went to place 3, 1 to place 1 and 2
    // to place 2.
    EXPECT_EQ(ix, (std::vector<Int>{3, 1, 2}));
    EXPECT_EQ(changed, 1);

    std::vector<Real> w{1, 1, 2};
    SortWithIndex(w, 1, 1, 3, ix, changed);
    EXPECT_EQ(w, (std::vector<Real>{1, 1, 2}));
    EXPECT_EQ(ix, (std::vector<Int>{1, 2, 3}));
    // Equal values keep their places, so nothing counts as changed.
    EXPECT_EQ(changed, 0);

    std::vector<Real> d{1, 3, 2};
    SortDescendingWithIndex(d, 1, 1, 3, ix, changed);
    EXPECT_EQ(d, (std::vector<Real>{3, 2, 1}));
    EXPECT_EQ(ix, (std::vector<Int>{3, 1, 2}));
    EXPECT_EQ(changed, 1);
}

// Both directions against std::stable_sort: equal values keep their order.
TEST(SortWithIndex, AgreesWithAStableSortOnRandomDataWithTies) {
    for (const bool descending : {false, true}) {
        // Seeded afresh for each direction, so both sort the same data and a failure can be
        // repeated.
        std::mt19937 rng(12345);
        std::uniform_int_distribution<int> pick(0, 9);  // many ties
        for (int trial = 0; trial < 50; ++trial) {
            // Lengths run from 1 to 23, each at least twice in 50 trials. Above 10 elements a tie
            // is certain, as only ten values exist.
            const int n = 1 + trial % 23;
            std::vector<Real> values(static_cast<std::size_t>(n));
            for (auto& x : values) x = pick(rng) * 0.5;

            // Holds, for each sorted place, the element that belongs there, which is the inverse
            // of what ix records.
            std::vector<int> order(values.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return descending ? values[a] > values[b] : values[a] < values[b]; });

            std::vector<Real> sorted = values;
            std::vector<Int> ix(values.size());
            Int changed = 0;
            if (descending)
                SortDescendingWithIndex(sorted, 1, 1, n, ix, changed);
            else
                SortWithIndex(sorted, 1, 1, n, ix, changed);

            bool moved = false;
            for (int pos = 0; pos < n; ++pos) {
                const int from = order[static_cast<std::size_t>(pos)];
                EXPECT_EQ(sorted[static_cast<std::size_t>(pos)], values[static_cast<std::size_t>(from)]);
                // Hence the lookup goes by the original place: if element 4 (from = 3) lands
                // first, ix[3] must be 1.
                EXPECT_EQ(ix[static_cast<std::size_t>(from)], pos + 1) << "value from " << from + 1;
                moved = moved || from != pos;
            }
            EXPECT_EQ(changed, moved ? 1 : 0) << (descending ? "descending" : "ascending");
        }
    }
}

TEST(SortWithIndex, EmptyAndShortRanges) {
    std::vector<Real> v{5, 4};
    // The nines and the 7 show what a call leaves alone: an empty range keeps the index but still
    // resets changed to 0.
    std::vector<Int> ix{9, 9};
    Int changed = 7;
    SortWithIndex(v, 1, 1, 0, ix, changed);  // hi < lo: nothing at all
    EXPECT_EQ(ix, (std::vector<Int>{9, 9}));
    EXPECT_EQ(changed, 0);
    // The three integers are lo, first and hi. Here the range 1 to 2 is not empty, so its index is
    // filled with 1, 2, but sorting would start at 3 and the values stay.
    SortWithIndex(v, 1, 3, 2, ix, changed);  // hi < first: index only
    EXPECT_EQ(v, (std::vector<Real>{5, 4}));
    EXPECT_EQ(ix, (std::vector<Int>{1, 2}));
}

TEST(SortWithIndex, RefusesARangePastTheTables) {
    std::vector<Real> v{1, 2};
    std::vector<Int> ix(2);
    Int changed = 0;
    EXPECT_THROW(SortWithIndex(v, 1, 1, 3, ix, changed), InternalError);
    EXPECT_THROW(SortDescendingWithIndex(v, 1, 1, 3, ix, changed), InternalError);
}

}  // namespace
}  // namespace pf
