#pragma once
// A fixed-capacity table (indexed from 1, first index fastest, every access
// checked, as FixedArray.hpp) whose memory is given its fresh value slice by
// slice along the last index, when a slice is first written.
//
// A large result table that a run fills only in part (the streams and points
// of the case) then costs what the run fills: its construction and its reset
// write nothing into the table, and a slice no run has written is never
// touched. Every reader sees the table as if it had been filled whole:
//  - a write access (the non-const call) first gives the slices up to the one
//    addressed their fresh value, then returns the element;
//  - a read access (the const call) returns the fresh value for an element of
//    a slice not made yet;
//  - `Made()` is the run of storage positions made so far, in storage order;
//    every position after it reads as the fresh value.
// A reset (rebuilding the table) unmakes every slice: the memory keeps what it
// held, but no reader sees it until a write makes its slice afresh.

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <source_location>
#include <span>
#include <type_traits>

#include "support/FixedArray.hpp"  // FillTag
#include "support/IndexError.hpp"
#include "support/Types.hpp"

namespace pf {

namespace detail {
//! The extents of a table, as FixedArray.hpp names them.
template <Int... N>
struct TableExtents;
template <Int N1>
struct TableExtents<N1> {
    static constexpr Int Extent1 = N1;
};
template <Int N1, Int N2>
struct TableExtents<N1, N2> {
    static constexpr Int Extent1 = N1;
    static constexpr Int Extent2 = N2;
};
template <Int N1, Int N2, Int N3>
struct TableExtents<N1, N2, N3> {
    static constexpr Int Extent1 = N1;
    static constexpr Int Extent2 = N2;
    static constexpr Int Extent3 = N3;
};
template <Int N1, Int N2, Int N3, Int N4>
struct TableExtents<N1, N2, N3, N4> {
    static constexpr Int Extent1 = N1;
    static constexpr Int Extent2 = N2;
    static constexpr Int Extent3 = N3;
    static constexpr Int Extent4 = N4;
};
}  // namespace detail

template <typename T, Int... N>
class ArrayMadeOnUse : public detail::TableExtents<N...> {
    static_assert(sizeof...(N) >= 1 && sizeof...(N) <= 4 && ((N > 0) && ...));
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "the table's memory holds plain values, each made as a copy of the fresh one");
    static constexpr std::array<Int, sizeof...(N)> kExtents{N...};

public:
    static constexpr Int Rank = sizeof...(N);
    static constexpr Int Size = (N * ...);
    //! Elements in one slice (all but the last index) and the number of slices.
    static constexpr Int SliceSize = Size / kExtents[Rank - 1];
    static constexpr Int Slices = kExtents[Rank - 1];

    //! An empty table whose every element reads as `fresh`. User-provided, so
    //! that building the table (value-initialised or not) never writes its
    //! memory.
    ArrayMadeOnUse(FillTag, const T& fresh) : fresh_(fresh) {}

    T& operator()(Int i, const std::source_location& where = std::source_location::current()) requires(Rank == 1) {
        return Write(Offset(where, i), i);
    }
    const T& operator()(Int i, const std::source_location& where = std::source_location::current()) const
        requires(Rank == 1) {
        return Read(Offset(where, i), i);
    }
    T& operator()(Int i, Int j,
                  const std::source_location& where = std::source_location::current()) requires(Rank == 2) {
        return Write(Offset(where, i, j), j);
    }
    const T& operator()(Int i, Int j, const std::source_location& where = std::source_location::current()) const
        requires(Rank == 2) {
        return Read(Offset(where, i, j), j);
    }
    T& operator()(Int i, Int j, Int k,
                  const std::source_location& where = std::source_location::current()) requires(Rank == 3) {
        return Write(Offset(where, i, j, k), k);
    }
    const T& operator()(Int i, Int j, Int k, const std::source_location& where = std::source_location::current()) const
        requires(Rank == 3) {
        return Read(Offset(where, i, j, k), k);
    }
    T& operator()(Int i, Int j, Int k, Int l,
                  const std::source_location& where = std::source_location::current()) requires(Rank == 4) {
        return Write(Offset(where, i, j, k, l), l);
    }
    const T& operator()(Int i, Int j, Int k, Int l,
                        const std::source_location& where = std::source_location::current()) const requires(Rank == 4) {
        return Read(Offset(where, i, j, k, l), l);
    }

    //! Makes slices 1 to `slice` (those not made yet get the fresh value).
    void MakeThrough(Int slice, const std::source_location& where = std::source_location::current()) {
        if (slice < 0 || slice > Slices) ThrowIndexError(slice, Slices, where);
        for (Int k = made_ * SliceSize; k < slice * SliceSize; ++k) std::construct_at(storage_.data + k, fresh_);
        made_ = std::max(made_, slice);
    }

    //! Gives slice `slice` its fresh value again where it is made; a slice not
    //! made yet reads fresh already and stays unmade.
    void FreshenSlice(Int slice, const std::source_location& where = std::source_location::current()) {
        if (slice < 1 || slice > Slices) ThrowIndexError(slice, Slices, where);
        if (slice > made_) return;
        std::fill_n(storage_.data + (slice - 1) * SliceSize, SliceSize, fresh_);
    }

    //! The storage positions made so far (the first `MadeSlices()` slices).
    std::span<T> Made() { return {storage_.data, static_cast<std::size_t>(made_ * SliceSize)}; }
    std::span<const T> Made() const { return {storage_.data, static_cast<std::size_t>(made_ * SliceSize)}; }
    Int MadeSlices() const { return made_; }
    //! The value of every element not written since the table was built.
    const T& Fresh() const { return fresh_; }
    static constexpr Int size() { return Size; }

    //! Equal when every element reads the same, made or not.
    friend bool operator==(const ArrayMadeOnUse& a, const ArrayMadeOnUse& b) {
        for (std::size_t k = 0; k < static_cast<std::size_t>(Size); ++k)
            if (!(a.ReadAt(k) == b.ReadAt(k))) return false;
        return true;
    }

private:
    template <typename... I>
    static constexpr std::size_t Offset(const std::source_location& where, I... index) {
        const std::array<Int, Rank> at{index...};
        for (std::size_t d = 0; d < at.size(); ++d)
            if (at[d] < 1 || at[d] > kExtents[d]) ThrowIndexError(at[d], kExtents[d], where);
        std::size_t offset = 0;
        for (std::size_t d = at.size(); d-- > 0;)
            offset = offset * static_cast<std::size_t>(kExtents[d]) + static_cast<std::size_t>(at[d] - 1);
        return offset;
    }
    T& Write(std::size_t offset, Int slice) {
        if (slice > made_) MakeThrough(slice);
        return storage_.data[offset];
    }
    const T& Read(std::size_t offset, Int slice) const { return slice > made_ ? fresh_ : storage_.data[offset]; }
    const T& ReadAt(std::size_t offset) const {
        return offset < static_cast<std::size_t>(made_ * SliceSize) ? storage_.data[offset] : fresh_;
    }

    //! The elements' memory. Building the table builds none of them, even of
    //! a type whose members have initialisers: an element's life begins when
    //! its slice is made.
    union Storage {
        Storage() {}  // user-provided: builds no element
        T data[Size];
    };

    Int made_ = 0;
    T fresh_;
    Storage storage_;
};

}  // namespace pf
