#pragma once
// The fin positions of a stream that the design's fin steps fill: the main
// fin and the two pads of the inlet and the outlet distributor, as positions
// of the distributor fin arrays.

#include "stores/geometry/DistributorGeometry.hpp"
#include "support/Types.hpp"

namespace pf {

inline constexpr Int kInletPad1 = 1;
inline constexpr Int kInletPad2 = 2;
inline constexpr Int kMainFinAtInlet = 3;
inline constexpr Int kMainFinAtOutlet = 4;
inline constexpr Int kOutletPad2 = 5;
inline constexpr Int kOutletPad1 = 6;

//! The pad positions in the order the fin steps visit them.
inline constexpr Int kPadVisitOrder[] = {kInletPad1, kInletPad2, kOutletPad2, kOutletPad1};

//! The fin number held for `stream` in pad position 1 to 11: positive a fin
//! number, 0 for the design to choose, negative minus the fin type to choose.
inline Int& PadFinNumber(DistributorGeometry& g, Int stream, Int position) {
    return (g.*kPadFinSlots[position - 1])(stream);
}

}  // namespace pf
