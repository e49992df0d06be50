/*
 * Checks that FindFinSlot turns a fin number into a slot of the global fin code table, or 0 for no
 * fin. Numbers 1 to 19 are slots themselves, while from 20 on the table is searched for the code.
 */
#include "services/values/FindFinSlot.hpp"

#include <gtest/gtest.h>

#include <string>

#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"

namespace pf {
namespace {

struct SlotCase {
    const char* label;
    Int number;
    Int slot;
};

// Slot 7 holds bank fin 120, slot 3 fin 20 and slot 5 a negative code number
// (a design's pad fin), which no number may find.
const SlotCase kSlotCases[] = {
    {"InputFinIsItsOwnSlot", 5, 5},   {"NineteenIsStillASlot", 19, 19},  {"ZeroIsNoFin", 0, 0},
    {"NegativePadFinIsNoFin", -3, 0}, {"MostNegativeIsNoFin", -9999, 0}, {"TwentyIsLookedUp", 20, 3},
    {"BankFinIsLookedUp", 120, 7},    {"BankFinNotInAnySlot", 121, 0},
};

class FindFinSlotTest : public ::testing::TestWithParam<SlotCase> {
protected:
    void SetUp() override {
        // Starts from an empty table, so that only the three codes below can be found.
        ClearArrayModel();
        arrayModel.FinCodeTable(kFinCodeNumber, 7) = 120;
        arrayModel.FinCodeTable(kFinCodeNumber, 3) = 20;
        // Number 5 must still give slot 5 despite this code, and looking up -3 itself must give 0.
        arrayModel.FinCodeTable(kFinCodeNumber, 5) = -3;
    }
    // The array model is global, so the codes are removed for later tests.
    void TearDown() override { ClearArrayModel(); }
};

TEST_P(FindFinSlotTest, GivesTheSlotOrZeroForNoFin) { EXPECT_EQ(FindFinSlot(GetParam().number), GetParam().slot); }

INSTANTIATE_TEST_SUITE_P(Cases, FindFinSlotTest, ::testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pf
