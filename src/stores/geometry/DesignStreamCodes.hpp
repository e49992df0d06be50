#pragma once
// The design stream codes: per stream the main fins along the composite curves.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! 140 reals, then 4,060 integers.
struct DesignStreamCodes {
    //! Per stream (column) the fractional composite-curve position where main fin k ends.
    RealArray2<6, kStreamCapacity> MainFinEnds{FillWith, NotGivenReal};
    RealArray1<kStreamCapacity> HardwayFinLength{FillWith, NotGivenReal};  //!< [m]
    IntArray1<kStreamCapacity> HardwayFinSlot{};
    IntArray2<kCompositePointCapacity, kStreamCapacity>
        PointFinSlots{};  //!< per stream the fin slot at each composite point
    IntArray1<kStreamCapacity> MainFinPreset{};
};

extern DesignStreamCodes designStreamCodes;

}  // namespace pf
