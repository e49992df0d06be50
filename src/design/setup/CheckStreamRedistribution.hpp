#pragma once
// The redistribution check of the design: whether streams of partly empty
// layers can flow on in the layers of a stream that has ended.

#include "design/DesignArrays.hpp"
#include "stores/Codes.hpp"
#include "support/Types.hpp"

namespace pf {

//! `RedistributionPresets` of a stream whose redistribution the input prohibits.
inline constexpr Int kRedistributionProhibited = 2;

//! For streams 1..streamCount: finds each stream's neighbours in its layer set
//! (separating neighbours that meet at one composite point by an extra point
//! that carries no load), measures the free regions before and after every
//! stream, and gives each worthwhile region, the largest first, to one stream
//! of the same side. Writes the layer-sharing fields of `designStreamArrays`
//! and may insert points into `compositeCurves`.
void CheckStreamRedistribution(Int traceUnit, Int streamCount, const DesignStreamInts& hotColdFlag,
                               const DesignStreamInts& layerSetPresets, const DesignStreamInts& layerSetAllocation,
                               const DesignStreamReals& massFlow);

}  // namespace pf
