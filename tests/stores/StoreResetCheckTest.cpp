// The reset check of the stores with a constructor of their own, on stores
// made for it: it passes a store its reset brings back whole and fails one
// with a member left without its initialiser, a member the reset gets wrong
// or a kept member it does not keep.
#include <gtest/gtest.h>

#include <memory>

#include "stores/ResetStore.hpp"
#include "support/ArrayMadeOnUse.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"
#include "tests/common/StoreResetCheck.hpp"

namespace pf {
namespace {

//! A store of the kind: a user-provided constructor and a table made on use.
struct WholeStore {
    WholeStore() {}
    ArrayMadeOnUse<Real, 4, 3> table{FillWith, NotGivenReal};
    Int count = 0;
    Real level = NotGivenReal;
    friend bool operator==(const WholeStore&, const WholeStore&) = default;
};

//! The same with one member left without its initialiser.
struct ForgetfulStore {
    ForgetfulStore() {}
    ArrayMadeOnUse<Real, 4, 3> table{FillWith, NotGivenReal};
    Int count = 0;
    Real level;
    friend bool operator==(const ForgetfulStore&, const ForgetfulStore&) = default;
};

//! A store with a slice made, dirtied whole and given to `reset`, which runs
//! out of the compiler's sight, as the engine's resets do in their library.
template <typename Store>
std::unique_ptr<Store> DirtiedAndReset(void (*reset)(Store&)) {
    auto store = std::make_unique<Store>();
    store->table(2, 3) = 5.0;
    fixtures::DirtyEveryByte(*store);
    void (*volatile run)(Store&) = reset;
    run(*store);
    return store;
}

TEST(StoreResetCheck, PassesAStoreBroughtBackWhole) {
    const auto store = DirtiedAndReset<WholeStore>(&ResetStore<WholeStore>);
    EXPECT_TRUE(fixtures::IsFreshOverDirtyBytes(*store));
    EXPECT_EQ(store->table.MadeSlices(), 0);
}

TEST(StoreResetCheck, FailsAMemberWithoutItsInitialiser) {
    const auto store = DirtiedAndReset<ForgetfulStore>(&ResetStore<ForgetfulStore>);
    EXPECT_FALSE(fixtures::IsFreshOverDirtyBytes(*store));
}

TEST(StoreResetCheck, FailsAMemberTheResetGetsWrong) {
    const auto store = DirtiedAndReset<WholeStore>(+[](WholeStore& s) {
        ResetStore(s);
        s.table(1, 1) = 0.0;
    });
    EXPECT_FALSE(fixtures::IsFreshOverDirtyBytes(*store));
}

TEST(StoreResetCheck, KeptMembersMustStillBeDirty) {
    void (*keeps)(WholeStore&) = [](WholeStore& s) { ResetStoreExcept(s, &WholeStore::level); };
    EXPECT_TRUE(fixtures::IsFreshOverDirtyBytes(*DirtiedAndReset<WholeStore>(keeps), &WholeStore::level));
    EXPECT_FALSE(fixtures::IsFreshOverDirtyBytes(*DirtiedAndReset<WholeStore>(keeps)));
    EXPECT_FALSE(
        fixtures::IsFreshOverDirtyBytes(*DirtiedAndReset<WholeStore>(&ResetStore<WholeStore>), &WholeStore::level));
}

}  // namespace
}  // namespace pf
