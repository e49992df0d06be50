#pragma once
// The solver trace tables: the diagnostic listing of the network model and of
// the solver's iterations on the printer file, written only when the control
// block's trace flag is on. The writers only read the model: no result the
// host reads depends on them, and they record no message.

#include "stores/simulation/NetworkModel.hpp"
#include "support/Types.hpp"

namespace pf {

//! The control block's `TraceFlag` that writes the trace tables.
inline constexpr Int kTraceOn = 1;

//! `IterationTraceMode`: the iteration banner; the heat-load line; the area
//! line; the heat-load line and then the area line.
inline constexpr Int kIterationTraceBanner = 0;
inline constexpr Int kIterationTraceLoads = 1;
inline constexpr Int kIterationTraceAreas = 2;
inline constexpr Int kIterationTraceLoadsAndAreas = 3;

//! `ProfileQuantityCode` of a side profile table (the four the solver asks for).
inline constexpr Int kProfileTemperature = 2;
inline constexpr Int kProfileEnthalpy = 3;
inline constexpr Int kProfileHeatFlux = 10;
inline constexpr Int kProfileCumulativeHeatLoad = 13;

//! `SampledRowKind`: a point table of the sampled points; their axial positions.
inline constexpr Int kSampledPointTable = 0;
inline constexpr Int kSampledPositions = 1;

//! `PointSelectionMode`: the points of a group are those whose `Info`(5)
//! (layer type) is the group's number.
inline constexpr Int kSelectByLayerType = 1;

//! The rows a sampled group prints at each sampling the solver asks for.
inline constexpr Int kSampledRows = 20;

//! The path records first to last.
void WritePathTable(Int first, Int last, const PathTable& paths);
//! The sector records first to last, with their end records.
void WriteSectorTable(Int first, Int last, const SectorTable& sectors);
//! The point records first to last.
void WritePointTable(Int first, Int last, const PointTable& points);
//! For each group firstGroup to lastGroup, the points firstPoint to lastPoint
//! that `selection` puts in the group, sampled at `rows` (2 to 20) evenly
//! spaced axial positions and printed as `kind` says.
void WriteSampledPointRows(Int kind, Int selection, Int firstPoint, Int lastPoint, Int firstGroup, Int lastGroup,
                           Int rows, const PointTable& points);
//! The iteration lines of `mode` (a kIterationTrace... code) from the control
//! block and one side.
void WriteIterationTrace(Int mode, const SolverControlBlock& control, const SideRecord& side);
//! The profile table of one `ProfileQuantityCode` for one side.
void WriteSideProfileTable(Int quantity, const SolverControlBlock& control, const SideRecord& side,
                           const SectorTable& sectors, const PointTable& points);
//! The sectors' area-ratio line: per sector its required-area ratio and its
//! outlet temperature.
void WriteSectorAreaRatioLine(const SolverControlBlock& control, const SectorTable& sectors);

}  // namespace pf
