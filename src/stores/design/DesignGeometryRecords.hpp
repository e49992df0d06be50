#pragma once
// The design geometry records: the chosen design's per-stream values that the
// results file reads, written by the design hand-over. The start-up resets it
// whole (reals not given, integers 0).

#include <cstddef>

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Columns of `StreamEndRegionValues` (per stream, 81 columns; the others stay not given).
inline constexpr Int kEndRegionColumns = 81;
inline constexpr Int kErvInletGravity = 44;   //!< gravitational change in the inlet distributor [Pa]
inline constexpr Int kErvOutletGravity = 45;  //!< the same in the outlet distributor [Pa]
inline constexpr Int kErvInletGravityCopy = 49;
inline constexpr Int kErvOutletGravityCopy = 50;
inline constexpr Int kErvInletEndLoss = 54;   //!< inlet end loss per exchanger in series [Pa]
inline constexpr Int kErvOutletEndLoss = 55;  //!< outlet end loss per exchanger in series [Pa]
inline constexpr Int kErvInletEndLossCopy = 59;
inline constexpr Int kErvOutletEndLossCopy = 60;
inline constexpr Int kErvCoreDrop =
    64;  //!< drop between the first and last point, end losses of the joints taken off [Pa]
inline constexpr Int kErvOutletDrop = 68;        //!< drop from the inlet to the outlet, nozzles included [Pa]
inline constexpr Int kErvInletNozzleLoss = 71;   //!< [Pa]
inline constexpr Int kErvOutletNozzleLoss = 72;  //!< [Pa]
inline constexpr Int kErvFirstPressure = 74;     //!< relative pressure at the first point [Pa]
inline constexpr Int kErvLastPressure = 75;      //!< relative pressure at the last point [Pa]
inline constexpr Int kErvFirstTemperature = 76;  //!< [K]
inline constexpr Int kErvLastTemperature = 77;   //!< [K]
inline constexpr Int kErvFirstEnthalpy = 78;     //!< [J/kg]
inline constexpr Int kErvLastEnthalpy = 79;      //!< [J/kg]
inline constexpr Int kErvFirstQuality = 80;
inline constexpr Int kErvLastQuality = 81;

//! Words of the integer block after `ProfileStreamRange`.
inline constexpr Int kSectionBoundaryCopyWords = 518;

struct DesignGeometryRecords {
    // The integer block of 559 words.
    //! (stream, 1 first or 2 last): the stream's range on the composite curves.
    IntArray2<kStreamCapacity, 2> ProfileStreamRange{};
    //! Per design section its first composite point.
    IntArray1<kSectionBoundaryCopyWords> SectionBoundaryCopy{};
    //! 1 once the hand-over has written the records.
    Int DesignGeometryFlag = 0;

    //! (stream, column): see the kErv... columns.
    RealArray2<kStreamCapacity, kEndRegionColumns> StreamEndRegionValues{FillWith, NotGivenReal};
    //! (stream, column): the distributor type codes of the inlet and the outlet; columns 3 and 4 stay 0.
    IntArray2<kStreamCapacity, 4> StreamEndRegionCodes{};
};
static_assert(offsetof(DesignGeometryRecords, DesignGeometryFlag) == 558 * sizeof(Int),
              "the design geometry flag is word 559 of the integer block");

extern DesignGeometryRecords designGeometryRecords;

}  // namespace pf
