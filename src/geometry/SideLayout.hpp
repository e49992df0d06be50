#pragma once
// The side layout of a simulation run: the stream sides and headers that the
// layer types' element lists describe, and the routines the layout step uses.
// Everything they read and write lies in the array model.

#include "stores/services/RunStatus.hpp"
#include "support/Types.hpp"

namespace pf {

//! Registers the header at one end of side `side` of stream `stream`: the end
//! element is entry `element` of layer type `layerType`'s list, spanning
//! [nearEdge, farEdge] from end A [m]. `headerLocation` is the location code
//! carried along the layer type; an end with a distributor replaces it with
//! the distributor's own. `header` receives the header number (0 when none
//! could be formed, 50 for a number past the last header). A header met again
//! is checked against its first registration.
void RegisterSideEndHeader(Int stream, Int side, Int element, Int layerType, Real nearEdge, Real farEdge,
                           Int& headerLocation, Int& header, RunStatus& status);

//! Checks that the header-fed sides entering at a stream end of one stream all
//! have their inlet reference position in one place (error 225).
void CheckSideInletPositions(RunStatus& status);

//! The first header 1 to `headerCount` owned by `stream` with location code
//! `headerLocation` whose span meets [start - 0.01, end + 0.01] [m]; 0 when none.
Int FindMatchingHeader(Int stream, Int headerLocation, Real start, Real end, Int headerCount);

//! Sets the side layout's scratch word (the last layout's layer-path
//! estimate) to 0. No routine of the engine calls it.
void ClearSideLayoutScratch();

}  // namespace pf
