#pragma once
// The whole-store reset: rebuilds a store in place from its default member
// initialisers, so that a field added later cannot be forgotten by the reset and
// a store of many megabytes never passes through a temporary on the stack.

#include <memory>
#include <type_traits>

namespace pf {

template <typename Store>
void ResetStore(Store& store) {
    static_assert(std::is_nothrow_default_constructible_v<Store> || std::is_default_constructible_v<Store>);
    std::destroy_at(&store);
    std::construct_at(&store);
}

}  // namespace pf
