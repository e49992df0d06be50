/*
 * Checks the storage order, starting values and index checks of one-based arrays with one to three
 * indices. Element access is compared with the raw storage and with flat, a single one-based index
 * over the same elements. The fault cases share one helper, which runs an access and inspects the
 * InternalError it throws.
 */
#include "support/FixedArray.hpp"

#include <gtest/gtest.h>

#include <string>

namespace pf {
namespace {

TEST(FixedArray, FirstIndexRunsFastestInStorage) {
    IntArray2<3, 2> a;
    for (Int j = 1; j <= 2; ++j)
        for (Int i = 1; i <= 3; ++i) a(i, j) = 10 * i + j;
    // Each value spells its own indices, so 21 is a(2, 1) and the list shows i running before j.
    const Int order[] = {11, 21, 31, 12, 22, 32};
    for (Int k = 1; k <= a.size(); ++k) {
        EXPECT_EQ(a.data()[k - 1], order[k - 1]) << k;
        EXPECT_EQ(a.flat(k), order[k - 1]) << k;
    }

    IntArray3<2, 3, 2> b;
    for (Int k = 1; k <= 2; ++k)
        for (Int j = 1; j <= 3; ++j)
            for (Int i = 1; i <= 2; ++i) b(i, j, k) = 100 * i + 10 * j + k;
    // The steps between neighbours are 1, 2 and 6: b(2, 3, 1) lies at 2 + 4 + 0 = 6 and b(1, 1, 2)
    // at 1 + 0 + 6 = 7.
    for (Int k = 1; k <= 2; ++k)
        for (Int j = 1; j <= 3; ++j)
            for (Int i = 1; i <= 2; ++i) EXPECT_EQ(b.flat(i + 2 * (j - 1) + 6 * (k - 1)), b(i, j, k));
}

TEST(FixedArray, StartsZeroedOrFilledAndFillsRanges) {
    IntArray1<4> zero;
    for (Int i = 1; i <= 4; ++i) EXPECT_EQ(zero(i), 0);
    RealArray2<2, 3> marked{FillWith, NotGivenReal};
    for (Int k = 1; k <= marked.size(); ++k) EXPECT_EQ(marked.flat(k), NotGivenReal);
    RealArray1<5> r{FillWith, 1.0};
    // Both bounds are included: elements 2 to 4 change, 1 and 5 keep 1.0.
    r.fill(2, 4, 7.0);
    const Real expected[] = {1.0, 7.0, 7.0, 7.0, 1.0};
    for (Int i = 1; i <= 5; ++i) EXPECT_EQ(r(i), expected[i - 1]);
}

// The index fault names the routine that made the access, here the test body.
template <typename Access>
void ExpectIndexFault(Access access, Int index, Int extent) {
    try {
        access();
        // FAIL returns from this helper alone, so the caller's remaining cases still run.
        FAIL() << "no fault for index " << index;
    } catch (const InternalError& e) {
        EXPECT_EQ(e.index(), index);
        EXPECT_EQ(e.extent(), extent);
        EXPECT_NE(e.routine().find("TestBody"), std::string::npos) << e.routine();
    }
}

TEST(FixedArray, EveryIndexIsCheckedAndTheFaultNamesTheCaller) {
    IntArray1<4> a;
    const IntArray1<4>& ca = a;
    IntArray2<3, 2> b;
    IntArray3<2, 3, 4> c;
    ExpectIndexFault([&] { a(0) = 1; }, 0, 4);
    ExpectIndexFault([&] { a(5) = 1; }, 5, 4);
    ExpectIndexFault([&] { static_cast<void>(ca(-1)); }, -1, 4);
    // The range starts inside the array; the fault carries its end, 5.
    ExpectIndexFault([&] { a.fill(3, 5, 1); }, 5, 4);
    ExpectIndexFault([&] { b(4, 1) = 1; }, 4, 3);
    ExpectIndexFault([&] { b(1, 3) = 1; }, 3, 2);
    ExpectIndexFault([&] { b.flat(7) = 1; }, 7, 6);
    ExpectIndexFault([&] { c(1, 1, 5) = 1; }, 5, 4);
    ExpectIndexFault([&] { c(1, 0, 1) = 1; }, 0, 3);
    ExpectIndexFault([&] { c.flat(0) = 1; }, 0, 24);
}

}  // namespace
}  // namespace pf
