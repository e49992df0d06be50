#pragma once
// The loss items of one stream at its distributor locations: the static
// pressure changes [Pa] between a header and the main fin of the core, item
// by item (location 1-5, item 1-15, location fastest). A pressure change is
// signed: negative is a drop. The header losses fill it; the solver keeps one
// per stream.

#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct LossItemTableShape {
    static constexpr Int Locations = 5;
    static constexpr Int Items = 15;
};
using LossItemTable = RealArray2<LossItemTableShape::Locations, LossItemTableShape::Items>;

//! Location 5 of a table: the header branch of the redistributor (the flow
//! that leaves or enters through the redistributor's header), written with
//! location 3 and read by a later evaluation of location 4.
inline constexpr Int kHeaderBranchLocation = 5;

// Named items (second index).
inline constexpr Int kLossEntry = 1;              //!< entry or exit change at pad 1
inline constexpr Int kLossPad1FrictionPath1 = 2;  //!< friction in pad 1 along path 1
inline constexpr Int kLossPad1FrictionPath2 = 3;  //!< ... along path 2
inline constexpr Int kLossFirstTurn = 4;          //!< the turn between pad 1 and pad 2
inline constexpr Int kLossPad2FrictionPath1 = 5;
inline constexpr Int kLossPad2FrictionPath2 = 6;
inline constexpr Int kLossSecondTransition = 7;  //!< between pad 2 and the main fin
inline constexpr Int kLossGravityPath1 = 8;
inline constexpr Int kLossGravityPath2 = 9;
inline constexpr Int kLossTotalPath1 = 10;  //!< items 1, 2, 4, 5, 7 and 8
inline constexpr Int kLossTotalPath2 = 11;  //!< items 1, 3, 4, 6, 7 and 9
//! With the nozzle (mode 1): the nozzle's pressure change, its velocity-head
//! change and the velocity in it [m/s].
inline constexpr Int kLossNozzlePressureChange = 12;
inline constexpr Int kLossNozzleVelocityHeadChange = 13;
inline constexpr Int kLossNozzleVelocity = 15;
//! With the item summaries (mode 2): the mean of the totals less the mean
//! gravity and the acceleration, the mean gravity, the mean of the totals.
inline constexpr Int kLossMeanFriction = 12;
inline constexpr Int kLossMeanGravity = 13;
inline constexpr Int kLossMeanTotal = 15;
//! The acceleration term between the header and the main fin.
inline constexpr Int kLossAcceleration = 14;

}  // namespace pf
