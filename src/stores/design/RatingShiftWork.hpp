#pragma once
// The work of the estimate of what a rating does to a sized core's streams:
// its grid (the composite points, the zones of main fin the design gives no
// load)
// and its banded system, one unknown per grid point and stream taking part,
// the coefficients of each equation kept by its row within the band. Each
// estimate writes the part of the tables its grid covers before it reads
// them, and no more: the tables are left unwritten at construction, so that a
// reset (with the design stores at each run start) touches none of them and
// an estimate only what it uses.

#include "stores/Capacities.hpp"
#include "support/BandedSystem.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct RatingShiftWork {
    //! Grid points: the composite points, a zone before a point for each
    //! length inserted for a distributor (one per design section, two per
    //! stream) or a redistributor (one per stream), and at most one zone
    //! interval per stream at each end.
    static constexpr Int MaxPoints = kCompositePointCapacity + 5 * kStreamCapacity;
    //! Unknowns: a grid point for each stream.
    static constexpr Int MaxUnknowns = MaxPoints * kStreamCapacity;
    //! Each interval couples the unknowns of two points: at most 2 x 20 - 1
    //! columns either side of the diagonal.
    static constexpr Int MaxBandHalfWidth = 2 * kStreamCapacity - 1;
    using PerIntervalStream = RealArray2<MaxPoints, kStreamCapacity>;

    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    constexpr RatingShiftWork() {}

    //! (interval, stream) conductance over the interval [W/K].
    PerIntervalStream Conductance{LeftUnwritten};
    //! (interval, stream) slope of the temperature in the enthalpy [K kg/J].
    PerIntervalStream Slope{LeftUnwritten};
    //! (interval, stream) heat into the stream at the design's temperatures
    //! less its design load there [W].
    PerIntervalStream Excess{LeftUnwritten};
    //! The linearised rating: its right-hand sides, then its solution, the
    //! changes of the enthalpies [J/kg].
    BandedSystem<MaxUnknowns, MaxBandHalfWidth> System;
};

extern RatingShiftWork ratingShiftWork;

}  // namespace pf
