#pragma once
// Where the deck lines that the input keys fill lie in the input item store,
// and the order in which the key tables walk their keys.

#include <array>
#include <cstddef>
#include <string_view>

#include "stores/interface/ExchangeArea.hpp"
#include "support/Types.hpp"

namespace pf {

//! A deck line's place in the input item store: its group, its (first) slot,
//! and the group's shape.
struct InputLineAddress {
    Int group = 0;
    Int slot = 0;
    Int itemsPerSlot = 0;
    Int slots = 0;
    Int sets = 0;
    //! Items per set of the whole group (the stride from one set to the next).
    constexpr Int setStride() const { return itemsPerSlot * slots; }
};

namespace detail {
template <typename Group>
constexpr InputLineAddress Address(Int group, Int slot) {
    return {group, slot, Group::Items, Group::Slots, Group::Sets};
}
}  // namespace detail

//! The address of every line that an input key fills; group 0 for any other
//! line (a key table naming such a line does not compile, see the tables).
constexpr InputLineAddress LocateInputLine(Int line) {
    using S = InputItemStore;
    constexpr Int group1Lines[] = {10, 11, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    constexpr Int group2Lines[] = {102, 103, 104, 105, 106, 107, 108, 109, 123};
    for (Int s = 1; s <= 14; ++s)
        if (group1Lines[s - 1] == line) return detail::Address<decltype(S::group1)>(1, s);
    for (Int s = 1; s <= 9; ++s)
        if (group2Lines[s - 1] == line) return detail::Address<decltype(S::group2)>(2, s);
    if (line == 117) return detail::Address<decltype(S::group7)>(7, 1);
    if (line >= 124 && line <= 126) return detail::Address<decltype(S::group3)>(3, line - 123);
    if (line >= 131 && line <= 134) return detail::Address<decltype(S::group4)>(4, line - 130);
    if (line >= 141 && line <= 149) return detail::Address<decltype(S::group5)>(5, line - 140);
    if (line == 150) return detail::Address<decltype(S::group10)>(10, 1);
    if (line == 151) return detail::Address<decltype(S::group11)>(11, 1);
    if (line >= 181 && line <= 189) return detail::Address<decltype(S::group21)>(21, line - 180);
    if (line == 190) return detail::Address<decltype(S::group22)>(22, 10);
    if (line >= 191 && line <= 199) return detail::Address<decltype(S::group22)>(22, line - 190);
    if (line >= 202 && line <= 225) return detail::Address<decltype(S::group6)>(6, line - 201);
    if (line >= 702 && line <= 709) return detail::Address<decltype(S::group8)>(8, line - 701);
    if (line == 710) return detail::Address<decltype(S::group9)>(9, 1);
    if (line == 720) return detail::Address<decltype(S::group12)>(12, 1);
    if (line == 721) return detail::Address<decltype(S::group13)>(13, 1);
    if (line == 722) return detail::Address<decltype(S::group14)>(14, 1);
    return {};
}

//! Key order of the walks: the key texts folded to lower case and compared by
//! character code, so that the underscore sorts before every letter and a
//! blank before both.
constexpr bool KeyWalkLess(std::string_view a, std::string_view b) {
    const auto fold = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
    };
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = fold(a[i]);
        const unsigned char y = fold(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

//! The positions (0-based) of a key table's rows in walk order.
template <typename Row, std::size_t N>
constexpr std::array<std::size_t, N> KeyWalkOrder(const std::array<Row, N>& rows) {
    std::array<std::size_t, N> order{};
    for (std::size_t i = 0; i < N; ++i) order[i] = i;
    for (std::size_t i = 1; i < N; ++i) {  // insertion sort: stable and constexpr
        const std::size_t v = order[i];
        std::size_t j = i;
        while (j > 0 && KeyWalkLess(rows[v].key, rows[order[j - 1]].key)) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = v;
    }
    return order;
}

}  // namespace pf
