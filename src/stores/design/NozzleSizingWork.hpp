#pragma once
// The private work state of the design's nozzle sizing: the working header
// size of each stream at each end of the exchanger, which the sizing adapts
// from one call to the next. No reset touches it; a first call of a design
// (no header diameter recorded yet) starts every size afresh.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

struct NozzleSizingWork {
    //! (stream, exchanger end 1 A or 2 B): working header size [m].
    RealArray2<kStreamCapacity, 2> HeaderSize{};
};

extern NozzleSizingWork nozzleSizingWork;

}  // namespace pf
