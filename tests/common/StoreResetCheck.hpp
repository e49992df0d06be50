#pragma once
// The one way the tests check a reset: dirty every byte of the store, run the
// reset, and compare the store with a fresh one. Members that the reset keeps
// (or, for a reset that brings back only some members, every other member)
// must still hold the dirty bytes.
//
// A store holds numbers, fixed texts, flags and lock-free atomics only, so any
// byte pattern may be written over it. Every byte written is written into a
// live store: never into memory that a store is then built over, since an
// optimising compiler may drop writes made before an object's life begins.
// A store without a constructor of its own is built zeroed, then given its
// initialisers, so a fresh one has defined bytes everywhere, padding included,
// and is compared byte for byte (IsFreshExcept). A store with its own
// constructor is not zeroed first: its padding and the memory of its tables
// made on use keep whatever bytes they had, which no reader sees, so it is
// compared member by member (IsFreshOverDirtyBytes).

#include <gtest/gtest.h>

#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#include "stores/ResetStore.hpp"

namespace pf::fixtures {

//! The byte every dirtied store is filled with: no reset writes it (as a real
//! it is about 1.8e127, as an integer about 6.5e18, as a character 'Z').
inline constexpr unsigned char kDirtyByte = 0x5A;

//! A second dirty byte, for a reference store dirtied unlike the store checked
//! (as a real about -2.5e-127, as an integer about -6.5e18).
inline constexpr unsigned char kOtherDirtyByte = 0xA5;

//! Fills every byte of the store with `byte` (kDirtyByte unless named).
template <typename Store>
void DirtyEveryByte(Store& store, unsigned char byte = kDirtyByte) {
    std::memset(static_cast<void*>(&store), byte, sizeof(Store));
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

//! Rebuilds the store in place as the engine's resets do.
template <typename Store>
void Rebuild(Store& store) {
    ResetStore(store);
}

//! Rebuilds the store through a routine the compiler cannot see: it must
//! then write the bytes dirtied before the call, and may not assume that
//! the rebuilt store's members hold anything but what memory holds.
template <typename Store>
void RebuildOutOfSight(Store& store) {
    void (*volatile rebuild)(Store&) = &Rebuild<Store>;
    rebuild(store);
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
//! It is compared member by member with a reference store: one built, every
//! byte of it dirtied with kOtherDirtyByte, rebuilt in place out of the
//! compiler's sight, and its `kept` members dirtied. A member the constructor
//! forgets keeps the bytes of each: kDirtyByte in the store, kOtherDirtyByte
//! in the reference, and the two differ. The store must be comparable.
template <typename Store, typename... Member>
::testing::AssertionResult IsFreshOverDirtyBytes(const Store& store, Member Store::*... kept) {
    static_assert(
        requires(const Store& a, const Store& b) {
            { a == b } -> std::convertible_to<bool>;
        },
        "a store with a constructor of its own is checked member by member: give it a defaulted operator==");
    static_assert(std::is_trivially_copyable_v<Store>, "a live store is dirtied byte by byte");
    const auto reference = std::make_unique<Store>();
    DirtyEveryByte(*reference, kOtherDirtyByte);
    detail::RebuildOutOfSight(*reference);
    (detail::DirtyMember(*reference, kept), ...);
    if (!(store == *reference))
        return ::testing::AssertionFailure()
               << "the store differs from a fresh one: a member reset wrong, or left without its initialiser";
    return ::testing::AssertionSuccess();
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
