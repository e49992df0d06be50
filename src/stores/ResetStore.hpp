#pragma once
// The one reset idiom of the stores: fresh construction plus named exceptions.
//
// A reset rebuilds the store from its default member initialisers, so that a
// field added later cannot be forgotten by the reset. Where a reset point keeps
// some members (their writers fill them elsewhere), the members it keeps are
// named (`ResetStoreExcept`); where several reset points share one store, each
// names the members it brings back to their fresh values (`ResetMembers`).

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>

namespace pf {

//! Rebuilds the store in place: a store of many megabytes never passes through
//! a temporary on the stack.
template <typename Store>
void ResetStore(Store& store) {
    static_assert(std::is_default_constructible_v<Store>);
    std::destroy_at(&store);
    std::construct_at(&store);
}

//! Kept values up to this size [bytes] wait on the stack, larger ones on the heap.
inline constexpr std::size_t kKeptOnStackBytes = 256;

//! Rebuilds the store in place except the named members, which keep their
//! values. Kept values of a few words (a record's untouched words, reset
//! record by record in a table of thousands) wait on the stack, with no
//! allocation; larger ones wait on the heap, whatever their size.
template <typename Store, typename... Member>
void ResetStoreExcept(Store& store, Member Store::*... kept) {
    using Kept = std::tuple<Member...>;
    const auto restore = [&](const Kept& saved) {
        std::apply([&](const Member&... values) { ((store.*kept = values), ...); }, saved);
    };
    if constexpr (sizeof(Kept) <= kKeptOnStackBytes) {
        const Kept saved(store.*kept...);
        ResetStore(store);
        restore(saved);
    } else {
        const auto saved = std::make_unique<Kept>(store.*kept...);
        ResetStore(store);
        restore(*saved);
    }
}

//! Brings the named members back to the values of a freshly built store; the
//! other members keep theirs.
template <typename Store, typename... Member>
void ResetMembers(Store& store, Member Store::*... members) {
    const auto fresh = std::make_unique<Store>();
    ((store.*members = (*fresh).*members), ...);
}

}  // namespace pf
