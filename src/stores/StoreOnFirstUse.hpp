#pragma once
// A large store built on first use in zeroed static memory: it takes no room
// in the library file, a process that never uses it never pays for it, and
// the first reset of a process builds it once instead of building it and then
// building it again.

#include <cstddef>
#include <memory>
#include <new>

#include "stores/ResetStore.hpp"

namespace pf {

template <typename Store>
class StoreOnFirstUse {
public:
    //! The store, built with its fresh values on first use. Its memory is
    //! still zero then, as a reset's fresh construction first makes it: the
    //! build only gives the members their initialisers.
    Store& Get() {
        if (store_ == nullptr) store_ = ::new (static_cast<void*>(bytes_)) Store;
        return *store_;
    }

    //! Brings the store back to its fresh values; a store not built yet is
    //! built, which is the same.
    void Reset() { ResetExcept(); }

    //! Brings the store back to its fresh values except the named members,
    //! which keep theirs (ResetStoreExcept); a store not built yet is built.
    template <typename... Member>
    void ResetExcept(Member Store::*... kept) {
        if (store_ == nullptr)
            Get();
        else
            ResetStoreExcept(*store_, kept...);
    }

    //! Brings one member of the store back to its fresh values, as `Reset`.
    template <typename Part>
    void ResetPart(Part Store::*part) {
        if (store_ == nullptr)
            Get();
        else
            ResetStore((*store_).*part);
    }

private:
    alignas(Store) std::byte bytes_[sizeof(Store)];
    Store* store_ = nullptr;
};

}  // namespace pf
