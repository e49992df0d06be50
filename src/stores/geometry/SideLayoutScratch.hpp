#pragma once
// The side layout's own word that outlives a layout: the layer-path estimate
// of the last layout (the count that switches the layer-by-layer option off
// above 1000), which nothing reads.

#include "support/Types.hpp"

namespace pf {

//! Never reset by a run: each side layout writes it, and
//! `ClearSideLayoutScratch` sets it to 0.
struct SideLayoutScratch {
    Int layerPathEstimate = 0;
};

extern SideLayoutScratch sideLayoutScratch;

}  // namespace pf
