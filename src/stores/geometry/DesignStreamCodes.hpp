#pragma once
// The design stream codes: per stream the main fins along the composite curves.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! 140 reals, then 4,060 integers.
struct DesignStreamCodes {
    //! Per stream (column) the fractional composite-curve position where main fin k ends.
    RealArray2<6, 20> MainFinEnds{FillWith, NotGivenReal};
    RealArray1<20> HardwayFinLength{FillWith, NotGivenReal};  //!< [m]
    IntArray1<20> HardwayFinSlot{};
    IntArray2<201, 20> PointFinSlots{};   //!< per stream the fin slot at each composite point
    IntArray1<20> MainFinPreset{};
};

extern DesignStreamCodes designStreamCodes;

}  // namespace pf
