#pragma once
// The stream-side coefficients of the network's calculation points: at every
// point of a sector (and at its two end points) the local thermal-hydraulics
// of its element give the stream coefficient, relaxed against the previous
// evaluation, the secondary-surface (fin) term, the friction, gravity and
// acceleration gradients and six local coefficients; at the points of an
// inlet, outlet, redistributor or intermediate distributor the heat transfer
// is reduced by the distributor's heat-transfer share, and the distributor's
// header losses give the pressure terms of the zone. No message is recorded.

#include "correlations/headers/HeaderHydraulics.hpp"
#include "correlations/passages/LocalThermalHydraulics.hpp"
#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! `DistributorLocation` of a layer element: inlet, outlet, redistributor,
//! intermediate distributor; 0 an element in a fin passage.
inline constexpr Int kNoDistributorLocation = 0;
inline constexpr Int kInletDistributorLocation = 1;
inline constexpr Int kOutletDistributorLocation = 2;
inline constexpr Int kRedistributorLocation = 3;
inline constexpr Int kIntermediateDistributorLocation = 4;

//! The location of a layer element of type `elementType` (a `SideElementType`).
Int DistributorLocationOf(Int elementType);

//! The two correlations a point evaluation calls: the built-in ones, or
//! stand-ins that a test installs to see what the evaluation does with them.
struct PointCorrelationCalls {
    decltype(&ComputeLocalThermalHydraulics) localThermalHydraulics = &ComputeLocalThermalHydraulics;
    decltype(&ComputeHeaderPressureLoss) headerPressureLoss = &ComputeHeaderPressureLoss;
};

//! The first sector of the current range: 1 while the model holds only the
//! initial sectors (`Ioption` item 6), else the first one appended behind them
//! by the re-division and the layer replication; the range ends at the
//! control block's `SectorCount`.
Int FirstSectorOfRange(const SolverControlBlock& control);

//! Evaluates every sector of the current range: sectors 1 to the initial
//! sector count (`Ioption` item 6) while the model has no others, else only
//! those appended behind them by the re-division and the layer replication.
//! Per sector the distributor end terms go back to 0, then its inlet end
//! point, its outlet end point and its points are evaluated, in that order.
void EvaluateSectorCoefficients(const SolverControlBlock& control, SectorTable& sectors, PointTable& points,
                                const PointCorrelationCalls& calls = {});

//! Evaluates `point`, one of the points of `sector` or one of its end points
//! (`Ipoint` 0), into its coefficients (HTC_stream, HTC_secondary, the three
//! gradients, PointCoefficients) and, at a distributor end point, the
//! `EndLossTable`, the `LocationLossItems`, the sector's end loss and the
//! distributor end terms that the zone's points read.
void EvaluatePointCoefficients(const SolverControlBlock& control, SectorRecord& sector, PointRecord& point,
                               const PointCorrelationCalls& calls = {});

//! Moves the eight coefficient words of `localCoefficientBlock` that the raw
//! copy holds to (1 - p) x their value + p x the raw copy of the last
//! evaluation of flow across the fins.
void BlendPointResults(Real p);

}  // namespace pf
