#pragma once
// The one way the tests check a reset: dirty every byte of the store, run the
// reset, and compare the store byte for byte with a freshly built one. Members
// that the reset keeps (or, for a reset that brings back only some members,
// every other member) must still hold the dirty bytes.
//
// A store holds numbers, fixed texts, flags and lock-free atomics only, so any
// byte pattern may be written over it. A store without a constructor of its
// own is built zeroed, then given its initialisers, so a fresh one has defined
// bytes everywhere, padding included (IsFreshExcept). A store with its own
// constructor is not zeroed first: its padding and the memory of its tables
// made on use keep whatever bytes they had, so it is compared with one built
// over the same dirty bytes (IsFreshOverDirtyBytes).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace pf::fixtures {

//! The byte every dirtied store is filled with: no reset writes it (as a real
//! it is about 1.8e127, as an integer about 6.5e18, as a character 'Z').
inline constexpr unsigned char kDirtyByte = 0x5A;

//! Fills every byte of the store with kDirtyByte.
template <typename Store>
void DirtyEveryByte(Store& store) {
    std::memset(static_cast<void*>(&store), kDirtyByte, sizeof(Store));
}

namespace detail {

template <typename Store>
::testing::AssertionResult SameBytes(const Store& store, const Store& expected) {
    if constexpr (std::is_empty_v<Store>) return ::testing::AssertionSuccess();  // fields still to come
    const auto* a = reinterpret_cast<const unsigned char*>(&store);
    const auto* b = reinterpret_cast<const unsigned char*>(&expected);
    for (std::size_t k = 0; k < sizeof(Store); ++k)
        if (a[k] != b[k])
            return ::testing::AssertionFailure() << "byte " << k << " of " << sizeof(Store) << " is "
                                                 << static_cast<int>(a[k]) << ", expected " << static_cast<int>(b[k]);
    return ::testing::AssertionSuccess();
}

template <typename Store, typename Member>
void DirtyMember(Store& store, Member Store::*member) {
    DirtyEveryByte(store.*member);
}

template <typename Store, typename Member>
void CopyMemberBytes(Store& to, const Store& from, Member Store::*member) {
    std::memcpy(static_cast<void*>(&(to.*member)), static_cast<const void*>(&(from.*member)), sizeof(Member));
}

}  // namespace detail

//! After DirtyEveryByte and a reset: true when the store equals a fresh one,
//! except the `kept` members, which must still be dirty.
template <typename Store, typename... Member>
::testing::AssertionResult IsFreshExcept(const Store& store, Member Store::*... kept) {
    const auto expected = std::make_unique<Store>();
    (detail::DirtyMember(*expected, kept), ...);
    return detail::SameBytes(store, *expected);
}

//! After DirtyEveryByte and a reset: as IsFreshExcept, for a store whose
//! building leaves some bytes as they were (it has a user-provided constructor,
//! so nothing zeroes it first: the memory of its tables made on use, see
//! ArrayMadeOnUse.hpp, and its padding keep their bytes, which no reader sees).
//! It must equal a store built over dirty bytes, which has nothing made, whose
//! `kept` members are dirty.
template <typename Store, typename... Member>
::testing::AssertionResult IsFreshOverDirtyBytes(const Store& store, Member Store::*... kept) {
    struct Release {
        void operator()(void* p) const { ::operator delete(p, std::align_val_t(alignof(Store))); }
    };
    const std::unique_ptr<void, Release> memory(::operator new(sizeof(Store), std::align_val_t(alignof(Store))));
    std::memset(memory.get(), kDirtyByte, sizeof(Store));
    Store* fresh = std::construct_at(static_cast<Store*>(memory.get()));
    (detail::DirtyMember(*fresh, kept), ...);
    ::testing::AssertionResult same = detail::SameBytes(store, *fresh);
    std::destroy_at(fresh);
    return same;
}

//! After DirtyEveryByte and a reset of some members: true when exactly the
//! `reset` members equal those of a fresh store and every other byte is dirty.
template <typename Store, typename... Member>
::testing::AssertionResult IsDirtyExcept(const Store& store, Member Store::*... reset) {
    const auto fresh = std::make_unique<Store>();
    const auto expected = std::make_unique<Store>();
    DirtyEveryByte(*expected);
    (detail::CopyMemberBytes(*expected, *fresh, reset), ...);
    return detail::SameBytes(store, *expected);
}

//! The whole check for a store that one routine resets: dirty every byte,
//! reset, compare with a fresh store whose `kept` members are dirty.
template <typename Store, typename Reset, typename... Member>
::testing::AssertionResult ResetGivesFreshStore(Store& store, Reset&& reset, Member Store::*... kept) {
    DirtyEveryByte(store);
    reset();
    return IsFreshExcept(store, kept...);
}

}  // namespace pf::fixtures
