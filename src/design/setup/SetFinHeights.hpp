#pragma once
// The fin heights of a design: the first fin decision, from a fin preset, a
// stream sharing the layers, or the table of standard fin heights.

#include "design/DesignArrays.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "support/Types.hpp"

namespace pf {

//! The standard fin height at index 1 to 8 [m], smallest first.
Real StandardFinHeights(Int index);

//! Gives every stream 1..streamCount its fin height in `streamFinHeight`
//! (every other slot 0): its preset main fin's height, else its preset inlet
//! pad fin's, else that of a stream sharing its layers (its layer set, then the
//! stream it is redistributed into), else a standard height chosen by the
//! metal, the design pressures, whether the stream is a gas below 40 bar and
//! the range of the preset fin heights. An empty inlet or outlet pad of a
//! stream with any pad fin given takes the fin of another pad. Heights of fin
//! numbers 1..FinSlotCount of the fin type data are read; the decisions go to
//! the trace unit when it is positive.
void SetFinHeights(Int traceUnit, Int streamCount, const DesignStreamInts& redistributionCode,
                   const DesignStreamInts& redistributionStream, const DesignStreamInts& layerSetAllocation,
                   Int exchangerMetal, const DesignStreamReals& designPressure, const DesignStreamReals& inletQuality,
                   const DesignStreamReals& outletQuality, DistributorGeometry& distributors,
                   DesignStreamReals& streamFinHeight);

//! Makes the flags of paired streams agree on 0: for each stream j in order,
//! with k its redistribution stream and then its layer-set head (when k > 0),
//! a flag 0 of k clears j's, then a flag 0 of j clears k's. One pass.
void CombinePairedStreamFlags(DesignStreamInts& flags, const DesignStreamInts& redistributionStream,
                              const DesignStreamInts& layerSetAllocation);

}  // namespace pf
