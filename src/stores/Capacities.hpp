#pragma once
// The capacities the engine's stores share, each defined once here: how many
// streams, stream data sets, curve points and slots, components, fin slots,
// distributor sets, composite-curve points and candidate designs a run can
// hold, and how many calculation points and cells the simulation's network can
// have. A store sizes its arrays with these (its own capacity members are these
// values); input that asks for more gets a numbered message, never a write past
// the end.

#include "support/Types.hpp"

namespace pf {

//! Streams of an exchanger.
inline constexpr Int kStreamCapacity = 20;
//! Stream data sets (pressure levels of the streams' property data) of a run.
inline constexpr Int kDataSetCapacity = 40;
//! Points of a T-h-x curve or a property table as given.
inline constexpr Int kCurvePointCapacity = 24;
//! Slots of a data set's curve: its points and an inserted bubble and dew point.
inline constexpr Int kCurveSlotCapacity = kCurvePointCapacity + 2;
//! Component sets (run components) of a run.
inline constexpr Int kComponentSetCapacity = 20;
//! Components of a stream composition.
inline constexpr Int kCompositionComponentCapacity = 50;
//! Fin slots of a run (fins in use).
inline constexpr Int kFinSlotCapacity = 20;
//! Layer types of an exchanger (the letters A to U of a layer pattern).
inline constexpr Int kLayerTypeCapacity = 21;
//! Elements of one layer type's element list (its zones, distributors and
//! end bars along the core).
inline constexpr Int kLayerElementCapacity = 50;
//! Layer positions of a layer pattern.
inline constexpr Int kLayerPositionCapacity = 360;
//! Distributor sets of an exchanger.
inline constexpr Int kDistributorSetCapacity = 20;
//! Points of a composite heat-load curve.
inline constexpr Int kCompositePointCapacity = 201;
//! Candidate designs (`DesignCase`s) the design iteration saves.
inline constexpr Int kDesignCaseCapacity = 6;
//! Exchangers in series a design's length is divided among.
inline constexpr Int kSeriesUnitCapacity = 3;
//! Calculation points of the simulation's network model: the axial grid of
//! the geometry preprocessing is sized so that every layer type's row fits.
inline constexpr Int kNetworkPointCapacity = 50000;
//! Calculation cells of the simulation (steps across the core x axial
//! positions x layer groups), which the axial grid is kept within.
inline constexpr Int kCellCapacity = 2500;

}  // namespace pf
