#pragma once
// The per-stream arrays the design steps pass one another: one element per
// stream slot.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

using DesignStreamInts = IntArray1<kStreamCapacity>;
using DesignStreamReals = RealArray1<kStreamCapacity>;
//! (stream, end): a word per stream at end A (column 1) and end B (column 2).
using DesignStreamEnds = IntArray2<kStreamCapacity, 2>;

}  // namespace pf
