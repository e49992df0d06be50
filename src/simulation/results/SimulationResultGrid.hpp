#pragma once
// The result grid of a solved simulation: the network model walked cell by
// cell over the axial and width positions, each cell's points reduced to one
// state per stream and per layer type, and the exchanger, stream, point and
// layer results the host reads; then the other result builders in their
// fixed order. `BuildSimulationResultGrid(RunStatus&)` of NetworkSolver.hpp
// runs it with the builders below.

#include "simulation/network/CompositeCurveUA.hpp"
#include "simulation/results/ContinuationResults.hpp"
#include "simulation/results/ExchangerWeights.hpp"
#include "simulation/results/LayerPatternLines.hpp"
#include "simulation/results/LayerResults.hpp"
#include "simulation/results/PressureDropResults.hpp"
#include "simulation/results/StreamAxialResults.hpp"
#include "simulation/results/StreamPropertyProfiles.hpp"
#include "simulation/thermosiphon/ThermosiphonCircuits.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf {

//! The steps the result grid calls besides its own walk: the composite
//! curves of the final states and the stream end properties before the walk,
//! and the result builders after it, in the order of the members from
//! `lossTables` on. Tests replace them to see what is called and when.
struct ResultGridCalls {
    decltype(&BuildSimulationCompositeCurves) compositeCurves = &BuildSimulationCompositeCurves;
    decltype(&StoreStreamEndPropertySets) endPropertySets = &StoreStreamEndPropertySets;
    decltype(&BuildStreamLossTables) lossTables = &BuildStreamLossTables;
    decltype(&BuildStreamFlowAndPressureDropResults) pressureDrops = &BuildStreamFlowAndPressureDropResults;
    decltype(&BuildLayerLoadAndZigZagResults) layerLoads = &BuildLayerLoadAndZigZagResults;
    decltype(&StoreThermosiphonResults) thermosiphonResults = &StoreThermosiphonResults;
    decltype(&SizeKettleShell) kettleShell = &SizeKettleShell;
    decltype(&ComputeExchangerWeights) weights = &ComputeExchangerWeights;
    decltype(&BuildLayerDetailResults) layerDetail = &BuildLayerDetailResults;
    decltype(&BuildLayerPatternLines) patternLines = &BuildLayerPatternLines;
    decltype(&BuildStreamAxialResults) axialResults = &BuildStreamAxialResults;
    decltype(&CopyContinuationResults) continuation = &CopyContinuationResults;
};

//! Fills the simulation results from the solved network model:
//! - `RRexchanger`: the hot, cold and mean heat loads, the heat balance
//!   (error 414 above 1 %, after which the solution's values go to the host
//!   in error, as `SolutionNotConverged`), the mean temperature difference
//!   (sum of the two-sided cells' loads over the sum of load / hot-less-cold
//!   difference), the UA, the solver's area ratio and convergence measures;
//! - `RRstream` of each stream that takes part: the load per layer, the
//!   load-weighted film coefficient, fin efficiency and stream-to-wall
//!   difference, the bubble and dew points met along it and the smallest
//!   stream-to-wall difference where hot and cold streams meet (10000 where
//!   they never do); warnings 454 (a checking run below 99 % of its
//!   specified load) and 455 (end pressure above the design pressure);
//! - `StreamPointResults`, the rows of the `ResultPointTable` on the
//!   reported rows across the width (`NreportedPointsXFlow`), three words of
//!   the `LayerPointResults`, the stream property profiles, the void fraction
//!   at each stream's ends, and the outlet state of every draw-off stream.
//! A quotient whose divisor is zero (no cell of the stream, no two-sided
//! cell, no load on one side) stays not given. Every count and captured
//! value starts afresh at each call.
void BuildSimulationResultGrid(RunStatus& status, const ResultGridCalls& calls);

//! The number of rows across the width on which the results are reported,
//! by the display-grid rule (`Ioption` kIoptionDisplayGrid) and the fewest
//! stations in one cross-flow pass R: 3 for rule 1; for rule 3 R, halved
//! (rounded down) above 13; otherwise R, made 5 when R - 1 is a multiple of
//! 4 and 9 when it is a multiple of 8. R of 0 or less gives 0.
Int ReportedRowCount(Int displayGrid, Int fewestStations);

}  // namespace pf
