#pragma once
// The design zones of the longitudinal wall-conduction correction: the run of
// composite points cut where a stream begins or ends, a redistribution begins
// or ends, a stream reaches saturation or changes its main fin, with each
// zone's load and mean temperature difference. Written by DetermineZones only
// when longitudinal conduction is on, which clears it first; it has no reset
// point of its own and is not read while the option is off.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct DesignZones {
    static constexpr Int MaxBoundaries = kCompositePointCapacity;
    static constexpr Int MaxZones = MaxBoundaries - 1;

    RealArray1<MaxZones> ZoneLoad{};  //!< sum of the zone's interval loads [W]
    //! Zone load over the sum of interval load / interval LMTD; for a zone
    //! without load the LMTD of its last interval [K].
    RealArray1<MaxZones> ZoneMeanTemperatureDifference{};
    IntArray1<kStreamCapacity> FirstZone{};  //!< per stream; 0 none
    IntArray1<kStreamCapacity> LastZone{};   //!< per stream; 0 none
    //! The composite points at which zones begin and end, ascending; the first
    //! and the last point always.
    IntArray1<MaxBoundaries> ZoneBoundary{};
    Int ZoneCount = 0;
};

extern DesignZones designZones;

}  // namespace pf
