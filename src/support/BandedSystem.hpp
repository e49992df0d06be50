#pragma once
// A banded linear system in fixed-capacity storage, and its direct solve by
// Gaussian elimination with partial pivoting within the band. Row r holds
// the coefficients of columns r - Width to r + 2 Width: the band as built
// reaches Width either side of the diagonal, and the row interchanges of the
// pivoting fill in up to Width more on the right. The right-hand sides
// become the solution.
//
// The rows lie one after another, each 3 Width + 1 long at the system's own
// width, so that a system touches only the storage it uses; the storage is
// left unwritten at construction (a store's reset touches none of it):
// `StartBandedSystem` sizes a system and zeroes the rows it uses, before any
// other use.

#include <algorithm>
#include <cmath>
#include <source_location>
#include <utility>

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

template <Int RowCapacity, Int WidthCapacity>
struct BandedSystem {
    static constexpr Int MaxRows = RowCapacity;
    static constexpr Int MaxWidth = WidthCapacity;
    static constexpr Int Columns = 3 * MaxWidth + 1;

    //! The rows and the half bandwidth of the system as built; like the
    //! band, not written before `StartBandedSystem`.
    Int Rows;
    Int Width;
    //! Element (r - 1)(3 Width + 1) + c - r + Width + 1 is the coefficient of
    //! row r, column c.
    RealArray1<Columns * MaxRows> Band{LeftUnwritten};
    RealArray1<MaxRows> Rhs{LeftUnwritten};  //!< the right-hand sides, then the solution

    //! The coefficient of row r and column c (1-based), within the band; a
    //! column outside row r's band is an internal error.
    Real& At(Int r, Int c, const std::source_location& where = std::source_location::current()) {
        if (c < r - Width || c > r + 2 * Width) ThrowIndexError(c - r + Width + 1, 3 * Width + 1, where);
        return Band((r - 1) * (3 * Width + 1) + c - r + Width + 1, where);
    }

    friend bool operator==(const BandedSystem&, const BandedSystem&) = default;
};

//! Zeroes the first `rows` rows of `system`, with half bandwidth `width`;
//! false, and the system left empty, where they do not fit its capacity.
template <Int R, Int W>
bool StartBandedSystem(BandedSystem<R, W>& system, Int rows, Int width) {
    if (rows < 0 || rows > R || width < 0 || width > W) {
        system.Rows = 0;
        system.Width = 0;
        return false;
    }
    system.Rows = rows;
    system.Width = width;
    for (Int r = 1; r <= rows; ++r) {
        for (Int c = r - width; c <= r + 2 * width; ++c) system.At(r, c) = 0.0;
        system.Rhs(r) = 0.0;
    }
    return true;
}

//! Solves `system`: its right-hand sides become the solution. False for a
//! singular system (a pivot of 0) or a value not finite, the solution then
//! not given.
template <Int R, Int W>
bool SolveBandedSystem(BandedSystem<R, W>& system) {
    const Int n = system.Rows;
    const Int w = system.Width;
    for (Int k = 1; k <= n; ++k) {
        // The pivot: the largest coefficient of column k in rows k to k + w.
        const Int lastRow = std::min(n, k + w);
        Int pivot = k;
        for (Int r = k + 1; r <= lastRow; ++r)
            if (std::abs(system.At(r, k)) > std::abs(system.At(pivot, k))) pivot = r;
        if (!(std::abs(system.At(pivot, k)) > 0.0) || !std::isfinite(system.At(pivot, k))) return false;
        const Int lastColumn = std::min(n, k + 2 * w);
        if (pivot != k) {
            for (Int c = k; c <= lastColumn; ++c) std::swap(system.At(k, c), system.At(pivot, c));
            std::swap(system.Rhs(k), system.Rhs(pivot));
        }
        for (Int r = k + 1; r <= lastRow; ++r) {
            const Real m = system.At(r, k) / system.At(k, k);
            if (m == 0.0) continue;
            for (Int c = k; c <= lastColumn; ++c) system.At(r, c) -= m * system.At(k, c);
            system.Rhs(r) -= m * system.Rhs(k);
        }
    }
    for (Int r = n; r >= 1; --r) {
        Real sum = system.Rhs(r);
        const Int lastColumn = std::min(n, r + 2 * w);
        for (Int c = r + 1; c <= lastColumn; ++c) sum -= system.At(r, c) * system.Rhs(c);
        system.Rhs(r) = sum / system.At(r, r);
        if (!std::isfinite(system.Rhs(r))) return false;
    }
    return true;
}

}  // namespace pf
