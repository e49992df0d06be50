#include "services/values/FindFinSlot.hpp"

#include <gtest/gtest.h>

#include "stores/run/ArrayModel.hpp"

namespace pf {
namespace {

TEST(FindFinSlot, SlotNumbersPassAndCodesAreLookedUp) {
    ClearArrayModel();
    arrayModel.FinCodeTable(1, 7) = 120;
    arrayModel.FinCodeTable(1, 3) = 20;
    EXPECT_EQ(FindFinSlot(5), 5);
    EXPECT_EQ(FindFinSlot(0), 0);
    EXPECT_EQ(FindFinSlot(-3), -3);
    EXPECT_EQ(FindFinSlot(20), 3);
    EXPECT_EQ(FindFinSlot(120), 7);
    EXPECT_EQ(FindFinSlot(121), 0);
    ClearArrayModel();
}

}  // namespace
}  // namespace pf
