#pragma once
// The pressure-drop breakdown of the simulation results: the flow-weighted
// mean loss items of every stream and distributor set at each distributor
// location (`SectorLossMeans`), the per-stream breakdown into nozzles,
// distributors, main fin and redistributors with its left- and right-hand
// paths and percentages (`RRpressure`), and the mass fluxes and velocity
// heads at the nozzles and in the distributors (`RRstream`). Nothing is
// recorded in the message log.

#include "simulation/steps/PointCoefficients.hpp"
#include "stores/Capacities.hpp"
#include "stores/correlations/LossItemTable.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Loss sums (item, location, row) and flow sums (location, row) of
//! `BuildStreamLossTables`; the rows are those of the `SectorLossMeans`.
using LossSums = RealArray3<LossItemTableShape::Items, LossItemTableShape::Locations, kStreamCapacity>;
using FlowSums = RealArray2<LossItemTableShape::Locations, kStreamCapacity>;

//! A per-stream total pressure change [Pa], by stream.
using StreamPressureTotals = RealArray1<kStreamCapacity>;

//! Re-evaluates the two end records of every sector of the current range
//! (`FirstSectorOfRange`) with `EvaluatePointCoefficients` and forms the
//! `SectorLossMeans` from the loss items they leave. The end records stay
//! evaluated at the final state.
void BuildStreamLossTables(const SolverControlBlock& control, SectorTable& sectors,
                           const PointCorrelationCalls& calls = {});

//! Adds the `LocationLossItems` of `endRecord`, an end record of `sector`
//! just evaluated, weighted by its mass flow, to the sums of its element's
//! distributor location (row: the element's stream at the inlet and outlet,
//! its distributor set elsewhere; the redistributor also adds its header
//! branch as location 5). An element in a fin passage adds nothing.
void AccumulatePointLosses(const PointRecord& endRecord, const SectorRecord& sector, LossSums& lossSums,
                           FlowSums& flowSums);

//! `SectorLossMeans` := loss sum / flow sum wherever the flow sum is positive
//! and the loss sum not zero; other entries keep their value.
void AverageLossTables(const LossSums& lossSums, const FlowSums& flowSums);

//! Fills `RRpressure` of every stream that takes part in the exchange and of
//! every redistributor set from the `SectorLossMeans`, the
//! `HeaderNozzleResults` and the caller's per-stream totals of the friction,
//! gravity and acceleration pressure changes [Pa]; then
//! `BuildNozzleAndDistributorMassFluxes`.
void BuildStreamFlowAndPressureDropResults(const StreamPressureTotals& totalFriction,
                                           const StreamPressureTotals& totalGravity,
                                           const StreamPressureTotals& totalAcceleration);

//! The nozzle and distributor mass fluxes, velocities and velocity heads of
//! the inlet and outlet end of every distributor set, into the column of the
//! set's stream in `RRstream`.
void BuildNozzleAndDistributorMassFluxes();

}  // namespace pf
