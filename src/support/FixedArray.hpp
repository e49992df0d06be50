#pragma once
// Fixed-capacity arrays indexed from 1 with the first index running fastest.
//
// Every access is checked against the extents in every build: an index out of
// range raises `InternalError` naming the calling routine. Input must never
// reach an index unchecked; the routines that take indices from input test them
// first and log a numbered message instead.

#include <array>
#include <cstddef>
#include <source_location>

#include "support/IndexError.hpp"
#include "support/Types.hpp"

namespace pf {

//! Tag for constructing an array filled with one value (in place, no temporary).
struct FillTag {};
inline constexpr FillTag FillWith{};
//! Tag for constructing an array whose elements are left unwritten: a large
//! work table each use of which writes the part it reads first is then not
//! touched (nor given memory) by a store's construction or reset.
struct UnwrittenTag {};
inline constexpr UnwrittenTag LeftUnwritten{};

template <typename T, Int N1>
class Array1 {
    static_assert(N1 > 0);

public:
    static constexpr Int Extent1 = N1;
    static constexpr Int Size = N1;

    constexpr Array1() : data_{} {}
    constexpr Array1(FillTag, const T& value) { data_.fill(value); }
    constexpr explicit Array1(UnwrittenTag) {}

    constexpr T& operator()(Int i, const std::source_location& where = std::source_location::current()) {
        return data_[Offset(i, where)];
    }
    constexpr const T& operator()(Int i, const std::source_location& where = std::source_location::current()) const {
        return data_[Offset(i, where)];
    }

    constexpr void fill(const T& value) { data_.fill(value); }
    //! Sets elements first..last (1-based, inclusive) to value.
    constexpr void fill(Int first, Int last, const T& value,
                        const std::source_location& where = std::source_location::current()) {
        for (Int i = first; i <= last; ++i) data_[Offset(i, where)] = value;
    }
    constexpr T* data() { return data_.data(); }
    constexpr const T* data() const { return data_.data(); }
    static constexpr Int size() { return Size; }
    friend constexpr bool operator==(const Array1&, const Array1&) = default;

private:
    static constexpr std::size_t Offset(Int i, const std::source_location& where) {
        if (i < 1 || i > N1) ThrowIndexError(i, N1, where);
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, static_cast<std::size_t>(N1)> data_;
};

template <typename T, Int N1, Int N2>
class Array2 {
    static_assert(N1 > 0 && N2 > 0);

public:
    static constexpr Int Extent1 = N1;
    static constexpr Int Extent2 = N2;
    static constexpr Int Size = N1 * N2;

    constexpr Array2() : data_{} {}
    constexpr Array2(FillTag, const T& value) { data_.fill(value); }
    constexpr explicit Array2(UnwrittenTag) {}

    constexpr T& operator()(Int i, Int j, const std::source_location& where = std::source_location::current()) {
        return data_[Offset(i, j, where)];
    }
    constexpr const T& operator()(Int i, Int j,
                                  const std::source_location& where = std::source_location::current()) const {
        return data_[Offset(i, j, where)];
    }
    //! Element k of the storage order (1..Size), for code that walks a table as one column.
    constexpr T& flat(Int k, const std::source_location& where = std::source_location::current()) {
        if (k < 1 || k > Size) ThrowIndexError(k, Size, where);
        return data_[static_cast<std::size_t>(k - 1)];
    }
    constexpr const T& flat(Int k, const std::source_location& where = std::source_location::current()) const {
        if (k < 1 || k > Size) ThrowIndexError(k, Size, where);
        return data_[static_cast<std::size_t>(k - 1)];
    }

    constexpr void fill(const T& value) { data_.fill(value); }
    constexpr T* data() { return data_.data(); }
    constexpr const T* data() const { return data_.data(); }
    static constexpr Int size() { return Size; }
    friend constexpr bool operator==(const Array2&, const Array2&) = default;

private:
    static constexpr std::size_t Offset(Int i, Int j, const std::source_location& where) {
        if (i < 1 || i > N1) ThrowIndexError(i, N1, where);
        if (j < 1 || j > N2) ThrowIndexError(j, N2, where);
        return static_cast<std::size_t>((i - 1) + N1 * (j - 1));
    }
    std::array<T, static_cast<std::size_t>(N1* N2)> data_;
};

template <typename T, Int N1, Int N2, Int N3>
class Array3 {
    static_assert(N1 > 0 && N2 > 0 && N3 > 0);

public:
    static constexpr Int Extent1 = N1;
    static constexpr Int Extent2 = N2;
    static constexpr Int Extent3 = N3;
    static constexpr Int Size = N1 * N2 * N3;

    constexpr Array3() : data_{} {}
    constexpr Array3(FillTag, const T& value) { data_.fill(value); }

    constexpr T& operator()(Int i, Int j, Int k, const std::source_location& where = std::source_location::current()) {
        return data_[Offset(i, j, k, where)];
    }
    constexpr const T& operator()(Int i, Int j, Int k,
                                  const std::source_location& where = std::source_location::current()) const {
        return data_[Offset(i, j, k, where)];
    }
    constexpr T& flat(Int k, const std::source_location& where = std::source_location::current()) {
        if (k < 1 || k > Size) ThrowIndexError(k, Size, where);
        return data_[static_cast<std::size_t>(k - 1)];
    }
    constexpr const T& flat(Int k, const std::source_location& where = std::source_location::current()) const {
        if (k < 1 || k > Size) ThrowIndexError(k, Size, where);
        return data_[static_cast<std::size_t>(k - 1)];
    }

    constexpr void fill(const T& value) { data_.fill(value); }
    constexpr T* data() { return data_.data(); }
    constexpr const T* data() const { return data_.data(); }
    static constexpr Int size() { return Size; }
    friend constexpr bool operator==(const Array3&, const Array3&) = default;

private:
    static constexpr std::size_t Offset(Int i, Int j, Int k, const std::source_location& where) {
        if (i < 1 || i > N1) ThrowIndexError(i, N1, where);
        if (j < 1 || j > N2) ThrowIndexError(j, N2, where);
        if (k < 1 || k > N3) ThrowIndexError(k, N3, where);
        return static_cast<std::size_t>((i - 1) + N1 * ((j - 1) + N2 * (k - 1)));
    }
    std::array<T, static_cast<std::size_t>(N1* N2* N3)> data_;
};

//! Real and integer tables as the stores declare them.
template <Int N1>
using RealArray1 = Array1<Real, N1>;
template <Int N1, Int N2>
using RealArray2 = Array2<Real, N1, N2>;
template <Int N1, Int N2, Int N3>
using RealArray3 = Array3<Real, N1, N2, N3>;
template <Int N1>
using IntArray1 = Array1<Int, N1>;
template <Int N1, Int N2>
using IntArray2 = Array2<Int, N1, N2>;
template <Int N1, Int N2, Int N3>
using IntArray3 = Array3<Int, N1, N2, N3>;

}  // namespace pf
