#pragma once
// The solver trace tables: the diagnostic listing of the network model and of
// the solver's iterations on the printer file (unit 16), written only when the
// model's control block has its trace flag on; with it off every writer writes
// nothing. The writers only read the model: no result the host reads depends on
// them, they record no message, and a value too wide for its field prints as
// asterisks. Internal values are SI; the tables print pressures in mbar,
// enthalpies in kJ/kg, loads in kW or MW, heat fluxes in kW/m2 and lengths in
// mm, temperatures in K and areas in m2.

#include <span>
#include <string>
#include <string_view>

#include "stores/simulation/NetworkModel.hpp"
#include "support/FixedArray.hpp"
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

//! `ProfileQuantityCode` of a side profile table: the point word each column
//! shows. 0 writes nothing; a code outside the list writes only the sector
//! columns and the two bars.
inline constexpr Int kProfileNothing = 0;
inline constexpr Int kProfilePressure = 1;     //!< [mbar]
inline constexpr Int kProfileTemperature = 2;  //!< [K]
inline constexpr Int kProfileEnthalpy = 3;     //!< [kJ/kg]
inline constexpr Int kProfileQuality = 4;
inline constexpr Int kProfileOtherTemperature = 5;         //!< across the wall [K]
inline constexpr Int kProfileHeatFlux = 10;                //!< [kW/m2]
inline constexpr Int kProfileCumulativeHeatLoad = 13;      //!< [MW]
inline constexpr Int kProfileCumulativeRequiredArea = 14;  //!< [m2]
inline constexpr Int kProfileCoefficient = 15;             //!< [W/(m2 K)]
inline constexpr Int kProfileCumulativeArea = 16;          //!< [m2]

//! `SampledRowKind`: a point table of the sampled points; their axial
//! positions [mm]; temperatures [K]; coefficients [W/(m2 K)]; wall
//! temperatures [K]. Another kind writes nothing.
inline constexpr Int kSampledPointTable = 0;
inline constexpr Int kSampledPositions = 1;
inline constexpr Int kSampledTemperatures = 2;
inline constexpr Int kSampledCoefficients = 3;
inline constexpr Int kSampledWallTemperatures = 4;

//! `PointSelectionMode`: the points of group d are those whose `Isector` is
//! d; those whose `Info`(5) (layer type) is d; any other mode takes every point.
inline constexpr Int kSelectBySector = 0;
inline constexpr Int kSelectByLayerType = 1;
inline constexpr Int kSelectEveryPoint = 2;

//! The sample slots of one group: a point number per row, 0 for a row no
//! point lies near. A sampling has 2 to this many rows.
inline constexpr Int kSampleSlotCapacity = 20;
using SampleSlots = IntArray1<kSampleSlotCapacity>;

//! The rows a sampled group prints at each sampling the solver asks for.
inline constexpr Int kSampledRows = 20;

//! The two side records side by side. No step of the solver calls it.
void WriteSidePairTable(const SideRecord& sideA, const SideRecord& sideB);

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
//! One group's sample: slots 1 to `rows` name the points (0 a point with the
//! initial values of a new record), printed as `kind` says.
void WriteSampledRow(Int kind, Int rows, const SampleSlots& slots, const PointTable& points);
//! The iteration lines of `mode` (a kIterationTrace... code) from the control
//! block and one side.
void WriteIterationTrace(Int mode, const SolverControlBlock& control, const SideRecord& side);
//! The end of a phase on one line: its last iteration, its status and the
//! verdict it ended on (`SolverControlBlock::Phase`), in the words of
//! `kSolveReasonRows` with the deciding test's figures: "held at the maximum
//! loads, " where the sides were held, "its hold released, " where a hold was
//! released in the phase.
void WritePhaseEndTrace(const SolverControlBlock& control);
//! The hold's beginning or release at the latest iteration, on one line, if
//! the hold changed: its reason with its figures, the step the sides take
//! (the held step, or the accelerated update's after a release), the step's
//! ceiling where one was set in the phase, and how the clamp read the
//! profiles (`clamp`).
void WriteHoldChangeTrace(const SolverControlBlock& control, const SideTable& sides, std::string_view clamp);
//! The profile table of one `ProfileQuantityCode` for one side.
void WriteSideProfileTable(Int quantity, const SolverControlBlock& control, const SideRecord& side,
                           const SectorTable& sectors, const PointTable& points);
//! The sectors' area-ratio line: per sector its required-area ratio and its
//! outlet temperature.
void WriteSectorAreaRatioLine(const SolverControlBlock& control, const SectorTable& sectors);

//! Writes factor x values(k), k = first to last (1-based), into fields of
//! `width` characters, `spacing` apart, of `line`, the fields' decimals chosen
//! from the largest magnitude; a field that would end past column 121 is not
//! written. The line is first widened with blanks to 121 characters when it is
//! shorter. No step of the solver calls it.
void FormatScaledValues(Int first, Int last, Int width, Int spacing, std::span<const Real> values, Real factor,
                        std::string& line);

}  // namespace pf
