#pragma once
// The one reset idiom of the stores: fresh construction plus named exceptions.
//
// A reset rebuilds the store from its default member initialisers, so that a
// field added later cannot be forgotten by the reset. Where a reset point keeps
// some members (their writers fill them elsewhere), the members it keeps are
// named (`ResetStoreExcept`); where several reset points share one store, each
// names the members it brings back to their fresh values (`ResetMembers`).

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

//! Rebuilds the store in place except the named members, which keep their
//! values. The kept values wait on the heap, whatever their size.
template <typename Store, typename... Member>
void ResetStoreExcept(Store& store, Member Store::*... kept) {
    const auto saved = std::make_unique<std::tuple<Member...>>(store.*kept...);
    ResetStore(store);
    std::apply([&](const Member&... values) { ((store.*kept = values), ...); }, *saved);
}

//! Brings the named members back to the values of a freshly built store; the
//! other members keep theirs.
template <typename Store, typename... Member>
void ResetMembers(Store& store, Member Store::*... members) {
    const auto fresh = std::make_unique<Store>();
    ((store.*members = (*fresh).*members), ...);
}

}  // namespace pf
