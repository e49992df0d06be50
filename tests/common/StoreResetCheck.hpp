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

#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace pf::fixtures {

//! The byte every dirtied store is filled with: no reset writes it (as a real
//! it is about 1.8e127, as an integer about 6.5e18, as a character 'Z').
inline constexpr unsigned char kDirtyByte = 0x5A;

//! A second dirty byte, for a store built over other bytes than kDirtyByte
//! (as a real about -2.5e-127, as an integer about -6.5e18).
inline constexpr unsigned char kOtherDirtyByte = 0xA5;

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

//! A store built in heap memory first filled with one byte, as a reset builds
//! it over the bytes the store held before.
template <typename Store>
class BuiltOverBytes {
public:
    explicit BuiltOverBytes(unsigned char byte)
        : memory_(::operator new(sizeof(Store), std::align_val_t(alignof(Store)))) {
        std::memset(memory_.get(), byte, sizeof(Store));
        store_ = std::construct_at(static_cast<Store*>(memory_.get()));
    }
    BuiltOverBytes(const BuiltOverBytes&) = delete;
    BuiltOverBytes& operator=(const BuiltOverBytes&) = delete;
    ~BuiltOverBytes() { std::destroy_at(store_); }
    Store& operator*() const { return *store_; }

private:
    struct Release {
        void operator()(void* p) const { ::operator delete(p, std::align_val_t(alignof(Store))); }
    };
    std::unique_ptr<void, Release> memory_;
    Store* store_ = nullptr;
};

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
//! It must equal, byte for byte, a store built over dirty bytes, which has
//! nothing made, whose `kept` members are dirty. That alone would pass a member
//! the constructor forgets (it keeps the dirty bytes in both), so a store built
//! over other bytes must read the same, member by member. Their bytes may
//! differ by design (padding, unmade memory): the store must be comparable.
template <typename Store, typename... Member>
::testing::AssertionResult IsFreshOverDirtyBytes(const Store& store, Member Store::*... kept) {
    static_assert(
        requires(const Store& a, const Store& b) {
            { a == b } -> std::convertible_to<bool>;
        },
        "a store built over dirty bytes is checked member by member: give it a defaulted operator==");
    const detail::BuiltOverBytes<Store> fresh(kDirtyByte);
    const detail::BuiltOverBytes<Store> overOther(kOtherDirtyByte);
    (detail::DirtyMember(*fresh, kept), ...);
    (detail::DirtyMember(*overOther, kept), ...);
    if (!(*fresh == *overOther))
        return ::testing::AssertionFailure()
               << "a store built over other bytes reads differently: a member without its initialiser";
    return detail::SameBytes(store, *fresh);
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
