#pragma once
// The links of the network model, built from the preprocessed geometry of a
// rated exchanger: one path per stream with one sector per geometry side of
// its chains, the calculation points of every sector and of every layer
// type's grid row with the links between rows, the fin conduction of points
// no stream covers, the calculation cells, and the first model codes and
// heat-transfer coefficients of each side's sectors and points. Nothing is
// logged; a grid larger than the cell store is an internal error.

#include "stores/run/ArrayModel.hpp"
#include "stores/services/RunStatus.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The heat-transfer coefficient every point of a side starts with [W/(m2 K)].
inline constexpr Real kStartHeatTransferCoefficient = 1000.0;

//! The channel mark of each axial station (one per position of the axial grid).
using StationMarks = IntArray1<ArrayModel::MaxAxialPoints>;

//! The whole build on a freshly initialised network model: paths, sector and
//! grid points, fin conduction of uncovered points, the built and duty-control
//! words of the control block, the cell grid and the sides' start codes.
void BuildNetworkTopology(RunStatus& status);

//! The preparation step of the build, which has nothing to do.
void PrepareNetworkBuild(SolverControlBlock& block, SideTable& sides, RunStatus& status);

//! One path per stream that takes part (flow-direction code other than 4),
//! numbered as the stream, with the sectors of its chains of geometry sides
//! taken in three passes; later chains run in parallel from the path inlet.
void BuildNetworkPaths(SideTable& sides, PathTable& paths, SectorTable& sectors, NodeTable& nodes);

//! The points of every built sector (stations in flow order), their end
//! points, and the grid rows of the layer types with their links by station.
void BuildSectorPoints(SectorTable& sectors, PointTable& points);

//! The distributor channel of each station that element c of layer type
//! `layerType` spans (cross-flow pass and repeated-zone elements only),
//! negative within the boundary band of an inner channel boundary; channels
//! count down from the far end for flow-direction code 2.
void MarkDistributorChannels(Int element, Int layerType, Int flowDirection, StationMarks& marks);

//! The fin conduction term (`HTC_secondary`) of every grid point no sector
//! covers: 0.5 k n t / H with the metal conductivity interpolated along the
//! core; also puts the axial station count back into the grid counts.
void ComputeEmptyLayerFinConduction(const SolverControlBlock& block, PointTable& points);

//! The calculation cells (W x n x G), refused as an internal error before any
//! write when they exceed the cell store; then every side's sector codes and
//! the point template on its points.
void BuildCellGrid(const SolverControlBlock& block, const SideTable& sides, SectorTable& sectors, PointTable& points);

}  // namespace pf
